// Event entry: the steps the console shows, the frozen minute, picks and the finished edits.
#include <gtest/gtest.h>

#include "uygulama/src/mac/olay_girisi.h"

namespace {

using namespace std::chrono_literals;
using mac::An;
using mac::GirisAdimi;

const An T0 = An(50s);

mac::Oyuncu oyuncu(std::string kimlik, std::string ad, uint8_t yedek = 0) {
    return {.kimlik = std::move(kimlik), .ad = std::move(ad), .yedek = yedek};
}

mac::MacKonsolu konsol_hazirla() {
    mac::MacDurumu m;
    m.ev.ad = "Kartal";
    m.ev.kisa_ad = "KRT";
    m.ev.takim_kimligi = "t-ev";
    m.ev.kadro = {oyuncu("e1", "Ali"), oyuncu("e2", "Veli"), oyuncu("e3", "Can", 1)};
    m.deplasman.ad = "Boğa";
    m.deplasman.kisa_ad = "BOĞ";
    m.deplasman.takim_kimligi = "t-dep";
    m.deplasman.kadro = {oyuncu("d1", "Emre"), oyuncu("d2", "Mert", 1)};
    m.saat = {.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true,
              .devre = mac::Devre::IlkYari};
    mac::MacKonsolu k;
    k.mac_anahtari = "m1";
    k.durum = m;
    k.saat_referansi = mac::SaatReferansi{0, T0};
    return k;
}

std::vector<std::string> adlar(const mac::OlayAdimi& a) {
    std::vector<std::string> s;
    for (const mac::Oyuncu* o : a.adaylar) s.push_back(o->ad);
    return s;
}

TEST(OlayAdimi, AdimlarBasliklarAdaylarAtlamalar) {
    auto k = konsol_hazirla();
    EXPECT_FALSE(mac::olay_adimi(k));  // no entry

    ASSERT_TRUE(mac::olay_girisini_baslat(k, 0, mac::OlayTuru::gol(), T0));
    auto a = mac::olay_adimi(k);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->baslik, "Gol · KRT — golcüyü seçin");
    EXPECT_EQ(adlar(*a), (std::vector<std::string>{"Ali", "Veli", "Can"}));
    EXPECT_EQ(a->atla, "Golcüsüz");
    k.olay_girisi.adim = GirisAdimi::IkinciSecim;
    k.olay_girisi.ilk_secim = "e2";
    a = mac::olay_adimi(k);
    EXPECT_EQ(a->baslik, "Gol · KRT — asisti seçin");
    EXPECT_EQ(adlar(*a), (std::vector<std::string>{"Ali", "Can"}));
    EXPECT_EQ(a->atla, "Asist yok");

    // An own goal credited to home lists the away roster under the away short name.
    mac::olay_girisini_baslat(k, 0, mac::OlayTuru::kendi_kalesine(), T0);
    a = mac::olay_adimi(k);
    EXPECT_EQ(a->baslik, "Kendi kalesine gol · BOĞ — kendi kalesine atanı seçin");
    EXPECT_EQ(adlar(*a), (std::vector<std::string>{"Emre", "Mert"}));
    EXPECT_EQ(a->atla, "Oyuncu belirtme");

    mac::olay_girisini_baslat(k, 1, mac::OlayTuru::kart_olayi(mac::KartTuru::IkinciSari), T0);
    a = mac::olay_adimi(k);
    EXPECT_EQ(a->baslik, "İkinci sarı · BOĞ — oyuncuyu seçin");
    EXPECT_FALSE(a->atla);

    mac::olay_girisini_baslat(k, 1, mac::OlayTuru::degisiklik(), T0);
    a = mac::olay_adimi(k);
    EXPECT_EQ(a->baslik, "Değişiklik · BOĞ — ÇIKAN oyuncuyu seçin");
    EXPECT_EQ(adlar(*a), (std::vector<std::string>{"Emre"}));
    k.olay_girisi.adim = GirisAdimi::IkinciSecim;
    k.durum->deplasman.kadro[1].yedek = 0;  // an empty bench shows an empty second step
    a = mac::olay_adimi(k);
    EXPECT_EQ(a->baslik, "Değişiklik · BOĞ — GİREN oyuncuyu seçin");
    EXPECT_TRUE(a->adaylar.empty());
    EXPECT_FALSE(a->atla);

