// The match reader "mac" and the board fetch against the fake server: the requests they make, the
// messages they send, failure classes and spacing, the server clock's base. Refreshes are driven by
// nudges (the periodic interval is set out of reach unless a test needs it) and the monotonic clock
// is the test's, so nothing here waits on wall time to decide an outcome.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kimlik/mac/isci.h"
#include "sinama/sahte_sunucu_suiti.h"

namespace {

using namespace std::chrono_literals;
using mac::MacGuncellemesi;
using mac::MacYazmaHatasi;
namespace g = mac::guncelleme;
namespace o = mac::okuma;

constexpr int64_t S = 1709294400000;

nlohmann::json konsol(int64_t sunucu_zamani = S, int skor = 0) {
    return {{"cueContract", {{"version", 1}, {"manualCues", nlohmann::json::array()}}},
            {"scene",
             {{"serverNow", sunucu_zamani},
              {"status", "IN_PROGRESS"},
              {"tournament", {{"name", "Lig"}}},
              {"home", {{"name", "Ev"}, {"score", skor}}},
              {"away", {{"name", "Dep"}}},
              {"clock", {{"status", "FIRST_HALF"}}}}}};
}

nlohmann::json zarf(const nlohmann::json& veri) { return {{"success", true}, {"data", veri}}; }

const nlohmann::json BOS = nlohmann::json::object();

nlohmann::json sunucu_durumu() {
    nlohmann::json tablo = {{"title", "Puan"}, {"valueHeader", "P"}, {"rows", {{{"name", "Ev"}, {"value", "9"}}}}};
    return {{"hesaplar", {{{"id", "h1"}, {"email", "a@example.com"}}}},
            {"erisim_belirtecleri", {{"T", "h1"}}},
            {"maclar",
             {{"week",
               {{"matches",
                 {{{"id", "m1"},
                   {"tournament", {{"name", "Lig"}}},
                   {"status", "SCHEDULED"},
                   {"scheduledDate", "2024-3-05"},
                   {"home", {{"name", "Ev"}}},
                   {"away", BOS}},
                  {{"id", "a/b"}, {"tournament", BOS}, {"status", "X"}, {"home", BOS}, {"away", BOS}},
                  {{"id", "m2"},
                   {"tournament", BOS},
                   {"status", "IN_PROGRESS"},
                   {"liveStatus", "HALFTIME"},
                   {"scheduledDate", "2024-03-05"},
                   {"home", BOS},
                   {"away", BOS}}}},
                {"truncated", true}}}}},
            {"konsollar", {{"m1", konsol()}, {"m3", konsol()}}},
            {"tablolar", {{"m1", {{"standings", nullptr}}}, {"m3", {{"standings", tablo}, {"scorers", tablo}}}}}};
}

class MacOkuyucu : public sinama::SahteSunucuSuiti<MacOkuyucu> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.durum = sunucu_durumu();
        return a;
    }

