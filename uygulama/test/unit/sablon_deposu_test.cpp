// The template store against a real folder: new, delete (with a removal that fails), on air, save
// and the import of a dropped file, each with the status line it leaves.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "uygulama/src/grafik/tasarim/sablon_deposu.h"
#include "uygulama/src/grafik/tasarim/sablon_yukleme.h"
#include "uygulama/test/unit/okunmaz_dosyalar.h"

namespace {

namespace fs = std::filesystem;
using grafik::Sablon;
namespace istek = grafik::sablon_istegi;

Sablon sablon(std::string ad) {
    Sablon s;
    s.sablon_adi = std::move(ad);
    return s;
}

struct Depo {
    sinama::GeciciKlasor k;
    fs::path klasor = k / "sablonlar";
    std::vector<Sablon> liste;
    std::optional<size_t> yayindaki;
    grafik::TasarimDurumu tasarim;
    grafik::SablonMesaji mesaj;

    grafik::SablonDeposu d() { return {liste, yayindaki, tasarim, mesaj}; }
    void uygula(const grafik::SablonIstegi& i) { grafik::sablon_istegini_uygula(d(), i, klasor); }
    // `n` templates stored, each with its file.
    void doldur(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            liste.push_back(sablon("S" + std::to_string(10 + i)));
            ASSERT_TRUE(Sablon::yaz(klasor, liste.back()));
        }
    }
    bool basarili() const { return mesaj && mesaj->first == 1; }
    std::string metin() const { return mesaj ? mesaj->second : ""; }
};

TEST(SablonDeposu, YeniSablon) {
    struct Durum {
        size_t var;
        std::string ad;
        bool olur;
        std::string mesaj;
    };
    const Durum durumlar[] = {
        {0, "  Skor  ", true, "“Skor” oluşturuldu — öğe ekleyip tuvalde yerleştir."},
        {19, "Yeni", true, "“Yeni” oluşturuldu — öğe ekleyip tuvalde yerleştir."},
        {20, "Yeni", false, "Olmadı — En çok 20 şablon saklanır — önce birini sil."},
        {1, "S10", false, "Olmadı — Bu adla bir şablon zaten var."},
        {1, "s10", true, "“s10” oluşturuldu — öğe ekleyip tuvalde yerleştir."},  // names compare exactly
        {0, "   ", false, "Olmadı — Şablona bir ad ver."},
        {0, "a/b", false, "Olmadı — Adda / \\ : kullanılamaz, en çok 40 harf olabilir ve noktayla başlayamaz."},
        {0, "../x", false, "Olmadı — Adda / \\ : kullanılamaz, en çok 40 harf olabilir ve noktayla başlayamaz."},
        {0, ".x", false, "Olmadı — Adda / \\ : kullanılamaz, en çok 40 harf olabilir ve noktayla başlayamaz."},
        {0, "a:b", false, "Olmadı — Adda / \\ : kullanılamaz, en çok 40 harf olabilir ve noktayla başlayamaz."},
    };
    for (const auto& t : durumlar) {
        Depo p;
        p.doldur(t.var);
        p.tasarim.yeni_sablon_adi = t.ad;
        p.uygula(istek::YeniSablon{t.ad});
        EXPECT_EQ(p.metin(), t.mesaj) << t.ad;
        EXPECT_EQ(p.liste.size(), t.var + (t.olur ? 1 : 0)) << t.ad;
        EXPECT_FALSE(fs::exists(p.klasor.parent_path() / "x.vavudevitema")) << t.ad;
        if (t.olur) {
            EXPECT_EQ(p.tasarim.secili_sablon, t.var);
            EXPECT_EQ(p.tasarim.yeni_sablon_adi, "");
            EXPECT_TRUE(fs::exists(p.klasor / (p.liste.back().sablon_adi + ".vavudevitema")));
        }
    }
}