    k.durum.reset();  // before the first snapshot
    EXPECT_FALSE(mac::olay_adimi(k));
}

TEST(OlayGirisi, BaslatmaKosullari) {
    auto k = konsol_hazirla();
    k.secili_olay = "x";
    k.durum->deplasman.takim_kimligi.reset();
    EXPECT_FALSE(mac::olay_girisini_baslat(k, 1, mac::OlayTuru::gol(), T0));
    EXPECT_EQ(k.olay_girisi.adim, GirisAdimi::Yok);
    EXPECT_EQ(k.secili_olay, "x");
    EXPECT_TRUE(mac::olay_girisini_baslat(k, 0, mac::OlayTuru::gol(), T0));
    EXPECT_FALSE(k.secili_olay);
    mac::olay_girisini_iptal(k);
    EXPECT_EQ(k.olay_girisi.adim, GirisAdimi::Yok);
    k.durum.reset();
    EXPECT_FALSE(mac::olay_girisini_baslat(k, 0, mac::OlayTuru::gol(), T0));
}

TEST(OlayGirisi, DonukDakika) {
    struct Durum {
        mac::MacSaati saat;
        std::chrono::milliseconds gecen;  // since the reference
        std::optional<uint32_t> dakika, uzatma;
    } durumlar[] = {
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true, .devre = mac::Devre::IlkYari},
         45min + 30s, 45, 1},
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true, .devre = mac::Devre::IlkYari},
         80min, 45, 30},
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true, .devre = mac::Devre::IlkYari},
         0ms, 1, std::nullopt},
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .gecen_ms = 2'700'000, .basladi = true,
          .devre = mac::Devre::IkinciYari},
         44min, 90, std::nullopt},
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .gecen_ms = 2'700'000, .basladi = true,
          .devre = mac::Devre::IkinciYari},
         46min, 90, 2},
        // Half-time gives the half's limit even when less was played, and ignores the run.
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .gecen_ms = 600'000, .basladi = true,
          .devre = mac::Devre::DevreArasi},
         99min, 45, std::nullopt},
        // Paused: the run does not count.
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .gecen_ms = 60'000, .duraklatildi = true,
          .basladi = true, .devre = mac::Devre::IlkYari},
         30min, 2, std::nullopt},
        // Without both the half length and the number of halves the minute stands.
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .basladi = true, .devre = mac::Devre::IlkYari}, 50min, 51,
         std::nullopt},
        {{.basladi = false, .devre = mac::Devre::Baslamadi}, 5min, std::nullopt, std::nullopt},
        {{.kosu_baslangici = 0, .gecen_ms = 0, .basladi = false, .devre = mac::Devre::IlkYari}, 5min, std::nullopt,
         std::nullopt},
        {{.gecen_ms = 5'400'000, .basladi = true, .devre = mac::Devre::Bitti}, 0ms, std::nullopt, std::nullopt},
        {{.kosu_baslangici = 0, .basladi = true, .devre = mac::Devre::Uzatma}, 0ms, std::nullopt, std::nullopt},
    };
    for (const auto& d : durumlar) {
        auto k = konsol_hazirla();
        k.durum->saat = d.saat;
        const auto m = mac::donuk_dakika(k, T0 + d.gecen);
        EXPECT_EQ(m.dakika, d.dakika) << d.gecen.count();
        EXPECT_EQ(m.uzatma_dakikasi, d.uzatma) << d.gecen.count();
    }
    auto k = konsol_hazirla();
    k.saat_referansi.reset();
    EXPECT_FALSE(mac::donuk_dakika(k, T0 + 1min).dakika);
}

