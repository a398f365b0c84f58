// The automation engine on a virtual clock: firing, the queue, the key rules, the limits, the rule
// pack and the deletion of lower thirds and media items; and the words of triggers and actions.
#include <gtest/gtest.h>

#include "uygulama/src/denetim/akis/otomasyon.h"

namespace {

using namespace std::chrono_literals;
using akis::Eylem;
using akis::EylemTuru;
using akis::KuralTetigi;
using akis::OtomasyonKurali;
using akis::Yon;

const akis::Ani T0 = akis::Ani{} + 1000s;

OtomasyonKurali kural(KuralTetigi t, akis::EylemIcerigi e, uint32_t gecikme, uint32_t sure, bool etkin = true) {
    return {t, e, gecikme, sure, etkin};
}

const KuralTetigi kGol = KuralTetigi::tur_ile(KuralTetigi::Gol);
const akis::EylemIcerigi kSkor = akis::sahne_icerigi(akis::kSahneSkor);
const akis::EylemIcerigi kLogo = akis::duz_icerik(EylemTuru::Logo);

Eylem ac(akis::EylemIcerigi e) { return {Yon::Ac, e}; }
Eylem kapat(akis::EylemIcerigi e) { return {Yon::Kapat, e}; }
using Liste = std::vector<Eylem>;

TEST(Otomasyon, GecikmeVeSure) {
    auto o = akis::otomasyonu_kur({kural(kGol, kSkor, 3, 8)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 2999ms), Liste{});
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 3s), Liste{ac(kSkor)});
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 10s), Liste{});
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 11s), Liste{kapat(kSkor)});
    EXPECT_TRUE(o.kuyruk.empty());
}

TEST(Otomasyon, GecKalanKareAcipKapatir) {
    auto o = akis::otomasyonu_kur({kural(kGol, kSkor, 3, 8)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    // A frame that comes after both instants shows and takes down in one step, in that order.
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 30s), (Liste{ac(kSkor), kapat(kSkor)}));
    EXPECT_TRUE(o.kuyruk.empty());
}

TEST(Otomasyon, YirmiSaniyeIcindeTekrarTetiklenmez) {
    auto o = akis::otomasyonu_kur({kural(kGol, kSkor, 10, 8)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    akis::kurallari_tetikle(o, kGol, T0 + 19s);
    ASSERT_EQ(o.kuyruk.size(), 1u);
    EXPECT_EQ(o.kuyruk[0].gosterim, T0 + 10s);
    // Shown at +10, still up at +25; the third goal adds a new waiting entry beside it.
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 10s), Liste{ac(kSkor)});
    akis::kurallari_tetikle(o, kGol, T0 + 25s);
    ASSERT_EQ(o.kuyruk.size(), 2u);
    EXPECT_EQ(o.kuyruk[1].gosterim, T0 + 35s);
    // A fourth goal 20 s after the third replaces the still-waiting entry.
    akis::kurallari_tetikle(o, kGol, T0 + 45s);
    ASSERT_EQ(o.kuyruk.size(), 2u);
    EXPECT_TRUE(o.kuyruk[0].gosteriliyor);
    EXPECT_EQ(o.kuyruk[1].gosterim, T0 + 55s);
    // A clock that went backwards counts as too recent.
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_EQ(o.kuyruk[1].gosterim, T0 + 55s);
}

