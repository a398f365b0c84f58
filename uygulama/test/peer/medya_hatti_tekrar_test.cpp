// The replay history of the media line with real segment files: while a recording runs, an instant
// replay gets playable H.264 copies, a clip through the clip writer becomes an MP4 with the
// programme sound, and switching replay off removes the private folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/hat/medya_hatti.h"
#include "uygulama/src/canli/tekrar.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<fs::path> tekrar_klasorleri(const fs::path& kok) {
    std::vector<fs::path> v;
    for (const auto& e : fs::directory_iterator(kok))
        if (e.path().filename().string().rfind("dirurora-ridodi-", 0) == 0) v.push_back(e.path());
    return v;
}

std::string ffprobe(const std::vector<std::string>& arg) {
    std::vector<std::string> a{sinama::arac_bul("ffprobe"), "-v", "error"};
    a.insert(a.end(), arg.begin(), arg.end());
    return sinama::calistir(a).cikti;
}

TEST(MedyaHattiTekrar, KayitSirasindaTekrarVeKlip) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    fs::create_directories(k / "run");
    sinama::OrtamDegistir ortam({{"HOME", k.yol().string()},
                                 {"XDG_CONFIG_HOME", std::nullopt},
                                 {"XDG_RUNTIME_DIR", (k / "run").string()}});
    auto h = hat::medya_hattini_baslat({});
    ASSERT_TRUE(h.tekrar_tamponunu_kur(true));
    hat::HatAyarlari a;
    a.test_tonu = 1;
    ASSERT_TRUE(h.kaydi_baslat(k / "k.mp4", false, {320, 180, 30, 600'000}, a, hat::HatSesSecimi::Yok));
    // About 4.5 s of recording, counted in frames written.
    bool yeterli = false;
    const auto son = std::chrono::steady_clock::now() + 30s;
    while (!yeterli && std::chrono::steady_clock::now() < son) {
        auto o = h.kayit_olayini_bekle(200ms);
        if (!o) continue;
        ASSERT_NE(o->tur, hat::KayitOlayi::Basarisiz) << o->mesaj;
        yeterli = o->tur == hat::KayitOlayi::Ilerleme && o->yazilan >= 135;
    }
    ASSERT_TRUE(yeterli);

    const auto klasorler = tekrar_klasorleri(k / "run");
    ASSERT_EQ(klasorler.size(), 1u);
    struct stat st{};
    ASSERT_EQ(::stat(klasorler[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Instant replay: the newest 2 s or more, as video-only H.264 copies in the folder.
    auto y = h.tekrar_yazicisini_iste(2, false, 2000ms);
    ASSERT_TRUE(y);
    ASSERT_FALSE(y->kopyalar.empty());
    EXPECT_TRUE(y->baslangiclar.empty());
    for (const auto& p : y->kopyalar) {
        EXPECT_EQ(p.parent_path(), klasorler[0]);
        EXPECT_EQ(p.filename().string().rfind("oynat-", 0), 0u) << p;
        EXPECT_EQ(ffprobe({"-show_entries", "stream=codec_name,width", "-of", "csv=p=0", p.string()}), "h264,320\n") << p;
    }

    // A clip through the clip writer: picture and the programme's test tone.
    tekrar::TekrarDurumu d;
    d.ayarlar = {true, 3, 100};
    d.kayit_suruyor = true;
    d.hat = hat::tekrar_istegi(h);
    ASSERT_TRUE(tekrar::klibi_kaydet(d)) << d.klip.hata;
    for (int i = 0; i < 500 && !d.klip.alicilar.empty(); ++i) {
        tekrar::klip_sonuclarini_al(d);
        std::this_thread::sleep_for(20ms);  // polled once per frame, as the request applier does
    }
    ASSERT_EQ(d.klip.hal, tekrar::KlipHali::Kaydedildi) << d.klip.hata;
    const std::string akis = ffprobe({"-show_entries", "stream=codec_name,sample_rate", "-of", "csv=p=0", d.klip.yol.string()});
    EXPECT_EQ(akis, "h264\naac,48000\n");
    const double sure = std::stod(ffprobe({"-show_entries", "format=duration", "-of", "csv=p=0", d.klip.yol.string()}));
    EXPECT_GE(sure, 2.5);
    EXPECT_LE(sure, 6.5);
    auto c = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", d.klip.yol.string(), "-f", "null", "-"});
    EXPECT_EQ(c.cikis_kodu, 0);
    EXPECT_EQ(c.hata, "");
    tekrar::is_parcaciklarina_katil(d);

    // Replay off: the folder goes with everything in it; later requests answer empty.
    ASSERT_TRUE(h.tekrar_tamponunu_kur(false));
    auto bos = h.tekrar_yazicisini_iste(2, false, 2000ms);
    ASSERT_TRUE(bos);
    EXPECT_TRUE(bos->kopyalar.empty());
    EXPECT_TRUE(tekrar_klasorleri(k / "run").empty());
    // On again: a new folder.
    ASSERT_TRUE(h.tekrar_tamponunu_kur(true));
    (void)h.tekrar_yazicisini_iste(1, false, 2000ms);
    const auto yeni = tekrar_klasorleri(k / "run");
    ASSERT_EQ(yeni.size(), 1u);
    EXPECT_NE(yeni[0], klasorler[0]);
    h.kapat();
    EXPECT_TRUE(tekrar_klasorleri(k / "run").empty());
}

}  // namespace
