// The on-air graphics in a real SDL window under the test's X server: the list the painter fills
// for the programme monitor and the output window is painted inside the interface's own paint,
// with the pixels the media line's renderer gives in its own target, and with every texture it
// named, even one the request applier drops between the pass and the paint.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "platform/gl.h"
#include "platform/gpu.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/tasarim_ekrani/yayin_grafigi.h"

namespace {

constexpr int W = 1280, H = 720;
constexpr float kZemin[3] = {0.2f, 0.4f, 0.6f};

// RGBA of the bound framebuffer, top row first.
std::vector<uint8_t> oku() {
    std::vector<uint8_t> ham(size_t(W) * H * 4), p(ham.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, ham.data());
    for (int y = 0; y < H; ++y) std::copy_n(&ham[size_t(H - 1 - y) * W * 4], W * 4, &p[size_t(y) * W * 4]);
    return p;
}

void temizle() {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, W, H);
    glClearColor(kZemin[0], kZemin[1], kZemin[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Share of pixels whose channels all lie within 2 of the other picture's.
double esit_pay(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t esit = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        bool e = true;
        for (size_t k = 0; k < 3; ++k) e = e && std::abs(int(a[i + k]) - int(b[i + k])) <= 2;
        esit += e;
    }
    return double(esit) / double(a.size() / 4);
}

size_t kirmizi_sayisi(const std::vector<uint8_t>& p) {
    size_t n = 0;
    for (size_t i = 0; i < p.size(); i += 4) n += p[i] > 240 && p[i + 1] < 15 && p[i + 2] < 15;
    return n;
}

size_t zemin_disi(const std::vector<uint8_t>& p) {
    size_t n = 0;
    for (size_t i = 0; i < p.size(); i += 4) n += std::abs(int(p[i + 2]) - int(kZemin[2] * 255 + 0.5f)) > 3;
    return n;
}

class YayinGrafigi : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        p_ = SDL_CreateWindow("grafik", 0, 0, W, H, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        ASSERT_NE(p_, nullptr) << SDL_GetError();
        gl_ = SDL_GL_CreateContext(p_);
        ASSERT_NE(gl_, nullptr) << SDL_GetError();
        auto g = gpu::Baglam::benimse({[this] { return SDL_GL_MakeCurrent(p_, gl_) == 0; },
                                       [this] { SDL_GL_MakeCurrent(p_, nullptr); },
                                       [this] { return SDL_GL_GetCurrentContext() == gl_; }});
        ASSERT_TRUE(g) << g.hata();
        gpu_ = *g;
        ui_ = arayuz::Baglam::olustur();
        tema::stili_kur(*ui_);
        ASSERT_TRUE(ui_->sdl_kur(p_, gl_));
        ASSERT_TRUE(ui_->gl_kur());
        // The window's canvas is 468 points high, as the media line's is.
        ui_->zoom_ayarla(float(H) / hat::kTuvalYuksekligi);
        auto e = hat::GrafikCizici::kur(*gpu_);
        auto h = hat::GrafikCizici::kur(*gpu_);
        ASSERT_TRUE(e && h);
        ekran_ = std::make_unique<hat::GrafikCizici>(std::move(e).deger());
        hat_ = std::make_unique<hat::GrafikCizici>(std::move(h).deger());
        gorseller_.emplace(grafik::gl_doku_yapici(gpu_));
    }
    void TearDown() override {
        gorseller_.reset();
        ekran_.reset();
        hat_.reset();
        ui_.reset();
        gpu_.reset();
        if (gl_) SDL_GL_DeleteContext(gl_);
        if (p_) SDL_DestroyWindow(p_);
        SDL_Quit();
    }

    // One window frame: the pass paints `d` over the whole window, `arada` runs between the pass
    // and the paint (where the request applier runs), then the window's pixels.
    std::vector<uint8_t> pencerede(const grafik::GrafikDurumu& d, const std::function<void()>& arada = {}) {
        SDL_Event o;
        while (SDL_PollEvent(&o)) ui_->sdl_olayi(o);
        ui_->kare_baslat();
        arayuz::Panel pn;
        pn.kimlik = "kok";
        ui_->kok().panel(pn, [&](arayuz::Ui& u) {
            const float ppp = u.baglam().ppp();
            arayuz::yayin_grafigini_ciz(u, {0, 0, float(W) / ppp, float(H) / ppp}, {&d, &*gorseller_, ekran_.get()});
        });
        ui_->kare_bitir();
        if (arada) arada();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        temizle();
        ui_->gl_ciz();
        auto p = oku();
        SDL_GL_SwapWindow(p_);
        return p;
    }

    // The media line's way: the renderer's own paint into a W × H target.
    std::vector<uint8_t> hatta(const grafik::GrafikDurumu& d) {
        GLuint doku = 0, cerceve = 0;
        glGenTextures(1, &doku);
        glBindTexture(GL_TEXTURE_2D, doku);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &cerceve);
        glBindFramebuffer(GL_FRAMEBUFFER, cerceve);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, doku, 0);
        temizle();
        hat_->ciz(d, *gorseller_, W, H);
        auto p = oku();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &cerceve);
        glDeleteTextures(1, &doku);
        return p;
    }

    void logo_koy() {
        grafik::RgbaGorsel g{std::vector<uint8_t>(64 * 32 * 4), 64, 32};
        for (size_t i = 0; i < g.pikseller.size(); i += 4) g.pikseller[i] = g.pikseller[i + 3] = 255;
        gorseller_->logo_ayarla(g);
    }

    SDL_Window* p_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    std::shared_ptr<gpu::Baglam> gpu_;
    std::unique_ptr<arayuz::Baglam> ui_;
    std::unique_ptr<hat::GrafikCizici> ekran_, hat_;
    std::optional<grafik::YayinGorselleri> gorseller_;
};

