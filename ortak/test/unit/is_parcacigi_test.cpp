#include "ortak/is_parcacigi.h"
#include "ortak/is_parcacigi_sinamasi.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <string>

namespace {

std::string g_ad, g_metin;

void kaydeden_kanca(std::string_view ad, std::exception_ptr h) {
    g_ad = ad;
    try {
        std::rethrow_exception(h);
    } catch (const std::exception& e) {
        g_metin = e.what();
    }
}

TEST(IsParcacigi, IstisnaKancayaUlasirVeBittiIsaretlenir) {
    auto onceki = is_parcacigi::hata_kancasi_koy(&kaydeden_kanca);
    auto t = is_parcacigi::baslat("cokecek-is-parcacigi", [] { throw std::runtime_error("olmadı"); });
    t.katil();
    is_parcacigi::hata_kancasi_koy(onceki);
    EXPECT_TRUE(t.bitti());
    EXPECT_TRUE(t.coktu());
    EXPECT_EQ(g_ad, "cokecek-is-parcacigi");
    EXPECT_EQ(g_metin, "olmadı");
}

// The tests' refusal switch: a refused start throws what the system's refusal throws and runs
// nothing; only the named thread is refused, as many times as asked.
TEST(IsParcacigi, SinamadaReddetAdiVerileniSayisinca) {
    std::atomic<int> calisan{0};
    const auto baslat = [&](const char* ad) -> int {
        try {
            is_parcacigi::baslat(ad, [&] { ++calisan; }).katil();
            return 0;
        } catch (const std::system_error& e) {
            return e.code().value();
        }
    };
    is_parcacigi::sinamada_reddet("reddedilen", 2);
    EXPECT_EQ(baslat("baska"), 0);
    EXPECT_EQ(baslat("reddedilen"), EAGAIN);
    EXPECT_EQ(baslat("reddedilen"), EAGAIN);
    EXPECT_EQ(baslat("reddedilen"), 0) << "the count is spent";
    EXPECT_EQ(calisan.load(), 2);
    is_parcacigi::sinamada_reddet("reddedilen", 1);
    is_parcacigi::sinamada_reddet("reddedilen", 0);
    EXPECT_EQ(baslat("reddedilen"), 0) << "0 turns it off";
}

TEST(IsParcacigi, AdVeYiginBoyutu) {
    std::string ad;
    size_t yigin = 0;
    auto t = is_parcacigi::baslat("medya-hatti-uzun-ad", [&] {
        char b[32] = {};
        pthread_getname_np(pthread_self(), b, sizeof b);
        ad = b;
        pthread_attr_t oz;
        pthread_getattr_np(pthread_self(), &oz);
        pthread_attr_getstacksize(&oz, &yigin);
        pthread_attr_destroy(&oz);
    });
    t.katil();
    EXPECT_EQ(ad, "medya-hatti-uzu");
    EXPECT_EQ(t.ad(), "medya-hatti-uzun-ad");
    EXPECT_GE(yigin, 2u * 1024 * 1024);
    EXPECT_FALSE(t.coktu());
}

}  // namespace

namespace {

TEST(IsParcacigi, SonraKatilinanlarBitinceKatilir) {
    std::atomic<bool> dur{false};
    std::atomic<bool> bitti{false};
    auto t = is_parcacigi::baslat("gec-biten", [&] {
        while (!dur.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bitti = true;
    });
    // The owner gives up without waiting; the thread is asked to stop and kept until it ends.
    is_parcacigi::sonra_katil(std::move(t));
    EXPECT_FALSE(bitti.load());
    dur = true;
    is_parcacigi::bekleyenlere_katil();
    EXPECT_TRUE(bitti.load());
    is_parcacigi::bekleyenlere_katil();  // nothing left: returns at once
}

}  // namespace
