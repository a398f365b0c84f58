#include "platform/harf.h"

#include <gtest/gtest.h>

namespace {

TEST(Harf, TurkceBuyukHarfNoktaliVeNoktasizIyiAyirir) {
    struct Durum {
        const char* girdi;
        const char* beklenen;
    } durumlar[] = {
        {"i", "İ"}, {"ı", "I"}, {"I", "I"}, {"İ", "İ"},
        {"istanbul", "İSTANBUL"}, {"ılık", "ILIK"},
        {"straße", "STRASSE"}, {"çğöşü", "ÇĞÖŞÜ"}, {"ist 1903", "İST 1903"},
        {"", ""},
        {"a\xFF" "b", "A\xEF\xBF\xBD" "B"},  // an invalid byte reads as U+FFFD
    };
    for (const auto& d : durumlar) EXPECT_EQ(harf::turkce_buyuk_harf(d.girdi), d.beklenen) << d.girdi;
}

TEST(Harf, TurkceKucukHarfKendiTablosuVeUnicodeEslemesi) {
    struct Durum {
        const char* girdi;
        const char* beklenen;
    } durumlar[] = {
        {"I", "ı"}, {"İ", "i"}, {"i", "i"}, {"ı", "ı"},
        {"KALECI", "kalecı"}, {"KALECİ", "kaleci"},
        {"ÇĞÖŞÜ", "çğöşü"},
        {"ÀÞ×", "àþ×"},  // U+00C0..U+00DE move by 32, the multiplication sign stays
        {"ß", "ß"}, {"ÿ", "ÿ"},
        {"ΣΑΒ", "σαβ"},  // from U+0100 the simple mapping: no final sigma
        {"(Y)", "(y)"}, {"", ""},
    };
    for (const auto& d : durumlar) EXPECT_EQ(harf::turkce_kucuk_harf(d.girdi), d.beklenen) << d.girdi;
}

TEST(Harf, KokKucukHarfDiliBilmez) {
    EXPECT_EQ(harf::kucuk_harf("Stream-KEY"), "stream-key");
    EXPECT_EQ(harf::kucuk_harf("I"), "i");
    // The root mapping keeps the dot of İ as a combining mark, so it never reads as a plain "i".
    EXPECT_EQ(harf::kucuk_harf("DAHİLİ"), "dahi\xCC\x87li\xCC\x87");
    EXPECT_EQ(harf::kucuk_harf(std::string("a\0B", 3)), std::string("a\0b", 3));
}

TEST(Harf, KokBuyukHarfDiliBilmez) {
    EXPECT_EQ(harf::buyuk_harf("token_expired"), "TOKEN_EXPIRED");
    EXPECT_EQ(harf::buyuk_harf("sessıon"), "SESSION");  // dotless i has I as its capital everywhere
    EXPECT_EQ(harf::buyuk_harf("straße"), "STRASSE");
    EXPECT_EQ(harf::buyuk_harf("oturum"), "OTURUM");   // no dotted İ from a Turkish rule
}

// The composed form: a base letter and its combining accent become the precomposed letter where
// Unicode has one; composed text, text with no such pair and text outside that range come back as
// they were (the very same bytes, no copy), invalid bytes included.
TEST(Harf, BilesikBicim) {
    const struct {
        std::string girdi, beklenen;
        bool ayni;  // returned as given
    } durumlar[] = {
        {"Jose\xCC\x81", "José", false},                   // e + U+0301
        {"S\xCC\xA6tefan", "Ștefan", false},               // S + U+0326 comma below
        {"G\xCC\x86u\xCC\x88ler", "Ğüler", false},       // breve, diaeresis
        {"\xCE\xB1\xCC\x81\xCE\xB8\xCE\xBB\xCE\xB7\xCF\x83\xCE\xB7", "\xCE\xAC\xCE\xB8\xCE\xBB\xCE\xB7\xCF\x83\xCE\xB7",
         false},  // Greek alpha + acute
        {"José", "José", true},
        {"Γιώργος Зенит Qəbələ ⚽", "Γιώργος Зенит Qəbələ ⚽", true},
        {"q\xCC\x87", "q\xCC\x87", true},                // no precomposed q with dot above
        {"", "", true},
        {"a\xFF\xFEb", "a\xFF\xFEb", true},
    };
    for (const auto& d : durumlar) {
        std::string yer;
        const std::string_view s = harf::bilesik_bicim(d.girdi, yer);
        EXPECT_EQ(s, d.beklenen) << d.girdi;
        EXPECT_EQ(s.data() == d.girdi.data(), d.ayni) << d.girdi;
    }
}

}  // namespace
