// The server client against the fake server (sinama/sahte_sunucu.py), plain and through stunnel:
// the exact requests it sends, the reply bound, time limits, TLS trust, proxies and the refusals
// made before anything is sent.
#include <gtest/gtest.h>

#include "kimlik/sunucu/istemci.h"
#include "ortak/sunucu_metni.h"
#include "sinama/dil.h"
#include "sinama/sahte_sunucu_suiti.h"

namespace {

using sunucu::ApiIstemcisi;
using T = SunucuHatasi::Tur;

class SunucuIstemcisi : public sinama::SahteSunucuSuiti<SunucuIstemcisi> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.tls = true;
        return a;
    }
};

TEST_F(SunucuIstemcisi, IsteklerinKesinBicimi) {
    const ApiIstemcisi ist = ApiIstemcisi::yeni(s_->taban() + "///");
    ASSERT_TRUE(s_->kural({{"yol", "/v1/auth/login"}, {"durum", 401}, {"govde", {{"code", "DESKTOP_LOGIN_FAILED"}}}}));
    auto giris = sunucu::json_gonder(ist, sunucu::YazmaYontemi::Post, sunucu::adres(ist.taban(), "/auth/login"),
                                     std::nullopt, nlohmann::json{{"password", "p"}, {"email", "e@x"}});
    ASSERT_TRUE(giris) << sunucu::hata_metni(giris.hata());
    EXPECT_EQ(giris->durum, 401);
    EXPECT_EQ(giris->govde, R"({"code":"DESKTOP_LOGIN_FAILED"})");

    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/goals/g1"}, {"durum", 200}, {"govde", {{"data", 1}}}}));
    EXPECT_TRUE(sunucu::yazma_istegi(ist, "T", sunucu::YazmaYontemi::Patch, s_->taban() + "/matches/m1/goals/g1",
                                     std::nullopt));
    EXPECT_TRUE(sunucu::yazma_istegi(ist, "T", sunucu::YazmaYontemi::Delete, s_->taban() + "/matches/m1/goals/g1",
                                     nlohmann::json{{"yok", 1}}));
    auto sil = sunucu::json_gonder(ist, sunucu::YazmaYontemi::Delete, s_->taban() + "/auth/account", "T",
                                   nlohmann::json{{"lang", "tr"}, {"confirmEmail", "e@x"}});
    ASSERT_TRUE(sil);
    auto g = sunucu::getir(ist, std::nullopt, s_->taban() + "/yasal/surumler", 20);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->durum, 200);

    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 5u);
    for (const auto& i : r) EXPECT_EQ(i["basliklar"]["user-agent"], "Vavudevi/1.0.1");
    EXPECT_EQ(r[0]["yontem"], "POST");
    EXPECT_EQ(r[0]["yol"], "/v1/auth/login");
    EXPECT_FALSE(r[0]["basliklar"].contains("authorization"));
    EXPECT_EQ(r[0]["basliklar"]["content-type"], "application/json; charset=utf-8");
    EXPECT_EQ(r[0]["govde"], "{\n  \"email\": \"e@x\",\n  \"password\": \"p\"\n}");
    EXPECT_EQ(r[1]["yontem"], "PATCH");
    EXPECT_EQ(r[1]["basliklar"]["authorization"], "Bearer T");
    EXPECT_EQ(r[1]["basliklar"]["content-type"], "application/json; charset=utf-8");
    EXPECT_EQ(r[1]["govde"], "{}");
    EXPECT_EQ(r[2]["yontem"], "DELETE");
    EXPECT_EQ(r[2]["govde"], "");
    EXPECT_FALSE(r[2]["basliklar"].contains("content-type"));
    EXPECT_FALSE(r[2]["basliklar"].contains("content-length"));
    EXPECT_EQ(r[3]["yontem"], "DELETE");
    EXPECT_EQ(r[3]["basliklar"]["authorization"], "Bearer T");
    EXPECT_EQ(r[3]["govde"], "{\n  \"confirmEmail\": \"e@x\",\n  \"lang\": \"tr\"\n}");
    EXPECT_EQ(r[4]["yontem"], "GET");
    EXPECT_FALSE(r[4]["basliklar"].contains("authorization"));
}

