// The Etkinlik page from outside, as an operator uses it: the kind picked on the page, a side's
// name typed and a jersey colour clicked reach the show file, and after a restart the score page
// shows them again. gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::Pencere;
using x11_fiksturu::XBaglantisi;

// The first witness element of `tur` whose text passes `kosul`, waited for.
std::optional<nlohmann::json> bekle_oge(const Calisan& c, std::string_view tur,
                                        const std::function<bool(const std::string&)>& kosul) {
    std::optional<nlohmann::json> bulunan;
    sinama::bekle(
        [&] {
            const auto t = c.tanik();
            if (!t.contains("ogeler")) return false;
            for (const auto& o : t["ogeler"])
                if ((tur.empty() || o["tur"] == tur) && kosul(o["metin"].get<std::string>())) {
                    bulunan = o;
                    return true;
                }
            return false;
        },
        20s);
    return bulunan;
}

// Clicks the centre of an element (witness points times the scale).
bool tikla(const XBaglantisi& x, const Calisan& c, const Pencere& p, const nlohmann::json& o) {
    const double ppp = c.tanik().value("ppp", 1.0);
    const auto& d = o["dikdortgen"];
    return x.tikla(p.kimlik, int((d[0].get<double>() + d[2].get<double>() / 2) * ppp),
                   int((d[1].get<double>() + d[3].get<double>() / 2) * ppp));
}

bool tikla(const XBaglantisi& x, const Calisan& c, const Pencere& p, std::string_view tur, std::string_view metin) {
    const auto o = bekle_oge(c, tur, [&](const std::string& m) { return m == metin; });
    return o && tikla(x, c, p, *o);
}

// "Hazırlık" in the top bar opens its first page, Etkinlik.
// Under load a click on a window still settling can miss, so "Hazırlık" is pressed again (at most
// three times) until its pages' entries show.
bool etkinlige_git(const XBaglantisi& x, const Calisan& c, const Pencere& p) {
    const auto etkinlik_var = [&] {
        const auto t = c.tanik();
        if (!t.contains("ogeler")) return false;
        for (const auto& o : t["ogeler"])
            if (o["tur"] == "gezinme" && o["metin"] == "Etkinlik") return true;
        return false;
    };
    for (int i = 0; i < 3; ++i) {
        if (!tikla(x, c, p, "gezinme", "Hazırlık")) return false;
        if (sinama::bekle(etkinlik_var, 7s)) return tikla(x, c, p, "gezinme", "Etkinlik");
    }
    return false;
}

// The main window of a program just started, once it shows the Etkinlik page; none when either fails.
std::optional<Pencere> etkinlikte_ac(const XBaglantisi& x, const Calisan& c) {
    auto ana = x.bekle(1360, 860);
    if (!ana || !etkinlige_git(x, c, *ana)) return std::nullopt;
    return ana;
}

// Whether an element with exactly this text is on the witness now.
bool sayfada(const Calisan& c, std::string_view metin) {
    const auto t = c.tanik();
    if (!t.contains("ogeler")) return false;
    for (const auto& o : t["ogeler"])
        if (o["metin"] == metin) return true;
    return false;
}

// Presses an element until `sonuc` holds, at most three times: under load a click can miss.
bool bas(const XBaglantisi& x, const Calisan& c, const Pencere& p, std::string_view tur, std::string_view metin,
         const std::function<bool()>& sonuc) {
    for (int i = 0; i < 3; ++i) {
        if (!tikla(x, c, p, tur, metin)) return false;
        if (sinama::bekle(sonuc, 7s)) return true;
    }
    return false;
}

// The text of the field that has the keyboard, or none.
std::optional<std::string> odaktaki_alan(const Calisan& c) {
    const auto t = c.tanik();
    if (!t.contains("ogeler")) return std::nullopt;
    for (const auto& o : t["ogeler"])
        if (o["tur"] == "alan" && o["secili"] == true) return o["metin"].get<std::string>();
    return std::nullopt;
}

// Clicks a field until it has the keyboard: keys sent before would be lost.
bool odakla(const XBaglantisi& x, const Calisan& c, const Pencere& p, const nlohmann::json& alan) {
    for (int i = 0; i < 3; ++i) {
        if (!tikla(x, c, p, alan)) return false;
        if (sinama::bekle([&] { return odaktaki_alan(c).has_value(); }, 5s)) return true;
    }
    return false;
}

