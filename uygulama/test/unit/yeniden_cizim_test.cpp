// When the main window's loop runs a frame, on the application state the frame works on: an open
// source's slot and capture, the frame's own measuring of the slot, its end-of-frame rule and the
// window event handler. A frame comes for a new picture, a capture's report, a worker's wake-up,
// a clock's tick and what moves by itself; nothing new keeps the paint the window has.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>

#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/kare/yeniden_cizim.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "yakalama/kaynak_durumu.h"

namespace {

using namespace std::chrono_literals;
using Ani = std::chrono::steady_clock::time_point;

constexpr auto kAralik = std::chrono::nanoseconds(16'666'667);

struct SahteVideo : yakalama::Yakalayici {
    std::atomic<bool> bitti{false};
    std::shared_ptr<yakalama::SesTamponu> ses;
    bool video_bitti() const override { return bitti.load(); }
    std::shared_ptr<yakalama::SesTamponu> ses_tamponu() const override { return ses; }
};

// One video source open on PROGRAM, as the frame keeps it.
struct Pano {
    UygulamaDurumu d;
    std::shared_ptr<yakalama::KareYuvasi> yuva = std::make_shared<yakalama::KareYuvasi>();
    SahteVideo* video = nullptr;
    pencere::OlayDongusu dongu{SDL_USEREVENT + 7, -1};

