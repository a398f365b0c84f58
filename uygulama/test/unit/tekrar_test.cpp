// Replay and clip requests against a fake media line: the refusal tables, the clip result
// collection with several clips in flight, and the clip list's cap.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sinama/sinama.h"
#include "uygulama/src/canli/tekrar.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tekrar::KlipHali;
using tekrar::TekrarDurumu;
using tekrar::TekrarYaniti;

const std::string KAPALI = "Anlık tekrar kapalı — Canlı → Grafik'teki ANLIK TEKRAR kartından aç.";
const std::string SURMUYOR = "Tekrar için kayıt ya da yayın sürmeli: görüntü yalnız o sırada tutulur.";
const std::string YOK = "Henüz tekrar edilecek görüntü yok — birkaç saniye sonra yeniden dene.";

enum class Yanit { Hat_yok, Cevapsiz, Bos, Kopyali };

struct TekrarSatiri {
    const char* ad;
    bool acik, kayit, yayin;
    Yanit yanit;
    bool kaynak_var;
    std::optional<std::string> gecis_hatasi;  // set: the switch fails with it
    std::string beklenen;                     // empty: success
};

TEST(Tekrar, BaslatmaKosullari) {
    const std::vector<TekrarSatiri> satirlar = {
        {"yalniz yayin", true, false, true, Yanit::Kopyali, true, {}, ""},
        {"yalniz kayit", true, true, false, Yanit::Kopyali, true, {}, ""},
        {"ikisi de yok", true, false, false, Yanit::Kopyali, true, {}, SURMUYOR},
        {"kapali, kayit var", false, true, true, Yanit::Kopyali, true, {}, KAPALI},
        {"kapali, hicbiri", false, false, false, Yanit::Kopyali, true, {}, KAPALI},
        {"hat yok", true, true, false, Yanit::Hat_yok, true, {}, YOK},
        {"cevap gelmedi", true, true, false, Yanit::Cevapsiz, true, {}, YOK},
        {"kopya yok", true, true, false, Yanit::Bos, true, {}, YOK},
        {"listede tekrar yok", true, true, false, Yanit::Kopyali, false, {}, KAPALI},
        {"gecis metinli", true, true, false, Yanit::Kopyali, true, "video açılamadı", "video açılamadı"},
        {"gecis metinsiz", true, true, false, Yanit::Kopyali, true, "", "tekrar açılamadı"},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.ad);
        TekrarDurumu d;
        d.ayarlar = {s.acik, 12, 50};
        d.kayit_suruyor = s.kayit;
        d.yayin_suruyor = s.yayin;
        uint32_t istenen = 0;
        bool klip_mi = true;
        if (s.yanit != Yanit::Hat_yok)
            d.hat = [&, y = s.yanit](uint32_t sn, bool klip, std::chrono::milliseconds b) -> std::optional<TekrarYaniti> {
                istenen = sn;
                klip_mi = klip;
                EXPECT_EQ(b, 500ms);
                if (y == Yanit::Cevapsiz) return std::nullopt;
                if (y == Yanit::Bos) return TekrarYaniti{};
                return TekrarYaniti{{"/a.mp4", "/b.mp4"}, {0, 2'000'000}, {}};
            };
        d.tekrar_kopyalari = {"/eski.mp4"};
        std::string gecilen;
        d.kaynak_var_mi = [&](std::string_view a) { return s.kaynak_var && a == "tekrar:"; };
        d.kaynaga_gec = [&](std::string_view a) -> Sonuc<void, std::string> {
            gecilen = a;
            if (s.gecis_hatasi) return hata(*s.gecis_hatasi);
            return {};
        };
        auto r = tekrar::tekrari_baslat(d);
        if (s.beklenen.empty()) {
            ASSERT_TRUE(r) << r.hata();
            EXPECT_EQ(istenen, 12u);
            EXPECT_FALSE(klip_mi);
            EXPECT_EQ(gecilen, "tekrar:");
        } else {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.hata(), s.beklenen);
        }
        // The copies are replaced only once the source is known to be there.
        const bool saklandi = s.beklenen.empty() || s.gecis_hatasi;
        const std::vector<fs::path> yeni{"/a.mp4", "/b.mp4"}, eski{"/eski.mp4"};
        EXPECT_EQ(d.tekrar_kopyalari, saklandi ? yeni : eski);
    }
}

