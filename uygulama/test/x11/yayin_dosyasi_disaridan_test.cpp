// The show file from outside: build/vavudevi under the test's X server on a temporary HOME. A first
// start writes the show file and a second copy on the same folder starts beside it; a full show
// file comes back line for line when the program rewrites it; seeded score-match and local-match
// lines come back through their limits; refused files are kept aside with their log lines; an
// unclean trace is reported and gone after a clean end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using x11_fiksturu::dosya_yaz;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;

std::vector<std::string> satirlar(const std::string& metin) {
    std::vector<std::string> v;
    std::istringstream s(metin);
    for (std::string l; std::getline(s, l);) v.push_back(l);
    return v;
}

bool satir_var(const std::string& metin, const std::string& satir) {
    const auto v = satirlar(metin);
    return std::find(v.begin(), v.end(), satir) != v.end();
}

// The lines of a text without those starting with `on`.
std::string satirsiz(const std::string& metin, const std::string& on) {
    std::string s;
    for (const auto& l : satirlar(metin))
        if (!l.starts_with(on)) s += l + "\n";
    return s;
}

// Files in `klasor` whose names start with `on`.
std::vector<fs::path> kenardakiler(const fs::path& klasor, const std::string& on) {
    std::vector<fs::path> v;
    std::error_code h;
    for (const auto& g : fs::directory_iterator(klasor, h))
        if (g.path().filename().string().starts_with(on)) v.push_back(g.path());
    return v;
}

TEST(YayinDosyasiDisaridan, IlkAcilisVeIkinciKopya) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    // Nothing was there: the first frame writes the defaults with the two codes it made.
    ASSERT_TRUE(sinama::bekle([&] { return c.yayin().find("\nsrt\t") != std::string::npos; }, 30s)) << c.gunluk();
    const std::string yayin = c.yayin();
    EXPECT_TRUE(yayin.starts_with("vavudevi-yayin\t1\n")) << yayin;
    EXPECT_TRUE(satir_var(yayin, "devre\t25")) << yayin;
    EXPECT_TRUE(satir_var(yayin, "takim\tev\t-\tEv Sahibi")) << yayin;
    EXPECT_TRUE(satir_var(yayin, "takim\tdep\t-\tDeplasman")) << yayin;
    EXPECT_EQ((fs::status(c.veri()).permissions() & fs::perms::all), fs::perms::owner_all);
    EXPECT_EQ((fs::status(c.veri() / "yayin.tsv").permissions() & fs::perms::all),
              fs::perms::owner_read | fs::perms::owner_write);

    // A second copy on the same folder starts as the first did and paints its own window.
    auto ortam = sinama::program_ortami(*ev);
    ortam["DISPLAY"] = std::getenv("DISPLAY");
    const fs::path tanik2 = *ev / "tanik2.json";
    ortam["VAVUDEVI_ARAYUZ_TANIGI"] = tanik2.string();
    sinama::ArkaPlanSureci ikinci({sinama::program_yolu()}, *ev / "cikti2", *ev / "hata2", -1, ortam);
    EXPECT_TRUE(sinama::bekle([&] { return fs::exists(tanik2); }, 60s)) << sinama::dosya_oku(*ev / "hata2");
    EXPECT_EQ(ikinci.bitmesini_bekle(0), -1) << sinama::dosya_oku(*ev / "hata2");
    EXPECT_EQ(ikinci.durdur(SIGTERM, 30), 0) << sinama::dosya_oku(*ev / "hata2");

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    EXPECT_FALSE(fs::exists(c.veri() / "oturum.tsv"));
}

// A show file with nearly every key and lists at their limits, its phone line left out: the program
// makes a new code, so it rewrites the file, and every other line comes back as it was.
TEST(YayinDosyasiDisaridan, DoluGosteriAynenGeriGelir) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    std::string altin = sinama::dosya_oku(fs::path(VAVUDEVI_TEST_VERISI) / "yayin_altin.tsv");
    ASSERT_FALSE(altin.empty());
    // Lines that name image or video files the temporary folder does not hold are forgotten on the
    // first frame (the logo keeps its corner); the passphrase flag needs the keyring.
    for (const char* on : {"medya\t", "cerceve\t", "ozelskor\t", "arma\t", "stinger\t", "srt_parola\t"})
        altin = satirsiz(altin, on);
    const size_t logo = altin.find("\nlogo\tust-orta\tlogo_1.png\n");
    ASSERT_NE(logo, std::string::npos);
    altin.replace(logo, std::string("\nlogo\tust-orta\tlogo_1.png\n").size(), "\nlogo\tust-orta\t-\n");
    const std::string telefonsuz = satirsiz(altin, "telefon\t");
    ASSERT_NE(telefonsuz, altin);

    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    dosya_yaz(veri / "yayin.tsv", telefonsuz);
    // The show's interface scale sizes the window: the rewritten file says the frame ran.
    Calisan c(true, ev);
    ASSERT_TRUE(sinama::bekle([&] { return c.yayin().find("\ntelefon\t0\t") != std::string::npos; }, 60s))
        << c.yayin() << c.gunluk() << c.hata();
    const std::string yazilan = c.yayin();
    EXPECT_EQ(satirsiz(yazilan, "telefon\t"), telefonsuz);
    EXPECT_TRUE(kenardakiler(veri, "yayin.tsv.bozuk").empty());
    EXPECT_EQ(c.surec->durdur(SIGTERM, 60), 0) << c.hata();
}

