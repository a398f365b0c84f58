// The live page on real frames with solid-colour sources: monitor sizes and headers, the
// transition and the two-source picture as painted, the control strip's texts and requests, the
// right-hand panel's tabs and cards, the compact source row and the page's notices.
#include <gtest/gtest.h>

#include <cmath>

#include "ortak/ceviri.h"
#include "platform/gl.h"
#include "sinama/ekran.h"
#include "sinama/uygulama_durumu.h"
#include "uygulama/src/arayuz/canli.h"
#include "uygulama/src/arayuz/kaynak_satiri.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/arayuz/kontrol_seridi.h"
#include "uygulama/src/arayuz/monitorler.h"
#include "uygulama/src/arayuz/pip_kartlari.h"
#include "uygulama/src/arayuz/sag_panel.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using arayuz::Renk;
using arayuz::Ui;
using sinama::EkranSinamasi;

constexpr Renk kKirmizi{255, 0, 0, 255}, kMavi{0, 0, 255, 255}, kYesil{0, 255, 0, 255};

// A w × h texture of one colour on the harness's GL context.
struct Doku {
    gpu::Nesne n;
    uint32_t w, h;
    Doku(EkranSinamasi& s, Renk r, uint32_t w_, uint32_t h_) : n(gpu::dogrusal_doku_olustur(s.gpu(), "deneme")), w(w_), h(h_) {
        std::vector<uint8_t> p(size_t(w) * h * 4);
        for (size_t i = 0; i < p.size(); i += 4) {
            p[i] = r.r;
            p[i + 1] = r.g;
            p[i + 2] = r.b;
            p[i + 3] = 255;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(w), GLsizei(h), 0, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    }
    yakalama::OnizlemeGorseli gorsel() const { return {n.ad(), w, h}; }
};

yakalama::KaynakDurumu durum(size_t sira, std::string ad, std::optional<yakalama::OnizlemeGorseli> o = {}) {
    yakalama::KaynakDurumu d;
    d.liste_indeksi = sira;
    d.ad = std::move(ad);
    d.onizleme = o;
    d.akis.durum = 1;
    d.akis.hiz = 30;
    return d;
}

std::vector<yakalama::KaynakGirdisi> kaynaklar(std::initializer_list<const char*> adlar) {
    std::vector<yakalama::KaynakGirdisi> v;
    for (const char* a : adlar) v.push_back({a, a, {}, 0});
    return v;
}

const arayuz::TanikOgesi* monitor(const EkranSinamasi& s, std::string_view etiket) {
    for (const auto* o : s.hepsi("monitor"))
        if (o->metin == etiket) return o;
    return nullptr;
}

TEST(Monitorler, Boyutlar) {
    struct Durum {
        float W, A, H;
        bool paneller;
        float R;
        float w, h;
    };
    const Durum iki[] = {
        {1008, NAN, 900, false, 0, 500, 9.0f / 16 * 500 + 44},
        {400, NAN, 900, false, 0, 196, 210},  // never below 210 without a limit
        {1008, NAN, 400, true, 0, 500, 210},   // 0.38 × H below 210: 210
        {1008, NAN, 600, true, 0, 500, 228},   // clamped to 0.38 × H
        {1008, 250, 900, false, 100, 500, 90},  // the 90-point floor
        {1008, 500, 900, false, 100, 500, 308},  // A − (R + 20) − 72
        {NAN, NAN, 900, false, 0, NAN, 210},    // a height that is no number
    };
    for (const auto& d : iki) {
        const auto b = arayuz::iki_monitor_boyu(d.W, d.A, d.H, d.paneller, d.R);
        if (std::isnan(d.w)) EXPECT_TRUE(std::isnan(b.genislik)); else EXPECT_FLOAT_EQ(b.genislik, d.w) << d.W;
        EXPECT_FLOAT_EQ(b.yukseklik, d.h) << d.W << " " << d.A << " " << d.H;
    }
    EXPECT_FLOAT_EQ(arayuz::tek_monitor_boyu(1000.5f, NAN, 900, false).yukseklik, 740);
    EXPECT_FLOAT_EQ(arayuz::tek_monitor_boyu(1000.5f, NAN, 900, true).yukseklik, 712);
    EXPECT_FLOAT_EQ(arayuz::tek_monitor_boyu(1000.5f, NAN, 900, false).genislik, 1000);
    EXPECT_FLOAT_EQ(arayuz::tek_monitor_boyu(1000, 100, 300, false).yukseklik, 90);
    EXPECT_FLOAT_EQ(arayuz::tek_monitor_boyu(1000, NAN, NAN, false).yukseklik, 210);
}

TEST(Monitorler, CiftTiklamaVeBasliklar) {
    const auto liste = kaynaklar({"USB Video Device VID:046D PID:085E", "USB Video Device VID:046D PID:0825",
                                  "Logitech C920 VID:046D PID:082D", "Video: gol.mp4"});
    const std::vector<yakalama::KaynakDurumu> acik{durum(0, liste[0].ad), durum(2, liste[2].ad)};
    arayuz::MonitorGirdisi g;
    g.kaynaklar = liste;
    g.durumlar = acik;
    g.onizleme = 0;
    g.program = 3;  // listed but closed
    g.kalan_yukseklik = NAN;
    g.pencere_yuksekligi = 900;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) { arayuz::monitorleri_ciz(ui, g, i); }, {{1280, 900}});
    s.ciz();
    s.ciz();
    // Twins keep their full names; the closed programme source shows its list name and the hint.
    EXPECT_NE(s.bul("USB Video Device VID:046D PID:085E"), nullptr);
    EXPECT_NE(s.bul("Video: gol.mp4"), nullptr);
    EXPECT_NE(s.bul("Bu kaynak açık değil — açmak için aşağıda KARTINA tıkla."), nullptr);
    const auto* on = monitor(s, "ÖNİZLEME");
    const auto* pr = monitor(s, "PROGRAM");
    ASSERT_TRUE(on && pr);
    EXPECT_FLOAT_EQ(on->dikdortgen.w, std::floor((1280 - 8) / 2.0f));
    EXPECT_FLOAT_EQ(pr->dikdortgen.x - on->dikdortgen.sag(), 8);
    EXPECT_FLOAT_EQ(on->dikdortgen.h, pr->dikdortgen.h);
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(on->dikdortgen.x + 1, on->dikdortgen.orta().y), arayuz::renk(0x46A758)));
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(pr->dikdortgen.x + 1, pr->dikdortgen.orta().y), arayuz::renk(0xE5484D)));

    // A shortened name where no other entry shortens the same way.
    g.onizleme = 2;
    s.ciz();
    EXPECT_NE(s.bul("Logitech C920"), nullptr);
    g.program.reset();
    s.ciz();
    EXPECT_NE(s.bul("Yayına giden görüntü yok — önizlemedekini KES (Enter) ya da GEÇ (Space) ile al."), nullptr);

    // The request comes in the frame of the second press.
    const auto cift = [&](std::string_view etiket) {
        const auto m = monitor(s, etiket)->dikdortgen.orta();
        s.ustune_gel(m);
        s.bas(m);
        s.birak();
        s.bas(m);
        const auto f = s.istekler().canli_gorunum_f_istegi;
        s.birak();
        return f;
    };
    EXPECT_EQ(cift("ÖNİZLEME"), 0);
    g.buyuk_monitor = 0;
    s.ciz();
    s.ciz();
    EXPECT_EQ(monitor(s, "PROGRAM"), nullptr);
    EXPECT_FLOAT_EQ(monitor(s, "ÖNİZLEME")->dikdortgen.w, 1280);
    EXPECT_EQ(cift("ÖNİZLEME"), 2);
    ASSERT_TRUE(s.tikla("Küçült · Esc"));
    EXPECT_EQ(s.istekler().canli_gorunum_f_istegi, 2);

    // Each monitor's "Büyüt" enlarges its own monitor: the preview's first, then the programme's.
    g.buyuk_monitor = 2;
    s.ciz();
    s.ciz();
    ASSERT_TRUE(s.tikla("Büyüt", 0));
    EXPECT_EQ(s.istekler().canli_gorunum_f_istegi, 0);
    s.ciz();
    ASSERT_TRUE(s.tikla("Büyüt", 1));
    EXPECT_EQ(s.istekler().canli_gorunum_f_istegi, 1);
}

