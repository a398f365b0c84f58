// The video file source on small ffmpeg-made files (320×180, a 1 kHz tone at 44.1 kHz mono). Bounds
// are generous: these check behaviour, not speed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "sinama/nv12_rengi.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "yakalama/video.h"

namespace yakalama::video {
namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

std::string ornek(const sinama::GeciciKlasor& k, const std::string& ad, double sn, bool ses = true) {
    const std::string yol = (k / ad).string();
    std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                  "testsrc=size=320x180:rate=30:duration=" + std::to_string(sn)};
    if (ses) {
        a.insert(a.end(), {"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=44100:duration=" + std::to_string(sn),
                           "-ac", "1", "-c:a", "aac"});
    }
    a.insert(a.end(), {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-bf", "0", "-shortest", yol});
    auto s = sinama::calistir(a, {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

using sinama::bekle;

TEST(VideoOynatici, UcSaniyeOtuzKareSesiyle) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "klip.final.mp4", 3);
    const auto bas = Saat::now();
    auto v = videoyu_ac(yol, false);
    ASSERT_TRUE(v) << v.hata();
    EXPECT_EQ(v->ad, "klip.final");
    EXPECT_EQ(v->genislik, 320u);
    EXPECT_EQ(v->yukseklik, 180u);
    EXPECT_NEAR(v->kare_hizi, 30.0, 0.01);
    EXPECT_NEAR(double(v->oynatici->sure_us) / 1e6, 3.0, 0.1);
    ASSERT_TRUE(v->oynatici->ses_var);
    auto ses = v->oynatici->ses_tamponu();
    ASSERT_TRUE(ses);

    // Mid-way: the buffer holds 48 kHz stereo, left = right, the 1 kHz tone dominant.
    std::this_thread::sleep_for(1200ms);
    auto o = ses->oku(1, 9'600);
    size_t gecis = 0;
    float tepe = 0;
    for (size_t i = 0; i < o.size(); i += 2) {
        EXPECT_EQ(o[i], o[i + 1]);
        tepe = std::max(tepe, std::fabs(o[i]));
        if (i >= 2 && o[i - 2] < 0 && o[i] >= 0) ++gecis;
    }
    EXPECT_GT(tepe, 0.05f);
    EXPECT_NEAR(double(gecis) * 10.0, 1000.0, 50.0) << "zero crossings over 0.1 s";

    ASSERT_TRUE(bekle([&] { return v->oynatici->video_bitti(); }, 8s));
    const double sure = std::chrono::duration<double>(Saat::now() - bas).count();
    EXPECT_NEAR(double(v->oynatici->durum->teslim.load()), 90.0, 1.0);
    // Paced, not as fast as it decodes; a loaded machine may only make it later.
    EXPECT_GE(sure, 2.7);
    EXPECT_LE(sure, 8.0);
    EXPECT_EQ(v->yuva->teslim.load(), v->oynatici->durum->teslim.load());
    EXPECT_EQ(v->yuva->bicim_hatali.load(), 0u);
    auto a = v->yuva->kareyi_al();
    ASSERT_TRUE(a.kare) << "the last picture stays";
    EXPECT_EQ(a.kare->genislik, 320u);
    EXPECT_EQ(a.kare->baytlar.size(), 320u * 180u * 3 / 2);
}

// The player reuses the bytes of pictures the readers have let go: a picture a reader still holds
// keeps its own bytes however many newer ones the player makes meanwhile.
// Flat colour patches from files coded in BT.601 or BT.709, in video or full range, naming their
// matrix or not: the slot's picture, read as BT.709 as every output is tagged, shows the file's
// colours.
TEST(VideoOynatici, RenkYamalariKendiKodlamasindanBt709aGelir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    struct Durum {
        const char* ad;
        sinama::YamaliVideo v;
    } durumlar[] = {
        {"BT.601 etiketli", {320, 240, 25, 1, "bt601", false, true}},
        {"BT.601 tam aralık etiketli", {320, 240, 25, 1, "bt601", true, true}},
        {"BT.601 etiketsiz SD", {320, 240, 25, 1, "bt601", false, false}},
        {"BT.601 etiketli HD", {1280, 720, 25, 1, "bt601", false, true}},
        {"BT.709 etiketli SD", {320, 240, 25, 1, "bt709", false, true}},
        {"BT.709 etiketsiz HD", {1280, 720, 25, 1, "bt709", false, false}},
    };
    const auto& renkler = sinama::sinama_yamalari();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto yol = k / (std::string(d.ad) + ".mp4");
        std::string hata;
        ASSERT_TRUE(sinama::yamali_video(yol, d.v, &hata)) << hata;
        auto v = videoyu_ac(yol.string(), false);
        ASSERT_TRUE(v) << v.hata();
        ASSERT_TRUE(bekle([&] { return v->yuva->teslim.load() > 0; }, 10s));
        const auto kare = v->yuva->kareyi_al().kare;
        ASSERT_TRUE(kare);
        ASSERT_EQ(kare->genislik, uint32_t(d.v.genislik));
        for (uint32_t i = 0; i < renkler.size(); ++i) {
            const uint32_t x = kare->genislik * (2 * i + 1) / 8, y = kare->yukseklik / 2;
            const auto g = sinama::nv12_rengi(kare->baytlar, kare->genislik, kare->yukseklik, x, y);
            EXPECT_LE(sinama::renk_farki(g, renkler[i]), 3) << renkler[i] << " → " << g;
        }
    }
}

TEST(VideoOynatici, TutulanKareninBaytlariDegismez) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    auto v = videoyu_ac(ornek(k, "sayac.mp4", 2, false), false);
    ASSERT_TRUE(v) << v.hata();
    std::vector<std::pair<std::shared_ptr<const YakalamaKaresi>, std::vector<uint8_t>>> tutulan;
    uint64_t son_teslim = 0;
    const auto son = Saat::now() + 5s;
    while (tutulan.size() < 8 && Saat::now() < son) {
        const uint64_t t = v->yuva->teslim.load();
        if (t != son_teslim) {
            son_teslim = t;
            auto a = v->yuva->kareyi_al();
            if (a.kare && (tutulan.empty() || tutulan.back().first != a.kare))
                tutulan.emplace_back(a.kare, a.kare->baytlar);
        }
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(tutulan.size(), 8u);
    // Let the player make every picture left while all eight are held.
    ASSERT_TRUE(bekle([&] { return v->oynatici->video_bitti(); }, 8s));
    size_t farkli = 0;
    for (size_t i = 0; i < tutulan.size(); ++i) {
        EXPECT_EQ(tutulan[i].first->baytlar, tutulan[i].second) << i << ". tutulan kare değişti";
        if (i > 0 && tutulan[i].second != tutulan[i - 1].second) ++farkli;
    }
    EXPECT_GE(farkli, 6u) << "the test picture moves from frame to frame";
}

// Sound and pictures start together: when the first picture is put into the slot, the buffer's
// clock already points at the first sound sample (not a quarter second off, which is how early
// the sound is handed over).
TEST(VideoOynatici, IlkKaredeSaatIlkSesOrneginde) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "s.mp4", 1);
    auto o = dosyayi_oynat(yol, false);
    ASSERT_TRUE(o) << o.hata();
    ASSERT_TRUE((*o)->ses_var);
    const auto son = Saat::now() + 5s;
    while ((*o)->durum->teslim.load() == 0 && Saat::now() < son) std::this_thread::yield();
    const auto an = Saat::now();
    ASSERT_EQ((*o)->durum->teslim.load(), 1u);
    const auto konum = (*o)->ses->saat_konumu_oku(an);
    ASSERT_TRUE(konum) << "the first sound block comes before the first picture";
    EXPECT_EQ((*o)->ses->taban(), 0u);
    // Index 0 is the first sample; the margin is the poll's delay (up to 0.1 s), well below the
    // 24,000 samples of the hand-over lead.
    EXPECT_GE(*konum, -960);
    EXPECT_LE(*konum, 9'600) << *konum;
}

// File names need not be UTF-8; the display name is repaired rather than passed on as raw bytes.
TEST(VideoOynatici, GecersizUtf8AdOnarilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "ma\xe7.mp4", 0.3, false);
    auto v = videoyu_ac(yol, false);
    ASSERT_TRUE(v) << v.hata();
    EXPECT_EQ(v->ad, "ma\xEF\xBF\xBD");
}

TEST(VideoOynatici, YarimHizSessiz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "a.mp4", 1);
    const auto bas = Saat::now();
    auto o = oynaticiyi_baslat({{yol, 0}}, false, 0.5f);
    ASSERT_TRUE(o) << o.hata();
    EXPECT_FALSE((*o)->ses_var);
    EXPECT_FALSE((*o)->ses_tamponu());
    ASSERT_TRUE(bekle([&] { return (*o)->video_bitti(); }, 6s));
    EXPECT_NEAR(std::chrono::duration<double>(Saat::now() - bas).count(), 2.0, 0.3) << "twice as long";
    EXPECT_EQ((*o)->ses->son(), 0u) << "the buffer stays empty";
}

