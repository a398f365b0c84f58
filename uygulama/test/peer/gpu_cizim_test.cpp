// The GPU composition on an EGL surfaceless context (Mesa's llvmpipe here): conversion against
// ffmpeg, flips and crop, transitions, layouts, the vertical cut and the ISO frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "kare/sistem/gpu_hedefi.h"
#include "ortak/dosya.h"
#include "sinama/sinama.h"
#include "uygulama/src/hat/gpu_cizici.h"
#include "uygulama/src/hat/gpu_hatlari.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/hat/onizleme.h"

using namespace hat;

namespace {

struct Yuv {
    uint8_t y, u, v;
};

template <class F>
std::shared_ptr<const yakalama::YakalamaKaresi> nv12(uint32_t w, uint32_t h, F f) {
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) b[size_t(y) * w + x] = f(x, y).y;
    for (uint32_t y = 0; y < h / 2; ++y)
        for (uint32_t x = 0; x < w / 2; ++x) {
            Yuv c = f(2 * x, 2 * y);
            b[size_t(w) * h + size_t(y) * w + 2 * x] = c.u;
            b[size_t(w) * h + size_t(y) * w + 2 * x + 1] = c.v;
        }
    return yakalama::kare_yap(std::move(b), w, h);
}

std::shared_ptr<yakalama::KareYuvasi> yuva(std::shared_ptr<const yakalama::YakalamaKaresi> k, uint8_t cevirme = 0,
                                           uint32_t kirpma = 0) {
    auto y = std::make_shared<yakalama::KareYuvasi>();
    y->kare_koy(std::move(k));
    y->goruntu_ayarini_koy(cevirme, kirpma, 0);
    return y;
}

constexpr Yuv beyaz{235, 128, 128}, siyah{16, 128, 128}, kirmizi{63, 102, 240}, mavi{32, 240, 118};

// A 64 × 32 picture whose four quadrants differ: white, red / blue, black.
auto dortlu() {
    return nv12(64, 32, [](uint32_t x, uint32_t y) {
        if (y < 16) return x < 32 ? beyaz : kirmizi;
        return x < 32 ? mavi : siyah;
    });
}

struct Resim {
    std::vector<uint8_t> p;
    uint32_t w = 0, h = 0;
    // B, G, R of a pixel, row 0 the top.
    std::array<int, 3> operator()(uint32_t x, uint32_t y) const {
        const uint8_t* q = &p[(size_t(y) * w + x) * 4];
        return {q[0], q[1], q[2]};
    }
};

Resim oku(kare::KodlayiciKaresi& k) {
    auto p = kare::sistem::hedefi_indir(k.hedef_yuvasi(), k.genislik(), k.yukseklik());
    EXPECT_TRUE(p);
    return Resim{p ? *p : std::vector<uint8_t>(size_t(k.genislik()) * k.yukseklik() * 4), k.genislik(), k.yukseklik()};
}

void yakin(std::array<int, 3> a, std::array<int, 3> b, int tol, const std::string& ne) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << ne << " kanal " << i;
}

const std::array<int, 3> B{255, 255, 255}, S{0, 0, 0}, K{0, 0, 255}, M{255, 0, 0};

// Pixels that are not opaque black.
int siyah_olmayan(const Resim& r) {
    int n = 0;
    for (size_t i = 0; i + 3 < r.p.size(); i += 4) n += r.p[i] || r.p[i + 1] || r.p[i + 2] || r.p[i + 3] != 255;
    return n;
}

std::shared_ptr<yakalama::KareYuvasi> duz(uint32_t w, uint32_t h, Yuv c) {
    return yuva(nv12(w, h, [c](uint32_t, uint32_t) { return c; }));
}

grafik::GrafikDurumu skorbord_ve(std::optional<std::string> duyuru) {
    grafik::GrafikDurumu g;
    g.skorbord = grafik::SkorbordBilgisi{"Ev", "Deplasman"};
    g.duyuru = std::move(duyuru);
    return g;
}

GpuCizici& cizici() {
    static GpuCizici c;
    return c;
}

// The largest difference between two byte strings of one length.
int en_buyuk_fark(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int en_buyuk = 0;
    for (size_t i = 0; i < a.size(); ++i) en_buyuk = std::max(en_buyuk, std::abs(int(a[i]) - int(b[i])));
    return en_buyuk;
}

Resim ciz(const HatAyarlari& a, uint32_t w, uint32_t h) {
    auto k = cizici().ciz(a, w, h);
    EXPECT_TRUE(k) << (k ? "" : k.hata());
    return k ? oku(**k) : Resim{};
}

}  // namespace

TEST(GpuCizim, SiyahBeyazVeRenkler) {
    HatAyarlari a;
    a.program_yuvasi = yuva(dortlu());
    auto r = ciz(a, 64, 32);
    yakin(r(4, 4), B, 1, "beyaz");
    yakin(r(60, 4), K, 2, "kırmızı");
    yakin(r(4, 28), M, 2, "mavi");
    yakin(r(60, 28), S, 1, "siyah");
}

// A picture of its frame's own size comes back pixel for pixel, flipped or not: a one-pixel
// checker turns grey if sampling falls between texels and shifts if it falls on the wrong one.
TEST(GpuCizim, KendiBoyundaPikselPiksel) {
    const uint32_t w = 64, h = 32;
    auto dama = nv12(w, h, [](uint32_t x, uint32_t y) { return (x + y) % 2 ? beyaz : siyah; });
    for (uint8_t bayrak : {0, 1, 2, 3}) {
        HatAyarlari a;
        a.program_yuvasi = yuva(dama, bayrak);
        auto r = ciz(a, w, h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                const uint32_t kx = bayrak & 1 ? w - 1 - x : x, ky = bayrak & 2 ? h - 1 - y : y;
                yakin(r(x, y), (kx + ky) % 2 ? B : S, 1,
                      "bayrak " + std::to_string(bayrak) + " (" + std::to_string(x) + "," + std::to_string(y) + ")");
                if (::testing::Test::HasFailure()) return;
            }
    }
}

TEST(GpuCizim, CevirmeVeCevirmedenSonraKirpma) {
    struct Durum {
        uint8_t bayrak;
        std::array<int, 3> sol_ust, sag_alt;
    };
    const Durum durumlar[] = {{0, B, S}, {1, K, M}, {2, M, K}, {3, S, B}};
    for (const auto& d : durumlar) {
        HatAyarlari a;
        a.program_yuvasi = yuva(dortlu(), d.bayrak);
        auto r = ciz(a, 64, 32);
        yakin(r(2, 2), d.sol_ust, 2, "bayrak " + std::to_string(d.bayrak));
        yakin(r(61, 29), d.sag_alt, 2, "bayrak " + std::to_string(d.bayrak));
    }
    // Mirrored, then a left crop of 25 %: what is shown on the left (the red quarter's outer half) goes.
    HatAyarlari a;
    a.program_yuvasi = yuva(dortlu(), 1, 25);
    auto r = ciz(a, 48, 32);
    yakin(r(2, 2), K, 2, "kırpılmış sol üst");
    yakin(r(20, 2), B, 2, "kırpılmış ortadan sağa beyaz");
    yakin(r(46, 2), B, 2, "sağ kenar beyaz");
}

TEST(GpuCizim, DortUcSeritli) {
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(640, 480, [](uint32_t, uint32_t) { return beyaz; }));
    auto r = ciz(a, 1280, 720);
    yakin(r(10, 360), S, 0, "sol şerit");
    yakin(r(1270, 360), S, 0, "sağ şerit");
    yakin(r(640, 360), B, 1, "orta");
    yakin(r(165, 360), B, 1, "resmin sol kenarı 160");
    yakin(r(155, 360), S, 0, "şerit 160'a dek");
}

// A frame that fills the target skips clearing it, so the target comes back from the pool with the
// last picture in it: a letterboxed picture and an empty programme after it must still be black
// wherever nothing is drawn.
TEST(GpuCizim, HavuzdanGelenHedefteEskiResimKalmaz) {
    auto beyaz_resim = [](uint32_t w, uint32_t h) {
        return yuva(nv12(w, h, [](uint32_t, uint32_t) { return beyaz; }));
    };
    kare::sistem::bos_hedefleri_birak();
    HatAyarlari dolu;
    dolu.program_yuvasi = beyaz_resim(1280, 720);
    auto r = ciz(dolu, 1280, 720);
    yakin(r(10, 360), B, 1, "tam kare beyaz");
    const uint64_t hedefler = kare::sistem::olusturulan_hedef_sayisi();

    HatAyarlari seritli;
    seritli.program_yuvasi = beyaz_resim(640, 480);
    r = ciz(seritli, 1280, 720);
    yakin(r(10, 360), S, 0, "sol şerit");
    yakin(r(1270, 360), S, 0, "sağ şerit");
    yakin(r(640, 360), B, 1, "orta");

    (void)ciz(dolu, 1280, 720);
    r = ciz(HatAyarlari{}, 1280, 720);
    yakin(r(640, 360), S, 0, "kaynaksız program");
    yakin(r(10, 10), S, 0, "kaynaksız program köşesi");
    EXPECT_EQ(kare::sistem::olusturulan_hedef_sayisi(), hedefler) << "hedef havuzdan gelmedi";
}

