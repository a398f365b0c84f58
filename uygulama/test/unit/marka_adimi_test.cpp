// The brand step of the request applier: look requests on the brand settings and the answers to a
// dropped picture, stored in a real data folder.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <map>

#include "ortak/dosya.h"
#include "sinama/ornek_gorsel.h"
#include "sinama/surec.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/src/mac/mac_konsolu.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"
#include "uygulama/test/unit/sahte_gorsel_kaydi.h"
#include "yakalama/test/veri_klasoru.h"
#include "yakalama/varlik.h"

namespace {

namespace fs = std::filesystem;
using grafik::GorselHedefi;
using grafik::GorunumIstegi;

std::string png(int w, int h) { return sinama::ornek_gorsel(w, h); }

// A well-formed PNG header declaring `w` × `h` (its checksum right) over a small picture's body: a
// decoder that trusted the header would allocate for the whole declared picture.
std::string buyuk_basligi_png(uint32_t w, uint32_t h) {
    std::string b = png(4, 4);
    for (int i = 0; i < 4; ++i) {
        b[16 + size_t(i)] = char((w >> (24 - 8 * i)) & 0xFF);
        b[20 + size_t(i)] = char((h >> (24 - 8 * i)) & 0xFF);
    }
    // CRC-32 over the chunk type and data ("IHDR" + 13 bytes), stored big-endian after them.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= uint8_t(b[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) b[29 + size_t(i)] = char((crc >> (24 - 8 * i)) & 0xFF);
    return b;
}

// A real PNG of `n` bytes: a small picture followed by bytes a decoder never reads.
std::string dolgulu_png(size_t n) {
    std::string b = png(16, 16);
    b.resize(n, '\0');
    return b;
}

void uygula(UygulamaDurumu& d, uint8_t etiket, std::initializer_list<uint8_t> veri = {}) {
    ArayuzIstekleri i;
    i.marka_istegi.etiket = etiket;
    std::copy(veri.begin(), veri.end(), i.marka_istegi.veri.begin());
    arayuz_isteklerini_uygula(d, std::move(i));
}

TEST(MarkaAdimi, KoselerTemaVeAnahtarlar) {
    UygulamaDurumu d;
    auto& m = d.marka;
    m.skorbord_kosesi = 2;
    m.logo_kosesi = 0;
    uygula(d, GorunumIstegi::Kose, {1, 2});  // logo onto the scoreboard: refused, also without a logo
    EXPECT_EQ(m.logo_kosesi, 0);
    uygula(d, GorunumIstegi::Kose, {0, 0});  // no logo stored: the scoreboard may take its corner
    EXPECT_EQ(m.skorbord_kosesi, 0);
    m.logo = "logo.png";
    m.logo_kosesi = 4;
    uygula(d, GorunumIstegi::Kose, {0, 4});
    EXPECT_EQ(m.skorbord_kosesi, 0);
    uygula(d, GorunumIstegi::Kose, {1, 3});
    EXPECT_EQ(m.logo_kosesi, 3);

    m.ozel_renk = true;
    uygula(d, GorunumIstegi::Tema, {1});
    EXPECT_EQ(m.tema, 1);
    EXPECT_FALSE(m.ozel_renk);
    uygula(d, GorunumIstegi::OzelRenklerAcik, {4, 6, 10, 0xF5, 0x9E, 0x0B});
    EXPECT_TRUE(m.ozel_renk);
    EXPECT_EQ(m.panel_rengi, (RgbRenk{4, 6, 10}));
    EXPECT_EQ(m.vurgu_rengi, (RgbRenk{0xF5, 0x9E, 0x0B}));

    uygula(d, GorunumIstegi::LogoAnahtari);
    EXPECT_TRUE(m.logo_yayinda);
    uygula(d, GorunumIstegi::LogoyuKaldir);
    EXPECT_FALSE(m.logo);
    EXPECT_FALSE(m.logo_yayinda);
    uygula(d, GorunumIstegi::LogoAnahtari);  // no logo stored: never shown
    EXPECT_FALSE(m.logo_yayinda);
    uygula(d, GorunumIstegi::CerceveAnahtari);
    EXPECT_FALSE(m.cerceve_yayinda);
    uygula(d, GorunumIstegi::MetinBoyu, {40});  // no own scoreboard image: nothing
    EXPECT_EQ(m.ozel_skorbord_degerleri.boyut, 0);
}

TEST(MarkaAdimi, BirakilanGorselinCevaplari) {
    yakalama::VeriKlasoru v;
    struct Durum {
        const char* ad;
        std::string dosya;
        std::string bayt;
        GorselHedefi hedef;
        std::optional<std::string> mesaj;
        std::function<void(const UygulamaDurumu&)> sonra;
    };
    const std::string kucuk = png(256, 85);
    const Durum durumlar[] = {
        {"logo", "/x/Marka.png", kucuk, GorselHedefi::Logo, std::nullopt,
         [](const UygulamaDurumu& d) {
             EXPECT_EQ(d.marka.logo, "logo-1.png");
             EXPECT_EQ(d.marka.logo_kosesi, 1);  // bumped off the scoreboard's corner 0
             EXPECT_FALSE(d.marka.logo_yayinda);
         }},
        {"scoreboard", "/x/zemin.PNG", kucuk, GorselHedefi::SkorbordZemini, std::nullopt,
         [](const UygulamaDurumu& d) {
             EXPECT_EQ(d.marka.ozel_skorbord, "skorbord-1.png");
             EXPECT_EQ(d.marka.ozel_skorbord_degerleri, (OzelSkorbord{false, {8, 28, 45, 55, 72}, 140}));
         }},
        {"frame", "/x/c.png", kucuk, GorselHedefi::Cerceve, std::nullopt,
         [](const UygulamaDurumu& d) { EXPECT_EQ(d.marka.cerceve, "cerceve-1.png"); }},
        {"library", "/x/Sponsor Afişi.png", kucuk, GorselHedefi::MedyaKutuphanesi, std::nullopt,
         [](const UygulamaDurumu& d) {
             ASSERT_EQ(d.yayin_icerigi.medya.size(), 1u);
             EXPECT_EQ(d.yayin_icerigi.medya[0].ad, "Sponsor Afişi");
             EXPECT_EQ(d.yayin_icerigi.medya[0].dosya, "medya-1.png");
         }},
        {"gif", "/x/a.gif", kucuk, GorselHedefi::Logo,
         "Bu dosya türü desteklenmiyor. PNG, JPG ya da WebP bir görsel ya da MP4/MOV bir video bırak.",
         [](const UygulamaDurumu& d) { EXPECT_FALSE(d.marka.logo); }},
        {"over 8 MiB", "/x/b.png", std::string(8'388'609, 'x'), GorselHedefi::Logo, "Dosya çok büyük (en çok 8 MB).",
         [](const UygulamaDurumu& d) { EXPECT_FALSE(d.marka.logo); }},
        {"give up", "/x/v.png", kucuk, GorselHedefi::Vazgec, "önceki",
         [](const UygulamaDurumu& d) {
             EXPECT_FALSE(d.marka.logo);
             EXPECT_FALSE(d.marka.cerceve);
             EXPECT_FALSE(d.marka.ozel_skorbord);
         }},
    };
    for (const auto& t : durumlar) {
        UygulamaDurumu d;
        d.marka_mesaji = "önceki";
        d.marka.logo_kosesi = d.marka.skorbord_kosesi = 0;
        d.bekleyen_gorsel = grafik::BekleyenGorsel{t.dosya, t.bayt};
        uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(t.hedef)});
        EXPECT_FALSE(d.bekleyen_gorsel) << t.ad;  // consumed whatever the answer
        EXPECT_EQ(d.marka_mesaji, t.mesaj) << t.ad;
        t.sonra(d);
    }

    UygulamaDurumu dolu;
    for (uint32_t i = 0; i < 24; ++i) ASSERT_TRUE(dolu.yayin_icerigi.medya_ekle("m", "m.png"));
    dolu.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/a.png", kucuk};
    uygula(dolu, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::MedyaKutuphanesi)});
    EXPECT_EQ(dolu.marka_mesaji, "Medya kütüphanesi dolu (en çok 24); yer açmak için birini sil.");
    EXPECT_FALSE(dolu.bekleyen_gorsel);
    EXPECT_EQ(dolu.yayin_icerigi.medya.size(), 24u);
}

