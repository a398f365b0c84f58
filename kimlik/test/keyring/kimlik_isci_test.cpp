// The account worker "kimlik" as start-up runs it, against the fake server (plain and through
// stunnel) and a real keyring (scripts/ortam/keyring.sh): the events of each start and operation in
// order, the requests the server saw, and what the store holds afterwards. A store that refuses
// writes stands in where the keyring cannot be made to fail.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "kimlik/isci/islemler.h"
#include "kimlik/isci/kimlik_isci.h"
#include "kimlik/isci/oturum.h"
#include "ortak/is_parcacigi.h"
#include "sinama/bellek_depo.h"
#include "sinama/sahte_sunucu_suiti.h"
#include "sinama/sinama.h"
#include "sinama/sunucu_oturumu.h"

namespace {

using namespace std::chrono_literals;
using I = KimlikIstegi;
using O = KimlikOlayi;
using Saat = std::chrono::steady_clock;
using sinama::BellekDepo;
using sinama::BellekDepoDurumu;

std::string kod(const HesapHataKodu& k) {
    for (const char* c : {"DESKTOP_PASSWORD_WRONG", "DESKTOP_DELETE_CONFIRM_MISMATCH", "DESKTOP_ACCOUNT_PENDING_ORDER",
                          "DESKTOP_RESTORE_EXPIRED", "DESKTOP_LOGIN_FAILED", "RATE_LIMIT_EXCEEDED"})
        if (k.tur != HesapHataKodu::Tur::Diger && HesapHataKodu::koddan(c) == k) return c;
    return "?" + k.kod;
}

// An event as one line, so a wrong sequence reads plainly in the failure.
std::string yaz(const O& o) {
    struct Z {
        std::string operator()(const O::Basladi& b) const { return "Basladi{" + b.gorunen_ad.value_or("-") + "}"; }
        std::string operator()(const O::GirisYapildi& g) const { return "GirisYapildi{" + g.gorunen_ad + "}"; }
        std::string operator()(const O::BaglantiSonucu& b) const {
            std::string s = "BaglantiSonucu{" + b.yanit.sonuc + "," + b.yanit.degisen_etiket.value_or("-");
            for (const auto& k : b.yanit.baglantilar) s += "," + k.saglayici + ":" + k.etiket();
            return s + "}";
        }
        std::string operator()(const O::Hata& h) const {
            return std::string("Hata{") + h.metin + (h.ulasilamadi ? ",ulasilamadi" : "") +
                   (h.islem_disi ? ",islem_disi}" : "}");
        }
        std::string operator()(const O::OturumKapandi& k) const { return "OturumKapandi{" + k.mesaj.value_or("-") + "}"; }
        std::string operator()(const HesapSonucu& h) const {
            auto tarih = [](const std::optional<Tarih>& t) {
                return t ? std::to_string(t->yil) + "-" + std::to_string(t->ay) + "-" + std::to_string(t->gun)
                         : std::string("-");
            };
            struct Y {
                decltype(tarih)& t;
                std::string operator()(const HesapSonucu::SilmeOzeti& s) const {
                    return "SilmeOzeti{" + std::to_string(s.ek_sure_gun) + "," + std::to_string(s.siparis_sayisi) +
                           "," + t(s.silinme_tarihi) + (s.parola_ile_onay ? ",parola}" : ",eposta}");
                }
                std::string operator()(const HesapSonucu::SilmeTamam& s) const {
                    return "SilmeTamam{" + t(s.silinme_tarihi) + "}";
                }
                std::string operator()(const HesapSonucu::SilinmeyiBekliyor& s) const {
                    return "SilinmeyiBekliyor{" + t(s.silinme_tarihi) + "}";
                }
                std::string operator()(const HesapSonucu::RetKodu& r) const { return "RetKodu{" + kod(r.kod) + "}"; }
                std::string operator()(const HesapSonucu::SifirlamaSonucu& s) const {
                    return "SifirlamaSonucu{" + (s.hata ? kod(*s.hata) : std::string("-")) + "}";
                }
            };
            return std::visit(Y{tarih}, h.deger);
        }
    };
    return std::visit(Z{}, o.deger);
}

// One worker thread with its two channel ends.
struct Isci {
    kanal::Gonderici<KimlikIstegi> istekler;
    kanal::Alici<KimlikOlayi> olaylar;
    std::shared_ptr<BelirtecYuvasi> yuva = std::make_shared<BelirtecYuvasi>();
    std::shared_ptr<std::atomic<int>> uyandirma = std::make_shared<std::atomic<int>>(0);
    is_parcacigi::IsParcacigi t;

