// The account server's replies over arbitrary bytes, as the account worker meets them: the first
// byte picks the status, the rest is the body. The envelope is read (or the error it makes is
// worded), then its data, or the whole body as a tree, goes through every account record reader.
// Nothing crashes, and a fault is worded with a position within the text or just after it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kimlik/isci/hesap_kayitlari.h"
#include "kimlik/json/agac.h"
#include "kimlik/sunucu/zarf.h"

namespace {

constexpr uint16_t kDurumlar[] = {200, 201, 204, 400, 401, 403, 404, 409, 422, 429, 500, 503};

void kayitlari_oku(json_oku::Deger d) {
    (void)isci::hesabi_oku(d);
    (void)isci::oturum_yanitini_oku(d);
    (void)isci::baglama_yanitini_oku(d);
    (void)isci::silme_on_bilgisini_oku(d);
    (void)isci::silme_yanitini_oku(d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    if (boy < 1) return 0;
    const uint16_t durum = kDurumlar[veri[0] % std::size(kDurumlar)];
    const std::string_view govde(reinterpret_cast<const char*>(veri + 1), boy - 1);
    auto y = sunucu::yaniti_coz(durum, govde);
    if (y) {
        kayitlari_oku(y->deger());
    } else {
        (void)sunucu::hata_metni(y.hata());
    }
    auto b = json_oku::Belge::oku(govde);
    if (b) {
        kayitlari_oku(b->kok());
    } else {
        // At the end of the text the fault is one past it (the column after the last byte).
        if (b.hata().bayt > govde.size() + 1) std::abort();
        (void)json_oku::konumlu(b.hata(), govde);
    }
    (void)sunucu::tarih_ayikla(govde);
    return 0;
}
