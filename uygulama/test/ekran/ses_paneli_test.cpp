// The "Ses" tab on real frames: which strips and boxes exist for which channels, that each control
// writes the whole mixer record with only its own change (and nothing when untouched), that values
// stored outside the controls' ranges survive edits of other controls, the meters through the
// mixer's gain path, and the input warning.
#include <gtest/gtest.h>

#include <cmath>

#include "sinama/ekran.h"
#include "sinama/uygulama_durumu.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/arayuz/sag_panel.h"
#include "uygulama/src/arayuz/ses_paneli.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using kaynak_ekrani::SesPaneliGirdisi;
using ses_mikseri::MikserAyarlari;

bool ayni(const MikserAyarlari& a, const MikserAyarlari& b) {
    return a.mikrofon_gecikme_ms == b.mikrofon_gecikme_ms && a.mikrofon_kazanc_db == b.mikrofon_kazanc_db &&
           a.mikrofon_sessiz == b.mikrofon_sessiz && a.video_kazanc_db == b.video_kazanc_db &&
           a.video_sessiz == b.video_sessiz && a.ana_kazanc_db == b.ana_kazanc_db && a.ana_sessiz == b.ana_sessiz &&
           a.kisma_db == b.kisma_db && a.kisma_acik == b.kisma_acik;
}

SesPaneliGirdisi mikrofonlu(MikserAyarlari m, uint32_t seviye = 200) {
    SesPaneliGirdisi g;
    g.mikser = m;
    g.mikrofon = kaynak_ekrani::SesMikrofonu{"USB Mikrofon", seviye, false};
    return g;
}

struct Panel {
    explicit Panel(SesPaneliGirdisi girdi)
        : g(std::move(girdi)),
          s([this](arayuz::Ui& ui, ArayuzIstekleri&) { kaynak_ekrani::ses_paneli(ui, g, istek); },
            {.pencere = {420, 1100}}) {}
    // The slider of the strip or box whose scope is `kapsam`.
    const arayuz::TanikOgesi* kaydirici(std::string_view kapsam) const {
        for (const auto* o : s.hepsi("kaydirici"))
            if (o->yol.find(kapsam) != std::string::npos) return o;
        return nullptr;
    }
    SesPaneliGirdisi g;
    std::optional<MikserAyarlari> istek;
    sinama::EkranSinamasi s;
};

TEST(SesPaneli, KanallarVeKutularKaynaklaraGore) {
    struct Durum {
        const char* ad;
        bool mikrofon, video;
    };
    for (const Durum& c : {Durum{"yalniz ana", false, false}, Durum{"mikrofon", true, false}, Durum{"video", false, true},
                           Durum{"ikisi", true, true}}) {
        SCOPED_TRACE(c.ad);
        SesPaneliGirdisi g;
        if (c.mikrofon) g.mikrofon = kaynak_ekrani::SesMikrofonu{"USB Mikrofon", 100, false};
        if (c.video) g.video = std::pair{std::string("Açılış.mp4"), 0.25f};
        Panel p(g);
        ASSERT_TRUE(p.s.hazir());
        p.s.ciz();
        EXPECT_NE(p.s.bul("KANALLAR"), nullptr);
        EXPECT_NE(p.s.bul("ANA ÇIKIŞ"), nullptr);
        EXPECT_NE(p.s.bul("Kayda ve yayına giden ses"), nullptr);
        EXPECT_EQ(p.s.bul("Mikrofon") != nullptr, c.mikrofon);
        EXPECT_EQ(p.s.bul("USB Mikrofon") != nullptr, c.mikrofon);
        EXPECT_EQ(p.s.bul("Konuşurken videonun sesini kıs") != nullptr, c.mikrofon);
        EXPECT_EQ(p.s.bul("Ses ile görüntüyü hizala") != nullptr, c.mikrofon);
        EXPECT_EQ(p.s.bul("Açılış.mp4 · yayındaki videonun sesi") != nullptr, c.video);
        EXPECT_EQ(p.s.hepsi("kaydirici").size(), 1u + c.video + (c.mikrofon ? 2u : 0u));  // ducking off: no "Ne kadar"
        EXPECT_EQ(p.s.bul("Ne kadar"), nullptr);
        EXPECT_FALSE(p.istek);
    }
}

