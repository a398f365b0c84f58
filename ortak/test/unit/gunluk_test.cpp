#include "ortak/gunluk.h"
#include "ortak/gunluk_sinamasi.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include "ortak/dosya.h"
#include "ortak/is_parcacigi.h"
#include "sinama/sinama.h"

namespace fs = std::filesystem;

namespace {

struct MaskeDurumu {
    const char* ad;
    std::string girdi;
    std::string beklenen;
};

TEST(GunlukMaskeleme, Tablo) {
    const std::vector<MaskeDurumu> durumlar = {
        {"uc parcali rtmp", "bağlan rtmp://a.rtmp.youtube.com/live2/abcd-1234 tamam",
         "bağlan rtmp://a.rtmp.youtube.com/live2/••• tamam"},
        {"dort parcali rtmps tek gizli", "rtmps://live.example.com:443/app/anahtar/ek",
         "rtmps://live.example.com:443/app/•••"},
        {"yalniz sunucu ve uygulama", "rtmp://sunucu/app", "rtmp://sunucu/app"},
        {"bos ucuncu parca", "rtmp://sunucu/app/ sonra", "rtmp://sunucu/app/ sonra"},
        {"buyuk harfli sema da gizlenir", "RTMP://sunucu/app/gizli1 Rtmps://s/a/gizli2",
         "RTMP://sunucu/app/••• Rtmps://s/a/•••"},
        {"parantez ve tirnak", "(rtmp://h/a/k1) \"rtmp://h/a/k2\" 'rtmp://h/a/k3' «rtmp://h/a/k4»",
         "(rtmp://h/a/•••) \"rtmp://h/a/•••\" 'rtmp://h/a/•••' «rtmp://h/a/•••»"},
        {"unicode bosluk adresi bitirir", "rtmp://h/a/k\u00a0sonra", "rtmp://h/a/•••\u00a0sonra"},
        {"srt sorgusu", "srt://h:9000?streamid=kimlik&passphrase=cokgizliparola&latency=200",
         "srt://h:9000?streamid=•••&passphrase=•••&latency=200"},
        {"buyuk harfli anahtarlar", "PassPhrase=abc STREAMID=def", "PassPhrase=••• STREAMID=•••"},
        {"bos deger", "passphrase=&x passphrase= passphrase=", "passphrase=&x passphrase= passphrase="},
        {"uzun kelime icindeki key", "apikey=zzz streamkey=yyy", "apikey=••• streamkey=•••"},
        {"ek anahtarlar", "?token=t1&secret=s1&auth=a1&password=p1",
         "?token=•••&secret=•••&auth=•••&password=•••"},
        {"adresteki parola", "https://kullanici:parola123@ornek.com/yol",
         "https://kullanici:•••@ornek.com/yol"},
        {"rtmp adresindeki parola", "rtmp://ali:gizli@h/app/anahtar", "rtmp://ali:•••@h/app/•••"},
        {"kullanici adi tek basina kalir", "https://ali@ornek.com/", "https://ali@ornek.com/"},
        {"satir sonlari", "bir\r\niki\nuc\rdort", "bir |  | iki | uc | dort"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(gunluk::maskele(d.girdi), d.beklenen) << d.ad;
}

class GunlukDosyasi : public ::testing::Test {
protected:
    sinama::GeciciKlasor gecici;
    sinama::OrtamDegistir ortam{{{"XDG_STATE_HOME", (gecici.yol() / "durum").string()},
                                 {"HOME", (gecici.yol() / "ev").string()}}};
    fs::path klasor() const { return gecici.yol() / "durum" / "Vavudevi" / "Logs"; }
    fs::path dosya() const { return klasor() / "vavudevi.log"; }
    std::string oku(const fs::path& p) const {
        auto s = dosya::oku(p);
        return s ? *s : std::string();
    }
};

TEST_F(GunlukDosyasi, SatirBicimiIzinlerVeSeviyeler) {
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "açıldı · sınama");
    gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt", "uyarı");
    gunluk::yaz(GunlukSeviyesi::Hata, "yayın", "bir\r\niki");
    struct stat st{};
    ASSERT_EQ(::stat(dosya().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(klasor().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const std::string icerik = oku(dosya());
    const std::regex bicim(
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d BİLGİ uygulama: açıldı · sınama\n"
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UYARI kayıt: uyarı\n"
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d HATA  yayın: bir \\|  \\| iki\n");
    EXPECT_TRUE(std::regex_match(icerik, bicim)) << icerik;
    EXPECT_STREQ(gunluk::dosya_yolu(), dosya().c_str());
}

TEST_F(GunlukDosyasi, DosyadaSirKalmaz) {
    const std::vector<std::string> sirlar = {"anahtar-9f8e7d", "parola-cok-gizli", "kimlik-5544", "belirtec-77"};
    gunluk::yaz(GunlukSeviyesi::Hata, "yayın",
                "RTMPS://live.ornek.com/app/anahtar-9f8e7d koptu; srt://h:1?streamid=kimlik-5544&PASSPHRASE="
                "parola-cok-gizli https://u:parola-cok-gizli@h/?token=belirtec-77");
    const std::string icerik = oku(dosya());
    ASSERT_FALSE(icerik.empty());
    for (const auto& s : sirlar) EXPECT_EQ(icerik.find(s), std::string::npos) << s;
}

TEST_F(GunlukDosyasi, DonusTamSinirda) {
    // The first line's length is measured, then the file is filled so that the same line ends it
    // at exactly 2 MiB; one byte more moves the filler to the backup.
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "ölçü");
    const size_t L = oku(dosya()).size();
    ASSERT_GT(L, 0u);
    constexpr size_t kSinir = 2'097'152;

    ASSERT_TRUE(dosya::atomik_yaz(dosya(), std::string(kSinir - L, 'x')));
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "ölçü");
    EXPECT_EQ(fs::file_size(dosya()), kSinir);
    EXPECT_FALSE(fs::exists(klasor() / "vavudevi.1.log"));

    ASSERT_TRUE(dosya::atomik_yaz(dosya(), std::string(kSinir - L + 1, 'y')));
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "ölçü");
    EXPECT_EQ(fs::file_size(dosya()), L);
    EXPECT_EQ(fs::file_size(klasor() / "vavudevi.1.log"), kSinir - L + 1);
}

TEST_F(GunlukDosyasi, IkiMibdenUzunSatirBosDosyayiDaDondurur) {
    fs::create_directories(klasor());
    ASSERT_TRUE(dosya::atomik_yaz(dosya(), ""));
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", std::string(2'200'000, 'z'));
    EXPECT_TRUE(fs::exists(klasor() / "vavudevi.1.log"));
    EXPECT_EQ(fs::file_size(klasor() / "vavudevi.1.log"), 0u);
    EXPECT_GT(fs::file_size(dosya()), 2'200'000u);
}

TEST_F(GunlukDosyasi, YalnizVeskVarsaOrayaYazar) {
    fs::create_directories(gecici.yol() / "durum" / "Vesk");
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "eski klasör");
    EXPECT_TRUE(fs::exists(gecici.yol() / "durum" / "Vesk" / "Logs" / "vavudevi.log"));
    EXPECT_FALSE(fs::exists(gecici.yol() / "durum" / "Vavudevi"));
}

TEST_F(GunlukDosyasi, GoreliXdgYoksayilirEvKullanilir) {
    sinama::OrtamDegistir o{{{"XDG_STATE_HOME", "goreli/yol"}}};
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "ev");
    EXPECT_TRUE(fs::exists(gecici.yol() / "ev" / ".local" / "state" / "Vavudevi" / "Logs" / "vavudevi.log"));
}

TEST_F(GunlukDosyasi, EvVeXdgYoksaHicbirSeyYazilmaz) {
    sinama::OrtamDegistir o{{{"XDG_STATE_HOME", std::nullopt}, {"HOME", std::nullopt}}};
    EXPECT_FALSE(gunluk::klasor().has_value());
    gunluk::yaz(GunlukSeviyesi::Hata, "uygulama", "kaybolur");
    EXPECT_TRUE(fs::is_empty(gecici.yol()));
}

// A clock that moves one whole span on at every reading: no source ever passes its pace.
int64_t aralikla_ilerleyen_saat() {
    static std::atomic<int64_t> t{0};
    return t += gunluk::kKaynakSuresiNs;
}

// A clock the test moves by hand.
std::atomic<int64_t> g_elle_saat{0};
int64_t elle_saat() { return g_elle_saat.load(); }

struct SaatKoru {
    explicit SaatKoru(int64_t (*saat)()) { gunluk::sinama_saati_koy(saat); }
    ~SaatKoru() { gunluk::sinama_saati_koy(nullptr); }
};

std::vector<std::string> satirlar(const std::string& icerik) {
    std::vector<std::string> v;
    std::istringstream f(icerik);
    for (std::string s; std::getline(f, s);) v.push_back(s);
    return v;
}

size_t say(const std::vector<std::string>& v, const std::string& parca) {
    return size_t(std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.find(parca) != std::string::npos; }));
}