    Isci(const sunucu::ApiIstemcisi& istemci, std::unique_ptr<GuvenliDepo> depo,
         std::vector<KimlikIstegi> once = {}, Saat::duration aralik = isci::YENILEME_ARALIGI,
         std::function<Saat::time_point()> saat = {}) {
        auto [ig, ia] = kanal::sinirsiz<KimlikIstegi>();
        auto [og, oa] = kanal::sinirsiz<KimlikOlayi>();
        for (auto& i : once) (void)ig.gonder(std::move(i));
        istekler = std::move(ig);
        olaylar = std::move(oa);
        auto b = std::make_shared<KimlikBaslangici>(KimlikBaslangici{
            std::move(ia), std::move(og), [u = uyandirma] { ++*u; }, istemci, std::move(depo), yuva, aralik, saat});
        t = is_parcacigi::baslat("kimlik", [b] { isci::kimlik_baslat(std::move(*b)); });
    }
    ~Isci() { bitir(); }

    template <class R>
    void iste(R r) {
        ASSERT_TRUE(istekler.gonder(KimlikIstegi{std::move(r)}));
    }
    // The next event as a line; "(yok)" when none came within the time.
    std::string olay(std::chrono::seconds sure = 40s) {
        auto o = olaylar.al(sure);
        return o ? yaz(*o) : "(yok)";
    }
    // Ends the thread (every sender gone) and returns the events it left behind.
    std::vector<std::string> bitir() {
        istekler = {};
        t.katil();
        std::vector<std::string> kalan;
        while (auto o = olaylar.dene_al()) kalan.push_back(yaz(*o));
        return kalan;
    }
};

const char* const DURUM = R"({
  "hesaplar": [
    {"id": "hesap-a", "email": "a@x", "password": "p", "displayName": "  Ayşe  "},
    {"id": "hesap-b", "email": "b@x", "password": "p"},
    {"id": "hesap-d", "email": "d@x", "password": "p", "displayName": "Dilek"},
    {"id": "hesap-s", "email": "s@x", "password": "p", "silinme": "2027-01-05T10:00:00Z"}
  ],
  "baglama_kodlari": {"KOD1": {"label": "Kulüp A"}}
})";

const std::string ULASILAMAZ_ONEKI = "Hata{sunucuya ulaşılamıyor: ";

class KimlikIscisi : public sinama::SahteSunucuSuiti<KimlikIscisi> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.durum = nlohmann::json::parse(DURUM);
        a.tls = true;
        return a;
    }

protected:
    void SetUp() override {
        SahteSunucuSuiti::SetUp();
        if (!hazir()) return;
        ASSERT_TRUE(depo_.sil());
    }
    void TearDown() override { (void)depo_.sil(); }

    sunucu::ApiIstemcisi istemci() const { return sunucu::ApiIstemcisi::yeni(s_->taban()); }
    std::unique_ptr<GuvenliDepo> anahtarlik() const { return std::make_unique<GuvenliDepoGirisi>(depo_); }

    // A session the server accepts: signed in directly, as another computer would. Its requests
    // are not counted as the test's.
    Oturum gecerli_oturum(const std::string& eposta) {
        auto r = sinama::sunucunun_kabul_ettigi_oturum(s_->taban(), eposta, "Eski Ad");
        EXPECT_TRUE(r) << (r ? "" : r.hata());
        onceki_ = s_->istekler().size();
        return r ? *r : Oturum{};
    }
    std::optional<std::string> kayitli() const {
        auto r = depo_.oku();
        EXPECT_TRUE(r);
        return r ? *r : std::nullopt;
    }
    std::optional<Oturum> kayitli_oturum() const {
        auto r = isci::oturumu_oku(depo_);
        EXPECT_TRUE(r);
        return r ? *r : std::nullopt;
    }

    const GuvenliDepoGirisi depo_ = guvenli_depo::giris("oturum");
};

// ---- Start ----

TEST_F(KimlikIscisi, OturumYokkenSunucuyaGidilmez) {
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_FALSE(i.yuva->kopyala());
    EXPECT_TRUE(yontem_ve_yollar().empty());
    EXPECT_GE(i.uyandirma->load(), 1);
}

