// The show file: the writer's lines, the reader's strictness, and that every value the program can
// hold comes back unchanged through text.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"

namespace {

const std::string BASLIK = "vavudevi-yayin\t1\n";
const std::string VARSAYILAN_SATIRLARI =
    "etkinlik\tmacsiz\nonizle\t0\nduyuru\t-\nskorbord\tsol-ust\nlogo\tsag-ust\t-\n"
    "turnuva\t-\ndevre\t0\ntakim\tev\t-\t-\ntakim\tdep\t-\t-\n";

// The default document's text with `ek` put in before "turnuva" (keys that the reader takes in
// any order).
std::string metin(const std::string& ek) { return BASLIK + ek; }

std::optional<YayinAyarlari> coz(const std::string& m) {
    auto c = yayin_dosyasini_coz(m);
    if (!c) return std::nullopt;
    return std::move(c).deger();
}

std::string yaz(const YayinAyarlari& b) { return yayin_dosyasi_metni(b); }

TEST(YayinDosyasiYazici, VarsayilanBelgeYalnizHepYazilanSatirlar) {
    EXPECT_EQ(yaz(YayinAyarlari{}), BASLIK + VARSAYILAN_SATIRLARI);
}

TEST(YayinDosyasiYazici, SatirBicimleri) {
    struct Durum {
        const char* ad;
        std::function<void(YayinAyarlari&)> degistir;
        std::string beklenen_satir;
    };
    using kisayol::Tus;
    const std::vector<Durum> durumlar = {
        {"sekme ve satir sonu bosluk olur", [](auto& b) { b.alt_bantlar.push_back({"Ali", "a\tb\nc"}); },
         "altbant\tAli\ta b c\n"},
        {"uc bosluk tire olur", [](auto& b) { b.alt_bantlar.push_back({"Ali", "   "}); }, "altbant\tAli\t-\n"},
        {"yalniz tire bosluklu yazilir", [](auto& b) { b.alt_bantlar.push_back({"-", "x"}); }, "altbant\t- \tx\n"},
        {"dongusuz medya dorduncu alan", [](auto& b) { b.medya.push_back({"Tanitim", "a.mp4", 3, false}); },
         "medya\t3\ta.mp4\tTanitim\t0\n"},
        {"donguluk medya uc alan", [](auto& b) { b.medya.push_back({"Tanitim", "a.mp4", 3, true}); },
         "medya\t3\ta.mp4\tTanitim\n"},
        {"yalniz parlaklik", [](auto& b) { b.donusumler.push_back({"kamera", {0, 0, 0, 0, 0, 0, 10, 0, 0}}); },
         "donusum\tkamera\tyok\t0,0,0,0\t10,0,0\n"},
        {"yalniz kirpma", [](auto& b) { b.donusumler.push_back({"kamera", {1, 1, 5, 0, 0, 3, 0, 0, 0}}); },
         "donusum\tkamera\tayna-180\t5,0,0,3\n"},
        {"her 15 dakika", [](auto& b) { b.kurallar.push_back({akis::KuralTetigi::dakika(15), akis::duz_icerik(akis::EylemTuru::Logo), 2, 10, true}); },
         "kural\tdk:15\tlogo\t2\t10\t1\n"},
        {"F12", [](auto& b) { b.kurallar.push_back({akis::KuralTetigi::tus(11), akis::sahne_icerigi(akis::kSahneKadro, 1), 0, 0, false}); },
         "kural\ttus:11\tsahne:kadro-dep\t0\t0\t0\n"},
        {"yalniz KES K", [](auto& b) { b.kisayollar.tuslar[0] = Tus::K; }, "kisayol\tkes\tK\n"},
        {"ses", [](auto& b) { b.ses = {-60, true, 12, false, -3, false}; }, "ses\t-60\t1\t12\t0\t-3\t0\n"},
        {"kisma", [](auto& b) { b.kisma_db = -30; }, "kisma\t0\t-30\n"},
        {"ozel skorbord", [](auto& b) {
             b.ozel_skorbord = "s.png";
             b.ozel_skorbord_degerleri = {true, {1, 2, 3, 4, 5}, 120};
         }, "ozelskor\ts.png\t120\t1\t1\t2\t3\t4\t5\n"},
        {"ozel renk buyuk harf", [](auto& b) {
             b.ozel_renk = true;
             b.panel_rengi = {0xab, 0x01, 0xff};
             b.vurgu_rengi = {0, 0, 0};
         }, "ozelrenk\tAB01FF\t000000\n"},
        {"skor rengi biri", [](auto& b) { b.skor_renkleri[1] = {true, 0xff, 0, 0x10}; }, "skorrenk\t-\t#ff0010\n"},
        {"pip yan yana dolu", [](auto& b) { b.pip_yan_yana = b.pip_doldur = true; }, "pipyan\t2\n"},
        {"pipsiz duzen", [](auto& b) { b.duzenler.push_back({"Genis", "kamera:1", std::nullopt, 44, true, false, 0}); },
         "duzen\tGenis\tkamera:1\t-\tsag-alt\t30\n"},
        {"yan yana duzen", [](auto& b) { b.duzenler.push_back({"Iki", "a", "b", 44, true, true, 0}); },
         "duzen\tIki\ta\tb\tsol-ust\t44\tyan-doldur\n"},
        {"sihirbaz kucuk", [](auto& b) { b.sihirbaz_kucuk = true; }, "sihirbaz\tkucuk\n"},
        {"disveri", [](auto& b) { b.disveri_adresi = "https://x.example/skor"; }, "disveri\t0\thttps://x.example/skor\n"},
        {"akis", [](auto& b) { b.akis.push_back({akis::alt_bant_icerigi(4), 30}); }, "akis\taltbant:4\t30\n"},
        {"oyuncu", [](auto& b) { b.yerel_mac.ev.oyuncular.push_back({"Ayşe", 7, 1, mac::Mevki::OrtaSaha}); }, "oyuncu\tev\t7\tMID\t1\tAyşe\n"},
    };
    for (const Durum& d : durumlar) {
        YayinAyarlari b;
        d.degistir(b);
        EXPECT_NE(yaz(b).find(d.beklenen_satir), std::string::npos) << d.ad << "\n" << yaz(b);
    }
}

TEST(YayinDosyasiYazici, KucultmeyeBagliMidiYazilmaz) {
    YayinAyarlari b;
    b.midi.push_back({{0, 0, 1}, {3, 0, 0}});
    b.midi.push_back({{1, 2, 64}, {1, 0, 0}});
    const std::string m = yaz(b);
    EXPECT_EQ(m.find("midi\t"), m.find("midi\tkes\tcc\t2\t64\n"));
    EXPECT_EQ(m.find("midi\t", m.find("midi\t") + 1), std::string::npos);
}

TEST(YayinDosyasiYazici, KurulumKodlariTasimaz) {
    YayinAyarlari b;
    GirisKodu::uret(b.telefon.kod, 1);
    b.telefon.acik = true;
    GirisKodu::uret(b.srt.kod, 2);
    const std::string m = yayin_dosyasi_metni(b, KodYazimi::Kodsuz);
    EXPECT_NE(m.find("telefon\t1\t-\n"), std::string::npos);
    EXPECT_NE(m.find("srt\t0\t-\n"), std::string::npos);
    EXPECT_EQ(m.find(b.telefon.metin()), std::string::npos);
    // Read back: the switches come, the codes do not.
    auto c = coz(m);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->telefon.acik);
    EXPECT_FALSE(GirisKodu::gecerli_mi(c->telefon));
    // A show file keeps them.
    EXPECT_EQ(coz(yaz(b))->telefon, b.telefon);
}

