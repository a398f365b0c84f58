// Inside its own D-Bus session with an unlocked gnome-keyring and a private HOME: the start-up keeps
// the SRT input's passphrase only in its 20-letter form, never changes the stored entry, and does
// not read it when the show keeps no passphrase.
#include <gtest/gtest.h>

#include <fstream>

#include "ortak/klasor.h"
#include "platform/guvenli_depo.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"

namespace {

std::optional<std::string> baslangictaki_parola(bool gosteri_saklar) {
    const auto veri = klasorler::uygulama_klasoru();
    EXPECT_TRUE(veri.has_value());
    std::filesystem::create_directories(*veri);
    std::ofstream(*veri / "yayin.tsv", std::ios::binary)
        << "vavudevi-yayin\t1\n" << (gosteri_saklar ? "srt_parola\t1\n" : "");
    UygulamaDurumu d;
    VeriKurulumu k;
    k.veri_klasoru = veri;
    k.simdi = std::chrono::steady_clock::now();
    k.mikrofon_acilsin = false;
    k.kamera_raporu = false;
    verileri_kur(d, k);
    return d.srt_parolasi;
}

TEST(SrtParolasi, YalnizYirmiHarfliBicimdeTutulur) {
    const std::string iyi = "abcdefghjkmnpqrstuvw";
    for (const std::string& saklanan :
         {std::string("abcdefghjkmnpqrstuv"), std::string("abcdefghjkmnpqrstuvwx"), std::string("abcdefghjkmnpqrstuvl"),
          std::string("abcdefghjkmnpqrstuvo"), std::string("abcdefghjkmnpqrstuv0"), std::string("abcdefghjkmnpqrstuv1")}) {
        ASSERT_TRUE(guvenli_depoya_yaz("srt-girisi-parola", saklanan));
        EXPECT_FALSE(baslangictaki_parola(true)) << saklanan;
        const auto kalan = guvenli_depodan_oku("srt-girisi-parola");
        ASSERT_TRUE(kalan);
        EXPECT_EQ(*kalan, saklanan);  // the entry is left as it was
    }
    ASSERT_TRUE(guvenli_depoya_yaz("srt-girisi-parola", iyi));
    EXPECT_EQ(baslangictaki_parola(true), iyi);
    // Without "srt_parola" in the show the store is not asked.
    EXPECT_FALSE(baslangictaki_parola(false));
    ASSERT_TRUE(guvenli_depodan_sil("srt-girisi-parola"));
    EXPECT_FALSE(baslangictaki_parola(true));
}

}  // namespace
