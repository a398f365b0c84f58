// Stopping a stream by clicks while one of its destinations is still connecting, as the program
// records: a library video with a moving bar on PROGRAM, recorded, streamed to nginx and to a TCP
// listener that never answers the handshake. The operator's two stop presses must not freeze the
// media line until the silent destination gives up: the recording is decoded and its picture keeps
// moving through the stop.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "sinama/medya_olcumu.h"
#include "sinama/nginx_rtmp.h"
#include "sinama/sessiz_kapi.h"
#include "uygulama/test/x11/anahtar_zinciri.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::Oturum;
using x11_fiksturu::OzelAnahtarZinciri;
using x11_fiksturu::seritte;

constexpr int kW = 64, kH = 36;  // the decoded pictures are compared this small

// Ten seconds of a white bar crossing black once a second: every picture differs from the last.
void hareketli_video(const fs::path& yol) {
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                     "color=c=black:s=320x180:r=30", "-f", "lavfi", "-i", "color=c=white:s=24x180:r=30",
                                     "-filter_complex", "[0][1]overlay=x='mod(t*320,320)':y=0:shortest=1", "-t", "10",
                                     "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", yol.string()},
                                    {}, 60);
    ASSERT_EQ(r.cikis_kodu, 0) << r.hata;
}

// The longest stretch, in seconds, over which the decoded picture (shown 30 times a second, a
// picture that lasts longer repeated) does not change.
double en_uzun_donma(const fs::path& dosya) {
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-i", dosya.string(), "-an",
                                     "-vf", "fps=30,scale=" + std::to_string(kW) + ":" + std::to_string(kH) + ",format=gray",
                                     "-f", "rawvideo", "-"},
                                    {}, 120);
    const size_t boy = size_t(kW) * kH;
    size_t en = 0, sure = 0;
    for (size_t i = boy; i + boy <= r.cikti.size(); i += boy) {
        int fark = 0;
        for (size_t j = 0; j < boy; ++j)
            fark = std::max(fark, std::abs(int(uint8_t(r.cikti[i + j])) - int(uint8_t(r.cikti[i - boy + j]))));
        sure = fark <= 8 ? sure + 1 : 0;
        en = std::max(en, sure);
    }
    return r.cikti.size() < 2 * boy ? 1e9 : double(en) / 30.0;
}

// The recording clock of the strip shows at least `sn` seconds.
bool kayit_suresi(Oturum& o, int sn) {
    const auto yeter = [&](const json& t) { return x11_fiksturu::kayit_saniyesi(t).value_or(0) >= sn; };
    return yeter(o.bekle(yeter, 90s));
}

