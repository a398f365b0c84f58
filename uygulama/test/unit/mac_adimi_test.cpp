// The request applier's match and score steps: what one frame's requests do to the state, what
// they send the match reader and the match writer, and what they leave alone. The state's clock
// is fixed; the reader and the writer are channel ends the test reads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ortak/gunluk.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/kare/mac_adimi.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;
using mac::Sahne;
using mac::SahneTuru;
using Ani = std::chrono::steady_clock::time_point;

mac::Oyuncu oyuncu(std::string kimlik, std::string ad, uint8_t yedek = 0) {
    return {.kimlik = std::move(kimlik), .ad = std::move(ad), .yedek = yedek};
}

mac::TabloDurumu dolu_tablo() {
    mac::TabloDurumu t;
    t.hal = mac::TabloHali::Yuklendi;
    t.tablo.satirlar.resize(1);
    return t;
}

// A server match in its first half, 10 minutes played, both rosters and both boards given.
mac::MacDurumu sunucu_maci() {
    mac::MacDurumu m;
    m.ev.ad = "Kartal";
    m.ev.kisa_ad = "KRT";
    m.ev.takim_kimligi = "t-ev";
    m.ev.kadro = {oyuncu("e1", "Ali"), oyuncu("e2", "Veli"), oyuncu("e3", "Can", 1)};
    m.deplasman.ad = "Boğa";
    m.deplasman.kisa_ad = "BOĞ";
    m.deplasman.takim_kimligi = "t-dep";
    m.deplasman.kadro = {oyuncu("d1", "Emre"), oyuncu("d2", "Mert", 1)};
    m.saat = {.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true,
              .devre = mac::Devre::IlkYari};
    m.puan_tablosu = dolu_tablo();
    m.gol_krallari = dolu_tablo();
    return m;
}

class MacAdimi : public ::testing::Test {
protected:
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_CONFIG_HOME", (ev / "ayar").string()}}};
    UygulamaDurumu d;
    kanal::Alici<std::optional<mac::MacOkumaIstegi>> okuma;
    kanal::Alici<mac::MacYazmaIsi> yazma;
    const Ani t0 = Ani{} + 1000s;

    MacAdimi() {
        auto [og, oa] = kanal::sinirsiz<std::optional<mac::MacOkumaIstegi>>();
        auto [yg, ya] = kanal::sinirsiz<mac::MacYazmaIsi>();
        d.mac_istekleri = std::move(og);
        okuma = std::move(oa);
        d.mac_yazici_tutamaci.isler = std::move(yg);
        yazma = std::move(ya);
        d.saat.sabitle(t0, std::chrono::system_clock::from_time_t(1740906307));
    }

    // The partner service, its identity linked to the account: the match data come from the server.
    void sunucu_kaynagi() {
        d.veri_kaynagi = VeriKaynagi::Ortak;
        d.baglantilar = {Baglanti{.saglayici = "KORVATEK"}};
    }
    void elle_kaynak() { d.veri_kaynagi = VeriKaynagi::Elle; }

    // An open server console holding `m`, its clock reference at the state's instant.
    void sunucu_konsolu(mac::MacDurumu m = sunucu_maci()) {
        sunucu_kaynagi();
        mac::konsol_ac(d.mac_konsolu, "m1", "Lig");
        d.mac_konsolu.konsol->durum = std::move(m);
        d.mac_konsolu.konsol->saat_referansi = mac::SaatReferansi{10 * 60'000, t0};
    }

    void uygula(mac::KonsolIstekleri k) {
        ArayuzIstekleri i;
        i.konsol_istekleri = std::move(k);
        arayuz_isteklerini_uygula(d, std::move(i));
    }
    void skor(mac::SkorKonsoluIstegi s) {
        ArayuzIstekleri i;
        i.skor_istegi = std::move(s);
        arayuz_isteklerini_uygula(d, std::move(i));
    }
    std::vector<mac::MacOkumaIstegi> okunan() {
        std::vector<mac::MacOkumaIstegi> v;
        while (auto k = okuma.dene_al()) v.push_back(std::move(**k));
        return v;
    }
    std::vector<mac::MacDuzenlemesi> yazilan() {
        std::vector<mac::MacDuzenlemesi> v;
        while (auto k = yazma.dene_al()) v.push_back(std::move(k->duzenleme));
        return v;
    }
    mac::MacKonsolu& konsol() { return *d.mac_konsolu.konsol; }
    // A pick of the entry step: a player id, or none for the step's skip.
    void secim(std::optional<std::string> oyuncu) {
        mac::KonsolIstekleri k;
        k.oyuncu_secimi.emplace(std::move(oyuncu));
        uygula(std::move(k));
    }
};

}  // namespace