// The own scoreboard's values keep to their ranges; a sixth text place does not exist.
TEST(MarkaAdimi, OzelSkorbordDegerSinirlari) {
    UygulamaDurumu d;
    d.marka.ozel_skorbord = "skorbord.png";
    d.marka.ozel_skorbord_degerleri = {false, {8, 28, 45, 55, 72}, 140};
    struct Durum {
        uint8_t etiket;
        std::array<uint8_t, 2> veri;
        OzelSkorbord sonra;
    };
    const Durum durumlar[] = {
        {GorunumIstegi::MetinBoyu, {30}, {false, {8, 28, 45, 55, 72}, 60}},
        {GorunumIstegi::MetinBoyu, {255}, {false, {8, 28, 45, 55, 72}, 250}},
        {GorunumIstegi::MetinYeri, {4, 150}, {false, {8, 28, 45, 55, 100}, 250}},
        {GorunumIstegi::MetinYeri, {0, 3}, {false, {3, 28, 45, 55, 100}, 250}},
        {GorunumIstegi::MetinYeri, {5, 50}, {false, {3, 28, 45, 55, 100}, 250}},
        {GorunumIstegi::KoyuMetin, {1}, {true, {3, 28, 45, 55, 100}, 250}},
    };
    for (const auto& t : durumlar) {
        uygula(d, t.etiket, {t.veri[0], t.veri[1]});
        EXPECT_EQ(d.marka.ozel_skorbord_degerleri, t.sonra) << int(t.etiket) << " " << int(t.veri[0]);
    }
}

