// The frame's graphics state from the application state: which source gives the scoreboard, the
// external feed's scoreboard, the set score card and the template on air.
#include <gtest/gtest.h>

#include <vector>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "uygulama/src/uygulayici/grafik_hazirligi.h"
#include "uygulama/src/uygulayici/hat_ayarlari_adimi.h"

using namespace grafik;
using namespace std::chrono_literals;

namespace {

const Ani kSimdi = Ani(10'000s);

mac::MacKonsolu futbol_konsolu() {
    mac::MacKonsolu k;
    mac::MacDurumu m;
    m.ev.kisa_ad = "GS";
    m.deplasman.kisa_ad = "FB";
    m.ev.skor = 2;
    m.devre = mac::Devre::IlkYari;
    k.durum = m;
    mac::OlayBandi b;
    b.takim = "GS";
    b.an = kSimdi - 1s;
    b.tur = mac::OlayTuru::gol();
    k.olay_bandi = b;
    return k;
}

void akis_kur(UygulamaDurumu& d, std::optional<dis_veri::DisVeriDegerleri> v) {
    d.veri_kaynagi = VeriKaynagi::Genel;
    d.etkinlik = EtkinlikTuru::Futbol;
    d.disveri_acik = true;
    d.dis_veri_okuyucu.emplace();
    d.dis_veri_okuyucu->adres = "http://127.0.0.1/skor";
    d.dis_veri_okuyucu->durum->kilitle()->degerler = std::move(v);
}

dis_veri::DisVeriDegerleri akis_degerleri(std::string donem, std::string saat) {
    return {"Çukurovaspor Kulübü Derneği", "Kısa", std::move(donem), std::move(saat), 3, 4, kSimdi};
}

}  // namespace

TEST(GrafikHazirligi, EtkinVeriKaynagi) {
    const std::vector<Baglanti> bagli{{"BASKA", {}, {}, {}}, {"KORVATEK", {}, {}, {}}};
    const std::vector<Baglanti> baska{{"BASKA", {}, {}, {}}};
    // Only the exact provider key counts: other letter case or extra characters do not.
    const std::vector<Baglanti> benzer{{"korvatek", {}, {}, {}}, {"KORVATEK ", {}, {}, {}}};
    struct Durum {
        std::optional<VeriKaynagi> secim;
        const std::vector<Baglanti>* baglantilar;
        VeriKaynagi beklenen;
    };
    const Durum durumlar[] = {
        {VeriKaynagi::Elle, &bagli, VeriKaynagi::Elle},       {VeriKaynagi::Genel, &bagli, VeriKaynagi::Genel},
        {VeriKaynagi::Ortak, &bagli, VeriKaynagi::Ortak},     {std::nullopt, &bagli, VeriKaynagi::Ortak},
        {VeriKaynagi::Ortak, &baska, VeriKaynagi::Elle},      {std::nullopt, &baska, VeriKaynagi::Elle},
        {VeriKaynagi::Genel, &baska, VeriKaynagi::Genel},     {VeriKaynagi::Ortak, &benzer, VeriKaynagi::Elle},
        {std::nullopt, &benzer, VeriKaynagi::Elle},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(mac::etkin_veri_kaynagi(d.secim, *d.baglantilar), d.beklenen)
            << int(d.secim ? int(*d.secim) : -1) << " " << d.baglantilar->size();
}

TEST(GrafikHazirligi, HicbirSeyYoksaDurumYok) {
    UygulamaDurumu d;
    EXPECT_EQ(grafik_durumunu_hazirla(d, kSimdi), std::nullopt);
    d.marka.logo = "logo.png";
    d.marka.logo_yayinda = true;
    d.marka.logo_kosesi = 4;
    const auto g = grafik_durumunu_hazirla(d, kSimdi);
    ASSERT_TRUE(g);
    GrafikDurumu beklenen;
    beklenen.logo_kosesi = 4;
    EXPECT_EQ(*g, beklenen);
}

TEST(GrafikHazirligi, KonsolVeSkorMaci) {
    // A football console: its scoreboard, banner and the console switch decide.
    {
        UygulamaDurumu d;
        d.etkinlik = EtkinlikTuru::Futbol;
        d.mac_konsolu.konsol = futbol_konsolu();
        auto g = grafik_durumunu_hazirla(d, kSimdi);
        ASSERT_TRUE(g && g->skorbord);
        EXPECT_EQ(g->skorbord->ev_adi, "GS");
        EXPECT_EQ(g->skorbord->devre, "1. YARI");
        EXPECT_TRUE(g->olay_bandi);
        d.mac_konsolu.skorbord_acik = false;
        g = grafik_durumunu_hazirla(d, kSimdi);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->skorbord, std::nullopt);
        EXPECT_TRUE(g->olay_bandi);
    }
    // Hand entry for a score sport ignores the console entirely; the score match gives the scoreboard.
    {
        UygulamaDurumu d;
        d.veri_kaynagi = VeriKaynagi::Elle;
        d.etkinlik = EtkinlikTuru::Voleybol;
        d.mac_konsolu.konsol = futbol_konsolu();
        d.skor_maci = mac::skor_maci_yeni(mac::spor_ayari(1));
        d.skor_maci->ev_adi = "Eczacıbaşı";
        d.skor_maci->sayilar = {7, 5};
        const auto g = grafik_durumunu_hazirla(d, kSimdi);
        ASSERT_TRUE(g && g->skorbord);
        EXPECT_EQ(g->skorbord->ev_adi, "Eczacıbaşı");
        EXPECT_EQ(g->skorbord->ev_skor, 7u);
        EXPECT_EQ(g->olay_bandi, std::nullopt);
    }
}

TEST(GrafikHazirligi, DisVeriSkorbordu) {
    struct Durum {
        const char* ad;
        std::string donem, saat, dakika;
    };
    const Durum durumlar[] = {
        {"period and clock", "2. YARI", "07:41", "2. YARI · 07:41"},
        {"period only", "2. YARI", "", "2. YARI"},
        {"clock only", "", "07:41", "07:41"},
        {"neither", "", "", ""},
    };
    for (const auto& c : durumlar) {
        UygulamaDurumu d;
        akis_kur(d, akis_degerleri(c.donem, c.saat));
        const auto g = grafik_durumunu_hazirla(d, kSimdi);
        ASSERT_TRUE(g && g->skorbord) << c.ad;
        EXPECT_EQ(*g->skorbord, (SkorbordBilgisi{"Çukurovaspor K", "Kısa", c.dakika, "", 3, 4})) << c.ad;
    }
    // No scoreboard: switch off, another source, nothing read yet, a broken lock, or the live view.
    const auto yok = [](const char* ad, auto degistir) {
        UygulamaDurumu d;
        akis_kur(d, akis_degerleri("1. YARI", ""));
        d.yayin_icerigi.duyuru = "Duyuru";
        d.yayin_icerigi.duyuru_yayinda = true;
        bool dis_veri = true;
        degistir(d, dis_veri);
        const auto g = grafik_durumunu_hazirla(d, kSimdi, dis_veri);
        ASSERT_TRUE(g) << ad;
        EXPECT_EQ(g->skorbord, std::nullopt) << ad;
    };
    yok("switch off", [](UygulamaDurumu& d, bool&) { d.disveri_acik = false; });
    yok("manual source", [](UygulamaDurumu& d, bool&) { d.veri_kaynagi = VeriKaynagi::Elle; });
    yok("nothing read", [](UygulamaDurumu& d, bool&) { d.dis_veri_okuyucu->durum->kilitle()->degerler.reset(); });
    yok("broken lock", [](UygulamaDurumu& d, bool&) { d.dis_veri_okuyucu->durum->kir(); });
    yok("live view", [](UygulamaDurumu&, bool& dis_veri) { dis_veri = false; });
}

TEST(GrafikHazirligi, SetSkorKartiTekBasina) {
    UygulamaDurumu d;
    d.veri_kaynagi = VeriKaynagi::Elle;
    d.etkinlik = EtkinlikTuru::Voleybol;
    d.skor_maci = mac::skor_maci_yeni(mac::spor_ayari(1));
    d.skor_maci->skorbord_gosteriliyor = false;
    d.skor_maci->skor_karti_goster(true);
    d.marka.tema = 5;
    d.marka.skorbord_bicimi = 3;
    d.marka.skorbord_kosesi = 2;
    d.marka.ozel_renk = true;
    d.marka.panel_rengi = {10, 16, 28};
    d.marka.vurgu_rengi = {34, 197, 94};
    const auto g = grafik_durumunu_hazirla(d, kSimdi);
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->sahne);
    EXPECT_EQ(g->skorbord, std::nullopt);
    EXPECT_EQ(g->tema, 5);
    EXPECT_EQ(g->skor_bicimi, 3);
    EXPECT_EQ(g->skor_kosesi, 2);
    EXPECT_EQ(g->ozel_renkler, (yayin_temasi::OzelRenkler{{10, 16, 28}, {34, 197, 94}}));
    EXPECT_EQ(g->logo_kosesi, std::nullopt);
    EXPECT_FALSE(g->cerceve_acik);
}