TEST_F(MacAdimi, SayfaAtlamalari) {
    struct Durum {
        bool ac, canli, etkinlik, gorunum;
        uint8_t sayfa, sekme;
    } durumlar[] = {
        {true, false, true, false, 1, 7},   // the open request wins over the event page
        {true, false, true, true, 1, 0},    // the design tab is reset even when its jump lost
        {false, true, false, false, 1, 7},
        {false, false, true, false, 4, 7},
        {false, false, false, true, 3, 0},
        {false, false, true, true, 4, 0},
    };
    for (const auto& s : durumlar) {
        elle_kaynak();
        d.sayfa = 6;
        d.sag_panel_sekmesi = 2;
        d.sag_panel_acik = false;
        d.grafik_ekrani.tasarim_alt_sekmesi = 7;
        mac::KonsolIstekleri k;
        if (s.ac) k.konsolu_ac = {{"m9", "Derbi"}};
        k.canliya_gec = s.canli;
        k.etkinlige_git = s.etkinlik;
        k.gorunum_ac = s.gorunum;
        uygula(std::move(k));
        EXPECT_EQ(d.sayfa, s.sayfa) << s.ac << s.canli << s.etkinlik << s.gorunum;
        EXPECT_EQ(d.grafik_ekrani.tasarim_alt_sekmesi, s.sekme) << s.ac << s.canli << s.etkinlik << s.gorunum;
        const bool canli = s.sayfa == 1;
        EXPECT_EQ(d.sag_panel_sekmesi, canli ? 0 : 2);
        EXPECT_EQ(d.sag_panel_acik, canli);
    }
    // With the manual source the open request jumped but asked the reader nothing.
    EXPECT_TRUE(okunan().empty());
    EXPECT_FALSE(d.mac_konsolu.konsol);
}

TEST_F(MacAdimi, OkuyucuIstekleriYalnizSunucuKaynagiyla) {
    sunucu_kaynagi();
    d.mac_konsolu.kapanan_son_yazma = mac::SonYazma{"Gol", mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::Yasak, "")};
    mac::KonsolIstekleri k;
    k.mac_listesi_iste = mac::KesifPenceresi::Hafta;
    k.maclara_don = true;
    k.konsolu_ac = {{"m9", "Derbi"}};
    uygula(std::move(k));
    const auto v = okunan();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(std::get<mac::okuma::Kesfet>(v[0]).pencere, mac::KesifPenceresi::Hafta);
    EXPECT_TRUE(std::holds_alternative<mac::okuma::Birak>(v[1]));
    EXPECT_EQ(std::get<mac::okuma::Takip>(v[2]).mac_kimligi, "m9");
    EXPECT_EQ(d.mac_konsolu.mac_listesi.hal, mac::MacListesiHali::Yukleniyor);
    EXPECT_EQ(d.mac_konsolu.liste_filtresi, mac::KesifPenceresi::Hafta);
    ASSERT_TRUE(d.mac_konsolu.konsol);
    EXPECT_EQ(konsol().mac_anahtari, "m9");
    EXPECT_EQ(konsol().kaynak_adi, "Derbi");
    // The reader follows it under the console's own number, which its answers carry back.
    EXPECT_EQ(std::get<mac::okuma::Takip>(v[2]).takip, konsol().takip);
    EXPECT_FALSE(konsol().durum);  // loading until the reader's first snapshot
    EXPECT_FALSE(d.mac_konsolu.kapanan_son_yazma);

    // A reader that has gone loses the request and nothing else happens.
    okuma = {};
    mac::KonsolIstekleri l;
    l.mac_listesi_iste = mac::KesifPenceresi::Bugun;
    uygula(std::move(l));
    EXPECT_EQ(d.mac_konsolu.liste_filtresi, mac::KesifPenceresi::Bugun);
}

