// The flow plan on a virtual clock: stepping, timed advance, the view, the request handling and the
// deletion of content its steps show.
#include <gtest/gtest.h>

#include "uygulama/src/denetim/akis/akis_plani.h"

namespace {

using namespace std::chrono_literals;
using akis::AkisIstegi;
using akis::Eylem;
using akis::EylemTuru;
using akis::Yon;
using Liste = std::vector<Eylem>;

const akis::Ani T0 = akis::Ani{} + 1000s;
const akis::EylemIcerigi kLogo = akis::duz_icerik(EylemTuru::Logo);
const akis::EylemIcerigi kDuyuru = akis::duz_icerik(EylemTuru::Duyuru);

Eylem ac(akis::EylemIcerigi e) { return {Yon::Ac, e}; }
Eylem kapat(akis::EylemIcerigi e) { return {Yon::Kapat, e}; }

TEST(AkisPlani, AyniIcerikAdimlari) {
    akis::AkisPlani p;
    p.yukle({{kLogo, 0}, {kLogo, 0}});
    EXPECT_EQ(p.baslat(T0), Liste{ac(kLogo)});
    EXPECT_EQ(p.baslat(T0), Liste{});  // already running
    EXPECT_EQ(akis::sonraki_adima_gec(p, T0 + 1s), Liste{});
    EXPECT_TRUE(p.calisiyor());
    EXPECT_EQ(p.simdiki, 1u);
    EXPECT_EQ(akis::sonraki_adima_gec(p, T0 + 2s), Liste{kapat(kLogo)});
    EXPECT_FALSE(p.calisiyor());
    EXPECT_EQ(akis::sonraki_adima_gec(p, T0 + 3s), Liste{});
    // A new start begins at step 1 again.
    EXPECT_EQ(akis::akista_ilerle(p, T0 + 4s), Liste{ac(kLogo)});
    EXPECT_EQ(p.simdiki, 0u);
}

TEST(AkisPlani, SureliAdimVeGecKalanKare) {
    akis::AkisPlani p;
    p.yukle({{kLogo, 12}, {kDuyuru, 12}, {akis::duz_icerik(EylemTuru::Bekleme), 0}});
    p.baslat(T0);
    auto g = p.gorunum(T0);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kalan, std::chrono::nanoseconds(12s));
    EXPECT_EQ(g->siradaki, kDuyuru);
    EXPECT_EQ(g->adim_sayisi, 3u);
    EXPECT_FALSE(p.suresi_doldu(T0 + 11999ms));
    EXPECT_EQ(p.gorunum(T0 + 11999ms)->kalan, std::chrono::nanoseconds(1ms));
    // The frame comes 3 s late: one advance, and the next 12 s count from that frame.
    EXPECT_TRUE(p.suresi_doldu(T0 + 15s));
    EXPECT_EQ(akis::sonraki_adima_gec(p, T0 + 15s), (Liste{kapat(kLogo), ac(kDuyuru)}));
    EXPECT_FALSE(p.suresi_doldu(T0 + 26s));
    EXPECT_TRUE(p.suresi_doldu(T0 + 27s));
    EXPECT_EQ(p.gorunum(T0 + 40s)->kalan, std::chrono::nanoseconds(0));  // never below zero
    akis::sonraki_adima_gec(p, T0 + 27s);
    // An untimed step never advances by itself and has no time left.
    EXPECT_FALSE(p.suresi_doldu(T0 + 10000s));
    EXPECT_FALSE(p.gorunum(T0 + 10000s)->kalan);
    EXPECT_FALSE(p.gorunum(T0 + 10000s)->siradaki);
    // A clock behind the step's start counts as no time passed.
    p.baslangic = T0 + 100s;
    p.simdiki = 0;
    EXPECT_EQ(p.gorunum(T0)->kalan, std::chrono::nanoseconds(12s));
    EXPECT_EQ(p.bitir(), Liste{kapat(kLogo)});
    EXPECT_EQ(p.bitir(), Liste{});
    EXPECT_FALSE(p.gorunum(T0));
}

