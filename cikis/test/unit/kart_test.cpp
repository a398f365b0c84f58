// Card choice, summary lines, the cache file, the card list from sysfs and the verdicts of a
// card's trial runs (driven here without processes).
#include <gtest/gtest.h>
#include <sys/sysmacros.h>

#include <fstream>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "cikis/sistem/kart.h"
#include "cikis/sistem/kart_kodlayicilari.h"
#include "cikis/sistem/kart_onbellegi.h"
#include "cikis/sistem/kart_sinamasi.h"
#include "cikis/sistem/kart_yokla.h"
#include "ortak/dosya.h"
#include "sinama/sinama.h"

using namespace cikis::sistem::kart;
namespace fs = std::filesystem;

namespace {

KartKimligi kart(std::string ad, bool ekran = false, uint32_t satici = 4318, uint32_t aygit = 7810) {
    return KartKimligi{std::move(ad), "4.6 (Core Profile) Mesa 22.3.6", 57856, satici, aygit, ekran};
}

KartBilgisi calisan(KartKimligi k, std::string kod = "h264_vaapi", bool bellek = false) {
    return KartBilgisi{std::move(k), Calisiyor{std::move(kod), 0, false}, bellek};
}

KartBilgisi calismayan(KartKimligi k, bool bellek = false) {
    return KartBilgisi{std::move(k), Calismiyor{"bu kartta donanım kodlayıcısı yok"}, bellek};
}

}  // namespace

TEST(AlanTemizle, SekmeVeSatirSonlariBoslukOlur) {
    EXPECT_EQ(alan_temizle("a\tb c\r\nd"), "a b c  d");
    EXPECT_EQ(alan_temizle("çöz:ü"), "çöz:ü");
    EXPECT_EQ(alan_temizle(""), "");
}

