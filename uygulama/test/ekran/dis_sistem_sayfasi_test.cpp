// The external-feed page in the screen harness: the address checks of "Bağlan" and the trimmed
// address it sends, and a running feed's status, preview, switch and disconnect button.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/mac/dis_sistem_sayfasi.h"

namespace {

using namespace std::chrono_literals;

struct Sayfa {
    mac::DisSistemSayfaDurumu durum;
    mac::DisVeriGorunumu gorunum;
    mac::An simdi = std::chrono::steady_clock::now();
    std::vector<DisVeriIstegi> istekler;  // every frame's request, in order
    sinama::EkranSinamasi s;

    explicit Sayfa(sinama::EkranAyari ayar = {})
        : s([this](arayuz::Ui& ui, ArayuzIstekleri& i) {
              mac::dis_sistem_sayfasi(ui, durum, gorunum, simdi, i.dis_veri_istegi);
              if (i.dis_veri_istegi) istekler.push_back(*i.dis_veri_istegi);
          }, ayar) {}
    void iki_kare() {
        s.ciz();
        s.ciz();
    }
    float alan_genisligi() const {
        const auto alanlar = s.hepsi("alan");
        return alanlar.size() == 1 ? alanlar[0]->dikdortgen.w : -1;
    }
};

TEST(DisSistemSayfasi, BaglanAdresiDenetlerVeKirpilmisGonderir) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    EXPECT_NE(p.s.bul("BEKLENEN BİÇİM"), nullptr);
    EXPECT_EQ(p.s.bul("Bağlantıyı kes"), nullptr);
    EXPECT_TRUE(p.s.hepsi("anahtar").empty() && p.s.bul("Skorbord: kapalı") == nullptr) << "no switch without a feed";

    struct Durum {
        const char* adres;
        const char* hata;
    };
    for (const Durum& c : {Durum{"", "adres http:// ya da https:// ile başlamalı"},
                           Durum{"http://", "adreste sunucu yok"},
                           Durum{"https://ad:parola@skor.example/api", "adrese kullanıcı adı ya da parola yazma"},
                           Durum{"https://skor.example/a b", "adreste boşluk var"}}) {
        SCOPED_TRACE(c.adres);
        p.durum.adres_taslagi = c.adres;
        p.istekler.clear();
        ASSERT_TRUE(p.s.tikla("Bağlan"));
        p.s.ciz();
        EXPECT_NE(p.s.bul(c.hata), nullptr);
        EXPECT_TRUE(p.istekler.empty()) << "a refused address never reaches the applier";
    }

    // Blanks around an acceptable address: sent without them, the note gone, the field as typed.
    p.durum.adres_taslagi = "  http://192.168.1.20:8080/skor  ";
    p.istekler.clear();
    ASSERT_TRUE(p.s.tikla("Bağlan"));
    p.s.ciz();
    ASSERT_EQ(p.istekler.size(), 1u);
    EXPECT_EQ(p.istekler[0], (DisVeriIstegi{std::string("http://192.168.1.20:8080/skor"), false, 2}));
    EXPECT_EQ(p.s.bul("adreste boşluk var"), nullptr);
    EXPECT_FALSE(p.durum.hata);
    EXPECT_EQ(p.durum.adres_taslagi, "  http://192.168.1.20:8080/skor  ");
}

TEST(DisSistemSayfasi, CalisanAkisDurumOnizlemeAnahtarVeKes) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    dis_veri::DisVeriDegerleri v{"Kartallar", "Şahinler", "3. Çeyrek", "08:12", 54, 61, p.simdi - 1s};
    p.gorunum.adres = "https://skor.example/api";
    p.gorunum.durum = dis_veri::DisVeriDurumu{v, std::nullopt};
    p.iki_kare();

    // The first drawing fills the field from the running feed, once.
    EXPECT_EQ(p.durum.adres_taslagi, "https://skor.example/api");
    EXPECT_TRUE(p.durum.dolduruldu);
    for (const char* metin : {"Bağlı · her saniye okunuyor.", "Kartallar", "54", "Şahinler", "61", "3. Çeyrek · 08:12",
                              "Skorbord: kapalı", "Bağlantıyı kes"})
        EXPECT_NE(p.s.bul(metin), nullptr) << metin;
    EXPECT_EQ(p.s.bul("Bağlan"), nullptr);
    // The score stands right of its name.
    EXPECT_GT(p.s.bul("54")->dikdortgen.x, p.s.bul("Kartallar")->dikdortgen.x + 100);
    EXPECT_GT(p.alan_genisligi(), 100);
    EXPECT_LE(p.alan_genisligi(), 420);

    p.istekler.clear();
    ASSERT_TRUE(p.s.tikla("Skorbord: kapalı"));
    ASSERT_EQ(p.istekler.size(), 1u);
    EXPECT_EQ(p.istekler[0], (DisVeriIstegi{std::nullopt, false, 1}));
    p.istekler.clear();
    ASSERT_TRUE(p.s.tikla("Bağlantıyı kes"));
    ASSERT_EQ(p.istekler.size(), 1u);
    EXPECT_EQ(p.istekler[0], (DisVeriIstegi{std::nullopt, true, 2}));

    // Only failures so far: the red note, no preview, the switch still there; a stopped feed later
    // does not refill the field.
    p.gorunum.durum = dis_veri::DisVeriDurumu{std::nullopt, std::string("HTTP 404")};
    p.gorunum.skor_yayinda = true;
    p.durum.adres_taslagi = "https://baska.example/";
    p.iki_kare();
    EXPECT_NE(p.s.bul("Okunamadı: HTTP 404."), nullptr);
    EXPECT_EQ(p.s.bul("Kartallar"), nullptr);
    EXPECT_NE(p.s.bul("Skorbord: açık"), nullptr);
    EXPECT_EQ(p.durum.adres_taslagi, "https://baska.example/");
}

