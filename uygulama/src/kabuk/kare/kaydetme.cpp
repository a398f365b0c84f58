#include "uygulama/src/kabuk/kare/kaydetme.h"

#include <variant>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/uygulayici/hat_ayarlari_adimi.h"

namespace kare {

namespace {

std::optional<std::string> anahtar(const UygulamaDurumu& d, const std::optional<size_t>& sira) {
    if (!sira || *sira >= d.kaynaklar.size()) return std::nullopt;
    return d.kaynaklar[*sira].anahtar;
}

}  // namespace

OturumIzi oturum_izi(const UygulamaDurumu& d) {
    OturumIzi iz;
    iz.program = anahtar(d, d.program_kaynagi);
    iz.onizleme = anahtar(d, d.onizleme_kaynagi);
    for (const auto& k : d.acik_kaynaklar)
        if (auto a = anahtar(d, k.liste_indeksi)) iz.acik.push_back(std::move(*a));
    if (std::holds_alternative<kayit::Kayitta>(d.kayit.asama)) {
        iz.kayit = d.kayit.dosya ? d.kayit.dosya->string() : std::string("-");
    }
    iz.yayin = !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    return iz;
}

void hatti_tazele_ve_kaydet(UygulamaDurumu& d, const std::optional<std::filesystem::path>& veri_klasoru,
                            std::chrono::steady_clock::time_point simdi) {
    // The settings carry the requests of this pass already, graphics included.
    hat_ayarlarini_tazele(d, simdi);
    yayini_kaydet(d, veri_klasoru);
    d.oturum_dosyasi.guncelle(oturum_izi(d), veri_klasoru);
}

}  // namespace kare
