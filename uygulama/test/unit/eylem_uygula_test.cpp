// Carrying out show-control actions: lower thirds, ticker, holding screen, media items, logo and
// frame, the scene slots, replay and clip; and the labels of actions.
#include <gtest/gtest.h>

#include "uygulama/src/denetim/akis/eylem_uygula.h"

namespace {

using namespace std::chrono_literals;
using akis::Eylem;
using akis::EylemTuru;
using akis::Yon;

const akis::Ani T0 = akis::Ani{} + 10s;

struct Ortam {
    YayinIcerigi icerik;
    MarkaAyarlari marka;
    akis::EylemHedefi h{icerik, marka, T0};
    Ortam() {
        for (const char* ad : {"A", "B", "C", "D", "E"}) {
            icerik.alt_bant_ekle(ad, "unvan");
        }
        icerik.medya.push_back({"Resim", "resim.png", 1, true});
        icerik.medya.push_back({"Resim 2", "resim2.png", 2, true});
        icerik.medya.push_back({"Klip", "a.mp4", 3, true});
    }
    bool uygula(Yon y, akis::EylemIcerigi e) { return akis::eylemi_uygula(h, Eylem{y, e}); }
};

TEST(EylemUygula, AltBantVeDuyuru) {
    Ortam o;
    o.icerik.yayindaki_alt_bant = 3;
    EXPECT_FALSE(o.uygula(Yon::Kapat, akis::alt_bant_icerigi(2)));
    EXPECT_EQ(o.icerik.yayindaki_alt_bant, 3u);
    o.icerik.yayindaki_alt_bant = 2;
    EXPECT_TRUE(o.uygula(Yon::Ac, akis::alt_bant_icerigi(3)));
    EXPECT_EQ(o.icerik.yayindaki_alt_bant, 3u);
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::alt_bant_icerigi(5)));  // five lower thirds
    EXPECT_TRUE(o.uygula(Yon::Kapat, akis::alt_bant_icerigi(3)));
    EXPECT_FALSE(o.icerik.yayindaki_alt_bant);

    const auto duyuru = akis::duz_icerik(EylemTuru::Duyuru);
    EXPECT_FALSE(o.uygula(Yon::Ac, duyuru));  // empty text
    EXPECT_FALSE(o.icerik.duyuru_yayinda);
    o.icerik.duyuru = "Hoş geldiniz";
    EXPECT_TRUE(o.uygula(Yon::Ac, duyuru));
    EXPECT_FALSE(o.uygula(Yon::Ac, duyuru));
    EXPECT_TRUE(o.uygula(Yon::Kapat, duyuru));
}

TEST(EylemUygula, BeklemeMedyaLogoCerceve) {
    Ortam o;
    const auto bekleme = akis::duz_icerik(EylemTuru::Bekleme);
    EXPECT_TRUE(o.uygula(Yon::Ac, bekleme));
    EXPECT_EQ(o.icerik.bekleme_baslangici, T0);
    EXPECT_FALSE(o.uygula(Yon::Ac, bekleme));
    EXPECT_TRUE(o.uygula(Yon::Kapat, bekleme));
    EXPECT_FALSE(o.uygula(Yon::Kapat, bekleme));

    EXPECT_TRUE(o.uygula(Yon::Ac, akis::medya_icerigi(1)));
    EXPECT_TRUE(o.uygula(Yon::Ac, akis::medya_icerigi(2)));  // replaces the first
    EXPECT_EQ(o.icerik.yayindaki_medya_id, 2u);
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::medya_icerigi(2)));
    EXPECT_FALSE(o.uygula(Yon::Kapat, akis::medya_icerigi(1)));
    EXPECT_TRUE(o.uygula(Yon::Kapat, akis::medya_icerigi(2)));
    EXPECT_EQ(o.icerik.yayindaki_medya, 0u);
    // A stored on-air id that names nothing is cleared by an on for it.
    o.icerik.yayindaki_medya = 1;
    o.icerik.yayindaki_medya_id = 9;
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::medya_icerigi(9)));
    EXPECT_EQ(o.icerik.yayindaki_medya, 0u);

    const auto logo = akis::duz_icerik(EylemTuru::Logo);
    o.marka.logo_yayinda = true;  // a stray switch without an image
    EXPECT_FALSE(o.uygula(Yon::Ac, logo));
    EXPECT_FALSE(o.marka.logo_yayinda);
    o.marka.logo = "logo.png";
    EXPECT_TRUE(o.uygula(Yon::Ac, logo));
    EXPECT_TRUE(o.marka.logo_yayinda);
    EXPECT_FALSE(o.uygula(Yon::Ac, logo));
    EXPECT_TRUE(o.uygula(Yon::Kapat, logo));
    EXPECT_FALSE(o.marka.logo_yayinda);
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::duz_icerik(EylemTuru::Cerceve)));
}

