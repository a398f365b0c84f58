#include "uygulama/src/canli/hedef_secimi.h"

#include "ortak/ceviri.h"
#include "yayin/adres.h"

namespace {

std::string t(std::string_view kaynak) { return std::string(ceviri::t(kaynak)); }

}  // namespace

std::optional<std::string> hedef_eksigi(const Hedef& h) {
    if (!h.dahil) return t("Yayına dahil değil.");
    if (hedef::bos_mu(h.adres)) return t("Adres boş.");
    if (h.adres.find(GIZLI_ISARET) != std::string::npos)
        return t("Adresin bir parçası dosyaya kaydedilmedi (sır olabilir). Adresi yeniden gir.");
    if (h.anahtar_kayitli) return std::nullopt;
    if (h.protokol == Protokol::Srt) return t("Akış kimliği girilmemiş.");
    return t("Yayın anahtarı girilmemiş.");
}

std::optional<std::string> hedefin_yayin_engeli(const Hedef& h) {
    if (auto eksik = hedef_eksigi(h)) return eksik;
    auto adres = yayin_adresini_coz(h.adres);
    if (!adres) return t("Adres yayına uygun değil.");
    if (const auto* srt = adres->srt(); srt && srt->sifreleme_adreste)
        return t(
            "SRT parolası adrese yazılmaz (sır): adresten passphrase'i kaldır, parolayı hedef kartından gir.");
    return std::nullopt;
}

HedefSecimi yayina_gidecek_hedefler(const std::vector<Hedef>& hedefler) {
    HedefSecimi secim;
    if (hedefler.empty()) return secim;
    std::optional<std::string> ilk_dahil_engeli;
    for (const auto& h : hedefler) {
        auto engel = hedefin_yayin_engeli(h);
        if (!engel) {
            secim.secilenler.push_back(h.id);
        } else if (h.dahil) {
            if (!ilk_dahil_engeli) ilk_dahil_engeli = *engel;
            secim.atlananlar.push_back({h.id, h.ad, *engel});
        }
    }
    if (!secim.secilenler.empty()) {
        secim.tur = HedefSecimi::Tur::Secilenler;
        return secim;
    }
    secim.atlananlar.clear();
    secim.tur = HedefSecimi::Tur::Engel;
    secim.engel = ilk_dahil_engeli ? *ilk_dahil_engeli : t("Yayına dahil hedef yok.");
    return secim;
}

std::string atlanan_hedef_metni(const AtlananHedef& a) {
    return ceviri::t_doldur("«{ad}»: {e}", {{"ad", a.ad}, {"e", a.sebep}});
}

std::optional<std::string> yayin_uyarisi(bool program_goruntusu_var, bool mikrofon_acik) {
    std::string sebepler;
    auto ekle = [&](std::string_view s) {
        if (!sebepler.empty()) sebepler += " · ";
        sebepler += ceviri::t(s);
    };
    if (!program_goruntusu_var) ekle("PROGRAM'da görüntü yok: yayın siyah gider");
    if (!mikrofon_acik) ekle("mikrofon kapalı: yayın sessiz gider");
    if (sebepler.empty()) return std::nullopt;
    return ceviri::t_doldur("{} — yine de yayınlamak için yeniden bas", {{"", sebepler}});
}