TEST(GrafikHazirligi, YayindakiSablon) {
    const auto sablon = [](bool gizle) {
        return *Sablon::ayristir(std::string("vavudevitema\t1\tA\t") + (gizle ? "1" : "0") +
                                 "\noge\t0\t0\t300\t100\t0,0,0,255\tmetin\t40\tsol\tev-skor\n");
    };
    UygulamaDurumu d;
    akis_kur(d, akis_degerleri("", ""));
    d.sablon_listesi = {sablon(false), sablon(true)};
    d.yayindaki_sablon = 1;
    auto g = grafik_durumunu_hazirla(d, kSimdi);
    ASSERT_TRUE(g && g->sablon);
    EXPECT_EQ(g->skorbord, std::nullopt);
    EXPECT_EQ(g->sablon->degerler.ev_adi, "Çukurovaspor K");
    EXPECT_EQ(g->sablon->degerler.ev_skor, 3u);
    EXPECT_EQ(g->sablon->sablon, d.sablon_listesi[1]);
    d.yayindaki_sablon = 0;
    g = grafik_durumunu_hazirla(d, kSimdi);
    ASSERT_TRUE(g && g->sablon && g->skorbord);
    // An index past the list shows no template.
    d.yayindaki_sablon = 2;
    g = grafik_durumunu_hazirla(d, kSimdi);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->sablon, std::nullopt);
    // A template alone still gives a state.
    UygulamaDurumu bos;
    bos.sablon_listesi = {sablon(false)};
    bos.yayindaki_sablon = 0;
    g = grafik_durumunu_hazirla(bos, kSimdi);
    ASSERT_TRUE(g && g->sablon);
}