TEST_F(MacAdimi, Sahneler) {
    const Sahne kadro_ev{SahneTuru::Kadro, 0}, kadro_dep{SahneTuru::Kadro, 1}, mac_onu{SahneTuru::MacOnu, 0},
        istatistik{SahneTuru::Istatistik, 0};
    using S = std::optional<Sahne>;
    struct Durum {
        const char* ad;
        S program, onizleme;
        bool hazirlik;
        Sahne basilan;
        S beklenen_program, beklenen_onizleme;
    } durumlar[] = {
        {"ikinci basis kaldirir", mac_onu, {}, false, mac_onu, {}, {}},
        {"hazirlikta da kaldirir", mac_onu, istatistik, true, mac_onu, {}, istatistik},
        {"deplasman kadrosu ev kadrosunun yerine", kadro_ev, {}, false, kadro_dep, kadro_dep, {}},
        {"hazirlikta onizlemeye", mac_onu, {}, true, istatistik, mac_onu, istatistik},
        {"hazirdaki yeniden basilinca bosalir", mac_onu, istatistik, true, istatistik, mac_onu, {}},
        {"hazirlikta diger taraf yeni sahne", {}, kadro_ev, true, kadro_dep, {}, kadro_dep},
    };
    for (const auto& s : durumlar) {
        sunucu_konsolu();
        konsol().program_sahnesi = s.program;
        konsol().onizleme_sahnesi = s.onizleme;
        d.mac_konsolu.once_onizle_acik = s.hazirlik;
        mac::KonsolIstekleri k;
        k.sahne_secimi = s.basilan;
        uygula(std::move(k));
        EXPECT_EQ(konsol().program_sahnesi, s.beklenen_program) << s.ad;
        EXPECT_EQ(konsol().onizleme_sahnesi, s.beklenen_onizleme) << s.ad;
    }

    // A lineup without players is refused and changes nothing.
    auto bos = sunucu_maci();
    bos.deplasman.kadro.clear();
    sunucu_konsolu(bos);
    konsol().program_sahnesi = mac_onu;
    mac::KonsolIstekleri k;
    k.sahne_secimi = kadro_dep;
    uygula(std::move(k));
    EXPECT_EQ(konsol().program_sahnesi, mac_onu);

    // "YAYINA AL" moves the prepared scene on air and empties the slot.
    sunucu_konsolu();
    konsol().onizleme_sahnesi = istatistik;
    mac::KonsolIstekleri y;
    y.yayina_al = true;
    uygula(std::move(y));
    EXPECT_EQ(konsol().program_sahnesi, istatistik);
    EXPECT_FALSE(konsol().onizleme_sahnesi);

    // Switching preparation off clears the preview scene even while the console is loading; the
    // choice is kept for the show file too.
    sunucu_konsolu();
    konsol().durum.reset();
    konsol().onizleme_sahnesi = istatistik;
    d.mac_konsolu.once_onizle_acik = true;
    mac::KonsolIstekleri h;
    h.once_onizle = false;
    uygula(std::move(h));
    EXPECT_FALSE(konsol().onizleme_sahnesi);
    EXPECT_FALSE(d.mac_konsolu.once_onizle_acik);
    EXPECT_FALSE(d.mac_onizle);
    mac::KonsolIstekleri a;
    a.once_onizle = true;
    a.skorbord_gorunur = false;
    uygula(std::move(a));
    EXPECT_TRUE(d.mac_onizle);
    EXPECT_FALSE(d.mac_konsolu.skorbord_acik);
}

TEST_F(MacAdimi, TabloSahnesiTabloIster) {
    const Sahne puan{SahneTuru::PuanDurumu, 0}, gol{SahneTuru::GolKralligi, 0};
    using T = std::optional<mac::TabloTuru>;
    struct Durum {
        const char* ad;
        bool hazirlik;
        std::optional<Sahne> program, onizleme;
        Sahne basilan;
        bool elle;
        T beklenen;
    } durumlar[] = {
        {"puan durumu yayına", false, {}, {}, puan, false, mac::TabloTuru::PuanDurumu},
        {"gol krallığı hazırlığa", true, {}, {}, gol, false, mac::TabloTuru::GolKralligi},
        {"yayındakine yeniden basış", false, puan, {}, puan, false, {}},
        {"hazırdakine yeniden basış", true, {}, gol, gol, false, {}},
        {"elle kaynakla hiç", false, {}, {}, puan, true, {}},
    };
    for (const auto& s : durumlar) {
        sunucu_konsolu();
        if (s.elle) elle_kaynak();
        konsol().program_sahnesi = s.program;
        konsol().onizleme_sahnesi = s.onizleme;
        d.mac_konsolu.once_onizle_acik = s.hazirlik;
        mac::KonsolIstekleri k;
        k.sahne_secimi = s.basilan;
        uygula(std::move(k));
        const auto v = okunan();
        ASSERT_EQ(v.size(), s.beklenen ? 1u : 0u) << s.ad;
        if (s.beklenen) {
            EXPECT_EQ(std::get<mac::okuma::TabloYenile>(v[0]).tur, *s.beklenen) << s.ad;
        }
    }
}

// A rule or a flow step that puts a board scene on air asks the reader for that board, as the
// console's button does; the same board already on air, or the manual source, asks nothing.
TEST_F(MacAdimi, OtomasyonSahnesiTabloIster) {
    const Sahne puan{SahneTuru::PuanDurumu, 0};
    using T = std::optional<mac::TabloTuru>;
    struct Durum {
        const char* ad;
        uint8_t sahne;
        std::optional<Sahne> program;
        bool elle;
        T beklenen;
    } durumlar[] = {
        {"puan durumu", akis::kSahnePuan, {}, false, mac::TabloTuru::PuanDurumu},
        {"gol krallığı", akis::kSahneGolkral, puan, false, mac::TabloTuru::GolKralligi},
        {"yayındaki tablo", akis::kSahnePuan, puan, false, {}},
        {"skor kartı", akis::kSahneSkor, {}, false, {}},
        {"elle kaynak", akis::kSahnePuan, {}, true, {}},
    };
    for (const auto& s : durumlar) {
        sunucu_konsolu();
        if (s.elle) elle_kaynak();
        konsol().program_sahnesi = s.program;
        kare::eylemleri_durumda_uygula(d, t0, {akis::Eylem{akis::Yon::Ac, akis::sahne_icerigi(s.sahne)}});
        const auto v = okunan();
        ASSERT_EQ(v.size(), s.beklenen ? 1u : 0u) << s.ad;
        if (s.beklenen) {
            EXPECT_EQ(std::get<mac::okuma::TabloYenile>(v[0]).tur, *s.beklenen) << s.ad;
            EXPECT_EQ(konsol().program_sahnesi->tur, SahneTuru(s.sahne)) << s.ad;
        }
    }
}