// A picture the library refuses after it was stored leaves no copy behind.
TEST(MarkaAdimi, ReddedilenMedyaDosyaBirakmaz) {
    yakalama::VeriKlasoru v;
    UygulamaDurumu d;
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/ .png", png(64, 64)};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::MedyaKutuphanesi)});
    EXPECT_EQ(d.marka_mesaji, "Görselin adı okunamadı.");
    EXPECT_TRUE(d.yayin_icerigi.medya.empty());
    const auto klasor = yakalama::varlik_klasoru();
    ASSERT_TRUE(klasor);
    EXPECT_FALSE(std::filesystem::exists(*klasor / "medya-1.png"));
}

// Stored copies keep the dropped bytes; names come from the file's name; a home crest reaches the
// show file under its asset name.
TEST(MarkaAdimi, BirakilanGorselDosyalariVeArma) {
    yakalama::VeriKlasoru v;
    UygulamaDurumu d;
    const auto birak = [&](const char* yol, const std::string& bayt, GorselHedefi h) {
        d.bekleyen_gorsel = grafik::BekleyenGorsel{yol, bayt};
        uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(h)});
        EXPECT_FALSE(d.marka_mesaji) << yol << ": " << d.marka_mesaji.value_or("");
    };
    const auto klasor = yakalama::varlik_klasoru();
    ASSERT_TRUE(klasor);

    const std::string buyuk = png(2000, 1000);
    birak("/x/Logo.png", buyuk, GorselHedefi::Logo);
    EXPECT_EQ(sinama::dosya_oku(*klasor / "logo-1.png"), buyuk);

    birak("/x/Saha Krokisi.final.PNG", png(40, 30), GorselHedefi::MedyaKutuphanesi);
    ASSERT_EQ(d.yayin_icerigi.medya.size(), 1u);
    EXPECT_EQ(d.yayin_icerigi.medya[0].ad, "Saha Krokisi.final");
    EXPECT_TRUE(fs::exists(*klasor / d.yayin_icerigi.medya[0].dosya));
    EXPECT_TRUE(d.yayin_icerigi.medya[0].dosya.starts_with("medya-1.")) << d.yayin_icerigi.medya[0].dosya;

    birak("/x/Kartal.png", png(64, 64), GorselHedefi::EvArmasi);
    EXPECT_TRUE(fs::exists(*klasor / "arma-ev-1.png"));
    const std::string metin = yayin_dosyasi_metni(yayin_anligi(d));
    EXPECT_NE(metin.find("\narma\tev\tarma-ev-1.png\n"), std::string::npos) << metin;
}