TEST(VideoOynatici, DonguBitmezKonumBasaDoner) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "d.mp4", 0.6);
    auto o = dosyayi_oynat(yol, true);
    ASSERT_TRUE(o) << o.hata();
    uint64_t en_cok = 0;
    bool basa_dondu = false;
    const auto son = Saat::now() + 1800ms;
    while (Saat::now() < son) {
        const uint64_t p = (*o)->durum->konum_ms.load();
        if (p + 200 < en_cok) basa_dondu = true;
        en_cok = std::max(en_cok, p);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(basa_dondu);
    EXPECT_FALSE((*o)->video_bitti());
    EXPECT_GT((*o)->durum->teslim.load(), 40u);
}

// A looping file deleted while it plays: the next opening fails, the player ends and says why; a
// player that ran out of its list or was never troubled has nothing to say.
TEST(VideoOynatici, DongudeSilinenDosyaNedeniniSoyler) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "silinecek.mp4", 0.5, false);
    auto o = dosyayi_oynat(yol, true);
    ASSERT_TRUE(o) << o.hata();
    EXPECT_FALSE((*o)->video_hatasi());
    std::filesystem::remove(yol);
    ASSERT_TRUE(bekle([&] { return (*o)->video_bitti(); }, 8s));
    const auto h = (*o)->video_hatasi();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->starts_with("dosya açılamadı")) << *h;

    const auto tek = ornek(k, "tek.mp4", 0.3, false);
    auto b = dosyayi_oynat(tek, false);
    ASSERT_TRUE(b) << b.hata();
    ASSERT_TRUE(bekle([&] { return (*b)->video_bitti(); }, 8s));
    EXPECT_FALSE((*b)->video_hatasi());
}

