#include "uygulama/src/hat/ses_mikseri.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ses_mikseri {
namespace {

std::vector<float> sabit(size_t n, float v) { return std::vector<float>(n, v); }

TEST(SesMikseri, KazancKurali) {
    struct Durum {
        float db;
        bool sessiz;
        float carpan;
    } durumlar[] = {
        {0, false, 1.0f},          {20, false, std::pow(10.0f, 12.0f / 20)}, {-60, false, 0.0f},
        {-59.5f, false, std::pow(10.0f, -59.5f / 20)}, {NAN, false, 1.0f}, {INFINITY, false, 1.0f},
        {0, true, 0.0f},           {-6, false, std::pow(10.0f, -6.0f / 20)},
    };
    for (const auto& d : durumlar) EXPECT_FLOAT_EQ(kazanc_carpani(d.db, d.sessiz), d.carpan) << d.db << d.sessiz;
}

TEST(SesMikseri, Sinirlayici) {
    EXPECT_NEAR(sinirla(1.5f), 0.9999988f, 1e-6f);
    EXPECT_NEAR(sinirla(-1.5f), -0.9999988f, 1e-6f);
    EXPECT_EQ(sinirla(0.9f), 0.9f);
    EXPECT_EQ(sinirla(-0.3f), -0.3f);
    EXPECT_EQ(sinirla(NAN), 0.0f);
    EXPECT_EQ(sinirla(-INFINITY), 0.0f);
    // through the mix: master +6 dB on 0.75 is past 0.9 and is limited
    MikserAyarlari s;
    s.ana_kazanc_db = 6;
    std::vector<float> m = sabit(4, 0.75f);
    kazanclari_uygula(m, s);
    EXPECT_GT(m[0], 0.9f);
    EXPECT_LT(m[0], 1.0f);
}

TEST(SesMikseri, BirimKazancDokunmaz) {
    MikserAyarlari s;
    std::vector<float> m = {1.5f, -2.0f, NAN, 0.1f};
    kazanclari_uygula(m, s);
    EXPECT_EQ(m[0], 1.5f) << "no limiting without video, at 0 dB and no delay";
    EXPECT_TRUE(std::isnan(m[2]));
    s.ana_sessiz = true;
    kazanclari_uygula(m, s);
    EXPECT_EQ(m, sabit(4, 0.0f)) << "master muted";
}

TEST(SesMikseri, Gecikme) {
    MikserAyarlari s;
    MikserDurumu st;
    std::vector<float> m = sabit(960, 0.5f);
    karistir(m, std::nullopt, s, st);
    EXPECT_TRUE(st.gecikme_hatti.bos()) << "delay 0 with an empty line: skipped";

    s.mikrofon_gecikme_ms = 100;  // 0 → 100 ms while sound flows: 9,600 zeros first
    std::vector<float> toplam;
    for (int i = 0; i < 20; ++i) {
        m = sabit(960, 0.5f);
        karistir(m, std::nullopt, s, st);
        toplam.insert(toplam.end(), m.begin(), m.end());
    }
    EXPECT_EQ(std::count(toplam.begin(), toplam.begin() + 9'600, 0.0f), 9'600);
    EXPECT_EQ(toplam[9'600], 0.5f);
    s.mikrofon_gecikme_ms = 0;  // back to 0: the queued 9,600 samples are dropped
    m = sabit(960, 0.25f);
    karistir(m, std::nullopt, s, st);
    EXPECT_EQ(m[0], 0.25f);
    EXPECT_TRUE(st.gecikme_hatti.bos());

    MikserDurumu st2;  // 600 ms acts as 500 (48,000 samples)
    s.mikrofon_gecikme_ms = 600;
    m = sabit(48'002, 0.5f);
    karistir(m, std::nullopt, s, st2);
    EXPECT_EQ(m[47'999], 0.0f);
    EXPECT_EQ(m[48'000], 0.5f);
}

TEST(SesMikseri, KismaEsigiVeTutma) {
    struct Durum {
        float tepe;
        bool kisar;
    } durumlar[] = {{0.0161f, true}, {0.016f, false}, {-0.02f, true}, {NAN, false}};
    for (const auto& d : durumlar) {
        MikserAyarlari s;
        s.kisma_acik = true;
        MikserDurumu st;
        std::vector<float> m = {d.tepe, 0.0f};
        std::vector<float> v = {0.5f, 0.5f};
        karistir(m, std::span<const float>(v), s, st);
        EXPECT_EQ(st.kisma_kazanci < 1.0f, d.kisar) << d.tepe;
        EXPECT_EQ(st.tutma, d.kisar ? 12'000u : 0u);
    }
    // after speech stops the video stays ducked for 12,000 frames, then rises at 1/28,800
    MikserAyarlari s;
    s.kisma_acik = true;
    MikserDurumu st;
    std::vector<float> m = sabit(2'400, 0.5f);  // 1,200 loud frames: fully ducked to -12 dB
    std::vector<float> v = sabit(2'400, 0.5f);
    karistir(m, std::span<const float>(v), s, st);
    EXPECT_NEAR(st.kisma_kazanci, std::pow(10.0f, -12.0f / 20), 1e-6);
    m = sabit(2 * 11'998, 0.0f);
    v = sabit(2 * 11'998, 0.5f);
    karistir(m, std::span<const float>(v), s, st);
    EXPECT_NEAR(st.kisma_kazanci, std::pow(10.0f, -12.0f / 20), 1e-6) << "still held";
    m = sabit(2 * 101, 0.0f);
    v = sabit(2 * 101, 0.5f);
    karistir(m, std::span<const float>(v), s, st);
    EXPECT_NEAR(st.kisma_kazanci, std::pow(10.0f, -12.0f / 20) + 100.0f / 28'800, 1e-5);
}

// A microphone that is muted or at "Kapalı" is cut from the programme, so what it still picks up
// does not lower the video either; one that is on ducks, from its own (pre-gain) level. Muting it
// while the duck is held lets the video rise again.
TEST(SesMikseri, KapaliMikrofonKismaz) {
    struct Durum {
        float kazanc_db;
        bool sessiz;
        bool kisar;
    } durumlar[] = {{0, false, true}, {-59, false, true}, {0, true, false}, {-60, false, false}, {-70, false, false}};
    for (const auto& d : durumlar) {
        MikserAyarlari s;
        s.kisma_acik = true;
        s.kisma_db = -20;
        s.mikrofon_kazanc_db = d.kazanc_db;
        s.mikrofon_sessiz = d.sessiz;
        MikserDurumu st;
        std::vector<float> m = sabit(9'600, 0.3f);  // 0.1 s of speech
        std::vector<float> v = sabit(9'600, 0.5f);
        karistir(m, std::span<const float>(v), s, st);
        EXPECT_EQ(st.kisma_kazanci < 1.0f, d.kisar) << d.kazanc_db << " dB, muted " << d.sessiz;
        if (!d.kisar) EXPECT_FLOAT_EQ(m.back(), 0.5f) << "the video as it is, and nothing of the microphone";
        else EXPECT_NEAR(st.kisma_kazanci, 0.1f, 1e-6);
    }
    MikserAyarlari s;
    s.kisma_acik = true;
    MikserDurumu st;
    std::vector<float> m = sabit(9'600, 0.3f);
    std::vector<float> v = sabit(9'600, 0.5f);
    karistir(m, std::span<const float>(v), s, st);
    ASSERT_LT(st.kisma_kazanci, 1.0f);
    s.mikrofon_sessiz = true;
    m = sabit(2 * 100, 0.3f);
    v = sabit(2 * 100, 0.5f);
    karistir(m, std::span<const float>(v), s, st);
    EXPECT_NEAR(st.kisma_kazanci, std::pow(10.0f, -12.0f / 20) + 100.0f / 28'800, 1e-5) << "rising, not held";
}

TEST(SesMikseri, KismaDuzeyiSinirlari) {
    struct Durum {
        float ayar, etkin;
    } durumlar[] = {{-40, -30}, {-1, -3}, {NAN, -12}, {INFINITY, -12}, {-20, -20}};
    for (const auto& d : durumlar) {
        MikserAyarlari s;
        s.kisma_acik = true;
        s.kisma_db = d.ayar;
        MikserDurumu st;
        std::vector<float> m = sabit(40'000, 0.5f);  // long enough to reach the target
        std::vector<float> v = sabit(40'000, 0.5f);
        karistir(m, std::span<const float>(v), s, st);
        EXPECT_NEAR(st.kisma_kazanci, std::pow(10.0f, d.etkin / 20), 1e-6) << d.ayar;
    }
}

TEST(SesMikseri, ToplamaVeUzunluklar) {
    MikserAyarlari s;
    s.video_kazanc_db = -6;
    MikserDurumu st;
    std::vector<float> m = {0.1f, 0.1f, 0.1f, 0.1f};
    std::vector<float> v = {0.2f, 0.2f, 0.2f, 0.2f, 0.9f, 0.9f};  // longer: only len(m) counts
    karistir(m, std::span<const float>(v), s, st);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NEAR(m[3], 0.1f + 0.2f * std::pow(10.0f, -6.0f / 20), 1e-6);
    std::vector<float> kisa = {0.3f, 0.3f};  // shorter video: silence beyond its end
    m = {0.1f, 0.1f, 0.1f, 0.1f};
    s.video_sessiz = false;
    s.video_kazanc_db = 0;
    karistir(m, std::span<const float>(kisa), s, st);
    EXPECT_NEAR(m[0], 0.4f, 1e-6);
    EXPECT_NEAR(m[2], 0.1f, 1e-6);
    s.mikrofon_kazanc_db = -60;  // microphone off
    m = {0.1f, 0.1f};
    karistir(m, std::span<const float>(kisa), s, st);
    EXPECT_NEAR(m[0], 0.3f, 1e-6);
}

TEST(SesMikseri, SeviyeMetni) {
    struct Durum {
        float db;
        const char* metin;
    } durumlar[] = {
        {-60, "Kapalı"}, {-80, "Kapalı"}, {0.4f, "0 dB"}, {-0.4f, "0 dB"}, {NAN, "0 dB"},
        {-6, "\u22126 dB"}, {5.6f, "+6 dB"}, {20, "+12 dB"}, {-59.6f, "\u221260 dB"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(seviye_metni(d.db), d.metin) << d.db;
}

TEST(SesMikseri, KirikAyarKilidiVarsayilanlar) {
    auto p = yeni_paylasilan_ayarlar();
    {
        auto e = p->kilitle();
        e->ana_kazanc_db = -6;
    }
    EXPECT_EQ(ayarlari_oku(*p).ana_kazanc_db, -6.0f);
    p->kir();
    const MikserAyarlari v = ayarlari_oku(*p);
    EXPECT_EQ(v.ana_kazanc_db, 0.0f);
    EXPECT_EQ(v.kisma_db, -12.0f);
    EXPECT_FALSE(v.kisma_acik);
}

}  // namespace
}  // namespace ses_mikseri
