// Attaching a template to the graphics state: the live values it is handed and the built-in
// scoreboard it may replace.
#include <gtest/gtest.h>

#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/mac/skor_maci.h"

using namespace grafik;

namespace {

Sablon sablon(bool skorbordu_gizle) {
    auto s = Sablon::ayristir(std::string("vavudevitema\t1\tDeneme\t") + (skorbordu_gizle ? "1" : "0") +
                              "\noge\t0\t0\t300\t100\t0,0,0,255\tmetin\t40\tsol\tev-ad\n");
    EXPECT_TRUE(s);
    return s ? *s : Sablon{};
}

GrafikDurumu dolu_durum() {
    GrafikDurumu d;
    d.skorbord = SkorbordBilgisi{"Kayıt Sınaması", "Vavudevi", "45+2'", "1. YARI", 2, 1};
    d.alt_bant = AltBant{"Ali", "Teknik direktör"};
    d.duyuru = "Kayıt sınaması";
    d.cerceve_acik = true;
    return d;
}

}  // namespace

TEST(GrafikDurumu, SablonsuzDurumAynenGecer) {
    EXPECT_EQ(GrafikDurumu::kopyala(dolu_durum(), nullptr), dolu_durum());
    EXPECT_EQ(GrafikDurumu::kopyala(std::nullopt, nullptr), std::nullopt);
}

TEST(GrafikDurumu, SablonDegerleriDurumdanAlinir) {
    struct Durum {
        const char* ad;
        std::optional<GrafikDurumu> durum;
        bool skorbordu_gizle;
        SablonDegerleri degerler;
        bool skorbord_kalir;
    };
    GrafikDurumu yalniz_duyuru;
    yalniz_duyuru.duyuru = "Kayıt sınaması";
    const Durum durumlar[] = {
        {"full state", dolu_durum(), false,
         SablonDegerleri{"Kayıt Sınaması", "Vavudevi", "45+2'", "1. YARI", AltBant{"Ali", "Teknik direktör"},
                         "Kayıt sınaması", 2u, 1u},
         true},
        {"template replaces the scoreboard", dolu_durum(), true,
         SablonDegerleri{"Kayıt Sınaması", "Vavudevi", "45+2'", "1. YARI", AltBant{"Ali", "Teknik direktör"},
                         "Kayıt sınaması", 2u, 1u},
         false},
        {"no scoreboard", yalniz_duyuru, false, SablonDegerleri{{}, {}, {}, {}, {}, "Kayıt sınaması", {}, {}}, false},
        {"no state", std::nullopt, true, SablonDegerleri{}, false},
    };
    for (const auto& d : durumlar) {
        const Sablon s = sablon(d.skorbordu_gizle);
        auto r = GrafikDurumu::kopyala(d.durum, &s);
        ASSERT_TRUE(r) << d.ad;
        ASSERT_TRUE(r->sablon) << d.ad;
        EXPECT_EQ(r->sablon->sablon, s) << d.ad;
        EXPECT_EQ(r->sablon->degerler, d.degerler) << d.ad;
        EXPECT_EQ(r->skorbord.has_value(), d.skorbord_kalir) << d.ad;
        // Everything else of the state passes unchanged.
        EXPECT_EQ(r->duyuru, d.durum ? d.durum->duyuru : std::nullopt) << d.ad;
        EXPECT_EQ(r->cerceve_acik, d.durum && d.durum->cerceve_acik) << d.ad;
    }
}

TEST(GrafikDurumu, YeniSablonEskisininYerineGecer) {
    const Sablon ilk = sablon(false);
    Sablon ikinci = sablon(false);
    ikinci.sablon_adi = "İkinci";
    auto d = GrafikDurumu::kopyala(GrafikDurumu::kopyala(dolu_durum(), &ilk), &ikinci);
    ASSERT_TRUE(d && d->sablon);
    EXPECT_EQ(d->sablon->sablon.sablon_adi, "İkinci");
    // The copy is the state's own: changing the template it came from changes nothing on air.
    ikinci.ogeler.clear();
    EXPECT_EQ(d->sablon->sablon.ogeler.size(), 1u);
}

