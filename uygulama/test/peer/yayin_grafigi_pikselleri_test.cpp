// The on-air painter drawn by the media line's renderer on an EGL context (llvmpipe here) at 1280 × 720
// and 1920 × 1080, read back and probed where the layout rules put each element: edges within a
// pixel, colours blended premultiplied over a white picture, texts by their ink inside their box.
// The painter's draw lists are checked for order and exact geometry in the unit tests; these check
// that the pixels follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpu.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/veri/yayin_temasi.h"

using namespace grafik;
using yayin_temasi::rgba;

namespace {

using Renk = std::array<int, 3>;
constexpr Renk kZemin{255, 255, 255};
constexpr uint32_t kBos = rgba(255, 255, 255);  // nothing painted over the white picture

// The Standart palette (theme 0) the cases use.
const yayin_temasi::SkorbordRenkleri& palet() {
    static const yayin_temasi::SkorbordRenkleri p = [] {
        yayin_temasi::SkorbordRenkleri r{};
        yayin_temasi::skorbord_renkleri(r, std::nullopt, 0);
        return r;
    }();
    return p;
}

// A straight colour laid premultiplied over the white picture.
Renk ustte(uint32_t duz) {
    const int a = yayin_temasi::alfa(duz);
    const auto k = [&](int c, int z) { return int(std::lround((c * a + z * (255 - a)) / 255.0)); };
    return {k(yayin_temasi::kirmizi(duz), kZemin[0]), k(yayin_temasi::yesil(duz), kZemin[1]),
            k(yayin_temasi::mavi(duz), kZemin[2])};
}

bool yakin(Renk a, Renk b, int tol) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tol) return false;
    return true;
}

std::string yaz(Renk r) { return std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + std::to_string(r[2]); }

// A read-back picture, row 0 the top.
struct Resim {
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> p;  // RGBA
    Renk operator()(float x, float y) const {
        const uint32_t xi = uint32_t(std::clamp(x, 0.0f, float(w - 1))), yi = uint32_t(std::clamp(y, 0.0f, float(h - 1)));
        const uint8_t* q = &p[(size_t(yi) * w + xi) * 4];
        return {q[0], q[1], q[2]};
    }
};

// Sizes of one target: pixels, base size and margin in pixels.
struct Olcu {
    float W, H, s, m;
};

// One renderer, context and font atlas for the whole file, as the media line keeps one.
struct Ortam {
    std::shared_ptr<gpu::Baglam> b;
    std::optional<hat::GrafikCizici> c;
};
Ortam& ortam() {
    static Ortam o = [] {
        Ortam y;
        auto b = gpu::Baglam::olustur();
        if (!b) return y;
        y.b = *b;
        auto c = hat::GrafikCizici::kur(*y.b);
        if (c) y.c.emplace(std::move(*c));
        return y;
    }();
    return o;
}

#define ORTAM_GEREKLI() ASSERT_TRUE(ortam().b && ortam().c) << "no EGL context or graphics renderer"

YayinGorselleri kayit() { return YayinGorselleri(gl_doku_yapici(ortam().b)); }

// Paints `d` on a W × H white picture with the media line's renderer and reads it back. With ppp
// 0 the canvas is the line's 468 points high.
Resim boya(const GrafikDurumu& d, const YayinGorselleri& g, uint32_t W, uint32_t H, float ppp = 0) {
    gpu::Baglam& b = *ortam().b;
    auto hedef = gpu::cizim_hedefi_olustur(b, W, H, GL_RGBA8, "sinama-grafik-hedefi");
    Resim r;
    if (!hedef) {
        ADD_FAILURE() << "no target";
        return r;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, hedef->cerceve.ad());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, GLsizei(W), GLsizei(H));
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ortam().c->ciz(d, g, W, H, ppp);
    std::vector<uint8_t> ham(size_t(W) * H * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLsizei(W), GLsizei(H), GL_RGBA, GL_UNSIGNED_BYTE, ham.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    r.w = W, r.h = H;
    r.p.resize(ham.size());
    for (uint32_t y = 0; y < H; ++y) std::copy_n(&ham[size_t(H - 1 - y) * W * 4], W * 4, &r.p[size_t(y) * W * 4]);
    return r;
}

constexpr std::pair<uint32_t, uint32_t> kBoylar[] = {{1280, 720}, {1920, 1080}};

Olcu olcu(uint32_t W, uint32_t H, float ppp = 0) {
    if (!(ppp > 0)) ppp = float(H) / hat::kTuvalYuksekligi;
    const float s = taban_olcusu(float(H) / ppp) * ppp;
    return {float(W), float(H), s, s / 2};
}

// A coordinate: a share of the picture's width (or height), of the other side, multiples of s,
// and pixels.
struct Konum {
    float pay = 0, diger = 0, s = 0, px = 0;
    float x(const Olcu& o) const { return pay * o.W + diger * o.H + s * o.s + px; }
    float y(const Olcu& o) const { return pay * o.H + diger * o.W + s * o.s + px; }
};

