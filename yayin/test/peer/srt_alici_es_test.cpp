// Our SRT listener receiving from real callers: ffmpeg and srt-live-transmit (libsrt), with a
// stream id and a 20-letter passphrase, and each rejection as the caller sees it.
#include "yayin/srt_alici.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "ortak/is_parcacigi.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/test/srt_betik.h"

namespace {

using srt::Bayt;

// The listener loop on its own thread, collecting what it delivers and its events.
class SinamaDinleyicisi {
public:
    SinamaDinleyicisi(std::string kimlik, std::optional<std::string> parola) {
        kapi_ = sinama::bos_kapi(true);
        auto s = udp::UdpSoketi::dinle(uint16_t(kapi_), true);
        EXPECT_TRUE(s);
        soket_ = std::move(*s);
        EXPECT_TRUE(soket_.alma_suresi_koy(5));
        d_.ayar.beklenen_kimlik = std::move(kimlik);
        d_.ayar.parola = std::move(parola);
        srt_alici::kimlikleri_yenile(d_, 0);
        is_ = is_parcacigi::baslat("srt-girisi", [this] {
            while (!dur_) {
                auto partiler = srt_alici::gecis(d_, soket_);
                std::lock_guard k(kilit_);
                for (auto& p : partiler) {
                    alinan_.insert(alinan_.end(), p.teslim.begin(), p.teslim.end());
                    olaylar_.insert(olaylar_.end(), p.olaylar.begin(), p.olaylar.end());
                }
            }
        });
    }
    ~SinamaDinleyicisi() {
        dur_ = true;
        is_.katil();
    }
    int kapi() const { return kapi_; }
    Bayt alinan() {
        std::lock_guard k(kilit_);
        return alinan_;
    }
    std::vector<uint32_t> olaylar() {
        std::lock_guard k(kilit_);
        return olaylar_;
    }

private:
    int kapi_ = 0;
    udp::UdpSoketi soket_;
    srt_alici::Dinleyici d_;
    std::atomic<bool> dur_{false};
    std::mutex kilit_;
    Bayt alinan_;
    std::vector<uint32_t> olaylar_;
    is_parcacigi::IsParcacigi is_;
};

const std::string kParola = "abcdefghjkmnpqrstuvw";  // 20 letters of the input-code alphabet

void dosya_yap(const std::filesystem::path& yol, size_t paket) {
    std::string b(paket * 188, 0);
    for (size_t i = 0; i < b.size(); i += 188) b[i] = char(0x47);
    std::ofstream(yol, std::ios::binary).write(b.data(), std::streamsize(b.size()));
}

std::string arayan_adresi(int kapi, const std::string& kimlik, const std::string& parola) {
    std::string a = "srt://127.0.0.1:" + std::to_string(kapi) + "?latency=200";
    if (!kimlik.empty()) a += "&streamid=" + kimlik;
    if (!parola.empty()) a += "&passphrase=" + parola;
    return a;
}

sinama::CocukSonucu slt_gonder(const std::filesystem::path& dosya, const std::string& adres) {
    // Its standard input must be a pipe: it polls it.
    return sinama::calistir({"sh", "-c", "cat \"$2\" | \"$0\" -a:no -t:5 -chunk:1316 file://con \"$1\"",
                             sinama::arac_bul("srt-live-transmit"), adres, dosya.string()},
                            {}, 20);
}

TEST(SrtAliciEs, FfmpegArayanTeslimEder) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    auto u = sinama::calistir({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25",
                               "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "2", "-c:v",
                               "libx264", "-bf", "0", "-g", "25", "-c:a", "aac", "-f", "mpegts", (k / "g.ts").string()});
    ASSERT_EQ(u.cikis_kodu, 0) << u.hata;
    SinamaDinleyicisi d("kimlik23456", kParola);
    // Paced as a live sender would be; a caller that ends drops what is not yet acknowledged.
    auto r = sinama::calistir({"ffmpeg", "-nostdin", "-v", "error", "-re", "-i", (k / "g.ts").string(), "-map", "0",
                               "-c", "copy", "-f", "mpegts", arayan_adresi(d.kapi(), "kimlik23456", kParola)},
                              {}, 30);
    EXPECT_EQ(r.cikis_kodu, 0) << r.hata;
    const Bayt a = d.alinan();
    ASSERT_FALSE(d.olaylar().empty());
    EXPECT_EQ(d.olaylar().front(), srt_alici::olay(srt_alici::kKabul));
    std::ofstream(k / "o.ts", std::ios::binary).write(reinterpret_cast<const char*>(a.data()), std::streamsize(a.size()));
    auto p = sinama::calistir({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                               "stream=codec_name,width,nb_read_frames", "-of", "csv=p=0", (k / "o.ts").string()});
    // The caller closes without waiting for the last acknowledgements: its final packets may be cut.
    ASSERT_EQ(p.cikti.rfind("h264,320,", 0), 0u) << p.cikti << p.hata;
    const int kareler = std::atoi(p.cikti.c_str() + 9);
    EXPECT_GE(kareler, 45);
    EXPECT_LE(kareler, 50);
}