// A PNG declaring 30000 × 30000 over a small body is refused before any pixel is allocated.
TEST(MarkaAdimi, DevBoyutluGorselBellekAyirmadanReddedilir) {
    yakalama::VeriKlasoru v;
    std::string b = png(4, 4);
    for (const size_t at : {size_t(16), size_t(20)})
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char((30'000u >> (24 - 8 * i)) & 0xFF);
    rusage once{};
    getrusage(RUSAGE_SELF, &once);
    UygulamaDurumu d;
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/dev.png", b};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::Logo)});
    rusage sonra{};
    getrusage(RUSAGE_SELF, &sonra);
    EXPECT_EQ(d.marka_mesaji, "Görsel açılamadı; dosya bozuk ya da başka bir biçimde.");
    EXPECT_FALSE(d.marka.logo);
    EXPECT_LT(sonra.ru_maxrss - once.ru_maxrss, 64 * 1024);  // kilobytes
}

// The importer as the brand answers use it: the largest side kept, the 8 MiB limit to the byte,
// types by extension whatever the content.
TEST(MarkaAdimi, IceAktariciBoyutVeSinirlar) {
    yakalama::VeriKlasoru v;
    struct Durum {
        const char* ad;
        std::string yol, bayt;
        uint32_t w = 0, h = 0;  // the picture returned; 0: refused
    };
    const Durum durumlar[] = {
        {"wide logo scaled", "/x/l.png", png(3000, 1000), 256, 85},
        {"small logo kept", "/x/l.png", png(200, 100), 200, 100},
        {"exactly 8 MiB", "/x/l.png", dolgulu_png(8'388'608), 16, 16},
        {"8 MiB and one byte", "/x/l.png", dolgulu_png(8'388'609), 0, 0},
        {"bmp", "/x/l.bmp", png(16, 16), 0, 0},
        {"gif", "/x/l.GIF", png(16, 16), 0, 0},
    };
    for (const auto& t : durumlar) {
        SCOPED_TRACE(t.ad);
        const auto s = yakalama::gorseli_varliklara_kaydet(t.yol, t.bayt, "logo", 256);
        ASSERT_EQ(bool(s), t.w != 0);
        if (!s) continue;
        EXPECT_EQ(s->first.genislik, t.w);
        EXPECT_EQ(s->first.yukseklik, t.h);
        EXPECT_EQ(s->second, "logo.png");
    }
    const auto fazla = yakalama::gorseli_varliklara_kaydet("/x/l.png", dolgulu_png(8'388'609), "logo", 256);
    ASSERT_FALSE(fazla);
    EXPECT_EQ(yakalama::medya_hatasi_metni(fazla.hata()), "Dosya çok büyük (en çok 8 MB).");
    const auto bmp = yakalama::gorseli_varliklara_kaydet("/x/l.bmp", png(16, 16), "logo", 256);
    ASSERT_FALSE(bmp);
    EXPECT_EQ(yakalama::medya_hatasi_metni(bmp.hata()),
              "Bu dosya türü desteklenmiyor. PNG, JPG ya da WebP bir görsel ya da MP4/MOV bir video bırak.");
}

// Where a dropped logo goes when the scoreboard holds its corner, and what a second scoreboard
// image and a removed logo keep.
TEST(MarkaAdimi, KoseKaymasiYerlesimVeAnahtar) {
    yakalama::VeriKlasoru v;
    struct Kose {
        uint8_t logo, skorbord, sonra;
    };
    for (const Kose k : {Kose{0, 0, 1}, Kose{3, 3, 0}, Kose{1, 1, 0}, Kose{2, 4, 2}}) {
        UygulamaDurumu d;
        d.marka.logo_kosesi = k.logo;
        d.marka.skorbord_kosesi = k.skorbord;
        d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/l.png", png(32, 32)};
        uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::Logo)});
        EXPECT_EQ(d.marka.logo_kosesi, k.sonra) << int(k.logo) << "/" << int(k.skorbord);
        EXPECT_EQ(d.marka.skorbord_kosesi, k.skorbord);
    }

    UygulamaDurumu d;
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/z.png", png(64, 32)};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::SkorbordZemini)});
    uygula(d, GorunumIstegi::MetinYeri, {1, 33});
    uygula(d, GorunumIstegi::MetinBoyu, {90});
    const OzelSkorbord ayarlanan{false, {8, 33, 45, 55, 72}, 90};
    ASSERT_EQ(d.marka.ozel_skorbord_degerleri, ayarlanan);
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/yeni.jpg", png(64, 32)};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::SkorbordZemini)});
    EXPECT_EQ(d.marka.ozel_skorbord, "skorbord-2.jpg");
    EXPECT_EQ(d.marka.ozel_skorbord_degerleri, ayarlanan);

    // On air, removed, imported again: it stays off until switched on.
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/l.png", png(32, 32)};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::Logo)});
    uygula(d, GorunumIstegi::LogoAnahtari);
    ASSERT_TRUE(d.marka.logo_yayinda);
    uygula(d, GorunumIstegi::LogoyuKaldir);
    EXPECT_FALSE(d.marka.logo);
    EXPECT_FALSE(d.marka.logo_yayinda);
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/l.png", png(32, 32)};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::Logo)});
    EXPECT_EQ(d.marka.logo, "logo-6.png");
    EXPECT_FALSE(d.marka.logo_yayinda);

    // A frame imported while switched off stays off.
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/c.png", png(32, 32)};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::Cerceve)});
    EXPECT_EQ(d.marka.cerceve, "cerceve-1.png");
    EXPECT_FALSE(d.marka.cerceve_yayinda);

    // The away crest reaches the show file under its asset name.
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/Aslan.png", png(64, 64)};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::DeplasmanArmasi)});
    EXPECT_FALSE(d.marka_mesaji) << d.marka_mesaji.value_or("");
    const std::string metin = yayin_dosyasi_metni(yayin_anligi(d));
    EXPECT_NE(metin.find("\narma\tdep\tarma-dep-1.png\n"), std::string::npos) << metin;
}

