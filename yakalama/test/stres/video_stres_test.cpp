// The video player under concurrent readers: the "video" thread writes the frame slot, the sound
// buffer and its status while other threads read them, and players are released at any moment
// (while opening, decoding or waiting). Bounded in rounds; run plainly and under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "sinama/sinama.h"
#include "yakalama/video.h"

namespace yakalama::video {
namespace {

using namespace std::chrono_literals;

std::string ornek(const sinama::GeciciKlasor& k, double sn) {
    const std::string yol = (k / "v.mp4").string();
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                               "testsrc=size=160x90:rate=30:duration=" + std::to_string(sn), "-f", "lavfi", "-i",
                               "sine=frequency=1000:sample_rate=44100:duration=" + std::to_string(sn), "-ac", "1",
                               "-c:a", "aac", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-bf", "0", "-shortest", yol},
                              {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

TEST(VideoStres, OkuyucularOynarkenOkur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, 0.4);
    auto o = dosyayi_oynat(yol, true);  // loops: several passes, each re-marking the sound clock
    ASSERT_TRUE(o) << o.hata();
    // The readers hold the shared objects, as the frame loop and the media line do.
    auto ses = (*o)->ses_tamponu();
    ASSERT_TRUE(ses);
    auto yuva = (*o)->yuva;
    auto durum = (*o)->durum;
    std::atomic<bool> dur{false};
    std::atomic<uint64_t> kareler{0};
    std::vector<std::thread> okuyucular;
    okuyucular.emplace_back([&] {
        while (!dur) {
            if (auto a = yuva->kareyi_al(); a.kare) kareler += a.kare->baytlar.size() == 160u * 90 * 3 / 2;
            std::this_thread::sleep_for(1ms);
        }
    });
    for (size_t r : {1u, 2u})
        okuyucular.emplace_back([&, r] {
            std::vector<float> v;
            while (!dur) {
                ses->oku(r, 960, v);
                (void)ses->tepe_seviyesi();
                (void)ses->saat_konumu_oku();
                std::this_thread::sleep_for(2ms);
            }
        });
    okuyucular.emplace_back([&] {
        while (!dur) {
            (void)durum->konum_ms.load();
            (void)durum->bitti.load();
            std::this_thread::sleep_for(1ms);
        }
    });
    std::this_thread::sleep_for(1500ms);
    o->reset();  // released while the readers still hold the slot and the buffer
    dur = true;
    for (auto& t : okuyucular) t.join();
    EXPECT_GT(kareler.load(), 0u);
}

TEST(VideoStres, HerAndaBirakilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, 1);
    for (int i = 0; i < 12; ++i) {
        auto o = oynaticiyi_baslat({{yol, 0}, {yol, 1}}, i % 2 == 0, i % 3 == 0 ? 1.0f : 2.0f);
        ASSERT_TRUE(o) << o.hata();
        std::this_thread::sleep_for(std::chrono::milliseconds(7 * i));
    }
    // A start that gives up at once leaves its thread to the join-later list (or, when the
    // thread was quicker than the bound, is a normal player released here).
    for (int i = 0; i < 3; ++i) (void)oynaticiyi_baslat({{yol, 0}}, true, 1.0f, 0ms);
    is_parcacigi::bekleyenlere_katil();
}

}  // namespace
}  // namespace yakalama::video
