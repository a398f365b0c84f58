// Template files read as the operator's designer writes them and as people write them by hand:
// what is accepted comes back normalised, everything else is refused whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "ortak/dosya.h"
#include "sinama/sinama.h"
#include "uygulama/src/grafik/sablon.h"

using namespace grafik;

namespace {

const std::string kBaslik = "vavudevitema\t1\tMaç\t0\n";

// Every kind of element, CR LF and LF, blank lines, numbers with "+" and leading zeros.
const std::string kTamDosya =
    "vavudevitema\t1\t  Derbi Şablonu \t1\r\n"
    "oge\t10\t20\t300\t100\t0,0,0,200\tkutu\t250\r\n"
    "\r\n"
    "oge\t15\t25\t200\t80\t255,255,255,255\tmetin\t60\torta\tev-ad\n"
    "\n"
    "oge\t700\t20\t120\t90\t1,2,3,4\tlogo\n"
    "oge\t0\t900\t1000\t100\t+255,0255,10,+0\tmetin\t+060\tsag\tsabit:Canlı · İstanbul\n";

std::string tekrarla(const std::string& s, size_t n) {
    std::string r;
    for (size_t i = 0; i < n; ++i) r += s;
    return r;
}

// The only element of a file made of the header and one line.
SablonOgesi tek_oge(const std::string& satir) {
    auto s = Sablon::ayristir(kBaslik + satir);
    EXPECT_TRUE(s) << satir;
    if (!s || s->ogeler.size() != 1) {
        ADD_FAILURE() << "one element expected: " << satir;
        return {};
    }
    return s->ogeler[0];
}

}  // namespace

TEST(Sablon, TamDosyaHerAlaniylaOkunur) {
    auto s = Sablon::ayristir(kTamDosya);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sablon_adi, "Derbi Şablonu");
    EXPECT_TRUE(s->yerlesik_skorbordu_gizle);
    ASSERT_EQ(s->ogeler.size(), 4u);

    const auto& kutu = s->ogeler[0];
    EXPECT_EQ(std::get<oge_turu::Kutu>(kutu.oge_turu).yuvarlama, 250);
    EXPECT_EQ((std::array<uint16_t, 4>{kutu.x, kutu.y, kutu.w, kutu.h}), (std::array<uint16_t, 4>{10, 20, 300, 100}));
    EXPECT_EQ(kutu.oge_rengi, (std::array<uint8_t, 4>{0, 0, 0, 200}));

    const auto& ad = s->ogeler[1];
    EXPECT_EQ(std::get<oge_turu::Metin>(ad.oge_turu).kaynak, (MetinKaynagi{MetinKaynagi::EvAdi, ""}));
    EXPECT_EQ(ad.yazi_boyutu, 60);
    EXPECT_EQ(ad.yazi_hizasi, Hiza::Orta);

    EXPECT_TRUE(std::holds_alternative<oge_turu::Logo>(s->ogeler[2].oge_turu));
    EXPECT_EQ(s->ogeler[2].oge_rengi, (std::array<uint8_t, 4>{1, 2, 3, 4}));

    const auto& sabit = s->ogeler[3];
    EXPECT_EQ(std::get<oge_turu::Metin>(sabit.oge_turu).kaynak.sabit, "Canlı · İstanbul");
    EXPECT_EQ(sabit.yazi_boyutu, 60);
    EXPECT_EQ(sabit.yazi_hizasi, Hiza::Sag);
    EXPECT_EQ(sabit.oge_rengi, (std::array<uint8_t, 4>{255, 255, 10, 0}));
}

TEST(Sablon, EskiUzantiVeSonSatirSonuOlmadan) {
    auto s = Sablon::ayristir("vesktema\t1\tEski\t0");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sablon_adi, "Eski");
    EXPECT_FALSE(s->yerlesik_skorbordu_gizle);
    EXPECT_TRUE(s->ogeler.empty());
    EXPECT_TRUE(Sablon::ayristir("vavudevitema\t1\tA\t0\noge\t0\t0\t10\t10\t0,0,0,0\tlogo"));
}

