#include "uygulama/src/uygulayici/tekrar_adimlari.h"

#include <chrono>
#include <ctime>
#include <variant>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"

void tekrar_durumunu_guncelle(UygulamaDurumu& d) {
    tekrar::TekrarDurumu& t = d.tekrar_durumu;
    t.ayarlar = {d.tekrar_acik, d.tekrar_sn, d.tekrar_hizi};
    t.kayit_suruyor =
        std::holds_alternative<kayit::Bekliyor>(d.kayit.asama) || std::holds_alternative<kayit::Kayitta>(d.kayit.asama);
    t.yayin_suruyor = !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    t.hat = d.hat ? hat::tekrar_istegi(*d.hat) : tekrar::TekrarIstegi{};
    t.kaynak_var_mi = [&d](std::string_view anahtar) { return kaynaklar::anahtarin_indeksi(d, anahtar).has_value(); };
    // The replay source plays the copies the last replay took. When it cannot go on programme, the
    // notice its opener left is the refusal, so that TEKRAR's own notice says why.
    t.kaynaga_gec = [&d](std::string_view anahtar) -> Sonuc<void, std::string> {
        const auto indeks = kaynaklar::anahtarin_indeksi(d, anahtar);
        if (!indeks) return hata(std::string());
        auto& parcalar = d.kaynak_alani.tekrar_parcalari;
        parcalar.clear();
        for (const auto& k : d.tekrar_durumu.tekrar_kopyalari) parcalar.push_back({k.string(), 0});
        if (!kaynaklar::kaynaga_gec(d, *indeks, std::string(anahtar))) return hata(d.kaynak_bildirimi.value_or(""));
        return {};
    };
    // Files are named by the state's wall clock, which a replayed request record fixes.
    t.yerel_saat = [&d] {
        const std::time_t s = std::chrono::system_clock::to_time_t(d.saat.duvar());
        std::tm yerel{};
        localtime_r(&s, &yerel);
        return yerel;
    };
}
