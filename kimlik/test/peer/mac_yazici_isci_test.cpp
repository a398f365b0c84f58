// The match writer "mac-yazici" against the fake server: each command's method, path and body, the
// outcome of each kind of answer, retries with the same client event id, the session path, expiry
// and the backlog count. Retry delays are scaled down and the monotonic clock can be moved on, so
// no test waits for real seconds.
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
using mac::YazmaHali;
namespace g = mac::guncelleme;

// 50, 50, 100, 250, 500 ms: the real table's shape, twenty times faster, yet long enough that a
// busy machine's scheduling delay cannot be mistaken for a waited retry.
mac::isci::Sure hizli_deneme(uint32_t n) { return mac::isci::yeniden_deneme_suresi(n) / 20; }

class MacYazici : public sinama::SahteSunucuSuiti<MacYazici> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.durum = {{"hesaplar", {{{"id", "h1"}, {"email", "a@example.com"}}}}, {"erisim_belirtecleri", {{"T", "h1"}}}};
        return a;
    }

protected:
    void SetUp() override {
        SahteSunucuSuiti::SetUp();
        if (!hazir()) return;
        kosu_ = ++kosular_;
        auto [ig, ia] = kanal::sinirsiz<mac::MacYazmaIsi>();
        auto [gg, ga] = kanal::sinirsiz<MacGuncellemesi>();
        auto [og, oa] = kanal::sinirsiz<std::optional<mac::MacOkumaIstegi>>();
        isler_ = std::move(ig);
        guncellemeler_ = std::move(ga);
        durtmeler_ = std::move(oa);
        mac::isci::OkuyucuZamanlari z;
        z.yeniden_deneme = hizli_deneme;
        mac::isci::YaziciBaslangici b{std::move(ia),
                                      std::move(gg),
                                      {},
                                      {[this]() -> std::optional<std::string> {
                                           std::lock_guard k(kilit_);
                                           return belirtec_;
                                       },
                                       [this] { ++yenileme_; }},
                                      std::move(og),
                                      sunucu::ApiIstemcisi::yeni(s_->taban()),
                                      z,
                                      [this] { return simdi(); }};
        is_ = mac::isci::yaziciyi_baslat(std::move(b));
    }
    void TearDown() override { bitir(); }
    mac::isci::An simdi() const { return std::chrono::steady_clock::now() + std::chrono::milliseconds(ileri_ms_.load()); }

    // Queues one edit as the console does: due at once, numbered in order.
    void yaz(mac::MacDuzenlemesi d, std::string mac_kimligi = "m1") {
        const uint64_t n = sira_++;
        ASSERT_TRUE(isler_.gonder(mac::MacYazmaIsi{std::move(mac_kimligi), olay(n), simdi(), std::move(d), n}));
    }
    // The client event id of edit `n`: the fake server remembers every id for the whole suite.
    std::string olay(uint64_t n) const { return "olay" + std::to_string(kosu_) + "-" + std::to_string(n); }
    void bitir() {
        isler_ = {};
        is_.katil();
    }
    MacGuncellemesi al() {
        auto m = guncellemeler_.al(20s);
        EXPECT_TRUE(m) << "güncelleme gelmedi";
        return m ? std::move(*m) : MacGuncellemesi{};
    }
    // The next outcome, skipping backlog counts.
    g::YazmaSonucu sonuc() {
        while (true) {
            MacGuncellemesi m = al();
            if (auto* s = std::get_if<g::YazmaSonucu>(&m)) return *s;
            if (!std::holds_alternative<g::BekleyenSayisi>(m)) {
                ADD_FAILURE() << "beklenmeyen tür " << m.index();
                return {};
            }
        }
    }
    size_t durtme_sayisi() {
        size_t n = 0;
        while (durtmeler_.dene_al()) ++n;
        return n;
    }
    nlohmann::json kayitlar() const {
        const auto ist = sunucu::ApiIstemcisi::yeni("http://127.0.0.1:" + std::to_string(s_->kapi()));
        auto r = sunucu::getir(ist, std::nullopt, "http://127.0.0.1:" + std::to_string(s_->kapi()) + "/__sahte/kayitlar", 5);
        EXPECT_TRUE(r);
        return r ? nlohmann::json::parse(r->govde)["data"] : nlohmann::json();
    }

    static inline int kosular_ = 0;
    int kosu_ = 0;
    uint64_t sira_ = 0;
    kanal::Gonderici<mac::MacYazmaIsi> isler_;
    kanal::Alici<MacGuncellemesi> guncellemeler_;
    kanal::Alici<std::optional<mac::MacOkumaIstegi>> durtmeler_;
    is_parcacigi::IsParcacigi is_;
    std::mutex kilit_;
    std::optional<std::string> belirtec_ = "T";
    std::atomic<int> yenileme_{0};
    std::atomic<int64_t> ileri_ms_{0};
};