// A pooled target's clear takes only what its record says was drawn since it was last cleared
// whole. After frames that draw in different places (the letterboxed source, the corner picture,
// side by side, a slide, the graphics over them), an empty programme on the same target must be
// black in every pixel, as after a whole clear; a draw the record missed stays behind.
TEST(GpuCizim, KismiTemizlemeEskiCizimiBirakmaz) {
    kare::sistem::bos_hedefleri_birak();
    const uint32_t W = 400, H = 224;
    struct Durum {
        const char* ad;
        std::function<void(HatAyarlari&)> ayarla;
        std::optional<grafik::GrafikDurumu> grafik;
    };
    const Durum durumlar[] = {
        {"4:3 kutulu", [](HatAyarlari& a) { a.program_yuvasi = duz(160, 120, beyaz); }, {}},
        {"köşe resmi sol üst",
         [](HatAyarlari& a) {
             a.ikinci_yuvasi = duz(160, 90, kirmizi);
             a.pip_boyutu = 25;
             a.pip_kosesi = 0;
         },
         {}},
        {"köşe resmi sağ alt, skorbord",
         [](HatAyarlari& a) {
             a.ikinci_yuvasi = duz(160, 90, kirmizi);
             a.pip_kosesi = 3;
         },
         skorbord_ve(std::nullopt)},
        {"yan yana",
         [](HatAyarlari& a) {
             a.program_yuvasi = duz(160, 90, beyaz);
             a.ikinci_yuvasi = duz(90, 160, kirmizi);
             a.yan_yana = 1;
         },
         {}},
        {"kayma",
         [](HatAyarlari& a) {
             a.program_yuvasi = duz(160, 120, beyaz);
             a.gelen_yuvasi = duz(90, 160, kirmizi);
             a.gecis_turu = 2;
             a.gecis_ilerlemesi = 0.3f;
         },
         {}},
        {"kaynaksız, kayan yazı", [](HatAyarlari&) {}, grafik::GrafikDurumu{.duyuru = std::string("Kayan yazı")}},
        {"kutulu, skorbord ve kayan yazı", [](HatAyarlari& a) { a.program_yuvasi = duz(160, 120, mavi); },
         skorbord_ve("Kayan yazı")},
        {"tam kare, skorbord", [](HatAyarlari& a) { a.program_yuvasi = duz(W, H, mavi); }, skorbord_ve(std::nullopt)},
    };
    (void)ciz(HatAyarlari{}, W, H);
    const uint64_t hedefler = kare::sistem::olusturulan_hedef_sayisi();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        {
            HatAyarlari a;
            d.ayarla(a);
            auto k = cizici().ciz(a, W, H);
            ASSERT_TRUE(k);
            if (d.grafik) cizici().grafikleri_ciz(**k, *d.grafik);
            ASSERT_GT(siyah_olmayan(oku(**k)), 0) << "durum bir şey çizmeli";
        }
        EXPECT_EQ(siyah_olmayan(ciz(HatAyarlari{}, W, H)), 0);
    }
    EXPECT_EQ(kare::sistem::olusturulan_hedef_sayisi(), hedefler) << "hedef havuzdan gelmedi";
}

// The cut draws only where the programme's record says something was drawn; elsewhere its target
// is cleared black without sampling. Its pixels must be those of the whole cut (taken again with
// the programme's record forgotten), byte for byte, also where a drawn edge falls between pixels.
TEST(GpuCizim, DikeyKesimYalnizCizilenYeriOrnekler) {
    kare::sistem::bos_hedefleri_birak();
    const uint32_t W = 640, H = 360, w = 180, h = 320;
    struct Durum {
        const char* ad;
        std::function<void(HatAyarlari&)> ayarla;
        std::optional<grafik::GrafikDurumu> yatay_grafik, dikey_grafik;
    };
    const Durum durumlar[] = {
        {"dikey kaynak kutulu", [](HatAyarlari& a) { a.program_yuvasi = duz(90, 160, beyaz); }, {}, {}},
        {"kesime taşan köşe resmi",
         [](HatAyarlari& a) {
             a.ikinci_yuvasi = duz(160, 90, beyaz);
             a.pip_boyutu = 40;
             a.pip_kosesi = 1;
         },
         {},
         {}},
        {"kesimin dışında köşe resmi",
         [](HatAyarlari& a) {
             a.ikinci_yuvasi = duz(160, 90, beyaz);
             a.pip_boyutu = 20;
             a.pip_kosesi = 2;
         },
         {},
         skorbord_ve(std::nullopt)},
        {"kayma",
         [](HatAyarlari& a) {
             a.program_yuvasi = duz(120, 160, kirmizi);
             a.gelen_yuvasi = duz(160, 120, beyaz);
             a.gecis_turu = 2;
             a.gecis_ilerlemesi = 0.45f;
         },
         {},
         {}},
        // The landscape ticker's text, long enough to run across the cut; the cut's own graphics
        // leave it uncovered.
        {"kesimden önce yatay grafik", [](HatAyarlari&) {},
         grafik::GrafikDurumu{.duyuru = "Kayan yazı kesimin ortasından geçecek kadar uzun bir duyuru metni"},
         skorbord_ve(std::nullopt)},
        {"kaynaksız", [](HatAyarlari&) {}, {}, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HatAyarlari a;
        d.ayarla(a);
        auto program = cizici().ciz(a, W, H);
        ASSERT_TRUE(program);
        if (d.yatay_grafik) cizici().grafikleri_ciz(**program, *d.yatay_grafik);
        const grafik::GrafikDurumu* g = d.dikey_grafik ? &*d.dikey_grafik : nullptr;
        auto kesim = cizici().dikey_kare(**program, w, h, g);
        ASSERT_TRUE(kesim);
        const Resim r = oku(*kesim);
        ASSERT_TRUE(kare::sistem::kodlayici_hedefi_al(cizici().baglam(), (*program)->hedef_yuvasi(), W, H));
        auto butun = cizici().dikey_kare(**program, w, h, g);
        ASSERT_TRUE(butun);
        const Resim b = oku(*butun);
        if (d.yatay_grafik) {
            // The lower half holds nothing of the cut's own scoreboard.
            const Resim alt{std::vector<uint8_t>(b.p.begin() + b.p.size() / 2, b.p.end()), w, h / 2};
            EXPECT_GT(siyah_olmayan(alt), 0) << "yatay kayan yazı kesimde görünmeli";
        }
        int farkli = 0;
        for (size_t i = 0; i < r.p.size(); ++i) farkli += r.p[i] != b.p[i];
        EXPECT_EQ(farkli, 0);
    }

    // The cut's own target is pooled too: after cuts with graphics in different places, the cut
    // of an empty programme is black in every pixel.
    const uint32_t w2 = 126, h2 = 224;
    auto bos = cizici().ciz(HatAyarlari{}, W, H);
    ASSERT_TRUE(bos);
    (void)cizici().dikey_kare(**bos, w2, h2);
    const uint64_t hedefler = kare::sistem::olusturulan_hedef_sayisi();
    for (const auto& g : {skorbord_ve(std::nullopt), grafik::GrafikDurumu{.duyuru = std::string("Kayan yazı")}}) {
        auto k = cizici().dikey_kare(**bos, w2, h2, &g);
        ASSERT_TRUE(k);
        ASSERT_GT(siyah_olmayan(oku(*k)), 0);
    }
    auto k = cizici().dikey_kare(**bos, w2, h2);
    ASSERT_TRUE(k);
    EXPECT_EQ(siyah_olmayan(oku(*k)), 0);
    EXPECT_EQ(kare::sistem::olusturulan_hedef_sayisi(), hedefler) << "hedef havuzdan gelmedi";
}

TEST(GpuCizim, CaprazGecis) {
    for (float p : {0.f, 0.5f, 1.f}) {
        HatAyarlari a;
        a.program_yuvasi = yuva(nv12(64, 32, [](uint32_t, uint32_t) { return beyaz; }));
        a.gelen_yuvasi = yuva(nv12(64, 32, [](uint32_t, uint32_t) { return kirmizi; }));
        a.gecis_turu = 0;
        a.gecis_ilerlemesi = p;
        auto r = ciz(a, 64, 32);
        const auto beklenen = std::array<int, 3>{int(std::lround(255 * (1 - p))), int(std::lround(255 * (1 - p))), 255};
        yakin(r(32, 16), beklenen, 2, "p=" + std::to_string(p));
    }
}

TEST(GpuCizim, SilmeSoldanSaga) {
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(192, 108, [](uint32_t, uint32_t) { return beyaz; }));
    a.gelen_yuvasi = yuva(nv12(192, 108, [](uint32_t, uint32_t) { return kirmizi; }));
    a.gecis_turu = 1;
    a.gecis_ilerlemesi = 0.25f;
    auto r = ciz(a, 1920, 1080);
    yakin(r(0, 540), K, 2, "sütun 0");
    yakin(r(479, 540), K, 2, "sütun 479");
    yakin(r(480, 540), B, 2, "sütun 480");
    yakin(r(1919, 540), B, 2, "son sütun");
}

TEST(GpuCizim, KaymaYariyolda) {
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(64, 36, [](uint32_t, uint32_t) { return beyaz; }));
    a.gelen_yuvasi = yuva(nv12(64, 36, [](uint32_t, uint32_t) { return kirmizi; }));
    a.gecis_turu = 2;
    a.gecis_ilerlemesi = 0.5f;
    auto r = ciz(a, 640, 360);
    // The outgoing picture moved half a width left, the incoming one enters from the right half.
    yakin(r(100, 180), B, 2, "sol yarı giden");
    yakin(r(540, 180), K, 2, "sağ yarı gelen");
    for (float p : {0.f, 1.f}) {
        a.gecis_ilerlemesi = p;
        auto u = ciz(a, 640, 360);
        yakin(u(320, 180), p == 0 ? B : K, 2, "uç " + std::to_string(p));
    }
}

