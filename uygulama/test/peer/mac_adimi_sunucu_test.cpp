// The match step against the fake account server, through the real match writer: a completed
// goal is written once its five seconds of "Geri al" are over, and one taken back is never written;
// a goal put off (429) and then refused as a duplicate reaches the console as that refusal; a goal
// still in its undo window when the program closes is written by the exit sequence; a clock command
// that may have been written and whose server stays away past its expiry is shown as uncertain.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "kimlik/mac/isci.h"
#include "kimlik/mac/yerel.h"
#include "ortak/gunluk.h"
#include "sinama/sahte_sunucu_suiti.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/kare/mac_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;
using Ani = std::chrono::steady_clock::time_point;

class MacAdimiSunucu : public sinama::SahteSunucuSuiti<MacAdimiSunucu> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        const nlohmann::json konsol = sinama::ornek_mac_konsolu();
        const nlohmann::json tablo = {{"title", "Puan"}, {"valueHeader", "P"}, {"rows", {{{"name", "Kartal"}, {"value", "9"}}}}};
        a.durum = {{"hesaplar", {{{"id", "h1"}, {"email", "a@example.com"}}}},
                   {"erisim_belirtecleri", {{"T", "h1"}}},
                   {"konsollar", {{"m1", konsol}}},
                   {"tablolar", {{"m1", {{"standings", tablo}, {"scorers", tablo}}}}}};
        return a;
    }

