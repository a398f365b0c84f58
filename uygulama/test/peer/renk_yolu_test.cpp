// The colours of a source on air, the whole road: a video file of flat patches played by the
// recording self-test, the recording decoded with ffmpeg as any player reads it (BT.709, as it is
// tagged) and each patch compared with the colour it was drawn in.
#include <gtest/gtest.h>

#include "sinama/medya_olcumu.h"
#include "sinama/nv12_rengi.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"

namespace {

TEST(RenkYolu, Bt601VideoKayittaKendiRenkleriyle) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    struct Durum {
        const char* ad;
        sinama::YamaliVideo v;
    } durumlar[] = {
        {"BT.601", {1280, 720, 30, 4, "bt601", false, true}},
        {"BT.709", {1280, 720, 30, 4, "bt709", false, true}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sinama::GeciciKlasor k;
        const auto video = k / "yama.mp4", kayit = k / "k.mp4";
        std::string hata;
        ASSERT_TRUE(sinama::yamali_video(video, d.v, &hata)) << hata;
        auto s = sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--sure=3",
                                   "--kalite=720p", "--video=" + video.string()},
                                  sinama::program_ortami(k), 120);
        ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
        EXPECT_EQ(sinama::akis_alani(kayit, "v:0", "color_space"), "bt709");
        const auto& renkler = sinama::sinama_yamalari();
        for (size_t i = 0; i < renkler.size(); ++i) {
            const auto r = sinama::kare_rengi(kayit, 2.0, double(2 * i + 1) / 8, 0.5);
            ASSERT_TRUE(r);
            EXPECT_LE(sinama::renk_farki(*r, renkler[i]), 4) << renkler[i] << " → " << *r;
        }
    }
}

}  // namespace