TEST(GpuCizim, GecisYokkenYalnizProgram) {
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(64, 32, [](uint32_t, uint32_t) { return beyaz; }));
    a.gelen_yuvasi = yuva(nv12(64, 32, [](uint32_t, uint32_t) { return kirmizi; }));
    a.gecis_turu = 255;
    a.gecis_ilerlemesi = 1;
    yakin(ciz(a, 64, 32)(32, 16), B, 1, "geçiş 255");
    HatAyarlari bos;
    yakin(ciz(bos, 64, 32)(32, 16), S, 0, "kaynaksız kare siyah");
}

TEST(GpuCizim, KoseResmiVeYanYana) {
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(192, 108, [](uint32_t, uint32_t) { return beyaz; }));
    a.ikinci_yuvasi = yuva(nv12(192, 108, [](uint32_t, uint32_t) { return kirmizi; }));
    a.pip_boyutu = 25;
    a.pip_kosesi = 3;
    auto r = ciz(a, 1920, 1080);
    yakin(r(1383, 753), K, 2, "köşe resmi sol üst ucu");
    yakin(r(1861, 1021), K, 2, "köşe resmi sağ alt ucu");
    yakin(r(1380, 750), B, 2, "köşe resminin dışı");
    yakin(r(1865, 1025), B, 2, "köşe resminin dışı");

    a.yan_yana = 1;
    auto y = ciz(a, 1920, 1080);
    yakin(y(500, 540), B, 2, "sol yarı program");
    yakin(y(1400, 540), K, 2, "sağ yarı ikinci");
    yakin(y(500, 200), S, 0, "sığdırmada üst boşluk");
    yakin(y(20, 540), S, 0, "kenar payı");

    a.program_yuvasi.reset();
    auto k = ciz(a, 1920, 1080);
    yakin(k(1400, 900), K, 2, "program yokken köşe resmi");
    yakin(k(500, 540), S, 0, "program yokken siyah");
}

TEST(GpuCizim, DikeyKesimOrtaSerit) {
    // Columns coloured by thirds of 1920: the 9:16 cut keeps the middle 607.5 columns.
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(1920, 1080, [](uint32_t x, uint32_t) {
        return x < 656 ? mavi : x < 1264 ? beyaz : kirmizi;
    }));
    auto program = cizici().ciz(a, 1920, 1080);
    ASSERT_TRUE(program);
    auto dikey = cizici().dikey_kare(**program, 720, 1280);
    ASSERT_TRUE(dikey);
    auto r = oku(*dikey);
    yakin(r(360, 20), B, 2, "orta");
    yakin(r(360, 1260), B, 2, "orta, alt: satırlar doğru yönde");
    yakin(r(2, 640), B, 3, "sol kenar hâlâ beyaz (656 > 656.25 değil)");
    yakin(r(717, 640), B, 3, "sağ kenar");
}

// The cut's target is not cleared first: a target back from the pool still holds an older cut, and
// every pixel of the new one must come from the new programme.
TEST(GpuCizim, DikeyKesimHedefinHerPikseliniYazar) {
    for (const auto& [renk, beklenen] : {std::pair{kirmizi, K}, std::pair{beyaz, B}, std::pair{mavi, M}}) {
        HatAyarlari a;
        a.program_yuvasi = yuva(nv12(640, 360, [c = renk](uint32_t, uint32_t) { return c; }));
        auto program = cizici().ciz(a, 640, 360);
        ASSERT_TRUE(program);
        auto dikey = cizici().dikey_kare(**program, 90, 160);
        ASSERT_TRUE(dikey);
        const Resim r = oku(*dikey);
        int yanlis = 0;
        for (uint32_t y = 0; y < r.h; ++y)
            for (uint32_t x = 0; x < r.w; ++x) {
                const auto p = r(x, y);
                for (int i = 0; i < 3; ++i) yanlis += std::abs(p[i] - beklenen[i]) > 2;
            }
        EXPECT_EQ(yanlis, 0) << "kanal " << beklenen[0] << "," << beklenen[1] << "," << beklenen[2];
    }
}

TEST(GpuCizim, IsoKaresiYalnizKaynak) {
    auto y = yuva(nv12(640, 480, [](uint32_t x, uint32_t) { return x < 320 ? beyaz : kirmizi; }), 1);
    auto k = cizici().iso_karesi(*y, 1280, 720);
    ASSERT_TRUE(k);
    auto r = oku(*k);
    yakin(r(100, 360), S, 0, "sütun kutusu");
    yakin(r(300, 360), K, 2, "aynalı: kırmızı solda");
    yakin(r(1000, 360), B, 2, "aynalı: beyaz sağda");
    yakalama::KareYuvasi bos;
    EXPECT_FALSE(cizici().iso_karesi(bos, 1280, 720));
}

// A picture of the file's size with nothing to change goes to the file byte for byte, without a
// read-back; any flip, crop or colour change, or another size, is drawn.
TEST(GpuCizim, IsoKaresiDegismeyenResmiOlduguGibiVerir) {
    auto kaynak = nv12(128, 72, [](uint32_t x, uint32_t y) { return Yuv{uint8_t(16 + (x + y) % 200), 100, 150}; });
    struct Durum {
        const char* ad;
        uint8_t cevirme;
        uint32_t kirpma, renk, w, h;
        bool oldugu_gibi;
    };
    const Durum durumlar[] = {
        {"aynı boyut, ayarsız", 0, 0, 0, 128, 72, true},
        {"başka boyut", 0, 0, 0, 256, 144, false},
        {"aynalı", 1, 0, 0, 128, 72, false},
        {"kırpılmış", 0, 10, 0, 128, 72, false},
        {"parlaklık", 0, 0, 5, 128, 72, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yakalama::KareYuvasi y;
        y.kare_koy(kaynak);
        y.goruntu_ayarini_koy(d.cevirme, d.kirpma, d.renk);
        auto k = cizici().iso_karesi(y, d.w, d.h);
        ASSERT_TRUE(k);
        auto n = k->nv12_al(d.w, d.h);
        ASSERT_TRUE(n);
        EXPECT_EQ(k->indirme_sayisi(), d.oldugu_gibi ? 0u : 1u);
        if (d.oldugu_gibi) {
            EXPECT_EQ(**n, kaynak->baytlar);
        }
    }
}

TEST(GpuCizim, YuklemeBaglamBasinaBirKez) {
    auto b = cizici().baglam();
    if (!b) {
        HatAyarlari a;
        ASSERT_TRUE(cizici().ciz(a, 16, 16));
        b = cizici().baglam();
    }
    for (auto [w, h] : {std::pair{1366u, 768u}, std::pair{1920u, 1080u}}) {
        auto k = nv12(w, h, [](uint32_t x, uint32_t) { return x & 1 ? beyaz : siyah; });
        auto bir = gpuya_yukle(*k, b);
        ASSERT_TRUE(bir) << bir.hata();
        auto iki = gpuya_yukle(*k, b);
        ASSERT_TRUE(iki);
        EXPECT_EQ(*bir, *iki) << w;
        EXPECT_EQ((*bir)->genislik, w);
        GLint cw = 0, ch = 0;
        glBindTexture(GL_TEXTURE_2D, (*bir)->c.ad());
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &cw);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &ch);
        glBindTexture(GL_TEXTURE_2D, 0);
        EXPECT_EQ(cw, GLint(w / 2));
        EXPECT_EQ(ch, GLint(h / 2));
    }
    // A context without a registered queue gets the upload failure text.
    auto kayitsiz = gpu::Baglam::olustur();
    ASSERT_TRUE(kayitsiz);
    auto k = nv12(1366, 768, [](uint32_t, uint32_t) { return siyah; });
    auto s = gpuya_yukle(*k, *kayitsiz);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.hata(), "düzlem yükleme BAŞARISIZ (1366×768) — GPU dokusu kurulamadı");
    ASSERT_TRUE(b->gecerli_yap());
}

TEST(GpuCizim, SmpteCubuklariFfmpegIleAyni) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const std::string ham = (k / "cubuk.nv12").string(), ref = (k / "cubuk.bgra").string();
    auto a = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-f", "lavfi", "-i",
                               "smptehdbars=size=1920x1080:rate=1", "-frames:v", "1", "-pix_fmt", "nv12", "-f",
                               "rawvideo", "-y", ham});
    ASSERT_EQ(a.cikis_kodu, 0) << a.hata;
    auto b = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-f", "rawvideo", "-pix_fmt", "nv12", "-s",
                               "1920x1080", "-i", ham, "-vf", "scale=in_color_matrix=bt709:in_range=tv,format=bgra",
                               "-f", "rawvideo", "-y", ref});
    ASSERT_EQ(b.cikis_kodu, 0) << b.hata;
    auto girdi = dosya::oku(ham), beklenen = dosya::oku(ref);
    ASSERT_TRUE(girdi && beklenen);
    ASSERT_EQ(beklenen->size(), size_t(1920) * 1080 * 4);
    HatAyarlari ayar;
    ayar.program_yuvasi = yuva(yakalama::kare_yap(std::vector<uint8_t>(girdi->begin(), girdi->end()), 1920, 1080));
    auto r = ciz(ayar, 1920, 1080);
    auto ref_px = [&](int x, int y, int c) { return int(uint8_t((*beklenen)[(size_t(y) * 1920 + x) * 4 + c])); };
    int karsilastirilan = 0, kotu = 0;
    for (int y = 4; y < 1076; y += 8)
        for (int x = 4; x < 1916; x += 8) {
            bool duz = true;  // a bar interior: the reference is flat around the point
            for (int dy = -3; dy <= 3 && duz; ++dy)
                for (int dx = -3; dx <= 3 && duz; ++dx)
                    for (int c = 0; c < 3; ++c)
                        if (std::abs(ref_px(x + dx, y + dy, c) - ref_px(x, y, c)) > 1) duz = false;
            if (!duz) continue;
            ++karsilastirilan;
            auto ours = r(uint32_t(x), uint32_t(y));
            for (int c = 0; c < 3; ++c)
                if (std::abs(ours[c] - ref_px(x, y, c)) > 2) {
                    if (++kotu < 5)
                        ADD_FAILURE() << "(" << x << "," << y << ") kanal " << c << ": " << ours[c] << " / "
                                      << ref_px(x, y, c);
                }
        }
    EXPECT_GT(karsilastirilan, 15000);
    EXPECT_EQ(kotu, 0);
}

