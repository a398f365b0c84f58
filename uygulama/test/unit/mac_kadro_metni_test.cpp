// The roster paste parser: one line at a time, then whole texts with errors and places.
#include <gtest/gtest.h>

#include "uygulama/src/mac/kadro_metni.h"

namespace {

using mac::KadroSatiri;
using mac::Mevki;
using mac::kadro_metni::coz;

struct SatirDurumu {
    const char* satir;
    std::optional<KadroSatiri> oyuncu;  // none: the line fails with `hata`
    const char* hata = "";
};

TEST(KadroMetni, TekSatirlar) {
    const std::optional<uint32_t> yok;
    const SatirDurumu durumlar[] = {
        {"1 Mert Kaleci", KadroSatiri{"Mert", 1, false, Mevki::Kaleci}},
        {"4 Ahmet Defans", KadroSatiri{"Ahmet", 4, false, Mevki::Defans}},
        {"10 Can Orta saha", KadroSatiri{"Can", 10, false, Mevki::OrtaSaha}},
        {"9 Ali Forvet", KadroSatiri{"Ali", 9, false, Mevki::Forvet}},
        {"12 Emre Kaleci (Y)", KadroSatiri{"Emre", 12, true, Mevki::Kaleci}},
        {"9 Ali Kaya Forvet", KadroSatiri{"Ali Kaya", 9, false, Mevki::Forvet}},
        {"9;Ali Kaya;FW", KadroSatiri{"Ali Kaya", 9, false, Mevki::Forvet}},
        {"• #7. - Hakan", KadroSatiri{"Hakan", 7, false, std::nullopt}},
        {"#7.\t–\tHakan", KadroSatiri{"Hakan", 7, false, std::nullopt}},
        {"1907 Kartal", KadroSatiri{"1907 Kartal", yok, false, std::nullopt}},
        {"007 Bond", KadroSatiri{"Bond", 7, false, std::nullopt}},
        {"5", std::nullopt, "ad yok"},
        {"5 77", std::nullopt, "ad yok"},
        {"(Y)", std::nullopt, "boş satır"},
        {"•", std::nullopt, "boş satır"},
        {" ; ;\t", std::nullopt, "boş satır"},
        {"Selim Yedek", KadroSatiri{"Selim", yok, true, std::nullopt}},
        {"Selim | yedek", KadroSatiri{"Selim", yok, true, std::nullopt}},
        {"SelimYedek", KadroSatiri{"SelimYedek", yok, false, std::nullopt}},
        {"Selim (yedek)", KadroSatiri{"Selim", yok, true, std::nullopt}},
        {"Selim,(s)", KadroSatiri{"Selim", yok, true, std::nullopt}},
        {"Ali K", KadroSatiri{"Ali", yok, false, Mevki::Kaleci}},
        {"Ali D", KadroSatiri{"Ali", yok, false, Mevki::Defans}},
        {"Ali O", KadroSatiri{"Ali", yok, false, Mevki::OrtaSaha}},
        {"Ali F", KadroSatiri{"Ali", yok, false, Mevki::Forvet}},
        {"Orta saha", KadroSatiri{"Orta saha", yok, false, std::nullopt}},
        {"9 Forvet", KadroSatiri{"Forvet", 9, false, std::nullopt}},
        {"Forvet 9", KadroSatiri{"Forvet 9", yok, false, std::nullopt}},
        {"Orta saha;Ali;x", KadroSatiri{"Orta saha Ali x", yok, false, std::nullopt}},
        {"Ali;Orta saha", KadroSatiri{"Ali", yok, false, Mevki::OrtaSaha}},
        {"Ali, Veli; Forvet", KadroSatiri{"Ali, Veli", yok, false, Mevki::Forvet}},
        {"--Ali", KadroSatiri{"-Ali", yok, false, std::nullopt}},
        {"- * Ali", KadroSatiri{"Ali", yok, false, std::nullopt}},
        // Capitals with the plain I: the Turkish form misses, the standard one finds them.
        {"Mert KALECI", KadroSatiri{"Mert", yok, false, Mevki::Kaleci}},
        {"Mert KALECİ", KadroSatiri{"Mert", yok, false, Mevki::Kaleci}},
        {"Can MID", KadroSatiri{"Can", yok, false, Mevki::OrtaSaha}},
        {"Can MIDFIELDER", KadroSatiri{"Can", yok, false, Mevki::OrtaSaha}},
        {"Can Orta Saha.", KadroSatiri{"Can", yok, false, Mevki::OrtaSaha}},
        {"  \t 3\tCan  ", KadroSatiri{"Can", 3, false, std::nullopt}},
    };
    for (const auto& d : durumlar) {
        const auto c = coz(d.satir, 30);
        if (d.oyuncu) {
            ASSERT_EQ(c.oyuncular.size(), 1u) << d.satir;
            EXPECT_EQ(c.oyuncular[0], *d.oyuncu) << d.satir;
            EXPECT_TRUE(c.hatalar.empty()) << d.satir;
        } else {
            EXPECT_TRUE(c.oyuncular.empty()) << d.satir;
            ASSERT_EQ(c.hatalar.size(), 1u) << d.satir;
            EXPECT_EQ(c.hatalar[0].mesaj, d.hata) << d.satir;
        }
    }
}

TEST(KadroMetni, KadroDoluSatirNumaralari) {
    // 28 players already in the roster leave 2 places.
    const auto c = coz("1 A\n\n2 B\r\n3 C\n4 D\n  \n5 E\n", 2);
    ASSERT_EQ(c.oyuncular.size(), 2u);
    EXPECT_EQ(c.oyuncular[1].ad, "B");
    ASSERT_EQ(c.hatalar.size(), 3u);
    const size_t satirlar[] = {4, 5, 7};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c.hatalar[i].satir, satirlar[i]);
        EXPECT_EQ(c.hatalar[i].mesaj, "kadro dolu");
    }
    // A bad name reports the name error, not a full roster.
    const auto d = coz("7", 0);
    EXPECT_EQ(d.hatalar.at(0).mesaj, "ad yok");
}

TEST(KadroMetni, KirkVeKirkBirKarakter) {
    std::string kirk;
    for (int i = 0; i < 40; ++i) kirk += i % 2 ? "ş" : "Ğ";
    auto c = coz(kirk, 30);
    ASSERT_EQ(c.oyuncular.size(), 1u);
    EXPECT_EQ(c.oyuncular[0].ad, kirk);
    c = coz("10 " + kirk + "ı Forvet", 30);
    ASSERT_EQ(c.hatalar.size(), 1u);
    EXPECT_EQ(c.hatalar[0].mesaj, "ad çok uzun");
    EXPECT_EQ(c.hatalar[0].satir, 1u);
}

TEST(KadroMetni, MevkiCoz) {
    EXPECT_EQ(mac::kadro_metni::mevki_coz(" GK.. "), Mevki::Kaleci);
    EXPECT_EQ(mac::kadro_metni::mevki_coz("Stoper"), Mevki::Defans);
    EXPECT_EQ(mac::kadro_metni::mevki_coz("ORTASAHA"), Mevki::OrtaSaha);
    EXPECT_EQ(mac::kadro_metni::mevki_coz("SANTRFOR"), Mevki::Forvet);
    EXPECT_FALSE(mac::kadro_metni::mevki_coz("..."));
    EXPECT_FALSE(mac::kadro_metni::mevki_coz("orta  saha"));
    EXPECT_FALSE(mac::kadro_metni::mevki_coz("kalecı"));
}

}  // namespace