TEST_F(MacAdimi, SaatIslemiYuklenirkenDeGider) {
    sunucu_konsolu();
    konsol().durum.reset();
    mac::KonsolIstekleri k;
    k.saat_islemi = {{mac::SaatIslemiTuru::Duraklat}, "Duraklat"};
    uygula(std::move(k));
    const auto v = yazilan();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(std::get<mac::SaatIslemi>(v[0]).tur, mac::SaatIslemiTuru::Duraklat);
    ASSERT_EQ(konsol().bekleyen_yazmalar.size(), 1u);
    EXPECT_EQ(konsol().bekleyen_yazmalar[0].etiket, "Duraklat");

    // Without a console the clock press is dropped.
    d.mac_konsolu.konsol.reset();
    mac::KonsolIstekleri l;
    l.saat_islemi = {{mac::SaatIslemiTuru::Baslat}, "Başlat"};
    uygula(std::move(l));
    EXPECT_TRUE(yazilan().empty());
}

TEST_F(MacAdimi, YerelKomutlarSiraylaVeKonsolYenilenir) {
    elle_kaynak();
    d.yerel_mac = mac::yerel::maci_kur({}, t0);
    mac::KonsolIstekleri k;
    k.yerel_komut.push_back(mac::komut::TakimAdi{0, "Kartal"});
    k.yerel_komut.push_back(mac::komut::Renk{0, mac::MacRengi::rgb(255, 0, 0).paketle()});
    k.yerel_komut.push_back(mac::komut::TakimAdi{0, "Kartalspor"});
    uygula(std::move(k));
    EXPECT_EQ(d.yerel_mac.mac.ev.ad, "Kartalspor");
    EXPECT_TRUE(d.yerel_mac.mac.ev.renk.var);
    ASSERT_TRUE(d.mac_konsolu.konsol);
    EXPECT_EQ(konsol().mac_anahtari, "yerel-mac");
    ASSERT_TRUE(konsol().durum);
    EXPECT_EQ(konsol().durum->ev.ad, "Kartalspor");

    // A command that changes nothing still refreshes the console from the store.
    konsol().durum->ev.ad = "bayat";
    mac::KonsolIstekleri l;
    l.yerel_komut.push_back(mac::komut::OyuncuCikar{0, "yok"});
    uygula(std::move(l));
    EXPECT_EQ(konsol().durum->ev.ad, "Kartalspor");

    // With another source the commands are dropped.
    sunucu_kaynagi();
    mac::KonsolIstekleri m;
    m.yerel_komut.push_back(mac::komut::TakimAdi{1, "Boğa"});
    uygula(std::move(m));
    EXPECT_NE(d.yerel_mac.mac.deplasman.ad, "Boğa");
    EXPECT_TRUE(yazilan().empty());
}

TEST_F(MacAdimi, OlayGirisiGeriAlmaVeKuyruk) {
    sunucu_konsolu();
    // A side byte that names no team starts nothing.
    mac::KonsolIstekleri yok;
    yok.olay_baslat = {mac::OlayTuru::gol(), 2};
    uygula(std::move(yok));
    EXPECT_EQ(konsol().olay_girisi.adim, mac::GirisAdimi::Yok);

    const auto gol = [&](std::optional<std::string> golcu) {
        mac::KonsolIstekleri b;
        b.olay_baslat = {mac::OlayTuru::gol(), 0};
        uygula(std::move(b));
        secim(golcu);
        if (golcu) secim(std::nullopt);
    };
    gol("e1");
    ASSERT_TRUE(konsol().geri_alinabilir);
    EXPECT_EQ(konsol().geri_alinabilir->etiket, "Gol · Kartal · Ali");
    const auto& ilk = std::get<mac::GolEkle>(konsol().geri_alinabilir->duzenleme);
    EXPECT_EQ(ilk.dakika, 11u);  // ten whole minutes played
    EXPECT_EQ(ilk.takim_kimligi, "t-ev");

    // A second completion two seconds later queues the first at once; "Geri al" drops the second.
    d.saat.ilerlet(2s);
    gol(std::nullopt);
    EXPECT_EQ(konsol().geri_alinabilir->etiket, "Gol · Kartal");
    mac::KonsolIstekleri g;
    g.geri_al = true;
    uygula(std::move(g));
    EXPECT_FALSE(konsol().geri_alinabilir);
    kare::mac_isle(d, d.saat.simdi());
    const auto v = yazilan();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(std::get<mac::GolEkle>(v[0]).golcu, "e1");

    // Skips on a card and on a substitution are ignored and the entry stays open.
    for (const auto tur : {mac::OlayTuru::kart_olayi(mac::KartTuru::Sari), mac::OlayTuru::degisiklik()}) {
        mac::KonsolIstekleri b;
        b.olay_baslat = {tur, 1};
        uygula(std::move(b));
        secim(std::nullopt);
        EXPECT_EQ(konsol().olay_girisi.adim, mac::GirisAdimi::IlkSecim);
    }
    mac::KonsolIstekleri i;
    i.girisi_iptal = true;
    uygula(std::move(i));
    EXPECT_EQ(konsol().olay_girisi.adim, mac::GirisAdimi::Yok);
}