// Seeded score-match and local-match lines come back through their limits; a refused destination
// file is kept aside with its log line, and the last run's unclean trace is shown, then removed by
// the clean end.
TEST(YayinDosyasiDisaridan, SinirlarKenaraKonanVeIz) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    std::string gosteri = "vavudevi-yayin\t1\netkinlik\tbasketbol\nskoradlari\tKartallar\t  \nskorrenk\t#f00\tbozuk\n"
                          "turnuva\t  Bahar   Kupası \ndevre\t95\ntakim\tev\t#0af\t  Ankara   Gücü  \tist\n"
                          "takim\tdep\t-\t" + std::string(45, 'x') + "\n";
    for (int i = 1; i <= 31; ++i)
        gosteri += "oyuncu\tev\t" + std::to_string(i) + "\tFW\t0\tOyuncu " + std::to_string(i) + "\n";
    gosteri += "oyuncu\tdep\t-\t-\t0\t   \noyuncu\tdep\t7\tGK\t1\tKaleci\n";
    dosya_yaz(veri / "yayin.tsv", gosteri);
    dosya_yaz(veri / "hedefler.tsv", "vavudevi-hedefleri\t2\n");
    dosya_yaz(veri / "oturum.tsv", "iz\t1\nacik\tkamera:0\nkayit\t/tmp/yarim.mp4\n");

    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    // No code in the seeded file: the first frame writes it with new codes and the limits applied.
    ASSERT_TRUE(sinama::bekle([&] { return c.yayin().find("\ntelefon\t") != std::string::npos; }, 30s))
        << c.yayin() << c.gunluk();
    const std::string y = c.yayin();
    for (const std::string& beklenen : std::vector<std::string>{"skoradlari\tEv sahibi\tDeplasman", "skorrenk\t#ff0000\t-", "turnuva\tBahar Kupası", "devre\t90",
          "takim\tev\t#00aaff\tAnkara Gücü\tİST", "takim\tdep\t-\t" + std::string(40, 'x'),
          "oyuncu\tev\t30\tFW\t0\tOyuncu 30", "oyuncu\tdep\t7\tGK\t1\tKaleci"})
        EXPECT_TRUE(satir_var(y, beklenen)) << beklenen << "\n" << y;
    EXPECT_EQ(y.find("Oyuncu 31"), std::string::npos);
    EXPECT_EQ(y.find("oyuncu\tdep\t-"), std::string::npos);

    const auto kenar = kenardakiler(veri, "hedefler.tsv.bozuk");
    ASSERT_EQ(kenar.size(), 1u) << c.gunluk();
    EXPECT_EQ(sinama::dosya_oku(kenar[0]), "vavudevi-hedefleri\t2\n");
    EXPECT_FALSE(fs::exists(veri / "hedefler.tsv"));
    EXPECT_NE(c.gunluk().find("kenara kondu: " + kenar[0].string()), std::string::npos) << c.gunluk();
    EXPECT_TRUE(sinama::bekle([&] {
        return c.tanik().dump().find("Uygulama beklenmedik biçimde kapandı.") != std::string::npos;
    }, 30s));

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    EXPECT_FALSE(fs::exists(veri / "oturum.tsv"));
}

// A one-player sport's score match keeps its default player names when a saved name is blank.
TEST(YayinDosyasiDisaridan, BireyselSporunVarsayilanAdlari) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    dosya_yaz(veri / "yayin.tsv", "vavudevi-yayin\t1\netkinlik\ttenis\nskoradlari\tNadal\t \n");
    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("\ntelefon\t") != std::string::npos; }, 30s)) << c.gunluk();
    EXPECT_TRUE(satir_var(c.yayin(), "skoradlari\t1. Oyuncu\t2. Oyuncu")) << c.yayin();
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

