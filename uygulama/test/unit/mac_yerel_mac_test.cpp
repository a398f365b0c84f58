// The hand-entered match end to end on a fake clock: set-up commands, event entry steps, edits on
// the local store and the console refreshed from it.
#include <gtest/gtest.h>

#include "uygulama/src/mac/duzenleme.h"
#include "uygulama/src/mac/olay_girisi.h"
#include "uygulama/src/mac/yerel_komut.h"

namespace {

using namespace std::chrono_literals;
using mac::An;

const An T0 = An(5000s);

struct YerelMac : ::testing::Test {
    mac::yerel::YerelMacDeposu depo;
    mac::MacKonsolAlani alan;
    mac::MacYaziciTutamaci yazici;  // never used by a local match

    void SetUp() override {
        mac::yerel::YerelMacAyari a;
        a.ev.ad = "Kartal";
        a.deplasman.ad = "Boğa";
        a.devre_suresi_dk = 45;
        // Home: yerel-o1..o12 (o12 on the bench); away: yerel-o13 (starter), yerel-o14 (bench).
        for (int i = 1; i <= 12; ++i) a.ev.oyuncular.push_back({"Ev " + std::to_string(i), uint32_t(i), uint8_t(i == 12)});
        a.deplasman.oyuncular = {{"Dep 1", 1, 0}, {"Dep 2", 2, 1}};
        depo = mac::yerel::maci_kur(a, T0);
    }

    void uygula(mac::MacDuzenlemesi d, An simdi, std::string etiket = "e") {
        mac::mac_duzenlemesi_uygula(yazici, &depo, alan, "yerel-mac", std::move(d), std::move(etiket), simdi, 1);
    }

    mac::MacKonsolu& konsol() { return *alan.konsol; }
};

TEST_F(YerelMac, AdimlarlaGirilenGolDakikasiVeEtiketi) {
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Baslat}, T0);
    ASSERT_TRUE(alan.konsol);
    EXPECT_EQ(konsol().mac_anahtari, "yerel-mac");
    EXPECT_EQ(konsol().kaynak_adi, "Elle maç");
    EXPECT_FALSE(konsol().son_yazma);

    const An an = T0 + 11min + 30s;
    ASSERT_TRUE(mac::olay_girisini_baslat(konsol(), 0, mac::OlayTuru::gol(), an));
    mac::olay_secimi_uygula(alan, "yerel-o9", an + 2s);
    mac::olay_secimi_uygula(alan, "yerel-o9", an + 3s);  // the scorer is no assist candidate
    EXPECT_EQ(konsol().olay_girisi.adim, mac::GirisAdimi::IkinciSecim);
    mac::olay_secimi_uygula(alan, std::nullopt, an + 3s);  // "Asist yok"
    ASSERT_TRUE(konsol().geri_alinabilir);
    EXPECT_EQ(konsol().geri_alinabilir->etiket, "Gol · Kartal · Ev 9");
    EXPECT_EQ(konsol().geri_alinabilir->an, an + 3s);
    EXPECT_EQ(konsol().olay_girisi.adim, mac::GirisAdimi::Yok);

    // The frame applies it once its undo window has passed.
    auto bekleyen = std::move(*konsol().geri_alinabilir);
    konsol().geri_alinabilir.reset();
    uygula(std::move(bekleyen.duzenleme), an + 9s, bekleyen.etiket);
    ASSERT_EQ(depo.mac.olaylar.size(), 1u);
    const mac::Olay& gol = depo.mac.olaylar[0];
    EXPECT_EQ(gol.dakika, 12u);
    EXPECT_FALSE(gol.uzatma_dakikasi);
    EXPECT_EQ(gol.oyuncu, "Ev 9");
    EXPECT_FALSE(gol.ikinci_oyuncu);
    EXPECT_EQ(gol.taraf, 0);
    EXPECT_EQ(depo.mac.ev.skor, 1u);
    EXPECT_EQ(konsol().durum->ev.skor, 1u);
    // The refreshed console holds a snapshot already, so the new goal raises the banner.
    ASSERT_TRUE(konsol().olay_bandi);
    EXPECT_EQ(konsol().olay_bandi->takim, "KARTAL");
    EXPECT_EQ(konsol().olay_bandi->an, an + 9s);
}