// One writer floods while another writes now and then: the flood's first lines of each span are
// written and the rest counted; the quiet writer loses nothing; once the span is over, one line
// gives the count and how long the left-out lines kept coming, at the highest level among them.
// A flood that stops has its count written by the next line of anyone.
TEST_F(GunlukDosyasi, SelKaynagininFazlasiSayilirSessizKaynakYazilir) {
    SaatKoru saat(&elle_saat);
    constexpr int64_t sn = 1'000'000'000;
    g_elle_saat = 1000 * sn;
    const auto sel = [](int n, GunlukSeviyesi seviye) {
        for (int i = 0; i < n; ++i) gunluk::yaz(seviye, "ffmpeg", "error while decoding MB " + std::to_string(i));
    };
    const auto sakin = [](const std::string& m) { gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", m); };

    sel(600, GunlukSeviyesi::Uyari);
    sakin("sakin 1");
    g_elle_saat += 2 * sn;
    sel(400, GunlukSeviyesi::Hata);
    sakin("sakin 2");
    g_elle_saat += sn + sn / 2;
    sel(10, GunlukSeviyesi::Uyari);
    auto v = satirlar(oku(dosya()));
    EXPECT_EQ(say(v, "ffmpeg: error while decoding"), gunluk::kKaynakSatirSiniri);
    EXPECT_EQ(say(v, "satır daha yazılmadı"), 0u) << "the span is not over";
    EXPECT_EQ(say(v, "uygulama: sakin"), 2u);

    // The span is over: the count of the 1000 left out, over the 3.5 s they kept coming, then the line.
    g_elle_saat += 2 * sn;
    sel(1, GunlukSeviyesi::Uyari);
    v = satirlar(oku(dosya()));
    ASSERT_EQ(v.size(), gunluk::kKaynakSatirSiniri + 2 + 2);
    EXPECT_NE(v[v.size() - 2].find(" HATA  ffmpeg: 1000 satır daha yazılmadı: aynı yerden 3.5 sn içinde geldi"),
              std::string::npos)
        << v[v.size() - 2];
    EXPECT_NE(v.back().find("ffmpeg: error while decoding MB 0"), std::string::npos) << v.back();

    // It floods again in the new span (9 more written, 16 counted) and stops; the next line of
    // another writer, once that span is over, brings its count first.
    sel(25, GunlukSeviyesi::Uyari);
    g_elle_saat += 6 * sn;
    sakin("sakin 3");
    v = satirlar(oku(dosya()));
    ASSERT_GE(v.size(), 2u);
    EXPECT_NE(v[v.size() - 2].find(" UYARI ffmpeg: 16 satır daha yazılmadı: aynı yerden 0.0 sn içinde geldi"),
              std::string::npos)
        << v[v.size() - 2];
    EXPECT_NE(v.back().find("uygulama: sakin 3"), std::string::npos);
    EXPECT_EQ(say(v, "satır daha yazılmadı"), 2u);
    EXPECT_EQ(say(v, "ffmpeg: error while decoding"), 2 * gunluk::kKaynakSatirSiniri);
}

// The program ends inside a flood's span: at the log's shutdown the count of what it left out is
// written, for each place that has one, and once; a place that left nothing out adds no line, and
// the log goes on writing after it.
TEST_F(GunlukDosyasi, KapanistaSayilanlarYazilir) {
    SaatKoru saat(&elle_saat);
    constexpr int64_t sn = 1'000'000'000;
    g_elle_saat = 2000 * sn;
    gunluk::bekleyenleri_yaz();  // nothing held back: nothing written
    EXPECT_FALSE(fs::exists(dosya()));

    for (int i = 0; i < 15; ++i) gunluk::yaz(GunlukSeviyesi::Uyari, "maç", "kapanırken " + std::to_string(i));
    for (int i = 0; i < 12; ++i) gunluk::yaz(GunlukSeviyesi::Hata, "ffmpeg", "error " + std::to_string(i));
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "düzgün kapandı");
    g_elle_saat += sn;
    auto v = satirlar(oku(dosya()));
    EXPECT_EQ(say(v, "satır daha yazılmadı"), 0u) << "the spans are not over";

    gunluk::bekleyenleri_yaz();
    v = satirlar(oku(dosya()));
    ASSERT_EQ(v.size(), 2 * gunluk::kKaynakSatirSiniri + 1 + 2);
    EXPECT_EQ(say(v, " UYARI maç: 5 satır daha yazılmadı: aynı yerden"), 1u);
    EXPECT_EQ(say(v, " HATA  ffmpeg: 2 satır daha yazılmadı: aynı yerden"), 1u);
    EXPECT_EQ(say(v, "uygulama: 0 satır"), 0u);

    gunluk::bekleyenleri_yaz();
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "sonra");
    v = satirlar(oku(dosya()));
    EXPECT_EQ(say(v, "satır daha yazılmadı"), 2u);
    EXPECT_NE(v.back().find("uygulama: sonra"), std::string::npos);
}

