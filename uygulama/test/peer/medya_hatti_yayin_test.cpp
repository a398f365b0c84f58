// The media line streams to nginx's RTMP module: the destination connects, the stream starts and
// the FLV that nginx records carries H.264 and AAC.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <thread>

#include "cikis/sistem/yayin_sinamasi.h"
#include "sinama/medya_olcumu.h"
#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "ortak/saat.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/canli/yayin_durumu.h"
#include "uygulama/src/hat/medya_hatti.h"
#include "uygulama/src/kabuk/kare/cikis_gorunumu.h"
#include "yayin/adres.h"

namespace {

using namespace std::chrono_literals;

template <class T>
std::optional<hat::YayinOlayi> olay_bekle(hat::HatTutamaci& h, std::chrono::seconds sure, std::vector<hat::YayinOlayi>* gorulen = nullptr) {
    const auto son = std::chrono::steady_clock::now() + sure;
    while (std::chrono::steady_clock::now() < son) {
        auto o = h.yayin_olayini_bekle(100ms);
        if (!o) continue;
        if (gorulen) gorulen->push_back(*o);
        if (std::holds_alternative<T>(o->deger)) return o;
        if (auto* e = std::get_if<hat::YayinOlayi::HataylaBitti>(&o->deger)) ADD_FAILURE() << e->mesaj;
    }
    return std::nullopt;
}

// What the headphones' thread takes from the monitor queue over `sure`, taking as it does (every
// 5 ms): the frames per second of it, their peak and the pitch of the left channel. `her_turda`
// runs at every take.
struct KuyruktanAlinan {
    double saniyede = 0;
    float tepe = 0;
    double hz = 0;
};

KuyruktanAlinan kuyruktan_al(yakalama::SesKuyrugu& kuyruk, std::chrono::milliseconds sure,
                             const std::function<void()>& her_turda = {}) {
    std::vector<float> sol, sag;
    kuyruk.ciftleri_al(1'000'000, sol, sag);  // what waited before
    KuyruktanAlinan o;
    size_t kare = 0, yukselen = 0;
    float onceki = 0;
    const auto bas = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - bas < sure) {
        std::this_thread::sleep_for(5ms);
        kuyruk.ciftleri_al(1'000'000, sol, sag);
        kare += sol.size();
        for (float v : sol) {
            o.tepe = std::max(o.tepe, std::fabs(v));
            yukselen += onceki < 0 && v >= 0;
            onceki = v;
        }
        if (her_turda) her_turda();
    }
    o.saniyede = double(kare) / std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    o.hz = kare ? double(yukselen) * 48'000.0 / double(kare) : 0;
    return o;
}

// The queue took the programme at real time: neither missing (silent headphones) nor twice (fed from
// two paths). Only the newest 0.1 s waits in the queue, so a loaded machine that takes late loses
// some: a little less than real time still counts.
::testing::AssertionResult gercek_zamanda(const KuyruktanAlinan& a) {
    const double oran = a.saniyede / 48'000.0;
    if (oran > 0.7 && oran < 1.15) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.saniyede << " frames a second";
}

TEST(MedyaHattiYayin, NginxeH264VeAac) {
    if (!sinama::nginx_rtmp_var()) GTEST_SKIP() << "nginx RTMP modülü yok";
    SINAMA_ARAC_GEREKLI("ffprobe");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());

    auto h = hat::medya_hattini_baslat({});
    hat::HatAyarlari a;
    a.test_tonu = 1;
    hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
    GondericiAyari g{"akis", *adres, std::nullopt, std::nullopt, std::nullopt, 7};
    ASSERT_TRUE(h.yayini_baslat({g}, {320, 180, 30, 800'000}, hat::HatSesSecimi::TestTonlu));
    std::vector<hat::YayinOlayi> gorulen;
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s, &gorulen));
    bool bagli = false;
    for (const auto& o : gorulen)
        if (auto* d = std::get_if<hat::YayinOlayi::HedefDurumu>(&o.deger))
            bagli |= d->hedef == 7 && std::holds_alternative<hat::BaglantiDurumu::Bagli>(d->durum.deger);
    EXPECT_TRUE(bagli);
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(h.yayini_durdur());
    auto bitti = olay_bekle<hat::YayinOlayi::Bitti>(h, 15s);
    ASSERT_TRUE(bitti);
    const auto& b = std::get<hat::YayinOlayi::Bitti>(bitti->deger);
    EXPECT_NEAR(static_cast<double>(b.kare), 90.0, 10.0);
    EXPECT_GT(b.bayt, 10'000u);
    h.kapat();
    nginx->durdur();

    const auto flv = nginx->kayit_dosyasi("akis");
    auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                               "stream=codec_name,sample_rate,channels,width,height", "-of", "default=nw=1",
                               flv.string()});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    EXPECT_NE(p.cikti.find("codec_name=h264"), std::string::npos) << p.cikti;
    EXPECT_NE(p.cikti.find("width=320"), std::string::npos) << p.cikti;
    EXPECT_NE(p.cikti.find("codec_name=aac"), std::string::npos) << p.cikti;
    EXPECT_NE(p.cikti.find("sample_rate=48000"), std::string::npos) << p.cikti;
    // It decodes from its first frame (pictures keep their tick times: no frame-rate conversion).
    auto d = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", flv.string(), "-fps_mode",
                               "passthrough", "-f", "null", "-"});
    EXPECT_EQ(d.cikis_kodu, 0) << d.hata;
    EXPECT_EQ(d.hata.find("rror while decoding"), std::string::npos) << d.hata;
    EXPECT_EQ(d.hata.find("Invalid data"), std::string::npos) << d.hata;
    // Pictures are stamped by the encoding's tick index: no two share a millisecond, late ticks or not.
    EXPECT_EQ(d.hata.find("non monotonically increasing dts"), std::string::npos) << d.hata;
}

