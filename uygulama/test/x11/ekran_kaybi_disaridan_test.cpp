// The display going away under the program, from outside: each case runs the program on an X
// server of its own and ends that server. During a recording of a library video the program ends
// in order within 10 s with the display-lost exit code, its log names the lost display, and the
// MP4 decodes, picture and sound, up to a second before the server ended. A logout's
// SIGTERM and the server's end 0-50 ms apart, in both orders and twenty times each, never crash
// the program and never keep it past 10 s.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

#include "sinama/medya_olcumu.h"
#include "sinama/xvfb.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::metinler;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;
using Saat = std::chrono::steady_clock;

constexpr int kEkranKaybiKodu = 4;

// An Xvfb of the case's own that the case ends, on a display number the server picks; DISPLAY is
// left alone, so several can run side by side.
struct KendiSunucusu {
    std::unique_ptr<sinama::ArkaPlanSureci> surec;
    std::string ekran;  // ":N", empty when the server did not start

    KendiSunucusu() {
        int boru[2];
        if (::pipe2(boru, O_CLOEXEC) != 0) return;
        surec = std::make_unique<sinama::ArkaPlanSureci>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
            "/dev/null", "/dev/null", boru[1]);
        ::close(boru[1]);
        const std::string numara = sinama::ekran_numarasini_oku(boru[0]);
        if (surec->calisiyor() && !numara.empty()) ekran = ":" + numara;
    }
    // Ends the server as a session's end does.
    void bitir() const { ::kill(surec->pid(), SIGTERM); }
};

// The program on `k` with the display `ekran` and its witness file.
std::unique_ptr<sinama::ArkaPlanSureci> programi_baslat(const sinama::GeciciKlasor& k, const std::string& ekran) {
    auto ortam = sinama::program_ortami(k);
    ortam["DISPLAY"] = ekran;
    ortam["VAVUDEVI_ARAYUZ_TANIGI"] = (k / "tanik.json").string();
    return std::make_unique<sinama::ArkaPlanSureci>(std::vector<std::string>{sinama::program_yolu()}, k / "cikti",
                                                    k / "hata", -1, ortam);
}

std::string gunluk(const sinama::GeciciKlasor& k) { return sinama::dosya_oku(k / "durum/Vavudevi/Logs/vavudevi.log"); }

// The recording's running time the output strip shows ("mm:ss" beside KAYITTA), in seconds.
std::optional<int> kayit_suresi(const json& t) {
    if (!t.contains("ogeler")) return std::nullopt;
    for (const auto& o : t["ogeler"]) {
        const std::string m = o.value("metin", "");
        if (o.value("panel", "") != "cikis-seridi" || m.size() != 5 || m[2] != ':') continue;
        if (!std::isdigit(static_cast<unsigned char>(m[0])) || !std::isdigit(static_cast<unsigned char>(m[1])) ||
            !std::isdigit(static_cast<unsigned char>(m[3])) || !std::isdigit(static_cast<unsigned char>(m[4])))
            continue;
        return std::stoi(m.substr(0, 2)) * 60 + std::stoi(m.substr(3, 2));
    }
    return std::nullopt;
}

// What a crash leaves in the log: the crash hooks' lines.
bool cokme_izi(const std::string& g) {
    return g.find("beklenmedik kapanış") != std::string::npos || g.find("çökme:") != std::string::npos;
}