TEST_F(YerelMac, DevreArasiGecenSureyiYariUzunluguylaSabitler) {
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Baslat}, T0);
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::DevreDegistir, mac::Devre::DevreArasi}, T0 + 47min);
    EXPECT_EQ(depo.mac.saat.gecen_ms, 2'700'000u);
    EXPECT_EQ(depo.mac.devre, mac::Devre::DevreArasi);
    EXPECT_FALSE(depo.mac.saat.kosu_baslangici);

    // Without a half length the time played stays.
    depo.mac.saat = {.kosu_baslangici = 0, .devre_suresi_dk = std::nullopt, .devre_sayisi = 2, .basladi = true,
                     .devre = mac::Devre::IlkYari};
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::DevreDegistir, mac::Devre::DevreArasi}, T0 + 47min);
    EXPECT_EQ(depo.mac.saat.gecen_ms, 47u * 60000);

    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::DevreDegistir, mac::Devre::IkinciYari}, T0 + 60min);
    EXPECT_EQ(depo.mac.saat.kosu_baslangici, int64_t(60) * 60000);
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Duraklat}, T0 + 61min);
    EXPECT_EQ(depo.mac.saat.gecen_ms, 48u * 60000);
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Surdur}, T0 + 70min);
    EXPECT_EQ(depo.mac.saat.kosu_baslangici, int64_t(70) * 60000);
    EXPECT_FALSE(konsol().son_yazma);
}

TEST_F(YerelMac, DegisiklikVeSilinmesiKadroyuGeriGetirir) {
    const auto kadro = depo.mac.ev.kadro;
    uygula(mac::DegisiklikEkle{"yerel-ev", "yerel-o12", "yerel-o3"}, T0);
    ASSERT_EQ(depo.mac.olaylar.size(), 1u);
    EXPECT_EQ(depo.mac.olaylar[0].oyuncu, "Ev 12");
    EXPECT_EQ(depo.mac.olaylar[0].ikinci_oyuncu, "Ev 3");
    EXPECT_EQ(depo.mac.ev.kadro[11].yedek, 0);
    EXPECT_EQ(depo.mac.ev.kadro[2].yedek, 1);
    uygula(mac::DegisiklikSil{depo.mac.olaylar[0].kimlik}, T0);
    EXPECT_EQ(depo.mac.ev.kadro, kadro);
    EXPECT_TRUE(depo.mac.olaylar.empty());
    EXPECT_TRUE(depo.degisiklikler.empty());

    // A substitution whose record is gone: only the event goes.
    uygula(mac::DegisiklikEkle{"yerel-ev", "yerel-o12", "yerel-o3"}, T0);
    depo.degisiklikler.clear();
    uygula(mac::DegisiklikSil{depo.mac.olaylar[0].kimlik}, T0);
    EXPECT_TRUE(depo.mac.olaylar.empty());
    EXPECT_EQ(depo.mac.ev.kadro[11].yedek, 0);
}

