#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

#include "kare/bant_havuzu.h"
#include "kare/donustur.h"
#include "kare/mf.h"

namespace {

using kare::donustur::bgra_nv12;

std::vector<uint8_t> duz_renk(uint32_t w, uint32_t h, uint8_t b, uint8_t g, uint8_t r) {
    std::vector<uint8_t> v(size_t(w) * h * 4);
    for (size_t i = 0; i < v.size(); i += 4) {
        v[i] = b;
        v[i + 1] = g;
        v[i + 2] = r;
        v[i + 3] = 255;
    }
    return v;
}

std::vector<uint8_t> gurultu(uint32_t w, uint32_t h, uint32_t tohum) {
    std::mt19937 u(tohum);
    std::vector<uint8_t> v(size_t(w) * h * 4);
    for (auto& x : v) x = static_cast<uint8_t>(u());
    return v;
}

TEST(Nv12, RenkDegerleri) {
    struct Durum {
        const char* ad;
        uint8_t b, g, r;
        uint8_t y, cb, cr;
    } durumlar[] = {
        {"beyaz", 255, 255, 255, 235, 128, 128}, {"siyah", 0, 0, 0, 16, 128, 128},
        {"kirmizi", 0, 0, 255, 63, 102, 240},    {"yesil", 0, 255, 0, 173, 42, 26},
        {"mavi", 255, 0, 0, 32, 240, 118},
    };
    for (const auto& d : durumlar) {
        auto p = duz_renk(4, 4, d.b, d.g, d.r);
        auto n = bgra_nv12(p.data(), p.size(), 4, 4, 16, 4, 4);
        ASSERT_EQ(n.size(), 24u) << d.ad;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(n[i], d.y) << d.ad;
        for (int i = 16; i < 24; i += 2) {
            EXPECT_EQ(n[i], d.cb) << d.ad;
            EXPECT_EQ(n[i + 1], d.cr) << d.ad;
        }
    }
}

TEST(Nv12, BoyutlarVeGecersizKaynak) {
    auto p = duz_renk(1281, 4, 255, 255, 255);
    EXPECT_EQ(bgra_nv12(p.data(), p.size(), 1281, 4, 1281 * 4, 1281, 4).size(), 1280u * 4 * 3 / 2);
    auto bir = duz_renk(1, 1, 1, 2, 3);
    EXPECT_TRUE(bgra_nv12(bir.data(), bir.size(), 1, 1, 4, 1, 1).empty());
    // A pitch below width × 4 and a short buffer give zeros of the target size.
    auto kisa = bgra_nv12(p.data(), p.size(), 1281, 4, 1281 * 4 - 1, 640, 4);
    ASSERT_EQ(kisa.size(), 640u * 4 * 3 / 2);
    for (auto b : kisa) ASSERT_EQ(b, 0);
    auto eksik = bgra_nv12(p.data(), 1281 * 4 * 3, 1281, 4, 1281 * 4, 640, 4);
    for (auto b : eksik) ASSERT_EQ(b, 0);
    // The last row needs only width × 4 bytes.
    auto son = bgra_nv12(p.data(), 1281 * 4 * 4, 1281, 4, 1281 * 4, 640, 4);
    EXPECT_EQ(son[0], 235);
}

// A reused buffer of any size, full of an older picture, comes back exactly as a fresh one would:
// converted (scaled or not) or, for an invalid source, all zeros.
TEST(Nv12, VerilenTamponEskiResmiTasimaz) {
    auto p = gurultu(96, 68, 3);
    struct Durum {
        size_t adim;
        uint32_t W, H;
        size_t eski;
    } durumlar[] = {{96 * 4, 96, 68, 96 * 68 * 3 / 2}, {96 * 4, 64, 36, 7}, {96 * 4, 31, 17, 100000}, {95 * 4, 64, 36, 64 * 36 * 3 / 2}};
    for (const auto& d : durumlar) {
        const auto taze = bgra_nv12(p.data(), p.size(), 96, 68, d.adim, d.W, d.H);
        EXPECT_EQ(bgra_nv12(p.data(), p.size(), 96, 68, d.adim, d.W, d.H, std::vector<uint8_t>(d.eski, 0xAB)), taze)
            << d.W << "x" << d.H << " eski " << d.eski;
    }
}

TEST(Nv12, OlceklemeAltKomsu) {
    // Each source pixel carries its own column in blue and its row in green (grey-free luma).
    const uint32_t sw = 192, sh = 108, W = 128, H = 72;
    std::vector<uint8_t> p(size_t(sw) * sh * 4);
    for (uint32_t y = 0; y < sh; ++y)
        for (uint32_t x = 0; x < sw; ++x) {
            uint8_t* q = &p[(size_t(y) * sw + x) * 4];
            q[0] = static_cast<uint8_t>(x);
            q[1] = static_cast<uint8_t>(y);
            q[2] = 7;
        }
    auto n = bgra_nv12(p.data(), p.size(), sw, sh, sw * 4, W, H);
    auto tek = [&](uint32_t x, uint32_t y) {
        auto t = bgra_nv12(&p[(size_t(y) * sw + x) * 4], 4, 1, 1, 4, 2, 2);
        return t[0];
    };
    for (uint32_t y : {0u, 1u, 33u, 71u})
        for (uint32_t x : {0u, 1u, 5u, 127u}) EXPECT_EQ(n[size_t(y) * W + x], tek(x * 3 / 2, y * 3 / 2)) << x << "," << y;
}

TEST(Nv12, BantliTekIsParcacigiylaAyni) {
    for (uint32_t h : {1078u, 1080u, 64u}) {
        const uint32_t w = 320;
        auto p = gurultu(w, h, h);
        auto tek = bgra_nv12(p.data(), p.size(), w, h, size_t(w) * 4, w, h);
        for (unsigned isci : {2u, 3u, 8u, 16u})
            EXPECT_EQ(kare::donustur::bantli_donustur(p.data(), w, h, isci), tek) << "h=" << h << " isci=" << isci;
    }
}

// Every byte against the BT.709 formula worked per 2×2 block, on noise that reaches every value:
// the widths put the wide steps, the scalar tail and both together through the conversion, and
// the extreme colours check the fixed-point limits.
TEST(Nv12, HerGenislikteFormulleAyni) {
    auto y_of = [](const uint8_t* p) { return (11966 * p[2] + 40254 * p[1] + 4064 * p[0] + 0x108000) >> 16; };
    for (uint32_t w : {2u, 14u, 16u, 18u, 46u, 64u, 1920u}) {
        const uint32_t h = 6;
        auto p = gurultu(w, h, w);
        for (size_t i = 0; i < 16 && i * 4 + 3 < p.size(); ++i)  // pure white and black pixels too
            for (int k = 0; k < 3; ++k) p[i * 4 + k] = (i & 1) ? 255 : 0;
        auto n = bgra_nv12(p.data(), p.size(), w, h, size_t(w) * 4, w, h);
        ASSERT_EQ(n.size(), size_t(w) * h * 3 / 2);
        size_t yanlis = 0;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) yanlis += n[size_t(y) * w + x] != y_of(&p[(size_t(y) * w + x) * 4]);
        for (uint32_t y = 0; y < h; y += 2)
            for (uint32_t x = 0; x < w; x += 2) {
                int B = 0, G = 0, R = 0;
                for (uint32_t dy = 0; dy < 2; ++dy)
                    for (uint32_t dx = 0; dx < 2; ++dx) {
                        const uint8_t* q = &p[(size_t(y + dy) * w + x + dx) * 4];
                        B += q[0], G += q[1], R += q[2];
                    }
                B >>= 2, G >>= 2, R >>= 2;
                const uint8_t* c = &n[size_t(w) * h + size_t(y / 2) * w + x];
                yanlis += c[0] != ((-6596 * R - 22189 * G + 28785 * B + 0x808000) >> 16);
                yanlis += c[1] != ((28785 * R - 26145 * G - 2640 * B + 0x808000) >> 16);
            }
        EXPECT_EQ(yanlis, 0u) << "w=" << w;
    }
}