TEST(Sablon, HerCanliAnahtarOkunur) {
    const std::pair<const char*, MetinKaynagi::Tur> anahtarlar[] = {
        {"ev-ad", MetinKaynagi::EvAdi},           {"dep-ad", MetinKaynagi::DeplasmanAdi},
        {"ev-skor", MetinKaynagi::EvSkoru},       {"dep-skor", MetinKaynagi::DeplasmanSkoru},
        {"dakika", MetinKaynagi::DakikaYazisi},   {"devre", MetinKaynagi::DevreYazisi},
        {"altbant-ad", MetinKaynagi::AltbantAdi}, {"altbant-unvan", MetinKaynagi::AltbantUnvani},
        {"duyuru", MetinKaynagi::DuyuruYazisi},
    };
    for (const auto& [anahtar, tur] : anahtarlar) {
        const auto o = tek_oge(std::string("oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t40\tsol\t") + anahtar + "\n");
        EXPECT_EQ(std::get<oge_turu::Metin>(o.oge_turu).kaynak, (MetinKaynagi{tur, ""})) << anahtar;
    }
}

// Values accepted by the reader but outside the element rules are normalised on reading.
TEST(Sablon, OkurkenSinirlanir) {
    struct Durum {
        const char* ad;
        std::string satir;
        std::array<uint16_t, 5> beklenen;  // x, y, w, h, size
    };
    const Durum durumlar[] = {
        {"size 300 -> 200", "oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t300\tsol\tduyuru\n", {0, 0, 100, 100, 200}},
        {"size 5 -> 15", "oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t5\tsol\tduyuru\n", {0, 0, 100, 100, 15}},
        {"width 5 -> 10", "oge\t0\t0\t5\t100\t0,0,0,255\tmetin\t40\tsol\tduyuru\n", {0, 0, 10, 100, 40}},
        {"width 0 -> 10", "oge\t0\t0\t0\t0\t0,0,0,255\tmetin\t40\tsol\tduyuru\n", {0, 0, 10, 10, 40}},
        {"x 995 w 100 -> x 900", "oge\t995\t0\t100\t100\t0,0,0,255\tmetin\t40\tsol\tduyuru\n", {900, 0, 100, 100, 40}},
        {"x 1000 -> 1000 - w", "oge\t1000\t1000\t250\t40\t0,0,0,255\tmetin\t40\tsol\tduyuru\n", {750, 960, 250, 40, 40}},
        {"leading zeros and plus", "oge\t+60\t060\t0000100\t+0100\t0,0,0,255\tmetin\t40\tsol\tduyuru\n",
         {60, 60, 100, 100, 40}},
    };
    for (const auto& d : durumlar) {
        const auto o = tek_oge(d.satir);
        EXPECT_EQ((std::array<uint16_t, 5>{o.x, o.y, o.w, o.h, o.yazi_boyutu}), d.beklenen) << d.ad;
    }
    // A box's rounding and colour are kept as written.
    const auto kutu = tek_oge("oge\t0\t0\t100\t100\t9,8,7,6\tkutu\t1000\n");
    EXPECT_EQ(std::get<oge_turu::Kutu>(kutu.oge_turu).yuvarlama, 1000);
}

TEST(Sablon, SabitMetinTemizlenir) {
    struct Durum {
        const char* ad;
        std::string yazi;
        std::string beklenen;
    };
    const Durum durumlar[] = {
        {"empty", "", ""},
        {"100 characters -> 80", tekrarla("ğ", 100), tekrarla("ğ", 80)},
        {"control characters dropped", "A\x01" "B\x7f" "C\xc2\x85" "D\xc2\x9f" "E", "ABCDE"},
        {"80 kept after dropping", "\x02" + tekrarla("x", 85), tekrarla("x", 80)},
        {"colon and spaces kept", " a: b ", " a: b "},
    };
    for (const auto& d : durumlar) {
        const auto o = tek_oge("oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t40\tsol\tsabit:" + d.yazi + "\n");
        EXPECT_EQ(std::get<oge_turu::Metin>(o.oge_turu).kaynak.sabit, d.beklenen) << d.ad;
    }
}

