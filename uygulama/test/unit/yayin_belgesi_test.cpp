// The on-air content and the brand settings made from a show document, and the document gathered
// from them.
#include <gtest/gtest.h>

#include "uygulama/src/durum/yayin_ayarlari/belge.h"

namespace {

TEST(YayinIcerigi, BelgedenKurulurkenSinirlar) {
    YayinAyarlari b;
    b.alt_bantlar.push_back({" \t\x01 ", "atlanir"});
    for (int i = 0; i < 15; ++i) b.alt_bantlar.push_back({"Ad " + std::to_string(i), std::string(60, 'u')});
    b.duyuru = std::string(100, 'd');
    b.bekleme_dk = 500;
    for (uint32_t i = 1; i <= 30; ++i) b.medya.push_back({"m", "m.png", i, true});
    YayinIcerigi c = yayin_icerigini_kur(b);
    ASSERT_EQ(c.alt_bantlar.size(), 12u);
    EXPECT_EQ(c.alt_bantlar[0].ad, "Ad 0");
    EXPECT_EQ(c.alt_bantlar[0].unvan.size(), 48u);
    EXPECT_EQ(c.duyuru.size(), 90u);
    EXPECT_EQ(c.bekleme_dk, 120u);
    ASSERT_EQ(c.medya.size(), 24u);
    EXPECT_EQ(c.medya.back().kimlik, 24u);
    EXPECT_EQ(c.son_medya_id, 30u);
    c.medya_sil(3);
    auto id = c.medya_ekle("Yeni", "y.png");
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, 31u);
}

TEST(MarkaAyarlari, KoseVeSinirlar) {
    struct Durum {
        uint8_t skorbord, logo;
        bool logo_var;
        uint8_t beklenen;
    };
    for (const Durum& d : {Durum{2, 2, true, 0}, Durum{0, 0, true, 1}, Durum{3, 3, false, 3}, Durum{1, 4, true, 4}}) {
        YayinAyarlari b;
        b.skorbord_kosesi = d.skorbord;
        b.logo_kosesi = d.logo;
        if (d.logo_var) b.logo = "l.png";
        EXPECT_EQ(marka_ayarlarini_kur(b).logo_kosesi, d.beklenen) << int(d.skorbord) << " " << int(d.logo);
    }
    YayinAyarlari b;
    b.ozel_skorbord = "s.png";
    b.ozel_skorbord_degerleri = {true, {150, 100, 0, 101, 255}, 20};
    MarkaAyarlari m = marka_ayarlarini_kur(b);
    EXPECT_EQ(m.ozel_skorbord_degerleri.konumlar, (std::array<uint8_t, 5>{100, 100, 0, 100, 100}));
    EXPECT_EQ(m.ozel_skorbord_degerleri.boyut, 60);
    b.ozel_skorbord_degerleri.boyut = 255;
    EXPECT_EQ(marka_ayarlarini_kur(b).ozel_skorbord_degerleri.boyut, 250);
    EXPECT_FALSE(m.logo_yayinda);
    EXPECT_FALSE(m.cerceve_yayinda);
}

TEST(YayinAyarlari, ToplananBelgeMarkaVeIcerigiTasir) {
    YayinIcerigi c;
    c.alt_bant_ekle("Ali", "Yorumcu");
    c.duyuru = "Duyuru";
    c.bekleme_metni = "Bekle";
    c.bekleme_dk = 5;
    ASSERT_TRUE(c.medya_ekle("Video", "v.mp4"));
    MarkaAyarlari m;
    m.logo = "l.png";
    m.logo_yayinda = true;
    m.tema = 3;
    m.ozel_renk = true;
    m.panel_rengi = {1, 2, 3};
    mac::yerel::YerelMacAyari y;
    y.turnuva = "Kupa";
    YayinAyarlari b = yayin_ayarlarini_topla(EtkinlikTuru::Futbol, true, c, y, m);
    EXPECT_EQ(b.etkinlik, EtkinlikTuru::Futbol);
    EXPECT_TRUE(b.onizle);
    EXPECT_EQ(yayin_icerigini_kur(b).alt_bantlar, c.alt_bantlar);
    EXPECT_EQ(yayin_icerigini_kur(b).medya, c.medya);
    MarkaAyarlari geri = marka_ayarlarini_kur(b);
    m.logo_yayinda = false;  // on-air flags are not part of the document
    EXPECT_EQ(geri, m);
    EXPECT_EQ(b.yerel_mac.turnuva, "Kupa");
    // Fields it does not fill keep their defaults.
    EXPECT_EQ(b.olcek, 100u);
    EXPECT_TRUE(b.otomasyon);
    EXPECT_EQ(b.kisma_db, -12);
}

}  // namespace
