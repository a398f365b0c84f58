// Clips and the highlight summary on real files: segments and clips made by ffmpeg, results read
// back by ffprobe and decoded by ffmpeg.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sinama/medya_olcumu.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/canli/tekrar.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tekrar::TekrarDurumu;
using tekrar::TekrarYaniti;

void ornek(const fs::path& yol, sinama::OrnekVideo o) {
    std::string h;
    ASSERT_TRUE(sinama::ornek_mp4(yol, o, &h)) << h;
}

sinama::OrnekVideo kucuk(double saniye, bool ses = true) {
    sinama::OrnekVideo o;
    o.genislik = 320;
    o.yukseklik = 180;
    o.saniye = saniye;
    o.ses = ses;
    return o;
}

// Errors ffmpeg meets decoding the whole file (timing clashes at the joins included); empty when clean.
// The pictures keep the file's own time base: a summary's frame rate is not even where a clip's
// sound led its picture, and on a guessed rate two frames a little closer than average would share
// a tick that the file never gave them.
std::string cozum_hatalari(const fs::path& yol) {
    auto r = sinama::calistir(
        {sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-enc_time_base:v", "-1", "-f", "null", "-"});
    return r.cikis_kodu == 0 ? r.hata : "çıkış " + std::to_string(r.cikis_kodu) + ": " + r.hata;
}

std::string akislar(const fs::path& yol) {
    auto r = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries", "stream=codec_type", "-of",
                               "csv=p=0", yol.string()});
    return r.cikti;
}

// The local clock from 2026-01-01 00:00:00, a second further at every reading.
std::function<std::tm()> ilerleyen_saat() {
    return [saniye = 0]() mutable {
        std::tm t{};
        t.tm_year = 126;
        t.tm_mday = 1;
        t.tm_sec = saniye++;
        return t;
    };
}

// Replay on while recording, its media line answering every clip with a fresh copy of kaynak.mp4.
void kopyayla_yanitla(TekrarDurumu& d, const fs::path& klasor) {
    d.ayarlar.acik = true;
    d.kayit_suruyor = true;
    d.hat = [klasor, sira = 0](uint32_t, bool, std::chrono::milliseconds) mutable -> std::optional<TekrarYaniti> {
        const fs::path kopya = klasor / ("kopya" + std::to_string(++sira) + ".mp4");
        fs::copy_file(klasor / "kaynak.mp4", kopya);
        return TekrarYaniti{{kopya}, {}, {}};
    };
}

TEST(KlipDosyasi, UcustakiIkiKlipIkisiDeListede) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir o({{"HOME", k.yol().string()}, {"XDG_CONFIG_HOME", std::nullopt}});
    ornek(k / "kaynak.mp4", kucuk(2));
    TekrarDurumu d;
    d.ayarlar.acik = true;
    d.yayin_suruyor = true;
    int sira = 0;
    d.hat = [&](uint32_t, bool klip, std::chrono::milliseconds) -> std::optional<TekrarYaniti> {
        EXPECT_TRUE(klip);
        const fs::path kopya = k / ("kopya" + std::to_string(++sira) + ".mp4");
        fs::copy_file(k / "kaynak.mp4", kopya);
        return TekrarYaniti{{kopya}, {0}, std::vector<float>(48000 * 2, 0.25f)};
    };
    d.yerel_saat = ilerleyen_saat();
    ASSERT_TRUE(tekrar::klibi_kaydet(d));
    ASSERT_TRUE(tekrar::klibi_kaydet(d));
    EXPECT_EQ(d.klip.alicilar.size(), 2u);
    for (int i = 0; i < 300 && !d.klip.alicilar.empty(); ++i) {
        tekrar::klip_sonuclarini_al(d);
        std::this_thread::sleep_for(20ms);  // polled once per frame, as the request applier does
    }
    const fs::path klasor = k / "Videos" / "Vavudevi";
    ASSERT_EQ(d.klip.hal, tekrar::KlipHali::Kaydedildi) << d.klip.hata;
    EXPECT_EQ(d.klip.yol, klasor / "Klip 2026-01-01 00.00.01.mp4");
    ASSERT_EQ(d.klip.liste.size(), 2u);
    for (const auto& p : d.klip.liste) {
        EXPECT_EQ(cozum_hatalari(p), "") << p;
        EXPECT_EQ(akislar(p), "video\naudio\n") << p;
    }
    EXPECT_FALSE(fs::exists(k / "kopya1.mp4"));
    EXPECT_FALSE(fs::exists(k / "kopya2.mp4"));
    tekrar::is_parcaciklarina_katil(d);
    EXPECT_TRUE(d.is_parcaciklari.empty());
}