namespace {

using namespace std::chrono_literals;
const Ani kSimdi = Ani(10'000s);

YayinIcerigi bekleme_icerigi(uint32_t dk, Ani bas, std::string metin = "") {
    YayinIcerigi i;
    i.bekleme_baslangici = bas;
    i.bekleme_dk = dk;
    i.bekleme_metni = std::move(metin);
    return i;
}

}  // namespace

TEST(GrafikDurumu, BeklemeGeriSayimi) {
    struct Durum {
        const char* ad;
        YayinIcerigi icerik;
        BeklemeEkrani beklenen;
    };
    const Durum durumlar[] = {
        {"2 minutes, 115 s ago", bekleme_icerigi(2, kSimdi - 115s, "Maç başlıyor"), {"Maç başlıyor", "00:05"}},
        {"2 minutes, 115.9 s ago: whole seconds", bekleme_icerigi(2, kSimdi - 115900ms), {"Birazdan başlıyoruz", "00:05"}},
        {"exactly used up", bekleme_icerigi(2, kSimdi - 120s), {"Birazdan başlıyoruz", "Başlamak üzere"}},
        {"long after", bekleme_icerigi(2, kSimdi - 1h), {"Birazdan başlıyoruz", "Başlamak üzere"}},
        {"120 minutes just started", bekleme_icerigi(120, kSimdi), {"Birazdan başlıyoruz", "120:00"}},
        {"start after now", bekleme_icerigi(3, kSimdi + 5s), {"Birazdan başlıyoruz", "03:00"}},
        {"0 minutes", bekleme_icerigi(0, kSimdi - 5s, "Ara"), {"Ara", ""}},
        {"4 minutes 5 seconds left", bekleme_icerigi(5, kSimdi - 55s), {"Birazdan başlıyoruz", "04:05"}},
    };
    for (const auto& d : durumlar) {
        const auto b = bekleme_ekrani(d.icerik, kSimdi);
        ASSERT_TRUE(b) << d.ad;
        EXPECT_EQ(*b, d.beklenen) << d.ad;
        // The holding screen alone is something on air.
        const auto g = grafik_durumunu_kur(nullptr, false, std::nullopt, d.icerik, MarkaAyarlari{}, kSimdi);
        ASSERT_TRUE(g) << d.ad;
        EXPECT_EQ(g->bekleme, b) << d.ad;
    }
    EXPECT_EQ(bekleme_ekrani(YayinIcerigi{}, kSimdi), std::nullopt);
}

TEST(GrafikDurumu, IcerikVeGorunum) {
    YayinIcerigi icerik;
    icerik.alt_bant_ekle("Ali", "");
    icerik.alt_bant_ekle("Veli", "Yorumcu");
    auto resim = icerik.medya_ekle("Afiş", "medya-1.png");
    ASSERT_TRUE(resim);
    MarkaAyarlari marka;
    marka.tema = 6;
    marka.skorbord_bicimi = 2;
    marka.skorbord_kosesi = 4;
    marka.logo_kosesi = 1;

    // Nothing on air and no logo or frame: no state at all.
    EXPECT_EQ(grafik_durumunu_kur(nullptr, false, std::nullopt, icerik, marka, kSimdi), std::nullopt);
    // Switches without content, or references that are no longer in the lists, show nothing.
    {
        auto i = icerik;
        i.duyuru_yayinda = true;
        i.yayindaki_alt_bant = 2;
        i.yayindaki_medya = 1;
        i.yayindaki_medya_id = *resim + 7;
        MarkaAyarlari m = marka;
        m.logo_yayinda = true;   // but no logo image
        m.cerceve_yayinda = true;  // but no frame image
        EXPECT_EQ(grafik_durumunu_kur(nullptr, false, std::nullopt, i, m, kSimdi), std::nullopt);
    }
    // A logo alone gives its corner and the look, nothing else.
    {
        MarkaAyarlari m = marka;
        m.logo = "logo.png";
        m.logo_yayinda = true;
        const auto d = grafik_durumunu_kur(nullptr, false, std::nullopt, icerik, m, kSimdi);
        ASSERT_TRUE(d);
        GrafikDurumu beklenen;
        beklenen.logo_kosesi = 1;
        beklenen.tema = 6;
        beklenen.skor_bicimi = 2;
        beklenen.skor_kosesi = 4;
        EXPECT_EQ(*d, beklenen);
    }
    // Everything on.
    {
        auto i = icerik;
        i.yayindaki_alt_bant = 0;
        i.duyuru = "Son dakika";
        i.duyuru_yayinda = true;
        i.yayindaki_medya = 1;
        i.yayindaki_medya_id = *resim;
        MarkaAyarlari m = marka;
        m.cerceve = "cerceve.png";
        m.cerceve_yayinda = true;
        m.ozel_renk = true;
        m.panel_rengi = {1, 2, 3};
        m.vurgu_rengi = {4, 5, 6};
        m.ozel_skorbord = "skor.png";
        m.ozel_skorbord_degerleri = {true, {10, 20, 30, 40, 50}, 120};
        const SkorbordBilgisi parca{"Ev", "Dep", "1. SET", "", 1, 0};
        const auto d = grafik_durumunu_kur(nullptr, false, parca, i, m, kSimdi);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->alt_bant, (AltBant{"Ali", ""}));
        EXPECT_EQ(d->duyuru, std::optional<std::string>("Son dakika"));
        EXPECT_EQ(d->medya, resim.deger());
        EXPECT_TRUE(d->cerceve_acik);
        EXPECT_EQ(d->logo_kosesi, std::nullopt);
        EXPECT_EQ(d->ozel_renkler, (yayin_temasi::OzelRenkler{{1, 2, 3}, {4, 5, 6}}));
        EXPECT_EQ(d->ozel_skorbord, m.ozel_skorbord_degerleri);
        EXPECT_EQ(d->skorbord, parca);
        EXPECT_EQ(d->bekleme, std::nullopt);
        EXPECT_EQ(d->sablon, std::nullopt);
    }
    // The ticker switch with an empty text shows no ticker.
    {
        auto i = icerik;
        i.duyuru_yayinda = true;
        EXPECT_EQ(grafik_durumunu_kur(nullptr, false, std::nullopt, i, marka, kSimdi), std::nullopt);
    }
}