TEST(KartSec, SiralamaKurallari) {
    struct Durum {
        const char* ad;
        std::vector<KartBilgisi> satirlar;
        std::optional<KartTercihi> istenen;
        std::optional<KartSecimi> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"boş liste", {}, std::nullopt, std::nullopt},
        {"ekranı süren önce", {calisan(kart("A")), calisan(kart("B", true), "nv")}, std::nullopt, KartSecimi{"nv", 1, false}},
        {"ikisi de ekranı sürüyor: liste sırası", {calisan(kart("A", true)), calisan(kart("B", true), "nv")}, std::nullopt,
         KartSecimi{"h264_vaapi", 0, false}},
        {"tek çalışan işaretli, öteki çalışmıyor", {calisan(kart("A"), "x", true), calismayan(kart("B"))}, std::nullopt,
         KartSecimi{std::nullopt, 0, false}},
        {"hiçbiri çalışmıyor, biri işaretli", {calismayan(kart("A"), true), calismayan(kart("B"))}, std::nullopt,
         KartSecimi{std::nullopt, 1, false}},
        {"hepsi işaretli ve çalışmıyor: ilk", {calismayan(kart("A"), true), calismayan(kart("B"), true)}, std::nullopt,
         KartSecimi{std::nullopt, 0, false}},
        {"kullanıcı işaretli başarısız kartı seçti", {calismayan(kart("A"), true), calisan(kart("B"))}, KartTercihi{"A"},
         KartSecimi{std::nullopt, 0, true}},
        {"kullanıcı işaretli çalışan kartı seçti", {calisan(kart("A"), "x", true), calisan(kart("B"))}, KartTercihi{"A"},
         KartSecimi{"x", 0, true}},
        {"seçilen kart yok: otomatik", {calisan(kart("A")), calisan(kart("B", true), "nv")}, KartTercihi{"C"}, KartSecimi{"nv", 1, false}},
        {"harf büyüklüğü farklı: eşleşmez", {calisan(kart("Kart")), calisan(kart("B", true), "nv")}, KartTercihi{"kart"},
         KartSecimi{"nv", 1, false}},
        {"aynı adlı ikinci kart", {calisan(kart("GTX"), "a"), calisan(kart("B", true)), calisan(kart("GTX"), "b")},
         KartTercihi{"GTX", 1}, KartSecimi{"b", 2, true}},
        {"aynı adlı ilk kart", {calisan(kart("GTX"), "a"), calisan(kart("GTX"), "b")}, KartTercihi{"GTX", 0},
         KartSecimi{"a", 0, true}},
        {"o addan artık bir kart: o kart", {calisan(kart("B", true)), calisan(kart("GTX"), "a")}, KartTercihi{"GTX", 1},
         KartSecimi{"a", 1, true}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(kart_sec(d.satirlar, d.istenen), d.beklenen) << d.ad;
}

TEST(SecimOzeti, KesinMetinler) {
    std::vector<KartBilgisi> satirlar = {calisan(kart("AMD Radeon", true)), calismayan(kart("Intel UHD"), true)};
    std::get<Calismiyor>(satirlar[1].sonuc).neden = "h264_vaapi çöktü (0x8000000B)";
    auto ozet = secim_ozeti(satirlar, std::nullopt, KartSecimi{"h264_vaapi", 0, false}, "AMD Radeon");
    ASSERT_EQ(ozet.size(), 3u);
    EXPECT_EQ(ozet[0], "kart: AMD Radeon · sürücü 4.6 (Core Profile) Mesa 22.3.6 · kodlayıcı h264_vaapi çalışıyor · ekranı sürüyor");
    EXPECT_EQ(ozet[1],
              "kart: Intel UHD · sürücü 4.6 (Core Profile) Mesa 22.3.6 · kodlayıcı yok: h264_vaapi çöktü (0x8000000B) · ⚠️ "
              "bellek büyümesi görüldü");
    EXPECT_EQ(ozet[2], "kart seçimi: AMD Radeon · kodlama h264_vaapi · çizim aynı kartta");

    EXPECT_EQ(secim_ozeti(satirlar, KartTercihi{"otomatik"}, KartSecimi{std::nullopt, 1, false}, "llvmpipe").back(),
              "kart seçimi: Intel UHD · kodlama yazılımla (işlemci) · ⚠️ çizim başka kartta (llvmpipe) · seçilen kart "
              "(otomatik) yok, otomatik · güvenli kip (işlemcide kodlama): bu kartta bellek büyümesi görüldü");
    EXPECT_EQ(secim_ozeti(satirlar, KartTercihi{"Intel UHD"}, KartSecimi{std::nullopt, 1, true}, "Intel UHD").back(),
              "kart seçimi: Intel UHD · kodlama yazılımla (işlemci) · çizim aynı kartta · kullanıcı seçimi");
    EXPECT_EQ(secim_ozeti({}, std::nullopt, std::nullopt, "llvmpipe"),
              std::vector<std::string>{"kart seçimi: donanım kartı yok, varsayılan kullanılıyor"});
    EXPECT_EQ(secim_ozeti(satirlar, std::nullopt, KartSecimi{std::nullopt, 7, false}, "x").back(),
              "kart seçimi: donanım kartı yok, varsayılan kullanılıyor");
}

TEST(KartOnbellegi, YazilanMetin) {
    std::vector<KartBilgisi> s = {KartBilgisi{kart("A\tB"), Calisiyor{"enc:1", 2, true}, false},
                                  KartBilgisi{kart("C"), Calismiyor{"x\ny"}, true}};
    EXPECT_EQ(kart_onbellegi_metni(s),
              "vavudevi-kart\t3\n"
              "4318\t7810\t4.6 (Core Profile) Mesa 22.3.6\tA B\t+2:1:enc:1\t0\n"
              "4318\t7810\t4.6 (Core Profile) Mesa 22.3.6\tC\t-x y\t1\n");
    EXPECT_EQ(kart_onbellegi_metni({}), "vavudevi-kart\t3\n");
}

TEST(KartOnbellegi, UyumKurallari) {
    const std::vector<KartKimligi> kartlar = {kart("A"), kart("B", true, 32902, 39620)};
    const std::string on = "4318\t7810\t4.6 (Core Profile) Mesa 22.3.6\tA\t";
    const std::string b = "32902\t39620\t4.6 (Core Profile) Mesa 22.3.6\tB\t-\t0\n";
    struct Durum {
        const char* ad;
        std::string metin;
        bool uyar;
    };
    const std::vector<Durum> durumlar = {
        {"düz", "vavudevi-kart\t3\n" + on + "+0:0:h264_vaapi\t0\n" + b, true},
        {"CRLF ve boş satırlar", "vavudevi-kart\t3\r\n\r\n" + on + "+0:0:h264_vaapi\t0\r\n\r\n" + b + "\r\n\n", true},
        {"eski sözcük", "vesk-kart\t3\n" + on + "+0:0:h264_vaapi\t0\n" + b, true},
        {"başka sürüm", "vavudevi-kart\t4\n" + on + "+0:0:h264_vaapi\t0\n" + b, false},
        {"sonda boşluk", "vavudevi-kart\t3 \n" + on + "+0:0:h264_vaapi\t0\n" + b, false},
        {"yedinci alan", "vavudevi-kart\t3\n" + on + "+0:0:h264_vaapi\t0\tx\n" + b, false},
        {"alan 6 iki hane", "vavudevi-kart\t3\n" + on + "+0:0:h264_vaapi\t01\n" + b, false},
        {"+2:1 ikinci iki nokta yok", "vavudevi-kart\t3\n" + on + "+2:1\t0\n" + b, false},
        {"+2 yalnız", "vavudevi-kart\t3\n" + on + "+2\t0\n" + b, false},
        {"+2:1: boş ad", "vavudevi-kart\t3\n" + on + "+2:1:\t0\n" + b, true},
        {"bayrak 2", "vavudevi-kart\t3\n" + on + "+2:2:x\t0\n" + b, false},
        {"eksi sayı", "vavudevi-kart\t3\n" + on + "+-2:1:x\t0\n" + b, false},
        {"boş alan 5", "vavudevi-kart\t3\n" + on + "\t0\n" + b, false},
        {"bilinmeyen ilk harf", "vavudevi-kart\t3\n" + on + "?x\t0\n" + b, false},
        {"bir satır eksik", "vavudevi-kart\t3\n" + on + "+0:0:h264_vaapi\t0\n", false},
        {"sıra değişmiş", "vavudevi-kart\t3\n" + b + on + "+0:0:h264_vaapi\t0\n", false},
        {"sürücü değişmiş", "vavudevi-kart\t3\n4318\t7810\t4.5\tA\t-\t0\n" + b, false},
    };
    for (const auto& d : durumlar) EXPECT_EQ(onbellegi_oku(d.metin, kartlar).has_value(), d.uyar) << d.ad;

    auto s = onbellegi_oku("vavudevi-kart\t3\n" + on + "+2:1:\t0\n" + b, kartlar);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[0].sonuc, SinamaSonucu(Calisiyor{"", 2, true}));
    EXPECT_EQ((*s)[1].sonuc, SinamaSonucu(Calismiyor{""}));
    EXPECT_EQ((*s)[1].kimlik, kartlar[1]);
    EXPECT_FALSE(onbellegi_oku("vavudevi-kart\t3\n", {}).has_value()) << "kart yokken dosya hiç uymaz";
}