TEST(EkranKaybiDisaridan, KayitSurerkenSunucuBiter) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    SINAMA_ARAC_GEREKLI("xdotool");
    KendiSunucusu sunucu;
    ASSERT_FALSE(sunucu.ekran.empty());
    sinama::OrtamDegistir ekran({{"DISPLAY", sunucu.ekran}});

    // A library video longer than the whole case (a slow start included).
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path varliklar = *ev / "veri/Vavudevi/varliklar";
    fs::create_directories(varliklar);
    const std::vector<std::string> komut{sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                         "color=c=0xC81818:size=320x180:rate=5", "-t", "900", "-c:v", "libx264",
                                         "-preset", "ultrafast", "-pix_fmt", "yuv420p", (varliklar / "renk.mp4").string()};
    ASSERT_EQ(sinama::calistir(komut, {}, 60).cikis_kodu, 0);
    std::ofstream(*ev / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\trenk.mp4\tRenk\t1\n";
    const std::string kaynak = "video:renk.mp4";
    const auto oturum = [&] { return sinama::dosya_oku(*ev / "veri/Vavudevi/oturum.tsv"); };
    const auto var = [&](const std::string& satir) { return oturum().find(satir + "\n") != std::string::npos; };

    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    std::vector<std::string> karolar;
    ASSERT_TRUE(sinama::bekle([&] {
        karolar = metinler(o.c.tanik(), "kaynak-karosu");
        return std::find(karolar.begin(), karolar.end(), kaynak) != karolar.end();
    }, 60s)) << o.c.tanik().dump(1);
    const std::string tus = std::to_string(std::find(karolar.begin(), karolar.end(), kaynak) - karolar.begin() + 1);
    // The keyboard follows the pointer under a bare X server.
    ASSERT_TRUE(o.x.tikla(o.pencere, 680, 60));
    ASSERT_TRUE(o.x.tus(tus));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\t" + kaynak); }, 30s)) << oturum();
    ASSERT_TRUE(o.x.tus("Return"));
    ASSERT_TRUE(sinama::bekle([&] { return var("program\t" + kaynak); }, 30s)) << oturum();

    // Without a microphone the first press arms and "Yine de kaydet" records.
    ASSERT_TRUE(o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return oge(j, "KAYITTA"); }))
        << o.c.gunluk();
    json t = o.c.tanik();
    ASSERT_NE(oge(t, "KAYITTA"), nullptr) << o.c.gunluk();
    // A frame that shows three seconds of recording or more: it has run at least that long then.
    t = o.bekle([](const json& j) { return kayit_suresi(j).value_or(0) >= 3; }, 30s);
    const int gorulen_sn = kayit_suresi(t).value_or(0);
    ASSERT_GE(gorulen_sn, 3) << t.dump(1);
    const auto goruldugu_an = Saat::now();

    // This process lets go of the server first: its own Xlib would exit on the lost connection.
    o.x.baglantiyi_kapat();
    o.pencere = 0;
    const auto bitis = Saat::now();
    sunucu.bitir();
    const int kod = o.c.surec->bitmesini_bekle(10);
    const std::string g = o.c.gunluk();
    EXPECT_EQ(kod, kEkranKaybiKodu) << g << o.c.hata();
    EXPECT_NE(g.find("ekran bağlantısı koptu (" + sunucu.ekran + ")"), std::string::npos) << g;
    EXPECT_NE(g.find("düzgün kapandı"), std::string::npos) << g;
    EXPECT_FALSE(cokme_izi(g)) << g;
    EXPECT_FALSE(fs::exists(*ev / "veri/Vavudevi/oturum.tsv"));

    std::vector<fs::path> mp4;
    std::error_code e;
    for (const auto& f : fs::directory_iterator(*ev / "Videos/Vavudevi", e))
        if (f.path().extension() == ".mp4") mp4.push_back(f.path());
    ASSERT_EQ(mp4.size(), 1u) << g;
    // Decoded to its end without a complaint.
    const auto cozum = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", mp4[0].string(), "-f", "null", "-"});
    EXPECT_EQ(cozum.cikis_kodu, 0) << cozum.hata;
    EXPECT_EQ(cozum.hata, "");
    // Recording time at the server's end: what the strip showed, plus what went by since.
    const double kayit_sn = gorulen_sn + std::chrono::duration<double>(bitis - goruldugu_an).count();
    const auto zamanlar = sinama::goruntu_paket_zamanlari(mp4[0]);
    ASSERT_FALSE(zamanlar.empty());
    EXPECT_GE(zamanlar.back() - zamanlar.front(), kayit_sn - 1.0) << "kayıt " << kayit_sn << " sn";
}

