// Where the on-air painter puts things: the painter fills a draw list on a CPU-only font atlas, and
// the shapes are read back from its vertices (a flat fill is a run of vertices of one colour on the
// atlas's white pixel; a picture is a draw command on its own texture).
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <optional>
#include <vector>

#include "uygulama/src/grafik/cizim.h"
#include "uygulama/src/grafik/grafikler.h"
#include "uygulama/src/grafik/sablon_cizimi.h"
#include "uygulama/src/grafik/sigdirma.h"
#include "uygulama/src/grafik/skorbord_cizimi.h"
#include "uygulama/src/veri/yayin_temasi.h"

using namespace grafik;
using yayin_temasi::SkorbordRenkleri;

namespace {

const ImTextureID kAtlas = reinterpret_cast<ImTextureID>(uintptr_t(1));

// One font atlas and shared data for every test, like the renderers build theirs.
struct Tuval {
    ImFontAtlas atlas;
    ImDrawListSharedData paylasilan;
    YaziAileleri yazi;
    Tuval() {
        ImFontConfig ayar;
        ayar.SizePixels = 32;
        yazi.orta.boylar = {atlas.AddFontDefault(&ayar)};
        yazi.kalin.boylar = {atlas.AddFontDefault(&ayar)};
        unsigned char* p = nullptr;
        int w = 0, h = 0;
        atlas.GetTexDataAsAlpha8(&p, &w, &h);
        atlas.SetTexID(kAtlas);
        paylasilan.TexUvWhitePixel = atlas.TexUvWhitePixel;
        paylasilan.TexUvLines = atlas.TexUvLines;
        paylasilan.Font = yazi.orta.boylar[0];
        paylasilan.FontSize = yazi.orta.boylar[0]->FontSize;
        paylasilan.CurveTessellationTol = 1.25f;
        paylasilan.SetCircleTessellationMaxError(0.30f);
        paylasilan.InitialFlags = ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset;
    }
};
Tuval& tuval() {
    static Tuval t;
    return t;
}

struct Kutu {
    float x0, y0, x1, y1;
    ImU32 renk;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

// The painted list of one state on a W × H canvas, read back.
struct Cizim {
    std::vector<Kutu> dolgular;  // in painting order
    std::vector<Kutu> resimler;  // draw commands on textures other than the atlas
    std::vector<Kutu> yazilar;   // glyph runs, one per colour change