TEST(YayinDosyasiOkuyucu, BaslikVeSatirSonlari) {
    EXPECT_TRUE(coz("vavudevi-yayin\t1"));
    EXPECT_TRUE(coz("vavudevi-yayin\t1\n"));
    EXPECT_TRUE(coz("vavudevi-yayin\t1\r\n"));
    EXPECT_TRUE(coz("vesk-yayin\t1\n"));
    EXPECT_EQ(*coz("vavudevi-yayin\t1\n"), YayinAyarlari{});
    for (const char* kotu : {"", "vavudevi-yayin\t1 \n", "vavudevi-yayin\t2\n", "\xEF\xBB\xBFvavudevi-yayin\t1\n",
                             "vavudevi-yayin\t1\n\xff\n"})
        EXPECT_FALSE(coz(kotu)) << kotu;
    std::string crlf = yaz(YayinAyarlari{});
    for (size_t i = 0; (i = crlf.find('\n', i)) != std::string::npos; i += 2) crlf.insert(i, "\r");
    EXPECT_EQ(*coz(crlf), *coz(yaz(YayinAyarlari{})));
}

TEST(YayinDosyasiOkuyucu, RedSatiriniSoyler) {
    auto c = yayin_dosyasini_coz("vavudevi-yayin\t1\nonizle\t1\niso\t0\n");
    ASSERT_FALSE(c);
    EXPECT_EQ(c.hata().satir, 3u);
    EXPECT_EQ(yayin_dosyasini_coz("vesk\t1\n").hata().satir, 1u);
}

