// The live view's selection requests through the whole applier: preview choice, the cut with and
// without a running transition or a recalled layout, the transition choices, the picture-in-picture
// edits, the plain view switches and the transition duration.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "sinama/sinama.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/gecis_suresi_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

constexpr const char* kKesOlmadi = "❌ KES olmadı — önizlemede kaynak yok.";

void uygula(UygulamaDurumu& d, const std::function<void(ArayuzIstekleri&)>& doldur) {
    ArayuzIstekleri i;
    doldur(i);
    arayuz_isteklerini_uygula(d, std::move(i));
}
void kes(UygulamaDurumu& d) {
    uygula(d, [](ArayuzIstekleri& i) { i.kes = true; });
}

TEST(CanliSecim, KesProgramVeOnizlemeyiDegistirir) {
    UygulamaDurumu d;
    d.program_kaynagi = 0;
    d.onizleme_kaynagi = 1;
    kes(d);
    EXPECT_EQ(d.program_kaynagi, 1u);
    EXPECT_EQ(d.onizleme_kaynagi, 0u);
    kes(d);
    EXPECT_EQ(d.program_kaynagi, 0u);
    EXPECT_EQ(d.onizleme_kaynagi, 1u);

    // Nothing on programme: the first cut leaves the preview empty, the next one fails and says so.
    UygulamaDurumu e;
    e.onizleme_kaynagi = 2;
    kes(e);
    EXPECT_EQ(e.program_kaynagi, 2u);
    EXPECT_EQ(e.onizleme_kaynagi, std::nullopt);
    EXPECT_EQ(e.islem_bildirimi, std::nullopt);
    e.pip_acik = true;
    e.pip_ikinci_kaynak = 4;
    kes(e);
    EXPECT_EQ(e.program_kaynagi, 2u);
    EXPECT_EQ(e.islem_bildirimi, kKesOlmadi);
    EXPECT_TRUE(e.pip_acik);
    // "Tamam" closes the notice; choosing a preview source clears both notices too.
    uygula(e, [](ArayuzIstekleri& i) { i.islem_bildirimini_kapat = true; });
    EXPECT_EQ(e.islem_bildirimi, std::nullopt);
    kes(e);
    e.kaynak_bildirimi = "kaynak";
    uygula(e, [](ArayuzIstekleri& i) { i.onizleme_secimi = 3; });
    EXPECT_EQ(e.islem_bildirimi, std::nullopt);
    EXPECT_EQ(e.kaynak_bildirimi, std::nullopt);
    EXPECT_EQ(e.secili_kaynak, 3u);
    EXPECT_EQ(e.onizleme_kaynagi, 3u);
}

TEST(CanliSecim, SecimVeKesAyniKaredeYayinaAlir) {
    UygulamaDurumu d;
    d.program_kaynagi = 0;
    uygula(d, [](ArayuzIstekleri& i) {
        i.onizleme_secimi = 5;
        i.kes = true;
    });
    EXPECT_EQ(d.program_kaynagi, 5u);
    EXPECT_EQ(d.onizleme_kaynagi, 0u);
}

TEST(CanliSecim, SurenGecisKesleHedefindeBiter) {
    UygulamaDurumu d;
    d.program_kaynagi = 0;
    d.onizleme_kaynagi = 1;
    d.gecis = {1, 1, 2.0f, 0.5f};
    kes(d);
    EXPECT_FALSE(d.gecis.suruyor());
    EXPECT_EQ(d.program_kaynagi, 1u);
    EXPECT_EQ(d.onizleme_kaynagi, 0u);
}

