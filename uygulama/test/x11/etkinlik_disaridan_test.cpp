// The Etkinlik page from outside, as an operator uses it: the kind picked on the page, a side's
// name typed and a jersey colour clicked reach the show file, and after a restart the score page
// shows them again. gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using x11_fiksturu::Oturum;

// The first element of `tur` (any when empty) whose text passes `kosul`.
Oturum::Bulucu ogesi(std::string tur, std::function<bool(const std::string&)> kosul) {
    return [tur = std::move(tur), kosul = std::move(kosul)](const json& t) -> const json* {
        if (!t.contains("ogeler")) return nullptr;
        for (const auto& o : t["ogeler"])
            if ((tur.empty() || o["tur"] == tur) && kosul(o["metin"].get<std::string>())) return &o;
        return nullptr;
    };
}
Oturum::Bulucu metinli(std::string tur, std::string metin) {
    return ogesi(std::move(tur), [metin = std::move(metin)](const std::string& m) { return m == metin; });
}
// The witness condition that an element with exactly this text is shown.
std::function<bool(const json&)> gorunur(std::string metin) {
    return [metin = std::move(metin)](const json& t) { return x11_fiksturu::oge(t, metin) != nullptr; };
}

// The text of the field that has the keyboard, or none.
std::optional<std::string> odaktaki_alan(const json& t) {
    for (const auto& o : t.value("ogeler", json::array()))
        if (o["tur"] == "alan" && o["secili"] == true) return o["metin"].get<std::string>();
    return std::nullopt;
}

// "Hazırlık" in the top bar opens its first page, Etkinlik; each pressed once its place has settled.
bool etkinlige_git(Oturum& o) {
    const auto etkinlik = [](bool secili) {
        return [secili](const json& t) {
            for (const auto& e : t.value("ogeler", json::array()))
                if (e["tur"] == "gezinme" && e["metin"] == "Etkinlik" && (!secili || e.value("secili", false))) return true;
            return false;
        };
    };
    return etkinlik(false)(o.tikla_bekle("Hazırlık", etkinlik(false), "gezinme")) &&
           etkinlik(true)(o.tikla_bekle("Etkinlik", etkinlik(true), "gezinme"));
}

// Clicks the field `bul` finds, once, and waits until a field has the keyboard.
bool odakla(Oturum& o, const Oturum::Bulucu& bul) {
    return odaktaki_alan(o.bulup_tikla(bul, [](const json& t) { return odaktaki_alan(t).has_value(); })).has_value();
}

// Replaces the focused field's text as a typist does: End and one Backspace per character, then
// the text (a line break as Return), each key sent once; true when the field holds `hedef`.
bool yaz(Oturum& o, const std::string& hedef) {
    const auto simdiki = o.bekle([](const json& t) { return odaktaki_alan(t).has_value(); });
    const auto metin = odaktaki_alan(simdiki);
    if (!metin) return false;
    size_t harf = 0;
    for (unsigned char b : *metin) harf += (b & 0xC0) != 0x80;
    std::string silme = "xdotool key --delay 30 End";
    for (size_t i = 0; i < harf; ++i) silme += " BackSpace";
    if (harf && std::system(silme.c_str()) != 0) return false;
    if (odaktaki_alan(o.bekle([](const json& t) { return odaktaki_alan(t) == std::string(); })) != std::string())
        return false;
    for (size_t bas = 0; bas <= hedef.size();) {
        const size_t son = std::min(hedef.find('\n', bas), hedef.size());
        if (son > bas && std::system(("xdotool type --delay 30 -- '" + hedef.substr(bas, son - bas) + "'").c_str()) != 0)
            return false;
        if (son < hedef.size() && std::system("xdotool key Return") != 0) return false;
        bas = son + 1;
    }
    const auto t = o.bekle([&](const json& j) { return odaktaki_alan(j) == hedef; });
    if (odaktaki_alan(t) == hedef) return true;
    std::fprintf(stderr, "typed '%s', the field holds '%s'\n", hedef.c_str(), odaktaki_alan(t).value_or("(no focus)").c_str());
    return false;
}

// Closes the window as the operator does and waits for a clean exit.
int kapat(Oturum& o) {
    o.x.kapat(o.pencere);
    o.pencere = 0;
    return o.c.surec->bitmesini_bekle(60);
}