TEST(SablonDeposu, SilmeVeYayindaki) {
    struct Durum {
        uint64_t sil;
        std::optional<size_t> yayindaki, sonra;
    };
    for (const Durum t : {Durum{1, 1, std::nullopt}, Durum{0, 2, 1u}, Durum{2, 1, 1u}, Durum{7, 1, 1u}}) {
        Depo p;
        p.doldur(3);
        p.yayindaki = t.yayindaki;
        p.tasarim.secili_sablon = 0;
        p.uygula(istek::SablonuSil{t.sil});
        EXPECT_EQ(p.yayindaki, t.sonra) << t.sil;
        if (t.sil < 3) {
            EXPECT_EQ(p.liste.size(), 2u);
            EXPECT_EQ(p.metin(), "“S1" + std::to_string(t.sil) + "” silindi.");
            EXPECT_FALSE(p.tasarim.secili_sablon);
            EXPECT_FALSE(fs::exists(p.klasor / ("S1" + std::to_string(t.sil) + ".vavudevitema")));
        } else {
            EXPECT_EQ(p.liste.size(), 3u);
            EXPECT_FALSE(p.mesaj);
        }
    }

    // Only the older file exists; and a file named otherwise than its header goes with it, so
    // nothing brings the template back at the next start. A FIFO and a huge file among them are
    // passed over unread, as at the start.
    Depo p;
    p.liste = {sablon("Eski")};
    fs::create_directories(p.klasor);
    std::ofstream(p.klasor / "Eski.vesktema", std::ios::binary) << "vavudevitema\t1\tEski\t0\n";
    std::ofstream(p.klasor / "kopya.vavudevitema", std::ios::binary) << "vavudevitema\t1\tEski\t0\n";
    std::ofstream(p.klasor / "baska.vavudevitema", std::ios::binary) << "vavudevitema\t1\tBaska\t0\n";
    sinama::YazarsizBoru boru(p.klasor / "boru.vavudevitema");
    ASSERT_TRUE(boru.kuruldu());
    ASSERT_TRUE(sinama::dev_dosya_yaz(p.klasor / "dev.vavudevitema"));
    p.uygula(istek::SablonuSil{0});
    EXPECT_TRUE(p.basarili()) << p.metin();
    EXPECT_TRUE(p.liste.empty());
    EXPECT_TRUE(sablonlari_yukle(p.klasor).first.size() == 1u);
    EXPECT_TRUE(fs::exists(p.klasor / "baska.vavudevitema"));
    EXPECT_TRUE(fs::exists(p.klasor / "boru.vavudevitema"));
    EXPECT_FALSE(boru.okuyucu_bekledi()) << "the deletion waited for a writer on the FIFO";
}

TEST(SablonDeposu, KaldirilamayanDosyaSablonuTutar) {
    Depo p;
    p.doldur(2);
    p.yayindaki = 0;
    // A non-empty folder where the template's file should be: the removal fails, not "no such file".
    fs::remove(p.klasor / "S10.vavudevitema");
    fs::create_directories(p.klasor / "S10.vavudevitema" / "icinde");
    p.uygula(istek::SablonuSil{0});
    EXPECT_EQ(p.mesaj->first, 0);
    EXPECT_EQ(p.metin().rfind("Olmadı — ", 0), 0u) << p.metin();
    EXPECT_EQ(p.liste.size(), 2u);
    EXPECT_EQ(p.yayindaki, 0u);
}

// A template's file that cannot be written (a folder standing at its path): a new template, a save
// and an import say so with the system's text alone, in either language, and keep the list.
TEST(SablonDeposu, YazilamayanDosyaSistemMetniyle) {
    sinama::DilKoru koru;
    const std::string sistem = std::strerror(EISDIR);
    for (const uint8_t dil : {0, 1}) {
        ceviri::DIL.store(dil);
        const std::string olmadi = (dil == 0 ? "Olmadı — " : "Didn't work — ") + sistem;
        Depo p;
        p.doldur(2);
        fs::remove(p.klasor / "S11.vavudevitema");
        for (const char* ad : {"Yeni", "S11"}) fs::create_directories(p.klasor / (std::string(ad) + ".vavudevitema") / "ic");

        p.uygula(istek::YeniSablon{"Yeni"});
        EXPECT_EQ(p.metin(), olmadi);
        EXPECT_EQ(p.liste.size(), 2u);

        p.mesaj.reset();
        Sablon s = p.liste[1];
        s.yerlesik_skorbordu_gizle = !s.yerlesik_skorbordu_gizle;
        p.uygula(istek::SablonuKaydet{s, 1});
        EXPECT_EQ(p.metin(), olmadi);
        EXPECT_NE(p.liste[1], s);

        const fs::path birakilan = p.k / "indirilen.vavudevitema";
        std::ofstream(birakilan, std::ios::binary) << "vavudevitema\t1\tYeni\t0\n";
        grafik::sablon_dosyasini_ice_al(p.d(), birakilan, p.klasor);
        EXPECT_EQ(p.metin(), (dil == 0 ? "Şablon içe alınamadı — " : "Template could not be imported — ") + sistem);
        EXPECT_EQ(p.liste.size(), 2u);
    }
}

