#include "uygulama/src/hat/cikis_saati.h"

#include <time.h>

#include <algorithm>

namespace hat {

namespace {
constexpr uint64_t kNs = 1'000'000'000;
uint64_t etkin(uint32_t f) { return f == 0 ? 1 : f; }
}  // namespace

int64_t simdi_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

uint64_t gecen_ns(const CikisSaati& s, int64_t simdi) {
    return simdi > s.baslangic_ns ? static_cast<uint64_t>(simdi - s.baslangic_ns) : 0;
}

uint64_t siradaki_tik(const CikisSaati& s) { return s.son ? *s.son + 1 : 0; }

uint64_t vadesi_gelen_tik(const CikisSaati& s, int64_t simdi) {
    const unsigned __int128 carpim = static_cast<unsigned __int128>(gecen_ns(s, simdi)) * etkin(s.fps);
    return static_cast<uint64_t>(carpim / kNs);
}

int64_t bekleme_ns(const CikisSaati& s, int64_t simdi) {
    const uint64_t n = siradaki_tik(s);
    if (n < vadesi_gelen_tik(s, simdi)) return 0;
    const unsigned __int128 hedef = static_cast<unsigned __int128>(n) * kNs;
    const uint64_t doygun = hedef > UINT64_MAX ? UINT64_MAX : static_cast<uint64_t>(hedef);
    const uint64_t tik_ani = doygun / etkin(s.fps);
    const uint64_t e = gecen_ns(s, simdi);
    if (tik_ani <= e) return 0;
    return static_cast<int64_t>(std::min<uint64_t>(tik_ani - e, INT64_MAX));
}

KayitTiki kayit_saatini_ilerlet(CikisSaati& s, int64_t simdi) {
    const uint64_t n = siradaki_tik(s);
    const uint64_t due = vadesi_gelen_tik(s, simdi);
    const std::optional<uint64_t> eski = s.son;
    const uint64_t yeni = std::max(n, due);
    KayitTiki t;
    t.kacirilan = due > n ? due - n : 0;
    t.yeni_saniye = !eski || (*eski / etkin(s.fps)) != (yeni / etkin(s.fps));
    s.son = yeni;
    return t;
}

uint64_t yayin_saatini_ilerlet(CikisSaati& s, int64_t simdi) {
    const uint64_t due = vadesi_gelen_tik(s, simdi);
    if (!s.son) {
        s.son = due;
        return 0;
    }
    const uint64_t n = *s.son + 1;
    s.son = std::max(n, due);
    return due > n ? due - n : 0;
}

uint64_t tik_zamani_ns(const CikisSaati& s) {
    if (!s.son) return 0;
    const unsigned __int128 t = static_cast<unsigned __int128>(*s.son) * kNs / etkin(s.fps);
    return t > UINT64_MAX ? UINT64_MAX : static_cast<uint64_t>(t);
}

}  // namespace hat
