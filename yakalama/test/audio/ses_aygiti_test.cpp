// The microphone and the headphone monitor against a private PulseAudio (scripts/ortam/audio.sh):
// a null sink "kulak" and sine sources at 660 Hz (default) and 880 Hz. The cases run in order and
// leave the server as they found it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "kare/ses_aygiti.h"
#include "ortak/saat.h"
#include "sinama/sinama.h"
#include "yakalama/izleme.h"
#include "yakalama/mikrofon.h"

namespace yakalama {
namespace {

using namespace std::chrono_literals;

void pactl(std::vector<std::string> argumanlar) {
    argumanlar.insert(argumanlar.begin(), "pactl");
    auto s = sinama::calistir(argumanlar, {}, 10);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
}

void sinusleri_yukle() {
    pactl({"load-module", "module-sine-source", "source_name=sinus_660", "frequency=660", "rate=48000"});
    pactl({"load-module", "module-sine-source", "source_name=sinus_880", "frequency=880", "rate=48000"});
    pactl({"set-default-source", "sinus_660"});
}

// Frequency of the left channel from its rising zero crossings.
double frekans(std::span<const float> o) {
    size_t gecis = 0;
    const size_t kare = o.size() / 2;
    for (size_t i = 1; i < kare; ++i)
        if (o[2 * (i - 1)] < 0 && o[2 * i] >= 0) ++gecis;
    return kare ? double(gecis) * 48'000.0 / double(kare) : 0;
}

// The frequency of the longest stretch of 10-ms blocks that carry sound (the monitor queue keeps
// 0.1 s, and a sine source hands over larger packets, so what reaches the sink comes in pieces);
// 0 when no stretch of at least 50 ms exists.
double parca_frekansi(std::span<const float> o) {
    const size_t blok = 960;
    size_t en_iyi_bas = 0, en_iyi_n = 0, bas = 0, n = 0;
    for (size_t b = 0; b + blok <= o.size(); b += blok) {
        float t = 0;
        for (size_t i = b; i < b + blok; ++i) t = std::max(t, std::fabs(o[i]));
        if (t > 0.3f) {
            if (n == 0) bas = b;
            n += blok;
            if (n > en_iyi_n) en_iyi_bas = bas, en_iyi_n = n;
        } else {
            n = 0;
        }
    }
    if (en_iyi_n < 5 * blok) return 0;
    return frekans(o.subspan(en_iyi_bas, en_iyi_n));
}

// Amplitude of the `hz` component of the left channel (Goertzel over the whole take).
double sol_ton_genligi(std::span<const float> o, double hz) {
    const size_t n = o.size() / 2;
    if (n == 0) return 0;
    const double c = 2 * std::cos(2 * M_PI * hz / 48'000.0);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double s0 = o[2 * i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 2 * std::sqrt(std::max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0)) / double(n);
}

float tepe(std::span<const float> o) {
    float t = 0;
    for (float v : o) t = std::max(t, std::fabs(v));
    return t;
}

// Samples a second against the packets' stamps, as a fraction of 96,000: the samples of every packet
// but the last over the time from the first stamp to the last, which is exactly the time those
// packets fill. None without two packets a stamp apart.
std::optional<double> damga_hizi(std::span<const uint64_t> zamanlar, std::span<const size_t> boyutlar) {
    if (zamanlar.size() < 2 || zamanlar.size() != boyutlar.size() || zamanlar.back() <= zamanlar.front())
        return std::nullopt;
    size_t ornek = 0;
    for (size_t i = 0; i + 1 < boyutlar.size(); ++i) ornek += boyutlar[i];
    return double(ornek) / (double(zamanlar.back() - zamanlar.front()) / 1e6) / 96'000.0;
}

// Collects what the microphone hands its receiver.
struct Toplayici {
    std::mutex m;
    std::condition_variable cv;
    std::vector<float> ornekler;
    std::vector<uint64_t> zamanlar;
    std::vector<size_t> boyutlar;
    // The level the microphone reported with each packet, beside the peak of that packet's samples.
    std::vector<std::pair<uint32_t, float>> seviyeler;
    std::optional<uint64_t> ilk_fark;
    // Packets whose stamped end (capture time plus length) lies after the moment they were handed
    // over: sound cannot have been captured in the future, so their stamps are wrong.
    std::vector<std::string> gelecekte;
    uint64_t cagri = 0;
    bool sayac_tutarli = true;
    std::shared_ptr<MikrofonDurumu> durum;

    SesAlici alici() {
        return std::make_shared<const std::function<void(const SesPaketi&)>>([this](const SesPaketi& p) {
            std::lock_guard k(m);
            ++cagri;
            if (durum) {
                // packets before the receiver was installed were counted too: the gap stays fixed
                const uint64_t fark = durum->paket_sayisi.load() - cagri;
                if (!ilk_fark) ilk_fark = fark;
                if (fark != *ilk_fark) sayac_tutarli = false;
                seviyeler.push_back({durum->seviye.load(), tepe(p.ornekler)});
            }
            const int64_t simdi = saat::simdi_us();
            const int64_t son = int64_t(p.yakalama_us) + int64_t(p.ornekler.size() / 2) * 1'000'000 / 48'000;
            if (son > simdi + 1'000 && gelecekte.size() < 10)
                gelecekte.push_back("packet " + std::to_string(cagri) + " ends " + std::to_string(son - simdi) +
                                    " µs ahead");
            ornekler.insert(ornekler.end(), p.ornekler.begin(), p.ornekler.end());
            zamanlar.push_back(p.yakalama_us);
            boyutlar.push_back(p.ornekler.size());
            cv.notify_all();
        });
    }
    // Waits until at least `n` samples arrived after the call (bounded).
    bool yeni_bekle(size_t n, std::chrono::seconds sinir = 5s) {
        std::unique_lock k(m);
        const size_t bas = ornekler.size();
        return cv.wait_for(k, sinir, [&] { return ornekler.size() >= bas + n; });
    }
    std::vector<float> son(size_t n) {
        std::lock_guard k(m);
        n = std::min(n, ornekler.size());
        return std::vector<float>(ornekler.end() - ptrdiff_t(n), ornekler.end());
    }
};

// Waits for the microphone's name slot to report something (bounded).
std::optional<std::string> ad_bekle(Mikrofon& m, std::chrono::milliseconds sinir) {
    const auto son = std::chrono::steady_clock::now() + sinir;
    while (std::chrono::steady_clock::now() < son) {
        if (auto a = m.ad_degisikligi_al()) return a;
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

// The rate the capture test reads from the stamps, on packets as the sound server hands them over:
// a long first packet and a short last one, or the other way round, still run at their true rate; a
// stretch missing between two stamps shows.
TEST(Mikrofon, DamgaHiziKurali) {
    constexpr uint64_t t0 = 5'000'000;
    // A packet's length in µs from its sample count.
    const auto us = [](size_t ornek) { return uint64_t(ornek / 2) * 1'000'000 / 48'000; };
    struct Durum {
        const char* ne;
        std::vector<size_t> boyutlar;
        uint64_t kayip_us;  // sound missing just before the last packet
        std::optional<double> hiz;
    };
    const Durum durumlar[] = {
        {"equal packets", {9'600, 9'600, 9'600, 9'600}, 0, 1.0},
        {"a long first packet, a frame last", {16'000, 4'800, 4'800, 4'800, 2}, 0, 1.0},
        {"a frame first, a long last packet", {2, 4'800, 4'800, 16'000}, 0, 1.0},
        {"0.2 s lost in 0.5 s", {16'000, 16'000, 16'000, 4'800}, 200'000, 0.5 / 0.7},
        {"one packet: no span", {9'600}, 0, std::nullopt},
    };
    for (const auto& d : durumlar) {
        std::vector<uint64_t> zamanlar;
        uint64_t t = t0;
        for (size_t i = 0; i < d.boyutlar.size(); ++i) {
            if (i + 1 == d.boyutlar.size()) t += d.kayip_us;
            zamanlar.push_back(t);
            t += us(d.boyutlar[i]);
        }
        const auto hiz = damga_hizi(zamanlar, d.boyutlar);
        ASSERT_EQ(hiz.has_value(), d.hiz.has_value()) << d.ne;
        if (hiz) {
            EXPECT_NEAR(*hiz, *d.hiz, 1e-4) << d.ne;
        }
    }
}

TEST(Mikrofon, SinusuYakalar) {
    Toplayici t;  // outlives the microphone, which may still call it
    const auto bas = std::chrono::steady_clock::now();
    auto m = mikrofonu_ac();
    ASSERT_TRUE(m) << m.hata();
    EXPECT_LT(std::chrono::steady_clock::now() - bas, 5s);
    EXPECT_EQ(m->ad(), "Sine source at 660 Hz");
    t.durum = m->durum();
    m->durum()->aliciyi_ayarla(t.alici());
    ASSERT_TRUE(t.yeni_bekle(96'000));
    m->durum()->aliciyi_ayarla(nullptr);
    const uint64_t cagri = t.cagri;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(t.cagri, cagri) << "a removed receiver is never called again";
    EXPECT_TRUE(t.sayac_tutarli) << "the receiver gets every packet";
    EXPECT_EQ(t.ornekler.size() % 2, 0u);
    for (size_t i = 1; i < t.zamanlar.size(); ++i) ASSERT_GT(t.zamanlar[i], t.zamanlar[i - 1]) << i;
    // From the first packet after the device opened: the sine source hands over its sound in large
    // bursts, before the server has sent any latency figure.
    EXPECT_TRUE(t.gelecekte.empty()) << ::testing::PrintToString(t.gelecekte);
    // 48 kHz stereo: the samples run at about 96,000 per second of their stamps; a stretch of sound
    // lost on the way leaves the stamps further apart than the samples between them fill.
    ASSERT_GT(double(t.zamanlar.back() - t.zamanlar.front()) / 1e6, 0.3);
    const auto hiz = damga_hizi(t.zamanlar, t.boyutlar);
    ASSERT_TRUE(hiz);
    EXPECT_NEAR(*hiz, 1.0, 0.15) << t.zamanlar.size() << " packets";
    EXPECT_NEAR(frekans(t.ornekler), 660, 15);
    // The sine's amplitude is 0.5; each packet's level is the peak of its own samples, which for a
    // packet cut to a frame or two lies far below it.
    EXPECT_NEAR(tepe(t.ornekler), 0.5, 0.03);
    for (const auto& [seviye, paket_tepesi] : t.seviyeler) EXPECT_NEAR(seviye, paket_tepesi * 1000, 1);
    EXPECT_GT(m->durum()->son_paket_ms.load(), 0u);
}

// Right after the input opens, the sine source hands over two seconds at once, and the server's
// latency figure may not have arrived yet. However soon the first fragments are taken, no stamp may
// put sound after the moment it was handed over (one run stamped the whole burst from "now" on,
// and every later packet stayed two seconds ahead). The stamps follow the running sample clock as long
// as it stays within 20 ms of the server's estimate, so a busy machine may see a fragment end up to
// that much ahead; the fault this guards against was seconds.
TEST(Mikrofon, AcilistakiDamgalarGelecekteOlmaz) {
    std::vector<std::string> gelecekte;
    for (int acilis = 0; acilis < 12 && gelecekte.empty(); ++acilis) {
        auto a = kare::ses_aygiti_ac(kare::SesYonu::Giris);
        ASSERT_TRUE(a) << a.hata();
        size_t alinan = 0;
        for (int tur = 0; tur < 200 && alinan < 96'000 * 3; ++tur) {
            ASSERT_TRUE(kare::bekle(**a, 50));
            ASSERT_TRUE(kare::yakalananlari_al(**a, [&](std::span<const float> o, uint64_t t) {
                const int64_t simdi = saat::simdi_us();
                const int64_t son = int64_t(t) + int64_t(o.size() / 2) * 1'000'000 / 48'000;
                if (son > simdi + 21'000)
                    gelecekte.push_back("opening " + std::to_string(acilis) + ", after " + std::to_string(alinan) +
                                        " samples: ends " + std::to_string(son - simdi) + " µs ahead");
                alinan += o.size();
            }));
        }
        EXPECT_GE(alinan, 96'000u * 3) << "opening " << acilis;
    }
    EXPECT_TRUE(gelecekte.empty()) << gelecekte.size() << " fragments, first: " << gelecekte.front();
}

TEST(Mikrofon, VarsayilanGirisiIzler) {
    Toplayici t;
    auto m = mikrofonu_ac();
    ASSERT_TRUE(m) << m.hata();
    m->durum()->aliciyi_ayarla(t.alici());
    ASSERT_TRUE(t.yeni_bekle(9'600));
    pactl({"set-default-source", "sinus_880"});
    EXPECT_EQ(ad_bekle(*m, 10s), "Sine source at 880 Hz");
    ASSERT_TRUE(t.yeni_bekle(48'000));
    EXPECT_NEAR(frekans(t.son(38'400)), 880, 20);

    // Only the monitor left: the name empties; re-opens are then tried every 3 s.
    pactl({"unload-module", "module-sine-source"});
    EXPECT_EQ(ad_bekle(*m, 10s), std::string());
    sinusleri_yukle();
    EXPECT_EQ(ad_bekle(*m, 15s), "Sine source at 660 Hz");
    ASSERT_TRUE(t.yeni_bekle(48'000)) << "capture resumes";
    EXPECT_NEAR(frekans(t.son(38'400)), 660, 20);
}

TEST(Mikrofon, AcilamayincaMetinler) {
    {
        ::setenv("PULSE_SERVER", "unix:/nonexistent/vavudevi-yok", 1);
        auto m = mikrofonu_ac();
        ::unsetenv("PULSE_SERVER");
        ASSERT_FALSE(m);
        EXPECT_TRUE(m.hata().starts_with("ses aygıtları okunamadı (0x")) << m.hata();
    }
    pactl({"unload-module", "module-sine-source"});
    pactl({"set-default-source", "kulak.monitor"});
    auto m = mikrofonu_ac();
    ASSERT_FALSE(m);
    EXPECT_TRUE(m.hata().starts_with("ses girişi bulunamadı (mikrofon takılı değil) (0x")) << m.hata();
    EXPECT_FALSE(kare::gizlilik_izni_kapali("microphone"));

    std::optional<Mikrofon> acik;
    std::optional<std::string> hata_metni;
    bool yeniden = true;
    mikrofonu_ac_kapat(acik, hata_metni, yeniden, true, false);
    EXPECT_FALSE(acik);
    ASSERT_TRUE(hata_metni);
    EXPECT_TRUE(hata_metni->starts_with("Mikrofon açılamadı: ses girişi bulunamadı")) << *hata_metni;
    sinusleri_yukle();
    mikrofonu_ac_kapat(acik, hata_metni, yeniden, true, true);  // skipped while recording
    EXPECT_FALSE(acik);
    mikrofonu_ac_kapat(acik, hata_metni, yeniden, true, false);
    EXPECT_TRUE(acik);
    EXPECT_FALSE(hata_metni);
    mikrofonu_ac_kapat(acik, hata_metni, yeniden, false, false);
    EXPECT_FALSE(acik);
    EXPECT_FALSE(yeniden);
}

// Records `sn` seconds of a sink's monitor as float stereo with parecord.
std::vector<float> dinle(const std::string& kaynak, double sn) {
    auto s = sinama::calistir({"timeout", "-s", "INT", std::to_string(sn), "parecord", "--latency-msec=20", "-d", kaynak,
                               "--raw", "--format=float32le", "--rate=48000", "--channels=2"},
                              {}, sn + 10);
    if (s.cikti.empty()) ADD_FAILURE() << "parecord: " << s.cikis_kodu << " " << s.hata;
    std::vector<float> o(s.cikti.size() / sizeof(float));
    std::memcpy(o.data(), s.cikti.data(), o.size() * sizeof(float));
    return o;
}

TEST(Kulaklik, MikrofonuDuyurur) {
    auto m = mikrofonu_ac();
    ASSERT_TRUE(m) << m.hata();
    auto kuyruk = std::make_shared<SesKuyrugu>();
    m->durum()->aliciyi_ayarla(std::make_shared<const std::function<void(const SesPaketi&)>>(
        [kuyruk](const SesPaketi& p) { kuyruk->ekle(p.ornekler); }));
    auto izleme = izlemeyi_baslat(kuyruk);
    ASSERT_TRUE(izleme) << izleme.hata();
    EXPECT_TRUE(kuyruk->acik());

    // A null sink renders far ahead (over a second), so a longer take is searched for the tone.
    auto duyulan = dinle("kulak.monitor", 3.0);
    ASSERT_GT(duyulan.size(), 96'000u);
    EXPECT_NEAR(parca_frekansi(duyulan), 660, 30);

    // Monitor off: the queue empties and stays empty; the thread plays silence and keeps running.
    kuyruk->etkinlestir(false);
    std::this_thread::sleep_for(1500ms);
    auto sessiz = dinle("kulak.monitor", 3.0);
    ASSERT_GT(sessiz.size(), 96'000u);
    EXPECT_LT(tepe(std::span<const float>(sessiz.data() + sessiz.size() - 48'000, 48'000)), 1e-4f);

    // A new default output: playback moves there within about a second.
    pactl({"load-module", "module-null-sink", "sink_name=kulak2"});
    pactl({"set-default-sink", "kulak2"});
    kuyruk->etkinlestir(true);
    std::this_thread::sleep_for(1200ms);
    auto tasinan = dinle("kulak2.monitor", 3.0);
    ASSERT_GT(tasinan.size(), 96'000u);
    // The new sink gets its audio in pieces as well, and a piece's edges spoil a zero-crossing
    // count: the microphone's 660 Hz must stand far above the other sine's 880 Hz instead.
    EXPECT_GT(tepe(tasinan), 0.3f);
    EXPECT_GT(sol_ton_genligi(tasinan, 660), 10 * sol_ton_genligi(tasinan, 880));
    pactl({"set-default-sink", "kulak"});

    std::optional<IzlemeCikisi> acik(std::move(*izleme));
    izlemeyi_durdur(*kuyruk, acik);
    EXPECT_FALSE(kuyruk->acik());
    EXPECT_EQ(kuyruk->boyut(), 0u);
}

// The notice carries the device's own text as it came: with no server, and with a server that has
// no output at all. The queue is switched off again.
TEST(Kulaklik, SunucuYokkenBildirim) {
    const auto dene = [](const std::string& durum) {
        const auto aygit = kare::ses_aygiti_ac(kare::SesYonu::Cikis);
        ASSERT_FALSE(aygit) << durum;
        auto kuyruk = std::make_shared<SesKuyrugu>();
        auto izleme = izlemeyi_baslat(kuyruk);
        ASSERT_FALSE(izleme) << durum;
        EXPECT_EQ(izleme.hata(), "❌ Kulaklık açılamadı: " + aygit.hata()) << durum;
        EXPECT_FALSE(kuyruk->acik()) << durum;
    };
    ::setenv("PULSE_SERVER", "unix:/nonexistent/vavudevi-yok", 1);
    dene("sunucu yok");
    EXPECT_TRUE(kare::ses_aygiti_ac(kare::SesYonu::Cikis).hata().starts_with("ses aygıtları okunamadı (0x"));
    ::unsetenv("PULSE_SERVER");

    pactl({"unload-module", "module-null-sink"});
    dene("çıkış yok");
    EXPECT_TRUE(kare::ses_aygiti_ac(kare::SesYonu::Cikis).hata().starts_with("ses çıkışı bulunamadı (0x"));
    pactl({"load-module", "module-null-sink", "sink_name=kulak"});
    pactl({"set-default-sink", "kulak"});
}

}  // namespace
}  // namespace yakalama