// The GPU's own RGBA order through every path (wide steps with a scalar tail, scaled, banded) gives
// byte for byte what the same picture gives as BGRA: a weight on the wrong channel would show.
TEST(Nv12, RgbaSirasiAyniResmiVerir) {
    using kare::donustur::PikselSirasi;
    struct Durum {
        uint32_t sw, sh, W, H;
    } durumlar[] = {{46, 6, 46, 6}, {1920, 8, 1920, 8}, {96, 68, 64, 36}, {320, 1080, 320, 1080}};
    for (const auto& d : durumlar) {
        auto bgra = gurultu(d.sw, d.sh, d.sw + d.sh);
        auto rgba = bgra;
        for (size_t i = 0; i < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
        const size_t adim = size_t(d.sw) * 4;
        const auto beklenen = bgra_nv12(bgra.data(), bgra.size(), d.sw, d.sh, adim, d.W, d.H);
        EXPECT_EQ(bgra_nv12(rgba.data(), rgba.size(), d.sw, d.sh, adim, d.W, d.H, {}, PikselSirasi::Rgba), beklenen)
            << d.sw << "x" << d.sh << " -> " << d.W << "x" << d.H;
        EXPECT_NE(bgra_nv12(rgba.data(), rgba.size(), d.sw, d.sh, adim, d.W, d.H), beklenen) << "sıra yok sayıldı";
        if (d.sw == d.W && d.sh == d.H) {
            EXPECT_EQ(kare::donustur::bantli_donustur(rgba.data(), d.W, d.H, 4, {}, PikselSirasi::Rgba), beklenen)
                << d.sw << "x" << d.sh;
        }
    }
}

// Thread ids of this process whose name is the conversion workers'.
std::set<std::string> bant_iscileri() {
    std::set<std::string> ids;
    DIR* d = opendir("/proc/self/task");
    if (!d) return ids;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream f(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string ad;
        std::getline(f, ad);
        if (ad == "nv12-bant") ids.insert(e->d_name);
    }
    closedir(d);
    return ids;
}

// The workers outlive a conversion: later conversions reuse the same threads instead of starting
// new ones, and never keep more than seven.
TEST(Nv12, BantIscileriKaliciVeSinirli) {
    const uint32_t w = 64, h = 1080;
    auto p = gurultu(w, h, 5);
    auto tek = bgra_nv12(p.data(), p.size(), w, h, size_t(w) * 4, w, h);
    ASSERT_EQ(kare::donustur::bantli_donustur(p.data(), w, h, 8), tek);
    const auto ilk = bant_iscileri();
    EXPECT_EQ(ilk.size(), 7u);
    EXPECT_EQ(kare::donustur::bant_havuzu::isci_sayisi(), 7u);
    for (unsigned isci : {8u, 16u, 2u, 5u, 8u})
        for (int i = 0; i < 4; ++i) ASSERT_EQ(kare::donustur::bantli_donustur(p.data(), w, h, isci), tek) << isci;
    EXPECT_EQ(bant_iscileri(), ilk);
}

// A forked child has none of the parent's workers (and possibly a held lock of theirs): its own
// conversions must still finish and be right.
TEST(Nv12, BantIscileriForkSonrasiCocuktaCalisir) {
#ifdef __SANITIZE_ADDRESS__
    // Under AddressSanitizer a child forked while a worker is still inside the sanitizer's allocator
    // can wait for ever on its first allocation (seen as a time-out on a loaded machine). glibc's
    // allocator, which the program uses, is fork-safe, and the main test tree runs this case.
    GTEST_SKIP() << "fork with live threads under AddressSanitizer";
#endif
    const uint32_t w = 96, h = 540;
    auto p = gurultu(w, h, 9);
    auto tek = bgra_nv12(p.data(), p.size(), w, h, size_t(w) * 4, w, h);
    ASSERT_EQ(kare::donustur::bantli_donustur(p.data(), w, h, 4), tek);
    const pid_t c = fork();
    ASSERT_GE(c, 0);
    if (c == 0) {
        bool dogru = true;
        for (int i = 0; i < 3; ++i) dogru = dogru && kare::donustur::bantli_donustur(p.data(), w, h, 4) == tek;
        dogru = dogru && kare::donustur::bant_havuzu::isci_sayisi() == 3;
        _exit(dogru ? 0 : 1);
    }
    int durum = 0;
    ASSERT_EQ(waitpid(c, &durum, 0), c);
    ASSERT_TRUE(WIFEXITED(durum));
    EXPECT_EQ(WEXITSTATUS(durum), 0);
    EXPECT_EQ(kare::donustur::bantli_donustur(p.data(), w, h, 4), tek);
}

TEST(Nv12Sikistir, SinirlarVeTekSatir) {
    std::vector<uint8_t> y(8 * 3, 1), c(8, 2);
    auto s = kare::donustur::nv12_sikistir(y.data(), y.size(), 8, c.data(), c.size(), 8, 6, 2);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), 6u * 2 + 6u);
    auto tek = kare::donustur::nv12_sikistir(y.data(), 6, 8, c.data(), 6, 8, 6, 1);
    ASSERT_TRUE(tek);
    EXPECT_EQ(tek->size(), 6u);
    EXPECT_FALSE(kare::donustur::nv12_sikistir(y.data(), 6, 8, c.data(), 5, 8, 6, 1));
    EXPECT_FALSE(kare::donustur::nv12_sikistir(y.data(), 8 + 5, 8, c.data(), c.size(), 8, 6, 2));
    EXPECT_FALSE(kare::donustur::nv12_sikistir(y.data(), y.size(), 4, c.data(), c.size(), 8, 6, 2));
}

