// Saved set-ups on a temporary home: the name rules, listing and sorting, saving over both
// extensions, deleting, reading, the first steps of opening and the engine an opened set-up brings.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "uygulama/src/denetim/akis/kurulum.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using akis::KurulumHatasi;

constexpr std::string_view kMetin = "vavudevi-yayin\t1\netkinlik\tfutbol\n";

struct KurulumOrtami {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()}, {"XDG_DATA_HOME", std::nullopt}}};
    fs::path klasor() const { return ev.yol() / ".local/share/Vavudevi/kurulumlar"; }
    void yaz(const std::string& dosya_adi, std::string_view icerik) const {
        fs::create_directories(klasor());
        std::ofstream(klasor() / dosya_adi, std::ios::binary) << icerik;
    }
};

TEST(Kurulum, AdKurallari) {
    struct Durum {
        std::string ad;
        std::optional<KurulumHatasi::Tur> hata;
    };
    const std::vector<Durum> durumlar{
        {"  Cumartesi ligi \t", {}},
        {"", KurulumHatasi::AdBos},
        {" \u00a0 ", KurulumHatasi::AdBos},
        {std::string(40, 'a'), {}},
        {std::string(41, 'a'), KurulumHatasi::AdUzun},
        {"ğüşıöçĞÜŞİÖÇğüşıöçĞÜŞİÖÇğüşıöçĞÜŞİÖÇğüşı", {}},  // 40 letters, 80 bytes
        {".a", KurulumHatasi::AdGecersiz},
        {"a/b", KurulumHatasi::AdGecersiz},
        {"a\\b", KurulumHatasi::AdGecersiz},
        {"a:b", KurulumHatasi::AdGecersiz},
        {"a\x01" "b", KurulumHatasi::AdGecersiz},
        {"a\u0085b", KurulumHatasi::AdGecersiz},
        {"a.b", {}},
    };
    for (const auto& d : durumlar) {
        const auto s = akis::kurulum_adini_dogrula(d.ad);
        if (d.hata) {
            ASSERT_FALSE(s) << d.ad;
            EXPECT_EQ(s.hata().tur, *d.hata) << d.ad;
        } else {
            EXPECT_TRUE(s) << d.ad;
        }
    }
    EXPECT_EQ(*akis::kurulum_adini_dogrula("  Cumartesi ligi \t"), "Cumartesi ligi");
    EXPECT_EQ(KurulumHatasi(KurulumHatasi::AdUzun).metin(), "Ad en çok 40 harf olabilir.");
}

TEST(Kurulum, KaydetListeleSil) {
    KurulumOrtami o;
    EXPECT_TRUE(akis::kurulumlari_listele().empty());  // no folder yet

    auto m = akis::kurulumu_kaydet("  Cumartesi ligi ", {}, kMetin);
    EXPECT_EQ(m, (akis::KurulumMesaji{true, "“Cumartesi ligi” kaydedildi."}));
    EXPECT_EQ(*dosya::oku(o.klasor() / "Cumartesi ligi.vavudevikurulum"), kMetin);
    EXPECT_EQ(akis::kurulum_metnini_oku("Cumartesi ligi"), kMetin);

    m = akis::kurulumu_kaydet(std::string(41, 'x'), {}, kMetin);
    EXPECT_EQ(m, (akis::KurulumMesaji{false, "Olmadı — Ad en çok 40 harf olabilir."}));
    EXPECT_EQ(akis::kurulumu_kaydet("", {}, kMetin).metin, "Olmadı — Kuruluma bir ad ver (ör. Cumartesi ligi).");
    EXPECT_EQ(akis::kurulumu_kaydet("a:b", {}, kMetin).metin,
              "Olmadı — Adda / \\ : kullanılamaz ve ad noktayla başlayamaz.");

    // The older extension is replaced by a save of the same name.
    o.yaz("Pazar.veskkurulum", "eski");
    EXPECT_EQ(akis::kurulum_metnini_oku("Pazar"), "eski");
    EXPECT_TRUE(akis::kurulumu_kaydet("Pazar", akis::kurulumlari_listele(), kMetin).basarili);
    EXPECT_FALSE(fs::exists(o.klasor() / "Pazar.veskkurulum"));
    EXPECT_EQ(akis::kurulum_metnini_oku("Pazar"), kMetin);

    // Thirty listed: a new name is refused, an existing one may be overwritten.
    std::vector<std::string> otuz;
    for (int i = 0; i < 30; ++i) {
        otuz.push_back("k" + std::to_string(i));
    }
    otuz[0] = "Pazar";
    EXPECT_EQ(akis::kurulumu_kaydet("Yeni", otuz, kMetin).metin, "Olmadı — En çok 30 kurulum saklanır — önce birini sil.");
    EXPECT_TRUE(akis::kurulumu_kaydet("Pazar", otuz, "yeni").basarili);

    EXPECT_EQ(akis::kurulumu_sil("Pazar"), (akis::KurulumMesaji{true, "“Pazar” silindi."}));
    const auto yok = akis::kurulumu_sil("Pazar");
    EXPECT_FALSE(yok.basarili);
    EXPECT_TRUE(yok.metin.starts_with("Olmadı — ")) << yok.metin;
    EXPECT_EQ(akis::kurulumlari_listele(), std::vector<std::string>{"Cumartesi ligi"});
}