// A pixel and the straight colour expected there over the white picture.
struct Nokta {
    const char* ne;
    Konum x, y;
    uint32_t renk;
};

// An edge at `e` across the picture (`dikey`: a vertical edge at x = e on row `diger`; else a
// horizontal edge at y = e in column `diger`): `once` one pixel before it, `sonra` one after, so a
// painted edge within a pixel of the rule passes.
struct Kenar {
    const char* ne;
    bool dikey;
    Konum e, diger;
    uint32_t once, sonra;
};

// Ink of a text: pixels that differ from the box's fill by more than 40 inside the box.
struct Murekkep {
    const char* ne;
    Konum x0, y0, x1, y1;
    uint32_t dolgu;
    bool var;
};

size_t murekkep(const Resim& r, float x0, float y0, float x1, float y1, Renk dolgu) {
    size_t n = 0;
    for (int y = std::max(0, int(y0)); y < std::min(int(r.h), int(y1)); ++y)
        for (int x = std::max(0, int(x0)); x < std::min(int(r.w), int(x1)); ++x)
            if (!yakin(r(float(x), float(y)), dolgu, 40)) ++n;
    return n;
}

void yokla(const Resim& r, const Olcu& o, const std::vector<Nokta>& noktalar, const std::vector<Kenar>& kenarlar,
           const std::vector<Murekkep>& murekkepler, int tol = 2) {
    for (const Nokta& n : noktalar) {
        const Renk v = r(n.x.x(o), n.y.y(o)), b = ustte(n.renk);
        EXPECT_TRUE(yakin(v, b, tol)) << n.ne << ": " << yaz(v) << " at " << n.x.x(o) << "," << n.y.y(o)
                                      << ", expected " << yaz(b);
    }
    // An edge is where the pixels cross half way from the colour before it to the one after it,
    // on the channel that differs most, read between pixel centres (smoothed edges of rounded
    // shapes are half covered there); a few pixels either side hold the two colours.
    for (const Kenar& k : kenarlar) {
        const float e = k.dikey ? k.e.x(o) : k.e.y(o), d = k.dikey ? k.diger.y(o) : k.diger.x(o);
        const auto at = [&](int i) { return k.dikey ? r(float(i), d) : r(d, float(i)); };
        const Renk once = ustte(k.once), sonra = ustte(k.sonra);
        const int bas = int(std::floor(e)) - 4, son = int(std::ceil(e)) + 3;
        EXPECT_TRUE(yakin(at(bas), once, tol)) << k.ne << " before " << e << ": " << yaz(at(bas));
        EXPECT_TRUE(yakin(at(son), sonra, tol)) << k.ne << " after " << e << ": " << yaz(at(son));
        int c = 0;
        for (int i = 1; i < 3; ++i)
            if (std::abs(once[i] - sonra[i]) > std::abs(once[c] - sonra[c])) c = i;
        const float yari = (once[c] + sonra[c]) / 2.0f, yon = sonra[c] > once[c] ? 1.0f : -1.0f;
        float kenar = float(son) + 0.5f;
        for (int i = bas; i < son; ++i) {
            const float a = float(at(i)[c]), b = float(at(i + 1)[c]);
            if ((b - yari) * yon >= 0 && (a - yari) * yon < 0) {
                kenar = float(i) + 0.5f + (yari - a) / (b - a);
                break;
            }
        }
        EXPECT_NEAR(kenar, e, 1.0f) << k.ne;
    }
    for (const Murekkep& m : murekkepler) {
        const size_t n = murekkep(r, m.x0.x(o), m.y0.y(o), m.x1.x(o), m.y1.y(o), ustte(m.dolgu));
        if (m.var)
            EXPECT_GT(n, 20u) << m.ne << ": no ink";
        else
            EXPECT_EQ(n, 0u) << m.ne << ": ink where none belongs";
    }
}

// Runs of painted pixels along row y, [x0, x1): more than half covered by the Standart panel
// (40 over white) or anything that differs as much.
std::vector<std::pair<int, int>> kosular(const Resim& r, float y) {
    std::vector<std::pair<int, int>> k;
    for (int x = 0; x < int(r.w); ++x) {
        const bool dolu = !yakin(r(float(x), y), kZemin, 107);
        if (dolu && (k.empty() || k.back().second != x)) k.push_back({x, x + 1});
        else if (dolu) k.back().second = x + 1;
    }
    return k;
}

// Runs of one colour down column x: [y0, y1).
std::vector<std::pair<int, int>> dikey_kosular(const Resim& r, float x, Renk renk, int tol = 6) {
    std::vector<std::pair<int, int>> k;
    for (int y = 0; y < int(r.h); ++y) {
        if (!yakin(r(x, float(y)), renk, tol)) continue;
        if (k.empty() || k.back().second != y) k.push_back({y, y + 1});
        else k.back().second = y + 1;
    }
    return k;
}