TEST(Sablon, YirmiDortOgeOkunurYirmiBesReddedilir) {
    const std::string satir = "oge\t0\t0\t100\t100\t0,0,0,255\tlogo\n";
    auto s = Sablon::ayristir(kBaslik + tekrarla(satir, 24));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ogeler.size(), 24u);
    auto r = Sablon::ayristir(kBaslik + tekrarla(satir, 25));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().kod, SablonHatasi::Okunamadi);
}

TEST(Sablon, KuralDisiDosyaButunuyleReddedilir) {
    const std::string iyi = "oge\t0\t0\t100\t100\t0,0,0,255\t";
    struct Durum {
        const char* ad;
        std::string dosya;
    };
    const Durum durumlar[] = {
        {"empty", ""},
        {"byte-order mark", "\xEF\xBB\xBF" + kBaslik},
        {"not UTF-8", "vavudevitema\t1\tA\xff\t0\n"},
        {"header with five fields", "vavudevitema\t1\tA\t0\t\n"},
        {"header with three fields", "vavudevitema\t1\tA\n"},
        {"version 01", "vavudevitema\t01\tA\t0\n"},
        {"version 2", "vavudevitema\t2\tA\t0\n"},
        {"magic word in capitals", "Vavudevitema\t1\tA\t0\n"},
        {"flag 2", "vavudevitema\t1\tA\t2\n"},
        {"flag with a space", "vavudevitema\t1\tA\t1 \n"},
        {"empty name", "vavudevitema\t1\t   \t0\n"},
        {"name of 41 characters", "vavudevitema\t1\t" + tekrarla("ş", 41) + "\t0\n"},
        {"name beginning with a dot", "vavudevitema\t1\t.gizli\t0\n"},
        {"name with a colon", "vavudevitema\t1\tA:B\t0\n"},
        {"name with a slash", "vavudevitema\t1\t../A\t0\n"},
        {"name with a backslash", "vavudevitema\t1\tA\\B\t0\n"},
        {"name with a control character", "vavudevitema\t1\tA\x1b" "B\t0\n"},
        {"number with a space before", kBaslik + "oge\t 0\t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"number with a space after", kBaslik + "oge\t0 \t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"minus zero", kBaslik + "oge\t-0\t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"empty number", kBaslik + "oge\t\t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"plus alone", kBaslik + "oge\t+\t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"two pluses", kBaslik + "oge\t++1\t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"x 1001", kBaslik + "oge\t1001\t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"h beyond 16 bits", kBaslik + "oge\t0\t0\t100\t65537\t0,0,0,255\tlogo\n"},
        {"three colour parts", kBaslik + "oge\t0\t0\t100\t100\t0,0,0\tlogo\n"},
        {"five colour parts", kBaslik + "oge\t0\t0\t100\t100\t0,0,0,0,0\tlogo\n"},
        {"empty colour part", kBaslik + "oge\t0\t0\t100\t100\t0,,0,0\tlogo\n"},
        {"colour part 256", kBaslik + "oge\t0\t0\t100\t100\t0,0,256,0\tlogo\n"},
        {"colour with a space", kBaslik + "oge\t0\t0\t100\t100\t0, 0,0,0\tlogo\n"},
        {"six fields", kBaslik + "oge\t0\t0\t100\t100\t0,0,0,255\n"},
        {"not an element", kBaslik + "OGE\t0\t0\t100\t100\t0,0,0,255\tlogo\n"},
        {"line of only spaces", kBaslik + "   \n"},
        {"kind in capitals", kBaslik + iyi + "Logo\n"},
        {"unknown kind", kBaslik + iyi + "resim\n"},
        {"logo with eight fields", kBaslik + iyi + "logo\t0\n"},
        {"box without rounding", kBaslik + iyi + "kutu\n"},
        {"box rounding 1001", kBaslik + iyi + "kutu\t1001\n"},
        {"box with nine fields", kBaslik + iyi + "kutu\t0\t0\n"},
        {"text with nine fields", kBaslik + iyi + "metin\t40\tsol\n"},
        {"text with eleven fields", kBaslik + iyi + "metin\t40\tsol\tduyuru\t\n"},
        {"text size 1001", kBaslik + iyi + "metin\t1001\tsol\tduyuru\n"},
        {"alignment word", kBaslik + iyi + "metin\t40\tleft\tduyuru\n"},
        {"alignment in capitals", kBaslik + iyi + "metin\t40\tSol\tduyuru\n"},
        {"unknown live key", kBaslik + iyi + "metin\t40\tsol\tskor\n"},
        {"live key with a space", kBaslik + iyi + "metin\t40\tsol\tduyuru \n"},
        {"fixed prefix in capitals", kBaslik + iyi + "metin\t40\tsol\tSabit:x\n"},
        {"last line ends in CR", kBaslik + iyi + "logo\r"},
        {"bad line after good ones", kBaslik + iyi + "logo\n" + iyi + "kutu\t5\n" + iyi + "bilinmez\n"},
    };
    for (const auto& d : durumlar) {
        auto s = Sablon::ayristir(d.dosya);
        ASSERT_FALSE(s) << d.ad;
        EXPECT_EQ(s.hata().kod, SablonHatasi::Okunamadi) << d.ad;
    }
}

TEST(Sablon, AdDogrulama) {
    struct Durum {
        std::string ad;
        std::optional<std::string> sonuc;
        SablonHatasi::Kod hata = SablonHatasi::GecersizAd;
    };
    const Durum durumlar[] = {
        {"Maç", "Maç"},
        {"\u00a0 İkinci yarı\u3000\t", "İkinci yarı"},
        {tekrarla("ı", 40), tekrarla("ı", 40)},
        {"a.b", "a.b"},
        {"", std::nullopt, SablonHatasi::AdYok},
        {" \u2003 ", std::nullopt, SablonHatasi::AdYok},
        {tekrarla("ı", 41), std::nullopt},
        {".", std::nullopt},
        {"  .a", std::nullopt},
        {"a/b", std::nullopt},
        {"a\\b", std::nullopt},
        {"C:", std::nullopt},
        {"a\u0085b", std::nullopt},
        {"a\x7f" "b", std::nullopt},
    };
    for (const auto& d : durumlar) {
        auto r = sablon_adini_dogrula(d.ad);
        if (d.sonuc) {
            ASSERT_TRUE(r) << d.ad;
            EXPECT_EQ(*r, *d.sonuc);
        } else {
            ASSERT_FALSE(r) << d.ad;
            EXPECT_EQ(r.hata().kod, d.hata) << d.ad;
        }
    }
}

TEST(Sablon, OgeEklemeSinirdaDurur) {
    Sablon s;
    SablonOgesi o;
    o.oge_turu = oge_turu::Metin{MetinKaynagi{MetinKaynagi::Sabit, "a\tb"}};
    o.x = 990;
    o.w = 0;
    o.yazi_boyutu = 1000;
    auto i = s.oge_ekle(o);
    ASSERT_TRUE(i);
    EXPECT_EQ(*i, 0u);
    EXPECT_EQ(s.ogeler[0].w, 10);
    EXPECT_EQ(s.ogeler[0].x, 990);
    EXPECT_EQ(s.ogeler[0].yazi_boyutu, 200);
    EXPECT_EQ(std::get<oge_turu::Metin>(s.ogeler[0].oge_turu).kaynak.sabit, "ab");
    for (size_t k = 1; k < kSablonOgeSiniri; ++k) ASSERT_TRUE(s.oge_ekle(SablonOgesi{}));
    const Sablon dolu = s;
    auto r = s.oge_ekle(SablonOgesi{});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().kod, SablonHatasi::CokFazlaOge);
    EXPECT_EQ(s, dolu);
    EXPECT_EQ(SablonHatasi::metin(SablonHatasi::CokFazlaOge), "Bir şablonda en çok 24 öğe olabilir.");
}

