// The shortcut table: MIDI bindings and their words, and how a frame's key events and MIDI triggers
// become operator requests.
#include <gtest/gtest.h>

#include "uygulama/src/denetim/midi/kisayol.h"

namespace {

using kisayol::GirdiOlayi;
using kisayol::KisayolBaglami;
using kisayol::KisayolEylemi;
using kisayol::KisayolIstekleri;
using kisayol::KisayolTetigi;
using kisayol::KlavyeKisayollari;
using kisayol::Tus;

KisayolEylemi eylem(uint8_t tur, uint8_t alt = 0, uint64_t deger = 0) { return {tur, alt, deger}; }
const KisayolEylemi kKes = eylem(KisayolEylemi::Kes), kGec = eylem(KisayolEylemi::Gec);

GirdiOlayi bas(Tus t, bool shift = false, bool ctrl = false, bool alt = false) {
    GirdiOlayi o;
    o.tus = t;
    o.shift = shift;
    o.ctrl = ctrl;
    o.alt = alt;
    if (const auto r = kisayol::rakam_degeri(t)) {
        o.fiziksel_rakam = *r;
    }
    return o;
}

KisayolIstekleri isle(std::vector<GirdiOlayi> olaylar, const KisayolBaglami& b = {},
                      const KlavyeKisayollari& k = {}) {
    KisayolIstekleri i;
    kisayol::tuslari_isle(olaylar, k, b, i);
    return i;
}

TEST(KisayolTablosu, AtamaVeKaldirma) {
    std::vector<kisayol::KisayolBaglantisi> t;
    const KisayolTetigi nota36{KisayolTetigi::Nota, 0, 36};
    kisayol::kisayol_ata(t, kGec, nota36);
    kisayol::kisayol_ata(t, kKes, nota36);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].eylem, kKes);

    // Source 2 had a CC binding: it goes, the note binding is appended at the end.
    const auto kaynak2 = eylem(KisayolEylemi::Kaynak, 0, 1);
    kisayol::kisayol_ata(t, kaynak2, {KisayolTetigi::Cc, 3, 7});
    kisayol::kisayol_ata(t, kGec, {KisayolTetigi::Nota, 0, 40});
    kisayol::kisayol_ata(t, kaynak2, {KisayolTetigi::Nota, 0, 41});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].eylem, kGec);
    EXPECT_EQ(t[2].tetik, (KisayolTetigi{KisayolTetigi::Nota, 0, 41}));

    const auto once = t;
    kisayol::kisayol_kaldir(t, eylem(KisayolEylemi::AkisIleri));
    EXPECT_EQ(t, once);
    kisayol::kisayol_kaldir(t, kGec);
    EXPECT_EQ(t.size(), 2u);

    // The 33rd binding is not made.
    t.clear();
    for (uint8_t n = 0; n < 40; ++n) {
        kisayol::kisayol_ata(t, eylem(KisayolEylemi::Kaynak, 0, n), {KisayolTetigi::Nota, 0, n});
    }
    EXPECT_EQ(t.size(), 32u);
}

TEST(KisayolTablosu, KelimelerVeEsitlik) {
    EXPECT_EQ(kisayol::kisayol_eylemi_kelimesi(eylem(KisayolEylemi::Kaynak, 0, 0)), "kaynak1");
    EXPECT_EQ(kisayol::kisayol_eylemi_kelimesi(eylem(KisayolEylemi::FTusu, 2)), "f3");
    EXPECT_EQ(kisayol::kisayol_eylemi_kelimesi(eylem(KisayolEylemi::AkisIleri)), "akis");
    for (uint8_t tur : {KisayolEylemi::Kucult, KisayolEylemi::OperatorGorunumu, KisayolEylemi::Duzen}) {
        EXPECT_FALSE(kisayol::kisayol_eylemi_kelimesi(eylem(tur)));
    }
    for (const auto& e : kisayol::ogrenilebilir_eylemler()) {
        EXPECT_EQ(kisayol::ogrenilebilir_eylem_coz(*kisayol::kisayol_eylemi_kelimesi(e)), e);
    }
    for (const char* k : {"kaynak7", "kaynak0", "f4", "kucult", "F1", ""}) {
        EXPECT_FALSE(kisayol::ogrenilebilir_eylem_coz(k)) << k;
    }
    EXPECT_TRUE(kisayol::kisayol_eylemi_esit(eylem(KisayolEylemi::Kes, 3, 9), kKes));
    EXPECT_FALSE(kisayol::kisayol_eylemi_esit(eylem(KisayolEylemi::FTusu, 1), eylem(KisayolEylemi::FTusu, 2)));
    EXPECT_FALSE(kisayol::kisayol_eylemi_esit(eylem(KisayolEylemi::Duzen, 0, 1), eylem(KisayolEylemi::Duzen, 0, 2)));
    EXPECT_EQ(kisayol::kisayol_eylemi_etiketi(eylem(KisayolEylemi::Kaynak, 0, 1)), "2. kaynağı önizlemeye al");
    EXPECT_EQ(kisayol::kisayol_eylemi_etiketi(eylem(KisayolEylemi::FTusu, 0)), "F1 otomasyon kuralı");
}