protected:
    void TearDown() override { durdur(); }

    // Starts the reader; the periodic refresh is an hour away unless `zamanlar` says otherwise.
    void baslat(mac::isci::OkuyucuZamanlari z = {}, std::string taban = "") {
        if (z.normal == mac::isci::OkuyucuZamanlari{}.normal) z.normal = 1h;
        auto [ig, ia] = kanal::sinirsiz<std::optional<mac::MacOkumaIstegi>>();
        auto [gg, ga] = kanal::sinirsiz<MacGuncellemesi>();
        istek_ = std::move(ig);
        guncellemeler_ = std::move(ga);
        mac::isci::OkuyucuBaslangici b{std::move(ia), std::move(gg), [this] { ++uyandirma_; },
                                       mac::isci::HesapBaglantisi{[this]() -> std::optional<std::string> {
                                                                      std::lock_guard k(kilit_);
                                                                      return belirtec_;
                                                                  },
                                                                  [this] { ++yenileme_; }},
                                       sunucu::ApiIstemcisi::yeni(taban.empty() ? s_->taban() : taban), z,
                                       [this] { return T0 + std::chrono::milliseconds(saat_ms_.load()); }};
        is_ = mac::isci::okuyucuyu_baslat(std::move(b));
    }
    void durdur() {
        istek_ = {};
        is_.katil();
    }
    void gonder(std::optional<mac::MacOkumaIstegi> i) { ASSERT_TRUE(istek_.gonder(std::move(i))); }
    MacGuncellemesi al() {
        auto m = guncellemeler_.al(20s);
        EXPECT_TRUE(m) << "güncelleme gelmedi";
        return m ? std::move(*m) : MacGuncellemesi{};
    }
    template <class T>
    T al_tur() {
        MacGuncellemesi m = al();
        EXPECT_TRUE(std::holds_alternative<T>(m)) << "gelen tür " << m.index();
        return std::holds_alternative<T>(m) ? std::get<T>(std::move(m)) : T{};
    }
    // Everything the reader had to do before it is done: a discovery goes through the same queue,
    // and its list is the next message only if nothing else was sent.
    void sessiz_olmali() {
        gonder(o::Kesfet{mac::KesifPenceresi::Bugun});
        MacGuncellemesi m = al();
        EXPECT_TRUE(std::holds_alternative<g::Liste>(m)) << "beklenmeyen güncelleme, tür " << m.index();
    }
    std::vector<std::string> yollar() const {
        std::vector<std::string> y;
        for (const auto& i : yeni_istekler()) y.push_back(i["yol"]);
        return y;
    }
    size_t say(const std::string& yol) const {
        size_t n = 0;
        for (const auto& y : yollar()) n += y == yol;
        return n;
    }
    // Waits until `n` requests to `yol` have arrived (at most 20 s).
    bool bekle(const std::string& yol, size_t n) const {
        const auto son = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < son) {
            if (say(yol) >= n) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    void konsol_kurali(const nlohmann::json& k) {
        ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/console"}, {"durum", 200}, {"govde", zarf(k)}}));
    }

    static constexpr const char* KONSOL = "/v1/matches/m1/console";
    static inline const std::chrono::steady_clock::time_point T0 = std::chrono::steady_clock::now();
    kanal::Gonderici<std::optional<mac::MacOkumaIstegi>> istek_;
    kanal::Alici<MacGuncellemesi> guncellemeler_;
    is_parcacigi::IsParcacigi is_;
    std::mutex kilit_;
    std::optional<std::string> belirtec_ = "T";
    std::atomic<int> yenileme_{0};
    std::atomic<int> uyandirma_{0};
    std::atomic<int64_t> saat_ms_{0};
};

TEST_F(MacOkuyucu, KesifBirListe) {
    baslat();
    gonder(o::Kesfet{mac::KesifPenceresi::Hafta});
    const g::Liste l = al_tur<g::Liste>();
    EXPECT_EQ(yollar(), (std::vector<std::string>{"/v1/matches?window=week"}));
    EXPECT_EQ(yeni_istekler()[0]["basliklar"]["authorization"], "Bearer T");
    EXPECT_EQ(l.atlanan, 1u);
    EXPECT_TRUE(l.kesik);
    ASSERT_EQ(l.ogeler.size(), 2u);
    EXPECT_EQ(l.ogeler[0].mac_kimligi, "m1");
    EXPECT_EQ(l.ogeler[0].deplasman_adi, "—");
    EXPECT_FALSE(l.ogeler[0].tarih);
    EXPECT_EQ(l.ogeler[0].devre, mac::Devre::Baslamadi);
    EXPECT_EQ(l.ogeler[1].tarih, "05.03.2024");
    EXPECT_EQ(l.ogeler[1].devre, mac::Devre::DevreArasi);
    EXPECT_EQ(l.ogeler[1].canli_durum, mac::CanliDurum::Suruyor);
    durdur();  // the wake-up follows the send
    EXPECT_EQ(uyandirma_.load(), 1);
}

TEST_F(MacOkuyucu, KesifHatasiTakibiBozmaz) {
    baslat();
    gonder(o::Takip{"m1", 3});
    EXPECT_EQ(al_tur<g::Durum>().takip, 3u);
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches"}, {"durum", 503}, {"govde", "<html>"}}));
    gonder(o::Kesfet{mac::KesifPenceresi::Acik});
    const g::Hata h = al_tur<g::Hata>();
    EXPECT_TRUE(h.mac_icin);
    EXPECT_EQ(h.takip, 3u);
    EXPECT_EQ(h.sinif, MacYazmaHatasi::SunucuArizasi);
    gonder(std::nullopt);
    ASSERT_TRUE(bekle(KONSOL, 2));
    ASSERT_TRUE(s_->sifirla());
    sessiz_olmali();  // still followed, unchanged: nothing to send
}