TEST_F(MacYazici, KomutlarinYontemYolVeGovdesi) {
    using namespace mac;
    yaz(GolEkle{"t1", std::nullopt, std::nullopt, false, false, std::nullopt, std::nullopt});
    yaz(GolEkle{"t1", "p1", "p2", true, true, 45, 2});
    yaz(GolDegistir{"gol-1", std::nullopt, "p2"});
    yaz(KartEkle{"t2", "p3", KartTuru::IkinciSari, false, std::nullopt, 3});
    yaz(DegisiklikEkle{"t2", "p4", "p3", true, 60, std::nullopt});
    yaz(SaatIslemi{SaatIslemiTuru::DevreDegistir, Devre::DevreArasi});
    yaz(SaatIslemi{SaatIslemiTuru::Baslat, Devre::Baslamadi});
    yaz(GolSil{"gol-1"});
    yaz(KartSil{"yok-1"});       // already gone: written
    yaz(DegisiklikSil{"yok-2"});
    for (uint64_t n = 0; n < 10; ++n) {
        const g::YazmaSonucu s = sonuc();
        EXPECT_EQ(s.sira, n);
        EXPECT_EQ(s.sonuc.hal, YazmaHali::Yazildi) << n << " " << s.sonuc.metin;
    }
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 10u);
    auto govde = [&](size_t i) { return nlohmann::json::parse(r[i]["govde"].get<std::string>()); };
    EXPECT_EQ(r[0]["yontem"], "POST");
    EXPECT_EQ(r[0]["yol"], "/v1/matches/m1/goals");
    EXPECT_EQ(r[0]["basliklar"]["authorization"], "Bearer T");
    EXPECT_EQ(govde(0), (nlohmann::json{{"forTeamId", "t1"}, {"scorerId", nullptr}, {"isOwnGoal", false},
                                        {"clientEventId", olay(0)}}));
    EXPECT_EQ(govde(1), (nlohmann::json{{"forTeamId", "t1"}, {"scorerId", "p1"}, {"assistId", "p2"}, {"isOwnGoal", true},
                                        {"clientEventId", olay(1)}, {"minute", 45}, {"injuryMinute", 2}, {"force", true}}));
    EXPECT_EQ(r[2]["yontem"], "PATCH");
    EXPECT_EQ(r[2]["yol"], "/v1/matches/m1/goals/gol-1");
    EXPECT_EQ(govde(2), (nlohmann::json{{"scorerId", nullptr}, {"assistId", "p2"}}));
    EXPECT_EQ(r[3]["yol"], "/v1/matches/m1/cards");
    EXPECT_EQ(govde(3), (nlohmann::json{{"forTeamId", "t2"}, {"playerId", "p3"}, {"type", "SECOND_YELLOW"},
                                        {"injuryMinute", 3}, {"clientEventId", olay(3)}}));
    EXPECT_EQ(r[4]["yol"], "/v1/matches/m1/substitutions");
    EXPECT_EQ(govde(4), (nlohmann::json{{"forTeamId", "t2"}, {"playerInId", "p4"}, {"playerOutId", "p3"},
                                        {"minute", 60}, {"clientEventId", olay(4)}, {"force", true}}));
    EXPECT_EQ(r[5]["yol"], "/v1/live/tournament/m1/period");
    EXPECT_EQ(govde(5), (nlohmann::json{{"period", "HALFTIME"}}));
    EXPECT_EQ(r[6]["yol"], "/v1/live/tournament/m1/start");
    EXPECT_EQ(govde(6), nlohmann::json::object());
    EXPECT_EQ(r[7]["yontem"], "DELETE");
    EXPECT_EQ(r[7]["yol"], "/v1/matches/m1/goals/gol-1");
    EXPECT_EQ(r[7]["govde"], "");
    EXPECT_EQ(r[8]["yol"], "/v1/matches/cards/yok-1");
    EXPECT_EQ(r[9]["yol"], "/v1/matches/substitutions/yok-2");
    bitir();  // each nudge follows its outcome
    EXPECT_EQ(durtme_sayisi(), 10u);  // one per write, for the reader to show the server's account
}