TEST(KartOnbellegi, TemizlenmisAdlarlaUyarVeKartinKendiAdiDoner) {
    const std::vector<KartKimligi> kartlar = {kart("A\tB")};
    auto s = onbellegi_oku(kart_onbellegi_metni({calisan(kartlar[0])}), kartlar);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[0].kimlik.kart_adi, "A\tB");
}

TEST(BellekBuyumesi, IsaretVeSonrakiSecim) {
    sinama::GeciciKlasor k;
    const fs::path yol = k / "kart.tsv";
    const std::vector<KartKimligi> iki = {kart("A", true), kart("B")};
    const std::string metin = kart_onbellegi_metni({calisan(iki[0]), calisan(iki[1])});
    ASSERT_TRUE(dosya::atomik_yaz(yol, metin));

    auto yok = kartlarda_bellek_buyumesi_isaretle(yol, {"C"}, iki);
    ASSERT_TRUE(yok);
    EXPECT_FALSE(*yok);
    EXPECT_EQ(*dosya::oku(yol), metin) << "adı olmayan kart için dosya yazılmaz";

    auto evet = kartlarda_bellek_buyumesi_isaretle(yol, {"A"}, iki);
    ASSERT_TRUE(evet) << evet.hata();
    EXPECT_TRUE(*evet) << "seçilen kart işaretlenince öteki seçilir";
    auto okunan = onbellegi_oku(*dosya::oku(yol), iki);
    ASSERT_TRUE(okunan);
    EXPECT_TRUE((*okunan)[0].bellek_buyumesi);
    EXPECT_FALSE((*okunan)[1].bellek_buyumesi);

    const std::vector<KartKimligi> tek = {kart("A")};
    ASSERT_TRUE(dosya::atomik_yaz(yol, kart_onbellegi_metni({calisan(tek[0])})));
    auto hayir = kartlarda_bellek_buyumesi_isaretle(yol, {"A"}, tek);
    ASSERT_TRUE(hayir);
    EXPECT_FALSE(*hayir) << "tek kart işaretlense de otomatik seçim onu alır";

    auto baska = kartlarda_bellek_buyumesi_isaretle(yol, {"A"}, iki);
    ASSERT_FALSE(baska);
    EXPECT_EQ(baska.hata(), "kart önbelleği bu kartlara ait değil");

    auto eksik = kartlarda_bellek_buyumesi_isaretle(k / "yok.tsv", {"A"}, tek);
    ASSERT_FALSE(eksik);
    EXPECT_EQ(eksik.hata(), "No such file or directory (os error 2)");
}