// Replaces the focused field's text key by key (a line break as Return), each key waited for on the
// witness: under load a key sent right behind another can be lost, and a lost key is sent again.
bool yaz(const Calisan& c, const std::string& hedef) {
    for (int i = 0; i < 200; ++i) {
        const auto m = odaktaki_alan(c);
        if (!m) return false;
        if (m->empty()) break;
        if (std::system("xdotool key End BackSpace") != 0) return false;
        sinama::bekle([&] { return odaktaki_alan(c) != m; }, 2s);
    }
    for (size_t n = 1; n <= hedef.size(); ++n) {
        const std::string onceki = hedef.substr(0, n - 1), istenen = hedef.substr(0, n);
        for (int deneme = 0; deneme < 3 && odaktaki_alan(c) != istenen; ++deneme) {
            if (odaktaki_alan(c) != onceki) return false;
            const std::string tus = hedef[n - 1] == '\n' ? "xdotool key Return"
                                                          : "xdotool type -- '" + hedef.substr(n - 1, 1) + "'";
            if (std::system(tus.c_str()) != 0) return false;
            sinama::bekle([&] { return odaktaki_alan(c) == istenen; }, 2s);
        }
        if (odaktaki_alan(c) != istenen) return false;
    }
    return true;
}

}  // namespace

TEST(EtkinlikDisaridan, SkorMacininAdiVeRengiYenidenBaslamadaKalir) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    {
        Calisan c(true, ev);
        const auto ana = x.bekle(1360, 860);
        ASSERT_TRUE(ana) << c.gunluk() << c.hata();
        ASSERT_TRUE(etkinlige_git(x, c, *ana)) << c.tanik().dump();
        // Under load a click can miss: pressed again until the kind reaches the show file.
        bool secildi = false;
        for (int i = 0; i < 3 && !secildi; ++i) {
            ASSERT_TRUE(tikla(x, c, *ana, "dugme", "Seç: Voleybol maçı")) << c.tanik().dump();
            secildi = sinama::bekle([&] { return c.yayin().find("voleybol") != std::string::npos; }, 7s);
        }
        ASSERT_TRUE(secildi) << c.yayin() << c.gunluk();

        // The home side's name field holds the default name copied in; replace it.
        const auto alan = bekle_oge(c, "alan", [](const std::string& m) { return !m.empty(); });
        ASSERT_TRUE(alan) << c.tanik().dump();
        ASSERT_TRUE(odakla(x, c, *ana, *alan)) << c.tanik().dump();
        ASSERT_TRUE(yaz(c, "Kartal Spor")) << odaktaki_alan(c).value_or("(odak yok)");
        ASSERT_TRUE(sinama::bekle([&] { return c.yayin().find("Kartal Spor") != std::string::npos; }, 20s))
            << c.yayin();
        ASSERT_TRUE(tikla(x, c, *ana, "renk", "#DC2626"));
        ASSERT_TRUE(sinama::bekle([&] { return c.yayin().find("#dc2626") != std::string::npos; }, 20s)) << c.yayin();
        x.kapat(ana->kimlik);
        EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    }
    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    ASSERT_TRUE(etkinlige_git(x, c, *ana)) << c.tanik().dump();
    EXPECT_TRUE(bekle_oge(c, "alan", [](const std::string& m) { return m == "Kartal Spor"; })) << [&] {
        std::string r = c.yayin();
        const auto t = c.tanik();
        for (const auto& o : t["ogeler"]) if (o["tur"] == "alan") r += "\n" + o.dump();
        return r;
    }();
    EXPECT_TRUE(bekle_oge(c, "", [](const std::string& m) { return m == "Voleybol maçı"; }));
    const std::string kayit = c.yayin();
    EXPECT_NE(kayit.find("Kartal Spor"), std::string::npos) << kayit;
    EXPECT_NE(kayit.find("#dc2626"), std::string::npos) << kayit;
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