TEST_F(SunucuIstemcisi, YazmaIsteginKarari) {
    const ApiIstemcisi ist = ApiIstemcisi::yeni(s_->taban());
    struct Durum {
        int durum;
        nlohmann::json govde;
        std::optional<T> hata;
        const char* metin;
    };
    const Durum durumlar[] = {
        {201, "", std::nullopt, ""},
        {200, "yanıt değil", std::nullopt, ""},
        {200, {{"success", false}, {"error", {{"code", "X"}, {"message", "m"}}}}, T::Reddedildi, "m"},
        {302, {{"data", 1}}, T::Okunamadi, "yanıt okunamadı: beklenmeyen durum 302"},
        {409, {{"code", "DUPLICATE_LIVE_EVENT"}}, T::Reddedildi, "Bir şey ters gitti."},
        {503, "", T::SunucuArizasi, "sunucu şu an yanıt veremiyor (503): Sunucu şu an yanıt veremiyor."},
    };
    for (const auto& d : durumlar) {
        ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m/cards"}, {"durum", d.durum}, {"govde", d.govde}, {"sayi", 1}}));
        auto r = sunucu::yazma_istegi(ist, "T", sunucu::YazmaYontemi::Post, s_->taban() + "/matches/m/cards",
                                      nlohmann::json{{"type", "RED"}});
        if (!d.hata) {
            EXPECT_TRUE(r) << d.durum << " " << sunucu::hata_metni(r.hata());
            continue;
        }
        ASSERT_FALSE(r) << d.durum;
        EXPECT_EQ(int(r.hata().tur), int(*d.hata)) << d.durum;
        EXPECT_EQ(sunucu::hata_metni(r.hata()), d.metin);
    }
}

TEST_F(SunucuIstemcisi, YanitSiniri) {
    const ApiIstemcisi ist = ApiIstemcisi::yeni(s_->taban());
    ASSERT_TRUE(s_->kural({{"yol", "/v1/tam"}, {"govde", ""}, {"boyut", 10485760}}));
    ASSERT_TRUE(s_->kural({{"yol", "/v1/fazla"}, {"govde", ""}, {"boyut", 10485761}}));
    auto tam = sunucu::getir(ist, "T", s_->taban() + "/tam", 20);
    ASSERT_TRUE(tam) << sunucu::hata_metni(tam.hata());
    EXPECT_EQ(tam->govde.size(), 10485760u);
    auto fazla = sunucu::getir(ist, "T", s_->taban() + "/fazla", 20);
    ASSERT_FALSE(fazla);
    EXPECT_EQ(fazla.hata().tur, T::Ulasilamiyor);
    EXPECT_EQ(fazla.hata().metin, "response body larger than 10485760 bytes");
    // The same clone goes on working after a transfer it cut short.
    EXPECT_TRUE(sunucu::getir(ist, "T", s_->taban() + "/tam", 20));
}

TEST_F(SunucuIstemcisi, Utf8OlmayanGovdeOkunamaz) {
    const ApiIstemcisi ist = ApiIstemcisi::yeni(s_->taban());
    ASSERT_TRUE(s_->kural({{"yol", "/v1/latin"}, {"govde_hex", "7b22223affff7d"}}));
    auto r = sunucu::getir(ist, "T", s_->taban() + "/latin", 20);
    ASSERT_FALSE(r);
    EXPECT_EQ(sunucu::hata_metni(r.hata()), "sunucuya ulaşılamıyor: response body is not valid UTF-8");
}

TEST_F(SunucuIstemcisi, SureSiniriYanittanOnce) {
    const ApiIstemcisi ist = ApiIstemcisi::yeni(s_->taban());
    ASSERT_TRUE(s_->kural({{"yol", "/v1/yavas"}, {"gecikme", 6}, {"govde", {{"data", 1}}}}));
    auto r = sunucu::getir(ist, "T", s_->taban() + "/yavas", 4);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().tur, T::Ulasilamiyor);
    EXPECT_NE(r.hata().metin.find("timed out"), std::string::npos) << r.hata().metin;
    for (const auto& j : s_->gunluk()) EXPECT_FALSE(j.contains("yanitlandi")) << j.dump();
}