// A show file the reader refuses is kept aside before anything writes, with its line number in the
// log; the program opens on the defaults and writes them.
TEST(YayinDosyasiDisaridan, ReddedilenGosteriKenaraKonur) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    const std::string bozuk = "vavudevi-yayin\t1\netkinlik\tfutbol\nduyuru\n";
    dosya_yaz(veri / "yayin.tsv", bozuk);
    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    const auto kenar = kenardakiler(veri, "yayin.tsv.bozuk");
    ASSERT_EQ(kenar.size(), 1u) << c.gunluk();
    EXPECT_EQ(sinama::dosya_oku(kenar[0]), bozuk);
    EXPECT_NE(c.gunluk().find("yayin.tsv reddedildi (satır 3); kenara kondu: " + kenar[0].string()), std::string::npos)
        << c.gunluk();
    EXPECT_TRUE(sinama::bekle([&] { return satir_var(c.yayin(), "devre\t25"); }, 30s)) << c.yayin();
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

// Random bytes as the show file, then as the destinations file: the window opens on defaults and
// its first frames say that the file was refused and where it was kept, byte for byte.
TEST(YayinDosyasiDisaridan, ReddedilenDosyaPenceredeSoylenir) {
    struct Durum {
        std::string dosya;
        std::string bas;
    };
    for (const Durum& d : {Durum{"yayin.tsv", "❌ Yayın ayarları okunamadı"},
                           Durum{"hedefler.tsv", "❌ Hedefler dosyası okunamadı"}}) {
        XBaglantisi x;
        ASSERT_NE(x.d(), nullptr);
        auto ev = std::make_shared<sinama::GeciciKlasor>();
        const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
        std::string rastgele(4096, '\0');
        std::mt19937 uretec(72);
        for (char& b : rastgele) b = char(uretec());
        dosya_yaz(veri / d.dosya, rastgele);
        Calisan c(true, ev);
        const auto ana = x.bekle(1360, 860);
        ASSERT_TRUE(ana) << d.dosya << c.gunluk() << c.hata();
        // The first witness that shows the notice; the first frames are painted before the window shows.
        std::string metin;
        sinama::bekle([&] {
            const auto t = c.tanik();
            if (t.contains("ogeler"))
                for (const auto& o : t["ogeler"])
                    if (o.value("metin", "").starts_with(d.bas)) metin = o.value("metin", "");
            return !metin.empty();
        }, 10s);
        const auto kenar = kenardakiler(veri, d.dosya + ".bozuk");
        ASSERT_EQ(kenar.size(), 1u) << d.dosya << c.gunluk();
        EXPECT_EQ(sinama::dosya_oku(kenar[0]), rastgele) << d.dosya;
        EXPECT_NE(metin.find("«" + kenar[0].string() + "»"), std::string::npos) << d.dosya << ": " << metin;
        x.kapat(ana->kimlik);
        EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    }
}


// A destinations file that cannot be read (a folder at its name), in a Turkish and an English show:
// the first frames give the reason with the system's text alone, and the log line still says what
// failed, in Turkish.
TEST(YayinDosyasiDisaridan, OkunamayanHedefDosyasiSistemMetniyle) {
    const std::string sistem = std::strerror(EISDIR);
    for (const bool ingilizce : {false, true}) {
        SCOPED_TRACE(ingilizce ? "en" : "tr");
        XBaglantisi x;
        ASSERT_NE(x.d(), nullptr);
        auto ev = std::make_shared<sinama::GeciciKlasor>();
        const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
        fs::create_directories(veri / "hedefler.tsv" / "ic");
        if (ingilizce) dosya_yaz(veri / "yayin.tsv", "vavudevi-yayin\t1\netkinlik\tfutbol\ndil\ten\n");
        const std::string bas = ingilizce ? "❌ Couldn't read the destinations file" : "❌ Hedefler dosyası okunamadı";
        Calisan c(true, ev);
        const auto ana = x.bekle(1360, 860);
        ASSERT_TRUE(ana) << c.gunluk() << c.hata();
        std::string metin;
        sinama::bekle([&] {
            const auto t = c.tanik();
            if (t.contains("ogeler"))
                for (const auto& o : t["ogeler"])
                    if (o.value("metin", "").starts_with(bas)) metin = o.value("metin", "");
            return !metin.empty();
        }, 10s);
        const auto kenar = kenardakiler(veri, "hedefler.tsv.bozuk");
        ASSERT_EQ(kenar.size(), 1u) << c.gunluk();
        EXPECT_EQ(metin, ingilizce ? "❌ Couldn't read the destinations file (" + sistem +
                                         "); the file was kept as «" + kenar[0].string() +
                                         "» and the destination list started empty."
                                   : "❌ Hedefler dosyası okunamadı (" + sistem + "); dosya «" +
                                         kenar[0].string() + "» olarak saklandı, hedef listesi boş başladı.");
        EXPECT_NE(c.gunluk().find("hedefler.tsv reddedildi (okunamadı: " + sistem + "); kenara kondu: " +
                                  kenar[0].string() + "\n"),
                  std::string::npos)
            << c.gunluk();
        x.kapat(ana->kimlik);
        EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    }
}

}  // namespace