TEST_F(MacAdimi, BesSaniyeDoluncaYazilir) {
    sunucu_konsolu();
    mac::KonsolIstekleri b;
    b.olay_baslat = {mac::OlayTuru::kendi_kalesine(), 0};
    uygula(std::move(b));
    secim("d1");
    ASSERT_TRUE(konsol().geri_alinabilir);
    EXPECT_EQ(konsol().geri_alinabilir->etiket, "Kendi kalesine gol · Kartal · Emre");
    kare::mac_isle(d, t0 + 4999ms);
    EXPECT_TRUE(yazilan().empty());
    kare::mac_isle(d, t0 + 5s);
    const auto v = yazilan();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(std::get<mac::GolEkle>(v[0]).kendi_kalesine);
    ASSERT_EQ(konsol().bekleyen_yazmalar.size(), 1u);
}

// Closing the program inside the undo window of a hand-entered match's goal: the program's exit
// sequence writes it into the local match as its five seconds would have. An earlier goal that was
// still queued is carried out too; its scorer left the roster meanwhile, so the local match refuses
// it, and with no console to show that any more the refusal goes to the log with its text.
TEST_F(MacAdimi, KapanirkenBekleyenElleGolYazilir) {
    const sinama::OrtamDegistir gunluk_yeri({{"XDG_STATE_HOME", (ev / "durum").string()}});
    elle_kaynak();
    d.etkinlik = EtkinlikTuru::Futbol;
    mac::yerel::YerelMacAyari ayar;
    ayar.ev = {.ad = "Kartal", .oyuncular = {{.ad = "Ali"}, {.ad = "Veli"}}};
    ayar.deplasman = {.ad = "Boğa"};
    d.yerel_mac = mac::yerel::maci_kur(ayar, t0);
    kare::mac_isle(d, t0);
    ASSERT_TRUE(d.mac_konsolu.konsol);
    const std::string ali = d.yerel_mac.mac.ev.kadro.at(0).kimlik;

    const auto gol = [&](std::optional<std::string> golcu) {
        mac::KonsolIstekleri b;
        b.olay_baslat = {mac::OlayTuru::gol(), 0};
        uygula(std::move(b));
        secim(golcu);
        if (golcu) secim(std::nullopt);
    };
    gol(ali);
    d.saat.ilerlet(1s);
    gol(std::nullopt);  // Ali's goal leaves the undo slot for the queue
    mac::KonsolIstekleri c;
    c.yerel_komut.push_back(mac::komut::OyuncuCikar{0, ali});
    uygula(std::move(c));
    ASSERT_TRUE(konsol().geri_alinabilir);
    EXPECT_EQ(d.yerel_mac.mac.ev.skor, 0u);

    d.saat.ilerlet(1s);
    pencere::cikis_sirasi(d);
    EXPECT_EQ(d.yerel_mac.mac.ev.skor, 1u);
    ASSERT_EQ(d.yerel_mac.mac.olaylar.size(), 1u);
    EXPECT_EQ(d.yerel_mac.mac.olaylar[0].tur, mac::OlayTuru::gol());
    EXPECT_FALSE(d.yerel_mac.mac.olaylar[0].oyuncu);
    EXPECT_TRUE(d.mac_konsolu.duzenleme_kuyrugu.empty());

    const auto klasor = gunluk::klasor();
    ASSERT_TRUE(klasor);
    std::ifstream f(*klasor / "vavudevi.log");
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_NE(ss.str().find("UYARI maç: Gol · Kartal · Ali: YAZILMADI Oyuncu kadroda bulunamadı."), std::string::npos)
        << ss.str();
    EXPECT_EQ(ss.str().find("Gol · Kartal:"), std::string::npos) << ss.str();
}