TEST_F(MacYazici, YazilamayanKimlikIstekSiz) {
    yaz(mac::KartEkle{"t 1", "p1", mac::KartTuru::Sari, false, {}, {}});
    yaz(mac::GolSil{"g1"}, std::string(65, 'm'));
    yaz(mac::GolEkle{"t1", "p/1", std::nullopt, false, false, {}, {}});
    for (int i = 0; i < 3; ++i) {
        const g::YazmaSonucu s = sonuc();
        EXPECT_EQ(s.sonuc.hal, YazmaHali::Reddedildi);
        EXPECT_EQ(s.sonuc.sinif, MacYazmaHatasi::Diger);
        EXPECT_EQ(s.sonuc.metin, "sunucu adresi geçersiz (yapılandırma): kimlik adrese yazılamıyor");
    }
    EXPECT_TRUE(yeni_istekler().empty());
}

TEST_F(MacYazici, KopanKartAyniKimlikleYenidenYazilirGolBelirsiz) {
    // Two attempts meet a closed connection; the third is carried out but its answer is lost; the
    // fourth finds it written (rules are matched newest first).
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/cards"}, {"isle_ve_kapat", true}, {"sayi", 1}}));
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/cards"}, {"kapat", true}, {"sayi", 2}}));
    yaz(mac::KartEkle{"t1", "p1", mac::KartTuru::Sari, false, 10, {}});
    const g::YazmaSonucu s = sonuc();
    EXPECT_EQ(s.sonuc.hal, YazmaHali::Yazildi) << s.sonuc.metin;
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 4u);
    for (const auto& i : r) EXPECT_NE(i["govde"].get<std::string>().find("\"" + olay(0) + "\""), std::string::npos);
    // Spaced by the (scaled) delays 1, 1, 2 after the first attempt.
    const double d1 = r[1]["zaman"].get<double>() - r[0]["zaman"].get<double>();
    const double d3 = r[3]["zaman"].get<double>() - r[2]["zaman"].get<double>();
    // The server stamps each request when it handles it, so a busy machine shifts the stamps by
    // some milliseconds; half the delay still tells a waited retry from an immediate one.
    EXPECT_GE(d1, 0.025);
    EXPECT_GE(d3, 0.050);
    int kart = 0;
    const nlohmann::json yazilan = kayitlar();
    for (const auto& [k, v] : yazilan.items()) kart += v["govde"]["clientEventId"] == olay(0);
    EXPECT_EQ(kart, 1);

    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/goals"}, {"kapat", true}}));
    yaz(mac::GolEkle{"t1", "p1", std::nullopt, false, false, {}, {}});
    const g::YazmaSonucu b = sonuc();
    EXPECT_EQ(b.sonuc.hal, YazmaHali::Belirsiz);
    EXPECT_EQ(b.sonuc.metin, mac::isci::BELIRSIZ_METNI);
    // Not retried by the writer. libcurl itself sends a request once more on a fresh connection when
    // a reused one closes before any reply (both with the same client event id).
    size_t gol = 0;
    for (const auto& i : yeni_istekler()) gol += i["yol"] == "/v1/matches/m1/goals";
    EXPECT_EQ(gol, 2u);
}