protected:
    sinama::GeciciKlasor ev;
    std::unique_ptr<sinama::OrtamDegistir> yerler;
    // Before the state: it is joined after the state's senders have gone, which ends it.
    is_parcacigi::IsParcacigi okuyucu_;
    // How far the writer's clock runs ahead of the real one; before the state, which joins the writer.
    std::atomic<std::chrono::steady_clock::duration> ileri_{std::chrono::steady_clock::duration::zero()};
    UygulamaDurumu d;
    // The writer runs on the real monotonic clock and sends an edit once its creation instant has
    // come: the step's instants must lie on that clock, in its past. A fixed point such as
    // "epoch + 1000 s" lies in the future on a machine booted less than that long ago, and the
    // writer then rightly waits until it comes.
    const Ani t0 = std::chrono::steady_clock::now() - 120s;

    void SetUp() override {
        SahteSunucuSuiti::SetUp();
        if (!hazir()) return;
        yerler = std::make_unique<sinama::OrtamDegistir>(std::map<std::string, std::optional<std::string>>{
            {"HOME", ev.yol().string()},
            {"XDG_DATA_HOME", (ev / "veri").string()},
            {"XDG_STATE_HOME", (ev / "durum").string()}});
        auto [ig, ia] = kanal::sinirsiz<mac::MacYazmaIsi>();
        auto [gg, ga] = kanal::sinirsiz<mac::MacGuncellemesi>();
        auto [og, oa] = kanal::sinirsiz<std::optional<mac::MacOkumaIstegi>>();
        guncellemeler_ = gg;
        d.mac_yazici_tutamaci.isler = std::move(ig);
        d.mac_guncellemeleri = std::move(ga);
        d.mac_istekleri = std::move(og);
        okuma_ = std::move(oa);
        mac::isci::YaziciBaslangici b{std::move(ia),
                                      std::move(gg),
                                      {},
                                      {[]() -> std::optional<std::string> { return "T"; }, [] {}},
                                      d.mac_istekleri,
                                      sunucu::ApiIstemcisi::yeni(s_->taban()),
                                      {},
                                      [this] { return std::chrono::steady_clock::now() + ileri_.load(); }};
        d.mac_yazici = mac::isci::yaziciyi_baslat(std::move(b));
        d.saat.sabitle(t0, std::chrono::system_clock::from_time_t(1740906307));

        d.veri_kaynagi = VeriKaynagi::Ortak;  // linked partner service: edits go to the server
        d.baglantilar = {Baglanti{.saglayici = "KORVATEK"}};
        konsolu_ac();
    }

    // The console of "m1", Kartal against Boğa in the first half.
    void konsolu_ac() {
        mac::MacDurumu m;
        m.ev = {.ad = "Kartal", .kisa_ad = "KRT", .takim_kimligi = "t-ev"};
        m.deplasman = {.ad = "Boğa", .kisa_ad = "BOĞ", .takim_kimligi = "t-dep"};
        m.saat = {.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true,
                  .devre = mac::Devre::IlkYari};
        mac::konsol_ac(d.mac_konsolu, "m1", "Lig");
        d.mac_konsolu.konsol->durum = m;
        d.mac_konsolu.konsol->saat_referansi = mac::SaatReferansi{0, t0};
    }

    void golcusuz_gol() {
        ArayuzIstekleri b;
        b.konsol_istekleri.olay_baslat = {mac::OlayTuru::gol(), 0};
        arayuz_isteklerini_uygula(d, std::move(b));
        ArayuzIstekleri s;
        s.konsol_istekleri.oyuncu_secimi.emplace(std::nullopt);
        arayuz_isteklerini_uygula(d, std::move(s));
    }
    size_t yazilan(std::string_view yol) const {
        size_t n = 0;
        for (const auto& r : yeni_istekler())
            if (r["yontem"] == "POST" && r["yol"] == yol) ++n;
        return n;
    }
    // Frames at `an` until the console has no write waiting for its outcome. Each write is one
    // request to a server on this computer; the bound is only there so a lost outcome fails.
    bool sonuclar_gelsin(Ani an) {
        return sinama::bekle(
            [&] {
                kare::mac_isle(d, an);
                return d.mac_konsolu.konsol->bekleyen_yazmalar.empty();
            },
            60s);
    }

    // The real reader on the step's request channel; its updates are left unread, so the console
    // stays as the test built it.
    void okuyucuyu_baslat() {
        mac::isci::OkuyucuBaslangici b{std::move(okuma_),
                                       guncellemeler_,
                                       {},
                                       {[]() -> std::optional<std::string> { return "T"; }, [] {}},
                                       sunucu::ApiIstemcisi::yeni(s_->taban()),
                                       {},
                                       [] { return std::chrono::steady_clock::now(); }};
        okuyucu_ = mac::isci::okuyucuyu_baslat(std::move(b));
    }
    size_t okunan(std::string_view yol) const {
        size_t n = 0;
        for (const auto& r : yeni_istekler())
            if (r["yontem"] == "GET" && r["yol"] == yol) ++n;
        return n;
    }

    // The log's lines written since `gunluk_basi()`.
    std::string yeni_gunluk() const {
        std::ifstream f(ev / "durum/Vavudevi/Logs/vavudevi.log");
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str().substr(std::min(gunluk_basi_, ss.str().size()));
    }
    void gunluk_basi() {
        std::error_code e;
        const auto n = std::filesystem::file_size(ev / "durum/Vavudevi/Logs/vavudevi.log", e);
        gunluk_basi_ = e ? 0 : size_t(n);
    }

    kanal::Alici<std::optional<mac::MacOkumaIstegi>> okuma_;
    kanal::Gonderici<mac::MacGuncellemesi> guncellemeler_;
    size_t gunluk_basi_ = 0;
};

}  // namespace

