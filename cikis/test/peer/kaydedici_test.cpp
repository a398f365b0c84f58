#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "cikis/kaydedici.h"
#include "cikis/kaydedici_sinamasi.h"
#include "ortak/is_parcacigi.h"
#include "ortak/is_parcacigi_sinamasi.h"
#include "ortak/saat.h"
#include "cikis/test/peer/sinama_yardimcisi.h"
#include "sinama/medya_olcumu.h"

namespace {

using namespace cikis_sinama;

// Records `kare` frames of 1280×720 at 30 fps (elapsed times i/30 s), with a tone when asked.
void kaydet(const std::filesystem::path& yol, int kare, bool sesli) {
    auto k = cikis::Kaydedici::ac(yol, {1280, 720, 30, 4'000'000}, sesli);
    ASSERT_TRUE(k.tamam()) << k.hata();
    auto ses = (*k)->ses();
    const int64_t bas = (*k)->baslangic_us();
    size_t ornek = 0;
    for (int i = 0; i < kare; ++i) {
        auto f = dort_renk(1280, 720, uint32_t(i));
        // Wait out the backlog so the test sees every frame.
        while ((*k)->yazilan_kare() + 15 < uint64_t(i)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        auto r = (*k)->kare_yaz(*f, uint64_t(i) / 30, uint32_t((uint64_t(i) % 30) * 1'000'000'000ull / 30));
        ASSERT_TRUE(r.tamam()) << r.hata();
        ASSERT_FALSE(*r);
        if (ses) {
            // Sound for this frame period, stamped on the recording's clock.
            const size_t hedef = size_t(i + 1) * 1600;
            while (ornek < hedef) {
                auto blok = ton(ornek, 480);
                ses->yaz(blok.data(), blok.size(), uint64_t(bas + int64_t(ornek) * 1'000'000 / 48000));
                ornek += 480;
            }
        }
    }
    auto b = (*k)->bitir();
    ASSERT_TRUE(b.tamam()) << b.hata();
}

TEST(Kaydedici, FfprobeKayitDenetimleri) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor d;
    const auto yol = d / "kayit.mp4";
    ASSERT_NO_FATAL_FAILURE(kaydet(yol, 150, true));

    auto v = satirlar(ffprobe(yol, {"-select_streams", "v:0", "-show_entries",
                                    "stream=codec_name,profile,pix_fmt,color_space,color_range,has_b_frames", "-of",
                                    "default=nw=1"}));
    std::string hepsi;
    for (auto& s : v) hepsi += s + "\n";
    for (const char* beklenen : {"codec_name=h264", "profile=High", "pix_fmt=yuv420p", "color_range=tv",
                                 "color_space=bt709", "has_b_frames=0"})
        EXPECT_NE(hepsi.find(beklenen), std::string::npos) << beklenen << "\n" << hepsi;

    auto a = satirlar(ffprobe(yol, {"-select_streams", "a:0", "-show_entries", "stream=codec_name,sample_rate,channels",
                                    "-of", "csv=p=0"}));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], "aac,48000,2");

    auto paketler = satirlar(ffprobe(yol, {"-select_streams", "v:0", "-show_entries", "packet=flags", "-of", "csv=p=0"}));
    ASSERT_EQ(paketler.size(), 150u);
    std::vector<size_t> anahtarlar;
    for (size_t i = 0; i < paketler.size(); ++i)
        if (paketler[i].find('K') != std::string::npos) anahtarlar.push_back(i);
    EXPECT_EQ(anahtarlar, (std::vector<size_t>{0, 60, 120}));
    // Frames written i/30 s apart keep exactly that spacing from the first one on: the sound's
    // encoder priming must not move the pictures after the first.
    const auto zamanlar = sinama::goruntu_paket_zamanlari(yol);
    ASSERT_EQ(zamanlar.size(), 150u);
    EXPECT_NEAR(zamanlar[0], 0.0, 1e-3);
    for (size_t i = 1; i < zamanlar.size(); ++i)
        EXPECT_NEAR(zamanlar[i] - zamanlar[i - 1], 1.0 / 30, 1e-3) << "kare " << i;

    auto c = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-f", "null", "-"}, {}, 60);
    EXPECT_EQ(c.cikis_kodu, 0);
    EXPECT_EQ(c.hata, "");
    EXPECT_GT(ton_orani(yol), 0.9);

    // The file is fragmented: its moov comes before the media and fragments follow.
    std::ifstream f(yol, std::ios::binary);
    std::string bas(200000, '\0');
    f.read(bas.data(), std::streamsize(bas.size()));
    EXPECT_NE(bas.find("moof"), std::string::npos);
}

TEST(Kaydedici, OlduruldugundeIlkKarelerCozulur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor d;
    const auto yol = d / "oldurulen.mp4";
    pid_t cocuk = fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        auto k = cikis::Kaydedici::ac(yol, {640, 360, 30, 2'000'000}, false);
        if (!k) _exit(3);
        for (int i = 0;; ++i) {
            auto f = dort_renk(640, 360, uint32_t(i));
            (void)(*k)->kare_yaz(*f, uint64_t(i) / 30, uint32_t((uint64_t(i) % 30) * 1'000'000'000ull / 30));
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    }
    // Killed at 5 s, mid-recording: no trailer ever written.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    kill(cocuk, SIGKILL);
    int durum = 0;
    waitpid(cocuk, &durum, 0);
    ASSERT_TRUE(WIFSIGNALED(durum));
    auto c = sinama::calistir(
        {sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-frames:v", "60", "-f", "null", "-"}, {}, 60);
    EXPECT_EQ(c.cikis_kodu, 0);
    EXPECT_EQ(c.hata, "");
    auto say = satirlar(ffprobe(yol, {"-select_streams", "v:0", "-count_frames", "-show_entries",
                                      "stream=nb_read_frames", "-of", "csv=p=0"}));
    ASSERT_FALSE(say.empty());
    EXPECT_GE(std::stoi(say[0]), 60);
}

TEST(Kaydedici, VarOlanYolVeSarkikBagDokunulmaz) {
    sinama::GeciciKlasor d;
    const auto var = d / "var.mp4";
    { std::ofstream(var) << "eski"; }
    const auto bag = d / "bag.mp4";
    std::filesystem::create_symlink(d / "yok-hedef.mp4", bag);
    for (const auto& yol : {var, bag}) {
        auto k = cikis::Kaydedici::ac(yol, {640, 360, 30, 1'000'000}, true);
        ASSERT_FALSE(k.tamam());
        EXPECT_EQ(k.hata(), "aynı adlı dosya zaten var");
    }
    std::ifstream f(var);
    std::string icerik;
    f >> icerik;
    EXPECT_EQ(icerik, "eski");
    EXPECT_TRUE(std::filesystem::is_symlink(bag));
    EXPECT_FALSE(std::filesystem::exists(d / "yok-hedef.mp4"));
}

TEST(Kaydedici, GecersizBoyutDosyaBirakmaz) {
    sinama::GeciciKlasor d;
    for (auto [w, h] : {std::pair{1279u, 720u}, std::pair{1280u, 1u}, std::pair{0u, 0u}}) {
        auto k = cikis::Kaydedici::ac(d / "x.mp4", {w, h, 30, 1'000'000}, false);
        ASSERT_FALSE(k.tamam());
        EXPECT_EQ(k.hata(), "bu kayıt ayarı bu makinede desteklenmiyor");
        EXPECT_FALSE(std::filesystem::exists(d / "x.mp4"));
    }
}

TEST(Kaydedici, IptalDosyayiSiler) {
    sinama::GeciciKlasor d;
    auto k = cikis::Kaydedici::ac(d / "iptal.mp4", {640, 360, 30, 1'000'000}, true);
    ASSERT_TRUE(k.tamam());
    auto f = dort_renk(640, 360, 0);
    ASSERT_TRUE((*k)->kare_yaz(*f, 0, 0).tamam());
    auto ses = (*k)->ses();
    (*k)->iptal_et();
    EXPECT_FALSE(std::filesystem::exists(d / "iptal.mp4"));
    auto blok = ton(0, 1024);
    ses->yaz(blok.data(), blok.size(), uint64_t(saat::simdi_us()));  // after the end: ignored
    EXPECT_EQ((*k)->bitir().hata(), "kayıt zaten kapandı");
}

}  // namespace

namespace {

TEST(Kaydedici, DortRenkCeyrekMerkezleri) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor d;
    const auto yol = d / "renk.mp4";
    {
        auto k = cikis::Kaydedici::ac(yol, {640, 360, 30, 2'000'000}, false);
        ASSERT_TRUE(k.tamam()) << k.hata();
        for (uint32_t i = 0; i < 10; ++i) {
            auto f = cikis_sinama::dort_renk(640, 360, i);
            ASSERT_TRUE((*k)->kare_yaz(*f, 0, i * 33'333'333u).tamam());
        }
        ASSERT_TRUE((*k)->bitir().tamam());
    }
    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-frames:v", "1", "-f",
                               "rawvideo", "-pix_fmt", "nv12", "-"},
                              {}, 60);
    ASSERT_EQ(s.cikti.size(), 640u * 360 * 3 / 2);
    const auto* p = reinterpret_cast<const uint8_t*>(s.cikti.data());
    struct Durum {
        const char* ad;
        int x, y;
        int Y, cb, cr;
    } durumlar[] = {
        {"kirmizi", 160, 90, 63, 102, 240},
        {"yesil", 480, 90, 173, 42, 26},
        {"mavi", 160, 270, 32, 240, 118},
        {"beyaz", 480, 270, 235, 128, 128},
    };
    for (const auto& c : durumlar) {
        const uint8_t* k = p + 640 * 360 + (c.y / 2) * 640 + (c.x / 2) * 2;
        EXPECT_NEAR(p[c.y * 640 + c.x], c.Y, 4) << c.ad;
        EXPECT_NEAR(k[0], c.cb, 4) << c.ad;
        EXPECT_NEAR(k[1], c.cr, 4) << c.ad;
    }
}

// Every way a frame can reach the recorder ends in the file, in order and in place: pixels of a
// shared frame (converted by the worker, once, for every user of the frame), NV12 given directly
// with no pixels (a picture passed through), and a frame with no shared owner (converted at once).
TEST(Kaydedici, HerKareTuruDosyayaSirasiylaGirer) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor d;
    const auto yol = d / "turler.mp4";
    const uint32_t w = 640, h = 360;
    const int sayi = 9;
    std::vector<kare::KodlayiciKaresiPtr> paylasilanlar;
    {
        auto k = cikis::Kaydedici::ac(yol, {w, h, 30, 2'000'000}, false);
        ASSERT_TRUE(k.tamam()) << k.hata();
        for (uint32_t i = 0; i < sayi; ++i) {
            // Frame i shows its index as the bar's place; the white quadrant dims on the NV12-only
            // frames and the red one on the unshared ones, so a frame in the wrong place shows.
            auto bgra = cikis_sinama::dort_renk_bgra(w, h, i);
            const uint32_t zaman = i * 33'333'333u;
            Sonuc<bool, std::string> r = false;
            if (i % 3 == 0) {
                auto f = kare::yeni_kodlayici_karesi(w, h);
                f->pikselleri_koy(std::move(bgra));
                r = (*k)->kare_yaz(*f, 0, zaman);
                paylasilanlar.push_back(f);
            } else if (i % 3 == 1) {
                for (uint32_t y = h / 2; y < h; ++y)
                    for (uint32_t x = w / 2; x < w; ++x)
                        for (int c = 0; c < 3; ++c) bgra[(size_t(y) * w + x) * 4 + c] = 128;
                auto kaynak = kare::yeni_kodlayici_karesi(w, h);
                kaynak->pikselleri_koy(std::move(bgra));
                auto f = kare::yeni_kodlayici_karesi(w, h);
                ASSERT_TRUE(f->nv12_koy(*kaynak->nv12_al(w, h)));
                r = (*k)->kare_yaz(*f, 0, zaman);
            } else {
                for (uint32_t y = 0; y < h / 2; ++y)
                    for (uint32_t x = 0; x < w / 2; ++x) bgra[(size_t(y) * w + x) * 4 + 2] = 0;
                kare::KodlayiciKaresi f(w, h);
                f.pikselleri_koy(std::move(bgra));
                r = (*k)->kare_yaz(f, 0, zaman);
            }
            ASSERT_TRUE(r.tamam()) << r.hata();
            EXPECT_FALSE(*r) << i;
        }
        ASSERT_TRUE((*k)->bitir().tamam());
    }
    // The worker's conversion stays with the frame: another user of it converts nothing again.
    for (auto& f : paylasilanlar) {
        EXPECT_EQ(f->donusum_sayisi(), 1u);
        ASSERT_TRUE(f->nv12_al(w, h));
        EXPECT_EQ(f->donusum_sayisi(), 1u);
    }

    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-f", "rawvideo",
                               "-pix_fmt", "nv12", "-"},
                              {}, 60);
    const size_t kare_boyu = size_t(w) * h * 3 / 2;
    ASSERT_EQ(s.cikti.size(), kare_boyu * sayi);
    for (int i = 0; i < sayi; ++i) {
        const auto* p = reinterpret_cast<const uint8_t*>(s.cikti.data()) + size_t(i) * kare_boyu;
        const int kirmizi = i % 3 == 2 ? 16 : 63, beyaz = i % 3 == 1 ? 126 : 235;
        EXPECT_NEAR(p[90 * w + 160], kirmizi, 4) << "kare " << i;
        EXPECT_NEAR(p[270 * w + 480], beyaz, 4) << "kare " << i;
        EXPECT_NEAR(p[90 * w + 480], 173, 4) << "kare " << i;
        // The bar of frame i starts at column w - 8i (wrapping), rows 0 to h/8.
        const uint32_t cubuk = (w - (uint32_t(i) * 8) % w) % w + 8;
        EXPECT_NEAR(p[10 * w + cubuk], 126, 6) << "kare " << i;
    }
}


