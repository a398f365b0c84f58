// The self-test runner streaming: to nginx-rtmp and to srt-live-transmit as an encrypted SRT
// listener at once, a refused stream while recording, a stream that never connects, and an SRT
// listener asking for a long latency. Run as the program itself; what the servers received is
// checked with ffprobe and ffmpeg.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "sinama/nginx_rtmp.h"
#include "sinama/sessiz_kapi.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

using sinama::calistir;

std::string akislar(const std::filesystem::path& dosya) {
    return calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                     "stream=codec_name,width,height,sample_rate,channels", "-of", "csv=p=0", dosya.string()},
                    {}, 30)
        .cikti;
}

std::string cozum_hatalari(const std::filesystem::path& dosya) {
    return calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", dosya.string(), "-f", "null", "-"}, {}, 60).hata;
}

// Main output to nginx, a vertical second output to an SRT listener that needs the test's
// passphrase; no key variable, so the RTMP stream is published under the six-letter default.
TEST(YayinKosucusu, NginxVeDikeySifreliSrt) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    const std::string parola = "kosucu-srt-parolasi";
    const int kapi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, parola), k / "o.ts", k / "dinleyici.txt");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));

    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_PAROLA"] = parola;
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = std::nullopt;
    auto s = calistir({sinama::program_yolu(), "--yayin-sinamasi=" + nginx->adres(),
                       "--yayin-sinamasi-2=srt://127.0.0.1:" + std::to_string(kapi), "--yayin-2-dikey",
                       "--kalite=720p", "--sure=3", "--ses-tonu"},
                      ortam, 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    EXPECT_EQ(s.hata, "");
    for (const char* satir : {"\nYAYIN_SINAMASI basladi\n", "\nYAYIN_SINAMASI hedef=0 Bagli\n",
                              "\nYAYIN_SINAMASI hedef=1 Bagli\n"})
        EXPECT_NE(s.cikti.find(satir), std::string::npos) << satir << " missing:\n" << s.cikti;
    EXPECT_TRUE(std::regex_search(s.cikti, std::regex("\nYAYIN_SINAMASI ilerleme kare=[0-9]+ atilan=[0-9]+ bayt=[0-9]+\n")))
        << s.cikti;
    EXPECT_TRUE(std::regex_search(
        s.cikti, std::regex("\nYAYIN_SINAMASI saglik hedef=1 atilan=[0-9]+ bayt=[0-9]+ kuyruk=[0-9]+\n")))
        << s.cikti;
    EXPECT_TRUE(std::regex_search(s.cikti, std::regex("\nYAYIN_SINAMASI bitti kare=[0-9]+ atilan=[0-9]+ bayt=[0-9]+\n$")))
        << s.cikti;

    EXPECT_EQ(dinleyici.bitmesini_bekle(10), 0) << sinama::dosya_oku(k / "dinleyici.txt");
    const std::string srt = akislar(k / "o.ts");
    EXPECT_NE(srt.find("h264,720,1280"), std::string::npos) << srt;
    EXPECT_NE(srt.find("aac,48000,2"), std::string::npos) << srt;
    EXPECT_EQ(cozum_hatalari(k / "o.ts"), "");

    nginx->durdur();
    std::vector<std::string> adlar;
    for (const auto& g : std::filesystem::directory_iterator(nginx->kayit_klasoru()))
        adlar.push_back(g.path().stem().string());
    ASSERT_EQ(adlar.size(), 1u);
    EXPECT_TRUE(std::regex_match(adlar[0], std::regex("[a-z]{6}"))) << adlar[0];
    const auto flv = nginx->kayit_klasoru() / (adlar[0] + ".flv");
    const std::string rtmp = akislar(flv);
    EXPECT_NE(rtmp.find("h264,1280,720"), std::string::npos) << rtmp;
    EXPECT_NE(rtmp.find("aac,48000,2"), std::string::npos) << rtmp;
    EXPECT_EQ(cozum_hatalari(flv), "");
}

