// Stopping a stream whose destination never gets past connecting, while the program records: a TCP
// listener that takes the connection and never answers the RTMP handshake, a UDP port that swallows
// the SRT handshake, a host name that does not resolve. The stop must not hold up the media line,
// so the recording goes on with no frame standing still and no frames dropped at the stop. Run as
// the program itself, the recording read by ffprobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sinama/medya_olcumu.h"
#include "sinama/sessiz_kapi.h"
#include "sinama/sinama.h"

namespace fs = std::filesystem;

namespace {

// The longest a video frame stands in the file, from `bas` seconds on (the warm-up of the first
// second is the machine's, not the stop's).
double en_uzun_kare(const std::vector<double>& zamanlar, double bas) {
    double en = 0;
    for (size_t i = 1; i < zamanlar.size(); ++i)
        if (zamanlar[i - 1] >= bas) en = std::max(en, zamanlar[i] - zamanlar[i - 1]);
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
        // The line that ends the stream: stopped at 3 s without ever having connected (a failure of
        // the stream test, on standard error), or its one destination dropped (the name never
        // resolves).
        const char* son_satir;
    };
    const Durum durumlar[] = {
        {"rtmp, el sıkışmaya yanıt yok", "rtmp://127.0.0.1:" + std::to_string(tcp.kapi()) + "/live/anahtar",
         "YAYIN_SINAMASI hata=yayın hiç bağlanmadı\n"},
        {"srt, paketler yutuluyor", "srt://127.0.0.1:" + std::to_string(udp.kapi()),
         "YAYIN_SINAMASI hata=yayın hiç bağlanmadı\n"},
        {"rtmp, çözülmeyen ad", "rtmp://yok.invalid/live/anahtar", "YAYIN_SINAMASI hedef=0 Dustu("},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sinama::GeciciKlasor k;
        const fs::path kayit = k / "a.mp4";
        const auto s = sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + kayit.string(),
                                         "--yayin-sinamasi=" + d.adres, "--kalite=720p", "--sure=8", "--yayin-sure=3"},
                                        sinama::program_ortami(k), 90);
        ASSERT_NE((s.cikti + s.hata).find(d.son_satir), std::string::npos) << s.cikti << s.hata;
        EXPECT_NE(s.hata.find("YAYIN_SINAMASI hata="), std::string::npos) << s.hata;
        EXPECT_EQ(s.cikis_kodu, 1) << s.hata;
        // The recording beside it still finished.
        EXPECT_NE(s.cikti.find("\nKAYIT_SINAMASI bitti kare="), std::string::npos) << s.cikti;
        // The stream never started: nothing but connecting was ever under way.
        EXPECT_EQ(s.cikti.find("YAYIN_SINAMASI basladi"), std::string::npos) << s.cikti;
        const auto zamanlar = sinama::goruntu_paket_zamanlari(kayit);
        ASSERT_FALSE(zamanlar.empty()) << s.cikti << s.hata;
        // A stop that waited on the sender dropped every frame of the wait (over 200); the bound
        // leaves room for a busy machine, not for a wait. The warm-up of the first second is the
        // machine's, not the stop's.
        EXPECT_LE(sinama::eksik_tikler(zamanlar, 30, 1.5), 30) << s.cikti;
        // A wait on the media line shows as one frame standing for the whole of it (7 s).
        EXPECT_LT(en_uzun_kare(zamanlar, 1.5), 1.0) << s.cikti;
        EXPECT_GT(zamanlar.back(), 7.0);
    }
}

}  // namespace