TEST(SesPaneli, HerDenetimKaydinTamaminiYalnizKendiDegisikligiyleYazar) {
    // Values outside the controls' ranges, as an older show file may hold them.
    MikserAyarlari eski;
    eski.mikrofon_gecikme_ms = 800;
    eski.mikrofon_kazanc_db = -6;
    eski.video_kazanc_db = 20;
    eski.kisma_db = -40;
    eski.ana_kazanc_db = 3;

    struct Durum {
        const char* ad;
        MikserAyarlari once;
        const char* dugme;
        size_t n;  // which of the buttons with that text, top to bottom
        MikserAyarlari sonra;
    };
    const auto ile = [&](auto f) {
        MikserAyarlari a = eski;
        f(a);
        return a;
    };
    const Durum durumlar[] = {
        {"mikrofonu sustur", eski, "Sustur", 0, ile([](auto& a) { a.mikrofon_sessiz = true; })},
        {"anayi sustur", eski, "Sustur", 1, ile([](auto& a) { a.ana_sessiz = true; })},
        {"sesi ac", ile([](auto& a) { a.mikrofon_sessiz = true; }), "Sesi aç", 0, eski},
        {"mikrofon 0 dB", eski, "0 dB", 0, ile([](auto& a) { a.mikrofon_kazanc_db = 0; })},
        {"ana 0 dB", eski, "0 dB", 1, ile([](auto& a) { a.ana_kazanc_db = 0; })},
        // Switching ducking on stores the level it shows: -40 is shown as -30.
        {"kisma", eski, "Konuşurken videonun sesini kıs", 0, ile([](auto& a) {
             a.kisma_acik = true;
             a.kisma_db = -30;
         })},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Panel p(mikrofonlu(c.once));
        ASSERT_TRUE(p.s.hazir());
        p.s.ciz();
        EXPECT_NE(p.s.bul("500 ms"), nullptr);
        EXPECT_FALSE(p.istek);
        ASSERT_TRUE(p.s.tikla(c.dugme, c.n));
        ASSERT_TRUE(p.istek);
        EXPECT_TRUE(ayni(*p.istek, c.sonra));
    }
}

TEST(SesPaneli, KaydiricilarCiftTiklamaVeKapali) {
    MikserAyarlari a;
    a.mikrofon_gecikme_ms = 120;
    a.mikrofon_kazanc_db = -6;
    a.kisma_acik = true;
    a.kisma_db = -20;
    {
        SCOPED_TRACE("cift tiklama sifirlar");
        Panel p(mikrofonlu(a));
        ASSERT_TRUE(p.s.hazir());
        p.s.ciz();
        EXPECT_NE(p.s.bul("Ne kadar"), nullptr);
        EXPECT_NE(p.s.bul("120 ms"), nullptr);
        const auto* seviye = p.kaydirici("ses-mikrofon");
        ASSERT_NE(seviye, nullptr);
        p.s.cift_tikla(*seviye);
        ASSERT_TRUE(p.istek);
        EXPECT_EQ(p.istek->mikrofon_kazanc_db, 0.0f);
        EXPECT_EQ(p.istek->mikrofon_gecikme_ms, 120u);

        p.istek.reset();
        const auto* gecikme = p.kaydirici("ses-gecikme");
        ASSERT_NE(gecikme, nullptr);
        p.s.cift_tikla(*gecikme);
        ASSERT_TRUE(p.istek);
        EXPECT_EQ(p.istek->mikrofon_gecikme_ms, 0u);
        EXPECT_EQ(p.istek->kisma_db, -20.0f);
    }
    {
        SCOPED_TRACE("en sola surukleme Kapali");
        Panel p(mikrofonlu(a));
        ASSERT_TRUE(p.s.hazir());
        p.s.ciz();
        const auto* seviye = p.kaydirici("ses-mikrofon");
        ASSERT_NE(seviye, nullptr);
        const auto r = seviye->dikdortgen;
        p.s.surukle(r.orta(), {r.x - 200, r.orta().y});
        ASSERT_TRUE(p.istek);
        EXPECT_EQ(p.istek->mikrofon_kazanc_db, -60.0f);
        p.g.mikser = *p.istek;
        p.s.ciz();
        EXPECT_NE(p.s.bul("Kapalı"), nullptr);
        EXPECT_LE(kaynak_ekrani::olcer_degeri(0.5f, -60, false), -60.0f);
    }
}

