// Dropped videos in the frame: the drop returns while a worker copies, a second video dropped
// meanwhile waits its turn and takes the next name, both copies stay byte for byte and both
// videos become sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "sinama/ornek_gorsel.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"
#include "yakalama/test/veri_klasoru.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path ornek(const sinama::GeciciKlasor& k, const std::string& ad,
              const std::string& kaynak = "testsrc=size=160x90:rate=30:duration=1") {
    const fs::path yol = k / ad;
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", kaynak, "-c:v", "libx264",
                               "-pix_fmt", "yuv420p",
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

// A dropped picture through the frame and the applier: held, then put into the media library.
void gorsel_birak(UygulamaDurumu& d, const fs::path& yol) {
    kare::birakilan_dosyayi_isle(d, yol.string());
    ASSERT_TRUE(d.bekleyen_gorsel) << d.marka_mesaji.value_or("");
    ArayuzIstekleri i;
    i.marka_istegi.etiket = grafik::GorunumIstegi::BirakilanGorsel;
    i.marka_istegi.veri[0] = uint8_t(grafik::GorselHedefi::MedyaKutuphanesi);
    arayuz_isteklerini_uygula(d, std::move(i));
}

void kurulum(UygulamaDurumu& d, akis::KurulumIstegi::Tur tur, std::string ad) {
    ArayuzIstekleri i;
    i.kurulum_istegi = akis::KurulumIstegi{tur, std::move(ad)};
    arayuz_isteklerini_uygula(d, std::move(i));
    ASSERT_TRUE(d.kurulum_paneli.mesaj && d.kurulum_paneli.mesaj->basarili) << d.kurulum_paneli.mesaj->metin;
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

// A video dropped while the live page is shown: the design page's library tab opens in the drop's
// frame, with the copy's notice. The operator goes back to the live page (to type, or to cut), and
// the copy's end leaves the page where it is: the video is among the sources, its notice gone. A
// video that cannot be added also opens the page at its drop, and its notice stays for the operator.
TEST(KareVideoAktarimi, SayfaBirakmadaDegisirKopyaSonundaDegil) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path mp4 = ornek(k, "Gol anı.mp4");
    std::ofstream(k / "bozuk.mp4", std::ios::binary) << std::string(4096, 'z');
    UygulamaDurumu d;
    d.sayfa = 1;
    d.grafik_ekrani.tasarim_alt_sekmesi = 0;
    kare::birakilan_dosyayi_isle(d, mp4.string());
    ASSERT_TRUE(d.video_aktarimi);
    EXPECT_EQ(d.sayfa, 3);
    EXPECT_EQ(d.grafik_ekrani.tasarim_alt_sekmesi, 1);
    EXPECT_EQ(d.marka_mesaji, "Video kopyalanıyor: Gol anı…");
    d.sayfa = 1;
    bitir(d);
    EXPECT_EQ(d.sayfa, 1) << "the copy's end moved the window";
    ASSERT_EQ(d.yayin_icerigi.medya.size(), 1u);
    EXPECT_FALSE(d.marka_mesaji);
    std::vector<std::string> anahtarlar;
    for (const auto& g : d.kaynaklar) anahtarlar.push_back(g.anahtar);
    EXPECT_EQ(anahtarlar, std::vector<std::string>{"video:medya-1.mp4"});

    kare::birakilan_dosyayi_isle(d, (k / "bozuk.mp4").string());
    EXPECT_EQ(d.sayfa, 3);
    d.sayfa = 1;
    bitir(d);
    EXPECT_EQ(d.sayfa, 1);
    EXPECT_TRUE(d.marka_mesaji && d.marka_mesaji->starts_with("Video eklenemedi — ")) << d.marka_mesaji.value_or("");
    EXPECT_EQ(d.yayin_icerigi.medya.size(), 1u);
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

// Two set-ups share one assets folder. "Kupa" is saved with pictures 1 and 2; the show then takes
// picture 3, video 4 and picture 5 and is saved as "Lig". Kupa opened, and later a start from Kupa's
// show file, each take a dropped picture and a dropped video: their numbers lie past every file of
// the folder, and every file Lig names keeps its bytes.
TEST(KareVideoAktarimi, KurulumlarBirbirininDosyasiniEzmez) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    int sira = 0;
    const auto resim = [&] {
        const fs::path yol = k / ("resim-" + std::to_string(++sira) + ".png");
        std::ofstream(yol, std::ios::binary) << sinama::ornek_gorsel(8 + sira, 8);
        return yol;
    };
    // Lig's video and the later one differ, so that one written over the other shows.
    const fs::path video = ornek(k, "klip.mp4"), sonraki = ornek(k, "sonraki.mp4", "testsrc2=size=96x54:rate=25:duration=1");
    const auto video_birak = [&](UygulamaDurumu& d, const fs::path& yol) {
        kare::birakilan_dosyayi_isle(d, yol.string());
        bitir(d);
    };

    UygulamaDurumu d;
    gorsel_birak(d, resim());
    gorsel_birak(d, resim());
    kurulum(d, akis::KurulumIstegi::Tur::Kaydet, "Kupa");
    gorsel_birak(d, resim());
    video_birak(d, video);
    gorsel_birak(d, resim());
    kurulum(d, akis::KurulumIstegi::Tur::Kaydet, "Lig");
    const auto dosyalar = [](const UygulamaDurumu& d) {
        std::vector<std::string> v;
        for (const auto& m : d.yayin_icerigi.medya) v.push_back(m.dosya);
        return v;
    };
    ASSERT_EQ(dosyalar(d),
              (std::vector<std::string>{"medya-1.png", "medya-2.png", "medya-3.png", "medya-4.mp4", "medya-5.png"}));
    std::map<std::string, std::string> lig;
    for (const auto& ad : dosyalar(d)) lig[ad] = sinama::dosya_oku(v.varliklar() / ad);

    const auto lig_yerinde = [&] {
        for (const auto& [ad, baytlar] : lig) EXPECT_EQ(sinama::dosya_oku(v.varliklar() / ad), baytlar) << ad;
    };
    // Drops a picture, then the video, into `d`: both are added under names no file had before.
    const auto ikisini_birak = [&](UygulamaDurumu& d) {
        const auto once = v.dosyalar();
        const size_t boy = d.yayin_icerigi.medya.size();
        const fs::path yeni = resim();
        gorsel_birak(d, yeni);
        video_birak(d, sonraki);
        ASSERT_EQ(d.yayin_icerigi.medya.size(), boy + 2) << d.marka_mesaji.value_or("");
        const auto& r = d.yayin_icerigi.medya[boy];
        const auto& m = d.yayin_icerigi.medya[boy + 1];
        for (const auto* o : {&r, &m}) {
            EXPECT_EQ(std::count(once.begin(), once.end(), o->dosya), 0) << o->dosya << " was there before";
            EXPECT_EQ(o->dosya, "medya-" + std::to_string(o->kimlik) + (o == &r ? ".png" : ".mp4"));
        }
        EXPECT_EQ(sinama::dosya_oku(v.varliklar() / r.dosya), sinama::dosya_oku(yeni));
        EXPECT_EQ(sinama::dosya_oku(v.varliklar() / m.dosya), sinama::dosya_oku(sonraki));
        lig_yerinde();
    };

    {
        SCOPED_TRACE("Kupa opened");
        kurulum(d, akis::KurulumIstegi::Tur::Ac, "Kupa");
        ASSERT_EQ(dosyalar(d), (std::vector<std::string>{"medya-1.png", "medya-2.png"}));
        ikisini_birak(d);
    }
    {
        SCOPED_TRACE("a start from Kupa's show file");
        const auto kupa = yayin_dosyasini_coz(sinama::dosya_oku(v.k / "Vavudevi/kurulumlar/Kupa.vavudevikurulum"));
        ASSERT_TRUE(kupa);
        fs::create_directories(v.k / "Vavudevi");
        std::ofstream(v.k / "Vavudevi/yayin.tsv", std::ios::binary) << yayin_dosyasi_metni(*kupa);
        UygulamaDurumu yeni;
        VeriKurulumu vk;
        vk.veri_klasoru = v.k / "Vavudevi";
        vk.simdi = std::chrono::steady_clock::now();
        vk.mikrofon_acilsin = false;
        vk.kamera_raporu = false;
        verileri_kur(yeni, vk);
        ASSERT_EQ(dosyalar(yeni), (std::vector<std::string>{"medya-1.png", "medya-2.png"}));
        ikisini_birak(yeni);
    }
}

// A show whose library holds the last id of the 32-bit range: the next picture or video would have
// no id and no file number of its own. Both are refused, and nothing is stored under a wrapped
// number.
TEST(KareVideoAktarimi, SonKimliktenSonraEklenmez) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    fs::create_directories(v.k / "Vavudevi/kurulumlar");
    YayinAyarlari b;
    b.medya = {{"Son", "medya-4294967295.png", UINT32_MAX, true}};
    std::ofstream(v.k / "Vavudevi/kurulumlar/Uc.vavudevikurulum", std::ios::binary) << yayin_dosyasi_metni(b);
    const fs::path resim = k / "resim.png", video = ornek(k, "klip.mp4");
    std::ofstream(resim, std::ios::binary) << sinama::ornek_gorsel(8, 8);

    UygulamaDurumu d;
    kurulum(d, akis::KurulumIstegi::Tur::Ac, "Uc");
    ASSERT_EQ(d.yayin_icerigi.son_medya_id, UINT32_MAX);
    const std::string beklenen = "Görsel uygulama klasörüne kopyalanamadı — " + std::string(std::strerror(EOVERFLOW)) + ".";
    gorsel_birak(d, resim);
    EXPECT_EQ(d.marka_mesaji, beklenen);
    kare::birakilan_dosyayi_isle(d, video.string());
    bitir(d);
    EXPECT_EQ(d.marka_mesaji, beklenen);
    EXPECT_EQ(d.yayin_icerigi.medya.size(), 1u);
    EXPECT_TRUE(v.dosyalar().empty()) << v.dosyalar().front();
}

}  // namespace
