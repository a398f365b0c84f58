#include "uygulama/src/cokme.h"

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