TEST(AkisPlani, IstekIsleme) {
    akis::AkisPlani p;
    std::optional<std::string> mesaj = "eski";
    auto istek = [&](AkisIstegi::Tur tur, uint64_t sira = 0, uint8_t yon = 0) {
        AkisIstegi i;
        i.tur = tur;
        i.sira = sira;
        i.yon = yon;
        return akis::akis_istegini_uygula(p, i, T0, mesaj);
    };
    AkisIstegi ekle;
    ekle.tur = AkisIstegi::Tur::Ekle;
    ekle.icerik = kDuyuru;
    ekle.saniye = 5000;
    akis::akis_istegini_uygula(p, ekle, T0, mesaj);
    ASSERT_EQ(p.adimlar.size(), 1u);
    EXPECT_EQ(p.adimlar[0].sure_sn, 3600u);
    EXPECT_FALSE(mesaj);

    // Ready-made only into an empty plan; the message is cleared either way.
    mesaj = "x";
    istek(AkisIstegi::Tur::HazirPlan);
    EXPECT_EQ(p.adimlar.size(), 1u);
    EXPECT_FALSE(mesaj);
    istek(AkisIstegi::Tur::Sil, 5);
    EXPECT_EQ(p.adimlar.size(), 1u);
    istek(AkisIstegi::Tur::Sil, 0);
    istek(AkisIstegi::Tur::HazirPlan);
    ASSERT_EQ(p.adimlar, akis::hazir_mac_plani());
    EXPECT_EQ(p.adimlar[2].icerik, akis::sahne_icerigi(akis::kSahneKadro, 0));
    EXPECT_EQ(p.adimlar[3].sure_sn, 12u);

    // Moves: first up and last down change nothing.
    istek(AkisIstegi::Tur::Tasi, 0, 1);
    istek(AkisIstegi::Tur::Tasi, 7, 0);
    EXPECT_EQ(p.adimlar, akis::hazir_mac_plani());
    istek(AkisIstegi::Tur::Tasi, 0, 0);
    EXPECT_EQ(p.adimlar[1].icerik, akis::duz_icerik(EylemTuru::Bekleme));

    // Full at 30.
    while (p.adimlar.size() < 30) {
        p.adim_ekle(kLogo, 1);
    }
    akis::akis_istegini_uygula(p, ekle, T0, mesaj);
    EXPECT_EQ(mesaj, "Akışta en çok 30 adım olabilir.");
    EXPECT_EQ(p.adimlar.size(), 30u);

    // Edits are refused while running; start, next and finish leave the message alone.
    EXPECT_EQ(istek(AkisIstegi::Tur::Baslat).size(), 1u);
    EXPECT_EQ(istek(AkisIstegi::Tur::Sil, 0), Liste{});
    EXPECT_EQ(mesaj, "Akış sürerken plan değiştirilemez; önce Bitir'e bas.");
    EXPECT_EQ(p.adimlar.size(), 30u);
    EXPECT_EQ(istek(AkisIstegi::Tur::Sonraki).size(), 2u);
    EXPECT_EQ(mesaj, "Akış sürerken plan değiştirilemez; önce Bitir'e bas.");
    EXPECT_EQ(istek(AkisIstegi::Tur::Bitir).size(), 1u);
    EXPECT_EQ(istek(AkisIstegi::Tur::Yok), Liste{});
}

TEST(AkisPlani, SilinenIcerik) {
    akis::AkisPlani p;
    p.yukle({{akis::alt_bant_icerigi(1), 0}, {akis::alt_bant_icerigi(2), 0}, {akis::alt_bant_icerigi(3), 0},
             {akis::medya_icerigi(7), 0}});
    p.baslat(T0);
    EXPECT_EQ(p.alt_bant_silindi(2), Liste{kapat(akis::alt_bant_icerigi(1))});
    EXPECT_FALSE(p.calisiyor());
    ASSERT_EQ(p.adimlar.size(), 3u);
    EXPECT_EQ(p.adimlar[1].icerik, akis::alt_bant_icerigi(2));  // the former third
    // A lower third no step shows changes nothing but the indexes above it.
    EXPECT_EQ(p.alt_bant_silindi(0), Liste{});
    EXPECT_EQ(p.adimlar[0].icerik, akis::alt_bant_icerigi(0));
    EXPECT_EQ(p.medya_silindi(7), Liste{});  // stopped: nothing to switch off
    EXPECT_EQ(p.adimlar.size(), 2u);
}

TEST(AkisPlani, YuklemeSinirlari) {
    std::vector<akis::AkisAdimi> adimlar(35, {kLogo, 5000});
    akis::AkisPlani p;
    p.baslangic = T0;
    p.yukle(adimlar);
    EXPECT_EQ(p.adimlar.size(), 30u);
    EXPECT_EQ(p.adimlar[29].sure_sn, 3600u);
    EXPECT_FALSE(p.calisiyor());
    akis::AkisPlani bos;
    EXPECT_EQ(akis::akista_ilerle(bos, T0), Liste{});
    EXPECT_EQ(bos.baslat(T0), Liste{});
}

}  // namespace