TEST(MedyaHattiYayin, HicBaglanmayanHedefDuser) {
    const int kapi = sinama::bos_kapi();
    auto adres = yayin_adresini_coz("rtmp://127.0.0.1:" + std::to_string(kapi) + "/live");
    ASSERT_TRUE(adres.tamam());
    auto h = hat::medya_hattini_baslat({});
    GondericiAyari g{"akis", *adres, std::nullopt, std::nullopt, std::nullopt, 3};
    ASSERT_TRUE(h.yayini_baslat({g}, {320, 180, 30, 800'000}, hat::HatSesSecimi::Yok));
    const auto son = std::chrono::steady_clock::now() + 15s;
    std::optional<std::string> dustu, bitti;
    while (std::chrono::steady_clock::now() < son && !bitti) {
        auto o = h.yayin_olayini_bekle(100ms);
        if (!o) continue;
        if (auto* d = std::get_if<hat::YayinOlayi::HedefDurumu>(&o->deger))
            if (auto* x = std::get_if<hat::BaglantiDurumu::Dustu>(&d->durum.deger)) dustu = x->hata;
        if (auto* e = std::get_if<hat::YayinOlayi::HataylaBitti>(&o->deger)) bitti = e->mesaj;
    }
    ASSERT_TRUE(dustu);
    EXPECT_EQ(*dustu, "Sunucu bağlantıyı kabul etmedi: adresi ve kapıyı kontrol et");
    ASSERT_TRUE(bitti);
    EXPECT_EQ(*bitti, *dustu);
}

// A server that stops reading fills the socket buffers and then the sender's queue: the line lowers
// the running encoder's bit rate and says so. The rate is far above what 320×180 needs, so filler
// data fills the link quickly.
TEST(MedyaHattiYayin, DolanKuyrukBitHiziniDusurur) {
    SINAMA_NGINX_GEREKLI();
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    auto h = hat::medya_hattini_baslat({});
    constexpr uint32_t kBit = 40'000'000;
    GondericiAyari g{"tikali", *adres, std::nullopt, std::nullopt, std::nullopt, 4};
    ASSERT_TRUE(h.yayini_baslat({g}, {320, 180, 30, kBit}, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));
    nginx->dondur();
    auto o = olay_bekle<hat::YayinOlayi::BitHiziDegisti>(h, 30s);
    nginx->coz();
    ASSERT_TRUE(o);
    const auto& b = std::get<hat::YayinOlayi::BitHiziDegisti>(o->deger);
    EXPECT_EQ(b.kodlama, 0u);
    EXPECT_EQ(b.ayarlanan, kBit);
    EXPECT_LE(b.bit_hizi, kBit * 7 / 10);  // at least the 30 % cut
    EXPECT_GE(b.bit_hizi, kBit / 8);       // never below the floor
    ASSERT_TRUE(h.yayini_durdur());
    EXPECT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s));
}

// The server goes away two seconds into the stream and comes back 2.5 s later on the same port: the
// destination waits 1 s, then 2 s, and connects again; the stream starts again from a key frame with
// the configuration, so the new recording decodes from its first frame.
TEST(MedyaHattiYayin, SunucuGidipGelinceYenidenBaglanir) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffmpeg");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    auto h = hat::medya_hattini_baslat({});
    GondericiAyari g{"geri", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g}, {320, 180, 30, 600'000}, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));
    std::this_thread::sleep_for(2s);
    nginx->durdur();
    const auto ilk = nginx->kayit_dosyasi("geri");
    ASSERT_TRUE(std::filesystem::exists(ilk));
    std::filesystem::rename(ilk, nginx->kayit_klasoru() / "ilk.flv");

    std::vector<hat::YayinOlayi> gorulen;
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::YenidenBaglaniyor>(h, 15s, &gorulen));
    std::this_thread::sleep_for(2500ms);
    ASSERT_TRUE(nginx->yeniden_baslat());
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 20s, &gorulen));
    // The destination's states in order: connected again only after the first retry was announced.
    std::vector<std::string> durumlar;
    for (const auto& o : gorulen) {
        if (auto* d = std::get_if<hat::YayinOlayi::HedefDurumu>(&o.deger)) {
            EXPECT_EQ(d->hedef, 0u);
            if (auto* y = std::get_if<hat::BaglantiDurumu::YenidenBaglaniyor>(&d->durum.deger))
                durumlar.push_back("YenidenBaglaniyor(" + std::to_string(y->deneme) + ")");
            else if (std::holds_alternative<hat::BaglantiDurumu::Bagli>(d->durum.deger))
                durumlar.push_back("Bagli");
            else
                durumlar.push_back("?");
        } else if (auto* y = std::get_if<hat::YayinOlayi::YenidenBaglaniyor>(&o.deger)) {
            durumlar.push_back("yayin YenidenBaglaniyor(" + std::to_string(y->deneme) + ")");
        }
    }
    ASSERT_GE(durumlar.size(), 3u);
    EXPECT_EQ(durumlar.front(), "YenidenBaglaniyor(1)");
    EXPECT_EQ(durumlar[1], "yayin YenidenBaglaniyor(1)");
    EXPECT_EQ(durumlar.back(), "Bagli");
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(h.yayini_durdur());
    EXPECT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s));
    h.kapat();
    nginx->durdur();

    auto d = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", nginx->kayit_dosyasi("geri").string(),
                               "-fps_mode", "passthrough", "-f", "null", "-"});
    EXPECT_EQ(d.cikis_kodu, 0) << d.hata;
    EXPECT_EQ(d.hata, "");
    auto kareler = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0",
                                     "-show_entries", "frame=key_frame", "-of", "csv=p=0",
                                     nginx->kayit_dosyasi("geri").string()});
    ASSERT_EQ(kareler.cikis_kodu, 0) << kareler.hata;
    // It starts at a key frame, and goes on for more than a second.
    EXPECT_EQ(kareler.cikti.substr(0, 1), "1") << kareler.cikti.substr(0, 40);
    EXPECT_GT(std::count(kareler.cikti.begin(), kareler.cikti.end(), '\n'), 30) << kareler.cikti;
}

