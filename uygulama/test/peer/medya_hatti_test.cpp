// The media line records a real MP4 headless: ffprobe reads it back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sinama/sinama.h"
#include "uygulama/src/hat/medya_hatti.h"

namespace {

using namespace std::chrono_literals;

std::optional<hat::KayitOlayi> sonuc_bekle(hat::HatTutamaci& h) {
    for (int i = 0; i < 200; ++i) {
        auto o = h.kayit_olayini_bekle(100ms);
        if (o && (o->tur == hat::KayitOlayi::Bitti || o->tur == hat::KayitOlayi::Basarisiz)) return o;
    }
    return std::nullopt;
}

TEST(MedyaHatti, TestTonluKayitGercekMp4) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto yol = k / "alt" / "k.mp4";
    auto h = hat::medya_hattini_baslat({});
    hat::HatAyarlari a;
    a.test_tonu = 1;
    ASSERT_TRUE(h.kaydi_baslat(yol, false, {320, 180, 30, 1'000'000}, a, hat::HatSesSecimi::Yok));
    auto basladi = h.kayit_olayini_bekle(5s);
    ASSERT_TRUE(basladi);
    ASSERT_EQ(basladi->tur, hat::KayitOlayi::Basladi) << basladi->mesaj;
    std::this_thread::sleep_for(2s);  // the recording's length is what is measured
    ASSERT_TRUE(h.kaydi_durdur());
    auto son = sonuc_bekle(h);
    ASSERT_TRUE(son);
    ASSERT_EQ(son->tur, hat::KayitOlayi::Bitti) << son->mesaj;
    EXPECT_NEAR(static_cast<double>(son->yazilan + son->atilan), 60.0, 4.0);
    h.kapat();

    auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                               "stream=codec_name,sample_rate,channels:format=duration", "-of", "default=nw=1",
                               yol.string()});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    EXPECT_NE(p.cikti.find("codec_name=h264"), std::string::npos) << p.cikti;
    EXPECT_NE(p.cikti.find("codec_name=aac"), std::string::npos) << p.cikti;
    EXPECT_NE(p.cikti.find("sample_rate=48000"), std::string::npos) << p.cikti;
    EXPECT_NE(p.cikti.find("channels=2"), std::string::npos) << p.cikti;
    auto s = p.cikti.find("duration=");
    ASSERT_NE(s, std::string::npos);
    EXPECT_NEAR(std::stod(p.cikti.substr(s + 9)), 2.0, 0.3) << p.cikti;

    // The tone: a 1 kHz sine at half amplitude (−6 dBFS peak, about −9 dB RMS).
    auto v = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "info", "-ss", "0.5", "-i", yol.string(), "-af",
                               "volumedetect", "-f", "null", "-"});
    auto m = v.hata.find("mean_volume: ");
    ASSERT_NE(m, std::string::npos) << v.hata;
    EXPECT_NEAR(std::stod(v.hata.substr(m + 13)), -9.0, 1.0) << v.hata;
}

// A recording given a frame limit ends by itself at exactly that many ticks, however late the
// ticks ran: the file holds the written frames and its length is the limit's.
TEST(MedyaHatti, KareSiniriKaydiTamUzunlukta) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto yol = k / "sinirli.mp4";
    auto h = hat::medya_hattini_baslat({});
    ASSERT_TRUE(h.kaydi_baslat(yol, false, {320, 180, 30, 1'000'000}, {}, hat::HatSesSecimi::Yok, nullptr, 45));
    auto son = sonuc_bekle(h);
    ASSERT_TRUE(son);
    ASSERT_EQ(son->tur, hat::KayitOlayi::Bitti) << son->mesaj;
    EXPECT_EQ(son->yazilan + son->atilan, 45u);
    // A stop after the end finds nothing open and sends nothing.
    ASSERT_TRUE(h.kaydi_durdur());
    h.kapat();
    EXPECT_TRUE(h.kayit_olaylarini_al().empty());

    auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_packets",
                               "-show_entries", "stream=nb_read_packets", "-of", "csv=p=0", yol.string()});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    EXPECT_EQ(std::stoul(p.cikti), son->yazilan) << p.cikti;
}

TEST(MedyaHatti, TiktenOnceDurdurmaDosyayiSiler) {
    sinama::GeciciKlasor k;
    const auto yol = k / "kisa.mp4";
    auto h = hat::medya_hattini_baslat({});
    // Both commands are queued while the line is still opening the recorder, so the stop is taken
    // before the first tick.
    ASSERT_TRUE(h.kaydi_baslat(yol, false, {320, 180, 0, 1'000'000}, {}, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(h.kaydi_durdur());
    auto son = sonuc_bekle(h);
    ASSERT_TRUE(son);
    ASSERT_EQ(son->tur, hat::KayitOlayi::Basarisiz);
    EXPECT_EQ(son->mesaj, "kayıt çok kısa sürdü, hiç kare yazılmadı");
    EXPECT_FALSE(std::filesystem::exists(yol));
    h.kapat();
}

TEST(MedyaHatti, KapatmaAcikKaydiBitirir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto yol = k / "kapat.mp4";
    auto h = hat::medya_hattini_baslat({});
    ASSERT_TRUE(h.kaydi_baslat(yol, false, {320, 180, 30, 1'000'000}, {}, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(h.kayit_olayini_bekle(5s));
    std::this_thread::sleep_for(500ms);
    h.kapat();
    auto olaylar = h.kayit_olaylarini_al();
    ASSERT_FALSE(olaylar.empty());
    EXPECT_EQ(olaylar.back().tur, hat::KayitOlayi::Bitti) << olaylar.back().mesaj;
    auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", yol.string()});
    EXPECT_EQ(p.cikis_kodu, 0) << p.hata;
    // A second start while recording is dropped; with the line closed, commands fail to send.
    EXPECT_FALSE(h.kaydi_durdur());
}

}  // namespace
