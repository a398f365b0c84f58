#include "kimlik/isci/islemler.h"

#include <type_traits>

#include "kimlik/json/agac.h"

namespace isci {
namespace {

using T = SunucuHatasi::Tur;
using I = KimlikIstegi;
using Yontem = sunucu::YazmaYontemi;

void gonder(IsciDurumu& d, KimlikOlayi::Hata h) { d.olaylar.gonder(KimlikOlayi{std::move(h)}); }
void gonder(IsciDurumu& d, HesapSonucu s) { d.olaylar.gonder(KimlikOlayi{std::move(s)}); }
void oturum_yok(IsciDurumu& d) {
    d.olaylar.gonder(KimlikOlayi{KimlikOlayi::OturumKapandi{std::string(OTURUM_YOK_METNI)}});
}

std::string adres(const IsciDurumu& d, std::string_view yol) { return sunucu::adres(d.istemci.taban(), yol); }

bool kod_mu(const SunucuHatasi& h, std::string_view kod) { return h.tur == T::Reddedildi && h.kod == kod; }

// The final date of an account waiting for deletion, from a refused sign-in's text.
std::optional<Tarih> silinme_tarihi(std::string_view govde) {
    auto b = json_oku::Belge::oku(govde);
    if (!b) return std::nullopt;
    auto yol = [&](std::initializer_list<std::string_view> adlar) -> std::optional<json_oku::Deger> {
        std::optional<json_oku::Deger> v = b->kok();
        for (std::string_view ad : adlar)
            if (!(v = v->uye(ad))) return std::nullopt;
        return v;
    };
    auto v = yol({"data", "deletionDueAt"});
    if (!v) v = yol({"error", "data", "deletionDueAt"});
    if (!v || v->tur() != json_oku::Tur::Metin) return std::nullopt;
    return sunucu::tarih_ayikla(v->dugum().metin);
}

// Sign-up: the terms version read first; a stale version is read again once and sent once more.
void kayit_ol(IsciDurumu& d, const I::KayitOl& k) {
    for (int deneme = 0; deneme < 2; ++deneme) {
        auto surum = kosul_surumunu_al(d.istemci, k.dil);
        if (!surum) return sunucu_hatasini_bildir(d.olaylar, surum.hata());
        nlohmann::json govde{{"displayName", k.gorunen_ad}, {"email", k.eposta}, {"lang", k.dil}, {"password", k.parola}};
        if (*surum) govde["termsVersion"] = **surum;
        auto r = oturum_yanitini_al(d.istemci, "/auth/register", govde);
        if (r) return girisi_tamamla(d, std::move(*r));
        if (deneme == 0 && kod_mu(r.hata(), "TERMS_VERSION_STALE")) continue;
        return sunucu_hatasini_bildir(d.olaylar, r.hata());
    }
}

void giris_yap(IsciDurumu& d, const I::GirisYap& g) {
    auto y = sunucu::json_gonder(d.istemci, Yontem::Post, adres(d, "/auth/login"), std::nullopt,
                                 nlohmann::json{{"email", g.eposta}, {"password", g.parola}});
    if (!y) return sunucu_hatasini_bildir(d.olaylar, y.hata());
    auto r = oturum_yanitini_coz(*y);
    if (r) return girisi_tamamla(d, std::move(*r));
    if (kod_mu(r.hata(), "DESKTOP_ACCOUNT_PENDING_DELETION"))
        return gonder(d, HesapSonucu{HesapSonucu::SilinmeyiBekliyor{silinme_tarihi(y->govde)}});
    sunucu_hatasini_bildir(d.olaylar, r.hata());
}

void ortak_hesabi_bagla(IsciDurumu& d, const I::OrtakHesabiBagla& b) {
    if (!d.oturum) return gonder(d, KimlikOlayi::Hata{std::string(BAGLAMA_OTURUMSUZ_METNI), false});
    auto belirtec = erisimi_yenile(d);
    if (!belirtec) return;
    auto y = sunucu::json_gonder(d.istemci, Yontem::Post, adres(d, "/identities/korvatek"), *belirtec,
                                 nlohmann::json{{"code", b.kod}});
    if (!y) return sunucu_hatasini_bildir(d.olaylar, y.hata());
    auto r = baglama_yanitini_coz(y->durum, y->govde);
    if (!r) return sunucu_hatasini_bildir(d.olaylar, r.hata());
    d.olaylar.gonder(KimlikOlayi{KimlikOlayi::BaglantiSonucu{std::move(*r)}});
}

// The provider key comes from a server reply: only a plain id may become part of the path.
void baglantiyi_kaldir(IsciDurumu& d, const I::BaglantiyiKaldir& b) {
    if (!d.oturum) return oturum_yok(d);
    if (!sunucu::kimlik_gecerli_mi(b.saglayici))
        return sunucu_hatasini_bildir(d.olaylar, SunucuHatasi::gecersiz_adres("kimlik adrese yazılamıyor"));
    auto belirtec = erisimi_yenile(d);
    if (!belirtec) return;
    auto y = sunucu::json_gonder(d.istemci, Yontem::Delete, adres(d, "/identities/" + b.saglayici), *belirtec,
                                 std::nullopt);
    if (!y) return sunucu_hatasini_bildir(d.olaylar, y.hata());
    auto r = baglama_yanitini_coz(y->durum, y->govde);
    if (!r) return sunucu_hatasini_bildir(d.olaylar, r.hata());
    d.olaylar.gonder(KimlikOlayi{
        KimlikOlayi::BaglantiSonucu{BaglamaYaniti{std::string(KALDIRILDI), std::nullopt, std::move(r->baglantilar)}}});
}

// While signed out nothing is sent: the match threads ask every 30 s while they hold work without a
// token, and an answer would wipe the sign-in form each time.
void oturumu_yenile(IsciDurumu& d) {
    if (d.oturum) (void)erisimi_yenile(d);
}

// Sign-out never fails for the operator: the server's answer is dropped, the local session ends.
void cikis_yap(IsciDurumu& d) {
    if (d.oturum) {
        auto y = sunucu::json_gonder(d.istemci, Yontem::Post, adres(d, "/auth/logout"), std::nullopt,
                                     nlohmann::json{{"refreshToken", d.oturum->yenileme_belirteci}});
        if (y) (void)bos_yaniti_coz(y->durum, y->govde);
    }
    oturumu_kapat(d, std::nullopt);
}

void silme_on_bilgisi_iste(IsciDurumu& d) {
    if (!d.oturum) return oturum_yok(d);
    auto belirtec = erisimi_yenile(d);
    if (!belirtec) return;
    auto y = sunucu::getir(d.istemci, *belirtec, adres(d, "/auth/account/deletion"), sunucu::ISTEK_SURESI_SN);
    if (!y) return hesap_hatasini_isle(d, y.hata());
    auto v = sunucu::yaniti_coz(y->durum, y->govde);
    if (!v) return hesap_hatasini_isle(d, v.hata());
    auto b = silme_on_bilgisini_oku(v->deger());
    if (!b) return hesap_hatasini_isle(d, SunucuHatasi::okunamadi(b.hata()));
    gonder(d, HesapSonucu{HesapSonucu::SilmeOzeti{b->ek_sure_gun, b->iptal_siparisleri.size(),
                                                   sunucu::tarih_ayikla(b->silinme_zamani),
                                                   b->onay_bicimi != "EMAIL"}});
}

void hesabi_sil(IsciDurumu& d, const I::HesabiSil& s) {
    if (!d.oturum) return oturum_yok(d);
    auto belirtec = erisimi_yenile(d);
    if (!belirtec) return;
    nlohmann::json govde{{"lang", s.dil}};
    govde[s.parola_ile ? "password" : "confirmEmail"] = s.metin;
    auto y = sunucu::json_gonder(d.istemci, Yontem::Delete, adres(d, "/auth/account"), *belirtec, govde);
    if (!y) return hesap_hatasini_isle(d, y.hata());
    auto v = sunucu::yaniti_coz(y->durum, y->govde);
    if (!v) return hesap_hatasini_isle(d, v.hata());
    auto r = silme_yanitini_oku(v->deger());
    if (!r) return hesap_hatasini_isle(d, SunucuHatasi::okunamadi(r.hata()));
    oturumu_kapat(d, std::nullopt);
    gonder(d, HesapSonucu{HesapSonucu::SilmeTamam{sunucu::tarih_ayikla(r->silinme_zamani)}});
}

void hesabi_geri_al(IsciDurumu& d, const I::HesabiGeriAl& g) {
    auto r = oturum_yanitini_al(d.istemci, "/auth/account/restore",
                                nlohmann::json{{"email", g.eposta}, {"password", g.parola}});
    if (r) return girisi_tamamla(d, std::move(*r));
    if (r.hata().tur == T::Reddedildi)
        return gonder(d, HesapSonucu{HesapSonucu::RetKodu{HesapHataKodu::koddan(r.hata().kod)}});
    sunucu_hatasini_bildir(d.olaylar, r.hata());
}

void parola_sifirla(IsciDurumu& d, const I::ParolaSifirla& p) {
    auto y = sunucu::json_gonder(d.istemci, Yontem::Post, adres(d, "/auth/password/forgot"), std::nullopt,
                                 nlohmann::json{{"email", p.eposta}, {"lang", p.dil}});
    if (!y) return sunucu_hatasini_bildir(d.olaylar, y.hata());
    auto r = bos_yaniti_coz(y->durum, y->govde);
    if (r) return gonder(d, HesapSonucu{HesapSonucu::SifirlamaSonucu{}});
    if (r.hata().tur == T::Reddedildi)
        return gonder(d, HesapSonucu{HesapSonucu::SifirlamaSonucu{HesapHataKodu::koddan(r.hata().kod)}});
    sunucu_hatasini_bildir(d.olaylar, r.hata());
}

}  // namespace

void istegi_isle(IsciDurumu& d, KimlikIstegi istek) {
    std::visit(
        [&](auto& i) {
            using R = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<R, I::KayitOl>) kayit_ol(d, i);
            else if constexpr (std::is_same_v<R, I::GirisYap>) giris_yap(d, i);
            else if constexpr (std::is_same_v<R, I::OrtakHesabiBagla>) ortak_hesabi_bagla(d, i);
            else if constexpr (std::is_same_v<R, I::BaglantiyiKaldir>) baglantiyi_kaldir(d, i);
            else if constexpr (std::is_same_v<R, I::OturumuYenile>) oturumu_yenile(d);
            else if constexpr (std::is_same_v<R, I::CikisYap>) cikis_yap(d);
            else if constexpr (std::is_same_v<R, I::SilmeOnBilgisiIste>) silme_on_bilgisi_iste(d);
            else if constexpr (std::is_same_v<R, I::HesabiSil>) hesabi_sil(d, i);
            else if constexpr (std::is_same_v<R, I::HesabiGeriAl>) hesabi_geri_al(d, i);
            else if constexpr (std::is_same_v<R, I::ParolaSifirla>) parola_sifirla(d, i);
        },
        istek.deger);
}

}  // namespace isci