TEST(SesPaneli, OlcerlerMikserinKazancYolundan) {
    const float ham = 20 * std::log10(0.95f);
    // Unity gain shows the raw level, without the limiter that would pull 0.95 down.
    EXPECT_NEAR(kaynak_ekrani::olcer_degeri(0.95f, 0, false), ham, 1e-4);
    // Any other gain goes through the soft limiter: +6 dB on 0.95 stays below full scale.
    const float yukseltilmis = kaynak_ekrani::olcer_degeri(0.95f, 6, false);
    EXPECT_GT(yukseltilmis, ham);
    EXPECT_LE(yukseltilmis, 0.0f);
    EXPECT_NEAR(kaynak_ekrani::olcer_degeri(0.5f, -6, false), 20 * std::log10(0.5f * std::pow(10.0f, -0.3f)), 1e-3);
    EXPECT_EQ(kaynak_ekrani::olcer_degeri(0.5f, 0, true), -60.0f);
    EXPECT_EQ(kaynak_ekrani::olcer_degeri(0.0f, 0, false), -60.0f);

    // Master: a muted microphone adds nothing; a stale one counts as silent.
    SesPaneliGirdisi g = mikrofonlu({}, 500);
    g.video = std::pair{std::string("v"), 0.25f};
    EXPECT_NEAR(kaynak_ekrani::ana_olcer_degeri(g), 20 * std::log10(0.75f), 1e-3);
    g.mikser.mikrofon_sessiz = true;
    EXPECT_NEAR(kaynak_ekrani::ana_olcer_degeri(g), 20 * std::log10(0.25f), 1e-3);
    g.mikser.mikrofon_sessiz = false;
    g.mikrofon->bayat = true;
    EXPECT_NEAR(kaynak_ekrani::ana_olcer_degeri(g), 20 * std::log10(0.25f), 1e-3);
    g.mikser.ana_sessiz = true;
    EXPECT_EQ(kaynak_ekrani::ana_olcer_degeri(g), -60.0f);
}

TEST(SesPaneli, GirisUyarisiHamSeviyeyeGore) {
    const char* uyari = "Mikrofon girişi çok yüksek: sistem ayarlarından giriş seviyesini düşür";
    struct Durum {
        const char* ad;
        uint32_t seviye;
        float kazanc;
        bool sessiz, bayat, uyarir;
    };
    const Durum durumlar[] = {
        {"0.71 kisik kazancla da", 710, -20, false, false, true},
        {"0.71 susturulmus", 710, 0, true, false, false},
        {"0.70 esigin altinda", 700, 0, false, false, false},
        {"bayat", 900, 0, false, true, false},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        MikserAyarlari a;
        a.mikrofon_kazanc_db = c.kazanc;
        a.mikrofon_sessiz = c.sessiz;
        SesPaneliGirdisi g = mikrofonlu(a, c.seviye);
        g.mikrofon->bayat = c.bayat;
        EXPECT_EQ(kaynak_ekrani::giris_cok_yuksek(g), c.uyarir);
        Panel p(g);
        ASSERT_TRUE(p.s.hazir());
        p.s.ciz();
        EXPECT_EQ(p.s.bul(uyari) != nullptr, c.uyarir);
    }
}

// In the right-hand panel: the tab exists only with sound, and its change becomes the frame's mixer
// request.
TEST(SesPaneli, SagPanelinSesSekmesi) {
    arayuz::SagPanelGirdisi g;
    g.sekme = 2;
    g.mac_var = false;
    {
        sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri& i) { arayuz::sag_panel(ui, g, i); },
                                {.pencere = {420, 1100}});
        ASSERT_TRUE(s.hazir());
        s.ciz();
        EXPECT_EQ(s.bul("KANALLAR"), nullptr);
        EXPECT_EQ(s.bul("Ses"), nullptr);
    }
    g.ses_var = true;
    g.ses = mikrofonlu({});
    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri& i) { arayuz::sag_panel(ui, g, i); },
                            {.pencere = {420, 1100}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    EXPECT_NE(s.bul("KANALLAR"), nullptr);
    EXPECT_FALSE(s.istekler().mikser_istegi);
    ASSERT_TRUE(s.tikla("Sustur"));
    ASSERT_TRUE(s.istekler().mikser_istegi);
    MikserAyarlari beklenen;
    beklenen.mikrofon_sessiz = true;
    EXPECT_TRUE(ayni(*s.istekler().mikser_istegi, beklenen));
}

