#include "ortak/ceviri.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <regex>
#include <set>
#include <string>

// The replacement below pairs malloc with free itself; GCC cannot see that through the inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts heap allocations so that a lookup can be shown to make none.
namespace {
std::atomic<long> g_ayirma{0};
}
void* operator new(size_t n) {
    g_ayirma.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using ceviri::t;
using ceviri::t_doldur;

class Ceviri : public ::testing::Test {
protected:
    void TearDown() override { ceviri::DIL = 0; }
};

TEST_F(Ceviri, TurkceYalnizLinuxTablosu) {
    ceviri::DIL = 0;
    EXPECT_EQ(t("Finder'da göster"), "Klasörde göster");
    EXPECT_EQ(t("Canlı"), "Canlı");
    EXPECT_EQ(t("Bu Mac'in dinlediği UDP kapısı; gönderendeki adres de değişir"),
              "Bu bilgisayarın dinlediği UDP kapısı; gönderendeki adres de değişir");
    EXPECT_EQ(t("hiçbir tabloda olmayan metin"), "hiçbir tabloda olmayan metin");
}

TEST_F(Ceviri, IngilizceOnceSonraLinuxSozu) {
    ceviri::DIL = 1;
    EXPECT_EQ(t("Canlı"), "Live");
    EXPECT_EQ(t("Finder'da göster"), "Show in folder");  // "Show in Finder", then its Linux wording
    EXPECT_EQ(t("DİL · LANGUAGE"), "DİL · LANGUAGE");
    EXPECT_EQ(t("hiçbir tabloda olmayan metin"), "hiçbir tabloda olmayan metin");
    // A Turkish text only the Linux table holds gets its Linux wording in English too.
    EXPECT_EQ(t("Yalnız monitörler, kaynaklar ve KES/GEÇ kalır. ⌘F ile aç/kapa, Esc ile çık."),
              t("Only monitors, sources and CUT/TRANS remain. ⌘F toggles, Esc exits."));
}

TEST_F(Ceviri, DilDegisinceHemenUygulanir) {
    ceviri::DIL = 1;
    EXPECT_EQ(t("Kurulum"), "Setup");
    ceviri::DIL = 0;
    EXPECT_EQ(t("Kurulum"), "Kurulum");
}

TEST_F(Ceviri, BulunanCeviriAyniBellegiGosterir) {
    ceviri::DIL = 1;
    std::string_view a = t("Canlı");
    std::string_view b = t(std::string("Canlı"));
    EXPECT_EQ(a.data(), b.data());  // borrowed from the table, valid for the whole run
}

TEST_F(Ceviri, AramaBellekAyirmaz) {
    for (uint8_t dil : {0, 1}) {
        ceviri::DIL = dil;
        (void)t("Canlı");  // builds the maps
        const long once = g_ayirma.load();
        for (int i = 0; i < 1000; ++i) {
            (void)t("Canlı");
            (void)t("Finder'da göster");
            (void)t("bulunmayan bir metin");
        }
        EXPECT_EQ(g_ayirma.load(), once) << "dil " << int(dil);
    }
}

TEST_F(Ceviri, Doldurma) {
    ceviri::DIL = 0;
    EXPECT_EQ(t_doldur("Ekran {n}{ad} ({g}×{y}){bu}", {{"n", "2"}, {"ad", ""}, {"g", "1920"}, {"y", "1080"}, {"bu", ""}}),
              "Ekran 2 (1920×1080)");
    ceviri::DIL = 1;
    EXPECT_EQ(t_doldur("Ekran {n}{ad} ({g}×{y}){bu}", {{"n", "2"}, {"ad", ""}, {"g", "1920"}, {"y", "1080"}, {"bu", ""}}),
              "Display 2 (1920×1080)");
    EXPECT_EQ(t_doldur("Kadro · ilk on bir: {ilk} · yedek: {}", {{"ilk", "A, B"}, {"", "C"}}),
              "Roster · starting eleven: A, B · substitutes: C");
    ceviri::DIL = 0;
    struct Durum {
        const char* metin;
        std::string beklenen;
    };
    for (const auto& d : std::initializer_list<Durum>{
             {"{{a}} }} {", "{a} } bir"},  // an unclosed "{" counts as closed at the end
             {"x{yok}y", "xy"},
             {"{} ve {}", "bir ve "},
             {"{ad} {} {ad}", "AD bir AD"},
             {"tek } kapanis", "tek } kapanis"},
             {"acik {ad", "acik AD"},
         })
        EXPECT_EQ(t_doldur(d.metin, {{"ad", "AD"}, {"", "bir"}}), d.beklenen) << d.metin;
}

TEST(CeviriTablosu, SatirBicimi) {
    const std::string tablo =
        "# yorum\tdeğil\n"
        "\n"
        "sekmesiz satır\n"
        "a\\nb\tc\\nd\r\n"
        "x\ty\tz\n"
        "ters\\\\q\\t\tv\\x\n"
        "son\tsatır";
    auto s = ceviri::tablo_satirlari(tablo);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], ceviri::CeviriCifti("a\nb", "c\nd"));
    EXPECT_EQ(s[1], ceviri::CeviriCifti("x", "y\tz"));
    EXPECT_EQ(s[2], ceviri::CeviriCifti("ters\\\\q\t", "v\\x"));
    EXPECT_EQ(s[3], ceviri::CeviriCifti("son", "satır"));
}

