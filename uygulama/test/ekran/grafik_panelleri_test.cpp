// The live page's graphics panels, the media library and the layers list on real frames: what each
// content shows, which controls are enabled, what a click or a keystroke asks for, and the delete
// that one press makes. The frame's request is carried out by the real applier before the
// next frame, so a list changes as it does in the program.
#include <gtest/gtest.h>

#include <chrono>

#include "sinama/ekran.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/tasarim_ekrani/grafik_panelleri.h"
#include "uygulama/src/tasarim_ekrani/katman_listesi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;
using arayuz::Ui;
using Ani = std::chrono::steady_clock::time_point;

// The tab (or the library panel) over a real state; each frame first applies the last one's record.
struct Sekme {
    UygulamaDurumu d;
    grafik::GrafikSekmesiDurumu s;
    std::vector<uint32_t> acik_videolar;
    bool kutuphane = false;
    std::optional<ArayuzIstekleri> onceki;
    sinama::EkranSinamasi e;

    Sekme()
        : e([this](Ui& ui, ArayuzIstekleri& i) {
              if (onceki) arayuz_isteklerini_uygula(d, std::move(*std::exchange(onceki, std::nullopt)));
              ui.kaydirma("k", [&](Ui& u) {
                  if (kutuphane)
                      grafik::medya_kutuphanesi_paneli(u, d.yayin_icerigi, i.icerik_istegi, acik_videolar);
                  else
                      grafik::grafik_sekmesi(u, s, d.yayin_icerigi, i.icerik_istegi);
              });
              onceki = i;
          }, {.pencere = {520, 1400}}) {
        d.saat.sabitle(Ani{} + 1000s, {});
    }
    void ciz() {
        e.ciz();
        e.ciz();
    }
    const grafik::GrafikIstegi& istek() const { return e.istekler().icerik_istegi; }
    bool bos() const { return std::holds_alternative<std::monostate>(istek()); }
    void alt_bantlar(size_t n) {
        for (size_t i = 0; i < n; ++i) d.yayin_icerigi.alt_bant_ekle("Ad" + std::to_string(i), "Unvan");
    }
};

constexpr const char* BOS_NOTU = "İsim ve unvan ekle; yayın sırasında tek basışla ekrana gelir.";
constexpr const char* DOLU_NOTU = "Liste dolu (en çok 12 alt bant).";

TEST(GrafikPanelleri, AltBantListesiNotlarVeSinir) {
    struct Durum {
        size_t n;
        bool bos_notu, dolu_notu, ekleyici;
    };
    for (const Durum t : {Durum{0, true, false, true}, Durum{1, false, false, true}, Durum{11, false, false, true},
                          Durum{12, false, true, false}}) {
        Sekme k;
        ASSERT_TRUE(k.e.hazir());
        k.alt_bantlar(t.n);
        k.ciz();
        EXPECT_EQ(k.e.bul(BOS_NOTU) != nullptr, t.bos_notu) << t.n;
        EXPECT_EQ(k.e.bul(DOLU_NOTU) != nullptr, t.dolu_notu) << t.n;
        EXPECT_EQ(k.e.bul("Alt bant ekle") != nullptr, t.ekleyici) << t.n;
        EXPECT_EQ(k.e.hepsi("alan").size(), t.ekleyici ? 4u : 2u) << t.n;  // name, title, ticker, holding title
        EXPECT_EQ(k.e.hepsi("dugme").size() > 0, true);
        if (t.n) {
            EXPECT_NE(k.e.bul("Ad0 · Unvan"), nullptr);
        }
    }
}