RgbaGorsel duz_gorsel(uint32_t w, uint32_t h, uint32_t renk) {
    RgbaGorsel g{std::vector<uint8_t>(size_t(w) * h * 4), w, h};
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        g.pikseller[i * 4] = yayin_temasi::kirmizi(renk);
        g.pikseller[i * 4 + 1] = yayin_temasi::yesil(renk);
        g.pikseller[i * 4 + 2] = yayin_temasi::mavi(renk);
        g.pikseller[i * 4 + 3] = yayin_temasi::alfa(renk);
    }
    return g;
}

SkorbordBilgisi skor(std::string dakika = "") { return {"Ev Sahibi Uzun", "Dep", std::move(dakika), "", 2, 1}; }

constexpr uint32_t kKirmizi = rgba(255, 0, 0), kYesil = rgba(0, 255, 0), kMavi = rgba(0, 0, 255),
                   kEflatun = rgba(255, 0, 255), kCamgobegi = rgba(0, 255, 255), kSiyah = rgba(0, 0, 0);
constexpr uint32_t kGolYesili = rgba(0x71, 0xD0, 0x83);

}  // namespace

// The strip 1.1 s high across the bottom with its 0.3 s accent, s following the canvas height and
// held within 12..36 points; the text stays inside the strip and runs to the picture's edge.
TEST(YayinGrafigiPikselleri, DuyuruSeridiVeTabanOlcusu) {
    ORTAM_GEREKLI();
    const YayinGorselleri g = kayit();
    GrafikDurumu d;
    std::string uzun;
    for (int i = 0; i < 30; ++i) uzun += "Vavudevi canlı yayın · ";
    d.duyuru = uzun;
    struct Durum {
        const char* ad;
        float canvas;  // canvas height in points; 0 for the line's
        float s_pt;    // the base size it gives
    };
    const Durum durumlar[] = {{"468 points", 0, 36}, {"the picture's height in points: 36 at most", 1, 36},
                              {"120 points: 12 at least", 120, 12}};
    for (auto [W, H] : kBoylar)
        for (const Durum& du : durumlar) {
            SCOPED_TRACE(std::to_string(H) + " " + du.ad);
            const float ppp = du.canvas == 0 ? 0 : du.canvas == 1 ? 1 : float(H) / du.canvas;
            const Olcu o = olcu(W, H, ppp);
            EXPECT_NEAR(o.s, du.s_pt * (ppp > 0 ? ppp : float(H) / 468), 1e-3);
            const Resim r = boya(d, g, W, H, ppp);
            const uint32_t panel = palet()[0], vurgu = palet()[5];
            yokla(r, o,
                  {{"strip", {1, 0, 0, -4}, {1, 0, -0.05f}, panel}, {"accent", {0, 0, 0.15f}, {1, 0, -0.5f}, vurgu}},
                  {{"strip top", false, {1, 0, -1.1f}, {1, 0, 0, -4}, kBos, panel},
                   {"accent's right edge", true, {0, 0, 0.3f}, {1, 0, -0.05f}, vurgu, panel}},
                  {{"nothing above the strip", {}, {}, {1}, {1, 0, -1.1f, -1}, kBos, false},
                   {"the text runs to the right edge", {1, 0, -0.6f}, {1, 0, -1.1f}, {1}, {1}, panel, true}});
        }
}