TEST_F(GunlukDosyasi, IsParcaciklariSatirlariKaristirmaz) {
    // Many writers across a rotation: every line in both files is whole. The clock lets every
    // line through, so that the files fill.
    SaatKoru saat(&aralikla_ilerleyen_saat);
    constexpr int kIs = 6, kSatir = 400;
    const std::string dolgu(900, 'd');
    {
        std::vector<is_parcacigi::IsParcacigi> isler;
        for (int i = 0; i < kIs; ++i)
            isler.push_back(is_parcacigi::baslat("gunluk-" + std::to_string(i), [i, &dolgu] {
                for (int k = 0; k < kSatir; ++k)
                    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "i" + std::to_string(i) + " " + dolgu);
            }));
    }
    const std::regex satir("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d BİLGİ uygulama: i\\d d{900}");
    size_t toplam = 0;
    for (const auto& p : {dosya(), klasor() / "vavudevi.1.log"}) {
        std::ifstream f(p);
        std::string s;
        while (std::getline(f, s)) {
            ++toplam;
            ASSERT_TRUE(std::regex_match(s, satir)) << s.substr(0, 80);
        }
    }
    EXPECT_GT(toplam, 0u);
    EXPECT_TRUE(fs::exists(klasor() / "vavudevi.1.log"));  // 6*400*~950 bytes passes 2 MiB
}

