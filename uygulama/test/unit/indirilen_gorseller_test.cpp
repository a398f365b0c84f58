// The frame's bookkeeping of downloaded match pictures, on bare channels (no downloader threads)
// and a registry without a GPU: the wanted list's order and bound, requests made once, answers
// registered or given up, one retry after a transport failure, and forgetting what is not wanted.
#include <gtest/gtest.h>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/indirilen_gorseller.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"
#include "uygulama/src/kabuk/kare/mac_adimi.h"
#include "uygulama/test/unit/sahte_gorsel_kaydi.h"

namespace {

// The downloaders' two ends, with the far ends kept by the test.
struct Kanallar {
    GorselIndiriciler indiriciler;
    kanal::Alici<std::string> istekler;
    kanal::Gonderici<GorselSonucu> sonuclar;
    Kanallar() {
        auto [ig, ia] = kanal::sinirsiz<std::string>();
        auto [sg, sa] = kanal::sinirsiz<GorselSonucu>();
        indiriciler.istekler = std::move(ig);
        indiriciler.sonuclar = std::move(sa);
        istekler = std::move(ia);
        sonuclar = std::move(sg);
    }
    std::vector<std::string> istenenler() {
        std::vector<std::string> v;
        while (auto a = istekler.dene_al()) v.push_back(*a);
        return v;
    }
};

TEST(IndirilenGorseller, IstenenListeSirasiTekrarsizVeSinirli) {
    mac::MacDurumu m;
    m.turnuva_logosu = "https://c/logo";
    m.ev.arma = "https://c/ev";
    m.deplasman.arma = "yerel:arma-dep.png";
    m.olaylar = {{.oyuncu_foto = "https://c/o2"}, {.oyuncu_foto = "https://c/ev"}, {}};
    m.ev.kadro = {{.foto = "https://c/yedek-ev", .yedek = 1}, {.foto = "https://c/o1"}, {.kimlik = "fotosuz"}};
    m.deplasman.kadro = {{.foto = "https://c/yedek-dep", .yedek = 1}, {.foto = "https://c/o2"}};
    EXPECT_EQ(istenen_gorseller(m), (std::vector<std::string>{"https://c/logo", "https://c/ev", "https://c/o2",
                                                               "https://c/o1", "https://c/yedek-ev",
                                                               "https://c/yedek-dep"}));
    mac::MacDurumu kalabalik;
    for (int i = 0; i < 120; ++i)
        kalabalik.ev.kadro.push_back({.foto = "https://c/" + std::to_string(i), .yedek = uint8_t(i % 2)});
    const auto liste = istenen_gorseller(kalabalik);
    ASSERT_EQ(liste.size(), AZAMI_ISTENEN_GORSEL);
    EXPECT_EQ(liste[0], "https://c/0");
    EXPECT_EQ(liste[59], "https://c/118");  // the 60 starters first
    EXPECT_EQ(liste[60], "https://c/1");
}

TEST(IndirilenGorseller, IstekSonucKayitVeUnutma) {
    Kanallar k;
    auto kayit = sahte_gorsel_kaydi();
    IndirilenGorseller indirilen;
    const std::vector<std::string> istenen = {"a", "b", "c", "d"};
    indirmeleri_esle(indirilen, istenen, k.indiriciler, &kayit);
    EXPECT_EQ(k.istenenler(), istenen);
    indirmeleri_esle(indirilen, istenen, k.indiriciler, &kayit);
    EXPECT_TRUE(k.istenenler().empty()) << "asked once only";

    ASSERT_TRUE(k.sonuclar.gonder({"a", yakalama::CozulmusGorsel{2, 1, std::vector<uint8_t>(8, 9)}}));
    ASSERT_TRUE(k.sonuclar.gonder({"b", GorselIndirmeHatasi{1, 404}}));
    ASSERT_TRUE(k.sonuclar.gonder({"c", GorselIndirmeHatasi{0, 0}}));
    ASSERT_TRUE(k.sonuclar.gonder({"yabanci", yakalama::CozulmusGorsel{1, 1, std::vector<uint8_t>(4, 1)}}));
    ASSERT_TRUE(k.sonuclar.gonder({"d", GorselIndirmeHatasi{3, 0}}));
    indirmeleri_esle(indirilen, istenen, k.indiriciler, &kayit);
    ASSERT_TRUE(kayit.adla_bul("a"));
    EXPECT_EQ(kayit.adla_bul("a")->genislik, 2u);
    EXPECT_FALSE(kayit.adla_bul("yabanci")) << "an answer nobody waits for is dropped";
    EXPECT_EQ(indirilen.at("a").durum, GorselIndirmeDurumu::Yuklendi);
    EXPECT_EQ(indirilen.at("b").durum, GorselIndirmeDurumu::Birakildi);
    EXPECT_EQ(indirilen.at("d").durum, GorselIndirmeDurumu::Birakildi);
    EXPECT_EQ(indirilen.at("c").durum, GorselIndirmeDurumu::Istendi);
    EXPECT_EQ(indirilen.at("c").istek_sayisi, 2);
    EXPECT_EQ(k.istenenler(), std::vector<std::string>{"c"}) << "one retry after a transport failure";
    ASSERT_TRUE(k.sonuclar.gonder({"c", GorselIndirmeHatasi{0, 0}}));
    ASSERT_TRUE(k.sonuclar.gonder({"a", GorselIndirmeHatasi{0, 0}}));  // late: "a" is loaded already
    indirmeleri_esle(indirilen, istenen, k.indiriciler, &kayit);
    EXPECT_EQ(indirilen.at("c").durum, GorselIndirmeDurumu::Birakildi);
    EXPECT_TRUE(k.istenenler().empty()) << "never a third time";
    EXPECT_EQ(indirilen.at("a").durum, GorselIndirmeDurumu::Yuklendi);

    // No match: everything is forgotten and unregistered; when it comes back it starts again.
    indirmeleri_esle(indirilen, {}, k.indiriciler, &kayit);
    EXPECT_TRUE(indirilen.empty());
    EXPECT_FALSE(kayit.adla_bul("a"));
    indirmeleri_esle(indirilen, {"a"}, k.indiriciler, &kayit);
    EXPECT_EQ(k.istenenler(), std::vector<std::string>{"a"});
    EXPECT_EQ(indirilen.at("a").istek_sayisi, 1);
}

// Through the frame's match step: the crest of the open server match is asked for and, once it
// came, found by the painters under the address the match gives; closing the match forgets it.
TEST(IndirilenGorseller, MacAdimiSunucuMacininArmasiniKaydeder) {
    UygulamaDurumu d;
    d.veri_kaynagi = VeriKaynagi::Ortak;
    d.baglantilar = {Baglanti{.saglayici = "KORVATEK"}};
    d.yayin_gorselleri.emplace(sahte_gorsel_kaydi());
    Kanallar k;
    d.gorsel_indiriciler.istekler = k.indiriciler.istekler;
    d.gorsel_indiriciler.sonuclar = std::move(k.indiriciler.sonuclar);
    mac::konsol_ac(d.mac_konsolu, "m1", "Lig");
    mac::MacDurumu m;
    m.ev.arma = "https://c/uploads/arma.png";
    m.deplasman.arma = "yerel:arma.png";
    d.mac_konsolu.konsol->durum = m;
    const auto t0 = std::chrono::steady_clock::time_point{} + std::chrono::seconds(1000);

    kare::mac_isle(d, t0);
    EXPECT_EQ(k.istenenler(), std::vector<std::string>{"https://c/uploads/arma.png"});
    ASSERT_TRUE(k.sonuclar.gonder({"https://c/uploads/arma.png", yakalama::CozulmusGorsel{4, 2, std::vector<uint8_t>(32, 7)}}));
    kare::mac_isle(d, t0);
    const auto doku = d.yayin_gorselleri->adla_bul(d.mac_konsolu.konsol->durum->ev.arma);
    ASSERT_TRUE(doku);
    EXPECT_EQ(doku->genislik, 4u);

    d.mac_konsolu.konsol.reset();
    kare::mac_isle(d, t0);
    EXPECT_FALSE(d.yayin_gorselleri->adla_bul("https://c/uploads/arma.png"));
    EXPECT_TRUE(d.indirilen_gorseller.empty());
}

}  // namespace
