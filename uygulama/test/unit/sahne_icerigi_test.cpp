// Scene content derived from a match: formations, goal lines, statistics, titles and the boards.
#include <gtest/gtest.h>

#include "uygulama/src/mac/sahne_icerigi.h"

using namespace grafik;

namespace {

mac::Oyuncu oyuncu(std::string ad, mac::Mevki mevki, std::optional<uint32_t> no = std::nullopt, uint8_t yedek = 0) {
    mac::Oyuncu o;
    o.kimlik = ad;
    o.ad = std::move(ad);
    o.mevki = mevki;
    o.forma_no = no;
    o.yedek = yedek;
    return o;
}

mac::Olay olay(std::optional<mac::OlayTuru> tur, uint8_t taraf, std::optional<std::string> oyuncu = std::nullopt,
               std::optional<uint32_t> dk = std::nullopt, std::optional<uint32_t> uzatma = std::nullopt,
               bool oneri = false) {
    mac::Olay o;
    o.tur = tur;
    o.taraf = taraf;
    o.oyuncu = std::move(oyuncu);
    o.dakika = dk;
    o.uzatma_dakikasi = uzatma;
    o.oneri = oneri;
    return o;
}

mac::MacDurumu mac_durumu() {
    mac::MacDurumu m;
    m.turnuva_adi = "Süper Lig";
    m.ev.ad = "Galatasaray";
    m.ev.kisa_ad = "GS";
    m.ev.arma = "arma:gs";
    m.ev.renk = mac::MacRengi::rgb(200, 16, 46);
    m.ev.skor = 2;
    m.deplasman.ad = "Fenerbahçe";
    m.deplasman.kisa_ad = "FB";
    m.deplasman.skor = 1;
    m.devre = mac::Devre::IkinciYari;
    return m;
}

template <typename T>
T veri(const SahneIcerigi& s) {
    EXPECT_TRUE(std::holds_alternative<T>(s.veri));
    return std::holds_alternative<T>(s.veri) ? std::get<T>(s.veri) : T{};
}

std::vector<std::string> rozetler(const std::vector<DizilisOyuncusu>& hat) {
    std::vector<std::string> r;
    for (const auto& o : hat) r.push_back(o.rozet);
    return r;
}

}  // namespace

TEST(SahneIcerigi, DizilisMetniVeHatlari) {
    using enum mac::Mevki;
    struct Durum {
        const char* ad;
        std::vector<mac::Oyuncu> kadro;
        std::string dizilis;
        std::vector<size_t> hat_boylari;
    };
    std::vector<mac::Oyuncu> dort_uc_uc = {oyuncu("K", Kaleci, 1)};
    for (int i = 0; i < 4; ++i) dort_uc_uc.push_back(oyuncu("D" + std::to_string(i), Defans, 2 + i));
    for (int i = 0; i < 2; ++i) dort_uc_uc.push_back(oyuncu("O" + std::to_string(i), OrtaSaha, 6 + i));
    dort_uc_uc.push_back(oyuncu("Rolsüz", Yok, 8));
    for (int i = 0; i < 3; ++i) dort_uc_uc.push_back(oyuncu("F" + std::to_string(i), Forvet, 9 + i));
    dort_uc_uc.push_back(oyuncu("Yedek", Forvet, 12, 1));
    std::vector<mac::Oyuncu> bes_bes;
    for (int i = 0; i < 5; ++i) bes_bes.push_back(oyuncu("O" + std::to_string(i), OrtaSaha));
    for (int i = 0; i < 5; ++i) bes_bes.push_back(oyuncu("F" + std::to_string(i), Forvet));
    const Durum durumlar[] = {
        {"a starter without a role is a midfielder", dort_uc_uc, "4-3-3", {1, 4, 3, 3}},
        {"no defenders", bes_bes, "5-5", {5, 5}},
        {"goalkeeper alone", {oyuncu("K", Kaleci, 1)}, "", {1}},
        {"bench only", {oyuncu("Y", Defans, 3, 1)}, "", {}},
        {"no roster", {}, "", {}},
    };
    for (const auto& d : durumlar) {
        auto m = mac_durumu();
        m.deplasman.kadro = d.kadro;
        const auto s = sahne_icerigini_kur(2, 1, m);
        const auto dz = veri<sahne_turu::Dizilis>(s);
        EXPECT_EQ(dz.dizilis, d.dizilis) << d.ad;
        std::vector<size_t> boylar;
        for (const auto& h : dz.hatlar) boylar.push_back(h.size());
        EXPECT_EQ(boylar, d.hat_boylari) << d.ad;
        EXPECT_EQ(dz.takim_adi, "Fenerbahçe") << d.ad;
    }
}