namespace {

// An RGBA picture with an opaque green border `kenar` pixels wide; inside, magenta with alpha 0,
// and a half-transparent white square in the middle quarter.
grafik::RgbaGorsel cerceve_resmi(uint32_t w, uint32_t h, uint32_t kenar) {
    grafik::RgbaGorsel g{std::vector<uint8_t>(size_t(w) * h * 4), w, h};
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t* p = &g.pikseller[(size_t(y) * w + x) * 4];
            const bool kenarda = x < kenar || y < kenar || x >= w - kenar || y >= h - kenar;
            const bool ortada = x >= w * 3 / 8 && x < w * 5 / 8 && y >= h * 3 / 8 && y < h * 5 / 8;
            if (kenarda) p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 255;
            else if (ortada) p[0] = 255, p[1] = 255, p[2] = 255, p[3] = 128;
            else p[0] = 255, p[1] = 0, p[2] = 255, p[3] = 0;
        }
    return g;
}

const std::array<int, 3> Y{0, 255, 0};

}  // namespace

TEST(GpuCizim, CerceveKatmani) {
    // Programme: the quadrant picture at 64 × 32; the frame overlay stretched over it (same shape).
    HatAyarlari a;
    a.program_yuvasi = yuva(dortlu());
    auto yalin = ciz(a, 64, 32);
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{cerceve_resmi(64, 32, 2)});
    auto k = cizici().ciz(a, 64, 32);
    ASSERT_TRUE(k);
    cizici().grafikleri_ciz(**k, grafik::GrafikDurumu{.cerceve_acik = true});
    auto r = oku(**k);
    yakin(r(0, 0), Y, 1, "kenar sol üst");
    yakin(r(63, 31), Y, 1, "kenar sağ alt");
    yakin(r(32, 1), Y, 1, "üst kenar ortası");
    // Alpha 0 changes nothing, whatever colour the transparent pixel carried.
    for (auto [x, y] : {std::pair{5u, 5u}, std::pair{58u, 5u}, std::pair{5u, 26u}, std::pair{58u, 26u}})
        EXPECT_EQ(r(x, y), yalin(x, y)) << x << "," << y;
    // Half-transparent white over the programme: c × (1 − 128/255) + 128.
    for (auto [x, y] : {std::pair{28u, 14u}, std::pair{36u, 17u}}) {
        auto alt = yalin(x, y), ust = r(x, y);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(ust[i], alt[i] * (127.0 / 255) + 128, 3) << x << "," << y;
    }

    // The switch off paints nothing; a frame that differs by more than 10 % in shape is fitted.
    auto kapali = cizici().ciz(a, 64, 32);
    ASSERT_TRUE(kapali);
    cizici().grafikleri_ciz(**kapali, grafik::GrafikDurumu{});
    auto rk = oku(**kapali);
    EXPECT_EQ(rk(0, 0), yalin(0, 0));
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{cerceve_resmi(32, 32, 2)});
    auto kare = cizici().ciz(a, 64, 32);
    ASSERT_TRUE(kare);
    cizici().grafikleri_ciz(**kare, grafik::GrafikDurumu{.cerceve_acik = true});
    auto rs = oku(**kare);
    EXPECT_EQ(rs(4, 16), yalin(4, 16)) << "sığdırılmış çerçevenin solu boş";
    yakin(rs(16, 16), Y, 1, "sığdırılmış çerçevenin sol kenarı 16'da");
    yakin(rs(47, 16), Y, 1, "sağ kenarı 47'de");
    EXPECT_EQ(rs(60, 16), yalin(60, 16));

    // Removed: the next frame is clean again.
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{});
    auto temiz = cizici().ciz(a, 64, 32);
    ASSERT_TRUE(temiz);
    cizici().grafikleri_ciz(**temiz, grafik::GrafikDurumu{.cerceve_acik = true});
    EXPECT_EQ(oku(**temiz)(0, 0), yalin(0, 0));
}

// The programme's own picture goes on as it is only while the graphics really paint nothing: an
// empty state, or a frame overlay switched on with no frame image, do not; a ticker does, and is
// then laid over a copy of the picture.
TEST(GpuCizim, CizimsizProgramGrafikBoyadigindaCizilir) {
    auto kaynak = nv12(128, 72, [](uint32_t x, uint32_t y) { return Yuv{uint8_t(16 + (x + y) % 200), 100, 150}; });
    struct Durum {
        const char* ad;
        std::optional<grafik::GrafikDurumu> grafik;
        bool oldugu_gibi;
    };
    const Durum durumlar[] = {
        {"grafiksiz", std::nullopt, true},
        {"boş durum", grafik::GrafikDurumu{}, true},
        {"çerçeve açık, görseli yok", grafik::GrafikDurumu{.cerceve_acik = true}, true},
        {"kayan yazı", grafik::GrafikDurumu{.duyuru = std::string("Duyuru")}, false},
    };
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{});
    auto oldugu_gibi = [&](const HatAyarlari& a) {
        auto k = cizici().cizimsiz_kare(a, 128, 72, {});
        EXPECT_TRUE(k) << "one full-size source is never drawn";
        if (!k) return false;
        EXPECT_EQ(k->indirme_sayisi(), 0u);
        auto n = k->nv12_hazir(128, 72);
        EXPECT_TRUE(n);
        if (!n) return false;
        EXPECT_EQ(n->get() == &kaynak->baytlar, **n == kaynak->baytlar) << "a copy only when something changed";
        return **n == kaynak->baytlar;
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HatAyarlari a;
        a.program_yuvasi = yuva(kaynak);
        a.grafik = d.grafik;
        EXPECT_EQ(oldugu_gibi(a), d.oldugu_gibi);
    }
    // The same state paints once its frame image arrives, and not after it is removed.
    HatAyarlari a;
    a.program_yuvasi = yuva(kaynak);
    a.grafik = grafik::GrafikDurumu{.cerceve_acik = true};
    EXPECT_TRUE(oldugu_gibi(a));
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{cerceve_resmi(128, 72, 2)});
    EXPECT_FALSE(oldugu_gibi(a));
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{});
    EXPECT_TRUE(oldugu_gibi(a));
}

namespace {

// A logo whose alpha falls from opaque at the left to clear at the right, over a colour ramp.
grafik::RgbaGorsel yari_saydam_logo(uint32_t w, uint32_t h) {
    grafik::RgbaGorsel g{std::vector<uint8_t>(size_t(w) * h * 4), w, h};
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t* p = &g.pikseller[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(255 * x / w), p[1] = uint8_t(255 * y / h), p[2] = 200, p[3] = uint8_t(255 - 255 * x / w);
        }
    return g;
}

}  // namespace