namespace {

std::string dosyayi_oku(const std::filesystem::path& yol) {
    auto d = dosya::oku(yol);
    EXPECT_TRUE(d) << yol;
    return d ? *d : std::string{};
}

std::vector<std::string> klasordekiler(const std::filesystem::path& klasor) {
    std::vector<std::string> adlar;
    for (const auto& g : std::filesystem::directory_iterator(klasor)) adlar.push_back(g.path().filename().string());
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

Sablon sabit_metinli(std::string ad, size_t oge_sayisi) {
    Sablon s;
    s.sablon_adi = std::move(ad);
    for (size_t i = 0; i < oge_sayisi; ++i) {
        SablonOgesi o;
        o.oge_turu = oge_turu::Metin{MetinKaynagi{MetinKaynagi::Sabit, tekrarla("ş", 80)}};
        EXPECT_TRUE(s.oge_ekle(o));
    }
    return s;
}

}  // namespace

// What the reader accepts, written, read and written again, is the same file byte for byte, and
// reading it gives back the same template.
TEST(SablonYazici, YazilanDosyaAynenGeriOkunur) {
    std::vector<std::string> dosyalar = {
        kTamDosya,
        "vesktema\t1\tEski\t0",
        "vavudevitema\t1\tA\t0\noge\t0\t0\t10\t10\t0,0,0,0\tlogo",
        kBaslik + tekrarla("oge\t0\t0\t100\t100\t0,0,0,255\tlogo\n", 24),
        kBaslik + "oge\t995\t0\t5\t100\t0,0,0,255\tmetin\t300\tsol\tduyuru\n",
        kBaslik + "oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t40\tsol\tsabit:\n",
        kBaslik + "oge\t0\t0\t100\t100\t9,8,7,6\tkutu\t1000\n",
        "vavudevitema\t1\t" + tekrarla("ı", 40) + "\t1\n" + "oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t40\tsol\tsabit:" +
            tekrarla("ğ", 100) + "\n",
    };
    for (const char* anahtar :
         {"ev-ad", "dep-ad", "ev-skor", "dep-skor", "dakika", "devre", "altbant-ad", "altbant-unvan", "duyuru"})
        dosyalar.push_back(kBaslik + "oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t40\torta\t" + anahtar + "\n");

    sinama::GeciciKlasor k;
    for (const auto& d : dosyalar) {
        auto ilk = Sablon::ayristir(d);
        ASSERT_TRUE(ilk) << d;
        ASSERT_TRUE(Sablon::yaz(k.yol(), *ilk)) << d;
        const auto yol = k / (ilk->sablon_adi + ".vavudevitema");
        const std::string yazilan = dosyayi_oku(yol);
        auto ikinci = Sablon::ayristir(yazilan);
        ASSERT_TRUE(ikinci) << yazilan;
        EXPECT_EQ(*ikinci, *ilk) << d;
        ASSERT_TRUE(Sablon::yaz(k.yol(), *ikinci));
        EXPECT_EQ(dosyayi_oku(yol), yazilan) << d;
    }
}

TEST(SablonYazici, DosyaMetni) {
    auto s = Sablon::ayristir(kTamDosya);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->metin(),
              "vavudevitema\t1\tDerbi Şablonu\t1\n"
              "oge\t10\t20\t300\t100\t0,0,0,200\tkutu\t250\n"
              "oge\t15\t25\t200\t80\t255,255,255,255\tmetin\t60\torta\tev-ad\n"
              "oge\t700\t20\t120\t90\t1,2,3,4\tlogo\n"
              "oge\t0\t900\t1000\t100\t255,255,10,0\tmetin\t60\tsag\tsabit:Canlı · İstanbul\n");
    // Normalised values are what is stored: size 300 comes back as 200.
    auto b = Sablon::ayristir(kBaslik + "oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t300\tsol\tduyuru\n");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->metin(), kBaslik + "oge\t0\t0\t100\t100\t0,0,0,255\tmetin\t200\tsol\tduyuru\n");
}