// One stream to two destinations at once: nginx over RTMP and srt-live-transmit listening with a
// passphrase over SRT. Both connect, and what the SRT listener wrote is an MPEG-TS with H.264 and
// AAC that ffmpeg decodes without a complaint.
TEST(MedyaHattiYayin, RtmpVeSifreliSrtBirlikte) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    const std::string parola = "hat-srt-parolasi-7";
    const int kapi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, parola), k / "o.ts", k / "hata.txt");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));
    auto rtmp = yayin_adresini_coz(nginx->adres());
    auto srt = yayin_adresini_coz("srt://127.0.0.1:" + std::to_string(kapi));
    ASSERT_TRUE(rtmp.tamam() && srt.tamam());

    auto h = hat::medya_hattini_baslat({});
    hat::HatAyarlari a;
    a.test_tonu = 1;
    hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
    GondericiAyari r{"ikili", *rtmp, std::nullopt, std::nullopt, std::nullopt, 0};
    GondericiAyari s{"", *srt, parola, std::nullopt, std::nullopt, 1};
    ASSERT_TRUE(h.yayini_baslat({r, s}, {320, 180, 30, 700'000}, hat::HatSesSecimi::TestTonlu));
    std::vector<hat::YayinOlayi> gorulen;
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s, &gorulen));
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(h.yayini_durdur());
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s, &gorulen));
    h.kapat();
    std::set<uint32_t> bagli;
    for (const auto& o : gorulen)
        if (auto* d = std::get_if<hat::YayinOlayi::HedefDurumu>(&o.deger))
            if (std::holds_alternative<hat::BaglantiDurumu::Bagli>(d->durum.deger)) bagli.insert(d->hedef);
    EXPECT_EQ(bagli, (std::set<uint32_t>{0, 1}));
    EXPECT_EQ(dinleyici.bitmesini_bekle(10), 0) << sinama::dosya_oku(k / "hata.txt");

    auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                               "stream=codec_name,width,sample_rate,channels", "-of", "csv=p=0", (k / "o.ts").string()});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    EXPECT_NE(p.cikti.find("h264,320"), std::string::npos) << p.cikti;
    EXPECT_NE(p.cikti.find("aac,48000,2"), std::string::npos) << p.cikti;
    auto d = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", (k / "o.ts").string(), "-f", "null", "-"});
    EXPECT_EQ(d.cikis_kodu, 0);
    EXPECT_EQ(d.hata, "");
    auto sayim = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-count_frames", "-select_streams",
                                   "v:0", "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0",
                                   (k / "o.ts").string()});
    EXPECT_NEAR(std::stod(sayim.cikti), 90.0, 12.0);
    nginx->durdur();
    EXPECT_TRUE(std::filesystem::exists(nginx->kayit_dosyasi("ikili")));
}

}  // namespace

namespace {

// The steps between consecutive video packets of `dosya`, in frames of `fps`, where more than one.
std::vector<std::string> goruntu_bosluklari(const std::filesystem::path& dosya, int fps) {
    const std::vector<double> pts = sinama::goruntu_paket_zamanlari(dosya);
    std::vector<std::string> bosluklar;
    for (size_t i = 1; i < pts.size(); ++i) {
        const double adim = (pts[i] - pts[i - 1]) * fps;
        if (adim > 1.5) bosluklar.push_back(std::to_string(pts[i - 1]) + " +" + std::to_string(adim));
    }
    if (pts.size() < 20) bosluklar.push_back("yalnız " + std::to_string(pts.size()) + " kare");
    return bosluklar;
}

}  // namespace

// Every fifth picture takes 130 ms to draw, longer than a frame lasts at 10 frames a second and well
// short of two, as a busy software GPU does now and then: the tick after it runs late but is not
// missed. With `yavas_her` 0 every picture is quick. The programme is mid grey.
class AraSiraYavasCizici : public hat::ProgramCizici {
public:
    explicit AraSiraYavasCizici(int yavas_her = 5) : yavas_her_(yavas_her) {}
    Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const hat::HatAyarlari&, uint32_t w,
                                                                 uint32_t h) override {
        if (yavas_her_ > 0 && ++sayi_ % yavas_her_ == 0) std::this_thread::sleep_for(130ms);
        auto k = kare::yeni_kodlayici_karesi(w, h);
        std::vector<uint8_t> bgra(size_t(w) * h * 4, 128);
        k->pikselleri_koy(std::move(bgra));
        return k;
    }

private:
    int yavas_her_;
    int sayi_ = 0;
};

// A picture drawn late still goes out at its own tick's time: the stream's timeline has no hole
// where no tick was missed, and the stream counts no frame as dropped.
TEST(MedyaHattiYayin, GecCizilenKareZamanindaGider) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    auto h = hat::medya_hattini_baslat({.cizici = std::make_unique<AraSiraYavasCizici>()});
    GondericiAyari g{"gec", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g}, {320, 180, 10, 600'000}, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(h.yayini_durdur());
    auto bitti = olay_bekle<hat::YayinOlayi::Bitti>(h, 15s);
    ASSERT_TRUE(bitti);
    h.kapat();
    nginx->durdur();
    EXPECT_EQ(std::get<hat::YayinOlayi::Bitti>(bitti->deger).atilan, 0u);
    const auto bosluklar = goruntu_bosluklari(nginx->kayit_dosyasi("gec"), 10);
    EXPECT_TRUE(bosluklar.empty()) << ::testing::PrintToString(bosluklar);
}