struct KlipSatiri {
    const char* ad;
    bool acik, kayit, yayin;
    bool ev_var;
    Yanit yanit;
    std::string beklenen;
};

TEST(Klip, KaydetmeReddiDurumuOlmadiYapar) {
    sinama::GeciciKlasor k;
    const std::vector<KlipSatiri> satirlar = {
        {"kapali", false, true, true, true, Yanit::Kopyali, KAPALI},
        {"ikisi de yok", true, false, false, true, Yanit::Kopyali, SURMUYOR},
        {"ev yok", true, true, false, false, Yanit::Kopyali, "kayıt klasörü bulunamadı"},
        {"hat yok", true, false, true, true, Yanit::Hat_yok, YOK},
        {"cevap gelmedi", true, true, false, true, Yanit::Cevapsiz, YOK},
        {"kopya yok", true, true, false, true, Yanit::Bos, YOK},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.ad);
        sinama::OrtamDegistir o({{"HOME", s.ev_var ? std::optional<std::string>(k.yol().string()) : std::nullopt},
                                 {"XDG_CONFIG_HOME", std::nullopt}});
        TekrarDurumu d;
        d.ayarlar.acik = s.acik;
        d.kayit_suruyor = s.kayit;
        d.yayin_suruyor = s.yayin;
        bool klip_mi = false;
        if (s.yanit != Yanit::Hat_yok)
            d.hat = [&, y = s.yanit](uint32_t, bool klip, std::chrono::milliseconds) -> std::optional<TekrarYaniti> {
                klip_mi = klip;
                if (y == Yanit::Cevapsiz) return std::nullopt;
                return TekrarYaniti{};
            };
        d.klip.hal = KlipHali::Kaydedildi;
        auto r = tekrar::klibi_kaydet(d);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), s.beklenen);
        EXPECT_EQ(d.klip.hal, KlipHali::Olmadi);
        EXPECT_EQ(d.klip.hata, s.beklenen);
        EXPECT_TRUE(d.is_parcaciklari.empty());
        if (s.yanit == Yanit::Cevapsiz) {
            EXPECT_TRUE(klip_mi);
        }
    }
    // A refusal before the folder step creates nothing; the folder is made once the home is known.
    EXPECT_TRUE(fs::is_directory(k / "Videos" / "Vavudevi"));
}

TEST(Klip, DosyaAdi) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 3;
    t.tm_sec = 7;
    EXPECT_EQ(tekrar::zamanli_dosya_adi("Klip", t), "Klip 2026-01-05 09.03.07.mp4");
    EXPECT_EQ(tekrar::zamanli_dosya_adi("Özet", t), "Özet 2026-01-05 09.03.07.mp4");
}

// Two clips in flight: each saved path joins the list, whatever order they end in; the status is
// the newest request's only.
TEST(Klip, UcusdakiIkiKlipDeListeyeGirer) {
    TekrarDurumu d;
    auto [g1, a1] = kanal::sinirsiz<tekrar::KlipSonucu>();
    auto [g2, a2] = kanal::sinirsiz<tekrar::KlipSonucu>();
    d.klip.alicilar.emplace_back(1, std::move(a1));
    d.klip.alicilar.emplace_back(2, std::move(a2));
    d.klip.son_istek = 2;
    d.klip.hal = KlipHali::Kaydediliyor;

    ASSERT_TRUE(g2.gonder(tekrar::KlipSonucu{fs::path("/v/Klip 2.mp4"), {}}));
    tekrar::klip_sonuclarini_al(d);
    EXPECT_EQ(d.klip.hal, KlipHali::Kaydedildi);
    EXPECT_EQ(d.klip.yol, "/v/Klip 2.mp4");
    ASSERT_EQ(d.klip.alicilar.size(), 1u);

    // The older one ends later: listed, but the status stays with the newest.
    ASSERT_TRUE(g1.gonder(tekrar::KlipSonucu{fs::path("/v/Klip 1.mp4"), {}}));
    tekrar::klip_sonuclarini_al(d);
    EXPECT_EQ(d.klip.liste, (std::vector<fs::path>{"/v/Klip 2.mp4", "/v/Klip 1.mp4"}));
    EXPECT_EQ(d.klip.yol, "/v/Klip 2.mp4");
    EXPECT_TRUE(d.klip.alicilar.empty());
}