TEST_F(YerelMac, YeniMacSifirSifirIlkOnBirVeTemizSaat) {
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Baslat}, T0);
    uygula(mac::GolEkle{"yerel-dep", "yerel-o13"}, T0 + 5min);
    uygula(mac::GolEkle{.takim_kimligi = "yerel-ev", .kendi_kalesine = true}, T0 + 6min);
    uygula(mac::DegisiklikEkle{"yerel-ev", "yerel-o12", "yerel-o1"}, T0 + 7min);
    uygula(mac::DegisiklikEkle{"yerel-dep", "yerel-o14", "yerel-o13"}, T0 + 8min);
    mac::yerel_mac_komutu_uygula(depo, mac::komut::MaciBitir{}, T0 + 20min);
    EXPECT_EQ(depo.mac.devre, mac::Devre::Bitti);
    EXPECT_EQ(depo.mac.canli_durum, mac::CanliDurum::Tamamlandi);
    EXPECT_EQ(depo.mac.saat.gecen_ms, 20u * 60000);
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Baslat}, T0 + 21min);
    EXPECT_TRUE(konsol().son_yazma);  // an ended match does not start again

    mac::yerel_mac_komutu_uygula(depo, mac::komut::YeniMac{}, T0 + 30min);
    EXPECT_EQ(depo.mac.ev.skor, 0u);
    EXPECT_EQ(depo.mac.deplasman.skor, 0u);
    EXPECT_TRUE(depo.mac.olaylar.empty());
    for (size_t i = 0; i < depo.mac.ev.kadro.size(); ++i) EXPECT_EQ(depo.mac.ev.kadro[i].yedek, i == 11 ? 1 : 0) << i;
    EXPECT_EQ(depo.mac.deplasman.kadro[0].yedek, 0);
    EXPECT_EQ(depo.mac.deplasman.kadro[1].yedek, 1);
    EXPECT_EQ(depo.mac.saat, (mac::MacSaati{.devre_suresi_dk = 45, .devre_sayisi = 2}));
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Baslat}, T0 + 31min);
    EXPECT_FALSE(konsol().son_yazma);
    EXPECT_EQ(depo.mac.saat.kosu_baslangici, int64_t(31) * 60000);
}

TEST_F(YerelMac, RetMetinleriSiniflariVeKarsiTakimOnarimi) {
    uygula(mac::GolEkle{"yerel-ev", "yerel-o1"}, T0);
    uygula(mac::KartEkle{"yerel-ev", "yerel-o2"}, T0);
    const std::string gol = depo.mac.olaylar[0].kimlik;
    const auto onceki = depo.mac;
    const auto degisiklikler = depo.degisiklikler;
    using S = mac::MacYazmaHatasi;
    struct Durum {
        mac::MacDuzenlemesi duzenleme;
        S sinif;
        const char* metin;
    } durumlar[] = {
        {mac::GolEkle{"yerel-xx"}, S::Bulunamadi, "Takım bulunamadı."},
        {mac::KartEkle{"yok", "yerel-o1"}, S::Bulunamadi, "Takım bulunamadı."},
        {mac::DegisiklikEkle{"", "yerel-o12", "yerel-o1"}, S::Bulunamadi, "Takım bulunamadı."},
        {mac::GolEkle{"yerel-ev", "yerel-o99"}, S::Bulunamadi, "Oyuncu kadroda bulunamadı."},
        // Players of the other team are refused: scorer, assist, carded player, both substitutes.
        {mac::GolEkle{"yerel-ev", "yerel-o13"}, S::Bulunamadi, "Oyuncu kadroda bulunamadı."},
        {mac::GolEkle{"yerel-ev", "yerel-o1", "yerel-o13"}, S::Bulunamadi, "Oyuncu kadroda bulunamadı."},
        {mac::GolEkle{.takim_kimligi = "yerel-ev", .golcu = "yerel-o2", .kendi_kalesine = true}, S::Bulunamadi,
         "Oyuncu kadroda bulunamadı."},
        {mac::KartEkle{"yerel-dep", "yerel-o1"}, S::Bulunamadi, "Oyuncu kadroda bulunamadı."},
        {mac::DegisiklikEkle{"yerel-ev", "yerel-o14", "yerel-o1"}, S::Bulunamadi, "Oyuncu kadroda bulunamadı."},
        {mac::DegisiklikEkle{"yerel-ev", "yerel-o12", "yerel-o13"}, S::Bulunamadi, "Oyuncu kadroda bulunamadı."},
        {mac::GolDegistir{gol, "yerel-o13"}, S::Bulunamadi, "Oyuncu kadroda bulunamadı."},
        {mac::GolDegistir{"yerel-e99", "yerel-o1"}, S::Bulunamadi, "Gol bulunamadı."},
        {mac::GolSil{"yerel-e99"}, S::Bulunamadi, "Gol bulunamadı."},
        {mac::GolSil{depo.mac.olaylar[1].kimlik}, S::Bulunamadi, "Gol bulunamadı."},  // a card is no goal
        {mac::KartSil{gol}, S::Bulunamadi, "Kart bulunamadı."},
        {mac::DegisiklikSil{gol}, S::Bulunamadi, "Değişiklik bulunamadı."},
        {mac::SaatIslemi{mac::SaatIslemiTuru::DevreDegistir, mac::Devre::IlkYari}, S::Cakisma,
         "Saat bu devrede bu işlemi yapamaz."},
        {mac::SaatIslemi{mac::SaatIslemiTuru::Duraklat}, S::Cakisma, "Saat bu devrede bu işlemi yapamaz."},
        {mac::SaatIslemi{mac::SaatIslemiTuru::Surdur}, S::Cakisma, "Saat bu devrede bu işlemi yapamaz."},
        {mac::SaatIslemi{mac::SaatIslemiTuru::DevreDegistir, mac::Devre::IkinciYari}, S::Cakisma,
         "Saat bu devrede bu işlemi yapamaz."},
    };
    for (auto& d : durumlar) {
        uygula(d.duzenleme, T0, "etiket");
        ASSERT_TRUE(konsol().son_yazma) << d.metin;
        const mac::SonYazma& s = *konsol().son_yazma;
        EXPECT_EQ(s.etiket, "etiket");
        EXPECT_EQ(s.sonuc.hal, mac::YazmaHali::Reddedildi);
        EXPECT_EQ(s.sonuc.sinif, d.sinif) << d.metin;
        EXPECT_EQ(s.sonuc.metin, d.metin);
        EXPECT_EQ(s.duzenleme, d.duzenleme);
        EXPECT_EQ(depo.mac, onceki) << d.metin;
        EXPECT_EQ(depo.degisiklikler, degisiklikler);
        EXPECT_EQ(depo.sayac, 16u);
    }
    // A success clears the failure; taking over changes nothing.
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Devral}, T0);
    EXPECT_FALSE(konsol().son_yazma);
    EXPECT_EQ(depo.mac, onceki);
    // Start twice: the second is refused; pause during half-time too.
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Baslat}, T0);
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Baslat}, T0);
    EXPECT_EQ(konsol().son_yazma->sonuc.sinif, mac::MacYazmaHatasi::Cakisma);
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::DevreDegistir, mac::Devre::DevreArasi}, T0 + 1min);
    uygula(mac::SaatIslemi{mac::SaatIslemiTuru::Duraklat}, T0 + 2min);
    EXPECT_EQ(konsol().son_yazma->sonuc.metin, "Saat bu devrede bu işlemi yapamaz.");
}