TEST(SablonYazici, KlasorKurulurEskiUzantiSilinir) {
    sinama::GeciciKlasor k;
    const auto klasor = k / "uygulama" / "sablonlar";
    auto s = Sablon::ayristir(kBaslik);
    ASSERT_TRUE(s);
    ASSERT_TRUE(Sablon::yaz(klasor, *s));
    EXPECT_EQ(klasordekiler(klasor), (std::vector<std::string>{"Maç.vavudevitema"}));

    std::ofstream(klasor / "Maç.vesktema") << "vesktema\t1\tMaç\t0\n";
    std::ofstream(klasor / "Başka.vesktema") << "vesktema\t1\tBaşka\t0\n";
    s->yerlesik_skorbordu_gizle = true;
    ASSERT_TRUE(Sablon::yaz(klasor, *s));
    EXPECT_EQ(klasordekiler(klasor), (std::vector<std::string>{"Başka.vesktema", "Maç.vavudevitema"}));
    EXPECT_EQ(dosyayi_oku(klasor / "Maç.vavudevitema"), "vavudevitema\t1\tMaç\t1\n");
}

TEST(SablonYazici, KurallaraUymayanAdYolaDonusmez) {
    sinama::GeciciKlasor k;
    const auto klasor = k / "sablonlar";
    std::filesystem::create_directories(klasor);
    const std::vector<std::string> adlar = {"..", "../x", ".a", "a/b", "a\\b", "a:b", "", " a", tekrarla("x", 41),
                                            std::string("a\0b", 3)};
    for (const std::string& ad : adlar) {
        auto r = Sablon::yaz(klasor, sabit_metinli(ad, 1));
        ASSERT_FALSE(r) << ad;
        EXPECT_EQ(r.hata(), SablonHatasi::metin(ad.empty() ? SablonHatasi::AdYok : SablonHatasi::GecersizAd)) << ad;
    }
    EXPECT_TRUE(klasordekiler(k.yol()) == std::vector<std::string>{"sablonlar"});
    EXPECT_TRUE(klasordekiler(klasor).empty());
    // Forty characters of four bytes each are a valid name.
    const std::string uzun = tekrarla("\U0001F600", 40);
    ASSERT_TRUE(Sablon::yaz(klasor, sabit_metinli(uzun, 1)));
    EXPECT_TRUE(std::filesystem::exists(klasor / (uzun + ".vavudevitema")));
}

