// The programme output window on two displays: an Xorg server of the test's own with the dummy
// driver, DUMMY0 at 1920×1080 and DUMMY1 at 1280×720 right of it. The main window sits on the first.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <chrono>

#include "ortak/ceviri.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "sinama/xvfb.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/kare/kare_isle.h"

namespace {

using namespace std::chrono_literals;

class KuklaXorg {
public:
    KuklaXorg() {
        if (sinama::arac_bul("Xorg").empty()) return;
        std::ofstream(k_ / "xorg.conf") << "Section \"Device\"\n Identifier \"kukla\"\n Driver \"dummy\"\n"
                                           " VideoRam 256000\nEndSection\n"
                                           "Section \"Monitor\"\n Identifier \"ekran\"\n HorizSync 5.0 - 1000.0\n"
                                           " VertRefresh 5.0 - 200.0\nEndSection\n"
                                           "Section \"Screen\"\n Identifier \"perde\"\n Device \"kukla\"\n"
                                           " Monitor \"ekran\"\n DefaultDepth 24\n SubSection \"Display\"\n"
                                           "  Depth 24\n  Virtual 3200 1080\n EndSubSection\nEndSection\n";
        std::filesystem::create_directories(k_ / "bos");
        int boru[2];
        if (pipe(boru) != 0) return;
        surec_ = std::make_unique<sinama::ArkaPlanSureci>(
            std::vector<std::string>{"Xorg", "-displayfd", "3", "-config", (k_ / "xorg.conf").string(), "-configdir",
                                     (k_ / "bos").string(), "-logfile", (k_ / "xorg.log").string(), "-noreset",
                                     "-nolisten", "tcp"},
            k_ / "cikti", k_ / "hata", boru[1]);
        close(boru[1]);
        const std::string numara = sinama::ekran_numarasini_oku(boru[0]);
        if (!surec_->calisiyor() || numara.empty()) return;
        ekran_ = ":" + numara;
        if (const char* e = std::getenv("DISPLAY")) onceki_ = e;
        setenv("DISPLAY", ekran_.c_str(), 1);
    }
    ~KuklaXorg() {
        if (onceki_) setenv("DISPLAY", onceki_->c_str(), 1);
    }
    bool hazir() const { return !ekran_.empty(); }
    std::string gunluk() const { return sinama::dosya_oku(k_ / "xorg.log"); }

private:
    sinama::GeciciKlasor k_;
    std::unique_ptr<sinama::ArkaPlanSureci> surec_;
    std::string ekran_;
    std::optional<std::string> onceki_;
};

bool xrandr(const std::vector<std::string>& a) {
    std::vector<std::string> argv{"xrandr"};
    argv.insert(argv.end(), a.begin(), a.end());
    return sinama::calistir(argv, {}, 30).cikis_kodu == 0;
}

// DUMMY0 at 1920×1080 and DUMMY1 at 1280×720 right of it.
::testing::AssertionResult iki_ekran_kur() {
    if (!xrandr({"--output", "DUMMY0", "--mode", "1920x1080", "--pos", "0x0"}) ||
        !xrandr({"--addmode", "DUMMY1", "1280x720"}) ||
        !xrandr({"--output", "DUMMY1", "--mode", "1280x720", "--right-of", "DUMMY0"}))
        return ::testing::AssertionFailure() << sinama::calistir({"xrandr"}, {}, 30).cikti;
    // A full query makes the server poll its outputs; the window library reads only the current state.
    if (!xrandr({"--query"})) return ::testing::AssertionFailure() << "xrandr --query";
    return ::testing::AssertionSuccess();
}

// The main window up and built enough for the frame, on the first display.
::testing::AssertionResult ana_pencereyi_kur(UygulamaDurumu& d) {
    auto p = pencere::AnaPencere::olustur(1.0f);
    if (!p) return ::testing::AssertionFailure() << p.hata();
    d.ana_pencere = std::move(p).deger();
    if (auto h = d.ana_pencere->gl_kur()) return ::testing::AssertionFailure() << *h;
    d.ana_pencere->arayuz_baglami_olustur();
    if (auto h = d.ana_pencere->arka_uclari_kur()) return ::testing::AssertionFailure() << *h;
    d.kurulu = true;
    SDL_ShowWindow(d.ana_pencere->sdl());
    if (SDL_GetWindowDisplayIndex(d.ana_pencere->sdl()) != 0) return ::testing::AssertionFailure() << "not on display 1";
    return ::testing::AssertionSuccess();
}

TEST(CikisPenceresi, IkiEkranPenceredeVeRetler) {
    KuklaXorg x;
    ASSERT_TRUE(x.hazir()) << x.gunluk();
    ASSERT_TRUE(iki_ekran_kur());
    ceviri::linux_tablosunu_kur();

    auto dongu = pencere::olay_dongusunu_kur();
    ASSERT_TRUE(dongu) << dongu.hata();
    ASSERT_EQ(SDL_GetNumVideoDisplays(), 2) << sinama::calistir({"xrandr"}, {}, 30).cikti;
    {
        UygulamaDurumu d;
        ASSERT_TRUE(ana_pencereyi_kur(d));

        EXPECT_EQ(pencere::ekran_etiketleri(*d.ana_pencere),
                  (std::vector<pencere::EkranEtiketi>{{0, "Ekran 1 DUMMY0 (1920×1080) · bu pencere"},
                                                      {1, "Ekran 2 DUMMY1 (1280×720)"}}));

        // Display 2: borderless over the whole second display, painted by the frame.
        pencere::program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(), pencere::CikisKipi::Ekran, 1);
        ASSERT_TRUE(d.program_cikisi.pencere) << d.kaynak_bildirimi.value_or("");
        SDL_Window* w = d.program_cikisi.pencere->sdl();
        int px = 0, py = 0, gen = 0, yuk = 0;
        SDL_GetWindowPosition(w, &px, &py);
        SDL_GetWindowSize(w, &gen, &yuk);
        EXPECT_EQ(px, 1920);
        EXPECT_EQ(py, 0);
        EXPECT_EQ(gen, 1280);
        EXPECT_EQ(yuk, 720);
        EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_BORDERLESS);
        EXPECT_EQ(d.program_cikisi.kip, pencere::CikisKipi::Ekran);
        kare_isle(d);