// One run of the race: the program up on its own server, then SIGTERM and the server's end
// `gecikme` apart, in the given order.
struct YarisSonucu {
    bool sinyal_once = true;
    int gecikme_ms = 0;
    int kod = -1;  // -1: did not end within 10 s; 128 + signal when a signal ended it
    double sure_sn = 0;  // from the first event to the end
    std::string not_;
};

YarisSonucu yaris(bool sinyal_once, int gecikme_ms) {
    YarisSonucu s{sinyal_once, gecikme_ms};
    KendiSunucusu sunucu;
    if (sunucu.ekran.empty()) {
        s.not_ = "Xvfb başlamadı";
        return s;
    }
    sinama::GeciciKlasor k;
    auto p = programi_baslat(k, sunucu.ekran);
    // The first painted frame: the window is up and the workers run.
    if (!sinama::bekle([&] { return fs::exists(k / "tanik.json"); }, 90s)) {
        s.not_ = "pencere açılmadı: " + gunluk(k) + sinama::dosya_oku(k / "hata");
        return s;
    }
    const auto birinci = [&] { sinyal_once ? (void)::kill(p->pid(), SIGTERM) : sunucu.bitir(); };
    const auto ikinci = [&] { sinyal_once ? sunucu.bitir() : (void)::kill(p->pid(), SIGTERM); };
    const auto bas = Saat::now();
    birinci();
    std::this_thread::sleep_for(std::chrono::milliseconds(gecikme_ms));
    ikinci();
    s.kod = p->bitmesini_bekle(10);
    s.sure_sn = std::chrono::duration<double>(Saat::now() - bas).count();
    const std::string g = gunluk(k);
    if (cokme_izi(g) || (s.kod != 0 && s.kod != kEkranKaybiKodu)) s.not_ = g + sinama::dosya_oku(k / "hata");
    return s;
}

TEST(EkranKaybiDisaridan, SinyalVeSunucuSonuYarisir) {
    // Twenty runs of each order, the second event 0-50 ms after the first, four at a time.
    std::vector<std::pair<bool, int>> isler;
    for (int i = 0; i < 20; ++i) {
        isler.emplace_back(true, i * 50 / 19);
        isler.emplace_back(false, i * 50 / 19);
    }
    std::vector<YarisSonucu> sonuclar(isler.size());
    std::atomic<size_t> sira{0};
    std::vector<std::thread> iscisler;
    for (int n = 0; n < 4; ++n)
        iscisler.emplace_back([&] {
            for (size_t i; (i = sira.fetch_add(1)) < isler.size();) sonuclar[i] = yaris(isler[i].first, isler[i].second);
        });
    for (auto& t : iscisler) t.join();

    int sifir = 0, kayip = 0;
    double en_uzun = 0;
    for (const auto& s : sonuclar) {
        sifir += s.kod == 0;
        kayip += s.kod == kEkranKaybiKodu;
        en_uzun = std::max(en_uzun, s.sure_sn);
        const std::string hangi = std::string(s.sinyal_once ? "SIGTERM, sonra sunucu" : "sunucu, sonra SIGTERM") +
                                  " +" + std::to_string(s.gecikme_ms) + " ms";
        // 0: the signal's orderly end came first; 4: the loss was met first.
        EXPECT_TRUE(s.kod == 0 || s.kod == kEkranKaybiKodu) << hangi << ": kod " << s.kod << "\n" << s.not_;
        EXPECT_TRUE(s.not_.empty()) << hangi << "\n" << s.not_;
    }
    std::cout << "kod 0: " << sifir << ", kod " << kEkranKaybiKodu << ": " << kayip << ", en uzun bitiş " << en_uzun
              << " sn\n";
}

}  // namespace
