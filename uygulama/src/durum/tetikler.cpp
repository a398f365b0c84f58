#include "uygulama/src/durum/tetikler.h"

#include <algorithm>
#include <limits>

#include "kimlik/mac/yerel.h"

namespace kare {

using akis::KuralTetigi;

std::optional<uint32_t> etiketin_dakikasi(std::string_view etiket) {
    uint64_t n = 0;
    size_t i = 0;
    for (; i < etiket.size() && etiket[i] >= '0' && etiket[i] <= '9'; ++i) {
        n = n * 10 + uint64_t(etiket[i] - '0');
        if (n > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    if (i == 0) return std::nullopt;
    return uint32_t(n);
}

std::optional<MacTetikDurumu> mac_tetik_durumu(const mac::MacKonsolu& konsol, std::chrono::steady_clock::time_point simdi) {
    if (!konsol.durum) return std::nullopt;
    const mac::MacDurumu& m = *konsol.durum;
    MacTetikDurumu t;
    for (const auto& o : m.olaylar) {
        if (!o.oneri && o.tur && o.tur->gol_mu()) t.gol_kimlikleri.push_back(o.kimlik);
    }
    t.donem = uint8_t(m.devre);
    if (const auto& ref = konsol.saat_referansi) {
        int64_t gecen = 0;
        if (simdi > ref->an) gecen = std::chrono::duration_cast<std::chrono::milliseconds>(simdi - ref->an).count();
        const int64_t enbuyuk = std::numeric_limits<int64_t>::max();
        const int64_t simdi_ms = ref->ms > enbuyuk - gecen ? enbuyuk : ref->ms + gecen;
        t.dakika = etiketin_dakikasi(mac::dakika_metni(m.saat, simdi_ms));
    }
    return t;
}

namespace {

// 0 -> 1 starts the match, any -> 2 is half-time, 2 -> 3 the second half, any -> 6 the end.
std::optional<KuralTetigi> donem_tetigi(uint8_t onceki, uint8_t yeni) {
    if (yeni == onceki) return std::nullopt;
    if (yeni == 1 && onceki == 0) return KuralTetigi::tur_ile(KuralTetigi::Mac);
    if (yeni == 2) return KuralTetigi::tur_ile(KuralTetigi::Devre);
    if (yeni == 3 && onceki == 2) return KuralTetigi::tur_ile(KuralTetigi::Ikinci);
    if (yeni == 6) return KuralTetigi::tur_ile(KuralTetigi::Bitti);
    return std::nullopt;
}

}  // namespace

std::vector<KuralTetigi> tetikleri_bul(TetikHafizasi& h, const std::optional<MacTetikDurumu>& mac, bool canli) {
    std::vector<KuralTetigi> tetikler;
    if (canli && !h.yayin_canliydi) tetikler.push_back(KuralTetigi::tur_ile(KuralTetigi::Yayin));
    h.yayin_canliydi = canli;

    if (!mac) {
        h.onceki_donem = 0xFF;
        h.onceki_gol_kimlikleri.reset();
        h.onceki_dakika_var = false;
        return tetikler;
    }
    if (h.onceki_donem != 0xFF && h.onceki_gol_kimlikleri) {
        if (auto t = donem_tetigi(h.onceki_donem, mac->donem)) tetikler.push_back(*t);
        const auto& once = *h.onceki_gol_kimlikleri;
        const bool yeni_gol = std::any_of(mac->gol_kimlikleri.begin(), mac->gol_kimlikleri.end(), [&](const auto& k) {
            return std::find(once.begin(), once.end(), k) == once.end();
        });
        if (yeni_gol) tetikler.push_back(KuralTetigi::tur_ile(KuralTetigi::Gol));
    }
    if (h.onceki_dakika_var && mac->dakika && *mac->dakika != h.onceki_dakika) {
        tetikler.push_back(KuralTetigi::dakika(*mac->dakika));
    }
    h.onceki_donem = mac->donem;
    h.onceki_gol_kimlikleri = mac->gol_kimlikleri;
    h.onceki_dakika_var = mac->dakika.has_value();
    h.onceki_dakika = mac->dakika.value_or(0);
    return tetikler;
}

}  // namespace kare