TEST(SrtAliciEs, YuzdeBesKayiptaGoruntuSurer) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    auto u = sinama::calistir({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25", "-t", "3",
                               "-c:v", "libx264", "-b:v", "3M", "-bf", "0", "-g", "25", "-f", "mpegts",
                               (k / "g.ts").string()});
    ASSERT_EQ(u.cikis_kodu, 0) << u.hata;
    SinamaDinleyicisi d("", std::nullopt);
    sinama_srt::KayipliVekil vekil(d.kapi(), 0.05, 7);
    auto r = sinama::calistir({"ffmpeg", "-nostdin", "-v", "error", "-re", "-i", (k / "g.ts").string(), "-map", "0",
                               "-c", "copy", "-f", "mpegts",
                               "srt://127.0.0.1:" + std::to_string(vekil.kapi()) + "?latency=300"},
                              {}, 30);
    EXPECT_GT(vekil.dusen(), 10u);
    const Bayt a = d.alinan();
    std::ofstream(k / "o.ts", std::ios::binary).write(reinterpret_cast<const char*>(a.data()), std::streamsize(a.size()));
    auto p = sinama::calistir({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                               "stream=nb_read_frames", "-of", "csv=p=0", (k / "o.ts").string()});
    const int kareler = std::atoi(p.cikti.c_str());
    EXPECT_GE(kareler, 70) << p.cikti << p.hata;
}

TEST(SrtAliciEs, GercekArayanlarinRetleri) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    struct Durum {
        const char* ad;
        std::string beklenen;
        std::optional<std::string> burada;
        std::string kimlik;
        std::string parola;
        uint8_t mesaj;
        const char* libsrt;
    };
    const Durum durumlar[] = {
        {"kimlik", "dogru23456", std::nullopt, "yanlis2345", "", 3, "Application-defined rejection reason"},
        {"parola burada", "", kParola, "", "", 1, "Password required or unexpected"},
        {"parola orada", "", std::nullopt, "", kParola, 0, "Password required or unexpected"},
        {"parola yanlis", "", kParola, "", "zyxwvutsrqpnmkjhgfed", 2, "Incorrect passphrase"},
    };
    sinama::GeciciKlasor k;
    dosya_yap(k / "g.ts", 10);
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        SinamaDinleyicisi d(c.beklenen, c.burada);
        auto r = slt_gonder(k / "g.ts", arayan_adresi(d.kapi(), c.kimlik, c.parola));
        // libsrt's own reading of the rejection code.
        EXPECT_NE(r.hata.find(std::string("REJECT reported from HS processing: ") + c.libsrt), std::string::npos)
            << r.hata;
        auto o = d.olaylar();
        ASSERT_FALSE(o.empty()) << r.hata;
        EXPECT_EQ(o.front(), srt_alici::olay(srt_alici::kRet, c.mesaj));
        EXPECT_TRUE(d.alinan().empty());
    }
}

// A host that has done its induction and then repeats conclusions with well-formed key material
// under fresh salts and random wrapped keys, about 10,000 a second, from its own address. Each
// would cost a passphrase derivation; a real srt-live-transmit caller with the right passphrase
// still connects within its 2 s connection time-out and delivers.
class SonuclanmaSelinci {
public:
    explicit SonuclanmaSelinci(int hedef_kapi) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(0x7F000002);  // another loopback address than the real caller's
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        hedef_.sin_family = AF_INET;
        hedef_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        hedef_.sin_port = htons(uint16_t(hedef_kapi));
        is_ = is_parcacigi::baslat("srt-selinci", [this] { calis(); });
    }
    ~SonuclanmaSelinci() {
        dur_ = true;
        is_.katil();
        ::close(fd_);
    }
    uint64_t gonderilen() const { return gonderilen_; }