TEST(CanliSecim, OnizlemeyleGelenDuzen) {
    using Duzen = UygulamaDurumu::GelenDuzen;
    struct Durum {
        const char* ad;
        size_t onizleme;  // the preview source when the cut comes
        Duzen duzen;
        bool pip_acik;
        std::optional<size_t> ikinci;
        uint32_t boyut;
        bool yan_yana;
    };
    const Durum durumlar[] = {
        // A corner picture of source 2 at 40 % comes with source 1 onto programme.
        {"köşe", 1, Duzen{"iki", 1, 2, 40, 0, 1, false}, true, 2, 40, false},
        // Its size is kept within the bounds.
        {"sınır", 1, Duzen{"büyük", 1, 2, 90, 1, 1, true}, true, 2, 50, true},
        // A layout without a second source takes the corner picture off air.
        {"tek", 1, Duzen{"tek", 1, std::nullopt, 30, 2, 3, false}, false, 3, 25, false},
        // A layout recalled for another source does not apply and is dropped.
        {"başka", 4, Duzen{"başka", 1, 2, 40, 0, 1, false}, true, 3, 25, false},
    };
    for (const auto& c : durumlar) {
        UygulamaDurumu d;
        d.program_kaynagi = 0;
        d.onizleme_kaynagi = c.onizleme;
        d.pip_acik = true;
        d.pip_ikinci_kaynak = 3;
        d.pip_boyutu = 25;
        d.onizlemeyle_gelen_duzen = c.duzen;
        kes(d);
        EXPECT_EQ(d.program_kaynagi, c.onizleme) << c.ad;
        EXPECT_EQ(d.pip_acik, c.pip_acik) << c.ad;
        EXPECT_EQ(d.pip_ikinci_kaynak, c.ikinci) << c.ad;
        EXPECT_EQ(d.pip_boyutu, c.boyut) << c.ad;
        EXPECT_EQ(d.pip_yan_yana, c.yan_yana) << c.ad;
        EXPECT_FALSE(d.onizlemeyle_gelen_duzen) << c.ad;
    }
    // A failed cut keeps the recalled layout.
    UygulamaDurumu d;
    d.onizlemeyle_gelen_duzen = Duzen{"bekleyen", 1};
    kes(d);
    EXPECT_TRUE(d.onizlemeyle_gelen_duzen);
}