// The programme monitor's body at a transition or with a second source, read back from the frame.
struct ProgramResmi {
    arayuz::MonitorGirdisi g;
    std::vector<yakalama::KaynakDurumu> acik;
    std::vector<yakalama::KaynakGirdisi> liste = kaynaklar({"a", "b"});
    EkranSinamasi s{[this](Ui& ui, ArayuzIstekleri& i) { arayuz::monitorleri_ciz(ui, g, i); }, {{1300, 900}}};
    arayuz::Dikdortgen govde;

    ProgramResmi() {
        g.kaynaklar = liste;
        g.program = 0;
        g.buyuk_monitor = 1;
        g.kalan_yukseklik = NAN;
        g.pencere_yuksekligi = 900;
    }
    void ciz() {
        g.durumlar = acik;
        s.ciz();
        s.ciz();
        s.ciz();
        for (const auto* o : s.hepsi("monitor-govdesi")) govde = o->dikdortgen;
    }
    Renk nokta(float fx, float fy) const { return s.piksel(govde.x + fx * govde.w, govde.y + fy * govde.h); }
};

TEST(Monitorler, GecisResmi) {
    ProgramResmi p;
    ASSERT_TRUE(p.s.hazir());
    Doku giden(p.s, kKirmizi, 160, 90), gelen(p.s, kMavi, 160, 90);
    p.acik = {durum(0, "a", giden.gorsel()), durum(1, "b", gelen.gorsel())};
    // A wipe at a quarter: the incoming colour in the left quarter only.
    p.g.gecis = arayuz::gecis_onizlemesi(1, 0.25f, gelen.gorsel());
    p.ciz();
    ASSERT_GT(p.govde.w, 100);
    // The 16:9 picture fills the body's width; sample on its middle row.
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.2f, 0.5f), kMavi));
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.3f, 0.5f), kKirmizi));
    // A slide at half: the outgoing picture left, the incoming one right.
    p.g.gecis = arayuz::gecis_onizlemesi(2, 0.5f, gelen.gorsel());
    p.ciz();
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.6f, 0.5f), kMavi));
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.4f, 0.5f), kKirmizi));
    // A cross-fade at a quarter: a quarter of the incoming colour over the outgoing one.
    p.g.gecis = arayuz::gecis_onizlemesi(0, 0.25f, gelen.gorsel());
    p.ciz();
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.5f, 0.5f), Renk{191, 0, 64, 255}, 3));

    // Durations that cannot be used draw the transition finished.
    for (float sure : {0.0f, -1.0f, 12.0f, NAN}) EXPECT_FLOAT_EQ(arayuz::gecis_ilerlemesi(0.1f, sure), 1) << sure;
    EXPECT_FLOAT_EQ(arayuz::gecis_ilerlemesi(INFINITY, 1), 1);
    EXPECT_FLOAT_EQ(arayuz::gecis_ilerlemesi(0.25f, 1), 0.25f);
}

