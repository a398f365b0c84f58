// Quick presses on the real window path: an SDL window under the test's X server, pressed through
// the X test extension, so that the window system counts two presses within its double-click time
// and distance as a double click. A press that corrects a near miss, or moves on to the element
// beside, is a press of its own; the second press of one double click on one element is not taken
// by what the first press put in its place.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/arayuz.h"
#include "platform/gl.h"
#include "sinama/sinama.h"
#include "uygulama/src/denetim/akis/kurulumlar_paneli.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/uygulayici/istekler.h"

// Last: Xlib's macros (None, Bool) would break the test framework's headers.
#include <SDL2/SDL_syswm.h>

namespace {

using arayuz::Ui;
using namespace std::chrono_literals;

// A window of the interface kit drawing `ekran` every frame, pressed by the window system.
class KitPenceresi {
public:
    using Ekran = std::function<void(Ui&, ArayuzIstekleri&)>;

    explicit KitPenceresi(Ekran ekran) : ekran_(std::move(ekran)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        p_ = SDL_CreateWindow("basis", 0, 0, 900, 420, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!p_) return;
        gl_ = SDL_GL_CreateContext(p_);
        if (!gl_) return;
        SDL_SysWMinfo bilgi;
        SDL_VERSION(&bilgi.version);
        if (!SDL_GetWindowWMInfo(p_, &bilgi)) return;
        x_ = static_cast<unsigned long>(bilgi.info.x11.window);
        b_ = arayuz::Baglam::olustur();
        tema::stili_kur(*b_);
        if (!b_->sdl_kur(p_, gl_) || !b_->gl_kur()) return;
        // The window takes the keyboard, as the window the operator works in has it.
        SDL_RaiseWindow(p_);
        SDL_SetWindowInputFocus(p_);
        hazir_ = bekle([&] { return (SDL_GetWindowFlags(p_) & SDL_WINDOW_INPUT_FOCUS) != 0; });
    }
    ~KitPenceresi() {
        b_.reset();
        if (gl_) SDL_GL_DeleteContext(gl_);
        if (p_) SDL_DestroyWindow(p_);
        SDL_Quit();
    }
    KitPenceresi(const KitPenceresi&) = delete;
    KitPenceresi& operator=(const KitPenceresi&) = delete;

    bool hazir() const { return hazir_; }

    // One frame with the window system's events so far; `gozcu` then sees its record.
    void kare() {
        SDL_PumpEvents();
        SDL_Event o;
        while (SDL_PollEvent(&o)) {
            if (o.type == SDL_MOUSEBUTTONDOWN) basislar_.push_back(o.button.clicks);
            if (o.type == SDL_MOUSEBUTTONUP) ++birakislar_;
            b_->sdl_olayi(o);
        }
        b_->kare_baslat();
        ArayuzIstekleri istekler;
        arayuz::Panel pn;
        pn.kimlik = "kok";
        // Off the window's edge: a press beside an element is still a press in the window.
        pn.cerceve.sol = pn.cerceve.ust = 40;
        b_->kok().panel(pn, [&](Ui& ui) { ekran_(ui, istekler); });
        b_->kare_bitir();
        b_->gl_ciz();
        SDL_GL_SwapWindow(p_);
        if (gozcu) gozcu(istekler);
    }
    // Frames until `kosul` holds (or 10 s).
    bool bekle(const std::function<bool()>& kosul) {
        return sinama::bekle([&] {
            kare();
            return kosul();
        }, 10s);
    }
    // A few frames more: what the last press asked is carried out and drawn.
    void dinlen() {
        for (int i = 0; i < 4; ++i) kare();
    }

    // The n-th element of the last frame showing `metin`; the first of a kind.
    const arayuz::TanikOgesi* bul(std::string_view metin, size_t n = 0) const {
        for (const auto& o : b_->tanik().ogeler)
            if (o.metin == metin && n-- == 0) return &o;
        return nullptr;
    }
    const arayuz::TanikOgesi* ilk(std::string_view tur) const {
        for (const auto& o : b_->tanik().ogeler)
            if (o.tur == tur) return &o;
        return nullptr;
    }

    // Left presses at window points (a point is a pixel here), `ara` seconds apart, sent in one go
    // through the X test extension; true once the window has read every press and release. The
    // first comes after the window system's double-click time since the last, as a press of its own.
    bool bas(const std::vector<arayuz::Vek2>& yerler, double ara = 0.15) {
        std::this_thread::sleep_until(son_basis_ + 600ms);
        std::string komut = "xdotool";
        for (size_t i = 0; i < yerler.size(); ++i) {
            if (i) komut += " sleep " + std::to_string(ara);
            komut += " mousemove --window " + std::to_string(x_) + " " + std::to_string(int(yerler[i].x)) + " " +
                     std::to_string(int(yerler[i].y)) + " click 1";
        }
        const size_t basilan = basislar_.size(), birakilan = birakislar_;
        const bool oldu = std::system(komut.c_str()) == 0 && bekle([&] {
            return basislar_.size() >= basilan + yerler.size() && birakislar_ >= birakilan + yerler.size();
        });
        son_basis_ = std::chrono::steady_clock::now();
        return oldu;
    }
    // The window system's count of the last press (2: the second of a double click).
    int son_sayi() const { return basislar_.empty() ? 0 : basislar_.back(); }