TEST(KartListesi, SysfsAgacindanOkunur) {
    sinama::GeciciKlasor k;
    auto yaz = [&](const fs::path& yol, const std::string& icerik) {
        fs::create_directories(yol.parent_path());
        std::ofstream(yol) << icerik;
    };
    const fs::path drm = k / "drm";
    // card1: AMD with a render node and a connected screen; card0: a display-only card without a
    // render node; card2: a virtual card that llvmpipe draws for; card10 sorts after card2.
    yaz(drm / "card1/device/vendor", "0x1002\n");
    yaz(drm / "card1/device/device", "0x73bf\n");
    yaz(drm / "card1/device/drm/renderD129/dev", "226:129\n");
    yaz(drm / "card1-DP-1/status", "connected\n");
    yaz(drm / "card1-HDMI-A-1/status", "disconnected\n");
    yaz(drm / "card0/device/vendor", "0x1234\n");
    yaz(drm / "card2/device/vendor", "0x1af4\n");
    yaz(drm / "card2/device/device", "0x1050\n");
    yaz(drm / "card2/device/drm/renderD130/dev", "226:130\n");
    yaz(drm / "card10/device/vendor", "0x8086\n");
    yaz(drm / "card10/device/device", "0x9a49\n");
    yaz(drm / "card10/device/drm/renderD128/dev", "226:128\n");
    fs::create_directories(k / "i915");
    fs::create_symlink(k / "i915", drm / "card10/device/driver");
    yaz(drm / "renderD129/dev", "226:129\n");
    const std::vector<gpu::EglAygiti> egl = {
        {"/dev/dri/renderD129", false, "AMD Radeon RX 6900 XT (radeonsi, navi21, LLVM 15.0.6, DRM 3.49)", "4.6 (Core Profile) Mesa"},
        {"/dev/dri/renderD130", false, "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5"},
        {"", true, "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5"},
    };
    auto liste = kartlari_bul(drm, egl);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].kart_adi, "AMD Radeon RX 6900 XT (radeonsi, navi21, LLVM 15.0.6, DRM 3.49)");
    EXPECT_EQ(liste[0].surucu_surumu, "4.6 (Core Profile) Mesa");
    EXPECT_EQ(liste[0].satici_kimligi, 0x1002u);
    EXPECT_EQ(liste[0].aygit_kimligi, 0x73bfu);
    EXPECT_EQ(liste[0].luid, uint64_t(makedev(226, 129)));
    EXPECT_TRUE(liste[0].ekrani_suruyor);
    EXPECT_EQ(liste[1].kart_adi, "i915") << "EGL aygıtı olmayan kart çekirdek sürücüsünün adını alır";
    EXPECT_EQ(liste[1].surucu_surumu, "");
    EXPECT_FALSE(liste[1].ekrani_suruyor);
    EXPECT_TRUE(kartlari_bul(k / "yok", egl).empty());
}

TEST(KartListesi, BuMakinedeKartYok) {
    // Containers and CI have no DRM card; llvmpipe draws but is never listed.
    for (const auto& k : kartlari_bul()) EXPECT_EQ(k.kart_adi.find("llvmpipe"), std::string::npos);
}

namespace {

// A scripted sequence of child runs for `karti_sina`.
struct Calisma {
    std::string cikti;
    std::string durum = "0x00000000";
    bool temiz = true;
    bool bicilmedi = false;
};

struct Senaryo {
    std::vector<Calisma> calismalar;
    std::vector<uint64_t> ilkler;
    SinamaSonucu calistir() {
        return karti_sina([this](uint64_t ilk) -> Sonuc<CocukSonu, std::string> {
            ilkler.push_back(ilk);
            if (ilkler.size() > calismalar.size()) return hata(std::string("beklenmeyen çocuk"));
            const auto& c = calismalar[ilkler.size() - 1];
            return CocukSonu{c.durum, c.temiz, c.bicilmedi, c.cikti};
        });
    }
};

std::string dene(uint64_t n, const std::string& ad) { return "VAVUDEVI-KART-DENE\t" + std::to_string(n) + "\t" + ad + "\n"; }
std::string hata_(uint64_t n, const std::string& m) { return "VAVUDEVI-KART-HATA\t" + std::to_string(n) + "\t" + m + "\n"; }
std::string calisiyor(uint64_t n, const std::string& ad) {
    return "VAVUDEVI-KART-CALISIYOR\t" + std::to_string(n) + "\t" + ad + "\n";
}

}  // namespace