TEST(Monitorler, IkiKaynakResmi) {
    ProgramResmi p;
    ASSERT_TRUE(p.s.hazir());
    Doku ana(p.s, kKirmizi, 160, 90), ikinci(p.s, kMavi, 160, 90), dik(p.s, kYesil, 1080, 1920);
    p.acik = {durum(0, "a", ana.gorsel())};
    struct Durum {
        uint32_t boyut;
        float pay;  // the inset's width as a share of the body
    };
    for (const Durum d : {Durum{0, 0.20f}, Durum{15, 0.20f}, Durum{80, 0.50f}, Durum{30, 0.30f}}) {
        arayuz::IkiKaynakResmi r;
        r.ikinci = ikinci.n.ad();
        r.ikinci_genislik = 160;
        r.ikinci_yukseklik = 90;
        r.boyut = d.boyut;
        r.kose = 3;
        p.g.iki_kaynak = r;
        p.ciz();
        const float m = 0.03f * p.govde.w;
        // The inset's bottom right corner sits 3 % of the width in from both edges.
        const float sag = p.govde.sag() - m, alt = p.govde.alt() - m;
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(sag - 2, alt - 2), kMavi)) << d.boyut;
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(sag + 2, alt - 2), kKirmizi)) << d.boyut;
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(sag - 2, alt + 2), kKirmizi)) << d.boyut;
        const float sol = sag - d.pay * p.govde.w;
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(sol + 2, alt - 2), kMavi)) << d.boyut;
        EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(sol - 2, alt - 2), kKirmizi)) << d.boyut;
    }
    // A portrait second source is held to 90 % of the height and keeps its shape.
    arayuz::IkiKaynakResmi r;
    r.ikinci = dik.n.ad();
    r.ikinci_genislik = 1080;
    r.ikinci_yukseklik = 1920;
    r.boyut = 50;
    r.kose = 0;
    p.g.iki_kaynak = r;
    p.ciz();
    const float m = 0.03f * p.govde.w, h = 0.9f * p.govde.h, w = h * 1080 / 1920;
    EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(p.govde.x + m + w - 2, p.govde.y + m + h - 2), kYesil));
    EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(p.govde.x + m + w + 2, p.govde.y + m + 2), kKirmizi));
    EXPECT_TRUE(sinama::renk_yakin(p.s.piksel(p.govde.x + m + 2, p.govde.y + m + h + 2), kKirmizi));

    // Side by side, fitted: black around both halves.
    r = {};
    r.ikinci = ikinci.n.ad();
    r.birinci = ana.n.ad();
    r.birinci_genislik = r.ikinci_genislik = 160;
    r.birinci_yukseklik = r.ikinci_yukseklik = 90;
    p.g.iki_kaynak = r;
    p.ciz();
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.25f, 0.5f), kKirmizi));
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.75f, 0.5f), kMavi));
    EXPECT_TRUE(sinama::renk_yakin(p.nokta(0.5f, 0.05f), Renk{0, 0, 0, 255}));
}

