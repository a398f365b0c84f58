// The replay steps of the request applier on the real state: a line that answers replay requests
// with files of the test's choosing and writes down its replay switches, and openers that only
// write down what they were asked to open.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/test/dosya_yoneticisi_bekleme.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kaynak/kaynak_acicilari.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "yakalama/kaynak.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tekrar::KlipHali;
using tekrar::OzetHali;

struct SahteYakalayici : yakalama::Yakalayici {};

class TekrarAdimlari : public ::testing::Test {
protected:
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_CONFIG_HOME", (ev / "ayar").string()},
                                 {"TZ", "UTC"}}};
    UygulamaDurumu d;
    kaynaklar::KaynakAcicilari acicilar;
    std::vector<std::string> acilanlar;
    std::optional<std::string> tekrar_acma_hatasi;  // set: the replay source fails to open with it

    // What the fake line does: the copies it hands out, and the replay switches it was sent.
    std::mutex kilit;
    std::vector<fs::path> verilecek_kopyalar;
    std::vector<bool> anahtarlar;
    std::atomic<bool> dur{false};
    std::thread hat_is;

    TekrarAdimlari() {
        tzset();
        d.saat.sabitle(std::chrono::steady_clock::time_point{} + 1000s,
                       std::chrono::system_clock::from_time_t(1740906307));  // 2025-03-02 09:05:07 UTC
        acicilar.tekrar = [this](std::vector<yakalama::video::OynatmaParcasi> p, float hiz) -> kaynaklar::YakalamaSonucu {
            acilanlar.push_back("tekrar " + std::to_string(p.size()) + " " + std::to_string(int(hiz * 100)));
            if (tekrar_acma_hatasi) return hata(*tekrar_acma_hatasi);
            kaynaklar::AcilanYakalama y;
            y.ad = "tekrar";
            y.yakalayici = std::make_unique<SahteYakalayici>();
            y.yuva = std::make_shared<yakalama::KareYuvasi>();
            return y;
        };
        acicilar.kameralari_listele = [] { return std::vector<yakalama::KaynakGirdisi>{}; };
        d.kaynak_alani.acicilar = &acicilar;
    }
    ~TekrarAdimlari() override {
        dur = true;
        if (hat_is.joinable()) hat_is.join();
        d.hat.reset();
        tekrar::is_parcaciklarina_katil(d.tekrar_durumu);
        tzset();
    }

    // Gives the state a media line; its thread answers replay requests until the test ends.
    void hatti_kur() {
        auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
        auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
        auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
        d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));
        hat_is = std::thread([this, komutlar = std::move(ka), og = std::move(og), yg = std::move(yg)]() mutable {
            auto isle = [this](hat::HatKomutu& k) {
                std::lock_guard l(kilit);
                if (auto* t = std::get_if<hat::TekrarTamponu>(&k)) anahtarlar.push_back(t->acik);
                if (auto* i = std::get_if<hat::TekrarIste>(&k))
                    (void)i->yanit.gonder(tekrar::TekrarYaniti{verilecek_kopyalar, {}, {}});
            };
            while (!dur)
                if (auto k = komutlar.al(10ms)) isle(*k);
            while (auto k = komutlar.dene_al()) isle(*k);
        });
    }

    std::vector<bool> gonderilen_anahtarlar() {
        std::lock_guard l(kilit);
        return anahtarlar;
    }

    void kare(ArayuzIstekleri i = {}) { arayuz_isteklerini_uygula(d, std::move(i)); }

    std::optional<std::string> program_anahtari() { return kaynaklar::anahtari(d, d.program_kaynagi); }
};