TEST_F(YerelMac, GollerKendiKalesineVeDegisimSilme) {
    // An own goal credited to the away team: scorer from the home roster, away score, side 1.
    uygula(mac::GolEkle{.takim_kimligi = "yerel-dep", .golcu = "yerel-o4", .kendi_kalesine = true}, T0);
    ASSERT_FALSE(konsol().son_yazma);
    const mac::Olay kk = depo.mac.olaylar.back();
    EXPECT_EQ(kk.tur, mac::OlayTuru::kendi_kalesine());
    EXPECT_EQ(kk.taraf, 1);
    EXPECT_EQ(kk.oyuncu, "Ev 4");
    EXPECT_EQ(depo.mac.deplasman.skor, 1u);
    // Its change follows its side and kind: the scorer stays a home player.
    uygula(mac::GolDegistir{kk.kimlik, "yerel-o5"}, T0);
    EXPECT_EQ(depo.mac.olaylar.back().oyuncu, "Ev 5");
    uygula(mac::GolDegistir{kk.kimlik, std::nullopt}, T0);
    EXPECT_FALSE(depo.mac.olaylar.back().oyuncu);
    // A goal with neither name; deleting goals never takes a score below 0.
    uygula(mac::GolEkle{"yerel-ev"}, T0);
    EXPECT_FALSE(depo.mac.olaylar.back().oyuncu);
    EXPECT_FALSE(depo.mac.olaylar.back().ikinci_oyuncu);
    EXPECT_EQ(depo.mac.ev.skor, 1u);
    depo.mac.ev.skor = 0;
    uygula(mac::GolSil{depo.mac.olaylar.back().kimlik}, T0);
    EXPECT_EQ(depo.mac.ev.skor, 0u);
    uygula(mac::GolSil{kk.kimlik}, T0);
    EXPECT_EQ(depo.mac.deplasman.skor, 0u);
    EXPECT_TRUE(depo.mac.olaylar.empty());
}