// Each slider's value is said once, by the label beside it in its own words: the sliders print no
// number of their own (the witness holds no text for them) and keep the style's width.
TEST(SesPaneli, KaydiricilarSayisizDegerEtiketiyle) {
    MikserAyarlari a;
    a.mikrofon_kazanc_db = -6;
    a.video_kazanc_db = 3;
    a.kisma_acik = true;
    a.kisma_db = -20;
    a.mikrofon_gecikme_ms = 120;
    SesPaneliGirdisi g = mikrofonlu(a);
    g.video = std::pair{std::string("Açılış.mp4"), 0.25f};
    Panel p(g);
    ASSERT_TRUE(p.s.hazir());
    p.s.ciz();
    p.s.ciz();
    const auto kaydiricilar = p.s.hepsi("kaydirici");
    ASSERT_EQ(kaydiricilar.size(), 5u);
    for (const auto* k : kaydiricilar) {
        SCOPED_TRACE(k->yol);
        EXPECT_EQ(k->metin, "");
        EXPECT_FLOAT_EQ(k->dikdortgen.w, 96);
    }
    struct Satir {
        const char* sayi;  // what the slider printed beside its rail
        std::string etiket;
    };
    const Satir satirlar[] = {{"-6", ses_mikseri::seviye_metni(-6)},
                              {"3", ses_mikseri::seviye_metni(3)},
                              {"-20", ses_mikseri::seviye_metni(-20)},
                              {"120", "120 ms"}};
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.sayi);
        EXPECT_EQ(p.s.bul(s.sayi), nullptr);
        ASSERT_NE(p.s.bul(s.etiket), nullptr);
        EXPECT_EQ(p.s.bul(s.etiket)->tur, "ses-degeri");
    }
}

struct SesliYakalayici : yakalama::Yakalayici {
    std::shared_ptr<yakalama::SesTamponu> ses = std::make_shared<yakalama::SesTamponu>();
    std::shared_ptr<yakalama::SesTamponu> ses_tamponu() const override { return ses; }
};

// The "Ses" tab as the program feeds it: a video with sound on programme and a level the request
// applier stored, through the frame's values and the live page's inputs. The video strip's slider
// shows no number of its own; its level is the label's alone.
TEST(SesPaneli, SesSekmesiUygulamaDurumundan) {
    UygulamaDurumu d;
    const auto simdi = std::chrono::steady_clock::now();
    sinama::disk_olcumu_taze(d, simdi);
    d.kaynaklar = {{"Açılış.mp4", "video:acilis.mp4", {}, 0}};
    sinama::kaynagi_ac(d, 0, std::make_unique<SesliYakalayici>());
    d.program_kaynagi = 0;
    d.sag_panel_sekmesi = 2;
    ArayuzIstekleri istek;
    MikserAyarlari m;
    m.video_kazanc_db = -6;
    istek.mikser_istegi = m;
    arayuz_isteklerini_uygula(d, std::move(istek));

    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri& i) {
        arayuz::KareDegerleri kd;
        kare::ekran_degerlerini_hazirla(d, kd, simdi);
        arayuz::sag_panel(ui, arayuz::kok_girdisi(d, kd).canli.sag_panel, i);
    }, {.pencere = {420, 1100}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    ASSERT_NE(s.bul("Açılış.mp4 · yayındaki videonun sesi"), nullptr);
    const arayuz::TanikOgesi* video = nullptr;
    for (const auto* o : s.hepsi("kaydirici"))
        if (o->yol.find("ses-video") != std::string::npos) video = o;
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->metin, "");
    EXPECT_FLOAT_EQ(video->dikdortgen.w, 96);
    EXPECT_NE(s.bul(ses_mikseri::seviye_metni(-6)), nullptr);
    EXPECT_EQ(s.bul("-6"), nullptr);
}

}  // namespace
