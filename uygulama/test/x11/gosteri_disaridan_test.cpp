// Show control from outside: the program started on a seeded show file under the test's X server,
// driven with real key presses. The show file's limits hold on its first rewrite, the cheat sheet
// opens and closes by its keys and its layout settles without further input, F-keys fire their
// rules by index, PageDown runs the flow plan, and a machine without a MIDI service says so once.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::kayit_saniyesi;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;
using x11_fiksturu::oge_basliyor;
using x11_fiksturu::satirlar;

// 41 rules (the first an F1 rule whose holding screen waits an hour, so it shows as the next action),
// 35 flow steps of 5000 s, automation off, the step-back action on K, two MIDI lines for one note,
// and no input codes, so the first frame writes the file again.
std::string tohum() {
    std::string s = "vavudevi-yayin\t1\notomasyon\t0\nkisayol\tkucult\tK\n";
    s += "kural\ttus:0\tbekleme\t3600\t0\t1\n";
    for (int i = 1; i <= 40; ++i) s += "kural\tdk:" + std::to_string(i) + "\tlogo\t0\t0\t1\n";
    for (int i = 0; i < 35; ++i) s += "akis\tlogo\t5000\n";
    s += "midi\tkes\tnota\t0\t40\nmidi\tgec\tnota\t0\t40\n";
    return s;
}

bool tus(const std::string& ad) { return std::system(("xdotool key " + ad).c_str()) == 0; }

// The window's pixels once they have stood unchanged for `sure`.
std::vector<uint32_t> duran_resim(const XBaglantisi& x, const x11_fiksturu::Pencere& p,
                                  std::chrono::milliseconds sure) {
    std::vector<uint32_t> r = x.pikseller(p.kimlik, 0, 0, p.w, p.h);
    auto gorulen = std::chrono::steady_clock::now();
    EXPECT_TRUE(sinama::bekle([&] {
        auto simdi = x.pikseller(p.kimlik, 0, 0, p.w, p.h);
        if (simdi != r) {
            r = std::move(simdi);
            gorulen = std::chrono::steady_clock::now();
            return false;
        }
        return std::chrono::steady_clock::now() - gorulen >= sure;
    }));
    return r;
}

// A frame reaches the window's pixels some time after the witness that named it (the swap is
// presented by the server on its own time, the more so on a loaded machine), so two quick reads can
// both still show an earlier layout: the picture of reference is taken after a key that changes
// nothing has painted a frame, once the pixels have stood unchanged for 300 ms.
std::vector<uint32_t> oturmus_resim(const XBaglantisi& x, const Calisan& c, const x11_fiksturu::Pencere& p,
                                    const std::string& bos_tus) {
    const int kare = c.tanik()["kare"].get<int>();
    EXPECT_TRUE(tus(bos_tus));
    EXPECT_TRUE(sinama::bekle([&] { return c.tanik()["kare"].get<int>() > kare; }));
    return duran_resim(x, p, 300ms);
}

// Where two pictures of a window of width `w` differ: how many pixels, in which rows.
std::string farki(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int w) {
    if (a.size() != b.size()) return "pictures of different sizes";
    size_t n = 0;
    int ilk = -1, son = -1;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            ++n;
            if (ilk < 0) ilk = int(i) / w;
            son = int(i) / w;
        }
    return std::to_string(n) + " pixels differ, in rows " + std::to_string(ilk) + " to " + std::to_string(son);
}

