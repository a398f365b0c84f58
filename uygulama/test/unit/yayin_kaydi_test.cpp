// The show file between runs: a refused file is moved aside with its log line and notice before
// anything writes; the frame writes only changed text, retries a failed write every frame and tells
// the operator through the notice alone, with no log line.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <fstream>
#include <sstream>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/yayin_ayarlari/kayit.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/test/unit/okunmaz_dosyalar.h"

namespace {

namespace fs = std::filesystem;

std::string gunluk(const fs::path& durum) {
    std::ifstream f(durum / "Vavudevi" / "Logs" / "vavudevi.log");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

size_t say(const std::string& metin, const std::string& parca) {
    size_t n = 0;
    for (size_t i = 0; (i = metin.find(parca, i)) != std::string::npos; i += parca.size()) ++n;
    return n;
}

std::vector<fs::path> kenardakiler(const fs::path& klasor) {
    std::vector<fs::path> v;
    for (const auto& g : fs::directory_iterator(klasor))
        if (g.path().filename().string().starts_with("yayin.tsv.bozuk-")) v.push_back(g.path());
    return v;
}

TEST(YayinKaydi, YoksaVarsayilanVeSessiz) {
    sinama::GeciciKlasor k;
    const YayinYuklemesi y = yayin_dosyasini_yukle(k / "Vavudevi");
    EXPECT_FALSE(y.belge);
    EXPECT_FALSE(y.bildirim);
    EXPECT_FALSE(yayin_dosyasini_yukle(std::nullopt).belge);
}

TEST(YayinKaydi, ReddedilenDosyaKenaraKonur) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam({{"XDG_STATE_HOME", (k / "durum").string()}});
    const fs::path veri = k / "veri";
    fs::create_directories(veri);
    struct Durum {
        std::string metin;
        std::string sebep;
    };
    for (const Durum& d : {Durum{"vavudevi-yayin\t1\nonizle\t1\niso\t0\n", "satır 3"},
                           Durum{"vavudevi-yayin\t2\n", "satır 1"},
                           Durum{"vavudevi-yayin\t1\nduyuru\t\xff\n", "geçerli UTF-8 değil"}}) {
        for (const auto& p : kenardakiler(veri)) fs::remove(p);
        std::ofstream(veri / "yayin.tsv", std::ios::binary) << d.metin;
        const YayinYuklemesi y = yayin_dosyasini_yukle(veri);
        EXPECT_FALSE(y.belge);
        EXPECT_FALSE(y.yazma_kapali);
        EXPECT_FALSE(fs::exists(veri / "yayin.tsv"));
        const auto kenar = kenardakiler(veri);
        ASSERT_EQ(kenar.size(), 1u);
        EXPECT_EQ(*dosya::oku(kenar[0]), d.metin);
        ASSERT_TRUE(y.bildirim);
        EXPECT_EQ(*y.bildirim, "❌ Yayın ayarları okunamadı (" + d.sebep + "); dosya «" + kenar[0].string() +
                                   "» olarak saklandı, varsayılan ayarlarla açıldı.");
        EXPECT_NE(gunluk(k / "durum").find("UYARI uygulama: yayin.tsv reddedildi (" + d.sebep +
                                           "); kenara kondu: " + kenar[0].string()),
                  std::string::npos);
    }
}

// A show file that cannot be read at all (a folder in its place, no permission to read it): the
// notice gives the system's text as its reason, once, in either language, and so does the log; a
// file read and refused still names its line.
TEST(YayinKaydi, OkunamayanDosyaSisteminMetniyle) {
    struct Durum {
        const char* ad;
        std::function<int(const fs::path&)> koy;  // gives the errno expected
    };
    const Durum durumlar[] = {
        {"yerinde klasor",
         [](const fs::path& p) {
             fs::create_directories(p / "ic");
             return EISDIR;
         }},
        {"okuma izni yok", [](const fs::path& p) { return sinama::izinsiz_dosya_koy(p); }},
        {"satir 2", [](const fs::path& p) {
             std::ofstream(p) << "vavudevi-yayin\t1\nonizle\t7\n";
             return 0;
         }},
    };
    for (const uint8_t dil : {uint8_t(0), uint8_t(1)}) {
        sinama::DilKoru koru(dil);
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(d.ad) + (dil ? " en" : " tr"));
            sinama::GeciciKlasor k;
            sinama::OrtamDegistir ortam({{"XDG_STATE_HOME", (k / "durum").string()}});
            const fs::path veri = k / "veri";
            fs::create_directories(veri);
            const int e = d.koy(veri / "yayin.tsv");
            const std::string sistem = e ? std::strerror(e) : std::string(dil ? "line 2" : "satır 2");
            const std::string gunluk_sebebi = e ? sistem : "satır 2";
            const YayinYuklemesi y = yayin_dosyasini_yukle(veri);
            EXPECT_FALSE(y.belge);
            const auto kenar = kenardakiler(veri);
            ASSERT_EQ(kenar.size(), 1u);
            ASSERT_TRUE(y.bildirim);
            EXPECT_EQ(*y.bildirim,
                      dil ? "❌ The show settings could not be read (" + sistem + "); the file was kept as «" +
                                kenar[0].string() + "» and the defaults were opened."
                          : "❌ Yayın ayarları okunamadı (" + sistem + "); dosya «" + kenar[0].string() +
                                "» olarak saklandı, varsayılan ayarlarla açıldı.");
            EXPECT_NE(gunluk(k / "durum").find("UYARI uygulama: yayin.tsv reddedildi (" + gunluk_sebebi +
                                               "); kenara kondu: " + kenar[0].string() + "\n"),
                      std::string::npos)
                << gunluk(k / "durum");
        }
    }
}