// The output window shows what goes on air: the programme letterboxed in its 16:9 frame and the
// second picture in its corner, then side by side, as the programme monitor draws them.
TEST(ProgramPenceresi, IkinciResim) {
    std::optional<arayuz::ProgramResmi> resim;
    std::optional<arayuz::IkiKaynakResmi> iki;
    EkranSinamasi s{[&](Ui& ui, ArayuzIstekleri&) { arayuz::program_penceresini_ciz(ui, resim, iki); }, {{1600, 1200}}};
    ASSERT_TRUE(s.hazir());
    Doku ana(s, kKirmizi, 160, 90), ikinci(s, kMavi, 160, 90);
    resim = arayuz::ProgramResmi{ana.n.ad(), 160, 90};
    arayuz::IkiKaynakResmi r;
    r.ikinci = ikinci.n.ad();
    r.ikinci_genislik = 160;
    r.ikinci_yukseklik = 90;
    r.boyut = 30;
    r.kose = 1;
    iki = r;
    for (int i = 0; i < 3; ++i) s.ciz();
    // 1600 × 900 frame from y 150; the inset 480 wide, 48 in from the top right.
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(1600 - 48 - 5, 150 + 48 + 5), kMavi));
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(1600 - 48 - 475, 150 + 48 + 5), kMavi));
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(1600 - 48 - 485, 150 + 48 + 5), kKirmizi));
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(400, 600), kKirmizi));
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(800, 100), Renk{0, 0, 0, 255})) << "black above the frame";

    r.birinci = ana.n.ad();
    r.birinci_genislik = 160;
    r.birinci_yukseklik = 90;
    iki = r;
    for (int i = 0; i < 3; ++i) s.ciz();
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(400, 600), kKirmizi));
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(1200, 600), kMavi));
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(400, 300), Renk{0, 0, 0, 255})) << "each half fitted, black around";

    iki.reset();
    for (int i = 0; i < 3; ++i) s.ciz();
    EXPECT_TRUE(sinama::renk_yakin(s.piksel(1200, 600), kKirmizi));
}

TEST(KontrolSeridi, SureMetinleri) {
    struct Durum {
        float sn;
        uint8_t dil;
        const char* metin;
    };
    for (const Durum d : {Durum{1.5f, 0, "1,5 sn"}, Durum{0.1f, 1, "0.1 sn"}, Durum{0.1f, 0, "0,1 sn"},
                          Durum{3.0f, 0, "3 sn"}, Durum{0.25f, 0, "0,25 sn"}}) {
        ceviri::DIL = d.dil;
        EXPECT_EQ(arayuz::sure_metni(d.sn), d.metin);
    }
    ceviri::DIL = 0;
    EXPECT_EQ(arayuz::ilerleme_metni(0.1f, 0), "100%");
    EXPECT_EQ(arayuz::ilerleme_metni(0.1f, 12), "100%");
    EXPECT_EQ(arayuz::ilerleme_metni(0.3f, 1.2f), "25%");
    EXPECT_EQ(arayuz::ilerleme_metni(0.375f, 3), "12.5%");
    EXPECT_TRUE(arayuz::ilerleme_metni(1, 3).starts_with("33.3333"));
}

