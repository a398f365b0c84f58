// The recording self-test with the phone input as its main source: the program listens, ffmpeg
// publishes (first with a wrong key, then with the right one) and the recording shows the bars.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <thread>

#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/test/saldirgan.h"

namespace {

using sinama::calistir;
using sinama::program_yolu;

using sinama::program_ortami;

// The recording self-test with the phone input on `kapi` under `kod`, on its own HOME in `k`.
std::unique_ptr<sinama::ArkaPlanSureci> telefonlu_kayit(const sinama::GeciciKlasor& k, const std::filesystem::path& kayit,
                                                        int sure, int kapi, const std::string& kod) {
    return std::make_unique<sinama::ArkaPlanSureci>(
        std::vector<std::string>{program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--sure=" + std::to_string(sure),
                                 "--kalite=720p", "--telefon=" + std::to_string(kapi) + ":" + kod},
        k / "p.out", k / "p.err", -1, program_ortami(k));
}

// The last picture of a 1280×720 recording holds the six bars the phone sent, each in its colour.
void son_karede_cubuklar(const std::filesystem::path& kayit) {
    auto kare = calistir({"ffmpeg", "-v", "error", "-sseof", "-0.5", "-i", kayit.string(), "-frames:v", "1", "-f",
                          "rawvideo", "-pix_fmt", "nv12", "-"},
                         {}, 60);
    ASSERT_EQ(kare.cikis_kodu, 0) << kare.hata;
    const uint32_t w = 1280, h = 720;
    ASSERT_EQ(kare.cikti.size(), size_t(w) * h * 3 / 2);
    for (int i = 0; i < 6; ++i) {
        const uint32_t x = w * uint32_t(2 * i + 1) / 12, y = h / 3;
        EXPECT_NEAR(uint8_t(kare.cikti[size_t(y) * w + x]), sinama::CUBUK_Y[i], 10) << "çubuk " << i;
        const size_t c = size_t(w) * h + size_t(y / 2) * w + (x & ~1u);
        EXPECT_NEAR(uint8_t(kare.cikti[c]), sinama::CUBUK_CB[i], 12) << "çubuk " << i;
        EXPECT_NEAR(uint8_t(kare.cikti[c + 1]), sinama::CUBUK_CR[i], 12) << "çubuk " << i;
    }
}

TEST(TelefonSinamasi, YayinlananCubuklarKaydaGirer) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto flv = k / "telefon.flv";
    std::string hata;
    ASSERT_TRUE(sinama::cubuklu_flv(flv, "1280x720", 30, 4.0, {"-profile:v", "high", "-bf", "2", "-g", "30"}, &hata))
        << hata;
    const int kapi = sinama::bos_kapi();
    const std::string kod = "k7mn2pq9rs";
    const auto kayit = k / "o.mp4";

    auto program = telefonlu_kayit(k, kayit, 10, kapi, kod);
    ASSERT_TRUE(sinama::dinleniyor_mu(kapi, 30)) << sinama::dosya_oku(k / "p.err");

    const std::string adres = "rtmp://127.0.0.1:" + std::to_string(kapi) + "/canli/";
    auto yanlis = calistir({"ffmpeg", "-v", "error", "-re", "-i", flv.string(), "-c", "copy", "-f", "flv",
                            adres + "K7MN2PQ9RS"},
                           {}, 30);
    EXPECT_NE(yanlis.cikis_kodu, 0);
    EXPECT_NE(yanlis.hata.find("NetStream.Publish.BadName"), std::string::npos) << yanlis.hata;
    auto dogru = calistir({"ffmpeg", "-v", "error", "-re", "-i", flv.string(), "-c", "copy", "-f", "flv", adres + kod},
                          {}, 30);
    EXPECT_EQ(dogru.cikis_kodu, 0) << dogru.hata;

    ASSERT_EQ(program->bitmesini_bekle(60), 0) << sinama::dosya_oku(k / "p.err");
    const std::string cikti = sinama::dosya_oku(k / "p.out");
    EXPECT_NE(cikti.find("KAYIT_SINAMASI telefon kapı=" + std::to_string(kapi) + "\n"), std::string::npos) << cikti;
    EXPECT_NE(cikti.find("KAYIT_SINAMASI bitti kare="), std::string::npos) << cikti;
    // The key never reaches the program's output.
    EXPECT_EQ(cikti.find(kod), std::string::npos);
    EXPECT_EQ(sinama::dosya_oku(k / "p.err").find(kod), std::string::npos);

    // The last picture of the recording: the phone's last frame, held by the slot.
    son_karede_cubuklar(kayit);
}

// The same while hosts without the key attack the input: eight that send the whole handshake at
// once and come back whenever closed, and one that floods commands and never reads. ffmpeg with
// the key gets in all the same and its bars are in the recording.
TEST(TelefonSinamasi, SaldiriAltindaCubuklarKaydaGirer) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto flv = k / "telefon.flv";
    std::string hata;
    ASSERT_TRUE(sinama::cubuklu_flv(flv, "1280x720", 30, 4.0, {"-g", "30"}, &hata)) << hata;
    const int kapi = sinama::bos_kapi();
    const std::string kod = "k7mn2pq9rs";
    const auto kayit = k / "o.mp4";
    auto program = telefonlu_kayit(k, kayit, 12, kapi, kod);
    ASSERT_TRUE(sinama::dinleniyor_mu(kapi, 30)) << sinama::dosya_oku(k / "p.err");
    {
        saldirgan::ElSikismaSeli sel(uint16_t(kapi), 8);
        saldirgan::OkumayanBaglanti okumayan(uint16_t(kapi));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        auto dogru = calistir({"ffmpeg", "-v", "error", "-re", "-i", flv.string(), "-c", "copy", "-f", "flv",
                               "rtmp://127.0.0.1:" + std::to_string(kapi) + "/canli/" + kod},
                              {}, 30);
        EXPECT_EQ(dogru.cikis_kodu, 0) << dogru.hata;
        EXPECT_GT(sel.baglanti.load(), 8u) << "the attackers were closed and came back";
    }
    ASSERT_EQ(program->bitmesini_bekle(60), 0) << sinama::dosya_oku(k / "p.err");

    son_karede_cubuklar(kayit);
    // The log counts the connections it closed, with the address they came from.
    std::string gunluk;
    for (const auto& g : std::filesystem::recursive_directory_iterator(k.yol()))
        if (g.path().filename() == "vavudevi.log") gunluk += sinama::dosya_oku(g.path());
    EXPECT_NE(gunluk.find("telefon bağlantısı kapandı"), std::string::npos) << gunluk.substr(0, 4000);
    EXPECT_NE(gunluk.find("en çok 127.0.0.1 ("), std::string::npos);
}

TEST(TelefonSinamasi, KapiKullanimdaIkiIleBiter) {
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi();
    sinama::ArkaPlanSureci dinleyen({"ffmpeg", "-v", "error", "-listen", "1", "-i",
                                     "rtmp://127.0.0.1:" + std::to_string(kapi) + "/a/b", "-f", "null", "-"},
                                    k / "f.out", k / "f.err");
    ASSERT_TRUE(sinama::dinleniyor_mu(kapi, 10));
    auto s = calistir({program_yolu(), "--kayit-sinamasi=" + (k / "x.mp4").string(), "--telefon=" + std::to_string(kapi) + ":abc"},
                      program_ortami(k), 60);
    EXPECT_EQ(s.cikis_kodu, 2);
    EXPECT_NE(s.hata.find("KAYIT_SINAMASI hata=" + std::to_string(kapi) + " kapısı açılamadı ("), std::string::npos)
        << s.hata;
}

}  // namespace