TEST(GrafikDurumu, SkorMacininSkorbordu) {
    using namespace std::chrono_literals;
    const auto mac_kur = [](uint8_t spor) { return mac::skor_maci_yeni(mac::spor_ayari(spor)); };
    struct Durum {
        const char* ad;
        mac::SkorMaci mac;
        std::string dakika;
        uint32_t ev, dep;
    };
    auto tenis = mac_kur(2);
    tenis.biten_setler = {{6, 3}};
    tenis.oyunlar = {2, 1};
    tenis.sayilar = {3, 3};
    auto biten_tenis = mac_kur(2);
    biten_tenis.biten_setler = {{6, 3}, {7, 6}};
    biten_tenis.kazanan = 0;
    auto basket = mac_kur(0);
    basket.donem = 2;
    basket.kalan = 461s;
    basket.sayilar = {40, 38};
    auto voleybol = mac_kur(1);
    voleybol.biten_setler = {{25, 20}, {18, 25}};
    voleybol.sayilar = {10, 12};
    auto puan = mac_kur(4);
    puan.sayilar = {3, 9};
    const Durum durumlar[] = {
        {"tennis at deuce in the second set", tenis, "2. SET (1-0) · 40-40", 2, 1},
        {"tennis decided: no point text", biten_tenis, "MAÇ SONU (2-0)", 0, 0},
        {"basketball with its clock", basket, "2. ÇEYREK · 07:41", 40, 38},
        {"volleyball with sets won", voleybol, "3. SET · 1-1", 10, 12},
        {"points table: no period, no clock", puan, "", 3, 9},
    };
    for (const auto& d : durumlar) {
        const auto s = skorbord_durumunu_hazirla(VeriKaynagi::Elle, EtkinlikTuru(d.mac.ayar->sira), &d.mac, kSimdi);
        ASSERT_TRUE(s) << d.ad;
        EXPECT_EQ(s->dakika, d.dakika) << d.ad;
        EXPECT_EQ(s->ev_skor, d.ev) << d.ad;
        EXPECT_EQ(s->dep_skor, d.dep) << d.ad;
        EXPECT_EQ(s->devre, "") << d.ad;
        EXPECT_EQ(s->ev_arma, std::nullopt) << d.ad;
    }

    auto adlar = mac_kur(1);
    adlar.ev_adi = "Çukurovaspor Kulübü Derneği";  // 27 characters
    adlar.deplasman_adi = "Kısa";
    adlar.ev_rengi = mac::MacRengi::rgb(1, 2, 3);
    const auto s = skorbord_durumunu_hazirla(VeriKaynagi::Elle, EtkinlikTuru::Voleybol, &adlar, kSimdi);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ev_adi, "Çukurovaspor K");
    EXPECT_EQ(s->dep_adi, "Kısa");
    EXPECT_EQ(s->ev_renk, mac::MacRengi::rgb(1, 2, 3));
    EXPECT_EQ(s->dep_renk, mac::MacRengi{});

    // Only manual data, a score sport, a match and its scoreboard switch give a scoreboard.
    EXPECT_EQ(skorbord_durumunu_hazirla(VeriKaynagi::Ortak, EtkinlikTuru::Voleybol, &adlar, kSimdi), std::nullopt);
    EXPECT_EQ(skorbord_durumunu_hazirla(VeriKaynagi::Genel, EtkinlikTuru::Voleybol, &adlar, kSimdi), std::nullopt);
    EXPECT_EQ(skorbord_durumunu_hazirla(VeriKaynagi::Elle, EtkinlikTuru::Futbol, &adlar, kSimdi), std::nullopt);
    EXPECT_EQ(skorbord_durumunu_hazirla(VeriKaynagi::Elle, EtkinlikTuru::Voleybol, nullptr, kSimdi), std::nullopt);
    adlar.skorbord_gosteriliyor = false;
    EXPECT_EQ(skorbord_durumunu_hazirla(VeriKaynagi::Elle, EtkinlikTuru::Voleybol, &adlar, kSimdi), std::nullopt);
}