TEST(KontrolSeridi, BicimVideoTekrarVeDarAlan) {
    const auto liste = kaynaklar({"Kamera VID:046D PID:085E"});
    const std::vector<std::pair<uint32_t, std::string>> videolar{{7, "açılış.mp4"}};
    arayuz::KontrolGirdisi g;
    g.kaynaklar = liste;
    g.videolar = videolar;
    g.gecis_videosu = 7;
    g.gecis_bicimi = 1;
    float genislik = 1280;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) {
        arayuz::Satir r;
        r.genislik = genislik;
        ui.satir(r, [&](Ui& u) { arayuz::kontrol_seridi(u, g, i); });
    });
    s.ciz();
    s.ciz();
    // A video in effect: no style selected, no duration tile; replay off: no TEKRAR.
    EXPECT_FALSE(s.bul("Silme")->secili);
    EXPECT_EQ(s.bul("0,5 sn"), nullptr);
    EXPECT_EQ(s.bul("TEKRAR"), nullptr);
    EXPECT_EQ(s.bul("Klibi kaydet"), nullptr);
    ASSERT_TRUE(s.tikla("Kayma"));
    EXPECT_EQ(s.istekler().gecis_bicimi_secimi, 2);
    EXPECT_EQ(s.istekler().gecis_videosu_secimi, std::optional<std::optional<uint32_t>>(std::optional<uint32_t>{}));
    // A video no longer in the library gives the style and the duration back.
    g.gecis_videosu = 9;
    s.ciz();
    EXPECT_TRUE(s.bul("Silme")->secili);
    EXPECT_NE(s.bul("0,5 sn"), nullptr);

    // Replay on while nothing records: TEKRAR stands but cannot be pressed.
    g.tekrar_acik = true;
    s.ciz();
    ASSERT_NE(s.bul("TEKRAR"), nullptr);
    EXPECT_FALSE(s.bul("TEKRAR")->etkin);
    g.kayit_ya_da_yayin = true;
    s.ciz();
    ASSERT_TRUE(s.tikla("TEKRAR"));
    EXPECT_TRUE(s.istekler().tekrar_iste);

    // A selected source: "Ölçümler" and the short device name, both gone on a narrow strip.
    g.secili = 0;
    s.ciz();
    s.ciz();
    ASSERT_NE(s.bul("Ölçümler"), nullptr);
    EXPECT_EQ(s.bul("Ölçümler")->yazi_boyu, std::optional<float>(11.5f));
    EXPECT_NE(s.bul("Kamera"), nullptr);
    EXPECT_NE(s.bul("1 kaynak"), nullptr);
    ASSERT_TRUE(s.tikla("Ölçümler"));
    EXPECT_EQ(s.istekler().canli_gorunum_d_istegi, true);
    // The group takes a line of its own under a strip too narrow for it: a narrow strip leaves that
    // line less than 90 points beside the count and the note.
    genislik = 200;
    for (int i = 0; i < 4; ++i) s.ciz();
    EXPECT_EQ(s.bul("Ölçümler"), nullptr);
    EXPECT_EQ(s.bul("Kamera"), nullptr);
    EXPECT_NE(s.bul("1 kaynak"), nullptr);
    EXPECT_NE(s.bul("Kaynak açık değil"), nullptr);
}

TEST(SagPanel, Sekmeler) {
    struct Durum {
        uint8_t saklanan;
        bool mac, ses;
        uint8_t gosterilen;
    };
    for (const Durum d : {Durum{0, true, false, 0}, Durum{0, false, true, 1}, Durum{2, true, false, 1},
                          Durum{2, false, true, 2}, Durum{1, true, true, 1}, Durum{7, true, true, 1}})
        EXPECT_EQ(arayuz::gosterilen_sekme(d.saklanan, d.mac, d.ses), d.gosterilen);

    arayuz::SagPanelGirdisi g;
    g.sekme = 2;  // stored "Ses" without sound: "Grafik", and no request for it
    g.mac_var = false;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) { arayuz::sag_panel(ui, g, i); }, {{420, 900}});
    s.ciz();
    EXPECT_EQ(istekler_json(s.istekler()), "{}");
    // "Grafik" alone: no tab row, the match set-up offer first.
    EXPECT_EQ(s.bul("Grafik"), nullptr);
    EXPECT_NE(s.bul("Maç mı yayınlayacaksın?"), nullptr);
    ASSERT_TRUE(s.tikla("Görüntü"));
    EXPECT_EQ(s.istekler().canli_gorunum_b_istegi, 1);
    g.alt_sekme = 1;
    s.ciz();
    EXPECT_NE(s.bul("RESİM İÇİNDE RESİM"), nullptr);
    EXPECT_NE(s.bul("Görüntü ayarı (aynalama, döndürme, kırpma, renk) için önce bir kaynak aç."), nullptr);
    EXPECT_NE(s.bul("Köşede ikinci bir görüntü için en az iki kaynak aç (ör. ikinci kamera ya da video)."), nullptr);
    EXPECT_EQ(s.bul("DÜZENLER"), nullptr);
    g.mac_var = true;
    s.ciz();
    ASSERT_TRUE(s.tikla("Maç"));
    EXPECT_EQ(s.istekler().sag_panel_sekmesi_istegi, 0);
}