// An NV12 frame whose planes have `adim` bytes per row and `yukseklik_p` rows of luma.
kare::mf::KareTutucu nv12_karesi(int w, int h, int adim, int plane_h, size_t kesik = 0) {
    kare::mf::KareTutucu k(av_frame_alloc());
    k->format = AV_PIX_FMT_NV12;
    k->width = w;
    k->height = h;
    size_t boyut = size_t(adim) * plane_h * 3 / 2 - kesik;
    k->buf[0] = av_buffer_allocz(boyut);
    for (size_t i = 0; i < boyut; ++i) k->buf[0]->data[i] = static_cast<uint8_t>(i < size_t(adim) * plane_h ? 50 : 200);
    k->data[0] = k->buf[0]->data;
    k->data[1] = k->buf[0]->data + size_t(adim) * plane_h;
    k->linesize[0] = adim;
    k->linesize[1] = adim;
    return k;
}

TEST(OrnektenNv12, IkiBoyutluVeBitisik) {
    // A padded plane: pitch 2048 and luma padded to 1088 rows.
    auto k = nv12_karesi(1920, 1080, 2048, 1088);
    auto n = kare::mf::ornekten_nv12(k.get(), 1920, 1080);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->size(), 1920u * 1080 * 3 / 2);
    EXPECT_EQ((*n)[1920 * 1080 - 1], 50);
    EXPECT_EQ((*n)[1920 * 1080], 200);

    // A buffer that ends before the last chroma row is complete gives nothing.
    auto kisa = nv12_karesi(1920, 1080, 2048, 1080, 2048 - 1919);
    EXPECT_FALSE(kare::mf::ornekten_nv12(kisa.get(), 1920, 1080));
    auto tam = nv12_karesi(1920, 1080, 2048, 1080, 2048 - 1920);
    EXPECT_TRUE(kare::mf::ornekten_nv12(tam.get(), 1920, 1080));

    // A negative (bottom-up) pitch gives nothing.
    auto ters = nv12_karesi(64, 64, 64, 64);
    ters->data[0] += 63 * 64;
    ters->linesize[0] = -64;
    EXPECT_FALSE(kare::mf::ornekten_nv12(ters.get(), 64, 64));

    // A contiguous 1920×1080 buffer laid out as 1920×1088.
    std::vector<uint8_t> ham(1920 * 1088 * 3 / 2, 10);
    for (size_t i = 1920 * 1088; i < ham.size(); ++i) ham[i] = 99;
    auto b = kare::mf::ornekten_nv12(ham.data(), ham.size(), 1920, 1080);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[1920 * 1080 - 1], 10);
    EXPECT_EQ((*b)[1920 * 1080], 99);
    EXPECT_EQ(b->size(), 1920u * 1080 * 3 / 2);
    EXPECT_FALSE(kare::mf::ornekten_nv12(ham.data(), ham.size() - 1, 1920, 1080));
}

