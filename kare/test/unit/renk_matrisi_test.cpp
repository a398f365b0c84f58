// Recoding a picture's colours into BT.709 limited range: flat patches coded in another matrix or
// range come out as the same colours, read the way every output is read.
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <random>

#include "kare/renk_matrisi.h"
#include "sinama/nv12_rengi.h"

namespace {

using kare::renk::Kodlama;
using kare::renk::Matris;

std::vector<uint8_t> duz_nv12(uint32_t w, uint32_t h, sinama::Yuv c) {
    std::vector<uint8_t> v(size_t(w) * h * 3 / 2);
    std::fill(v.begin(), v.begin() + ptrdiff_t(w) * h, c.y);
    for (size_t i = size_t(w) * h; i < v.size(); i += 2) v[i] = c.u, v[i + 1] = c.v;
    return v;
}

TEST(RenkMatrisi, BaskaKodlamalarBt709daAyniRenkler) {
    struct Durum {
        const char* ad;
        sinama::YuvKodu kod;
        Kodlama kodlama;
    } durumlar[] = {
        {"BT.601", sinama::kBt601, {Matris::Bt601, false}},
        {"BT.601 tam aralık", sinama::kBt601Tam, {Matris::Bt601, true}},
        {"BT.709 tam aralık", {0.2126, 0.0722, true}, {Matris::Bt709, true}},
        {"BT.2020", sinama::kBt2020, {Matris::Bt2020, false}},
        {"SMPTE 240M", {0.212, 0.087, false}, {Matris::Smpte240m, false}},
    };
    std::vector<sinama::Renk> renkler = sinama::sinama_yamalari();
    renkler.insert(renkler.end(), {{255, 255, 255}, {0, 0, 0}, {128, 128, 128}, {255, 0, 0}, {0, 0, 255}});
    for (const auto& d : durumlar)
        for (const auto& r : renkler) {
            auto v = duz_nv12(4, 2, sinama::yuv_kodla(r, d.kod));
            ASSERT_TRUE(kare::renk::bt709e_cevir(v, 4, 2, d.kodlama));
            for (uint32_t x = 0; x < 4; ++x) {
                const auto g = sinama::nv12_rengi(v, 4, 2, x, 1);
                EXPECT_LE(sinama::renk_farki(g, r), 2) << d.ad << ": " << r << " → " << g;
            }
        }
}

// Read as BT.709 without the recoding, BT.601 green is visibly another green: the fault mended.
TEST(RenkMatrisi, Bt601YesiliOlduguGibiOkununcaYanlis) {
    const auto v = duz_nv12(2, 2, sinama::yuv_kodla({0, 191, 0}, sinama::kBt601));
    EXPECT_GT(sinama::renk_farki(sinama::nv12_rengi(v, 2, 2, 0, 0), {0, 191, 0}), 20);
}

TEST(RenkMatrisi, Bt709SinirliDokunulmazBoyuTutmayanReddedilir) {
    std::mt19937 u(7);
    std::vector<uint8_t> v(64 * 32 * 3 / 2);
    for (auto& b : v) b = uint8_t(u());
    const auto once = v;
    EXPECT_TRUE(kare::renk::bt709e_cevir(v, 64, 32, {}));
    EXPECT_EQ(v, once);
    for (auto [w, h, boy] : {std::tuple{64u, 32u, v.size() - 1}, {63u, 32u, 63u * 32 * 3 / 2}, {0u, 0u, 0ul}}) {
        std::vector<uint8_t> b(boy, 100);
        EXPECT_FALSE(kare::renk::bt709e_cevir(b, w, h, {Matris::Bt601, false})) << w << "×" << h;
        EXPECT_EQ(b, std::vector<uint8_t>(boy, 100));
    }
}

TEST(RenkMatrisi, BildirilenVeVarsayilanKodlama) {
    EXPECT_EQ(kare::renk::boyuta_gore(720, 576), Matris::Bt601);
    EXPECT_EQ(kare::renk::boyuta_gore(640, 480), Matris::Bt601);
    EXPECT_EQ(kare::renk::boyuta_gore(1024, 576), Matris::Bt601);
    EXPECT_EQ(kare::renk::boyuta_gore(720, 578), Matris::Bt709);
    EXPECT_EQ(kare::renk::boyuta_gore(1280, 720), Matris::Bt709);
    EXPECT_EQ(kare::renk::boyuta_gore(1280, 480), Matris::Bt709);

    AVFrame* k = av_frame_alloc();
    k->format = AV_PIX_FMT_YUV420P;
    EXPECT_EQ(kare::renk::kare_kodlamasi(*k, Matris::Bt601), (Kodlama{Matris::Bt601, false}));  // names nothing
    k->colorspace = AVCOL_SPC_BT709;
    EXPECT_EQ(kare::renk::kare_kodlamasi(*k, Matris::Bt601), (Kodlama{Matris::Bt709, false}));
    k->colorspace = AVCOL_SPC_SMPTE170M;
    k->color_range = AVCOL_RANGE_JPEG;
    EXPECT_EQ(kare::renk::kare_kodlamasi(*k, Matris::Bt709), (Kodlama{Matris::Bt601, true}));
    k->colorspace = AVCOL_SPC_BT470BG;
    k->color_range = AVCOL_RANGE_UNSPECIFIED;
    k->format = AV_PIX_FMT_YUVJ420P;
    EXPECT_EQ(kare::renk::kare_kodlamasi(*k, Matris::Bt709), (Kodlama{Matris::Bt601, true}));
    k->colorspace = AVCOL_SPC_BT2020_NCL;
    k->format = AV_PIX_FMT_YUV420P10LE;
    EXPECT_EQ(kare::renk::kare_kodlamasi(*k, Matris::Bt601), (Kodlama{Matris::Bt2020, false}));
    av_frame_free(&k);
    for (int c : {int(AVCOL_SPC_UNSPECIFIED), int(AVCOL_SPC_RGB), int(AVCOL_SPC_YCGCO), int(AVCOL_SPC_ICTCP), 999})
        EXPECT_FALSE(kare::renk::av_matrisi(c)) << c;
}

}  // namespace