TEST_F(MacAdimi, SilmeIkinciBasistaVeYalnizSonBasilan) {
    auto m = sunucu_maci();
    m.olaylar = {{.kimlik = "A", .taraf = 0, .tur = mac::OlayTuru::gol()},
                 {.kimlik = "B", .taraf = 1, .tur = mac::OlayTuru::kart_olayi(mac::KartTuru::Kirmizi)},
                 {.kimlik = "C", .taraf = 1, .tur = mac::OlayTuru::degisiklik()}};
    sunucu_konsolu(m);
    const auto sil = [&](const char* id) {
        mac::KonsolIstekleri k;
        k.silinecek_olay = id;
        uygula(std::move(k));
    };
    sil("A");
    sil("B");
    EXPECT_EQ(konsol().secili_olay, "B");
    EXPECT_TRUE(yazilan().empty());
    sil("B");
    auto v = yazilan();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(std::get<mac::KartSil>(v[0]).kart_kimligi, "B");
    EXPECT_EQ(konsol().bekleyen_yazmalar.back().etiket, "Olayı sil");
    EXPECT_FALSE(konsol().secili_olay);
    sil("C");
    sil("C");
    sil("yok");
    v = yazilan();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(std::get<mac::DegisiklikSil>(v[0]).degisiklik_kimligi, "C");
}

TEST_F(MacAdimi, YineDeGonderYalnizCiftOlaydaZorlar) {
    const mac::GolEkle gol{.takim_kimligi = "t-ev", .golcu = "e1", .dakika = 12};
    struct Durum {
        mac::MacYazmaHatasi sinif;
        mac::MacDuzenlemesi duzenleme;
        bool gonderilir;
    } durumlar[] = {
        {mac::MacYazmaHatasi::CiftCanliOlay, gol, true},
        {mac::MacYazmaHatasi::Cakisma, gol, false},
        {mac::MacYazmaHatasi::CiftCanliOlay, mac::GolSil{"A"}, false},
    };
    for (const auto& s : durumlar) {
        sunucu_konsolu();
        konsol().son_yazma = mac::SonYazma{"Gol · Kartal · Ali", mac::YazmaDurumu::reddedildi(s.sinif, "var"), s.duzenleme};
        mac::KonsolIstekleri k;
        k.yine_de_ekle = true;
        uygula(std::move(k));
        const auto v = yazilan();
        ASSERT_EQ(v.size(), s.gonderilir ? 1u : 0u);
        EXPECT_EQ(konsol().son_yazma.has_value(), !s.gonderilir);
        if (!s.gonderilir) continue;
        auto beklenen = gol;
        beklenen.zorla = true;
        EXPECT_EQ(std::get<mac::GolEkle>(v[0]), beklenen);
        EXPECT_EQ(konsol().bekleyen_yazmalar.back().etiket, "Gol · Kartal · Ali");
    }
    mac::KonsolIstekleri k;
    k.sonucu_kapat = true;
    uygula(std::move(k));
    EXPECT_FALSE(konsol().son_yazma);
}

