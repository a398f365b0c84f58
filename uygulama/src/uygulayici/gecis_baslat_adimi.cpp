#include "uygulama/src/uygulayici/gecis_baslat_adimi.h"

#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/uygulayici/canli_secim.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "yakalama/kaynak.h"

namespace {

// The transition video: played once on program as a temporary source, which hands over to the
// former preview source when it ends. None when it went ahead, else the reason.
std::optional<std::string> videoyla_gec(UygulamaDurumu& d, const yakalama::MedyaKaynagi& v) {
    if (d.gecis.suruyor()) return std::string(ceviri::t("bir geçiş sürüyor."));
    if (!d.onizleme_kaynagi) return std::string(ceviri::t("önizlemede kaynak yok."));
    if (*d.onizleme_kaynagi == v.indeks || d.program_kaynagi == d.onizleme_kaynagi || d.program_kaynagi == v.indeks)
        return std::string(ceviri::t("aynı kaynak zaten yayında."));
    const auto onizleme = kaynaklar::anahtari(d, d.onizleme_kaynagi);
    const auto program = kaynaklar::anahtari(d, d.program_kaynagi);
    if (!kaynaklar::kaynagi_yeniden_ac(d, v.indeks, true))
        return d.kaynak_bildirimi ? *d.kaynak_bildirimi : std::string(ceviri::t("geçiş videosu açılamadı"));
    d.program_kaynagi = v.indeks;
    d.kaynak_alani.gecici = kaynaklar::GeciciKaynak{v.anahtar, onizleme, program};
    return std::nullopt;
}

std::optional<std::string> sureyle_gec(UygulamaDurumu& d) {
    if (d.gecis.suruyor()) return std::string(ceviri::t("bir geçiş sürüyor."));
    if (!d.onizleme_kaynagi) return std::string(ceviri::t("önizlemede kaynak yok."));
    const float sure = d.gecis_suresi;
    if (!std::isfinite(sure) || sure < 0.0f || sure > 10.0f) return std::string(ceviri::t("geçiş süresi kullanılamaz."));
    if (d.program_kaynagi == d.onizleme_kaynagi) return std::string(ceviri::t("aynı kaynak zaten yayında."));
    if (sure == 0.0f) {  // −0 too: a cut
        const auto eski_program = d.program_kaynagi;
        d.program_kaynagi = d.onizleme_kaynagi;
        d.onizleme_kaynagi = eski_program;
    } else {
        d.gecis = kare::Gecis{1, *d.onizleme_kaynagi, sure, 0.0f};
    }
    return std::nullopt;
}

}  // namespace

void gecis_baslatmayi_uygula(UygulamaDurumu& d, bool gecis_baslat) {
    if (!gecis_baslat) return;
    const auto duzen = onizlemedeki_duzen(d);
    std::optional<yakalama::MedyaKaynagi> video;
    if (d.stinger) video = yakalama::medya_kaynagini_bul(d.kaynaklar, d.yayin_icerigi.medya, d.stinger_id);
    const auto sebep = video ? videoyla_gec(d, *video) : sureyle_gec(d);
    if (sebep) {
        d.islem_bildirimi = ceviri::t_doldur("❌ geçiş başlamadı — {}", {{"", *sebep}});
        return;
    }
    gecisin_sonunu_uygula(d, duzen);
}
