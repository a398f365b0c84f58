// The data half of the start-up over a temporary data folder: defaults without files, a show file
// spread into the state and its snapshot, input codes, limits, the session trace and the notices.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "ortak/dosya.h"
#include "sinama/sinama.h"
#include "uygulama/src/kabuk/veri_kurulumu.h"
#include "uygulama/src/kabuk/yayin_ayarlari/anlik.h"
#include "uygulama/src/kabuk/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/kabuk/yayin_ayarlari/yazici.h"

namespace {

namespace fs = std::filesystem;

struct Kurulum {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam{{{"XDG_STATE_HOME", (k / "durum").string()}}};
    fs::path veri = k / "Vavudevi";
    UygulamaDurumu d;

    Kurulum() { fs::create_directories(veri); }
    void yaz(const std::string& ad, const std::string& metin) { std::ofstream(veri / ad, std::ios::binary) << metin; }
    void kur() {
        VeriKurulumu g;
        g.veri_klasoru = veri;
        g.simdi = std::chrono::steady_clock::now();
        g.mikrofon_acilsin = false;
        g.kamera_raporu = false;
        verileri_kur(d, g);
    }
};

TEST(VeriKurulumu, DosyasizBaslangic) {
    Kurulum t;
    t.kur();
    EXPECT_TRUE(GirisKodu::gecerli_mi(t.d.telefon_kodu));
    EXPECT_TRUE(GirisKodu::gecerli_mi(t.d.srt_kodu));
    EXPECT_NE(t.d.telefon_kodu.metin(), t.d.srt_kodu.metin());
    EXPECT_FALSE(t.d.telefon_kodu.acik);
    EXPECT_EQ(t.d.yerel_mac.mac.ev.ad, "Ev Sahibi");
    EXPECT_EQ(t.d.yerel_mac.mac.deplasman.ad, "Deplasman");
    EXPECT_EQ(mac::yerel::kayda_donustur(t.d.yerel_mac).devre_suresi_dk, 25u);
    EXPECT_TRUE(t.d.baslangic_bildirimleri.empty());
    EXPECT_FALSE(t.d.onceki_oturum);
    // Nothing is written at start; the first frame writes the show file since the codes are new.
    EXPECT_FALSE(fs::exists(t.veri / "yayin.tsv"));
    EXPECT_FALSE(fs::exists(t.veri / "hedefler.tsv"));
    yayini_kaydet(t.d, t.veri);
    const auto metin = dosya::oku(t.veri / "yayin.tsv");
    ASSERT_TRUE(metin);
    EXPECT_NE(metin->find(std::string("telefon\t0\t") + std::string(t.d.telefon_kodu.metin())), std::string::npos);
    EXPECT_NE(metin->find("takim\tev\t-\tEv Sahibi\n"), std::string::npos);
    EXPECT_NE(metin->find("devre\t25\n"), std::string::npos);
}

// The show file holds only valid codes; one with a letter outside the alphabet is a damaged file.
TEST(VeriKurulumu, GecersizKodluDosyaKenaraKonur) {
    for (const char* kod : {"abcdefghji", "abcdefghjl", "abcdefghjo", "abcdefghj0", "abcdefghj1", "Abcdefghjk"}) {
        Kurulum t;
        t.yaz("yayin.tsv", std::string("vavudevi-yayin\t1\ntelefon\t1\t") + kod + "\n");
        t.kur();
        EXPECT_FALSE(t.d.telefon_kodu.acik) << kod;
        EXPECT_TRUE(GirisKodu::gecerli_mi(t.d.telefon_kodu));
        EXPECT_EQ(t.d.baslangic_bildirimleri.size(), 1u);
    }
}

TEST(VeriKurulumu, SinirlarVeKarisim) {
    Kurulum t;
    t.yaz("yayin.tsv",
          "vavudevi-yayin\t1\netkinlik\tfutbol\nonizle\t0\nduyuru\t-\nskorbord\tsol-ust\nlogo\tsag-ust\t-\n"
          "ses\t-300\t0\t20\t1\t-60\t1\nkisma\t1\t-50\ngecikme\t800\npip\tsag-alt\t80\n"
          "telefon\t1\tabcdefghjk\nsihirbaz\t1\nkural\tgol\tsahne:skor\t3\t8\t1\nakis\tlogo\t5000\n"
          "turnuva\tKupa\ndevre\t45\ntakim\tev\t-\tKartal\ntakim\tdep\t-\tMarti\n");
    t.kur();
    EXPECT_EQ(t.d.pip_boyutu, 50u);
    const auto m = ses_mikseri::ayarlari_oku(*t.d.mikser);
    EXPECT_EQ(m.mikrofon_kazanc_db, -60.0f);
    EXPECT_EQ(m.ana_kazanc_db, 12.0f);
    EXPECT_TRUE(m.ana_sessiz);
    EXPECT_EQ(m.kisma_db, -30.0f);
    EXPECT_EQ(m.mikrofon_gecikme_ms, 500u);
    EXPECT_EQ(t.d.otomasyon.kurallar.size(), 1u);
    ASSERT_EQ(t.d.otomasyon.akis.adimlar.size(), 1u);
    EXPECT_EQ(t.d.otomasyon.akis.adimlar[0].sure_sn, 3600u);
    EXPECT_EQ(t.d.telefon_kodu.metin(), "abcdefghjk");
    EXPECT_TRUE(t.d.telefon_kodu.acik);
    EXPECT_TRUE(GirisKodu::gecerli_mi(t.d.srt_kodu));  // the missing code was made
    EXPECT_EQ(t.d.sihirbaz_gorunumu, 2);
}

TEST(VeriKurulumu, DegismeyenGosteriYenidenYazilmaz) {
    Kurulum t;
    // A show as the program itself writes it, with both codes: the first frame writes nothing.
    YayinAyarlari b;
    GirisKodu::uret(b.telefon.kod, 5);
    GirisKodu::uret(b.srt.kod, 6);
    b.sihirbaz_bitti = true;
    b.yerel_mac.devre_suresi_dk = 25;
    b.yerel_mac.ev.ad = "Ev Sahibi";
    b.yerel_mac.deplasman.ad = "Deplasman";
    const std::string metin = yayin_dosyasi_metni(b);
    t.yaz("yayin.tsv", metin);
    t.kur();
    EXPECT_EQ(t.d.yayin_kaydi.kaydedilen_metin(), metin);
    fs::remove(t.veri / "yayin.tsv");
    yayini_kaydet(t.d, t.veri);
    EXPECT_FALSE(fs::exists(t.veri / "yayin.tsv"));
}

TEST(VeriKurulumu, ReddedilenDosyalarKenaradaBildirimleVarsayilan) {
    Kurulum t;
    t.yaz("yayin.tsv", "vavudevi-yayin\t1\nbilinmeyen\t1\n");
    t.yaz("hedefler.tsv", "vavudevi-hedefleri\t2\n");
    t.kur();
    ASSERT_EQ(t.d.baslangic_bildirimleri.size(), 2u);
    EXPECT_NE(t.d.baslangic_bildirimleri[1].find("Yayın ayarları okunamadı (satır 2)"), std::string::npos);
    EXPECT_FALSE(fs::exists(t.veri / "yayin.tsv"));
    EXPECT_EQ(t.d.yerel_mac.mac.ev.ad, "Ev Sahibi");
    // The first frame writes the defaults; the kept file is still there.
    yayini_kaydet(t.d, t.veri);
    EXPECT_TRUE(fs::exists(t.veri / "yayin.tsv"));
    size_t kenarda = 0;
    for (const auto& g : fs::directory_iterator(t.veri))
        if (g.path().filename().string().find(".bozuk-") != std::string::npos) ++kenarda;
    EXPECT_EQ(kenarda, 2u);
}

TEST(VeriKurulumu, OturumIziVeSablonBildirimi) {
    Kurulum t;
    t.yaz("oturum.tsv", "iz\t1\nprogram\ta\nyayin\t1\n");
    fs::create_directories(t.veri / "sablonlar");
    std::ofstream(t.veri / "sablonlar" / "a.vavudevitema") << "bozuk";
    t.kur();
    ASSERT_TRUE(t.d.onceki_oturum);
    EXPECT_TRUE(t.d.onceki_oturum->yayin);
    EXPECT_TRUE(fs::exists(t.veri / "oturum.tsv"));  // left in place until the first frame
    ASSERT_TRUE(t.d.sablon_ice_alma_sonucu);
    EXPECT_EQ(t.d.sablon_ice_alma_sonucu->first, 0);
    EXPECT_EQ(t.d.sablon_ice_alma_sonucu->second,
              "1 şablon dosyası okunamadı (bozuk ya da fazla) — klasörden kontrol et.");
}

// Whatever the screens leave in the state, the snapshot's text reads back.
TEST(YayinAnligi, YazilanGeriOkunur) {
    UygulamaDurumu d;
    for (const char* adres : {"https://skor.example/a", "htp:/yarim", "https://a b"}) {
        d.disveri_adresi = adres;
        d.disveri_acik = true;
        const std::string m = yayin_dosyasi_metni(yayin_anligi(d));
        EXPECT_TRUE(yayin_dosyasini_coz(m)) << adres << "\n" << m;
    }
    d.disveri_adresi = "https://skor.example/a";
    EXPECT_EQ(yayin_anligi(d).disveri_adresi, "https://skor.example/a");
}

TEST(YayinAnligi, KazancYuvarlama) {
    EXPECT_EQ(kazanc_db(-100.0f), -60);
    EXPECT_EQ(kazanc_db(20.0f), 12);
    EXPECT_EQ(kazanc_db(std::nanf("")), 0);
    EXPECT_EQ(kazanc_db(2.5f), 3);
    EXPECT_EQ(kazanc_db(-2.5f), -3);
    EXPECT_EQ(kisma_db(-50.0f), -30);
    EXPECT_EQ(kisma_db(0.0f), -3);
    EXPECT_EQ(kisma_db(std::nanf("")), -12);
    EXPECT_EQ(kisma_db(-INFINITY), -12);
}

}  // namespace
