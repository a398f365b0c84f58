#include "uygulama/src/uygulayici/canli_secim.h"

#include <algorithm>

#include "ortak/ceviri.h"

void onizleme_secimini_uygula(UygulamaDurumu& d, size_t kaynak) {
    d.secili_kaynak = kaynak;
    d.onizleme_kaynagi = kaynak;
    d.kaynak_bildirimi.reset();
    d.islem_bildirimi.reset();
}

std::optional<UygulamaDurumu::GelenDuzen> onizlemedeki_duzen(const UygulamaDurumu& d) {
    if (d.onizlemeyle_gelen_duzen && d.onizleme_kaynagi && d.onizlemeyle_gelen_duzen->kaynak == *d.onizleme_kaynagi)
        return d.onizlemeyle_gelen_duzen;
    return std::nullopt;
}

void gecisin_sonunu_uygula(UygulamaDurumu& d, const std::optional<UygulamaDurumu::GelenDuzen>& duzen) {
    if (duzen && duzen->yan_yana == 2) {
        d.pip_acik = false;
    } else if (duzen) {
        d.pip_ikinci_kaynak = duzen->ikinci_kaynak;
        d.pip_boyutu = std::clamp<uint32_t>(duzen->boyut, 20, 50);
        d.pip_yan_yana = duzen->yan_yana == 1;
        d.pip_kosesi = duzen->kose;
        d.pip_doldur = duzen->doldur;
        d.pip_acik = true;
    }
    d.onizlemeyle_gelen_duzen.reset();
    d.islem_bildirimi.reset();
}

void kesi_uygula(UygulamaDurumu& d) {
    const auto duzen = onizlemedeki_duzen(d);
    const std::optional<size_t> eski_program = d.program_kaynagi;
    if (d.gecis.suruyor()) {
        d.program_kaynagi = d.gecis.hedef;
        d.gecis = {};
    } else if (d.onizleme_kaynagi) {
        d.program_kaynagi = d.onizleme_kaynagi;
    } else {
        d.islem_bildirimi = ceviri::t_doldur("❌ KES olmadı — {}", {{"", ceviri::t("önizlemede kaynak yok.")}});
        return;
    }
    d.onizleme_kaynagi = eski_program;
    gecisin_sonunu_uygula(d, duzen);
}

void gecis_secimlerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.gecis_videosu_secimi) {
        // The show file keeps the transition video as the "stinger" pair.
        d.stinger = i.gecis_videosu_secimi->has_value();
        d.stinger_id = i.gecis_videosu_secimi->value_or(0);
    }
    if (i.gecis_bicimi_secimi) d.gecis_bicimi = *i.gecis_bicimi_secimi;
}

void pip_istegini_uygula(UygulamaDurumu& d, const PipIstegi& p) {
    using T = PipIstegi::Tur;
    switch (p.tur) {
        case T::IkinciKaynak: d.pip_ikinci_kaynak = size_t(p.sira); break;
        case T::Kose: d.pip_kosesi = p.bayt; break;
        case T::Boyut: d.pip_boyutu = std::clamp<uint32_t>(p.yuzde, 20, 50); break;
        case T::Yayinda: d.pip_acik = p.bayt != 0 && d.pip_ikinci_kaynak.has_value(); break;
        case T::YanYana: d.pip_yan_yana = p.bayt != 0; break;
        case T::Doldur: d.pip_doldur = p.bayt != 0; break;
    }
    d.onizlemeyle_gelen_duzen.reset();
}