// Each decision reaches the picture registry the on-air graphics are painted from, in the same
// run: a replaced picture replaces, a removed one goes, a failed import leaves it as it was.
TEST(MarkaAdimi, KararlarKayittaGorunur) {
    yakalama::VeriKlasoru v;
    UygulamaDurumu d;
    d.yayin_gorselleri.emplace(sahte_gorsel_kaydi());
    const auto& kayit = *d.yayin_gorselleri;
    const auto birak = [&](const char* yol, const std::string& bayt, GorselHedefi h) {
        d.bekleyen_gorsel = grafik::BekleyenGorsel{yol, bayt};
        uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(h)});
    };
    const auto boyut = [](const grafik::DokuTutamaci& t) {
        return t ? std::pair{t->genislik, t->yukseklik} : std::pair{0u, 0u};
    };

    birak("/x/ilk.png", png(64, 32), GorselHedefi::Logo);
    EXPECT_EQ(boyut(kayit.logo()), (std::pair{64u, 32u}));
    birak("/x/ikinci.png", png(600, 300), GorselHedefi::Logo);
    EXPECT_EQ(boyut(kayit.logo()), (std::pair{256u, 128u})) << "replaced, and scaled as stored";
    birak("/x/bozuk.png", "png değil", GorselHedefi::Logo);
    EXPECT_EQ(boyut(kayit.logo()), (std::pair{256u, 128u})) << "a failed import keeps the logo";
    EXPECT_EQ(d.marka_mesaji, "Görsel açılamadı; dosya bozuk ya da başka bir biçimde.");
    uygula(d, GorunumIstegi::LogoyuKaldir);
    EXPECT_FALSE(kayit.logo());

    birak("/x/c.png", png(2048, 1024), GorselHedefi::Cerceve);
    EXPECT_EQ(boyut(kayit.cerceve()), (std::pair{1024u, 512u}));
    uygula(d, GorunumIstegi::CerceveyiKaldir);
    EXPECT_FALSE(kayit.cerceve());

    birak("/x/z.png", png(300, 60), GorselHedefi::SkorbordZemini);
    EXPECT_EQ(boyut(kayit.skorbord()), (std::pair{300u, 60u}));
    uygula(d, GorunumIstegi::YerlesikSkorbord);
    EXPECT_FALSE(kayit.skorbord());

    birak("/x/Afiş.png", png(80, 40), GorselHedefi::MedyaKutuphanesi);
    birak("/x/Sponsor.png", png(30, 30), GorselHedefi::MedyaKutuphanesi);
    ASSERT_EQ(d.yayin_icerigi.medya.size(), 2u);
    EXPECT_EQ(boyut(kayit.medya(d.yayin_icerigi.medya[0].kimlik)), (std::pair{80u, 40u}));
    EXPECT_EQ(boyut(kayit.medya(d.yayin_icerigi.medya[1].kimlik)), (std::pair{30u, 30u}));

    birak("/x/Kartal.png", png(512, 512), GorselHedefi::EvArmasi);
    EXPECT_EQ(boyut(kayit.adla_bul("yerel:arma-ev-1.png")), (std::pair{256u, 256u}));
    EXPECT_FALSE(kayit.adla_bul("yerel:arma-dep-1.png"));
}