// GEÇ without a transition video: the checks in their order, a cut for a duration of 0 (also −0),
// a blend up to 10 s, and the recalled layout taken along only when the press goes ahead.
TEST(CanliSecim, GecBaslatir) {
    using Duzen = UygulamaDurumu::GelenDuzen;
    const std::string red = "❌ geçiş başlamadı — ";
    const float nan = std::nanf(""), sonsuz = INFINITY;
    struct Durum {
        const char* ad;
        std::optional<size_t> program, onizleme;
        float sure;
        bool suren_gecis;
        std::optional<std::string> sebep;  // none: it goes ahead
        bool blend;
    };
    const Durum durumlar[] = {
        {"sıfır kesme", 0, 1, 0.0f, false, std::nullopt, false},
        {"eksi sıfır", 0, 1, -0.0f, false, std::nullopt, false},
        {"on saniye", 0, 1, 10.0f, false, std::nullopt, true},
        {"programsız", std::nullopt, 1, 0.5f, false, std::nullopt, true},
        {"on buçuk", 0, 1, 10.5f, false, "geçiş süresi kullanılamaz.", false},
        {"eksi", 0, 1, -0.1f, false, "geçiş süresi kullanılamaz.", false},
        {"sayı değil", 0, 1, nan, false, "geçiş süresi kullanılamaz.", false},
        {"sonsuz", 0, 1, sonsuz, false, "geçiş süresi kullanılamaz.", false},
        {"süren geçiş", 0, 1, 0.5f, true, "bir geçiş sürüyor.", false},
        {"önizlemesiz", 0, std::nullopt, 0.5f, false, "önizlemede kaynak yok.", false},
        // The order: a running transition is named before a missing preview or a bad duration.
        {"süren ve önizlemesiz", 0, std::nullopt, nan, true, "bir geçiş sürüyor.", false},
        {"aynı kaynak", 1, 1, 0.5f, false, "aynı kaynak zaten yayında.", false},
        {"süre önce", 1, 1, nan, false, "geçiş süresi kullanılamaz.", false},
    };
    for (const auto& c : durumlar) {
        UygulamaDurumu d;
        d.program_kaynagi = c.program;
        d.onizleme_kaynagi = c.onizleme;
        d.gecis_suresi = c.sure;
        if (c.suren_gecis) d.gecis = {1, 7, 1.0f, 0.2f};
        d.islem_bildirimi = "önceki";
        d.pip_acik = false;
        d.onizlemeyle_gelen_duzen = Duzen{"iki", c.onizleme.value_or(0), 2, 40, 0, 1, false};
        uygula(d, [](ArayuzIstekleri& i) { i.gecis_baslat = true; });
        if (c.sebep) {
            EXPECT_EQ(d.islem_bildirimi, red + *c.sebep) << c.ad;
            EXPECT_EQ(d.program_kaynagi, c.program) << c.ad;
            EXPECT_EQ(d.onizleme_kaynagi, c.onizleme) << c.ad;
            EXPECT_TRUE(d.onizlemeyle_gelen_duzen) << c.ad << ": a refused press keeps the layout";
            EXPECT_FALSE(d.pip_acik) << c.ad;
            continue;
        }
        EXPECT_EQ(d.islem_bildirimi, std::nullopt) << c.ad;
        EXPECT_FALSE(d.onizlemeyle_gelen_duzen) << c.ad;
        EXPECT_TRUE(d.pip_acik) << c.ad << ": the layout comes along";
        EXPECT_EQ(d.pip_ikinci_kaynak, 2u) << c.ad;
        if (c.blend) {
            ASSERT_TRUE(d.gecis.suruyor()) << c.ad;
            EXPECT_EQ(d.gecis.hedef, *c.onizleme) << c.ad;
            EXPECT_EQ(d.gecis.sure, c.sure) << c.ad;
            EXPECT_EQ(d.gecis.ilerleme, 0.0f) << c.ad;
            EXPECT_EQ(d.program_kaynagi, c.program) << c.ad << ": the blend's end swaps them";
        } else {
            EXPECT_FALSE(d.gecis.suruyor()) << c.ad;
            EXPECT_EQ(d.program_kaynagi, c.onizleme) << c.ad;
            EXPECT_EQ(d.onizleme_kaynagi, c.program) << c.ad;
        }
    }
    // A layout recalled with a source no longer on preview is dropped by the next press, unused.
    UygulamaDurumu d;
    d.program_kaynagi = 0;
    d.onizleme_kaynagi = 1;
    d.gecis_suresi = 0;
    d.onizlemeyle_gelen_duzen = Duzen{"başka", 4, 2, 40, 0, 1, false};
    uygula(d, [](ArayuzIstekleri& i) { i.gecis_baslat = true; });
    EXPECT_FALSE(d.onizlemeyle_gelen_duzen);
    EXPECT_FALSE(d.pip_acik);
    // A transition video chosen but not in the source list: the ordinary blend.
    UygulamaDurumu v;
    v.program_kaynagi = 0;
    v.onizleme_kaynagi = 1;
    v.stinger = true;
    v.stinger_id = 9;
    uygula(v, [](ArayuzIstekleri& i) { i.gecis_baslat = true; });
    EXPECT_TRUE(v.gecis.suruyor());
}

