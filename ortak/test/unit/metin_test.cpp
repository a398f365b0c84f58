#include "ortak/metin.h"

#include <gtest/gtest.h>

namespace {

TEST(Metin, Utf8Gecerlilik) {
    EXPECT_TRUE(metin::utf8_gecerli_mi("düz ASCII ve ğüşıöç •••"));
    EXPECT_TRUE(metin::utf8_gecerli_mi(""));
    for (const char* bozuk : {"\xff\xfex", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"})
        EXPECT_FALSE(metin::utf8_gecerli_mi(bozuk)) << bozuk;
}

TEST(Metin, Utf8Onarim) {
    struct Durum {
        std::string_view girdi, beklenen;
    };
    const Durum durumlar[] = {
        {"maç özeti", "maç özeti"},                           // valid text is unchanged
        {"ma\xe7", "ma\xEF\xBF\xBD"},                          // Latin-1 ç
        {"\xc3", "\xEF\xBF\xBD"},                              // cut sequence at the end
        {"\xc0\xafx", "\xEF\xBF\xBD\xEF\xBF\xBDx"},                // overlong form, byte by byte
        {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},     // surrogate
        {"a\xEF\xBF\xBD" "b", "a\xEF\xBF\xBD" "b"},            // a real U+FFFD stays one
        {"", ""},
    };
    for (const auto& d : durumlar) {
        const std::string o = metin::utf8_onar(d.girdi);
        EXPECT_EQ(o, d.beklenen) << d.girdi;
        EXPECT_TRUE(metin::utf8_gecerli_mi(o));
    }
}

TEST(Metin, KodNoktasiSayisiVeBosluk) {
    EXPECT_EQ(metin::kod_noktasi_sayisi("ğüşıöçĞÜŞİ"), 10u);
    EXPECT_EQ(metin::kod_noktasi_sayisi("•"), 1u);
    for (char32_t c : {U'\t', U'\n', U' ', char32_t(0x85), char32_t(0xA0), char32_t(0x2003), char32_t(0x3000)})
        EXPECT_TRUE(metin::beyaz_bosluk_mu(c)) << uint32_t(c);
    for (char32_t c : {U'a', char32_t(0x200B), char32_t(0xBB), char32_t(0xFEFF)})
        EXPECT_FALSE(metin::beyaz_bosluk_mu(c)) << uint32_t(c);
    // A lone continuation byte 0x85 is not U+0085.
    EXPECT_EQ(metin::coz("\x85", 0).kod, char32_t(0xFFFD));
}

TEST(Metin, SatirMetniniTemizle) {
    struct Durum {
        std::string_view girdi;
        size_t sinir;
        std::string_view beklenen;
    };
    const Durum durumlar[] = {
        {"  Ali \t\n Veli  ", 48, "Ali Veli"},
        {"a\x01\x7f" "b", 48, "a b"},
        {"a\xc2\x85" "b", 48, "a b"},           // U+0085, a control character and white space
        {" \t\x02 ", 48, ""},
        {"çğüşöı İstanbul", 5, "çğüşö"},       // characters, not bytes
        {"ab  cd", 3, "ab "},                   // cut after the blanks are joined
        {"abc", 0, ""},
    };
    for (const auto& d : durumlar) EXPECT_EQ(metin::satir_metnini_temizle(d.girdi, d.sinir), d.beklenen) << d.girdi;
}

// The format characters go at both ends of every range and nowhere next to them: the white space
// before U+200B, the hyphen after U+200F, the keycap mark U+20E3, a neighbour of the variation
// selectors and the byte-order mark. Invalid bytes and the letters around stay as they were.
TEST(Metin, BicimKarakterleriniAt) {
    const char32_t atilan[] = {0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x202A, 0x202E, 0x2060, 0x2064,
                               0x2066, 0x2069, 0xFE00, 0xFE0F, 0xFEFF};
    const char32_t kalan[] = {0x200A, 0x2010, 0x2029, 0x202F, 0x205F, 0x2065, 0x206A, 0x20E3, 0xFDFF, 0xFE10, 0xFEFE,
                              0xFF01, 0x1F600, 0xE2};
    for (char32_t c : atilan) {
        std::string girdi = "Gol";
        metin::ekle(girdi, c);
        girdi += "\xff\xe2\x80 ü";
        metin::ekle(girdi, c);
        std::string yer;
        EXPECT_TRUE(metin::bicim_karakteri_mi(c)) << std::hex << uint32_t(c);
        EXPECT_EQ(metin::bicim_karakterlerini_at(girdi, yer), "Gol\xff\xe2\x80 ü") << std::hex << uint32_t(c);
    }
    for (char32_t c : kalan) {
        std::string girdi = "a";
        metin::ekle(girdi, c);
        std::string yer;
        EXPECT_FALSE(metin::bicim_karakteri_mi(c)) << std::hex << uint32_t(c);
        const std::string_view s = metin::bicim_karakterlerini_at(girdi, yer);
        EXPECT_EQ(s.data(), girdi.data()) << "a text without them is handed back as it is";
        EXPECT_EQ(s, girdi);
    }
    std::string yer;
    EXPECT_EQ(metin::bicim_karakterlerini_at("\u200e\ufe0f\u200d", yer), "");
    EXPECT_EQ(metin::bicim_karakterlerini_at("\u202eGOL\u202c \u26bd\ufe0f", yer), "GOL \u26bd");
}

}  // namespace

namespace {

TEST(Metin, KodNoktasiYazma) {
    struct Durum {
        char32_t kod;
        const char* beklenen;
    } durumlar[] = {
        {U'a', "a"}, {0xE7, "ç"}, {0x20AC, "€"}, {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& d : durumlar) {
        std::string s;
        metin::ekle(s, d.kod);
        EXPECT_EQ(s, d.beklenen) << uint32_t(d.kod);
    }
}

TEST(Metin, KirpmaKesmeKelimeler) {
    EXPECT_EQ(metin::kirp("\u00A0 ab c\t\u3000"), "ab c");
    EXPECT_EQ(metin::kirp(" \t "), "");
    EXPECT_EQ(metin::kirp(""), "");
    EXPECT_EQ(metin::ilk_kod_noktalari("çğış", 2), "çğ");
    EXPECT_EQ(metin::ilk_kod_noktalari("ab", 5), "ab");
    EXPECT_EQ(metin::ilk_kod_noktalari("a\xFF" "b", 2), "a\xFF");
    const auto k = metin::kelimeler("  Orta \u2003saha\t9 ");
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0], "Orta");
    EXPECT_EQ(k[1], "saha");
    EXPECT_EQ(k[2], "9");
    EXPECT_TRUE(metin::kelimeler(" \n ").empty());
}

TEST(Metin, OndalikOku) {
    struct Durum {
        const char* metin;
        uint64_t en_cok;
        std::optional<uint64_t> beklenen;
    };
    for (const Durum d : std::initializer_list<Durum>{
             {"0", UINT64_MAX, 0u}, {"+15", UINT64_MAX, 15u}, {"007", UINT64_MAX, 7u},
             {"18446744073709551615", UINT64_MAX, UINT64_MAX}, {"18446744073709551616", UINT64_MAX, {}},
             {"4294967295", UINT32_MAX, UINT32_MAX}, {"4294967296", UINT32_MAX, {}}, {"127", 127, 127u},
             {"128", 127, {}}, {"5", 0, {}}, {"", UINT64_MAX, {}}, {"+", UINT64_MAX, {}},
             {"-1", UINT64_MAX, {}}, {" 1", UINT64_MAX, {}}, {"1a", UINT64_MAX, {}}, {"++1", UINT64_MAX, {}}}) {
        EXPECT_EQ(metin::ondalik_oku(d.metin, d.en_cok), d.beklenen) << d.metin;
    }
}

}  // namespace
