// The kit's check for widgets that share an id, which the screen harness runs on every frame: it
// names two buttons drawn with one id in one scope and passes the same buttons in scopes of their
// own; and over the whole window from an application state, page by page and tab by tab, no frame
// has two widgets with one id.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "sinama/ekran.h"
#include "sinama/uygulama_durumu.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/kit/kimlik_denetimi.h"
#include "uygulama/src/mac/skor_maci.h"

namespace {

using arayuz::Dugme;
using arayuz::Ui;

TEST(KimlikDenetimi, AyniKapsamdaIkiDugmeBildirilir) {
    bool kapsamli = false;
    sinama::EkranSinamasi e([&](Ui& ui, ArayuzIstekleri&) {
        const auto iki = [](Ui& u) {
            u.dugme(Dugme::yazili("Duyuru"), "yayin");
            u.dugme(Dugme::yazili("Bekleme"), "yayin");
        };
        if (!kapsamli) return iki(ui);
        ui.kimlik("a", [](Ui& u) { u.dugme(Dugme::yazili("Duyuru"), "yayin"); });
        ui.kimlik("b", [](Ui& u) { u.dugme(Dugme::yazili("Bekleme"), "yayin"); });
    });
    ASSERT_TRUE(e.hazir());
    ::testing::TestPartResultArray sonuclar;
    {
        ::testing::ScopedFakeTestPartResultReporter yakala(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &sonuclar);
        e.ciz();
        e.ciz();  // told once
    }
    ASSERT_EQ(sonuclar.size(), 1);
    const std::string ileti = sonuclar.GetTestPartResult(0).message();
    EXPECT_NE(ileti.find("\"Duyuru\""), std::string::npos) << ileti;
    EXPECT_NE(ileti.find("\"Bekleme\""), std::string::npos) << ileti;
    const auto tekrar = kit::tekrarlanan_kimlikler(e.tanik());
    ASSERT_EQ(tekrar.size(), 1u);
    ASSERT_EQ(tekrar[0].ogeler.size(), 2u);
    EXPECT_EQ(tekrar[0].ogeler[0]->metin, "Duyuru");
    EXPECT_EQ(tekrar[0].ogeler[1]->metin, "Bekleme");

    kapsamli = true;
    e.ciz();
    EXPECT_TRUE(kit::tekrarlanan_kimlikler(e.tanik()).empty());
    EXPECT_EQ(e.hepsi("dugme").size(), 2u);
}

// The whole window as the frame draws it, with content in every list the screens show: each page,
// each tab of the broadcast panel and its graphics sub-tabs, each design sub-tab, three frames each
// (the harness fails the test at the first frame with a repeated id).
TEST(KimlikDenetimi, HerSayfaVeSekmedeKimliklerTek) {
    UygulamaDurumu d;
    arayuz::KareDegerleri k;
    akis::KurulumPaneliDurumu kurulum;
    k.kurulum_paneli = &kurulum;
    k.otomasyon_sayfasi = &d.otomasyon_sayfasi;
    sinama::EkranSinamasi s(
        [&](Ui& ui, ArayuzIstekleri& i) {
            kare::ekran_degerlerini_hazirla(d, k, d.saat.simdi());
            arayuz::ana_pencereyi_ciz(ui, d, k, i);
        },
        {.pencere = {1360, 860}});
    ASSERT_TRUE(s.hazir());
    sinama::disk_olcumu_taze(d, d.saat.simdi());
    auto& c = d.yayin_icerigi;
    c.alt_bant_ekle("Γιώργος Γιακουμάκης", "Forvet");
    c.alt_bant_ekle("Ştefan", "");
    c.duyuru = "Maç 20.00'de";
    c.bekleme_metni = "Birazdan";
    c.medya = {{"Tanıtım", "Klip.MOV", 1, true}, {"Sponsor", "sponsor.png", 2, false}};
    size_t goruntu = 0;
    const auto ciz = [&](const std::string& ne) {
        SCOPED_TRACE(ne);
        for (int i = 0; i < 3; ++i) s.ciz();
        EXPECT_TRUE(kit::tekrarlanan_kimlikler(s.tanik()).empty()) << kit::tekrar_raporu(kit::tekrarlanan_kimlikler(s.tanik()));
        goruntu += s.hepsi("dugme").size();
    };
    // No match; a score sport's match (two palettes of team colours); a match from another system
    // whose sides have no names yet (scene buttons of one title for both sides).
    const std::pair<const char*, std::function<void()>> etkinlikler[] = {
        {"maçsız", [&] { d.etkinlik = EtkinlikTuru::Macsiz; }},
        {"basketbol",
         [&] {
             d.etkinlik = EtkinlikTuru::Basketbol;
             d.skor_maci = mac::skor_maci_kur(uint8_t(EtkinlikTuru::Basketbol), {}, {});
         }},
        {"başka sistem",
         [&] {
             d.skor_maci.reset();
             d.etkinlik = EtkinlikTuru::Futbol;
             d.veri_kaynagi = VeriKaynagi::Genel;
         }},
    };
    for (const auto& [etkinlik, kur] : etkinlikler) {
        kur();
        for (uint8_t sayfa = 0; sayfa <= 8; ++sayfa) {
            d.sayfa = sayfa;
            const std::string ne = std::string(etkinlik) + ", sayfa " + std::to_string(sayfa);
            if (sayfa == 1) {
                for (uint8_t sekme = 0; sekme < 3; ++sekme)
                    for (uint8_t alt = 0; alt < (sekme == 1 ? 3 : 1); ++alt) {
                        d.sag_panel_sekmesi = sekme;
                        d.canli_gorunum_b = alt;
                        ciz(ne + ", sekme " + std::to_string(sekme) + "." + std::to_string(alt));
                    }
            } else if (sayfa == 3) {
                for (uint8_t alt = 0; alt < 3; ++alt) {
                    d.grafik_ekrani.tasarim_alt_sekmesi = alt;
                    ciz(ne + ", tasarım " + std::to_string(alt));
                }
            } else {
                ciz(ne);
            }
        }
    }
    EXPECT_GT(goruntu, 100u) << "the pages drew their buttons";
}

}  // namespace
