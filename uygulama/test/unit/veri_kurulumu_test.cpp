// The data half of the start-up over a temporary data folder: defaults without files, a show file
// spread into the state and its snapshot, input codes, limits, the session trace and the notices.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/is_parcacigi.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/src/kabuk/isci_kurulumu.h"
#include "uygulama/src/kabuk/kare/kisayol_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"
#include "uygulama/test/unit/okunmaz_dosyalar.h"
#include "yakalama/test/sahte_midi.h"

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
    EXPECT_FALSE(t.d.kaynak_bildirimi);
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
        EXPECT_NE(t.d.kaynak_bildirimi.value_or("").find("Yayın ayarları okunamadı"), std::string::npos) << kod;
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
    EXPECT_EQ(t.d.rehber.durum, 2);
    EXPECT_TRUE(t.d.rehber.tamamlandi);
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
    // Both notices stand in the one slot, the show file's on its own line after the destinations'.
    ASSERT_TRUE(t.d.kaynak_bildirimi);
    const std::string& b = *t.d.kaynak_bildirimi;
    EXPECT_TRUE(b.starts_with("❌ Hedefler dosyası okunamadı (satır 1: başlık satırı tanınmadı); dosya «")) << b;
    EXPECT_NE(b.find("\n❌ Yayın ayarları okunamadı (satır 2)"), std::string::npos) << b;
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