TEST(CanliSecim, PipDuzenlemeleri) {
    using T = PipIstegi::Tur;
    auto istek = [](T tur, uint8_t bayt = 0, uint32_t yuzde = 0, uint64_t sira = 0) {
        PipIstegi p;
        p.tur = tur;
        p.bayt = bayt;
        p.yuzde = yuzde;
        p.sira = sira;
        return p;
    };
    UygulamaDurumu d;
    d.onizlemeyle_gelen_duzen = UygulamaDurumu::GelenDuzen{"x", 1};
    // Switching on without a second source leaves it off; any edit drops the recalled layout.
    uygula(d, [&](ArayuzIstekleri& i) { i.pip_istegi = istek(T::Yayinda, 1); });
    EXPECT_FALSE(d.pip_acik);
    EXPECT_FALSE(d.onizlemeyle_gelen_duzen);
    for (const auto& [yuzde, beklenen] : {std::pair{10u, 20u}, {80u, 50u}, {35u, 35u}}) {
        uygula(d, [&](ArayuzIstekleri& i) { i.pip_istegi = istek(T::Boyut, 0, yuzde); });
        EXPECT_EQ(d.pip_boyutu, beklenen) << yuzde;
    }
    uygula(d, [&](ArayuzIstekleri& i) { i.pip_istegi = istek(T::IkinciKaynak, 0, 0, 7); });
    uygula(d, [&](ArayuzIstekleri& i) { i.pip_istegi = istek(T::Yayinda, 1); });
    uygula(d, [&](ArayuzIstekleri& i) { i.pip_istegi = istek(T::Kose, 0); });
    uygula(d, [&](ArayuzIstekleri& i) { i.pip_istegi = istek(T::YanYana, 1); });
    uygula(d, [&](ArayuzIstekleri& i) { i.pip_istegi = istek(T::Doldur, 1); });
    EXPECT_EQ(d.pip_ikinci_kaynak, 7u);
    EXPECT_TRUE(d.pip_acik);
    EXPECT_EQ(d.pip_kosesi, 0);
    EXPECT_TRUE(d.pip_yan_yana);
    EXPECT_TRUE(d.pip_doldur);
}

TEST(CanliSecim, GecisSecimleriVeGorunumAnahtarlari) {
    UygulamaDurumu d;
    uygula(d, [](ArayuzIstekleri& i) {
        i.gecis_videosu_secimi = std::optional<uint32_t>{12};
        i.gecis_bicimi_secimi = 1;
        i.canli_gorunum_a_istegi = false;
        i.canli_gorunum_b_istegi = 1;
        i.canli_gorunum_d_istegi = true;
        i.canli_gorunum_f_istegi = 0;
        i.sag_panel_sekmesi_istegi = 2;
    });
    EXPECT_TRUE(d.stinger);
    EXPECT_EQ(d.stinger_id, 12u);
    EXPECT_EQ(d.gecis_bicimi, 1);
    EXPECT_FALSE(d.canli_gorunum_a);
    EXPECT_EQ(d.canli_gorunum_b, 1);
    EXPECT_TRUE(d.olcum);
    EXPECT_EQ(d.canli_gorunum_f, 0);
    EXPECT_EQ(d.sag_panel_sekmesi, 2);
    // "Kayma" while a video is chosen: the style and no video in the same frame.
    uygula(d, [](ArayuzIstekleri& i) {
        i.gecis_bicimi_secimi = 2;
        i.gecis_videosu_secimi = std::optional<uint32_t>{};
    });
    EXPECT_FALSE(d.stinger);
    EXPECT_EQ(d.gecis_bicimi, 2);
}

// The show's match-data source: the byte is kept as chosen; a value past the external feed is
// dropped and leaves the choice as it was.
TEST(CanliSecim, VeriKaynagiSecimi) {
    UygulamaDurumu d;
    EXPECT_FALSE(d.veri_kaynagi);
    for (const auto& [istek, beklenen] : {std::pair<uint8_t, VeriKaynagi>{2, VeriKaynagi::Genel}, {0, VeriKaynagi::Ortak},
                                           {1, VeriKaynagi::Elle}, {3, VeriKaynagi::Elle}, {255, VeriKaynagi::Elle}}) {
        uygula(d, [&](ArayuzIstekleri& i) { i.veri_kaynagi_istegi = istek; });
        ASSERT_TRUE(d.veri_kaynagi) << int(istek);
        EXPECT_EQ(*d.veri_kaynagi, beklenen) << int(istek);
    }
}