TEST(KlipDosyasi, AyniSaniyedekiKliplerAyriDosyalaraYazilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir o({{"HOME", k.yol().string()}, {"XDG_CONFIG_HOME", std::nullopt}});
    ornek(k / "kaynak.mp4", kucuk(1));
    const fs::path klasor = k / "Videos" / "Vavudevi";
    fs::create_directories(klasor);
    const fs::path var = klasor / "Klip 2026-01-01 00.00.00.mp4";
    fs::copy_file(k / "kaynak.mp4", var);
    const auto boy = fs::file_size(var);
    TekrarDurumu d;
    kopyayla_yanitla(d, k.yol());
    d.yerel_saat = [] {
        std::tm t{};
        t.tm_year = 126;
        t.tm_mday = 1;
        return t;
    };
    // Two clips in the second of a file already there, the second asked before the first is written.
    ASSERT_TRUE(tekrar::klibi_kaydet(d));
    ASSERT_TRUE(tekrar::klibi_kaydet(d));
    tekrar::is_parcaciklarina_katil(d);
    tekrar::klip_sonuclarini_al(d);
    EXPECT_EQ(d.klip.hal, tekrar::KlipHali::Kaydedildi) << d.klip.hata;
    EXPECT_EQ(d.klip.liste, (std::vector<fs::path>{klasor / "Klip 2026-01-01 00.00.00 (2).mp4",
                                                   klasor / "Klip 2026-01-01 00.00.00 (3).mp4"}));
    for (const auto& p : d.klip.liste) {
        EXPECT_EQ(cozum_hatalari(p), "") << p;
        EXPECT_GT(sinama::dosya_suresi(p), 0.5) << p;
    }
    EXPECT_EQ(fs::file_size(var), boy) << "the file already there is not written over";
}

// Clips and summaries go where the recordings go: the older edition's folder when only that one is
// there, and no second folder is made beside it.
TEST(KlipDosyasi, KlipVeOzetKayitlarinYaninda) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    struct Durum {
        const char* ad;
        std::vector<const char*> var;  // folders under Videos before the first clip
        const char* beklenen;
        const char* olmayan;  // a folder that must not appear
    };
    const Durum durumlar[] = {
        {"yalnız eski klasör", {"Vesk"}, "Vesk", "Vavudevi"},
        {"ikisi de var", {"Vesk", "Vavudevi"}, "Vavudevi", nullptr},
    };
    for (const auto& dr : durumlar) {
        SCOPED_TRACE(dr.ad);
        sinama::GeciciKlasor k;
        sinama::OrtamDegistir o({{"HOME", k.yol().string()}, {"XDG_CONFIG_HOME", std::nullopt}});
        for (const char* v : dr.var) fs::create_directories(k / "Videos" / v);
        const fs::path klasor = k / "Videos" / dr.beklenen;
        ASSERT_EQ(kayit::kayit_klasoru(k.yol()), klasor);  // where the next recording goes
        ornek(k / "kaynak.mp4", kucuk(1));
        TekrarDurumu d;
        kopyayla_yanitla(d, k.yol());
        d.yerel_saat = ilerleyen_saat();
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(tekrar::klibi_kaydet(d));
            tekrar::is_parcaciklarina_katil(d);
            tekrar::klip_sonuclarini_al(d);
            ASSERT_EQ(d.klip.hal, tekrar::KlipHali::Kaydedildi) << d.klip.hata;
        }
        ASSERT_EQ(d.klip.liste, (std::vector<fs::path>{klasor / "Klip 2026-01-01 00.00.00.mp4",
                                                       klasor / "Klip 2026-01-01 00.00.01.mp4"}));
        tekrar::ozet_eylemi(d, tekrar::kOzetYap);
        ASSERT_EQ(d.ozet.hal, tekrar::OzetHali::Hazirlaniyor) << d.ozet.hata;
        tekrar::is_parcaciklarina_katil(d);
        tekrar::ozet_sonucunu_al(d);
        ASSERT_EQ(d.ozet.hal, tekrar::OzetHali::Kaydedildi) << d.ozet.hata;
        EXPECT_EQ(d.ozet.bilgi.yol, klasor / "Özet 2026-01-01 00.00.02.mp4");
        EXPECT_EQ(cozum_hatalari(d.ozet.bilgi.yol), "");
        if (dr.olmayan) {
            EXPECT_FALSE(fs::exists(k / "Videos" / dr.olmayan));
        }
        EXPECT_EQ(kayit::kayit_klasoru(k.yol()), klasor) << "the recordings stay where they were";
    }
}

