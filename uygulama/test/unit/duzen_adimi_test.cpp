// The saved layouts through the whole applier: the order of the save refusals, the cleaned name,
// which second source a layout keeps, the reasons a recall is refused (joined in order), and a
// recalled layout reaching the programme with the next cut.
#include <gtest/gtest.h>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using T = DuzenIstegi::Tur;

void duzen(UygulamaDurumu& d, T tur, uint64_t sira = 0) {
    ArayuzIstekleri i;
    i.duzen_istegi = DuzenIstegi{tur, sira};
    arayuz_isteklerini_uygula(d, std::move(i));
}

// Three listed sources; `acik` of them open.
void kaynakli(UygulamaDurumu& d, std::initializer_list<size_t> acik = {0, 1, 2}) {
    d.kaynaklar = {{"Kamera A", "/dev/a", {}, yakalama::KAYNAK_HARICI},
                   {"Kamera B", "/dev/b", {}, yakalama::KAYNAK_HARICI},
                   {"Tanıtım", "video:medya-1.mp4", {}, yakalama::KAYNAK_VIDEO}};
    for (size_t i : acik) {
        yakalama::AcikKaynak k;
        k.liste_indeksi = i;
        d.acik_kaynaklar.push_back(std::move(k));
    }
}

KayitliDuzen kayitli(std::string ad, std::string program, std::optional<std::string> ikinci = std::nullopt) {
    KayitliDuzen l;
    l.ad = std::move(ad);
    l.ana_kaynak = std::move(program);
    l.pip_kaynagi = std::move(ikinci);
    l.pip_boyutu = 40;
    l.pip_kosesi = 1;
    return l;
}

TEST(Duzenler, KaydetmeSirasiAdVeIkinciKaynak) {
    struct Durum {
        const char* ad;
        size_t onceki;  // layouts already saved
        std::optional<size_t> program, ikinci;
        bool pip_acik;
        std::string yazilan;
        std::optional<std::string> hata;  // none: saved
        std::string kayitli_ad;
        std::optional<std::string> kayitli_ikinci;
    };
    const Durum durumlar[] = {
        // The count is checked before the programme and the name.
        {"altı dolu", 6, std::nullopt, std::nullopt, false, "",
         "En çok 6 düzen kaydedilir: yer açmak için birini sil.", "", std::nullopt},
        {"program yok", 0, std::nullopt, 1, true, "Geniş",
         "Programda kaynak yok: önce bir kaynağı yayına al, sonra kaydet.", "", std::nullopt},
        {"liste dışı program", 0, 9, std::nullopt, false, "Geniş",
         "Programda kaynak yok: önce bir kaynağı yayına al, sonra kaydet.", "", std::nullopt},
        {"boş ad", 0, 0, std::nullopt, false, " \t\n ", "Düzene bir ad ver.", "", std::nullopt},
        {"ad temizlenir", 5, 0, std::nullopt, false, "  Geniş \t  plan\x01  ", std::nullopt, "Geniş plan",
         std::nullopt},
        {"köşe resmi", 0, 0, 2, true, "Köşe", std::nullopt, "Köşe", "video:medya-1.mp4"},
        {"köşe kapalı", 0, 0, 2, false, "Kapalı", std::nullopt, "Kapalı", std::nullopt},
        {"köşede program", 0, 0, 0, true, "Aynı", std::nullopt, "Aynı", std::nullopt},
        {"uzun ad", 0, 1, std::nullopt, false, "abcdefghijklmnopqrstuvwxyz", std::nullopt,
         "abcdefghijklmnopqrstuvwx", std::nullopt},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        UygulamaDurumu d;
        kaynakli(d);
        d.duzenler.assign(c.onceki, kayitli("eski", "/dev/a"));
        d.program_kaynagi = c.program;
        d.pip_ikinci_kaynak = c.ikinci;
        d.pip_acik = c.pip_acik;
        d.pip_boyutu = 45;
        d.pip_kosesi = 2;
        d.pip_yan_yana = true;
        d.duzen_adi = c.yazilan;
        d.duzen_hatasi = "önceki";
        duzen(d, T::Kaydet);
        if (c.hata) {
            EXPECT_EQ(d.duzen_hatasi, c.hata);
            EXPECT_EQ(d.duzenler.size(), c.onceki);
            EXPECT_EQ(d.duzen_adi, c.yazilan) << "a refused save keeps the typed name";
            continue;
        }
        EXPECT_EQ(d.duzen_hatasi, std::nullopt);
        EXPECT_EQ(d.duzen_adi, "");
        ASSERT_EQ(d.duzenler.size(), c.onceki + 1);
        const auto& l = d.duzenler.back();
        EXPECT_EQ(l.ad, c.kayitli_ad);
        EXPECT_EQ(l.ana_kaynak, d.kaynaklar[*c.program].anahtar);
        EXPECT_EQ(l.pip_kaynagi, c.kayitli_ikinci);
        EXPECT_EQ(l.pip_boyutu, 45u);
        EXPECT_EQ(l.pip_kosesi, 2);
        EXPECT_TRUE(l.yan_yana);
    }
}