TEST_F(SunucuIstemcisi, TlsDenemeKokuIle) {
    const std::string adr = s_->tls_tabani() + "/yasal/surumler";
    {
        sinama::OrtamDegistir kok({{"SSL_CERT_FILE", s_->sertifika().string()}});
        auto r = sunucu::getir(ApiIstemcisi::yeni(s_->tls_tabani()), std::nullopt, adr, 20);
        ASSERT_TRUE(r) << sunucu::hata_metni(r.hata());
        EXPECT_EQ(r->durum, 200);
        EXPECT_NE(r->govde.find("\"ozet\""), std::string::npos);
    }
    auto r = sunucu::getir(ApiIstemcisi::yeni(s_->tls_tabani()), std::nullopt, adr, 20);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().tur, T::Ulasilamiyor);
    EXPECT_NE(r.hata().metin.find("certificate"), std::string::npos) << r.hata().metin;
    EXPECT_EQ(yeni_istekler().size(), 1u);
}

TEST_F(SunucuIstemcisi, VekilDegiskenleri) {
    const std::string vekil = "http://127.0.0.1:" + std::to_string(s_->kapi());
    const int kapali = sinama::bos_kapi();
    const std::string hedef = "http://127.0.0.1:" + std::to_string(kapali) + "/v1/auth/refresh";
    auto gonder = [&](const std::string& adr) {
        return sunucu::json_gonder(ApiIstemcisi::yeni("x"), sunucu::YazmaYontemi::Post, adr, std::nullopt,
                                   nlohmann::json{{"refreshToken", "r"}});
    };
    {
        sinama::OrtamDegistir o({{"HTTP_PROXY", vekil}});
        auto r = gonder(hedef);
        ASSERT_TRUE(r) << sunucu::hata_metni(r.hata());
        auto i = yeni_istekler();
        ASSERT_EQ(i.size(), 1u);
        EXPECT_EQ(i[0]["yol"], hedef);  // the absolute form a proxy is sent
    }
    {
        sinama::OrtamDegistir o({{"HTTP_PROXY", vekil}, {"NO_PROXY", "127.0.0.1"}});
        auto r = gonder(hedef);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata().tur, T::Ulasilamiyor);
        EXPECT_EQ(yeni_istekler().size(), 1u);
    }
    {
        sinama::OrtamDegistir o({{"HTTPS_PROXY", vekil}});
        auto r = gonder("https://localhost:" + std::to_string(kapali) + "/v1/auth/refresh");
        ASSERT_FALSE(r);
        auto i = yeni_istekler();
        ASSERT_EQ(i.size(), 2u);
        EXPECT_EQ(i[1]["yontem"], "CONNECT");
        EXPECT_EQ(i[1]["yol"], "localhost:" + std::to_string(kapali));
    }
    for (const char* ad : {"HTTP_PROXY", "http_proxy", "ALL_PROXY"}) {
        sinama::OrtamDegistir o(std::map<std::string, std::optional<std::string>>{{ad, "http://[::1"}});
        auto r = gonder(hedef);
        ASSERT_FALSE(r) << ad;
        EXPECT_EQ(sunucu::hata_metni(r.hata()), "sunucu adresi geçersiz (yapılandırma): vekil adresi geçersiz");
    }
    EXPECT_EQ(yeni_istekler().size(), 2u);
}

