// The settings an H.264 encoder is opened with, read back from FFmpeg's own option table.
#include <gtest/gtest.h>
#include <sys/sysmacros.h>

#include <optional>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

#include "cikis/h264_kodlayici.h"

namespace {

using cikis::HizDenetimi;
using cikis::KodlamaKarti;
using kare::mf::KartDugumu;

// NVIDIA's encoder runs on the chosen card: CUDA's index for it in bus order, whatever order the
// render nodes come in, with other makers' cards left out of the count. The stream, the
// recordings and the card trial all open their encoder through this context.
TEST(H264Baglami, NvencSecilenKartaBaglanir) {
    const AVCodec* nvenc = avcodec_find_encoder_by_name("h264_nvenc");
    if (!nvenc) GTEST_SKIP() << "bu FFmpeg h264_nvenc içermiyor";
    const uint64_t d128 = makedev(226, 128), d129 = makedev(226, 129), d130 = makedev(226, 130),
                   d131 = makedev(226, 131), d132 = makedev(226, 132);
    const std::vector<KartDugumu> kartlar = {
        {"/dev/dri/renderD128", d128, 0x10de, "0000:41:00.0"},
        {"/dev/dri/renderD129", d129, 0x8086, "0000:00:02.0"},
        {"/dev/dri/renderD130", d130, 0x10de, "0000:01:00.0"},
        {"/dev/dri/renderD131", d131, 0x10de, "0001:00:00.0"},
        {"/dev/dri/renderD132", d132, 0x10de, ""},
    };
    struct Durum {
        const char* ad;
        std::optional<uint64_t> kart;
        std::optional<int64_t> gpu;  // none: refused
    };
    const Durum durumlar[] = {
        {"ilk düğümdeki NVIDIA, veri yolunda ikinci", d128, 1},
        {"son düğümdeki NVIDIA, veri yolunda ilk", d130, 0},
        {"ikinci PCI alanındaki NVIDIA", d131, 2},
        {"adresi okunamayan NVIDIA adreslilerin ardında", d132, 3},
        {"Intel kartında NVIDIA kodlayıcısı yok", d129, std::nullopt},
        {"artık olmayan kart", makedev(226, 200), std::nullopt},
        {"kartsız deneme: kitaplığın seçimi", std::nullopt, -1},
    };
    for (const HizDenetimi hiz : {HizDenetimi::Sabit, HizDenetimi::Ortalama}) {
        for (const auto& d : durumlar) {
            auto b = cikis::h264_baglami_kur(nvenc, {1920, 1080, 30, 6'000'000}, hiz, KodlamaKarti{nullptr, d.kart},
                                             kartlar);
            if (!d.gpu) {
                ASSERT_FALSE(b) << d.ad;
                EXPECT_EQ(b.hata(), "ekran kartı bulunamadı") << d.ad;
                continue;
            }
            ASSERT_TRUE(b) << d.ad << ": " << b.hata();
            int64_t gpu = -100;
            ASSERT_GE(av_opt_get_int((*b)->priv_data, "gpu", 0, &gpu), 0) << d.ad;
            EXPECT_EQ(gpu, *d.gpu) << d.ad;
        }
    }

    // Only NVIDIA's encoder takes a card index; the processor's ignores the card.
    auto x264 = cikis::h264_baglami_kur(avcodec_find_encoder_by_name("libx264"), {64, 64, 30, 500'000},
                                        HizDenetimi::Sabit, KodlamaKarti{nullptr, d129}, kartlar);
    EXPECT_TRUE(x264) << x264.hata();
}

}  // namespace