// Each score sport from a show file a previous run left: the page shows the kind and both side
// names after frames went by, and the file written on closing still holds kind, names and colours.
TEST(EtkinlikDisaridan, BesSporunAdlariVeRenkleriKalir) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    struct Spor {
        const char* kelime;
        const char* ad;
    };
    for (const Spor& spor : {Spor{"basketbol", "Basketbol maçı"}, Spor{"voleybol", "Voleybol maçı"},
                             Spor{"tenis", "Tenis maçı"}, Spor{"masa-tenisi", "Masa tenisi maçı"},
                             Spor{"puan-tablosu", "Puan tablosu"}}) {
        SCOPED_TRACE(spor.kelime);
        auto ev = std::make_shared<sinama::GeciciKlasor>();
        const std::filesystem::path veri = std::filesystem::path(ev->yol()) / "veri/Vavudevi";
        std::filesystem::create_directories(veri);
        const std::string satirlar = std::string("etkinlik\t") + spor.kelime +
                                     "\nskoradlari\tKartal Spor\tŞahin Gücü\nskorrenk\t#dc2626\t#2563eb\n";
        std::ofstream(veri / "yayin.tsv", std::ios::binary) << "vavudevi-yayin\t1\n" << satirlar;
        Calisan c(true, ev);
        const auto ana = x.bekle(1360, 860);
        ASSERT_TRUE(ana) << c.gunluk() << c.hata();
        ASSERT_TRUE(etkinlige_git(x, c, *ana)) << c.tanik().dump();
        EXPECT_TRUE(bekle_oge(c, "", [&](const std::string& m) { return m == spor.ad; })) << c.tanik().dump();
        EXPECT_TRUE(bekle_oge(c, "alan", [](const std::string& m) { return m == "Kartal Spor"; })) << c.yayin();
        EXPECT_TRUE(bekle_oge(c, "alan", [](const std::string& m) { return m == "Şahin Gücü"; })) << c.yayin();
        x.kapat(ana->kimlik);
        EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
        // What the closing wrote, line for line.
        const std::string kayit = c.yayin();
        for (const std::string& satir : {std::string("etkinlik\t") + spor.kelime + "\n",
                                        std::string("skoradlari\tKartal Spor\tŞahin Gücü\n"),
                                        std::string("skorrenk\t#dc2626\t#2563eb\n")})
            EXPECT_NE(kayit.find(satir), std::string::npos) << satir << kayit;
    }
}

// The match wizard from outside: "Futbol maçı" opens it at step 1; a home name typed on step 2 and a
// theme picked on step 4 reach the show file at once; "Maçı hazırla" on step 5 opens the live page.
TEST(EtkinlikDisaridan, SihirbazAdimAdimMaciHazirlar) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    Calisan c;
    const auto ana = etkinlikte_ac(x, c);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata() << c.tanik().dump();
    const auto var = [&](std::string_view metin) { return sinama::bekle([&] { return sayfada(c, metin); }, 7s); };
    const auto bas = [&](std::string_view tur, std::string_view metin, std::string_view sonuc) {
        return ::bas(x, c, *ana, tur, metin, [&] { return sayfada(c, sonuc); });
    };
    ASSERT_TRUE(bas("dugme", "Seç: Futbol maçı", "YENİ MAÇ · ADIM 1/5")) << c.tanik().dump();
    ASSERT_TRUE(bas("dugme", "İleri", "YENİ MAÇ · ADIM 2/5")) << c.tanik().dump();

    const auto alan = bekle_oge(c, "alan", [](const std::string& m) { return m == "Ev Sahibi"; });
    ASSERT_TRUE(alan) << c.tanik().dump();
    ASSERT_TRUE(odakla(x, c, *ana, *alan)) << c.tanik().dump();
    ASSERT_TRUE(yaz(c, "Kartal")) << odaktaki_alan(c).value_or("(odak yok)");
    ASSERT_TRUE(sinama::bekle([&] { return c.yayin().find("Kartal") != std::string::npos; }, 20s)) << c.yayin();

    ASSERT_TRUE(bas("", "4. Görünüm", "YENİ MAÇ · ADIM 4/5")) << c.tanik().dump();
    bool tema = false;
    for (int i = 0; i < 3 && !tema; ++i) {
        ASSERT_TRUE(tikla(x, c, *ana, "tema", "Gece"));
        tema = sinama::bekle([&] { return c.yayin().find("\tgece") != std::string::npos; }, 7s);
    }
    ASSERT_TRUE(tema) << c.yayin();

    ASSERT_TRUE(bas("", "5. Özet", "Kartal – Deplasman")) << c.tanik().dump();
    EXPECT_TRUE(var("Görünüm: Gece · Şerit · Sol üst"));
    const auto canlida = [&] {
        const auto t = c.tanik();
        if (!t.contains("ogeler")) return false;
        for (const auto& o : t["ogeler"])
            if (o["tur"] == "gezinme" && o["metin"] == "Canlı" && o.value("secili", false)) return true;
        return false;
    };
    bool hazir = false;
    for (int i = 0; i < 3 && !hazir; ++i) {
        ASSERT_TRUE(tikla(x, c, *ana, "dugme", "Maçı hazırla")) << c.tanik().dump();
        hazir = sinama::bekle(canlida, 7s);
    }
    EXPECT_TRUE(hazir) << c.tanik().dump();
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