TEST(GrafikPanelleri, AltBantEkleyici) {
    Sekme k;
    ASSERT_TRUE(k.e.hazir());
    k.ciz();
    ASSERT_NE(k.e.bul("Alt bant ekle"), nullptr);
    EXPECT_FALSE(k.e.bul("Alt bant ekle")->etkin);
    // A name of blanks only keeps the adder disabled; Enter in the title adds nothing and keeps both.
    k.s.ad_tamponu = " \t ";
    k.s.unvan_tamponu = "Yorumcu";
    k.ciz();
    EXPECT_FALSE(k.e.bul("Alt bant ekle")->etkin);
    k.e.tikla(*k.e.hepsi("alan")[1]);
    k.e.tus(arayuz::Tus::Enter);
    k.ciz();
    EXPECT_TRUE(k.d.yayin_icerigi.alt_bantlar.empty());
    EXPECT_EQ(k.s.ad_tamponu, " \t ");
    EXPECT_EQ(k.s.unvan_tamponu, "Yorumcu");

    k.e.tikla(*k.e.hepsi("alan")[0]);
    k.e.tus(arayuz::Tus::Backspace);
    k.e.tus(arayuz::Tus::Backspace);
    k.e.tus(arayuz::Tus::Backspace);
    k.e.yaz("Ayşe Kaya");
    k.ciz();
    ASSERT_TRUE(k.e.bul("Alt bant ekle")->etkin);
    ASSERT_TRUE(k.e.tikla("Alt bant ekle"));
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::AltBantEkle{"Ayşe Kaya", "Yorumcu"}));
    k.ciz();
    EXPECT_EQ(k.s.ad_tamponu, "");
    EXPECT_EQ(k.s.unvan_tamponu, "");
    ASSERT_EQ(k.d.yayin_icerigi.alt_bantlar.size(), 1u);
    EXPECT_NE(k.e.bul("Ayşe Kaya · Yorumcu"), nullptr);

    // On air and off again; another one replaces it.
    k.d.yayin_icerigi.alt_bant_ekle("Bora", "");
    k.ciz();
    ASSERT_TRUE(k.e.tikla("Yayına al", 0));
    k.ciz();
    EXPECT_EQ(k.d.yayin_icerigi.yayindaki_alt_bant, 0u);
    EXPECT_NE(k.e.bul("Yayından kaldır"), nullptr);
    ASSERT_TRUE(k.e.tikla("Yayına al", 0));  // the second row's, the first now reads "Yayından kaldır"
    k.ciz();
    EXPECT_EQ(k.d.yayin_icerigi.yayindaki_alt_bant, 1u);
    ASSERT_TRUE(k.e.tikla("Yayından kaldır"));
    k.ciz();
    EXPECT_FALSE(k.d.yayin_icerigi.yayindaki_alt_bant);
}

// One press on a lower third's "Sil" deletes it; one on air goes off, a later one on air keeps
// showing under its lowered index.
TEST(GrafikPanelleri, TekBasisSiler) {
    struct Durum {
        size_t sira;
        std::optional<uint64_t> yayinda;
        std::vector<std::string> kalan;
        std::optional<uint64_t> sonra_yayinda;
    };
    const Durum durumlar[] = {
        {1, std::nullopt, {"Ad0", "Ad2"}, std::nullopt},
        {0, 2, {"Ad1", "Ad2"}, 1},
        {2, 2, {"Ad0", "Ad1"}, std::nullopt},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sira);
        Sekme k;
        ASSERT_TRUE(k.e.hazir());
        k.alt_bantlar(3);
        k.d.yayin_icerigi.yayindaki_alt_bant = d.yayinda;
        k.ciz();
        ASSERT_TRUE(k.e.tikla("Sil", d.sira));
        EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::AltBantSil{d.sira}));
        k.ciz();
        std::vector<std::string> adlar;
        for (const auto& b : k.d.yayin_icerigi.alt_bantlar) adlar.push_back(b.ad);
        EXPECT_EQ(adlar, d.kalan);
        EXPECT_EQ(k.d.yayin_icerigi.yayindaki_alt_bant, d.sonra_yayinda);
        EXPECT_EQ(k.e.bul("Emin misin? Sil"), nullptr);
    }
}

TEST(GrafikPanelleri, DuyuruHerTusuYazar) {
    Sekme k;
    ASSERT_TRUE(k.e.hazir());
    k.ciz();
    const auto dugmeler = [&] { return k.e.bul("Yayına al", 0); };
    ASSERT_NE(dugmeler(), nullptr);
    EXPECT_FALSE(dugmeler()->etkin);  // no text stored yet
    k.e.tikla(*k.e.hepsi("alan")[2]);
    k.e.yaz("G");
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::DuyuruMetni{"G"}));
    k.e.yaz("o");
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::DuyuruMetni{"Go"}));
    k.ciz();
    EXPECT_EQ(k.d.yayin_icerigi.duyuru, "Go");
    EXPECT_TRUE(k.e.bul("Yayına al", 0)->etkin);
    k.e.tus(arayuz::Tus::Backspace);
    k.e.tus(arayuz::Tus::Backspace);
    k.ciz();
    EXPECT_EQ(k.d.yayin_icerigi.duyuru, "");
    EXPECT_FALSE(k.e.bul("Yayına al", 0)->etkin);

    // The field stops at 90 characters.
    k.e.yaz(std::string(95, 'a'));
    k.ciz();
    EXPECT_EQ(k.s.duyuru_tamponu.size(), 90u);
}