TEST(VideoOynatici, UcDosyaSiraylaSonKareKalir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    std::vector<OynatmaParcasi> liste;
    for (int i = 0; i < 3; ++i) liste.push_back({ornek(k, "p" + std::to_string(i) + ".mp4", 0.5), uint64_t(i)});
    const auto bas = Saat::now();
    auto o = tekrar_kaynagini_ac(liste, 1.0f);
    ASSERT_TRUE(o) << o.hata();
    EXPECT_EQ(o->ad, "Anlık tekrar");
    ASSERT_TRUE(bekle([&] { return o->oynatici->video_bitti(); }, 6s));
    EXPECT_NEAR(std::chrono::duration<double>(Saat::now() - bas).count(), 1.5, 0.4);
    EXPECT_NEAR(double(o->oynatici->durum->teslim.load()), 45.0, 2.0);
    EXPECT_TRUE(o->yuva->kareyi_al().kare);
}

TEST(VideoOynatici, BeklerkenBirakmaHizli) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "y.mp4", 1, false);
    auto o = oynaticiyi_baslat({{yol, 0}}, false, 0.003f);  // the second picture is 11 s away
    ASSERT_TRUE(o) << o.hata();
    ASSERT_TRUE(bekle([&] { return (*o)->durum->teslim.load() >= 1; }, 3s));
    const auto bas = Saat::now();
    o->reset();
    EXPECT_LT(Saat::now() - bas, 1s);
}

TEST(VideoOynatici, AcilamayanDosyalarHemen) {
    sinama::GeciciKlasor k;
    const auto metin = (k / "metin.mp4").string();
    std::ofstream(metin) << "bu bir video değil\n";
    const auto fifo = (k / "boru.mp4").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& yol : {(k / "yok.mp4").string(), metin, fifo}) {
        const auto bas = Saat::now();
        auto o = dosyayi_oynat(yol, false);
        ASSERT_FALSE(o) << yol;
        EXPECT_TRUE(o.hata().starts_with("video açılamadı: dosya açılamadı (desteklenmeyen biçim ya da bozuk dosya) (0x"))
            << o.hata();
        EXPECT_LT(Saat::now() - bas, 2s) << yol;
    }
    auto bos = oynaticiyi_baslat({}, false, 1.0f);
    ASSERT_FALSE(bos);
    EXPECT_EQ(bos.hata(), "video açılamadı: oynatılacak parça yok");
}

TEST(VideoOynatici, BaslamayanOynaticiZamanAsimi) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = ornek(k, "z.mp4", 1);
    // The bound shortened to nothing: the answer cannot come in time (unless this thread was held
    // up long enough for the player to open the file first; then try again).
    auto o = oynaticiyi_baslat({{yol, 0}}, true, 1.0f, 0ms);
    for (int i = 0; i < 5 && o; ++i) o = oynaticiyi_baslat({{yol, 0}}, true, 1.0f, 0ms);
    ASSERT_FALSE(o);
    EXPECT_EQ(o.hata(), "video açılamadı: oynatıcı 10 sn'de başlamadı");
    is_parcacigi::bekleyenlere_katil();
}

}  // namespace
}  // namespace yakalama::video
