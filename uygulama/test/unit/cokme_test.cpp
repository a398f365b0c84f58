#include "uygulama/src/kabuk/cokme.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ortak/durus.h"
#include "ortak/is_parcacigi.h"
#include "sinama/sinama.h"

namespace {

TEST(Cokme, YukVeYerCozulur) {
    int satir = __LINE__ + 2;
    try {
        durdur("biçimli ileti 42");
    } catch (...) {
        auto b = cokme::coz(std::current_exception());
        EXPECT_EQ(b.metin, "biçimli ileti 42");
        EXPECT_NE(b.dosya.find("cokme_test.cpp"), std::string::npos);
        EXPECT_EQ(b.satir, uint32_t(satir));
        EXPECT_GT(b.sutun, 0u);
        EXPECT_EQ(cokme::kapanis_metni(b),
                  "beklenmedik kapanış: biçimli ileti 42 @ " + b.dosya + ":" + std::to_string(satir));
        EXPECT_EQ(cokme::cokme_metni(b), "panicked at " + b.dosya + ":" + std::to_string(satir) + ":" +
                                             std::to_string(b.sutun) + ":\nbiçimli ileti 42");
    }
}

TEST(Cokme, MetinOlmayanYuk) {
    struct Garip {};
    const std::vector<std::pair<std::exception_ptr, std::optional<std::string>>> durumlar = {
        {std::make_exception_ptr(std::runtime_error("çalışma hatası")), "çalışma hatası"},
        {std::make_exception_ptr(std::string("sahipli metin")), "sahipli metin"},
        {std::make_exception_ptr<const char*>("durağan metin"), "durağan metin"},
        {std::make_exception_ptr(42), std::nullopt},
        {std::make_exception_ptr(Garip{}), std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& [e, metin] : durumlar) {
        auto b = cokme::coz(e);
        EXPECT_EQ(b.metin, metin);
        EXPECT_EQ(b.dosya, "?");
        EXPECT_EQ(b.satir, 0u);
    }
    auto b = cokme::coz(std::make_exception_ptr(42));
    EXPECT_EQ(cokme::kapanis_metni(b), "beklenmedik kapanış: (metinsiz panik) @ ?:0");
    EXPECT_EQ(cokme::cokme_metni(b), "panicked at ?:0:0");
}

TEST(CokmeDeathTest, AnaIsParcacigindaDurus101IleBiter) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cokme::kapanis_kancasini_kur();
            std::exit(cokme::ana_govdeyi_calistir([]() -> int { durdur("olay döngüsü kurulamadı"); }));
        },
        testing::ExitedWithCode(101), "olay döngüsü kurulamadı");
}

TEST(CokmeDeathTest, SonlandirmaKancasi101IleBiter) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cokme::kapanis_kancasini_kur();
            std::terminate();
        },
        testing::ExitedWithCode(101), "");
}

// Under the sanitizers the handler chains to theirs, which reports and exits instead.
bool sinyalle_oldu(int durum) {
#ifdef VAVUDEVI_SANITIZE
    if (WIFEXITED(durum) && WEXITSTATUS(durum) != 0) return true;
#endif
    return WIFSIGNALED(durum) && WTERMSIG(durum) == SIGSEGV;
}

TEST(CokmeDeathTest, SigsegvSureciOldurur) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cokme::kapanis_kancasini_kur();
            raise(SIGSEGV);
        },
        sinyalle_oldu, "");
}

}  // namespace

