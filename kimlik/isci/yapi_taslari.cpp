#include "kimlik/isci/yapi_taslari.h"

#include "ortak/gunluk.h"

namespace isci {
namespace {

using T = SunucuHatasi::Tur;

bool onaltilik_ozet_mi(std::string_view s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// Writes the session after a renewal. A failure keeps the renewed session in memory (the server
// may already have retired the stored refresh token), is reported once while it lasts, and leaves
// the session marked for the next renewal and the end of the thread. The renewal may be the first
// step of an operation that goes on with the fresh token: the report must not end that operation.
void yenilenen_oturumu_yaz(IsciDurumu& d) {
    auto y = oturumu_yaz(d.depo, *d.oturum);
    if (y) {
        d.kaydedilmedi = false;
        return;
    }
    if (!d.kaydedilmedi) {
        const std::string metin = guvenli_depo::hata_metni(y.hata());
        gunluk::yaz(GunlukSeviyesi::Uyari, "kimlik", "yenilenen oturum güvenli depoya yazılamadı: " + metin);
        d.olaylar.gonder(KimlikOlayi{KimlikOlayi::Hata{metin, false, true}});
    }
    d.kaydedilmedi = true;
}

}  // namespace

void oturumu_kapat(IsciDurumu& d, std::optional<std::string> mesaj) {
    (void)d.depo.sil();
    d.oturum.reset();
    d.kaydedilmedi = false;
    d.olaylar.gonder(KimlikOlayi{KimlikOlayi::OturumKapandi{std::move(mesaj)}});
}

void oturumu_bitir(IsciDurumu& d, const OturumDegisikligi& degisiklik) {
    if (degisiklik.bitis_metni) oturumu_kapat(d, degisiklik.bitis_metni);
}

Sonuc<std::optional<std::string>, SunucuHatasi> kosul_surumunu_al(const sunucu::ApiIstemcisi& istemci,
                                                                   std::string_view dil) {
    auto y = sunucu::getir(istemci, std::nullopt, sunucu::adres(istemci.taban(), "/yasal/surumler"),
                           sunucu::ISTEK_SURESI_SN);
    if (!y) return hata(std::move(y).hata());
    auto v = sunucu::yaniti_coz(y->durum, y->govde);
    if (!v) return hata(std::move(v).hata());
    std::optional<json_oku::Deger> d = v->deger();
    for (std::string_view ad : {dil, std::string_view("terms"), std::string_view("ozet")}) {
        d = d->uye(ad);
        if (!d) return std::optional<std::string>();
    }
    if (d->tur() != json_oku::Tur::Metin || !onaltilik_ozet_mi(d->dugum().metin)) return std::optional<std::string>();
    return std::optional<std::string>(d->dugum().metin);
}

Sonuc<OturumYaniti, SunucuHatasi> oturum_yanitini_coz(const sunucu::Yanit& yanit) {
    auto v = sunucu::yaniti_coz(yanit.durum, yanit.govde);
    if (!v) return hata(std::move(v).hata());
    auto o = oturum_yanitini_oku(v->deger());
    if (!o) return hata(SunucuHatasi::okunamadi(std::move(o).hata()));
    return std::move(*o);
}

Sonuc<OturumYaniti, SunucuHatasi> oturum_yanitini_al(const sunucu::ApiIstemcisi& istemci, std::string_view yol,
                                                     const nlohmann::json& govde) {
    auto y = sunucu::json_gonder(istemci, sunucu::YazmaYontemi::Post, sunucu::adres(istemci.taban(), yol),
                                 std::nullopt, govde);
    if (!y) return hata(std::move(y).hata());
    return oturum_yanitini_coz(*y);
}

Sonuc<void, SunucuHatasi> bos_yaniti_coz(uint16_t durum, std::string_view govde) {
    auto v = sunucu::yaniti_coz(durum, govde);
    if (v) return {};
    if (v.hata().tur == T::Okunamadi && v.hata().metin.find("`data` yok") != std::string::npos) return {};
    return hata(std::move(v).hata());
}

Sonuc<BaglamaYaniti, SunucuHatasi> baglama_yanitini_coz(uint16_t durum, std::string_view govde) {
    auto v = sunucu::yaniti_coz(durum, govde);
    if (!v) return hata(std::move(v).hata());
    auto b = baglama_yanitini_oku(v->deger());
    if (!b) return hata(SunucuHatasi::okunamadi(std::move(b).hata()));
    return std::move(*b);
}

std::optional<std::string> erisimi_yenile(IsciDurumu& d) {
    if (!d.oturum) return std::nullopt;
    Oturum kopya = *d.oturum;
    auto r = oturum_yanitini_al(d.istemci, "/auth/refresh", nlohmann::json{{"refreshToken", kopya.yenileme_belirteci}});
    if (!r) {
        // The operator sees the error on the account card; the log keeps why for a later look.
        gunluk::yaz(GunlukSeviyesi::Uyari, "kimlik", "oturum yenilenemedi: " + sunucu::hata_metni(r.hata()));
        if (r.hata().tur == T::OturumReddedildi) oturumu_bitir(d, {sunucu::hata_metni(r.hata())});
        sunucu_hatasini_bildir(d.olaylar, r.hata());
        return std::nullopt;
    }
    kopya.yenileme_belirteci = std::move(r->yenileme_belirteci);
    kopya.gorunen_ad = r->hesap.gorunen_ad();
    d.oturum = std::move(kopya);
    yenilenen_oturumu_yaz(d);
    erisim_belirtecini_koy(d.yuva, r->erisim_belirteci);
    return std::move(r->erisim_belirteci);
}

void girisi_tamamla(IsciDurumu& d, OturumYaniti yanit) {
    std::string ad = yanit.hesap.gorunen_ad();
    Oturum yeni;
    yeni.yenileme_belirteci = std::move(yanit.yenileme_belirteci);
    yeni.kullanici_kimligi = yanit.hesap.kimlik;
    yeni.gorunen_ad = ad;
    yeni.hesap_sistemi = std::string(HESAP_SISTEMI);
    if (auto y = oturumu_yaz(d.depo, yeni); !y) {
        d.olaylar.gonder(KimlikOlayi{KimlikOlayi::Hata{guvenli_depo::hata_metni(y.hata()), false}});
        return;
    }
    d.oturum = std::move(yeni);
    d.kaydedilmedi = false;
    erisim_belirtecini_koy(d.yuva, yanit.erisim_belirteci);
    d.olaylar.gonder(KimlikOlayi{KimlikOlayi::GirisYapildi{std::move(ad)}});
}

void sunucu_hatasini_bildir(OlayGonderici& olaylar, const SunucuHatasi& h) {
    olaylar.gonder(KimlikOlayi{KimlikOlayi::Hata{sunucu::hata_metni(h), h.tur == T::Ulasilamiyor}});
}

void hesap_hatasini_isle(IsciDurumu& d, const SunucuHatasi& h) {
    if (h.tur == T::Reddedildi) {
        d.olaylar.gonder(KimlikOlayi{HesapSonucu{HesapSonucu::RetKodu{HesapHataKodu::koddan(h.kod)}}});
        return;
    }
    if (h.tur == T::OturumReddedildi) oturumu_bitir(d, {sunucu::hata_metni(h)});
    sunucu_hatasini_bildir(d.olaylar, h);
}

void erisim_belirtecini_koy(BelirtecYuvasi& yuva, std::string_view belirtec) { yuva.koy(std::string(belirtec)); }

}  // namespace isci