TEST_F(MacAdimiSunucu, GolBesSaniyeSonraYazilirGeriAlinanHic) {
    golcusuz_gol();
    ASSERT_TRUE(d.mac_konsolu.konsol->geri_alinabilir);
    kare::mac_isle(d, t0 + 4s);
    EXPECT_TRUE(d.mac_konsolu.konsol->bekleyen_yazmalar.empty());
    kare::mac_isle(d, t0 + 5s);
    ASSERT_EQ(d.mac_konsolu.konsol->bekleyen_yazmalar.size(), 1u);
    ASSERT_TRUE(sonuclar_gelsin(t0 + 5s));
    EXPECT_EQ(yazilan("/v1/matches/m1/goals"), 1u);
    EXPECT_FALSE(d.mac_konsolu.konsol->son_yazma);

    // Taken back within its window: never written. The writer keeps order, so a clock start
    // written afterwards proves nothing of the goal was still on its way.
    d.saat.ilerlet(10s);
    golcusuz_gol();
    ArayuzIstekleri g;
    g.konsol_istekleri.geri_al = true;
    arayuz_isteklerini_uygula(d, std::move(g));
    kare::mac_isle(d, t0 + 30s);
    ArayuzIstekleri s;
    s.konsol_istekleri.saat_islemi = {{mac::SaatIslemiTuru::Baslat}, "Başlat"};
    arayuz_isteklerini_uygula(d, std::move(s));
    ASSERT_TRUE(sonuclar_gelsin(t0 + 30s));
    EXPECT_EQ(yazilan("/v1/live/tournament/m1/start"), 1u);
    EXPECT_EQ(yazilan("/v1/matches/m1/goals"), 1u);
}

// Put off once (429), then refused as an event the server already has: the attempt that was put
// off wrote nothing, so the console shows the refusal, and "Yine de ekle" sends the goal forced.
TEST_F(MacAdimiSunucu, ErtelenenGolCiftOlayRettiKonsolYineDeEkler) {
    auto ret = [](const char* kod, const char* mesaj) {
        return nlohmann::json{{"success", false}, {"code", kod}, {"error", {{"code", kod}, {"message", mesaj}}}};
    };
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/goals"}, {"durum", 409},
                           {"govde", ret("DUPLICATE_LIVE_EVENT", "Bu olay zaten kaydedildi.")}, {"sayi", 1}}));
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/goals"}, {"durum", 429}, {"govde", ret("RATE_LIMITED", "Yavaşla.")},
                           {"sayi", 1}}));
    golcusuz_gol();
    kare::mac_isle(d, t0 + 5s);
    ASSERT_EQ(d.mac_konsolu.konsol->bekleyen_yazmalar.size(), 1u);
    ASSERT_TRUE(sonuclar_gelsin(t0 + 5s));
    ASSERT_TRUE(d.mac_konsolu.konsol->son_yazma);
    EXPECT_EQ(d.mac_konsolu.konsol->son_yazma->sonuc.hal, mac::YazmaHali::Reddedildi);
    EXPECT_EQ(d.mac_konsolu.konsol->son_yazma->sonuc.sinif, mac::MacYazmaHatasi::CiftCanliOlay);

    ArayuzIstekleri y;
    y.konsol_istekleri.yine_de_ekle = true;
    arayuz_isteklerini_uygula(d, std::move(y));
    ASSERT_EQ(d.mac_konsolu.konsol->bekleyen_yazmalar.size(), 1u);
    ASSERT_TRUE(sonuclar_gelsin(t0 + 5s));
    EXPECT_FALSE(d.mac_konsolu.konsol->son_yazma);
    std::vector<nlohmann::json> goller;
    for (const auto& r : yeni_istekler())
        if (r["yontem"] == "POST" && r["yol"] == "/v1/matches/m1/goals")
            goller.push_back(nlohmann::json::parse(r["govde"].get<std::string>()));
    ASSERT_EQ(goller.size(), 3u);
    EXPECT_FALSE(goller[1].contains("force"));
    EXPECT_EQ(goller[2]["force"], true);
}