namespace {

// The recording's events up to and including the `sonlar`-th Bitti or Basarisiz, Ilerleme left out.
std::vector<hat::KayitOlayi> kayit_sonlarini_bekle(hat::HatTutamaci& h, size_t sonlar, std::chrono::seconds sure) {
    std::vector<hat::KayitOlayi> v;
    size_t biten = 0;
    const auto son = std::chrono::steady_clock::now() + sure;
    while (biten < sonlar && std::chrono::steady_clock::now() < son) {
        auto o = h.kayit_olayini_bekle(100ms);
        if (!o || o->tur == hat::KayitOlayi::Ilerleme) continue;
        biten += o->tur == hat::KayitOlayi::Bitti || o->tur == hat::KayitOlayi::Basarisiz;
        v.push_back(std::move(*o));
    }
    return v;
}

std::vector<uint32_t> turler(const std::vector<hat::KayitOlayi>& v) {
    std::vector<uint32_t> t;
    for (const auto& o : v) t.push_back(o.tur);
    return t;
}

// A line of quick pictures whose encoders open, and whose recorders finish, as slowly as a busy
// machine's 1080p ones do at worst: five frames of the 10 a second of `kKucuk`.
hat::HatTutamaci yavas_acilan_hat() {
    return hat::medya_hattini_baslat({.cizici = std::make_unique<AraSiraYavasCizici>(0),
                                      .kodlayici_oncesi = [] { std::this_thread::sleep_for(500ms); }});
}
const cikis::GoruntuAyari kKucuk{320, 180, 10, 600'000};

// A recording of `kKucuk` to `yol` begun on `h`, a second in.
void kaydi_baslatip_bekle(hat::HatTutamaci& h, const std::filesystem::path& yol) {
    ASSERT_TRUE(h.kaydi_baslat(yol, false, kKucuk, {}, hat::HatSesSecimi::Yok));
    auto basladi = h.kayit_olayini_bekle(10s);
    ASSERT_TRUE(basladi);
    ASSERT_EQ(basladi->tur, hat::KayitOlayi::Basladi) << basladi->mesaj;
    std::this_thread::sleep_for(1s);
}

// The recording stopped: it ended well, dropped no frame and its file has no hole.
void kayit_aksamadan_biter(hat::HatTutamaci& h, const std::filesystem::path& yol) {
    ASSERT_TRUE(h.kaydi_durdur());
    const auto olaylar = kayit_sonlarini_bekle(h, 1, 10s);
    ASSERT_EQ(turler(olaylar), std::vector<uint32_t>{hat::KayitOlayi::Bitti})
        << (olaylar.empty() ? "" : olaylar.back().mesaj);
    EXPECT_EQ(olaylar[0].atilan, 0u);
    const auto kayit_bosluklari = goruntu_bosluklari(yol, 10);
    EXPECT_TRUE(kayit_bosluklari.empty()) << ::testing::PrintToString(kayit_bosluklari);
}

}  // namespace

// Two recordings, the second started right after the first is stopped, while a stream runs: the
// stream's timeline has no hole where a recorder opened or finished and it drops no frame, the
// window hears each recording end before the next begins, and each file holds every frame it
// counted, without a hole, decodable from the first.
TEST(MedyaHattiYayin, KayitAcilipKapanirkenYayinAksamaz) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    sinama::GeciciKlasor klasor;
    const std::filesystem::path yollar[] = {klasor / "bir.mp4", klasor / "iki.mp4"};
    auto h = yavas_acilan_hat();
    GondericiAyari g{"kayitli", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g}, kKucuk, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));
    std::this_thread::sleep_for(1s);

    ASSERT_TRUE(h.kaydi_baslat(yollar[0], false, kKucuk, {}, hat::HatSesSecimi::Yok));
    auto basladi = h.kayit_olayini_bekle(10s);
    ASSERT_TRUE(basladi);
    ASSERT_EQ(basladi->tur, hat::KayitOlayi::Basladi) << basladi->mesaj;
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(h.kaydi_durdur());
    ASSERT_TRUE(h.kaydi_baslat(yollar[1], false, kKucuk, {}, hat::HatSesSecimi::Yok));
    auto olaylar = kayit_sonlarini_bekle(h, 1, 10s);
    auto ikinci = h.kayit_olayini_bekle(10s);
    ASSERT_TRUE(ikinci);
    olaylar.push_back(*ikinci);
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(h.kaydi_durdur());
    for (auto& o : kayit_sonlarini_bekle(h, 1, 10s)) olaylar.push_back(std::move(o));
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(h.yayini_durdur());
    auto bitti = olay_bekle<hat::YayinOlayi::Bitti>(h, 15s);
    ASSERT_TRUE(bitti);
    h.kapat();
    nginx->durdur();

    using O = hat::KayitOlayi;
    ASSERT_EQ(turler(olaylar), (std::vector<uint32_t>{O::Bitti, O::Basladi, O::Bitti}))
        << (olaylar.empty() ? "" : olaylar.back().mesaj);
    EXPECT_EQ(std::get<hat::YayinOlayi::Bitti>(bitti->deger).atilan, 0u);
    const auto bosluklar = goruntu_bosluklari(nginx->kayit_dosyasi("kayitli"), 10);
    EXPECT_TRUE(bosluklar.empty()) << ::testing::PrintToString(bosluklar);
    for (size_t i = 0; i < 2; ++i) {
        const O& son = olaylar[i * 2];
        EXPECT_EQ(son.atilan, 0u) << i;
        auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_frames",
                                   "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", yollar[i].string()});
        ASSERT_EQ(p.cikis_kodu, 0) << i << p.hata;
        EXPECT_EQ(std::stoul(p.cikti), son.yazilan) << i << p.cikti;
        EXPECT_EQ(p.hata, "") << i;
        const auto kayit_bosluklari = goruntu_bosluklari(yollar[i], 10);
        EXPECT_TRUE(kayit_bosluklari.empty()) << i << ::testing::PrintToString(kayit_bosluklari);
    }
}

// The headphones hear the programme while a stream runs alone (no microphone, no recording): the
// stream's sound feeds them. Once a recording runs beside it, the two offer the same programme and
// only one of them feeds: the headphones get the sound once, not every block twice.
TEST(MedyaHattiYayin, YalnizYayindaKulaklikProgramiDuyar) {
    SINAMA_NGINX_GEREKLI();
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    hat::HatBaslangici b;
    auto kuyruk = b.ortak_ses.kuyruk;
    kuyruk->etkinlestir(true);
    auto h = hat::medya_hattini_baslat(std::move(b));
    hat::HatAyarlari a;
    a.test_tonu = 1;
    hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
    // 30 a second: a tick's block (1,600 frames) is a third of the queue, so twice that would show.
    const cikis::GoruntuAyari goruntu{320, 180, 30, 600'000};
    GondericiAyari g{"kulaklik", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g}, goruntu, hat::HatSesSecimi::TestTonlu));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));

    auto al = [&](std::chrono::milliseconds sure) { return kuyruktan_al(*kuyruk, sure); };
    const KuyruktanAlinan yalniz = al(1500ms);
    EXPECT_GT(yalniz.saniyede, 24'000.0) << "the stream alone must feed the headphones";
    EXPECT_LT(yalniz.saniyede, 60'000.0);
    EXPECT_NEAR(yalniz.tepe, 0.5f, 0.05f) << "the programme's test tone";

    sinama::GeciciKlasor klasor;
    ASSERT_TRUE(h.kaydi_baslat(klasor / "k.mp4", false, goruntu, a, hat::HatSesSecimi::Yok));
    auto basladi = h.kayit_olayini_bekle(10s);
    ASSERT_TRUE(basladi);
    ASSERT_EQ(basladi->tur, hat::KayitOlayi::Basladi) << basladi->mesaj;
    const KuyruktanAlinan ikisi = al(1500ms);
    EXPECT_GT(ikisi.saniyede, 24'000.0);
    EXPECT_LT(ikisi.saniyede, 60'000.0) << "fed by the recording and the stream both";

    ASSERT_TRUE(h.kaydi_durdur());
    ASSERT_TRUE(h.yayini_durdur());
    EXPECT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s));
    h.kapat();
    nginx->durdur();
}

// A recording stopped, or the line quit, while its recorder is still opening beside a running
// stream: it fails as too short, without having begun, and leaves no file.
TEST(MedyaHattiYayin, AcilirkenDurdurulanKayitIzBirakmaz) {
    SINAMA_NGINX_GEREKLI();
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    for (const bool kapatarak : {false, true}) {
        SCOPED_TRACE(kapatarak ? "kapatarak" : "durdurarak");
        sinama::GeciciKlasor klasor;
        const auto yol = klasor / "kisa.mp4";
        auto h = yavas_acilan_hat();
            GondericiAyari g{"kisa", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
        ASSERT_TRUE(h.yayini_baslat({g}, kKucuk, hat::HatSesSecimi::Yok));
        ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));
        ASSERT_TRUE(h.kaydi_baslat(yol, false, kKucuk, {}, hat::HatSesSecimi::Yok));
        std::vector<hat::KayitOlayi> olaylar;
        if (kapatarak) {
            h.kapat();
            olaylar = h.kayit_olaylarini_al();
        } else {
            ASSERT_TRUE(h.kaydi_durdur());
            olaylar = kayit_sonlarini_bekle(h, 1, 10s);
        }
        ASSERT_EQ(olaylar.size(), 1u) << ::testing::PrintToString(turler(olaylar));
        EXPECT_EQ(olaylar[0].tur, hat::KayitOlayi::Basarisiz);
        EXPECT_EQ(olaylar[0].mesaj, "kayıt çok kısa sürdü, hiç kare yazılmadı");
        EXPECT_FALSE(std::filesystem::exists(yol));
        h.kapat();
    }
    nginx->durdur();
}

