// The key-name table, the reserved keys and the re-assignment of the four live actions' keys.
#include <gtest/gtest.h>

#include <set>

#include "uygulama/src/denetim/midi/klavye.h"

namespace {

using kisayol::KlavyeEylemi;
using kisayol::KlavyeKisayollari;
using kisayol::Tus;

TEST(KlavyeTuslari, HerAdGeriOkunurVeTektir) {
    std::set<std::string_view> adlar;
    for (size_t i = 0; i < kisayol::kTusSayisi; ++i) {
        const auto t = static_cast<Tus>(i);
        const auto ad = kisayol::tus_adi(t);
        ASSERT_FALSE(ad.empty()) << i;
        EXPECT_TRUE(adlar.insert(ad).second) << ad;
        EXPECT_EQ(kisayol::tus_adindan(ad), t) << ad;
    }
    EXPECT_EQ(kisayol::kTusSayisi, 140u);
    for (const char* ad : {"", "enter", "F36", "F0", "Return", "PageDown ", "10", "a"}) {
        EXPECT_FALSE(kisayol::tus_adindan(ad)) << ad;
    }
    EXPECT_EQ(kisayol::tus_adi(Tus::Rakam5), "5");
    EXPECT_EQ(kisayol::tus_adi(Tus::F12), "F12");
    EXPECT_EQ(kisayol::tus_adi(Tus::PageDown), "PageDown");
    EXPECT_EQ(kisayol::tus_adi(Tus::Fn), "Fn");
    EXPECT_EQ(kisayol::f_tusu_sirasi(Tus::F1), 0u);
    EXPECT_EQ(kisayol::f_tusu_sirasi(Tus::F35), 34u);
    EXPECT_FALSE(kisayol::f_tusu_sirasi(Tus::F));
    EXPECT_EQ(kisayol::rakam_degeri(Tus::Rakam0), 0u);
    EXPECT_FALSE(kisayol::rakam_degeri(Tus::A));
}

TEST(KlavyeTuslari, AyrilmisTuslar) {
    struct Durum {
        const char* ad;
        bool ayrilmis;
    };
    for (const Durum d : std::initializer_list<Durum>{{"1", true}, {"9", true}, {"0", false}, {"F", true},
                                                      {"F1", true}, {"F12", true}, {"F13", false},
                                                      {"G", false}, {"Enter", false}, {"Tab", false}}) {
        EXPECT_EQ(kisayol::ayrilmis_tus_mu(*kisayol::tus_adindan(d.ad)), d.ayrilmis) << d.ad;
    }
}

TEST(KlavyeTuslari, YenidenAtama) {
    KlavyeKisayollari k;
    EXPECT_TRUE(kisayol::klavye_gecerli_mi(k));

    // Conflict: GEÇ onto KES's key names the key and KES's label.
    auto m = kisayol::klavye_tusu_ata(k, KlavyeEylemi::Gec, Tus::Enter);
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, "Enter zaten \"KES (anında geçiş)\" için kullanılıyor — önce onu değiştir.");
    EXPECT_EQ(k, KlavyeKisayollari{});

    // Reserved keys are refused with their names.
    for (const Tus t : {Tus::Rakam5, Tus::F, Tus::F1}) {
        m = kisayol::klavye_tusu_ata(k, KlavyeEylemi::Kes, t);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->substr(0, kisayol::tus_adi(t).size() + 1), std::string(kisayol::tus_adi(t)) + " ");
        EXPECT_NE(m->find("atanamaz"), std::string::npos);
        EXPECT_EQ(k, KlavyeKisayollari{});
    }

    // Its own key succeeds and changes nothing; a free key moves it.
    EXPECT_FALSE(kisayol::klavye_tusu_ata(k, KlavyeEylemi::Gec, Tus::Space));
    EXPECT_EQ(k, KlavyeKisayollari{});
    EXPECT_FALSE(kisayol::klavye_tusu_ata(k, KlavyeEylemi::Kes, Tus::K));
    EXPECT_EQ(k.tus(KlavyeEylemi::Kes), Tus::K);
    EXPECT_TRUE(kisayol::klavye_gecerli_mi(k));

    // Now "Enter" is free for GEÇ, and the old default does nothing while "K" cuts.
    EXPECT_EQ(kisayol::klavye_tusunu_coz(k, Tus::K), Tus::Enter);
    EXPECT_FALSE(kisayol::klavye_tusunu_coz(k, Tus::Enter));
    EXPECT_EQ(kisayol::klavye_tusunu_coz(k, Tus::Space), Tus::Space);
    EXPECT_EQ(kisayol::klavye_tusunu_coz(k, Tus::Rakam3), Tus::Rakam3);
    EXPECT_FALSE(kisayol::klavye_tusu_ata(k, KlavyeEylemi::Gec, Tus::Enter));
    EXPECT_EQ(kisayol::klavye_tusunu_coz(k, Tus::Enter), Tus::Space);
    EXPECT_FALSE(kisayol::klavye_tusunu_coz(k, Tus::Space));

    kisayol::klavye_varsayilana_don(k);
    EXPECT_EQ(k, KlavyeKisayollari{});
    EXPECT_EQ(kisayol::klavye_tusunu_coz(k, Tus::Enter), Tus::Enter);
}

TEST(KlavyeTuslari, GecersizKumeler) {
    KlavyeKisayollari iki_bosluk;
    iki_bosluk.tuslar[0] = Tus::Space;
    EXPECT_FALSE(kisayol::klavye_gecerli_mi(iki_bosluk));
    KlavyeKisayollari ayrilmis;
    ayrilmis.tuslar[3] = Tus::F5;
    EXPECT_FALSE(kisayol::klavye_gecerli_mi(ayrilmis));
    EXPECT_EQ(kisayol::klavye_eylemi_coz("kucult"), KlavyeEylemi::Kucult);
    EXPECT_FALSE(kisayol::klavye_eylemi_coz("f"));
    EXPECT_EQ(kisayol::klavye_eylemi_kelimesi(KlavyeEylemi::Akis), "akis");
}

}  // namespace