TEST(KisayolTuslari, SabitTuslar) {
    KisayolBaglami b;
    b.kaynak_sayisi = 8;
    b.duzen_sayisi = 1;

    auto i = isle({bas(Tus::F1)}, b);
    EXPECT_EQ(i.kural_tusu, 0);
    EXPECT_EQ(isle({bas(Tus::F12)}, b).kural_tusu, 11);
    EXPECT_EQ(isle({bas(Tus::F13)}, b), KisayolIstekleri{});

    i = isle({bas(Tus::Rakam3)}, b);
    EXPECT_EQ(i.onizleme_secimi, 2u);
    EXPECT_TRUE(i.secili_kaynagi_ac);
    b.canli_ya_da_kayitta = true;
    i = isle({bas(Tus::Rakam3)}, b);
    EXPECT_EQ(i.onizleme_secimi, 2u);
    EXPECT_FALSE(i.secili_kaynagi_ac);
    EXPECT_EQ(isle({bas(Tus::Rakam9)}, b), KisayolIstekleri{});  // eight sources
    EXPECT_EQ(isle({bas(Tus::Rakam0)}, b), KisayolIstekleri{});

    // Shift+digit by the physical key; only saved layouts count.
    GirdiOlayi shift2 = bas(Tus::Rakam2, true);
    shift2.tus = Tus::Quote;  // what the layout gives for Shift+2
    EXPECT_EQ(isle({shift2}, b), KisayolIstekleri{});
    b.duzen_sayisi = 2;
    EXPECT_EQ(isle({shift2}, b).duzen_cagir, 1u);
    EXPECT_EQ(isle({bas(Tus::Rakam7, true)}, b), KisayolIstekleri{});
    EXPECT_EQ(isle({bas(Tus::Rakam2, true, true)}, b), KisayolIstekleri{});

    // Ctrl+F toggles the operator view; other modifiers do nothing.
    EXPECT_EQ(isle({bas(Tus::F, false, true)}, b).operator_gorunumu_istegi, true);
    b.operator_gorunumu = true;
    EXPECT_EQ(isle({bas(Tus::F, false, true)}, b).operator_gorunumu_istegi, false);
    EXPECT_EQ(isle({bas(Tus::Enter, false, true)}, b), KisayolIstekleri{});
    EXPECT_EQ(isle({bas(Tus::Enter, false, false, true)}, b), KisayolIstekleri{});
    EXPECT_EQ(isle({bas(Tus::F)}, b), KisayolIstekleri{});
}

TEST(KisayolTuslari, EscapeSirasi) {
    KisayolBaglami b;
    b.cizelge_acik = true;
    b.operator_gorunumu = true;
    b.cikis_kapali = true;
    EXPECT_EQ(isle({bas(Tus::Escape)}, b).tus_cizelgesi_istegi, false);
    b.cizelge_acik = false;
    auto i = isle({bas(Tus::Escape)}, b);
    EXPECT_EQ(i.operator_gorunumu_istegi, false);
    EXPECT_FALSE(i.cikisi_kapat);
    b.cikis_kapali = false;
    i = isle({bas(Tus::Escape)}, b);
    EXPECT_TRUE(i.cikisi_kapat);
    EXPECT_FALSE(i.operator_gorunumu_istegi);
    // An enlarged monitor goes back to both before the output is touched.
    b.monitor_buyuk = true;
    i = isle({bas(Tus::Escape)}, b);
    EXPECT_TRUE(i.monitorleri_geri_al);
    EXPECT_FALSE(i.cikisi_kapat);
    b.monitor_buyuk = false;

    // "?" toggles the cheat sheet by the state at the start of the frame.
    GirdiOlayi soru;
    soru.tur = GirdiOlayi::Tur::Metin;
    soru.metin = "?";
    EXPECT_EQ(isle({soru}, b).tus_cizelgesi_istegi, true);
    b.cizelge_acik = true;
    EXPECT_EQ(isle({soru, soru}, b).tus_cizelgesi_istegi, false);
}

