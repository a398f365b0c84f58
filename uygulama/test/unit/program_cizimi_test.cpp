// When the programme frame may be the on-air source's own picture, handed on without drawing:
// every reason to draw, one at a time, against the plain single full-size source.
#include "uygulama/src/hat/program_cizimi.h"

#include <gtest/gtest.h>

using namespace hat;

namespace {

constexpr uint32_t W = 64, H = 36;

std::shared_ptr<const yakalama::YakalamaKaresi> resim(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2);
    for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(16 + i % 200);
    return yakalama::kare_yap(std::move(b), w, h);
}

std::shared_ptr<yakalama::KareYuvasi> yuva(std::shared_ptr<const yakalama::YakalamaKaresi> k) {
    auto y = std::make_shared<yakalama::KareYuvasi>();
    if (k) y->kare_koy(std::move(k));
    return y;
}

}  // namespace

TEST(CizimsizProgram, YalnizDegismemisTekKaynakCizilmeden) {
    const cikis::GoruntuAyari ayni{W, H, 30, 1'000'000}, dikey{H, W, 30, 1'000'000}, kucuk{W / 2, H / 2, 30, 1'000'000};
    const std::vector<kare::donustur::PikselAlani> serit{{0, 30, W, 6}};
    struct Durum {
        const char* ad;
        std::function<void(HatAyarlari&)> degistir;
        std::vector<cikis::GoruntuAyari> kodlamalar;
        bool grafik_boyar;  // what the painter answers when asked: its band, or nothing
        bool cizimsiz;
    };
    const Durum durumlar[] = {
        {"tek kaynak, tam boy", [](HatAyarlari&) {}, {}, false, true},
        {"aynı boyda bir yayın", [](HatAyarlari&) {}, {ayni, ayni}, false, true},
        {"program kaynağı yok", [](HatAyarlari& a) { a.program_yuvasi.reset(); }, {}, false, true},
        {"kaynak yok, grafik boyuyor", [](HatAyarlari& a) { a.program_yuvasi.reset(), a.grafik = grafik::GrafikDurumu{}; },
         {}, true, true},
        {"kaynak yok, geçiş", [](HatAyarlari& a) { a.program_yuvasi.reset(), a.gecis_turu = 0; }, {}, false, false},
        {"kaynak yok, köşe resmi",
         [](HatAyarlari& a) { a.program_yuvasi.reset(), a.ikinci_yuvasi = yuva(resim(W, H)); }, {}, false, false},
        {"kaynak yok, dikey kesim", [](HatAyarlari& a) { a.program_yuvasi.reset(); }, {ayni, dikey}, false, true},
        {"kaynağın resmi yok", [](HatAyarlari& a) { a.program_yuvasi = yuva(nullptr); }, {}, false, false},
        {"kaynak başka boyda", [](HatAyarlari& a) { a.program_yuvasi = yuva(resim(2 * W, 2 * H)); }, {}, false, false},
        {"aynalı", [](HatAyarlari& a) { a.program_yuvasi->goruntu_ayarini_koy(1, 0, 0); }, {}, false, false},
        {"kırpılmış", [](HatAyarlari& a) { a.program_yuvasi->goruntu_ayarini_koy(0, 5, 0); }, {}, false, false},
        {"parlaklık", [](HatAyarlari& a) { a.program_yuvasi->goruntu_ayarini_koy(0, 0, 3); }, {}, false, false},
        {"geçiş sürüyor", [](HatAyarlari& a) { a.gecis_turu = 0, a.gecis_ilerlemesi = 0.5f; }, {}, false, false},
        {"geçiş gelen kaynaksız", [](HatAyarlari& a) { a.gecis_turu = 1; }, {}, false, false},
        {"köşe resmi", [](HatAyarlari& a) { a.ikinci_yuvasi = yuva(resim(W, H)); }, {}, false, false},
        {"resimsiz ikinci yuva", [](HatAyarlari& a) { a.ikinci_yuvasi = yuva(nullptr); }, {}, false, true},
        {"grafik boyuyor", [](HatAyarlari& a) { a.grafik = grafik::GrafikDurumu{}; }, {}, true, true},
        {"grafik bir şey boyamıyor", [](HatAyarlari& a) { a.grafik = grafik::GrafikDurumu{}; }, {}, false, true},
        {"grafik ve aynı boyda yayın", [](HatAyarlari& a) { a.grafik = grafik::GrafikDurumu{}; }, {ayni}, true, true},
        {"grafik ve geçiş", [](HatAyarlari& a) { a.grafik = grafik::GrafikDurumu{}, a.gecis_turu = 2; }, {}, true,
         false},
        {"grafik ve köşe resmi",
         [](HatAyarlari& a) { a.grafik = grafik::GrafikDurumu{}, a.ikinci_yuvasi = yuva(resim(W, H)); }, {}, true,
         false},
        {"grafik, kaynak ölçeklenir",
         [](HatAyarlari& a) { a.grafik = grafik::GrafikDurumu{}, a.program_yuvasi = yuva(resim(W / 2, H / 2)); }, {},
         true, false},
        {"grafik ve dikey kesim", [](HatAyarlari& a) { a.grafik = grafik::GrafikDurumu{}; }, {ayni, dikey}, true,
         true},
        {"dikey yayın kesimi", [](HatAyarlari&) {}, {ayni, dikey}, false, true},
        {"dikey kesim ve başka boyda yayın", [](HatAyarlari&) {}, {dikey, kucuk}, false, false},
        {"başka boyda yayın", [](HatAyarlari&) {}, {kucuk}, false, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto kaynak = resim(W, H);
        HatAyarlari a;
        a.program_yuvasi = yuva(kaynak);
        d.degistir(a);
        int sorulan = 0;
        auto sonuc = cizimsiz_program(a, W, H, d.kodlamalar, [&](const grafik::GrafikDurumu&) {
            ++sorulan;
            return d.grafik_boyar ? serit : std::vector<kare::donustur::PikselAlani>{};
        });
        ASSERT_EQ(bool(sonuc), d.cizimsiz);
        if (d.cizimsiz) {
            EXPECT_EQ(sonuc->resim.get(), a.program_yuvasi ? kaynak.get() : siyah_resim(W, H).get());
            EXPECT_EQ(sonuc->siyah, !a.program_yuvasi);
            EXPECT_EQ(sonuc->grafik_alanlari, d.grafik_boyar ? serit : std::vector<kare::donustur::PikselAlani>{})
                << "the graphics go over the picture where the painter said";
        }
        // The painter is asked only when the graphics alone decide.
        EXPECT_EQ(sorulan, a.grafik && d.cizimsiz ? 1 : 0);
    }
}

TEST(CizimsizProgram, KareKaynaginBaytlariniPaylasir) {
    const auto kaynak = resim(W, H);
    auto k = nv12_karesi(kaynak);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->genislik(), W);
    EXPECT_EQ(k->yukseklik(), H);
    auto n = k->nv12_hazir(W, H);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->get(), &kaynak->baytlar) << "the bytes are shared, not copied";
    EXPECT_EQ(k->indirme_sayisi(), 0u);
    EXPECT_FALSE(nv12_karesi(nullptr));
}

// The empty programme's picture is limited-range black, one shared picture per size, and none for
// a size NV12 cannot hold.
TEST(CizimsizProgram, SiyahResim) {
    auto s = siyah_resim(W, H);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->baytlar.size(), size_t(W) * H * 3 / 2);
    for (size_t i = 0; i < s->baytlar.size(); ++i) ASSERT_EQ(s->baytlar[i], i < size_t(W) * H ? 16 : 128) << i;
    EXPECT_EQ(siyah_resim(W, H).get(), s.get());
    auto b = siyah_resim(2 * W, 2 * H);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->genislik, 2 * W);
    // The programme's size and its vertical cut's take turns every tick: both stay made.
    EXPECT_EQ(siyah_resim(W, H).get(), s.get());
    EXPECT_EQ(siyah_resim(2 * W, 2 * H).get(), b.get());
    EXPECT_FALSE(siyah_resim(W + 1, H));
    EXPECT_FALSE(siyah_resim(0, 0));
}