TEST_F(MacOkuyucu, BulunamayanMacKapanirVeIstekKesilir) {
    baslat();
    gonder(o::Takip{"yok-1", 5});
    const g::Kapandi k = al_tur<g::Kapandi>();
    EXPECT_EQ(k.takip, 5u);
    EXPECT_EQ(k.sinif, MacYazmaHatasi::Bulunamadi);
    EXPECT_EQ(k.metin, "Maç yok.");
    gonder(std::nullopt);
    gonder(o::TabloYenile{mac::TabloTuru::GolKralligi});
    sessiz_olmali();
    EXPECT_EQ(say("/v1/matches/yok-1/console"), 1u);
    EXPECT_EQ(yollar().size(), 2u);  // the console, then the discovery
}

TEST_F(MacOkuyucu, AyniHataBirKezCokIstekYavaslatir) {
    mac::isci::OkuyucuZamanlari z;
    z.normal = 1h;
    z.yavas = 300ms;
    baslat(z);
    gonder(o::Takip{"m1"});
    al_tur<g::Durum>();
    ASSERT_TRUE(s_->kural({{"yol", KONSOL}, {"durum", 503}, {"govde", {{"success", false}}}, {"sayi", 3}}));
    for (int i = 0; i < 3; ++i) gonder(std::nullopt);
    const g::Hata h = al_tur<g::Hata>();
    EXPECT_EQ(h.sinif, MacYazmaHatasi::SunucuArizasi);
    EXPECT_TRUE(h.mac_icin);
    sessiz_olmali();  // the same class again is not reported
    EXPECT_EQ(say(KONSOL), 4u);

    // A 429 is a new class; the next refresh waits for the slow interval, not the normal hour.
    ASSERT_TRUE(s_->kural({{"yol", KONSOL}, {"durum", 429}, {"govde", {{"code", "RATE_LIMIT_EXCEEDED"}}}, {"sayi", 1}}));
    gonder(std::nullopt);
    EXPECT_EQ(al_tur<g::Hata>().sinif, MacYazmaHatasi::CokIstek);
    // By itself, after the slow interval: the success after an error is sent, and the hour is back.
    const g::Durum d = al_tur<g::Durum>();
    EXPECT_EQ(d.durum.ev.ad, "Ev");
    const auto r = yeni_istekler();
    ASSERT_GE(r.size(), 2u);
    const double ara = r[r.size() - 1]["zaman"].get<double>() - r[r.size() - 2]["zaman"].get<double>();
    EXPECT_GE(ara, 0.29);
    sessiz_olmali();
}

TEST_F(MacOkuyucu, VekilinHtmlSayfasiTakibiBitirmez) {
    baslat();
    gonder(o::Takip{"m1"});
    al_tur<g::Durum>();
    ASSERT_TRUE(s_->kural({{"yol", KONSOL},
                           {"durum", 429},
                           {"govde", "<html><body>Too Many Requests</body></html>"},
                           {"basliklar", {{"Content-Type", "text/html"}}},
                           {"sayi", 1}}));
    gonder(std::nullopt);
    const g::Hata h = al_tur<g::Hata>();
    EXPECT_EQ(h.sinif, MacYazmaHatasi::CokIstek);
    EXPECT_EQ(h.metin.rfind("yanıt okunamadı: ", 0), 0u) << h.metin;
    ASSERT_TRUE(s_->kural({{"yol", KONSOL}, {"durum", 407}, {"govde", "<html>"}, {"sayi", 1}}));
    gonder(std::nullopt);
    EXPECT_EQ(al_tur<g::Hata>().sinif, MacYazmaHatasi::Reddedildi);
    gonder(std::nullopt);
    al_tur<g::Durum>();  // following went on

    // An unreadable success is the program and the server disagreeing: following ends.
    ASSERT_TRUE(s_->kural({{"yol", KONSOL}, {"durum", 200}, {"govde", "<html>"}, {"sayi", 1}}));
    gonder(std::nullopt);
    const g::Kapandi k = al_tur<g::Kapandi>();
    EXPECT_EQ(k.sinif, MacYazmaHatasi::Diger);
    ASSERT_TRUE(k.metin);
    EXPECT_EQ(k.metin->rfind("yanıt okunamadı: ", 0), 0u);
    gonder(std::nullopt);
    sessiz_olmali();
}

