// The microphone's device reports through the running program's frames, against the private
// PulseAudio of scripts/ortam/audio.sh and an X server of the test's own: a new default input is
// logged as a change, its loss once however often the thread tries again, and the sine sources come
// back so that the tests after this one find the server as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "sinama/xvfb.h"

namespace {

using namespace std::chrono_literals;

bool pactl(const std::vector<std::string>& argumanlar) {
    std::vector<std::string> a = {"pactl"};
    a.insert(a.end(), argumanlar.begin(), argumanlar.end());
    return sinama::calistir(a, {}, 10).cikis_kodu == 0;
}

size_t say(const std::string& metin, const std::string& parca) {
    size_t n = 0;
    for (size_t i = metin.find(parca); i != std::string::npos; i = metin.find(parca, i + 1)) ++n;
    return n;
}

TEST(MikrofonRaporu, VarsayilanDegisimiVeKayipGunlukte) {
    sinama::XvfbSunucusu x;
    ASSERT_TRUE(x.hazir());
    sinama::GeciciKlasor k;
    std::filesystem::create_directories(k / "veri/Vavudevi");
    std::ofstream(k / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\nmikrofon\t1\n";
    auto ortam = sinama::program_ortami(k);
    ortam["DISPLAY"] = x.ekran();
    sinama::ArkaPlanSureci p({sinama::program_yolu()}, k / "cikti", k / "hata", -1, ortam);
    const auto gunluk = [&] { return sinama::dosya_oku(k / "durum/Vavudevi/Logs/vavudevi.log"); };
    const auto yayin = [&] { return sinama::dosya_oku(k / "veri/Vavudevi/yayin.tsv"); };
    // The first frame has run once the show file was written again.
    ASSERT_TRUE(sinama::bekle([&] { return yayin().find("telefon\t") != std::string::npos; }, 60s))
        << gunluk() << sinama::dosya_oku(k / "hata");

    const std::string degisti = "BİLGİ ses: mikrofon değişti: ";
    const std::string koptu = "UYARI ses: mikrofon koptu, açılabilen başka mikrofon yok\n";
    ASSERT_TRUE(pactl({"set-default-source", "sinus_880"}));
    EXPECT_TRUE(sinama::bekle([&] { return gunluk().find(degisti + "Sine source at 880 Hz\n") != std::string::npos; },
                              30s))
        << gunluk();

    // Only the monitor left: one line, while the thread keeps trying every 3 s.
    ASSERT_TRUE(pactl({"unload-module", "module-sine-source"}));
    EXPECT_TRUE(sinama::bekle([&] { return gunluk().find(koptu) != std::string::npos; }, 30s)) << gunluk();
    // Not an event but a window to watch: two of the thread's reopen attempts (every 3 s), each
    // finding no device, are what a repeated line would come from.
    const auto bekleme_sonu = std::chrono::steady_clock::now() + 7s;
    sinama::bekle([&] { return std::chrono::steady_clock::now() >= bekleme_sonu; }, 10s);

    EXPECT_TRUE(pactl({"load-module", "module-sine-source", "source_name=sinus_660", "frequency=660", "rate=48000"}));
    EXPECT_TRUE(pactl({"load-module", "module-sine-source", "source_name=sinus_880", "frequency=880", "rate=48000"}));
    EXPECT_TRUE(pactl({"set-default-source", "sinus_660"}));
    EXPECT_TRUE(sinama::bekle([&] { return gunluk().find(degisti + "Sine source at 660 Hz\n") != std::string::npos; },
                              30s))
        << gunluk();
    EXPECT_EQ(say(gunluk(), koptu), 1u) << gunluk();

    ::kill(p.pid(), SIGTERM);
    EXPECT_EQ(p.bitmesini_bekle(60), 0) << sinama::dosya_oku(k / "hata");
}

}  // namespace
