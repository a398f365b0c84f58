// Chunk reader: the first byte picks the message limit (publisher or ingest server), the next ones
// the points where the input is cut into feeds. Cut or whole, the reader must give the same
// messages or fail the same way, and never hold more than its caps.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "yayin/parca.h"

namespace {

void sinirlar_tutar(const ParcaOkuyucu& o) {
    size_t toplam = 0;
    for (const auto& [no, k] : o.kanallar) toplam += k.veri.size();
    if (toplam != o.tutulan_bayt || toplam > o.bayt_siniri() || o.kanallar.size() > o.en_cok_kanal) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    if (boy < 2) return 0;
    const uint32_t en_buyuk = (veri[0] & 1) ? parca::ALICI_EN_BUYUK_MESAJ : parca::YAYINCI_EN_BUYUK_MESAJ;
    const size_t bolme_sayisi = veri[1] % 8;
    size_t bas = 2 + bolme_sayisi * 2;
    if (boy < bas) return 0;
    std::vector<size_t> bolmeler;
    const size_t govde = boy - bas;
    for (size_t i = 0; i < bolme_sayisi; ++i) {
        size_t n = size_t(veri[2 + i * 2]) << 8 | veri[3 + i * 2];
        bolmeler.push_back(govde ? n % (govde + 1) : 0);
    }
    std::sort(bolmeler.begin(), bolmeler.end());
    std::span<const uint8_t> akis(veri + bas, govde);

    ParcaOkuyucu tek = parca::okuyucu(en_buyuk);
    auto butun = parca::parca_akisi(tek, akis);
    sinirlar_tutar(tek);

    ParcaOkuyucu o = parca::okuyucu(en_buyuk);
    std::vector<RtmpMesaji> toplanan;
    bool basarisiz = false;
    ParcaHatasi neden{};
    size_t onceki = 0;
    bolmeler.push_back(govde);
    for (size_t son : bolmeler) {
        auto r = parca::parca_akisi(o, akis.subspan(onceki, son - onceki));
        sinirlar_tutar(o);
        onceki = son;
        if (!r) {
            basarisiz = true;
            neden = r.hata();
            break;
        }
        toplanan.insert(toplanan.end(), r->begin(), r->end());
    }
    if (butun.tamam() == basarisiz) std::abort();
    if (basarisiz && neden != butun.hata()) std::abort();
    if (!basarisiz && toplanan != *butun) std::abort();
    return 0;
}
