// Screen and window capture against a real X server: each test starts its own Xvfb (1366×768,
// with Composite, or without it for the fallback) and real clients (xterm, xdotool, import).
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/xvfb.h"
#include "yakalama/ekran.h"
#include "yakalama/sistem/ekran_x11.h"

namespace {

using namespace std::chrono_literals;

using sinama::bekle;

// An Xvfb of its own on a display number it picks itself; DISPLAY points at it while it lives.
class Sunucu {
public:
    explicit Sunucu(bool composite = true)
        : xvfb_(std::vector<std::string>{composite ? "+extension" : "-extension", "Composite"}) {
        if (xvfb_.hazir()) c_ = xcb_connect(xvfb_.ekran().c_str(), nullptr);
    }
    ~Sunucu() {
        if (c_) xcb_disconnect(c_);
    }
    bool hazir() const { return c_ && !xcb_connection_has_error(c_); }
    xcb_connection_t* c() const { return c_; }
    xcb_screen_t* ekran() const { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data; }

    // A plain window of ours: filled white, with the given border, mapped at (x, y).
    xcb_window_t pencere(int16_t x, int16_t y, uint16_t w, uint16_t h, uint16_t kenar, const std::string& ad,
                         std::optional<uint32_t> pid) {
        xcb_window_t p = xcb_generate_id(c_);
        uint32_t degerler[] = {ekran()->white_pixel, 0};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, p, ekran()->root, x, y, w, h, kenar, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          ekran()->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, degerler);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, p, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(ad.size()), ad.data());
        char makine[256] = {};
        gethostname(makine, sizeof makine - 1);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, p, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            uint32_t(std::strlen(makine)), makine);
        if (pid) {
            auto r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 11, "_NET_WM_PID"), nullptr);
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, p, r->atom, XCB_ATOM_CARDINAL, 32, 1, &*pid);
            free(r);
        }
        xcb_map_window(c_, p);
        xcb_flush(c_);
        xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        free(r);
        return p;
    }

private:
    sinama::XvfbSunucusu xvfb_;
    xcb_connection_t* c_ = nullptr;
};

std::vector<ekran::EkranSecenegi> liste_al() {
    auto [g, a] = kanal::sinirsiz<ekran::EkranListesi>();
    auto t = is_parcacigi::baslat("ekran-listesi", [g = std::move(g)]() mutable { ekran::ekran_listesi_govdesi(std::move(g)); });
    auto l = a.al(10s);
    t.katil();
    auto* liste = l ? std::get_if<std::vector<ekran::EkranSecenegi>>(&*l) : nullptr;
    return liste ? std::move(*liste) : std::vector<ekran::EkranSecenegi>{};
}

std::optional<ekran::EkranSecenegi> bul(const std::string& etiket) {
    for (auto& s : liste_al())
        if (s.etiket == etiket) return s;
    return std::nullopt;
}

// An xterm titled "deneme penceresi", waited for until the list holds it.
struct Xterm {
    std::unique_ptr<sinama::ArkaPlanSureci> sure;
    std::optional<ekran::EkranSecenegi> secenek;
    Xterm() {
        sure = std::make_unique<sinama::ArkaPlanSureci>(
            std::vector<std::string>{"xterm", "-T", "deneme penceresi", "-geometry", "80x24+200+150", "-e", "sh", "-c",
                                     "echo vavudevi; sleep 60"},
            "/dev/null", "/dev/null");
        bekle([&] { return (secenek = bul("xterm — deneme penceresi")).has_value(); });
    }
};

std::shared_ptr<const yakalama::YakalamaKaresi> son_kare(yakalama::KareYuvasi& y) { return y.kareyi_al().kare; }

#define X_GEREKLI()                                                   \
    SINAMA_ARAC_GEREKLI("Xvfb");                                      \
    Sunucu sunucu;                                                    \
    ASSERT_TRUE(sunucu.hazir())

TEST(EkranX11, ListeEkranlarVePencereler) {
    X_GEREKLI();
    SINAMA_ARAC_GEREKLI("xterm");
    sunucu.pencere(10, 10, 400, 300, 0, "kendi penceremiz", uint32_t(getpid()));
    sunucu.pencere(500, 10, 100, 100, 0, "küçük pencere", 1u);
    Xterm x;
    ASSERT_TRUE(x.secenek) << "xterm listede yok";
    auto l = liste_al();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].etiket, "Ekran 1 — 1366×768 (ana)");
    EXPECT_EQ(l[0].hedef, (ekran::EkranHedefi{0, 0}));
    EXPECT_EQ(x.secenek->hedef.tur, 1u);
    for (const auto& s : l) {
        EXPECT_EQ(s.etiket.find("kendi penceremiz"), std::string::npos);
        EXPECT_EQ(s.etiket.find("küçük pencere"), std::string::npos);
    }
}