private:
    void gonder(const Bayt& b) {
        ::sendto(fd_, b.data(), b.size(), 0, reinterpret_cast<const sockaddr*>(&hedef_), sizeof hedef_);
    }
    void calis() {
        srt::ElSikisma istek;
        istek.surum = 4;
        istek.uzanti = 2;
        istek.ilk_sira = 77;
        istek.soket_kimligi = 0x4444;
        uint32_t cerez = 0;
        while (!dur_ && !cerez) {
            gonder(srt::el_sikisma_paketi(istek, 0, 0, {}));
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0) continue;
            uint8_t t[2048];
            const ssize_t n = ::recv(fd_, t, sizeof t, 0);
            if (n <= 0) continue;
            if (auto y = srt::el_sikisma_coz(std::span<const uint8_t>(t, size_t(n)))) cerez = y->cerez;
        }
        std::mt19937 r(11);
        const auto bas = std::chrono::steady_clock::now();
        while (!dur_) {
            srt::ElSikisma e;
            e.surum = 5;
            e.ilk_sira = 77;
            e.tur = srt::kSonuclanma;
            e.soket_kimligi = 0x4444;
            e.cerez = cerez;
            e.sifreleme = 2;
            e.uzanti = 3;
            Bayt hs;
            srt::ekle32(hs, srt::kSrtSurumu);
            srt::ekle32(hs, 0x3F);
            srt::ekle32(hs, 120u << 16 | 120u);
            e.uzantilar.push_back({srt::kHsIstek, hs});
            Bayt km = {0x12, 0x20, 0x29, 0x01, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 4, 4};
            for (int i = 0; i < 40; ++i) km.push_back(uint8_t(r()));  // salt and wrapped key
            e.uzantilar.push_back({srt::kKmIstek, km});
            gonder(srt::el_sikisma_paketi(e, 0, 0, {}));
            // Paced to 10,000 a second: a load of its own, not a wait of the test.
            const auto hedef = bas + std::chrono::microseconds(100 * ++gonderilen_);
            if (hedef > std::chrono::steady_clock::now()) std::this_thread::sleep_until(hedef);
        }
    }
    int fd_ = -1;
    sockaddr_in hedef_{};
    std::atomic<bool> dur_{false};
    std::atomic<uint64_t> gonderilen_{0};
    is_parcacigi::IsParcacigi is_;
};

TEST(SrtAliciEs, SonuclanmaSelindeGercekArayanBaglanir) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    SinamaDinleyicisi d("", kParola);
    SonuclanmaSelinci sel(d.kapi());
    // The flood is on before the caller starts: its conclusions are already being refused.
    ASSERT_TRUE(sinama::bekle([&] { return !d.olaylar().empty(); }, std::chrono::seconds(10)));
    ASSERT_TRUE(sinama::bekle([&] { return sel.gonderilen() > 5000; }, std::chrono::seconds(10)));
    // The caller takes its input over UDP, so it holds its connection while the test feeds it
    // until the data is seen to arrive; its 2 s connection time-out is the bound.
    const uint64_t once = sel.gonderilen();
    const int giris = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci arayan(
        {sinama::arac_bul("srt-live-transmit"), "-a:no", "udp://127.0.0.1:" + std::to_string(giris),
         "srt://127.0.0.1:" + std::to_string(d.kapi()) + "?latency=200&conntimeo=2000&passphrase=" + kParola},
        k / "arayan.out", k / "arayan.err");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(giris));
    const int besleyen = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in hedef{};
    hedef.sin_family = AF_INET;
    hedef.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    hedef.sin_port = htons(uint16_t(giris));
    Bayt yedi(7 * 188, 0);
    for (size_t i = 0; i < yedi.size(); i += 188) yedi[i] = 0x47;
    EXPECT_TRUE(sinama::bekle(
        [&] {
            ::sendto(besleyen, yedi.data(), yedi.size(), 0, reinterpret_cast<const sockaddr*>(&hedef), sizeof hedef);
            return d.alinan().size() >= 10 * yedi.size();
        },
        std::chrono::seconds(15)))
        << d.alinan().size() << " " << sinama::dosya_oku(k / "arayan.err");
    ::close(besleyen);
    const auto o = d.olaylar();
    EXPECT_NE(std::find(o.begin(), o.end(), srt_alici::olay(srt_alici::kKabul)), o.end());
    EXPECT_GT(sel.gonderilen(), once) << "the flood went on meanwhile";
    // Decrypted with the caller's key: exactly the packets it was fed.
    const Bayt a = d.alinan();
    ASSERT_EQ(a.size() % 188, 0u);
    for (size_t i = 0; i < a.size(); i += 188)
        ASSERT_TRUE(a[i] == 0x47 && std::all_of(a.begin() + long(i) + 1, a.begin() + long(i) + 188, [](uint8_t b) { return b == 0; }));
}

}  // namespace