// The frame's settings step hands the line the graphics built from the application state at the
// frame's instant while something goes out; nothing on air clears them.
TEST(GrafikHazirligi, HattaVerilir) {
    UygulamaDurumu d;
    kare::hat_ayarlarini_tazele(d, kSimdi);  // no line: nothing to do
    d.hat.emplace();                         // a handle without a line behind it
    kare::hat_ayarlarini_tazele(d, kSimdi);

    auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
    auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
    auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
    d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));
    auto& paylasilan = *d.hat->ayarlar();
    d.kayit.asama = kayit::Kayitta{kSimdi};

    d.yayin_icerigi.duyuru = "Kapılar 19:00'da açılıyor";
    d.yayin_icerigi.duyuru_yayinda = true;
    d.yayin_icerigi.bekleme_baslangici = kSimdi - 5s;
    d.yayin_icerigi.bekleme_dk = 1;
    kare::hat_ayarlarini_tazele(d, kSimdi);
    hat::HatAyarlari a = hat::hat_ayarlarini_oku(paylasilan);
    ASSERT_TRUE(a.grafik);
    EXPECT_EQ(a.grafik, grafik_durumunu_hazirla(d, kSimdi));
    ASSERT_TRUE(a.grafik->bekleme);
    EXPECT_EQ(a.grafik->bekleme->geri_sayim, "00:55");

    d.yayin_icerigi = YayinIcerigi{};
    kare::hat_ayarlarini_tazele(d, kSimdi);
    a = hat::hat_ayarlarini_oku(paylasilan);
    EXPECT_FALSE(a.grafik);
}
