// The program's entry seen from outside: modes, exit codes and the exact texts on standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "sinama/sinama.h"

namespace {

struct Calisma {
    sinama::CocukSonucu sonuc;
    std::string gunluk;  // the whole log file, empty when none was written
    bool gunluk_klasoru_var = false;
};

// Runs the program with its folders inside a private temporary folder.
Calisma calistir(const std::vector<std::string>& argumanlar, bool calisma_klasoru = true,
                 const std::string& program = sinama::program_yolu(),
                 const std::filesystem::path* kilit_klasoru = nullptr) {
    sinama::GeciciKlasor k;
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), argumanlar.begin(), argumanlar.end());
    std::map<std::string, std::optional<std::string>> ortam{
        {"XDG_STATE_HOME", k.yol().string()},
        {"XDG_DATA_HOME", (k / "veri").string()},
        {"HOME", (k / "ev").string()},
        {"XDG_RUNTIME_DIR", !calisma_klasoru ? std::nullopt
                            : std::optional<std::string>((kilit_klasoru ? *kilit_klasoru : k.yol()).string())},
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"LD_PRELOAD", std::nullopt},
    };
    Calisma c;
    c.sonuc = sinama::calistir(argv, ortam, 60);
    auto klasor = k / "Vavudevi";
    c.gunluk_klasoru_var = std::filesystem::exists(klasor);
    std::ifstream f(klasor / "Logs" / "vavudevi.log");
    std::stringstream ss;
    ss << f.rdbuf();
    c.gunluk = ss.str();
    return c;
}

struct RetDurumu {
    std::vector<std::string> argumanlar;
    std::string hata;
};

TEST(Giris, RedlerUcIleBiterVeGunlukYazmaz) {
    const std::vector<RetDurumu> durumlar = {
        {{"--kamera"}, "HATA: --sure, --kamera, --kalite ve --ses-tonu yalnız bir sınama bayrağıyla kullanılır\n"},
        {{"--kart-yokla", "5", "x"}, "HATA: tanınmayan bayrak: --kart-yokla\n"},
        {{"--kart-yokla", "-12", "0"}, "HATA: tanınmayan bayrak: --kart-yokla\n"},
        {{"--baglanti-sinamasi="}, "HATA: --baglanti-sinamasi= geçerli bir rtmp:// adresi değil\n"},
        {{"--baglanti-sinamasi=http://ornek/a"}, "HATA: --baglanti-sinamasi= geçerli bir rtmp:// adresi değil\n"},
        // The address of a refused flag may carry a stream key: its value is never echoed.
        {{"--baglanti-sinamasi=rtmp://127.0.0.1/a/k", "--kamera"}, "HATA: tanınmayan bayrak: --baglanti-sinamasi=•••\n"},
        {{"--kayit-sinamasi=k.mp4", "--ses-kazanc=13", "--ses-tonu"}, "HATA: --ses-kazanc= −60…12 arası tam sayı (dB) olmalı: 13\n"},
        {{"--kayit-sinamasi=k.mp4", "--sure=601"}, "HATA: --sure= 1–600 arası tam sayı olmalı: 601\n"},
        {{"--kayit-sinamasi=k.mp4", "--video=v", "--renk=1,2"}, "HATA: --renk=1,2: üç yüzde bekleniyor (parlaklık,kontrast,doygunluk; her biri ±50)\n"},
        // Bytes that are not UTF-8 reach the terminal repaired, never raw.
        {{"\xff\xfe"}, "HATA: tanınmayan bayrak: \xef\xbf\xbd\xef\xbf\xbd\n"},
    };
    for (const auto& d : durumlar) {
        auto c = calistir(d.argumanlar);
        EXPECT_EQ(c.sonuc.cikis_kodu, 3) << d.hata;
        EXPECT_EQ(c.sonuc.hata, d.hata);
        EXPECT_EQ(c.sonuc.cikti, "");
        EXPECT_EQ(c.gunluk, "") << d.hata;
    }
}

TEST(Giris, KartDenemeCocuguSifirlaBiterGunlukYazmaz) {
    for (auto ikinci : {"+12", "12", "0"}) {
        auto c = calistir({"--kart-yokla", ikinci, "0"});
        EXPECT_EQ(c.sonuc.cikis_kodu, 0) << ikinci;
        EXPECT_EQ(c.sonuc.hata, "");
        EXPECT_FALSE(c.gunluk_klasoru_var) << ikinci;
    }
}

TEST(Giris, BaglantiSinamasiAdresiUlasilmadi) {
    auto c = calistir({"--baglanti-sinamasi=rtmp://127.0.0.1:1/a/k"});
    EXPECT_EQ(c.sonuc.cikis_kodu, 1);
    EXPECT_EQ(c.sonuc.cikti.rfind("BAGLANTI_SINAMASI hata=", 0), 0u) << c.sonuc.cikti;
    EXPECT_EQ(c.sonuc.hata, "");
    EXPECT_EQ(c.gunluk, "");
}

