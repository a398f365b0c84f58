// The program from outside with a planted session: build/vavudevi on its own X server (Xvfb) and
// the keyring of scripts/ortam/keyring.sh, its account base pointed at the fake server. What the
// server receives at start, what the keyring holds afterwards (read with secret-tool), and that
// SIGTERM ends the program cleanly with no token in its log.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "sinama/sahte_sunucu.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "sinama/xvfb.h"

namespace {

using namespace std::chrono_literals;
using Ortam = std::map<std::string, std::optional<std::string>>;

const char* const DURUM = R"({
  "hesaplar": [{"id": "hesap-a", "email": "a@x", "password": "p", "displayName": "  Ayşe Yılmaz "}],
  "yenileme_belirtecleri": {"r": "hesap-a", "r-tls": "hesap-a", "r-vekil": "hesap-a"}
})";

std::string kayit(const std::string& belirtec, const std::string& ad = "Eski Ad",
                  const std::string& sistem = R"("vavudevi")", const std::string& ek = "") {
    return R"({"surum":1,"yenileme_belirteci":")" + belirtec + R"(","kullanici_kimligi":"hesap-a","gorunen_ad":")" + ad +
           R"(","hesap_sistemi":)" + sistem + ek + R"(,"bildirilen_ad":null})";
}

std::optional<std::string> kayitli() {
    auto s = sinama::calistir({"secret-tool", "lookup", "service", "com.dembrou.vavudevi", "entry", "oturum"}, {}, 30);
    if (s.cikis_kodu != 0) return std::nullopt;
    return s.cikti;
}

void dik(const std::string& metin) {
    auto s = sinama::calistir({"/bin/sh", "-c",
                               "printf '%s' \"$KAYIT\" | secret-tool store --label=oturum.com.dembrou.vavudevi "
                               "service com.dembrou.vavudevi entry oturum"},
                              {{"KAYIT", metin}}, 30);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
}

void sil() {
    (void)sinama::calistir({"secret-tool", "clear", "service", "com.dembrou.vavudevi", "entry", "oturum"}, {}, 30);
}

class HesapDisaridan : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        x_ = new sinama::XvfbSunucusu({"-screen", "0", "1920x1080x24"});  // holds the window at its 1360×860
        sinama::SahteSunucuAyari a;
        a.durum = nlohmann::json::parse(DURUM);
        a.tls = true;
        std::string neden;
        s_ = sinama::SahteSunucu::baslat(a, &neden).release();
        if (!s_) std::cerr << neden << "\n";
    }
    static void TearDownTestSuite() {
        delete s_;
        delete x_;
        s_ = nullptr;
        x_ = nullptr;
    }
    void SetUp() override {
        if (!x_->hazir()) GTEST_SKIP() << "Xvfb yok";
        if (!s_) GTEST_SKIP() << "sahte sunucu yok";
        if (sinama::arac_bul("secret-tool").empty()) GTEST_SKIP() << "secret-tool yok";
        ASSERT_TRUE(s_->sifirla());
        sil();
        onceki_ = s_->istekler().size();
    }
    void TearDown() override { sil(); }

    std::vector<nlohmann::json> yeni_istekler() const {
        auto t = s_->istekler();
        return std::vector<nlohmann::json>(t.begin() + long(onceki_), t.end());
    }

    // One run of the program with the account base `taban`: started, `hazir` awaited (by default
    // the construction's log line), then SIGTERM, which must end it within `bitis_sn` with 0 and the
    // clean end's log line. Returns the log, standard error and standard output together. `once`
    // prepares the private folder before the start; `calisirken` looks at the running process
    // before SIGTERM.
    std::string calistir(const std::string& taban, const Ortam& ek = {}, std::function<bool()> hazir = {},
                         double bitis_sn = 60, std::function<void(const sinama::GeciciKlasor&)> once = {},
                         std::function<void(pid_t)> calisirken = {}) {
        sinama::GeciciKlasor k;
        if (once) once(k);
        Ortam ortam = sinama::program_ortami(k);
        ortam["DISPLAY"] = x_->ekran();
        ortam["VAVUDEVI_API_TABAN"] = taban;
        ortam["VESK_API_TABAN"] = std::nullopt;
        for (const auto& [a, d] : sinama::vekilsiz_ortam()) ortam[a] = d;
        for (const auto& [a, d] : ek) ortam[a] = d;
        sinama::ArkaPlanSureci p({sinama::program_yolu()}, k / "cikti", k / "hata", -1, ortam);
        const auto gunluk = [&] { return sinama::dosya_oku(k / "durum/Vavudevi/Logs/vavudevi.log"); };
        if (!hazir) hazir = [&] { return gunluk().find("kart kararı") != std::string::npos; };
        EXPECT_TRUE(sinama::bekle(hazir, 90s)) << gunluk() << sinama::dosya_oku(k / "hata");
        if (calisirken) calisirken(p.pid());
        EXPECT_EQ(p.durdur(SIGTERM, bitis_sn), 0) << gunluk();
        const std::string g = gunluk();
        EXPECT_NE(g.find("düzgün kapandı"), std::string::npos) << g;
        return g + sinama::dosya_oku(k / "hata") + sinama::dosya_oku(k / "cikti");
    }
    // Once the worker's start is over: the request seen, or the entry changed.
    std::function<bool()> istek_geldi(size_t n = 1) {
        return [this, n] { return yeni_istekler().size() >= n; };
    }
    static std::function<bool()> kayit_degisti(const std::optional<std::string>& eski) {
        return [eski] { return kayitli() != eski; };
    }

    static sinama::XvfbSunucusu* x_;
    static sinama::SahteSunucu* s_;
    size_t onceki_ = 0;
};
sinama::XvfbSunucusu* HesapDisaridan::x_ = nullptr;
sinama::SahteSunucu* HesapDisaridan::s_ = nullptr;

