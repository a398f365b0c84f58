// The live panel's "Maç" tab over a real state, each frame carried out by the request applier and
// the frame's match step: a hand-entered football match run from the console (kick-off, a goal
// through its undo window into the local match, ending at a second press shared with the event
// page), a score sport's console, the offer of a match on a show without one and the other-system
// section.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/arayuz/mac_sekmesi.h"
#include "uygulama/src/arayuz/sag_panel.h"
#include "uygulama/src/kabuk/kare/mac_adimi.h"
#include "uygulama/src/uygulayici/mac_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;
using arayuz::Ui;

// The panel on the "Maç" tab; each frame first applies the last one's record and runs the match
// step, as the frame function does.
struct Panel {
    UygulamaDurumu d;
    std::optional<ArayuzIstekleri> onceki;
    sinama::EkranSinamasi e;

    Panel()
        : e([this](Ui& ui, ArayuzIstekleri& i) {
              if (onceki) arayuz_isteklerini_uygula(d, std::move(*std::exchange(onceki, std::nullopt)));
              kare::mac_isle(d, d.saat.simdi());
              arayuz::SagPanelGirdisi g;
              g.sekme = 0;
              g.mac_var = !(mac_veri_kaynagi(d) == VeriKaynagi::Elle && d.etkinlik == EtkinlikTuru::Macsiz);
              g.mac_sekmesi = [this](Ui& u, ArayuzIstekleri& r) { arayuz::mac_sekmesi(u, d, r); };
              g.mac_onerisi = [this](Ui& u, ArayuzIstekleri& r) { arayuz::mac_onerisi(u, d, r); };
              ui.kaydirma("panel", [&](Ui& u) { arayuz::sag_panel(u, g, i); });
              onceki = i;
          },
          {{440, 1400}}) {
        d.saat.sabitle(std::chrono::steady_clock::time_point(1000s), std::chrono::system_clock::now());
        d.veri_kaynagi = VeriKaynagi::Elle;
    }
    // Two frames: the press's record is applied at the start of the next.
    void iki_kare() {
        e.ciz();
        e.ciz();
    }
    bool tikla(std::string_view metin) {
        if (!e.tikla(metin)) return false;
        iki_kare();
        return true;
    }
    bool var(std::string_view metin) const { return e.bul(metin) != nullptr; }
};

TEST(MacSekmesi, ElleFutbolMaciKonsoldanYurur) {
    Panel p;
    ASSERT_TRUE(p.e.hazir());
    p.d.etkinlik = EtkinlikTuru::Futbol;
    p.d.yerel_mac.mac.ev = mac::yerel::takim_olustur("ev", "Kartal");
    p.d.yerel_mac.mac.ev.kadro = {{.kimlik = "yerel-o1", .ad = "Ali", .forma_no = 9}};
    p.d.yerel_mac.mac.deplasman = mac::yerel::takim_olustur("dep", "Boğa");
    p.iki_kare();
    EXPECT_TRUE(p.var("MAÇ KONSOLU"));
    EXPECT_TRUE(p.var("ELLE MAÇ"));
    EXPECT_TRUE(p.var("MAÇI BİTİR"));
    EXPECT_FALSE(p.var("Maç seçilmedi"));

    ASSERT_TRUE(p.tikla("Maçı başlat"));
    EXPECT_TRUE(p.d.yerel_mac.mac.saat.basladi);
    ASSERT_TRUE(p.var("Devre arası"));

    // A goal: kind, scorer, no assist; held for its undo window, then it reaches the local match.
    ASSERT_TRUE(p.tikla("Gol"));
    ASSERT_TRUE(p.tikla("9  Ali"));
    ASSERT_TRUE(p.tikla("Asist yok"));
    EXPECT_TRUE(p.var("5 SN SONRA GÖNDERİLECEK"));
    EXPECT_EQ(p.d.yerel_mac.mac.ev.skor, 0u);
    p.d.saat.ilerlet(5s);
    p.iki_kare();
    EXPECT_EQ(p.d.yerel_mac.mac.ev.skor, 1u);
    EXPECT_FALSE(p.var("Geri al"));
    EXPECT_EQ(p.d.yerel_mac.mac.olaylar.size(), 1u);

    // Ending takes a second press, and the pending question is the event page's too.
    ASSERT_TRUE(p.tikla("Maçı bitir"));
    EXPECT_EQ(p.d.elle_kurulum.onay_durumu, 0);
    EXPECT_NE(p.d.yerel_mac.mac.devre, mac::Devre::Bitti);
    ASSERT_TRUE(p.tikla("Evet, bitir"));
    EXPECT_EQ(p.d.yerel_mac.mac.devre, mac::Devre::Bitti);
    EXPECT_TRUE(p.var("Maç bitti."));
}

TEST(MacSekmesi, SkorSporuVeBaskaSistem) {
    Panel p;
    ASSERT_TRUE(p.e.hazir());
    p.d.etkinlik = EtkinlikTuru::Basketbol;
    p.d.skor_maci = mac::skor_maci_kur(uint8_t(EtkinlikTuru::Basketbol), {}, {});
    p.iki_kare();
    EXPECT_FALSE(p.var("MAÇ KONSOLU"));
    ASSERT_TRUE(p.tikla("+2"));
    EXPECT_EQ(p.d.skor_maci->sayilar[0] + p.d.skor_maci->sayilar[1], 2u);

    // A no-match show on manual entry has no "Maç" tab; "Grafik" offers the wizard, which turns
    // the show into a football match and opens at its first step with the scoreboard on.
    p.d.etkinlik = EtkinlikTuru::Macsiz;
    p.iki_kare();
    EXPECT_FALSE(p.var("MAÇ KONSOLU"));
    EXPECT_TRUE(p.var("Maç mı yayınlayacaksın?"));
    ASSERT_TRUE(p.tikla("Maçı adım adım kur"));
    EXPECT_EQ(p.d.etkinlik, EtkinlikTuru::Futbol);
    EXPECT_EQ(p.d.sayfa, 4);
    EXPECT_EQ(p.d.elle_kurulum.sihirbaz_durumu, 1);
    EXPECT_EQ(p.d.elle_kurulum.sihirbaz_adimi, 0);

    p.d.veri_kaynagi = VeriKaynagi::Genel;
    p.iki_kare();
    EXPECT_TRUE(p.var("BAŞKA SİSTEM"));
    EXPECT_TRUE(p.var("Henüz bir adrese bağlı değilsin."));
    ASSERT_TRUE(p.tikla("Etkinlik'e git"));
    EXPECT_EQ(p.d.sayfa, 4);

    // A running feed: its status and values, and the switch that puts the feed's score on air.
    dis_veri::DisVeriOkuyucu okuyucu;
    okuyucu.adres = "https://skor.example/api";
    okuyucu.durum->kilitle()->degerler =
        dis_veri::DisVeriDegerleri{"Kartallar", "Şahinler", "", "08:12", 54, 61, p.d.saat.simdi()};
    p.d.dis_veri_okuyucu = std::move(okuyucu);
    p.iki_kare();
    EXPECT_TRUE(p.var("Bağlı · her saniye okunuyor."));
    EXPECT_TRUE(p.var("Kartallar") && p.var("61") && p.var("08:12"));
    ASSERT_TRUE(p.tikla("Skorbord: kapalı"));
    EXPECT_TRUE(p.d.disveri_acik);
    EXPECT_TRUE(p.var("Skorbord: açık"));
}

}  // namespace