TEST(KartSinamasiKarari, ParcaninDurumlari) {
    struct Durum {
        const char* ad;
        std::vector<Calisma> calismalar;
        SinamaSonucu beklenen;
        std::vector<uint64_t> ilkler;
    };
    const std::vector<Durum> durumlar = {
        {"hiç kodlayıcı yok", {{""}}, Calismiyor{"bu kartta donanım kodlayıcısı yok"}, {0}},
        {"iki HATA: yalnız sonuncusu", {{dene(0, "A") + hata_(0, "a") + dene(1, "B") + hata_(1, "b")}}, Calismiyor{"b"}, {0}},
        {"çöküş sonra boş temiz çocuk",
         {{dene(0, "A"), "0x8000000B", false}, {""}},
         Calismiyor{"A çöktü (0x8000000B)"},
         {0, 1}},
        {"çöküş sonra boş kirli çocuk: önceki çöküş metni de kalır",
         {{dene(0, "A"), "0x8000000B", false}, {"", "0x00000003", false}},
         Calismiyor{"A çöktü (0x8000000B); kart sınaması çalışmadı (0x00000003)"},
         {0, 1}},
        {"takılan kodlayıcı",
         {{dene(0, "A"), "20 sn'de yanıt vermedi", false}, {""}},
         Calismiyor{"A çöktü (20 sn'de yanıt vermedi)"},
         {0, 1}},
        {"çöküşten sonra çalışan", {{dene(0, "A"), "0x8000000B", false}, {dene(1, "B") + calisiyor(1, "B")}},
         Calisiyor{"B", 1, true}, {0, 1}},
        {"çalışan satırdan sonra çöküş", {{dene(0, "A") + calisiyor(0, "A"), "0x8000000B", false}}, Calisiyor{"A", 0, false}, {0}},
        {"HATA sonra temiz son: sonrakiler denenmez", {{dene(0, "A") + hata_(0, "a")}}, Calismiyor{"a"}, {0}},
        {"HATA sonra kirli son: sonraki kodlayıcıdan sürer",
         {{dene(0, "A") + hata_(0, "a"), "0x00000003", false}, {dene(1, "B") + calisiyor(1, "B")}},
         Calisiyor{"B", 1, true},
         {0, 1}},
        {"önünde yazı olan çalışan satır", {{"çöp VAVUDEVI-KART-CALISIYOR\t2\tC\tD\n"}}, Calisiyor{"C\tD", 2, false}, {0}},
        {"eksi sayılı ve iki parçalı DENE atlanır",
         {{"VAVUDEVI-KART-DENE\t-1\tA\nVAVUDEVI-KART-DENE\t1\n", "0x8000000B", false}},
         Calismiyor{"kart sınaması çalışmadı (0x8000000B)"},
         {0}},
        {"+3 sayı sayılır", {{"VAVUDEVI-KART-DENE\t+3\tA\n", "0x8000000B", false}, {""}}, Calismiyor{"A çöktü (0x8000000B)"}, {0, 4}},
        {"biçilemeyen çocuk: başka çocuk yok",
         {{dene(0, "A"), "20 sn'de yanıt vermedi", false, true}},
         Calismiyor{"A çöktü (20 sn'de yanıt vermedi)"},
         {0}},
    };
    for (const auto& d : durumlar) {
        Senaryo s{d.calismalar, {}};
        EXPECT_EQ(s.calistir(), d.beklenen) << d.ad;
        EXPECT_EQ(s.ilkler, d.ilkler) << d.ad;
    }
}

TEST(KartSinamasiKarari, SekizCokusDokuzuncuCocukYok) {
    Senaryo s;
    std::string beklenen;
    for (uint64_t i = 0; i < 9; ++i) {
        s.calismalar.push_back({dene(i, "K" + std::to_string(i)), "0x8000000B", false});
        if (i < 8) beklenen += (i ? "; " : "") + ("K" + std::to_string(i)) + " çöktü (0x8000000B)";
    }
    EXPECT_EQ(s.calistir(), SinamaSonucu(Calismiyor{beklenen}));
    EXPECT_EQ(s.ilkler.size(), 8u);
}