TEST(KisayolTuslari, YenidenAtananTuslarVeTekrar) {
    KlavyeKisayollari k;
    k.tuslar[0] = Tus::K;
    KisayolBaglami b;
    EXPECT_TRUE(isle({bas(Tus::K)}, b, k).kes);
    EXPECT_EQ(isle({bas(Tus::Enter)}, b, k), KisayolIstekleri{});
    EXPECT_TRUE(isle({bas(Tus::Space)}, b, k).gec_istegi);
    EXPECT_TRUE(isle({bas(Tus::PageDown)}, b, k).akista_ilerle);

    // Auto-repeated presses act like any other; releases do nothing.
    GirdiOlayi tekrar = bas(Tus::F1);
    tekrar.tekrar = true;
    EXPECT_EQ(isle({tekrar}, b).kural_tusu, 0);
    GirdiOlayi birak = bas(Tus::F1);
    birak.tur = GirdiOlayi::Tur::TusBirakildi;
    EXPECT_EQ(isle({birak}, b), KisayolIstekleri{});
    // A key without a name in the table does nothing.
    GirdiOlayi adsiz;
    EXPECT_EQ(isle({adsiz}, b), KisayolIstekleri{});
}

TEST(KisayolTuslari, BeklenenTusVeOdak) {
    KisayolBaglami b;
    b.tus_bekleyen_eylem = kisayol::KlavyeEylemi::Gec;
    auto i = isle({bas(Tus::Enter)}, b);
    ASSERT_TRUE(i.tus_atama);
    EXPECT_EQ(i.tus_atama->first, kisayol::KlavyeEylemi::Gec);
    EXPECT_EQ(i.tus_atama->second, Tus::Enter);
    EXPECT_FALSE(i.kes);
    // With a modifier the press is handled as usual and the wait goes on.
    b.kaynak_sayisi = 3;
    b.duzen_sayisi = 3;
    i = isle({bas(Tus::Rakam1, true)}, b);
    EXPECT_FALSE(i.tus_atama);
    EXPECT_EQ(i.duzen_cagir, 0u);
    // A text field with focus takes every key, the awaited one included.
    b.metin_odakta = true;
    EXPECT_EQ(isle({bas(Tus::Enter), bas(Tus::F1)}, b), KisayolIstekleri{});
}

TEST(KisayolMidi, TetiklerVeOgrenme) {
    std::vector<kisayol::KisayolBaglantisi> t;
    kisayol::kisayol_ata(t, kKes, {KisayolTetigi::Nota, 0, 36});
    kisayol::kisayol_ata(t, eylem(KisayolEylemi::FTusu, 2), {KisayolTetigi::Cc, 0, 1});
    kisayol::kisayol_ata(t, eylem(KisayolEylemi::Kaynak, 0, 4), {KisayolTetigi::Cc, 0, 2});
    KisayolBaglami b;
    b.metin_odakta = true;  // MIDI works regardless
    b.kaynak_sayisi = 5;
    KisayolIstekleri i;
    kisayol::midi_tetiklerini_isle({{KisayolTetigi::Nota, 0, 36}, {KisayolTetigi::Cc, 0, 1}, {KisayolTetigi::Cc, 0, 2},
                                    {KisayolTetigi::Nota, 9, 9}},
                                   t, b, i);
    EXPECT_TRUE(i.kes);
    EXPECT_EQ(i.kural_tusu, 2);
    EXPECT_EQ(i.onizleme_secimi, 4u);
    EXPECT_TRUE(i.secili_kaynagi_ac);

    // While learning, the last trigger of the frame is bound and nothing is carried out.
    b.ogrenilen_eylem = kGec;
    KisayolIstekleri o;
    kisayol::midi_tetiklerini_isle({{KisayolTetigi::Nota, 0, 36}, {KisayolTetigi::Cc, 1, 5}}, t, b, o);
    ASSERT_TRUE(o.kisayol_bagla);
    EXPECT_EQ(o.kisayol_bagla->first, kGec);
    EXPECT_EQ(o.kisayol_bagla->second, (KisayolTetigi{KisayolTetigi::Cc, 1, 5}));
    EXPECT_FALSE(o.kes);
}

}  // namespace