TEST(EtkinlikDisaridan, SkorMacininAdiVeRengiYenidenBaslamadaKalir) {
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const auto kayitta = [&](Oturum& o, std::string metin) {
        return [&o, metin = std::move(metin)](const json&) { return o.c.yayin().find(metin) != std::string::npos; };
    };
    {
        Oturum o(ev);
        ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
        ASSERT_TRUE(etkinlige_git(o)) << o.c.tanik().dump();
        o.tikla_bekle("Seç: Voleybol maçı", kayitta(o, "voleybol"), "dugme");
        ASSERT_NE(o.c.yayin().find("voleybol"), std::string::npos) << o.c.yayin() << o.c.gunluk();

        // The home side's name field holds the default name copied in; replace it.
        ASSERT_TRUE(odakla(o, ogesi("alan", [](const std::string& m) { return !m.empty(); }))) << o.c.tanik().dump();
        ASSERT_TRUE(yaz(o, "Kartal Spor"));
        ASSERT_TRUE(sinama::bekle([&] { return o.c.yayin().find("Kartal Spor") != std::string::npos; }, 20s))
            << o.c.yayin();
        o.tikla_bekle("#DC2626", kayitta(o, "#dc2626"), "renk");
        ASSERT_NE(o.c.yayin().find("#dc2626"), std::string::npos) << o.c.yayin();
        EXPECT_EQ(kapat(o), 0) << o.c.hata();
    }
    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    ASSERT_TRUE(etkinlige_git(o)) << o.c.tanik().dump();
    auto t = o.bekle([](const json& j) { return ogesi("alan", [](const std::string& m) { return m == "Kartal Spor"; })(j); });
    EXPECT_TRUE(ogesi("alan", [](const std::string& m) { return m == "Kartal Spor"; })(t)) << [&] {
        std::string r = o.c.yayin();
        for (const auto& e : t.value("ogeler", json::array())) if (e["tur"] == "alan") r += "\n" + e.dump();
        return r;
    }();
    EXPECT_TRUE(gorunur("Voleybol maçı")(o.bekle(gorunur("Voleybol maçı"))));
    const std::string kayit = o.c.yayin();
    EXPECT_NE(kayit.find("Kartal Spor"), std::string::npos) << kayit;
    EXPECT_NE(kayit.find("#dc2626"), std::string::npos) << kayit;
    EXPECT_EQ(kapat(o), 0) << o.c.hata();
}

// Each score sport from a show file a previous run left: the page shows the kind and both side
// names after frames went by, and the file written on closing still holds kind, names and colours.
TEST(EtkinlikDisaridan, BesSporunAdlariVeRenkleriKalir) {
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
        Oturum o(ev);
        ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
        ASSERT_TRUE(etkinlige_git(o)) << o.c.tanik().dump();
        for (const auto& [tur, metin] : {std::pair{"", spor.ad}, {"alan", "Kartal Spor"}, {"alan", "Şahin Gücü"}}) {
            const auto bul = metinli(tur, metin);
            EXPECT_NE(bul(o.bekle([&](const json& j) { return bul(j) != nullptr; })), nullptr) << metin << o.c.yayin();
        }
        EXPECT_EQ(kapat(o), 0) << o.c.hata();
        // What the closing wrote, line for line.
        const std::string kayit = o.c.yayin();
        for (const std::string& satir : {std::string("etkinlik\t") + spor.kelime + "\n",
                                        std::string("skoradlari\tKartal Spor\tŞahin Gücü\n"),
                                        std::string("skorrenk\t#dc2626\t#2563eb\n")})
            EXPECT_NE(kayit.find(satir), std::string::npos) << satir << kayit;
    }
}

// The match wizard from outside: "Futbol maçı" opens it at step 1; a home name typed on step 2 and a
// theme picked on step 4 reach the show file at once; "Maçı hazırla" on step 5 opens the live page.
TEST(EtkinlikDisaridan, SihirbazAdimAdimMaciHazirlar) {
    Oturum o;
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    ASSERT_TRUE(etkinlige_git(o)) << o.c.tanik().dump();
    // Each button pressed once its place has settled; true once `sonuc` shows.
    const auto bas = [&](std::string_view tur, std::string_view metin, std::string sonuc) {
        return gorunur(sonuc)(o.tikla_bekle(metin, gorunur(sonuc), tur));
    };
    ASSERT_TRUE(bas("dugme", "Seç: Futbol maçı", "YENİ MAÇ · ADIM 1/5"));
    ASSERT_TRUE(bas("dugme", "İleri", "YENİ MAÇ · ADIM 2/5"));

    ASSERT_TRUE(odakla(o, metinli("alan", "Ev Sahibi"))) << o.c.tanik().dump();
    ASSERT_TRUE(yaz(o, "Kartal"));
    ASSERT_TRUE(sinama::bekle([&] { return o.c.yayin().find("Kartal") != std::string::npos; }, 20s)) << o.c.yayin();

    ASSERT_TRUE(bas("", "4. Görünüm", "YENİ MAÇ · ADIM 4/5"));
    o.tikla_bekle("Gece", [&](const json&) { return o.c.yayin().find("\tgece") != std::string::npos; }, "tema");
    ASSERT_NE(o.c.yayin().find("\tgece"), std::string::npos) << o.c.yayin();

    ASSERT_TRUE(bas("", "5. Özet", "Kartal – Deplasman"));
    EXPECT_TRUE(gorunur("Görünüm: Gece · Şerit · Sol üst")(o.bekle(gorunur("Görünüm: Gece · Şerit · Sol üst"))));
    const auto canlida = [](const json& t) {
        for (const auto& e : t.value("ogeler", json::array()))
            if (e["tur"] == "gezinme" && e["metin"] == "Canlı" && e.value("secili", false)) return true;
        return false;
    };
    EXPECT_TRUE(canlida(o.tikla_bekle("Maçı hazırla", canlida, "dugme")));
    EXPECT_EQ(kapat(o), 0) << o.c.hata();
}