// A crest chosen for a hand-entered team shows on the open console at once; with the data from
// elsewhere the console is left alone (the local match still takes the crest).
TEST(MarkaAdimi, ArmaAcikKonsolaUlasir) {
    yakalama::VeriKlasoru v;
    struct Durum {
        std::optional<VeriKaynagi> kaynak;
        bool konsolda;
    };
    int sira = 0;  // each crest is stored under a name of its own
    for (const Durum t : {Durum{VeriKaynagi::Elle, true}, Durum{VeriKaynagi::Genel, false}}) {
        const std::string beklenen = "yerel:arma-dep-" + std::to_string(++sira) + ".png";
        UygulamaDurumu d;
        d.veri_kaynagi = t.kaynak;
        mac::elle_maci_konsola_yukle(d.mac_konsolu, mac::yerel::mac_kimligi(), d.yerel_mac.mac, d.yerel_mac.taban,
                                     d.saat.simdi());
        ASSERT_TRUE(d.mac_konsolu.konsol && d.mac_konsolu.konsol->durum);
        d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/Aslan.png", png(64, 64)};
        uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::DeplasmanArmasi)});
        EXPECT_EQ(d.yerel_mac.mac.deplasman.arma, beklenen);
        const auto& konsoldaki = d.mac_konsolu.konsol->durum->deplasman.arma;
        if (t.konsolda)
            EXPECT_EQ(konsoldaki, beklenen);
        else
            EXPECT_FALSE(konsoldaki);
    }
}

// A real PNG declaring 16000 × 16000 (within the side limit, four times the pixel limit) is refused
// from its header: the peak memory hardly moves.
TEST(MarkaAdimi, OnAltiBinlikGorselBellekAyirmadanReddedilir) {
    yakalama::VeriKlasoru v;
    const std::string b = buyuk_basligi_png(16'000, 16'000);
    rusage once{};
    getrusage(RUSAGE_SELF, &once);
    UygulamaDurumu d;
    d.bekleyen_gorsel = grafik::BekleyenGorsel{"/x/dev.png", b};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::Logo)});
    EXPECT_FALSE(yakalama::gorsel_coz(b, 256));
    rusage sonra{};
    getrusage(RUSAGE_SELF, &sonra);
    EXPECT_EQ(d.marka_mesaji, "Görsel açılamadı; dosya bozuk ya da başka bir biçimde.");
    EXPECT_FALSE(d.marka.logo);
    EXPECT_LT(sonra.ru_maxrss - once.ru_maxrss, 64 * 1024);  // kilobytes
}