TEST_F(MacYazici, IlkDenemedeCiftOlayBasarisiz) {
    yaz(mac::KartEkle{"t1", "p1", mac::KartTuru::Sari, false, {}, {}});
    EXPECT_EQ(sonuc().sonuc.hal, YazmaHali::Yazildi);
    // The same client event id made by another edit: refused on its first attempt.
    const uint64_t n = sira_++;
    ASSERT_TRUE(isler_.gonder(mac::MacYazmaIsi{"m1", olay(0), simdi(), mac::KartEkle{"t1", "p1"}, n}));
    const g::YazmaSonucu s = sonuc();
    EXPECT_EQ(s.sonuc.hal, YazmaHali::Reddedildi);
    EXPECT_EQ(s.sonuc.sinif, MacYazmaHatasi::CiftCanliOlay);
}

// A refused duplicate is the command's own earlier write only when an earlier attempt may have been
// carried out (its connection broke or the server failed); a 429 or a missing or rejected session
// never reached the write, so there the same id belongs to another edit and the refusal stands.
TEST_F(MacYazici, CiftOlayYalnizcaKaybolanDenemedenSonraYazildi) {
    const nlohmann::json ret429{{"success", false}, {"code", "RATE_LIMITED"},
                                {"error", {{"code", "RATE_LIMITED"}, {"message", "Yavaşla."}}}};
    struct Durum {
        const char* ad;
        std::vector<nlohmann::json> kurallar;  // the last one answers first
        std::optional<std::string> ilk_belirtec;
        YazmaHali hal;
    };
    const Durum durumlar[] = {
        {"429", {{{"durum", 429}, {"govde", ret429}, {"sayi", 1}}}, "T", YazmaHali::Reddedildi},
        {"belirteç yok", {}, std::nullopt, YazmaHali::Reddedildi},
        {"oturum reddedildi", {}, "bilinmeyen", YazmaHali::Reddedildi},
        {"429 iki kez, sonra oturum yok", {{{"durum", 429}, {"govde", ret429}, {"sayi", 2}}}, std::nullopt,
         YazmaHali::Reddedildi},
        {"503", {{{"durum", 503}, {"govde", "x"}, {"sayi", 1}}}, "T", YazmaHali::Yazildi},
        // libcurl may send once more itself on a fresh connection, so both closes can go to one attempt.
        {"bağlantı koptu", {{{"kapat", true}, {"sayi", 2}}}, "T", YazmaHali::Yazildi},
        {"503, sonra 429",
         {{{"durum", 429}, {"govde", ret429}, {"sayi", 1}}, {{"durum", 503}, {"govde", "x"}, {"sayi", 1}}},
         "T",
         YazmaHali::Yazildi},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yaz(mac::KartEkle{"t1", "p1", mac::KartTuru::Sari, false, {}, {}});
        const uint64_t ilk = sira_ - 1;
        ASSERT_EQ(sonuc().sonuc.hal, YazmaHali::Yazildi);
        for (nlohmann::json k : d.kurallar) {
            k["yol"] = "/v1/matches/m1/cards";
            ASSERT_TRUE(s_->kural(k));
        }
        {
            std::lock_guard k(kilit_);
            belirtec_ = d.ilk_belirtec;
        }
        // Another edit that carries the same client event id.
        const uint64_t n = sira_++;
        ASSERT_TRUE(isler_.gonder(mac::MacYazmaIsi{"m1", olay(ilk), simdi(), mac::KartEkle{"t1", "p2"}, n}));
        // Its first attempt stays queued; then the session is back.
        for (uint64_t sayi = 0; sayi != 1;) {
            MacGuncellemesi m = al();
            ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(m)) << m.index();
            sayi = std::get<g::BekleyenSayisi>(m).sayi;
        }
        {
            std::lock_guard k(kilit_);
            belirtec_ = "T";
        }
        const g::YazmaSonucu s = sonuc();
        EXPECT_EQ(s.sira, n);
        EXPECT_EQ(s.sonuc.hal, d.hal) << s.sonuc.metin;
        if (d.hal == YazmaHali::Reddedildi) {
            EXPECT_EQ(s.sonuc.sinif, MacYazmaHatasi::CiftCanliOlay);
            EXPECT_EQ(s.sonuc.metin, "Bu olay zaten kaydedildi.");
        }
        ASSERT_TRUE(s_->sifirla());
    }
}