TEST_F(KimlikIscisi, BaskaHesapSistemininOturumuSilinir) {
    for (const char* sistem : {"", R"(,"hesap_sistemi":null)", R"(,"hesap_sistemi":"vesk")", R"(,"hesap_sistemi":"Vavudevi")"}) {
        const std::string kayit =
            std::string(R"({"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A")") + sistem + "}";
        ASSERT_TRUE(depo_.yaz(kayit));
        Isci i(istemci(), anahtarlik());
        EXPECT_EQ(i.olay(), "OturumKapandi{" + std::string(isci::HESAP_SISTEMI_BILDIRIMI) + "}") << kayit;
        EXPECT_EQ(i.olay(), "Basladi{-}");
        EXPECT_TRUE(i.bitir().empty());
        EXPECT_FALSE(kayitli()) << kayit;
    }
    EXPECT_TRUE(yontem_ve_yollar().empty());
}

TEST_F(KimlikIscisi, BaskaSurumunKaydiOlduguGibiKalir) {
    const std::string kayit = R"({"surum":2,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})";
    ASSERT_TRUE(depo_.yaz(kayit));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Hata{kayıtlı oturum okunamadı: kayıt sürümü 2 (beklenen 1)}");
    EXPECT_EQ(i.olay(), "Basladi{-}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_EQ(kayitli(), kayit);
    EXPECT_TRUE(yontem_ve_yollar().empty());
}

TEST_F(KimlikIscisi, AcilistaYenilemeOturumuVeYuvayiGunceller) {
    const Oturum o = gecerli_oturum("a@x");
    ASSERT_TRUE(isci::oturumu_yaz(depo_, o));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    ASSERT_TRUE(sinama::bekle([&] { return i.yuva->kopyala().has_value(); }, 40s));
    EXPECT_TRUE(i.bitir().empty());
    ASSERT_EQ(yontem_ve_yollar(), std::vector<std::string>{"POST /v1/auth/refresh"});
    EXPECT_EQ(yeni_istekler()[0]["govde"], "{\n  \"refreshToken\": \"" + o.yenileme_belirteci + "\"\n}");
    const auto yeni = kayitli_oturum();
    ASSERT_TRUE(yeni);
    EXPECT_NE(yeni->yenileme_belirteci, o.yenileme_belirteci);
    EXPECT_EQ(yeni->gorunen_ad, "Ayşe");
    EXPECT_EQ(yeni->kullanici_kimligi, "hesap-a");
    EXPECT_EQ(yeni->hesap_sistemi, "vavudevi");
    EXPECT_EQ(i.yuva->kopyala()->rfind("erisim-", 0), 0u);
}

TEST_F(KimlikIscisi, TlsUzerindenAcilisYenilemesi) {
    sinama::OrtamDegistir sertifika({{"SSL_CERT_FILE", s_->sertifika().string()}});
    ASSERT_TRUE(isci::oturumu_yaz(depo_, gecerli_oturum("b@x")));
    Isci i(sunucu::ApiIstemcisi::yeni(s_->tls_tabani()), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    ASSERT_TRUE(sinama::bekle([&] { return i.yuva->kopyala().has_value(); }, 40s));
    EXPECT_TRUE(i.bitir().empty());
    ASSERT_TRUE(kayitli_oturum());
    EXPECT_EQ(kayitli_oturum()->gorunen_ad, "b");
}

TEST_F(KimlikIscisi, SunucuYokkenOturumKalir) {
    const Oturum o = gecerli_oturum("a@x");
    ASSERT_TRUE(isci::oturumu_yaz(depo_, o));
    Isci i(sunucu::ApiIstemcisi::yeni("http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/v1"), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    EXPECT_EQ(i.olay().rfind(ULASILAMAZ_ONEKI, 0), 0u);
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_FALSE(i.yuva->kopyala());
    EXPECT_EQ(kayitli_oturum(), o);
}

TEST_F(KimlikIscisi, ReddedilenOturumSilinir) {
    Oturum o = gecerli_oturum("a@x");
    o.yenileme_belirteci = "emekli";
    ASSERT_TRUE(isci::oturumu_yaz(depo_, o));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    const std::string metin = "Oturumun süresi doldu. Yeniden giriş yapman gerekiyor.";
    EXPECT_EQ(i.olay(), "OturumKapandi{" + metin + "}");
    EXPECT_EQ(i.olay(), "Hata{" + metin + "}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_FALSE(kayitli());
}

// ---- Operations ----

TEST_F(KimlikIscisi, KayitEskiKosullaIkiKezReddedilir) {
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/register"}, {"durum", 409}, {"sayi", 2},
                           {"govde", {{"success", false}, {"code", "TERMS_VERSION_STALE"}, {"error", {{"message", "Eski."}}}}}}));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    i.iste(I::KayitOl{"yeni@x", "parola1", "Yeni", "en"});
    EXPECT_EQ(i.olay(), "Hata{Eski.}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_EQ(yontem_ve_yollar(), (std::vector<std::string>{"GET /v1/yasal/surumler", "POST /v1/auth/register",
                                                  "GET /v1/yasal/surumler", "POST /v1/auth/register"}));
    const std::string govde = yeni_istekler()[1]["govde"];
    EXPECT_EQ(govde.rfind("{\n  \"displayName\": \"Yeni\",\n  \"email\": \"yeni@x\",\n  \"lang\": \"en\",\n"
                          "  \"password\": \"parola1\",\n  \"termsVersion\": \"",
                          0),
              0u)
        << govde;
    EXPECT_FALSE(kayitli());
}