TEST(YayinKaydi, DegismeyenMetinYazilmaz) {
    sinama::GeciciKlasor k;
    const fs::path veri = k / "veri";
    YayinKaydi kayit;
    kayit.baslat("a\n", false);
    kayit.kaydet("a\n", veri);
    EXPECT_FALSE(fs::exists(veri / "yayin.tsv"));
    kayit.kaydet("b\n", veri);
    EXPECT_EQ(*dosya::oku(veri / "yayin.tsv"), "b\n");
    EXPECT_EQ(kayit.kaydedilen_metin(), "b\n");
    fs::remove(veri / "yayin.tsv");
    kayit.kaydet("b\n", veri);  // the same text again: not written
    EXPECT_FALSE(fs::exists(veri / "yayin.tsv"));
}

TEST(YayinKaydi, BasarisizYazmaHerKaredeDenenirGunluklenmez) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam({{"XDG_STATE_HOME", (k / "durum").string()}});
    const fs::path engel = k / "engel";
    std::ofstream(engel) << "bir dosya, klasör değil";
    const fs::path veri = engel / "Vavudevi";
    YayinKaydi kayit;
    kayit.baslat("eski\n", false);
    for (int i = 0; i < 3; ++i) kayit.kaydet("yeni\n", veri);
    ASSERT_TRUE(kayit.hata());
    EXPECT_TRUE(kayit.hata()->starts_with("Yayın ayarları diske yazılamadı — ")) << *kayit.hata();
    EXPECT_EQ(kayit.kaydedilen_metin(), "eski\n");
    EXPECT_EQ(say(gunluk(k / "durum"), "yayin.tsv"), 0u);

    // No data folder at all: the translated reason.
    YayinKaydi yok;
    yok.kaydet("x\n", std::nullopt);
    ASSERT_TRUE(yok.hata());
    EXPECT_NE(yok.hata()->find("ev dizini okunamadı"), std::string::npos);

    // The first successful write clears the notice; a later failure sets it again, still unlogged.
    fs::remove(engel);
    kayit.kaydet("yeni\n", veri);
    EXPECT_FALSE(kayit.hata());
    EXPECT_EQ(*dosya::oku(veri / "yayin.tsv"), "yeni\n");
    fs::remove_all(engel);
    std::ofstream(engel) << "yine";
    kayit.kaydet("daha yeni\n", veri);
    EXPECT_TRUE(kayit.hata());
    EXPECT_EQ(say(gunluk(k / "durum"), "yayin.tsv"), 0u);
}

TEST(YayinKaydi, KenaraKonamayanDosyaninUzerineYazilmaz) {
    sinama::GeciciKlasor k;
    YayinKaydi kayit;
    kayit.baslat("", true);
    kayit.kaydet("yeni\n", k.yol());
    EXPECT_FALSE(fs::exists(k / "yayin.tsv"));
    EXPECT_FALSE(kayit.hata());
}

TEST(YayinKaydi, YazilanDosyaYalnizSahibininVeAtomik) {
    sinama::GeciciKlasor k;
    const fs::path veri = k / "a" / "Vavudevi";
    ASSERT_TRUE(yayin_dosyasini_yaz("vavudevi-yayin\t1\n", veri));
    EXPECT_EQ(fs::status(veri).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(veri / "yayin.tsv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    size_t n = 0;
    for ([[maybe_unused]] const auto& g : fs::directory_iterator(veri)) ++n;
    EXPECT_EQ(n, 1u);  // no temporary file left behind
}

// The notice carries the system's text alone, in either language: a folder standing where the show
// file goes refuses the rename that puts the new file in place.
TEST(YayinKaydi, YazilamayanDosyaninBildirimiSistemMetniyle) {
    sinama::DilKoru koru;
    sinama::GeciciKlasor k;
    const fs::path veri = k / "Vavudevi";
    fs::create_directories(veri / "yayin.tsv" / "ic");
    const std::string sistem = std::strerror(EISDIR);
    for (const uint8_t dil : {0, 1}) {
        ceviri::DIL.store(dil);
        YayinKaydi kayit;
        kayit.baslat("eski\n", false);
        kayit.kaydet("yeni\n", veri);
        ASSERT_TRUE(kayit.hata());
        EXPECT_EQ(*kayit.hata(),
                  dil == 0 ? "Yayın ayarları diske yazılamadı — " + sistem +
                                 ". Uygulamayı kapatınca son değişiklikler (kadro, alt bantlar) kaybolur."
                           : "The show settings could not be written to disk — " + sistem +
                                 ". The latest changes (line-up, lower thirds) will be lost when you close the app.");
    }
}

}  // namespace
