// Importing a dropped video into the media library: the steps (extension, trial open, size from
// the metadata, copy) on ffmpeg-made files, the 4 GiB limit on sparse files, and the worker that
// hands back one result and leaves no orphan copy when its owner goes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yakalama/video_aktarimi.h"
#include "yakalama/test/veri_klasoru.h"

namespace yakalama {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A 1-s 160×90 clip with its index first, so the file still plays when zeros are appended.
fs::path ornek(const sinama::GeciciKlasor& k) {
    const fs::path yol = k / "kaynak.mp4";
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x90:rate=30:duration=1",
                               "-c:v", "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart", yol.string()},
                              {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

fs::path kopyala(const fs::path& kaynak, const fs::path& hedef) {
    fs::copy_file(kaynak, hedef, fs::copy_options::overwrite_existing);
    return hedef;
}

TEST(VideoAktarimi, KabulEdilenlerAdVeUzanti) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path kaynak = ornek(k);
    const std::string baytlar = sinama::dosya_oku(kaynak);
    struct Durum {
        std::string ad;
        uint32_t sayac;
        std::string gorunen, dosya;
    };
    const Durum durumlar[] = {
        {"klip.final.mp4", 6, "klip.final", "medya-7.mp4"},
        {"Clip.M4V", 0, "Clip", "medya-1.mp4"},
        {"maç özeti.MOV", 41, "maç özeti", "medya-42.mov"},
        {"ma\xe7.mp4", 2, "", "medya-3.mp4"},  // a name that is not text: taken by its type, shown nameless
    };
    std::atomic<bool> dur{false};
    for (const auto& d : durumlar) {
        const fs::path yol = kopyala(kaynak, k / d.ad);
        auto s = videoyu_aktar(yol, d.sayac, dur);
        ASSERT_TRUE(s) << d.ad << ": " << video_aktarim_hatasi_metni(s.hata());
        EXPECT_EQ(s->gorunen_ad, d.gorunen) << d.ad;
        EXPECT_EQ(s->dosya_adi, d.dosya) << d.ad;
        EXPECT_EQ(sinama::dosya_oku(v.varliklar() / d.dosya), baytlar) << d.ad;
    }
    EXPECT_EQ(v.dosyalar(), (std::vector<std::string>{"medya-1.mp4", "medya-3.mp4", "medya-42.mov", "medya-7.mp4"}))
        << "no temporary file stays";
}

TEST(VideoAktarimi, ReddedilenlerKopyalanmaz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path kaynak = ornek(k);
    std::atomic<bool> dur{false};

    // A real video with another extension is refused by its name, before any trial.
    for (const char* ad : {"film.avi"}) {
        auto s = videoyu_aktar(kopyala(kaynak, k / ad), 0, dur);
        ASSERT_FALSE(s) << ad;
        ASSERT_TRUE(s.hata().medya) << ad;
        EXPECT_EQ(s.hata().medya->tur, MedyaEklemeHatasi::DesteklenmeyenTur) << ad;
    }

    // Text named .mp4, a missing file and a FIFO fail the trial open with the player's text.
    std::ofstream(k / "metin.mp4") << "bu bir video değil\n";
    ASSERT_EQ(::mkfifo((k / "boru.mp4").c_str(), 0600), 0);
    for (const char* ad : {"metin.mp4", "yok.mp4", "boru.mp4"}) {
        auto s = videoyu_aktar(k / ad, 0, dur);
        ASSERT_FALSE(s) << ad;
        EXPECT_FALSE(s.hata().medya) << ad;
        EXPECT_TRUE(s.hata().acilamadi.starts_with("video açılamadı: dosya açılamadı")) << s.hata().acilamadi;
        EXPECT_TRUE(video_aktarim_hatasi_metni(s.hata()).starts_with("Video eklenemedi — video açılamadı: "))
            << video_aktarim_hatasi_metni(s.hata());
    }
    EXPECT_TRUE(v.dosyalar().empty());
}

// The size comes from the metadata: a sparse file of exactly 4 GiB passes the check (and here fails
// at the copy, because the assets folder is a plain file), one byte more is refused as too large.
TEST(VideoAktarimi, DortGibSiniriArtiEksiBirBayt) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path kaynak = ornek(k);
    fs::create_directories(v.varliklar().parent_path());
    std::ofstream(v.varliklar()) << "klasör değil";
    std::atomic<bool> dur{false};
    struct Durum {
        uint64_t boy;
        MedyaEklemeHatasi::Tur beklenen;
    };
    for (const Durum& d : {Durum{kVideoSiniri, MedyaEklemeHatasi::Kopyalanamadi},
                           Durum{kVideoSiniri + 1, MedyaEklemeHatasi::VideoCokBuyuk}}) {
        const fs::path yol = kopyala(kaynak, k / "buyuk.mp4");
        ASSERT_EQ(::truncate(yol.c_str(), off_t(d.boy)), 0);
        auto s = videoyu_aktar(yol, 0, dur);
        ASSERT_FALSE(s) << d.boy;
        ASSERT_TRUE(s.hata().medya) << d.boy << ": " << s.hata().acilamadi;
        EXPECT_EQ(s.hata().medya->tur, d.beklenen) << d.boy;
    }
}

// Polls as the frame loop does, once per "frame", with a generous bound.
std::optional<VideoAktarimSonucu> sonucu_bekle(VideoAktarimi& a) {
    for (int i = 0; i < 2000; ++i) {
        if (auto s = a.yokla()) return s;
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

TEST(VideoAktarimi, IsciTekSonucVerir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path kaynak = ornek(k);
    auto a = VideoAktarimi::baslat(kopyala(kaynak, k / "Gol.mp4"), 9);
    ASSERT_TRUE(a) << a.hata();
    auto s = sonucu_bekle(**a);
    ASSERT_TRUE(s);
    ASSERT_TRUE(*s) << video_aktarim_hatasi_metni(s->hata());
    EXPECT_EQ((*s)->gorunen_ad, "Gol");
    EXPECT_EQ((*s)->dosya_adi, "medya-10.mp4");
    EXPECT_FALSE((*a)->yokla()) << "exactly one result";
    a->reset();
    EXPECT_EQ(v.dosyalar(), std::vector<std::string>{"medya-10.mp4"}) << "a taken result's copy stays";

    auto b = VideoAktarimi::baslat(k / "film.avi", 0);
    ASSERT_TRUE(b);
    auto h = sonucu_bekle(**b);
    ASSERT_TRUE(h);
    ASSERT_FALSE(*h);
    EXPECT_EQ(video_aktarim_hatasi_metni(h->hata()),
              "Bu dosya türü desteklenmiyor. PNG, JPG ya da WebP bir görsel ya da MP4/MOV bir video bırak.");
}

// An import whose owner goes before taking the result (the window closes) leaves neither the copy
// nor a temporary file, whether the worker was still busy or had already finished.
TEST(VideoAktarimi, SahibiGidinceKopyaKalmaz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path kaynak = ornek(k);
    {
        auto a = VideoAktarimi::baslat(kaynak, 0);
        ASSERT_TRUE(a);
    }
    {
        auto a = VideoAktarimi::baslat(kaynak, 1);
        ASSERT_TRUE(a);
        // Wait until the copy is there and the worker is done, without taking the result.
        for (int i = 0; i < 2000 && !fs::exists(v.varliklar() / "medya-2.mp4"); ++i) std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(fs::exists(v.varliklar() / "medya-2.mp4"));
    }
    is_parcacigi::bekleyenlere_katil();
    EXPECT_TRUE(v.dosyalar().empty()) << v.dosyalar().size();
}

}  // namespace
}  // namespace yakalama
