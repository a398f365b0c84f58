#include "uygulama/src/kabuk/baslangic.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>

#include "platform/paket.h"
#include "sinama/sinama.h"

namespace {

TEST(Baslangic, KartYoklaArgumanlari) {
    using A = std::vector<std::string>;
    auto k = kart_yokla_argumanlari({"--kart-yokla", "+12", "0"});
    ASSERT_TRUE(k);
    EXPECT_EQ(k->first, 12u);
    EXPECT_EQ(k->second, 0u);
    auto enb = kart_yokla_argumanlari({"--kart-yokla", "18446744073709551615", "007"});
    ASSERT_TRUE(enb);
    EXPECT_EQ(enb->first, UINT64_MAX);
    EXPECT_EQ(enb->second, 7u);
    for (const A& a : std::vector<A>{{"--kart-yokla", "5", "x"},
                                     {"--kart-yokla", "-12", "0"},
                                     {"--kart-yokla", "+", "0"},
                                     {"--kart-yokla", "18446744073709551616", "0"},
                                     {"--kart-yokla", "1"},
                                     {"--kart-yokla", "1", "2", "3"},
                                     {"--kart-yokla=1", "1", "2"},
                                     {"--Kart-yokla", "1", "2"}})
        EXPECT_FALSE(kart_yokla_argumanlari(a)) << a[0] << " " << (a.size() > 1 ? a[1] : "");
}

TEST(Baslangic, KuruluSurumLisansDosyasinaBakar) {
    sinama::GeciciKlasor k;
    EXPECT_FALSE(kurulu_surum(k.yol()));
    std::filesystem::create_directory(k / "UCUNCU-TARAF-LISANSLARI.txt");
    EXPECT_FALSE(kurulu_surum(k.yol())) << "aynı adlı klasör sayılmaz";
    std::filesystem::remove(k / "UCUNCU-TARAF-LISANSLARI.txt");
    std::ofstream(k / "UCUNCU-TARAF-LISANSLARI.txt") << "lisanslar";
    auto s = kurulu_surum(k.yol());
    ASSERT_TRUE(s);
    EXPECT_EQ(acilis_satiri(s), "açıldı · Vavudevi 1.0.1");
    EXPECT_EQ(acilis_satiri(std::nullopt), "açıldı · geliştirme derlemesi");
    EXPECT_FALSE(kurulu_surum(std::filesystem::path()));
}

// The start lines in the words of a Linux system: a Flatpak or a build from source, and each
// hardening step by its Linux name.
TEST(Baslangic, KurulumVeKorumaSatirlari) {
    EXPECT_EQ(kurulum_satiri(std::nullopt, "1.0.1.0"), "kurulum: kaynaktan derleme · ikili: Vavudevi 1.0.1.0");
    EXPECT_EQ(kurulum_satiri(std::string("com.dembrou.Vavudevi"), "1.0.1.0"),
              "kurulum: Flatpak paketi (com.dembrou.Vavudevi) · ikili: Vavudevi 1.0.1.0");
    EXPECT_EQ(kurulum_satiri(std::nullopt, "1.0.1"), "kurulum: kaynaktan derleme · ikili: sürüm bilgisi yok");
    EXPECT_EQ(kurulum_satiri(std::nullopt, ""), "kurulum: kaynaktan derleme · ikili: sürüm bilgisi yok");
    const std::string bas = "süreç koruması: yükleyici ortamı temizliği (LD_PRELOAD, LD_AUDIT, LD_LIBRARY_PATH) ";
    EXPECT_EQ(koruma_satiri({true, true, true}),
              bas + "açık · no_new_privs açık · imaj denetimi (PIE, RELRO, BIND_NOW) açık");
    EXPECT_EQ(koruma_satiri({true, true, false}),
              bas + "açık · no_new_privs açık · imaj denetimi (PIE, RELRO, BIND_NOW) AÇILAMADI");
    EXPECT_EQ(koruma_satiri({false, false, true}),
              bas + "AÇILAMADI · no_new_privs AÇILAMADI · imaj denetimi (PIE, RELRO, BIND_NOW) açık");
}

TEST(Baslangic, KendiImajiPieRelroBindNow) {
    // The test programs link with the same options as the program.
    EXPECT_TRUE(kendi_imaji_guvenli());
}

TEST(Baslangic, PaketAdiYalnizFlatpakIcinde) {
    EXPECT_FALSE(paket::ailesi_adi_sec(false, "com.dembrou.Vavudevi"));
    EXPECT_FALSE(paket::ailesi_adi_sec(true, nullptr));
    EXPECT_FALSE(paket::ailesi_adi_sec(true, ""));
    EXPECT_FALSE(paket::ailesi_adi_sec(true, "bozuk\xff"));
    EXPECT_EQ(paket::ailesi_adi_sec(true, "com.dembrou.Vavudevi"), "com.dembrou.Vavudevi");
    EXPECT_FALSE(paket_ailesi_adi()) << "the tests do not run inside a Flatpak";
}

TEST(Baslangic, KurulumKilidiPaylasilirKaldirmaciGoremez) {
    sinama::GeciciKlasor k;
    const char* eski = std::getenv("XDG_RUNTIME_DIR");
    std::string eski_deger = eski ? eski : "";
    setenv("XDG_RUNTIME_DIR", k.yol().c_str(), 1);
    auto bir = kurulum_kilidi_al();
    auto iki = kurulum_kilidi_al();
    ASSERT_TRUE(bir);
    ASSERT_TRUE(iki) << "ikinci kopya da açılır";
    auto yol = k / "com.dembrou.vavudevi.calisiyor";
    struct stat st{};
    ASSERT_EQ(stat(yol.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(fcntl(*bir, F_GETFD) & FD_CLOEXEC);
    int kaldirici = open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_NE(flock(kaldirici, LOCK_EX | LOCK_NB), 0);
    close(*bir);
    close(*iki);
    EXPECT_EQ(flock(kaldirici, LOCK_EX | LOCK_NB), 0);
    // While a remover holds it exclusively, a start cannot take it.
    EXPECT_FALSE(kurulum_kilidi_al());
    close(kaldirici);

    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(kurulum_kilidi_al());
    setenv("XDG_RUNTIME_DIR", (k / "yok").c_str(), 1);
    EXPECT_FALSE(kurulum_kilidi_al());
    if (eski) setenv("XDG_RUNTIME_DIR", eski_deger.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