TEST_F(MacOkuyucu, OkunamayanKonsolTekIletiyle) {
    baslat();
    nlohmann::json k = konsol();
    k["scene"]["home"].erase("name");
    konsol_kurali(k);
    gonder(o::Takip{"m1"});
    const g::Kapandi kp = al_tur<g::Kapandi>();
    EXPECT_EQ(kp.sinif, MacYazmaHatasi::Diger);
    EXPECT_EQ(kp.metin, "yanıt okunamadı: missing field `name`");
}

TEST_F(MacOkuyucu, TablolarEnCokDakikadaBir) {
    // Without the server's time, so that moving our clock moves nothing but the board spacing.
    nlohmann::json k = konsol();
    k["scene"].erase("serverNow");
    konsol_kurali(k);
    baslat();
    gonder(o::Takip{"m1"});
    g::Durum d = al_tur<g::Durum>();
    EXPECT_FALSE(d.taban);
    // Standings: none; scorers: not found (a failure, state 3 with its text).
    EXPECT_EQ(d.durum.puan_tablosu.hal, mac::TabloHali::HenuzYok);
    EXPECT_EQ(d.durum.gol_krallari.hal, mac::TabloHali::Alinamadi);
    EXPECT_EQ(d.durum.gol_krallari.hata, "Tablo yok.");
    EXPECT_EQ(yollar(), (std::vector<std::string>{KONSOL, "/v1/matches/m1/boards/standings",
                                                  "/v1/matches/m1/boards/scorers"}));
    saat_ms_ += 59'000;
    gonder(std::nullopt);
    sessiz_olmali();
    EXPECT_EQ(say("/v1/matches/m1/boards/standings"), 1u);
    saat_ms_ += 1'000;
    gonder(std::nullopt);
    sessiz_olmali();
    EXPECT_EQ(say("/v1/matches/m1/boards/standings"), 2u);
    EXPECT_EQ(say("/v1/matches/m1/boards/scorers"), 2u);

    // Asked for: at once, whatever the spacing; a loaded board arrives as a new snapshot.
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/boards/scorers"},
                           {"durum", 200},
                           {"govde", zarf({{"title", "Gol"}, {"valueHeader", "G"}})}}));
    gonder(o::TabloYenile{mac::TabloTuru::GolKralligi});
    d = al_tur<g::Durum>();
    EXPECT_EQ(d.durum.gol_krallari.hal, mac::TabloHali::Yuklendi);
    EXPECT_EQ(d.durum.gol_krallari.tablo.baslik, "Gol");
    // A later failure keeps the loaded board: nothing changes, nothing is sent.
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/boards/scorers"}, {"durum", 503}, {"govde", "x"}}));
    gonder(o::TabloYenile{mac::TabloTuru::GolKralligi});
    sessiz_olmali();
}

TEST_F(MacOkuyucu, SunucuSaatiIleriGiderseGonderilir) {
    baslat();
    gonder(o::Takip{"m1"});
    g::Durum d = al_tur<g::Durum>();
    ASSERT_TRUE(d.taban);
    EXPECT_EQ(d.taban->ms, S);
    // The server's clock moving with ours: nothing new.
    saat_ms_ += 5000;
    konsol_kurali(konsol(S + 5000));
    gonder(std::nullopt);
    sessiz_olmali();
    // 1.5 s ahead: the base follows at once and the prediction moved by 1500 ms.
    konsol_kurali(konsol(S + 5000 + 1500));
    gonder(std::nullopt);
    d = al_tur<g::Durum>();
    ASSERT_TRUE(d.taban);
    EXPECT_EQ(d.taban->ms, S + 6500);
    EXPECT_EQ(d.taban->an, T0 + 5s);
    // 1.5 s behind that: a late reply; the base stays and nothing is sent.
    konsol_kurali(konsol(S + 5000));
    gonder(std::nullopt);
    sessiz_olmali();
    // A changed score is sent with the kept base.
    konsol_kurali(konsol(S + 5000, 1));
    gonder(std::nullopt);
    d = al_tur<g::Durum>();
    EXPECT_EQ(d.durum.ev.skor, 1u);
    EXPECT_EQ(d.taban->ms, S + 6500);
}