TEST(PipKartlari, KaynaklarDugmelerVeDuzenler) {
    std::vector<std::pair<size_t, std::string>> acik{{0, "Kamera"}};
    arayuz::PipAyarlari pip;
    std::optional<size_t> program = 0;
    std::vector<std::string> duzenler{"Geniş", "Yakın", "Röportaj"};
    std::string ad;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) {
        arayuz::resim_icinde_resim_karti(ui, acik, program, pip, i.pip_istegi);
        arayuz::duzenler_karti(ui, duzenler, ad, std::nullopt, std::nullopt, i.duzen_istegi);
    }, {{420, 900}});
    s.ciz();
    // One source: the title and the note only.
    EXPECT_NE(s.bul("Köşede ikinci bir görüntü için en az iki kaynak aç (ör. ikinci kamera ya da video)."), nullptr);
    EXPECT_EQ(s.bul("Yayına al"), nullptr);

    acik.push_back({3, "Video"});
    s.ciz();
    // The programme source is no second-source choice; "Yayına al" waits for one.
    EXPECT_EQ(s.bul("Kamera"), nullptr);
    ASSERT_NE(s.bul("Yayına al"), nullptr);
    EXPECT_FALSE(s.bul("Yayına al")->etkin);
    ASSERT_TRUE(s.tikla("Video"));
    ASSERT_TRUE(s.istekler().pip_istegi);
    EXPECT_EQ(s.istekler().pip_istegi->tur, PipIstegi::Tur::IkinciKaynak);
    EXPECT_EQ(s.istekler().pip_istegi->sira, 3u);
    pip.ikinci_kaynak = 3;
    s.ciz();
    ASSERT_TRUE(s.tikla("Yayına al"));
    EXPECT_EQ(s.istekler().pip_istegi->tur, PipIstegi::Tur::Yayinda);
    EXPECT_EQ(s.istekler().pip_istegi->bayt, 1);
    // The chosen second source then cut to programme while on air: it leaves the row, and the
    // amber note says why it is not shown.
    pip.acik = true;
    program = 3;
    s.ciz();
    EXPECT_NE(s.bul("Bu kaynak şu an programda: ikinci görüntü olarak gösterilmiyor."), nullptr);
    EXPECT_EQ(s.bul("Video"), nullptr);
    EXPECT_NE(s.bul("Kamera"), nullptr);

    // The third layout's hover names its key; the save row goes at six and comes back.
    const auto* ucuncu = s.bul("Röportaj");
    ASSERT_NE(ucuncu, nullptr);
    s.ustune_gel(ucuncu->dikdortgen.orta());
    s.ciz();
    bool ipucu = false;
    for (const auto& o : s.tanik().ogeler) ipucu |= o.metin.ends_with("(Shift+3)");
    EXPECT_TRUE(ipucu);
    EXPECT_NE(s.bul("Yayındakini kaydet"), nullptr);
    duzenler = {"1", "2", "3", "4", "5", "6"};
    s.ciz();
    EXPECT_EQ(s.bul("Yayındakini kaydet"), nullptr);
    duzenler.pop_back();
    s.ciz();
    ASSERT_TRUE(s.tikla("Yayındakini kaydet"));
    EXPECT_EQ(s.istekler().duzen_istegi, (DuzenIstegi{DuzenIstegi::Tur::Kaydet, 0}));
}

// The corner-picture card as the program feeds it: the programme source comes from a cut the
// request applier made, through the frame's values and the live page's inputs, and every click's
// record is applied at the start of the next frame. With two sources the row offers only the one
// off programme; when the chosen second source is later cut to programme while on air, the amber
// note says it is not shown, and a cut away from it takes the note down.
TEST(PipKartlari, ProgramdakiKaynakDurumdanSecilir) {
    UygulamaDurumu d;
    const auto simdi = std::chrono::steady_clock::now();
    sinama::disk_olcumu_taze(d, simdi);
    d.kaynaklar = {{"Kamera 1", "kamera:a", {}, 0}, {"Kamera 2", "kamera:b", {}, 0}};
    for (size_t n = 0; n < 2; ++n) sinama::kaynagi_ac(d, n);
    d.sag_panel_sekmesi = 1;
    d.canli_gorunum_b = 1;  // "Grafik", then "Görüntü"
    // As the operator cuts: the source on preview, then KES.
    const auto programa_al = [&](size_t n) {
        ArayuzIstekleri onizle;
        onizle.onizleme_secimi = n;
        arayuz_isteklerini_uygula(d, std::move(onizle));
        ArayuzIstekleri kes;
        kes.kes = true;
        arayuz_isteklerini_uygula(d, std::move(kes));
    };
    programa_al(1);
    ASSERT_EQ(d.program_kaynagi, 1u);

    std::optional<ArayuzIstekleri> onceki;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) {
        if (onceki) arayuz_isteklerini_uygula(d, std::move(*std::exchange(onceki, std::nullopt)));
        arayuz::KareDegerleri k;
        kare::ekran_degerlerini_hazirla(d, k, simdi);
        arayuz::sag_panel(ui, arayuz::kok_girdisi(d, k).canli.sag_panel, i);
        onceki = i;
    }, {{420, 1400}});
    const auto secenekler = [&] {
        std::vector<std::string> v;
        for (const auto* o : s.hepsi("secilebilir"))
            if (o->metin.starts_with("Kamera")) v.push_back(o->metin);
        return v;
    };
    s.ciz();
    EXPECT_EQ(secenekler(), (std::vector<std::string>{"Kamera 1"}));
    const std::string not_ = "Bu kaynak şu an programda: ikinci görüntü olarak gösterilmiyor.";

    ASSERT_TRUE(s.tikla("Kamera 1"));
    s.ciz();
    EXPECT_EQ(d.pip_ikinci_kaynak, 0u);
    ASSERT_TRUE(s.tikla("Yayına al"));
    s.ciz();
    s.ciz();
    EXPECT_TRUE(d.pip_acik);
    EXPECT_EQ(s.bul(not_), nullptr) << "the second picture is off programme";
    EXPECT_NE(s.bul("Yayından kaldır"), nullptr);

    // The second source cut to programme: it leaves the row, the other takes its place, the note shows.
    programa_al(0);
    ASSERT_EQ(d.program_kaynagi, 0u);
    s.ciz();
    EXPECT_EQ(secenekler(), (std::vector<std::string>{"Kamera 2"}));
    EXPECT_NE(s.bul(not_), nullptr);
    EXPECT_NE(s.bul("Yayından kaldır"), nullptr);

    // Cut away again: the second picture shows, and the note goes.
    programa_al(1);
    s.ciz();
    EXPECT_EQ(s.bul(not_), nullptr);
    EXPECT_EQ(secenekler(), (std::vector<std::string>{"Kamera 1"}));
}