TEST(SablonDeposu, YayinVeKaydetme) {
    Depo p;
    p.doldur(3);
    p.uygula(istek::YayinDurumu{true, 2});
    EXPECT_EQ(p.yayindaki, 2u);
    p.uygula(istek::YayinDurumu{true, 5});
    EXPECT_FALSE(p.yayindaki);
    p.uygula(istek::YayinDurumu{true, 1});
    p.uygula(istek::YayinDurumu{false, 1});
    EXPECT_FALSE(p.yayindaki);
    EXPECT_FALSE(p.mesaj);

    Sablon s = p.liste[1];
    grafik::SablonOgesi kutu;
    kutu.w = 300;
    kutu.h = 100;
    kutu.oge_turu = grafik::oge_turu::Kutu{80};
    ASSERT_TRUE(s.oge_ekle(kutu));
    p.uygula(istek::SablonuKaydet{s, 1});
    EXPECT_EQ(p.liste[1], s);
    EXPECT_EQ(*dosya::oku(p.klasor / "S11.vavudevitema"), s.metin());
    // A stale index or another name there: nothing changes, no file is written.
    Sablon baska = sablon("Yok");
    p.uygula(istek::SablonuKaydet{baska, 1});
    p.uygula(istek::SablonuKaydet{s, 9});
    EXPECT_EQ(p.liste[1], s);
    EXPECT_FALSE(fs::exists(p.klasor / "Yok.vavudevitema"));
    EXPECT_FALSE(p.mesaj);
}

TEST(SablonDeposu, BirakilanDosyaIceAlinir) {
    struct Durum {
        const char* ad;
        size_t var;
        std::string dosya_metni;
        bool olur;
        std::string mesaj;
        size_t sonra;
    };
    const std::string ayni = "vavudevitema\t1\tS10\t1\noge\t+060\t0\t300\t100\t255,0,0,255\tkutu\t0\n";
    const Durum durumlar[] = {
        {"same name replaces", 3, ayni, true, "“S10” şablonu içe alındı.", 3},
        {"same name at 20", 20, ayni, true, "“S10” şablonu içe alındı.", 20},
        {"new name at 20", 20, "vavudevitema\t1\tYeni\t0\n", false,
         "Şablon içe alınamadı — En çok 20 şablon saklanır — önce birini sil.", 20},
        {"new name", 2, "vavudevitema\t1\tYeni\t0\n", true, "“Yeni” şablonu içe alındı.", 3},
        {"refused", 2, "bozuk", false,
         "Şablon içe alınamadı — Bu şablon dosyası okunamadı (bozuk ya da başka bir sürümden).", 2},
    };
    for (const auto& t : durumlar) {
        Depo p;
        p.doldur(t.var);
        const fs::path birakilan = p.k / "indirilen.vavudevitema";
        std::ofstream(birakilan, std::ios::binary) << t.dosya_metni;
        grafik::sablon_dosyasini_ice_al(p.d(), birakilan, p.klasor);
        EXPECT_EQ(p.metin(), t.mesaj) << t.ad;
        EXPECT_EQ(p.liste.size(), t.sonra) << t.ad;
        EXPECT_EQ(*dosya::oku(birakilan), t.dosya_metni) << t.ad;  // the dropped file is left alone
        if (!t.olur) continue;
        const Sablon& s = p.liste[*p.tasarim.secili_sablon];
        // Written in the writer's form, not copied.
        EXPECT_EQ(*dosya::oku(p.klasor / (s.sablon_adi + ".vavudevitema")), s.metin()) << t.ad;
        if (s.sablon_adi == "S10") {
            EXPECT_EQ(p.tasarim.secili_sablon, 0u);
            ASSERT_EQ(s.ogeler.size(), 1u);
            EXPECT_EQ(s.ogeler[0].x, 60);
        }
    }
    Depo p;
    grafik::sablon_dosyasini_ice_al(p.d(), p.k / "yok.vavudevitema", p.klasor);
    EXPECT_EQ(p.metin(), "Şablon içe alınamadı — şablon dosyası okunamadı");
}

TEST(SablonYukleme, TurkceHarflerKucukHarfeGoreSiralanir) {
    sinama::GeciciKlasor k;
    const char* adlar[] = {"zeta", "Işık", "İstanbul", "ılık", "alfa", "Ana"};
    for (const char* a : adlar) ASSERT_TRUE(Sablon::yaz(k.yol(), sablon(a)));
    std::ofstream(k / "bozuk.vavudevitema") << "x";
    const auto [liste, disarida] = sablonlari_yukle(k.yol());
    std::vector<std::string> sira;
    for (const auto& s : liste) sira.push_back(s.sablon_adi);
    // Unicode lower case, then bytes: "Işık" gives "işık" (ş is C5 9F), "İstanbul" gives "i" U+0307
    // (CC 87) "stanbul", and "ı" (C4 B1) sorts after every ASCII letter.
    EXPECT_EQ(sira, (std::vector<std::string>{"alfa", "Ana", "Işık", "İstanbul", "zeta", "ılık"}));
    EXPECT_EQ(disarida, 1u);
}

}  // namespace