// The first-run guide's buttons (0 full view, 1 minimise, 2 next, 3 back, 4 skip), reopening it
// from the top bar, and both in one frame (the reopening runs first).
TEST(CanliSecim, IlkKurulumRehberi) {
    struct Durum {
        const char* ad;
        RehberDurumu once;
        bool yeniden_ac;
        std::optional<uint8_t> dugme;
        RehberDurumu sonra;
    };
    const Durum durumlar[] = {
        {"sonraki", {0, 0, false}, false, 2, {0, 1, false}},
        {"dördüncüden sonraki", {0, 4, false}, false, 2, {0, 5, false}},
        {"sonda sonraki biter", {0, 5, false}, false, 2, {2, 5, true}},
        {"küçültülmüşken sonraki", {1, 2, false}, false, 2, {1, 3, false}},
        {"ilkte geri", {0, 0, false}, false, 3, {0, 0, false}},
        {"geri", {0, 3, false}, false, 3, {0, 2, false}},
        {"küçült", {0, 3, false}, false, 1, {1, 3, false}},
        {"tam görünüm", {1, 3, false}, false, 0, {0, 3, false}},
        {"atla", {0, 2, false}, false, 4, {2, 2, true}},
        {"bilinmeyen düğme", {0, 2, false}, false, 9, {0, 2, false}},
        {"kapalıyken tam görünüm", {2, 3, true}, false, 0, {2, 3, true}},
        {"kapalıyken sonraki", {2, 3, true}, false, 2, {2, 3, true}},
        {"yeniden açılır", {2, 4, true}, true, std::nullopt, {0, 0, true}},
        {"yeniden açılır ve ilerler", {2, 4, true}, true, 2, {0, 1, true}},
    };
    for (const auto& c : durumlar) {
        UygulamaDurumu d;
        d.rehber = c.once;
        uygula(d, [&](ArayuzIstekleri& i) {
            i.rehberi_yeniden_ac = c.yeniden_ac;
            i.rehber_istegi = c.dugme;
        });
        EXPECT_EQ(d.rehber.durum, c.sonra.durum) << c.ad;
        EXPECT_EQ(d.rehber.adim, c.sonra.adim) << c.ad;
        EXPECT_EQ(d.rehber.tamamlandi, c.sonra.tamamlandi) << c.ad;
    }
}

// "Cihaz raporu" on the account page writes the report and comes back to the first page, after
// the account requests of the same frame.
TEST(CanliSecim, RaporIlkSayfayaDoner) {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()}, {"XDG_CONFIG_HOME", (ev / "ayar").string()}}};
    std::filesystem::create_directories(ev / "Desktop");
    UygulamaDurumu d;
    d.sayfa = 6;
    uygula(d, [](ArayuzIstekleri& i) {
        i.rapor_ve_ilk_sayfa = true;
        i.acilacak_sayfa = 6;
    });
    EXPECT_EQ(d.sayfa, 0);
    ASSERT_TRUE(d.cihaz_raporu_bildirimi);
    EXPECT_EQ(d.cihaz_raporu_bildirimi->rfind("✅ yazıldı: ", 0), 0u) << *d.cihaz_raporu_bildirimi;
}

TEST(CanliSecim, GecisSuresi) {
    const std::pair<float, float> durumlar[] = {
        {NAN, 0.5f}, {INFINITY, 0.5f}, {-INFINITY, 0.5f}, {0.0f, 0.1f}, {-1.0f, 0.1f}, {5.0f, 3.0f},
        {1.26f, 1.25f}, {0.74f, 0.75f}, {3.0f, 3.0f}, {0.1f, 0.1f}, {0.123f, 0.1f}, {0.126f, 0.15f},
    };
    for (const auto& [istek, beklenen] : durumlar) {
        UygulamaDurumu d;
        uygula(d, [&](ArayuzIstekleri& i) { i.gecis_suresi_istegi = istek; });
        EXPECT_FLOAT_EQ(d.gecis_suresi, beklenen) << istek;
    }
}

}  // namespace