TEST_F(MacAdimiSunucu, PuanDurumuSahnesiTabloyuBirKezIster) {
    okuyucuyu_baslat();
    (void)d.mac_istekleri.gonder(std::optional<mac::MacOkumaIstegi>(mac::okuma::Takip{"m1"}));
    // Following the match reads its console and may fetch boards with it; counted from its first
    // update on.
    ASSERT_TRUE(sinama::bekle([&] { return d.mac_guncellemeleri.dene_al().has_value(); }, 20s));
    const size_t once = okunan("/v1/matches/m1/boards/standings");

    d.mac_konsolu.konsol->durum->puan_tablosu.hal = mac::TabloHali::Yuklendi;
    d.mac_konsolu.konsol->durum->puan_tablosu.tablo.satirlar.resize(1);
    ArayuzIstekleri a;
    a.konsol_istekleri.sahne_secimi = mac::Sahne{mac::SahneTuru::PuanDurumu, 0};
    arayuz_isteklerini_uygula(d, std::move(a));
    ASSERT_TRUE(d.mac_konsolu.konsol->program_sahnesi);
    EXPECT_TRUE(sinama::bekle([&] { return okunan("/v1/matches/m1/boards/standings") == once + 1; }, 20s)) << [&] {
        std::string r;
        for (const auto& i : yeni_istekler()) r += i.dump() + "\n";
        return r;
    }();

    // Taken off again: no board is asked for. A later request on the same channel shows the
    // reader has read past the press.
    ArayuzIstekleri b;
    b.konsol_istekleri.sahne_secimi = mac::Sahne{mac::SahneTuru::PuanDurumu, 0};
    arayuz_isteklerini_uygula(d, std::move(b));
    EXPECT_FALSE(d.mac_konsolu.konsol->program_sahnesi);
    (void)d.mac_istekleri.gonder(std::optional<mac::MacOkumaIstegi>(mac::okuma::TabloYenile{mac::TabloTuru::GolKralligi}));
    ASSERT_TRUE(sinama::bekle([&] { return okunan("/v1/matches/m1/boards/scorers") > 0; }, 20s));
    EXPECT_EQ(okunan("/v1/matches/m1/boards/standings"), once + 1);
}

// The program closes inside a goal's undo window: the exit sequence writes it to the server at
// once. An outcome other than written goes to the log with the goal's text, since no console is
// left to show it; so does a write whose outcome does not come within the closing's bound, as
// uncertain: the server may have it.
TEST_F(MacAdimiSunucu, KapanirkenBekleyenGolSunucuyaYazilir) {
    struct Durum {
        const char* ad;
        std::optional<nlohmann::json> kural;
        std::string satir;  // the log line, empty for none
    };
    const Durum durumlar[] = {
        {"yazıldı", std::nullopt, ""},
        {"bağlantı koptu", nlohmann::json{{"kapat", true}},
         "UYARI maç: Gol · Kartal: YAZILDI MI BİLİNMİYOR — skoru kontrol edin " + std::string(mac::isci::BELIRSIZ_METNI)},
        // Last: the writer stays in this call after the closing has given up on it.
        {"yanıt gelmedi", nlohmann::json{{"gecikme", 10}},
         "UYARI maç: Gol · Kartal: YAZILDI MI BİLİNMİYOR — skoru kontrol edin " +
             std::string(mac::KAPANIRKEN_YANITSIZ_METNI)},
    };
    size_t goller = 0;
    for (const auto& r : durumlar) {
        SCOPED_TRACE(r.ad);
        if (r.kural) {
            nlohmann::json k = *r.kural;
            k["yol"] = "/v1/matches/m1/goals";
            ASSERT_TRUE(s_->kural(k));
        }
        if (!d.mac_konsolu.konsol) konsolu_ac();
        golcusuz_gol();
        ASSERT_TRUE(d.mac_konsolu.konsol->geri_alinabilir);
        kare::mac_isle(d, t0 + 4s);
        gunluk_basi();
        pencere::cikis_sirasi(d);
        // Reached the server (libcurl may send a request once more itself after a closed connection).
        const size_t simdi = yazilan("/v1/matches/m1/goals");
        EXPECT_GT(simdi, goller);
        goller = simdi;
        const std::string g = yeni_gunluk();
        EXPECT_NE(g.find("düzgün kapandı"), std::string::npos) << g;
        if (r.satir.empty())
            EXPECT_EQ(g.find("UYARI maç"), std::string::npos) << g;
        else
            EXPECT_NE(g.find(r.satir), std::string::npos) << g;
    }
}

