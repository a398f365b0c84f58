#include "uygulama/src/grafik/grafik_durumu.h"

namespace grafik {

std::optional<GrafikDurumu> GrafikDurumu::kopyala(std::optional<GrafikDurumu> durum, const Sablon* sablon) {
    if (!sablon) return durum;
    GrafikDurumu d = durum ? std::move(*durum) : GrafikDurumu{};
    SablonDegerleri v;
    if (d.skorbord) {
        v.ev_adi = d.skorbord->ev_adi;
        v.dep_adi = d.skorbord->dep_adi;
        v.dakika = d.skorbord->dakika;
        v.devre = d.skorbord->devre;
        v.ev_skor = d.skorbord->ev_skor;
        v.dep_skor = d.skorbord->dep_skor;
    }
    v.alt_bant = d.alt_bant;
    v.duyuru = d.duyuru;
    if (sablon->yerlesik_skorbordu_gizle) d.skorbord.reset();
    d.sablon = SablonYayini{*sablon, std::move(v)};
    return d;
}

}  // namespace grafik