// Lines that refuse the whole text, and lines that are accepted with the value they give.
TEST(YayinDosyasiOkuyucu, SatirTablosu) {
    struct Durum {
        std::string satirlar;
        std::function<bool(const YayinAyarlari&)> kontrol;  // nullptr: the text is refused
    };
    using kisayol::Tus;
    const std::vector<Durum> durumlar = {
        {"onizle\t1\n\nonizle\t0\n", nullptr},
        {"bilinmeyen\t1\n", nullptr},
        {"onizle\n", nullptr},
        {"iso\t0\n", nullptr},
        {"etkinlik\thokey\n", nullptr},
        {"etkinlik\tfutbol\n", [](auto& b) { return b.etkinlik == EtkinlikTuru::Futbol; }},
        {"tema\tstandart\n", [](auto& b) { return b.tema == 0; }},
        {"tema\tmor\ntema\tpembe\n", [](auto& b) { return b.tema == 0; }},
        {"tema\tbej\n", [](auto& b) { return b.tema == 8; }},
        {"skorbicim\tserit\n", [](auto& b) { return b.skorbord_bicimi == 0; }},
        {"skorbicim\trozet\n", [](auto& b) { return b.skorbord_bicimi == 3; }},
        {"olcek\t115\n", [](auto& b) { return b.olcek == 100; }},
        {"olcek\t110\n", [](auto& b) { return b.olcek == 110; }},
        {"olcek\tx\n", [](auto& b) { return b.olcek == 100; }},
        {"srt_kapi\t80\n", [](auto& b) { return !b.srt_kapi_secili; }},
        {"srt_kapi\t+9000\n", [](auto& b) { return b.srt_kapi_secili && b.srt_kapi == 9000; }},
        {"srt_kapi\t70000\n", [](auto& b) { return !b.srt_kapi_secili; }},
        {"tekrar\t1\t10\t50\n", nullptr},
        {"tekrar\t1\t12\t100\n", [](auto& b) { return b.tekrar && b.tekrar_sn == 12 && b.tekrar_hizi == 100; }},
        {"midi\tkes\tnota\t0\t1\t9\n", [](auto& b) { return b.midi.empty(); }},
        {"midi\tkaynak7\tnota\t0\t1\n", [](auto& b) { return b.midi.empty(); }},
        {"midi\tkes\tnota\t16\t1\n", [](auto& b) { return b.midi.empty(); }},
        {"midi\n", [](auto& b) { return b.midi.empty(); }},
        {"midi\tf3\tcc\t15\t127\n", [](auto& b) {
             return b.midi.size() == 1 && b.midi[0].eylem == kisayol::KisayolEylemi{4, 2, 0} &&
                    b.midi[0].tetik == kisayol::KisayolTetigi{1, 15, 127};
         }},
        {"midi\tkes\tnota\t0\t1\nmidi\tgec\tnota\t0\t1\nmidi\tkes\tcc\t0\t2\n", [](auto& b) {
             return b.midi.size() == 2 && b.midi[0].eylem.tur == 2 && b.midi[1].eylem.tur == 1;
         }},
        {"donusum\tk\tayna\t50,0,0,0\n", [](auto& b) { return b.donusumler.empty(); }},
        {"donusum\tk\tyok\t0,0,0,0\t0,60,0\n", [](auto& b) { return b.donusumler.empty(); }},
        {"donusum\tk\tyok\n", [](auto& b) { return b.donusumler.empty(); }},
        {"donusum\tk\tters\n", [](auto& b) { return b.donusumler.empty(); }},
        {"donusum\tk\tayna\t1,2\ndonusum\tk\t180\t0,0,0,40\t-50,0,50\n", [](auto& b) {
             return b.donusumler.size() == 1 &&
                    b.donusumler[0].second == yakalama::KaynakGoruntuAyari{0, 1, 0, 0, 0, 40, -50, 0, 50};
         }},
        {"duzen\ta\tk\t-\tsag-alt\t30\n" "duzen\tb\tk\t-\tsag-alt\t30\n" "duzen\tc\tk\t-\tsag-alt\t30\n"
         "duzen\td\tk\t-\tsag-alt\t30\n" "duzen\te\tk\t-\tsag-alt\t30\n" "duzen\tf\tk\t-\tsag-alt\t30\n"
         "duzen\tg\tk\t-\tsag-alt\t30\n", [](auto& b) { return b.duzenler.size() == 6 && b.duzenler[5].ad == "f"; }},
        {"duzen\ta\tk\tp\tust-orta\t30\n", [](auto& b) { return b.duzenler.empty(); }},
        {"duzen\ta\tk\tp\tsol-ust\t30\tyok\n", nullptr},
        {"duzen\t  A   b \tk\tp\tsol-alt\t25\tyan\n", [](auto& b) {
             return b.duzenler.size() == 1 && b.duzenler[0].ad == "A b" && b.duzenler[0].pip_kaynagi == "p" &&
                    b.duzenler[0].yan_yana && !b.duzenler[0].doldur && b.duzenler[0].pip_kosesi == 2;
         }},
        {"kisayol\tkes\tF5\n", nullptr},
        {"kisayol\tkes\tSpace\n", nullptr},
        {"kisayol\tkes\tK\nkisayol\tkes\tK\n", nullptr},
        {"kisayol\tkes\tF\n", nullptr},
        {"kisayol\tkes\t1\n", nullptr},
        {"kisayol\tkapat\tK\n", nullptr},
        {"kisayol\tkes\tSpace\nkisayol\tgec\tEnter\nkisayol\takis\t0\n", [](auto& b) {
             return b.kisayollar.tuslar == std::array<Tus, 4>{Tus::Space, Tus::Enter, Tus::Escape, Tus::Rakam0};
         }},
        {"oyuncu\tev\t\tGK\t0\tAli\n", nullptr},
        {"oyuncu\tev\t-\tGK\t0\tAli\n", [](auto& b) {
             return b.yerel_mac.ev.oyuncular.size() == 1 && !b.yerel_mac.ev.oyuncular[0].forma_no &&
                    b.yerel_mac.ev.oyuncular[0].mevki == mac::Mevki::Kaleci;
         }},
        {"oyuncu\tyok\t-\tGK\t0\tAli\n", nullptr},
        {"takim\tdep\t#abc\tB\tKISA\ntakim\tdep\t-\tC\n", [](auto& b) {
             return b.yerel_mac.deplasman.ad == "C" && b.yerel_mac.deplasman.kisa_ad == "KISA" &&
                    !b.yerel_mac.deplasman.renk.var;
         }},
        {"takim\tev\t#abc\tB\t  \n", [](auto& b) {
             return !b.yerel_mac.ev.kisa_ad && b.yerel_mac.ev.renk == mac::MacRengi{true, 0xaa, 0xbb, 0xcc};
         }},
        {"takim\tev\tkirmizi\tB\n", nullptr},
        {"kural\tdk:0\tlogo\t0\t0\t1\n", nullptr},
        {"kural\ttus:12\tlogo\t0\t0\t1\n", nullptr},
        {"kural\ttus:0\tmedya:1\t0\t0\t1\n", [](auto& b) {
             return b.kurallar.size() == 1 && b.kurallar[0].tetik == akis::KuralTetigi::tus(0) &&
                    b.kurallar[0].icerik.tur == akis::EylemTuru::Medya && b.kurallar[0].icerik.medya_id == 1;
         }},
        {"akis\tbilinmeyen\t5\n", nullptr},
        {"akis\tklip\t-5\n", nullptr},
        {"arma\tev\tKOTU.png\n", [](auto& b) { return !b.yerel_mac.ev.arma; }},
        {"arma\tdep\tarma_1.png\n", [](auto& b) { return b.yerel_mac.deplasman.arma == "arma_1.png"; }},
        {"arma\torta\tarma_1.png\n", nullptr},
        {"logo\tsol-ust\t../x.png\n", nullptr},
        {"cerceve\tc.gif\n", nullptr},
        {"medya\t1\ta.mp4\tA\t2\n", nullptr},
        {"ozelrenk\tABCDEF\t12345\n", [](auto& b) { return !b.ozel_renk; }},
        {"ozelrenk\tabcdef\t123456\n", [](auto& b) { return b.ozel_renk && b.panel_rengi == RgbRenk{0xab, 0xcd, 0xef}; }},
        {"skorrenk\tkirmizi\t#f00\n", [](auto& b) { return !b.skor_renkleri[0].var && b.skor_renkleri[1].r == 0xff; }},
        {"disveri\t1\tftp://x\n", nullptr},
        {"disveri\t1\thttps://u@x/\n", nullptr},
        {"ses\t-3\t0\t2\t1\n", [](auto& b) { return b.ses == SesDegerleri{-3, false, 2, true, 0, false}; }},
        {"ses\t-3\t0\t2\t1\t5\n", nullptr},
        {"ses\t99999999999\t0\t2\t1\n", nullptr},
        {"telefon\t1\tabcdefghij\n", nullptr},
        {"telefon\t2\tabcdefghjk\n", nullptr},
        {"telefon\t1\tabcdefghjk\n", [](auto& b) { return b.telefon.acik && b.telefon.metin() == "abcdefghjk"; }},
        {"sihirbaz\t0\n", nullptr},
        {"pipyan\t3\n", nullptr},
        {"pip\tsag-alt\t-1\n", nullptr},
        {"pip\tust-orta\t30\n", nullptr},
        {"devre\t+45\n", [](auto& b) { return b.yerel_mac.devre_suresi_dk == 45; }},
        {"devre\t4 5\n", nullptr},
        {"stinger\t7\n", [](auto& b) { return b.stinger && b.stinger_id == 7; }},
        {"kisma\t1\t-50\n", [](auto& b) { return b.kisma_acik && b.kisma_db == -50; }},
    };
    for (const Durum& d : durumlar) {
        const auto c = coz(metin(d.satirlar));
        if (!d.kontrol) {
            EXPECT_FALSE(c) << d.satirlar;
        } else {
            ASSERT_TRUE(c) << d.satirlar;
            EXPECT_TRUE(d.kontrol(*c)) << d.satirlar;
        }
    }
}

