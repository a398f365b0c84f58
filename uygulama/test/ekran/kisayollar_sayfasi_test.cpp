// The shortcuts page on real frames: what it shows for a key set, a device list and a binding
// table, and the one request each click writes.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/denetim/midi/kisayollar_sayfasi.h"

namespace {

using arayuz::Ui;
using kisayol::KisayolEylemi;
using kisayol::KlavyeEylemi;

struct Sayfa {
    kisayol::KlavyeKisayollari tuslar;
    std::optional<KlavyeEylemi> bekleyen;
    std::optional<std::string> mesaj;
    std::optional<KisayolEylemi> ogrenilen;
    std::vector<kisayol::KisayolBaglantisi> tablo;
    std::vector<std::string> aygitlar;
    sinama::EkranSinamasi s{[this](Ui& ui, ArayuzIstekleri& i) {
        kisayollar_sayfasi(ui, {tuslar, bekleyen, mesaj, ogrenilen, tablo, aygitlar}, i);
    }};
    void iki_kare() {
        s.ciz();
        s.ciz();
    }
};

const KisayolEylemi kKaynak2{KisayolEylemi::Kaynak, 0, 1};

TEST(KisayollarSayfasi, VarsayilanTuslarVeAygitsizMidi) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    for (const char* ad : {"ENTER", "SPACE", "ESCAPE", "PAGEDOWN"}) EXPECT_NE(p.s.bul(ad), nullptr) << ad;
    EXPECT_EQ(p.s.bul("Varsayılana döndür"), nullptr);
    EXPECT_NE(p.s.bul("Bağlı MIDI cihazı yok — kumandayı tak; birkaç saniye içinde burada görünür."), nullptr);
    // Twelve learnable rows, each with its "Öğren" and nothing to remove.
    EXPECT_NE(p.s.bul("Öğren", 11), nullptr);
    EXPECT_EQ(p.s.bul("Öğren", 12), nullptr);
    EXPECT_EQ(p.s.bul("Kaldır"), nullptr);
    // Two columns at 1280 points: the MIDI section beside the keyboard one.
    EXPECT_GT(p.s.bul("MIDI KUMANDA")->dikdortgen.x, p.s.bul("KISAYOLLAR")->dikdortgen.x + 200);
}

TEST(KisayollarSayfasi, TiklamalarBirerIstekYazar) {
    Sayfa p;
    p.tuslar.tuslar[0] = kisayol::Tus::Insert;  // KES moved off Enter
    p.tablo = {{{kisayol::KisayolTetigi::Nota, 9, 40}, kKaynak2}};
    p.aygitlar = {"Launchkey", "nanoPAD2"};
    p.iki_kare();
    EXPECT_NE(p.s.bul("Bağlı: Launchkey, nanoPAD2"), nullptr);
    EXPECT_NE(p.s.bul("NOTA 40 · KANAL 10"), nullptr);
    EXPECT_NE(p.s.bul("INSERT"), nullptr);

    ASSERT_TRUE(p.s.tikla("Değiştir", 1));  // GEÇ's row
    ASSERT_TRUE(p.s.istekler().tus_bekleme.has_value());
    EXPECT_EQ(*p.s.istekler().tus_bekleme, KlavyeEylemi::Gec);

    ASSERT_TRUE(p.s.tikla("Varsayılana döndür"));
    EXPECT_TRUE(p.s.istekler().tuslari_sifirla);

    ASSERT_TRUE(p.s.tikla("Kaldır"));
    ASSERT_TRUE(p.s.istekler().kisayol_kaldir.has_value());
    EXPECT_TRUE(kisayol::kisayol_eylemi_esit(*p.s.istekler().kisayol_kaldir, kKaynak2));

    // The rows run KES, GEÇ, flow forward, then the sources: the fifth "Öğren" is source 2's.
    ASSERT_TRUE(p.s.tikla("Öğren", 4));
    ASSERT_TRUE(p.s.istekler().ogrenme.has_value() && p.s.istekler().ogrenme->has_value());
    EXPECT_TRUE(kisayol::kisayol_eylemi_esit(**p.s.istekler().ogrenme, kKaynak2));
}

TEST(KisayollarSayfasi, BekleyenVeOgrenilenSatirlar) {
    Sayfa p;
    p.bekleyen = KlavyeEylemi::Kes;
    p.mesaj = "5 atanamaz";
    p.ogrenilen = kKaynak2;
    p.tablo = {{{kisayol::KisayolTetigi::Cc, 0, 20}, kKaynak2}};
    p.iki_kare();
    EXPECT_NE(p.s.bul("BİR TUŞA BAS…"), nullptr);
    EXPECT_NE(p.s.bul("5 atanamaz"), nullptr);
    // The learning row hides its binding and "Kaldır" though it has one.
    EXPECT_NE(p.s.bul("KUMANDADA BİR DÜĞMEYE BAS…"), nullptr);
    EXPECT_EQ(p.s.bul("Kaldır"), nullptr);
    EXPECT_EQ(p.s.bul("CC 20 · KANAL 1"), nullptr);
    EXPECT_NE(p.s.bul("Öğren", 10), nullptr);  // eleven rows left with "Öğren"
    EXPECT_EQ(p.s.bul("Öğren", 11), nullptr);

    ASSERT_TRUE(p.s.tikla("Vazgeç"));  // the key wait
    ASSERT_TRUE(p.s.istekler().tus_bekleme.has_value());
    EXPECT_FALSE(p.s.istekler().tus_bekleme->has_value());
    ASSERT_TRUE(p.s.tikla("Vazgeç", 1));  // the learning
    ASSERT_TRUE(p.s.istekler().ogrenme.has_value());
    EXPECT_FALSE(p.s.istekler().ogrenme->has_value());
}

}  // namespace
