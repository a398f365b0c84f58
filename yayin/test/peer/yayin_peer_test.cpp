// Publishing to real servers: the feeder (yayin-besle) drives the sender from an MP4 made by ffmpeg
// at test time into nginx-rtmp (recording everything) or ffmpeg/ffprobe listening as servers.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "sinama/nginx_rtmp.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

namespace fs = std::filesystem;

const std::string ANAHTAR = "gizli-akis-anahtari-7Qx";

std::string besleyici() { return (fs::path(sinama::program_yolu()).parent_path() / "yayin-besle").string(); }

struct Sayilar {
    std::string video_kodek, ses_kodek;
    long video = -1, ses = -1;
    std::string ses_hizi, kanal;
};

// ffprobe -count_frames of a file: codecs, decoded frame counts, sample rate and channels.
Sayilar say(const std::string& dosya) {
    auto r = sinama::calistir({"ffprobe", "-v", "error", "-count_frames", "-show_entries",
                               "stream=codec_type,codec_name,nb_read_frames,sample_rate,channels", "-of", "csv=p=0",
                               dosya});
    Sayilar s;
    std::istringstream satirlar(r.cikti);
    std::string satir;
    while (std::getline(satirlar, satir)) {
        std::vector<std::string> a;
        std::stringstream ss(satir);
        std::string p;
        while (std::getline(ss, p, ',')) a.push_back(p);
        if (a.size() >= 3 && a[1] == "video") {
            s.video_kodek = a[0];
            s.video = std::stol(a.back());
        } else if (a.size() >= 5 && a[1] == "audio") {
            s.ses_kodek = a[0];
            s.ses_hizi = a[2];
            s.kanal = a[3];
            s.ses = std::stol(a.back());
        }
    }
    return s;
}

class YayinSinamasi : public ::testing::Test {
protected:
    void SetUp() override {
        SINAMA_ARAC_GEREKLI("ffmpeg");
        SINAMA_ARAC_GEREKLI("ffprobe");
        ASSERT_TRUE(fs::exists(besleyici())) << besleyici();
        sinama::OrnekVideo o;
        o.genislik = 320;
        o.yukseklik = 240;
        o.fps = 10;
        o.saniye = 3;
        std::string h;
        ASSERT_TRUE(sinama::ornek_mp4(ornek_, o, &h)) << h;
        beklenen_ = say(ornek_.string());
        ASSERT_GT(beklenen_.video, 0);
        ASSERT_GT(beklenen_.ses, 0);
    }

    sinama::CocukSonucu besle(const std::string& adres, std::vector<std::string> ek = {}, double sure = 60) {
        std::vector<std::string> a = {besleyici(), ornek_.string(), adres};
        a.insert(a.end(), ek.begin(), ek.end());
        return sinama::calistir(a, {{"VAVUDEVI_SINAMA_ANAHTARI", ANAHTAR}}, sure);
    }

    // The feeder in the background, its output in files of the temporary folder.
    std::unique_ptr<sinama::ArkaPlanSureci> arka_planda_besle(const std::string& adres, const std::string& ad,
                                                              std::vector<std::string> ek = {}) {
        std::vector<std::string> a = {"env", "VAVUDEVI_SINAMA_ANAHTARI=" + ANAHTAR, besleyici(), ornek_.string(), adres};
        a.insert(a.end(), ek.begin(), ek.end());
        return std::make_unique<sinama::ArkaPlanSureci>(a, k_ / (ad + ".out"), k_ / (ad + ".err"));
    }