TEST_F(KimlikIscisi, KayitBirKezEskiyseIkinciDenemeGirer) {
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/register"}, {"durum", 409}, {"sayi", 1},
                           {"govde", {{"success", false}, {"code", "TERMS_VERSION_STALE"}}}}));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    i.iste(I::KayitOl{"kayit@x", "parola1", "", "tr"});
    EXPECT_EQ(i.olay(), "GirisYapildi{kayit}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_EQ(yontem_ve_yollar().size(), 4u);
    ASSERT_TRUE(kayitli_oturum());
    EXPECT_EQ(kayitli_oturum()->gorunen_ad, "kayit");
    EXPECT_TRUE(i.yuva->kopyala());
}

TEST_F(KimlikIscisi, KosulOzetiGecersizseSurumGonderilmez) {
    const std::string ozet63(63, 'a');
    ASSERT_TRUE(s_->kural({{"yontem", "GET"}, {"yol", "/v1/yasal/surumler"},
                           {"govde", {{"success", true}, {"data", {{"tr", {{"terms", {{"ozet", ozet63}}}}}}}}}}));
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/register"}, {"durum", 400},
                           {"govde", {{"success", false}, {"code", "X"}, {"error", {{"message", "Hayır."}}}}}}));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    i.iste(I::KayitOl{"k2@x", "p", "K", "tr"});
    EXPECT_EQ(i.olay(), "Hata{Hayır.}");
    i.bitir();
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1]["govde"].get<std::string>().find("termsVersion"), std::string::npos) << r[1]["govde"];
}

TEST_F(KimlikIscisi, KosulOzetiBuyukKucukHarfKarisikOlabilir) {
    const std::string ozet = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789abcdefABCD";
    ASSERT_TRUE(s_->kural({{"yontem", "GET"}, {"yol", "/v1/yasal/surumler"},
                           {"govde", {{"success", true}, {"data", {{"en", {{"terms", {{"ozet", ozet}}}}}}}}}}));
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/register"}, {"durum", 400},
                           {"govde", {{"success", false}, {"code", "X"}, {"error", {{"message", "Hayır."}}}}}}));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    i.iste(I::KayitOl{"k3@x", "p", "K", "en"});
    EXPECT_EQ(i.olay(), "Hata{Hayır.}");
    i.bitir();
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NE(r[1]["govde"].get<std::string>().find("\"termsVersion\": \"" + ozet + "\""), std::string::npos);
}

// Where a refused sign-in carries the final date: under `data`, else under `error` / `data`.
TEST_F(KimlikIscisi, SilinmeTarihininYeri) {
    const std::pair<std::string, std::string> durumlar[] = {
        {R"({"success":false,"code":"DESKTOP_ACCOUNT_PENDING_DELETION","data":{"deletionDueAt":"2027-02-03T08:00:00Z"},
            "error":{"data":{"deletionDueAt":"2027-09-09"}}})", "SilinmeyiBekliyor{2027-2-3}"},
        {R"({"success":false,"error":{"code":"DESKTOP_ACCOUNT_PENDING_DELETION","data":{"deletionDueAt":"2027-03-04"}}})",
         "SilinmeyiBekliyor{2027-3-4}"},
        {R"({"success":false,"code":"DESKTOP_ACCOUNT_PENDING_DELETION","data":{"deletionDueAt":5}})", "SilinmeyiBekliyor{-}"},
        {R"({"success":false,"code":"DESKTOP_ACCOUNT_PENDING_DELETION","data":{"deletionDueAt":"yakında"}})",
         "SilinmeyiBekliyor{-}"},
        {R"({"success":false,"code":"DESKTOP_ACCOUNT_PENDING_DELETION"})", "SilinmeyiBekliyor{-}"},
    };
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    for (const auto& [govde, olay] : durumlar) {
        ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/login"}, {"durum", 403}, {"sayi", 1}, {"govde", govde}}));
        i.iste(I::GirisYap{"a@x", "p"});
        EXPECT_EQ(i.olay(), olay) << govde;
    }
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_FALSE(kayitli());
}