TEST(SahneIcerigi, DizilisHattiFormaNumarasinaGoreSiralanir) {
    using enum mac::Mevki;
    auto m = mac_durumu();
    m.ev.kadro = {oyuncu("Ahmet Can Yılmaz", Forvet, 9), oyuncu("Ali Veli", Forvet, 7), oyuncu("ismail öz", Forvet),
                  oyuncu("Hakan", Forvet, 11), oyuncu("", Forvet)};
    const auto s = sahne_icerigini_kur(2, 0, m);
    const auto dz = veri<sahne_turu::Dizilis>(s);
    ASSERT_EQ(dz.hatlar.size(), 1u);
    const auto& hat = dz.hatlar[0];
    EXPECT_EQ(rozetler(hat), (std::vector<std::string>{"7", "9", "11", "İÖ", ""}));
    EXPECT_EQ(hat[0].alt_yazi, "A. Veli");
    EXPECT_EQ(hat[1].alt_yazi, "A. Yılmaz");
    EXPECT_EQ(hat[2].alt_yazi, "Hakan");
    EXPECT_EQ(hat[3].alt_yazi, "i. öz");
    EXPECT_EQ(hat[4].alt_yazi, "");
}

TEST(SahneIcerigi, GolSatirlari) {
    using mac::OlayTuru;
    auto m = mac_durumu();
    m.olaylar = {
        olay(OlayTuru::gol(), 0, "Icardi", 12),
        olay(OlayTuru::kart_olayi(mac::KartTuru::Sari), 1, "Fred", 20),
        olay(OlayTuru::kendi_kalesine(), 1, std::nullopt, 45, 2),
        olay(OlayTuru::gol(), 1, "Dzeko", 60, std::nullopt, true),
        olay(OlayTuru::gol(), 0, "Mertens"),
    };
    const auto s = sahne_icerigini_kur(3, 0, m);
    const auto k = veri<sahne_turu::SkorKarti>(s);
    EXPECT_EQ(k.satirlar, (std::vector<SkorKartiSatiri>{{0, "12'  Icardi"}, {1, "45+2'  Gol (k.k.)"}, {0, "Mertens"}}));
    EXPECT_EQ(k.baslik, "2. YARI");
    EXPECT_EQ(k.ev_skor, 2u);
    EXPECT_EQ(k.dep_skor, 1u);
    EXPECT_EQ(k.ev_arma, std::optional<std::string>("arma:gs"));
    EXPECT_EQ(k.ev_renk, mac::MacRengi::rgb(200, 16, 46));
}

TEST(SahneIcerigi, IstatistikOnerileriSaymaz) {
    using mac::OlayTuru;
    auto m = mac_durumu();
    m.olaylar = {
        olay(OlayTuru::kart_olayi(mac::KartTuru::Sari), 0),
        olay(OlayTuru::kart_olayi(mac::KartTuru::IkinciSari), 0),
        olay(OlayTuru::kart_olayi(mac::KartTuru::Kirmizi), 1),
        olay(OlayTuru::kart_olayi(mac::KartTuru::Sari), 1, std::nullopt, std::nullopt, std::nullopt, true),
        olay(OlayTuru::degisiklik(), 2),
        olay(OlayTuru::degisiklik(), 0),
        olay(OlayTuru::gol(), 0),
    };
    const auto s = sahne_icerigini_kur(4, 0, m);
    const auto i = veri<sahne_turu::Istatistik>(s);
    EXPECT_EQ(i.satirlar[0], (IstatistikSatiri{"Gol", 2, 1}));  // the scores, not the goal events
    EXPECT_EQ(i.satirlar[1], (IstatistikSatiri{"Sarı kart", 1, 0}));
    EXPECT_EQ(i.satirlar[2], (IstatistikSatiri{"Kırmızı kart", 1, 1}));
    EXPECT_EQ(i.satirlar[3], (IstatistikSatiri{"Oyuncu değişikliği", 1, 1}));  // side 2 counts as away
    EXPECT_EQ(i.baslik, "2. YARI");
}

