#include "ortak/giris_kodu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "ortak/sunucu_metni.h"

namespace {

GirisKodu kod(bool acik, std::string_view harfler) {
    GirisKodu g;
    g.acik = acik;
    std::memcpy(g.kod.data(), harfler.data(), std::min(harfler.size(), g.kod.size()));
    return g;
}

TEST(GirisKodu, UretVektorleri) {
    // Reference values of the generator (SplitMix64 finaliser, then xorshift64 13/7/17, mod 31).
    const std::vector<std::pair<uint64_t, std::string_view>> vektorler = {
        {0, "2ttfjqnsea"},
        {1, "44gujaqgay"},
        {0xFFFFFFFFFFFFFFFFull, "f8tbq9dgeh"},
        {0x0123456789ABCDEFull, "2cvek6tpcu"},
        {uint64_t(1234567) << 32, "gpe9swd675"},
    };
    for (auto [tohum, beklenen] : vektorler) {
        GirisKodu g;
        g.acik = true;
        GirisKodu::uret(g.kod, tohum);
        EXPECT_EQ(g.metin(), beklenen) << tohum;
        EXPECT_TRUE(g.acik);
        EXPECT_TRUE(GirisKodu::gecerli_mi(g));
    }
}

TEST(GirisKodu, Gecerlilik) {
    EXPECT_TRUE(GirisKodu::gecerli_mi(kod(false, "abcdefgh23")));
    EXPECT_FALSE(GirisKodu::gecerli_mi(GirisKodu{}));  // ten zero bytes
    for (std::string_view kotu : {"abcdefghi2", "abcdefghl2", "abcdefgho2", "abcdefgh02", "abcdefgh12", "Abcdefgh23",
                                  "abcdefgh2 "})
        EXPECT_FALSE(GirisKodu::gecerli_mi(kod(true, kotu))) << kotu;
}

TEST(GirisKodu, GecersizKodYenilenirAcikKalir) {
    auto kaynak = [](void* p, size_t n) {
        std::memset(p, 0x5A, n);
        return true;
    };
    GirisKodu g = kod(true, "iiiiiiiiii");
    ASSERT_TRUE(giris_kodu::gecersizse_yenile(g, kaynak));
    EXPECT_TRUE(g.acik);
    EXPECT_TRUE(GirisKodu::gecerli_mi(g));
    GirisKodu iyi = kod(false, "abcdefgh23");
    ASSERT_TRUE(giris_kodu::gecersizse_yenile(iyi, kaynak));
    EXPECT_EQ(iyi.metin(), "abcdefgh23");
    // No random source, no code: never the clock.
    GirisKodu bos;
    EXPECT_FALSE(giris_kodu::gecersizse_yenile(bos, [](void*, size_t) { return false; }));
    EXPECT_FALSE(GirisKodu::gecerli_mi(bos));
}

// A source that hands out a fixed byte sequence, then repeats its last byte.
std::vector<uint8_t> g_baytlar;
size_t g_konum;
bool sirali_kaynak(void* p, size_t n) {
    auto* b = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i, ++g_konum) b[i] = g_baytlar[std::min(g_konum, g_baytlar.size() - 1)];
    return true;
}

TEST(GirisKodu, ParolaYuksekBaytlariYenidenCeker) {
    g_baytlar.clear();
    for (int i = 248; i < 256; ++i) g_baytlar.push_back(uint8_t(i));  // all redrawn
    for (int i = 0; i < 31; ++i) g_baytlar.push_back(uint8_t(i));
    g_baytlar.push_back(247);  // 247 mod 31 = 30, the last letter
    g_konum = 0;
    auto p = giris_kodu::parola_uret(&sirali_kaynak);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, std::string(GIRIS_KODU_ALFABESI.substr(0, 20)));
    EXPECT_TRUE(giris_kodu::parola_gecerli_mi(*p));
    EXPECT_FALSE(giris_kodu::parola_uret([](void*, size_t) { return false; }));
    EXPECT_FALSE(giris_kodu::parola_gecerli_mi("abc"));
    EXPECT_FALSE(giris_kodu::parola_gecerli_mi("abcdefghijkmnpqrstuv"));  // "i"
}

