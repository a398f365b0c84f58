#include "uygulama/src/denetim/akis/akis_plani.h"

#include <algorithm>
#include <utility>

#include "ortak/ceviri.h"

namespace akis {

namespace {

// Elapsed time since the step began; a clock that reports an earlier time counts as none.
std::chrono::nanoseconds gecen(Ani baslangic, Ani simdi) {
    return simdi > baslangic ? std::chrono::duration_cast<std::chrono::nanoseconds>(simdi - baslangic)
                             : std::chrono::nanoseconds{0};
}

bool altbant_mi(const EylemIcerigi& e, uint64_t sira) {
    return e.tur == EylemTuru::AltBant && e.alt_bant_sirasi == sira;
}

bool medya_mi(const EylemIcerigi& e, uint32_t id) { return e.tur == EylemTuru::Medya && e.medya_id == id; }

}  // namespace

std::optional<AkisGorunumu> AkisPlani::gorunum(Ani simdi) const {
    if (!calisiyor()) {
        return std::nullopt;
    }
    AkisGorunumu g;
    const auto& adim = adimlar[simdiki];
    g.simdiki_icerik = adim.icerik;
    if (simdiki + 1 < adimlar.size()) {
        g.siradaki = adimlar[simdiki + 1].icerik;
    }
    g.sira = simdiki;
    g.adim_sayisi = adimlar.size();
    if (adim.sure_sn != 0) {
        const std::chrono::nanoseconds sure = std::chrono::seconds(adim.sure_sn);
        g.kalan = std::max(sure - gecen(*baslangic, simdi), std::chrono::nanoseconds{0});
    }
    return g;
}

bool AkisPlani::suresi_doldu(Ani simdi) const {
    if (!calisiyor() || adimlar[simdiki].sure_sn == 0) {
        return false;
    }
    const auto tam = std::chrono::duration_cast<std::chrono::seconds>(gecen(*baslangic, simdi));
    return tam.count() >= adimlar[simdiki].sure_sn;
}

std::vector<Eylem> AkisPlani::baslat(Ani simdi) {
    if (adimlar.empty() || calisiyor()) {
        return {};
    }
    simdiki = 0;
    baslangic = simdi;
    return {{Yon::Ac, adimlar[0].icerik}};
}

std::vector<Eylem> AkisPlani::bitir() {
    if (!calisiyor()) {
        return {};
    }
    baslangic.reset();
    return {{Yon::Kapat, adimlar[simdiki].icerik}};
}

bool AkisPlani::adim_ekle(const EylemIcerigi& icerik, uint32_t saniye) {
    if (adimlar.size() >= kAkisAdimSiniri) {
        return false;
    }
    adimlar.push_back({icerik, std::min(saniye, kSureSiniri)});
    return true;
}

void AkisPlani::adimi_sil(uint64_t sira) {
    if (sira < adimlar.size()) {
        adimlar.erase(adimlar.begin() + static_cast<std::ptrdiff_t>(sira));
    }
}

void AkisPlani::adimi_tasi(uint64_t sira, uint8_t yon) {
    if (sira >= adimlar.size()) {
        return;
    }
    if (yon == 0 && sira + 1 < adimlar.size()) {
        std::swap(adimlar[sira], adimlar[sira + 1]);
    } else if (yon == 1 && sira > 0) {
        std::swap(adimlar[sira], adimlar[sira - 1]);
    }
}

void AkisPlani::hazir_plani_kur() {
    if (adimlar.empty()) {
        adimlar = hazir_mac_plani();
    }
}

std::vector<Eylem> AkisPlani::alt_bant_silindi(uint64_t sira) {
    std::vector<Eylem> eylemler;
    if (std::any_of(adimlar.begin(), adimlar.end(), [&](const AkisAdimi& a) { return altbant_mi(a.icerik, sira); })) {
        eylemler = bitir();
    }
    std::erase_if(adimlar, [&](const AkisAdimi& a) { return altbant_mi(a.icerik, sira); });
    for (auto& a : adimlar) {
        if (a.icerik.tur == EylemTuru::AltBant && a.icerik.alt_bant_sirasi > sira) {
            --a.icerik.alt_bant_sirasi;
        }
    }
    return eylemler;
}

std::vector<Eylem> AkisPlani::medya_silindi(uint32_t id) {
    std::vector<Eylem> eylemler;
    if (std::any_of(adimlar.begin(), adimlar.end(), [&](const AkisAdimi& a) { return medya_mi(a.icerik, id); })) {
        eylemler = bitir();
    }
    std::erase_if(adimlar, [&](const AkisAdimi& a) { return medya_mi(a.icerik, id); });
    return eylemler;
}

void AkisPlani::yukle(const std::vector<AkisAdimi>& yeni) {
    adimlar.clear();
    for (const auto& a : yeni) {
        if (adimlar.size() == kAkisAdimSiniri) {
            break;
        }
        adimlar.push_back({a.icerik, std::min(a.sure_sn, kSureSiniri)});
    }
    simdiki = 0;
    baslangic.reset();
}

std::vector<AkisAdimi> hazir_mac_plani() {
    return {
        {duz_icerik(EylemTuru::Bekleme), 0},
        {sahne_icerigi(kSahneMaconu), 15},
        {sahne_icerigi(kSahneKadro, 0), 12},
        {sahne_icerigi(kSahneKadro, 1), 12},
        {duz_icerik(EylemTuru::Logo), 0},
        {sahne_icerigi(kSahneIstatistik), 0},
        {duz_icerik(EylemTuru::Logo), 0},
        {sahne_icerigi(kSahneSkor), 0},
    };
}

std::vector<Eylem> sonraki_adima_gec(AkisPlani& plan, Ani simdi) {
    if (!plan.calisiyor()) {
        return {};
    }
    const EylemIcerigi simdiki = plan.adimlar[plan.simdiki].icerik;
    if (plan.simdiki + 1 >= plan.adimlar.size()) {
        plan.baslangic.reset();
        return {{Yon::Kapat, simdiki}};
    }
    const EylemIcerigi sonraki = plan.adimlar[plan.simdiki + 1].icerik;
    std::vector<Eylem> eylemler;
    if (!ayni_icerik(simdiki, sonraki)) {
        eylemler = {{Yon::Kapat, simdiki}, {Yon::Ac, sonraki}};
    }
    ++plan.simdiki;
    plan.baslangic = simdi;
    return eylemler;
}

std::vector<Eylem> akista_ilerle(AkisPlani& plan, Ani simdi) {
    return plan.calisiyor() ? sonraki_adima_gec(plan, simdi) : plan.baslat(simdi);
}

std::vector<Eylem> akis_istegini_uygula(AkisPlani& plan, const AkisIstegi& istek, Ani simdi,
                                        std::optional<std::string>& mesaj) {
    using Tur = AkisIstegi::Tur;
    const bool duzenleme = istek.tur == Tur::Ekle || istek.tur == Tur::Sil || istek.tur == Tur::Tasi ||
                           istek.tur == Tur::HazirPlan;
    if (duzenleme && plan.calisiyor()) {
        mesaj = std::string(ceviri::t("Akış sürerken plan değiştirilemez; önce Bitir'e bas."));
        return {};
    }
    switch (istek.tur) {
        case Tur::Ekle:
            if (plan.adim_ekle(istek.icerik, istek.saniye)) {
                mesaj.reset();
            } else {
                mesaj = ceviri::t_doldur("Akışta en çok {} adım olabilir.",
                                         {{"", std::to_string(kAkisAdimSiniri)}});
            }
            return {};
        case Tur::Sil:
            plan.adimi_sil(istek.sira);
            mesaj.reset();
            return {};
        case Tur::Tasi:
            plan.adimi_tasi(istek.sira, istek.yon);
            mesaj.reset();
            return {};
        case Tur::HazirPlan:
            plan.hazir_plani_kur();
            mesaj.reset();
            return {};
        case Tur::Baslat:
            return plan.baslat(simdi);
        case Tur::Sonraki:
            return sonraki_adima_gec(plan, simdi);
        case Tur::Bitir:
            return plan.bitir();
        case Tur::Yok:
            break;
    }
    return {};
}

}  // namespace akis