TEST(Otomasyon, TusKurallariVeKapaliOtomasyon) {
    const auto f1 = KuralTetigi::tus(0);
    auto o = akis::otomasyonu_kur({kural(f1, kLogo, 5, 0), kural(kGol, kSkor, 0, 8)}, false);
    EXPECT_TRUE(o.durduruldu);
    // Goals do nothing while automation is off; F1 still fires.
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_TRUE(o.kuyruk.empty());
    akis::kurallari_tetikle(o, f1, T0);
    ASSERT_EQ(o.kuyruk.size(), 1u);
    // Second press within the delay cancels it before anything shows.
    akis::kurallari_tetikle(o, f1, T0 + 1s);
    EXPECT_TRUE(o.kuyruk.empty());
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 10s), Liste{});
    // Third press (no 20 s wait for keys), shown at +7, stays (duration 0); a press takes it down.
    akis::kurallari_tetikle(o, f1, T0 + 2s);
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 7s), Liste{ac(kLogo)});
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 500s), Liste{});
    akis::kurallari_tetikle(o, f1, T0 + 501s);
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 501s), Liste{kapat(kLogo)});
    // F2 matches no F1 rule.
    akis::kurallari_tetikle(o, KuralTetigi::tus(1), T0 + 600s);
    EXPECT_TRUE(o.kuyruk.empty());
}

TEST(Otomasyon, DakikaKurallari) {
    auto o = akis::otomasyonu_kur({kural(KuralTetigi::dakika(10), kLogo, 0, 5)}, true);
    size_t kac = 0;
    for (uint32_t n : {1u, 5u, 10u, 11u, 20u, 45u, 50u}) {
        akis::kurallari_tetikle(o, KuralTetigi::dakika(n), T0 + std::chrono::minutes(n));
        kac += akis::kuyrugu_ilerlet(o, T0 + std::chrono::minutes(n)).size();
        akis::kuyrugu_ilerlet(o, T0 + std::chrono::minutes(n) + 10s);
    }
    EXPECT_EQ(kac, 3u);  // 10', 20', 50'
    akis::kurallari_tetikle(o, KuralTetigi::dakika(0), T0 + 100min);
    EXPECT_TRUE(o.kuyruk.empty());
}

TEST(Otomasyon, KapatmaVeSilme) {
    auto o = akis::otomasyonu_kur({kural(kGol, kSkor, 0, 0), kural(kGol, kLogo, 0, 0), kural(kGol, akis::duz_icerik(EylemTuru::Duyuru), 30, 0)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0).size(), 2u);
    // Off while two are shown: two off actions in queue order, the waiting one dropped.
    EXPECT_EQ(akis::otomasyonu_ac_kapat(o, false), (Liste{kapat(kSkor), kapat(kLogo)}));
    EXPECT_TRUE(o.kuyruk.empty());
    EXPECT_EQ(akis::otomasyonu_ac_kapat(o, true), Liste{});

    akis::kurallari_tetikle(o, kGol, T0 + 100s);
    akis::kuyrugu_ilerlet(o, T0 + 100s);
    EXPECT_EQ(akis::kurali_etkinlestir(o, 2, false), Liste{kapat(kLogo)});
    EXPECT_EQ(akis::kurali_etkinlestir(o, 99, false), Liste{});
    EXPECT_EQ(akis::kural_sil(o, 1), Liste{kapat(kSkor)});
    EXPECT_EQ(o.kurallar.size(), 2u);
    // The waiting ticker entry is cancelled without an action.
    EXPECT_EQ(akis::kural_islerini_bitir(o, 3), Liste{});
    EXPECT_TRUE(o.kuyruk.empty());
}

TEST(Otomasyon, GosterilenleriUnut) {
    const auto alt = akis::alt_bant_icerigi(1);
    auto o = akis::otomasyonu_kur({kural(kGol, alt, 0, 5)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0), Liste{ac(alt)});
    // The lower third was already up: the caller reports it and the engine forgets the entry.
    akis::gosterilenleri_unut(o, alt);
    EXPECT_EQ(akis::kuyrugu_ilerlet(o, T0 + 6s), Liste{});
}