namespace {

mac::MacKonsolu acik_konsol() {
    mac::MacKonsolu k;
    mac::MacDurumu m;
    m.turnuva_adi = "Lig";
    m.ev.ad = "Galatasaray";
    m.ev.kisa_ad = "GS";
    m.ev.arma = "arma:gs";
    m.ev.renk = mac::MacRengi::rgb(200, 16, 46);
    m.ev.skor = 2;
    m.deplasman.ad = "Fenerbahçe";
    m.deplasman.kisa_ad = "FB";
    m.deplasman.skor = 1;
    m.devre = mac::Devre::DevreArasi;
    k.durum = m;
    return k;
}

mac::OlayBandi bant(Ani an) {
    mac::OlayBandi b;
    b.takim = "GS";
    b.oyuncu = "Icardi";
    b.an = an;
    b.tur = mac::OlayTuru::gol();
    return b;
}

}  // namespace

TEST(GrafikDurumu, OlayBandiAltiSaniyeKalir) {
    using namespace std::chrono_literals;
    struct Durum {
        const char* ad;
        Ani an;
        bool kalir;
    };
    const Durum durumlar[] = {
        {"5.9 s old", kSimdi - 5900ms, true},
        {"6.0 s old", kSimdi - 6s, false},
        {"an hour old", kSimdi - 1h, false},
        {"just up", kSimdi, true},
        {"instant after now", kSimdi + 3s, true},
    };
    for (const auto& d : durumlar) {
        auto k = acik_konsol();
        k.olay_bandi = bant(d.an);
        const auto g = grafik_durumunu_kur(&k, true, std::nullopt, YayinIcerigi{}, MarkaAyarlari{}, kSimdi);
        ASSERT_TRUE(g) << d.ad;
        EXPECT_EQ(g->olay_bandi.has_value(), d.kalir) << d.ad;
        if (d.kalir) {
            EXPECT_EQ(*g->olay_bandi, bant(d.an)) << d.ad;
        }
    }
}