TEST_F(TekrarAdimlari, TekrarKosullariVeProgram) {
    hatti_kur();
    for (const char* ad : {"k1.mp4", "k2.mp4"}) std::ofstream(ev / ad) << "x";
    struct Durum {
        bool acik, kayit, yayin;
        std::vector<fs::path> kopyalar;
        std::optional<std::string> acma_hatasi;  // set: the replay source fails to open with it
        std::string bildirim;                    // empty: the replay went on program
    } const durumlar[] = {
        {false, true, false, {ev / "k1.mp4"}, {}, "❌ TEKRAR olmadı — Anlık tekrar kapalı — Canlı → Grafik'teki ANLIK TEKRAR kartından aç."},
        {true, false, false, {ev / "k1.mp4"}, {}, "❌ TEKRAR olmadı — Tekrar için kayıt ya da yayın sürmeli: görüntü yalnız o sırada tutulur."},
        {true, true, false, {}, {}, "❌ TEKRAR olmadı — Henüz tekrar edilecek görüntü yok — birkaç saniye sonra yeniden dene."},
        // The opener's own notice is the refusal, so the operator reads why beside TEKRAR.
        {true, true, false, {ev / "k1.mp4"}, "parça dosyası okunamadı",
         "❌ TEKRAR olmadı — ❌ Tekrar açılamadı: parça dosyası okunamadı"},
        {true, false, true, {ev / "k1.mp4", ev / "k2.mp4"}, {}, ""},
        {true, true, false, {ev / "k2.mp4"}, {}, ""},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.bildirim);
        tekrar_acma_hatasi = c.acma_hatasi;
        ArayuzIstekleri ayar;
        ayar.tekrar_ayari_istegi = tekrar::TekrarAyarlari{c.acik, 5, 100};
        kare(std::move(ayar));
        d.kayit.asama = c.kayit ? kayit::KayitAsamasi{kayit::Kayitta{}} : kayit::KayitAsamasi{kayit::Bosta{}};
        d.yayin.asama = c.yayin ? yayin::YayinAsamasi{yayin::Baglaniyor{}} : yayin::YayinAsamasi{yayin::Bosta{}};
        {
            std::lock_guard l(kilit);
            verilecek_kopyalar = c.kopyalar;
        }
        d.islem_bildirimi = "önceki";
        acilanlar.clear();
        ArayuzIstekleri i;
        i.tekrar_iste = true;
        kare(std::move(i));
        if (c.acma_hatasi) {
            EXPECT_EQ(d.islem_bildirimi, c.bildirim);
            EXPECT_EQ(d.kaynak_bildirimi, "❌ Tekrar açılamadı: " + *c.acma_hatasi);
            EXPECT_NE(program_anahtari(), std::string(yakalama::kAnahtarTekrar));
            continue;
        }
        if (!c.bildirim.empty()) {
            EXPECT_EQ(d.islem_bildirimi, c.bildirim);
            EXPECT_TRUE(acilanlar.empty());
            continue;
        }
        EXPECT_EQ(d.islem_bildirimi, "önceki") << "a replay that starts leaves the notice alone";
        EXPECT_EQ(acilanlar, (std::vector<std::string>{"tekrar " + std::to_string(c.kopyalar.size()) + " 100"}));
        EXPECT_EQ(program_anahtari(), std::string(yakalama::kAnahtarTekrar));
        ASSERT_EQ(d.kaynak_alani.tekrar_parcalari.size(), c.kopyalar.size());
        EXPECT_EQ(d.kaynak_alani.tekrar_parcalari.back().yol, c.kopyalar.back().string());
    }
}

TEST_F(TekrarAdimlari, AyarKapaninciYayindakiTekrarBiterListedenKalkar) {
    hatti_kur();
    std::ofstream(ev / "k1.mp4") << "x";
    {
        std::lock_guard l(kilit);
        verilecek_kopyalar = {ev / "k1.mp4"};
    }
    ArayuzIstekleri ac;
    ac.tekrar_ayari_istegi = tekrar::TekrarAyarlari{true, 8, 50};
    kare(std::move(ac));
    ASSERT_TRUE(kaynaklar::anahtarin_indeksi(d, yakalama::kAnahtarTekrar));
    d.kayit.asama = kayit::Kayitta{};
    ArayuzIstekleri i;
    i.tekrar_iste = true;
    kare(std::move(i));
    ASSERT_EQ(program_anahtari(), std::string(yakalama::kAnahtarTekrar));

    // Another length and speed with the switch unchanged: stored, the replay stays on program.
    ArayuzIstekleri uzun;
    uzun.tekrar_ayari_istegi = tekrar::TekrarAyarlari{true, 12, 100};
    kare(std::move(uzun));
    EXPECT_EQ(d.tekrar_sn, 12u);
    EXPECT_EQ(d.tekrar_hizi, 100u);
    EXPECT_EQ(program_anahtari(), std::string(yakalama::kAnahtarTekrar));

    ArayuzIstekleri kapat;
    kapat.tekrar_ayari_istegi = tekrar::TekrarAyarlari{false, 12, 100};
    kare(std::move(kapat));
    EXPECT_FALSE(d.tekrar_acik);
    EXPECT_FALSE(d.kaynak_alani.gecici);
    EXPECT_FALSE(kaynaklar::anahtarin_indeksi(d, yakalama::kAnahtarTekrar));
    EXPECT_NE(program_anahtari(), std::string(yakalama::kAnahtarTekrar));
    EXPECT_TRUE(d.acik_kaynaklar.empty());
}

