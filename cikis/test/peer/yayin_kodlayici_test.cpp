#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "cikis/sistem/yayin.h"
#include "cikis/test/peer/sinama_yardimcisi.h"

namespace {

using namespace cikis_sinama;

// Annex B from length-prefixed units; SPS and PPS from the AVC record go before every key unit.
std::vector<uint8_t> annexb(const std::vector<uint8_t>& kayit, const cikis::sistem::yayin::KodlanmisKare& k) {
    std::vector<uint8_t> v;
    auto birim = [&](const uint8_t* b, size_t n) {
        v.insert(v.end(), {0, 0, 0, 1});
        v.insert(v.end(), b, b + n);
    };
    if (k.anahtar) {
        size_t i = 5;
        const size_t sps = kayit[i++] & 0x1f;
        for (size_t s = 0; s < sps; ++s) {
            const size_t n = size_t(kayit[i]) << 8 | kayit[i + 1];
            birim(&kayit[i + 2], n);
            i += 2 + n;
        }
        const size_t pps = kayit[i++];
        for (size_t s = 0; s < pps; ++s) {
            const size_t n = size_t(kayit[i]) << 8 | kayit[i + 1];
            birim(&kayit[i + 2], n);
            i += 2 + n;
        }
    }
    for (size_t i = 0; i + 4 <= k.veri.size();) {
        const size_t n = size_t(k.veri[i]) << 24 | size_t(k.veri[i + 1]) << 16 | size_t(k.veri[i + 2]) << 8 | k.veri[i + 3];
        birim(&k.veri[i + 4], n);
        i += 4 + n;
    }
    return v;
}

TEST(YayinKodlayici, DoksanKareZorlaAnahtarVeSabitBitHizi) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    const uint32_t fps = 30, bit = 1'000'000;
    auto y = cikis::sistem::yayin::YayinKodlayici::ac({640, 360, fps, bit});
    ASSERT_TRUE(y.tamam()) << y.hata();
    EXPECT_FALSE(y->donanim);
    std::vector<cikis::sistem::yayin::KodlanmisKare> birimler;
    for (uint32_t i = 0; i < 90; ++i) {
        if (i == 45) y->anahtar_kare_istegi = true;
        auto f = dort_renk(640, 360, i * 3);
        auto r = y->kare_gonder(*f, i / fps, (i % fps) * (1'000'000'000u / fps));
        ASSERT_TRUE(r.tamam()) << r.hata();
        for (auto& b : y->cikti) birimler.push_back(std::move(b));
        y->cikti.clear();
    }
    EXPECT_FALSE(y->anahtar_kare_istegi);
    ASSERT_EQ(birimler.size(), 90u);  // zero latency: one unit out per frame in
    ASSERT_TRUE(y->yapilandirma);
    for (size_t i = 1; i < birimler.size(); ++i) EXPECT_GT(birimler[i].zaman, birimler[i - 1].zaman);

    sinama::GeciciKlasor d;
    const auto yol = d / "canli.h264";
    {
        std::ofstream f(yol, std::ios::binary);
        for (auto& b : birimler) {
            auto v = annexb(*y->yapilandirma, b);
            f.write(reinterpret_cast<const char*>(v.data()), std::streamsize(v.size()));
        }
    }
    auto say = satirlar(ffprobe(yol, {"-count_frames", "-select_streams", "v:0", "-show_entries",
                                      "stream=nb_read_frames,profile,has_b_frames", "-of", "csv=p=0"}));
    ASSERT_EQ(say.size(), 1u);
    EXPECT_EQ(say[0], "High,0,90");
    auto anahtar = satirlar(ffprobe(yol, {"-select_streams", "v:0", "-show_entries", "frame=key_frame", "-of", "csv=p=0"}));
    ASSERT_EQ(anahtar.size(), 90u);
    std::vector<size_t> anahtarlar;
    for (size_t i = 0; i < anahtar.size(); ++i)
        if (anahtar[i] == "1") anahtarlar.push_back(i);
    EXPECT_EQ(anahtarlar, (std::vector<size_t>{0, 45}));
    for (size_t i = 0; i < birimler.size(); ++i) EXPECT_EQ(birimler[i].anahtar, i == 0 || i == 45) << i;

    const double toplam = std::accumulate(birimler.begin(), birimler.end(), 0.0,
                                          [](double t, const auto& b) { return t + double(b.veri.size()); });
    const double ortalama = toplam / double(birimler.size());
    const double beklenen = bit / (8.0 * fps);
    EXPECT_NEAR(ortalama, beklenen, beklenen * 0.15) << "ortalama kare " << ortalama;
}

// A new rate reaches the running libx264 between frames: the pictures after the change come out at
// the new size, the ones before at the old, and the encoder never restarts (no extra key frame).
TEST(YayinKodlayici, CalisirkenBitHiziDegisir) {
    const uint32_t fps = 30;
    struct Durum {
        uint32_t once, sonra;
    };
    for (const Durum d : {Durum{2'000'000, 400'000}, Durum{400'000, 1'600'000}}) {
        auto y = cikis::sistem::yayin::YayinKodlayici::ac({640, 360, fps, d.once});
        ASSERT_TRUE(y.tamam()) << y.hata();
        EXPECT_FALSE(y->bit_hizini_degistir(0));
        EXPECT_EQ(y->ayar().bit_hizi, d.once);
        std::vector<cikis::sistem::yayin::KodlanmisKare> birimler;
        for (uint32_t i = 0; i < 180; ++i) {
            if (i == 90) {
                ASSERT_TRUE(y->bit_hizini_degistir(d.sonra));
                EXPECT_EQ(y->ayar().bit_hizi, d.sonra);
            }
            auto f = dort_renk(640, 360, i * 7);
            ASSERT_TRUE(y->kare_gonder(*f, i / fps, (i % fps) * (1'000'000'000u / fps)).tamam());
            for (auto& b : y->cikti) birimler.push_back(std::move(b));
            y->cikti.clear();
        }
        ASSERT_EQ(birimler.size(), 180u);
        // The second half of each run, after the rate control settled (key frames excluded).
        auto ortalama = [&](size_t bas, size_t son) {
            double t = 0;
            size_t n = 0;
            for (size_t i = bas; i < son; ++i)
                if (!birimler[i].anahtar) t += double(birimler[i].veri.size()), ++n;
            return t / double(n);
        };
        const double once = ortalama(45, 90), sonra = ortalama(135, 180);
        EXPECT_NEAR(once, d.once / (8.0 * fps), d.once / (8.0 * fps) * 0.2) << d.once;
        EXPECT_NEAR(sonra, d.sonra / (8.0 * fps), d.sonra / (8.0 * fps) * 0.2) << d.sonra;
        for (size_t i = 1; i < birimler.size(); ++i) EXPECT_EQ(birimler[i].anahtar, i == 60 || i == 120) << i;
    }
}

}  // namespace