// The roster from outside: two lines typed into the home side's paste area reach the show file as
// two players at "2 oyuncuyu ekle"; one press on the first player's "Sil" removes him from it and
// the page, and the other player stays.
TEST(EtkinlikDisaridan, YapistirilanKadroVeTekBasislaSilme) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    Calisan c;
    const auto ana = etkinlikte_ac(x, c);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata() << c.tanik().dump();
    const auto bas = [&](std::string_view tur, std::string_view metin, const std::function<bool()>& sonuc) {
        return ::bas(x, c, *ana, tur, metin, sonuc);
    };
    const auto gorunur = [&](std::string_view metin) { return [&c, m = std::string(metin)] { return sayfada(c, m); }; };
    const auto oyuncular = [&] {
        const std::string k = c.yayin();
        size_t n = 0;
        for (size_t p = k.find("\noyuncu\t"); p != std::string::npos; p = k.find("\noyuncu\t", p + 1)) ++n;
        return n;
    };
    ASSERT_TRUE(bas("dugme", "Seç: Futbol maçı", gorunur("YENİ MAÇ · ADIM 1/5"))) << c.tanik().dump();
    ASSERT_TRUE(bas("", "3. Kadro", gorunur("YENİ MAÇ · ADIM 3/5"))) << c.tanik().dump();
    // The home side's paste area: its tall field (open at once on an empty roster, else behind
    // "Listeden ekle…").
    const auto yapistirma_alani = [&]() -> std::optional<nlohmann::json> {
        const auto t = c.tanik();
        for (const auto& o : t.value("ogeler", nlohmann::json::array()))
            if (o["tur"] == "alan" && o["yol"] == "kurulum/ev" && o["dikdortgen"][3].get<double>() > 60) return o;
        return std::nullopt;
    };
    if (!sinama::bekle([&] { return yapistirma_alani().has_value(); }, 5s)) {
        ASSERT_TRUE(bas("dugme", "Listeden ekle…", [&] { return yapistirma_alani().has_value(); })) << c.tanik().dump();
    }
    const auto yapistirma = yapistirma_alani();
    ASSERT_TRUE(yapistirma) << c.tanik().dump();
    ASSERT_TRUE(odakla(x, c, *ana, *yapistirma)) << c.tanik().dump();
    ASSERT_TRUE(yaz(c, "9 Ali Forvet\n10 Mert")) << odaktaki_alan(c).value_or("(odak yok)");
    ASSERT_TRUE(bas("dugme", "2 oyuncuyu ekle", [&] { return oyuncular() == 2; })) << c.yayin();
    EXPECT_NE(c.yayin().find("\tAli\n"), std::string::npos) << c.yayin();
    EXPECT_NE(c.yayin().find("\tMert\n"), std::string::npos) << c.yayin();

    // The page is drawn from the store after each command: the first row's "Sil" takes Ali away.
    EXPECT_TRUE(sinama::bekle(gorunur("9 · Ali · Forvet"), 7s)) << c.tanik().dump();
    // One click, not retried: a second would take Mert too.
    ASSERT_TRUE(tikla(x, c, *ana, "dugme", "Sil")) << c.tanik().dump();
    ASSERT_TRUE(sinama::bekle([&] { return oyuncular() == 1; }, 20s)) << c.yayin();
    EXPECT_EQ(c.yayin().find("\tAli\n"), std::string::npos) << c.yayin();
    EXPECT_NE(c.yayin().find("\tMert\n"), std::string::npos) << c.yayin();
    EXPECT_TRUE(bekle_oge(c, "", [](const std::string& m) { return m.starts_with("10 · Mert"); })) << c.tanik().dump();
    EXPECT_TRUE(sinama::bekle([&] { return !sayfada(c, "9 · Ali · Forvet"); }, 7s)) << c.tanik().dump();
    EXPECT_FALSE(sayfada(c, "Emin misin? Sil"));
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}