TEST_F(YayinGrafigi, PenceredekiCizimHattakiyleAyniPiksellerde) {
    logo_koy();
    grafik::GrafikDurumu serit;
    serit.skorbord = grafik::SkorbordBilgisi{"Kayıt Sınaması", "Vavudevi", "37'"};
    serit.duyuru = "Kayıt sınaması — şimdi yayında";
    serit.alt_bant = grafik::AltBant{"Ayşe Yılmaz", "Yorumcu"};
    serit.logo_kosesi = 2;
    grafik::GrafikDurumu kompakt = serit;
    kompakt.skor_bicimi = 1;
    kompakt.skor_kosesi = 4;
    kompakt.tema = 3;
    grafik::GrafikDurumu bekleme;
    bekleme.bekleme = grafik::BeklemeEkrani{"Birazdan başlıyoruz", "04:05"};
    // Rounded pictures and team colours: crests, a banner with a round photo.
    grafik::RgbaGorsel arma{std::vector<uint8_t>(48 * 48 * 4, 200), 48, 48};
    gorseller_->adla_ayarla("arma", arma);
    grafik::GrafikDurumu bant = serit;
    bant.skor_bicimi = 2;
    bant.skorbord->ev_arma = bant.skorbord->dep_arma = "arma";
    bant.skorbord->ev_renk = mac::MacRengi::rgb(200, 16, 46);
    bant.olay_bandi = mac::OlayBandi{"Kartallar", "Ali", {}, "arma", {}, mac::OlayTuru::gol()};
    // A scene with strokes and round badges.
    grafik::sahne_turu::Dizilis dizilis;
    dizilis.takim_adi = "Kartallar";
    dizilis.dizilis = "4-4-2";
    for (size_t n : {1, 4, 4, 2}) dizilis.hatlar.push_back(std::vector<grafik::DizilisOyuncusu>(n, {"7", "A. Yılmaz", {}}));
    grafik::GrafikDurumu sahne;
    sahne.sahne = grafik::SahneIcerigi{"Süper Lig", std::nullopt, dizilis};
    const std::pair<const char*, const grafik::GrafikDurumu*> durumlar[] = {
        {"şerit, duyuru, alt bant, logo", &serit}, {"kompakt, köşe 4, tema 3", &kompakt}, {"bekleme", &bekleme},
        {"yayın bandı, armalar, olay bandı", &bant}, {"diziliş", &sahne}};
    for (const auto& [ad, d] : durumlar) {
        SCOPED_TRACE(ad);
        const auto hat = hatta(*d);
        ASSERT_GT(zemin_disi(hat), size_t(W) * H / 100) << "the state paints something";
        const auto pencere = pencerede(*d);
        EXPECT_GE(esit_pay(pencere, hat), 0.995);
    }
}

TEST_F(YayinGrafigi, GecisteKaldirilanLogoOKaredeCizilir) {
    logo_koy();
    grafik::GrafikDurumu d;
    d.logo_kosesi = 0;
    const auto hat = hatta(d);
    ASSERT_GT(kirmizi_sayisi(hat), 1000u);
    const auto kaldirilinca = pencerede(d, [&] { gorseller_->logo_kaldir(); });
    EXPECT_GE(esit_pay(kaldirilinca, hat), 0.995);
    EXPECT_GT(kirmizi_sayisi(kaldirilinca), 1000u);
    // The next frame's pass finds no logo.
    EXPECT_EQ(kirmizi_sayisi(pencerede(d)), 0u);
}

}  // namespace

namespace {

// Pixels of the picture that differ from the other's in any channel by more than 2.
size_t farkli_pikseller(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(int(a[i + k]) - int(b[i + k])) > 2) {
                ++n;
                break;
            }
    return n;
}

}  // namespace

// A lower third whose only new characters a fallback face holds (a ball, an Armenian name, a
// Hebrew name), and one whose only new character is a format character (a trailing left-to-right
// mark, the emoji selector), met first by the window's programme monitor and then by the media
// line, each with its own renderer: both paint and the program goes on; the window shows what the
// line shows; the fallback's letters ink the name box, and the format characters leave the picture
// of the text without them.
TEST_F(YayinGrafigi, YedekYaziVeBicimKarakterleriIkiCizicide) {
    struct Durum {
        const char* ad;
        std::string metin;
        std::optional<std::string> gibi;  // the text whose picture it must give, when it is a format character
    };
    const Durum durumlar[] = {
        {"top", "⚽", std::nullopt},
        {"ermenice", "Հենրիխ Մխիթարյան", std::nullopt},
        {"ibranice", "ערן זהבי", std::nullopt},
        {"soldan sağa işareti", "Galatasaray\u200E", "Galatasaray"},
        {"emoji seçicisi", "Skor 1\uFE0F", "Skor 1"},
    };
    const auto alt_bant = [](const std::string& ad) {
        grafik::GrafikDurumu d;
        d.alt_bant = grafik::AltBant{ad, "Yorumcu"};
        return d;
    };
    const auto bos = hatta(alt_bant(""));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto pencere = pencerede(alt_bant(d.metin));
        const auto hat = hatta(alt_bant(d.metin));
        EXPECT_GE(esit_pay(pencere, hat), 0.995);
        if (d.gibi) {
            EXPECT_EQ(farkli_pikseller(hat, hatta(alt_bant(*d.gibi))), 0u);
        } else {
            // The name's glyphs: a 0.72 s text is hundreds of pixels at 720 lines, a name thousands.
            EXPECT_GT(farkli_pikseller(hat, bos), 300u) << "the fallback's glyphs are not drawn";
        }
    }
}
