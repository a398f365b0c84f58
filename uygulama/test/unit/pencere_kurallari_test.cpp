// The window event handler's rules with an injected clock: the close-twice rule, the wake-up
// instant, the wait between frames, the display's pace, the repaint delay, the redraw rule and the
// waker after the loop.
#include <gtest/gtest.h>

#include "uygulama/src/kabuk/uyandirici.h"
#include "uygulama/src/pencere/cizim_kurallari.h"
#include "uygulama/src/pencere/olay_kurallari.h"

namespace {

using namespace std::chrono_literals;
using pencere::Ani;
using pencere::KapatmaSonucu;

const Ani T0 = Ani{} + 1000h;

TEST(KapatmaKurali, IkinciKapatmaUcSaniyeIcindeCikar) {
    struct Durum {
        const char* ad;
        bool mesgul;
        std::optional<Ani> basis;
        KapatmaSonucu beklenen;
        std::optional<Ani> sonra;
    };
    const Durum durumlar[] = {
        {"boşta hemen çıkar", false, std::nullopt, KapatmaSonucu::Cik, std::nullopt},
        {"ilk kapatma uyarır", true, std::nullopt, KapatmaSonucu::Uyar, T0},
        {"2,9 s sonra çıkar", true, T0 - 2900ms, KapatmaSonucu::Cik, std::nullopt},
        {"3,0 s sonra yeniden kurar", true, T0 - 3000ms, KapatmaSonucu::Uyar, T0},
        {"gelecekteki an çıkar", true, T0 + 5s, KapatmaSonucu::Cik, std::nullopt},
    };
    for (const auto& d : durumlar) {
        std::optional<Ani> basis = d.basis;
        EXPECT_EQ(pencere::kapatma_kurali(d.mesgul, basis, T0), d.beklenen) << d.ad;
        if (d.mesgul) {
            EXPECT_EQ(basis, d.sonra) << d.ad;
        }
    }
}

TEST(KapatmaKurali, YayinBitinceBekleyenBasisHemenCikar) {
    std::optional<Ani> basis = T0 - 10s;
    EXPECT_EQ(pencere::kapatma_kurali(false, basis, T0), KapatmaSonucu::Cik);
}

TEST(UyanmaAni, TablodakiKosullar) {
    pencere::UyanmaDurumu canli_liste;
    canli_liste.sayfa = 1;
    canli_liste.mac_listesi_bekleniyor = true;
    canli_liste.yayin_paneli = true;
    struct Durum {
        const char* ad;
        pencere::UyanmaDurumu d;
        std::chrono::milliseconds beklenen;
    };
    auto ile = [](pencere::UyanmaDurumu d, auto degistir) {
        degistir(d);
        return d;
    };
    const Durum durumlar[] = {
        {"hiçbir şey: 1 s", {}, 1000ms},
        {"liste yükleniyor, 1179 nokta", ile(canli_liste, [](auto& d) { d.genislik_nokta = 1179; }), 1000ms},
        {"liste yükleniyor, 1180 nokta", ile(canli_liste, [](auto& d) { d.genislik_nokta = 1180; }), 250ms},
        {"liste geldi", ile(canli_liste, [](auto& d) { d.genislik_nokta = 1500, d.mac_listesi_bekleniyor = false; }),
         1000ms},
        {"panel kapalı", ile(canli_liste, [](auto& d) { d.genislik_nokta = 1500, d.yayin_paneli = false; }), 1000ms},
        {"elle veri, maçsız yayın",
         ile(canli_liste, [](auto& d) { d.genislik_nokta = 1500, d.elle_veri = true, d.etkinlik_turu = 5; }), 1000ms},
        {"canlıda maç yüklü", ile({}, [](auto& d) { d.mac_yuklu = true; }), 250ms},
        {"hazırlıkta liste yükleniyor", ile({}, [](auto& d) { d.sayfa = 4, d.mac_listesi_bekleniyor = true; }),
         250ms},
        {"başka sayfada maç yüklü", ile({}, [](auto& d) { d.sayfa = 2, d.mac_yuklu = true; }), 1000ms},
        {"başka sayfada bekleyen düzenleme",
         ile({}, [](auto& d) { d.sayfa = 2, d.mac_yuklu = true, d.bekleyen_mac_duzenlemesi = true; }), 250ms},
        {"arayüzün yeniden çizimi önce", ile({}, [](auto& d) { d.sonraki_cizim = T0 + 100ms; }), 100ms},
        {"arayüzün yeniden çizimi sonra", ile({}, [](auto& d) { d.sonraki_cizim = T0 + 5s; }), 1000ms},
    };
    for (const auto& d : durumlar) EXPECT_EQ(pencere::uyanma_ani(d.d, T0), T0 + d.beklenen) << d.ad;
}

TEST(KareAraligi, TazelemeBilinmezseAltmisHertz) {
    struct Durum {
        int hz;
        std::chrono::nanoseconds beklenen;
    };
    const Durum durumlar[] = {{60, 16'666'666ns}, {0, 16'666'666ns}, {-1, 16'666'666ns},
                              {144, 6'944'444ns}, {30, 33'333'333ns}};
    for (const auto& d : durumlar) EXPECT_EQ(pencere::kare_araligi(d.hz), d.beklenen) << d.hz << " Hz";
}

TEST(SiradakiKare, SonKaredenBirTazelemeSonraGecikeniHemen) {
    const auto aralik = pencere::kare_araligi(60);
    // The first frame, and one whose turn has passed (a slow frame, a long wait), start at once.
    EXPECT_EQ(pencere::siradaki_kare_ani(std::nullopt, aralik, T0), T0);
    EXPECT_EQ(pencere::siradaki_kare_ani(T0 - 20ms, aralik, T0), T0);
    EXPECT_EQ(pencere::siradaki_kare_ani(T0 - aralik, aralik, T0), T0);
    // Asked for again right after a frame: it waits out the rest of the refresh, no more.
    EXPECT_EQ(pencere::siradaki_kare_ani(T0 - 5ms, aralik, T0), T0 - 5ms + aralik);
    EXPECT_EQ(pencere::siradaki_kare_ani(T0, aralik, T0), T0 + aralik);
}

TEST(CizimZamani, Gecikmeler) {
    using Sn = std::chrono::duration<double>;
    auto z = pencere::cizim_zamani(Sn(0), T0);
    EXPECT_TRUE(z.simdi_ciz);
    EXPECT_FALSE(z.sonraki_cizim);

    z = pencere::cizim_zamani(Sn(0.5), T0);
    EXPECT_FALSE(z.simdi_ciz);
    EXPECT_EQ(z.sonraki_cizim, T0 + 500ms);

    z = pencere::cizim_zamani(Sn(86400), T0);
    EXPECT_EQ(z.sonraki_cizim, T0 + 24h);

    for (auto g : {std::optional<Sn>(Sn(86400.5)), std::optional<Sn>(Sn(1e30)), std::optional<Sn>()}) {
        z = pencere::cizim_zamani(g, T0);
        EXPECT_FALSE(z.simdi_ciz);
        EXPECT_FALSE(z.sonraki_cizim);
    }
    // An instant the clock cannot hold.
    z = pencere::cizim_zamani(Sn(10), Ani::max() - 1s);
    EXPECT_FALSE(z.sonraki_cizim);
}

TEST(CizimZamani, ArayuzGecikmesi) {
    EXPECT_EQ(pencere::arayuz_gecikmesi(true, false, false, 0)->count(), 0);
    EXPECT_EQ(pencere::arayuz_gecikmesi(false, true, true, 0.3)->count(), 0);
    EXPECT_FALSE(pencere::arayuz_gecikmesi(false, false, false, 0.3));
    // The caret: on until 0.8 s of each 1.2 s, off until 1.2 s; just typed (negative) stays on.
    EXPECT_NEAR(pencere::arayuz_gecikmesi(false, false, true, 0.3)->count(), 0.5, 1e-9);
    EXPECT_NEAR(pencere::arayuz_gecikmesi(false, false, true, 1.0)->count(), 0.2, 1e-9);
    EXPECT_NEAR(pencere::arayuz_gecikmesi(false, false, true, 2.5)->count(), 0.7, 1e-9);
    EXPECT_NEAR(pencere::arayuz_gecikmesi(false, false, true, -0.3)->count(), 1.1, 1e-9);
}

// A layout still settling draws the frames it needs by itself, a bounded number in a row.
TEST(CizimZamani, OturmayanYerlesimSinirliKareCizdirir) {
    uint32_t ard_arda = 0;
    EXPECT_FALSE(pencere::oturmak_icin_ciz(true, false, ard_arda));
    for (uint32_t i = 1; i <= pencere::kEnFazlaOturmaKaresi; ++i) {
        EXPECT_TRUE(pencere::oturmak_icin_ciz(false, false, ard_arda)) << i;
        EXPECT_EQ(ard_arda, i);
    }
    // One that never settles then waits for the next event...
    EXPECT_FALSE(pencere::oturmak_icin_ciz(false, false, ard_arda));
    EXPECT_FALSE(pencere::oturmak_icin_ciz(false, false, ard_arda));
    // ...and input, or a settled frame, gives the next change its frames again.
    EXPECT_TRUE(pencere::oturmak_icin_ciz(false, true, ard_arda));
    EXPECT_EQ(ard_arda, 1u);
    ard_arda = pencere::kEnFazlaOturmaKaresi;
    EXPECT_FALSE(pencere::oturmak_icin_ciz(true, false, ard_arda));
    EXPECT_EQ(ard_arda, 0u);
    EXPECT_TRUE(pencere::oturmak_icin_ciz(false, false, ard_arda));
}

TEST(YenidenCizim, SurenHerIsCizdirirBostaCizdirmez) {
    EXPECT_FALSE(pencere::hemen_yeniden_ciz({}));
    bool pencere::SurenIsler::*alanlar[] = {
        &pencere::SurenIsler::kayit_basisi,   &pencere::SurenIsler::kapatma_basisi,
        &pencere::SurenIsler::durdurma_basisi, &pencere::SurenIsler::yayin_basisi,
        &pencere::SurenIsler::otomasyon,      &pencere::SurenIsler::akis,
        &pencere::SurenIsler::bekleme_ekrani, &pencere::SurenIsler::skor_saati,
        &pencere::SurenIsler::kayit,          &pencere::SurenIsler::yayin_bosta_degil,
        &pencere::SurenIsler::mikrofon,       &pencere::SurenIsler::gecis,
        &pencere::SurenIsler::ses_olcer,
    };
    for (auto a : alanlar) {
        pencere::SurenIsler s;
        s.*a = true;
        EXPECT_TRUE(pencere::hemen_yeniden_ciz(s));
    }
}

TEST(Bekleme, YeniBirSeyYoksaBoyaKalir) {
    constexpr auto aralik = std::chrono::nanoseconds(16'666'667);
    const auto ileri = [](std::chrono::nanoseconds n) { return T0 + std::chrono::duration_cast<Ani::duration>(n); };
    struct Durum {
        const char* ad;
        pencere::UyanmaDurumu d;
        bool simdi_ciz;
        Ani ani;
        bool sonra_ciz;
    };
    // Each state just after a frame at T0, unless it says otherwise.
    pencere::UyanmaDurumu bos;
    bos.son_kare = T0;
    pencere::UyanmaDurumu istendi = bos;
    istendi.cizim_istendi = true;
    pencere::UyanmaDurumu kaynak = bos;
    kaynak.kaynak_acik = true;
    pencere::UyanmaDurumu resim = kaynak;
    resim.kaynakta_yenilik = true;
    pencere::UyanmaDurumu saat = kaynak;
    saat.sonraki_cizim = T0 + 5ms;
    pencere::UyanmaDurumu gecmis_saat = kaynak;
    gecmis_saat.sonraki_cizim = T0;
    pencere::UyanmaDurumu kisa = bos;
    kisa.mac_yuklu = true;
    const auto once = [](pencere::UyanmaDurumu d, std::chrono::milliseconds n) {
        d.son_kare = T0 - n;
        return d;
    };
    pencere::UyanmaDurumu kaynak_kisa = kaynak;
    kaynak_kisa.mac_yuklu = true;
    const Durum tablo[] = {
        {"idle: the wake-up second", bos, false, T0 + 1s, true},
        {"a redraw asked for (input, a wake-up)", istendi, true, {}, false},
        {"a source open, nothing new: look again a refresh later", kaynak, false, ileri(aralik), false},
        {"a source's new picture", resim, true, {}, false},
        {"a clock's tick before the next look", saat, false, T0 + 5ms, true},
        {"a clock's tick that is due", gecmis_saat, true, {}, false},
        {"the short wake-up, no source", kisa, false, T0 + 250ms, true},
        {"idle, the last frame 0.4 s ago: the rest of the second", once(bos, 400ms), false, T0 + 600ms, true},
        {"idle, the last frame a second ago", once(bos, 1000ms), true, {}, false},
        {"a source open, nothing new, the last frame a second ago", once(kaynak, 1000ms), true, {}, false},
        {"a source open, nothing new, the wake-up before the next look", once(kaynak, 990ms), false, T0 + 10ms, true},
        {"a source open, nothing new, the short wake-up due", once(kaynak_kisa, 250ms), true, {}, false},
    };
    for (const auto& t : tablo) {
        const auto b = pencere::bekleme(t.d, T0, aralik);
        EXPECT_EQ(b.simdi_ciz, t.simdi_ciz) << t.ad;
        if (t.simdi_ciz) continue;
        EXPECT_EQ(b.ani, t.ani) << t.ad;
        EXPECT_EQ(b.sonra_ciz, t.sonra_ciz) << t.ad;
    }
}

// The loop as it runs with a source open that delivers nothing: it looks once a refresh after a
// frame at T0 until the rule says to draw. The wake-up stands from that frame, so the next one
// comes within a refresh of it however often the loop looked.
TEST(Bekleme, SessizKaynakUyanmaAnindaCizdirir) {
    constexpr auto aralik = std::chrono::nanoseconds(16'666'667);
    const auto yenileme = std::chrono::duration_cast<Ani::duration>(aralik);
    pencere::UyanmaDurumu kaynak;
    kaynak.kaynak_acik = true;
    kaynak.son_kare = T0;
    struct Durum {
        const char* ad;
        pencere::UyanmaDurumu d;
        Ani beklenen;
    };
    auto ile = [&](auto degistir) {
        pencere::UyanmaDurumu d = kaynak;
        degistir(d);
        return d;
    };
    const Durum tablo[] = {
        {"the wake-up second", kaynak, T0 + 1s},
        {"the short wake-up", ile([](auto& d) { d.mac_yuklu = true; }), T0 + 250ms},
        {"the interface's repaint first", ile([](auto& d) { d.sonraki_cizim = T0 + 400ms; }), T0 + 400ms},
        {"the interface's repaint after the second", ile([](auto& d) { d.sonraki_cizim = T0 + 5s; }), T0 + 1s},
    };
    for (const auto& t : tablo) {
        Ani an = T0 + 2ms;  // the first look, right after the frame
        std::optional<Ani> kare;
        for (int bakis = 0; bakis < 1000 && !kare; ++bakis) {
            const auto b = pencere::bekleme(t.d, an, aralik);
            if (b.simdi_ciz) kare = an;
            else if (b.sonra_ciz) kare = b.ani;
            else an = b.ani;
        }
        ASSERT_TRUE(kare) << t.ad << ": no frame in 1000 looks";
        EXPECT_GE(*kare, t.beklenen) << t.ad;
        EXPECT_LE(*kare, t.beklenen + yenileme) << t.ad;
    }
}

TEST(Uyandirici, DonguBittiktenSonraHicbirSeyYapmaz) {
    int gonderilen = 0;
    pencere::Uyandirici u([&] { ++gonderilen; });
    u();
    u();
    EXPECT_EQ(gonderilen, 2);
    u.kapat();
    u();
    EXPECT_EQ(gonderilen, 2);
}

}  // namespace
