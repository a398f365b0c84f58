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

}  // namespace