TEST_F(MacYazici, SilmeCakismasiIlkDenemedeRetSonraYazildi) {
    yaz(mac::KartEkle{"t1", "p1", mac::KartTuru::Sari, false, {}, {}});
    ASSERT_EQ(sonuc().sonuc.hal, YazmaHali::Yazildi);
    std::string kart;
    const nlohmann::json yazilan = kayitlar();
    for (const auto& [k, v] : yazilan.items())
        if (v["govde"]["clientEventId"] == olay(0)) kart = k;
    ASSERT_FALSE(kart.empty());
    yaz(mac::KartSil{kart});
    ASSERT_EQ(sonuc().sonuc.hal, YazmaHali::Yazildi);
    yaz(mac::KartSil{kart});
    const g::YazmaSonucu s = sonuc();
    EXPECT_EQ(s.sonuc.hal, YazmaHali::Reddedildi);
    EXPECT_EQ(s.sonuc.sinif, MacYazmaHatasi::Cakisma);
    // After a retry a 409 means the first attempt did it.
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/cards/" + kart}, {"durum", 503}, {"govde", "x"}, {"sayi", 1}}));
    yaz(mac::KartSil{kart});
    EXPECT_EQ(sonuc().sonuc.hal, YazmaHali::Yazildi);
}

TEST_F(MacYazici, UcKartSunucuYokkenSiraylaVeBirikim) {
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/cards"}, {"durum", 503}, {"govde", "x"}}));
    for (int i = 0; i < 3; ++i) yaz(mac::KartEkle{"t1", "p" + std::to_string(i), mac::KartTuru::Sari, false, {}, {}});
    // The three may reach the writer in one or two takes; once all wait, the count is 3.
    uint64_t sayi = 0;
    while (sayi != 3) {
        MacGuncellemesi m = al();
        ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(m)) << m.index();
        sayi = std::get<g::BekleyenSayisi>(m).sayi;
    }
    ASSERT_TRUE(s_->sifirla());
    for (uint64_t n = 0; n < 3; ++n) {
        MacGuncellemesi m = al();
        ASSERT_TRUE(std::holds_alternative<g::YazmaSonucu>(m)) << m.index();
        EXPECT_EQ(std::get<g::YazmaSonucu>(m).sira, n);
        EXPECT_EQ(std::get<g::YazmaSonucu>(m).sonuc.hal, YazmaHali::Yazildi);
    }
    MacGuncellemesi m = al();
    ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(m));
    EXPECT_EQ(std::get<g::BekleyenSayisi>(m).sayi, 0u);
    // Written in order.
    std::vector<std::string> oyuncular;
    for (const auto& i : yeni_istekler()) {
        const auto b = nlohmann::json::parse(i["govde"].get<std::string>());
        if (oyuncular.empty() || oyuncular.back() != b["playerId"]) oyuncular.push_back(b["playerId"]);
    }
    EXPECT_EQ(oyuncular, (std::vector<std::string>{"p0", "p1", "p2"}));
}

