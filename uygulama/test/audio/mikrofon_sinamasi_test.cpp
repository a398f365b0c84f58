// The recording self-test with the microphone, run as the program itself against the private
// PulseAudio of scripts/ortam/audio.sh (sine sources at 660 Hz, the default, and 880 Hz). The
// cases leave the server's default input as they found it.
#include <gtest/gtest.h>

#include <string>

#include "sinama/medya_olcumu.h"
#include "sinama/nginx_rtmp.h"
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

// The default input's tone is in the track: at least `en_az_sn` seconds in half-second blocks
// where 660 Hz is loud and well above the other source's 880 Hz, and no block where 880 Hz leads.
// The test server's sine source hands over its sound in 2-s bursts, so how much of a short take
// carries the tone depends on where the bursts fall; the take is long enough for one whole burst.
void sesi_660_hz(const std::filesystem::path& dosya, const std::string& ad, double en_az_sn) {
    const auto o = sinama::ses_ornekleri(dosya);
    ASSERT_GT(o.size(), 48'000u) << ad;
    const std::span<const int16_t> hepsi(o);
    constexpr size_t kBlok = 24'000;
    int tonlu = 0;
    for (size_t i = 0; i + kBlok <= hepsi.size(); i += kBlok) {
        const auto parca = hepsi.subspan(i, kBlok);
        const double t660 = sinama::ton_seviyesi_db(parca, 660), t880 = sinama::ton_seviyesi_db(parca, 880);
        EXPECT_LT(t880, std::max(t660, -60.0)) << ad << " at " << double(i) / 48'000;
        if (t660 > -20.0 && t660 > t880 + 20.0) ++tonlu;
    }
    EXPECT_GE(tonlu * 0.5, en_az_sn) << ad;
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

// One microphone feeding the recording and the stream at once: both carry its tone.
TEST(MikrofonSinamasi, KayitVeYayinMikrofonuTasir) {
    SINAMA_NGINX_GEREKLI();
    sinama::GeciciKlasor k;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = "mikrofon";
    const auto dosya = k / "m.mp4";
    auto s = sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + dosya.string(),
                               "--yayin-sinamasi=" + nginx->adres(), "--kalite=720p", "--mikrofon", "--sure=5"},
                              ortam, 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    EXPECT_NE(s.cikti.find("\nYAYIN_SINAMASI basladi\n"), std::string::npos) << s.cikti;
    nginx->durdur();
    // The recording takes every captured sample; the stream's input holds at most a second, so a
    // 2-s burst reaches the stream only in part.
    sesi_660_hz(dosya, "kayıt", 1.5);
    sesi_660_hz(nginx->kayit_dosyasi("mikrofon"), "yayın", 1.0);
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
