#include "yakalama/varlik.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"

#include "stb_image_write.h"

#include "yakalama/test/veri_klasoru.h"

namespace yakalama {
namespace {

namespace fs = std::filesystem;

std::string png(int w, int h) {
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t(i % 4 == 3 ? 255 : (i / 4) % 251);
    std::string s;
    stbi_write_png_to_func(
        [](void* c, void* veri, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(veri), size_t(n)); },
        &s, w, h, 4, p.data(), w * 4);
    return s;
}

TEST(MedyaKutuphanesi, GorselKaydetmeOlcekVeBaytlar) {
    VeriKlasoru v;
    const std::string b = png(3000, 1500);
    auto r = gorseli_varliklara_kaydet("/indirilen/Foto.PNG", b, "medya-1", 1024);
    ASSERT_TRUE(r) << medya_hatasi_metni(r.hata());
    EXPECT_EQ(r->second, "medya-1.png");
    EXPECT_EQ(r->first.genislik, 1024u);
    EXPECT_EQ(r->first.yukseklik, 512u);
    EXPECT_EQ(r->first.rgba.size(), 1024u * 512u * 4u);
    auto saklanan = dosya::oku(v.varliklar() / "medya-1.png");
    ASSERT_TRUE(saklanan);
    EXPECT_EQ(*saklanan, b) << "the dropped bytes are stored unchanged";
    auto y = varlik_gorselini_yukle("medya-1.png", 256);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->genislik, 256u);
    EXPECT_EQ(y->yukseklik, 128u);
}

TEST(MedyaKutuphanesi, GorselHatalari) {
    VeriKlasoru v;
    const std::string kucuk = png(8, 8);
    struct Durum {
        std::string yol, bayt, kok;
        MedyaEklemeHatasi::Tur tur;
        const char* metin;
    } durumlar[] = {
        {"film.avi", kucuk, "medya-1", MedyaEklemeHatasi::DesteklenmeyenTur,
         "Bu dosya türü desteklenmiyor. PNG, JPG ya da WebP bir görsel ya da MP4/MOV bir video bırak."},
        {"a.png", std::string(kGorselSiniri + 1, 'x'), "medya-1", MedyaEklemeHatasi::GorselCokBuyuk,
         "Dosya çok büyük (en çok 8 MB)."},
        {"a.png", "PNG değil", "medya-1", MedyaEklemeHatasi::GorselAcilamadi,
         "Görsel açılamadı; dosya bozuk ya da başka bir biçimde."},
        {"a.png", kucuk, "Medya", MedyaEklemeHatasi::Kopyalanamadi,
         "Görsel uygulama klasörüne kopyalanamadı — geçersiz dosya adı."},
    };
    for (const auto& d : durumlar) {
        auto r = gorseli_varliklara_kaydet(d.yol, d.bayt, d.kok, 1024);
        ASSERT_FALSE(r) << d.yol;
        EXPECT_EQ(r.hata().tur, d.tur) << d.yol;
        EXPECT_EQ(medya_hatasi_metni(r.hata()), d.metin);
    }
    // exactly 8 MiB is not refused for its size (it fails to decode instead)
    auto tam = gorseli_varliklara_kaydet("a.png", std::string(kGorselSiniri, 'x'), "medya-1", 1024);
    ASSERT_FALSE(tam);
    EXPECT_EQ(tam.hata().tur, MedyaEklemeHatasi::GorselAcilamadi);
    MedyaEklemeHatasi okunamadi{MedyaEklemeHatasi::Okunamadi, "EIO"};
    EXPECT_EQ(std::move(okunamadi).metne_cevir(), "Dosya okunamadı — EIO.");
}