// Every answer carries the number of the following it is about: letting go with nothing followed
// answers 0, a second following of the same match answers under its own number.
TEST_F(MacOkuyucu, TakipIkiKezYenidenGonderirBirakKapatir) {
    baslat();
    gonder(o::Birak{});
    g::Kapandi k = al_tur<g::Kapandi>();
    EXPECT_FALSE(k.metin);
    EXPECT_FALSE(k.sinif);
    EXPECT_EQ(k.takip, 0u);
    gonder(o::Takip{"m1", 1});
    EXPECT_EQ(al_tur<g::Durum>().takip, 1u);
    gonder(o::Takip{"m1", 2});
    EXPECT_EQ(al_tur<g::Durum>().takip, 2u);
    gonder(o::Birak{});
    k = al_tur<g::Kapandi>();
    EXPECT_FALSE(k.sinif);
    EXPECT_EQ(k.takip, 2u);
    gonder(std::nullopt);
    sessiz_olmali();
    EXPECT_EQ(say(KONSOL), 2u);
}

TEST_F(MacOkuyucu, BelirtecYokkenYenilemeAraliklarla) {
    {
        std::lock_guard l(kilit_);
        belirtec_.reset();
    }
    baslat();
    // Without a token a discovery fails too: its failure marks that everything before it was done.
    auto isaret = [&] {
        gonder(o::Kesfet{mac::KesifPenceresi::Bugun});
        const g::Hata h = al_tur<g::Hata>();
        EXPECT_TRUE(h.mac_icin);
        EXPECT_EQ(h.sinif, MacYazmaHatasi::OturumReddedildi);
    };
    gonder(o::Takip{"m1"});
    const g::Hata h = al_tur<g::Hata>();
    EXPECT_EQ(h.sinif, MacYazmaHatasi::OturumReddedildi);
    EXPECT_EQ(h.metin, mac::isci::OTURUM_HAZIR_DEGIL);
    gonder(std::nullopt);
    isaret();  // the same class from the refresh is not reported again
    EXPECT_EQ(yenileme_.load(), 1);
    saat_ms_ += 30'000;
    gonder(std::nullopt);
    isaret();
    EXPECT_EQ(yenileme_.load(), 2);
    EXPECT_TRUE(yollar().empty());
    // The token arrives: the next refresh reads the console and sends it (an error had been shown).
    {
        std::lock_guard l(kilit_);
        belirtec_ = "T";
    }
    gonder(std::nullopt);
    al_tur<g::Durum>();
}

TEST_F(MacOkuyucu, OturumReddiYenilemeIster) {
    {
        std::lock_guard l(kilit_);
        belirtec_ = "eski";
    }
    baslat();
    gonder(o::Takip{"m1"});
    const g::Hata h = al_tur<g::Hata>();
    EXPECT_EQ(h.sinif, MacYazmaHatasi::OturumReddedildi);
    EXPECT_EQ(h.metin, "Oturumun süresi doldu. Yeniden giriş yapman gerekiyor.");
    EXPECT_EQ(yenileme_.load(), 1);
}

TEST_F(MacOkuyucu, KanalKapaninicaSessizBiter) {
    baslat();
    gonder(o::Takip{"m1"});
    al_tur<g::Durum>();
    durdur();
    EXPECT_FALSE(guncellemeler_.al(0ms));
    EXPECT_TRUE(guncellemeler_.kapandi());
}