// A clock command whose attempt was carried out but whose answer was lost, the server away from
// then on: at its expiry ten minutes after the edit (the writer's clock moved on) the console
// reports it as uncertain with the text the goal uses, not as "GÖNDERİLMEDİ".
TEST_F(MacAdimiSunucu, YanitiKaybolanSaatKomutuSuresiDoluncaBelirsiz) {
    ASSERT_TRUE(s_->kural({{"yol", "/v1/live/tournament/m1/start"}, {"kapat", true}}));
    ASSERT_TRUE(s_->kural({{"yol", "/v1/live/tournament/m1/start"}, {"isle_ve_kapat", true}, {"sayi", 1}}));
    ArayuzIstekleri s;
    s.konsol_istekleri.saat_islemi = {{mac::SaatIslemiTuru::Baslat}, "Başlat"};
    arayuz_isteklerini_uygula(d, std::move(s));
    ASSERT_EQ(d.mac_konsolu.konsol->bekleyen_yazmalar.size(), 1u);
    // Tried and kept for another attempt.
    ASSERT_TRUE(sinama::bekle(
        [&] {
            kare::mac_isle(d, t0);
            return d.mac_konsolu.yazici_birikimi == 1 && yazilan("/v1/live/tournament/m1/start") >= 1;
        },
        20s));
    ileri_ = std::chrono::minutes(10);
    ASSERT_TRUE(sonuclar_gelsin(t0));
    ASSERT_TRUE(d.mac_konsolu.konsol->son_yazma);
    EXPECT_EQ(mac::yazma_sonucu_satiri(*d.mac_konsolu.konsol->son_yazma),
              "Başlat: YAZILDI MI BİLİNMİYOR — skoru kontrol edin " + std::string(mac::isci::BELIRSIZ_METNI));
}

// More goals than the log writes from one place within its span are on their way at closing, the
// server holding back its first answer past the closing's bound: every one is in the log, as may
// have been written, the ones past the place's pace as the count the log writes as it shuts down.
TEST_F(MacAdimiSunucu, KapanirkenYanitsizYazmalarinHepsiGunlukte) {
    ASSERT_TRUE(s_->kural({{"yol", "/v1/matches/m1/goals"}, {"gecikme", 7}, {"sayi", 1}}));
    constexpr size_t GOL = gunluk::kKaynakSatirSiniri + 2;
    for (size_t i = 0; i < GOL; ++i) golcusuz_gol();  // each one moves the one before to the queue
    gunluk_basi();
    pencere::cikis_sirasi(d);
    gunluk::bekleyenleri_yaz();  // as the program's end does

    const std::string satir = "UYARI maç: Gol · Kartal: YAZILDI MI BİLİNMİYOR — skoru kontrol edin " +
                              std::string(mac::KAPANIRKEN_YANITSIZ_METNI);
    std::istringstream g(yeni_gunluk());
    size_t adiyla = 0, sayilan = 0;
    for (std::string s; std::getline(g, s);) {
        if (s.ends_with(satir)) ++adiyla;
        if (const size_t p = s.find("UYARI maç: "); p != std::string::npos && s.find(" satır daha yazılmadı") != std::string::npos)
            sayilan += std::stoul(s.substr(p + std::string_view("UYARI maç: ").size()));
    }
    EXPECT_GT(adiyla, 0u) << yeni_gunluk();
    EXPECT_EQ(adiyla + sayilan, GOL) << yeni_gunluk();
    EXPECT_EQ(yeni_gunluk().find("kapanırken yazılamadı"), std::string::npos);
}