TEST(MedyaKutuphanesi, BoyutBombasiCozulmez) {
    // A PNG header declaring 65,535 × 65,535 (17 GB of RGBA) over a tiny body.
    std::string b = png(4, 4);
    auto be32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    be32(16, 65'535);
    be32(20, 65'535);
    EXPECT_FALSE(gorsel_coz(b, 1024));
    std::string sinirda = png(4, 4);
    EXPECT_TRUE(gorsel_coz(sinirda, 1024));
}

// A PNG of a few bytes whose data chunk declares 1.6 GB: refused before the decoder sizes a buffer
// for it (stb_image grows to the declared length first). The same picture with the true length,
// and with bytes after its end, decodes.
TEST(MedyaKutuphanesi, ParcasiTasanPngCozulmez) {
    const std::string iyi = png(6, 4);
    const size_t idat = iyi.find("IDAT") - 4;
    std::string tasan = iyi;
    for (int i = 0; i < 4; ++i) tasan[idat + size_t(i)] = char((0x60000000u >> (24 - 8 * i)) & 0xFF);
    EXPECT_FALSE(gorsel_coz(tasan, 256));
    EXPECT_FALSE(gorsel_coz(iyi.substr(0, iyi.size() - 6), 256)) << "cut inside the last chunk";
    EXPECT_TRUE(gorsel_coz(iyi, 256));
    EXPECT_TRUE(gorsel_coz(iyi + "fazla", 256));
}

// The same small picture written by ImageMagick in each format, then handed over under a .png
// name: PNG, JPEG, WebP and BMP decode, the formats the system's stb would also read do not, on
// every road a picture takes into the program (the decoder, a drop into the library, an asset
// loaded back).
TEST(MedyaKutuphanesi, YalnizcaDortBicimIcerigindenTaninir) {
    SINAMA_ARAC_GEREKLI("convert");
    VeriKlasoru v;
    sinama::GeciciKlasor k;
    struct Bicim {
        std::string ad;
        bool kabul;
    };
    const Bicim bicimler[] = {{"png", true},  {"jpeg", true}, {"webp", true}, {"bmp", true}, {"gif", false},
                              {"psd", false}, {"tga", false}, {"hdr", false}, {"pnm", false}};
    for (const auto& b : bicimler) {
        SCOPED_TRACE(b.ad);
        const auto yol = k / ("ornek." + b.ad);
        auto c = sinama::calistir({sinama::arac_bul("convert"), "-size", "12x8", "gradient:red-blue", b.ad + ":" + yol.string()});
        ASSERT_EQ(c.cikis_kodu, 0) << c.hata;
        const auto bayt = dosya::oku(yol);
        ASSERT_TRUE(bayt && !bayt->empty());

        const auto g = gorsel_coz(*bayt, 1024);
        EXPECT_EQ(bool(g), b.kabul);
        if (g) {
            EXPECT_EQ(g->genislik, 12u);
            EXPECT_EQ(g->yukseklik, 8u);
        }
        auto r = gorseli_varliklara_kaydet("/indirilen/foto.png", *bayt, "medya-1", 1024);
        EXPECT_EQ(bool(r), b.kabul);
        if (!r) {
            EXPECT_EQ(r.hata().tur, MedyaEklemeHatasi::GorselAcilamadi);
            EXPECT_EQ(medya_hatasi_metni(r.hata()), "Görsel açılamadı; dosya bozuk ya da başka bir biçimde.");
        }
        // An asset file put there by hand (or by an older build) is refused when loaded back.
        fs::create_directories(v.varliklar());
        ASSERT_TRUE(dosya::atomik_yaz(v.varliklar() / "logo.png", *bayt));
        EXPECT_EQ(bool(varlik_gorselini_yukle("logo.png", 256)), b.kabul);
    }
}

TEST(MedyaKutuphanesi, VarlikYoluVeSilme) {
    VeriKlasoru v;
    ASSERT_TRUE(gorseli_varliklara_kaydet("l.png", png(4, 4), "logo", 256));
    EXPECT_EQ(varlik_yolu("logo.png"), v.varliklar() / "logo.png");
    EXPECT_FALSE(varlik_yolu("Logo.png"));
    EXPECT_FALSE(varlik_yolu("yok.png"));
    fs::create_symlink(v.varliklar() / "logo.png", v.varliklar() / "bag.png");
    EXPECT_FALSE(varlik_yolu("bag.png")) << "a symbolic link is not an asset";
    fs::create_directory(v.varliklar() / "klasor.png");
    EXPECT_FALSE(varlik_yolu("klasor.png"));
    varligi_sil("logo.png");
    EXPECT_FALSE(varlik_yolu("logo.png")) << "deleted outside: none";
    varligi_sil("logo.png");  // again: ignored
}

// A picture that cannot be stored (a folder standing at its name) or a dropped one that opens but
// cannot be read: the notice carries the system's text alone, in either language.
TEST(MedyaKutuphanesi, SistemHatasiBildirimdeYalnizBasina) {
    sinama::DilKoru koru;
    VeriKlasoru v;
    fs::create_directories(v.varliklar() / "logo.png" / "ic");
    auto kayit = gorseli_varliklara_kaydet("l.png", png(4, 4), "logo", 256);
    ASSERT_FALSE(kayit);
    EXPECT_EQ(kayit.hata().tur, MedyaEklemeHatasi::Kopyalanamadi);
    // The process's own memory read from its start: the open succeeds, the read fails.
    sinama::GeciciKlasor k;
    fs::create_symlink("/proc/self/mem", k / "foto.png");
    auto okuma = birakilan_gorseli_oku(k / "foto.png");
    ASSERT_FALSE(okuma);
    EXPECT_EQ(okuma.hata().tur, MedyaEklemeHatasi::Okunamadi);
    const std::string dizin = std::strerror(EISDIR), gc = std::strerror(EIO);
    ceviri::DIL.store(0);
    EXPECT_EQ(medya_hatasi_metni(kayit.hata()), "Görsel uygulama klasörüne kopyalanamadı — " + dizin + ".");
    EXPECT_EQ(medya_hatasi_metni(okuma.hata()), "Dosya okunamadı — " + gc + ".");
    ceviri::DIL.store(1);
    EXPECT_EQ(medya_hatasi_metni(kayit.hata()), "Couldn't copy the image to the application folder — " + dizin + ".");
    EXPECT_EQ(medya_hatasi_metni(okuma.hata()), "Couldn't read the file — " + gc + ".");
}

TEST(MedyaKutuphanesi, BasarisizKopyaEskiVarligiKorur) {
    VeriKlasoru v;
    sinama::GeciciKlasor k;
    {
        std::ofstream(k / "v1.mp4") << "birinci video";
    }
    ASSERT_TRUE(dosyayi_varliklara_kopyala(k / "v1.mp4", "medya-3.mp4"));
    EXPECT_EQ(*dosya::oku(v.varliklar() / "medya-3.mp4"), "birinci video");
    // Copying from something that cannot be read to the end fails part-way: the old asset stays.
    fs::create_directory(k / "klasor.mp4");
    auto r = dosyayi_varliklara_kopyala(k / "klasor.mp4", "medya-3.mp4");
    EXPECT_FALSE(r);
    EXPECT_EQ(*dosya::oku(v.varliklar() / "medya-3.mp4"), "birinci video");
    size_t dosya_sayisi = 0;
    for ([[maybe_unused]] const auto& g : fs::directory_iterator(v.varliklar())) ++dosya_sayisi;
    EXPECT_EQ(dosya_sayisi, 1u) << "no temporary file is left behind";
    // A failed image store (does not decode) over an existing logo leaves it byte-identical.
    ASSERT_TRUE(gorseli_varliklara_kaydet("l.png", png(4, 4), "logo", 256));
    const auto once = *dosya::oku(v.varliklar() / "logo.png");
    EXPECT_FALSE(gorseli_varliklara_kaydet("l.png", "bozuk", "logo", 256));
    EXPECT_EQ(*dosya::oku(v.varliklar() / "logo.png"), once);
    EXPECT_EQ(dosyayi_varliklara_kopyala(k / "v1.mp4", "a.m4v").hata(), "geçersiz dosya adı");
}

TEST(MedyaKutuphanesi, VeriKlasoruYok) {
    std::optional<std::string> eski_ev, eski_veri;
    if (const char* e = std::getenv("HOME")) eski_ev = e;
    if (const char* e = std::getenv("XDG_DATA_HOME")) eski_veri = e;
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    auto r = gorseli_varliklara_kaydet("l.png", png(4, 4), "logo", 256);
    auto k = dosyayi_varliklara_kopyala("/etc/hostname", "medya-1.mp4");
    const auto yol = varlik_yolu("logo.png");
    if (eski_ev) ::setenv("HOME", eski_ev->c_str(), 1);
    if (eski_veri) ::setenv("XDG_DATA_HOME", eski_veri->c_str(), 1);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().tur, MedyaEklemeHatasi::Kopyalanamadi);
    EXPECT_EQ(r.hata().metin, "ev dizini okunamadı");
    EXPECT_EQ(k.hata(), "ev dizini okunamadı");
    EXPECT_FALSE(yol);
}


// A dropped image's size comes from the metadata before anything is read: sparse files at the
// 8 MiB limit and one byte over it; the extension decides over the size and read errors; a FIFO
// is refused without a read that would block.
TEST(MedyaKutuphanesi, BirakilanGorselBoyutSiniri) {
    sinama::GeciciKlasor k;
    struct Durum {
        std::string ad;
        uint64_t boy;
        std::optional<MedyaEklemeHatasi::Tur> beklenen;
    };
    const Durum durumlar[] = {
        {"tam.png", kGorselSiniri, std::nullopt},
        {"fazla.PNG", kGorselSiniri + 1, MedyaEklemeHatasi::GorselCokBuyuk},
        {"dokuz.txt", 9'000'000, MedyaEklemeHatasi::DesteklenmeyenTur},
        {"bos.jpeg", 0, std::nullopt},
    };
    for (const auto& d : durumlar) {
        const auto yol = k / d.ad;
        std::ofstream(yol).close();
        ASSERT_EQ(::truncate(yol.c_str(), off_t(d.boy)), 0);
        auto s = birakilan_gorseli_oku(yol);
        if (!d.beklenen) {
            ASSERT_TRUE(s) << d.ad << ": " << medya_hatasi_metni(s.hata());
            EXPECT_EQ(s->size(), d.boy) << d.ad;
        } else {
            ASSERT_FALSE(s) << d.ad;
            EXPECT_EQ(s.hata().tur, *d.beklenen) << d.ad;
        }
    }
    auto yok = birakilan_gorseli_oku(k / "yok.webp");
    ASSERT_FALSE(yok);
    EXPECT_EQ(yok.hata().tur, MedyaEklemeHatasi::Okunamadi);
    EXPECT_EQ(medya_hatasi_metni(yok.hata()), "Dosya okunamadı — No such file or directory.");
    auto yok_txt = birakilan_gorseli_oku(k / "yok.txt");
    ASSERT_FALSE(yok_txt);
    EXPECT_EQ(yok_txt.hata().tur, MedyaEklemeHatasi::DesteklenmeyenTur);
    ASSERT_EQ(::mkfifo((k / "boru.png").c_str(), 0600), 0);
    auto boru = birakilan_gorseli_oku(k / "boru.png");
    ASSERT_FALSE(boru);
    EXPECT_EQ(boru.hata().tur, MedyaEklemeHatasi::Okunamadi);
}

}  // namespace
}  // namespace yakalama