void gunlukte_belirtec_yok(const std::string& g) {
    for (const char* parca : {"yenileme-", "erisim-", "\"r\"", "r-tls", "r-vekil"})
        EXPECT_EQ(g.find(parca), std::string::npos) << parca << "\n" << g;
}

TEST_F(HesapDisaridan, AcilistaBirKezYenilenirVeKayitYenidenYazilir) {
    // An unknown key planted in the record is dropped when the renewed session is written.
    const std::string eski = kayit("r", "Eski Ad", R"("vavudevi")", R"(,"gelecek":[1,{"a":2}])");
    dik(eski);
    // Idle once the renewal is stored: SIGTERM ends it within 5 s.
    const std::string g = calistir(s_->taban() + "///", {}, kayit_degisti(eski), 5);
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["yontem"], "POST");
    EXPECT_EQ(r[0]["yol"], "/v1/auth/refresh");
    EXPECT_EQ(r[0]["basliklar"]["user-agent"], "Vavudevi/1.0.1");
    EXPECT_FALSE(r[0]["basliklar"].contains("authorization"));
    EXPECT_EQ(r[0]["govde"], "{\n  \"refreshToken\": \"r\"\n}");
    const auto yeni = kayitli();
    ASSERT_TRUE(yeni);
    const auto bas = yeni->find("\"yenileme_belirteci\":\"") + 22;
    const std::string belirtec = yeni->substr(bas, yeni->find('"', bas) - bas);
    EXPECT_EQ(belirtec.rfind("yenileme-", 0), 0u) << *yeni;
    EXPECT_EQ(*yeni, kayit(belirtec, "Ayşe Yılmaz"));
    gunlukte_belirtec_yok(g);
}

// The match threads start with the program and, with nothing asked of them (no match followed, no
// list wanted, no edit made), send nothing: with the partner service chosen but no identity known
// yet, the server sees only the account worker's renewal in the first 10 s.
TEST_F(HesapDisaridan, MacOkuyucusuIstenmedikceSunucuyaGitmez) {
    dik(kayit("r"));
    std::multiset<std::string> adlar;
    std::filesystem::path yayin;
    std::string yayin_metni;
    auto bas = std::chrono::steady_clock::now();
    auto veri_kaynagi = [&](const sinama::GeciciKlasor& k) {
        std::filesystem::create_directories(k / "veri/Vavudevi");
        yayin = k / "veri/Vavudevi/yayin.tsv";
        std::ofstream(yayin) << "vavudevi-yayin\t1\nveri\tkorvatek\n";
        bas = std::chrono::steady_clock::now();
    };
    auto izle = [&](pid_t pid) {
        // Threads that start with the program: the account worker has answered by now.
        for (const auto& g : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
            std::string ad = sinama::dosya_oku(g.path() / "comm");
            while (!ad.empty() && ad.back() == '\n') ad.pop_back();
            adlar.insert(ad);
        }
        // The rest of the window: only a second request ends the wait early.
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(bas + 10s - std::chrono::steady_clock::now());
        if (kalan > 0ms) sinama::bekle([&] { return yeni_istekler().size() > 1; }, kalan);
        // The show as the program keeps it: the choice was read, not refused and replaced.
        yayin_metni = sinama::dosya_oku(yayin);
    };
    const std::string g = calistir(s_->taban(), {}, istek_geldi(1), 5, veri_kaynagi, izle);
    EXPECT_TRUE(adlar.count("kimlik")) << g;
    EXPECT_TRUE(adlar.count("mac")) << g;
    EXPECT_TRUE(adlar.count("mac-yazici")) << g;
    EXPECT_EQ(adlar.count("gorsel-indirici"), 3u) << g;
    EXPECT_EQ(g.find("reddedildi"), std::string::npos) << g;
    EXPECT_NE(yayin_metni.find("\nveri\tkorvatek\n"), std::string::npos) << yayin_metni;
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["yol"], "/v1/auth/refresh");
    gunlukte_belirtec_yok(g);
}