TEST(KartSinamasiKarari, BaslatilamayanCocuk) {
    auto sonuc = karti_sina([](uint64_t) -> Sonuc<CocukSonu, std::string> { return hata(os_hatasi(ENOENT)); });
    EXPECT_EQ(sonuc, SinamaSonucu(Calismiyor{"kart sınaması başlatılamadı (No such file or directory (os error 2))"}));
}

TEST(KartSinamasi, KartYokkenDosyaYalnizIlkSatir) {
    sinama::GeciciKlasor k;
    auto satirlar = kartlari_sina({}, k / "alt" / "kart.tsv", fs::path("/yok/program"));
    EXPECT_TRUE(satirlar.empty());
    EXPECT_EQ(*dosya::oku(k / "alt" / "kart.tsv"), "vavudevi-kart\t3\n");
}

TEST(KartSinamasi, ProgramYoluYoksaCocukBaslatilmaz) {
    auto satirlar = kartlari_sina({kart("A")}, std::nullopt, std::nullopt);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].sonuc,
              SinamaSonucu(Calismiyor{"kart sınaması başlatılamadı (No such file or directory (os error 2))"}));
}

TEST(KartYokla, IsaretSatirlari) {
    auto kod = [](bool iyi, std::string m = {}) {
        return [iyi, m]() -> Sonuc<void, std::string> {
            if (iyi) return {};
            return hata(m);
        };
    };
    std::vector<DenenecekKodlayici> liste = {{"bir", kod(false, "olmadı\r\nhiç")}, {"iki\tad", kod(true)}, {"üç", kod(true)}, {"dört", kod(true)}};
    std::vector<std::string> satirlar;
    auto topla = [&](std::string_view s) { satirlar.emplace_back(s); };
    kart_yokla(liste, 0, topla);
    EXPECT_EQ(satirlar, (std::vector<std::string>{"VAVUDEVI-KART-DENE\t0\tbir\n", "VAVUDEVI-KART-HATA\t0\tolmadı  hiç\n",
                                                  "VAVUDEVI-KART-DENE\t1\tiki ad\n", "VAVUDEVI-KART-CALISIYOR\t1\tiki ad\n"}));
    satirlar.clear();
    kart_yokla(liste, 2, topla);
    EXPECT_EQ(satirlar.front(), "VAVUDEVI-KART-DENE\t2\tüç\n") << "sıra tam listedeki yerdir";
    satirlar.clear();
    kart_yokla(liste, 4, topla);
    kart_yokla(liste, UINT64_MAX, topla);
    EXPECT_TRUE(satirlar.empty());
}

// The child's verdict is the live encoder's trial: output alone is not a working encoder. The raw
// video encoder gives a packet for every frame, none of them H.264; libx264 through the same trial
// gives the stream the recordings and the stream need. No card here, so both run without one.
TEST(KartYokla, KodlayiciCanliKodlayicininDenemesindenGecer) {
    const auto kodlayici = [](const char* ad) {
        return denenecek_kodlayici({ad, avcodec_find_encoder_by_name(ad)}, false, 0);
    };
    std::vector<std::string> satirlar;
    kart_yokla({kodlayici("rawvideo"), kodlayici("libx264")}, 0, [&](std::string_view s) { satirlar.emplace_back(s); });
    EXPECT_EQ(satirlar, (std::vector<std::string>{"VAVUDEVI-KART-DENE\t0\trawvideo\n",
                                                  "VAVUDEVI-KART-HATA\t0\tekran kartı kodlayıcısı denemede çıktı vermedi\n",
                                                  "VAVUDEVI-KART-DENE\t1\tlibx264\n",
                                                  "VAVUDEVI-KART-CALISIYOR\t1\tlibx264\n"}));

    // On a card, the trial runs on that card's own device: a card that is gone fails there.
    satirlar.clear();
    kart_yokla({denenecek_kodlayici({"libx264", avcodec_find_encoder_by_name("libx264")}, true, 0xFFFFFFFFFFFFull)}, 0,
               [&](std::string_view s) { satirlar.emplace_back(s); });
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[1], "VAVUDEVI-KART-HATA\t0\tekran kartı bulunamadı\n");
}