// A document holding nearly every value the program can keep, at its list limits.
YayinAyarlari dolu_belge() {
    YayinAyarlari b;
    b.etkinlik = EtkinlikTuru::Voleybol;
    b.onizle = true;
    b.mikrofon = true;
    for (int i = 0; i < 12; ++i) b.alt_bantlar.push_back({"Konuk " + std::to_string(i), i % 2 ? "Unvan" : ""});
    b.alt_bantlar[3].ad = "-";
    b.duyuru = "Maç 20:00'de başlıyor — iyi seyirler";
    b.skorbord_kosesi = 4;
    b.logo_kosesi = 1;
    b.logo = "logo_1.png";
    b.skorbord_bicimi = 2;
    b.tema = 7;
    b.ozel_renk = true;
    b.panel_rengi = {1, 2, 3};
    b.vurgu_rengi = {250, 128, 0};
    b.cerceve = "cerceve.webp";
    b.ozel_skorbord = "skor-1.jpg";
    b.ozel_skorbord_degerleri = {true, {0, 20, 45, 55, 100}, 250};
    b.skor_adlari.emplace("Ev Takımı", "Konuk");
    b.skor_renkleri = {mac::MacRengi{true, 255, 0, 0}, mac::MacRengi{true, 0, 0, 255}};
    b.veri = VeriKaynagi::Genel;
    for (uint32_t i = 1; i <= 24; ++i) b.medya.push_back({"Öğe " + std::to_string(i), "m" + std::to_string(i) + ".mp4", i, i % 3 != 0});
    b.bekleme_dk = 120;
    b.bekleme_metni = "Birazdan";
    b.ses = {-60, true, 12, false, -7, true};
    b.gecikme_ms = 500;
    b.kisma_acik = true;
    b.kisma_db = -3;
    b.stinger = true;
    b.stinger_id = 5;
    b.pip_kosesi = 0;
    b.pip_boyutu = 50;
    b.pip_yan_yana = true;
    b.pip_doldur = false;
    for (int i = 0; i < 6; ++i) {
        KayitliDuzen d{"Düzen " + std::to_string(i), "kamera:" + std::to_string(i), std::nullopt, 30, false, false, 3};
        if (i % 2) d = {"Düzen " + std::to_string(i), "telefon:", "srt:", 20 + uint32_t(i), i >= 3, i == 5, uint8_t(i % 4)};
        b.duzenler.push_back(d);
    }
    b.ingilizce = true;
    b.donusumler.push_back({"ekran:0", {1, 0, 0, 0, 0, 0, 0, 0, 0}});
    b.donusumler.push_back({"/dev/video0", {0, 1, 40, 40, 40, 40, -50, 50, 0}});
    b.olcek = 125;
    b.olcum = true;
    GirisKodu::uret(b.telefon.kod, 11);
    b.telefon.acik = true;
    GirisKodu::uret(b.srt.kod, 12);
    b.srt_parola = true;
    b.srt_kapi_secili = true;
    b.srt_kapi = 65535;
    for (const auto& e : kisayol::ogrenilebilir_eylemler())
        kisayol::kisayol_ata(b.midi, e, {uint8_t(b.midi.size() % 2), uint8_t(b.midi.size()), uint8_t(127 - b.midi.size())});
    b.tekrar = true;
    b.tekrar_sn = 12;
    b.tekrar_hizi = 100;
    b.ekran = true;
    b.sihirbaz_bitti = true;
    b.kisayollar.tuslar = {kisayol::Tus::K, kisayol::Tus::L, kisayol::Tus::Backspace, kisayol::Tus::F13};
    b.gecis_bicimi = 2;
    b.zayif = 3;
    b.iso = true;
    b.disveri_adresi = "https://skor.example/api?mac=1";
    b.disveri_acik = true;
    b.otomasyon = false;
    const char* tetikler[] = {"yayin", "mac", "gol", "devre", "ikinci", "bitti", "dk:4294967295", "tus:11"};
    const char* eylemler[] = {"sahne:maconu", "sahne:kadro-ev", "sahne:dizilis-dep", "sahne:skor", "sahne:istatistik",
                              "sahne:puan",   "sahne:golkral",  "altbant:11",        "duyuru",     "logo",
                              "bekleme",      "medya:24",       "tekrar",            "cerceve",    "klip"};
    for (int i = 0; i < 40; ++i) {
        b.kurallar.push_back({*akis::tetik_adini_coz(tetikler[i % 8]),
                              *akis::eylem_adini_coz(eylemler[i % 15]), uint32_t(i * 90), 3600, i % 2 == 0});
    }
    for (int i = 0; i < 30; ++i) b.akis.push_back({*akis::eylem_adini_coz(eylemler[i % 15]), uint32_t(i * 120)});
    b.yerel_mac.turnuva = "Süper Lig";
    b.yerel_mac.devre_suresi_dk = 45;
    b.yerel_mac.ev = {"Kartallar", {}, "KRT", "arma-ev.png", {true, 0, 0, 0}};
    b.yerel_mac.deplasman = {"Martılar", {}, std::nullopt, std::nullopt, {}};
    for (uint32_t i = 0; i < 30; ++i) {
        b.yerel_mac.ev.oyuncular.push_back({"Oyuncu " + std::to_string(i), i ? std::optional<uint32_t>(i) : std::nullopt,
                                            uint8_t(i >= 11), static_cast<mac::Mevki>(i < 4 ? i : 255)});
    }
    b.yerel_mac.deplasman.oyuncular.push_back({"Tek", 99, 0, mac::Mevki::Forvet});
    return b;
}