TEST_F(HesapDisaridan, ReddedilenOturumKalmaz) {
    dik(kayit("emekli"));
    const std::string g = calistir(s_->taban(), {}, [] { return !kayitli(); });
    EXPECT_FALSE(kayitli());
    ASSERT_EQ(yeni_istekler().size(), 1u);
    gunlukte_belirtec_yok(g);
    EXPECT_EQ(g.find("emekli"), std::string::npos);
}

TEST_F(HesapDisaridan, BaskaHesapSistemiSilinirSunucuyaGidilmez) {
    dik(kayit("r", "Eski Ad", R"("vesk")"));
    calistir(s_->taban(), {}, [] { return !kayitli(); });
    EXPECT_FALSE(kayitli());
    EXPECT_TRUE(yeni_istekler().empty());
}

// The worker finishes its start before the program ends, so what it left is final at exit.
TEST_F(HesapDisaridan, OkunamayanVeUlasilamayanOturumKalir) {
    const std::string surum2 = R"({"surum":2,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})";
    dik(surum2);
    calistir(s_->taban());
    EXPECT_EQ(kayitli(), surum2);
    EXPECT_TRUE(yeni_istekler().empty());

    const std::string gecerli = kayit("r");
    dik(gecerli);
    const std::string kapali = "http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/v1";
    calistir(kapali);
    EXPECT_EQ(kayitli(), gecerli);
}

// The bound on a reply: exactly 10 MiB is read, one byte more, or `data` given twice, is not.
TEST_F(HesapDisaridan, YanitSiniriVeCiftVeri) {
    const std::string yanit =
        R"({"success":true,"data":{"accessToken":"erisim-x","refreshToken":"yenileme-tam","account":{"id":"hesap-a","email":"a@x","displayName":null}}})";
    const std::string cift = R"({"success":true,"data":{},"data":{"accessToken":"erisim-x","refreshToken":"yenileme-cift","account":{"id":"hesap-a","email":"a@x"}}})";
    const std::string eski = kayit("r");
    struct Durum {
        std::string govde;
        size_t boyut;
        bool degisir;
    };
    for (const Durum& d : {Durum{cift, 0, false}, Durum{yanit, 10485761, false}, Durum{yanit, 10485760, true}}) {
        ASSERT_TRUE(s_->sifirla());
        nlohmann::json kural{{"yontem", "POST"}, {"yol", "/v1/auth/refresh"}, {"govde", d.govde}};
        if (d.boyut) kural["boyut"] = d.boyut;
        ASSERT_TRUE(s_->kural(kural));
        dik(eski);
        onceki_ = s_->istekler().size();
        calistir(s_->taban(), {}, istek_geldi());
        if (d.degisir)
            EXPECT_EQ(kayitli(), kayit("yenileme-tam", "a")) << d.boyut;
        else
            EXPECT_EQ(kayitli(), eski) << d.boyut;
    }
}

TEST_F(HesapDisaridan, AdresTlsVeVekil) {
    const std::string eski = kayit("r");
    // Plain http to another computer: refused before anything is sent.
    dik(eski);
    calistir("http://0.0.0.0:" + std::to_string(s_->kapi()) + "/v1");
    EXPECT_TRUE(yeni_istekler().empty());
    EXPECT_EQ(kayitli(), eski);

    // https needs the test CA.
    calistir(s_->tls_tabani());
    EXPECT_TRUE(yeni_istekler().empty());
    EXPECT_EQ(kayitli(), eski);
    const std::string tls = kayit("r-tls");
    dik(tls);
    calistir(s_->tls_tabani(), {{"SSL_CERT_FILE", s_->sertifika().string()}}, kayit_degisti(tls));
    ASSERT_EQ(yeni_istekler().size(), 1u);
    ASSERT_TRUE(kayitli());
    EXPECT_NE(kayitli()->find("\"gorunen_ad\":\"Ayşe Yılmaz\""), std::string::npos);

    // HTTP_PROXY carries the call to a closed port through the fake server, unless NO_PROXY names
    // the host.
    const std::string kapali = "http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/v1";
    const std::string vekil = "http://127.0.0.1:" + std::to_string(s_->kapi());
    const std::string vekilli = kayit("r-vekil");
    dik(vekilli);
    onceki_ = s_->istekler().size();
    calistir(kapali, {{"HTTP_PROXY", vekil}, {"NO_PROXY", "127.0.0.1"}});
    EXPECT_TRUE(yeni_istekler().empty());
    EXPECT_EQ(kayitli(), vekilli);
    calistir(kapali, {{"HTTP_PROXY", vekil}}, kayit_degisti(vekilli));
    const auto r = yeni_istekler();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["yol"], kapali + "/auth/refresh");
}

}  // namespace
