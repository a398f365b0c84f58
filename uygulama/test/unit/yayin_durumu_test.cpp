// The operator's stream state under the media line's events: phases, rate windows, rows, summary,
// and the destination states' text form.
#include <gtest/gtest.h>

#include "uygulama/src/canli/yayin_durumu.h"

namespace {

using namespace std::chrono_literals;
using hat::YayinOlayi;
using yayin::Ani;

const Ani T0 = Ani{} + 1000s;

yayin::YayinDurumu canli(Ani t = T0) {
    yayin::YayinDurumu d;
    EXPECT_TRUE(d.baglanmaya_basla());
    d.hedefleri_kur({{0, "Kanal 1"}, {7, "Kanal 2"}});
    yayin::olayi_isle(d, {YayinOlayi::Basladi{}}, t);
    return d;
}

TEST(YayinDurumu, BaglanmayaBaslaYalnizBostaykenVeHataYalnizBosta) {
    yayin::YayinDurumu d;
    d.hata_yaz("eski");
    d.ozet = "önceki";
    EXPECT_TRUE(d.baglanmaya_basla());
    EXPECT_FALSE(d.mesaj);
    EXPECT_FALSE(d.ozet);
    EXPECT_FALSE(d.baglanmaya_basla());
    d.hata_yaz("yok sayılır");
    EXPECT_FALSE(d.mesaj);
    auto c = canli();
    EXPECT_FALSE(c.baglanmaya_basla());
    c.asama = yayin::Kapaniyor{};
    EXPECT_FALSE(c.baglanmaya_basla());
    EXPECT_EQ(yayin::durum_yazisi(c, T0), "Yayın kapatılıyor…");
    EXPECT_EQ(yayin::durum_yazisi(yayin::YayinDurumu{}, T0), std::nullopt);
}

TEST(YayinDurumu, BitHiziPencereleri) {
    struct Adim {
        std::chrono::milliseconds t;
        uint64_t bayt;
        std::optional<uint32_t> hiz;  // after the event
    };
    const std::vector<Adim> adimlar = {
        {0ms, 0, std::nullopt},
        {1000ms, 750'000, 6'000'000},         // 750 000 bytes in 1 s
        {1000ms, 800'000, 6'000'000},         // the same instant: no new rate, window moves
        {1200ms, 900'000, 6'000'000},         // 200 ms: too short, still moves
        {2200ms, 1'025'000, 1'000'000},
        {2500ms, 1'000'000, 0},               // fewer bytes: no difference for the whole stream
        {3500ms, 1'000'000 + 600'000'000, 4'294'967'295u},  // capped
    };
    auto d = canli();
    for (const auto& a : adimlar) {
        yayin::olayi_isle(d, {YayinOlayi::Toplamlar{10, 1, a.bayt}}, T0 + a.t);
        const auto& y = std::get<yayin::Yayinda>(d.asama);
        EXPECT_EQ(y.bit_hizi, a.hiz) << a.t.count();
        EXPECT_EQ(y.son_bayt, a.bayt);
    }
    // Reconnecting clears the rate; the next totals only measure, the one after gives a rate.
    yayin::olayi_isle(d, {YayinOlayi::YenidenBaglaniyor{2}}, T0 + 4s);
    auto& y = std::get<yayin::Yayinda>(d.asama);
    EXPECT_EQ(y.yeniden_deneme, 2u);
    EXPECT_FALSE(y.bit_hizi);
    yayin::olayi_isle(d, {YayinOlayi::Toplamlar{10, 1, 0}}, T0 + 5s);
    EXPECT_FALSE(std::get<yayin::Yayinda>(d.asama).bit_hizi);
    yayin::olayi_isle(d, {YayinOlayi::Toplamlar{10, 1, 125'000}}, T0 + 6s);
    EXPECT_EQ(std::get<yayin::Yayinda>(d.asama).bit_hizi, 1'000'000u);
    // Started again while live: the retry goes, the start time stays.
    yayin::olayi_isle(d, {YayinOlayi::Basladi{}}, T0 + 7s);
    EXPECT_FALSE(std::get<yayin::Yayinda>(d.asama).yeniden_deneme);
    EXPECT_EQ(std::get<yayin::Yayinda>(d.asama).baslangic, T0);
    EXPECT_EQ(yayin::durum_yazisi(d, T0 + 307s), "05:07");
}

TEST(YayinDurumu, HedefSatirlari) {
    auto d = canli();
    yayin::olayi_isle(d, {YayinOlayi::HedefDurumu{{hat::BaglantiDurumu::Bagli{}}, 7}}, T0);
    EXPECT_TRUE(std::holds_alternative<hat::BaglantiDurumu::Bagli>(d.hedefler[1].durum.deger));
    yayin::olayi_isle(d, {YayinOlayi::HedefToplamlari{3, 1000, 7, 42}}, T0);
    yayin::olayi_isle(d, {YayinOlayi::HedefToplamlari{4, 1000 + 250'000, 7, 50}}, T0 + 1s);
    EXPECT_EQ(d.hedefler[1].bit_hizi, 2'000'000u);
    EXPECT_EQ(d.hedefler[1].atilan, 4u);
    EXPECT_EQ(d.hedefler[1].kuyruk, 50);
    yayin::olayi_isle(d, {YayinOlayi::HedefToplamlari{4, 10, 7, 50}}, T0 + 2s);  // fewer bytes: no new rate
    EXPECT_EQ(d.hedefler[1].bit_hizi, 2'000'000u);
    yayin::olayi_isle(d, {YayinOlayi::HedefDurumu{{hat::BaglantiDurumu::Bagli{}}, 99}}, T0);  // no row: dropped
    yayin::olayi_isle(d, {YayinOlayi::HedefDurumu{{hat::BaglantiDurumu::Dustu{"Sunucu bağlantıyı kapattı"}}, 7}}, T0);
    EXPECT_EQ(d.mesaj, "Kanal 2: Sunucu bağlantıyı kapattı");
    EXPECT_TRUE(d.hedef_dustu);
    yayin::olayi_isle(d, {YayinOlayi::BitHiziDegisti{1, 500'000, 2'000'000}}, T0);
    EXPECT_FALSE(d.uyarlama);
    yayin::olayi_isle(d, {YayinOlayi::BitHiziDegisti{0, 1'400'000, 2'000'000}}, T0);
    EXPECT_EQ(d.uyarlama, (std::pair<uint32_t, uint32_t>{1'400'000, 2'000'000}));
}

TEST(YayinDurumu, OzetVeHata) {
    struct Durum {
        std::chrono::seconds sure;
        bool satirli;
        uint64_t atilan;
        std::string ozet;
    };
    const std::vector<Durum> durumlar = {
        {725s, true, 3, "Yayın tamamlandı: 12:05 · Kanal 1 + Kanal 2 · 3 kare gitmedi"},
        {3599s, false, 0, "Yayın tamamlandı: 59:59"},
        {3600s, false, 0, "Yayın tamamlandı: 1:00:00"},
        {3907s, true, 0, "Yayın tamamlandı: 1:05:07 · Kanal 1 + Kanal 2"},
    };
    for (const auto& c : durumlar) {
        auto d = canli();
        if (!c.satirli) d.hedefler.clear();
        yayin::olayi_isle(d, {YayinOlayi::Bitti{100, c.atilan, 5}}, T0 + c.sure);
        EXPECT_EQ(d.ozet, c.ozet);
        EXPECT_TRUE(std::holds_alternative<yayin::Bosta>(d.asama));
        EXPECT_TRUE(d.hedefler.empty());
        EXPECT_FALSE(d.ozet_baslangici);
    }
    // Never live: the old summary stays.
    yayin::YayinDurumu d;
    d.ozet = "eski";
    d.asama = yayin::Kapaniyor{};
    yayin::olayi_isle(d, {YayinOlayi::Bitti{0, 0, 0}}, T0);
    EXPECT_EQ(d.ozet, "eski");
    // An error with an empty text leaves an empty (present) message and keeps the summary.
    auto h = canli();
    h.ozet = "özet";
    h.hedef_dustu = true;
    yayin::olayi_isle(h, {YayinOlayi::HataylaBitti{""}}, T0);
    EXPECT_EQ(h.mesaj, "");
    EXPECT_EQ(h.ozet, "özet");
    EXPECT_FALSE(h.hedef_dustu);
    EXPECT_TRUE(std::holds_alternative<yayin::Bosta>(h.asama));
}

TEST(YayinDurumu, BaglantiMetni) {
    using B = hat::BaglantiDurumu;
    const std::vector<std::pair<B, std::string>> durumlar = {
        {{B::Baglaniyor{}}, "Baglaniyor"},
        {{B::Bagli{}}, "Bagli"},
        {{B::YenidenBaglaniyor{3}}, "YenidenBaglaniyor(3)"},
        {{B::YenidenBaglaniyor{2, "meşgul \"x\""}}, "YenidenBaglaniyor(2, \"meşgul \\\"x\\\"\")"},
        {{B::Dustu{"Sunucu \"hayır\" dedi"}}, "Dustu(\"Sunucu \\\"hayır\\\" dedi\")"},
        {{B::Dustu{"a\\b\nc\td\r"}}, "Dustu(\"a\\\\b\\nc\\td\\r\")"},
        {{B::Dustu{std::string("x\0y\x01", 4)}}, "Dustu(\"x\\0y\\u{1}\")"},
    };
    for (const auto& [b, m] : durumlar) EXPECT_EQ(yayin::baglanti_metni(b), m);
}

}  // namespace