TEST_F(KimlikIscisi, GirisVeSilinmeyiBekleyenHesap) {
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    i.iste(I::GirisYap{"s@x", "p"});
    EXPECT_EQ(i.olay(), "SilinmeyiBekliyor{2027-1-5}");
    i.iste(I::GirisYap{"a@x", "yanlis"});
    EXPECT_EQ(i.olay(), "Hata{Giriş yapılamadı. E-posta ve parolanı kontrol et.}");
    EXPECT_FALSE(kayitli());
    i.iste(I::GirisYap{"a@x", "p"});
    EXPECT_EQ(i.olay(), "GirisYapildi{Ayşe}");
    EXPECT_TRUE(i.bitir().empty());
    const auto o = kayitli_oturum();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->kullanici_kimligi, "hesap-a");
    EXPECT_EQ(o->gorunen_ad, "Ayşe");
    EXPECT_EQ(i.yuva->kopyala()->rfind("erisim-", 0), 0u);
    // The password travels only to the server, in the body.
    for (const auto& r : yeni_istekler()) EXPECT_EQ(r["yol"].get<std::string>().find("yanlis"), std::string::npos);
}

TEST_F(KimlikIscisi, CikisSunucuYokkenDeOturumuKapatir) {
    ASSERT_TRUE(isci::oturumu_yaz(depo_, gecerli_oturum("a@x")));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    ASSERT_TRUE(sinama::bekle([&] { return i.yuva->kopyala().has_value(); }, 40s));
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/logout"}, {"kapat", true}}));
    i.iste(I::CikisYap{});
    EXPECT_EQ(i.olay(), "OturumKapandi{-}");
    // Signed out: the slot is emptied; a sign-out again sends nothing to the server.
    i.iste(I::CikisYap{});
    EXPECT_EQ(i.olay(), "OturumKapandi{-}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_FALSE(i.yuva->kopyala());
    EXPECT_FALSE(kayitli());
    // libcurl tries a request again once on a fresh connection when a reused one closed unanswered.
    const auto y = yontem_ve_yollar();
    ASSERT_GE(y.size(), 2u);
    EXPECT_EQ(y[0], "POST /v1/auth/refresh");
    for (size_t n = 1; n < y.size(); ++n) EXPECT_EQ(y[n], "POST /v1/auth/logout");
}

TEST_F(KimlikIscisi, SilmeOnBilgisiVeKabulEdilenSilme) {
    ASSERT_TRUE(isci::oturumu_yaz(depo_, gecerli_oturum("d@x")));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    i.iste(I::SilmeOnBilgisiIste{});
    const std::string ozet = i.olay();
    EXPECT_EQ(ozet.rfind("SilmeOzeti{14,0,", 0), 0u) << ozet;
    EXPECT_NE(ozet.find(",parola}"), std::string::npos) << ozet;
    i.iste(I::HesabiSil{"yanlis", true, "tr"});
    EXPECT_EQ(i.olay(), "RetKodu{DESKTOP_PASSWORD_WRONG}");
    ASSERT_TRUE(kayitli());
    i.iste(I::HesabiSil{"p", true, "tr"});
    EXPECT_EQ(i.olay(), "OturumKapandi{-}");
    EXPECT_EQ(i.olay().rfind("SilmeTamam{20", 0), 0u);
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_FALSE(kayitli());
    const auto r = yeni_istekler();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back()["yontem"], "DELETE");
    EXPECT_EQ(r.back()["govde"], "{\n  \"lang\": \"tr\",\n  \"password\": \"p\"\n}");
    EXPECT_EQ(r.back()["basliklar"]["authorization"].get<std::string>().rfind("Bearer erisim-", 0), 0u);
}