TEST_F(MacAdimi, SkorMaciTurIleVeBasislar) {
    // Choosing a score sport brings its match in the same frame, and the presses reach it.
    mac::KonsolIstekleri k;
    k.etkinlik_turu_sec = EtkinlikTuru::Basketbol;
    ArayuzIstekleri i;
    i.konsol_istekleri = std::move(k);
    mac::SkorKonsoluIstegi s;
    s.puan_tarafi = 0;
    s.puan_degeri = 3;
    i.skor_istegi = s;
    arayuz_isteklerini_uygula(d, std::move(i));
    ASSERT_TRUE(d.skor_maci);
    EXPECT_EQ(d.skor_maci->ayar->sira, 0);
    EXPECT_EQ(d.skor_maci->sayilar, (mac::Cift{3, 0}));

    struct Durum {
        const char* ad;
        mac::SkorKonsoluIstegi istek;
        mac::Cift sayilar;
    } durumlar[] = {
        {"dört sayılık basış yok sayılır", {.puan_tarafi = 1, .puan_degeri = 4}, {3, 0}},
        {"iki sayı", {.puan_tarafi = 1, .puan_degeri = 2}, {3, 2}},
        {"geri al", {.skoru_geri_al = true}, {3, 0}},
        {"tarafsız basış", {.puan_tarafi = 2, .puan_degeri = 1}, {3, 0}},
    };
    for (const auto& c : durumlar) {
        skor(c.istek);
        EXPECT_EQ(d.skor_maci->sayilar, c.sayilar) << c.ad;
    }

    // Names: 45 letters keep 40; control characters and spaces leave the old name.
    std::string uzun;
    for (int n = 0; n < 45; ++n) uzun += "ş";
    skor({.adi_degisen_taraf = 1, .yeni_taraf_adi = uzun});
    EXPECT_EQ(d.skor_maci->deplasman_adi, uzun.substr(0, 80));
    skor({.adi_degisen_taraf = 1, .yeni_taraf_adi = std::string("\x01\x02  \t")});
    EXPECT_EQ(d.skor_maci->deplasman_adi, uzun.substr(0, 80));
    skor({.renk_tarafi = 0, .taraf_rengi = mac::MacRengi::rgb(0, 0, 255)});
    EXPECT_EQ(d.skor_maci->ev_rengi, mac::MacRengi::rgb(0, 0, 255));
    skor({.skorbord_acik = 0, .skor_karti_acik = 1});
    EXPECT_FALSE(d.skor_maci->skorbord_gosteriliyor);
    EXPECT_TRUE(d.skor_maci->skor_karti_gosteriliyor);

    // The clock: started at the frame's instant; a pause 90 s later keeps the rest.
    skor({.skor_saati = 1});
    d.saat.ilerlet(90s);
    skor({.skor_saati = 0});
    EXPECT_EQ(d.skor_maci->kalan_sure(d.saat.simdi()), std::chrono::nanoseconds(510s));
    skor({.yeni_skor_maci = true});
    EXPECT_EQ(d.skor_maci->sayilar, (mac::Cift{0, 0}));
    EXPECT_EQ(d.skor_maci->deplasman_adi, uzun.substr(0, 80));  // names kept

    // Football leaves the score match alone; another score sport replaces it.
    mac::KonsolIstekleri f;
    f.etkinlik_turu_sec = EtkinlikTuru::Futbol;
    uygula(std::move(f));
    skor({.puan_tarafi = 0, .puan_degeri = 1});
    EXPECT_EQ(d.skor_maci->ayar->sira, 0);
    EXPECT_EQ(d.skor_maci->sayilar, (mac::Cift{1, 0}));
    d.skor_konsolu_kopyasi = 1;
    mac::KonsolIstekleri v;
    v.etkinlik_turu_sec = EtkinlikTuru::Voleybol;
    uygula(std::move(v));
    EXPECT_EQ(d.skor_maci->ayar->sira, 1);
    EXPECT_EQ(d.skor_konsolu_kopyasi, 0);
    EXPECT_EQ(d.etkinlik, EtkinlikTuru::Voleybol);
}

// Switching the show from the partner service to hand entry empties the console, tells the reader
// to stop following once, and opens the local match in the same frame; the show without a match
// keeps no match open, every frame.
TEST_F(MacAdimi, VeriKaynagiDegisinceKonsolBosalir) {
    sunucu_konsolu();
    kare::mac_isle(d, t0);
    EXPECT_TRUE(okunan().empty()) << "the first frame only notes the source";
    ASSERT_EQ(konsol().mac_anahtari, "m1");

    d.etkinlik = EtkinlikTuru::Futbol;
    elle_kaynak();
    kare::mac_isle(d, t0 + 1s);
    const auto v = okunan();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<mac::okuma::Birak>(v[0]));
    ASSERT_TRUE(d.mac_konsolu.konsol);
    EXPECT_EQ(konsol().mac_anahtari, mac::yerel::mac_kimligi());
    kare::mac_isle(d, t0 + 2s);
    EXPECT_TRUE(okunan().empty());
    EXPECT_EQ(konsol().mac_anahtari, mac::yerel::mac_kimligi());

    d.etkinlik = EtkinlikTuru::Macsiz;
    for (int i = 0; i < 2; ++i) {
        kare::mac_isle(d, t0 + 3s + std::chrono::seconds(i));
        EXPECT_FALSE(d.mac_konsolu.konsol) << i;
    }
    // Back to the feed from hand entry: emptied, but nothing to tell the reader.
    d.veri_kaynagi = VeriKaynagi::Genel;
    d.etkinlik = EtkinlikTuru::Futbol;
    mac::konsol_ac(d.mac_konsolu, "m2", "Lig");
    kare::mac_isle(d, t0 + 6s);
    EXPECT_FALSE(d.mac_konsolu.konsol);
    EXPECT_TRUE(okunan().empty());
}

