// Stopping a stream whose destination never gets past connecting, while the program records: a TCP
// listener that takes the connection and never answers the RTMP handshake, a UDP port that swallows
// the SRT handshake, a host name that does not resolve. The stop must not hold up the media line,
// so the recording goes on with no frame standing still and no frames dropped at the stop. Run as
// the program itself, the recording read by ffprobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>

#include "sinama/medya_olcumu.h"
#include "sinama/sessiz_kapi.h"
#include "sinama/sinama.h"

namespace fs = std::filesystem;

namespace {

// The dropped-frame count of the recording's last progress line before `satir`, and of its end line.
struct Atilanlar {
    std::optional<int> once, son;
};

Atilanlar atilanlar(const std::string& cikti, const std::string& satir) {
    Atilanlar a;
    const size_t dur = cikti.find(satir);
    const std::regex ilerleme("KAYIT_SINAMASI ilerleme kare=[0-9]+ atilan=([0-9]+)");
    const std::string bas = dur == std::string::npos ? cikti : cikti.substr(0, dur);
    for (auto it = std::sregex_iterator(bas.begin(), bas.end(), ilerleme); it != std::sregex_iterator(); ++it)
        a.once = std::stoi((*it)[1]);
    std::smatch m;
    if (std::regex_search(cikti, m, std::regex("KAYIT_SINAMASI bitti kare=[0-9]+ atilan=([0-9]+)")))
        a.son = std::stoi(m[1]);
    return a;
}

double en_uzun_kare(const std::vector<double>& zamanlar) {
    double en = 0;
    for (size_t i = 1; i < zamanlar.size(); ++i) en = std::max(en, zamanlar[i] - zamanlar[i - 1]);
    return en;
}

TEST(YayinDurdurmaDisaridanTekBasina, BaglanamayanHedefiDurdurmakKaydiDondurmaz) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::SessizKapi tcp(false), udp(true);
    ASSERT_GT(tcp.kapi(), 0);
    ASSERT_GT(udp.kapi(), 0);
    struct Durum {
        const char* ad;
        std::string adres;
        // The line that ends the stream: stopped at 3 s, or its error (the name never resolves).
        const char* son_satir;
    };
    const Durum durumlar[] = {
        {"rtmp, el sıkışmaya yanıt yok", "rtmp://127.0.0.1:" + std::to_string(tcp.kapi()) + "/live/anahtar",
         "YAYIN_SINAMASI bitti"},
        {"srt, paketler yutuluyor", "srt://127.0.0.1:" + std::to_string(udp.kapi()), "YAYIN_SINAMASI bitti"},
        {"rtmp, çözülmeyen ad", "rtmp://yok.invalid/live/anahtar", "YAYIN_SINAMASI hata="},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sinama::GeciciKlasor k;
        const fs::path kayit = k / "a.mp4";
        const auto s = sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + kayit.string(),
                                         "--yayin-sinamasi=" + d.adres, "--kalite=720p", "--sure=8", "--yayin-sure=3"},
                                        sinama::program_ortami(k), 90);
        ASSERT_NE(s.cikti.find(d.son_satir), std::string::npos) << s.cikti << s.hata;
        if (std::string(d.son_satir) == "YAYIN_SINAMASI bitti") EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
        // The stream never started: nothing but connecting was ever under way.
        EXPECT_EQ(s.cikti.find("YAYIN_SINAMASI basladi"), std::string::npos) << s.cikti;
        const Atilanlar a = atilanlar(s.cikti, d.son_satir);
        ASSERT_TRUE(a.once && a.son) << s.cikti;
        // A stop that waited on the sender dropped every frame of the wait (210 over 7 s).
        EXPECT_LE(*a.son - *a.once, 10) << s.cikti;
        const auto zamanlar = sinama::goruntu_paket_zamanlari(kayit);
        ASSERT_GT(zamanlar.size(), 150u) << s.cikti << s.hata;
        // A wait on the media line shows as one frame standing for the whole of it.
        EXPECT_LT(en_uzun_kare(zamanlar), 0.5) << s.cikti;
        EXPECT_GT(zamanlar.back(), 7.0);
    }
}

}  // namespace
