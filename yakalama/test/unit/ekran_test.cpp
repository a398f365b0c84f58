#include "yakalama/ekran.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Ekran, HedefBoyut) {
    struct Durum {
        double w, h;
        uint64_t ow, oh;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sonsuz = std::numeric_limits<double>::infinity();
    for (auto d : std::vector<Durum>{
             {960, 540, 1920, 1080},  {800, 600, 1440, 1080},  {1366, 768, 1920, 1078},
             {1, 1000, 2, 1080},      {2560, 1440, 1920, 1080}, {1080, 1920, 606, 1080},
             {1280, 1024, 1350, 1080}, {2, 2, 1080, 1080},      {801, 601, 1438, 1080},
             {1920, 1, 1920, 2},      {0, 1080, 1920, 1080},   {1080, 0, 1920, 1080},
             {nan, 100, 1920, 1080},  {100, nan, 1920, 1080},  {sonsuz, 100, 1920, 1080},
             {-5, 100, 1920, 1080},   {1e-300, 1, 2, 1080},
         }) {
        auto [ow, oh] = ekran::hedef_boyut(d.w, d.h);
        EXPECT_EQ(ow, d.ow) << d.w << "x" << d.h;
        EXPECT_EQ(oh, d.oh) << d.w << "x" << d.h;
    }
}

TEST(Ekran, PencereEtiketi) {
    EXPECT_EQ(ekran::pencere_etiketi("xterm", "deneme penceresi"), "xterm — deneme penceresi");
    EXPECT_EQ(ekran::pencere_etiketi("  xterm ", " xterm\t"), "xterm");
    EXPECT_EQ(ekran::pencere_etiketi("firefox", ""), "firefox");
    EXPECT_EQ(ekran::pencere_etiketi("kate", "a — b"), "kate — a — b");
    EXPECT_EQ(ekran::pencere_etiketi("\u00a0gedit\u3000", "x"), "gedit — x");
    // 60 characters are kept, 61 become 59 and "…"; characters, not bytes.
    std::string altmis = "ş" + std::string(59, 'a');
    EXPECT_EQ(ekran::pencere_etiketi(altmis, ""), altmis);
    std::string altmis_bir = "ş" + std::string(60, 'a');
    EXPECT_EQ(ekran::pencere_etiketi(altmis_bir, ""), "ş" + std::string(58, 'a') + "…");
    std::string uzun_baslik(70, 'b');
    auto e = ekran::pencere_etiketi("prog", uzun_baslik);
    EXPECT_EQ(e, "prog — " + std::string(52, 'b') + "…");
}

TEST(Ekran, CiktiSirasi) {
    using C = ekran::EkranCiktisi;
    // The primary comes first even away from the origin; the rest keep the server's order.
    std::vector<C> v{{0, 0, 1280, 1024, false}, {1280, 0, 1920, 1080, true}, {3200, 0, 800, 600, false}};
    ekran::cikislari_sirala(v);
    EXPECT_EQ(v, (std::vector<C>{{1280, 0, 1920, 1080, true}, {0, 0, 1280, 1024, false}, {3200, 0, 800, 600, false}}));
    // No primary: the one at the origin.
    std::vector<C> w{{1920, 0, 1280, 1024, false}, {0, 0, 1920, 1080, false}};
    ekran::cikislari_sirala(w);
    EXPECT_EQ(w[0].x, 0);
    EXPECT_EQ(ekran::ekran_etiketi(0, w[0]), "Ekran 1 — 1920×1080 (ana)");
    EXPECT_EQ(ekran::ekran_etiketi(1, w[1]), "Ekran 2 — 1280×1024");
    // Neither: the server's order.
    std::vector<C> u{{10, 10, 100, 100, false}, {200, 0, 100, 100, false}};
    ekran::cikislari_sirala(u);
    EXPECT_EQ(u[0].x, 10);
}