// What covers the picture stands alone, whatever else the state holds; with nothing covering it the
// template is painted over the lower third and the scoreboard still shows.
TEST(YayinGrafigiPikselleri, OrtuTekBasinaSablonAltBandinUstunde) {
    ORTAM_GEREKLI();
    const YayinGorselleri g = kayit();
    // A template box over the bottom-left quarter, where the lower third stands.
    const auto sablon = *Sablon::ayristir("vavudevitema\t1\tA\t0\noge\t0\t500\t500\t500\t255,0,0,255\tkutu\t0\n");
    GrafikDurumu taban;
    taban.skorbord = skor();
    taban.duyuru = "Duyuru";
    taban.alt_bant = AltBant{"Ali Veli", ""};
    taban = *GrafikDurumu::kopyala(taban, &sablon);
    const auto ile = [&](auto degistir) {
        GrafikDurumu d = taban;
        degistir(d);
        return d;
    };
    const uint32_t bekleme = palet()[13], sahne = palet()[9], panel = palet()[0];
    const Konum sol{0, 0, 0, 8}, alt{1, 0, 0, -8}, kose{0, 0, 0.6f};
    struct Durum {
        const char* ad;
        GrafikDurumu d;
        std::vector<Nokta> noktalar;
        std::vector<Murekkep> murekkepler;
    };
    const Durum durumlar[] = {
        {"template over the lower third", taban,
         {{"template over the lower third", sol, alt, kKirmizi},
          {"the name box's place", {0, 0, 0.7f}, {1, 0, -2.2f}, kKirmizi},
          {"scoreboard", kose, kose, panel},
          {"ticker right of the template", {1, 0, 0, -4}, {1, 0, -0.05f}, panel}},
         {}},
        {"holding screen with a countdown",
         ile([](GrafikDurumu& d) { d.bekleme = BeklemeEkrani{"Birazdan", "00:05"}; }),
         {{"top left", {0, 0, 0, 2}, {0, 0, 0, 2}, bekleme},
          {"bottom right", {1, 0, 0, -3}, {1, 0, 0, -3}, bekleme},
          {"no scoreboard", kose, kose, bekleme},
          {"no template", sol, alt, bekleme}},
         {{"title 1.3 s above the middle", {0.25f}, {0.5f, 0, -2.05f}, {0.75f}, {0.5f, 0, -0.55f}, bekleme, true},
          {"nothing between title and countdown", {0}, {0.5f, 0, -0.45f}, {1}, {0.5f, 0, 0.1f}, bekleme, false},
          {"countdown 1.1 s below it", {0.25f}, {0.5f, 0, 0.1f}, {0.75f}, {0.5f, 0, 2.4f}, bekleme, true}}},
        {"holding screen without a countdown",
         ile([](GrafikDurumu& d) { d.bekleme = BeklemeEkrani{"Birazdan", ""}; }),
         {{"top left", {0, 0, 0, 2}, {0, 0, 0, 2}, bekleme}},
         {{"title at the middle", {0.25f}, {0.5f, 0, -0.5f}, {0.75f}, {0.5f, 0, 0.5f}, bekleme, true},
          {"nothing above it", {0}, {0.5f, 0, -2.1f}, {1}, {0.5f, 0, -0.9f}, bekleme, false},
          {"nothing below it", {0}, {0.5f, 0, 0.9f}, {1}, {1}, bekleme, false}}},
        {"media item without its picture", ile([](GrafikDurumu& d) { d.medya = 7; }),
         {{"top left", {0, 0, 0, 2}, {0, 0, 0, 2}, kSiyah}, {"no template", sol, alt, kSiyah}},
         {{"black all over", {}, {}, {1}, {1}, kSiyah, false}}},
        {"programme scene",
         ile([](GrafikDurumu& d) { d.sahne = SahneIcerigi{"Lig", std::nullopt, sahne_turu::Istatistik{}}; }),
         {{"top left", {0, 0, 0, 2}, {0, 0, 0, 2}, sahne},
          {"no scoreboard", kose, kose, sahne},
          {"no template", sol, alt, sahne}},
         {}},
    };
    for (auto [W, H] : kBoylar)
        for (const Durum& du : durumlar) {
            SCOPED_TRACE(std::to_string(H) + " " + du.ad);
            yokla(boya(du.d, g, W, H), olcu(W, H), du.noktalar, {}, du.murekkepler);
        }
}

// A frame overlay of the picture's shape is stretched over it; a square one is fitted with bars.
TEST(YayinGrafigiPikselleri, CerceveGerilirYaDaSigdirilir) {
    ORTAM_GEREKLI();
    // A 40-pixel green border around a transparent middle.
    const auto cerceve = [](uint32_t w, uint32_t h) {
        RgbaGorsel c = duz_gorsel(w, h, rgba(255, 0, 255, 0));
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                if (x < 40 || y < 40 || x + 40 >= w || y + 40 >= h) {
                    uint8_t* p = &c.pikseller[(size_t(y) * w + x) * 4];
                    p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 255;
                }
        return c;
    };
    GrafikDurumu d;
    d.cerceve_acik = true;
    for (auto [W, H] : kBoylar) {
        SCOPED_TRACE(std::to_string(H));
        const Olcu o = olcu(W, H);
        YayinGorselleri g = kayit();
        g.cerceve_ayarla(cerceve(1920, 1080));
        const float kenar = 40.0f / 1920 * float(W);
        yokla(boya(d, g, W, H), o,
              {{"top left", {0, 0, 0, 1}, {0, 0, 0, 1}, kYesil},
               {"bottom right", {1, 0, 0, -2}, {1, 0, 0, -2}, kYesil},
               {"transparent middle", {0.5f}, {0.5f}, kBos}},
              {{"left border stretched", true, {0, 0, 0, kenar}, {0.5f}, kYesil, kBos},
               {"top border stretched", false, {0, 0, 0, 40.0f / 1080 * float(H)}, {0.5f}, kYesil, kBos}},
              {});
        // 1000 × 1000: the picture's height square, centred, bars either side.
        g.cerceve_ayarla(cerceve(1000, 1000));
        const float ic = 40.0f / 1000 * float(H);
        yokla(boya(d, g, W, H), o, {{"bar", {0, 0, 0, 4}, {0.5f}, kBos}, {"top of the square", {0.5f}, {0, 0, 0, 2}, kYesil}},
              {{"square's left", true, {0.5f, -0.5f}, {0.5f}, kBos, kYesil},
               {"its border", true, {0.5f, -0.5f, 0, ic}, {0.5f}, kYesil, kBos},
               {"square's right", true, {0.5f, 0.5f}, {0.5f}, kYesil, kBos}},
              {});
    }
}