// The page frame's columns: the two cards side by side on a wide page, one under the other on a
// narrow one, the second 16 points below the first.
TEST(DisSistemSayfasi, KartlarSayfaSutunlarinda) {
    for (const float genislik : {1280.0f, 700.0f}) {
        SCOPED_TRACE(genislik);
        Sayfa p(sinama::EkranAyari{{genislik, 1200}});
        ASSERT_TRUE(p.s.hazir());
        p.iki_kare();
        const auto* ilk = p.s.bul("BAŞKA SİSTEM");
        const auto* ikinci = p.s.bul("BEKLENEN BİÇİM");
        ASSERT_TRUE(ilk && ikinci);
        if (genislik > 904) {
            EXPECT_FLOAT_EQ(ikinci->dikdortgen.y, ilk->dikdortgen.y);
            EXPECT_NEAR(ikinci->dikdortgen.x - ilk->dikdortgen.x, 620 + 24, 0.5);
        } else {
            EXPECT_FLOAT_EQ(ikinci->dikdortgen.x, ilk->dikdortgen.x);
            EXPECT_GT(ikinci->dikdortgen.y, p.s.bul("Bağlan")->dikdortgen.alt() + 16);
        }
    }
}

// The error and the feed's status are one-line status notes (their dots 7 × 7), and the switch
// keeps the 4 points after the preview's place also when no good read came in: it stands 8 below
// the status line, as it stands 4 below the preview box.
TEST(DisSistemSayfasi, NotlarTekSatirVeAnahtarAraligi) {
    Sayfa p;
    ASSERT_TRUE(p.s.hazir());
    p.durum.hata = "adreste boşluk var";
    p.gorunum.adres = "https://skor.example/api";
    p.gorunum.durum = dis_veri::DisVeriDurumu{std::nullopt, std::string("HTTP 404")};
    p.durum.dolduruldu = true;
    p.iki_kare();
    const auto noktalar = p.s.hepsi("nokta");
    ASSERT_EQ(noktalar.size(), 2u);
    for (const auto* n : noktalar) {
        EXPECT_FLOAT_EQ(n->dikdortgen.w, 7);
        EXPECT_FLOAT_EQ(n->dikdortgen.h, 7);
    }
    const auto* durum = p.s.bul("Okunamadı: HTTP 404.");
    const auto* anahtar = p.s.hepsi("anahtar").empty() ? nullptr : p.s.hepsi("anahtar")[0];
    ASSERT_TRUE(durum && anahtar);
    // The status row is as high as an interaction, its dot at its middle; the switch follows the
    // two spaces with the layout's item spacing.
    const auto& stil = p.s.baglam().stil();
    const float satir_alti = noktalar[1]->dikdortgen.y + 3.5f + stil.etkilesim_yuksekligi / 2;
    EXPECT_NEAR(durum->dikdortgen.y + durum->dikdortgen.h / 2, noktalar[1]->dikdortgen.y + 3.5f, 0.5);
    EXPECT_NEAR(anahtar->dikdortgen.y - satir_alti, 4 + 4 + stil.oge_araligi.y, 0.5);
}

TEST(DisSistemSayfasi, AdresAlaniDarSayfadaSigar) {
    Sayfa p(sinama::EkranAyari{{320, 800}});
    ASSERT_TRUE(p.s.hazir());
    p.iki_kare();
    const auto* dugme = p.s.bul("Bağlan");
    ASSERT_NE(dugme, nullptr);
    EXPECT_GT(p.alan_genisligi(), 50);
    EXPECT_LE(dugme->dikdortgen.x + dugme->dikdortgen.w, 320.5f) << "the button stays inside the page";
}

}  // namespace
