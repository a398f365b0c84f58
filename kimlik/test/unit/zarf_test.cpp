#include "kimlik/sunucu/zarf.h"

#include <gtest/gtest.h>

#include "kimlik/sunucu/istemci.h"

namespace {

using T = SunucuHatasi::Tur;

TEST(YanitiCoz, Veri) {
    auto r = sunucu::yaniti_coz(200, R"({"success":true,"data":[1,{"a":2}]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->deger().tur(), json_oku::Tur::Dizi);
    EXPECT_EQ(r->deger().dugum().cocuk_sayisi, 2u);
    // Below 400 the status alone makes no failure; unknown keys, null keys and white space are fine.
    auto y = sunucu::yaniti_coz(302, " {\"x\":[{}],\"code\":null,\"data\":\"v\",\"error\":null}\n");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->deger().dugum().metin, "v");
    // `data` keeps a duplicate inside it for its own reader.
    auto d = sunucu::yaniti_coz(200, R"({"data":{"k":1,"k":2}})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->deger().dugum().cocuk_sayisi, 2u);
}

TEST(YanitiCoz, HataTablosu) {
    struct Durum {
        uint16_t durum;
        std::string govde;
        SunucuHatasi beklenen;
    };
    const Durum durumlar[] = {
        {200, R"({"data":null})", SunucuHatasi::okunamadi("durum 200 ama `data` yok")},
        {200, R"({"success":true})", SunucuHatasi::okunamadi("durum 200 ama `data` yok")},
        {204, "",
         SunucuHatasi::okunamadi("syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
                                 "literal at line 1 column 1 (durum 204, 0 bayt)")},
        {200, R"({"success":false})", SunucuHatasi::reddedildi(T::Reddedildi, 200, "BILINMEYEN", "Bir şey ters gitti.")},
        {201, R"({"success":false,"data":1,"error":{"code":"X","message":""}})",
         SunucuHatasi::reddedildi(T::Reddedildi, 201, "X", "")},
        {401, R"({"error":{"code":"token_expired","message":"m"}})",
         SunucuHatasi::reddedildi(T::OturumReddedildi, 401, "token_expired", "m")},
        {401, R"({"error":{"code":"sessıon_gone"}})",  // dotless i upper-cases to I
         SunucuHatasi::reddedildi(T::OturumReddedildi, 401, "sessıon_gone", "Bir şey ters gitti.")},
        {401, R"({"code":"DESKTOP_ACCOUNT_INACTIVE"})",
         SunucuHatasi::reddedildi(T::OturumReddedildi, 401, "DESKTOP_ACCOUNT_INACTIVE", "Bir şey ters gitti.")},
        {401, R"({"error":{"code":"DESKTOP_LOGIN_FAILED","message":"Olmadı."}})",
         SunucuHatasi::reddedildi(T::Reddedildi, 401, "DESKTOP_LOGIN_FAILED", "Olmadı.")},
        {401, "<html>", SunucuHatasi::okunamadi("syntax error while parsing value - invalid literal at line 1 column 1 "
                                               "(durum 401, 6 bayt)")},
        {502, R"({"data":1})", SunucuHatasi::ariza(502, std::nullopt, "Bir şey ters gitti.")},
        {503, "Service Unavailable", SunucuHatasi::ariza(503, std::nullopt, "Sunucu şu an yanıt veremiyor.")},
        {500, R"({"error":{"reference":"  ab-C_9 \t","message":"x","code":"K"}})", SunucuHatasi::ariza(500, "ab-C_9", "x")},
        {500, R"({"error":{"reference":"123456789012345678901"}})",
         SunucuHatasi::ariza(500, std::nullopt, "Bir şey ters gitti.")},
        {500, R"({"error":{"reference":"a.b"}})", SunucuHatasi::ariza(500, std::nullopt, "Bir şey ters gitti.")},
        {500, R"({"error":{"reference":"a b"}})", SunucuHatasi::ariza(500, std::nullopt, "Bir şey ters gitti.")},
        {404, R"({"code":"TOP","error":{"code":"IC","message":"yok"}})",
         SunucuHatasi::reddedildi(T::Reddedildi, 404, "TOP", "yok")},
        {429, R"({"code":""})", SunucuHatasi::reddedildi(T::Reddedildi, 429, "", "Bir şey ters gitti.")},
        // Unreadable envelopes.
        {200, R"({"data":1,"data":2})",
         SunucuHatasi::okunamadi("duplicate field `data` at line 1 column 16 (durum 200, 19 bayt)")},
        {200, R"({"success":"yes","data":1})",
         SunucuHatasi::okunamadi("invalid type: string \"yes\", expected a boolean at line 1 column 16 (durum 200, 26 bayt)")},
        {200, R"({"error":{"code":5},"data":1})",
         SunucuHatasi::okunamadi("invalid type: integer `5`, expected a string at line 1 column 18 (durum 200, 29 bayt)")},
        {200, R"("data")", SunucuHatasi::okunamadi("invalid type: string \"data\", expected struct Zarf at line 1 "
                                                "column 6 (durum 200, 6 bayt)")},
        {200, "null", SunucuHatasi::okunamadi("invalid type: null, expected struct Zarf at line 1 column 4 (durum 200, 4 bayt)")},
        {200, R"([true,1])", SunucuHatasi::okunamadi("invalid type: sequence, expected struct Zarf at line 1 column 8 "
                                                  "(durum 200, 8 bayt)")},
        {200, R"({"data":1}{})", SunucuHatasi::okunamadi("syntax error while parsing value - unexpected '{'; expected "
                                                      "end of input at line 1 column 11 (durum 200, 12 bayt)")},
    };
    for (const auto& d : durumlar) {
        auto r = sunucu::yaniti_coz(d.durum, d.govde);
        ASSERT_FALSE(r) << d.govde;
        const SunucuHatasi& h = r.hata();
        EXPECT_EQ(int(h.tur), int(d.beklenen.tur)) << d.govde;
        EXPECT_EQ(h.metin, d.beklenen.metin) << d.govde;
        EXPECT_EQ(h.durum, d.beklenen.durum) << d.govde;
        EXPECT_EQ(h.kod, d.beklenen.kod) << d.govde;
        EXPECT_EQ(h.mesaj, d.beklenen.mesaj) << d.govde;
        EXPECT_EQ(h.referans, d.beklenen.referans) << d.govde;
    }
}

TEST(HataMetni, Tablo) {
    const std::string uzun(21, 'x');
    struct Durum {
        SunucuHatasi h;
        const char* metin;
    };
    const Durum durumlar[] = {
        {SunucuHatasi::ulasilamiyor("Could not  connect\tto server"), "sunucuya ulaşılamıyor: Could not connect to server"},
        {SunucuHatasi::reddedildi(T::OturumReddedildi, 401, "TOKEN_EXPIRED", "Süre doldu."),
         "Süre doldu. Yeniden giriş yapman gerekiyor."},
        {SunucuHatasi::reddedildi(T::OturumReddedildi, 401, "TOKEN_EXPIRED", ""), " Yeniden giriş yapman gerekiyor."},
        {SunucuHatasi::reddedildi(T::OturumReddedildi, 401, "DESKTOP_ACCOUNT_INACTIVE", "Kapalı."),
         "Kapalı. Hesabın kapatılmış — destekle görüş."},
        {SunucuHatasi::reddedildi(T::Reddedildi, 401, "DESKTOP_LOGIN_FAILED", "Olmadı."),
         "Olmadı. E-posta ve parolanı kontrol et."},
        {SunucuHatasi::reddedildi(T::Reddedildi, 400, "INVALID_DEVICE_CODE", "Kod."), "Kod. Panelden yeni bir kod al."},
        {SunucuHatasi::reddedildi(T::Reddedildi, 400, "desktop_login_failed", "Sadece mesaj " + uzun), "Sadece mesaj …"},
        {SunucuHatasi::ariza(500, "REF-1", "Çöktü."),
         "sunucu şu an yanıt veremiyor (500): Çöktü. Birazdan tekrar dene; sürerse destek referansı: REF-1"},
        {SunucuHatasi::ariza(503, std::nullopt, "Sunucu şu an yanıt veremiyor."),
         "sunucu şu an yanıt veremiyor (503): Sunucu şu an yanıt veremiyor."},
        {SunucuHatasi::gecersiz_adres("vekil adresi geçersiz"), "sunucu adresi geçersiz (yapılandırma): vekil adresi geçersiz"},
        {SunucuHatasi::okunamadi("missing field `accessToken`"), "yanıt okunamadı: missing field `accessToken`"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(sunucu::hata_metni(d.h), d.metin);
}

TEST(HesapHataKodu, Koddan) {
    using K = HesapHataKodu::Tur;
    const std::pair<const char*, K> durumlar[] = {
        {"DESKTOP_PASSWORD_WRONG", K::ParolaYanlis},       {"DESKTOP_DELETE_CONFIRM_MISMATCH", K::SilmeOnayiUyusmuyor},
        {"DESKTOP_ACCOUNT_PENDING_ORDER", K::BekleyenSiparis}, {"DESKTOP_RESTORE_EXPIRED", K::GeriAlmaSuresiDoldu},
        {"DESKTOP_LOGIN_FAILED", K::GirisBasarisiz},       {"RATE_LIMIT_EXCEEDED", K::CokFazlaDeneme},
    };
    for (const auto& [kod, tur] : durumlar) EXPECT_EQ(HesapHataKodu::koddan(kod), (HesapHataKodu{tur, ""})) << kod;
    EXPECT_EQ(HesapHataKodu::koddan("desktop_login_failed"), (HesapHataKodu{K::Diger, "desktop_login_failed"}));
    EXPECT_EQ(HesapHataKodu::koddan(" RATE_LIMIT_EXCEEDED"), (HesapHataKodu{K::Diger, " RATE_LIMIT_EXCEEDED"}));
    EXPECT_EQ(HesapHataKodu::koddan(""), (HesapHataKodu{K::Diger, ""}));
}

TEST(TarihAyikla, Tablo) {
    const std::pair<const char*, std::optional<Tarih>> durumlar[] = {
        {"2025-03-01T10:00:00Z", Tarih{2025, 3, 1}},
        {"2025-02-31", Tarih{2025, 2, 31}},
        {"0000-12-01", Tarih{0, 12, 1}},
        {"2025-13-01", std::nullopt},
        {"2025-00-01", std::nullopt},
        {"2025-01-00", std::nullopt},
        {"2025-01-32", std::nullopt},
        {"2025-3-01T", std::nullopt},
        {"2025-03-1", std::nullopt},
        {"2025/03/01", std::nullopt},
        {"２025-03-01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [m, t] : durumlar) EXPECT_EQ(sunucu::tarih_ayikla(m), t) << m;
}

TEST(Adres, TabanVeYol) {
    EXPECT_EQ(sunucu::adres("https://a.b/v1///", "/auth/login"), "https://a.b/v1/auth/login");
    EXPECT_EQ(sunucu::adres("https://a.b/v1", "/matches/7/console"), "https://a.b/v1/matches/7/console");
    EXPECT_EQ(sunucu::adres("///", "/x"), "/x");
    EXPECT_EQ(sunucu::adres("", "/x"), "/x");
}

TEST(Adres, SunucudanGelenKimlikKurali) {
    const std::pair<std::string, bool> durumlar[] = {
        {"KORVATEK", true},       {"a-b_C9", true},      {std::string(64, 'x'), true},
        {"", false},              {std::string(65, 'x'), false},
        {"../auth/account", false}, {"a/b", false},   {"a b", false},
        {"a%2F", false},          {"ğ", false},          {"a?b", false},
        {"a.b", false},
    };
    for (const auto& [k, gecerli] : durumlar) EXPECT_EQ(sunucu::kimlik_gecerli_mi(k), gecerli) << k;
}

}  // namespace