TEST_F(KimlikIscisi, BaglamaVeKaldirma) {
    ASSERT_TRUE(isci::oturumu_yaz(depo_, gecerli_oturum("a@x")));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    i.iste(I::OrtakHesabiBagla{"KOD1"});
    EXPECT_EQ(i.olay(), "BaglantiSonucu{YENI,-,KORVATEK:Kulüp A}");
    ASSERT_TRUE(s_->kural(nlohmann::json::parse(R"({"yontem": "DELETE", "yol": "/v1/identities/KORVATEK",
        "govde": {"success": true, "data": {"outcome": "BASKA", "replacedLabel": "x", "identities": [{"provider": "P2"}]}}})")));
    i.iste(I::BaglantiyiKaldir{"KORVATEK"});
    EXPECT_EQ(i.olay(), "BaglantiSonucu{KALDIRILDI,-,P2:P2}");
    EXPECT_TRUE(i.bitir().empty());
    // Each call that carries the token is preceded by a renewal.
    EXPECT_EQ(yontem_ve_yollar(), (std::vector<std::string>{"POST /v1/auth/refresh", "POST /v1/auth/refresh",
                                                  "POST /v1/identities/korvatek", "POST /v1/auth/refresh",
                                                  "DELETE /v1/identities/KORVATEK"}));
}

TEST_F(KimlikIscisi, OturumsuzIstekler) {
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    const std::string reddedildi = "OturumKapandi{" + std::string(isci::OTURUM_YOK_METNI) + "}";
    i.iste(I::OrtakHesabiBagla{"KOD1"});
    EXPECT_EQ(i.olay(), "Hata{Bağlamak için önce kendi hesabınla giriş yap}");
    i.iste(I::BaglantiyiKaldir{"KORVATEK"});
    EXPECT_EQ(i.olay(), reddedildi);
    i.iste(I::SilmeOnBilgisiIste{});
    EXPECT_EQ(i.olay(), reddedildi);
    i.iste(I::HesabiSil{"p", true, "tr"});
    EXPECT_EQ(i.olay(), reddedildi);
    // A renewal asked for while signed out is not answered.
    i.iste(I::OturumuYenile{});
    i.iste(I::ParolaSifirla{"a@x", "tr"});
    EXPECT_EQ(i.olay(), "SifirlamaSonucu{-}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_EQ(yontem_ve_yollar(), std::vector<std::string>{"POST /v1/auth/password/forgot"});
}

TEST_F(KimlikIscisi, GeriAlmaVeSifirlamaRetleri) {
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/password/forgot"}, {"durum", 429}, {"sayi", 1},
                           {"govde", {{"success", false}, {"code", "RATE_LIMIT_EXCEEDED"}}}}));
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/account/restore"}, {"durum", 410}, {"sayi", 1},
                           {"govde", {{"success", false}, {"code", "DESKTOP_RESTORE_EXPIRED"}}}}));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{-}");
    i.iste(I::ParolaSifirla{"a@x", "tr"});
    EXPECT_EQ(i.olay(), "SifirlamaSonucu{RATE_LIMIT_EXCEEDED}");
    i.iste(I::HesabiGeriAl{"s@x", "p"});
    EXPECT_EQ(i.olay(), "RetKodu{DESKTOP_RESTORE_EXPIRED}");
    EXPECT_TRUE(i.bitir().empty());
}

TEST_F(KimlikIscisi, OnIstekSirayla) {
    std::vector<KimlikIstegi> once;
    for (int n = 0; n < 10; ++n) {
        if (n % 2)
            once.push_back({I::OrtakHesabiBagla{"k"}});
        else
            once.push_back({I::ParolaSifirla{std::to_string(n) + "@x", "tr"}});
    }
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/password/forgot"}, {"durum", 429}, {"sayi", 1},
                           {"gecikme", 0.3}, {"govde", {{"success", false}, {"code", "RATE_LIMIT_EXCEEDED"}}}}));
    Isci i(istemci(), anahtarlik(), std::move(once));
    EXPECT_EQ(i.olay(), "Basladi{-}");
    for (int n = 0; n < 10; ++n) {
        if (n % 2)
            EXPECT_EQ(i.olay(), "Hata{Bağlamak için önce kendi hesabınla giriş yap}") << n;
        else
            EXPECT_EQ(i.olay(), n == 0 ? "SifirlamaSonucu{RATE_LIMIT_EXCEEDED}" : "SifirlamaSonucu{-}") << n;
    }
    EXPECT_TRUE(i.bitir().empty());
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 5u);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(r[size_t(n)]["govde"], "{\n  \"email\": \"" + std::to_string(2 * n) + "@x\",\n  \"lang\": \"tr\"\n}");
}