// With no display server to ask, the listing answers with the reason instead of an empty list.
TEST(EkranX11, SunucusuzListeNedeniniSoyler) {
    sinama::OrtamDegistir ortam({{"DISPLAY", std::nullopt}});
    auto [g, a] = kanal::sinirsiz<ekran::EkranListesi>();
    auto t = is_parcacigi::baslat("ekran-listesi", [g = std::move(g)]() mutable { ekran::ekran_listesi_govdesi(std::move(g)); });
    auto l = a.al(10s);
    t.katil();
    ASSERT_TRUE(l);
    const auto* h = std::get_if<ekran::EkranListesiHatasi>(&*l);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->metin, ekran::EKRAN_SUNUCUSU_YOK);
}

TEST(EkranX11, DuranEkranTekrarSayarImlecYeniKareGetirir) {
    X_GEREKLI();
    SINAMA_ARAC_GEREKLI("xdotool");
    sunucu.pencere(300, 200, 500, 300, 0, "dolgu", uint32_t(getpid()));
    ASSERT_EQ(sinama::calistir({"xdotool", "mousemove", "100", "100"}).cikis_kodu, 0);
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    auto akis = ekran::ekrani_ac({}, yuva);
    ASSERT_TRUE(akis) << akis.hata();
    EXPECT_EQ(akis->genislik(), 1920u);
    EXPECT_EQ(akis->yukseklik(), 1078u);
    ASSERT_TRUE(bekle([&] { return son_kare(*yuva) != nullptr; }));
    std::this_thread::sleep_for(300ms);
    const uint64_t teslim0 = yuva->teslim.load(), yeni0 = yuva->kopyasiz.load();
    std::this_thread::sleep_for(3s);
    const uint64_t teslim = yuva->teslim.load() - teslim0, yeni = yuva->kopyasiz.load() - yeni0;
    EXPECT_NEAR(double(teslim), 90.0, 5.0);
    EXPECT_LE(yeni, 5u) << "a still screen is counted as repeats";
    auto once = son_kare(*yuva);
    EXPECT_EQ(once->genislik, 1920u);
    EXPECT_EQ(once->yukseklik, 1078u);

    ASSERT_EQ(sinama::calistir({"xdotool", "mousemove", "600", "400"}).cikis_kodu, 0);
    ASSERT_TRUE(bekle([&] { return yuva->kopyasiz.load() > yeni0 + yeni; }, 3s));
    std::this_thread::sleep_for(200ms);
    auto sonra = son_kare(*yuva);
    // The pictures differ only where the pointer was and where it is now.
    const double s = 1920.0 / 1366.0;
    int disarida = 0, farkli = 0;
    for (uint32_t y = 0; y < 1078; ++y)
        for (uint32_t x = 0; x < 1920; ++x) {
            size_t i = size_t(y) * 1920 + x;
            if (once->baytlar[i] == sonra->baytlar[i]) continue;
            ++farkli;
            auto yakin = [&](double px, double py) {
                // A pointer is at most 64 pixels across, drawn around its hot spot.
                return std::abs(x - px * s) <= 64 * s && std::abs(y - py * s) <= 64 * s;
            };
            if (!yakin(100, 100) && !yakin(600, 400)) ++disarida;
        }
    EXPECT_GT(farkli, 0);
    EXPECT_EQ(disarida, 0);
    akis->durdur();
    EXPECT_TRUE(akis->bitti());
}

TEST(EkranX11, KareKokPencereyleOrtusur) {
    X_GEREKLI();
    SINAMA_ARAC_GEREKLI("xterm");
    SINAMA_ARAC_GEREKLI("xdotool");
    SINAMA_ARAC_GEREKLI("import");
    SINAMA_ARAC_GEREKLI("ffmpeg");
    Xterm x;
    ASSERT_TRUE(x.secenek);
    sunucu.pencere(50, 500, 300, 200, 0, "beyaz", uint32_t(getpid()));
    ASSERT_EQ(sinama::calistir({"xdotool", "mousemove", "1365", "767"}).cikis_kodu, 0);
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    auto akis = ekran::ekrani_ac({0, 0}, yuva);
    ASSERT_TRUE(akis) << akis.hata();
    // The window and the pointer were in place before the capture started, so its first picture shows them.
    ASSERT_TRUE(bekle([&] { return son_kare(*yuva) != nullptr; }));
    auto kare = son_kare(*yuva);
    sinama::GeciciKlasor k;
    {
        std::ofstream f(k / "kare.nv12", std::ios::binary);
        f.write(reinterpret_cast<const char*>(kare->baytlar.data()), std::streamsize(kare->baytlar.size()));
    }
    auto a = sinama::calistir({"ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "nv12", "-s", "1920x1078",
                               "-color_range", "tv", "-colorspace", "bt709", "-i", (k / "kare.nv12").string(), "-vf",
                               "scale=in_color_matrix=bt709:in_range=tv,format=rgb24", (k / "kare.png").string()});
    ASSERT_EQ(a.cikis_kodu, 0) << a.hata;
    auto b = sinama::calistir({"import", "-window", "root", (k / "kok.png").string()});
    ASSERT_EQ(b.cikis_kodu, 0) << b.hata;
    auto p = sinama::calistir({"ffmpeg", "-v", "info", "-i", (k / "kare.png").string(), "-i", (k / "kok.png").string(),
                               "-lavfi", "[1]scale=1920:1078:flags=neighbor,format=rgb24[r];[0]format=rgb24[a];[a][r]psnr",
                               "-f", "null", "-"});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(p.hata, m, std::regex("average:([0-9.]+|inf)"))) << p.hata;
    double psnr = m[1] == "inf" ? 1000 : std::stod(m[1]);
    EXPECT_GE(psnr, 30.0) << p.hata;
    std::printf("PSNR %.2f dB\n", psnr);
}