namespace {

// Armed by the recorder's opening (the line's hook before an encoder opens, on the opener's worker),
// the next picture fails to draw, once, while the recorder is still opening beside the stream.
std::atomic<bool> g_kayit_acilacak{false}, g_cizim_bozulacak{false};

class BirKezBozulanCizici : public AraSiraYavasCizici {
public:
    BirKezBozulanCizici() : AraSiraYavasCizici(0) {}
    Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const hat::HatAyarlari& a, uint32_t w,
                                                                 uint32_t h) override {
        if (g_cizim_bozulacak.exchange(false)) return hata(std::string("sınama: çizim hedefi yok"));
        return AraSiraYavasCizici::ciz(a, w, h);
    }
};

}  // namespace

// One picture fails while a recording's recorder opens beside a running stream: the recording
// ends with the failure's text and leaves no file, and the window's recording state, fed the
// line's events as the frame feeds them, agrees with the line all along: idle after the failure
// with nothing recording behind it, and the operator's next "Kaydı başlat" starts a recording that
// is shown and finished.
TEST(MedyaHattiYayin, AcilirkenKaresiBozulanKayitPencereyleUyusur) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    sinama::GeciciKlasor klasor;
    const auto ilk = klasor / "ilk.mp4", ikinci = klasor / "ikinci.mp4";
    auto h = hat::medya_hattini_baslat({.cizici = std::make_unique<BirKezBozulanCizici>(), .kodlayici_oncesi = [] {
                                            if (g_kayit_acilacak.exchange(false)) g_cizim_bozulacak = true;
                                            std::this_thread::sleep_for(500ms);
                                        }});
    GondericiAyari g{"bozuk", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g}, kKucuk, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));

    kayit::KayitDurumu pencere;
    const auto uygula = [&](const std::vector<hat::KayitOlayi>& v) {
        for (const auto& o : v) pencere.olayi_isle(o, std::chrono::steady_clock::now());
    };
    // "Kaydı başlat", as the applier does it.
    const auto baslat = [&](const std::filesystem::path& yol) {
        pencere.asama = kayit::Bekliyor{};
        pencere.dosya = yol;
        pencere.son.reset();
        return h.kaydi_baslat(yol, false, kKucuk, {}, hat::HatSesSecimi::Yok);
    };
    g_kayit_acilacak = true;
    ASSERT_TRUE(baslat(ilk));
    auto olaylar = kayit_sonlarini_bekle(h, 1, 10s);
    uygula(olaylar);
    ASSERT_EQ(turler(olaylar), std::vector<uint32_t>{hat::KayitOlayi::Basarisiz});
    EXPECT_EQ(olaylar[0].mesaj, "sınama: çizim hedefi yok");
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(pencere.asama));
    // Well after the recorder's opening has ended, the operator looks again: nothing records.
    std::this_thread::sleep_for(1500ms);
    olaylar = h.kayit_olaylarini_al();
    uygula(olaylar);
    EXPECT_TRUE(olaylar.empty()) << ::testing::PrintToString(turler(olaylar));
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(pencere.asama));
    EXPECT_FALSE(std::filesystem::exists(ilk));

    ASSERT_TRUE(baslat(ikinci));
    auto basladi = h.kayit_olayini_bekle(10s);
    ASSERT_TRUE(basladi);
    uygula({*basladi});
    ASSERT_TRUE(std::holds_alternative<kayit::Kayitta>(pencere.asama)) << basladi->tur;
    std::this_thread::sleep_for(1s);
    pencere.asama = kayit::Bitiriliyor{};
    ASSERT_TRUE(h.kaydi_durdur());
    olaylar = kayit_sonlarini_bekle(h, 1, 10s);
    uygula(olaylar);
    ASSERT_EQ(turler(olaylar), std::vector<uint32_t>{hat::KayitOlayi::Bitti})
        << (olaylar.empty() ? "" : olaylar.back().mesaj);
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(pencere.asama));
    ASSERT_TRUE(pencere.son && std::holds_alternative<kayit::SonKayit>(*pencere.son));
    EXPECT_EQ(std::get<kayit::SonKayit>(*pencere.son).yol, ikinci);
    ASSERT_TRUE(h.yayini_durdur());
    EXPECT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s));
    h.kapat();
    nginx->durdur();

    EXPECT_FALSE(std::filesystem::exists(ilk));
    auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_frames",
                               "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", ikinci.string()});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    EXPECT_EQ(std::stoul(p.cikti), olaylar[0].yazilan) << p.cikti;
}

// A stream started while a recording runs: its encoder opens beside the recording's ticks, so the
// recording drops no frame and has no hole, and the stream's own timeline has no gap after its
// first picture.
TEST(MedyaHattiYayin, YayinAcilirkenKayitAksamaz) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    sinama::GeciciKlasor klasor;
    const auto yol = klasor / "surekli.mp4";
    auto h = yavas_acilan_hat();
    kaydi_baslatip_bekle(h, yol);
    if (HasFatalFailure()) return;
    GondericiAyari g{"sonradan", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g}, kKucuk, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(h.yayini_durdur());
    auto yayin_bitti = olay_bekle<hat::YayinOlayi::Bitti>(h, 15s);
    ASSERT_TRUE(yayin_bitti);
    std::this_thread::sleep_for(1s);
    kayit_aksamadan_biter(h, yol);
    h.kapat();
    nginx->durdur();

    EXPECT_EQ(std::get<hat::YayinOlayi::Bitti>(yayin_bitti->deger).atilan, 0u);
    const auto yayin_bosluklari = goruntu_bosluklari(nginx->kayit_dosyasi("sonradan"), 10);
    EXPECT_TRUE(yayin_bosluklari.empty()) << ::testing::PrintToString(yayin_bosluklari);
}

