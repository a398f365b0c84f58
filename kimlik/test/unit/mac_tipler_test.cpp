#include "kimlik/mac/tipler.h"

#include <gtest/gtest.h>

#include <climits>

#include "ortak/ceviri.h"

namespace {

using namespace std::chrono_literals;

TEST(MacRengi, PaketBayragiEnAltBaytta) {
    EXPECT_EQ(mac::MacRengi{}.paketle(), 0u);
    EXPECT_EQ(mac::MacRengi::rgb(0x12, 0x34, 0x56).paketle(), 0x56341201u);
    EXPECT_EQ(mac::MacRengi::paketten(0x56341201u), mac::MacRengi::rgb(0x12, 0x34, 0x56));
    // Without the flag the colour bytes mean nothing.
    EXPECT_EQ(mac::MacRengi::paketten(0x56341200u), mac::MacRengi{});
}

TEST(MacRengi, MurekkepParlaklikEsigi) {
    struct Durum {
        mac::MacRengi renk;
        mac::MacRengi murekkep;
    } durumlar[] = {
        {mac::MacRengi::rgb(255, 255, 0), mac::MacRengi::rgb(0, 0, 0)},
        {mac::MacRengi::rgb(0, 0, 255), mac::MacRengi::rgb(255, 255, 255)},
        {mac::MacRengi::rgb(128, 128, 128), mac::MacRengi::rgb(255, 255, 255)},
        {mac::MacRengi::rgb(0, 0, 128), mac::MacRengi::rgb(255, 255, 255)},
        {mac::MacRengi::rgb(0, 240, 80), mac::MacRengi::rgb(255, 255, 255)},  // exactly 150000
        {mac::MacRengi::rgb(1, 240, 80), mac::MacRengi::rgb(0, 0, 0)},
        {mac::MacRengi::rgb(0, 0, 0), mac::MacRengi::rgb(255, 255, 255)},
        {mac::MacRengi{}, mac::MacRengi{}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(mac::murekkep_rengi(d.renk), d.murekkep) << d.renk.paketle();
}

TEST(OlayTuru, BaytBicimiIkiYondeBirebir) {
    for (uint8_t b : {0, 1, 2, 3, 4, 6}) {
        auto tur = mac::olay_turu_bayttan(b);
        ASSERT_TRUE(tur) << int(b);
        EXPECT_EQ(mac::olay_turu_bayti(tur), b);
    }
    for (uint8_t b : {5, 7, 8, 255}) EXPECT_FALSE(mac::olay_turu_bayttan(b)) << int(b);
    EXPECT_EQ(mac::olay_turu_bayti(std::nullopt), 7);
    EXPECT_EQ(mac::olay_turu_bayttan(2), mac::OlayTuru::kart_olayi(mac::KartTuru::IkinciSari));
}

TEST(MacEtiketleri, DevreVeOlayAdlari) {
    EXPECT_EQ(mac::devre_adi(mac::Devre::Baslamadi), "BAŞLAMADI");
    EXPECT_EQ(mac::devre_adi(mac::Devre::DevreArasi), "DEVRE ARASI");
    EXPECT_EQ(mac::devre_adi(mac::Devre::Bitti), "MAÇ SONU");
    EXPECT_EQ(mac::olay_turu_adi(mac::OlayTuru::kendi_kalesine()), "Kendi kalesine gol");
    EXPECT_EQ(mac::olay_turu_adi(mac::OlayTuru::kart_olayi(mac::KartTuru::Kirmizi)), "Kırmızı kart");
    EXPECT_EQ(mac::olay_turu_adi(mac::OlayTuru::kart_olayi(mac::KartTuru::IkinciSari)), "İkinci sarı");
    ceviri::DIL = 1;
    EXPECT_EQ(mac::devre_adi(mac::Devre::Diger), "—");
    ceviri::DIL = 0;
}

TEST(MacAramalari, KadrodanAdVeOlayTakimi) {
    std::vector<mac::Oyuncu> kadro{{.kimlik = "a1", .ad = "Ali"}, {.kimlik = "A1", .ad = "Veli"}};
    EXPECT_EQ(mac::kadrodan_oyuncu_adi(kadro, "A1"), "Veli");
    EXPECT_EQ(mac::kadrodan_oyuncu_adi(kadro, "a2"), "?");
    EXPECT_EQ(mac::kadrodan_oyuncu_adi({}, "a1"), "?");

    mac::MacDurumu m;
    EXPECT_EQ(mac::olay_takimi(m, 0), &m.ev);
    EXPECT_EQ(mac::olay_takimi(m, 1), &m.deplasman);
    EXPECT_EQ(mac::olay_takimi(m, 2), nullptr);
    EXPECT_EQ(mac::olay_takimi(m, 255), nullptr);
}

TEST(SaatReferansi, SimdiReferansinTabaninda) {
    const auto t0 = std::chrono::steady_clock::time_point(100s);
    EXPECT_EQ(mac::referans_simdisi({5000, t0}, t0 + 1500ms + 999us), 6500);
    EXPECT_EQ(mac::referans_simdisi({5000, t0}, t0 - 10s), 5000);  // an instant in the future
    EXPECT_EQ(mac::referans_simdisi({INT64_MAX - 10, t0}, t0 + 1s), INT64_MAX);
}

TEST(MacDurumu, KopyaKaynagindanBagimsiz) {
    auto kaynak = std::make_unique<mac::MacDurumu>();
    kaynak->ev.kadro.push_back({.kimlik = "o1", .ad = "Ali"});
    kaynak->puan_tablosu.hal = mac::TabloHali::Yuklendi;
    kaynak->puan_tablosu.tablo.satirlar.push_back({.ad = "Kartal", .deger = "30"});
    mac::MacDurumu kopya = *kaynak;
    EXPECT_EQ(kopya, *kaynak);
    kaynak->ev.kadro[0].ad = "Veli";
    kaynak->puan_tablosu.tablo.satirlar[0].ad = "Boğa";
    EXPECT_NE(kopya, *kaynak);
    kaynak.reset();
    EXPECT_EQ(kopya.ev.kadro[0].ad, "Ali");
    EXPECT_EQ(kopya.puan_tablosu.tablo.satirlar[0].ad, "Kartal");
}

}  // namespace