// Sound lands by its capture time counted from the start the recorder was given last: one opened
// ahead of its first frame and moved to that frame's moment keeps sound and picture together.
// A start left where it was opened would put the tone `kayma` late in the file.
TEST(Kaydedici, SesTasinanBaslangictanYerlesir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    struct Durum {
        const char* ad;
        int64_t kayma_us;  // how far the start moves past the opening
        int64_t ton_us;    // when the tone is captured, after the moved start
    };
    const Durum durumlar[] = {
        {"baslangic ileri alinir, ton ilk anda", 600'000, 0},
        {"baslangic ileri alinir, ton sonra", 600'000, 400'000},
        {"baslangic yerinde", 0, 200'000},
    };
    for (const auto& c : durumlar) {
        sinama::GeciciKlasor d;
        const auto yol = d / "tasinan.mp4";
        {
            auto k = cikis::Kaydedici::ac(yol, {640, 360, 30, 2'000'000}, true);
            ASSERT_TRUE(k.tamam()) << k.hata();
            const int64_t bas = (*k)->baslangic_us() + c.kayma_us;
            (*k)->baslangici_koy(bas);
            EXPECT_EQ((*k)->baslangic_us(), bas);
            auto ses = (*k)->ses();
            ASSERT_TRUE(ses);
            for (int i = 0; i < 45; ++i) {
                auto f = dort_renk(640, 360, uint32_t(i));
                while ((*k)->yazilan_kare() + 15 < uint64_t(i)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ASSERT_TRUE((*k)->kare_yaz(*f, 0, uint32_t(i) * 33'333'333u).tamam());
            }
            for (size_t ornek = 0; ornek < 48'000; ornek += 480) {
                auto blok = ton(ornek, 480);
                ses->yaz(blok.data(), blok.size(), uint64_t(bas + c.ton_us + int64_t(ornek) * 1'000'000 / 48000));
            }
            ASSERT_TRUE((*k)->bitir().tamam());
        }
        auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-map", "0:a:0",
                                   "-ac", "1", "-f", "f32le", "-"},
                                  {}, 60);
        const float* x = reinterpret_cast<const float*>(s.cikti.data());
        const size_t n = s.cikti.size() / 4;
        size_t ilk = 0;
        while (ilk < n && std::abs(x[ilk]) < 0.1f) ++ilk;
        ASSERT_LT(ilk, n) << c.ad;
        // Within two AAC frames of where it belongs (the encoder's priming and its ramp).
        EXPECT_NEAR(double(ilk) * 1e6 / 48000, double(c.ton_us), 45'000) << c.ad;
    }
}

}  // namespace

namespace {

// A writer thread that fails after `g_olum` pictures (none: it does not fail), as a failed
// allocation would end it.
std::atomic<int64_t> g_olum{-1};
void olumcul_kanca(uint64_t kodlanan) {
    if (int64_t(kodlanan) == g_olum.load()) throw std::runtime_error("sınama: yazıcı çöktü");
}

std::string g_coken;
void coken_kancasi(std::string_view ad, std::exception_ptr) { g_coken = ad; }

// How the recording's file is left after its writer failed (or did not): finished, abandoned, or
// let go of without either (its owner gone). What the writer wrote stays unless it is abandoned;
// a failed writer's text is the finish's result, and no frame is taken after it.
TEST(Kaydedici, YaziciCokunceYazilanKalir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    enum class Son { Bitir, Iptal, Birak };
    struct Durum {
        const char* ad;
        int64_t olum;
        Son son;
        int kare;  // frames in the file after the ending; -1: no file
    };
    const Durum durumlar[] = {
        {"cokmeden birakilir", -1, Son::Birak, 30},
        {"coker, bitirilir", 20, Son::Bitir, 20},
        {"coker, birakilir", 20, Son::Birak, 20},
        {"coker, iptal edilir", 20, Son::Iptal, -1},
    };
    const std::string metin = "kayıt kapatılamadı (sınama: yazıcı çöktü)";
    cikis::sinamada_kare_oncesi(&olumcul_kanca);
    auto onceki = is_parcacigi::hata_kancasi_koy(&coken_kancasi);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sinama::GeciciKlasor klasor;
        const auto yol = klasor / "coken.mp4";
        g_olum = d.olum;
        g_coken.clear();
        auto k = cikis::Kaydedici::ac(yol, {640, 360, 30, 2'000'000}, true);
        ASSERT_TRUE(k.tamam()) << k.hata();
        std::optional<std::string> kare_hatasi;
        // The worker's failure comes back at a frame after it; a writer that keeps writing takes 30.
        const auto sinir = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < (d.olum < 0 ? 30 : 90) && !kare_hatasi; ++i) {
            while ((*k)->yazilan_kare() + 15 < uint64_t(i) && std::chrono::steady_clock::now() < sinir)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            auto f = dort_renk(640, 360, uint32_t(i));
            auto r = (*k)->kare_yaz(*f, uint64_t(i) / 30, uint32_t((uint64_t(i) % 30) * 1'000'000'000ull / 30));
            if (!r) kare_hatasi = r.hata();
        }
        if (d.olum >= 0) {
            ASSERT_EQ(kare_hatasi, metin);
            auto f = dort_renk(640, 360, 0);
            auto sonraki = (*k)->kare_yaz(*f, 10, 0);
            ASSERT_FALSE(sonraki.tamam());
            EXPECT_EQ(sonraki.hata(), "kayıt kapandı");
        } else {
            ASSERT_FALSE(kare_hatasi) << *kare_hatasi;
        }
        switch (d.son) {
            case Son::Bitir: {
                auto b = (*k)->bitir();
                ASSERT_FALSE(b.tamam());
                EXPECT_EQ(b.hata(), metin);
                break;
            }
            case Son::Iptal:
                (*k)->iptal_et();
                break;
            case Son::Birak:
                k = Sonuc<std::unique_ptr<cikis::Kaydedici>, std::string>(std::unique_ptr<cikis::Kaydedici>());
                break;
        }
        // The failure went up to the thread's top, as any thread's failure does.
        EXPECT_EQ(g_coken, d.olum >= 0 ? "kayit-yazici" : "");
        if (d.kare < 0) {
            EXPECT_FALSE(std::filesystem::exists(yol));
            continue;
        }
        auto say = satirlar(ffprobe(yol, {"-select_streams", "v:0", "-count_frames", "-show_entries",
                                          "stream=nb_read_frames", "-of", "csv=p=0"}));
        ASSERT_EQ(say.size(), 1u);
        EXPECT_EQ(say[0], std::to_string(d.kare));
        auto c = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-f", "null", "-"},
                                  {}, 60);
        EXPECT_EQ(c.cikis_kodu, 0);
        EXPECT_EQ(c.hata, "");
    }
    is_parcacigi::hata_kancasi_koy(onceki);
    cikis::sinamada_kare_oncesi(nullptr);
}

// A recorder let go of before its first frame leaves nothing behind, as an abandoned one.
TEST(Kaydedici, KaresizBirakilanDosyaBirakmaz) {
    sinama::GeciciKlasor d;
    {
        auto k = cikis::Kaydedici::ac(d / "bos.mp4", {640, 360, 30, 1'000'000}, true);
        ASSERT_TRUE(k.tamam()) << k.hata();
    }
    EXPECT_FALSE(std::filesystem::exists(d / "bos.mp4"));
}

// A writer thread the system refuses fails the opening with the system's text and leaves no file.
TEST(Kaydedici, ReddedilenYaziciAcilmaz) {
    sinama::GeciciKlasor d;
    is_parcacigi::sinamada_reddet("kayit-yazici");
    auto k = cikis::Kaydedici::ac(d / "ret.mp4", {640, 360, 30, 1'000'000}, true);
    is_parcacigi::sinamada_reddet("kayit-yazici", 0);
    ASSERT_FALSE(k.tamam());
    EXPECT_EQ(k.hata(), std::system_category().message(EAGAIN));
    EXPECT_FALSE(std::filesystem::exists(d / "ret.mp4"));
}

}  // namespace