TEST(YayinDurdurmaDisaridanTekBasina, BaglanmayanHedefVarkenDurdurmaKaydiDondurmaz) {
    SINAMA_NGINX_GEREKLI();
    for (const char* arac : {"ffmpeg", "ffprobe", "xdotool", "gnome-keyring-daemon", "dbus-daemon", "secret-tool"})
        if (sinama::arac_bul(arac).empty()) GTEST_SKIP() << arac << " yok";
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    sinama::SessizKapi sessiz(false);
    ASSERT_GT(sessiz.kapi(), 0);

    auto k = std::make_shared<sinama::GeciciKlasor>();
    OzelAnahtarZinciri zincir(*k);
    ASSERT_TRUE(zincir.hazir()) << sinama::dosya_oku(*k / "zincir.hata");
    ASSERT_TRUE(x11_fiksturu::anahtar_sakla("hedef-sinama-1", "canli-akis"));
    ASSERT_TRUE(x11_fiksturu::anahtar_sakla("hedef-sinama-2", "sessiz-akis"));
    const fs::path veri = *k / "veri/Vavudevi";
    fs::create_directories(veri / "varliklar");
    hareketli_video(veri / "varliklar/medya-1.mp4");
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\tmedya-1.mp4\tÇubuk\t1\n";
    std::ofstream(veri / "hedefler.tsv") << "vavudevi-hedefleri\t1\noturum\tsinama\nsonraki\t3\n"
                                         << "hedef\t1\trtmp\t1\t1\t" << nginx->adres() << "\tCanlı\n"
                                         << "hedef\t2\trtmp\t1\t1\trtmp://127.0.0.1:" << sessiz.kapi()
                                         << "/live\tSessiz\n"
                                         << "kalite\t1\t720p\nkalite\t2\t720p\n";
    const auto var = [&](const std::string& satir) {
        return sinama::dosya_oku(veri / "oturum.tsv").find(satir + "\n") != std::string::npos;
    };

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    ASSERT_TRUE(sinama::bekle([&] { return !x11_fiksturu::metinler(o.c.tanik(), "kaynak-karosu").empty(); }, 60s));
    // The video on PROGRAM: 1 opens it on preview, Enter cuts it.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(o.pencere)).c_str()), 0);
    ASSERT_TRUE(o.x.tikla(o.pencere, 680, 60));
    ASSERT_TRUE(o.x.tus("1"));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\tvideo:medya-1.mp4"); }, 30s));
    ASSERT_TRUE(o.x.tus("Return"));
    ASSERT_TRUE(sinama::bekle([&] { return var("program\tvideo:medya-1.mp4"); }, 30s));

    ASSERT_TRUE(o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA"); }))
        << o.c.gunluk();
    // Live once nginx took it; the silent destination is still in its handshake (10 s at most).
    ASSERT_TRUE(o.onaylayarak("Yayını başlat", "Yine de yayınla", [](const json& j) { return seritte(j, "YAYINDA"); }))
        << o.c.gunluk();
    const int durdurma_ani = x11_fiksturu::kayit_saniyesi(o.c.tanik()).value_or(0) + 1;
    ASSERT_TRUE(kayit_suresi(o, durdurma_ani)) << o.c.gunluk();
    json t = o.tikla_bekle("Yayını bitir", [](const json& j) { return seritte(j, "Emin misin? Bitir") != nullptr; });
    ASSERT_NE(seritte(t, "Emin misin? Bitir"), nullptr) << o.c.gunluk();
    t = o.tikla_bekle("Emin misin? Bitir", [](const json& j) { return seritte(j, "Yayını başlat") != nullptr; });
    ASSERT_NE(seritte(t, "Yayını başlat"), nullptr) << o.c.gunluk();
    ASSERT_TRUE(kayit_suresi(o, durdurma_ani + 8)) << o.c.gunluk();
    t = o.tikla_bekle("Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; });
    ASSERT_NE(seritte(t, "Kaydı başlat"), nullptr) << o.c.gunluk();

    // The stop came while the silent destination was still connecting: it never dropped on its own.
    const std::string gunluk = o.c.gunluk();
    EXPECT_EQ(gunluk.find("düştü"), std::string::npos) << gunluk;
    std::vector<fs::path> mp4;
    for (const auto& e : fs::recursive_directory_iterator(k->yol()))
        if (e.path().extension() == ".mp4" && e.path().parent_path().filename() != "varliklar") mp4.push_back(e.path());
    ASSERT_EQ(mp4.size(), 1u) << gunluk;
    const auto zamanlar = sinama::goruntu_paket_zamanlari(mp4[0]);
    ASSERT_FALSE(zamanlar.empty()) << gunluk;
    // The recording went on well past the stop.
    EXPECT_GT(zamanlar.back(), durdurma_ani + 5.0);
    double en_uzun_kare = 0, nerede = 0;
    // From the second second on: the first one's warm-up is the machine's, not the stop's.
    for (size_t i = 1; i < zamanlar.size(); ++i)
        if (zamanlar[i - 1] >= 1.5 && zamanlar[i] - zamanlar[i - 1] > en_uzun_kare) {
            en_uzun_kare = zamanlar[i] - zamanlar[i - 1];
            nerede = zamanlar[i - 1];
        }
    // Waiting on the silent sender stood one frame for the rest of its handshake (seconds); the
    // bounds leave room for a busy machine, not for a wait.
    const double donma = en_uzun_donma(mp4[0]);
    std::printf("kayit %zu kare, %.2f sn; yayin %d. sn'de durduruldu; en uzun kare %.3f sn (%.2f sn'de), en uzun "
                "donma %.3f sn\n",
                zamanlar.size(), zamanlar.back(), durdurma_ani, en_uzun_kare, nerede, donma);
    EXPECT_LT(en_uzun_kare, 1.0) << gunluk;
    EXPECT_LT(donma, 1.0) << gunluk;
}

}  // namespace