// A stream stopped while a recording runs, once while its encoder is still opening and once while
// it runs: its encoders are finished beside the recording's ticks, so the recording drops no frame
// and has no hole; each stream still ends with its own Bitti, the first before the second begins.
TEST(MedyaHattiYayin, YayinBiterkenKayitAksamaz) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    sinama::GeciciKlasor klasor;
    const auto yol = klasor / "surekli.mp4";
    auto h = yavas_acilan_hat();
    kaydi_baslatip_bekle(h, yol);
    if (HasFatalFailure()) return;

    // Connected, its encoder opening on its worker for half a second: stopped now.
    GondericiAyari g{"acilirken", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g}, kKucuk, hat::HatSesSecimi::Yok));
    std::vector<hat::YayinOlayi> gorulen;
    bool bagli = false;
    for (const auto son = std::chrono::steady_clock::now() + 15s; !bagli && std::chrono::steady_clock::now() < son;)
        if (auto o = h.yayin_olayini_bekle(100ms)) {
            gorulen.push_back(*o);
            if (auto* d = std::get_if<hat::YayinOlayi::HedefDurumu>(&o->deger))
                bagli = std::holds_alternative<hat::BaglantiDurumu::Bagli>(d->durum.deger);
        }
    ASSERT_TRUE(bagli);
    ASSERT_TRUE(h.yayini_durdur());
    // Started again at once and stopped while it runs.
    GondericiAyari g2{"calisirken", *adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g2}, kKucuk, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s, &gorulen));
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(h.yayini_durdur());
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s, &gorulen));
    std::this_thread::sleep_for(1s);
    kayit_aksamadan_biter(h, yol);
    h.kapat();
    nginx->durdur();

    // The first stream's Bitti came before the second one's Basladi, and there were two.
    std::vector<std::string> sira;
    for (const auto& o : gorulen) {
        if (std::holds_alternative<hat::YayinOlayi::Basladi>(o.deger)) sira.push_back("basladi");
        if (std::holds_alternative<hat::YayinOlayi::Bitti>(o.deger)) sira.push_back("bitti");
    }
    EXPECT_EQ(sira, (std::vector<std::string>{"bitti", "basladi", "bitti"}));
    const auto yayin_bosluklari = goruntu_bosluklari(nginx->kayit_dosyasi("calisirken"), 10);
    EXPECT_TRUE(yayin_bosluklari.empty()) << ::testing::PrintToString(yayin_bosluklari);
}

namespace {

// The events of `h` until one of kind T for which `kosul` holds, each applied to the going-live
// state `durum` as the frame applies them; that event, or none after `sure`.
template <class T>
std::optional<hat::YayinOlayi> durumla_bekle(hat::HatTutamaci& h, yayin::YayinDurumu& durum, std::chrono::seconds sure,
                                             const std::function<bool(const T&)>& kosul = {}) {
    const auto son = std::chrono::steady_clock::now() + sure;
    while (std::chrono::steady_clock::now() < son) {
        auto o = h.yayin_olayini_bekle(100ms);
        if (!o) continue;
        yayin::olayi_isle(durum, *o, std::chrono::steady_clock::now());
        if (auto* e = std::get_if<hat::YayinOlayi::HataylaBitti>(&o->deger)) ADD_FAILURE() << e->mesaj;
        if (auto* t = std::get_if<T>(&o->deger); t && (!kosul || kosul(*t))) return o;
    }
    return std::nullopt;
}

// The going-live state of a stream to the one destination `kimlik` named `ad`, as the applier
// starts it.
yayin::YayinDurumu yayin_durumu(uint32_t kimlik, std::string ad) {
    yayin::YayinDurumu d;
    d.baglanmaya_basla();
    d.hedefleri_kur({{kimlik, std::move(ad)}});
    return d;
}

// The strip's weak-connection notice for `durum`, or none.
std::optional<std::string> ag_yavas(const yayin::YayinDurumu& durum) {
    HedefSecimi secim;
    secim.tur = HedefSecimi::Tur::Secilenler;
    const auto g = kare::yayin_bolumu_gorunumu(durum, secim, 1, {}, std::chrono::steady_clock::now());
    return g ? g->zayif_baglanti : std::nullopt;
}

// Twenty frames from the eleventh on refused by the stream encoder.
std::atomic<int> g_beslenen{0};
int yirmi_kareyi_reddet() {
    const int n = g_beslenen.fetch_add(1);
    return n >= 10 && n < 30 ? -EINVAL : 0;
}

}  // namespace