TEST(EylemUygula, VideoTekrarVeKlip) {
    Ortam o;
    std::optional<std::string> gecici;
    int donus = 0;
    o.h.gecici_kaynak_anahtari = [&] { return gecici; };
    o.h.onceki_kaynaga_don = [&] {
        ++donus;
        gecici.reset();
        return true;
    };
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::medya_icerigi(3)));  // no source switching offered
    o.h.videoya_gec = [&](uint32_t id) {
        gecici = "video:a.mp4";
        return id == 3;
    };
    EXPECT_TRUE(o.uygula(Yon::Ac, akis::medya_icerigi(3)));
    EXPECT_EQ(o.icerik.yayindaki_medya, 0u);  // a video is never the full-screen image
    // Replay off while the video is the temporary source leaves the program alone.
    EXPECT_FALSE(o.uygula(Yon::Kapat, akis::duz_icerik(EylemTuru::Tekrar)));
    EXPECT_EQ(donus, 0);
    gecici = "tekrar:";
    EXPECT_FALSE(o.uygula(Yon::Kapat, akis::medya_icerigi(3)));
    EXPECT_TRUE(o.uygula(Yon::Kapat, akis::duz_icerik(EylemTuru::Tekrar)));
    EXPECT_EQ(donus, 1);

    o.h.tekrari_baslat = [] { return std::optional<std::string>("Anlık tekrar kapalı."); };
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::duz_icerik(EylemTuru::Tekrar)));
    o.h.tekrari_baslat = [] { return std::optional<std::string>(); };
    EXPECT_TRUE(o.uygula(Yon::Ac, akis::duz_icerik(EylemTuru::Tekrar)));

    int klip = 0;
    o.h.klibi_kaydet = [&] {
        ++klip;
        return std::optional<std::string>();
    };
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::duz_icerik(EylemTuru::Klip)));
    EXPECT_FALSE(o.uygula(Yon::Kapat, akis::duz_icerik(EylemTuru::Klip)));
    EXPECT_EQ(klip, 1);
}

TEST(EylemUygula, Sahneler) {
    Ortam o;
    const auto skor = akis::sahne_icerigi(akis::kSahneSkor);
    EXPECT_FALSE(o.uygula(Yon::Ac, skor));  // no match state
    akis::SahneYuvalari s;
    o.h.sahneler = &s;
    EXPECT_TRUE(o.uygula(Yon::Ac, skor));
    EXPECT_FALSE(o.uygula(Yon::Ac, skor));
    EXPECT_FALSE(s.onizleme);
    EXPECT_TRUE(o.uygula(Yon::Ac, akis::sahne_icerigi(akis::kSahnePuan)));
    EXPECT_EQ(s.tablo_istegi, 0);

    // Preview first: only the preview slot changes.
    s.onizleme_once = true;
    EXPECT_TRUE(o.uygula(Yon::Ac, akis::sahne_icerigi(akis::kSahneKadro, 1)));
    EXPECT_EQ(s.program, (std::pair<uint8_t, uint8_t>{akis::kSahnePuan, 0}));
    EXPECT_FALSE(o.uygula(Yon::Kapat, akis::sahne_icerigi(akis::kSahneKadro, 0)));  // the other side
    EXPECT_TRUE(o.uygula(Yon::Ac, akis::sahne_icerigi(akis::kSahneKadro, 0)));       // side changed

    // Off for a scene both slots hold empties both.
    s.program = s.onizleme = std::pair<uint8_t, uint8_t>{akis::kSahneIstatistik, 0};
    EXPECT_TRUE(o.uygula(Yon::Kapat, akis::sahne_icerigi(akis::kSahneIstatistik)));
    EXPECT_FALSE(s.program);
    EXPECT_FALSE(s.onizleme);

    o.h.sahne_engeli = [](uint8_t tur, uint8_t) {
        return tur == akis::kSahneDizilis ? std::optional<std::string>("Bu takımın ilk on biri girilmemiş.")
                                          : std::nullopt;
    };
    EXPECT_FALSE(o.uygula(Yon::Ac, akis::sahne_icerigi(akis::kSahneDizilis)));
    EXPECT_FALSE(s.onizleme);
}

TEST(EylemUygula, Etiketler) {
    Ortam o;
    EXPECT_EQ(akis::eylem_etiketi(akis::alt_bant_icerigi(1), o.icerik), "Alt bant: B");
    EXPECT_EQ(akis::eylem_etiketi(akis::alt_bant_icerigi(9), o.icerik), "Alt bant (silinmiş)");
    EXPECT_EQ(akis::eylem_etiketi(akis::medya_icerigi(1), o.icerik), "Medya: Resim");
    EXPECT_EQ(akis::eylem_etiketi(akis::medya_icerigi(3), o.icerik), "Video: Klip (bitince önceki kaynağa döner)");
    EXPECT_EQ(akis::eylem_etiketi(akis::medya_icerigi(7), o.icerik), "Medya (silinmiş)");
    EXPECT_EQ(akis::eylem_etiketi(akis::sahne_icerigi(akis::kSahneDizilis, 1), o.icerik), "Deplasman dizilişi");
}

}  // namespace