TEST(GunlukYerelZaman, SinirlarVeBilinenAn) {
    sinama::OrtamDegistir o{{{"TZ", "UTC"}}};
    tzset();
    auto z = gunluk::yerel_zaman(1'700'000'000);  // 2023-11-14 22:13:20 UTC
    ASSERT_TRUE(z);
    EXPECT_EQ(z->yil, 2023u);
    EXPECT_EQ(z->ay, 11u);
    EXPECT_EQ(z->gun, 14u);
    EXPECT_EQ(z->saat, 22u);
    EXPECT_EQ(z->dakika, 13u);
    EXPECT_EQ(z->saniye, 20u);
    auto sifir = gunluk::yerel_zaman(0);
    ASSERT_TRUE(sifir);
    EXPECT_EQ(sifir->yil, 1970u);
    auto en_eski = gunluk::yerel_zaman(-11'644'473'600);
    ASSERT_TRUE(en_eski);
    EXPECT_EQ(en_eski->yil, 1601u);
    EXPECT_FALSE(gunluk::yerel_zaman(-11'644'473'601));
    EXPECT_FALSE(gunluk::yerel_zaman(INT64_MAX));
    EXPECT_FALSE(gunluk::yerel_zaman(922'337'203'685));  // the multiplication overflows
}

}  // namespace