TEST(GrafikDurumu, KonsolunSkorborduVeSahneleri) {
    using namespace std::chrono_literals;
    const SkorbordBilgisi parca{"Ev", "Dep", "1. SET", "", 1, 0};
    // Server time known: the minute runs from the reference; the period is the clock's.
    {
        auto k = acik_konsol();
        k.durum->saat.kosu_baslangici = 1'000'000;
        k.durum->saat.devre_suresi_dk = 45;
        k.durum->saat.basladi = true;
        k.durum->saat.devre = mac::Devre::IlkYari;
        k.saat_referansi = mac::SaatReferansi{1'000'000 + 36 * 60'000, kSimdi - 30s};
        const auto g = grafik_durumunu_kur(&k, true, parca, YayinIcerigi{}, MarkaAyarlari{}, kSimdi);
        ASSERT_TRUE(g && g->skorbord);
        EXPECT_EQ(*g->skorbord, (SkorbordBilgisi{"GS", "FB", "37'", "1. YARI", 2, 1, "arma:gs", std::nullopt,
                                                 mac::MacRengi::rgb(200, 16, 46), mac::MacRengi{}}));
    }
    // Without the server's time: no minute, the status period; before kick-off "0'".
    {
        auto k = acik_konsol();
        const auto g = grafik_durumunu_kur(&k, true, parca, YayinIcerigi{}, MarkaAyarlari{}, kSimdi);
        ASSERT_TRUE(g && g->skorbord);
        EXPECT_EQ(g->skorbord->dakika, "0'");
        EXPECT_EQ(g->skorbord->devre, "DEVRE ARASI");
        k.durum->saat.devre = mac::Devre::IkinciYari;
        const auto g2 = grafik_durumunu_kur(&k, true, parca, YayinIcerigi{}, MarkaAyarlari{}, kSimdi);
        ASSERT_TRUE(g2 && g2->skorbord);
        EXPECT_EQ(g2->skorbord->dakika, "");
    }
    // The console's switch off: no scoreboard (the part passed in is dropped), banner and scenes stay.
    {
        auto k = acik_konsol();
        k.olay_bandi = bant(kSimdi - 1s);
        k.program_sahnesi = mac::Sahne{mac::SahneTuru::SkorKarti, 0};
        k.onizleme_sahnesi = mac::Sahne{mac::SahneTuru::MacOnu, 0};
        const auto g = grafik_durumunu_kur(&k, false, parca, YayinIcerigi{}, MarkaAyarlari{}, kSimdi);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->skorbord, std::nullopt);
        EXPECT_TRUE(g->olay_bandi);
        ASSERT_TRUE(g->sahne);
        EXPECT_TRUE(std::holds_alternative<sahne_turu::SkorKarti>(g->sahne->veri));
        ASSERT_TRUE(g->onizleme_sahnesi);
        EXPECT_TRUE(std::holds_alternative<sahne_turu::MacOnu>(g->onizleme_sahnesi->veri));
    }
    // A scene that cannot go on air shows nothing; an open console with nothing to show still gives a state.
    {
        auto k = acik_konsol();
        k.program_sahnesi = mac::Sahne{mac::SahneTuru::Kadro, 1};  // away roster empty
        k.onizleme_sahnesi = mac::Sahne{mac::SahneTuru::PuanDurumu, 0};
        MarkaAyarlari marka;
        marka.tema = 3;
        const auto g = grafik_durumunu_kur(&k, false, std::nullopt, YayinIcerigi{}, marka, kSimdi);
        ASSERT_TRUE(g);
        GrafikDurumu bos;
        bos.tema = 3;
        EXPECT_EQ(*g, bos);
    }
    // A console still waiting for its first match counts as none.
    {
        mac::MacKonsolu bekleyen;
        bekleyen.olay_bandi = bant(kSimdi);
        const auto g = grafik_durumunu_kur(&bekleyen, true, parca, YayinIcerigi{}, MarkaAyarlari{}, kSimdi);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->skorbord, parca);
        EXPECT_EQ(g->olay_bandi, std::nullopt);
        EXPECT_EQ(grafik_durumunu_kur(&bekleyen, true, std::nullopt, YayinIcerigi{}, MarkaAyarlari{}, kSimdi),
                  std::nullopt);
    }
}