TEST(OlayGirisi, SecimlerEtiketlerVeDuzenlemeler) {
    struct Durum {
        uint8_t taraf;
        mac::OlayTuru tur;
        std::vector<std::optional<std::string>> secimler;
        const char* etiket;
        mac::MacDuzenlemesi duzenleme;
    } durumlar[] = {
        {0, mac::OlayTuru::gol(), {std::nullopt}, "Gol · Kartal", mac::GolEkle{"t-ev", {}, {}, false, false, 6}},
        {0, mac::OlayTuru::gol(), {"e1", std::nullopt}, "Gol · Kartal · Ali",
         mac::GolEkle{"t-ev", "e1", {}, false, false, 6}},
        {0, mac::OlayTuru::gol(), {"e1", "e3"}, "Gol · Kartal · Ali (asist Can)",
         mac::GolEkle{"t-ev", "e1", "e3", false, false, 6}},
        {0, mac::OlayTuru::kendi_kalesine(), {"d2"}, "Kendi kalesine gol · Kartal · Mert",
         mac::GolEkle{"t-ev", "d2", {}, true, false, 6}},
        {1, mac::OlayTuru::kendi_kalesine(), {std::nullopt}, "Kendi kalesine gol · Boğa",
         mac::GolEkle{"t-dep", {}, {}, true, false, 6}},
        {1, mac::OlayTuru::kart_olayi(mac::KartTuru::Sari), {std::nullopt, "d2"}, "Sarı kart · Boğa · Mert",
         mac::KartEkle{"t-dep", "d2", mac::KartTuru::Sari, false, 6}},
        {0, mac::OlayTuru::degisiklik(), {std::nullopt, "e3", "e1", "e3"}, "Değişiklik · Kartal · giren Can · çıkan Ali",
         mac::DegisiklikEkle{"t-ev", "e3", "e1", false, 6}},
        // Picks that are no candidates are ignored: an away player for a home goal.
        {0, mac::OlayTuru::gol(), {"d1", "e2", "d1", "e2", std::nullopt}, "Gol · Kartal · Veli",
         mac::GolEkle{"t-ev", "e2", {}, false, false, 6}},
    };
    for (const auto& d : durumlar) {
        mac::MacKonsolAlani alan;
        alan.konsol = konsol_hazirla();
        ASSERT_TRUE(mac::olay_girisini_baslat(*alan.konsol, d.taraf, d.tur, T0 + 5min + 1s));
        for (const auto& s : d.secimler) mac::olay_secimi_uygula(alan, s, T0 + 6min);
        ASSERT_TRUE(alan.konsol->geri_alinabilir) << d.etiket;
        EXPECT_EQ(alan.konsol->geri_alinabilir->etiket, d.etiket);
        EXPECT_EQ(alan.konsol->geri_alinabilir->duzenleme, d.duzenleme) << d.etiket;
        EXPECT_EQ(alan.konsol->geri_alinabilir->an, T0 + 6min);
        EXPECT_EQ(alan.konsol->olay_girisi.adim, GirisAdimi::Yok);
        EXPECT_TRUE(alan.duzenleme_kuyrugu.empty());
    }
}

TEST(OlayGirisi, IkinciOlayIlkiniHemenKuyrugaGonderir) {
    mac::MacKonsolAlani alan;
    alan.konsol = konsol_hazirla();
    mac::olay_girisini_baslat(*alan.konsol, 0, mac::OlayTuru::gol(), T0);
    mac::olay_secimi_uygula(alan, std::nullopt, T0 + 1s);
    mac::olay_girisini_baslat(*alan.konsol, 1, mac::OlayTuru::kart_olayi(mac::KartTuru::Kirmizi), T0 + 2s);
    mac::olay_secimi_uygula(alan, std::nullopt, T0 + 3s);  // a card has no skip
    EXPECT_EQ(alan.konsol->olay_girisi.adim, GirisAdimi::IlkSecim);
    mac::olay_secimi_uygula(alan, "d1", T0 + 3s);
    ASSERT_EQ(alan.duzenleme_kuyrugu.size(), 1u);
    EXPECT_EQ(alan.duzenleme_kuyrugu[0].mac_anahtari, "m1");
    EXPECT_EQ(alan.duzenleme_kuyrugu[0].etiket, "Gol · Kartal");
    EXPECT_EQ(alan.konsol->geri_alinabilir->etiket, "Kırmızı kart · Boğa · Emre");
    EXPECT_EQ(alan.konsol->geri_alinabilir->an, T0 + 3s);
}

}  // namespace