class Ozet : public ::testing::Test {
protected:
    void SetUp() override {
        if (sinama::arac_bul("ffmpeg").empty() || sinama::arac_bul("ffprobe").empty())
            GTEST_SKIP() << "ffmpeg yok";
    }
    sinama::GeciciKlasor k;
};

TEST_F(Ozet, SilinenKlipDisaridaSureToplanir) {
    ornek(k / "a.mp4", kucuk(2));
    ornek(k / "b.mp4", kucuk(1));
    ornek(k / "c.mp4", kucuk(3));
    const double beklenen = sinama::dosya_suresi(k / "a.mp4") + sinama::dosya_suresi(k / "c.mp4");
    fs::remove(k / "b.mp4");
    auto r = tekrar::ozet_yaz({k / "a.mp4", k / "b.mp4", k / "c.mp4"}, k / "ozet.mp4");
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->birlesen, 2u);
    EXPECT_EQ(r->disarida, 1u);
    EXPECT_NEAR(double(r->sure_ms) / 1000, beklenen, 0.1);
    EXPECT_NEAR(sinama::dosya_suresi(k / "ozet.mp4"), beklenen, 0.15);
    EXPECT_EQ(akislar(k / "ozet.mp4"), "video\naudio\n");
    EXPECT_EQ(cozum_hatalari(k / "ozet.mp4"), "");
}

TEST_F(Ozet, HataMetinleri) {
    ornek(k / "a.mp4", kucuk(1));
    fs::create_directory(k / "klasor.mp4");
    {
        auto r = tekrar::ozet_yaz({}, k / "o1.mp4");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), "özet için klip yok");
    }
    {
        auto r = tekrar::ozet_yaz({k / "yok.mp4", k / "klasor.mp4"}, k / "o2.mp4");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), "özete girecek klip yok (hepsi silinmiş ya da bozuk)");
        EXPECT_FALSE(fs::exists(k / "o2.mp4"));
    }
    {
        fs::copy_file(k / "a.mp4", k / "var.mp4");
        const auto boy = fs::file_size(k / "var.mp4");
        auto r = tekrar::ozet_yaz({k / "a.mp4", k / "a.mp4"}, k / "var.mp4");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), "aynı adlı dosya zaten var");
        EXPECT_EQ(fs::file_size(k / "var.mp4"), boy);
    }
}

TEST_F(Ozet, BaskaBoyuttakiKlipDisarida) {
    ornek(k / "a.mp4", kucuk(1));
    auto buyuk = kucuk(1);
    buyuk.genislik = 640;
    buyuk.yukseklik = 360;
    ornek(k / "b.mp4", buyuk);
    ornek(k / "c.mp4", kucuk(1));
    auto r = tekrar::ozet_yaz({k / "a.mp4", k / "b.mp4", k / "c.mp4"}, k / "ozet.mp4");
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->birlesen, 2u);
    EXPECT_EQ(r->disarida, 1u);
    EXPECT_EQ(cozum_hatalari(k / "ozet.mp4"), "");
}

TEST_F(Ozet, BaskaSesBicimiYalnizSesiniKaybeder) {
    ornek(k / "a.mp4", kucuk(1));
    // The same picture with 44.1 kHz mono sound.
    auto r0 = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", (k / "a.mp4").string(), "-c:v",
                                "copy", "-c:a", "aac", "-ar", "44100", "-ac", "1", (k / "b.mp4").string()});
    ASSERT_EQ(r0.cikis_kodu, 0) << r0.hata;
    auto r = tekrar::ozet_yaz({k / "a.mp4", k / "b.mp4"}, k / "ozet.mp4");
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->birlesen, 2u);
    EXPECT_EQ(r->disarida, 0u);
    EXPECT_EQ(cozum_hatalari(k / "ozet.mp4"), "");
    EXPECT_NEAR(sinama::dosya_suresi(k / "ozet.mp4"), 2 * sinama::dosya_suresi(k / "a.mp4"), 0.15);
}

