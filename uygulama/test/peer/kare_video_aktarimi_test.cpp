// Dropped videos in the frame: the drop returns while a worker copies, a second video dropped
// meanwhile waits its turn and takes the next name, both copies stay byte for byte and both
// videos become sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "yakalama/test/veri_klasoru.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path ornek(const sinama::GeciciKlasor& k, const std::string& ad) {
    const fs::path yol = k / ad;
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                               "testsrc=size=160x90:rate=30:duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                               "-f", "mp4", yol.string()},
                              {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

// Frames until the import queue is empty.
void bitir(UygulamaDurumu& d) {
    EXPECT_TRUE(sinama::bekle([&] {
        kare::video_aktarimini_yokla(d);
        return !d.video_aktarimi && d.bekleyen_videolar.empty();
    }, 60s));
}

TEST(KareVideoAktarimi, IkiBirakmaSirayla) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path mov = ornek(k, "Maç Özeti.MOV"), mp4 = ornek(k, "gol.mp4");
    UygulamaDurumu d;
    for (uint32_t i = 1; i <= 6; ++i) ASSERT_TRUE(d.yayin_icerigi.medya_ekle("öğe", "medya-" + std::to_string(i) + ".png"));
    for (uint32_t i = 1; i <= 5; ++i) d.yayin_icerigi.medya_sil(i);
    ASSERT_EQ(d.yayin_icerigi.son_medya_id, 6u);

    kare::birakilan_dosyayi_isle(d, mov.string());
    // The frame goes on while the worker copies: nothing is in the library yet.
    ASSERT_TRUE(d.video_aktarimi);
    EXPECT_EQ(d.yayin_icerigi.medya.size(), 1u);
    EXPECT_EQ(d.marka_mesaji, "Video kopyalanıyor: Maç Özeti…");
    // A second drop before the first is added waits its turn.
    kare::birakilan_dosyayi_isle(d, mp4.string());
    EXPECT_EQ(d.bekleyen_videolar.size(), 1u);
    bitir(d);

    ASSERT_EQ(d.yayin_icerigi.medya.size(), 3u);
    const auto& a = d.yayin_icerigi.medya[1];
    const auto& b = d.yayin_icerigi.medya[2];
    EXPECT_EQ(a.ad, "Maç Özeti");
    EXPECT_EQ(a.dosya, "medya-7.mov");
    EXPECT_EQ(a.kimlik, 7u);
    EXPECT_EQ(b.ad, "gol");
    EXPECT_EQ(b.dosya, "medya-8.mp4");
    EXPECT_EQ(b.kimlik, 8u);
    EXPECT_EQ(sinama::dosya_oku(v.varliklar() / "medya-7.mov"), sinama::dosya_oku(mov));
    EXPECT_EQ(sinama::dosya_oku(v.varliklar() / "medya-8.mp4"), sinama::dosya_oku(mp4));
    EXPECT_EQ(v.dosyalar(), (std::vector<std::string>{"medya-7.mov", "medya-8.mp4"}));
    EXPECT_FALSE(d.marka_mesaji);
    EXPECT_EQ(d.sayfa, 3);
    // Both are sources now.
    std::vector<std::string> anahtarlar;
    for (const auto& g : d.kaynaklar) anahtarlar.push_back(g.anahtar);
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"video:medya-7.mov", "video:medya-8.mp4"}));
}

// The library fills while a copy runs: that copy is deleted instead of added, and the video waiting
// behind it is not copied at all.
TEST(KareVideoAktarimi, KopyalanirkenDolanKutuphane) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path a = ornek(k, "a.mp4"), b = ornek(k, "b.mp4");
    UygulamaDurumu d;
    for (int i = 1; i <= 23; ++i) ASSERT_TRUE(d.yayin_icerigi.medya_ekle("öğe", "medya-" + std::to_string(i) + ".png"));
    kare::birakilan_dosyayi_isle(d, a.string());
    kare::birakilan_dosyayi_isle(d, b.string());
    ASSERT_TRUE(d.video_aktarimi);
    ASSERT_TRUE(d.yayin_icerigi.medya_ekle("son", "medya-99.png"));
    bitir(d);
    EXPECT_EQ(d.yayin_icerigi.medya.size(), 24u);
    EXPECT_EQ(d.marka_mesaji, "Medya kütüphanesi dolu (en çok 24); yer açmak için birini sil.");
    EXPECT_TRUE(v.dosyalar().empty()) << "no orphan copy";
}