// The holding screen's "Yayına al" below the ticker's, both enabled: a click on the holding
// screen's brings the holding screen on air (its title in the frame's on-air state) and leaves the
// ticker as it was; a click on the ticker's then puts the ticker on air and leaves the holding
// screen up.
TEST(GrafikPanelleri, BeklemeEkraniVeDuyuruKendiDugmeleriyle) {
    Sekme k;
    ASSERT_TRUE(k.e.hazir());
    k.d.yayin_icerigi.duyuru = "Maç 20.00'de";
    k.d.yayin_icerigi.bekleme_metni = "Birazdan";
    k.ciz();
    const auto yayinda = [&] {
        return grafik::grafik_durumunu_kur(nullptr, false, std::nullopt, k.d.yayin_icerigi, k.d.marka, k.d.saat.simdi());
    };
    const arayuz::TanikOgesi* duyuru = k.e.bul("Yayına al", 0);
    const arayuz::TanikOgesi* bekleme = k.e.bul("Yayına al", 1);
    ASSERT_TRUE(duyuru && bekleme);
    ASSERT_EQ(k.e.bul("Yayına al", 2), nullptr);
    EXPECT_GT(bekleme->dikdortgen.y, k.e.bul("BEKLEME EKRANI")->dikdortgen.y);
    EXPECT_LT(duyuru->dikdortgen.y, k.e.bul("BEKLEME EKRANI")->dikdortgen.y);
    EXPECT_TRUE(bekleme->etkin);
    EXPECT_FALSE(yayinda());

    k.e.tikla(*bekleme);
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::BeklemeAnahtari{}));
    k.ciz();
    ASSERT_TRUE(yayinda());
    ASSERT_TRUE(yayinda()->bekleme);
    EXPECT_EQ(yayinda()->bekleme->baslik, "Birazdan");
    EXPECT_FALSE(yayinda()->duyuru);
    ASSERT_NE(k.e.bul("Yayından kaldır", 0), nullptr);
    EXPECT_GT(k.e.bul("Yayından kaldır", 0)->dikdortgen.y, k.e.bul("BEKLEME EKRANI")->dikdortgen.y);

    ASSERT_TRUE(k.e.tikla("Yayına al", 0));
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::DuyuruAnahtari{}));
    k.ciz();
    ASSERT_TRUE(yayinda());
    EXPECT_EQ(yayinda()->duyuru, "Maç 20.00'de");
    EXPECT_TRUE(yayinda()->bekleme);
    EXPECT_EQ(k.e.bul("Yayına al", 0), nullptr);
}

TEST(GrafikPanelleri, GizlemeVeYayindaRozeti) {
    struct Durum {
        const char* ad;
        std::function<void(YayinIcerigi&)> kur;
        bool rozet;
    };
    const Durum durumlar[] = {
        {"nothing", [](YayinIcerigi&) {}, false},
        {"lower third on air", [](YayinIcerigi& c) { c.alt_bant_ekle("A", ""); c.yayindaki_alt_bant = 0; }, true},
        {"ticker on, empty", [](YayinIcerigi& c) { c.duyuru_yayinda = true; }, false},
        {"ticker on with text", [](YayinIcerigi& c) { c.duyuru = "x"; c.duyuru_yayinda = true; }, true},
    };
    for (const auto& t : durumlar) {
        Sekme k;
        ASSERT_TRUE(k.e.hazir());
        t.kur(k.d.yayin_icerigi);
        k.ciz();
        ASSERT_TRUE(k.e.tikla("Grafikleri gizle")) << t.ad;
        k.ciz();
        EXPECT_NE(k.e.bul("GRAFİKLER"), nullptr) << t.ad;
        EXPECT_NE(k.e.bul("Grafikleri göster"), nullptr) << t.ad;
        EXPECT_EQ(k.e.bul("ALT BANT"), nullptr) << t.ad;
        EXPECT_EQ(k.e.bul("BEKLEME EKRANI"), nullptr) << t.ad;
        EXPECT_EQ(k.e.bul("YAYINDA") != nullptr, t.rozet) << t.ad;
    }
}