// The graphics blended over the picture's own NV12 on the processor against the same programme
// drawn on the GPU (picture to RGB, graphics over it, read back, converted): within 1 level in
// luma and chroma at every pixel. Pictures whose colours are not black, at two sizes whose scale
// puts the graphics' edges on odd pixels; a scoreboard and ticker (opaque and half-clear fills,
// text), a frame overlay over the picture's edges with a half-clear square, a logo fading to
// clear in each corner.
TEST(GpuCizim, GrafikIslemcideKaristirilincaCizilenleAyni) {
    constexpr int kTolerans = 1;
    struct Resim_ {
        const char* ad;
        std::function<Yuv(uint32_t, uint32_t)> renk;
    };
    const Resim_ resimler[] = {
        {"düz renk", [](uint32_t, uint32_t) { return Yuv{120, 90, 170}; }},
        // Inside the RGB cube throughout: the drawn path clips a colour outside it, the blend does not.
        {"parlaklık rampası", [](uint32_t x, uint32_t y) { return Yuv{uint8_t(50 + (x + 2 * y) % 150), 140, 110}; }},
        {"beyaz", [](uint32_t, uint32_t) { return beyaz; }},
    };
    grafik::GrafikDurumu skor_ve_yazi;
    skor_ve_yazi.skorbord = grafik::SkorbordBilgisi{"Ev Sahibi", "Konuk", "37'", "1. YARI", 2, 1};
    skor_ve_yazi.duyuru = std::string("Kayan yazı: çok renkli bir duyuru metni");
    struct Grafik {
        const char* ad;
        grafik::GrafikDurumu durum;
        std::optional<grafik::GorselMesaji> gorsel;
    };
    std::vector<Grafik> grafikler = {
        {"skorbord ve kayan yazı", skor_ve_yazi, std::nullopt},
        {"çerçeve", grafik::GrafikDurumu{.cerceve_acik = true}, grafik::gorsel_mesaji::Cerceve{cerceve_resmi(160, 90, 6)}},
    };
    for (uint8_t kose = 0; kose < 4; ++kose)
        grafikler.push_back({"logo", grafik::GrafikDurumu{.logo_kosesi = kose},
                             grafik::gorsel_mesaji::Logo{yari_saydam_logo(50, 30)}});
    for (auto [w, h] : {std::pair<uint32_t, uint32_t>{640, 360}, {854, 480}})
        for (const auto& r : resimler)
            for (const auto& g : grafikler) {
                SCOPED_TRACE(std::string(r.ad) + ", " + g.ad + ", " + std::to_string(w) + "x" + std::to_string(h));
                if (g.gorsel) cizici().gorsel_uygula(*g.gorsel);
                auto kaynak = nv12(w, h, r.renk);
                HatAyarlari a;
                a.program_yuvasi = yuva(kaynak);
                a.grafik = g.durum;
                auto karisik = cizici().cizimsiz_kare(a, w, h, {});
                ASSERT_TRUE(karisik);
                auto kn = karisik->nv12_hazir(w, h);
                ASSERT_TRUE(kn);
                auto cizilen = cizici().ciz(a, w, h);
                ASSERT_TRUE(cizilen);
                cizici().grafikleri_ciz(**cizilen, *a.grafik);
                auto cn = (*cizilen)->nv12_al(w, h);
                ASSERT_TRUE(cn);
                // The drawn path rounds the picture itself through RGB: compared against that,
                // not against the picture.
                auto yalin = cizici().ciz(a, w, h);
                ASSERT_TRUE(yalin);
                auto yn = (*yalin)->nv12_al(w, h);
                ASSERT_TRUE(yn);
                const auto &K = **kn, &C = **cn, &Yl = **yn;
                ASSERT_EQ(K.size(), C.size());
                int en_buyuk = 0;
                size_t degisen = 0, dokunulmayan_fark = 0;
                for (size_t i = 0; i < K.size(); ++i) {
                    en_buyuk = std::max(en_buyuk, std::abs(int(K[i]) - int(C[i])));
                    // Where the drawn graphics change nothing, the blend leaves the picture's
                    // own bytes.
                    if (C[i] != Yl[i]) ++degisen;
                    else if (K[i] != kaynak->baytlar[i] && std::abs(int(K[i]) - int(kaynak->baytlar[i])) > 1)
                        ++dokunulmayan_fark;
                }
                EXPECT_LE(en_buyuk, kTolerans);
                EXPECT_GT(degisen, size_t(w) * h / 500) << "the graphics must show";
                EXPECT_EQ(dokunulmayan_fark, 0u) << "bytes the graphics do not touch changed";
            }
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{});
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Logo{});
}

// With nothing on air the frame is the picture the drawn path gives, without drawing it: byte for
// byte black alone, and within 1 level with a scoreboard and ticker over it.
TEST(GpuCizim, BosProgramCizilmedenAyni) {
    constexpr uint32_t w = 640, h = 360;
    grafik::GrafikDurumu skor_ve_yazi;
    skor_ve_yazi.skorbord = grafik::SkorbordBilgisi{"Ev Sahibi", "Konuk", "37'", "1. YARI", 2, 1};
    skor_ve_yazi.duyuru = std::string("Kayan yazı");
    for (const auto& g : {std::optional<grafik::GrafikDurumu>{}, std::optional{skor_ve_yazi}}) {
        SCOPED_TRACE(g ? "grafikli" : "grafiksiz");
        HatAyarlari a;
        a.grafik = g;
        auto karisik = cizici().cizimsiz_kare(a, w, h, {});
        ASSERT_TRUE(karisik);
        EXPECT_EQ(karisik->indirme_sayisi(), 0u);
        auto kn = karisik->nv12_hazir(w, h);
        ASSERT_TRUE(kn);
        auto cizilen = cizici().ciz(a, w, h);
        ASSERT_TRUE(cizilen);
        if (g) cizici().grafikleri_ciz(**cizilen, *g);
        auto cn = (*cizilen)->nv12_al(w, h);
        ASSERT_TRUE(cn);
        const auto &K = **kn, &C = **cn;
        ASSERT_EQ(K.size(), C.size());
        EXPECT_LE(en_buyuk_fark(K, C), g ? 1 : 0);
        if (!g) EXPECT_EQ(kn->get(), &siyah_resim(w, h)->baytlar) << "black alone is handed on, not copied";
        else EXPECT_NE(K, siyah_resim(w, h)->baytlar) << "the graphics must show";
    }
}