// The board fetch on its own.
class TabloGetir : public MacOkuyucu {
protected:
    mac::isci::TabloSonucu getir(const std::string& taban, const std::string& kimlik, mac::TabloTuru tur) {
        const auto ist = sunucu::ApiIstemcisi::yeni(taban);
        mac::isci::CagriOrtami o{ist, hesap_, zamanlar_, saat_, son_};
        return mac::isci::tablo_getir(o, kimlik, tur);
    }
    mac::isci::HesapBaglantisi hesap_{[this]() -> std::optional<std::string> { return belirtec_; },
                                      [this] { ++yenileme_; }};
    mac::isci::OkuyucuZamanlari zamanlar_;
    mac::isci::Saat saat_ = [this] { return T0 + std::chrono::milliseconds(saat_ms_.load()); };
    std::optional<mac::isci::An> son_;
};

TEST_F(TabloGetir, AdresVeSonuclar) {
    auto r = getir(s_->taban() + "//", "m3", mac::TabloTuru::PuanDurumu);
    ASSERT_TRUE(std::holds_alternative<mac::TelTablo>(r));
    EXPECT_EQ(std::get<mac::TelTablo>(r).satirlar.at(0).deger, "9");
    r = getir(s_->taban(), "m3", mac::TabloTuru(2));
    EXPECT_TRUE(std::holds_alternative<mac::TelTablo>(r));
    EXPECT_EQ(yollar(), (std::vector<std::string>{"/v1/matches/m3/boards/standings", "/v1/matches/m3/boards/scorers"}));

    r = getir(s_->taban(), std::string(65, 'a'), mac::TabloTuru::PuanDurumu);
    ASSERT_TRUE(std::holds_alternative<mac::isci::Basarisiz>(r));
    EXPECT_EQ(std::get<mac::isci::Basarisiz>(r),
              (mac::isci::Basarisiz{"sunucu adresi geçersiz (yapılandırma): maç kimliği adrese yazılamıyor",
                                    MacYazmaHatasi::Diger}));
    r = getir(s_->taban(), std::string(64, 'a'), mac::TabloTuru::PuanDurumu);
    EXPECT_EQ(std::get<mac::isci::Basarisiz>(r).sinif, MacYazmaHatasi::Bulunamadi);
    EXPECT_EQ(yollar().size(), 3u);

    EXPECT_TRUE(std::holds_alternative<mac::isci::TabloYok>(getir(s_->taban(), "m1", mac::TabloTuru::PuanDurumu)));
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/boards/standings"}, {"durum", 200}, {"govde", {{"success", true}}}}));
    EXPECT_TRUE(std::holds_alternative<mac::isci::TabloYok>(getir(s_->taban(), "m1", mac::TabloTuru::PuanDurumu)));
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/boards/standings"}, {"durum", 200}, {"govde", zarf(BOS)}}));
    r = getir(s_->taban(), "m1", mac::TabloTuru::PuanDurumu);
    EXPECT_EQ(std::get<mac::isci::Basarisiz>(r),
              (mac::isci::Basarisiz{"yanıt okunamadı: missing field `title`", MacYazmaHatasi::Diger}));
    EXPECT_EQ(yenileme_.load(), 0);
}

TEST_F(TabloGetir, BelirtecsizIkiIstekBirYenileme) {
    belirtec_.reset();
    for (int i = 0; i < 2; ++i) {
        auto r = getir(s_->taban(), "m3", mac::TabloTuru::PuanDurumu);
        EXPECT_EQ(std::get<mac::isci::Basarisiz>(r),
                  (mac::isci::Basarisiz{std::string(mac::isci::OTURUM_HAZIR_DEGIL), MacYazmaHatasi::OturumReddedildi}));
    }
    EXPECT_EQ(yenileme_.load(), 1);
    EXPECT_TRUE(yollar().empty());
    // A rejected session asks again only once the spacing has passed.
    belirtec_ = "eski";
    saat_ms_ += 29'999;
    EXPECT_EQ(std::get<mac::isci::Basarisiz>(getir(s_->taban(), "m3", mac::TabloTuru::PuanDurumu)).sinif,
              MacYazmaHatasi::OturumReddedildi);
    EXPECT_EQ(yenileme_.load(), 1);
    saat_ms_ += 1;
    getir(s_->taban(), "m3", mac::TabloTuru::PuanDurumu);
    EXPECT_EQ(yenileme_.load(), 2);
}

}  // namespace
