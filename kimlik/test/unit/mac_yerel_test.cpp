#include "kimlik/mac/yerel.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using mac::yerel::OyuncuArama;

const auto T0 = std::chrono::steady_clock::time_point(1000s);

mac::yerel::YerelMacAyari ayar_uc_oyunculu() {
    mac::yerel::YerelMacAyari a;
    a.ev.ad = "Kartal";
    a.ev.oyuncular = {{"Ali", 1, 0, mac::Mevki::Kaleci}, {"Veli", 2, 1, mac::Mevki::Yok}};
    a.deplasman.ad = "Boğa";
    a.deplasman.oyuncular = {{"Can", std::nullopt, 0, mac::Mevki::Forvet}};
    a.devre_suresi_dk = 45;
    return a;
}

TEST(YerelMac, KurulumSinirlariVeKimlikSirasi) {
    mac::yerel::YerelMacAyari a = ayar_uc_oyunculu();
    a.devre_suresi_dk = 95;
    a.ev.oyuncular.insert(a.ev.oyuncular.begin() + 1, {" \t ", 5, 0, mac::Mevki::Yok});
    auto d = mac::yerel::maci_kur(a, T0);
    EXPECT_EQ(d.mac.saat.devre_suresi_dk, 90u);
    EXPECT_EQ(d.mac.saat.devre_sayisi, 2u);
    ASSERT_EQ(d.mac.ev.kadro.size(), 2u);
    EXPECT_EQ(d.mac.ev.kadro[0].kimlik, "yerel-o1");
    EXPECT_EQ(d.mac.ev.kadro[1].kimlik, "yerel-o2");  // the blank one used no id
    EXPECT_EQ(d.mac.deplasman.kadro[0].kimlik, "yerel-o3");
    EXPECT_EQ(d.mac.ev.takim_kimligi, "yerel-ev");
    EXPECT_EQ(d.mac.deplasman.kisa_ad, "BOĞA");
    EXPECT_EQ(mac::yerel::olay_ekle(d, mac::OlayTuru::gol(), 0, 3, std::nullopt, "Ali", std::nullopt), "yerel-e4");
    mac::yerel::oyuncu_ekle(d, 1, "Emre", 7, mac::Mevki::Defans, 1);
    EXPECT_EQ(d.mac.deplasman.kadro.back().kimlik, "yerel-o5");

    a.devre_suresi_dk = 0;
    EXPECT_EQ(mac::yerel::maci_kur(a, T0).mac.saat.devre_suresi_dk, 1u);
}

TEST(YerelMac, OtuzBirinciOyuncuVeUzunAdlar) {
    mac::yerel::YerelMacAyari a;
    for (int i = 0; i < 31; ++i) a.ev.oyuncular.push_back({"Oyuncu " + std::to_string(i), std::nullopt, 0});
    a.deplasman.oyuncular.push_back({std::string(45, 'x'), std::nullopt, 0});
    auto d = mac::yerel::maci_kur(a, T0);
    EXPECT_EQ(d.mac.ev.kadro.size(), 30u);
    EXPECT_EQ(d.mac.ev.ad, "Ev Sahibi");  // an empty stored name keeps the default
    EXPECT_EQ(d.mac.deplasman.kadro[0].ad, std::string(40, 'x'));
    EXPECT_EQ(d.mac.deplasman.kadro[0].kimlik, "yerel-o31");
}

TEST(YerelMac, AdTemizleme) {
    EXPECT_EQ(mac::yerel::ad_temizle("Ev\tSahibi\u0085  A"), "Ev Sahibi A");
    EXPECT_EQ(mac::yerel::ad_temizle("  a\x01" "b  "), "a b");
    EXPECT_EQ(mac::yerel::ad_temizle(std::string(50, 'z')), std::string(40, 'z'));
    EXPECT_EQ(mac::yerel::ad_temizle(std::string(50, 'z')).size(), 40u);
    EXPECT_EQ(mac::yerel::ad_temizle("ş" + std::string(45, 'i')), "ş" + std::string(39, 'i'));
    EXPECT_EQ(mac::yerel::ad_temizle("\u00A0\u3000"), "");
}