// Three set-ups share one assets folder: "Eski", saved by an earlier version under the fixed names
// ("logo.png", "arma-ev.png"...), then "Birinci" and "İkinci", each made by dropping its own logo,
// scoreboard picture, frame and both crests through the frame and the dropped-picture answer. Each
// picture has a size of its own. Opening Birinci, then Eski, through the set-up request shows each
// one's own pictures on the next frame, and every file any of them names keeps its bytes.
TEST(MarkaAdimi, KurulumlarBirbirininMarkaGorsellerineDokunmaz) {
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor disari;
    const fs::path varliklar = v.varliklar();
    const fs::path kurulumlar = v.k / "Vavudevi/kurulumlar";
    fs::create_directories(varliklar);
    fs::create_directories(kurulumlar);
    struct Tur {
        GorselHedefi hedef;
        const char* eski_ad;
    };
    const Tur turler[] = {{GorselHedefi::Logo, "logo.png"},
                          {GorselHedefi::SkorbordZemini, "skorbord.png"},
                          {GorselHedefi::Cerceve, "cerceve.png"},
                          {GorselHedefi::EvArmasi, "arma-ev.png"},
                          {GorselHedefi::DeplasmanArmasi, "arma-dep.png"}};
    // Set-up `k`'s picture of kind `t`: small enough that no kind scales it.
    const auto boyut = [](size_t k, size_t t) { return std::pair{uint32_t(10 + 20 * k + t), uint32_t(7 + k)}; };
    const auto resim = [&](size_t k, size_t t) { return png(int(boyut(k, t).first), int(boyut(k, t).second)); };

    {
        UygulamaDurumu b;
        b.marka.logo = "logo.png";
        b.marka.ozel_skorbord = "skorbord.png";
        b.marka.ozel_skorbord_degerleri = {false, {8, 28, 45, 55, 72}, 140};
        b.marka.cerceve = "cerceve.png";
        b.yerel_mac.mac.ev.arma = "yerel:arma-ev.png";
        b.yerel_mac.mac.deplasman.arma = "yerel:arma-dep.png";
        for (size_t t = 0; t < 5; ++t) std::ofstream(varliklar / turler[t].eski_ad, std::ios::binary) << resim(0, t);
        std::ofstream(kurulumlar / "Eski.vavudevikurulum", std::ios::binary)
            << yayin_dosyasi_metni(yayin_anligi(b), KodYazimi::Kodsuz);
    }

    UygulamaDurumu d;
    d.yayin_gorselleri.emplace(sahte_gorsel_kaydi());
    const auto& kayit = *d.yayin_gorselleri;
    const auto kurulum = [&](akis::KurulumIstegi::Tur tur, const std::string& ad) {
        ArayuzIstekleri i;
        i.kurulum_istegi = akis::KurulumIstegi{tur, ad};
        arayuz_isteklerini_uygula(d, std::move(i));
        ASSERT_TRUE(d.kurulum_paneli.mesaj && d.kurulum_paneli.mesaj->basarili) << d.kurulum_paneli.mesaj->metin;
    };
    const std::string adlar[] = {"Eski", "Birinci", "İkinci"};
    for (size_t k = 1; k < 3; ++k) {
        for (size_t t = 0; t < 5; ++t) {
            const fs::path yol = disari / (adlar[k] + "-" + std::to_string(t) + ".png");
            std::ofstream(yol, std::ios::binary) << resim(k, t);
            kare::birakilan_dosyayi_isle(d, yol.string());
            ASSERT_TRUE(d.bekleyen_gorsel) << d.marka_mesaji.value_or("");
            uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(turler[t].hedef)});
            ASSERT_FALSE(d.marka_mesaji) << *d.marka_mesaji;
        }
        kurulum(akis::KurulumIstegi::Tur::Kaydet, adlar[k]);
    }

    // Every file each set-up names, with the bytes it was saved with.
    std::map<std::string, std::string> dosyalar;
    for (size_t k = 0; k < 3; ++k) {
        const auto b = yayin_dosyasini_coz(sinama::dosya_oku(kurulumlar / (adlar[k] + ".vavudevikurulum")));
        ASSERT_TRUE(b) << adlar[k];
        const std::optional<std::string>* adi[] = {&b->logo, &b->ozel_skorbord, &b->cerceve, &b->yerel_mac.ev.arma,
                                                   &b->yerel_mac.deplasman.arma};
        for (size_t t = 0; t < 5; ++t) {
            ASSERT_TRUE(*adi[t]) << adlar[k] << " " << t;
            const bool yeni = dosyalar.emplace(**adi[t], resim(k, t)).second;
            EXPECT_TRUE(yeni) << adlar[k] << " shares " << **adi[t] << " with another set-up";
            EXPECT_TRUE(yakalama::varlik_adi_gecerli_mi(**adi[t])) << **adi[t];
        }
    }
    const auto dosyalar_yerinde = [&] {
        for (const auto& [ad, baytlar] : dosyalar)
            EXPECT_TRUE(sinama::dosya_oku(varliklar / ad) == baytlar) << ad << " no longer holds its picture";
    };
    dosyalar_yerinde();

    for (const size_t k : {size_t(1), size_t(0)}) {
        SCOPED_TRACE(adlar[k] + " opened");
        kurulum(akis::KurulumIstegi::Tur::Ac, adlar[k]);
        kare::ilk_gorselleri_yukle(d);
        EXPECT_FALSE(d.marka_mesaji) << *d.marka_mesaji;
        const auto olcu = [](const grafik::DokuTutamaci& t) {
            return t ? std::pair{t->genislik, t->yukseklik} : std::pair{0u, 0u};
        };
        ASSERT_TRUE(d.yerel_mac.mac.ev.arma && d.yerel_mac.mac.deplasman.arma);
        const grafik::DokuTutamaci gorunen[] = {kayit.logo(), kayit.skorbord(), kayit.cerceve(),
                                                kayit.adla_bul(*d.yerel_mac.mac.ev.arma),
                                                kayit.adla_bul(*d.yerel_mac.mac.deplasman.arma)};
        for (size_t t = 0; t < 5; ++t) EXPECT_EQ(olcu(gorunen[t]), boyut(k, t)) << "kind " << t;
        dosyalar_yerinde();
    }
}