TEST(Otomasyon, SinirlarVeKurulum) {
    std::vector<OtomasyonKurali> kayitli;
    kayitli.push_back(kural(KuralTetigi::dakika(0), kLogo, 0, 0));
    kayitli.push_back(kural(KuralTetigi::tus(12), kLogo, 0, 0));
    kayitli.push_back(kural(kGol, kLogo, 5000, 9999, false));
    for (int i = 0; i < 40; ++i) {
        kayitli.push_back(kural(KuralTetigi::tus(static_cast<uint32_t>(i % 12)), kLogo, 0, 0));
    }
    auto o = akis::otomasyonu_kur(kayitli, true);
    ASSERT_EQ(o.kurallar.size(), 40u);
    EXPECT_EQ(o.kurallar[0].kimlik, 1u);
    EXPECT_EQ(o.kurallar[0].gecikme, 3600u);
    EXPECT_EQ(o.kurallar[0].sure, 3600u);
    EXPECT_FALSE(o.kurallar[0].etkin);
    EXPECT_EQ(o.sonraki_kimlik, 40u);

    EXPECT_EQ(akis::kural_ekle(o, kural(kGol, kLogo, 0, 0)), akis::KuralHatasi::Dolu);
    EXPECT_EQ(akis::paketi_ekle(o), akis::KuralHatasi::Dolu);
    EXPECT_EQ(akis::KuralHatasi(akis::KuralHatasi::Dolu).metin(),
              "En çok 40 kural olabilir; yer açmak için birini sil.");
    akis::kural_sil(o, 5);
    EXPECT_EQ(akis::kural_ekle(o, kural(KuralTetigi::dakika(0), kLogo, 0, 0)), akis::KuralHatasi::SifirDakika);
    EXPECT_EQ(akis::kural_ekle(o, kural(KuralTetigi::tus(12), kLogo, 0, 0)), akis::KuralHatasi::TusDisinda);
    EXPECT_EQ(akis::kural_ekle(o, kural(kGol, kLogo, 0, 0, false)), std::nullopt);
    EXPECT_EQ(o.kurallar.back().kimlik, 41u);  // ids are never reused
    EXPECT_TRUE(o.kurallar.back().etkin);
}

TEST(Otomasyon, HazirPaket) {
    auto o = akis::otomasyonu_kur({kural(kGol, kSkor, 7, 1)}, true);
    // The operator's goal rule with another delay still counts as the pack's.
    EXPECT_EQ(akis::hazir_paket_kurallari(o.kurallar).size(), 2u);
    EXPECT_EQ(akis::paketi_ekle(o), std::nullopt);
    EXPECT_EQ(o.kurallar.size(), 3u);
    EXPECT_EQ(o.kurallar[1].tetik, KuralTetigi::tur_ile(KuralTetigi::Yayin));
    EXPECT_EQ(o.kurallar[1].sure, 15u);
    EXPECT_TRUE(akis::hazir_paket_kurallari(o.kurallar).empty());
    EXPECT_EQ(akis::paketi_ekle(o), std::nullopt);
    EXPECT_EQ(o.kurallar.size(), 3u);
}

TEST(Otomasyon, AltBantSilindi) {
    // Four lower thirds, rules on 1, 2 and 3; lower third 2 is deleted.
    auto o = akis::otomasyonu_kur({kural(kGol, akis::alt_bant_icerigi(1), 0, 0),
                                   kural(kGol, akis::alt_bant_icerigi(2), 0, 0),
                                   kural(kGol, akis::alt_bant_icerigi(3), 0, 0)},
                                  true);
    akis::kurallari_tetikle(o, kGol, T0);
    akis::kuyrugu_ilerlet(o, T0);
    const auto eylemler = akis::alt_bant_silindi(o, 2);
    EXPECT_EQ(eylemler, Liste{kapat(akis::alt_bant_icerigi(2))});
    ASSERT_EQ(o.kurallar.size(), 2u);
    EXPECT_EQ(o.kurallar[0].icerik, akis::alt_bant_icerigi(1));
    // The rule of the former lower third 3 survives and follows it to index 2.
    EXPECT_EQ(o.kurallar[1].icerik, akis::alt_bant_icerigi(2));
    EXPECT_EQ(o.kurallar[1].kimlik, 3u);
    ASSERT_EQ(o.kuyruk.size(), 2u);
    EXPECT_EQ(o.kuyruk[1].icerik, akis::alt_bant_icerigi(2));
    EXPECT_EQ(o.kuyruk[1].kural_kimligi, 3u);
}