TEST(OrnektenNv12, Yuv420pAyniKopyadaIcIceGecer) {
    kare::mf::KareTutucu k(av_frame_alloc());
    k->format = AV_PIX_FMT_YUV420P;
    k->width = 8;
    k->height = 4;
    ASSERT_EQ(av_frame_get_buffer(k.get(), 0), 0);
    for (int y = 0; y < 4; ++y) std::fill_n(k->data[0] + y * k->linesize[0], 8, 16);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            k->data[1][y * k->linesize[1] + x] = static_cast<uint8_t>(100 + x);
            k->data[2][y * k->linesize[2] + x] = static_cast<uint8_t>(200 + x);
        }
    auto n = kare::mf::ornekten_nv12(k.get(), 8, 4);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->size(), 48u);
    EXPECT_EQ((*n)[32], 100);
    EXPECT_EQ((*n)[33], 200);
    EXPECT_EQ((*n)[38], 103);
    EXPECT_EQ((*n)[39], 203);
}

}  // namespace

namespace {

// A premultiplied layer pixel of colour (b, g, r) at opacity a.
std::array<uint8_t, 4> onceden_carpilmis(uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
    auto c = [a](uint8_t v) { return uint8_t((v * a + 127) / 255); };
    return {c(b), c(g), c(r), a};
}

}  // namespace