TEST(YerelMac, KisaAdlar) {
    EXPECT_EQ(mac::kisa_ad_uret("Galatasaray Spor Kulübü"), "GALATASARAY");
    EXPECT_EQ(mac::kisa_ad_uret("istanbul"), "İSTANBUL");
    EXPECT_EQ(mac::kisa_ad_uret("abcdefghıjklmnopq kulüp"), "ABCDEFGHIJKLMN");
    EXPECT_EQ(mac::kisa_ad_uret("Ada Boğa Spor Kartal"), "ADA BOĞA SPOR");
    // The first word that does not fit ends the search; a later short one is not tried.
    EXPECT_EQ(mac::kisa_ad_uret("Kartal Karadeniz Su"), "KARTAL");

    auto d = mac::yerel::maci_kur({}, T0);
    mac::yerel::kisa_ad_ata(d, 0, "  kartal  ");
    EXPECT_EQ(d.mac.ev.kisa_ad, "KARTAL");
    mac::yerel::takim_adi_ata(d, 0, "Yıldız Spor");
    EXPECT_EQ(d.mac.ev.kisa_ad, "KARTAL");
    mac::yerel::kisa_ad_ata(d, 0, " ");
    EXPECT_EQ(d.mac.ev.kisa_ad, "YILDIZ SPOR");
    mac::yerel::kisa_ad_ata(d, 1, "ist");
    EXPECT_EQ(d.mac.deplasman.kisa_ad, "İST");
    mac::yerel::kisa_ad_ata(d, 1, "abcdefghijklmnopqrs");  // Turkish rules: i -> İ
    EXPECT_EQ(d.mac.deplasman.kisa_ad, "ABCDEFGHİJKLMN");
    mac::yerel::takim_adi_ata(d, 1, "\t");
    EXPECT_EQ(d.mac.deplasman.ad, "Deplasman");
}

TEST(YerelMac, OyuncuArama) {
    auto d = mac::yerel::maci_kur(ayar_uc_oyunculu(), T0);
    d.mac.deplasman.kadro.push_back({.kimlik = "yerel-o1", .ad = "Kopya"});
    EXPECT_EQ(mac::yerel::oyuncu_adini_bul(d, std::nullopt).sonuc, OyuncuArama::Sonuc::KimlikYok);
    EXPECT_EQ(mac::yerel::oyuncu_adini_bul(d, "yerel-o9").sonuc, OyuncuArama::Sonuc::KadrodaYok);
    EXPECT_EQ(mac::yerel::oyuncu_adini_bul(d, "yerel-o1").ad, "Ali");
    EXPECT_EQ(mac::yerel::oyuncu_adini_bul(d, "yerel-o3").ad, "Can");
}

TEST(YerelMac, SifirlamaDegisiklikleriYenidenEskiyeGeriAlir) {
    auto d = mac::yerel::maci_kur(ayar_uc_oyunculu(), T0);
    mac::yerel::oyuncu_ekle(d, 0, "Emre", 12, mac::Mevki::Yok, 1);  // yerel-o4
    // Veli comes on for Ali, then Emre for Veli: undoing newest first leaves Ali on the pitch.
    d.mac.ev.kadro[0].yedek = 1;
    d.mac.ev.kadro[1].yedek = 1;
    d.mac.ev.kadro[2].yedek = 0;
    d.degisiklikler = {{"yerel-e5", "yerel-o2", 0, "yerel-o1"}, {"yerel-e6", "yerel-o4", 0, "yerel-o2"}};
    d.mac.olaylar.push_back({.kimlik = "yerel-e5"});
    d.mac.ev.skor = 2;
    d.mac.saat = {.kosu_baslangici = 5, .devre_suresi_dk = std::nullopt, .devre_sayisi = 2, .gecen_ms = 9,
                  .duraklatildi = true, .basladi = true, .devre = mac::Devre::IkinciYari};
    d.mac.devre = mac::Devre::IkinciYari;
    d.mac.canli_durum = mac::CanliDurum::Suruyor;
    mac::yerel::degisiklikleri_geri_al(d);
    EXPECT_EQ(d.mac.ev.kadro[0].yedek, 0);
    EXPECT_EQ(d.mac.ev.kadro[1].yedek, 1);
    EXPECT_EQ(d.mac.ev.kadro[2].yedek, 1);
    EXPECT_TRUE(d.degisiklikler.empty());
    EXPECT_TRUE(d.mac.olaylar.empty());
    EXPECT_EQ(d.mac.ev.skor, 0u);
    EXPECT_EQ(d.mac.saat, (mac::MacSaati{.devre_suresi_dk = 25, .devre_sayisi = 2}));
    EXPECT_EQ(d.mac.devre, mac::Devre::Baslamadi);
    EXPECT_EQ(d.mac.canli_durum, mac::CanliDurum::Planlandi);
    EXPECT_EQ(d.sayac, 4u);
}