TEST(EkranX11, PencereYakalamaOrtulmeyeKapanmayaDayanir) {
    X_GEREKLI();
    SINAMA_ARAC_GEREKLI("xterm");
    Xterm x;
    ASSERT_TRUE(x.secenek);
    const xcb_window_t w = x.secenek->hedef.deger;
    // The pointer stays away: xterm redraws its text cursor when the pointer enters or leaves it.
    xcb_warp_pointer(sunucu.c(), XCB_NONE, sunucu.ekran()->root, 0, 0, 0, 0, 1360, 760);
    xcb_flush(sunucu.c());
    auto g = xcb_get_geometry_reply(sunucu.c(), xcb_get_geometry(sunucu.c(), w), nullptr);
    ASSERT_TRUE(g);
    auto [bw, bh] = ekran::hedef_boyut(g->width, g->height);
    auto [cw, ch] = ekran::hedef_boyut(g->width & ~1u, g->height & ~1u);
    free(g);

    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    auto akis = ekran::ekrani_ac(x.secenek->hedef, yuva);
    ASSERT_TRUE(akis) << akis.hata();
    EXPECT_EQ(akis->genislik(), bw);
    EXPECT_EQ(akis->yukseklik(), bh);
    ASSERT_TRUE(bekle([&] { return son_kare(*yuva) != nullptr; }));
    std::this_thread::sleep_for(500ms);
    auto once = son_kare(*yuva);
    EXPECT_EQ(once->genislik, cw);
    EXPECT_EQ(once->yukseklik, ch);
    // Another window over it: the capture still shows the xterm as it was.
    sunucu.pencere(150, 100, 700, 500, 0, "örtü", uint32_t(getpid()));
    std::this_thread::sleep_for(500ms);
    auto sonra = son_kare(*yuva);
    size_t fark = 0;
    for (size_t i = 0; i < once->baytlar.size(); ++i) fark += once->baytlar[i] != sonra->baytlar[i];
    EXPECT_EQ(fark, 0u);
    // Flowing while open; the thread ends when the window closes and the count stops.
    x.sure->durdur(SIGTERM);
    ASSERT_TRUE(bekle([&] { return akis->bitti(); }, 5s));
    const uint64_t son = yuva->teslim.load();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(yuva->teslim.load(), son);
}

TEST(EkranX11, AcilisHatalari) {
    X_GEREKLI();
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    xcb_window_t w = sunucu.pencere(0, 0, 200, 200, 0, "gidecek", std::nullopt);
    xcb_destroy_window(sunucu.c(), w);
    xcb_flush(sunucu.c());
    free(xcb_get_input_focus_reply(sunucu.c(), xcb_get_input_focus(sunucu.c()), nullptr));
    auto p = ekran::ekrani_ac({1, w}, yuva);
    ASSERT_FALSE(p);
    EXPECT_EQ(p.hata(), "seçilen pencere artık yok (kapanmış olabilir) — seçiciden yeniden seç");
    auto e = ekran::ekrani_ac({0, 1}, yuva);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.hata(), "seçilen ekran bağlı değil — seçiciden yeniden seç");
    EXPECT_EQ(yuva->teslim.load(), 0u);
}

// A window of 801×601 (border 1) through Composite and through the plain-image fallback.
uint32_t pencere_kare_genisligi(bool composite) {
    Sunucu sunucu(composite);
    if (!sunucu.hazir()) return 0;
    xcb_window_t w = sunucu.pencere(20, 20, 801, 601, 1, "kırpma", std::nullopt);
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    auto akis = ekran::ekrani_ac({1, w}, yuva);
    if (!akis) return 0;
    if (!bekle([&] { return son_kare(*yuva) != nullptr; })) return 0;
    auto k = son_kare(*yuva);
    EXPECT_EQ(k->yukseklik, 1080u);
    return k->genislik;
}

TEST(EkranX11, PencereKirpmasiIkiYolda) {
    SINAMA_ARAC_GEREKLI("Xvfb");
    EXPECT_EQ(pencere_kare_genisligi(true), 1440u);
    EXPECT_EQ(pencere_kare_genisligi(false), 1438u);
}

}  // namespace