TEST(YerelKomutlar, KurulumKomutlariSinirlari) {
    auto d = mac::yerel::maci_kur({}, An(0s));
    const auto uygula = [&](mac::YerelMacKomutu k) { mac::yerel_mac_komutu_uygula(d, std::move(k), An(0s)); };
    struct Sure {
        uint32_t girdi, beklenen;
    } sureler[] = {{0, 1}, {1, 1}, {89, 89}, {90, 90}, {91, 90}};
    for (auto s : sureler) {
        uygula(mac::komut::DevreSuresi{s.girdi});
        EXPECT_EQ(d.mac.saat.devre_suresi_dk, s.beklenen);
    }
    uygula(mac::komut::Renk{0, mac::MacRengi::rgb(255, 255, 0).paketle()});
    EXPECT_EQ(d.mac.ev.murekkep, mac::MacRengi::rgb(0, 0, 0));
    uygula(mac::komut::Renk{0, 0x80808001});
    EXPECT_EQ(d.mac.ev.murekkep, mac::MacRengi::rgb(255, 255, 255));
    uygula(mac::komut::Renk{0, 0});
    EXPECT_FALSE(d.mac.ev.renk.var);
    EXPECT_FALSE(d.mac.ev.murekkep.var);

    uygula(mac::komut::TurnuvaAdi{"  Bahar \t Kupası "});
    EXPECT_EQ(d.mac.turnuva_adi, "Bahar Kupası");
    uygula(mac::komut::Arma{1, "yerel:arma.png"});
    EXPECT_EQ(d.mac.deplasman.arma, "yerel:arma.png");
    uygula(mac::komut::Arma{1, std::nullopt});
    EXPECT_FALSE(d.mac.deplasman.arma);

    for (int i = 0; i < 25; ++i) uygula(mac::komut::OyuncuEkle{"O" + std::to_string(i), std::nullopt, 1});
    std::vector<mac::KadroSatiri> yapistirilan;
    for (int i = 0; i < 12; ++i) yapistirilan.push_back({"Y" + std::to_string(i), uint32_t(i), i % 2 == 1, mac::Mevki::Forvet});
    uygula(mac::komut::YapistirilanOyuncular{1, yapistirilan});
    ASSERT_EQ(d.mac.deplasman.kadro.size(), 30u);
    EXPECT_EQ(d.mac.deplasman.kadro[29].ad, "Y4");
    EXPECT_EQ(d.mac.deplasman.kadro[26].yedek, 1);
    EXPECT_EQ(d.mac.deplasman.kadro[26].mevki, mac::Mevki::Forvet);

    d.mac.deplasman.kadro[1].kimlik = d.mac.deplasman.kadro[0].kimlik;
    uygula(mac::komut::OyuncuCikar{1, d.mac.deplasman.kadro[0].kimlik});
    EXPECT_EQ(d.mac.deplasman.kadro.size(), 28u);
    uygula(mac::komut::KadroYeri{1, d.mac.deplasman.kadro[0].kimlik, 1});
    EXPECT_EQ(d.mac.deplasman.kadro[0].yedek, 1);

    // Ending before kick-off changes nothing; during half-time it keeps the time played.
    uygula(mac::komut::MaciBitir{});
    EXPECT_EQ(d.mac.devre, mac::Devre::Baslamadi);
    d.mac.saat.devre = d.mac.devre = mac::Devre::DevreArasi;
    d.mac.saat.gecen_ms = 1234;
    uygula(mac::komut::MaciBitir{});
    EXPECT_EQ(d.mac.saat.devre, mac::Devre::Bitti);
    EXPECT_EQ(d.mac.saat.gecen_ms, 1234u);
}

}  // namespace
