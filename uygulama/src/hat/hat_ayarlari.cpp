#include "uygulama/src/hat/hat_ayarlari.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hat {

namespace {

const HatKaynagi* acik_kaynak(const HatGirdisi& g, std::optional<size_t> indeks) {
    if (!indeks) return nullptr;
    for (const auto& k : g.acik)
        if (k.indeks == *indeks) return &k;
    return nullptr;
}

}  // namespace

float gecis_orani(double gecen, double sure) {
    if (!std::isfinite(gecen) || !std::isfinite(sure) || sure <= 0 || sure > 10) return 1;
    return float(std::clamp(gecen / sure, 0.0, 1.0));
}

HatAyarlari hat_ayarlarini_kur(const HatGirdisi& g) {
    HatAyarlari h;
    h.grafik = g.grafik;
    const HatKaynagi* program = acik_kaynak(g, g.program);
    if (program) {
        h.program_yuvasi = program->yuva;
        h.program_sesi = program->ses;
    }
    if (g.ikinci && g.ikinci_gosterilir && g.ikinci != g.program) {
        if (const HatKaynagi* ikinci = acik_kaynak(g, g.ikinci)) {
            h.ikinci_yuvasi = ikinci->yuva;
            h.pip_boyutu = g.pip_boyutu;
            h.pip_kosesi = g.pip_kosesi;
            h.yan_yana = g.yan_yana ? 1 : 0;
            h.doldur = g.doldur ? 1 : 0;
        }
    }
    for (const auto& s : g.iso)
        if (const HatKaynagi* k = acik_kaynak(g, s.indeks)) h.iso_girisleri.push_back({s.anahtar, s.etiket, k->yuva});
    if (g.gecis_hedefi) {
        if (const HatKaynagi* gelen = acik_kaynak(g, g.gecis_hedefi)) h.gelen_yuvasi = gelen->yuva;
        h.gecis_ilerlemesi = gecis_orani(g.gecis_gecen, g.gecis_suresi);
        h.gecis_turu = g.gecis_turu;
    }
    h.test_tonu = g.test_tonu;
    return h;
}

void hat_ayarlarini_yaz(KirikKilitli<HatAyarlari>& paylasilan, HatAyarlari kayit) {
    {
        auto e = paylasilan.kilitle();
        if (!e.kirik()) std::swap(*e, kayit);
    }
    // The old record (or the refused new one) is released here, outside the lock.
}

HatAyarlari hat_ayarlarini_oku(KirikKilitli<HatAyarlari>& paylasilan) {
    auto e = paylasilan.kilitle();
    if (e.kirik()) return {};
    return *e;
}

std::shared_ptr<yakalama::SesTamponu> yayindaki_video_sesi(KirikKilitli<HatAyarlari>& paylasilan) {
    auto e = paylasilan.kilitle();
    if (e.kirik()) return nullptr;
    return e->program_sesi;
}

}  // namespace hat