TEST(GosteriDisaridan, YayinDosyasiCizelgeTuslarVeAkis) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    std::filesystem::create_directories(*ev / "veri/Vavudevi");
    std::ofstream(*ev / "veri/Vavudevi/yayin.tsv") << tohum();
    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();

    // The first frame rewrites the file: the engine's limits show in it.
    ASSERT_TRUE(sinama::bekle([&] { return !satirlar(c.yayin(), "telefon").empty(); }, 30s)) << c.yayin();
    const std::string yayin = c.yayin();
    EXPECT_EQ(satirlar(yayin, "kural").size(), 40u);
    EXPECT_EQ(satirlar(yayin, "kural").back(), "kural\tdk:39\tlogo\t0\t0\t1");
    const auto adimlar = satirlar(yayin, "akis");
    ASSERT_EQ(adimlar.size(), 30u);
    for (const auto& a : adimlar) EXPECT_EQ(a, "akis\tlogo\t3600");
    EXPECT_EQ(satirlar(yayin, "otomasyon"), std::vector<std::string>{"otomasyon\t0"});
    EXPECT_EQ(satirlar(yayin, "kisayol"), std::vector<std::string>{"kisayol\tkucult\tK"});
    EXPECT_EQ(satirlar(yayin, "midi"), std::vector<std::string>{"midi\tgec\tnota\t0\t40"});

    // The keyboard goes to the program's window.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(ana->kimlik)).c_str()), 0);
    const auto cizelge = [&] { return x11_fiksturu::panel(c.tanik(), "kisayol-cizelgesi") != nullptr; };
    const auto resim = [&] { return x.pikseller(ana->kimlik, 0, 0, ana->w, ana->h); };
    ASSERT_TRUE(sinama::bekle([&] { return oge_basliyor(c.tanik(), "30 adım hazır"); }, 30s));

    // With the step back on K, Escape is a key no action holds.
    const auto once = oturmus_resim(x, c, *ana, "Escape");
    EXPECT_FALSE(cizelge());

    // "?" opens the sheet; Escape leaves it open (the next "?" closes it) and K closes it; the window
    // then looks as before. The letter goes without Shift ("K" would send Shift+k, which is no shortcut).
    ASSERT_EQ(std::system("xdotool type '?'"), 0);
    ASSERT_TRUE(sinama::bekle(cizelge));
    EXPECT_TRUE(sinama::bekle([&] { return resim() != once; }));
    ASSERT_TRUE(tus("Escape"));
    ASSERT_EQ(std::system("xdotool type '?'"), 0);
    ASSERT_TRUE(sinama::bekle([&] { return !cizelge(); }));
    ASSERT_EQ(std::system("xdotool type '?'"), 0);
    ASSERT_TRUE(sinama::bekle(cizelge));
    ASSERT_TRUE(tus("k"));
    ASSERT_TRUE(sinama::bekle([&] { return !cizelge(); }));
    EXPECT_TRUE(sinama::bekle([&] { return resim() == once; }));

    // F2 fires nothing; F1 fires the rule stored under "tus:0" though automation is off, and a
    // second F1 cancels what still waits. Had F2 fired it, this F1 would have cancelled it.
    const auto siradaki = [&] { return oge_basliyor(c.tanik(), "Bekleme ekranı · "); };
    ASSERT_TRUE(tus("F2"));
    ASSERT_TRUE(tus("F1"));
    ASSERT_TRUE(sinama::bekle(siradaki)) << c.tanik().dump();
    ASSERT_TRUE(tus("F1"));
    ASSERT_TRUE(sinama::bekle([&] { return !siradaki(); }));

    // PageDown starts the plan, then steps it; "Bitir" ends it.
    ASSERT_TRUE(tus("Next"));
    ASSERT_TRUE(sinama::bekle([&] { return oge_basliyor(c.tanik(), "1/30 · Logo · "); }));
    ASSERT_TRUE(tus("Next"));
    ASSERT_TRUE(sinama::bekle([&] { return oge_basliyor(c.tanik(), "2/30 · Logo · "); }));
    const auto t = c.tanik();
    const auto* bitir = x11_fiksturu::oge(t, "Bitir");
    ASSERT_NE(bitir, nullptr);
    const float ppp = t["ppp"].get<float>();
    const auto& d = (*bitir)["dikdortgen"];
    ASSERT_TRUE(x.tikla(ana->kimlik, int((d[0].get<float>() + d[2].get<float>() / 2) * ppp),
                        int((d[1].get<float>() + d[3].get<float>() / 2) * ppp)));
    ASSERT_TRUE(sinama::bekle([&] { return oge_basliyor(c.tanik(), "30 adım hazır"); }));

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    // No MIDI service here: said once, however many refreshes ran.
    if (!std::filesystem::exists("/dev/snd/seq")) {
        const std::string g = c.gunluk();
        size_t n = 0;
        for (size_t i = g.find("UYARI midi: MIDI açılamadı"); i != std::string::npos;
             i = g.find("UYARI midi: MIDI açılamadı", i + 1))
            ++n;
        EXPECT_EQ(n, 1u) << g;
    }
}