        // Display 1 holds the main window; display 3 does not exist. Each refusal closes the open one.
        pencere::program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(), pencere::CikisKipi::Ekran, 0);
        EXPECT_FALSE(d.program_cikisi.pencere);
        EXPECT_EQ(d.kaynak_bildirimi, "❌ Program çıkışı Vavudevi ile aynı ekrana tam ekran verilemez — başka ekran "
                                      "ya da \"Pencerede\" seç.");
        pencere::program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(), pencere::CikisKipi::Ekran, 2);
        EXPECT_FALSE(d.program_cikisi.pencere);
        EXPECT_EQ(d.kaynak_bildirimi, "❌ Program çıkışı: 3. ekran artık bağlı değil.");

        // In a window: 960 × 540, titled, closed by Escape through the event handler.
        d.bekleyen_program_cikisi = pencere::ProgramCikisIstegi{pencere::CikisKipi::Pencerede, 0};
        SDL_Event olay{};
        olay.type = SDL_WINDOWEVENT;
        olay.window.event = SDL_WINDOWEVENT_EXPOSED;
        olay.window.windowID = d.ana_pencere->kimlik();
        EXPECT_FALSE(pencere::uygulama_olayi_isle(*dongu, d, olay));
        ASSERT_TRUE(d.program_cikisi.pencere);
        EXPECT_FALSE(d.bekleyen_program_cikisi);
        w = d.program_cikisi.pencere->sdl();
        SDL_GetWindowSize(w, &gen, &yuk);
        EXPECT_EQ(gen, 960);
        EXPECT_EQ(yuk, 540);
        EXPECT_STREQ(SDL_GetWindowTitle(w), "Program çıkışı");
        kare_isle(d);
        olay = {};
        olay.type = SDL_KEYDOWN;
        olay.key.state = SDL_PRESSED;
        olay.key.keysym.sym = SDLK_ESCAPE;
        olay.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        olay.key.windowID = d.program_cikisi.pencere->kimlik();
        EXPECT_FALSE(pencere::uygulama_olayi_isle(*dongu, d, olay));
        EXPECT_FALSE(d.program_cikisi.pencere);
        EXPECT_EQ(d.program_cikisi.kip, pencere::CikisKipi::Kapali);
        kare_isle(d);
    }
    SDL_Quit();
}