    // Runs after every frame with its record, as the request applier does.
    std::function<void(const ArayuzIstekleri&)> gozcu;

private:
    Ekran ekran_;
    SDL_Window* p_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    unsigned long x_ = 0;
    std::unique_ptr<arayuz::Baglam> b_;
    bool hazir_ = false;
    std::vector<int> basislar_;
    size_t birakislar_ = 0;
    std::chrono::steady_clock::time_point son_basis_{};
};

arayuz::Vek2 soldan(const arayuz::TanikOgesi& o, float dx) {
    return {o.dikdortgen.x + dx, o.dikdortgen.y + o.dikdortgen.h / 2};
}

// The saved set-ups, their requests carried out as the applier does: a save lists the typed name
// and empties the field, a delete takes the row away.
struct Kurulumlar {
    akis::KurulumPaneliDurumu p;
    std::vector<std::string> adlar{"Cumartesi ligi", "Kupa"};
    std::vector<akis::KurulumIstegi> gelen;
    KitPenceresi w{[this](Ui& ui, ArayuzIstekleri& i) { akis::kurulumlar_paneli(ui, p, adlar, false, i); }};

    Kurulumlar() {
        p.acik = true;
        w.gozcu = [this](const ArayuzIstekleri& i) {
            if (!i.kurulum_istegi) return;
            gelen.push_back(*i.kurulum_istegi);
            if (i.kurulum_istegi->tur == akis::KurulumIstegi::Tur::Kaydet && !i.kurulum_istegi->ad.empty()) {
                adlar.push_back(i.kurulum_istegi->ad);
                p.ad.clear();
            }
            if (i.kurulum_istegi->tur == akis::KurulumIstegi::Tur::Sil) std::erase(adlar, i.kurulum_istegi->ad);
        };
        w.dinlen();
    }
};

// A press 7 points left of the set-up name field, corrected at once into it: the field takes the
// keyboard, the name typed next is in it and "Şimdikini kaydet" saves it.
TEST(YakinBasis, AlanIskaladanHemenSonraKlavyeyiAlir) {
    Kurulumlar k;
    ASSERT_TRUE(k.w.hazir());
    const arayuz::TanikOgesi* alan = k.w.ilk("alan");
    ASSERT_NE(alan, nullptr);
    ASSERT_TRUE(k.w.bas({soldan(*alan, -7), soldan(*alan, 10)}));
    ASSERT_EQ(k.w.son_sayi(), 2) << "the window system did not count the two presses as a double click";
    EXPECT_TRUE(k.w.bekle([&] { return k.w.ilk("alan")->secili; })) << "the field did not take the keyboard";
    ASSERT_EQ(std::system("xdotool type --delay 20 Kupa2"), 0);
    EXPECT_TRUE(k.w.bekle([&] { return k.p.ad == "Kupa2"; })) << "typed: \"" << k.p.ad << "\"";
    const arayuz::TanikOgesi* kaydet = k.w.bul("Şimdikini kaydet");
    ASSERT_NE(kaydet, nullptr);
    ASSERT_TRUE(k.w.bas({kaydet->dikdortgen.orta()}));
    k.w.dinlen();
    ASSERT_EQ(k.gelen.size(), 1u);
    EXPECT_EQ(k.gelen[0], (akis::KurulumIstegi{akis::KurulumIstegi::Tur::Kaydet, "Kupa2"}));
}

// A double click on a row's "Sil": the first press asks, and the "Onayla: sil" it puts in the
// button's place does not take the second; a press of its own then deletes.
TEST(YakinBasis, SilCiftTiklamayaSilmez) {
    Kurulumlar k;
    ASSERT_TRUE(k.w.hazir());
    const arayuz::TanikOgesi* sil = k.w.bul("Sil", 1);
    ASSERT_NE(sil, nullptr);
    const arayuz::Vek2 yer = sil->dikdortgen.orta();
    ASSERT_TRUE(k.w.bas({yer, {yer.x + 2, yer.y + 1}}, 0.06));
    ASSERT_EQ(k.w.son_sayi(), 2);
    k.w.dinlen();
    EXPECT_TRUE(k.gelen.empty()) << "the second press of the double click confirmed the delete";
    EXPECT_EQ(k.adlar.size(), 2u);
    const arayuz::TanikOgesi* onay = k.w.bul("Onayla: sil");
    ASSERT_NE(onay, nullptr);
    ASSERT_TRUE(onay->dikdortgen.icinde(yer)) << "the confirmation is not where the button was: no check";
    ASSERT_TRUE(k.w.bas({yer}));
    k.w.dinlen();
    ASSERT_EQ(k.gelen.size(), 1u);
    EXPECT_EQ(k.gelen[0], (akis::KurulumIstegi{akis::KurulumIstegi::Tur::Sil, "Kupa"}));
    EXPECT_EQ(k.adlar, std::vector<std::string>{"Cumartesi ligi"});
}

// KES, neighbouring chips, a monitor and a scorer list on one screen, as the kit draws them.
struct Ogeler {
    int kes = 0, buyut = 0;
    std::vector<int> cipler;  // the chips pressed, in order
    int secili = -1;
    const std::vector<std::string> oyuncular{"9  Ali", "10  Veli", "11  Can"};
    std::optional<std::string> golcu, asist;
    KitPenceresi w{[this](Ui& ui, ArayuzIstekleri&) {
        ui.satir({}, [&](Ui& r) {
            if (r.dugme(arayuz::Dugme::yazili("KES")).tiklandi) ++kes;
            for (int i = 0; i < 4; ++i)
                if (r.secilebilir(secili == i, "F" + std::to_string(i + 1)).tiklandi) cipler.push_back(secili = i);
        });
        if (ui.alan_ayir({240, 135}, true, "monitor", "ÖNİZLEME").cift_tiklandi) ++buyut;
        // The scorer, then the assist among the others: the next player moves up into his place.
        ui.kimlik(golcu ? "asist" : "golcu", [&](Ui& u) {
            for (const auto& o : oyuncular) {
                if (golcu && o == *golcu) continue;
                arayuz::Dugme d = arayuz::Dugme::yazili(o);
                d.en_az_boy = {160, 30};
                d.kesin_boy = true;
                if (!u.dugme(d).tiklandi) continue;
                if (!golcu) golcu = o;
                else if (!asist) asist = o;
            }
        });
    }};
    Ogeler() { w.dinlen(); }
};

// A press beside KES, then on it within the double-click time: it cuts.
TEST(YakinBasis, KesIskaladanHemenSonraKeser) {
    Ogeler e;
    ASSERT_TRUE(e.w.hazir());
    const arayuz::TanikOgesi* kes = e.w.bul("KES");
    ASSERT_NE(kes, nullptr);
    ASSERT_TRUE(e.w.bas({soldan(*kes, -7), soldan(*kes, 8)}));
    ASSERT_EQ(e.w.son_sayi(), 2);
    e.w.dinlen();
    EXPECT_EQ(e.kes, 1);
}

// Two neighbouring chips pressed one after the other near their common edge: both act.
TEST(YakinBasis, KomsuCiplerIkisiDeIsler) {
    Ogeler e;
    ASSERT_TRUE(e.w.hazir());
    const arayuz::TanikOgesi *f1 = e.w.bul("F1"), *f2 = e.w.bul("F2");
    ASSERT_TRUE(f1 && f2);
    ASSERT_TRUE(e.w.bas({soldan(*f1, f1->dikdortgen.w - 4), soldan(*f2, 4)}));
    ASSERT_EQ(e.w.son_sayi(), 2);
    e.w.dinlen();
    EXPECT_EQ(e.cipler, (std::vector<int>{0, 1}));
}

// A double click on the monitor still reaches it as a double click, and a double click on a
// scorer does not take the neighbour who moved into his place as the assist.
TEST(YakinBasis, MonitorCiftTiklamasiVeGolcununKomsusu) {
    Ogeler e;
    ASSERT_TRUE(e.w.hazir());
    const arayuz::TanikOgesi* m = e.w.ilk("monitor");
    ASSERT_NE(m, nullptr);
    const arayuz::Vek2 mo = m->dikdortgen.orta();
    ASSERT_TRUE(e.w.bas({mo, {mo.x + 1, mo.y + 2}}, 0.06));
    ASSERT_EQ(e.w.son_sayi(), 2);
    e.w.dinlen();
    EXPECT_EQ(e.buyut, 1);

    const arayuz::TanikOgesi* ali = e.w.bul("9  Ali");
    ASSERT_NE(ali, nullptr);
    const arayuz::Vek2 yer = ali->dikdortgen.orta();
    ASSERT_TRUE(e.w.bas({yer, {yer.x + 2, yer.y}}, 0.06));
    ASSERT_EQ(e.w.son_sayi(), 2);
    e.w.dinlen();
    EXPECT_EQ(e.golcu, std::optional<std::string>("9  Ali"));
    ASSERT_NE(e.w.bul("10  Veli"), nullptr);
    ASSERT_TRUE(e.w.bul("10  Veli")->dikdortgen.icinde(yer)) << "the neighbour is not under the pointer: no check";
    EXPECT_EQ(e.asist, std::nullopt) << "the second press chose the neighbour as the assist";
}

}  // namespace