TEST(SahneIcerigi, UstSatirBaslikVeTablolar) {
    auto m = mac_durumu();
    EXPECT_EQ(sahne_icerigini_kur(0, 0, m).ust_satir, "Süper Lig");
    m.asama = "32. hafta";
    m.turnuva_logosu = "logo:lig";
    m.saha = "Ali Sami Yen";
    const auto once = sahne_icerigini_kur(0, 0, m);
    EXPECT_EQ(once.ust_satir, "Süper Lig · 32. hafta");
    EXPECT_EQ(once.ust_gorsel, std::optional<std::string>("logo:lig"));
    const auto mo = veri<sahne_turu::MacOnu>(once);
    EXPECT_EQ(mo.ev.kisa_ad, "GS");
    EXPECT_EQ(mo.deplasman.ad, "Fenerbahçe");
    EXPECT_EQ(mo.saha, std::optional<std::string>("Ali Sami Yen"));

    const std::pair<uint8_t, const char*> basliklar[] = {
        {0, "Maç önü"},   {1, "Kadro · FB"},  {2, "Diziliş · FB"}, {3, "Skor kartı"},
        {4, "İstatistik"}, {5, "Puan durumu"}, {6, "Gol krallığı"}, {9, "Maç önü"},
    };
    for (const auto& [tur, baslik] : basliklar) EXPECT_EQ(sahne_basligi(tur, 1, m), baslik) << int(tur);
    EXPECT_EQ(sahne_basligi(1, 2, m), "Kadro · GS");  // only bit 0 of the side counts

    // A board not loaded holds the scene title alone; a loaded one is copied whole; kind 9 is the standings.
    m.gol_krallari.hal = mac::TabloHali::Yuklendi;
    m.gol_krallari.tablo.baslik = "Gol Krallığı 2025";
    m.gol_krallari.tablo.satirlar.push_back({1, "Icardi", "GS", {}, {"12"}, "12", true, false});
    EXPECT_EQ(veri<sahne_turu::Tablo>(sahne_icerigini_kur(6, 0, m)).tablo, m.gol_krallari.tablo);
    mac::TelTablo bos;
    bos.baslik = "Puan durumu";
    EXPECT_EQ(veri<sahne_turu::Tablo>(sahne_icerigini_kur(5, 0, m)).tablo, bos);
    EXPECT_EQ(veri<sahne_turu::Tablo>(sahne_icerigini_kur(9, 0, m)).tablo, bos);
}

TEST(SahneIcerigi, KadroIlkOnBirVeYedekler) {
    using enum mac::Mevki;
    auto m = mac_durumu();
    m.ev.kadro = {oyuncu("A", Kaleci, 1), oyuncu("B", Defans, std::nullopt, 1), oyuncu("C", Forvet, 9),
                  oyuncu("D", Forvet, 10, 2)};
    m.ev.kadro[2].foto = "foto:c";
    const auto k = veri<sahne_turu::Kadro>(sahne_icerigini_kur(1, 0, m));
    EXPECT_EQ(k.ilk_on_bir, (std::vector<KadroOyuncusu>{{"A", std::nullopt, 1u}, {"C", "foto:c", 9u}}));
    EXPECT_EQ(k.yedekler, (std::vector<KadroOyuncusu>{{"B", std::nullopt, std::nullopt}}));
    EXPECT_EQ(k.takim_adi, "Galatasaray");
}