// Clips whose sound starts before their first picture (as a clip cut from the replay history does
// when the sound history reaches further back) keep that lead in the summary and lose none of their
// sound. Read back by ffprobe: each clip's first picture follows its first sound packet by the same
// time as in the clip, and every sound and picture packet is there.
TEST_F(Ozet, SesiOnceBaslayanKlipKaymasiniVeSesiniKorur) {
    struct Klip {
        const char* ad;
        const char* gecikme;  // the picture's start after the sound's, in seconds
    };
    const Klip klipler[] = {{"a.mp4", "0.25"}, {"b.mp4", "0.4"}};
    std::vector<fs::path> yollar;
    std::vector<std::vector<double>> ses, goruntu;
    for (const auto& kl : klipler) {
        const fs::path yol = k / kl.ad;
        auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-copyts", "-f", "lavfi", "-i",
                                   "sine=frequency=440:sample_rate=48000:duration=1.5", "-f", "lavfi", "-i",
                                   std::string("testsrc2=size=320x180:rate=30:duration=1,setpts=PTS+") + kl.gecikme + "/TB",
                                   "-map", "0:a", "-map", "1:v", "-c:v", "libx264", "-bf", "0", "-g", "30", "-pix_fmt",
                                   "yuv420p", "-c:a", "aac", "-ac", "2", yol.string()},
                                  {}, 60);
        ASSERT_EQ(r.cikis_kodu, 0) << r.hata;
        yollar.push_back(yol);
        ses.push_back(sinama::paket_zamanlari(yol, "a:0"));
        goruntu.push_back(sinama::paket_zamanlari(yol, "v:0"));
        ASSERT_FALSE(ses.back().empty());
        ASSERT_FALSE(goruntu.back().empty());
        ASSERT_GT(goruntu.back()[0] - ses.back()[0], 0.2) << kl.ad << ": the sound must lead";
    }
    auto r = tekrar::ozet_yaz(yollar, k / "ozet.mp4");
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->birlesen, 2u);
    EXPECT_EQ(cozum_hatalari(k / "ozet.mp4"), "");
    const auto oses = sinama::paket_zamanlari(k / "ozet.mp4", "a:0");
    const auto ogoruntu = sinama::paket_zamanlari(k / "ozet.mp4", "v:0");
    ASSERT_EQ(oses.size(), ses[0].size() + ses[1].size()) << "sound was left out";
    ASSERT_EQ(ogoruntu.size(), goruntu[0].size() + goruntu[1].size());
    size_t s = 0, g = 0;
    for (size_t i = 0; i < yollar.size(); ++i) {
        SCOPED_TRACE(klipler[i].ad);
        EXPECT_NEAR(ogoruntu[g] - oses[s], goruntu[i][0] - ses[i][0], 0.002);
        // The clip's sound keeps its own spacing from its first packet to its last.
        EXPECT_NEAR(oses[s + ses[i].size() - 1] - oses[s], ses[i].back() - ses[i][0], 0.002);
        s += ses[i].size();
        g += goruntu[i].size();
    }
}

TEST_F(Ozet, PanelEylemleriVeIsParcacigi) {
    sinama::OrtamDegistir o({{"HOME", k.yol().string()}, {"XDG_CONFIG_HOME", std::nullopt}});
    ornek(k / "a.mp4", kucuk(1));
    ornek(k / "b.mp4", kucuk(1));
    TekrarDurumu d;
    d.klip.liste = {k / "a.mp4"};
    tekrar::ozet_eylemi(d, tekrar::kOzetYap);  // one clip is not enough
    EXPECT_EQ(d.ozet.hal, tekrar::OzetHali::Yok);
    d.klip.liste.push_back(k / "b.mp4");
    tekrar::ozet_eylemi(d, tekrar::kOzetYap);
    ASSERT_EQ(d.ozet.hal, tekrar::OzetHali::Hazirlaniyor) << d.ozet.hata;
    tekrar::ozet_eylemi(d, tekrar::kListeyiBosalt);  // the thread works on its own copy
    EXPECT_TRUE(d.klip.liste.empty());
    for (int i = 0; i < 300 && d.ozet.alici; ++i) {
        tekrar::ozet_sonucunu_al(d);
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(d.ozet.hal, tekrar::OzetHali::Kaydedildi) << d.ozet.hata;
    EXPECT_EQ(d.ozet.bilgi.birlesen, 2u);
    EXPECT_EQ(d.ozet.bilgi.yol.parent_path(), k / "Videos" / "Vavudevi");
    EXPECT_EQ(d.ozet.bilgi.yol.filename().string().rfind("Özet ", 0), 0u);
    EXPECT_EQ(cozum_hatalari(d.ozet.bilgi.yol), "");
    tekrar::ozet_eylemi(d, tekrar::kOzetTamam);
    EXPECT_EQ(d.ozet.hal, tekrar::OzetHali::Yok);
    tekrar::is_parcaciklarina_katil(d);
}

}  // namespace
