// The live panel's "Maç" tab over a real state, each frame carried out by the request applier and
// the frame's match step: a hand-entered football match run from the console (kick-off, a goal
// through its undo window into the local match, ending at a second press shared with the event
// page), a score sport's console, the offer of a match on a show without one, the other-system
// section, its status line over a real feed, and a server match's notes as red banners with their
// device-report button.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "sinama/sahte_sunucu.h"
#include "sinama/sinama.h"
#include "uygulama/src/kit/tema.h"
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
    // The values sit in the panel's card, 4 points below the status line.
    const auto* durum_satiri = p.e.bul("Bağlı · her saniye okunuyor.");
    const auto* ev_adi = p.e.bul("Kartallar");
    const arayuz::Dikdortgen ad = ev_adi->dikdortgen;
    EXPECT_TRUE(sinama::renk_yakin(p.e.piksel(ad.x - 6, ad.orta().y), tema::renk::SOLUK_ZEMIN, 2));
    EXPECT_GE(ad.y, durum_satiri->dikdortgen.alt() + 4 + 9 - 0.5f);
    ASSERT_TRUE(p.tikla("Skorbord: kapalı"));
    EXPECT_TRUE(p.d.disveri_acik);
    EXPECT_TRUE(p.var("Skorbord: açık"));
}

// A running feed whose server cuts a good reply short: the tab's status line reads the failure the
// feed left in its record, the body's, not an unreachable address.
TEST(MacSekmesi, BaskaSisteminKirikYanitiDurumSatirinda) {
    std::string neden;
    auto sunucu = sinama::SahteSunucu::baslat({}, &neden);
    if (!sunucu) GTEST_SKIP() << neden;
    ASSERT_TRUE(sunucu->kural({{"yol", "/skor"},
                               {"govde", {{"ev", {{"ad", "Kartallar"}, {"skor", 54}}}, {"deplasman", {{"ad", "Şahinler"}, {"skor", 61}}}}},
                               {"kes", 10}}));
    Panel p;
    ASSERT_TRUE(p.e.hazir());
    p.d.veri_kaynagi = VeriKaynagi::Genel;
    auto okuyucu = dis_veri::baslat("http://127.0.0.1:" + std::to_string(sunucu->kapi()) + "/skor");
    ASSERT_TRUE(okuyucu) << okuyucu.hata();
    p.d.dis_veri_okuyucu = std::move(*okuyucu);
    EXPECT_TRUE(sinama::bekle([&] {
        p.iki_kare();
        return p.var("Okunamadı: yanıt okunamadı.");
    }, 20s)) << (p.var("Okunamadı: adrese ulaşılamadı.") ? "read as unreachable" : "");
    EXPECT_FALSE(p.var("Kartallar"));
}

// The console's notes on a server match, each carried there by the frame's match step: a failed
// read's stale-data note and a refused write, both in the red banner (#EC5D5E at 15 %) with a
// "Cihaz raporu" that opens the device report.
TEST(MacSekmesi, SunucuMacininNotlariKirmiziBantta) {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_CONFIG_HOME", (ev / "ayar").string()},
                                 {"XDG_STATE_HOME", (ev / "durum").string()}}};
    Panel p;
    ASSERT_TRUE(p.e.hazir());
    auto [yg, ya] = kanal::sinirsiz<mac::MacYazmaIsi>();
    auto [gg, ga] = kanal::sinirsiz<mac::MacGuncellemesi>();
    p.d.mac_yazici_tutamaci.isler = std::move(yg);
    p.d.mac_guncellemeleri = std::move(ga);
    p.d.veri_kaynagi = VeriKaynagi::Ortak;
    p.d.baglantilar = {Baglanti{.saglayici = "KORVATEK"}};
    p.d.etkinlik = EtkinlikTuru::Futbol;
    mac::MacDurumu m;
    m.ev = {.ad = "Kartal", .kisa_ad = "KRT", .takim_kimligi = "t-ev"};
    m.deplasman = {.ad = "Boğa", .kisa_ad = "BOĞ", .takim_kimligi = "t-dep"};
    m.saat = {.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true,
              .devre = mac::Devre::IlkYari};
    mac::konsol_ac(p.d.mac_konsolu, "m1", "Lig");
    p.d.mac_konsolu.konsol->durum = m;
    p.d.mac_konsolu.konsol->saat_referansi = mac::SaatReferansi{0, p.d.saat.simdi()};
    p.iki_kare();
    ASSERT_TRUE(p.var("MAÇ KONSOLU"));

    // A pause goes to the writer; the reader then fails on the match and the server refuses the pause.
    ASSERT_TRUE(p.tikla("Duraklat"));
    const auto is = ya.dene_al();
    ASSERT_TRUE(is);
    ASSERT_TRUE(std::holds_alternative<mac::SaatIslemi>(is->duzenleme));
    ASSERT_TRUE(gg.gonder(mac::guncelleme::Hata{"zaman aşımı", true, mac::MacYazmaHatasi::Ulasilamadi,
                                                         p.d.mac_konsolu.konsol->takip}));
    ASSERT_TRUE(gg.gonder(mac::guncelleme::YazmaSonucu{
        is->n, mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::Yasak, "Bu maç için yetkin yok.")}));
    p.iki_kare();

    const arayuz::Renk bant = sinama::ustune(arayuz::carp(tema::renk::HATA, 0.15f), tema::renk::SAYFA);
    std::vector<const arayuz::TanikOgesi*> notlar;
    for (const auto* e : p.e.hepsi("etiket"))
        if (e->metin.starts_with("Veri güncel olmayabilir: zaman aşımı") || e->metin.starts_with("Duraklat: YAZILMADI"))
            notlar.push_back(e);
    ASSERT_EQ(notlar.size(), 2u);
    for (size_t i = 0; i < notlar.size(); ++i) {
        const arayuz::Dikdortgen r = notlar[i]->dikdortgen;
        SCOPED_TRACE(notlar[i]->metin);
        EXPECT_EQ(notlar[i]->yazi_rengi, std::optional<arayuz::Renk>(tema::renk::HATA));
        // The banner's inner margin left of the text, and beside its button (after the text, on
        // its line or the next).
        EXPECT_TRUE(sinama::renk_yakin(p.e.piksel(r.x - 4, r.y + r.h / 2), bant, 2));
        const auto* dugme = p.e.bul("Cihaz raporu", i);
        ASSERT_NE(dugme, nullptr);
        const float orta = dugme->dikdortgen.y + dugme->dikdortgen.h / 2;
        EXPECT_GT(orta, r.y);
        EXPECT_TRUE(sinama::renk_yakin(p.e.piksel(r.x - 4, orta), bant, 2));
    }

    // The second banner's button answers too, and the device report opens.
    ASSERT_TRUE(p.e.tikla("Cihaz raporu", 1));
    EXPECT_EQ(p.e.istekler().acilacak_sayfa, std::optional<uint8_t>(0));
    EXPECT_TRUE(p.e.istekler().cihaz_raporu_yaz);
    p.e.ciz();
    EXPECT_EQ(p.d.sayfa, 0);
    EXPECT_TRUE(p.d.cihaz_raporu_bildirimi);
}

}  // namespace