// The roster from outside: two lines typed into the home side's paste area reach the show file as
// two players at "2 oyuncuyu ekle"; one press on the first player's "Sil" removes him from it and
// the page, and the other player stays.
TEST(EtkinlikDisaridan, YapistirilanKadroVeTekBasislaSilme) {
    Oturum o;
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    ASSERT_TRUE(etkinlige_git(o)) << o.c.tanik().dump();
    const auto oyuncular = [&] {
        const std::string k = o.c.yayin();
        size_t n = 0;
        for (size_t p = k.find("\noyuncu\t"); p != std::string::npos; p = k.find("\noyuncu\t", p + 1)) ++n;
        return n;
    };
    ASSERT_TRUE(gorunur("YENİ MAÇ · ADIM 1/5")(o.tikla_bekle("Seç: Futbol maçı", gorunur("YENİ MAÇ · ADIM 1/5"), "dugme")));
    ASSERT_TRUE(gorunur("YENİ MAÇ · ADIM 3/5")(o.tikla_bekle("3. Kadro", gorunur("YENİ MAÇ · ADIM 3/5"))));
    // The home side's paste area: its tall field (open at once on an empty roster, else behind
    // "Listeden ekle…").
    const Oturum::Bulucu yapistirma_alani = [](const json& t) -> const json* {
        if (!t.contains("ogeler")) return nullptr;
        for (const auto& e : t["ogeler"])
            if (e["tur"] == "alan" && e["yol"] == "kurulum/ev" && e["dikdortgen"][3].get<double>() > 60) return &e;
        return nullptr;
    };
    const auto alan_var = [&](const json& t) { return yapistirma_alani(t) != nullptr; };
    if (!alan_var(o.bekle(alan_var, 5s))) {
        ASSERT_TRUE(alan_var(o.tikla_bekle("Listeden ekle…", alan_var, "dugme")));
    }
    ASSERT_TRUE(odakla(o, yapistirma_alani)) << o.c.tanik().dump();
    ASSERT_TRUE(yaz(o, "9 Ali Forvet\n10 Mert"));
    o.tikla_bekle("2 oyuncuyu ekle", [&](const json&) { return oyuncular() == 2; }, "dugme");
    ASSERT_EQ(oyuncular(), 2u) << o.c.yayin();
    EXPECT_NE(o.c.yayin().find("\tAli\n"), std::string::npos) << o.c.yayin();
    EXPECT_NE(o.c.yayin().find("\tMert\n"), std::string::npos) << o.c.yayin();

    // The page is drawn from the store after each command: the first row's "Sil" takes Ali away.
    EXPECT_TRUE(gorunur("9 · Ali · Forvet")(o.bekle(gorunur("9 · Ali · Forvet"))));
    // One click: a second would take Mert too.
    o.tikla_bekle("Sil", [&](const json&) { return oyuncular() == 1; }, "dugme");
    ASSERT_EQ(oyuncular(), 1u) << o.c.yayin();
    EXPECT_EQ(o.c.yayin().find("\tAli\n"), std::string::npos) << o.c.yayin();
    EXPECT_NE(o.c.yayin().find("\tMert\n"), std::string::npos) << o.c.yayin();
    const auto mert = ogesi("", [](const std::string& m) { return m.starts_with("10 · Mert"); });
    EXPECT_NE(mert(o.bekle([&](const json& j) { return mert(j) != nullptr; })), nullptr) << o.c.tanik().dump();
    const auto t = o.bekle([](const json& j) { return !gorunur("9 · Ali · Forvet")(j); });
    EXPECT_FALSE(gorunur("9 · Ali · Forvet")(t)) << t.dump();
    EXPECT_FALSE(gorunur("Emin misin? Sil")(t));
    EXPECT_EQ(kapat(o), 0) << o.c.hata();
}

}  // namespace

