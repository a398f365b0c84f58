#include <gtest/gtest.h>

#include <cmath>

#include "uygulama/src/hat/yayin_denetimi.h"
#include "uygulama/src/hat/yayin_sesi.h"

namespace {

constexpr int64_t SN = 1'000'000'000;

// The delay with no refusal seen before, at time 0.
std::optional<uint32_t> gecikme(const YayinHatasi& h, bool bir_kez_baglandi, uint32_t deneme) {
    std::optional<int64_t> ilk_red;
    return hat::yeniden_baglanma_gecikmesi_sn(h, bir_kez_baglandi, deneme, ilk_red, 0);
}

TEST(YenidenBaglanma, TakvimVeDusme) {
    const YayinHatasi io = YayinHatasi::io(ag::IoTuru::Diger);
    const uint32_t beklenen[] = {1, 2, 4, 8, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    for (uint32_t d = 0; d < 20; ++d) EXPECT_EQ(gecikme(io, true, d), beklenen[d]) << d;
    EXPECT_EQ(gecikme(io, true, 20), std::nullopt);  // the 21st failure drops
    EXPECT_EQ(gecikme(io, false, 0), std::nullopt);  // never connected
    EXPECT_EQ(gecikme(YayinHatasi::kapandi(), true, 0), 1u);
    EXPECT_EQ(gecikme(YayinHatasi::zaman_asimi(3), true, 3), 8u);
    for (const auto& son : {YayinHatasi::reddedildi("NetStream.Publish.BadName"), YayinHatasi::beklenmeyen("x"),
                            YayinHatasi::tls(YayinHatasi::TlsTuru::Sertifika)})
        EXPECT_EQ(gecikme(son, true, 0), std::nullopt);
}

// A refusal of the new publish while a destination that was live reconnects (the server still holds
// the broken connection) is tried again on the same schedule, for a bounded time from the first
// refusal; at the first connection, while live, and for other refusals it stays final.
TEST(YenidenBaglanma, YeniYayinReddiSureliDenenir) {
    struct Durum {
        const char* ne;
        YayinHatasi hata;
        bool bir_kez_baglandi;
        uint32_t deneme;
        std::optional<int64_t> ilk_red;
        int64_t simdi;
        std::optional<uint32_t> beklenen;
    };
    const auto red = YayinHatasi::reddedildi;
    const Durum durumlar[] = {
        {"rtmp zaten yayında", red("NetStream.Publish.BadName"), true, 1, std::nullopt, 7 * SN, 2u},
        {"rtmp yayın reddi", red("NetStream.Publish.Denied"), true, 3, std::nullopt, 7 * SN, 8u},
        {"srt meşgul", red("SRT.Ret.1503"), true, 1, std::nullopt, 7 * SN, 2u},
        {"srt 3", red("SRT.Ret.3"), true, 2, std::nullopt, 7 * SN, 4u},
        {"srt 5", red("SRT.Ret.5"), true, 4, std::nullopt, 7 * SN, 15u},
        {"süre içinde", red("SRT.Ret.1503"), true, 9, 10 * SN, 129 * SN, 15u},
        {"süre doldu", red("SRT.Ret.1503"), true, 10, 10 * SN, 130 * SN, std::nullopt},
        {"20 deneme", red("NetStream.Publish.BadName"), true, 20, 10 * SN, 20 * SN, std::nullopt},
        {"ilk bağlantı", red("NetStream.Publish.BadName"), false, 0, std::nullopt, 0, std::nullopt},
        {"yayındayken", red("NetStream.Publish.BadName"), true, 0, std::nullopt, 0, std::nullopt},
        {"srt parola", red("SRT.Ret.10"), true, 1, std::nullopt, 0, std::nullopt},
        {"srt akış kimliği", red("SRT.Ret.1403"), true, 1, std::nullopt, 0, std::nullopt},
        {"bağlantı reddi", red("NetConnection.Connect.Rejected"), true, 1, std::nullopt, 0, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        std::optional<int64_t> ilk_red = d.ilk_red;
        EXPECT_EQ(hat::yeniden_baglanma_gecikmesi_sn(d.hata, d.bir_kez_baglandi, d.deneme, ilk_red, d.simdi),
                  d.beklenen);
        // The first refusal that is tried again starts the bound.
        if (d.beklenen && !d.ilk_red) {
            EXPECT_EQ(ilk_red, d.simdi);
        }
    }
}

TEST(BitHizi, DolulukDusururSakinlikArtirir) {
    const uint32_t azami = 4'000'000;
    auto d = hat::bit_hizi_denetimi(azami);
    std::vector<uint32_t> dususler;
    int64_t t = 0;
    for (int i = 0; i < 40; ++i, t += SN)
        if (auto y = hat::bit_hizini_denetle(d, 0.6, 0, 0, t)) dususler.push_back(*y);
    // −30 % at most every 2 s, down to the floor max(azami / 8, 300 000).
    ASSERT_GE(dususler.size(), 6u);
    EXPECT_EQ(dususler[0], 2'800'000u);
    EXPECT_EQ(dususler[1], 1'960'000u);
    EXPECT_EQ(dususler.back(), 500'000u);
    EXPECT_EQ(d.simdiki, 500'000u);
    // Ten calm checks below 10 % add a tenth of the maximum.
    std::vector<uint32_t> artislar;
    for (int i = 0; i < 31; ++i, t += SN)  // the first calm check still sees the queue draining
        if (auto y = hat::bit_hizini_denetle(d, 0.02, 0, 0, t)) artislar.push_back(*y);
    ASSERT_EQ(artislar.size(), 3u);
    EXPECT_EQ(artislar[0], 900'000u);
    EXPECT_EQ(artislar[2], 1'700'000u);
    // At most one check per second.
    EXPECT_EQ(hat::bit_hizini_denetle(d, 0.9, 0, 0, t - SN / 2), std::nullopt);
    // A small configured rate has itself as the floor.
    auto k = hat::bit_hizi_denetimi(200'000);
    EXPECT_EQ(hat::bit_hizini_denetle(k, 0.9, 0, 0, 0), std::nullopt);
}

TEST(BitHizi, OlculenHizHedefiSinirlar) {
    auto d = hat::bit_hizi_denetimi(6'000'000);
    EXPECT_EQ(hat::bit_hizini_denetle(d, 0.0, 0, 0, 0), std::nullopt);
    // 250 000 bytes in 1 s = 2 Mbit/s measured; dropped packets grew: target min(4.2 M, 1.6 M).
    EXPECT_EQ(hat::bit_hizini_denetle(d, 0.1, 3, 250'000, SN), 1'600'000u);
}

TEST(YayinSesi, Pcm16YuvarlamaVeAacZamanlari) {
    EXPECT_EQ(hat::pcm16(0.5f), 16384);
    EXPECT_EQ(hat::pcm16(-0.5f), -16384);
    EXPECT_EQ(hat::pcm16(2.0f), 32767);
    EXPECT_EQ(hat::pcm16(-2.0f), -32767);
    EXPECT_EQ(hat::pcm16(NAN), 0);
    auto k = hat::ses_kodlayicisini_ac();
    ASSERT_TRUE(k.tamam()) << k.hata();
    hat::YayinSesDurumu d;
    std::vector<hat::AacKaresi> kareler;
    for (uint64_t t = 33'333; t <= 1'000'000; t += 33'333) {
        auto blok = hat::program_ses_blogu(d, 0, t, true, nullptr, 2, {});
        auto r = hat::sesi_kodla(*k, d, blok);
        ASSERT_TRUE(r.tamam()) << r.hata();
        for (auto& a : *r) kareler.push_back(std::move(a));
    }
    ASSERT_GE(kareler.size(), 5u);
    EXPECT_EQ(kareler[4].ms, 85u);  // ⌊4 × 1024 × 1000 ÷ 48 000⌋
    EXPECT_EQ(d.uretilen, 47'999u);
}

TEST(YayinSesi, MikrofonBlogununSiniri) {
    hat::YayinSesDurumu d;
    d.bekleyen_mikrofon.assign(2 * 30'000, 0.25f);
    // Due 0 at t = 0: at most 0.5 s (24 000 frames) ahead is taken.
    auto b = hat::mikrofon_ses_blogu(d, 0);
    EXPECT_EQ(b.size(), 2u * 24'000);
    EXPECT_TRUE(d.bekleyen_mikrofon.empty());
    // 1 s due, nothing produced, nothing pending: silence back to 0.1 s behind.
    auto c = hat::mikrofon_ses_blogu(d, 1'000'000);
    EXPECT_EQ(c.size(), 2u * (48'000 - 4'800));
}

}  // namespace
