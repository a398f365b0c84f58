// Why a scene cannot go on air: empty rosters, no starters, boards the source has not given.
#include <gtest/gtest.h>

#include "uygulama/src/mac/sahne_engeli.h"

using namespace mac;

TEST(SahneEngeli, SahneTurlerineGore) {
    MacDurumu m;
    Oyuncu yedek;
    yedek.ad = "Yedek";
    yedek.yedek = 1;
    m.ev.kadro = {yedek};
    m.puan_tablosu.hal = TabloHali::Yuklendi;
    m.gol_krallari.hal = TabloHali::Alinamadi;
    struct Durum {
        SahneTuru tur;
        uint8_t taraf;
        std::optional<std::string> engel;
    };
    const Durum durumlar[] = {
        {SahneTuru::Kadro, 0, std::nullopt},
        {SahneTuru::Kadro, 1, "Bu takımın kadrosu girilmemiş."},
        {SahneTuru::Kadro, 3, "Bu takımın kadrosu girilmemiş."},  // bit 0 picks the away side
        {SahneTuru::Dizilis, 0, "Bu takımın ilk on biri girilmemiş."},
        {SahneTuru::PuanDurumu, 0, "Bu turnuvada henüz tablo yok."},  // loaded without rows
        {SahneTuru::GolKralligi, 0, "Tablo alınamadı; birkaç dakika içinde kendiliğinden yeniden istenir."},
        {SahneTuru::MacOnu, 1, std::nullopt},
        {SahneTuru::SkorKarti, 0, std::nullopt},
        {SahneTuru::Istatistik, 0, std::nullopt},
    };
    for (const auto& d : durumlar) EXPECT_EQ(sahne_engeli(d.tur, d.taraf, m), d.engel) << int(d.tur) << "/" << int(d.taraf);

    m.ev.kadro[0].yedek = 0;
    EXPECT_EQ(sahne_engeli(SahneTuru::Dizilis, 0, m), std::nullopt);
    m.puan_tablosu.tablo.satirlar.push_back({});
    EXPECT_EQ(sahne_engeli(SahneTuru::PuanDurumu, 0, m), std::nullopt);
    m.puan_tablosu.hal = TabloHali::HenuzYok;
    EXPECT_EQ(sahne_engeli(SahneTuru::PuanDurumu, 0, m), "Bu turnuvada henüz tablo yok.");
    m.puan_tablosu.hal = TabloHali::Kullanilamaz;
    EXPECT_EQ(sahne_engeli(SahneTuru::PuanDurumu, 0, m), "Yalnız bağlı bir veri kaynağının turnuva maçında.");
}