// The images a server match shows go to the downloaders in their order, at most 96, never a local
// crest; a transport failure is tried once more, then given up; a picture is registered under its
// reference; a closed match forgets them all, and a result arriving after that is dropped.
TEST_F(MacAdimi, SunucuGorselleriIndirilir) {
    auto [ig, ia] = kanal::sinirsiz<std::string>();
    auto [sg, sa] = kanal::sinirsiz<GorselSonucu>();
    d.gorsel_indiriciler.istekler = std::move(ig);
    d.gorsel_indiriciler.sonuclar = std::move(sa);
    const auto istenen = [&ia] {
        std::vector<std::string> v;
        while (auto a = ia.dene_al()) v.push_back(std::move(*a));
        return v;
    };
    d.yayin_gorselleri.emplace([](const std::vector<uint8_t>&, uint32_t w, uint32_t h, const std::string&) {
        auto g = std::make_shared<grafik::GorselDokusu>();
        g->genislik = w;
        g->yukseklik = h;
        return grafik::DokuTutamaci(g);
    });

    mac::MacDurumu m = sunucu_maci();
    m.turnuva_logosu = "https://x/lig.png";
    m.ev.arma = "yerel:arma-ev.png";
    m.deplasman.arma = "https://x/dep.png";
    m.olaylar.push_back({.kimlik = "o1", .oyuncu_foto = "https://x/e3.png"});
    m.ev.kadro[0].foto = "https://x/e1.png";
    m.ev.kadro[2].foto = "https://x/e3.png";  // a repeat: asked for once, at its first place
    m.deplasman.kadro[0].foto = "https://x/d1.png";
    m.deplasman.kadro[1].foto = "https://x/d2.png";
    for (int i = 0; i < 100; ++i)
        m.ev.kadro.push_back({.kimlik = "y" + std::to_string(i), .foto = "https://x/y" + std::to_string(i) + ".png",
                              .yedek = 1});
    sunucu_konsolu(m);
    kare::mac_isle(d, t0);
    const auto v = istenen();
    ASSERT_EQ(v.size(), 96u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 6),
              (std::vector<std::string>{"https://x/lig.png", "https://x/dep.png", "https://x/e3.png",
                                        "https://x/e1.png", "https://x/d1.png", "https://x/y0.png"}));
    EXPECT_EQ(v.back(), "https://x/y90.png");
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const std::string& r) { return r.starts_with("yerel:"); }), 0);
    // The bench of the away side comes after the home bench and is past the cap.
    EXPECT_EQ(std::find(v.begin(), v.end(), "https://x/d2.png"), v.end());

    // No answer: once more; no answer again: given up. A status: given up at once.
    (void)sg.gonder({"https://x/dep.png", GorselIndirmeHatasi{0, 0}});
    (void)sg.gonder({"https://x/lig.png", GorselIndirmeHatasi{1, 404}});
    (void)sg.gonder({"https://x/e1.png", yakalama::CozulmusGorsel{2, 1, std::vector<uint8_t>(8, 255)}});
    kare::mac_isle(d, t0 + 1s);
    EXPECT_EQ(istenen(), std::vector<std::string>{"https://x/dep.png"});
    EXPECT_TRUE(d.yayin_gorselleri->adla_bul("https://x/e1.png"));
    (void)sg.gonder({"https://x/dep.png", GorselIndirmeHatasi{0, 0}});
    kare::mac_isle(d, t0 + 2s);
    EXPECT_TRUE(istenen().empty());
    EXPECT_EQ(d.indirilen_gorseller.at("https://x/dep.png").durum, GorselIndirmeDurumu::Birakildi);
    EXPECT_EQ(d.indirilen_gorseller.at("https://x/lig.png").durum, GorselIndirmeDurumu::Birakildi);

    // The match closes: everything is forgotten and unregistered; a late picture registers nothing.
    d.mac_konsolu.konsol.reset();
    kare::mac_isle(d, t0 + 3s);
    EXPECT_TRUE(d.indirilen_gorseller.empty());
    EXPECT_FALSE(d.yayin_gorselleri->adla_bul("https://x/e1.png"));
    (void)sg.gonder({"https://x/d1.png", yakalama::CozulmusGorsel{1, 1, std::vector<uint8_t>(4, 255)}});
    kare::mac_isle(d, t0 + 4s);
    EXPECT_FALSE(d.yayin_gorselleri->adla_bul("https://x/d1.png"));
    EXPECT_TRUE(istenen().empty());
}

// A snapshot's texts reach the console simplified; identifiers and image addresses stay whole.
TEST_F(MacAdimi, GuncellemeMetinleriSadelesir) {
    sunucu_konsolu();
    auto [g, a] = kanal::sinirsiz<mac::MacGuncellemesi>();
    d.mac_guncellemeleri = std::move(a);
    mac::MacDurumu m = sunucu_maci();
    m.ev.ad = "  Kartal \t Spor  ";
    m.turnuva_adi = "Lig " + std::string(25, 'x');
    const std::string arma = "https://cdn.example.com/" + std::string(30, 'a') + ".png";
    m.ev.arma = arma;
    m.olaylar.push_back({.kimlik = std::string(30, 'k'), .oyuncu = "Ali \n Veli"});
    (void)g.gonder(mac::guncelleme::Durum{m, std::nullopt, true});
    kare::mac_isle(d, t0);
    ASSERT_TRUE(konsol().durum);
    const mac::MacDurumu& k = *konsol().durum;
    EXPECT_EQ(k.ev.ad, "Kartal Spor");
    EXPECT_EQ(k.turnuva_adi, "Lig …");
    EXPECT_EQ(k.ev.arma, arma);
    ASSERT_EQ(k.olaylar.size(), 1u);
    EXPECT_EQ(k.olaylar[0].kimlik, std::string(30, 'k'));
    EXPECT_EQ(k.olaylar[0].oyuncu, "Ali Veli");
}
