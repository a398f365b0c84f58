// The codec records we build against what ffmpeg writes for the same streams.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "sinama/sinama.h"
#include "yayin/annexb.h"
#include "yayin/flv.h"

namespace {

using Bayt = std::vector<uint8_t>;

// The hex dumps of `ffprobe -show_streams -show_data`, one per stream, in stream order.
std::vector<Bayt> ek_veriler(const std::string& dosya) {
    auto r = sinama::calistir({"ffprobe", "-v", "error", "-show_streams", "-show_data", dosya});
    EXPECT_EQ(r.cikis_kodu, 0) << r.hata;
    std::vector<Bayt> hepsi;
    std::istringstream s(r.cikti);
    std::string satir;
    bool icinde = false;
    while (std::getline(s, satir)) {
        if (satir == "extradata=") {
            hepsi.emplace_back();
            icinde = true;
            continue;
        }
        if (!icinde) continue;
        const auto iki_nokta = satir.find(": ");
        if (iki_nokta != 8) {
            icinde = false;
            continue;
        }
        // "00000000: 014d 400b ...  text": hex groups end at the double space.
        std::string hex = satir.substr(10, satir.find("  ", 10) - 10);
        std::string temiz;
        for (char c : hex)
            if (c != ' ') temiz.push_back(c);
        for (size_t i = 0; i + 1 < temiz.size(); i += 2)
            hepsi.back().push_back(uint8_t(std::stoi(temiz.substr(i, 2), nullptr, 16)));
    }
    return hepsi;
}

// NAL units of an Annex B stream with the given type.
std::vector<Bayt> nal_birimleri(const Bayt& b, uint8_t tur) {
    std::vector<Bayt> c;
    for (auto birim : annexb::nal_birimleri(b))
        if (annexb::nal_turu(birim) == tur) c.emplace_back(birim.begin(), birim.end());
    return c;
}

TEST(FlvFfmpeg, AvcKaydiVeAacYapilandirmasiFfmpeginkiyleAyni) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const std::vector<std::string> kodlayici = {"-c:v", "libx264", "-profile:v", "main", "-bf", "0", "-g", "10"};
    auto komut = [&](std::vector<std::string> son) {
        std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=10",
                                      "-f", "lavfi", "-i", "sine=sample_rate=48000", "-t", "1"};
        a.insert(a.end(), kodlayici.begin(), kodlayici.end());
        a.insert(a.end(), son.begin(), son.end());
        return sinama::calistir(a);
    };
    const auto mp4 = (k / "m.mp4").string();
    const auto h264 = (k / "m.h264").string();
    ASSERT_EQ(komut({"-c:a", "aac", "-ac", "2", "-ar", "48000", mp4}).cikis_kodu, 0);
    ASSERT_EQ(komut({"-an", "-f", "h264", h264}).cikis_kodu, 0);

    std::ifstream f(h264, std::ios::binary);
    const Bayt annexb{std::istreambuf_iterator<char>(f), {}};
    const auto sps = nal_birimleri(annexb, 7);
    const auto pps = nal_birimleri(annexb, 8);
    ASSERT_FALSE(sps.empty());
    ASSERT_FALSE(pps.empty());

    const auto ek = ek_veriler(mp4);
    ASSERT_EQ(ek.size(), 2u);
    auto kayit = avc_yapilandirma_kaydi_olustur(sps[0], pps[0]);
    ASSERT_TRUE(kayit.has_value());
    EXPECT_EQ(*kayit, ek[0]);

    auto aac = aac_ses_yapilandirmasi(48000, 2);
    ASSERT_TRUE(aac.has_value());
    ASSERT_GE(ek[1].size(), 2u);
    EXPECT_EQ((*aac)[0], ek[1][0]);
    EXPECT_EQ((*aac)[1], ek[1][1]);
}

// The capture fixtures were recorded from ornek.mp4; the unit test counts against these numbers.
TEST(FlvFfmpeg, OrnekPaketSayilariFfprobeIleAyni) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    auto r = sinama::calistir({"ffprobe", "-v", "error", "-count_packets", "-show_entries",
                               "stream=codec_type,nb_read_packets", "-of", "csv=p=0",
                               std::string(VAVUDEVI_TEST_VERISI) + "/ornek.mp4"});
    ASSERT_EQ(r.cikis_kodu, 0) << r.hata;
    EXPECT_EQ(r.cikti, "video,20\naudio,95\n");
}

}  // namespace