// Frames the stream encoder refuses are frames that did not go: the stream goes on, its totals count
// them while it runs (the strip's "kare gitmedi") and its summary says so.
TEST(MedyaHattiYayin, ReddedilenKarelerGitmediSayilir) {
    SINAMA_NGINX_GEREKLI();
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    auto h = hat::medya_hattini_baslat({.cizici = std::make_unique<AraSiraYavasCizici>(0)});
    g_beslenen = 0;
    cikis::sistem::yayin::sinamada_besleme_oncesi(&yirmi_kareyi_reddet);
    auto durum = yayin_durumu(5, "Kanal");
    GondericiAyari g{"ret", *adres, std::nullopt, std::nullopt, std::nullopt, 5};
    ASSERT_TRUE(h.yayini_baslat({g}, kKucuk, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(durumla_bekle<hat::YayinOlayi::Basladi>(h, durum, 15s));
    const auto toplam = durumla_bekle<hat::YayinOlayi::Toplamlar>(
        h, durum, 20s, [](const hat::YayinOlayi::Toplamlar& t) { return t.atilan >= 20; });
    EXPECT_TRUE(toplam);
    ASSERT_TRUE(std::holds_alternative<yayin::Yayinda>(durum.asama));
    EXPECT_GE(std::get<yayin::Yayinda>(durum.asama).atilan, 20u);
    durum.asama = yayin::Kapaniyor{};
    ASSERT_TRUE(h.yayini_durdur());
    const auto bitti = durumla_bekle<hat::YayinOlayi::Bitti>(h, durum, 15s);
    cikis::sistem::yayin::sinamada_besleme_oncesi(nullptr);
    ASSERT_TRUE(bitti);
    h.kapat();
    nginx->durdur();
    const auto& b = std::get<hat::YayinOlayi::Bitti>(bitti->deger);
    EXPECT_GE(b.atilan, 20u);
    EXPECT_GT(b.kare, 0u);
    ASSERT_TRUE(durum.ozet);
    EXPECT_NE(durum.ozet->find(" kare gitmedi"), std::string::npos) << *durum.ozet;
}

// A destination that stops reading lowers the rate, and the strip says "ağ yavaş"; when it goes
// away and comes back, its new encoder runs at the configured rate again and the notice goes with
// the reduction, by the time the stream is live again.
TEST(MedyaHattiYayin, YenidenBaglananHedefteAgYavasGider) {
    SINAMA_NGINX_GEREKLI();
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    auto h = hat::medya_hattini_baslat({});
    constexpr uint32_t kBit = 40'000'000;
    auto durum = yayin_durumu(4, "Tıkalı");
    GondericiAyari g{"tikali", *adres, std::nullopt, std::nullopt, std::nullopt, 4};
    ASSERT_TRUE(h.yayini_baslat({g}, {320, 180, 30, kBit}, hat::HatSesSecimi::Yok));
    ASSERT_TRUE(durumla_bekle<hat::YayinOlayi::Basladi>(h, durum, 15s));
    EXPECT_FALSE(ag_yavas(durum));

    nginx->dondur();
    const auto dusen = durumla_bekle<hat::YayinOlayi::BitHiziDegisti>(h, durum, 30s);
    nginx->coz();
    ASSERT_TRUE(dusen);
    const auto yavas = ag_yavas(durum);
    ASSERT_TRUE(yavas);
    EXPECT_TRUE(yavas->starts_with("ağ yavaş · kalite ")) << *yavas;

    // The server goes away and comes back on the same port.
    nginx->durdur();
    ASSERT_TRUE(durumla_bekle<hat::YayinOlayi::YenidenBaglaniyor>(h, durum, 15s));
    ASSERT_TRUE(nginx->yeniden_baslat());
    ASSERT_TRUE(durumla_bekle<hat::YayinOlayi::Basladi>(h, durum, 30s));
    ASSERT_TRUE(durum.uyarlama);
    EXPECT_EQ(*durum.uyarlama, (std::pair<uint32_t, uint32_t>{kBit, kBit}));
    EXPECT_FALSE(ag_yavas(durum)) << *ag_yavas(durum);

    ASSERT_TRUE(h.yayini_durdur());
    EXPECT_TRUE(durumla_bekle<hat::YayinOlayi::Bitti>(h, durum, 15s));
    h.kapat();
    nginx->durdur();
}

namespace {

// A vertical destination of the programme: 9:16, its own encoding slot.
GondericiAyari dikey_hedef(const YayinAdresi& adres, std::string anahtar, uint32_t kimlik) {
    return {std::move(anahtar), adres, std::nullopt, std::nullopt, GoruntuAyari{180, 320, 30, 400'000}, kimlik};
}

// The longest run of frames in the left channel quieter than a tone ever is twice in a row.
size_t en_uzun_sessizlik(const std::vector<float>& ornekler) {
    size_t en_uzun = 0, sure = 0;
    for (size_t i = 0; i < ornekler.size(); i += 2) {
        sure = std::fabs(ornekler[i]) < 1e-4f ? sure + 1 : 0;
        en_uzun = std::max(en_uzun, sure);
    }
    return en_uzun;
}

}  // namespace

// A stream to a vertical destination alone (no microphone, no recording): its encoding is the only
// one open, and it gives the headphones the programme at real time and the replay history its
// sound, so that a clip cut from it is heard. The microphone and a recording beside it still come
// first in the headphones, as they do beside the main encoding.
TEST(MedyaHattiYayin, YalnizDikeyHedefteKulaklikVeKlipProgramiDuyar) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    std::filesystem::create_directories(k / "run");
    sinama::OrtamDegistir ortam({{"HOME", k.yol().string()},
                                 {"XDG_CONFIG_HOME", std::nullopt},
                                 {"XDG_RUNTIME_DIR", (k / "run").string()}});
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());
    hat::HatBaslangici b;
    auto kuyruk = b.ortak_ses.kuyruk;
    auto mikrofon_izleme_ms = b.ortak_ses.son_mikrofon_izleme_ms;
    kuyruk->etkinlestir(true);
    auto h = hat::medya_hattini_baslat(std::move(b));
    ASSERT_TRUE(h.tekrar_tamponunu_kur(true));
    hat::HatAyarlari a;
    a.test_tonu = 1;
    hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
    const cikis::GoruntuAyari ana{320, 180, 30, 600'000};
    ASSERT_TRUE(h.yayini_baslat({dikey_hedef(*adres, "dikey", 3)}, ana, hat::HatSesSecimi::TestTonlu));
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s));

    const KuyruktanAlinan alinan = kuyruktan_al(*kuyruk, 3s);
    EXPECT_TRUE(gercek_zamanda(alinan));
    EXPECT_NEAR(alinan.tepe, 0.5f, 0.05f) << "the programme's test tone";
    EXPECT_NEAR(alinan.hz, 1000.0, 20.0);

    // While a microphone feeds the headphones, the stream leaves them to it, and takes over again
    // once the microphone has been quiet for a quarter of a second.
    auto mikrofon_yazdi = [&] { mikrofon_izleme_ms->store(uint64_t(saat::simdi_us() / 1000)); };
    mikrofon_yazdi();
    const KuyruktanAlinan mikrofonla = kuyruktan_al(*kuyruk, 600ms, mikrofon_yazdi);
    EXPECT_LT(mikrofonla.saniyede, 48'000.0 * 0.1) << mikrofonla.saniyede << " frames a second";
    std::this_thread::sleep_for(300ms);
    const KuyruktanAlinan sonra = kuyruktan_al(*kuyruk, 1s);
    EXPECT_TRUE(gercek_zamanda(sonra));

    // A clip of the last seconds, through the clip writer: its sound is the programme's tone.
    tekrar::TekrarDurumu d;
    d.ayarlar = {true, 3, 100};
    d.yayin_suruyor = true;
    d.hat = hat::tekrar_istegi(h);
    ASSERT_TRUE(tekrar::klibi_kaydet(d)) << d.klip.hata;
    for (int i = 0; i < 500 && !d.klip.alicilar.empty(); ++i) {
        tekrar::klip_sonuclarini_al(d);
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(d.klip.hal, tekrar::KlipHali::Kaydedildi) << d.klip.hata;
    tekrar::is_parcaciklarina_katil(d);

    // A recording beside it gives the headphones the programme itself: they hear it once.
    ASSERT_TRUE(h.kaydi_baslat(k / "k.mp4", false, ana, a, hat::HatSesSecimi::Yok));
    auto basladi = h.kayit_olayini_bekle(10s);
    ASSERT_TRUE(basladi);
    ASSERT_EQ(basladi->tur, hat::KayitOlayi::Basladi) << basladi->mesaj;
    const KuyruktanAlinan kayitla = kuyruktan_al(*kuyruk, 1500ms);
    EXPECT_TRUE(gercek_zamanda(kayitla));
    ASSERT_TRUE(h.kaydi_durdur());
    ASSERT_TRUE(h.yayini_durdur());
    EXPECT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s));
    h.kapat();
    nginx->durdur();

    const double sure = sinama::dosya_suresi(d.klip.yol);
    EXPECT_GE(sure, 2.5);
    const std::vector<int16_t> ses = sinama::ses_ornekleri(d.klip.yol);
    ASSERT_GE(ses.size(), size_t(2.5 * 48'000)) << "the clip has no sound";
    // The pitch away from the ends, where the sound encoder's start and padding leave a murmur.
    const auto orta = std::span<const int16_t>(ses).subspan(4'800, ses.size() - 9'600);
    EXPECT_NEAR(sinama::frekans(orta), 1000.0, 3.0);
    EXPECT_GT(sinama::ton_seviyesi_db(orta, 1000.0), -8.0);
    // Heard all through: every 10 ms of it carries the tone.
    size_t sessiz = 0, blok = 0;
    for (size_t i = 0; i + 480 <= ses.size(); i += 480, ++blok)
        sessiz += sinama::seviye_db(std::span<const int16_t>(ses).subspan(i, 480)) < -20.0;
    EXPECT_LE(sessiz, blok / 20) << sessiz << " of " << blok << " blocks silent";
    // What the destination received is the vertical picture, with its sound.
    const auto flv = nginx->kayit_dosyasi("dikey");
    EXPECT_EQ(sinama::akis_alani(flv, "v:0", "height"), "320");
    EXPECT_EQ(sinama::akis_alani(flv, "a:0", "codec_name"), "aac");
}

// A stream to the main format and a vertical destination: the main encoding feeds the headphones
// and the history, once. When its destination goes away, the vertical encoding takes over; when it
// comes back, the main one takes over again. Across both handovers the headphones get the programme
// at real time and the history keeps the tone without a hole.
TEST(MedyaHattiYayin, AnaHedefGidipGelinceKulaklikVeGecmisKesilmez) {
    SINAMA_NGINX_GEREKLI();
    std::string neden;
    auto ana = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(ana) << neden;
    auto dikey = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(dikey) << neden;
    auto ana_adres = yayin_adresini_coz(ana->adres());
    auto dikey_adres = yayin_adresini_coz(dikey->adres());
    ASSERT_TRUE(ana_adres.tamam() && dikey_adres.tamam());
    hat::HatBaslangici b;
    auto kuyruk = b.ortak_ses.kuyruk;
    auto gecmis = b.ortak_ses.gecmis;
    kuyruk->etkinlestir(true);
    auto h = hat::medya_hattini_baslat(std::move(b));
    ASSERT_TRUE(h.tekrar_tamponunu_kur(true));
    hat::HatAyarlari a;
    a.test_tonu = 1;
    hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
    GondericiAyari g{"ana", *ana_adres, std::nullopt, std::nullopt, std::nullopt, 0};
    ASSERT_TRUE(h.yayini_baslat({g, dikey_hedef(*dikey_adres, "dikey", 1)}, {320, 180, 30, 600'000},
                                hat::HatSesSecimi::TestTonlu));
    std::vector<hat::YayinOlayi> olaylar;
    ASSERT_TRUE(olay_bekle<hat::YayinOlayi::Basladi>(h, 15s, &olaylar));
    auto bagli = [&](uint32_t hedef) {
        size_t n = 0;
        for (const auto& o : olaylar)
            if (auto* d = std::get_if<hat::YayinOlayi::HedefDurumu>(&o.deger))
                n += d->hedef == hedef && std::holds_alternative<hat::BaglantiDurumu::Bagli>(d->durum.deger);
        return n;
    };
    auto olaylari_al = [&] {
        for (auto& o : h.yayin_olaylarini_al()) olaylar.push_back(std::move(o));
    };
    for (int i = 0; i < 300 && (bagli(0) == 0 || bagli(1) == 0); ++i) {
        std::this_thread::sleep_for(20ms);
        olaylari_al();
    }
    ASSERT_EQ(bagli(0), 1u);
    ASSERT_EQ(bagli(1), 1u);

    // Both encodings open: the programme once, not once per encoding.
    const KuyruktanAlinan ikisi = kuyruktan_al(*kuyruk, 1500ms, olaylari_al);
    EXPECT_TRUE(gercek_zamanda(ikisi));

    // The main destination goes away and comes back 2.5 s later (its second retry finds it).
    const int64_t bas_us = saat::simdi_us();
    bool geri_geldi = false;
    std::thread gidip_gelen([&] {
        ana->durdur();
        std::this_thread::sleep_for(2500ms);
        geri_geldi = ana->yeniden_baslat();
    });
    const KuyruktanAlinan devirler = kuyruktan_al(*kuyruk, 7s, olaylari_al);
    gidip_gelen.join();
    const int64_t son_us = saat::simdi_us();
    ASSERT_TRUE(geri_geldi);
    EXPECT_EQ(bagli(0), 2u) << "the main destination did not come back";
    EXPECT_EQ(bagli(1), 1u);
    EXPECT_TRUE(gercek_zamanda(devirler));
    EXPECT_NEAR(devirler.tepe, 0.5f, 0.05f);
    EXPECT_NEAR(devirler.hz, 1000.0, 20.0);

    // The history over the whole stretch: the tone, with no silent frames between the handovers.
    const auto sure_us = son_us - bas_us - 200'000;  // the newest tick may not be in yet
    const auto ornekler = gecmis->pencere_oku(bas_us, sure_us);
    ASSERT_TRUE(ornekler);
    ASSERT_EQ(ornekler->size(), size_t(sure_us * 48'000 / 1'000'000) * 2);
    EXPECT_LT(en_uzun_sessizlik(*ornekler), 3u);

    ASSERT_TRUE(h.yayini_durdur());
    EXPECT_TRUE(olay_bekle<hat::YayinOlayi::Bitti>(h, 15s));
    h.kapat();
}