TEST_F(MacYazici, BelirtecYokkenYenilemeVeSureAsimi) {
    {
        std::lock_guard k(kilit_);
        belirtec_.reset();
    }
    yaz(mac::KartEkle{"t1", "p1", mac::KartTuru::Sari, false, {}, {}});
    MacGuncellemesi m = al();
    ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(m));
    EXPECT_EQ(std::get<g::BekleyenSayisi>(m).sayi, 1u);
    // Retried every (scaled) 10 s from now on, but a renewal goes out at most every 30 s.
    ASSERT_TRUE(sinama::bekle([&] { return yenileme_.load() >= 1; }, 10s));
    std::this_thread::sleep_for(300ms);  // several retries
    EXPECT_EQ(yenileme_.load(), 1);
    ileri_ms_ += 30'000;
    ASSERT_TRUE(sinama::bekle([&] { return yenileme_.load() >= 2; }, 10s));
    // At its first due time 600 s after the edit it is dropped unsent.
    ileri_ms_ += 570'000;
    const g::YazmaSonucu s = sonuc();
    EXPECT_EQ(s.sonuc.hal, YazmaHali::Gonderilmedi);
    m = al();
    ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(m));
    EXPECT_EQ(std::get<g::BekleyenSayisi>(m).sayi, 0u);
    EXPECT_TRUE(yeni_istekler().empty());
}

// A command whose attempt may have been carried out and whose server stays away past the expiry
// ends as uncertain, never as not sent: entered again, a server that had it would hold it twice.
// Only a command no attempt of which can have been carried out (put off by 429) is not sent.
TEST_F(MacYazici, SuresiDolanKomutYazilmisOlabilirseBelirsiz) {
    const nlohmann::json ret429{{"success", false}, {"code", "RATE_LIMITED"},
                                {"error", {{"code", "RATE_LIMITED"}, {"message", "Yavaşla."}}}};
    struct Durum {
        const char* ad;
        std::vector<nlohmann::json> kurallar;  // the last one answers first
        YazmaHali hal;
        int sunucuda;  // cards with this edit's client event id that the server holds
    };
    const Durum durumlar[] = {
        {"yanıtı kayboldu, sunucu gelmedi", {{{"kapat", true}}, {{"isle_ve_kapat", true}, {"sayi", 1}}},
         YazmaHali::Belirsiz, 1},
        {"sunucu arızası sürdü", {{{"durum", 503}, {"govde", "x"}}}, YazmaHali::Belirsiz, 0},
        {"hep 429", {{{"durum", 429}, {"govde", ret429}}}, YazmaHali::Gonderilmedi, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (nlohmann::json k : d.kurallar) {
            k["yol"] = "/v1/matches/m1/cards";
            ASSERT_TRUE(s_->kural(k));
        }
        yaz(mac::KartEkle{"t1", "p1", mac::KartTuru::Sari, false, 30, {}});
        const uint64_t n = sira_ - 1;
        MacGuncellemesi m = al();
        ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(m)) << m.index();
        EXPECT_EQ(std::get<g::BekleyenSayisi>(m).sayi, 1u);
        // Ten minutes after the edit, the server still away.
        ileri_ms_ += 600'000;
        const g::YazmaSonucu s = sonuc();
        EXPECT_EQ(s.sira, n);
        EXPECT_EQ(s.sonuc.hal, d.hal);
        EXPECT_EQ(s.sonuc.metin, d.hal == YazmaHali::Belirsiz ? std::string(mac::isci::BELIRSIZ_METNI) : "");
        m = al();
        ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(m)) << m.index();
        EXPECT_EQ(std::get<g::BekleyenSayisi>(m).sayi, 0u);
        int kart = 0;
        const nlohmann::json yazilan = kayitlar();
        for (const auto& [k, v] : yazilan.items()) kart += v["govde"]["clientEventId"] == olay(n);
        EXPECT_EQ(kart, d.sunucuda);
        ASSERT_TRUE(s_->sifirla());
    }
}

TEST_F(MacYazici, KanalKapaninicaBekleyenlerBildirilmedenBiter) {
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/cards"}, {"durum", 503}, {"govde", "x"}}));
    yaz(mac::KartEkle{"t1", "p1", mac::KartTuru::Sari, false, {}, {}});
    ASSERT_TRUE(std::holds_alternative<g::BekleyenSayisi>(al()));
    isler_ = {};
    is_.katil();
    EXPECT_FALSE(guncellemeler_.dene_al());
}

}  // namespace