TEST(Kurulum, ListeSirasi) {
    KurulumOrtami o;
    for (const char* ad : {"beta.vavudevikurulum", "Alfa.vavudevikurulum", "alfa.veskkurulum", "Ömer.vavudevikurulum",
                           " bosluklu.vavudevikurulum", ".gizli.vavudevikurulum", "notlar.txt", "zeta.veskkurulum"}) {
        o.yaz(ad, kMetin);
    }
    o.yaz("bozuk\xff.vavudevikurulum", kMetin);  // a name that is not UTF-8 is listed repaired
    const auto liste = akis::kurulumlari_listele();
    // Case-equal names sit together (folder order between them), before names that sort after.
    ASSERT_EQ(liste.size(), 6u);
    EXPECT_TRUE((liste[0] == "Alfa" && liste[1] == "alfa") || (liste[0] == "alfa" && liste[1] == "Alfa"));
    EXPECT_EQ(liste[2], "beta");
    EXPECT_EQ(liste[3], "bozuk\uFFFD");
    EXPECT_EQ(liste[4], "zeta");
    EXPECT_EQ(liste[5], "Ömer");
}

TEST(Kurulum, AcmaninIlkAdimlari) {
    KurulumOrtami o;
    // Refused while live or recording before any file is read, even for a missing name.
    auto s = akis::kurulum_acmaya_hazirla("yok", true);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.hata().tur, KurulumHatasi::YayinSuruyor);
    s = akis::kurulum_acmaya_hazirla("yok", false);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.hata().tur, KurulumHatasi::Yok);
    o.yaz("bozuk.vavudevikurulum", "vavudevi-yayin\t1\nad\t\xff\n");
    s = akis::kurulum_acmaya_hazirla("bozuk", false);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.hata().tur, KurulumHatasi::Yok);  // not UTF-8 counts as unreadable
    EXPECT_FALSE(akis::kurulum_acmaya_hazirla("../x", false));
    o.yaz("iyi.vavudevikurulum", kMetin);
    s = akis::kurulum_acmaya_hazirla(" iyi ", false);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, kMetin);
    EXPECT_EQ(akis::kurulum_acildi_mesaji(" iyi ").metin, "“ iyi ” açıldı.");
}

TEST(Kurulum, VeriKlasoruYok) {
    sinama::OrtamDegistir ortam({{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}});
    EXPECT_TRUE(akis::kurulumlari_listele().empty());
    EXPECT_EQ(akis::kurulumu_kaydet("a", {}, kMetin).metin, "Olmadı — ev dizini okunamadı");
    EXPECT_FALSE(akis::kurulum_metnini_oku("a"));
}

// A set-up whose file cannot be written (a folder standing at its path): the message carries the
// system's text alone, in either language.
TEST(Kurulum, YazilamayanKurulumSistemMetniyle) {
    sinama::DilKoru koru;
    KurulumOrtami o;
    fs::create_directories(o.klasor() / "Cumartesi ligi.vavudevikurulum" / "ic");
    const std::string sistem = std::strerror(EISDIR);
    ceviri::DIL.store(0);
    EXPECT_EQ(akis::kurulumu_kaydet("Cumartesi ligi", {}, kMetin), (akis::KurulumMesaji{false, "Olmadı — " + sistem}));
    ceviri::DIL.store(1);
    EXPECT_EQ(akis::kurulumu_kaydet("Cumartesi ligi", {}, kMetin),
              (akis::KurulumMesaji{false, "Didn't work — " + sistem}));
}

TEST(Kurulum, AcilanKurulumunMotoru) {
    const akis::Ani t0 = akis::Ani{} + 100s;
    auto o = akis::otomasyonu_kur({{akis::KuralTetigi::tus(0), akis::duz_icerik(akis::EylemTuru::Logo), 0, 0, true}}, true);
    o.akis.yukle({{akis::duz_icerik(akis::EylemTuru::Duyuru), 0}});
    o.akis.baslat(t0);
    akis::kurallari_tetikle(o, akis::KuralTetigi::tus(0), t0);
    akis::kuyrugu_ilerlet(o, t0);
    std::vector<akis::OtomasyonKurali> kurallar(41, {akis::KuralTetigi::tur_ile(2), akis::duz_icerik(akis::EylemTuru::Logo), 0, 0, true});
    std::vector<akis::AkisAdimi> adimlar(35, {akis::duz_icerik(akis::EylemTuru::Logo), 5000});
    const auto eylemler = akis::kurulumun_otomasyonunu_kur(o, kurallar, false, adimlar);
    // Only the running flow step is switched off; the old queue's logo is left as it is.
    EXPECT_EQ(eylemler, (std::vector<akis::Eylem>{{akis::Yon::Kapat, akis::duz_icerik(akis::EylemTuru::Duyuru)}}));
    EXPECT_EQ(o.kurallar.size(), 40u);
    EXPECT_TRUE(o.kuyruk.empty());
    EXPECT_TRUE(o.durduruldu);
    EXPECT_EQ(o.akis.adimlar.size(), 30u);
    EXPECT_EQ(o.akis.adimlar[0].sure_sn, 3600u);
    EXPECT_FALSE(o.akis.calisiyor());
}

}  // namespace
