// The English interface from outside: with English chosen in the show file, every page and tab the
// top bar and "Kurulum" reach is opened by clicks, and no text of the window's witness holds a
// Turkish letter, except the texts that keep one on purpose. gtest first: Xlib's macros (None,
// Success) would break its headers.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ortak/ceviri.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;

// The English the program shows for a Turkish source, read from its own table: the test clicks
// what the operator sees.
std::string en(std::string_view tr) {
    ceviri::DIL = 1;
    return std::string(ceviri::t(tr));
}

// Texts that keep a Turkish letter in English, with the reason.
const std::map<std::string, std::string> kIstisnalar = {
    {"DİL · LANGUAGE", "the language heading names itself in both languages"},
    {"Türkçe", "each language's name reads in its own language"},
};

// User data inside texts: the local match's default team names are the match's data (kept in the
// show file, edited by the operator), shown as they are in either language.
const std::vector<std::string> kKullaniciVerisi = {"EV SAHİBİ", "Ev Sahibi", "DEPLASMAN", "Deplasman"};

std::string veriden_arindir(std::string m) {
    for (const auto& v : kKullaniciVerisi)
        for (size_t k; (k = m.find(v)) != std::string::npos;) m.erase(k, v.size());
    return m;
}

bool turkce_harf_var(const std::string& m) {
    for (const char* h : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"})
        if (m.find(h) != std::string::npos) return true;
    return false;
}

// An element of `metin` shown selected (a navigation entry or a tab after its click).
bool secili(const json& t, std::string_view metin) {
    if (!t.contains("ogeler")) return false;
    for (const auto& o : t["ogeler"])
        if (o.value("metin", "") == metin && o.value("secili", false)) return true;
    return false;
}

// Turkish sources whose English differs: a text shown exactly as one of them was never looked up
// ("KES" has no Turkish letter but is still Turkish).
std::map<std::string, std::string> cevrilenler() {
    std::map<std::string, std::string> m;
    for (auto& [k, s] : ceviri::tablo_satirlari(ceviri::ingilizce_tablosu()))
        if (k != s) m.emplace(k, s);
    return m;
}

struct Gezinti {
    Oturum& o;
    const std::map<std::string, std::string> tablo = cevrilenler();
    std::map<std::string, std::set<std::string>> turkce;  // page → texts still Turkish
    std::vector<std::string> acilamayan;
    size_t sayfa = 0, metin = 0;

    // Reads the settled page: a few frames after it showed, so that late parts have landed.
    void oku(const std::string& ad) {
        const uint64_t kare = o.c.tanik().value("kare", uint64_t(0));
        json t = o.bekle([&](const json& j) { return j.value("kare", uint64_t(0)) > kare + 3; }, 10s);
        ++sayfa;
        EXPECT_EQ(t.value("dil", ""), "en") << ad;
        if (!t.contains("ogeler")) return;
        for (const auto& e : t["ogeler"]) {
            const std::string m = e.value("metin", "");
            if (m.empty()) continue;
            ++metin;
            if (kIstisnalar.count(m)) continue;
            const std::string arinmis = veriden_arindir(m);
            if (turkce_harf_var(arinmis) || (arinmis == m && tablo.count(m))) turkce[ad].insert(m);
        }
    }

    // Clicks the element shown with the English of `tr` until it shows selected, then reads the page.
    bool ac(std::string_view tr, const std::string& ad) {
        const std::string m = en(tr);
        const json t = o.tikla_bekle(m, [&](const json& j) { return secili(j, m); });
        if (!secili(t, m)) {
            acilamayan.push_back(ad + " (\"" + m + "\")");
            return false;
        }
        oku(ad);
        return true;
    }
    // The tab `tr` when the page offers it.
    void varsa_ac(std::string_view tr, const std::string& ad) {
        if (oge(o.c.tanik(), en(tr))) ac(tr, ad);
    }
};

TEST(IngilizceArayuzDisaridan, HerSayfaVeSekmeIngilizce) {
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    // English chosen, a football match (its console, teams and match tab), the guide left open
    // (its strip shows over every page).
    x11_fiksturu::dosya_yaz(std::filesystem::path(ev->yol()) / "veri/Vavudevi/yayin.tsv",
                            "vavudevi-yayin\t1\netkinlik\tfutbol\ndil\ten\n");
    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    ASSERT_TRUE(o.bekle([](const json& j) { return secili(j, en("Canlı")); }, 60s).contains("ogeler"))
        << o.c.gunluk();
    Gezinti g{o};

    // The live page and the broadcast panel's tabs.
    g.oku("Live");
    g.varsa_ac("Maç", "Live · Match");
    if (oge(o.c.tanik(), en("Grafik"))) g.ac("Grafik", "Live · Graphics");
    for (const char* alt : {"Bantlar", "Görüntü", "Tekrar"}) g.varsa_ac(alt, "Live · Graphics · " + en(alt));
    g.varsa_ac("Ses", "Live · Sound");

    // Preparation: its first page and the others of its strip.
    g.ac("Hazırlık", "Prepare");
    for (const char* s : {"Etkinlik", "Yayın hedefleri", "Akış planı"}) g.ac(s, "Prepare · " + en(s));

    // Set-up: every entry of its column, the design page's three tabs.
    g.ac("Kurulum", "Setup");
    for (const char* s : {"Tasarım", "Otomasyon", "Kısayollar", "Hesap ve bağlantılar", "Cihaz raporu"})
        g.ac(s, "Setup · " + en(s));
    g.ac("Tasarım", "Setup · Design");
    for (const char* s : {"Görünüm", "Marka ve düzen", "Şablonlar"}) g.ac(s, "Setup · Design · " + en(s));

    std::string rapor;
    size_t n = 0;
    for (const auto& [sayfa, metinler] : g.turkce)
        for (const auto& m : metinler) {
            rapor += "\n  " + sayfa + ": \"" + m + "\"";
            ++n;
        }
    EXPECT_TRUE(g.acilamayan.empty()) << "not opened by a click: " << ::testing::PrintToString(g.acilamayan);
    EXPECT_EQ(n, 0u) << n << " texts on " << g.turkce.size() << " of " << g.sayfa << " pages are still Turkish ("
                     << g.metin << " texts read):" << rapor;
    EXPECT_GE(g.sayfa, 16u);
    ceviri::DIL = 0;
}

}  // namespace