TEST(Ekran, PencereKirpmasi) {
    auto k = ekran::pencere_kirpmasi(803, 603, 1, 801, 601);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->x, 1u);
    EXPECT_EQ(k->genislik, 800u);
    EXPECT_EQ(k->yukseklik, 600u);
    auto [ow, oh] = ekran::hedef_boyut(k->genislik, k->yukseklik);
    EXPECT_EQ(ow, 1440u);
    EXPECT_EQ(oh, 1080u);
    EXPECT_FALSE(ekran::pencere_kirpmasi(2, 100, 2, 10, 10));
    EXPECT_FALSE(ekran::pencere_kirpmasi(100, 100, 0, 1, 50));
    EXPECT_FALSE(ekran::pencere_kirpmasi(100, 100, 0, -4, 50));
    auto kucuk = ekran::pencere_kirpmasi(50, 40, 0, 400, 300);  // the image limits the crop
    EXPECT_EQ(kucuk->genislik, 50u);
    EXPECT_EQ(kucuk->yukseklik, 40u);
}

// A picture of w×h BGRA pixels all set to one value.
std::vector<uint8_t> resim(uint32_t w, uint32_t h, uint8_t deger = 100) { return std::vector<uint8_t>(w * h * 4, deger); }

const uint8_t* piksel(const std::vector<uint8_t>& r, uint32_t w, uint32_t x, uint32_t y) { return &r[(y * w + x) * 4]; }

ekran::ImlecSekli renkli(uint32_t w, uint32_t h, uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
    ekran::ImlecSekli s;
    s.tur = 2;
    s.genislik = w;
    s.yukseklik = h;
    s.adim = w * 4;
    for (uint32_t i = 0; i < w * h; ++i) s.baytlar.insert(s.baytlar.end(), {b, g, r, a});
    return s;
}

TEST(Ekran, ImlecRenkliKaristirilir) {
    auto p = resim(8, 8);
    auto s = renkli(2, 2, 255, 0, 10, 128);
    ekran::imleci_ciz(p.data(), p.size(), 8, 8, 32, s, 3, 4);
    const uint8_t* q = piksel(p, 8, 3, 4);
    EXPECT_EQ(q[0], (255 * 128 + 100 * 127 + 127) / 255);
    EXPECT_EQ(q[1], (0 * 128 + 100 * 127 + 127) / 255);
    EXPECT_EQ(q[2], (10 * 128 + 100 * 127 + 127) / 255);
    EXPECT_EQ(q[3], 100) << "alpha is never changed";
    EXPECT_EQ(piksel(p, 8, 5, 4)[0], 100);
    EXPECT_EQ(piksel(p, 8, 3, 6)[0], 100);
}

TEST(Ekran, ImlecKenarlardaKirpilir) {
    struct Durum {
        int32_t x, y;
        int boyanan;
    };
    // A 4×4 opaque shape on a 6×6 picture.
    for (auto d : std::vector<Durum>{{-2, -2, 4}, {4, 4, 4}, {-4, 0, 0}, {6, 0, 0}, {0, 6, 0}, {1, 1, 16}, {5, -3, 1}}) {
        auto p = resim(6, 6, 0);
        ekran::imleci_ciz(p.data(), p.size(), 6, 6, 24, renkli(4, 4, 255, 255, 255, 255), d.x, d.y);
        int n = 0;
        for (size_t i = 0; i < p.size(); i += 4) n += p[i] == 255;
        EXPECT_EQ(n, d.boyanan) << d.x << "," << d.y;
    }
}