// A picture whose file name holds a byte that is not UTF-8 (a name from an old Latin-1 disk): its
// kind comes from its extension, so it is taken; as a logo it is stored, as a library picture it
// has no display name and is refused with its reason, leaving no file behind. The show file written
// afterwards opens at the next start with the show's own content.
TEST(MarkaAdimi, UtfOlmayanAdliGorselGosteriDosyasiniBozmaz) {
    yakalama::VeriKlasoru v;
    sinama::GeciciKlasor disari;
    const fs::path yol = disari / "Sponsor\xfd.png";
    const std::string bayt = png(40, 20);
    std::ofstream(yol, std::ios::binary) << bayt;
    UygulamaDurumu d;
    d.yayin_icerigi.duyuru = "Kendi duyurusu";

    kare::birakilan_dosyayi_isle(d, yol.string());
    ASSERT_TRUE(d.bekleyen_gorsel) << d.marka_mesaji.value_or("");
    EXPECT_FALSE(d.marka_mesaji) << *d.marka_mesaji;

    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::MedyaKutuphanesi)});
    EXPECT_EQ(d.marka_mesaji, "Görselin adı okunamadı.");
    EXPECT_TRUE(d.yayin_icerigi.medya.empty());
    EXPECT_TRUE(v.dosyalar().empty()) << v.dosyalar().front();

    d.bekleyen_gorsel = grafik::BekleyenGorsel{yol, bayt};
    uygula(d, GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::Logo)});
    EXPECT_FALSE(d.marka_mesaji) << *d.marka_mesaji;
    EXPECT_EQ(d.marka.logo, "logo-1.png");

    const fs::path veri = v.k / "Vavudevi";
    ASSERT_TRUE(yayin_dosyasini_yaz(yayin_dosyasi_metni(yayin_anligi(d)), veri));
    UygulamaDurumu yeni;
    VeriKurulumu vk;
    vk.veri_klasoru = veri;
    vk.simdi = std::chrono::steady_clock::now();
    vk.mikrofon_acilsin = false;
    vk.kamera_raporu = false;
    verileri_kur(yeni, vk);
    EXPECT_EQ(yeni.yayin_icerigi.duyuru, "Kendi duyurusu");
    EXPECT_EQ(yeni.marka.logo, "logo-1.png");
    EXPECT_FALSE(yeni.kaynak_bildirimi) << *yeni.kaynak_bildirimi;
}

}  // namespace