TEST(KaynakSatiri, EtiketlerDurumlarVeTiklama) {
    std::optional<size_t> program = 0, onizleme = 1, secili = 2;
    size_t sayi = 12;
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) {
        ui.satir({}, [&](Ui& u) { arayuz::kaynak_dugmeleri_seridi(u, i, sayi, program, onizleme, secili); });
    });
    s.ciz();
    std::vector<std::string> etiketler;
    for (const auto* o : s.hepsi("dugme")) etiketler.push_back(o->metin);
    const std::vector<std::string> beklenen{"Aç", "1", "2", "3", "4", "5", "6", "7", "8", "9", "·", "·", "·"};
    EXPECT_EQ(etiketler, beklenen);
    EXPECT_FLOAT_EQ(s.bul("Aç")->dikdortgen.w, 56);
    EXPECT_FLOAT_EQ(s.bul("4")->dikdortgen.w, 40);
    EXPECT_FLOAT_EQ(s.bul("4")->dikdortgen.h, 30);
    // Programme red, preview green (both at 85 %), selected outlined in blue over the kit's own
    // button fill (that of the plain "4"), not the bar showing through.
    const auto orta = [&](const char* m) { return s.piksel(s.bul(m)->dikdortgen.orta().x, s.bul(m)->dikdortgen.orta().y + 10); };
    EXPECT_TRUE(sinama::renk_yakin(orta("1"), sinama::ustune(Renk{195, 61, 65, 217}, arayuz::renk(0x111113))));
    EXPECT_TRUE(sinama::renk_yakin(orta("2"), sinama::ustune(Renk{60, 142, 75, 217}, arayuz::renk(0x111113))));
    const auto& r3 = s.bul("3")->dikdortgen;
    const Renk kenar = s.piksel(r3.x + 1, r3.orta().y), ic = s.piksel(r3.orta().x, r3.orta().y + 10);
    EXPECT_GT(int(kenar.b), int(kenar.r) + 80);
    EXPECT_TRUE(sinama::renk_yakin(ic, arayuz::renk(0x272A2D))) << int(ic.r) << "," << int(ic.g) << "," << int(ic.b);
    EXPECT_TRUE(sinama::renk_yakin(ic, orta("4")));
    ASSERT_TRUE(s.tikla("·", 1));
    EXPECT_EQ(s.istekler().onizleme_secimi, 10u);
    EXPECT_TRUE(s.istekler().kaynagi_baslat);
    ASSERT_TRUE(s.tikla("Aç"));
    EXPECT_EQ(s.istekler().canli_gorunum_a_istegi, true);
    // A source on programme and preview at once shows the programme state.
    EXPECT_EQ(arayuz::kaynak_dugmesi_durumu(4, 4, 4, 4), arayuz::KaynakDugmesiDurumu::Program);
    EXPECT_EQ(arayuz::kaynak_dugmesi_durumu(4, 1, 4, 4), arayuz::KaynakDugmesiDurumu::Onizleme);
}