TEST_F(SunucuIstemcisi, GonderilmedenReddedilenler) {
    const std::string kapi = std::to_string(s_->kapi());
    struct Durum {
        std::string taban;
        std::string belirtec;
        T tur;
        const char* metin;
    };
    const Durum durumlar[] = {
        {"http://0.0.0.0:" + kapi + "/v1", "T", T::GecersizAdres,
         "sunucu adresi geçersiz (yapılandırma): https olmalı (düz http yalnızca bu bilgisayar için)"},
        {"http://localhost.:" + kapi + "/v1", "T", T::GecersizAdres,
         "sunucu adresi geçersiz (yapılandırma): https olmalı (düz http yalnızca bu bilgisayar için)"},
        {"", "T", T::GecersizAdres, nullptr},
        {"/v1", "T", T::GecersizAdres, nullptr},
        {"ftp://127.0.0.1:" + kapi + "/v1", "T", T::GecersizAdres,
         "sunucu adresi geçersiz (yapılandırma): Unsupported protocol"},
        // Refused before it is sent, in the client's own words, which the English show translates.
        {s_->taban(), "T\r\nX-Enjekte: 1", T::Reddedildi, "erişim belirteci üstbilgiye yazılamıyor"},
    };
    for (const auto& d : durumlar) {
        auto r = sunucu::getir(ApiIstemcisi::yeni(d.taban), d.belirtec, sunucu::adres(d.taban, "/auth/login"), 20);
        ASSERT_FALSE(r) << d.taban;
        EXPECT_EQ(int(r.hata().tur), int(d.tur)) << d.taban;
        if (d.metin) {
            EXPECT_EQ(sunucu::hata_metni(r.hata()), d.metin) << d.taban;
        }
        if (d.tur == T::Reddedildi) {
            sinama::DilKoru ingilizce(1);
            EXPECT_EQ(sunucu::hata_metnini_cevir(sunucu::hata_metni(r.hata())),
                      "the access token cannot be written into the request header");
        }
    }
    EXPECT_TRUE(yeni_istekler().empty());
    // Loopback names and addresses may use plain http.
    for (std::string t : {"http://localhost:" + kapi + "/v1", "http://127.0.0.1:" + kapi + "/v1"}) {
        auto r = sunucu::getir(ApiIstemcisi::yeni(t), std::nullopt, t + "/yasal/surumler", 20);
        EXPECT_TRUE(r) << t << " " << sunucu::hata_metni(r.hata());
    }
    // The server listens on 127.0.0.1 only: another loopback address is tried, not refused.
    auto r = sunucu::getir(ApiIstemcisi::yeni(""), std::nullopt, "http://127.1.2.3:" + kapi + "/v1", 20);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().tur, T::Ulasilamiyor);
}

TEST_F(SunucuIstemcisi, TabanOrtamdan) {
    {
        sinama::OrtamDegistir o({{"VAVUDEVI_API_TABAN", s_->taban()}, {"VESK_API_TABAN", "http://0.0.0.0:1/v1"}});
        EXPECT_EQ(ApiIstemcisi::ortamdan().taban(), s_->taban());
    }
    {
        sinama::OrtamDegistir o({{"VAVUDEVI_API_TABAN", std::nullopt}, {"VESK_API_TABAN", "https://b/v1"}});
        EXPECT_EQ(ApiIstemcisi::ortamdan().taban(), "https://b/v1");
    }
    {
        sinama::OrtamDegistir o({{"VAVUDEVI_API_TABAN", std::nullopt}, {"VESK_API_TABAN", std::nullopt}});
        EXPECT_EQ(ApiIstemcisi::ortamdan().taban(), sunucu::YERLESIK_TABAN);
    }
    sinama::OrtamDegistir o({{"VAVUDEVI_API_TABAN", ""}, {"VESK_API_TABAN", "https://b/v1"}});
    const ApiIstemcisi ist = ApiIstemcisi::ortamdan();
    EXPECT_EQ(ist.taban(), "");
    auto r = sunucu::getir(ist, "T", sunucu::adres(ist.taban(), "/auth/login"), 20);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().tur, T::GecersizAdres);
}

TEST_F(SunucuIstemcisi, KlonlarAyniAnda) {
    const ApiIstemcisi ana = ApiIstemcisi::yeni(s_->taban());
    std::vector<std::thread> isler;
    std::atomic<int> tamam{0};
    for (int i = 0; i < 3; ++i)
        isler.emplace_back([kopya = ana, &tamam, this] {
            for (int k = 0; k < 20; ++k)
                if (sunucu::getir(kopya, std::nullopt, s_->taban() + "/yasal/surumler", 20)) ++tamam;
        });
    for (auto& t : isler) t.join();
    EXPECT_EQ(tamam.load(), 60);
}

}  // namespace