TEST(Duzenler, CagirmaNedenleri) {
    const std::string yok = "kayıtlı kaynaklardan biri bu bilgisayarda bulunamadı";
    struct Durum {
        const char* ad;
        KayitliDuzen duzen;
        std::initializer_list<size_t> acik;
        std::optional<std::string> hata;  // none: recalled
    };
    const Durum durumlar[] = {
        {"iki açık", kayitli("Röportaj", "/dev/b", "/dev/a"), {0, 1}, std::nullopt},
        {"tek kaynak", kayitli("Tek", "video:medya-1.mp4"), {2}, std::nullopt},
        {"program sökülmüş", kayitli("Eski", "/dev/x"), {0, 1, 2}, "'Eski' çağrılamadı: " + yok + "."},
        {"ikinci kapalı", kayitli("Röportaj", "/dev/a", "/dev/b"), {0, 2},
         "'Röportaj' çağrılamadı: 'Kamera B' açık değil."},
        {"ikisi de", kayitli("Röportaj", "/dev/x", "video:medya-1.mp4"), {0},
         "'Röportaj' çağrılamadı: " + yok + ", 'Tanıtım' açık değil."},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        UygulamaDurumu d;
        kaynakli(d, c.acik);
        d.duzenler = {kayitli("ilk", "/dev/a"), c.duzen};
        d.program_kaynagi = 0;
        d.onizleme_kaynagi = 2;
        d.pip_acik = false;
        // A layout carried already is replaced by the new recall, or dropped by a refused one.
        d.onizlemeyle_gelen_duzen = UygulamaDurumu::GelenDuzen{"önceki", 2};
        d.duzen_hatasi = "önceki";
        duzen(d, T::Cagir, 1);
        EXPECT_EQ(d.program_kaynagi, 0u) << "a recall never cuts";
        EXPECT_FALSE(d.pip_acik);
        EXPECT_EQ(d.duzen_hatasi, c.hata);
        if (c.hata) {
            EXPECT_EQ(d.onizleme_kaynagi, 2u);
            EXPECT_FALSE(d.onizlemeyle_gelen_duzen);
            continue;
        }
        const size_t p = *kaynaklar::anahtarin_indeksi(d, c.duzen.ana_kaynak);
        EXPECT_EQ(d.onizleme_kaynagi, p);
        ASSERT_TRUE(d.onizlemeyle_gelen_duzen);
        const auto& g = *d.onizlemeyle_gelen_duzen;
        EXPECT_EQ(g.ad, c.duzen.ad);
        EXPECT_EQ(g.kaynak, p);
        EXPECT_EQ(g.yan_yana, c.duzen.pip_kaynagi ? 0 : 2);
        EXPECT_EQ(g.ikinci_kaynak.has_value(), c.duzen.pip_kaynagi.has_value());
        EXPECT_EQ(g.boyut, 40u);
        EXPECT_EQ(g.kose, 1);
    }
}

TEST(Duzenler, SilmeVeListeDisiSira) {
    UygulamaDurumu d;
    kaynakli(d);
    d.duzenler = {kayitli("bir", "/dev/a"), kayitli("iki", "/dev/b"), kayitli("üç", "/dev/a")};
    d.onizleme_kaynagi = 2;
    d.duzen_hatasi = "önceki";
    // An index past the list is ignored without a message, for a recall and a delete alike.
    duzen(d, T::Cagir, 3);
    duzen(d, T::Sil, 3);
    EXPECT_EQ(d.duzenler.size(), 3u);
    EXPECT_EQ(d.duzen_hatasi, "önceki");
    EXPECT_EQ(d.onizleme_kaynagi, 2u);
    duzen(d, T::Sil, 1);
    ASSERT_EQ(d.duzenler.size(), 2u);
    EXPECT_EQ(d.duzenler[1].ad, "üç");
    EXPECT_EQ(d.duzen_hatasi, std::nullopt);
}

// Saved from the programme with its corner picture, recalled later onto preview, the layout comes
// back to air with the cut; one saved without a second source takes the corner picture off.
TEST(Duzenler, KaydedilenDuzenKesleProgramaGelir) {
    UygulamaDurumu d;
    kaynakli(d);
    d.program_kaynagi = 1;
    d.pip_ikinci_kaynak = 0;
    d.pip_acik = true;
    d.pip_boyutu = 35;
    d.duzen_adi = "Röportaj";
    duzen(d, T::Kaydet);
    d.pip_acik = false;
    d.program_kaynagi = 2;
    d.duzen_adi = "Tek";
    duzen(d, T::Kaydet);
    ASSERT_EQ(d.duzenler.size(), 2u);

    d.pip_ikinci_kaynak = 2;
    duzen(d, T::Cagir, 0);
    ArayuzIstekleri kes;
    kes.kes = true;
    arayuz_isteklerini_uygula(d, std::move(kes));
    EXPECT_EQ(d.program_kaynagi, 1u);
    EXPECT_EQ(d.onizleme_kaynagi, 2u);
    EXPECT_TRUE(d.pip_acik);
    EXPECT_EQ(d.pip_ikinci_kaynak, 0u);
    EXPECT_EQ(d.pip_boyutu, 35u);

    duzen(d, T::Cagir, 1);
    ArayuzIstekleri kes2;
    kes2.kes = true;
    arayuz_isteklerini_uygula(d, std::move(kes2));
    EXPECT_EQ(d.program_kaynagi, 2u);
    EXPECT_FALSE(d.pip_acik);
}

}  // namespace