// With the key variable set, that key is the stream name.
TEST(YayinKosucusu, AnahtarDegiskeniAkisAdidir) {
    SINAMA_NGINX_GEREKLI();
    sinama::GeciciKlasor k;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = "benim-akisim";
    auto s = calistir({sinama::program_yolu(), "--yayin-sinamasi=" + nginx->adres(), "--kalite=720p", "--sure=2"},
                      ortam, 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    nginx->durdur();
    EXPECT_TRUE(std::filesystem::exists(nginx->kayit_dosyasi("benim-akisim")));
    // The key is a secret of the stream: it shows in no line.
    EXPECT_EQ(s.cikti.find("benim-akisim"), std::string::npos);
    EXPECT_EQ(s.hata.find("benim-akisim"), std::string::npos);
}

// A stream refused while recording: the recording still finishes and its line is printed, the
// dropped destination is printed with its reason quoted, the stream's error goes to standard
// error, and the run ends with 1.
TEST(YayinKosucusu, ReddedilenYayinKaydiBitirirBirleBiter) {
    sinama::GeciciKlasor k;
    const int kapali = sinama::bos_kapi();
    const auto dosya = k / "y.mp4";
    auto s = calistir({sinama::program_yolu(), "--kayit-sinamasi=" + dosya.string(),
                       "--yayin-sinamasi=rtmp://127.0.0.1:" + std::to_string(kapali) + "/live", "--kalite=720p",
                       "--sure=2"},
                      sinama::program_ortami(k), 90);
    EXPECT_EQ(s.cikis_kodu, 1) << s.cikti << s.hata;
    EXPECT_NE(s.cikti.find("\nKAYIT_SINAMASI bitti kare="), std::string::npos) << s.cikti;
    EXPECT_TRUE(std::regex_match(s.hata, std::regex("YAYIN_SINAMASI hata=[^\n]+\n"))) << s.hata;
    EXPECT_TRUE(std::regex_search(s.cikti, std::regex("\nYAYIN_SINAMASI hedef=[0-9]+ Dustu\\(\"([^\"\\\\\n]|\\\\.)+\"\\)\n")))
        << s.cikti;
    EXPECT_TRUE(std::filesystem::exists(dosya));
}

// A destination that takes the connection and never answers: the stream is stopped at the test's
// end without ever having started. That is a failed stream test, alone and beside a recording
// (which still finishes and prints its line).
TEST(YayinKosucusu, HicBaglanmayanYayinBasarisizBiter) {
    sinama::SessizKapi sessiz(false);
    ASSERT_GT(sessiz.kapi(), 0);
    const std::string adres = "--yayin-sinamasi=rtmp://127.0.0.1:" + std::to_string(sessiz.kapi()) + "/live";
    for (const bool kayitla : {false, true}) {
        SCOPED_TRACE(kayitla ? "kayıtla" : "yalnız");
        sinama::GeciciKlasor k;
        std::vector<std::string> argv = {sinama::program_yolu(), adres, "--kalite=720p", "--sure=2"};
        if (kayitla) argv.push_back("--kayit-sinamasi=" + (k / "y.mp4").string());
        auto s = calistir(argv, sinama::program_ortami(k), 90);
        EXPECT_EQ(s.cikis_kodu, 1) << s.cikti << s.hata;
        EXPECT_EQ(s.hata, "YAYIN_SINAMASI hata=yayın hiç bağlanmadı\n") << s.cikti;
        EXPECT_EQ(s.cikti.find("YAYIN_SINAMASI basladi"), std::string::npos) << s.cikti;
        EXPECT_EQ(s.cikti.find("YAYIN_SINAMASI bitti"), std::string::npos) << s.cikti;
        if (kayitla) {
            EXPECT_NE(s.cikti.find("\nKAYIT_SINAMASI bitti kare="), std::string::npos) << s.cikti;
        }
    }
}

// A listener that asks for a minute of latency: the stream's close waits for it only within the
// sender's drain bound, so the program (which joins its senders before it exits) ends on its own
// well inside half a minute. Had the close waited the minute out, the run would have been killed
// at that bound.
TEST(YayinKosucusu, UzunGecikmeliSrtDinleyicisiKapanisiTutmaz) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, "", 60000), k / "o.ts", k / "dinleyici.txt");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));
    auto s = calistir({sinama::program_yolu(), "--yayin-sinamasi=srt://127.0.0.1:" + std::to_string(kapi),
                       "--kalite=720p", "--sure=2"},
                      sinama::program_ortami(k), 30);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    EXPECT_EQ(s.hata, "");
    EXPECT_NE(s.cikti.find("\nYAYIN_SINAMASI basladi\n"), std::string::npos) << s.cikti;
    EXPECT_TRUE(std::regex_search(s.cikti, std::regex("\nYAYIN_SINAMASI bitti kare=[1-9][0-9]* atilan=[0-9]+ bayt=[0-9]+\n$")))
        << s.cikti;
}

}  // namespace