TEST_F(TekrarAdimlari, HattaAnahtarBirKezVeHatKurulunca) {
    // On before the media line exists: nothing counts as sent.
    ArayuzIstekleri ac;
    ac.tekrar_ayari_istegi = tekrar::TekrarAyarlari{true, 8, 50};
    kare(std::move(ac));
    EXPECT_FALSE(d.tekrar_hatta_bildirilen);
    hatti_kur();
    kare();
    kare();
    // Off and on again between two frames sends nothing.
    d.tekrar_acik = false;
    d.tekrar_acik = true;
    kare();
    ArayuzIstekleri kapat;
    kapat.tekrar_ayari_istegi = tekrar::TekrarAyarlari{false, 8, 50};
    kare(std::move(kapat));
    kare();
    dur = true;
    hat_is.join();
    EXPECT_EQ(gonderilen_anahtarlar(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(d.tekrar_hatta_bildirilen);
}

// Clip results as the "klip" thread would send them, for the clip steps of the applier.
kanal::Gonderici<tekrar::KlipSonucu> klip_bekle(tekrar::TekrarDurumu& t) {
    auto [g, a] = kanal::sinirsiz<tekrar::KlipSonucu>();
    t.klip.alicilar.emplace_back(++t.klip.son_istek, std::move(a));
    t.klip.hal = KlipHali::Kaydediliyor;
    return std::move(g);
}

TEST_F(TekrarAdimlari, KlipSonuclariVeKart) {
    tekrar::TekrarDurumu& t = d.tekrar_durumu;
    auto g = klip_bekle(t);
    kare();
    EXPECT_EQ(t.klip.hal, KlipHali::Kaydediliyor) << "nothing has arrived";
    (void)g.gonder({fs::path("/v/Klip 1.mp4"), {}});
    kare();
    EXPECT_EQ(t.klip.hal, KlipHali::Kaydedildi);
    // The same path again: listed once, its status shown.
    t.klip.hal = KlipHali::Yok;
    (void)klip_bekle(t).gonder({fs::path("/v/Klip 1.mp4"), {}});
    kare();
    EXPECT_EQ(t.klip.hal, KlipHali::Kaydedildi);
    EXPECT_EQ(t.klip.liste, (std::vector<fs::path>{"/v/Klip 1.mp4"}));
    // 201 distinct clips: the oldest goes.
    for (int n = 2; n <= 201; ++n) (void)klip_bekle(t).gonder({fs::path("/v/Klip " + std::to_string(n) + ".mp4"), {}});
    kare();
    ASSERT_EQ(t.klip.liste.size(), 200u);
    EXPECT_EQ(t.klip.liste.front(), fs::path("/v/Klip 2.mp4"));
    EXPECT_EQ(t.klip.liste.back(), fs::path("/v/Klip 201.mp4"));

    // The card: 2 is none; a failed clip is not shown in a folder; 0 dismisses.
    (void)klip_bekle(t).gonder({std::nullopt, "disk dolu"});
    kare();
    ASSERT_EQ(t.klip.hal, KlipHali::Olmadi);
    for (uint8_t komut : {uint8_t(2), uint8_t(1), uint8_t(7)}) {
        ArayuzIstekleri i;
        i.klip_komutu = komut;
        kare(std::move(i));
        EXPECT_EQ(t.klip.hal, KlipHali::Olmadi);
        EXPECT_EQ(t.klip.hata, "disk dolu");
    }
    ArayuzIstekleri kapat;
    kapat.klip_komutu = 0;
    kare(std::move(kapat));
    EXPECT_EQ(t.klip.hal, KlipHali::Yok);
}

TEST_F(TekrarAdimlari, KlipIstegiReddiKartta) {
    ArayuzIstekleri i;
    i.klip_kaydet = true;
    kare(std::move(i));
    EXPECT_EQ(d.tekrar_durumu.klip.hal, KlipHali::Olmadi);
    EXPECT_EQ(d.tekrar_durumu.klip.hata, "Anlık tekrar kapalı — Canlı → Grafik'teki ANLIK TEKRAR kartından aç.");
    EXPECT_FALSE(d.islem_bildirimi) << "a clip's refusal is no notice";
    EXPECT_TRUE(d.tekrar_durumu.is_parcaciklari.empty());
}

TEST_F(TekrarAdimlari, OzetKomutlari) {
    tekrar::TekrarDurumu& t = d.tekrar_durumu;
    auto ozet = [&](uint8_t k) {
        ArayuzIstekleri i;
        i.ozet_komutu = k;
        kare(std::move(i));
    };
    // Two listed clips that are no videos: the summary thread answers with its refusal.
    for (const char* ad : {"a.mp4", "b.mp4"}) std::ofstream(ev / ad) << "x";

    t.klip.liste = {ev / "a.mp4"};
    ozet(tekrar::kOzetYap);
    EXPECT_EQ(t.ozet.hal, OzetHali::Yok) << "one clip makes nothing";
    EXPECT_TRUE(t.is_parcaciklari.empty());

    t.klip.liste.push_back(ev / "b.mp4");
    ozet(tekrar::kOzetYap);
    EXPECT_EQ(t.ozet.hal, OzetHali::Hazirlaniyor);
    ASSERT_EQ(t.is_parcaciklari.size(), 1u);
    ozet(tekrar::kOzetYap);
    EXPECT_EQ(t.is_parcaciklari.size(), 1u) << "make while preparing does nothing";

    // Clearing while it runs empties the list and the status; its answer still shows.
    ozet(tekrar::kListeyiBosalt);
    EXPECT_TRUE(t.klip.liste.empty());
    EXPECT_EQ(t.ozet.hal, OzetHali::Yok);
    for (auto& p : t.is_parcaciklari) p.katil();
    kare();
    EXPECT_EQ(t.ozet.hal, OzetHali::Olmadi);
    EXPECT_EQ(t.ozet.hata, "özete girecek klip yok (hepsi silinmiş ya da bozuk)");
    EXPECT_TRUE(t.is_parcaciklari.empty()) << "an ended thread is joined";

    ozet(tekrar::kKlasordeGoster);  // only a saved summary is shown
    EXPECT_EQ(t.ozet.hal, OzetHali::Olmadi);
    ozet(9);
    EXPECT_EQ(t.ozet.hal, OzetHali::Olmadi);
    ozet(tekrar::kOzetTamam);
    EXPECT_EQ(t.ozet.hal, OzetHali::Yok);
}

TEST_F(TekrarAdimlari, AyniSaniyedekiAdlarAyrilir) {
    tekrar::TekrarDurumu& t = d.tekrar_durumu;
    const fs::path klasor = ev / "Videos";
    fs::create_directories(klasor);
    std::ofstream(klasor / "Klip 2025-03-02 09.05.07.mp4") << "x";
    std::tm saat{};
    saat.tm_year = 125;
    saat.tm_mon = 2;
    saat.tm_mday = 2;
    saat.tm_hour = 9;
    saat.tm_min = 5;
    saat.tm_sec = 7;
    EXPECT_EQ(tekrar::bos_cikis_yolu(t, klasor, "Klip", saat), klasor / "Klip 2025-03-02 09.05.07 (2).mp4");
    EXPECT_EQ(tekrar::bos_cikis_yolu(t, klasor, "Klip", saat), klasor / "Klip 2025-03-02 09.05.07 (3).mp4")
        << "a name handed to a thread is taken before its file exists";
    EXPECT_EQ(tekrar::bos_cikis_yolu(t, klasor, "Özet", saat), klasor / "Özet 2025-03-02 09.05.07.mp4");
    // With every thread joined only the disk counts.
    tekrar::klip_sonuclarini_al(t);
    EXPECT_EQ(tekrar::bos_cikis_yolu(t, klasor, "Klip", saat), klasor / "Klip 2025-03-02 09.05.07 (2).mp4");
}


// A clip shown in its folder when no file manager can be started: the request goes on off the frame,
// and once it has ended the log line says what failed, in its own words, before the system's text.
TEST(KlipKarti, KlasordeGosterilemeyinceGunlukNeyinOlmadiginiSoyler) {
    sinama::GeciciKlasor k;
    fs::create_directories(k / "bos");
    sinama::OrtamDegistir o{{{"PATH", (k / "bos").string()},
                             {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vavudevi-yok"},
                             {"XDG_STATE_HOME", (k / "durum").string()}}};
    tekrar::TekrarDurumu t;
    t.klip.hal = KlipHali::Kaydedildi;
    t.klip.yol = k / "Klip.mp4";
    tekrar::klip_karti_komutu(t, 1);
    ASSERT_TRUE(dosya_yoneticisi_bekleme::hepsi_bitti());
    const std::string gunluk = sinama::dosya_oku(k / "durum" / "Vavudevi" / "Logs" / "vavudevi.log");
    EXPECT_NE(gunluk.find(" UYARI dosya yöneticisi: xdg-open başlatılamadı: " + std::string(std::strerror(ENOENT)) + "\n"),
              std::string::npos)
        << gunluk;
}

}  // namespace