// With graphics on air, a frame that needs the sources drawn still is: a transition, a corner
// picture showing, a source to be scaled, an encoding of another landscape size.
TEST(GpuCizim, GrafikliKareCizilmesiGerekinceCizilir) {
    auto kaynak = nv12(128, 72, [](uint32_t, uint32_t) { return Yuv{120, 90, 170}; });
    const grafik::GrafikDurumu yazi{.duyuru = std::string("Duyuru")};
    struct Durum {
        const char* ad;
        std::function<void(HatAyarlari&)> degistir;
        std::vector<cikis::GoruntuAyari> kodlamalar;
    };
    const Durum durumlar[] = {
        {"geçiş", [&](HatAyarlari& a) { a.gecis_turu = 0, a.gecis_ilerlemesi = 0.3f, a.gelen_yuvasi = yuva(kaynak); }, {}},
        {"köşe resmi", [&](HatAyarlari& a) { a.ikinci_yuvasi = yuva(kaynak); }, {}},
        {"ölçeklenen kaynak", [&](HatAyarlari& a) { a.program_yuvasi = yuva(nv12(64, 36, [](uint32_t, uint32_t) { return beyaz; })); }, {}},
        {"başka boyda yayın", [](HatAyarlari&) {}, {cikis::GoruntuAyari{64, 36, 30, 1'000'000}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HatAyarlari a;
        a.program_yuvasi = yuva(kaynak);
        a.grafik = yazi;
        d.degistir(a);
        EXPECT_FALSE(cizici().cizimsiz_kare(a, 128, 72, d.kodlamalar));
    }
}

// A vertical output beside an undrawn programme frame: its cut is drawn from the on-air picture
// itself and matches the cut of the same programme drawn (within 2 levels), never holding the
// landscape graphics that the undrawn frame has blended in (the ticker crosses the cut). A
// picture, black with nothing on air, each with and without graphics, at two cut sizes.
TEST(GpuCizim, CizilmeyenKareninDikeyKesimiCizilenleAyni) {
    constexpr uint32_t W = 640, H = 360;
    grafik::GrafikDurumu skor_ve_yazi;
    skor_ve_yazi.skorbord = grafik::SkorbordBilgisi{"Ev Sahibi", "Konuk", "37'", "1. YARI", 2, 1};
    skor_ve_yazi.duyuru = std::string("Kayan yazı kesimin içinden geçer");
    // Smooth and inside the RGB cube throughout, so that neither path clips; the drawn path
    // filters twice (the programme, then the cut), which only a smooth picture leaves alike.
    auto rampa = nv12(W, H, [](uint32_t x, uint32_t y) {
        return Yuv{uint8_t(50 + 100 * x / W + 50 * y / H), uint8_t(110 + 40 * y / H), uint8_t(140 - 30 * x / W)};
    });
    for (const bool kaynakli : {true, false})
        for (const auto& g : {std::optional<grafik::GrafikDurumu>{}, std::optional{skor_ve_yazi}})
            for (auto [w, h] : {std::pair<uint32_t, uint32_t>{180, 320}, {90, 160}}) {
                SCOPED_TRACE(std::string(kaynakli ? "resim" : "siyah") + (g ? ", grafikli, " : ", grafiksiz, ") +
                             std::to_string(w) + "x" + std::to_string(h));
                HatAyarlari a;
                if (kaynakli) a.program_yuvasi = yuva(rampa);
                a.grafik = g;
                const cikis::GoruntuAyari kodlamalar[] = {{W, H, 30, 1'000'000}, {w, h, 30, 1'000'000}};
                auto cizilmeyen = cizici().cizimsiz_kare(a, W, H, kodlamalar);
                ASSERT_TRUE(cizilmeyen) << "a vertical cut no longer needs the programme drawn";
                auto kesim = cizici().dikey_kare(*cizilmeyen, w, h, g ? &*g : nullptr);
                ASSERT_TRUE(kesim);
                auto kn = kesim->nv12_al(w, h);
                ASSERT_TRUE(kn);
                EXPECT_EQ(cizilmeyen->indirme_sayisi(), 0u);

                auto cizilen = cizici().ciz(a, W, H);
                ASSERT_TRUE(cizilen);
                auto beklenen = cizici().dikey_kare(**cizilen, w, h, g ? &*g : nullptr);
                ASSERT_TRUE(beklenen);
                auto bn = beklenen->nv12_al(w, h);
                ASSERT_TRUE(bn);
                ASSERT_EQ((*kn)->size(), (*bn)->size());
                EXPECT_LE(en_buyuk_fark(**kn, **bn), 2);
            }
}

// A programme with nothing on air (before the first source, between sources) is cut for a vertical
// output without a pass over the cut: black alone is the shared black picture itself, and with
// graphics only their bands are drawn and read back, over black. No target stands behind the cut and
// it is never read back whole, while it decodes as the drawn path's cut does: black, with the
// vertical graphics where they belong. A picture on air is still cut from the picture on the GPU.
TEST(GpuCizim, SiyahProgramDikeyKesimiCizilmeden) {
    constexpr uint32_t W = 640, H = 360, w = 180, h = 320;
    grafik::GrafikDurumu skor_ve_yazi;
    skor_ve_yazi.skorbord = grafik::SkorbordBilgisi{"Ev Sahibi", "Konuk", "37'", "1. YARI", 2, 1};
    skor_ve_yazi.duyuru = std::string("Kayan yazı");
    const cikis::GoruntuAyari kodlamalar[] = {{W, H, 30, 1'000'000}, {w, h, 30, 1'000'000}};
    const auto hedefi_var = [](kare::KodlayiciKaresi& k) {
        std::lock_guard kilit(k.hedef_yuvasi().kilit);
        return bool(k.hedef_yuvasi().hedef);
    };
    for (const bool kaynakli : {false, true})
        for (const auto& g : {std::optional<grafik::GrafikDurumu>{}, std::optional{skor_ve_yazi}}) {
            SCOPED_TRACE(std::string(kaynakli ? "resim" : "siyah") + (g ? ", grafikli" : ", grafiksiz"));
            HatAyarlari a;
            if (kaynakli) a.program_yuvasi = yuva(nv12(W, H, [](uint32_t, uint32_t) { return mavi; }));
            a.grafik = g;
            auto cizilmeyen = cizici().cizimsiz_kare(a, W, H, kodlamalar);
            ASSERT_TRUE(cizilmeyen);
            auto kesim = cizici().dikey_kare(*cizilmeyen, w, h, g ? &*g : nullptr);
            ASSERT_TRUE(kesim);
            EXPECT_EQ(hedefi_var(*kesim), kaynakli) << "a pass over the whole cut";
            auto kn = kesim->nv12_al(w, h);
            ASSERT_TRUE(kn);
            EXPECT_EQ(kesim->indirme_sayisi(), kaynakli ? 1u : 0u) << "the whole cut read back";
            if (kaynakli) continue;
            const std::vector<uint8_t>& siyah_baytlar = siyah_resim(w, h)->baytlar;
            if (!g) {
                EXPECT_EQ(kn->get(), &siyah_baytlar) << "black alone is handed on, not drawn or copied";
                continue;
            }
            auto cizilen = cizici().ciz(a, W, H);
            ASSERT_TRUE(cizilen);
            auto beklenen = cizici().dikey_kare(**cizilen, w, h, &*g);
            ASSERT_TRUE(beklenen);
            auto bn = beklenen->nv12_al(w, h);
            ASSERT_TRUE(bn);
            const auto &K = **kn, &B_ = **bn;
            ASSERT_EQ(K.size(), B_.size());
            EXPECT_LE(en_buyuk_fark(K, B_), 2);
            size_t grafik = 0, siyah_degil = 0;
            for (size_t i = 0; i < size_t(w) * h; ++i) {
                if (B_[i] > 24) ++grafik;
                if (B_[i] == 16 && K[i] != 16) ++siyah_degil;
            }
            EXPECT_GT(grafik, size_t(w) * h / 50) << "the vertical graphics must show";
            EXPECT_EQ(siyah_degil, 0u) << "black outside the graphics stays black";
        }
}

TEST(GpuCizim, DikeyKareGrafikleriKendiTuvalineDizer) {
    // A 16:9 frame overlay does not fit 9:16 within 10 %: the vertical picture shows it fitted in
    // a band across the middle, over the cut; the cut itself never holds the landscape overlay.
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(1920, 1080, [](uint32_t, uint32_t) { return mavi; }));
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{cerceve_resmi(1920, 1080, 40)});
    auto program = cizici().ciz(a, 1920, 1080);
    ASSERT_TRUE(program);
    const grafik::GrafikDurumu g{.cerceve_acik = true};
    auto dikey = cizici().dikey_kare(**program, 720, 1280, &g);
    auto yalin = cizici().dikey_kare(**program, 720, 1280);
    cizici().grafikleri_ciz(**program, g);
    ASSERT_TRUE(dikey && yalin);
    auto r = oku(*dikey);
    // Fitted: 720 × 405 from y 437.5; its 40-px border scales to 15 px.
    yakin(r(360, 445), Y, 2, "bandın üst kenarı");
    yakin(r(360, 835), Y, 2, "bandın alt kenarı");
    yakin(r(360, 420), M, 2, "bandın üstü kesimin kendisi");
    yakin(r(100, 640), M, 2, "saydam iç");
    auto ry = oku(*yalin);
    yakin(ry(360, 445), M, 2, "grafiksiz kesimde çerçeve yok");
    auto p = oku(**program);
    yakin(p(10, 540), Y, 2, "yatay karede çerçeve tam boy");
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Cerceve{});
}

TEST(GpuCizim, GorselKaydiSiraylaUygulanir) {
    grafik::RgbaGorsel eski{std::vector<uint8_t>(4 * 4 * 4, 255), 4, 4}, yeni{std::vector<uint8_t>(8 * 2 * 4, 255), 8, 2};
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Logo{eski});
    ASSERT_TRUE(cizici().gorseller());
    // Removed, then set again in the next message: the new logo stays.
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Logo{});
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Logo{yeni});
    ASSERT_TRUE(cizici().gorseller()->logo());
    EXPECT_EQ(cizici().gorseller()->logo()->genislik, 8u);
    // A damaged picture (pixels short of its size) is refused, not read past.
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Medya{grafik::RgbaGorsel{std::vector<uint8_t>(10), 4, 4}, 7});
    EXPECT_FALSE(cizici().gorseller()->medya(7));
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Medya{eski, 7});
    EXPECT_TRUE(cizici().gorseller()->medya(7));
    cizici().gorsel_uygula(grafik::gorsel_mesaji::Logo{});
    EXPECT_FALSE(cizici().gorseller()->logo());
}

namespace {

// The preview texture read back: B, G, R per pixel, row 0 as stored (the picture's top).
Resim onizleme_oku(const OnizlemeDurumu& d) {
    Resim r{std::vector<uint8_t>(size_t(d.genislik) * d.yukseklik * 4), d.genislik, d.yukseklik};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, d.doku.ad());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, r.p.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return r;
}

std::shared_ptr<gpu::Baglam> arayuz_baglami() {
    // The composer's context stands in for the interface's: registered, current on this thread.
    HatAyarlari a;
    EXPECT_TRUE(cizici().ciz(a, 16, 16));
    return cizici().baglam();
}

}  // namespace

TEST(GpuCizim, OnizlemeUstSatirIlkVeKirpmaSiniri) {
    auto b = arayuz_baglami();
    ASSERT_TRUE(b);
    struct Durum {
        uint8_t bayrak;
        std::array<int, 3> sol_ust, sag_alt;
    };
    OnizlemeDurumu d;
    auto y = yuva(dortlu());
    GLuint ilk_doku = 0;
    for (const Durum& c : {Durum{0, B, S}, Durum{1, K, M}, Durum{2, M, K}, Durum{3, S, B}}) {
        y->goruntu_ayarini_koy(c.bayrak, 0, 0);
        const uint64_t surum = b->icerik_surumu();
        ASSERT_TRUE(onizlemeyi_donustur(d, *y, b)) << d.not_metni;
        // The window's draw lists stay the same; only this count tells it the picture changed.
        EXPECT_GT(b->icerik_surumu(), surum);
        EXPECT_EQ(d.genislik, 64u);
        EXPECT_EQ(d.yukseklik, 32u);
        // Only the flips changed: the same texture, drawn again.
        if (!ilk_doku) ilk_doku = d.doku.ad();
        EXPECT_EQ(d.doku.ad(), ilk_doku);
        auto r = onizleme_oku(d);
        yakin(r(2, 2), c.sol_ust, 2, "önizleme bayrak " + std::to_string(c.bayrak));
        yakin(r(61, 29), c.sag_alt, 2, "önizleme bayrak " + std::to_string(c.bayrak));
    }
    // Left crop 60 acts as 40: 0.6 of 64 columns, starting at 0.4 (inside the red quarter).
    y->goruntu_ayarini_koy(0, 60, 0);
    ASSERT_TRUE(onizlemeyi_donustur(d, *y, b));
    EXPECT_EQ(d.genislik, 38u);
    EXPECT_EQ(d.yukseklik, 32u);
    auto r = onizleme_oku(d);
    yakin(r(2, 2), B, 3, "kırpık önizlemenin solu 0.4'ten: beyaz");
    yakin(r(30, 2), K, 3, "sağı kırmızı");
    // Almost nothing left: still a 1 × 1 texture.
    auto kucuk = yuva(nv12(2, 2, [](uint32_t, uint32_t) { return beyaz; }), 0, 40u | (40u << 8) | (40u << 16) | (40u << 24));
    OnizlemeDurumu k;
    ASSERT_TRUE(onizlemeyi_donustur(k, *kucuk, b));
    EXPECT_EQ(k.genislik, 1u);
    EXPECT_EQ(k.yukseklik, 1u);
    // An empty slot draws nothing and keeps the note empty.
    yakalama::KareYuvasi bos;
    const uint64_t bos_once = b->icerik_surumu();
    EXPECT_FALSE(onizlemeyi_donustur(k, bos, b));
    EXPECT_EQ(k.not_metni, "");
    EXPECT_EQ(b->icerik_surumu(), bos_once);
    // A broken slot: the note says so, the texture stays; the next good picture clears the note.
    kucuk->kir();
    EXPECT_FALSE(onizlemeyi_donustur(k, *kucuk, b));
    EXPECT_EQ(k.not_metni, "Kaynağın görüntü alımı çöktü: kaynağı kapatıp yeniden aç");
    EXPECT_TRUE(k.doku);
    ASSERT_TRUE(onizlemeyi_donustur(k, *y, b));
    EXPECT_EQ(k.not_metni, "");
}