namespace {

// The data-source row's box in window pixels: its caption and its choices.
std::optional<std::array<int, 4>> kaynak_satiri(const json& t) {
    const json* baslik = x11_fiksturu::oge(t, "VERİ KAYNAĞI");
    const json* son = x11_fiksturu::oge(t, "Başka sistem (JSON adresi)");
    if (!baslik || !son || !t.contains("ppp")) return std::nullopt;
    const float ppp = t["ppp"].get<float>();
    const auto& a = (*baslik)["dikdortgen"];
    const auto& b = (*son)["dikdortgen"];
    const float x0 = a[0].get<float>(), x1 = b[0].get<float>() + b[2].get<float>();
    const float y0 = std::min(a[1].get<float>(), b[1].get<float>());
    const float y1 = std::max(a[1].get<float>() + a[3].get<float>(), b[1].get<float>() + b[3].get<float>());
    return std::array<int, 4>{int(x0 * ppp), int(y0 * ppp), int((x1 - x0) * ppp), int((y1 - y0) * ppp)};
}

// The page content's first text and its top, in points.
std::optional<std::pair<std::string, float>> sayfanin_ilki(const json& t) {
    for (const auto& e : t.value("ogeler", json::array()))
        if (e.value("panel", "") == "sayfa" && !e.value("metin", "").empty())
            return std::pair{e["metin"].get<std::string>(), e["dikdortgen"][1].get<float>()};
    return std::nullopt;
}

// Scrolled to its end with the wheel, the event page keeps its data-source row where it was: the
// same place in the witness and the same pixels in the window, while the match content moved up.
TEST(EtkinlikDisaridan, KaydirilincaVeriKaynagiSatiriYerinde) {
    Oturum o;
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    // A low window, so the page has more than it shows.
    o.x.boyutlandir(o.pencere, 1360, 700);
    ASSERT_TRUE(etkinlige_git(o)) << o.c.tanik().dump();
    json t = o.bekle([](const json& j) { return kaynak_satiri(j) && sayfanin_ilki(j) && x11_fiksturu::panel(j, "sayfa"); });
    ASSERT_TRUE(kaynak_satiri(t) && sayfanin_ilki(t)) << t.dump();
    // The pointer rests on the page, away from the row, and the frames settle.
    const auto& sayfa = (*x11_fiksturu::panel(t, "sayfa"))["dikdortgen"];
    const float ppp = t["ppp"].get<float>();
    const int px = int((sayfa[0].get<float>() + sayfa[2].get<float>() / 2) * ppp);
    const int py = int((sayfa[1].get<float>() + sayfa[3].get<float>() / 2) * ppp);
    ASSERT_TRUE(o.x.imlec(o.pencere, px, py));
    std::this_thread::sleep_for(1s);
    t = o.bekle([](const json& j) { return !j.value("hemen", false) && kaynak_satiri(j).has_value(); });
    const auto kutu = kaynak_satiri(t);
    const auto ilk = sayfanin_ilki(t);
    ASSERT_TRUE(kutu && ilk);
    const auto once = o.x.pikseller(o.pencere, (*kutu)[0], (*kutu)[1], (*kutu)[2], (*kutu)[3]);
    ASSERT_FALSE(once.empty());

    ASSERT_EQ(std::system("xdotool click --repeat 40 --delay 15 5"), 0);
    const auto kaydi = [&](const json& j) {
        for (const auto& e : j.value("ogeler", json::array()))
            if (e.value("panel", "") == "sayfa" && e.value("metin", "") == ilk->first)
                return e["dikdortgen"][1].get<float>() < ilk->second - 40;
        return true;  // scrolled out of the page's list
    };
    t = o.bekle([&](const json& j) { return kaydi(j) && !j.value("hemen", false); });
    ASSERT_TRUE(kaydi(t)) << "the page did not scroll: " << t.dump().substr(0, 4000);
    std::this_thread::sleep_for(500ms);
    t = o.bekle([](const json& j) { return !j.value("hemen", false) && kaynak_satiri(j).has_value(); });
    ASSERT_TRUE(kaynak_satiri(t));
    EXPECT_EQ(*kaynak_satiri(t), *kutu) << "the row moved in the witness";
    const auto sonra = o.x.pikseller(o.pencere, (*kutu)[0], (*kutu)[1], (*kutu)[2], (*kutu)[3]);
    ASSERT_EQ(sonra.size(), once.size());
    size_t farkli = 0;
    for (size_t i = 0; i < once.size(); ++i) farkli += once[i] != sonra[i];
    EXPECT_EQ(farkli, 0u) << "of " << once.size() << " pixels of the row";
}

}  // namespace
