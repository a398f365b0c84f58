#include "platform/guvenli_depo.h"

#include "ortak/ceviri.h"
#include "ortak/sunucu_metni.h"

Sonuc<void, DepoHatasi> GuvenliDepoGirisi::yaz(std::string_view metin) const { return guvenli_depo::yaz(*this, metin); }
Sonuc<std::optional<std::string>, DepoHatasi> GuvenliDepoGirisi::oku() const { return guvenli_depo::oku(*this); }
Sonuc<void, DepoHatasi> GuvenliDepoGirisi::sil() const { return guvenli_depo::sil(*this); }

namespace guvenli_depo {

GuvenliDepoGirisi giris(std::string_view giris_adi) {
    GuvenliDepoGirisi g;
    g.hizmet = std::string(HIZMET);
    g.giris_adi = std::string(giris_adi);
    return g;
}

std::string etiket(const GuvenliDepoGirisi& g) { return g.giris_adi + "." + g.hizmet; }

std::string hata_metni(const DepoHatasi& h) {
    const std::string ic = sunucu::metni_sadelestir(h.metin);
    if (h.tur == DepoHatasi::Tur::BozukKayit)
        return ceviri::t_doldur("kayıtlı oturum okunamadı: {}", {{"", ceviri::t(ic)}});
    return ceviri::t_doldur("güvenli depoya erişilemiyor: {}", {{"", ic}});
}

}  // namespace guvenli_depo

Sonuc<std::optional<std::string>, std::string> guvenli_depodan_oku(std::string_view giris_adi) {
    auto r = guvenli_depo::oku(guvenli_depo::giris(giris_adi));
    if (!r) return hata(guvenli_depo::hata_metni(r.hata()));
    return std::move(r).deger();
}

Sonuc<void, std::string> guvenli_depoya_yaz(std::string_view giris_adi, std::string_view sir) {
    auto r = guvenli_depo::yaz(guvenli_depo::giris(giris_adi), sir);
    if (!r) return hata(guvenli_depo::hata_metni(r.hata()));
    return {};
}

Sonuc<void, std::string> guvenli_depodan_sil(std::string_view giris_adi) {
    auto r = guvenli_depo::sil(guvenli_depo::giris(giris_adi));
    if (!r) return hata(guvenli_depo::hata_metni(r.hata()));
    return {};
}