// "?" and nothing after it: the sheet opens, and what it moves (the strip under it, the guide's
// next step the room left brings in) is drawn through by the program itself. The window's picture a
// second later is the settled one, the same as after a key that changes nothing.
TEST(GosteriDisaridan, CizelgeTekTuslaOturmusCizilir) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    Calisan c;
    const auto ilk = x.bekle(1360, 860);
    ASSERT_TRUE(ilk) << c.gunluk() << c.hata();
    // Placed where the whole of it fits the screen, or the program would cut it to the screen.
    XMoveResizeWindow(x.d(), ilk->kimlik, 0, 0, 1600, 1000);
    XSync(x.d(), False);
    const auto ana = x.bekle(1600, 1000);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(ana->kimlik)).c_str()), 0);
    const auto cizelge = [&] { return x11_fiksturu::panel(c.tanik(), "kisayol-cizelgesi") != nullptr; };
    // No F-key rule: F11 changes nothing.
    oturmus_resim(x, c, *ana, "F11");
    ASSERT_FALSE(cizelge());

    ASSERT_EQ(std::system("xdotool type '?'"), 0);
    ASSERT_TRUE(sinama::bekle(cizelge));
    const auto kendiliginden = duran_resim(x, *ana, 1s);
    const auto oturmus = oturmus_resim(x, c, *ana, "F11");
    ASSERT_EQ(oturmus.size(), size_t(ana->w) * size_t(ana->h)) << "the window is no longer 1600 × 1000";
    EXPECT_TRUE(cizelge());
    EXPECT_TRUE(kendiliginden == oturmus) << farki(kendiliginden, oturmus, ana->w);

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

// A video of the media library on an F1 rule: F2 fires nothing, F1 puts the video on the program,
// F1 again takes it off, and a held F1 switches again at each of X's auto-repeats.
TEST(GosteriDisaridan, FTusuMedyaVideosunuYayinaAlir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const auto veri = *ev / "veri/Vavudevi";
    std::filesystem::create_directories(veri / "varliklar");
    const auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                     "testsrc=size=160x90:rate=30:duration=1", "-c:v", "libx264", "-pix_fmt",
                                     "yuv420p", "-f", "mp4", (veri / "varliklar/a.mp4").string()},
                                    {}, 60);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\ta.mp4\ta\nkural\ttus:0\tmedya:1\t0\t0\t1\n";
    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    ASSERT_TRUE(sinama::bekle([&] { return !satirlar(c.yayin(), "telefon").empty(); }, 30s)) << c.yayin();
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(ana->kimlik)).c_str()), 0);

    // With the default keys Escape closes the cheat sheet, and the window looks as before.
    const auto cizelge = [&] { return x11_fiksturu::panel(c.tanik(), "kisayol-cizelgesi") != nullptr; };
    const auto resim = [&] { return x.pikseller(ana->kimlik, 0, 0, ana->w, ana->h); };
    const auto once = oturmus_resim(x, c, *ana, "F11");
    ASSERT_EQ(std::system("xdotool type '?'"), 0);
    ASSERT_TRUE(sinama::bekle(cizelge));
    EXPECT_TRUE(sinama::bekle([&] { return resim() != once; }));
    ASSERT_TRUE(tus("Escape"));
    ASSERT_TRUE(sinama::bekle([&] { return !cizelge(); }));
    EXPECT_TRUE(sinama::bekle([&] { return resim() == once; }));

    const auto yayinda = [&] {
        return satirlar(sinama::dosya_oku(veri / "oturum.tsv"), "program") ==
               std::vector<std::string>{"program\tvideo:a.mp4"};
    };
    // Had F2 fired F1's rule, the F1 after it would have taken the video off again.
    ASSERT_TRUE(tus("F2"));
    ASSERT_TRUE(tus("F1"));
    ASSERT_TRUE(sinama::bekle(yayinda, 30s)) << sinama::dosya_oku(veri / "oturum.tsv") << c.gunluk();
    ASSERT_TRUE(tus("F1"));
    ASSERT_TRUE(sinama::bekle([&] { return !yayinda(); }, 30s));

    // Held down, four repeats a second after a quarter second: on, off, on.
    ASSERT_EQ(std::system("xset r on && xset r rate 250 4"), 0);
    ASSERT_EQ(std::system("xdotool keydown F1"), 0);
    bool tuttu = sinama::bekle(yayinda, 30s);
    tuttu = tuttu && sinama::bekle([&] { return !yayinda(); }, 30s);
    tuttu = tuttu && sinama::bekle(yayinda, 30s);
    EXPECT_EQ(std::system("xdotool keyup F1"), 0);
    EXPECT_EQ(std::system("xset r rate"), 0);  // the server's default again, for the tests after this one
    EXPECT_TRUE(tuttu) << sinama::dosya_oku(veri / "oturum.tsv");

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}


