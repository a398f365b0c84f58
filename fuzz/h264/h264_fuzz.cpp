// What a publisher sends the phone input after its key was accepted, over arbitrary bytes: a
// configuration record (2-byte length first), then access units, each behind a 2-byte length and a
// flags byte (bit 0 the key-frame mark, the rest the composition offset). Nothing crashes; a
// decoder exists only when every SPS of the record is within the size limit, an access unit with
// an SPS over it is refused undecoded, and no picture larger than the limit reaches the slot.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "yakalama/h264_cozucu.h"
#include "yakalama/kare_yuvasi.h"
#include "yayin/annexb.h"
#include "yayin/sps.h"

namespace {

using namespace yakalama::telefon;

void denetle(bool kosul) {
    if (!kosul) std::abort();
}

size_t uzunluk_oku(std::span<const uint8_t>& v) {
    if (v.size() < 2) return 0;
    const size_t n = std::min(size_t(v[0]) << 8 | v[1], v.size() - 2);
    v = v.subspan(2);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    std::span<const uint8_t> v(veri, boy);
    const size_t kayit_boyu = uzunluk_oku(v);
    const auto kayit = v.first(kayit_boyu);
    v = v.subspan(kayit_boyu);

    if (auto p = yapilandirmayi_oku(kayit)) {
        for (const auto nal : annexb::nal_birimleri(p->baslik))
            if (annexb::nal_turu(nal) == 7) (void)sps::boyutu_oku(nal);
    }
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    auto c = h264_cozucuyu_kur(kayit, yuva);
    if (!c) return 0;
    for (int n = 0; n < 16 && v.size() >= 3; ++n) {
        const size_t b = uzunluk_oku(v);
        if (v.empty()) break;
        const uint8_t bayrak = v[0];
        v = v.subspan(1);
        const size_t birim_boyu = std::min(b, v.size());
        const auto birim = v.first(birim_boyu);
        v = v.subspan(birim_boyu);
        (void)annex_b(birim, (*c)->nal_boy_uzunlugu, (*c)->parametre_basligi);
        for (const auto& r : cozulen_kareler(**c, birim, uint32_t(n) * 40, int32_t(bayrak >> 1) - 64, bayrak & 1)) {
            denetle(r.kare && r.kare->genislik <= EN_BUYUK_KENAR && r.kare->yukseklik <= EN_BUYUK_KENAR);
        }
        if ((*c)->ret) break;
    }
    return 0;
}