    bool satir_bekle(const std::string& ad, const std::string& metin, double sure_sn) {
        auto son = std::chrono::steady_clock::now() + std::chrono::duration<double>(sure_sn);
        while (std::chrono::steady_clock::now() < son) {
            if (sinama::dosya_oku(k_ / (ad + ".out")).find(metin) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    sinama::GeciciKlasor k_;
    fs::path ornek_ = k_ / "ornek.mp4";
    Sayilar beklenen_;
};

void anahtar_yok(const std::string& metin) { EXPECT_EQ(metin.find(ANAHTAR), std::string::npos) << metin; }

TEST_F(YayinSinamasi, NginxKaydiHerKareyiTutar) {
    SINAMA_NGINX_GEREKLI();
    sinama::NginxAyari ayar;
    ayar.kayit = true;
    std::string neden;
    auto n = sinama::NginxRtmp::baslat(ayar, &neden);
    ASSERT_TRUE(n) << neden;
    auto r = besle(n->adres());
    EXPECT_EQ(r.cikis_kodu, 0) << r.cikti << r.hata;
    EXPECT_EQ(r.cikti.find("BAGLANDI\n"), 0u) << r.cikti;
    EXPECT_EQ(r.cikti.find("HATA"), std::string::npos) << r.cikti;
    anahtar_yok(r.cikti + r.hata);
    n->durdur();

    const auto kayit = say(n->kayit_dosyasi(ANAHTAR).string());
    EXPECT_EQ(kayit.video_kodek, "h264");
    EXPECT_EQ(kayit.ses_kodek, "aac");
    EXPECT_EQ(kayit.ses_hizi, "48000");
    EXPECT_EQ(kayit.kanal, "2");
    EXPECT_EQ(kayit.video, beklenen_.video);
    EXPECT_EQ(kayit.ses, beklenen_.ses);

    const std::string erisim = n->erisim_gunlugu();
    EXPECT_NE(erisim.find("PUBLISH \"live\""), std::string::npos) << erisim;
    EXPECT_NE(erisim.find("\"FMLE/3.0 (compatible; Vavudevi)\""), std::string::npos) << erisim;
    // Our deleteStream arrives before the disconnect (nginx logs one of its own after a bare close).
    const std::string g = n->hata_gunlugu();
    const auto yayin = g.find("publish: name=");
    ASSERT_NE(yayin, std::string::npos) << g;
    const auto silme = g.find("deleteStream", yayin);
    const auto kopma = g.find("disconnect", yayin);
    ASSERT_NE(silme, std::string::npos) << g;
    EXPECT_LT(silme, kopma) << g;
}

TEST_F(YayinSinamasi, FfmpegSunucuAyniKareleriAlir) {
    const int kapi = sinama::bos_kapi();
    const auto cikti = (k_ / "o.flv").string();
    sinama::ArkaPlanSureci ffmpeg({"ffmpeg", "-v", "error", "-y", "-listen", "1", "-i",
                                   "rtmp://127.0.0.1:" + std::to_string(kapi) + "/app/" + ANAHTAR, "-c", "copy", cikti},
                                  k_ / "ffmpeg.out", k_ / "ffmpeg.err");
    ASSERT_TRUE(sinama::dinleniyor_mu(kapi, 10));
    auto r = besle("rtmp://127.0.0.1:" + std::to_string(kapi) + "/app");
    EXPECT_EQ(r.cikis_kodu, 0) << r.cikti << r.hata;
    anahtar_yok(r.cikti + r.hata);
    EXPECT_EQ(ffmpeg.bitmesini_bekle(20), 0) << sinama::dosya_oku(k_ / "ffmpeg.err");
    const auto alinan = say(cikti);
    EXPECT_EQ(alinan.video, beklenen_.video);
    EXPECT_EQ(alinan.ses, beklenen_.ses);
}

TEST_F(YayinSinamasi, FfprobeKodlayiciEtiketiniGorur) {
    const int kapi = sinama::bos_kapi();
    sinama::ArkaPlanSureci ffprobe({"ffprobe", "-v", "error", "-listen", "1", "-show_entries", "format_tags=encoder",
                                    "-of", "default=nw=1", "rtmp://127.0.0.1:" + std::to_string(kapi) + "/app/k"},
                                   k_ / "ffprobe.out", k_ / "ffprobe.err");
    ASSERT_TRUE(sinama::dinleniyor_mu(kapi, 10));
    // ffprobe leaves once it has read the stream's head: the sender then ends with an error.
    (void)besle("rtmp://127.0.0.1:" + std::to_string(kapi) + "/app");
    EXPECT_EQ(ffprobe.bitmesini_bekle(20), 0);
    EXPECT_NE(sinama::dosya_oku(k_ / "ffprobe.out").find("TAG:encoder=Vavudevi"), std::string::npos)
        << sinama::dosya_oku(k_ / "ffprobe.out") << sinama::dosya_oku(k_ / "ffprobe.err");
}

TEST_F(YayinSinamasi, BostaKalanYayinSunucudaKalir) {
    SINAMA_NGINX_GEREKLI();
    sinama::NginxAyari ayar;
    ayar.kayit = true;
    ayar.ping = "3s";
    ayar.ping_zaman_asimi = "2s";
    auto n = sinama::NginxRtmp::baslat(ayar);
    ASSERT_TRUE(n);
    // 12 s without a packet after the first second: nginx pings every 3 s and drops a silent client
    // after 2 s; the sender answers while idle.
    auto r = besle(n->adres(), {"--duraklat=1000:12000"}, 90);
    EXPECT_EQ(r.cikis_kodu, 0) << r.cikti << r.hata;
    n->durdur();
    const auto kayit = say(n->kayit_dosyasi(ANAHTAR).string());
    EXPECT_EQ(kayit.video, beklenen_.video);
    EXPECT_EQ(kayit.ses, beklenen_.ses);
}

TEST_F(YayinSinamasi, KullanilanAdaIkinciYayinciReddedilir) {
    SINAMA_NGINX_GEREKLI();
    auto n = sinama::NginxRtmp::baslat();
    ASSERT_TRUE(n);
    auto ilk = arka_planda_besle(n->adres(), "ilk", {"--duraklat=500:8000"});
    ASSERT_TRUE(satir_bekle("ilk", "BAGLANDI", 20));
    auto r = besle(n->adres());
    EXPECT_EQ(r.cikis_kodu, 1);
    EXPECT_EQ(r.cikti, "HATA Reddedildi(NetStream.Publish.BadName)\nBITTI gonderilen_bayt=" +
                           r.cikti.substr(r.cikti.find('=') + 1));
    anahtar_yok(r.cikti + r.hata);
}

TEST_F(YayinSinamasi, SunucuOlunceTekHata) {
    SINAMA_NGINX_GEREKLI();
    auto n = sinama::NginxRtmp::baslat();
    ASSERT_TRUE(n);
    auto b = arka_planda_besle(n->adres(), "b", {"--duraklat=500:20000"});
    ASSERT_TRUE(satir_bekle("b", "BAGLANDI", 20));
    n->oldur();
    EXPECT_EQ(b->bitmesini_bekle(40), 1);
    const std::string cikti = sinama::dosya_oku(k_ / "b.out");
    const auto ilk = cikti.find("HATA ");
    ASSERT_NE(ilk, std::string::npos) << cikti;
    EXPECT_EQ(cikti.find("HATA ", ilk + 1), std::string::npos) << cikti;
    EXPECT_TRUE(cikti.find("HATA Kapandi") != std::string::npos || cikti.find("HATA Io(") != std::string::npos)
        << cikti;
}

}  // namespace