// Each scoreboard style where its rules put it, read from the pixels.
TEST(YayinGrafigiPikselleri, SkorbordBicimleri) {
    ORTAM_GEREKLI();
    const uint32_t panel = palet()[0], saat = palet()[3];
    // Kompakt's score cell (black at 215) over its row (the same): black at 249.
    const uint32_t hucre = rgba(0, 0, 0, 249);
    for (auto [W, H] : kBoylar) {
        SCOPED_TRACE(std::to_string(H));
        const Olcu o = olcu(W, H);
        const float s = o.s, m = o.m, ppp = float(H) / hat::kTuvalYuksekligi;
        YayinGorselleri g = kayit();

        // Şerit without a minute: home, score and away boxes 2 points apart from the corner, the
        // home name wider; a home crest widens its box by 0.3 s + 0.78 × 1.15 s and sits in it.
        GrafikDurumu d;
        d.skorbord = skor();
        auto k = kosular(boya(d, g, W, H), m + 0.12f * s);
        ASSERT_EQ(k.size(), 3u);
        EXPECT_NEAR(k[0].first, m, 1);
        EXPECT_NEAR(k[1].first - k[0].second, 2 * ppp, 1.5);
        EXPECT_NEAR(k[2].first - k[1].second, 2 * ppp, 1.5);
        EXPECT_GT(k[0].second - k[0].first, k[2].second - k[2].first);
        g.adla_ayarla("arma:ev", duz_gorsel(64, 64, kEflatun));
        d.skorbord->ev_arma = "arma:ev";
        const Resim ra = boya(d, g, W, H);
        const auto ka = kosular(ra, m + 0.12f * s);
        ASSERT_EQ(ka.size(), 3u);
        EXPECT_NEAR((ka[0].second - ka[0].first) - (k[0].second - k[0].first), (0.3f + 0.78f * 1.15f) * s, 2);
        EXPECT_NEAR(ka[2].second - ka[2].first, k[2].second - k[2].first, 1);
        const float p = 0.78f * 1.15f * s;
        yokla(ra, o, {{"home crest", {0, 0, 0.8f + 0.39f * 1.15f}, {0, 0, 0.5f + 0.575f}, kEflatun}},
              {{"crest's left", true, {0, 0, 0.8f}, {0, 0, 1.075f}, panel, kEflatun},
               {"crest's right", true, {0, 0, 0.8f, p}, {0, 0, 1.075f}, kEflatun, panel}},
              {});

        // Kompakt at corner 4 ends at W − m and at the bottom less the margin, its status strip
        // on top even without a status line.
        d = {};
        d.skorbord = skor();
        d.skor_bicimi = 1;
        d.skor_kosesi = 4;
        yokla(boya(d, g, W, H), o, {},
              {{"right edge", true, {1, 0, -0.5f}, {1, 0, -0.5f - 1.85f}, hucre, kBos},
               {"bottom edge", false, {1, 0, -0.5f}, {1, 0, -0.5f, -3}, hucre, kBos},
               {"status strip's top", false, {1, 0, -0.5f - 2.65f}, {1, 0, -0.6f}, kBos, saat},
               {"rows below the strip", false, {1, 0, -0.5f - 1.9f}, {1, 0, -0.6f}, saat, hucre}},
              {});

        // Yayın bandı: a white home colour writes the home name in #0B1220, none without it.
        for (bool beyaz : {true, false}) {
            d = {};
            d.skorbord = skor();
            d.skor_bicimi = 2;
            if (beyaz) d.skorbord->ev_renk = mac::MacRengi::rgb(255, 255, 255);
            const Resim r = boya(d, g, W, H);
            size_t koyu = 0;
            for (float y = m; y < m + 1.5f * s; ++y)
                for (float x = m; x < m + 6 * s; ++x) koyu += yakin(r(x, y), ustte(yayin_temasi::kKoyuYazi), 10);
            if (beyaz)
                EXPECT_GT(koyu, 30u) << "dark home name";
            else
                EXPECT_EQ(koyu, 0u) << "white name on the panel";
        }

        // Rozet without minute and period: one pill, s high.
        d = {};
        d.skorbord = skor();
        d.skor_bicimi = 3;
        const Resim rr = boya(d, g, W, H);
        const auto kr = kosular(rr, m + 0.1f * s);
        ASSERT_EQ(kr.size(), 1u);
        yokla(rr, o, {},
              {{"pill's top", false, {0, 0, 0.5f}, {0, 0, 0, float(kr[0].first) + 0.3f * s}, kBos, panel},
               {"pill's bottom", false, {0, 0, 1.5f}, {0, 0, 0, float(kr[0].first) + 0.3f * s}, panel, kBos}},
              {});

        // Own image 2000 × 500 at size 100 (1.15 s × 4.6 s at the corner), dark texts: the minute
        // at position 150 is centred on the image's right edge, not half an image further.
        g.skorbord_ayarla(duz_gorsel(2000, 500, kMavi));
        d = {};
        d.skorbord = skor("12'");
        d.ozel_skorbord = OzelSkorbord{true, {150, 20, 40, 60, 80}, 100};
        const Resim ro = boya(d, g, W, H);
        const float sag = m + 4.6f * s;
        yokla(ro, o, {},
              {{"image's left", true, {0, 0, 0.5f}, {0, 0, 0.55f}, kBos, kMavi},
               {"image's bottom", false, {0, 0, 0.5f + 1.15f}, {0, 0, 0.6f}, kMavi, kBos}},
              {{"minute past the right edge", {0, 0, 0, sag + 1}, {0, 0, 0.5f}, {0, 0, 0.6f, sag}, {0, 0, 1.65f}, kBos, true},
               {"nothing further right", {0, 0, 0.8f, sag}, {0, 0, 0.5f}, {1}, {0, 0, 1.65f}, kBos, false}});
    }
    // At size 250 the image is wider than a narrow picture: cut to W − 2m, the height with it.
    for (auto [W, H] : {std::pair{405u, 720u}, std::pair{608u, 1080u}}) {
        SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
        const Olcu o = olcu(W, H);
        YayinGorselleri g = kayit();
        g.skorbord_ayarla(duz_gorsel(2000, 500, kMavi));
        GrafikDurumu d;
        d.skorbord = skor("12'");
        d.ozel_skorbord = OzelSkorbord{false, {150, 20, 40, 60, 80}, 250};
        const float h = (o.W - 2 * o.m) / 4;
        yokla(boya(d, g, W, H), o, {},
              {{"left", true, {0, 0, 0.5f}, {0, 0, 0.5f, 3}, kBos, kMavi},
               {"right at W − m", true, {1, 0, -0.5f}, {0, 0, 0.5f, 3}, kMavi, kBos},
               {"height a quarter of the width", false, {0, 0, 0.5f, h}, {0, 0, 0.5f, 3}, kMavi, kBos}},
              {});
    }
}