TEST(SablonYazici, KlasorKurulamazsaHataMetniDoner) {
    sinama::GeciciKlasor k;
    std::ofstream(k / "dosya") << "x";
    auto r = Sablon::yaz(k / "dosya" / "sablonlar", sabit_metinli("Maç", 1));
    ASSERT_FALSE(r);
    EXPECT_FALSE(r.hata().empty());
}

// A write cut off part-way (the file size limit of a child process) leaves the previous file and
// the older-extension file as they were, and no temporary file behind.
TEST(SablonYazici, YarimKalanYazmaEskiDosyayiKorur) {
    sinama::GeciciKlasor k;
    const auto klasor = k / "sablonlar";
    ASSERT_TRUE(Sablon::yaz(klasor, sabit_metinli("Maç", 1)));
    const std::string onceki = dosyayi_oku(klasor / "Maç.vavudevitema");
    std::ofstream(klasor / "Maç.vesktema") << "vesktema\t1\tMaç\t0\n";

    const Sablon buyuk = sabit_metinli("Maç", 24);
    ASSERT_GT(buyuk.metin().size(), 4096u);
    const pid_t cocuk = fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing
        const rlimit sinir{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &sinir) != 0) _exit(3);
        auto r = Sablon::yaz(klasor, buyuk);
        _exit(r ? 0 : (r.hata().empty() ? 4 : 1));
    }
    int durum = 0;
    ASSERT_EQ(waitpid(cocuk, &durum, 0), cocuk);
    ASSERT_TRUE(WIFEXITED(durum));
    EXPECT_EQ(WEXITSTATUS(durum), 1);
    EXPECT_EQ(dosyayi_oku(klasor / "Maç.vavudevitema"), onceki);
    EXPECT_EQ(dosyayi_oku(klasor / "Maç.vesktema"), "vesktema\t1\tMaç\t0\n");
    EXPECT_EQ(klasordekiler(klasor), (std::vector<std::string>{"Maç.vavudevitema", "Maç.vesktema"}));
}