TEST_F(KimlikIscisi, IkiSaniyelikAraliklaYenilenir) {
    ASSERT_TRUE(isci::oturumu_yaz(depo_, gecerli_oturum("b@x")));
    Isci i(istemci(), anahtarlik(), {}, 2s);
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    std::vector<std::string> belirtecler;
    // Each renewal rotates the refresh token, and the store follows it.
    ASSERT_TRUE(sinama::bekle(
        [&] {
            auto o = kayitli_oturum();
            if (o && (belirtecler.empty() || belirtecler.back() != o->yenileme_belirteci))
                belirtecler.push_back(o->yenileme_belirteci);
            return belirtecler.size() >= 4;
        },
        60s));
    EXPECT_TRUE(i.bitir().empty());
    const auto y = yontem_ve_yollar();
    EXPECT_GE(y.size(), 3u);
    for (const auto& p : y) EXPECT_EQ(p, "POST /v1/auth/refresh");
}

// A request that waits when the renewal falls due is still taken first; the renewal follows.
TEST_F(KimlikIscisi, VadesiGelenYenilemedenOnceBekleyenIstek) {
    ASSERT_TRUE(isci::oturumu_yaz(depo_, gecerli_oturum("b@x")));
    const auto bas = Saat::now();
    auto cagri = std::make_shared<std::atomic<int>>(0);
    // The first reading sets the renewal 900 s ahead; every later one is 1000 s on.
    auto saat = [bas, cagri] { return (*cagri)++ == 0 ? bas : bas + 1000s; };
    Isci i(istemci(), anahtarlik(), {{I::ParolaSifirla{"a@x", "tr"}}}, isci::YENILEME_ARALIGI, saat);
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    EXPECT_EQ(i.olay(), "SifirlamaSonucu{-}");
    ASSERT_TRUE(sinama::bekle([&] { return yontem_ve_yollar().size() >= 3; }, 40s));
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_EQ(yontem_ve_yollar(), (std::vector<std::string>{"POST /v1/auth/refresh", "POST /v1/auth/password/forgot",
                                                  "POST /v1/auth/refresh"}));
}

// Closing the request channel lets the operation in progress finish and its event go out.
TEST_F(KimlikIscisi, KapanirkenSurenIslemBiter) {
    ASSERT_TRUE(s_->kural({{"yontem", "POST"}, {"yol", "/v1/auth/password/forgot"}, {"gecikme", 0.5},
                           {"govde", {{"success", true}}}}));
    Isci i(istemci(), anahtarlik(), {{I::ParolaSifirla{"a@x", "tr"}}});
    EXPECT_EQ(i.bitir(), (std::vector<std::string>{"Basladi{-}", "SifirlamaSonucu{-}"}));
}