    std::vector<Kutu> renkli(uint32_t duz) const {
        std::vector<Kutu> k;
        for (const Kutu& d : dolgular)
            if (d.renk == boya(duz)) k.push_back(d);
        return k;
    }
};

// A rounded fill's inner vertices lie half a point inside its edges (the fringe fades outwards):
// ±1 covers an edge, a little more a size measured between two edges.
constexpr float kPay = 1.0f;
constexpr float kBoyPay = 1.1f;

Cizim ciz(const GrafikDurumu& d, const YayinGorselleri& g, float W, float H, float sablon_orani = 0) {
    Tuval& t = tuval();
    t.paylasilan.ClipRectFullscreen = ImVec4(0, 0, W, H);
    ImDrawList liste(&t.paylasilan);
    liste._ResetForNewFrame();
    liste.PushTextureID(kAtlas);
    liste.PushClipRect(ImVec2(0, 0), ImVec2(W, H));
    grafikleri_ciz(liste, ImVec2(0, 0), ImVec2(W, H), d, g, t.yazi, sablon_orani);
    Cizim c;
    const ImVec2 beyaz = t.atlas.TexUvWhitePixel;
    // Per draw command: texture pictures whole; on the atlas, runs of one colour and one kind.
    for (const ImDrawCmd& cmd : liste.CmdBuffer) {
        if (cmd.ElemCount == 0) continue;
        std::optional<Kutu> acik;
        bool acik_dolgu = false;
        const auto kapat = [&] {
            if (acik) (acik_dolgu ? c.dolgular : c.yazilar).push_back(*acik);
            acik.reset();
        };
        Kutu resim{1e9f, 1e9f, -1e9f, -1e9f, 0};
        // Vertices used by this command, in index order without repeats.
        std::vector<unsigned> koseler;
        for (unsigned i = 0; i < cmd.ElemCount; ++i) {
            const unsigned v = cmd.VtxOffset + liste.IdxBuffer[int(cmd.IdxOffset + i)];
            if (koseler.empty() || v > koseler.back()) koseler.push_back(v);
        }
        for (unsigned v : koseler) {
            const ImDrawVert& k = liste.VtxBuffer[int(v)];
            if (cmd.TextureId != kAtlas) {
                resim = {std::min(resim.x0, k.pos.x), std::min(resim.y0, k.pos.y), std::max(resim.x1, k.pos.x),
                         std::max(resim.y1, k.pos.y), k.col};
                continue;
            }
            const bool dolgu = k.uv.x == beyaz.x && k.uv.y == beyaz.y;
            if (!acik || acik->renk != k.col || acik_dolgu != dolgu) {
                kapat();
                acik = Kutu{k.pos.x, k.pos.y, k.pos.x, k.pos.y, k.col};
                acik_dolgu = dolgu;
            }
            acik->x0 = std::min(acik->x0, k.pos.x);
            acik->y0 = std::min(acik->y0, k.pos.y);
            acik->x1 = std::max(acik->x1, k.pos.x);
            acik->y1 = std::max(acik->y1, k.pos.y);
        }
        kapat();
        if (cmd.TextureId != kAtlas) c.resimler.push_back(resim);
    }
    return c;
}

DokuYapici sahte_yapici() {
    return [](const std::vector<uint8_t>&, uint32_t w, uint32_t h, const std::string&) -> DokuTutamaci {
        auto d = std::make_shared<GorselDokusu>();
        d->genislik = w;
        d->yukseklik = h;
        return d;
    };
}
RgbaGorsel gorsel(uint32_t w, uint32_t h) { return RgbaGorsel{std::vector<uint8_t>(size_t(w) * h * 4, 255), w, h}; }

SkorbordRenkleri palet(uint8_t tema) {
    SkorbordRenkleri r{};
    yayin_temasi::skorbord_renkleri(r, std::nullopt, tema);
    return r;
}

GrafikDurumu skorlu(uint8_t bicim, uint8_t kose, std::string dakika = "") {
    GrafikDurumu d;
    d.tema = 1;
    d.skor_bicimi = bicim;
    d.skor_kosesi = kose;
    d.skorbord = SkorbordBilgisi{"Ev Sahibi Uzun", "Dep", std::move(dakika), "", 2, 1};
    return d;
}

}  // namespace

TEST(Grafikler, TabanOlcusuVeKoseKurali) {
    struct Olcu {
        float H, s;
    };
    for (const Olcu& o : {Olcu{1080, 36}, Olcu{468, 36}, Olcu{120, 12}, Olcu{100, 12}, Olcu{260, 20}})
        EXPECT_FLOAT_EQ(taban_olcusu(o.H), o.s) << o.H;
    const Alan a{0, 0, 800, 400};
    struct Kose {
        uint8_t k;
        float x, y;
    };
    for (const Kose& k : {Kose{0, 18, 18}, Kose{1, 350, 18}, Kose{2, 682, 18}, Kose{3, 18, 332}, Kose{4, 682, 332}}) {
        const ImVec2 p = kose_konumu(k.k, 100, 50, a, 18);
        EXPECT_FLOAT_EQ(p.x, k.x) << int(k.k);
        EXPECT_FLOAT_EQ(p.y, k.y) << int(k.k);
    }
    // A text takes the smallest baked size at or above its pixels, else the largest.
    ImFont f[3];
    f[0].FontSize = 16, f[1].FontSize = 24, f[2].FontSize = 36;
    const YaziAilesi aile{{&f[0], &f[1], &f[2]}, 2};
    struct Secim {
        float boy;
        const ImFont* font;
    };
    for (const Secim& s : {Secim{4, &f[0]}, Secim{8, &f[0]}, Secim{8.5f, &f[1]}, Secim{12, &f[1]}, Secim{18, &f[2]},
                           Secim{40, &f[2]}})
        EXPECT_EQ(aile.sec(s.boy), s.font) << s.boy;
    EXPECT_EQ(YaziAilesi{}.sec(10), nullptr);
}

TEST(Grafikler, Serit) {
    const float W = 832, H = 468, s = 36, m = 18;
    const SkorbordRenkleri r = palet(1);
    YayinGorselleri g(sahte_yapici());
    // Without a minute: home, score and away boxes, the first flush at the corner, 2 points apart.
    const Cizim c = ciz(skorlu(0, 0), g, W, H);
    const auto takim = c.renkli(r[0]), skor = c.renkli(r[2]);
    ASSERT_EQ(takim.size(), 2u);
    ASSERT_EQ(skor.size(), 1u);
    EXPECT_TRUE(c.renkli(r[3]).empty()) << "no minute box";
    EXPECT_NEAR(takim[0].x0, m, kPay);
    EXPECT_NEAR(takim[0].y0, m, kPay);
    EXPECT_NEAR(takim[0].h(), 1.15f * s, kBoyPay);
    EXPECT_NEAR(skor[0].x0 - takim[0].x1, 2, 2 * kPay);
    EXPECT_NEAR(takim[1].x0 - skor[0].x1, 2, 2 * kPay);
    EXPECT_GT(takim[0].w(), takim[1].w());

    // A home crest widens the home box by 0.3 s + 0.78 × 1.15 s and sits inside it.
    g.adla_ayarla("arma:ev", gorsel(100, 100));
    GrafikDurumu d = skorlu(0, 0);
    d.skorbord->ev_arma = "arma:ev";
    const Cizim ca = ciz(d, g, W, H);
    const auto takim_a = ca.renkli(r[0]);
    ASSERT_EQ(takim_a.size(), 2u);
    EXPECT_NEAR(takim_a[0].w() - takim[0].w(), 0.3f * s + 0.78f * 1.15f * s, 2 * kPay);
    EXPECT_NEAR(takim_a[1].w(), takim[1].w(), 2 * kPay);
    ASSERT_EQ(ca.resimler.size(), 1u);
    EXPECT_NEAR(ca.resimler[0].x0, m + 0.3f * s, kPay);
    EXPECT_NEAR(ca.resimler[0].w(), 0.78f * 1.15f * s, kPay);

    // A minute adds its box first; a team colour adds its 0.12 s strip at the box's foot.
    d = skorlu(0, 2, "37'");
    d.skorbord->ev_renk = mac::MacRengi::rgb(200, 16, 46);
    const Cizim cd = ciz(d, g, W, H);
    const auto dakika = cd.renkli(r[3]), serit = cd.renkli(yayin_temasi::rgba(200, 16, 46));
    ASSERT_EQ(dakika.size(), 1u);
    ASSERT_EQ(serit.size(), 1u);
    EXPECT_NEAR(serit[0].h(), 0.12f * s, kPay);
    EXPECT_NEAR(serit[0].y1, m + 1.15f * s, kPay);
    const auto dep = cd.renkli(r[0]);
    ASSERT_EQ(dep.size(), 2u);
    EXPECT_NEAR(dep[1].x1, W - m, kPay) << "corner 2 ends at W − m";
    EXPECT_LT(dakika[0].x1, dep[0].x0);
}

TEST(Grafikler, DigerBicimlerVeOzelGorsel) {
    const float W = 832, H = 468, s = 36, m = 18;
    const SkorbordRenkleri r = palet(1);
    YayinGorselleri g(sahte_yapici());
    // Kompakt at corner 4: the status strip on top (drawn even when empty), the box ends at W − m
    // and at the bottom less the margin.
    const Cizim k = ciz(skorlu(1, 4), g, W, H);
    const auto durum = k.renkli(r[3]);
    ASSERT_EQ(durum.size(), 1u);
    EXPECT_NEAR(durum[0].x1, W - m, kPay);
    EXPECT_NEAR(durum[0].y0, H - m - 2.65f * s, kPay);
    EXPECT_NEAR(durum[0].h(), 0.75f * s, kBoyPay);
    ASSERT_FALSE(k.renkli(r[0]).empty());
    EXPECT_NEAR(k.renkli(r[0]).back().y1, H - m, kPay);

    // Rozet without minute and period: one pill, s high.
    const Cizim ro = ciz(skorlu(3, 0), g, W, H);
    ASSERT_EQ(ro.renkli(r[0]).size(), 1u);
    EXPECT_TRUE(ro.renkli(r[3]).empty());
    EXPECT_NEAR(ro.renkli(r[0])[0].h(), s, 2 * kPay);

    // Yayın bandı with a white home colour writes the home name in #0B1220.
    GrafikDurumu b = skorlu(2, 0);
    b.skorbord->ev_renk = mac::MacRengi::rgb(255, 255, 255);
    const Cizim yb = ciz(b, g, W, H);
    ASSERT_EQ(yb.renkli(yayin_temasi::kBeyaz).size(), 1u) << "the home block";
    bool koyu_yazi = false;
    for (const Kutu& y : yb.yazilar) koyu_yazi |= y.renk == boya(yayin_temasi::kKoyuYazi);
    EXPECT_TRUE(koyu_yazi);
    EXPECT_TRUE(yb.renkli(r[3]).empty()) << "no status strip without a status line";

    // Own image 2000 × 500 at size 250 on a narrow picture: cut to W − 2m, the height with it; a
    // text position of 150 counts as the right edge.
    g.skorbord_ayarla(gorsel(2000, 500));
    GrafikDurumu o = skorlu(0, 0, "12'");
    o.ozel_skorbord = OzelSkorbord{false, {150, 20, 40, 60, 80}, 250};
    const float dar = 300;
    const Cizim oc = ciz(o, g, dar, H);
    ASSERT_EQ(oc.resimler.size(), 1u);
    EXPECT_NEAR(oc.resimler[0].w(), dar - 2 * m, kPay);
    EXPECT_NEAR(oc.resimler[0].h(), (dar - 2 * m) / 4, kPay);
    EXPECT_TRUE(oc.renkli(r[0]).empty()) << "no style under the own image";
    ASSERT_FALSE(oc.yazilar.empty());
    // The five texts are one white run; the minute, centred on the right edge, ends it.
    const float dakika_w = yazi_olcusu(tuval().yazi.kalin, 0.42f * (dar - 2 * m) / 4, "12'").x;
    EXPECT_GT(oc.yazilar[0].x1, dar - m) << "the minute centred on the right edge";
    EXPECT_LE(oc.yazilar[0].x1, dar - m + dakika_w / 2 + 1) << "not at 150 %";
}

TEST(Grafikler, DuyuruAltBantVeOlayBandi) {
    const float W = 832, H = 468, s = 36, m = 18;
    const SkorbordRenkleri r = palet(1);
    YayinGorselleri g(sahte_yapici());
    GrafikDurumu d;
    d.tema = 1;
    d.duyuru = "Duyuru";
    d.alt_bant = AltBant{"Ali Veli", ""};
    const Cizim c = ciz(d, g, W, H);
    // Ticker strip 1.1 s high over the whole width, accent 0.3 s wide.
    const auto serit = c.renkli(r[0]);
    ASSERT_EQ(serit.size(), 2u) << "strip and name box";
    EXPECT_NEAR(serit[0].y0, H - 1.1f * s, kPay);
    EXPECT_NEAR(serit[0].w(), W, kPay);
    ASSERT_EQ(c.renkli(r[5]).size(), 1u);
    EXPECT_NEAR(c.renkli(r[5])[0].w(), 0.3f * s, kPay);
    // Lower third without a title: the name box alone, its bottom a margin above the strip.
    EXPECT_NEAR(serit[1].y1, H - 1.1f * s - m, kPay);
    EXPECT_NEAR(serit[1].h(), 1.25f * s, kPay);
    EXPECT_NEAR(serit[1].x0, m, kPay);

    // With a banner only the banner; with the scoreboard and a logo at bottom corners the banner's
    // foot is at bottom − max(sbH, 1.6 s) − 2m.
    g.logo_ayarla(gorsel(200, 100));
    d = skorlu(0, 3);
    d.alt_bant = AltBant{"Ali Veli", "Yorumcu"};
    d.logo_kosesi = 4;
    d.olay_bandi = mac::OlayBandi{"Kartallar", "Ali", {}, {}, {}, mac::OlayTuru::kendi_kalesine()};
    const Cizim b = ciz(d, g, W, H);
    EXPECT_TRUE(b.renkli(r[5]).empty()) << "no lower third under a banner";
    const auto panel = b.renkli(r[0]);
    ASSERT_FALSE(panel.empty());
    const Kutu& bant = panel.back();
    EXPECT_NEAR(bant.y1, H - std::max(1.15f * s, 1.6f * s) - 2 * m, kPay);
    EXPECT_NEAR(bant.h(), 1.6f * s, kPay);
    EXPECT_NEAR((bant.x0 + bant.x1) / 2, W / 2, kPay);
    ASSERT_EQ(b.renkli(yayin_temasi::rgba(0x71, 0xD0, 0x83)).size(), 1u) << "the goal title box";
    EXPECT_EQ(olay_bandi_metni(*d.olay_bandi), "Ali (kendi kalesine) · Kartallar");
    // The logo: 1.6 s high, as wide as its proportions allow within 3.6 s, at its corner.
    ASSERT_EQ(b.resimler.size(), 1u);
    EXPECT_NEAR(b.resimler[0].h(), 1.6f * s, kPay);
    EXPECT_NEAR(b.resimler[0].x1, W - m, kPay);

    // No scoreboard: no banner either.
    d.skorbord.reset();
    EXPECT_TRUE(ciz(d, g, W, H).renkli(yayin_temasi::rgba(0x71, 0xD0, 0x83)).empty());
    mac::OlayBandi degisiklik{"Kartallar", "Ali", "Veli", {}, {}, mac::OlayTuru::degisiklik()};
    EXPECT_EQ(olay_bandi_metni(degisiklik), "Giren: Ali · Çıkan: Veli · Kartallar");
    degisiklik.ikinci_oyuncu.reset();
    EXPECT_EQ(olay_bandi_metni(degisiklik), "Giren: Ali · Kartallar");
}

TEST(Grafikler, OrtuVeSablonSirasi) {
    const float W = 832, H = 468;
    const SkorbordRenkleri r = palet(0);
    YayinGorselleri g(sahte_yapici());
    const auto sablon = *Sablon::ayristir("vavudevitema\t1\tA\t0\noge\t0\t0\t500\t500\t255,0,0,255\tkutu\t0\n");
    const uint32_t kirmizi = yayin_temasi::rgba(255, 0, 0);
    GrafikDurumu d = *GrafikDurumu::kopyala(skorlu(0, 0), &sablon);
    d.tema = 0;
    d.alt_bant = AltBant{"Ali", ""};
    // Over a lower third and the scoreboard, the template is painted last.
    Cizim c = ciz(d, g, W, H);
    ASSERT_EQ(c.renkli(kirmizi).size(), 1u);
    EXPECT_NEAR(c.renkli(kirmizi)[0].x1, W / 2, kPay);
    EXPECT_EQ(c.dolgular.back().renk, boya(kirmizi));

    // The holding screen covers everything: entry 13 over the picture, nothing else.
    GrafikDurumu b = d;
    b.bekleme = BeklemeEkrani{"Birazdan", "00:05"};
    c = ciz(b, g, W, H);
    ASSERT_EQ(c.dolgular.size(), 1u);
    EXPECT_EQ(c.dolgular[0].renk, boya(r[13]));
    EXPECT_NEAR(c.dolgular[0].w(), W, kPay);
    // The title's ink inside its 1.5 s line centred 1.3 s above the middle, with a countdown below.
    ASSERT_EQ(c.yazilar.size(), 2u);
    EXPECT_GE(c.yazilar[0].y0, H / 2 - 1.3f * 36 - 0.75f * 36);
    EXPECT_LE(c.yazilar[0].y1, H / 2 - 1.3f * 36 + 0.75f * 36);
    EXPECT_GT(c.yazilar[1].y0, H / 2);

    // A media item without its picture: black, no template.
    GrafikDurumu m = d;
    m.medya = 7;
    c = ciz(m, g, W, H);
    ASSERT_EQ(c.dolgular.size(), 1u);
    EXPECT_EQ(c.dolgular[0].renk, IM_COL32(0, 0, 0, 255));

    // A programme scene: its background, no template.
    GrafikDurumu sh = d;
    sh.sahne = SahneIcerigi{"Lig", std::nullopt, sahne_turu::Istatistik{}};
    c = ciz(sh, g, W, H);
    ASSERT_FALSE(c.dolgular.empty());
    EXPECT_EQ(c.dolgular[0].renk, boya(r[9]));
    EXPECT_TRUE(c.renkli(kirmizi).empty());
}

// The words each text source paints: live values, a score of 0 as "0" and the largest score
// whole; nothing for an absent score, lower third or announcement.
TEST(SablonCizimi, MetinKaynaklari) {
    const SablonDegerleri dolu{"Kartal", "Şahin", "45+2'", "1. YARI", AltBant{"Ali Can", "Kaptan"}, "Duyuru", 0u,
                               4294967295u};
    const SablonDegerleri bos{"Kartal", "Şahin", "", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    struct Satir {
        MetinKaynagi kaynak;
        const char* dolu;
        const char* bos;
    };
    const Satir tablo[] = {
        {{MetinKaynagi::Sabit, "Sponsor"}, "Sponsor", "Sponsor"},
        {{MetinKaynagi::EvAdi, ""}, "Kartal", "Kartal"},
        {{MetinKaynagi::DeplasmanAdi, ""}, "Şahin", "Şahin"},
        {{MetinKaynagi::EvSkoru, ""}, "0", ""},
        {{MetinKaynagi::DeplasmanSkoru, ""}, "4294967295", ""},
        {{MetinKaynagi::DakikaYazisi, ""}, "45+2'", ""},
        {{MetinKaynagi::DevreYazisi, ""}, "1. YARI", ""},
        {{MetinKaynagi::AltbantAdi, ""}, "Ali Can", ""},
        {{MetinKaynagi::AltbantUnvani, ""}, "Kaptan", ""},
        {{MetinKaynagi::DuyuruYazisi, ""}, "Duyuru", ""},
    };
    for (const Satir& t : tablo) {
        EXPECT_EQ(oge_metni(t.kaynak, dolu), t.dolu) << t.dolu;
        EXPECT_EQ(oge_metni(t.kaynak, bos), t.bos) << t.dolu;
    }
    // A title alone is no lower third.
    SablonDegerleri unvanli = bos;
    unvanli.alt_bant = AltBant{"", "Kaptan"};
    EXPECT_EQ(oge_metni({MetinKaynagi::AltbantAdi, ""}, unvanli), "");
}

// Where a template's texts and logo land: a text's left edge, centre or right edge on its box's,
// its size following the picture's height and not its box's; the logo fitted and centred; and the
// elements that paint nothing at all.
TEST(SablonCizimi, HizaBoyLogoVeBosOgeler) {
    const float W = 832, H = 468;
    YayinGorselleri g(sahte_yapici());
    const auto metin = [](uint16_t y, uint16_t h, Hiza hiza, MetinKaynagi k = {MetinKaynagi::Sabit, "HH"}) {
        SablonOgesi o;
        o.oge_turu = oge_turu::Metin{std::move(k)};
        o.x = 250, o.y = y, o.w = 500, o.h = h, o.yazi_hizasi = hiza, o.yazi_boyutu = 60;
        return o;
    };
    const auto ciz_sablon = [&](std::vector<SablonOgesi> ogeler, float w, float h, SablonDegerleri v = {}) {
        GrafikDurumu d;
        d.sablon = SablonYayini{Sablon{"A", std::move(ogeler), false}, std::move(v)};
        return ciz(d, g, w, h);
    };
    // Three alignments on three rows of a box 208..624 points wide, the last row twice as high.
    Cizim c = ciz_sablon({metin(100, 100, Hiza::Sol), metin(300, 100, Hiza::Orta), metin(500, 200, Hiza::Sag)}, W, H);
    ASSERT_EQ(c.yazilar.size(), 3u);
    const float sol = 0.25f * W, sag = 0.75f * W, pay = 0.1f * 60 * H / 1000;
    EXPECT_NEAR(c.yazilar[0].x0, sol, pay);
    EXPECT_NEAR((c.yazilar[1].x0 + c.yazilar[1].x1) / 2, W / 2, pay);
    EXPECT_NEAR(c.yazilar[2].x1, sag, pay);
    EXPECT_NEAR(c.yazilar[2].x0, sag - c.yazilar[0].w(), pay);
    EXPECT_NEAR((c.yazilar[0].y0 + c.yazilar[0].y1) / 2, 0.15f * H, pay);
    EXPECT_NEAR((c.yazilar[2].y0 + c.yazilar[2].y1) / 2, 0.6f * H, pay);
    EXPECT_NEAR(c.yazilar[2].h(), c.yazilar[0].h(), 0.01f) << "the box's height does not size the text";
    const Cizim iki_kat = ciz_sablon({metin(100, 100, Hiza::Sol)}, W, 2 * H);
    ASSERT_EQ(iki_kat.yazilar.size(), 1u);
    EXPECT_NEAR(iki_kat.yazilar[0].h(), 2 * c.yazilar[0].h(), 0.01f);

    // A 400 × 200 logo in a 208 × 234 box at (208, 117): 208 wide, 104 high, centred.
    SablonOgesi logo;
    logo.oge_turu = oge_turu::Logo{};
    logo.x = 250, logo.y = 250, logo.w = 250, logo.h = 500;
    g.logo_ayarla(gorsel(400, 200));
    c = ciz_sablon({logo}, W, H);
    ASSERT_EQ(c.resimler.size(), 1u);
    EXPECT_NEAR(c.resimler[0].x0, 208, kPay);
    EXPECT_NEAR(c.resimler[0].w(), 208, kPay);
    EXPECT_NEAR(c.resimler[0].h(), 104, kPay);
    EXPECT_NEAR((c.resimler[0].y0 + c.resimler[0].y1) / 2, 234, kPay);

    // Nothing at all: a logo element without a logo, an absent score, alpha 0 on a box and a text.
    g.logo_kaldir();
    SablonOgesi seffaf_kutu;
    seffaf_kutu.oge_rengi = {255, 0, 0, 0};
    SablonOgesi seffaf_yazi = metin(100, 100, Hiza::Sol);
    seffaf_yazi.oge_rengi = {255, 255, 255, 0};
    for (const SablonOgesi& o : {logo, metin(100, 100, Hiza::Sol, {MetinKaynagi::EvSkoru, ""}), seffaf_kutu, seffaf_yazi}) {
        c = ciz_sablon({o}, W, H);
        EXPECT_TRUE(c.dolgular.empty() && c.yazilar.empty() && c.resimler.empty());
    }
}

TEST(Grafikler, AlfaIleCarpilmisRenk) {
    // Standart's panel over white: 255 × (1 − 215/255) = 40.
    const ImU32 p = boya(palet(0)[0]);
    const uint8_t a = uint8_t(p >> 24), c = uint8_t(p);
    EXPECT_NEAR(c + 255 * (255 - a) / 255, 40, 1);
}

// The fitting every painter shares, on the monospaced built-in face: a text that fits is left as it
// is; one a little too wide is drawn smaller; one too wide even at the floor is cut after its last
// whole word with "…", separators before the cut dropped; a single long word is cut within it;
// without room for the ellipsis nothing is drawn.
TEST(Sigdirma, KucultVeKelimedenKes) {
    const YaziAilesi& f = tuval().yazi.kalin;
    const float boy = 20;
    const auto w = [&](std::string_view t, float b = 20) { return yazi_olcusu(f, b, t).x; };
    const std::string uzun = "Giren: Matheus Santos · Çıkan: Hwang Hee-chan";

    SigdirilmisYazi t = yaziyi_sigdir(f, boy, w("Kartallar"), "Kartallar");
    EXPECT_EQ(t.yazi(), "Kartallar");
    EXPECT_EQ(t.boy, boy);

    t = yaziyi_sigdir(f, boy, 0.85f * w(uzun), uzun);
    EXPECT_EQ(t.yazi(), uzun) << "shrunk, not cut";
    EXPECT_LT(t.boy, boy);
    EXPECT_GE(t.boy, boy * kEnKucukYaziOrani);
    EXPECT_LE(t.olcu.x, 0.85f * w(uzun));

    const float taban = boy * kEnKucukYaziOrani;
    struct Kesim {
        float oda;  // at the floor size
        const char* beklenen;
    };
    const Kesim kesimler[] = {
        {w("Giren: Matheus Santos · Çı", taban), "Giren: Matheus Santos…"},
        {w("Giren: Matheus Santos…", taban), "Giren: Matheus Santos…"},
        {w("Giren: Matheus Santo", taban), "Giren: Matheus…"},
        {w("Gire", taban), "Gir…"},
        {w("…", taban), "…"},
    };
    for (const Kesim& k : kesimler) {
        t = yaziyi_sigdir(f, boy, k.oda, uzun);
        EXPECT_EQ(t.yazi(), k.beklenen) << k.oda;
        EXPECT_TRUE(t.kesik);
        EXPECT_EQ(t.boy, taban);
        EXPECT_LE(t.olcu.x, k.oda + 0.01f);
    }
    t = yaziyi_sigdir(f, boy, w("…", taban) - 1, uzun);
    EXPECT_EQ(t.yazi(), "");
    EXPECT_EQ(t.olcu.x, 0);

    // Two names in one room: both whole when they fit, else the short one keeps its width.
    struct Bolme {
        float a, b, oda, ilk, ikinci;
    };
    for (const Bolme& b : {Bolme{30, 40, 100, 30, 40}, Bolme{30, 200, 100, 30, 70}, Bolme{200, 30, 100, 70, 30},
                           Bolme{200, 300, 100, 50, 50}, Bolme{10, 10, -5, 0, 0}}) {
        const IkiOda o = odayi_bol(b.a, b.b, b.oda);
        EXPECT_FLOAT_EQ(o.ilk, b.ilk);
        EXPECT_FLOAT_EQ(o.ikinci, b.ikinci);
    }
}

namespace {

// Every fill, text and picture of a painted list inside the W × H picture (a smoothed edge may
// reach half a point out).
void resimde(const Cizim& c, float W, float H) {
    for (const std::vector<Kutu>* l : {&c.dolgular, &c.yazilar, &c.resimler})
        for (const Kutu& k : *l) {
            EXPECT_GE(k.x0, -kPay) << k.x0 << "," << k.y0 << " " << k.w() << " × " << k.h();
            EXPECT_GE(k.y0, -kPay) << k.x0 << "," << k.y0 << " " << k.w() << " × " << k.h();
            EXPECT_LE(k.x1, W + kPay) << k.x0 << "," << k.y0 << " " << k.w() << " × " << k.h();
            EXPECT_LE(k.y1, H + kPay) << k.x0 << "," << k.y0 << " " << k.w() << " × " << k.h();
        }
}

// The canvases of the 1920 × 1080 picture and of its 1080 × 1920 vertical cut, in points.
struct Tuvali {
    const char* ad;
    float W, H;
};
constexpr Tuvali kTuvaller[] = {{"1920 × 1080", 832, 468}, {"1080 × 1920", 468, 832}};

const std::string kEv = "Borussia Mönchengladbach", kDep = "Wolverhampton Wanderers";

}  // namespace

// A substitution with real-world names over every scoreboard style with long team names and
// crests: on both pictures everything stays inside, and the banner's title is whole, at its full
// size, inside its box. (The ticker's text runs off the right edge by design, cut there.)
TEST(Grafikler, UzunAdlarlaBantVeSkorbordResmeSigar) {
    YayinGorselleri g(sahte_yapici());
    g.adla_ayarla("arma:ev", gorsel(100, 100));
    g.adla_ayarla("arma:dep", gorsel(100, 100));
    const uint32_t mavi = yayin_temasi::rgba(0x00, 0x90, 0xFF), koyu = yayin_temasi::rgba(0x11, 0x11, 0x13);
    for (const Tuvali& t : kTuvaller)
        for (uint8_t bicim = 0; bicim < 4; ++bicim)
            for (uint8_t kose : {uint8_t(0), uint8_t(4)}) {
                SCOPED_TRACE(std::string(t.ad) + " biçim " + std::to_string(bicim) + " köşe " + std::to_string(kose));
                GrafikDurumu d = skorlu(bicim, kose, "67'");
                d.skorbord = SkorbordBilgisi{kEv, kDep, "67'", "2. YARI", 2, 1, "arma:ev", "arma:dep"};
                d.olay_bandi = mac::OlayBandi{"WOLVERHAMPTON", "Matheus Santos Carneiro da Cunha", "Hwang Hee-chan",
                                              {}, {}, mac::OlayTuru::degisiklik()};
                const Cizim c = ciz(d, g, t.W, t.H);
                resimde(c, t.W, t.H);
                const auto kutu = c.renkli(mavi);
                ASSERT_EQ(kutu.size(), 1u) << "the title box";
                const float s = 36, baslik_w = yazi_olcusu(tuval().yazi.kalin, 0.95f * s, "DEĞİŞİKLİK").x;
                EXPECT_NEAR(kutu[0].w(), baslik_w + 0.9f * s, 2 * kPay) << "the title box holds the whole title";
                std::vector<Kutu> baslik;
                for (const Kutu& y : c.yazilar)
                    if (y.renk == boya(koyu)) baslik.push_back(y);
                ASSERT_EQ(baslik.size(), 1u);
                EXPECT_GE(baslik[0].x0, kutu[0].x0);
                EXPECT_LE(baslik[0].x1, kutu[0].x1);
                EXPECT_GT(baslik[0].w(), 0.8f * baslik_w);
            }
}

// The statistics and score cards of two long names: the header line's crests stay inside the
// picture beside the names, on both pictures, as every text of the card does.
TEST(Grafikler, UzunAdlarlaSahneKartlariResmeSigar) {
    YayinGorselleri g(sahte_yapici());
    g.adla_ayarla("arma:ev", gorsel(100, 100));
    g.adla_ayarla("arma:dep", gorsel(100, 100));
    sahne_turu::Istatistik ist{kEv, kDep, {}, "arma:ev", "arma:dep", "İKİNCİ YARI"};
    ist.satirlar = {IstatistikSatiri{"Goller", 2, 1}, IstatistikSatiri{"Sarı kartlar", 3, 4},
                    IstatistikSatiri{"Kırmızı kartlar", 0, 1}, IstatistikSatiri{"Oyuncu değişiklikleri", 5, 5}};
    sahne_turu::SkorKarti sk{"MAÇ SONUCU", kEv, kDep,
                             {SkorKartiSatiri{0, "Matheus Santos Carneiro da Cunha 23'"},
                              SkorKartiSatiri{1, "Hwang Hee-chan 71' (penaltı)"}},
                             "arma:ev", "arma:dep"};
    sk.ev_skor = 2, sk.dep_skor = 1;
    for (const Tuvali& t : kTuvaller)
        for (const SahneVerisi& v : {SahneVerisi(ist), SahneVerisi(sk)}) {
            SCOPED_TRACE(std::string(t.ad) + (std::holds_alternative<sahne_turu::Istatistik>(v) ? " istatistik" : " skor kartı"));
            GrafikDurumu d;
            d.tema = 1;
            d.sahne = SahneIcerigi{"UEFA Avrupa Konferans Ligi · Play-off Turu · İkinci Maç", std::nullopt, v};
            const Cizim c = ciz(d, g, t.W, t.H);
            // The fake textures share one id, so both crests are one command, from the home
            // crest's left edge to the away crest's right edge.
            ASSERT_EQ(c.resimler.size(), 1u);
            EXPECT_GT(c.resimler[0].w(), 2 * 1.7f * 36);
            resimde(c, t.W, t.H);
        }
}

// Content that fits is laid out as before: a short banner is 2.1 s plus its title and body at
// their full sizes, centred; a header line of short names sits centred between its crests.
TEST(Grafikler, SigdigindaYerlesimDegismez) {
    YayinGorselleri g(sahte_yapici());
    const SkorbordRenkleri r = palet(1);
    const float s = 36;
    for (const Tuvali& t : kTuvaller) {
        SCOPED_TRACE(t.ad);
        GrafikDurumu d = skorlu(0, 0);
        d.olay_bandi = mac::OlayBandi{"Kartallar", "Ali", {}, {}, {}, mac::OlayTuru::gol()};
        const Cizim c = ciz(d, g, t.W, t.H);
        const auto panel = c.renkli(r[0]);
        ASSERT_FALSE(panel.empty());
        const float B = 2.1f * s + yazi_olcusu(tuval().yazi.kalin, 0.95f * s, "GOL").x +
                        yazi_olcusu(tuval().yazi.kalin, 0.62f * s, "Ali · Kartallar").x;
        EXPECT_NEAR(panel.back().w(), B, 2 * kPay);
        EXPECT_NEAR((panel.back().x0 + panel.back().x1) / 2, t.W / 2, kPay);

        g.adla_ayarla("arma:ev", gorsel(100, 100));
        g.adla_ayarla("arma:dep", gorsel(100, 100));
        GrafikDurumu sh;
        sh.tema = 1;
        sh.sahne = SahneIcerigi{"Lig", std::nullopt, sahne_turu::Istatistik{"Ev", "Dep", {}, "arma:ev", "arma:dep", "1"}};
        const Cizim k = ciz(sh, g, t.W, t.H);
        ASSERT_EQ(k.resimler.size(), 1u) << "both crests, one fake texture";
        const float metin = yazi_olcusu(tuval().yazi.kalin, s, "Ev – Dep").x, grup = 2 * (1.7f + 0.35f) * s + metin;
        EXPECT_NEAR(k.resimler[0].x0, t.W / 2 - grup / 2, kPay);
        EXPECT_NEAR(k.resimler[0].x1, t.W / 2 + grup / 2, kPay);
    }
}

// A template made for the 16:9 programme on its 9:16 vertical cut: laid out in the programme's
// shape across the middle, so each text keeps the share of its box it has on the programme and
// stays whole inside it; on the programme's own shape nothing moves.
TEST(SablonCizimi, DikeyResimdeYaziKutusundaKalir) {
    YayinGorselleri g(sahte_yapici());
    const auto kutu = [](uint16_t x, uint16_t w) {
        SablonOgesi o;
        o.oge_turu = oge_turu::Kutu{0};
        o.x = x, o.y = 30, o.w = w, o.h = 70, o.oge_rengi = {20, 20, 60, 255};
        return o;
    };
    const auto yazi = [](uint16_t x, uint16_t w, MetinKaynagi k) {
        SablonOgesi o;
        o.oge_turu = oge_turu::Metin{std::move(k)};
        o.x = x, o.y = 30, o.w = w, o.h = 70, o.yazi_hizasi = Hiza::Orta, o.yazi_boyutu = 50;
        return o;
    };
    Sablon sablon{"Skor", {kutu(30, 160), yazi(30, 160, {MetinKaynagi::EvAdi, ""}), kutu(190, 40),
                           yazi(190, 40, {MetinKaynagi::EvSkoru, ""}), kutu(230, 40),
                           yazi(230, 40, {MetinKaynagi::DeplasmanSkoru, ""}), kutu(270, 160),
                           yazi(270, 160, {MetinKaynagi::DeplasmanAdi, ""})},
                  false};
    GrafikDurumu d;
    d.sablon = SablonYayini{std::move(sablon), SablonDegerleri{"Kayıt", "Vavudevi", "", "", {}, {}, 0u, 0u}};
    const float oran = 1920.0f / 1080.0f;
    const Cizim yatay = ciz(d, g, 832, 468, oran);
    const Cizim dikey = ciz(d, g, 468, 832, oran);
    ASSERT_EQ(yatay.yazilar.size(), 4u);
    ASSERT_EQ(dikey.yazilar.size(), 4u);
    const auto kutular = dikey.renkli(yayin_temasi::rgba(20, 20, 60));
    ASSERT_EQ(kutular.size(), 4u);
    const float olcek = 468.0f / 832.0f;
    for (size_t i = 0; i < 4; ++i) {
        const Kutu &y = dikey.yazilar[i], &k = kutular[i];
        EXPECT_GE(y.x0, k.x0) << i;
        EXPECT_LE(y.x1, k.x1) << i;
        EXPECT_GE(y.y0, k.y0 - kPay) << i;
        EXPECT_LE(y.y1, k.y1 + kPay) << i;
        EXPECT_NEAR(y.w(), yatay.yazilar[i].w() * olcek, 1.5f) << i << ": the text scales as its box does";
        EXPECT_NEAR(k.w(), yatay.renkli(yayin_temasi::rgba(20, 20, 60))[i].w() * olcek, kPay) << i;
    }
    // The programme's band in the middle of the vertical picture: 468 × 263.25 from y 284.4.
    EXPECT_NEAR(kutular[0].y0, (832 - 468 / oran) / 2 + 0.03f * 468 / oran, kPay);
    // On the programme's own shape the ratio changes nothing.
    const Cizim ayni = ciz(d, g, 832, 468);
    ASSERT_EQ(ayni.yazilar.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ayni.yazilar[i].x0, yatay.yazilar[i].x0);
}

// The holding screen's title and countdown and the lower third's name and title, too long for the
// picture: fitted inside it on both pictures, the lower third's box with them.
TEST(Grafikler, UzunBeklemeVeAltBantResmeSigar) {
    YayinGorselleri g(sahte_yapici());
    GrafikDurumu bekleme;
    bekleme.tema = 1;
    bekleme.bekleme = BeklemeEkrani{"Borussia Mönchengladbach – Wolverhampton Wanderers birazdan", "Başlamak üzere"};
    GrafikDurumu alt;
    alt.tema = 1;
    alt.alt_bant = AltBant{"Matheus Santos Carneiro da Cunha Pereira de Souza",
                           "Wolverhampton Wanderers Futbol Kulübü · Sol kanat oyuncusu · Brezilya"};
    for (const Tuvali& t : kTuvaller)
        for (const GrafikDurumu* d : {&bekleme, &alt}) {
            SCOPED_TRACE(std::string(t.ad) + (d->bekleme ? " bekleme" : " alt bant"));
            const Cizim c = ciz(*d, g, t.W, t.H);
            EXPECT_FALSE(c.yazilar.empty());
            resimde(c, t.W, t.H);
        }
}
