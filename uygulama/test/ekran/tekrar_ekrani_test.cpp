// The replay card, the clip status line and the summary card on real frames: what each state
// shows (on Linux "Finder'da göster" reads "Klasörde göster"), which controls are enabled and
// selected, and what a click asks for.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/canli/tekrar_ekrani.h"

namespace {

using arayuz::Ui;

// The three screens as the "Tekrar" tab stacks them, over states the test sets.
struct TekrarSekmesi {
    tekrar::TekrarAyarlari ayar;
    tekrar::KlipDurumu klip;
    tekrar::OzetDurumu ozet;
    sinama::EkranSinamasi s;

    TekrarSekmesi()
        : s(
              [this](Ui& ui, ArayuzIstekleri& i) {
                  tekrar_ekrani::anlik_tekrar_karti(ui, ayar, i.tekrar_ayari_istegi);
                  tekrar_ekrani::klip_durumu_satiri(ui, klip, i.klip_komutu);
                  tekrar_ekrani::mac_ozeti_karti(ui, klip, ozet, i.ozet_komutu);
              },
              {.pencere = {420, 700}}) {}
    void iki_kare() {
        s.ciz();
        s.ciz();
    }
    const arayuz::TanikOgesi* bul(std::string_view m, size_t n = 0) const { return s.bul(m, n); }
};

bool ayni(const std::optional<tekrar::TekrarAyarlari>& a, tekrar::TekrarAyarlari b) {
    return a && a->acik == b.acik && a->sure_sn == b.sure_sn && a->hiz == b.hiz;
}

TEST(TekrarEkrani, AnlikTekrarKarti) {
    TekrarSekmesi t;
    ASSERT_TRUE(t.s.hazir());
    // Off: the switch and the sentence with the length; no choices.
    t.iki_kare();
    EXPECT_NE(t.bul("ANLIK TEKRAR"), nullptr);
    EXPECT_NE(t.bul("Kayıt ya da yayın sürerken son anlar tutulur; TEKRAR son 8 saniyeyi programa alır, bitince önceki "
                    "kaynağa döner."),
              nullptr);
    EXPECT_EQ(t.bul("Süre"), nullptr);
    EXPECT_EQ(t.bul("Son 8 sn"), nullptr);
    EXPECT_FALSE(t.s.istekler().tekrar_ayari_istegi);
    ASSERT_TRUE(t.s.tikla("Son anları tut (TEKRAR düğmesi görünür)"));
    EXPECT_TRUE(ayni(t.s.istekler().tekrar_ayari_istegi, {true, 8, 50}));

    // On: the chosen length and speed are selected; a click asks for the whole settings with one change.
    t.ayar = {true, 12, 100};
    t.iki_kare();
    struct Secim {
        const char* metin;
        bool secili;
        tekrar::TekrarAyarlari sonra;
    };
    const Secim secimler[] = {{"Son 5 sn", false, {true, 5, 100}},   {"Son 8 sn", false, {true, 8, 100}},
                              {"Son 12 sn", true, {true, 12, 100}},  {"Normal", true, {true, 12, 100}},
                              {"Yavaş (%50)", false, {true, 12, 50}}};
    for (const auto& c : secimler) {
        t.iki_kare();
        const auto* o = t.bul(c.metin);
        ASSERT_NE(o, nullptr) << c.metin;
        EXPECT_EQ(o->secili, c.secili) << c.metin;
        ASSERT_TRUE(t.s.tikla(c.metin));
        EXPECT_TRUE(ayni(t.s.istekler().tekrar_ayari_istegi, c.sonra)) << c.metin;
    }
    EXPECT_NE(t.bul("Kayıt ya da yayın sürerken son anlar tutulur; TEKRAR son 12 saniyeyi programa alır, bitince önceki "
                    "kaynağa döner."),
              nullptr);
    ASSERT_TRUE(t.s.tikla("Son anları tut (TEKRAR düğmesi görünür)"));
    EXPECT_TRUE(ayni(t.s.istekler().tekrar_ayari_istegi, {false, 12, 100}));
    // A frame without a click asks nothing.
    t.iki_kare();
    EXPECT_FALSE(t.s.istekler().tekrar_ayari_istegi);
}

TEST(TekrarEkrani, KlipDurumuSatiri) {
    TekrarSekmesi t;
    ASSERT_TRUE(t.s.hazir());
    using H = tekrar::KlipHali;
    struct Durum {
        H hal;
        const char* metin;  // none: nothing drawn
        bool tamam, goster;
    };
    const Durum durumlar[] = {
        {H::Yok, nullptr, false, false},
        {H::Kaydediliyor, "Klip kaydediliyor…", false, false},
        {H::Kaydedildi, "Klip kaydedildi: Klip 2026-12-14 09.05.03.mp4", true, true},
        {H::Olmadi, "Klip kaydedilemedi — aynı adlı dosya zaten var", true, false},
    };
    for (const auto& c : durumlar) {
        t.klip.hal = c.hal;
        t.klip.yol = "/ev/Videos/Vavudevi/Klip 2026-12-14 09.05.03.mp4";
        t.klip.hata = "aynı adlı dosya zaten var";
        t.iki_kare();
        if (c.metin) {
            EXPECT_NE(t.bul(c.metin), nullptr) << c.metin;
        }
        EXPECT_EQ(t.bul("Tamam") != nullptr, c.tamam) << int(c.hal);
        EXPECT_EQ(t.bul("Klasörde göster") != nullptr, c.goster) << int(c.hal);
        EXPECT_EQ(t.s.istekler().klip_komutu, 2);  // nothing asked
        if (c.goster) {
            ASSERT_TRUE(t.s.tikla("Klasörde göster"));
            EXPECT_EQ(t.s.istekler().klip_komutu, 1);
        }
        if (c.tamam) {
            ASSERT_TRUE(t.s.tikla("Tamam"));
            EXPECT_EQ(t.s.istekler().klip_komutu, 0);
            EXPECT_EQ(t.s.istekler().ozet_komutu, 0xFF);
        }
    }
}

TEST(TekrarEkrani, MacOzetiKarti) {
    TekrarSekmesi t;
    ASSERT_TRUE(t.s.hazir());
    // No clip: the invitation, no buttons.
    t.iki_kare();
    EXPECT_NE(t.bul("MAÇ ÖZETİ"), nullptr);
    EXPECT_NE(t.bul("Kaydettiğin klipler (Klibi kaydet ya da otomasyonun \"Klip kaydet\" eylemiyle, ör. golden birkaç "
                    "saniye sonra) burada toplanır; maç bitince hepsini tek bir özet videosunda birleştir."),
              nullptr);
    EXPECT_EQ(t.bul("Özet videosu yap"), nullptr);
    EXPECT_EQ(t.bul("Listeyi boşalt"), nullptr);

    // One clip: a summary needs two; the disabled button keeps its hover text and ignores clicks.
    t.klip.liste = {"/ev/Videos/Vavudevi/Klip 1.mp4"};
    t.iki_kare();
    EXPECT_NE(t.bul("Bu oturumda 1 klip kaydedildi. Özet hepsini sırayla, kalite kaybı olmadan tek videoda birleştirir."),
              nullptr);
    const auto* yap = t.bul("Özet videosu yap");
    ASSERT_NE(yap, nullptr);
    EXPECT_FALSE(yap->etkin);
    t.s.ustune_gel(yap->dikdortgen.orta());
    ASSERT_EQ(t.s.hepsi("ipucu").size(), 1u);
    EXPECT_EQ(t.s.hepsi("ipucu")[0]->metin, "En az iki klip gerekir; özet hazırlanırken beklenir.");
    t.s.tikla(*t.bul("Özet videosu yap"));
    EXPECT_EQ(t.s.istekler().ozet_komutu, 0xFF);
    ASSERT_TRUE(t.s.tikla("Listeyi boşalt"));
    EXPECT_EQ(t.s.istekler().ozet_komutu, tekrar::kListeyiBosalt);

    // Seven clips: the newest five, oldest of them first; the summary can be asked for.
    t.klip.liste.clear();
    for (int i = 1; i <= 7; ++i) t.klip.liste.push_back("/ev/Videos/Vavudevi/Klip " + std::to_string(i) + ".mp4");
    t.iki_kare();
    EXPECT_EQ(t.bul("Klip 1.mp4"), nullptr);
    EXPECT_EQ(t.bul("Klip 2.mp4"), nullptr);
    for (int i = 3; i <= 6; ++i)
        EXPECT_LT(t.bul("Klip " + std::to_string(i) + ".mp4")->dikdortgen.y,
                  t.bul("Klip " + std::to_string(i + 1) + ".mp4")->dikdortgen.y);
    ASSERT_TRUE(t.s.tikla("Özet videosu yap"));
    EXPECT_EQ(t.s.istekler().ozet_komutu, tekrar::kOzetYap);

    // The status, with its buttons.
    using H = tekrar::OzetHali;
    struct Durum {
        H hal;
        uint32_t disarida;
        const char* metin;
        bool yap_etkin, tamam, goster;
    };
    const Durum durumlar[] = {
        {H::Hazirlaniyor, 0, "Özet hazırlanıyor…", false, false, false},
        {H::Kaydedildi, 0, "Özet kaydedildi: Özet 2026-12-14 21.00.00.mp4 (6 klip)", true, true, true},
        {H::Kaydedildi, 1, "Özet kaydedildi: Özet 2026-12-14 21.00.00.mp4 (6 klip) · 1 klip bulunamadı (silinmiş)", true,
         true, true},
        {H::Olmadi, 0, "Özet yapılamadı — özet için klip yok", true, true, false},
    };
    for (const auto& c : durumlar) {
        t.ozet.hal = c.hal;
        t.ozet.bilgi = {"/ev/Videos/Vavudevi/Özet 2026-12-14 21.00.00.mp4", 6, c.disarida, 60000};
        t.ozet.hata = "özet için klip yok";
        t.iki_kare();
        EXPECT_NE(t.bul(c.metin), nullptr) << c.metin;
        EXPECT_EQ(t.bul("Özet videosu yap")->etkin, c.yap_etkin) << c.metin;
        EXPECT_EQ(t.bul("Tamam") != nullptr, c.tamam) << c.metin;
        EXPECT_EQ(t.bul("Klasörde göster") != nullptr, c.goster) << c.metin;
        if (c.goster) {
            ASSERT_TRUE(t.s.tikla("Klasörde göster"));
            EXPECT_EQ(t.s.istekler().ozet_komutu, tekrar::kKlasordeGoster);
        }
        if (c.tamam) {
            ASSERT_TRUE(t.s.tikla("Tamam"));
            EXPECT_EQ(t.s.istekler().ozet_komutu, tekrar::kOzetTamam);
        }
    }

    // A clip outcome and a summary outcome at once: each "Tamam" asks its own.
    t.klip.hal = tekrar::KlipHali::Kaydedildi;
    t.klip.yol = "/ev/Videos/Vavudevi/Klip 7.mp4";
    t.iki_kare();
    ASSERT_NE(t.bul("Tamam", 1), nullptr);
    ASSERT_TRUE(t.s.tikla("Tamam", 1));
    EXPECT_EQ(t.s.istekler().ozet_komutu, tekrar::kOzetTamam);
    EXPECT_EQ(t.s.istekler().klip_komutu, 2);
    ASSERT_TRUE(t.s.tikla("Tamam", 0));
    EXPECT_EQ(t.s.istekler().klip_komutu, 0);
    EXPECT_EQ(t.s.istekler().ozet_komutu, 0xFF);
}

}  // namespace