// The lower third's box from the bottom limit, the title row under it; a banner replaces it, sits
// above the scoreboard and logo at bottom corners, and needs a scoreboard.
TEST(YayinGrafigiPikselleri, AltBantVeOlayBandi) {
    ORTAM_GEREKLI();
    const uint32_t panel = palet()[0], vurgu = palet()[5];
    for (auto [W, H] : kBoylar) {
        SCOPED_TRACE(std::to_string(H));
        const Olcu o = olcu(W, H);
        const float s = o.s, m = o.m;
        YayinGorselleri g = kayit();
        GrafikDurumu d;
        d.alt_bant = AltBant{"Ali Veli", ""};
        yokla(boya(d, g, W, H), o, {},
              {{"name box's left", true, {0, 0, 0.5f}, {1, 0, -1.1f}, kBos, panel},
               {"its top", false, {1, 0, -1.75f}, {0, 0, 0.7f}, kBos, panel},
               {"its bottom, no title row", false, {1, 0, -0.5f}, {0, 0, 0.7f}, panel, kBos}},
              {});
        d.alt_bant->unvan = "Yorumcu";
        yokla(boya(d, g, W, H), o, {},
              {{"title row under the name", false, {1, 0, -1.35f}, {0, 0, 0.7f}, panel, vurgu},
               {"title row's bottom", false, {1, 0, -0.5f}, {0, 0, 0.7f}, vurgu, kBos}},
              {});

        // Scoreboard at corner 3, logo at corner 4: the banner's foot at H − max(1.15 s, 1.6 s) − 2m.
        g.logo_ayarla(duz_gorsel(200, 100, kMavi));
        d.skorbord = skor();
        d.skor_kosesi = 3;
        d.logo_kosesi = 4;
        d.olay_bandi = mac::OlayBandi{"Kartallar", "Ali", {}, {}, {}, mac::OlayTuru::gol()};
        const Resim r = boya(d, g, W, H);
        const float alt = o.H - 1.6f * s - 2 * m, ust = alt - 1.6f * s;
        const auto k = kosular(r, ust + 0.15f * s);
        ASSERT_EQ(k.size(), 1u) << "one banner across that row";
        EXPECT_NEAR((k[0].first + k[0].second) / 2.0, o.W / 2, 2) << "centred";
        EXPECT_TRUE(yakin(r(float(k[0].first) + 0.2f * s, ust + 0.15f * s), ustte(kGolYesili), 2)) << "goal title box";
        const Konum sutun{0, 0, 0, float(k[0].first) + 0.2f * s};
        yokla(r, o, {{"no lower third", {0, 0, 0.7f}, {1, 0, -3.2f}, kBos}},
              {{"banner's foot", false, {1, 0, -1.6f - 1}, sutun, kGolYesili, kBos},
               {"banner's top", false, {1, 0, -3.2f - 1}, sutun, kBos, kGolYesili}},
              {});

        // Without a scoreboard neither the banner nor, with a banner in the state, the lower third.
        d.skorbord.reset();
        const Resim rs = boya(d, g, W, H);
        size_t yesil = 0;
        for (float y = 0; y < o.H; y += 2)
            for (float x = 0; x < o.W; x += 2) yesil += yakin(rs(x, y), ustte(kGolYesili), 6);
        EXPECT_EQ(yesil, 0u);
        yokla(rs, o, {{"no lower third", {0, 0, 0.7f}, {1, 0, -3.0f}, kBos}}, {}, {});
    }
}