// A stored entry that cannot be deleted does not keep the session alive.
TEST_F(KimlikIscisi, SilinemeyenKayitlaCikis) {
    auto durum = std::make_shared<BellekDepoDurumu>();
    durum->metin = isci::oturum_metni(gecerli_oturum("b@x"));
    durum->silme_bozuk = true;
    Isci i(istemci(), std::make_unique<BellekDepo>(durum));
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    ASSERT_TRUE(sinama::bekle([&] { return i.yuva->kopyala().has_value(); }, 40s));
    i.iste(I::CikisYap{});
    EXPECT_EQ(i.olay(), "OturumKapandi{-}");
    i.iste(I::OturumuYenile{});
    i.iste(I::SilmeOnBilgisiIste{});
    EXPECT_EQ(i.olay(), "OturumKapandi{" + std::string(isci::OTURUM_YOK_METNI) + "}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_FALSE(i.yuva->kopyala());
    EXPECT_EQ(yontem_ve_yollar(), (std::vector<std::string>{"POST /v1/auth/refresh", "POST /v1/auth/logout"}));
}

// ---- Mends ----

// The server retires the old refresh token at each renewal: a renewed session the store refuses is
// kept in memory, reported once, and written at the next renewal and at the end of the thread.
TEST_F(KimlikIscisi, YazilamayanYenilemeBellekteKalir) {
    auto durum = std::make_shared<BellekDepoDurumu>();
    durum->metin = isci::oturum_metni(gecerli_oturum("b@x"));
    durum->yazma_bozuk = true;
    Isci i(istemci(), std::make_unique<BellekDepo>(durum));
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    EXPECT_EQ(i.olay(), "Hata{güvenli depoya erişilemiyor: kilitli,islem_disi}");
    // The next renewal works with the session kept in memory, and does not report again.
    i.iste(I::OturumuYenile{});
    i.iste(I::ParolaSifirla{"b@x", "tr"});
    EXPECT_EQ(i.olay(), "SifirlamaSonucu{-}");
    EXPECT_EQ(yontem_ve_yollar(), (std::vector<std::string>{"POST /v1/auth/refresh", "POST /v1/auth/refresh",
                                                  "POST /v1/auth/password/forgot"}));
    {
        std::lock_guard k(durum->kilit);
        durum->yazma_bozuk = false;
    }
    i.iste(I::OturumuYenile{});
    i.iste(I::ParolaSifirla{"b@x", "tr"});
    EXPECT_EQ(i.olay(), "SifirlamaSonucu{-}");
    std::string yazilan;
    {
        std::lock_guard k(durum->kilit);
        yazilan = durum->metin.value_or("");
        durum->yazma_bozuk = true;
    }
    // Written at the renewal; the one after fails again and is written at the end of the thread.
    auto yazilan_oturum = isci::oturum_metnini_coz(yazilan);
    ASSERT_TRUE(yazilan_oturum);
    EXPECT_EQ(yazilan_oturum->gorunen_ad, "b");
    i.iste(I::OturumuYenile{});
    i.iste(I::ParolaSifirla{"b@x", "tr"});
    EXPECT_EQ(i.olay(), "Hata{güvenli depoya erişilemiyor: kilitli,islem_disi}");
    EXPECT_EQ(i.olay(), "SifirlamaSonucu{-}");
    {
        std::lock_guard k(durum->kilit);
        durum->yazma_bozuk = false;
    }
    const std::string son_yazilan_once = yazilan;
    EXPECT_TRUE(i.bitir().empty());
    std::lock_guard k(durum->kilit);
    ASSERT_TRUE(durum->metin);
    EXPECT_NE(*durum->metin, son_yazilan_once);
    // The token the server holds now is the one stored: a refresh with it is accepted.
    auto o = isci::oturum_metnini_coz(*durum->metin);
    ASSERT_TRUE(o);
    auto r = isci::oturum_yanitini_al(istemci(), "/auth/refresh", nlohmann::json{{"refreshToken", o->yenileme_belirteci}});
    EXPECT_TRUE(r) << (r ? "" : sunucu::hata_metni(r.hata()));
}

// The renewal before a link is the link's first step: when its session cannot be written, the
// report says it is no outcome of the link, which goes on and ends with its own result. A sign-in
// whose new session cannot be written has failed itself: its report ends it.
TEST_F(KimlikIscisi, YazilamayanYenilemeIslemiBitirmez) {
    auto durum = std::make_shared<BellekDepoDurumu>();
    durum->metin = isci::oturum_metni(gecerli_oturum("a@x"));
    Isci i(istemci(), std::make_unique<BellekDepo>(durum));
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    ASSERT_TRUE(sinama::bekle([&] { return i.yuva->kopyala().has_value(); }, 40s));
    {
        std::lock_guard k(durum->kilit);
        ASSERT_EQ(durum->yazma, 1);  // the start's renewal was written
        durum->yazma_bozuk = true;
    }
    i.iste(I::OrtakHesabiBagla{"KOD1"});
    EXPECT_EQ(i.olay(), "Hata{güvenli depoya erişilemiyor: kilitli,islem_disi}");
    EXPECT_EQ(i.olay(), "BaglantiSonucu{YENI,-,KORVATEK:Kulüp A}");
    i.iste(I::GirisYap{"d@x", "p"});
    EXPECT_EQ(i.olay(), "Hata{güvenli depoya erişilemiyor: kilitli}");
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_EQ(yontem_ve_yollar(), (std::vector<std::string>{"POST /v1/auth/refresh", "POST /v1/auth/refresh",
                                                  "POST /v1/identities/korvatek", "POST /v1/auth/login"}));
}

TEST_F(KimlikIscisi, AdreseYazilamayanSaglayiciReddedilir) {
    ASSERT_TRUE(isci::oturumu_yaz(depo_, gecerli_oturum("a@x")));
    Isci i(istemci(), anahtarlik());
    EXPECT_EQ(i.olay(), "Basladi{Eski Ad}");
    ASSERT_TRUE(sinama::bekle([&] { return i.yuva->kopyala().has_value(); }, 40s));
    onceki_ = s_->istekler().size();
    for (const char* s : {"../auth/account", "a/b", "", "KORVATEK?x=1"}) {
        i.iste(I::BaglantiyiKaldir{s});
        EXPECT_EQ(i.olay(), "Hata{sunucu adresi geçersiz (yapılandırma): kimlik adrese yazılamıyor}") << s;
    }
    EXPECT_TRUE(i.bitir().empty());
    EXPECT_TRUE(yontem_ve_yollar().empty());
    EXPECT_TRUE(kayitli());
}

}  // namespace