// The holding screen by F-key rules in the "gunduz" theme, as it goes on air: with rules under
// "tus:0" (F1) and "tus:11" (F12), F2 and F11 change nothing, F1 and F12 each put it up and take
// it down. The recording carries the programme: black without a source, #FAFBFD while it is up.
TEST(GosteriDisaridan, FTuslariBeklemeEkraniniKayitta) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    std::filesystem::create_directories(*ev / "veri/Vavudevi");
    std::ofstream(*ev / "veri/Vavudevi/yayin.tsv")
        << "vavudevi-yayin\t1\ntema\tgunduz\nkural\ttus:0\tbekleme\t0\t0\t1\nkural\ttus:11\tbekleme\t0\t0\t1\n";
    x11_fiksturu::Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();

    // Without a picture or a microphone the first press arms, the second records.
    auto t = o.tikla_bekle("Kaydı başlat", [](const nlohmann::json& j) { return x11_fiksturu::oge(j, "Yine de kaydet"); });
    ASSERT_NE(x11_fiksturu::oge(t, "Yine de kaydet"), nullptr) << o.c.gunluk();
    o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const nlohmann::json& j) { return kayit_saniyesi(j).has_value(); });
    t = o.bekle([](const nlohmann::json& j) { return kayit_saniyesi(j).has_value(); }, 60s);
    ASSERT_TRUE(kayit_saniyesi(t)) << o.c.gunluk() << t.dump();
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(o.pencere)).c_str()), 0);

    // Each press is followed by two seconds of recording, read from the strip's clock.
    int saniye = *kayit_saniyesi(t);
    const auto iki_saniye = [&] {
        const int hedef = saniye + 2;
        t = o.bekle([&](const nlohmann::json& j) { return kayit_saniyesi(j).value_or(0) >= hedef; }, 60s);
        saniye = kayit_saniyesi(t).value_or(0);
        return saniye >= hedef;
    };
    ASSERT_TRUE(iki_saniye());
    ASSERT_TRUE(tus("F2"));
    ASSERT_TRUE(tus("F11"));
    ASSERT_TRUE(iki_saniye());
    for (const char* f : {"F1", "F1", "F12", "F12"}) {
        ASSERT_TRUE(tus(f));
        ASSERT_TRUE(iki_saniye()) << f;
    }
    // Finishing the file takes a while: the button comes back once it is done.
    t = o.tikla_bekle("Kaydı durdur", [](const nlohmann::json& j) { return !x11_fiksturu::oge(j, "Kaydı durdur"); });
    t = o.bekle([](const nlohmann::json& j) { return x11_fiksturu::oge(j, "Kaydı başlat") != nullptr; }, 60s);
    ASSERT_NE(x11_fiksturu::oge(t, "Kaydı başlat"), nullptr) << o.c.gunluk() << t.dump();

    std::vector<std::filesystem::path> mp4;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ev->yol()))
        if (e.path().extension() == ".mp4") mp4.push_back(e.path());
    ASSERT_EQ(mp4.size(), 1u) << o.c.gunluk();
    // Four pictures a second, each averaged down to 8 × 8; the left cell of the middle row is clear
    // of the scoreboard, the ticker and the holding screen's texts: black, near white, or between.
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", mp4[0].string(), "-vf",
                                     "fps=4,scale=8:8:flags=area", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
                                    {}, 120);
    ASSERT_EQ(r.cikis_kodu, 0) << r.hata;
    std::string dizi;
    for (size_t i = 0; i + 192 <= r.cikti.size(); i += 192) {
        const auto* p = reinterpret_cast<const unsigned char*>(r.cikti.data() + i + 4 * 8 * 3);
        const int k = p[0], y = p[1], m = p[2];
        const bool beyaz = std::abs(k - 0xFA) <= 8 && std::abs(y - 0xFB) <= 8 && std::abs(m - 0xFD) <= 8;
        const bool siyah = k < 24 && y < 24 && m < 24;
        const char c = beyaz ? 'B' : siyah ? 's' : '?';
        if (c != '?' && (dizi.empty() || dizi.back() != c)) dizi += c;
    }
    // Two spells on air, black before, between and after: F2 and F11 put nothing up.
    EXPECT_EQ(dizi, "sBsBs") << r.cikti.size() / 192 << " resim";
}

}  // namespace