TEST(GirisKodu, ParolaHarfleriEsitOlasilikli) {
    // Over every byte value once, each letter appears exactly 8 times: no letter is favoured.
    g_baytlar.clear();
    for (int i = 0; i < 256; ++i) g_baytlar.push_back(uint8_t(i));
    g_konum = 0;
    auto p = giris_kodu::parola_uret(&sirali_kaynak, 248);
    ASSERT_TRUE(p);
    std::map<char, int> sayi;
    for (char c : *p) ++sayi[c];
    EXPECT_EQ(sayi.size(), 31u);
    for (auto [c, n] : sayi) EXPECT_EQ(n, 8) << c;
}

TEST(SunucuMetni, Sadelestir) {
    struct Durum {
        std::string girdi, beklenen;
    };
    for (const auto& d : std::initializer_list<Durum>{
             {" \t a \t\n b  ", "a b"},
             {std::string(20, 'x'), std::string(20, 'x')},
             {std::string(21, 'x') + " kısa", "… kısa"},
             {"ğğğğğğğğğğğğğğğğğğğğ", "ğğğğğğğğğğğğğğğğğğğğ"},  // 20 letters in 40 bytes
             {"ğğğğğğğğğğğğğğğğğğğğğ", "…"},
             {" \u00a0\u3000 ", ""},
         })
        EXPECT_EQ(sunucu::metni_sadelestir(d.girdi), d.beklenen) << d.girdi;
    // Folding alone keeps the long words.
    EXPECT_EQ(sunucu::boslugu_katla(" \t" + std::string(30, 'x') + "\n  y "), std::string(30, 'x') + " y");
    EXPECT_EQ(sunucu::boslugu_katla(" \u00a0 "), "");
}

}  // namespace

namespace {

TEST(GirisKodu, SatirAyristirma) {
    struct Durum {
        std::string_view acik, kod;
        std::optional<bool> beklenen;  // none: the line does not read
    } durumlar[] = {
        {"1", "abcdefgh23", true},
        {"0", "z9y8x7w6v5", false},
        {"11", "abcdefgh23", {}},
        {"açık", "abcdefgh23", {}},
        {"", "abcdefgh23", {}},
        {" 1", "abcdefgh23", {}},
        {"2", "abcdefgh23", {}},
        {"1", "abcdefgh2", {}},     // 9 letters
        {"1", "abcdefgh234", {}},   // 11 letters
        {"1", "abcdefghi2", {}},
        {"1", "abcdefghl2", {}},
        {"1", "abcdefgho2", {}},
        {"1", "abcdefgh02", {}},
        {"1", "abcdefgh12", {}},
        {"1", "ABCDEFGH23", {}},
        {"1", "abcdefgh2 ", {}},
        {"1", " abcdefgh2", {}},
        {"1", std::string_view("abcdefgh2\0", 10), {}},
        {"1", "abcdefgh2ı", {}},  // a two-byte letter makes 11 bytes
        {"1", "", {}},
    };
    for (const auto& d : durumlar) {
        auto g = GirisKodu::ayristir(d.acik, d.kod);
        ASSERT_EQ(g.has_value(), d.beklenen.has_value()) << "'" << d.acik << "' '" << d.kod << "'";
        if (!g) continue;
        EXPECT_EQ(g->acik, *d.beklenen);
        EXPECT_EQ(g->metin(), d.kod);
        EXPECT_TRUE(GirisKodu::gecerli_mi(*g));
    }
}

TEST(GirisKodu, SatirDegeriGeriOkunur) {
    for (bool acik : {false, true}) {
        GirisKodu g = kod(acik, "mnpqrstu89");
        const std::string satir = g.satir_degeri();
        EXPECT_EQ(satir, std::string(acik ? "1" : "0") + "\tmnpqrstu89");
        const auto sekme = satir.find('\t');
        ASSERT_NE(sekme, std::string::npos);
        auto geri = GirisKodu::ayristir(std::string_view(satir).substr(0, sekme), std::string_view(satir).substr(sekme + 1));
        ASSERT_TRUE(geri);
        EXPECT_EQ(geri->acik, acik);
        EXPECT_EQ(geri->kod, g.kod);
    }
}

}  // namespace