// The partner server hangs in the middle of a match; the operator switches to hand entry and enters
// the goal just seen. The reader's fetch that was out answers after the switch (the server's 3-0,
// or a failure), and only then does the reader answer letting the match go: none of it reaches the
// manual match. Its console stays open with the goal in its undo window, the score its own and no
// stale note, and the goal is written into the manual match.
TEST_F(MacAdimiSunucu, BirakilanSunucuMacininGecYanitlariElleMacaUlasmaz) {
    nlohmann::json uc_sifir = sinama::ornek_mac_konsolu();
    uc_sifir["scene"]["home"]["score"] = 3;
    struct Durum {
        const char* ad;
        nlohmann::json kural;
    };
    const Durum durumlar[] = {
        {"skor", {{"durum", 200}, {"govde", {{"success", true}, {"data", uc_sifir}}}}},
        {"arıza", {{"durum", 503}, {"govde", "<html>"}}},
    };
    okuyucuyu_baslat();
    mac::yerel::YerelMacAyari ayar;
    ayar.ev = {.ad = "Kartal"};
    ayar.deplasman = {.ad = "Boğa"};
    for (const Durum& r : durumlar) {
        SCOPED_TRACE(r.ad);
        d.saat.ilerlet(60s);
        const Ani an = d.saat.simdi();
        d.veri_kaynagi = VeriKaynagi::Ortak;
        kare::mac_isle(d, an);
        nlohmann::json k = r.kural;
        k["yol"] = "/v1/matches/m1/console";
        k["gecikme"] = 3;
        k["sayi"] = 1;
        ASSERT_TRUE(s_->kural(k));
        const size_t okunmus = okunan("/v1/matches/m1/console");
        ArayuzIstekleri a;
        a.konsol_istekleri.konsolu_ac = {{"m1", "Lig"}};
        arayuz_isteklerini_uygula(d, std::move(a));
        ASSERT_TRUE(sinama::bekle([&] { return okunan("/v1/matches/m1/console") > okunmus; }, 20s));

        // The fetch is out: hand entry, the goal just seen.
        d.veri_kaynagi = VeriKaynagi::Elle;
        d.etkinlik = EtkinlikTuru::Futbol;
        d.yerel_mac = mac::yerel::maci_kur(ayar, an);
        kare::mac_isle(d, an);
        ASSERT_TRUE(d.mac_konsolu.konsol);
        ASSERT_EQ(d.mac_konsolu.konsol->mac_anahtari, mac::yerel::mac_kimligi());
        golcusuz_gol();
        ASSERT_TRUE(d.mac_konsolu.konsol->geri_alinabilir);

        // A discovery asked after the switch is answered after everything about the match let go.
        (void)d.mac_istekleri.gonder(std::optional<mac::MacOkumaIstegi>(mac::okuma::Kesfet{mac::KesifPenceresi::Bugun}));
        bool kapandi = false, sunucu_skoru = false, eskime = false;
        ASSERT_TRUE(sinama::bekle(
            [&] {
                kare::mac_isle(d, an + 1s);
                const auto& k = d.mac_konsolu.konsol;
                // A console closed under it is opened again in the same frame, without the goal.
                kapandi |= !k || k->mac_anahtari != mac::yerel::mac_kimligi() || !k->geri_alinabilir;
                sunucu_skoru |= k && k->durum && k->durum->ev.skor == 3;
                eskime |= k && k->eskime_notu.has_value();
                return d.mac_konsolu.mac_listesi.hal != mac::MacListesiHali::Istenmedi;
            },
            30s));
        EXPECT_FALSE(kapandi);
        EXPECT_FALSE(sunucu_skoru);
        EXPECT_FALSE(eskime);
        EXPECT_FALSE(d.mac_konsolu.kapanis_notu);
        ASSERT_TRUE(d.mac_konsolu.konsol);
        EXPECT_TRUE(d.mac_konsolu.konsol->geri_alinabilir);

        // Its five seconds over: the goal is the manual match's.
        kare::mac_isle(d, an + 5s);
        EXPECT_EQ(d.yerel_mac.mac.ev.skor, 1u);
        ASSERT_TRUE(d.mac_konsolu.konsol && d.mac_konsolu.konsol->durum);
        EXPECT_EQ(d.mac_konsolu.konsol->durum->ev.skor, 1u);
        EXPECT_FALSE(d.mac_konsolu.konsol->eskime_notu);
    }
}