// The scene layouts whose rules decide what is left out or how things shrink.
TEST(YayinGrafigiPikselleri, SahneKartlari) {
    ORTAM_GEREKLI();
    const auto& p = palet();
    for (auto [W, H] : kBoylar) {
        SCOPED_TRACE(std::to_string(H));
        const Olcu o = olcu(W, H);
        const float s = o.s;
        YayinGorselleri g = kayit();
        g.adla_ayarla("foto", duz_gorsel(64, 64, kCamgobegi));
        const auto sahne = [](auto veri) {
            GrafikDurumu d;
            d.sahne = SahneIcerigi{"Süper Lig", std::nullopt, std::move(veri)};
            return d;
        };

        // A table of 25 rows: every row painted, the rows shrunk to fit above the footnote.
        {
            mac::TelTablo t;
            t.baslik = "Puan Durumu";
            t.basliklar = {"O", "G", "B", "M"};
            t.deger_basligi = "P";
            for (uint32_t i = 1; i <= 25; ++i)
                t.satirlar.push_back({i, "Takım " + std::to_string(i), std::nullopt, mac::MacRengi::rgb(255, 0, 255),
                                      {"30", "18", "6", "6"}, std::to_string(90 - i), false, false});
            t.dipnot = "* Puan silme";
            const Resim r = boya(sahne(sahne_turu::Tablo{t}), g, W, H);
            int x = -1;
            for (int y = 0; y < int(H) && x < 0; ++y)
                for (int xx = 0; xx < int(W); ++xx)
                    if (yakin(r(float(xx), float(y)), {255, 0, 255}, 6)) {
                        x = xx;
                        break;
                    }
            ASSERT_GE(x, 0) << "no mark bars";
            const auto k = dikey_kosular(r, float(x) + 2, {255, 0, 255});
            ASSERT_EQ(k.size(), 25u);
            const float h = float(k[24].first - k[0].first) / 24;
            EXPECT_LT(h, 0.9f * s) << "rows shrunk";
            for (size_t i = 1; i < k.size(); ++i) EXPECT_NEAR(k[i].first - k[i - 1].first, h, 1.5);
            EXPECT_NEAR(k[0].second - k[0].first, 0.7f * h, 1.5);
            EXPECT_LE(float(k[24].second) - 0.85f * h + h, o.H - s + 1) << "above the footnote's room";
        }

        // A lineup longer than the picture: rows every 0.72 s stop at the first whose foot would
        // pass H − 0.3 s; with photos in use the bench rows keep an initials badge.
        {
            sahne_turu::Kadro kd;
            kd.takim_adi = "Kartallar";
            for (uint32_t i = 1; i <= 20; ++i) kd.ilk_on_bir.push_back({"Oyuncu " + std::to_string(i), "foto", i});
            kd.yedekler = {{"Yedek Bir", std::nullopt, 21}};
            const Resim r = boya(sahne(kd), g, W, H);
            const auto k = dikey_kosular(r, s + 0.3f * s, {0, 255, 255}, 110);
            ASSERT_GE(k.size(), 3u);
            EXPECT_LT(k.size(), 20u) << "cut";
            for (size_t i = 1; i < k.size(); ++i) EXPECT_NEAR(k[i].first - k[i - 1].first, 0.72f * s, 1.5);
            for (const auto& [y0, y1] : k) EXPECT_NEAR(y1 - y0, 0.6f * s, 2);
            const float son = float(k.back().first);
            EXPECT_LE(son + 0.72f * s, o.H - 0.3f * s + 1) << "last row fits";
            EXPECT_GT(son + 1.44f * s, o.H - 0.3f * s - 1) << "the next would not";
            const float yedek_x = s + (o.W / 2 - s) + 0.5f * s + 0.08f * s;
            EXPECT_TRUE(yakin(r(yedek_x, float(k[0].first) + 0.3f * s), ustte(p[11]), 3))
                << "initials badge: " << yaz(r(yedek_x, float(k[0].first) + 0.3f * s));
        }

        // Formation of lines 1, 4, 4, 2: n 4 and m 4 size the badges, each line centred in its
        // quarter of the pitch.
        {
            sahne_turu::Dizilis dz;
            dz.takim_adi = "Kartallar";
            dz.dizilis = "4-4-2";
            dz.renk = mac::MacRengi::rgb(200, 16, 46);
            for (size_t n : {1, 4, 4, 2}) dz.hatlar.push_back(std::vector<DizilisOyuncusu>(n));
            const Resim r = boya(sahne(dz), g, W, H);
            const float sol = s, Wp = o.W - 2 * s;
            // The pitch's top from the pixels (it follows the texts above it): the first row more
            // than half way from the scene's background to the pitch's green.
            int saha_ust = -1, saha_alt = -1;
            for (int y = 0; y < int(H); ++y)
                if (std::abs(r(sol + 0.25f * Wp, float(y))[1] - ustte(p[9])[1]) > 23) {
                    if (saha_ust < 0) saha_ust = y;
                    saha_alt = y + 1;
                }
            ASSERT_GE(saha_ust, 0);
            const float ust = float(saha_ust), Hp = o.H - 0.5f * s - ust;
            EXPECT_NEAR(float(saha_alt) - 0.5f, o.H - 0.5f * s, 1.0) << "pitch foot, its outline inside";
            const float d = std::min({1.5f * s, Wp / 4 * 0.45f, Hp / 4 * 0.5f});
            const Renk kirmizi{200, 16, 46}, yesil{0x14, 0x4D, 0x2E};
            const size_t hat[] = {1, 4, 4, 2};
            for (size_t h = 0; h < 4; ++h)
                for (size_t j = 0; j < hat[h]; ++j) {
                    const float x = sol + (float(h) + 0.5f) * Wp / 4;
                    const float y = ust + (float(j) + 0.5f) * Hp / float(hat[h]) - 0.2f * d;
                    const std::string ne = "badge " + std::to_string(h) + "." + std::to_string(j);
                    EXPECT_TRUE(yakin(r(x, y), kirmizi, 3)) << ne << " centre";
                    EXPECT_TRUE(yakin(r(x + d / 2 - 2, y), kirmizi, 3)) << ne << " right inside";
                    EXPECT_TRUE(yakin(r(x + d / 2 + 3, y), yesil, 3)) << ne << " right outside";
                    EXPECT_TRUE(yakin(r(x, y - d / 2 - 3), yesil, 3)) << ne << " above";
                }
        }

        // Statistics: a row of 0 and 0 is one bar of the inner fill across; 3 and 1 split it at
        // three quarters, blue for home and the secondary colour for away.
        {
            sahne_turu::Istatistik st;
            st.ev_adi = "Ev", st.dep_adi = "Dep", st.baslik = "1. YARI";
            st.satirlar = {IstatistikSatiri{"Gol", 0, 0}, IstatistikSatiri{"Sarı kart", 3, 1},
                           IstatistikSatiri{"Kırmızı kart", 0, 0}, IstatistikSatiri{"Değişiklik", 0, 0}};
            const Resim r = boya(sahne(st), g, W, H);
            const float w = std::max(std::min(o.W - 4 * s, 16 * s), 4 * s), L = o.W / 2 - w / 2, R = o.W / 2 + w / 2;
            const auto k = dikey_kosular(r, L + 3, ustte(p[11]), 3);
            ASSERT_GE(k.size(), 2u);
            EXPECT_NEAR(k[0].second - k[0].first, 0.16f * s, 1.5);
            const float y0 = (float(k[0].first) + float(k[0].second)) / 2, y1 = y0 + 1.25f * s;
            const Konum ya{0, 0, 0, y0}, yb{0, 0, 0, y1};
            const uint32_t ic = p[11], zemin = p[9];
            yokla(r, o,
                  {{"0–0 bar's middle", {0.5f}, ya, ic},
                   {"3–1 home part", {0, 0, 0, L + 0.75f * w - 4}, yb, rgba(0x00, 0x90, 0xFF)},
                   {"3–1 away part", {0, 0, 0, L + 0.75f * w + 4}, yb, p[10]}},
                  {{"0–0 bar from L", true, {0, 0, 0, L}, ya, zemin, ic}, {"to R", true, {0, 0, 0, R}, ya, ic, zemin}}, {});
        }

        // A pre-match team without crest or colour: the badge of the inner fill with "KS" in the
        // main text colour, centred in it.
        {
            sahne_turu::MacOnu mo;
            mo.ev = SahneTakimi{"Kartal Spor", "KSP", {}, std::nullopt, std::nullopt, {}, {}};
            mo.deplasman = SahneTakimi{"Deniz", "DNZ", {}, "foto", std::nullopt, {}, {}};
            const Resim r = boya(sahne(mo), g, W, H);
            const float d = std::min(3.4f * s, o.W / 2 - 2 * s), cx = 0.25f * o.W;
            const auto k = dikey_kosular(r, cx - 0.3f * d, ustte(p[11]), 11);
            ASSERT_FALSE(k.empty());
            EXPECT_NEAR(k[0].second - k[0].first, d, 2) << "badge d high";
            const float cy = (float(k[0].first) + float(k[0].second)) / 2;
            float x0 = 1e9f, x1 = -1, y0 = 1e9f, y1 = -1;
            for (float y = cy - d / 2; y < cy + d / 2; ++y)
                for (float x = cx - d / 2; x < cx + d / 2; ++x)
                    if (yakin(r(x, y), ustte(p[1]), 60)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            ASSERT_GE(x1, x0) << "no initials";
            EXPECT_NEAR((x0 + x1) / 2, cx, 0.03f * d) << "centred across";
            EXPECT_NEAR((y0 + y1) / 2, cy, 0.05f * d) << "centred down";
            const float ppp = o.H / hat::kTuvalYuksekligi;
            const float genislik =
                yazi_olcusu(ortam().c->aileler(ppp).kalin, 0.42f * d / ppp, "KS").x * ppp;
            EXPECT_GT(x1 - x0, 0.7f * genislik) << "two letters";
            EXPECT_LT(x1 - x0, genislik + 2);
            EXPECT_TRUE(yakin(r(0.75f * o.W, cy), {0, 255, 255}, 3)) << "the away crest's picture";
        }
    }
}