TEST(KareVideoAktarimi, AcilmayanVideoEklenmezKopyaKalmaz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    std::ofstream(k / "bozuk.mp4", std::ios::binary) << std::string(4096, 'z');
    const fs::path iyi = ornek(k, "iyi.mp4");
    UygulamaDurumu d;
    kare::birakilan_dosyayi_isle(d, (k / "bozuk.mp4").string());
    kare::birakilan_dosyayi_isle(d, iyi.string());
    // The refused one's notice is replaced by the next import's; its turn still came first.
    bitir(d);
    ASSERT_EQ(d.yayin_icerigi.medya.size(), 1u);
    EXPECT_EQ(d.yayin_icerigi.medya[0].dosya, "medya-1.mp4");
    EXPECT_EQ(v.dosyalar(), (std::vector<std::string>{"medya-1.mp4"}));
}

// A video that opens but whose pictures none can be shown (a 1×1 picture cannot become an NV12
// frame): put on PROGRAM, its player ends within seconds with the notice a file that cannot be
// opened gets, and says why in the log, instead of the screen waiting for a frame for ever.
TEST(KareVideoAktarimi, GosterilemeyenGoruntuluVideoBiter) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam{{{"XDG_STATE_HOME", (k / "durum").string()}}};
    const fs::path mov = k / "minik.mov";
    // The colour source cannot make 1×1 in its own 4:2:0; scaled down in RGB it can.
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=2x2:r=30:d=10", "-vf",
                               "format=rgb24,scale=1:1", "-c:v", "png", "-f", "mov", mov.string()},
                              {}, 60);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    UygulamaDurumu d;
    kare::birakilan_dosyayi_isle(d, mov.string());
    bitir(d);
    ASSERT_EQ(d.kaynaklar.size(), 1u);

    ArayuzIstekleri i;
    i.onizleme_secimi = 0;
    i.kes = true;
    i.secili_kaynagi_ac = true;
    arayuz_isteklerini_uygula(d, std::move(i));
    ASSERT_EQ(d.program_kaynagi, std::optional<size_t>(0));
    ASSERT_EQ(d.acik_kaynaklar.size(), 1u) << d.kaynak_bildirimi.value_or("");

    const std::string beklenen = "❌ 'minik' açılamadı — dosyada görüntü yok (desteklenmeyen biçim ya da bozuk dosya)";
    std::vector<std::string> bildirimler;
    EXPECT_TRUE(sinama::bekle([&] {
        arayuz::KareDegerleri kd;
        kare::ekran_degerlerini_hazirla(d, kd, std::chrono::steady_clock::now());
        bildirimler = kd.hata_metinleri;
        return std::find(bildirimler.begin(), bildirimler.end(), beklenen) != bildirimler.end();
    }, 10s)) << (bildirimler.empty() ? "(no notice)" : bildirimler.front());
    EXPECT_TRUE(d.acik_kaynaklar[0].yakalayici->video_bitti());
    const std::string gunluk = sinama::dosya_oku(k / "durum/Vavudevi/Logs/vavudevi.log");
    EXPECT_NE(gunluk.find("UYARI video: '" + (v.varliklar() / "medya-1.mov").string() + "': 30 karenin hiçbiri "
                          "gösterilemedi (1×1, rgb24); oynatıcı durdu"),
              std::string::npos)
        << gunluk;
}

}  // namespace