// The destinations file is read before the show file, but its notice is worded in the show's
// language, as every other text of the start-up: the reason inside it too.
TEST(VeriKurulumu, HedefBildirimiGosterininDilinde) {
    sinama::DilKoru koru;
    Kurulum t;
    t.yaz("yayin.tsv", "vavudevi-yayin\t1\ndil\ten\n");
    t.yaz("hedefler.tsv", "vavudevi-hedefleri\t2\n");
    t.kur();
    ASSERT_EQ(ceviri::DIL.load(), 1);
    ASSERT_TRUE(t.d.kaynak_bildirimi);
    EXPECT_TRUE(t.d.kaynak_bildirimi->starts_with(
        "❌ Couldn't read the destinations file (line 1: header line not recognised); the file was kept as «"))
        << *t.d.kaynak_bildirimi;
    EXPECT_NE(t.d.kaynak_bildirimi->find("the file was kept as «"), std::string::npos) << *t.d.kaynak_bildirimi;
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

// A FIFO and a file far larger than any template among the templates are counted as unreadable
// files: the start neither waits on the FIFO nor reserves the file's size, and keeps the good one. A
// FIFO among the set-ups is listed by its name; nothing reads it before it is opened.
TEST(VeriKurulumu, KlasorlerdekiBoruVeDevDosyaBaslangiciDurdurmaz) {
    Kurulum t;
    const fs::path sablonlar = t.veri / "sablonlar";
    fs::create_directories(sablonlar);
    std::ofstream(sablonlar / "iyi.vavudevitema") << "vavudevitema\t1\tİyi\t0\n";
    sinama::YazarsizBoru boru(sablonlar / "boru.vavudevitema");
    ASSERT_TRUE(boru.kuruldu());
    ASSERT_TRUE(sinama::dev_dosya_yaz(sablonlar / "dev.vesktema"));
    // The set-ups are listed from the data folder of the environment, as the program finds it.
    sinama::OrtamDegistir ev({{"XDG_DATA_HOME", t.k.yol().string()}});
    fs::create_directories(t.veri / "kurulumlar");
    sinama::YazarsizBoru kurulum_borusu(t.veri / "kurulumlar" / "boru.vavudevikurulum");
    ASSERT_TRUE(kurulum_borusu.kuruldu());
    t.kur();
    ASSERT_EQ(t.d.sablon_listesi.size(), 1u);
    EXPECT_EQ(t.d.sablon_listesi[0].sablon_adi, "İyi");
    ASSERT_TRUE(t.d.sablon_ice_alma_sonucu);
    EXPECT_EQ(t.d.sablon_ice_alma_sonucu->first, 0);
    EXPECT_EQ(t.d.sablon_ice_alma_sonucu->second,
              "2 şablon dosyası okunamadı (bozuk ya da fazla) — klasörden kontrol et.");
    EXPECT_EQ(t.d.kurulumlar, std::vector<std::string>{"boru"});
    EXPECT_FALSE(boru.okuyucu_bekledi()) << "the start waited for a writer on the FIFO";
    EXPECT_FALSE(kurulum_borusu.okuyucu_bekledi());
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

// The score match follows the show's event kind: made with the saved names when both are given
// and the saved colours, none for football and the show without a match; the snapshot writes back
// what the match holds.
TEST(VeriKurulumu, SkorMaciGosteridenKurulurVeGeriYazilir) {
    struct Durum {
        const char* etkinlik;
        const char* satirlar;
        bool mac_var;
        const char* beklenen;  // the snapshot's score lines; empty: none
    };
    const Durum durumlar[] = {
        {"tenis", "", true, "skoradlari\t1. Oyuncu\t2. Oyuncu\n"},
        {"basketbol", "skoradlari\tKartallar\t  \nskorrenk\t#f00\t-\n", true,
         "skoradlari\tEv sahibi\tDeplasman\nskorrenk\t#ff0000\t-\n"},
        {"voleybol", "skoradlari\tA\tB\nskorrenk\tbozuk\t#00FF00\n", true, "skoradlari\tA\tB\nskorrenk\t-\t#00ff00\n"},
        {"futbol", "skoradlari\tA\tB\nskorrenk\t#f00\t#0f0\n", false, ""},
        {"macsiz", "", false, ""},
    };
    for (const Durum& d : durumlar) {
        Kurulum t;
        t.yaz("yayin.tsv", std::string("vavudevi-yayin\t1\netkinlik\t") + d.etkinlik + "\n" + d.satirlar);
        t.kur();
        EXPECT_FALSE(t.d.kaynak_bildirimi) << d.etkinlik;
        EXPECT_EQ(t.d.skor_maci.has_value(), d.mac_var) << d.etkinlik;
        EXPECT_EQ(t.d.skor_konsolu_kopyasi, 0);
        const std::string metin = yayin_dosyasi_metni(yayin_anligi(t.d));
        std::string skor;
        for (size_t bas = 0; bas < metin.size();) {
            const size_t son = metin.find('\n', bas);
            const std::string satir = metin.substr(bas, son - bas + 1);
            if (satir.starts_with("skor") && !satir.starts_with("skorbord") && !satir.starts_with("skorbicim"))
                skor += satir;
            bas = son + 1;
        }
        EXPECT_EQ(skor, d.beklenen) << d.etkinlik;
    }
}

// The hand-entered match is read through the store's limits, so the show file says what the
// console runs: the half length, the short name in capitals, cleaned names, the roster cap.
TEST(VeriKurulumu, YerelMacSinirlariGeriYazilir) {
    Kurulum t;
    std::string gosteri = "vavudevi-yayin\t1\netkinlik\tfutbol\nturnuva\t  Bahar   Kupası \ndevre\t95\n"
                          "takim\tev\t#0af\t  Ankara   Gücü  \tist\ntakim\tdep\t-\t" +
                          std::string(45, 'x') + "\n";
    for (int i = 1; i <= 31; ++i) gosteri += "oyuncu\tev\t" + std::to_string(i) + "\tFW\t0\tOyuncu " + std::to_string(i) + "\n";
    gosteri += "oyuncu\tdep\t-\t-\t0\t   \noyuncu\tdep\t7\tGK\t1\tKaleci\n";
    t.yaz("yayin.tsv", gosteri);
    t.kur();
    ASSERT_FALSE(t.d.kaynak_bildirimi);
    const std::string metin = yayin_dosyasi_metni(yayin_anligi(t.d));
    EXPECT_NE(metin.find("turnuva\tBahar Kupası\ndevre\t90\ntakim\tev\t#00aaff\tAnkara Gücü\tİST\n"), std::string::npos)
        << metin;
    EXPECT_NE(metin.find("takim\tdep\t-\t" + std::string(40, 'x') + "\n"), std::string::npos);
    EXPECT_NE(metin.find("oyuncu\tev\t30\tFW\t0\tOyuncu 30\n"), std::string::npos);
    EXPECT_EQ(metin.find("Oyuncu 31"), std::string::npos);
    EXPECT_NE(metin.find("\noyuncu\tdep\t7\tGK\t1\tKaleci\n"), std::string::npos);
    EXPECT_EQ(metin.find("oyuncu\tdep\t-"), std::string::npos);
    // The limits reach the console's match too.
    EXPECT_EQ(t.d.yerel_mac.mac.ev.kisa_ad, "İST");
    EXPECT_EQ(t.d.yerel_mac.mac.saat.devre_suresi_dk, 90u);
}

// The external feed starts with the show only when the show takes its score from the feed and
// names an address the check accepts; the feed form's switch plays no part.
TEST(VeriKurulumu, DisVeriGosteriyleBaslar) {
    struct Durum {
        const char* satirlar;
        const char* adres;  // nullptr: no feed
    };
    const Durum durumlar[] = {
        {"veri\tgenel\ndisveri\t0\t  https://skor.example/canli.json \n", "https://skor.example/canli.json"},
        {"veri\tgenel\ndisveri\t1\thttp://127.0.0.1:8080/s\n", "http://127.0.0.1:8080/s"},
        {"veri\telle\ndisveri\t1\thttps://skor.example/canli.json\n", nullptr},
        {"veri\tgenel\n", nullptr},
        {"disveri\t1\thttps://skor.example/canli.json\n", nullptr},
    };
    for (const Durum& d : durumlar) {
        Kurulum t;
        t.yaz("yayin.tsv", std::string("vavudevi-yayin\t1\netkinlik\tvoleybol\n") + d.satirlar);
        t.kur();
        ASSERT_FALSE(t.d.kaynak_bildirimi) << d.satirlar;
        if (d.adres) {
            ASSERT_TRUE(t.d.dis_veri_okuyucu) << d.satirlar;
            EXPECT_EQ(t.d.dis_veri_okuyucu->adres, d.adres);
        } else {
            EXPECT_FALSE(t.d.dis_veri_okuyucu) << d.satirlar;
        }
    }
    // A feed stopped mid-request is joined later; the process must not end with it still inside
    // the TLS library, whose per-thread state would then never be freed.
    is_parcacigi::bekleyenlere_katil();
}

// The feed started with the show wakes the window after each poll, as one started from its form
// does: its first answer (here: nobody listens) shows without waiting for other input.
TEST(VeriKurulumu, GosteriyleBaslayanDisVeriPencereyiUyandirir) {
    auto uyanma = std::make_shared<std::atomic<int>>(0);
    {
        Kurulum t;
        t.d.uyandirici = [uyanma] { ++*uyanma; };
        t.yaz("yayin.tsv", "vavudevi-yayin\t1\netkinlik\tvoleybol\nveri\tgenel\ndisveri\t1\thttp://127.0.0.1:" +
                               std::to_string(sinama::bos_kapi()) + "/s\n");
        t.kur();
        ASSERT_TRUE(t.d.dis_veri_okuyucu);
        EXPECT_TRUE(sinama::bekle([&] { return uyanma->load() > 0; }));
    }
    is_parcacigi::bekleyenlere_katil();
}

// The MIDI inputs present at start are listed by the first frame (the shortcuts page shows them);
// one plugged in afterwards waits for the next refresh, at least 2 s after the first frame's.
TEST(VeriKurulumu, IlkKareMidiGirisleriniListeler) {
    using namespace std::chrono_literals;
    sinama::SahteMidi midi;  // outlives the inputs opened on it
    midi.aygit_tablosu = {{"Launchkey", 28, 0}};
    Kurulum t;
    t.kur();
    midi_girislerini_baslat(t.d);
    const auto kare = [&](std::chrono::steady_clock::time_point an) {
        ArayuzIstekleri i;
        kare::kisayollari_isle(t.d, an, false, i);
        return t.d.midi_aygitlari;
    };
    // The first frame comes right after the construction, within the same second.
    const auto ilk = std::chrono::steady_clock::now();
    EXPECT_EQ(kare(ilk), std::vector<std::string>{"Launchkey"});
    {
        std::lock_guard k(midi.kilit);
        midi.aygit_tablosu.push_back({"nanoPAD2", 32, 0});
    }
    EXPECT_EQ(kare(ilk + 1s), std::vector<std::string>{"Launchkey"});
    EXPECT_EQ(kare(ilk + 2s), (std::vector<std::string>{"Launchkey", "nanoPAD2"}));
}

// What the applier stores reaches the show file and reads back as stored: every interface scale,
// every replay length and speed, each of the learnable MIDI words, every key the flow key may take, and new input codes.
TEST(YayinAnligi, UygulayicininDegerleriGeriOkunur) {
    const auto gidip_gelir = [](const UygulamaDurumu& d) {
        const YayinAyarlari a = yayin_anligi(d);
        auto c = yayin_dosyasini_coz(yayin_dosyasi_metni(a));
        return c && c.deger() == a;
    };
    for (uint32_t olcek : {90u, 100u, 110u, 125u}) {
        UygulamaDurumu d;
        ArayuzIstekleri i;
        i.arayuz_boyutu_istegi = olcek;
        arayuz_isteklerini_uygula(d, std::move(i));
        ASSERT_EQ(d.olcek, olcek);
        EXPECT_TRUE(gidip_gelir(d)) << olcek;
        EXPECT_EQ(yayin_anligi(d).olcek, olcek);
    }
    {
        // Every replay length and speed, switched on and off by the replay card's request.
        UygulamaDurumu d;
        for (bool acik : {true, false})
            for (uint32_t sn : {5u, 8u, 12u})
                for (uint32_t hiz : {50u, 100u}) {
                    ArayuzIstekleri i;
                    i.tekrar_ayari_istegi = tekrar::TekrarAyarlari{acik, sn, hiz};
                    arayuz_isteklerini_uygula(d, std::move(i));
                    const YayinAyarlari a = yayin_anligi(d);
                    ASSERT_EQ(a.tekrar, acik);
                    ASSERT_EQ(a.tekrar_sn, sn);
                    ASSERT_EQ(a.tekrar_hizi, hiz);
                    EXPECT_TRUE(gidip_gelir(d)) << acik << " " << sn << " " << hiz;
                }
    }
    {
        UygulamaDurumu d;
        uint8_t n = 0;
        for (const kisayol::KisayolEylemi& e : kisayol::ogrenilebilir_eylemler()) {
            ArayuzIstekleri i;
            i.kisayol_bagla = std::pair{e, kisayol::KisayolTetigi{uint8_t(n % 2), uint8_t(n % 16), uint8_t(100 + n)}};
            arayuz_isteklerini_uygula(d, std::move(i));
            ++n;
        }
        ASSERT_EQ(d.midi_baglantilari.size(), 12u);
        EXPECT_TRUE(gidip_gelir(d));
        EXPECT_EQ(yayin_anligi(d).midi, d.midi_baglantilari);
    }
    {
        // Layouts saved through the applier: a corner picture, side by side filled, none.
        UygulamaDurumu d;
        d.kaynaklar = {{"Kamera", "/dev/video0", {}, yakalama::KAYNAK_HARICI},
                       {"Video", "video:medya-1.mp4", {}, yakalama::KAYNAK_VIDEO}};
        d.program_kaynagi = 0;
        d.pip_ikinci_kaynak = 1;
        const auto kaydet = [&](std::string ad, bool pip, bool yan, bool doldur, uint8_t kose, uint32_t boyut) {
            d.pip_acik = pip;
            d.pip_yan_yana = yan;
            d.pip_doldur = doldur;
            d.pip_kosesi = kose;
            d.pip_boyutu = boyut;
            d.duzen_adi = std::move(ad);
            ArayuzIstekleri i;
            i.duzen_istegi = DuzenIstegi{DuzenIstegi::Tur::Kaydet, 0};
            arayuz_isteklerini_uygula(d, std::move(i));
        };
        kaydet("Geniş çekim ğüşıöç", true, false, false, 0, 45);
        kaydet("Yan yana", true, true, true, 3, 30);
        kaydet(" Tek  kamera ", false, false, false, 3, 30);
        ASSERT_EQ(d.duzenler.size(), 3u);
        EXPECT_TRUE(gidip_gelir(d));
        EXPECT_EQ(yayin_anligi(d).duzenler, d.duzenler);
    }
    for (size_t t = 0; t < kisayol::kTusSayisi; ++t) {
        UygulamaDurumu d;
        ArayuzIstekleri i;
        i.tus_atama = std::pair{kisayol::KlavyeEylemi::Akis, static_cast<kisayol::Tus>(t)};
        arayuz_isteklerini_uygula(d, std::move(i));
        EXPECT_TRUE(gidip_gelir(d)) << kisayol::tus_adi(static_cast<kisayol::Tus>(t));
        EXPECT_EQ(yayin_anligi(d).kisayollar, d.kisayollar);
    }
    {
        UygulamaDurumu d;
        ArayuzIstekleri i;
        i.telefon_kodu_yenile = true;
        i.srt_kodu_yenile = true;
        arayuz_isteklerini_uygula(d, std::move(i));
        ASSERT_TRUE(GirisKodu::gecerli_mi(d.telefon_kodu));
        ASSERT_TRUE(GirisKodu::gecerli_mi(d.srt_kodu));
        EXPECT_TRUE(gidip_gelir(d));
        EXPECT_EQ(yayin_anligi(d).telefon, d.telefon_kodu);
        EXPECT_EQ(yayin_anligi(d).srt, d.srt_kodu);
    }
}

// A show that keeps the microphone on, with no sound server to open it from: the switch stays on as
// the show says and the error text waits where the microphone control shows it.
TEST(VeriKurulumu, AcilamayanMikrofonunMetni) {
    Kurulum t;
    sinama::OrtamDegistir sunucusuz{{{"PULSE_SERVER", "unix:" + (t.k / "yok").string()}}};
    t.yaz("yayin.tsv", "vavudevi-yayin\t1\nmikrofon\t1\n");
    VeriKurulumu g;
    g.veri_klasoru = t.veri;
    g.simdi = std::chrono::steady_clock::now();
    g.kamera_raporu = false;
    verileri_kur(t.d, g);
    EXPECT_FALSE(t.d.mikrofon);
    EXPECT_TRUE(t.d.mikrofon_acik);
    ASSERT_TRUE(t.d.mikrofon_hatasi);
    EXPECT_TRUE(t.d.mikrofon_hatasi->starts_with("Mikrofon açılamadı: ")) << *t.d.mikrofon_hatasi;
    EXPECT_GT(t.d.mikrofon_hatasi->size(), std::string("Mikrofon açılamadı: ").size());
    EXPECT_TRUE(yayin_dosyasi_metni(yayin_anligi(t.d)).find("\nmikrofon\t1\n") != std::string::npos);
}