namespace {

// The lines of the log under `klasor` (XDG_STATE_HOME), each without its time stamp.
std::vector<std::string> gunluk_satirlari(const std::filesystem::path& klasor) {
    std::ifstream f(klasor / "Vavudevi" / "Logs" / "vavudevi.log");
    std::vector<std::string> satirlar;
    for (std::string s; std::getline(f, s);) {
        // "YYYY-MM-DD hh:mm:ss LEVEL" or "@seconds LEVEL": the level starts after the stamp.
        size_t bas = s.rfind("BİLGİ", 30);
        for (const char* seviye : {"UYARI", "HATA "})
            if (size_t k = s.find(seviye); k != std::string::npos && k < 30) bas = std::min(bas, k);
        satirlar.push_back(bas == std::string::npos ? s : s.substr(bas));
    }
    return satirlar;
}

void gunlugu_buraya_yonelt(const sinama::GeciciKlasor& k) {
    setenv("XDG_STATE_HOME", k.yol().c_str(), 1);
}

TEST(CokmeDeathTest, IsParcacigiCokmesiIkiSatirBirakir) {
    GTEST_FLAG_SET(death_test_style, "fast");
    sinama::GeciciKlasor k;
    EXPECT_EXIT(
        {
            gunlugu_buraya_yonelt(k);
            cokme::kapanis_kancasini_kur();
            cokme::cokme_kancasini_kur();
            auto t = is_parcacigi::baslat("deneme-isci", [] {
                durdur("kare " + std::to_string(7) + " bozuk\nikinci satır");
            });
            t.katil();
            auto d = is_parcacigi::baslat("garip-yuk", [] { throw 42; });
            d.katil();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    auto s = gunluk_satirlari(k.yol());
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].rfind("HATA  çökme: panicked at ", 0), 0u) << s[0];
    EXPECT_NE(s[0].find("cokme_test.cpp:"), std::string::npos);
    EXPECT_NE(s[0].find(": | kare 7 bozuk | ikinci satır"), std::string::npos) << s[0];
    EXPECT_EQ(s[1].rfind("HATA  uygulama: beklenmedik kapanış: kare 7 bozuk | ikinci satır @ ", 0), 0u) << s[1];
    EXPECT_NE(s[1].find("cokme_test.cpp:"), std::string::npos);
    EXPECT_EQ(s[2], "HATA  çökme: panicked at ?:0:0");
    EXPECT_EQ(s[3], "HATA  uygulama: beklenmedik kapanış: (metinsiz panik) @ ?:0");
}

TEST(CokmeDeathTest, SinamaKipindeYalnizUygulamaSatiri) {
    GTEST_FLAG_SET(death_test_style, "fast");
    sinama::GeciciKlasor k;
    EXPECT_EXIT(
        {
            gunlugu_buraya_yonelt(k);
            cokme::kapanis_kancasini_kur();
            auto t = is_parcacigi::baslat("kayit-sinamasi", [] { throw std::runtime_error("kodlayıcı açılamadı"); });
            t.katil();
            std::exit(cokme::ana_govdeyi_calistir([]() -> int { throw std::string("olay döngüsü kurulamadı"); }));
        },
        testing::ExitedWithCode(101), "");
    auto s = gunluk_satirlari(k.yol());
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], "HATA  uygulama: beklenmedik kapanış: kodlayıcı açılamadı @ ?:0");
    EXPECT_EQ(s[1], "HATA  uygulama: beklenmedik kapanış: olay döngüsü kurulamadı @ ?:0");
}

TEST(CokmeDeathTest, SinyalGunlugeYazilirSonraSurecOlur) {
    GTEST_FLAG_SET(death_test_style, "fast");
    sinama::GeciciKlasor k;
    std::filesystem::create_directories(k / "Vavudevi" / "Logs");
    EXPECT_EXIT(
        {
            gunlugu_buraya_yonelt(k);
            cokme::kapanis_kancasini_kur();
            cokme::cokme_kancasini_kur();
            auto t = is_parcacigi::baslat("bozuk-isci", [] { raise(SIGSEGV); });
            t.katil();
        },
        sinyalle_oldu, "");
    std::ifstream f(k / "Vavudevi" / "Logs" / "vavudevi.log");
    std::string ilk, ikinci;
    std::getline(f, ilk);
    std::getline(f, ikinci);
    EXPECT_EQ(ilk.rfind("@", 0), 0u) << ilk;
    EXPECT_NE(ilk.find(" HATA  çökme: panicked at ?:0:0: | sinyal SIGSEGV"), std::string::npos) << ilk;
    EXPECT_NE(ikinci.find(" HATA  uygulama: beklenmedik kapanış: sinyal SIGSEGV @ ?:0"), std::string::npos) << ikinci;
}

}  // namespace