TEST(CanliSayfa, BildirimVeAkisUyarisi) {
    arayuz::CanliGirdisi g;
    g.kaynaklar = kaynaklar({"gol.mp4"});
    const std::string bildirim = "❌ KES olmadı — önizlemede kaynak yok.";
    g.islem_bildirimi = bildirim;
    const std::vector<std::string> hatalar{bildirim, "Mikrofon açılamadı"};
    EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) {
        arayuz::canli_sayfasi(ui, g, {2, false, 900, hatalar, {}}, i);
    }, {{1280, 900}});
    s.ciz();
    s.ciz();
    // The notice once, in its bar; the other error in the error panel.
    size_t kac = 0;
    for (const auto& o : s.tanik().ogeler) kac += o.metin == bildirim;
    EXPECT_EQ(kac, 1u);
    EXPECT_EQ(s.bul(bildirim)->panel, "islem-bildirimi");
    EXPECT_EQ(s.bul("Mikrofon açılamadı")->panel, "canli-hata-paneli");
    ASSERT_TRUE(s.tikla("Tamam"));
    EXPECT_TRUE(s.istekler().islem_bildirimini_kapat);

    // A stalled video: the warning, unless the video has ended.
    auto d = durum(0, "gol.mp4");
    d.akis.durum = 2;
    d.akis.gecen_sn = 4;
    g.durumlar = {d};
    g.secili = 0;
    g.islem_bildirimi.reset();
    s.ciz();
    bool panel_var = false;
    for (const auto& p : s.tanik().paneller) panel_var |= p.ad == "sahne-akis-durdu";
    EXPECT_TRUE(panel_var);
    g.durumlar[0].video_bitti = true;
    s.ciz();
    panel_var = false;
    for (const auto& p : s.tanik().paneller) panel_var |= p.ad == "sahne-akis-durdu";
    EXPECT_FALSE(panel_var);
}

}  // namespace

namespace {

// The monitors stay low (0.38 of the window's height) whenever the page shows something under
// them: a readiness row, the notice, or a selected source that is on neither monitor, carries an
// error text or must show its statistics. Otherwise they take their 16:9 height.
TEST(CanliSayfa, MonitorYuksekligiDikkatle) {
    constexpr float H = 900;
    const float U = std::floor((1280 - 16 - 8) / 2.0f);
    const float acik = 9.0f / 16 * U + 44, alcak = 0.38f * H;
    hazirlik::Girdi eksik_girdi;
    eksik_girdi.kaynak_sayisi = 3;
    const std::vector<hazirlik::Satir> eksik = hazirlik::hazirlik_satirlari(eksik_girdi);
    ASSERT_TRUE(hazirlik::siradaki_adim(eksik));
    struct Durum {
        const char* ad;
        std::optional<size_t> secili;
        bool hata_metni, bildirim, satirlar;
        float yukseklik;
    };
    const Durum durumlar[] = {
        {"nothing selected", {}, false, false, false, acik},
        {"selected on preview", 0, false, false, false, acik},
        {"selected on programme", 1, false, false, false, acik},
        {"selected on neither monitor", 2, false, false, false, alcak},
        {"selected on preview with an error text", 0, true, false, false, alcak},
        {"the notice", {}, false, true, false, alcak},
        {"a missing readiness row", {}, false, false, true, alcak},
    };
    for (const auto& d : durumlar) {
        arayuz::CanliGirdisi g;
        g.kaynaklar = kaynaklar({"a", "b", "c"});
        g.durumlar = {durum(0, "a"), durum(1, "b"), durum(2, "c")};
        g.onizleme = 0;
        g.program = 1;
        g.secili = d.secili;
        if (d.hata_metni) g.durumlar[0].not_metni = "kare çözülemedi";
        if (d.bildirim) g.islem_bildirimi = "❌ KES olmadı — önizlemede kaynak yok.";
        const std::vector<hazirlik::Satir> satirlar = d.satirlar ? eksik : std::vector<hazirlik::Satir>{};
        EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) { arayuz::canli_sayfasi(ui, g, {2, false, H, {}, satirlar}, i); },
                        {{1280, H}});
        ASSERT_TRUE(s.hazir());
        for (int i = 0; i < 3; ++i) s.ciz();
        const auto* on = monitor(s, "ÖNİZLEME");
        ASSERT_NE(on, nullptr) << d.ad;
        EXPECT_FLOAT_EQ(on->dikdortgen.h, d.yukseklik) << d.ad;
    }
}

// The attention flag itself, where the page has no picture of it: a selected source without a
// status on a monitor brings nothing; one whose statistics must show does.
TEST(CanliSayfa, MonitorDikkati) {
    auto sorunlu = durum(0, "a");
    sorunlu.dusen = 3;
    EXPECT_FALSE(arayuz::monitor_dikkati({}, false, 0, 0, 1, nullptr, false));
    EXPECT_TRUE(arayuz::monitor_dikkati({}, false, 0, 0, 1, &sorunlu, false));
    const auto iyi = durum(0, "a");
    EXPECT_FALSE(arayuz::monitor_dikkati({}, false, 0, 0, 1, &iyi, false));
    EXPECT_TRUE(arayuz::monitor_dikkati({}, false, 0, 0, 1, &iyi, true)) << "statistics shown";
    EXPECT_TRUE(arayuz::monitor_dikkati({}, false, 5, 0, 1, nullptr, false)) << "on neither monitor, not open";
}

}  // namespace