namespace {

// A plane's texture read back as it holds it: `bayt` bytes in `bicim` (GL_RED: one per texel).
std::vector<uint8_t> duzlem_oku(const gpu::Nesne& doku, size_t bayt, GLenum bicim) {
    std::vector<uint8_t> v(bayt);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, doku.ad());
    glGetTexImage(GL_TEXTURE_2D, 0, bicim, GL_UNSIGNED_BYTE, v.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return v;
}

// The luma plane of an uploaded picture.
std::vector<uint8_t> luma_oku(const Nv12Dokulari& p) { return duzlem_oku(p.y, size_t(p.genislik) * p.yukseklik, GL_RED); }

// The chroma plane: R, G, B, A per texel.
std::vector<uint8_t> renk_oku(const Nv12Dokulari& p) {
    return duzlem_oku(p.c, size_t(p.genislik / 2) * (p.yukseklik / 2) * 4, GL_RGBA);
}

std::shared_ptr<Nv12Dokulari> parcasi(const yakalama::YakalamaKaresi& k, const std::shared_ptr<gpu::Baglam>& b) {
    return std::dynamic_pointer_cast<Nv12Dokulari>(k.gpu_parcasi(b.get()));
}

}  // namespace

// The planes on the GPU are the picture's bytes exactly: luma as it came, each Cb, Cr pair as red
// and green with blue 0 and alpha 255, also where a row's pairs are odd in number and where the
// textures carried a picture before.
TEST(GpuCizim, YuklenenDuzlemlerResminBaytlari) {
    auto b = arayuz_baglami();
    ASSERT_TRUE(b);
    for (auto [w, h] : {std::pair{1366u, 768u}, std::pair{62u, 34u}}) {
        for (uint32_t tohum : {1u, 2u}) {
            SCOPED_TRACE(std::to_string(w) + "×" + std::to_string(h) + " resim " + std::to_string(tohum));
            auto k = nv12(w, h, [tohum](uint32_t x, uint32_t y) {
                return Yuv{uint8_t(x * 3 + y * tohum), uint8_t(x * 5 + tohum), uint8_t(y * 7 + x + tohum)};
            });
            auto p = gpuya_yukle(*k, b);
            ASSERT_TRUE(p) << p.hata();
            EXPECT_EQ(luma_oku(**p), std::vector<uint8_t>(k->baytlar.begin(), k->baytlar.begin() + size_t(w) * h));
            std::vector<uint8_t> beklenen;
            for (uint32_t y = 0; y < h / 2; ++y)
                for (uint32_t x = 0; x < w / 2; ++x) {
                    const uint8_t* uv = &k->baytlar[size_t(w) * h + size_t(y) * w + 2 * x];
                    beklenen.insert(beklenen.end(), {uv[0], uv[1], 0, 255});
                }
            EXPECT_EQ(renk_oku(**p), beklenen);
        }
    }
}

// Pictures of one size, each released before the next arrives, as a playing source sends them:
// the preview uploads every one into the same two textures and shows the new picture, never the
// old one. A picture still held keeps its textures and their contents; another size gets others;
// a picture whose last holder lets go on another thread gives its textures back all the same.
TEST(GpuCizim, AyniBoyuttakiResimlerDokulariYenidenKullanir) {
    auto b = arayuz_baglami();
    ASSERT_TRUE(b);
    // A size no other case uploads: the textures seen here are this case's own.
    constexpr uint32_t W = 98, H = 50;
    auto duz = [](uint32_t w, uint32_t h, Yuv r) { return nv12(w, h, [r](uint32_t, uint32_t) { return r; }); };
    OnizlemeDurumu d;
    yakalama::KareYuvasi y;
    GLuint ilk_y = 0, ilk_c = 0;
    const struct {
        Yuv renk;
        std::array<int, 3> bgr;
        const char* ne;
    } sira[] = {{beyaz, B, "beyaz"}, {kirmizi, K, "kırmızı"}, {mavi, M, "mavi"}, {siyah, S, "siyah"}, {beyaz, B, "yine beyaz"}};
    for (const auto& c : sira) {
        SCOPED_TRACE(c.ne);
        // The slot lets the previous picture go, its last holder.
        y.kare_koy(duz(W, H, c.renk));
        ASSERT_TRUE(onizlemeyi_donustur(d, y, b)) << d.not_metni;
        auto p = parcasi(*y.kareyi_al().kare, b);
        ASSERT_TRUE(p);
        if (!ilk_y) ilk_y = p->y.ad(), ilk_c = p->c.ad();
        EXPECT_EQ(p->y.ad(), ilk_y);
        EXPECT_EQ(p->c.ad(), ilk_c);
        auto r = onizleme_oku(d);
        yakin(r(1, 1), c.bgr, 2, "sol üst");
        yakin(r(W - 2, H - 2), c.bgr, 2, "sağ alt");
    }

    // Held by a reader: the next picture gets other textures, and the held ones keep its luma.
    auto tutulan = y.kareyi_al().kare;
    auto tutulan_p = parcasi(*tutulan, b);
    y.kare_koy(duz(W, H, kirmizi));
    ASSERT_TRUE(onizlemeyi_donustur(d, y, b));
    auto yeni = parcasi(*y.kareyi_al().kare, b);
    ASSERT_TRUE(yeni && tutulan_p);
    EXPECT_NE(yeni->y.ad(), tutulan_p->y.ad());
    EXPECT_NE(yeni->c.ad(), tutulan_p->c.ad());
    yakin(onizleme_oku(d)(W / 2, H / 2), K, 2, "tutulanın yanında yeni resim");
    EXPECT_EQ(luma_oku(*tutulan_p), std::vector<uint8_t>(size_t(W) * H, beyaz.y)) << "tutulan resmin dokusu değişmemeli";
    yeni.reset();
    tutulan_p.reset();

    // Another size: none of the textures kept for this one.
    yakalama::KareYuvasi baska;
    baska.kare_koy(duz(W + 2, H, mavi));
    OnizlemeDurumu bd;
    ASSERT_TRUE(onizlemeyi_donustur(bd, baska, b));
    auto bp = parcasi(*baska.kareyi_al().kare, b);
    ASSERT_TRUE(bp);
    EXPECT_NE(bp->y.ad(), ilk_y);
    EXPECT_NE(bp->c.ad(), ilk_c);
    yakin(onizleme_oku(bd)(1, 1), M, 2, "başka boyut");

    // The held picture's last holder is a capture thread: its textures, idle the longest, carry
    // the next picture here.
    std::thread([t = std::move(tutulan)]() mutable { t.reset(); }).join();
    y.kare_koy(duz(W, H, siyah));
    ASSERT_TRUE(onizlemeyi_donustur(d, y, b));
    auto sonraki = parcasi(*y.kareyi_al().kare, b);
    ASSERT_TRUE(sonraki);
    EXPECT_EQ(sonraki->y.ad(), ilk_y);
    EXPECT_EQ(sonraki->c.ad(), ilk_c);
    yakin(onizleme_oku(d)(W / 2, H / 2), S, 2, "başka iş parçacığında bırakılanın ardından");
}

TEST(GpuCizim, AynaVeKirpmaYatayVeDikeyCikista) {
    // 1280 × 720, mirrored, 10 % off each side: 1024 columns between 128-px black bars; the 9:16
    // cut for 720 × 1280 takes columns 437.5–842.5 of the landscape frame.
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(1280, 720, [](uint32_t x, uint32_t) { return x < 640 ? mavi : beyaz; }), 1,
                            10u | (10u << 16));
    auto program = cizici().ciz(a, 1280, 720);
    ASSERT_TRUE(program);
    auto dikey = cizici().dikey_kare(**program, 720, 1280);
    ASSERT_TRUE(dikey);
    auto r = oku(**program);
    yakin(r(126, 360), S, 0, "sol şerit");
    yakin(r(1153, 360), S, 0, "sağ şerit");
    yakin(r(131, 360), B, 2, "aynalı: beyaz solda");
    yakin(r(1148, 360), M, 2, "aynalı: mavi sağda");
    yakin(r(636, 360), B, 2, "ortanın solu beyaz");
    yakin(r(644, 360), M, 2, "ortanın sağı mavi");
    auto d = oku(*dikey);
    // The cut's middle column is the landscape's 640: white to its left, blue to its right.
    yakin(d(340, 640), B, 3, "dikey: ortanın solu");
    yakin(d(380, 640), M, 3, "dikey: ortanın sağı");
    yakin(d(2, 100), B, 3, "dikey sol kenar 437.5'ten");
    yakin(d(717, 100), M, 3, "dikey sağ kenar 842.5'e");
}