// A byte that is not UTF-8 in any free-text field (names taken from files, devices or pasted text
// can hold one) is written as U+FFFD, so that the reader still takes the whole file; a crest that is
// not an asset name is left out, as the reader would forget it.
TEST(YayinDosyasi, UtfOlmayanMetinDosyayiBozmaz) {
    const std::string bozuk = "A\xff" "B\xc3";  // a stray byte, and a two-byte form cut short
    const std::string onarilmis = "A\uFFFDB\uFFFD";
    using Yer = std::function<std::string&(YayinAyarlari&)>;
    const std::pair<const char*, Yer> alanlar[] = {
        {"lower-third name", [](YayinAyarlari& b) -> std::string& { return b.alt_bantlar.at(0).ad; }},
        {"lower-third title", [](YayinAyarlari& b) -> std::string& { return b.alt_bantlar.at(1).unvan; }},
        {"ticker", [](YayinAyarlari& b) -> std::string& { return b.duyuru; }},
        {"score name", [](YayinAyarlari& b) -> std::string& { return b.skor_adlari->second; }},
        {"library name", [](YayinAyarlari& b) -> std::string& { return b.medya.at(0).ad; }},
        {"holding text", [](YayinAyarlari& b) -> std::string& { return b.bekleme_metni; }},
        {"layout name", [](YayinAyarlari& b) -> std::string& { return b.duzenler.at(0).ad; }},
        {"layout source", [](YayinAyarlari& b) -> std::string& { return b.duzenler.at(1).ana_kaynak; }},
        {"layout second source", [](YayinAyarlari& b) -> std::string& { return *b.duzenler.at(1).pip_kaynagi; }},
        {"picture setting's source", [](YayinAyarlari& b) -> std::string& { return b.donusumler.at(1).first; }},
        {"tournament", [](YayinAyarlari& b) -> std::string& { return b.yerel_mac.turnuva; }},
        {"team name", [](YayinAyarlari& b) -> std::string& { return b.yerel_mac.ev.ad; }},
        {"short name", [](YayinAyarlari& b) -> std::string& { return *b.yerel_mac.ev.kisa_ad; }},
        {"player", [](YayinAyarlari& b) -> std::string& { return b.yerel_mac.ev.oyuncular.at(0).ad; }},
    };
    for (const auto& [ad, yer] : alanlar) {
        YayinAyarlari b = dolu_belge();
        yer(b) = bozuk;
        const std::string m = yaz(b);
        auto c = coz(m);
        ASSERT_TRUE(c) << ad << ": line " << yayin_dosyasini_coz(m).hata().satir;
        EXPECT_EQ(yer(*c), onarilmis) << ad;
        yer(b) = onarilmis;
        EXPECT_TRUE(*c == coz(yaz(b))) << ad << ": something else changed";
    }

    YayinAyarlari b = dolu_belge();
    b.yerel_mac.ev.arma = "arma\xff.png";
    const auto c = coz(yaz(b));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->yerel_mac.ev.arma);
}

