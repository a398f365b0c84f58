// The recording self-test with the microphone, run as the program itself against the private
// PulseAudio of scripts/ortam/audio.sh (sine sources at 660 Hz, the default, and 880 Hz). The
// cases leave the server's default input as they found it.
#include <gtest/gtest.h>

#include <string>

#include "sinama/sinama.h"

namespace {

void pactl(const std::vector<std::string>& argumanlar) {
    std::vector<std::string> a = {"pactl"};
    a.insert(a.end(), argumanlar.begin(), argumanlar.end());
    auto s = sinama::calistir(a, {}, 10);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
}

sinama::CocukSonucu kaydet(const sinama::GeciciKlasor& k, const std::filesystem::path& dosya,
                           std::map<std::string, std::optional<std::string>> ek = {}) {
    auto ortam = sinama::program_ortami(k);
    for (auto& [ad, deger] : ek) ortam[ad] = deger;
    return sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + dosya.string(), "--kalite=720p",
                             "--mikrofon", "--sure=2"},
                            ortam, 90);
}

TEST(MikrofonSinamasi, MikrofonunAdiKayittanOnce) {
    sinama::GeciciKlasor k;
    const auto dosya = k / "m.mp4";
    auto s = kaydet(k, dosya);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(s.hata, "");
    EXPECT_NE(s.cikti.find("\nKAYIT_SINAMASI mikrofon=Sine source at 660 Hz\nKAYIT_SINAMASI basladi\n"),
              std::string::npos)
        << s.cikti;
    const auto akislar = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                                           "stream=codec_name,sample_rate,channels", "-of", "csv=p=0", dosya.string()},
                                          {}, 30);
    EXPECT_NE(akislar.cikti.find("aac,48000,2"), std::string::npos) << akislar.cikti;
}

// No input to open: the run ends with 2 before anything is recorded.
TEST(MikrofonSinamasi, AcilamayanMikrofonIkiIleBiter) {
    sinama::GeciciKlasor k;
    struct Durum {
        std::string ad;
        std::map<std::string, std::optional<std::string>> ortam;
        std::string varsayilan;  // the default input for the case, empty: unchanged
    };
    const Durum durumlar[] = {
        {"sunucu yok", {{"PULSE_SERVER", "unix:" + (k / "yok").string()}}, ""},
        {"yalnız izleme", {}, "kulak.monitor"},
    };
    for (const auto& d : durumlar) {
        if (!d.varsayilan.empty()) pactl({"set-default-source", d.varsayilan});
        const auto dosya = k / (d.ad + ".mp4");
        auto s = kaydet(k, dosya, d.ortam);
        if (!d.varsayilan.empty()) pactl({"set-default-source", "sinus_660"});
        EXPECT_EQ(s.cikis_kodu, 2) << d.ad << ": " << s.cikti << s.hata;
        EXPECT_EQ(s.hata.rfind("KAYIT_SINAMASI hata=mikrofon açılamadı: ", 0), 0u) << d.ad << ": " << s.hata;
        EXPECT_EQ(std::count(s.hata.begin(), s.hata.end(), '\n'), 1) << d.ad;
        EXPECT_EQ(s.cikti.find("basladi"), std::string::npos) << d.ad;
        EXPECT_FALSE(std::filesystem::exists(dosya)) << d.ad;
    }
}

}  // namespace
