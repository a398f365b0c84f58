// The frame's stored images and dropped files on a private data folder: what the first frame keeps
// and forgets (with which notice), and how a dropped template, image or video is sorted out.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ortak/dosya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/tasarim/sablon_yukleme.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/test/unit/okunmaz_dosyalar.h"
#include "uygulama/test/unit/sahte_gorsel_kaydi.h"

#include "sinama/dil.h"
#include "sinama/ornek_gorsel.h"

#include "yakalama/test/veri_klasoru.h"
#include "yakalama/varlik_sinamasi.h"

namespace {

namespace fs = std::filesystem;

std::string png(int w, int h) { return sinama::ornek_gorsel(w, h); }

void yaz(const fs::path& yol, std::string_view icerik) {
    fs::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << icerik;
}

void medya(UygulamaDurumu& d, std::string ad, std::string dosya) {
    ASSERT_TRUE(d.yayin_icerigi.medya_ekle(ad, dosya));
}

std::vector<std::string> anahtarlar(const UygulamaDurumu& d) {
    std::vector<std::string> v;
    for (const auto& g : d.kaynaklar) v.push_back(g.anahtar);
    return v;
}

TEST(KareGorselleri, IlkKareAcilmayanlariUnutur) {
    yakalama::VeriKlasoru v;
    yaz(v.varliklar() / "logo.png", png(300, 100));
    yaz(v.varliklar() / "arma.png", png(64, 64));
    yaz(v.varliklar() / "medya-1.png", png(20, 20));
    yaz(v.varliklar() / "medya-3.mp4", "video olduğu yalnız adından anlaşılır");
    UygulamaDurumu d;
    d.yayin_gorselleri.emplace(sahte_gorsel_kaydi());
    d.marka.logo = "logo.png";
    d.marka.logo_yayinda = true;
    d.marka.ozel_skorbord = "skorbord.png";
    d.marka.cerceve = "cerceve.png";
    d.marka.cerceve_yayinda = true;
    d.yerel_mac.mac.ev.arma = "yerel:arma.png";
    d.yerel_mac.mac.deplasman.arma = "https://ornek.invalid/arma.png";
    medya(d, "Afiş", "medya-1.png");
    medya(d, "Sponsor", "medya-2.png");
    medya(d, "Açılış", "medya-3.mp4");
    medya(d, "Özet", "medya-4.mov");
    // Start-up lists the library's videos as sources.
    kaynaklar::kaynaklari_yenile(d, false);
    ASSERT_EQ(anahtarlar(d), (std::vector<std::string>{"video:medya-3.mp4", "video:medya-4.mov"}));

    kare::ilk_gorselleri_yukle(d);
    EXPECT_TRUE(d.ilk_gorseller_yuklendi);
    EXPECT_EQ(d.marka.logo, "logo.png");
    EXPECT_TRUE(d.marka.logo_yayinda);
    EXPECT_FALSE(d.marka.ozel_skorbord);
    EXPECT_FALSE(d.marka.cerceve);
    EXPECT_FALSE(d.marka.cerceve_yayinda);
    EXPECT_EQ(d.yerel_mac.mac.ev.arma, "yerel:arma.png");
    EXPECT_FALSE(d.yerel_mac.mac.deplasman.arma);
    ASSERT_EQ(d.yayin_icerigi.medya.size(), 2u);
    EXPECT_EQ(d.yayin_icerigi.medya[0].kimlik, 1u);
    EXPECT_EQ(d.yayin_icerigi.medya[1].kimlik, 3u);
    // The library's notice comes last and wins.
    EXPECT_EQ(d.marka_mesaji, "Medya dosyası açılamadı, kütüphaneden çıkarıldı: Sponsor, Özet.");
    const auto& kayit = *d.yayin_gorselleri;
    ASSERT_TRUE(kayit.logo());
    EXPECT_EQ(kayit.logo()->genislik, 256u) << "the logo fits 256";
    EXPECT_FALSE(kayit.skorbord());
    EXPECT_TRUE(kayit.adla_bul("yerel:arma.png"));
    EXPECT_TRUE(kayit.medya(1));
    EXPECT_FALSE(kayit.medya(3)) << "videos are not pictures";
    EXPECT_EQ(anahtarlar(d), (std::vector<std::string>{"video:medya-3.mp4"})) << "the missing video is no source";

    // Only once: a logo that went missing since is not looked at again.
    fs::remove(v.varliklar() / "logo.png");
    d.marka_mesaji.reset();
    kare::ilk_gorselleri_yukle(d);
    EXPECT_EQ(d.marka.logo, "logo.png");
    EXPECT_FALSE(d.marka_mesaji);
}

TEST(KareGorselleri, IlkKareNotlarininSirasi) {
    struct Durum {
        const char* ne;
        std::optional<std::string> logo, cerceve, ev_armasi;
        std::optional<std::string> not_metni;
    };
    const Durum durumlar[] = {
        {"logo and frame both fail: the frame's notice", "yok.png", "yok2.png", std::nullopt,
         "Kayıtlı çerçeve görseli açılamadı; yeniden ekle."},
        {"a crest with nothing after the prefix", std::nullopt, std::nullopt, "yerel:",
         "Kayıtlı takım arması açılamadı; armayı yeniden ekle."},
        {"a logo alone", "yok.png", std::nullopt, std::nullopt, "Kayıtlı logo dosyası açılamadı; logoyu yeniden ekle."},
        {"nothing stored: the notice stays as it was", std::nullopt, std::nullopt, std::nullopt, "önceki"},
    };
    for (const auto& c : durumlar) {
        yakalama::VeriKlasoru v;
        UygulamaDurumu d;
        d.marka_mesaji = "önceki";
        d.marka.logo = c.logo;
        d.marka.cerceve = c.cerceve;
        d.yerel_mac.mac.ev.arma = c.ev_armasi;
        kare::ilk_gorselleri_yukle(d);
        EXPECT_EQ(d.marka_mesaji, c.not_metni) << c.ne;
        EXPECT_FALSE(d.marka.logo) << c.ne;
        EXPECT_FALSE(d.yerel_mac.mac.ev.arma) << c.ne;
    }
}

TEST(KareGorselleri, BirakilanGorselVeReddedilenler) {
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    const std::string kucuk = png(8, 8);
    yaz(k / "Afiş.PNG", kucuk);
    const std::string dokuz_mb(9'000'000, 'x');
    yaz(k / "buyuk.png", dokuz_mb);
    yaz(k / "buyuk.txt", dokuz_mb);
    yaz(k / "sablon.VAVUDEVITEMA", "vavudevitema\t1\tAd\t0\n");
    const std::string desteklenmiyor =
        "Bu dosya türü desteklenmiyor. PNG, JPG ya da WebP bir görsel ya da MP4/MOV bir video bırak.";
    struct Durum {
        std::string ad;
        std::optional<std::string> not_metni;
    };
    const Durum reddedilenler[] = {
        {"buyuk.png", "Dosya çok büyük (en çok 8 MB)."},
        {"buyuk.txt", desteklenmiyor},
        {"sablon.VAVUDEVITEMA", desteklenmiyor},
        {"olmayan.webp", std::nullopt},  // filled below: the system's reason
    };
    for (const auto& c : reddedilenler) {
        UygulamaDurumu d;
        kare::birakilan_dosyayi_isle(d, (k / c.ad).string());
        EXPECT_FALSE(d.bekleyen_gorsel) << c.ad;
        EXPECT_EQ(d.sayfa, 1) << c.ad;
        EXPECT_TRUE(d.sablon_listesi.empty()) << c.ad;
        ASSERT_TRUE(d.marka_mesaji) << c.ad;
        if (c.not_metni) EXPECT_EQ(*d.marka_mesaji, *c.not_metni) << c.ad;
        else EXPECT_TRUE(d.marka_mesaji->starts_with("Dosya okunamadı — ")) << *d.marka_mesaji;
    }
    UygulamaDurumu d;
    d.marka_mesaji = "eski";
    kare::birakilan_dosyayi_isle(d, (k / "Afiş.PNG").string());
    ASSERT_TRUE(d.bekleyen_gorsel);
    EXPECT_EQ(d.bekleyen_gorsel->yol, k / "Afiş.PNG");
    EXPECT_EQ(d.bekleyen_gorsel->baytlar, kucuk);
    EXPECT_FALSE(d.marka_mesaji);
    EXPECT_EQ(d.sayfa, 3);
    EXPECT_EQ(d.grafik_ekrani.tasarim_alt_sekmesi, 1);
    EXPECT_TRUE(v.dosyalar().empty()) << "an image is stored only once its use is chosen";
}

TEST(KareGorselleri, DoluKutuphaneyeVideoKopyalanmaz) {
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    yaz(k / "klip.mp4", "herhangi");
    UygulamaDurumu d;
    for (int i = 0; i < 24; ++i) medya(d, "öğe " + std::to_string(i), "medya-" + std::to_string(i + 1) + ".png");
    kare::birakilan_dosyayi_isle(d, (k / "klip.mp4").string());
    EXPECT_EQ(d.marka_mesaji, "Medya kütüphanesi dolu (en çok 24); yer açmak için birini sil.");
    EXPECT_FALSE(d.video_aktarimi);
    EXPECT_TRUE(d.bekleyen_videolar.empty());
    EXPECT_TRUE(v.dosyalar().empty());
}

grafik::Sablon sablon(std::string ad) {
    grafik::Sablon s;
    s.sablon_adi = std::move(ad);
    grafik::SablonOgesi o;
    EXPECT_TRUE(s.oge_ekle(o));
    return s;
}

TEST(KareGorselleri, SablonIceAlma) {
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    const fs::path sablonlar = v.k.yol() / "Vavudevi" / "sablonlar";
    const std::string metin = sablon("Derbi").metin();
    yaz(k / "derbi.vavudevitema", metin);
    yaz(k / "eski.vesktema", sablon("Eski").metin());
    yaz(k / "bozuk.vavudevitema", "bu bir şablon değil");

    UygulamaDurumu d;
    d.sablon_listesi = {sablon("Açılış")};
    kare::birakilan_dosyayi_isle(d, (k / "derbi.vavudevitema").string());
    ASSERT_EQ(d.sablon_listesi.size(), 2u);
    EXPECT_EQ(d.sablon_listesi[1].sablon_adi, "Derbi");
    ASSERT_TRUE(d.tasarim_durumu.secili_sablon);
    EXPECT_EQ(*d.tasarim_durumu.secili_sablon, 1u);
    EXPECT_FALSE(d.tasarim_durumu.secili_oge);
    ASSERT_TRUE(d.sablon_ice_alma_sonucu);
    EXPECT_EQ(d.sablon_ice_alma_sonucu->first, 1);
    EXPECT_EQ(d.sablon_ice_alma_sonucu->second, "“Derbi” şablonu içe alındı.");
    EXPECT_EQ(d.sayfa, 3);
    EXPECT_EQ(d.grafik_ekrani.tasarim_alt_sekmesi, 2);
    EXPECT_EQ(sinama::dosya_oku(sablonlar / "Derbi.vavudevitema"), metin) << "kept byte for byte";

    // The older extension imports too.
    kare::birakilan_dosyayi_isle(d, (k / "eski.vesktema").string());
    EXPECT_EQ(d.sablon_listesi.size(), 3u);
    EXPECT_TRUE(fs::exists(sablonlar / "Eski.vavudevitema"));

    // Twenty kept: the same name still replaces its entry, a new one is refused.
    while (d.sablon_listesi.size() < 20) d.sablon_listesi.push_back(sablon("Dolgu " + std::to_string(d.sablon_listesi.size())));
    grafik::Sablon yeni = sablon("Derbi");
    yeni.yerlesik_skorbordu_gizle = true;
    yaz(k / "derbi2.vavudevitema", yeni.metin());
    yaz(k / "fazla.vavudevitema", sablon("Fazla").metin());
    struct Durum {
        const char* dosya;
        uint8_t basari;
        std::string metin;
    };
    const Durum durumlar[] = {
        {"derbi2.vavudevitema", 1, "“Derbi” şablonu içe alındı."},
        {"fazla.vavudevitema", 0, "Şablon içe alınamadı — En çok 20 şablon saklanır — önce birini sil."},
        {"bozuk.vavudevitema", 0,
         "Şablon içe alınamadı — Bu şablon dosyası okunamadı (bozuk ya da başka bir sürümden)."},
        {"yok.vavudevitema", 0, "Şablon içe alınamadı — şablon dosyası okunamadı"},
    };
    for (const auto& c : durumlar) {
        kare::birakilan_dosyayi_isle(d, (k / c.dosya).string());
        ASSERT_TRUE(d.sablon_ice_alma_sonucu);
        EXPECT_EQ(d.sablon_ice_alma_sonucu->first, c.basari) << c.dosya;
        EXPECT_EQ(d.sablon_ice_alma_sonucu->second, c.metin) << c.dosya;
        EXPECT_EQ(d.sablon_listesi.size(), 20u) << c.dosya;
    }
    EXPECT_TRUE(d.sablon_listesi[1].yerlesik_skorbordu_gizle) << "the same name replaced its entry";
    EXPECT_EQ(sinama::dosya_oku(sablonlar / "Derbi.vavudevitema"), yeni.metin());
    EXPECT_FALSE(fs::exists(sablonlar / "Fazla.vavudevitema"));
}

// A FIFO or a file far larger than any template, dropped under a template's name, is refused with
// the import's own reason: the frame neither waits on the FIFO nor reserves the file's size, and the
// next drop imports as before. A template padded with blank lines up to the bound still imports.
TEST(KareGorselleri, SablonAdliBoruVeDevDosyaReddedilir) {
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    sinama::YazarsizBoru boru(k / "boru.vavudevitema");
    ASSERT_TRUE(boru.kuruldu());
    ASSERT_TRUE(sinama::dev_dosya_yaz(k / "dev.vesktema"));
    const std::string bas = "vavudevitema\t1\tSinirda\t0\n";
    yaz(k / "sinirda.vavudevitema", bas + std::string(grafik::kSablonDosyaSiniri - bas.size(), '\n'));
    yaz(k / "fazla.vavudevitema", bas + std::string(grafik::kSablonDosyaSiniri + 1 - bas.size(), '\n'));
    yaz(k / "derbi.vavudevitema", sablon("Derbi").metin());
    struct Durum {
        const char* dosya;
        uint8_t basari;
        std::string metin;
        size_t sonra;
    };
    const Durum durumlar[] = {
        {"boru.vavudevitema", 0, "Şablon içe alınamadı — şablon dosyası okunamadı", 1},
        {"dev.vesktema", 0, "Şablon içe alınamadı — şablon dosyası okunamadı", 1},
        {"fazla.vavudevitema", 0, "Şablon içe alınamadı — şablon dosyası okunamadı", 1},
        {"sinirda.vavudevitema", 1, "“Sinirda” şablonu içe alındı.", 2},
        {"derbi.vavudevitema", 1, "“Derbi” şablonu içe alındı.", 3},
    };
    UygulamaDurumu d;
    d.sablon_listesi = {sablon("Açılış")};
    for (const auto& c : durumlar) {
        d.sayfa = 1;
        d.grafik_ekrani.tasarim_alt_sekmesi = 0;
        kare::birakilan_dosyayi_isle(d, (k / c.dosya).string());
        ASSERT_TRUE(d.sablon_ice_alma_sonucu) << c.dosya;
        EXPECT_EQ(d.sablon_ice_alma_sonucu->first, c.basari) << c.dosya;
        EXPECT_EQ(d.sablon_ice_alma_sonucu->second, c.metin) << c.dosya;
        EXPECT_EQ(d.sablon_listesi.size(), c.sonra) << c.dosya;
        EXPECT_EQ(d.sayfa, 3) << c.dosya;
        EXPECT_EQ(d.grafik_ekrani.tasarim_alt_sekmesi, 2) << c.dosya;
    }
    EXPECT_FALSE(boru.okuyucu_bekledi()) << "the drop waited for a writer on the FIFO";
}

// A picture still being written when it is dropped: judged small and regular, then grown past the
// limit or swapped for a FIFO before its bytes are read. Each ends as the check's own refusal would
// have, in the show's language, and the frame never waits on the FIFO.
TEST(KareGorselleri, OkunurkenDegisenBirakilanGorsel) {
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor k;
    struct Durum {
        const char* ne;
        std::function<void(const fs::path&)> degistir;
        const char* tr;
        const char* en;
    };
    const Durum durumlar[] = {
        {"grown past the limit",
         [](const fs::path& yol) { ASSERT_EQ(::truncate(yol.c_str(), off_t(yakalama::kGorselSiniri + 1)), 0); },
         "Dosya çok büyük (en çok 8 MB).", "The file is too big (at most 8 MB)."},
        {"swapped for a FIFO",
         [](const fs::path& yol) {
             ASSERT_TRUE(fs::remove(yol));
             ASSERT_EQ(::mkfifo(yol.c_str(), 0600), 0);
         },
         "Dosya okunamadı — sıradan bir dosya değil.", "Couldn't read the file — not a regular file."},
    };
    for (const auto& c : durumlar) {
        for (const uint8_t dil : {0, 1}) {
            SCOPED_TRACE(std::string(c.ne) + (dil ? " (English)" : ""));
            sinama::DilKoru koru(dil);
            const fs::path yol = k / "Afiş.png";
            fs::remove(yol);
            yaz(yol, png(8, 8));
            yakalama::sinamada_okumadan_once(c.degistir);
            UygulamaDurumu d;
            kare::birakilan_dosyayi_isle(d, yol.string());
            EXPECT_FALSE(d.bekleyen_gorsel);
            EXPECT_EQ(d.marka_mesaji, dil ? c.en : c.tr);
        }
    }
}

}  // namespace