    Pano() {
        yakalama::AcikKaynak k;
        k.ad = "Video";
        k.yuva = yuva;
        auto v = std::make_unique<SahteVideo>();
        video = v.get();
        k.yakalayici = std::move(v);
        d.acik_kaynaklar.push_back(std::move(k));
        d.program_kaynagi = 0;
        d.kurulu = true;
        d.son_kare_ani = std::chrono::steady_clock::now();
    }
    void resim_ver() { yuva->kare_koy(yakalama::kare_yap(std::vector<uint8_t>(16 * 16 * 3 / 2, 128), 16, 16)); }
    // What the loop and the frame do about the sources: the captures' report taken as the frame
    // begins, each slot measured (the preview step), the end-of-frame rule.
    void kare(Ani t) {
        d.son_kare_ani = t;
        d.cizim_istendi = false;
        d.sonraki_cizim_zamani.reset();
        d.yakalayici_izi = yakalama::yakalayici_izi(d.acik_kaynaklar);
        for (auto& k : d.acik_kaynaklar) yakalama::kaynagi_olc(k, t);
        kare::yeniden_cizimi_planla(d, t);
    }
    pencere::Bekleme karar(Ani t) const { return pencere::bekleme(pencere::uyanma_durumu(d), t, kAralik); }
};

// Nothing new: no frame now, the loop looks again one refresh later and runs none then either.
void boya_kalir(const Pano& p, Ani t, const char* ad) {
    const auto b = p.karar(t);
    EXPECT_FALSE(b.simdi_ciz) << ad;
    EXPECT_FALSE(b.sonra_ciz) << ad;
    EXPECT_EQ(b.ani, t + std::chrono::duration_cast<Ani::duration>(kAralik)) << ad;
}

TEST(YenidenCizim, KaynakAcikkenYalnizYenilikCizdirir) {
    Pano p;
    const Ani t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(p.karar(t0 - 1ms).simdi_ciz) << "a source opened since the last frame";
    p.kare(t0 - 1ms);
    boya_kalir(p, t0, "open, no picture yet");

    p.resim_ver();
    EXPECT_TRUE(p.karar(t0).simdi_ciz) << "the first picture";
    p.kare(t0);
    EXPECT_FALSE(p.d.cizim_istendi) << "an open source alone asks for no next frame";
    boya_kalir(p, t0 + 5ms, "the picture shown");
    boya_kalir(p, t0 + 30ms, "still nothing new");

    p.resim_ver();
    EXPECT_TRUE(p.karar(t0 + 33ms).simdi_ciz) << "the next picture";
    p.kare(t0 + 33ms);
    boya_kalir(p, t0 + 40ms, "the second picture shown");

    // A worker's result wakes the loop through the handler.
    SDL_Event e{};
    e.type = p.dongu.olay_turu;
    EXPECT_FALSE(pencere::uygulama_olayi_isle(p.dongu, p.d, e));
    EXPECT_TRUE(p.karar(t0 + 41ms).simdi_ciz) << "a wake-up";
    p.kare(t0 + 41ms);
    boya_kalir(p, t0 + 42ms, "after the wake-up's frame");

    // A video that ran out says so beside its pictures.
    p.video->bitti = true;
    EXPECT_TRUE(p.karar(t0 + 50ms).simdi_ciz) << "the capture's report";
    p.kare(t0 + 50ms);
    boya_kalir(p, t0 + 51ms, "the report shown");
}

// A source that delivers nothing (a phone or SRT input waiting for its sender) keeps the paint
// between looks, but the wake-up second after the last frame still brings one: the clocks on
// screen and the confirmations that run out move on without input.
TEST(YenidenCizim, SessizKaynakSaniyedeBirCizdirir) {
    Pano p;
    const Ani t0 = std::chrono::steady_clock::now();
    p.kare(t0);
    for (const auto t : {5ms, 500ms, 900ms}) boya_kalir(p, t0 + t, "nothing new before the second");
    EXPECT_TRUE(p.karar(t0 + 1s).simdi_ciz) << "the wake-up second";
    p.kare(t0 + 1s);
    boya_kalir(p, t0 + 1500ms, "the next second counts from that frame");
    EXPECT_TRUE(p.karar(t0 + 2s).simdi_ciz);
}

TEST(YenidenCizim, AkisSatiriKendiSaatindeCizilir) {
    Pano p;
    const Ani t0 = std::chrono::steady_clock::now();
    p.resim_ver();
    p.kare(t0);
    p.resim_ver();
    p.kare(t0 + 33ms);
    // Flowing: the line turns to "stalled" one second after the newest picture.
    ASSERT_EQ(p.d.sonraki_cizim_zamani, t0 + 33ms + 1s);
    boya_kalir(p, t0 + 500ms, "flowing, no picture");
    const auto once = p.karar(t0 + 33ms + 1s - 5ms);
    EXPECT_FALSE(once.simdi_ciz);
    EXPECT_TRUE(once.sonra_ciz) << "the tick comes before the next look";
    EXPECT_EQ(once.ani, t0 + 33ms + 1s);
    EXPECT_TRUE(p.karar(t0 + 33ms + 1s).simdi_ciz) << "the tick";
    // Stalled: its seconds count in tenths.
    p.kare(t0 + 33ms + 1s);
    EXPECT_EQ(p.d.sonraki_cizim_zamani, t0 + 33ms + 1100ms);
    boya_kalir(p, t0 + 33ms + 1050ms, "between two tenths");
    EXPECT_TRUE(p.karar(t0 + 33ms + 1100ms).simdi_ciz) << "the next tenth";
    p.kare(t0 + 33ms + 1130ms);
    EXPECT_EQ(p.d.sonraki_cizim_zamani, t0 + 33ms + 1200ms) << "a late frame aims at the next tenth";
}

TEST(YenidenCizim, KayitVeYayinSaatiHerSaniyedeCizilir) {
    Pano p;
    const Ani t0 = std::chrono::steady_clock::now();
    p.kare(t0);
    p.d.kayit.asama = kayit::Kayitta{t0 - 300ms};
    yayin::Yayinda y;
    y.baslangic = t0 - 800ms;
    p.d.yayin.asama = y;
    p.kare(t0);
    EXPECT_FALSE(p.d.cizim_istendi) << "a running recording and stream ask for no frame of their own";
    EXPECT_EQ(p.d.sonraki_cizim_zamani, t0 + 200ms) << "the stream's next second comes first";
    EXPECT_TRUE(p.karar(t0 + 200ms).simdi_ciz);
    p.kare(t0 + 200ms);
    EXPECT_EQ(p.d.sonraki_cizim_zamani, t0 + 700ms) << "then the recording's";
    boya_kalir(p, t0 + 300ms, "between the ticks");
    p.kare(t0 + 700ms);
    EXPECT_EQ(p.d.sonraki_cizim_zamani, t0 + 1200ms);
}

TEST(YenidenCizim, KendiKendineDegisenlerHerKareyiIster) {
    const Ani t0 = std::chrono::steady_clock::now();
    struct Durum {
        const char* ad;
        void (*kur)(Pano&);
    };
    const Durum tablo[] = {
        {"a transition", [](Pano& p) { p.d.gecis.durum = 1; }},
        {"a recording starting", [](Pano& p) { p.d.kayit.asama = kayit::Bekliyor{}; }},
        {"a stream connecting", [](Pano& p) { p.d.yayin.asama = yayin::Baglaniyor{}; }},
        {"a recording sending a scoreboard",
         [](Pano& p) {
             p.d.kayit.asama = kayit::Kayitta{};
             p.d.canli_grafigi.emplace().skorbord.emplace();
         }},
        {"the programme's sound meter on the sound tab",
         [](Pano& p) {
             p.video->ses = std::make_shared<yakalama::SesTamponu>();
             p.d.sayfa = 1;
             p.d.sag_panel_acik = true;
             p.d.sag_panel_sekmesi = 2;
         }},
    };
    for (const auto& t : tablo) {
        Pano p;
        p.resim_ver();
        t.kur(p);
        p.kare(t0);
        EXPECT_TRUE(p.d.cizim_istendi) << t.ad;
        EXPECT_TRUE(p.karar(t0 + 1ms).simdi_ciz) << t.ad;
    }
    // The same sound with the meter on another tab moves nothing on screen.
    Pano p;
    p.video->ses = std::make_shared<yakalama::SesTamponu>();
    p.d.sag_panel_sekmesi = 0;
    p.resim_ver();
    p.kare(t0);
    EXPECT_FALSE(p.d.cizim_istendi);
    boya_kalir(p, t0 + 1ms, "sound, no meter shown");
}

// A first "Durdur" press on a silent source: its box stands 3 s and goes at that instant, not at
// the wake-up second after it, so no box stands over a press that would only arm again.
TEST(YenidenCizim, KaynakKapatmaOnayiBitinceCizdirir) {
    Pano p;
    p.d.kaynaklar = {{"Telefon", "telefon:a", {}, 0}};
    p.d.secili_kaynak = 0;
    const Ani t0 = std::chrono::steady_clock::now();
    p.kare(t0);
    p.d.saat.sabitle(t0 + 400ms, std::chrono::system_clock::now());
    ArayuzIstekleri durdur;
    durdur.kaynagi_durdur = true;
    arayuz_isteklerini_uygula(p.d, std::move(durdur));
    ASSERT_EQ(p.d.kaynak_alani.kapatma_onayi, t0 + 400ms);
    ASSERT_EQ(p.d.acik_kaynaklar.size(), 1u) << "the first press only arms";
    p.kare(t0 + 400ms);
    EXPECT_FALSE(p.d.cizim_istendi) << "the wait alone asks for no frames";
    // The pointer moved at 2.9 s: the wake-up second would fall at 3.9 s.
    p.kare(t0 + 2900ms);
    EXPECT_TRUE(kare::kaynak_kapatma_kutusu(p.d, t0 + 2900ms)) << "the box still stands";
    EXPECT_EQ(p.d.sonraki_cizim_zamani, t0 + 3400ms);
    boya_kalir(p, t0 + 3300ms, "before the end");
    const auto once = p.karar(t0 + 3390ms);
    EXPECT_FALSE(once.simdi_ciz);
    EXPECT_TRUE(once.sonra_ciz) << "the end comes before the next look";
    EXPECT_EQ(once.ani, t0 + 3400ms);
    EXPECT_TRUE(p.karar(t0 + 3400ms).simdi_ciz) << "the end";
    EXPECT_FALSE(kare::kaynak_kapatma_kutusu(p.d, t0 + 3400ms)) << "that frame has no box";
    p.kare(t0 + 3400ms);
    EXPECT_FALSE(p.d.sonraki_cizim_zamani) << "nothing pending any more";
    boya_kalir(p, t0 + 4000ms, "after the end, the wake-up second again");
    EXPECT_TRUE(p.karar(t0 + 4400ms).simdi_ciz);
}

}  // namespace