// A second display switched off while the program runs: the server tells of it, the output menu no
// longer offers it, and a request for it (the menu drawn before the change) says it is gone and
// opens nothing. Switched on again, it is offered and opens where it stands.
TEST(CikisPenceresi, KapatilanEkranMenudenCikar) {
    KuklaXorg x;
    ASSERT_TRUE(x.hazir()) << x.gunluk();
    ASSERT_TRUE(iki_ekran_kur());
    ceviri::linux_tablosunu_kur();

    auto dongu = pencere::olay_dongusunu_kur();
    ASSERT_TRUE(dongu) << dongu.hata();
    {
        UygulamaDurumu d;
        ASSERT_TRUE(ana_pencereyi_kur(d));
        kare_isle(d);
        ASSERT_EQ(pencere::ekran_etiketleri(*d.ana_pencere),
                  (std::vector<pencere::EkranEtiketi>{{0, "Ekran 1 DUMMY0 (1920×1080) · bu pencere"},
                                                      {1, "Ekran 2 DUMMY1 (1280×720)"}}));
        // What the window events of the start asked for is drawn; then only the display's change.
        SDL_Event e;
        while (SDL_PollEvent(&e)) pencere::uygulama_olayi_isle(*dongu, d, e);
        kare_isle(d);
        d.cizim_istendi = false;

        ASSERT_TRUE(xrandr({"--output", "DUMMY1", "--off"}));
        EXPECT_TRUE(sinama::bekle([&] {
            while (SDL_PollEvent(&e)) pencere::uygulama_olayi_isle(*dongu, d, e);
            return d.cizim_istendi;
        }, 10s)) << "the display's change asks for no frame";
        EXPECT_EQ(pencere::ekran_etiketleri(*d.ana_pencere),
                  (std::vector<pencere::EkranEtiketi>{{0, "Ekran 1 DUMMY0 (1920×1080) · bu pencere"}}));
        kare_isle(d);

        pencere::program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(),
                                         pencere::CikisKipi::Ekran, 1);
        EXPECT_FALSE(d.program_cikisi.pencere);
        EXPECT_EQ(d.program_cikisi.kip, pencere::CikisKipi::Kapali);
        EXPECT_EQ(d.kaynak_bildirimi, "❌ Program çıkışı: 2. ekran artık bağlı değil.");

        ASSERT_TRUE(xrandr({"--output", "DUMMY1", "--mode", "1280x720", "--right-of", "DUMMY0"}));
        d.cizim_istendi = false;
        EXPECT_TRUE(sinama::bekle([&] {
            while (SDL_PollEvent(&e)) pencere::uygulama_olayi_isle(*dongu, d, e);
            return d.cizim_istendi;
        }, 10s)) << "the display's return asks for no frame";
        EXPECT_EQ(pencere::ekran_etiketleri(*d.ana_pencere),
                  (std::vector<pencere::EkranEtiketi>{{0, "Ekran 1 DUMMY0 (1920×1080) · bu pencere"},
                                                      {1, "Ekran 2 DUMMY1 (1280×720)"}}));
        d.kaynak_bildirimi.reset();
        pencere::program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(),
                                         pencere::CikisKipi::Ekran, 1);
        ASSERT_TRUE(d.program_cikisi.pencere) << d.kaynak_bildirimi.value_or("");
        int px = 0, py = 0;
        SDL_GetWindowPosition(d.program_cikisi.pencere->sdl(), &px, &py);
        EXPECT_EQ(px, 1920);
        EXPECT_EQ(py, 0);
        pencere::program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(),
                                         pencere::CikisKipi::Kapali, 0);
    }
    SDL_Quit();
}

}  // namespace