TEST(Ekran, ImlecTekRenkVeMaskeli) {
    // 8 pixels wide, 2 rows high: AND row then XOR row. Bits: (a,x) = (1,1) invert, (1,0) keep,
    // (0,1) white, (0,0) black.
    ekran::ImlecSekli m;
    m.tur = 1;
    m.genislik = 4;
    m.yukseklik = 2;
    m.adim = 1;
    m.baytlar = {0b11000000, 0b10100000};
    auto p = resim(4, 1, 100);
    ekran::imleci_ciz(p.data(), p.size(), 4, 1, 16, m, 0, 0);
    EXPECT_EQ(piksel(p, 4, 0, 0)[0], 155);
    EXPECT_EQ(piksel(p, 4, 1, 0)[0], 100);
    EXPECT_EQ(piksel(p, 4, 2, 0)[1], 255);
    EXPECT_EQ(piksel(p, 4, 3, 0)[2], 0);
    EXPECT_EQ(piksel(p, 4, 3, 0)[3], 100);

    ekran::ImlecSekli k = renkli(2, 1, 0x0F, 0x0F, 0x0F, 0);
    k.tur = 4;
    k.baytlar[7] = 1;  // second pixel masked: XOR
    auto q = resim(2, 1, 0xF0);
    ekran::imleci_ciz(q.data(), q.size(), 2, 1, 8, k, 0, 0);
    EXPECT_EQ(piksel(q, 2, 0, 0)[0], 0x0F);
    EXPECT_EQ(piksel(q, 2, 1, 0)[0], 0xFF);
}

TEST(Ekran, ImlecKisaTamponlardaCizmez) {
    auto s = renkli(2, 2, 255, 255, 255, 255);
    auto p = resim(4, 4, 0);
    auto kisa = s;
    kisa.baytlar.resize(15);
    ekran::imleci_ciz(p.data(), p.size(), 4, 4, 16, kisa, 0, 0);
    ekran::imleci_ciz(p.data(), p.size() - 1, 4, 4, 16, s, 0, 0);
    auto dar = s;
    dar.adim = 7;
    ekran::imleci_ciz(p.data(), p.size(), 4, 4, 16, dar, 0, 0);
    auto bos = s;
    bos.genislik = 0;
    ekran::imleci_ciz(p.data(), p.size(), 4, 4, 16, bos, 0, 0);
    auto garip = s;
    garip.tur = 3;
    ekran::imleci_ciz(p.data(), p.size(), 4, 4, 16, garip, 0, 0);
    ekran::ImlecSekli tek = s;
    tek.tur = 1;
    tek.yukseklik = 1;  // a monochrome shape of one row has no pointer rows
    ekran::imleci_ciz(p.data(), p.size(), 4, 4, 16, tek, 0, 0);
    for (uint8_t b : p) EXPECT_EQ(b, 0);
}

TEST(Ekran, KareVerYuvayaNv12Koyar) {
    yakalama::KareYuvasi yuva;
    auto p = resim(16, 8, 200);
    ekran::kare_ver(yuva, p.data(), p.size(), 16, 8, 64, 32, 16);
    auto a = yuva.kareyi_al();
    ASSERT_TRUE(a.kare);
    EXPECT_EQ(a.kare->genislik, 32u);
    EXPECT_EQ(a.kare->yukseklik, 16u);
    EXPECT_EQ(a.kare->baytlar.size(), 32u * 16 * 3 / 2);
    EXPECT_EQ(yuva.teslim.load(), 1u);
    // Short buffers, a zero output size and a pitch below the row are dropped without a count.
    ekran::kare_ver(yuva, p.data(), p.size() - 1, 16, 8, 64, 32, 16);
    ekran::kare_ver(yuva, p.data(), p.size(), 16, 8, 60, 32, 16);
    ekran::kare_ver(yuva, p.data(), p.size(), 16, 8, 64, 1, 16);
    ekran::kare_ver(yuva, nullptr, 0, 16, 8, 64, 32, 16);
    EXPECT_EQ(yuva.teslim.load(), 1u);
    // A still cycle counts the held picture again; an empty slot counts nothing.
    ekran::tekrar_say(yuva);
    EXPECT_EQ(yuva.teslim.load(), 2u);
    yakalama::KareYuvasi bos;
    ekran::tekrar_say(bos);
    EXPECT_EQ(bos.teslim.load(), 0u);
}

}  // namespace