TEST(YerelMac, KayitArmaVeKisaAdIleGidipGelir) {
    auto a = ayar_uc_oyunculu();
    a.ev.arma = "arma-ev.png";
    a.ev.kisa_ad = "KRT";
    a.ev.renk = mac::MacRengi::rgb(255, 255, 0);
    auto d = mac::yerel::maci_kur(a, T0);
    EXPECT_EQ(d.mac.ev.arma, "yerel:arma-ev.png");
    EXPECT_EQ(d.mac.ev.murekkep, mac::MacRengi::rgb(0, 0, 0));
    d.mac.deplasman.arma = "https://ornek.test/arma.png";
    d.mac.ev.kadro[1].yedek = 0;
    d.degisiklikler = {{"yerel-e9", "yerel-o2", 0, "yerel-o1"}};
    const auto k = mac::yerel::kayda_donustur(d);
    EXPECT_EQ(k.ev.arma, "arma-ev.png");
    EXPECT_FALSE(k.deplasman.arma);
    EXPECT_EQ(k.ev.kisa_ad, "KRT");
    EXPECT_FALSE(k.deplasman.kisa_ad);
    EXPECT_EQ(k.ev.oyuncular[1].yedek, 1);  // stored as before kick-off
    EXPECT_EQ(k, a);
    EXPECT_EQ(d.degisiklikler.size(), 1u);  // the store itself is untouched
}

TEST(YerelMac, DakikaMetni) {
    struct Durum {
        mac::MacSaati saat;
        int64_t simdi;
        const char* beklenen;
    } durumlar[] = {
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre = mac::Devre::IlkYari}, 46 * 60000 + 30000, "45+2'"},
        {{.devre_suresi_dk = 45, .gecen_ms = 1000, .devre = mac::Devre::DevreArasi}, 0, "45'"},
        {{.devre_suresi_dk = std::nullopt, .devre = mac::Devre::DevreArasi}, 0, ""},
        {{.devre_suresi_dk = 45, .gecen_ms = 91 * 60000, .devre = mac::Devre::IkinciYari}, 0, "90+2'"},
        {{.kosu_baslangici = 0, .devre = mac::Devre::IlkYari}, 50 * 60000, "51'"},
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre = mac::Devre::Baslamadi}, 5, ""},
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre = mac::Devre::Uzatma}, 5, ""},
        // Paused: the run since kosu_baslangici does not count; a start in the future neither.
        {{.kosu_baslangici = 0, .devre_suresi_dk = 45, .gecen_ms = 60000, .duraklatildi = true,
          .devre = mac::Devre::IlkYari}, 600000, "2'"},
        {{.kosu_baslangici = 900000, .devre_suresi_dk = 45, .devre = mac::Devre::IlkYari}, 0, "1'"},
        {{.devre_suresi_dk = 45, .gecen_ms = UINT64_MAX, .devre = mac::Devre::IkinciYari}, 0, "90+4294967205'"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(mac::dakika_metni(d.saat, d.simdi), d.beklenen) << d.beklenen;
}

}  // namespace