TEST(Klip, EskiIsteginHatasiDurumuDegistirmez) {
    TekrarDurumu d;
    auto [g1, a1] = kanal::sinirsiz<tekrar::KlipSonucu>();
    auto [g2, a2] = kanal::sinirsiz<tekrar::KlipSonucu>();
    d.klip.alicilar.emplace_back(1, std::move(a1));
    d.klip.alicilar.emplace_back(2, std::move(a2));
    d.klip.son_istek = 2;
    d.klip.hal = KlipHali::Kaydediliyor;
    ASSERT_TRUE(g1.gonder(tekrar::KlipSonucu{std::nullopt, "klip yazılamadı"}));
    tekrar::klip_sonuclarini_al(d);
    EXPECT_EQ(d.klip.hal, KlipHali::Kaydediliyor);
    // The newest thread ends without a word: its request failed.
    { auto bitti = std::move(g2); }
    tekrar::klip_sonuclarini_al(d);
    EXPECT_EQ(d.klip.hal, KlipHali::Olmadi);
    EXPECT_TRUE(d.klip.liste.empty());
}

TEST(Klip, ListeIkiYuzdeDurur) {
    std::vector<fs::path> liste;
    for (int i = 0; i < 205; ++i) tekrar::klip_listesine_ekle(liste, "/v/" + std::to_string(i) + ".mp4");
    ASSERT_EQ(liste.size(), 200u);
    EXPECT_EQ(liste.front(), "/v/5.mp4");
    EXPECT_EQ(liste.back(), "/v/204.mp4");
    tekrar::klip_listesine_ekle(liste, "/v/100.mp4");  // already listed
    EXPECT_EQ(liste.size(), 200u);
    EXPECT_EQ(liste.back(), "/v/204.mp4");
}

// A clip whose copies cannot be read fails on its thread, deletes what it was handed and reports.
TEST(Klip, OkunamayanKopyaHataylaBiter) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir o({{"HOME", k.yol().string()}, {"XDG_CONFIG_HOME", std::nullopt}});
    const fs::path kopya = k / "kopya.mp4";
    { std::FILE* f = std::fopen(kopya.c_str(), "w"); std::fputs("bozuk", f); std::fclose(f); }
    TekrarDurumu d;
    d.ayarlar.acik = true;
    d.kayit_suruyor = true;
    d.hat = [&](uint32_t, bool, std::chrono::milliseconds) -> std::optional<TekrarYaniti> {
        return TekrarYaniti{{kopya}, {}, {}};
    };
    ASSERT_TRUE(tekrar::klibi_kaydet(d));
    EXPECT_EQ(d.klip.hal, KlipHali::Kaydediliyor);
    tekrar::is_parcaciklarina_katil(d);
    tekrar::klip_sonuclarini_al(d);
    EXPECT_EQ(d.klip.hal, KlipHali::Olmadi);
    EXPECT_NE(d.klip.hata.find("parça okunamadı"), std::string::npos) << d.klip.hata;
    EXPECT_FALSE(fs::exists(kopya));
    EXPECT_TRUE(d.klip.liste.empty());
    EXPECT_TRUE(fs::is_empty(k / "Videos" / "Vavudevi"));
}

}  // namespace
