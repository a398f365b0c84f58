// The show file between runs: a refused file is moved aside with its log line and notice before
// anything writes; the frame writes only changed text, retries a failed write every frame and tells
// the operator through the notice alone, with no log line.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/yayin_ayarlari/kayit.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"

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
        std::string satir;
    };
    for (const Durum& d : {Durum{"vavudevi-yayin\t1\nonizle\t1\niso\t0\n", "3"}, Durum{"vavudevi-yayin\t2\n", "1"},
                           Durum{"vavudevi-yayin\t1\nduyuru\t\xff\n", "0"}}) {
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
        EXPECT_EQ(*y.bildirim, "❌ Yayın ayarları okunamadı (satır " + d.satir + "); dosya «" + kenar[0].string() +
                                   "» olarak saklandı, varsayılan ayarlarla açıldı.");
        EXPECT_NE(gunluk(k / "durum").find("UYARI uygulama: yayin.tsv reddedildi (satır " + d.satir +
                                           "); kenara kondu: " + kenar[0].string()),
                  std::string::npos);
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
