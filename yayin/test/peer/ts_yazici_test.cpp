// Our transport stream writer read by ffprobe and ffmpeg: a fixture's H.264 and AAC, taken apart
// with ffmpeg's own raw muxers, go through the writer as the sender thread drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/annexb.h"
#include "yayin/flv.h"
#include "yayin/ts.h"

namespace {

using ts::Bayt;

struct Paket {
    uint32_t ms;
    int tur;  // 1 video, 2 audio
    bool anahtar;
    Bayt veri;
};

TEST(TsYazici, FfprobeProgramiVeKareSayilariniOkur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    sinama::OrnekVideo o;
    o.genislik = 640;
    o.yukseklik = 360;
    o.saniye = 3;
    std::string hata;
    ASSERT_TRUE(sinama::ornek_mp4(k / "f.mp4", o, &hata)) << hata;
    auto r = sinama::calistir({"ffmpeg", "-v", "error", "-i", (k / "f.mp4").string(), "-map", "0:v", "-c", "copy",
                               "-bsf:v", "h264_mp4toannexb", "-f", "h264", (k / "v.h264").string(), "-map", "0:a",
                               "-c", "copy", "-f", "adts", (k / "a.aac").string()});
    ASSERT_EQ(r.cikis_kodu, 0) << r.hata;

    // Video: one slice per frame in the fixture; parameter sets go into the configuration record.
    std::vector<Paket> paketler;
    Bayt sps, pps;
    std::vector<Bayt> bekleyen;
    int kare = 0;
    const std::string akis = sinama::dosya_oku(k / "v.h264");
    for (auto birim : annexb::nal_birimleri({reinterpret_cast<const uint8_t*>(akis.data()), akis.size()})) {
        Bayt n(birim.begin(), birim.end());
        const int tur = annexb::nal_turu(birim);
        if (tur == 7) sps = n;
        else if (tur == 8) pps = n;
        else if (tur == 1 || tur == 5) {
            Bayt au;
            bekleyen.push_back(std::move(n));
            for (const Bayt& b : bekleyen) {
                const uint32_t l = uint32_t(b.size());
                au.insert(au.end(), {uint8_t(l >> 24), uint8_t(l >> 16), uint8_t(l >> 8), uint8_t(l)});
                au.insert(au.end(), b.begin(), b.end());
            }
            bekleyen.clear();
            paketler.push_back({uint32_t(kare * 1000 / 30), 1, tur == 5, std::move(au)});
            ++kare;
        } else if (tur != 9) {
            bekleyen.push_back(std::move(n));
        }
    }
    // Audio: ADTS frames of 1024 samples at 48 kHz, headers stripped.
    const std::string aac = sinama::dosya_oku(k / "a.aac");
    int ses = 0;
    for (size_t i = 0; i + 7 <= aac.size();) {
        const auto* p = reinterpret_cast<const uint8_t*>(aac.data() + i);
        const size_t uz = size_t(p[3] & 3) << 11 | size_t(p[4]) << 3 | p[5] >> 5;
        const size_t bas = (p[1] & 1) ? 7 : 9;
        ASSERT_GE(uz, bas);
        paketler.push_back({uint32_t(int64_t(ses) * 1024 * 1000 / 48000), 2, false, Bayt(p + bas, p + uz)});
        ++ses;
        i += uz;
    }
    std::stable_sort(paketler.begin(), paketler.end(), [](const Paket& a, const Paket& b) { return a.ms < b.ms; });

    auto kayit = avc_yapilandirma_kaydi_olustur(sps, pps);
    ASSERT_TRUE(kayit);
    auto ps = ts::parametreleri_al(*kayit);
    ASSERT_TRUE(ps);
    ts::TsYazici y;
    y.ses_var = true;
    Bayt cikti;
    for (const Paket& p : paketler) {
        if (p.tur == 1) {
            auto au = ts::annexb_kur(ps, p.anahtar, p.veri);
            ASSERT_TRUE(au);
            auto b = ts::pes_yaz(y, p.ms, p.anahtar, *au);
            cikti.insert(cikti.end(), b.begin(), b.end());
        } else {
            auto b = ts::ses_pes_yaz(y, p.ms, p.veri);
            ASSERT_TRUE(b);
            cikti.insert(cikti.end(), b->begin(), b->end());
        }
    }
    {
        std::ofstream f(k / "o.ts", std::ios::binary);
        f.write(reinterpret_cast<const char*>(cikti.data()), std::streamsize(cikti.size()));
    }

    auto probe = sinama::calistir({"ffprobe", "-v", "error", "-count_frames", "-show_programs", "-of", "flat",
                                   (k / "o.ts").string()});
    ASSERT_EQ(probe.cikis_kodu, 0) << probe.hata;
    const std::string& c = probe.cikti;
    auto alan = [&](const std::string& ad) {
        std::smatch m;
        std::regex re(ad + "=\"?([^\"\\n]*)\"?");
        return std::regex_search(c, m, re) ? m[1].str() : std::string("?");
    };
    EXPECT_EQ(alan("programs.program.0.pmt_pid"), "4096");
    EXPECT_EQ(alan("programs.program.0.pcr_pid"), "256");
    EXPECT_EQ(alan("programs.program.0.streams.stream.0.codec_name"), "h264");
    EXPECT_EQ(alan("programs.program.0.streams.stream.0.id"), "0x100");
    EXPECT_EQ(alan("programs.program.0.streams.stream.0.nb_read_frames"), std::to_string(kare));
    EXPECT_EQ(alan("programs.program.0.streams.stream.1.codec_name"), "aac");
    EXPECT_EQ(alan("programs.program.0.streams.stream.1.id"), "0x101");
    EXPECT_EQ(alan("programs.program.0.streams.stream.1.sample_rate"), "48000");
    EXPECT_EQ(alan("programs.program.0.streams.stream.1.channels"), "2");
    EXPECT_EQ(alan("programs.program.0.streams.stream.1.nb_read_frames"), std::to_string(ses));
    EXPECT_EQ(kare, 90);

    auto cozum = sinama::calistir({"ffmpeg", "-v", "error", "-i", (k / "o.ts").string(), "-f", "null", "-"});
    EXPECT_EQ(cozum.cikis_kodu, 0);
    EXPECT_EQ(cozum.hata, "");
    EXPECT_EQ(cozum.cikti, "");
}

}  // namespace