TEST(Otomasyon, MedyaSilindi) {
    auto o = akis::otomasyonu_kur({kural(kGol, akis::medya_icerigi(4), 0, 0), kural(kGol, akis::medya_icerigi(5), 0, 0)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    akis::kuyrugu_ilerlet(o, T0);
    EXPECT_EQ(akis::medya_silindi(o, 4), Liste{kapat(akis::medya_icerigi(4))});
    ASSERT_EQ(o.kurallar.size(), 1u);
    EXPECT_EQ(o.kurallar[0].icerik, akis::medya_icerigi(5));
}

TEST(OtomasyonKelimeleri, TetikVeEylem) {
    struct Durum {
        const char* kelime;
        bool gecerli;
    };
    for (const Durum d : std::initializer_list<Durum>{
             {"yayin", true}, {"bitti", true}, {"dk:15", true}, {"dk:+7", true}, {"dk:0", false}, {"dk:", false},
             {"dk:4294967296", false}, {"tus:0", true}, {"tus:11", true}, {"tus:12", false}, {"tus:-1", false},
             {"Gol", false}, {"", false}}) {
        EXPECT_EQ(akis::tetik_adini_coz(d.kelime).has_value(), d.gecerli) << d.kelime;
    }
    EXPECT_EQ(akis::tetik_adi(KuralTetigi::dakika(15)), "dk:15");
    EXPECT_EQ(akis::tetik_adi(KuralTetigi::tus(11)), "tus:11");
    EXPECT_EQ(akis::tetik_adi(KuralTetigi::tus(0)), "tus:0");
    EXPECT_EQ(KuralTetigi::tus(0).deger, 7u);
    EXPECT_EQ(KuralTetigi::tus(1).deger, (1u << 8) | 7u);
    EXPECT_EQ(KuralTetigi::dakika(15).deger, (15ull << 32) | 6u);
    EXPECT_EQ(KuralTetigi::tus(2).etiket(), "F3 tuşuna basınca");
    EXPECT_EQ(KuralTetigi::dakika(10).etiket(), "Her 10 dakikada");

    for (const char* k : {"sahne:maconu", "sahne:kadro-ev", "sahne:kadro-dep", "sahne:dizilis-ev", "sahne:dizilis-dep",
                          "sahne:skor", "sahne:istatistik", "sahne:puan", "sahne:golkral", "altbant:0", "altbant:11",
                          "duyuru", "logo", "bekleme", "medya:4294967295", "tekrar", "cerceve", "klip"}) {
        const auto e = akis::eylem_adini_coz(k);
        ASSERT_TRUE(e) << k;
        EXPECT_EQ(akis::eylem_adi(*e), k);
    }
    for (const char* k : {"sahne:", "sahne:kadro", "altbant:", "altbant:x", "medya:4294967296", "Logo", "medya:-1"}) {
        EXPECT_FALSE(akis::eylem_adini_coz(k)) << k;
    }
    EXPECT_EQ(akis::eylem_adi(*akis::eylem_adini_coz("altbant:+3")), "altbant:3");
}

TEST(OtomasyonKelimeleri, AyniIcerik) {
    using akis::ayni_icerik;
    EXPECT_TRUE(ayni_icerik(akis::sahne_icerigi(akis::kSahneSkor, 0), akis::sahne_icerigi(akis::kSahneSkor, 1)));
    EXPECT_FALSE(ayni_icerik(akis::sahne_icerigi(akis::kSahneKadro, 0), akis::sahne_icerigi(akis::kSahneKadro, 1)));
    EXPECT_FALSE(ayni_icerik(akis::alt_bant_icerigi(1), akis::alt_bant_icerigi(2)));
    EXPECT_FALSE(ayni_icerik(akis::medya_icerigi(1), akis::alt_bant_icerigi(1)));
    auto logo = kLogo;
    logo.medya_id = 9;  // unread payload
    EXPECT_TRUE(ayni_icerik(logo, kLogo));
}

}  // namespace