TEST(GpuCizim, BaglamKurulamazsaIslemciyleCizer) {
    // A context held current by another thread cannot be taken: the composer falls back to the
    // processor and still gives frames whose NV12 the encoders can read.
    std::promise<std::shared_ptr<gpu::Baglam>> hazir;
    std::promise<void> bitir;
    auto bitti = bitir.get_future();
    std::thread tutucu([&] {
        auto b = gpu::Baglam::olustur();
        hazir.set_value(b ? *b : nullptr);
        bitti.wait();
    });
    auto baska = hazir.get_future().get();
    ASSERT_TRUE(baska);
    GpuCizici c(baska);
    c.kur();
    HatAyarlari a;
    a.program_yuvasi = yuva(nv12(64, 32, [](uint32_t, uint32_t) { return beyaz; }));
    auto k = c.ciz(a, 64, 32);
    ASSERT_TRUE(k) << k.hata();
    auto n = (*k)->nv12_al(64, 32);
    ASSERT_TRUE(n);
    EXPECT_NEAR((**n)[64 * 16 + 32], 235, 2) << "beyazın parlaklığı";
    EXPECT_FALSE(c.dikey_kare(**k, 18, 32)) << "işlemci dikey kesim yapmaz";
    bitir.set_value();
    tutucu.join();
}

namespace {

// The bounding box of the pixels within `tol` of `renk` (B, G, R); none when there are none.
std::optional<std::array<uint32_t, 4>> renk_kutusu(const Resim& r, std::array<int, 3> renk, int tol) {
    std::optional<std::array<uint32_t, 4>> k;
    for (uint32_t y = 0; y < r.h; ++y)
        for (uint32_t x = 0; x < r.w; ++x) {
            const auto p = r(x, y);
            if (std::abs(p[0] - renk[0]) > tol || std::abs(p[1] - renk[1]) > tol || std::abs(p[2] - renk[2]) > tol)
                continue;
            if (!k) k = std::array<uint32_t, 4>{x, y, x, y};
            (*k)[0] = std::min((*k)[0], x), (*k)[1] = std::min((*k)[1], y);
            (*k)[2] = std::max((*k)[2], x), (*k)[3] = std::max((*k)[3], y);
        }
    return k;
}

}  // namespace

// Through the media line's painter, the 1920 × 1080 programme and its 1080 × 1920 vertical cut
// with a substitution of long names over the broadcast band of two long team names with crests:
// the banner's title box lies inside the picture, clear of both edges, with the title's ink in
// it from where the title starts; both crests show whole.
TEST(GpuCizim, UzunAdlarYatayVeDikeyResmeSigar) {
    HatAyarlari a;
    a.program_yuvasi = duz(1920, 1080, siyah);
    std::vector<uint8_t> yesil(16 * 16 * 4);
    for (size_t i = 0; i < yesil.size(); i += 4) yesil[i + 1] = 255, yesil[i + 3] = 255;
    cizici().gorsel_uygula(grafik::gorsel_mesaji::AdlaAyarla{"arma:ev", yesil, 16, 16});
    cizici().gorsel_uygula(grafik::gorsel_mesaji::AdlaAyarla{"arma:dep", yesil, 16, 16});
    grafik::GrafikDurumu g;
    g.skor_bicimi = 2;
    g.skorbord = grafik::SkorbordBilgisi{"Borussia Mönchengladbach", "Wolverhampton Wanderers", "67'", "", 2, 1,
                                         "arma:ev", "arma:dep"};
    g.olay_bandi = mac::OlayBandi{"WOLVERHAMPTON", "Matheus Santos Carneiro da Cunha", "Hwang Hee-chan", {}, {},
                                  mac::OlayTuru::degisiklik()};
    auto program = cizici().ciz(a, 1920, 1080);
    ASSERT_TRUE(program);
    auto dikey = cizici().dikey_kare(**program, 1080, 1920, &g);
    ASSERT_TRUE(dikey);
    cizici().grafikleri_ciz(**program, g);
    const float ppp = 1080.0f / kTuvalYuksekligi, s = 36 * ppp;
    for (const Resim& r : {oku(**program), oku(*dikey)}) {
        SCOPED_TRACE(std::to_string(r.w) + " × " + std::to_string(r.h));
        const auto kutu = renk_kutusu(r, {0xFF, 0x90, 0x00}, 3);
        ASSERT_TRUE(kutu) << "the title box shows";
        EXPECT_GT((*kutu)[0], 0u) << "clear of the left edge";
        EXPECT_LT((*kutu)[2], r.w - 1) << "clear of the right edge";
        // The title's ink (#111113) starts 0.45 s inside its box (the middle rows, away from the
        // rounded corners).
        std::optional<uint32_t> ilk;
        const uint32_t yukseklik = (*kutu)[3] - (*kutu)[1];
        for (uint32_t y = (*kutu)[1] + yukseklik / 4; y <= (*kutu)[3] - yukseklik / 4; ++y)
            for (uint32_t x = (*kutu)[0]; x <= (*kutu)[2]; ++x) {
                const auto p = r(x, y);
                if (p[0] < 40 && p[1] < 40 && p[2] < 40 && (!ilk || x < *ilk)) ilk = x;
            }
        ASSERT_TRUE(ilk) << "the title's ink";
        EXPECT_GE(*ilk, (*kutu)[0] + uint32_t(0.35f * s));
        // Both crests whole: two squares of 0.99 s.
        size_t yesil_piksel = 0;
        for (uint32_t y = 0; y < r.h; ++y)
            for (uint32_t x = 0; x < r.w; ++x) {
                const auto p = r(x, y);
                yesil_piksel += p[1] > 200 && p[0] < 60 && p[2] < 60;
            }
        EXPECT_GT(double(yesil_piksel), 0.9 * 2 * (0.99 * s) * (0.99 * s));
    }
    cizici().gorsel_uygula(grafik::gorsel_mesaji::AdlaKaldir{"arma:ev"});
    cizici().gorsel_uygula(grafik::gorsel_mesaji::AdlaKaldir{"arma:dep"});
}

// A template made for the 16:9 programme on its 9:16 vertical cut: every text shows inside its
// box with box colour left on both sides, not cut at the box's edges.
TEST(GpuCizim, DikeyKesimdeSablonYazisiKutusunda) {
    HatAyarlari a;
    a.program_yuvasi = duz(1920, 1080, siyah);
    const auto oge = [](bool yazi, uint16_t x, uint16_t w, grafik::MetinKaynagi k = {}) {
        grafik::SablonOgesi o;
        if (yazi)
            o.oge_turu = grafik::oge_turu::Metin{std::move(k)}, o.oge_rengi = {255, 255, 255, 255};
        else
            o.oge_turu = grafik::oge_turu::Kutu{0}, o.oge_rengi = {20, 20, 120, 255};
        o.x = x, o.y = 30, o.w = w, o.h = 70, o.yazi_hizasi = grafik::Hiza::Orta, o.yazi_boyutu = 50;
        return o;
    };
    using K = grafik::MetinKaynagi;
    grafik::Sablon sablon{"Skor",
                          {oge(false, 30, 150), oge(true, 30, 150, {K::EvAdi, ""}), oge(false, 190, 40),
                           oge(true, 190, 40, {K::EvSkoru, ""}), oge(false, 240, 40),
                           oge(true, 240, 40, {K::DeplasmanSkoru, ""}), oge(false, 290, 150),
                           oge(true, 290, 150, {K::DeplasmanAdi, ""})},
                          false};
    grafik::GrafikDurumu g;
    g.sablon = grafik::SablonYayini{std::move(sablon),
                                    grafik::SablonDegerleri{"Kayıt", "Vavudevi", "", "", {}, {}, 0u, 0u}};
    auto program = cizici().ciz(a, 1920, 1080);
    ASSERT_TRUE(program);
    auto dikey = cizici().dikey_kare(**program, 1080, 1920, &g);
    ASSERT_TRUE(dikey);
    const Resim r = oku(*dikey);
    // The boxes' row: the middle of the first box, found down its left part.
    std::optional<uint32_t> satir;
    for (uint32_t y = 0; y < r.h && !satir; ++y)
        if (r(40, y)[0] > 100 && r(40, y)[1] < 60) satir = y;
    ASSERT_TRUE(satir) << "the boxes show";
    uint32_t ust = *satir, alt = *satir;
    while (alt + 1 < r.h && r(40, alt + 1)[0] > 100) ++alt;
    const uint32_t orta = (ust + alt) / 2;
    // Each run of painted pixels along the middle row is a box; its text's ink (green above the
    // box's) must keep off the run's first and last columns over the box's height.
    size_t kutular = 0;
    for (uint32_t x = 0; x < r.w;) {
        if (r(x, orta) == std::array<int, 3>{0, 0, 0}) {
            ++x;
            continue;
        }
        uint32_t son = x;
        while (son + 1 < r.w && r(son + 1, orta) != std::array<int, 3>{0, 0, 0}) ++son;
        uint32_t en_sol = r.w, en_sag = 0;
        for (uint32_t y = ust; y <= alt; ++y)
            for (uint32_t xx = x; xx <= son; ++xx)
                if (r(xx, y)[1] > 90) en_sol = std::min(en_sol, xx), en_sag = std::max(en_sag, xx);
        SCOPED_TRACE("kutu " + std::to_string(kutular) + " " + std::to_string(x) + ".." + std::to_string(son));
        EXPECT_LE(en_sol, en_sag) << "its text shows";
        EXPECT_GT(en_sol, x + 1);
        EXPECT_LT(en_sag + 1, son);
        ++kutular;
        x = son + 1;
    }
    EXPECT_EQ(kutular, 4u);
}