std::multiset<std::string> yer_tutucular(const std::string& m) {
    std::multiset<std::string> k;
    static const std::regex r("\\{[^{}]*\\}");
    for (auto it = std::sregex_iterator(m.begin(), m.end(), r); it != std::sregex_iterator(); ++it)
        k.insert(it->str());
    return k;
}

TEST(CeviriTablosu, HerSatirKaynagininYerTutucularinıKorurVeKaynakTekrarlanmaz) {
    for (auto [ad, tablo] : {std::pair{"ingilizce", ceviri::ingilizce_tablosu()},
                             std::pair{"linux", ceviri::linux_tablosu()}}) {
        std::set<std::string> kaynaklar;
        size_t n = 0;
        for (const auto& [kaynak, soz] : ceviri::tablo_satirlari(tablo)) {
            ++n;
            EXPECT_EQ(yer_tutucular(kaynak), yer_tutucular(soz)) << ad << ": " << kaynak;
            EXPECT_TRUE(kaynaklar.insert(kaynak).second) << ad << " iki kez: " << kaynak;
            EXPECT_FALSE(soz.empty()) << ad << ": " << kaynak;
        }
        EXPECT_GT(n, 0u);
    }
    EXPECT_EQ(ceviri::tablo_satirlari(ceviri::linux_tablosu()).size(), 44u);
}

// A Linux row applies to a Turkish source or to the English row's translation; one that matches
// neither is never looked up, and the text it meant to reword shows another system's words.
TEST(CeviriTablosu, HerLinuxSatiriBirMetneUyar) {
    std::set<std::string> metinler;
    for (const auto& [kaynak, soz] : ceviri::tablo_satirlari(ceviri::ingilizce_tablosu())) {
        metinler.insert(kaynak);
        metinler.insert(soz);
    }
    for (const auto& [kaynak, soz] : ceviri::tablo_satirlari(ceviri::linux_tablosu()))
        EXPECT_TRUE(metinler.count(kaynak)) << kaynak;
}

TEST(CeviriTablosu, LinuxSozundeBaskaSistemAdiKalmaz) {
    for (const auto& [kaynak, soz] : ceviri::tablo_satirlari(ceviri::linux_tablosu())) {
        for (const char* yasak : {"Finder", "Mac", "⌘", "Keychain", "Anahtar Zinciri", "System Settings",
                                  "Sistem Ayarları", "macOS", "Windows", "Vulkan", "Medya Özellik",
                                  "Media Feature", "Continuity"})
            EXPECT_EQ(soz.find(yasak), std::string::npos) << soz;
        EXPECT_NE(kaynak, soz);
    }
}

}  // namespace