TEST(Giris, SinamaKipiAcilisSatirlariniYazmaz) {
    sinama::GeciciKlasor k;
    auto c = calistir({"--kayit-sinamasi=" + (k / "k.mp4").string(), "--sure=1", "--kalite=720p"});
    EXPECT_EQ(c.sonuc.cikis_kodu, 0) << c.sonuc.hata;
    EXPECT_EQ(c.gunluk.find("açıldı"), std::string::npos) << c.gunluk;
}

// The log lines without their time stamps.
std::vector<std::string> satirlar(const std::string& gunluk) {
    std::vector<std::string> v;
    std::istringstream ss(gunluk);
    for (std::string s; std::getline(ss, s);) {
        // "YYYY-MM-DD hh:mm:ss " is 20 bytes.
        v.push_back(s.size() > 20 ? s.substr(20) : s);
    }
    return v;
}

const std::vector<std::string> kBaslangicSatirlari = {
    "BİLGİ uygulama: açıldı · geliştirme derlemesi",
    "BİLGİ uygulama: kurulum: kaynaktan derleme · ikili: Vavudevi 1.0.1.0",
    "BİLGİ uygulama: süreç koruması: yükleyici ortamı temizliği (LD_PRELOAD, LD_AUDIT, LD_LIBRARY_PATH) açık · "
    "no_new_privs açık · imaj denetimi (PIE, RELRO, BIND_NOW) açık",
};

// With no display the start lines are written, then the window cannot be made: 101.
TEST(Giris, ArgumansizBaslangicSatirlari) {
    auto c = calistir({});
    EXPECT_EQ(c.sonuc.cikis_kodu, 101) << c.sonuc.hata;
    EXPECT_NE(c.sonuc.hata.find("olay döngüsü kurulamadı"), std::string::npos) << c.sonuc.hata;
    auto s = satirlar(c.gunluk);
    ASSERT_GE(s.size(), 3u) << c.gunluk;
    EXPECT_EQ(std::vector<std::string>(s.begin(), s.begin() + 3), kBaslangicSatirlari);
    for (const auto& l : s) EXPECT_EQ(l.find("kurulum kilidi"), std::string::npos) << l;
}

TEST(Giris, KurulumKilidiUyarisi) {
    auto c = calistir({}, false);
    auto s = satirlar(c.gunluk);
    ASSERT_GE(s.size(), 4u) << c.gunluk;
    EXPECT_EQ(std::vector<std::string>(s.begin(), s.begin() + 3), kBaslangicSatirlari);
    EXPECT_EQ(s[3], "UYARI uygulama: kurulum kilidi açılamadı: kaldırma, uygulamanın açık olduğunu göremez");

    // A remover holding the lock exclusively makes the start warn too; another instance does not.
    sinama::GeciciKlasor calisma;
    int fd = open((calisma / "com.dembrou.vavudevi.calisiyor").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_SH), 0);
    auto paylasilan = satirlar(calistir({}, true, sinama::program_yolu(), &calisma.yol()).gunluk);
    ASSERT_GE(paylasilan.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(paylasilan.begin(), paylasilan.begin() + 3), kBaslangicSatirlari);
    for (const auto& l : paylasilan) EXPECT_EQ(l.find("kurulum kilidi"), std::string::npos) << l;
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    auto ozel = satirlar(calistir({}, true, sinama::program_yolu(), &calisma.yol()).gunluk);
    ASSERT_GE(ozel.size(), 4u);
    EXPECT_EQ(ozel[3], s[3]);
    close(fd);
}

TEST(Giris, KuruluKopyaSurumunuYazar) {
    // /proc/self/exe resolves links, so the program is copied next to the notices file.
    sinama::GeciciKlasor k;
    std::filesystem::copy_file(sinama::program_yolu(), k / "vavudevi");
    std::ofstream(k / "UCUNCU-TARAF-LISANSLARI.txt") << "lisanslar\n";
    auto c = calistir({}, true, (k / "vavudevi").string());
    auto s = satirlar(c.gunluk);
    ASSERT_GE(s.size(), 1u) << c.sonuc.hata;
    EXPECT_EQ(s[0], "BİLGİ uygulama: açıldı · Vavudevi 1.0.1");
}

TEST(Giris, IkiliDosyaSertlestirilmis) {
    SINAMA_ARAC_GEREKLI("readelf");
    auto d = sinama::calistir({"readelf", "-d", "-l", "-W", sinama::program_yolu()});
    ASSERT_EQ(d.cikis_kodu, 0);
    EXPECT_NE(d.cikti.find("BIND_NOW"), std::string::npos);
    EXPECT_NE(d.cikti.find("GNU_RELRO"), std::string::npos);
    EXPECT_NE(d.cikti.find("PIE"), std::string::npos);
    EXPECT_EQ(d.cikti.find("RUNPATH"), std::string::npos);
    EXPECT_EQ(d.cikti.find("RPATH"), std::string::npos);
}

}  // namespace