TEST(GrafikPanelleri, MedyaVeKutuphane) {
    Sekme k;
    ASSERT_TRUE(k.e.hazir());
    auto& c = k.d.yayin_icerigi;
    c.medya = {{"Tanıtım", "Klip.MOV", 1, true}, {"Arka", "arka.m4v", 2, false}};
    k.ciz();
    EXPECT_EQ(k.e.bul("MEDYA"), nullptr);  // videos only: no image panel
    k.kutuphane = true;
    k.acik_videolar = {1};
    k.ciz();
    EXPECT_NE(k.e.bul("Döngüde oynat", 1), nullptr);
    EXPECT_NE(k.e.bul("VİDEO · KAYNAKLARDA"), nullptr);
    EXPECT_NE(k.e.bul("yayında · bir sonraki açılışta geçerli", 0), nullptr);
    EXPECT_EQ(k.e.bul("yayında · bir sonraki açılışta geçerli", 1), nullptr);  // only the open one
    ASSERT_TRUE(k.e.tikla("Döngüde oynat", 1));
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::MedyaDongusu{2, true}));

    // An image appears in the tab's panel and goes on air; one press on its "Sil" deletes it.
    c.medya.push_back({"Sponsor", "sponsor.png", 3, false});
    k.kutuphane = false;
    k.ciz();
    EXPECT_NE(k.e.bul("MEDYA"), nullptr);
    ASSERT_TRUE(k.e.tikla("Yayına al", 1));  // after the ticker's
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::MedyaYayin{3}));
    k.kutuphane = true;
    k.ciz();
    ASSERT_TRUE(k.e.tikla("Sil", 2));
    EXPECT_EQ(k.istek(), grafik::GrafikIstegi(grafik::icerik::MedyaSil{3}));
    k.ciz();
    EXPECT_EQ(c.medya.size(), 2u);
    EXPECT_EQ(c.yayindaki_medya, 0u);
}

// The layers list over a stack, requests carried out by the applier before the next frame.
struct Katmanlar {
    UygulamaDurumu d;
    std::optional<ArayuzIstekleri> onceki;
    sinama::EkranSinamasi e;
    Katmanlar()
        : e([this](Ui& ui, ArayuzIstekleri& i) {
              if (onceki) arayuz_isteklerini_uygula(d, std::move(*std::exchange(onceki, std::nullopt)));
              grafik::katman_listesi(ui, d.katmanlar, grafik::katman_raporu(d.katmanlar), i.katman_tasi, i.katman_acik);
              onceki = i;
          }, {.pencere = {900, 700}}) {
        d.katmanlar = grafik::baslangic_katmanlari();
    }
    void ciz() {
        e.ciz();
        e.ciz();
    }
};

TEST(KatmanListesi, BaslangicVeIstekler) {
    Katmanlar k;
    ASSERT_TRUE(k.e.hazir());
    k.ciz();
    EXPECT_NE(k.e.bul("Zemin"), nullptr);
    EXPECT_NE(k.e.bul("1 ÇİZİLEN · 0 ATLANAN"), nullptr);
    EXPECT_NE(k.e.bul("Çiziliyor."), nullptr);
    ASSERT_NE(k.e.bul("\xEE\x84\xBC"), nullptr);
    EXPECT_FALSE(k.e.bul("\xEE\x84\xBC")->etkin);
    EXPECT_FALSE(k.e.bul("\xEE\x84\xB6")->etkin);

    grafik::Katman kamera;
    kamera.isim = "Kamera 1";
    kamera.cesit = grafik::KatmanTuru::Kamera;
    kamera.numara = 5;
    kamera.durum = grafik::katman_durumu::Arizali{"bağlantı koptu"};
    k.d.katmanlar.push_back(kamera);
    k.ciz();
    EXPECT_NE(k.e.bul("1 ÇİZİLEN · 1 ATLANAN"), nullptr);
    EXPECT_NE(k.e.bul("Arızalı: bağlantı koptu"), nullptr);
    // The top block is the front layer: its up button is off, its down button on.
    EXPECT_FALSE(k.e.bul("\xEE\x84\xBC", 0)->etkin);
    EXPECT_TRUE(k.e.bul("\xEE\x84\xB6", 0)->etkin);
    ASSERT_TRUE(k.e.tikla("\xEE\x84\xB6", 0));
    EXPECT_EQ(k.e.istekler().katman_tasi, (grafik::KatmanTasi{5, 0}));
    k.ciz();
    EXPECT_EQ(k.d.katmanlar[0].numara, 5u);
    ASSERT_TRUE(k.e.tikla("Görünür", 1));  // the bottom block: "Kamera 1" now
    EXPECT_EQ(k.e.istekler().katman_acik, (grafik::KatmanAcik{5, false}));
    k.ciz();
    EXPECT_NE(k.e.bul("Kapalı."), nullptr);
}

}  // namespace