// The layer blended over the NV12 picture against the picture's RGB with the layer blended over it
// (ONE, ONE_MINUS_SRC_ALPHA) and then converted: within one level everywhere. The picture is
// constant over each 2 × 2 block, as its chroma is. Where the layer is clear, bytes stay as they were.
TEST(Nv12Katman, RgbdeKaristirilipCevrilenleAyni) {
    constexpr uint32_t W = 24, H = 16;
    std::vector<uint8_t> zemin(size_t(W) * H * 4);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) {
            uint8_t* p = &zemin[(size_t(y) * W + x) * 4];
            const uint32_t bx = x / 2, by = y / 2;
            p[0] = uint8_t(30 + 17 * bx), p[1] = uint8_t(200 - 20 * by), p[2] = uint8_t(60 + 9 * (bx + by)), p[3] = 255;
        }
    struct Durum {
        const char* ad;
        kare::donustur::PikselAlani alan;
        std::function<std::array<uint8_t, 4>(uint32_t, uint32_t)> katman;  // in the rectangle's own pixels
        kare::donustur::PikselSirasi sira = kare::donustur::PikselSirasi::Bgra;
    };
    const Durum durumlar[] = {
        {"opak", {4, 2, 8, 6}, [](uint32_t, uint32_t) { return onceden_carpilmis(250, 20, 90, 255); }},
        {"yarı saydam", {0, 0, 12, 8}, [](uint32_t, uint32_t) { return onceden_carpilmis(10, 240, 200, 128); }},
        {"blokta karışık saydamlık", {2, 4, 10, 8},
         [](uint32_t x, uint32_t y) { return onceden_carpilmis(200, 100, 50, uint8_t(x * 40 + y * 17)); }},
        {"sağ alt kenar", {W - 6, H - 4, 6, 4},
         [](uint32_t x, uint32_t) { return onceden_carpilmis(255, 255, 255, x % 2 ? 255 : 60); }},
        {"tüm resim, kenarları opak", {0, 0, W, H},
         [](uint32_t x, uint32_t y) {
             return x == 0 || y == 0 || x == W - 1 || y == H - 1 ? onceden_carpilmis(0, 255, 0, 255)
                                                                 : std::array<uint8_t, 4>{0, 0, 0, 0};
         }},
        {"RGBA sırası", {6, 6, 8, 6}, [](uint32_t, uint32_t) { return onceden_carpilmis(40, 80, 220, 200); },
         kare::donustur::PikselSirasi::Rgba},
    };
    const std::vector<uint8_t> resim = bgra_nv12(zemin.data(), zemin.size(), W, H, size_t(W) * 4, W, H);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto& a = d.alan;
        std::vector<uint8_t> katman(size_t(a.genislik) * a.yukseklik * 4);
        std::vector<uint8_t> karisik = zemin;
        for (uint32_t y = 0; y < a.yukseklik; ++y)
            for (uint32_t x = 0; x < a.genislik; ++x) {
                const auto k = d.katman(x, y);  // B, G, R, A
                uint8_t* q = &katman[(size_t(y) * a.genislik + x) * 4];
                const bool rgba = d.sira == kare::donustur::PikselSirasi::Rgba;
                q[0] = rgba ? k[2] : k[0], q[1] = k[1], q[2] = rgba ? k[0] : k[2], q[3] = k[3];
                uint8_t* z = &karisik[((size_t(a.y) + y) * W + a.x + x) * 4];
                for (int c = 0; c < 3; ++c) z[c] = uint8_t(std::min(255, k[c] + (z[c] * (255 - k[3]) + 127) / 255));
            }
        const auto beklenen = bgra_nv12(karisik.data(), karisik.size(), W, H, size_t(W) * 4, W, H);
        auto sonuc = resim;
        ASSERT_TRUE(kare::donustur::katmani_karistir(sonuc.data(), W, H, katman.data(), size_t(a.genislik) * 4, a,
                                                     d.sira));
        for (size_t i = 0; i < sonuc.size(); ++i) {
            EXPECT_NEAR(sonuc[i], beklenen[i], 1) << "bayt " << i;
            if (beklenen[i] == resim[i] && sonuc[i] != resim[i] && std::abs(sonuc[i] - resim[i]) > 1)
                ADD_FAILURE() << "the clear part changed at byte " << i;
        }
    }
    // A clear layer leaves every byte; a rectangle with an odd corner or past the picture is refused.
    std::vector<uint8_t> saydam(size_t(W) * H * 4, 0);
    auto sonuc = resim;
    ASSERT_TRUE(kare::donustur::katmani_karistir(sonuc.data(), W, H, saydam.data(), size_t(W) * 4, {0, 0, W, H}));
    EXPECT_EQ(sonuc, resim);
    for (kare::donustur::PikselAlani kotu : {kare::donustur::PikselAlani{1, 0, 4, 4}, {0, 1, 4, 4}, {0, 0, 3, 4},
                                            {0, 0, 4, 5}, {W - 2, 0, 4, 4}, {0, H, 2, 2}}) {
        EXPECT_FALSE(kare::donustur::katmani_karistir(sonuc.data(), W, H, saydam.data(), size_t(W) * 4, kotu));
    }
}