TEST(YayinDosyasi, DoluBelgeAyniDoner) {
    const YayinAyarlari b = dolu_belge();
    const std::string m = yaz(b);
    auto c = coz(m);
    ASSERT_TRUE(c) << yayin_dosyasini_coz(m).hata().satir;
    // A lower third named "-" comes back as "- " (it is written so in order not to vanish).
    YayinAyarlari beklenen = b;
    beklenen.alt_bantlar[3].ad = "- ";
    EXPECT_EQ(*c, beklenen);
    EXPECT_EQ(yaz(*c), m);
}

// The golden file: written and read back byte for byte.
TEST(YayinDosyasi, AltinDosya) {
    std::ifstream f(std::string(VAVUDEVI_TEST_VERISI) + "/yayin_altin.tsv", std::ios::binary);
    ASSERT_TRUE(f);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string altin = ss.str();
    auto c = coz(altin);
    ASSERT_TRUE(c) << yayin_dosyasini_coz(altin).hata().satir;
    EXPECT_EQ(yaz(*c), altin);
}

}  // namespace

namespace {

YayinAyarlari gidip_gel(const YayinAyarlari& b) {
    auto c = yayin_dosyasini_coz(yayin_dosyasi_metni(b));
    EXPECT_TRUE(c);
    return c ? std::move(c).deger() : YayinAyarlari{};
}

// Every value that the program's settings can take reaches the file and comes back.
TEST(YayinDosyasi, SecilebilenDegerlerGeriGelir) {
    for (uint32_t olcek : {90u, 100u, 110u, 125u}) {
        YayinAyarlari b;
        b.olcek = olcek;
        EXPECT_EQ(gidip_gel(b).olcek, olcek);
    }
    for (uint32_t sn : {5u, 8u, 12u}) {
        for (uint32_t hiz : {50u, 100u}) {
            for (bool acik : {false, true}) {
                YayinAyarlari b;
                b.tekrar = acik;
                b.tekrar_sn = sn;
                b.tekrar_hizi = hiz;
                const YayinAyarlari c = gidip_gel(b);
                EXPECT_EQ(std::tie(c.tekrar, c.tekrar_sn, c.tekrar_hizi), std::tie(acik, sn, hiz));
            }
        }
    }
    for (const kisayol::KisayolEylemi& e : kisayol::ogrenilebilir_eylemler()) {
        YayinAyarlari b;
        kisayol::kisayol_ata(b.midi, e, {1, 9, 100});
        EXPECT_EQ(gidip_gel(b).midi, b.midi);
    }
    for (size_t i = 0; i < kisayol::kTusSayisi; ++i) {
        const auto t = static_cast<kisayol::Tus>(i);
        YayinAyarlari b;
        if (!kisayol::klavye_tusu_ata(b.kisayollar, kisayol::KlavyeEylemi::Akis, t)) {
            EXPECT_EQ(gidip_gel(b).kisayollar, b.kisayollar) << kisayol::tus_adi(t);
        }
    }
    for (uint64_t tohum : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull}) {
        YayinAyarlari b;
        GirisKodu::uret(b.telefon.kod, tohum);
        GirisKodu::uret(b.srt.kod, ~tohum);
        b.srt.acik = true;
        const YayinAyarlari c = gidip_gel(b);
        EXPECT_EQ(c.telefon, b.telefon);
        EXPECT_EQ(c.srt, b.srt);
    }
    for (uint8_t i = 0; i < 9; ++i) {
        YayinAyarlari b;
        b.tema = i;
        b.skorbord_bicimi = i % 4;
        b.gecis_bicimi = i % 3;
        b.zayif = i % 4;
        b.skorbord_kosesi = i % 5;
        b.logo_kosesi = (i + 1) % 5;
        b.pip_kosesi = i % 4;
        b.veri = static_cast<VeriKaynagi>(i % 3);
        b.etkinlik = static_cast<EtkinlikTuru>(i % 7);
        EXPECT_EQ(gidip_gel(b), b) << int(i);
    }
}

}  // namespace
