// The phone input's RTMP server against ffmpeg publishing real H.264 and against scripted clients
// on loopback sockets: pictures in the slot, the key check, hosts without the key that stay silent,
// never read or flood, a phone on a slow link, the next phone in the backlog, closing and reopening
// the port.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <thread>

#include "platform/tcp.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yakalama/telefon.h"
#include "yayin/test/rtmp_betigi.h"
#include "yayin/test/saldirgan.h"
#include "yayin/test/sps_betigi.h"

namespace yakalama::telefon {
namespace {

using namespace std::chrono_literals;
using namespace rtmp_betigi;
using Saat = std::chrono::steady_clock;

const std::string kAnahtar = "mnpqrs2345";

using sinama::bekle;

std::string cubuklu_flv(const sinama::GeciciKlasor& k, const std::string& boyut, int hiz, double sn,
                        const std::vector<std::string>& ek) {
    const auto yol = k / ("cubuk-" + boyut + ".flv");
    std::string hata;
    EXPECT_TRUE(sinama::cubuklu_flv(yol, boyut, hiz, sn, ek, &hata)) << hata;
    return yol.string();
}

// The white box's slot in the bottom strip, or -1.
int sayac(const YakalamaKaresi& k) {
    const uint32_t y = k.yukseklik * 7 / 8 + 4;
    for (uint32_t x = 0; x < k.genislik; ++x)
        if (k.baytlar[size_t(y) * k.genislik + x] > 128) return int((x + 2) * 50 / k.genislik);
    return -1;
}

void cubuklari_denetle(const YakalamaKaresi& k, const std::string& ad) {
    for (int i = 0; i < 6; ++i) {
        const uint32_t x = k.genislik * uint32_t(2 * i + 1) / 12, y = k.yukseklik / 3;
        EXPECT_NEAR(k.baytlar[size_t(y) * k.genislik + x], sinama::CUBUK_Y[i], 6) << ad << " çubuk " << i;
        const size_t c = size_t(k.genislik) * k.yukseklik + size_t(y / 2) * k.genislik + (x & ~1u);
        EXPECT_NEAR(k.baytlar[c], sinama::CUBUK_CB[i], 8) << ad << " çubuk " << i;
        EXPECT_NEAR(k.baytlar[c + 1], sinama::CUBUK_CR[i], 8) << ad << " çubuk " << i;
    }
}

std::string adres(uint16_t kapi, const std::string& ad) {
    return "rtmp://127.0.0.1:" + std::to_string(kapi) + "/canli/" + ad;
}

// A TCP connection to the server on 127.0.0.1 started on a new socket; non-blocking when asked
// (a connect that the backlog cannot take then does not hold the test up).
int baglanti_baslat(uint16_t kapi, bool bloklamasiz = false, int alma_tamponu = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (bloklamasiz ? SOCK_NONBLOCK : 0), 0);
    if (alma_tamponu > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &alma_tamponu, sizeof alma_tamponu);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kapi);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int r = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    if (!bloklamasiz) {
        EXPECT_EQ(r, 0);
    }
    return fd;
}

// A scripted client on a plain socket.
struct Istemci {
    std::unique_ptr<ag::TcpSoketi> soket;
    Yanit yanit;
    bool kapandi = false;

    explicit Istemci(uint16_t kapi, int alma_tamponu = 0) {
        soket = std::make_unique<ag::TcpSoketi>(baglanti_baslat(kapi, false, alma_tamponu));
        (void)soket->alma_zaman_asimi(50ms);
    }
    bool yaz(const Baytlar& b) { return soket->yaz(b).tamam(); }
    // Reads what is there until `kosul` holds, the peer closes, or `sinir` passes.
    bool oku_ki(const std::function<bool()>& kosul, std::chrono::milliseconds sinir = 10s) {
        const auto son = Saat::now() + sinir;
        uint8_t t[65536];
        while (!kosul() && !kapandi && Saat::now() < son) {
            auto r = soket->oku(t, sizeof t);
            if (!r) {
                if (r.hata() == ag::IoTuru::Bekletir || r.hata() == ag::IoTuru::ZamanAsimi) continue;
                kapandi = true;
                break;
            }
            if (*r == 0) {
                kapandi = true;
                break;
            }
            yanit.ekle(Baytlar(t, t + *r));
        }
        return kosul();
    }
    bool kapanana_kadar(std::chrono::milliseconds sinir = 10s) {
        oku_ki([] { return false; }, sinir);
        return kapandi;
    }
    bool komut_geldi(const std::string& ad) {
        for (const auto& k : yanit.komutlar())
            if (k == ad) return true;
        return false;
    }
};

Sonuc<TelefonBaslangici, std::string> baslat(const std::string& anahtar = kAnahtar, TelefonSureleri s = {}) {
    return telefon_alicisini_baslat(0, anahtar, s);
}

TEST(TelefonAlicisi, FfmpegYayinlarCubuklarBoyutVeSira) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    struct Durum {
        std::string boyut;
        int hiz;
        std::vector<std::string> ek;
        uint32_t w, h;
    } durumlar[] = {
        {"1280x720", 30, {"-profile:v", "high", "-bf", "3", "-g", "30"}, 1280, 720},
        {"1920x1080", 60, {"-preset", "veryfast", "-profile:v", "high", "-bf", "2", "-g", "60"}, 1920, 1080},
    };
    for (const auto& d : durumlar) {
        const auto flv = cubuklu_flv(k, d.boyut, d.hiz, 2.0, d.ek);
        auto b = baslat();
        ASSERT_TRUE(b) << b.hata();
        EXPECT_EQ(b->ad, "Telefon kamerası");
        const uint16_t kapi = b->alici->kapi();
        sinama::ArkaPlanSureci ff({"ffmpeg", "-v", "error", "-re", "-i", flv, "-c", "copy", "-f", "flv",
                                   adres(kapi, kAnahtar)},
                                  k / "ff.out", k / "ff.err");
        // Every new picture as it lands; the box must never move back.
        std::vector<int> sayaclar;
        std::shared_ptr<const YakalamaKaresi> son;
        uint64_t gorulen = 0;
        bool bagli_goruldu = false;
        const auto sinir = Saat::now() + 30s;
        // Until ffmpeg is done and the server has read and decoded everything it sent (a loaded
        // machine decodes behind the publisher; the connection ends after the last unit).
        auto bitti = [&] { return ff.bitmesini_bekle(0) >= 0 && b->alici->durum()->bagli.load() == 0; };
        while (Saat::now() < sinir && !bitti()) {
            bagli_goruldu |= b->alici->durum()->bagli.load() != 0;
            const uint64_t t = b->yuva->teslim.load();
            if (t != gorulen) {
                gorulen = t;
                son = b->yuva->kareyi_al().kare;
                if (son) sayaclar.push_back(sayac(*son));
            }
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(ff.bitmesini_bekle(0), 0) << sinama::dosya_oku(k / "ff.err");
        ASSERT_TRUE(son) << d.boyut;
        EXPECT_TRUE(bagli_goruldu);
        EXPECT_EQ(son->genislik, d.w);
        EXPECT_EQ(son->yukseklik, d.h);
        cubuklari_denetle(*son, d.boyut);
        EXPECT_GE(b->yuva->teslim.load(), uint64_t(d.hiz) * 2 - 8)
            << d.boyut << ": " << b->alici->durum()->mesaj_al().value_or("(ileti yok)");
        ASSERT_GE(sayaclar.size(), 10u);
        for (size_t i = 1; i < sayaclar.size(); ++i) {
            // A publisher that falls behind repeats a picture (step 0); a step back is never right.
            const int adim = (sayaclar[i] - sayaclar[i - 1] + 50) % 50;
            EXPECT_LT(adim, 25) << d.boyut << ": " << sayaclar[i - 1] << " -> " << sayaclar[i];
        }
        // The phone hung up by itself: nothing is reported, the input is free again.
        EXPECT_TRUE(bekle([&] { return b->alici->durum()->bagli.load() == 0; }, 5s));
        EXPECT_EQ(b->alici->durum()->mesaj_al(), std::nullopt);
    }
}

TEST(TelefonAlicisi, YanlisAnahtarFfmpegBadNameIleDuser) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto flv = cubuklu_flv(k, "320x240", 25, 1.0, {"-bf", "0"});
    auto b = baslat();
    ASSERT_TRUE(b) << b.hata();
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-re", "-i", flv, "-c", "copy", "-f", "flv",
                               adres(b->alici->kapi(), "MNPQRS2345")},
                              {}, 30);
    EXPECT_NE(s.cikis_kodu, 0);
    EXPECT_NE(s.hata.find("NetStream.Publish.BadName"), std::string::npos) << s.hata;
    EXPECT_TRUE(bekle([&] { return b->alici->durum()->mesaj_al().has_value(); }, 5s));
    EXPECT_EQ(b->alici->durum()->mesaj_al(), "telefonun yayın anahtarı yanlış — masaüstündeki anahtarı gir");
    EXPECT_EQ(b->yuva->teslim.load(), 0u);
    EXPECT_EQ(b->alici->durum()->bagli.load(), 0);
}

// Scripted clients over the socket, each ending as it should; the server then serves the next.
TEST(TelefonAlicisi, BetikliIstemcilerVeSonrakiTelefon) {
    auto b = baslat();
    ASSERT_TRUE(b) << b.hata();
    const uint16_t kapi = b->alici->kapi();
    auto durum = b->alici->durum();
    struct Durum {
        const char* ad;
        Baytlar bayt;
        std::string yanit;  // the last reply command expected, or empty
        std::optional<std::string> mesaj;
    } durumlar[] = {
        {"ilk bayt 6", c0c1(6), "", "telefon akışı okunamadı (SurumDegil)"},
        {"buyuk harfli anahtar", yayin_acilisi("MNPQRS2345"), "NetStream.Publish.BadName",
         "telefonun yayın anahtarı yanlış — masaüstündeki anahtarı gir"},
        {"adsiz yayin", yayin_acilisi(std::nullopt), "NetStream.Publish.BadName",
         "telefonun yayın anahtarı yanlış — masaüstündeki anahtarı gir"},
        {"kodek 12",
         [] {
             Baytlar c = yayin_acilisi(kAnahtar);
             video(c, {0x1C, 0x01, 0, 0, 0, 1});
             return c;
         }(),
         "NetStream.Publish.Start", "telefon H.264 dışında (ör. HEVC) gönderiyor — uygulamada H.264 seç"},
        {"bozuk yapilandirma",
         [] {
             Baytlar c = yayin_acilisi(kAnahtar);
             video(c, {0x17, 0x00, 0, 0, 0, 1, 2});
             return c;
         }(),
         "NetStream.Publish.Start", "telefon: görüntü yapılandırması (SPS/PPS) okunamadı"},
        {"kanal seli",
         [] {
             Baytlar c = c0c1();
             ekle(c, c2());
             parca_boyu(c);
             for (uint32_t k = 10; k < 20; ++k) {
                 RtmpMesaji m;
                 m.tur = 8;
                 m.veri = Baytlar(8000, 1);
                 Baytlar p;
                 parca::parcala(k, m, p);
                 c.insert(c.end(), p.begin(), p.begin() + 12 + 4096);  // each stream's first chunk only
             }
             return c;
         }(),
         "", "telefon akışı okunamadı (BozukParca)"},
        {"deleteStream", [] {
             Baytlar c = yayin_acilisi(kAnahtar + "?t=1");
             komut(c, 0, {AmfDegeri::metin_("deleteStream"), AmfDegeri::sayi_(4), AmfDegeri::bos(),
                          AmfDegeri::sayi_(1)});
             return c;
         }(),
         "NetStream.Publish.Start", std::nullopt},
    };
    for (const auto& d : durumlar) {
        durum->mesaj_koy(std::nullopt);
        Istemci c(kapi);
        ASSERT_TRUE(c.yaz(d.bayt)) << d.ad;
        EXPECT_TRUE(c.kapanana_kadar()) << d.ad << ": the server should end the connection";
        if (!d.yanit.empty()) {
            EXPECT_TRUE(c.komut_geldi(d.yanit)) << d.ad;
            EXPECT_EQ(c.yanit.el_sikisma.size(), 3073u) << d.ad;
        } else if (d.bayt[0] == 6) {
            EXPECT_TRUE(c.yanit.el_sikisma.empty()) << d.ad << ": nothing is sent";
        }
        EXPECT_TRUE(bekle([&] { return durum->mesaj_al() == d.mesaj && durum->bagli.load() == 0; }, 5s))
            << d.ad << ": " << durum->mesaj_al().value_or("(yok)");
    }
    // After all of them the next phone is served as the first was.
    Istemci son(kapi);
    ASSERT_TRUE(son.yaz(yayin_acilisi(kAnahtar)));
    EXPECT_TRUE(son.oku_ki([&] { return son.komut_geldi("NetStream.Publish.Start"); }));
    EXPECT_TRUE(bekle([&] { return durum->bagli.load() == 1; }, 5s));
}

// A host that connects and says nothing does not hold the input: the phone that connects after it
// is served at once, and once that phone publishes the silent host is closed. One that completes
// the handshake but gets no further is dropped at the step limit even while it keeps talking.
TEST(TelefonAlicisi, SessizVeYayinsizBaglantilarKapanir) {
    TelefonSureleri s;
    s.sessiz = 1500ms;
    s.adimsiz = 3000ms;
    auto b = baslat(kAnahtar, s);
    ASSERT_TRUE(b) << b.hata();
    const uint16_t kapi = b->alici->kapi();
    auto durum = b->alici->durum();

    Istemci sessiz(kapi);
    Istemci telefon(kapi);
    ASSERT_TRUE(telefon.yaz(yayin_acilisi(kAnahtar)));
    EXPECT_TRUE(telefon.oku_ki([&] { return telefon.komut_geldi("NetStream.Publish.Start"); }, 10s));
    EXPECT_TRUE(sessiz.kapanana_kadar(5s)) << "the publishing phone owns the input; the others go";
    // Cleared by the accepted publish, which the server acts on just after sending its answer.
    EXPECT_TRUE(bekle([&] { return !durum->mesaj_al().has_value(); }, 5s)) << durum->mesaj_al().value_or("");
    telefon.soket.reset();
    EXPECT_TRUE(bekle([&] { return durum->bagli.load() == 0; }, 5s));

    // Talking without ever publishing: pings of Window Acknowledgement Size and the same connect
    // again and again, every 300 ms; a step repeated is no step further.
    Istemci geveze(kapi);
    Baytlar c = c0c1();
    ekle(c, c2());
    ASSERT_TRUE(geveze.yaz(c));
    const auto son = Saat::now() + 20s;
    while (!geveze.kapandi && Saat::now() < son) {
        Baytlar p;
        onay_penceresi(p, 5000000);
        komut(p, 0, {AmfDegeri::metin_("connect"), AmfDegeri::sayi_(1), AmfDegeri::nesne({})});
        if (!geveze.yaz(p)) break;
        geveze.oku_ki([] { return false; }, 300ms);
    }
    EXPECT_TRUE(geveze.kapandi || geveze.kapanana_kadar(2s));
    EXPECT_TRUE(bekle([&] { return durum->mesaj_al().has_value(); }, 5s));
    EXPECT_EQ(durum->mesaj_al(), "telefon bağlantısı koptu (" + ag::hata_metni(ETIMEDOUT) + ")");
}

// A TCP relay on loopback that holds everything it passes for `gecikme` each way, as a congested
// mobile link does: one connection to `hedef` for each it accepts.
class GecikmeliAktarici {
public:
    GecikmeliAktarici(uint16_t hedef, std::chrono::milliseconds gecikme) : hedef_(hedef), gecikme_(gecikme) {
        dinleyen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(dinleyen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(dinleyen_, 16) != 0 ||
            ::getsockname(dinleyen_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            ADD_FAILURE() << "relay: " << std::strerror(errno);
        kapi_ = ntohs(a.sin_port);
        kabul_ = std::thread([this] { kabul_et(); });
    }
    ~GecikmeliAktarici() {
        dur_.store(true);
        kabul_.join();
        for (auto& t : aktaranlar_) t.join();
        for (int fd : soketler_) ::close(fd);
        ::close(dinleyen_);
    }
    uint16_t kapi() const { return kapi_; }

private:
    void kabul_et() {
        while (!dur_.load()) {
            pollfd p{dinleyen_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int istemci = ::accept4(dinleyen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (istemci < 0) continue;
            const int sunucu = baglanti_baslat(hedef_);
            soketler_.push_back(istemci);
            soketler_.push_back(sunucu);
            aktaranlar_.emplace_back([this, istemci, sunucu] { aktar(istemci, sunucu); });
            aktaranlar_.emplace_back([this, istemci, sunucu] { aktar(sunucu, istemci); });
        }
    }
    // Reads `kaynak` as it comes and writes each piece to `hedef` once it has waited its delay; the
    // end of `kaynak` goes on as a half-close after what came before it.
    void aktar(int kaynak, int hedef) {
        std::deque<std::pair<Saat::time_point, std::vector<uint8_t>>> yolda;
        bool bitti = false;
        uint8_t t[65536];
        while (!dur_.load()) {
            const auto simdi = Saat::now();
            while (!yolda.empty() && yolda.front().first <= simdi) {
                const auto& b = yolda.front().second;
                for (size_t yazilan = 0; yazilan < b.size();) {
                    const ssize_t r = ::send(hedef, b.data() + yazilan, b.size() - yazilan, MSG_NOSIGNAL);
                    if (r <= 0) return;
                    yazilan += size_t(r);
                }
                yolda.pop_front();
            }
            if (bitti && yolda.empty()) {
                ::shutdown(hedef, SHUT_WR);
                return;
            }
            int bekleme = 10;
            if (!yolda.empty())
                bekleme = int(std::clamp<int64_t>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(yolda.front().first - simdi).count(), 0, 10));
            pollfd p{kaynak, short(bitti ? 0 : POLLIN), 0};
            if (::poll(&p, 1, bekleme) <= 0 || bitti) continue;
            const ssize_t n = ::recv(kaynak, t, sizeof t, 0);
            if (n > 0) yolda.emplace_back(Saat::now() + gecikme_, std::vector<uint8_t>(t, t + n));
            else bitti = true;
        }
    }

    uint16_t hedef_ = 0, kapi_ = 0;
    std::chrono::milliseconds gecikme_;
    int dinleyen_ = -1;
    std::atomic<bool> dur_{false};
    std::thread kabul_;
    std::vector<std::thread> aktaranlar_;  // both touched by the accepting thread only, then joined
    std::vector<int> soketler_;
};

// A phone half a second away each way (a full stadium's mobile network): each step of its set-up
// takes a round trip, three and a half seconds to an accepted publish in all, and it gets in
// because every step comes. A host on the same link that sends nothing is still closed.
TEST(TelefonAlicisi, YavasBaglantidakiTelefonGirer) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto flv = cubuklu_flv(k, "320x240", 25, 4.0, {"-bf", "0", "-g", "25"});
    auto b = baslat();
    ASSERT_TRUE(b) << b.hata();
    auto durum = b->alici->durum();
    GecikmeliAktarici aktarici(b->alici->kapi(), 500ms);

    {
        Istemci sessiz(aktarici.kapi());
        EXPECT_TRUE(sessiz.kapanana_kadar(20s)) << "a host that sends nothing holds the input";
        EXPECT_EQ(durum->mesaj_al(), "telefon bağlantısı koptu (" + ag::hata_metni(ETIMEDOUT) + ")");
    }

    sinama::ArkaPlanSureci ff({"ffmpeg", "-v", "error", "-re", "-i", flv, "-c", "copy", "-f", "flv",
                               adres(aktarici.kapi(), kAnahtar)},
                              k / "ff.out", k / "ff.err");
    EXPECT_TRUE(bekle([&] { return durum->bagli.load() == 1; }, 20s))
        << "the slow phone did not get in: " << durum->mesaj_al().value_or("") << " "
        << sinama::dosya_oku(k / "ff.err");
    EXPECT_TRUE(bekle([&] { return b->yuva->teslim.load() >= 25; }, 20s)) << b->yuva->teslim.load();
    if (auto kare = b->yuva->kareyi_al().kare) cubuklari_denetle(*kare, "yavaş bağlantı");
    EXPECT_EQ(ff.bitmesini_bekle(60), 0) << sinama::dosya_oku(k / "ff.err");
}

// Hosts that open connections and send nothing, more than the backlog holds and faster than their
// limits end them: a real ffmpeg publishing meanwhile is served at once and its pictures arrive.
TEST(TelefonAlicisi, BostaBaglantilarGercekTelefonuBekletmez) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto flv = cubuklu_flv(k, "320x240", 25, 1.0, {"-bf", "0"});
    auto b = baslat();
    ASSERT_TRUE(b) << b.hata();
    const uint16_t kapi = b->alici->kapi();
    std::vector<int> bostakiler;
    for (int i = 0; i < 200; ++i) bostakiler.push_back(baglanti_baslat(kapi, true));
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-re", "-i", flv, "-c", "copy", "-f", "flv", adres(kapi, kAnahtar)},
                              {}, 30);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_TRUE(bekle([&] { return b->yuva->teslim.load() >= 10; }, 5s)) << b->yuva->teslim.load();
    for (int fd : bostakiler) ::close(fd);
}

// A host that floods commands and never reads fills the socket buffers; the send time-out ends the
// connection, and closing the source returns.
TEST(TelefonAlicisi, OkumayanIstemciKaynagiKilitlemez) {
    TelefonSureleri s;
    s.gonderme = 1000ms;
    auto b = baslat(kAnahtar, s);
    ASSERT_TRUE(b) << b.hata();
    auto durum = b->alici->durum();
    Istemci c(b->alici->kapi(), 4096);
    Baytlar acilis = c0c1();
    ekle(acilis, c2());
    parca_boyu(acilis);
    ASSERT_TRUE(c.yaz(acilis));
    Baytlar sel;
    for (int i = 0; i < 200; ++i)
        komut(sel, 0, {AmfDegeri::metin_("connect"), AmfDegeri::sayi_(1), AmfDegeri::nesne({})});
    // Non-blocking writes until our side is full too or the server gave up; never a read.
    (void)c.soket->gonderme_zaman_asimi(200ms);
    for (int i = 0; i < 2000 && !durum->mesaj_al(); ++i)
        if (!c.yaz(sel)) break;
    EXPECT_TRUE(bekle([&] { return durum->mesaj_al().has_value(); }, 20s));
    EXPECT_EQ(durum->mesaj_al(), "telefona yanıt yazılamadı (" + ag::hata_metni(ETIMEDOUT) + ")");
    b->alici.reset();  // returns: the thread is not stuck in send
}

// Hosts without the key that keep every slot busy, as the input meets them on a network: eight that
// send the whole handshake at once and come back the moment they are closed, or one that floods
// commands and never reads. ffmpeg publishing with the key gets the input within 5 s of starting,
// and its bars reach the slot; the log counts the closed connections with their address.
TEST(TelefonAlicisi, SaldirganlarGercekTelefonuDisaridaBirakmaz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto flv = cubuklu_flv(k, "320x240", 25, 6.0, {"-bf", "0", "-g", "25"});
    for (int senaryo = 0; senaryo < 2; ++senaryo) {
        const char* ad = senaryo == 0 ? "el sıkışma seli" : "okumayan bağlantı";
        auto b = baslat();
        ASSERT_TRUE(b) << b.hata();
        const uint16_t kapi = b->alici->kapi();
        auto durum = b->alici->durum();
        std::unique_ptr<saldirgan::ElSikismaSeli> sel;
        std::unique_ptr<saldirgan::OkumayanBaglanti> okumayan;
        if (senaryo == 0) {
            sel = std::make_unique<saldirgan::ElSikismaSeli>(kapi, 8);
            ASSERT_TRUE(bekle([&] { return sel->baglanti.load() >= 8; }, 5s)) << ad;
        } else {
            okumayan = std::make_unique<saldirgan::OkumayanBaglanti>(kapi);
            ASSERT_TRUE(bekle([&] { return okumayan->baglanti.load() >= 1; }, 5s)) << ad;
        }
        std::this_thread::sleep_for(500ms);  // the attack is under way before the phone comes
        sinama::ArkaPlanSureci ff({"ffmpeg", "-v", "error", "-re", "-i", flv, "-c", "copy", "-f", "flv",
                                   adres(kapi, kAnahtar)},
                                  k / "ff.out", k / "ff.err");
        EXPECT_TRUE(bekle([&] { return durum->bagli.load() == 1; }, 5s))
            << ad << ": the phone did not get in; " << durum->mesaj_al().value_or("") << " "
            << sinama::dosya_oku(k / "ff.err");
        EXPECT_TRUE(bekle([&] { return b->yuva->teslim.load() >= 10; }, 10s)) << ad << " " << b->yuva->teslim.load();
        if (auto kare = b->yuva->kareyi_al().kare) cubuklari_denetle(*kare, ad);
        sel.reset();
        okumayan.reset();
        EXPECT_EQ(ff.bitmesini_bekle(30), 0) << ad << ": " << sinama::dosya_oku(k / "ff.err");
    }
}

// A keyed publish whose SPS says 8192 × 8192, then junk pictures: refused with the reason on the
// phone's tile before anything is decoded, from the configuration record or from inside an access
// unit, and the process's memory does not grow by the hundreds of megabytes such a decoder takes.
TEST(TelefonAlicisi, BuyukSpsReddedilirBellekBuyumez) {
    auto b = baslat();
    ASSERT_TRUE(b) << b.hata();
    auto durum = b->alici->durum();
    auto nal_ekle = [](Baytlar& birim, const Baytlar& nal) {
        const uint32_t n = uint32_t(nal.size());
        birim.insert(birim.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        ekle(birim, nal);
    };
    auto yapilandirma = [](const Baytlar& sps) {
        Baytlar g = {0x17, 0x00, 0, 0, 0};
        ekle(g, sps_betigi::kayit(sps));
        return g;
    };
    for (bool akis_icinde : {false, true}) {
        const long once = sinama::bellek_kb();
        Baytlar c = yayin_acilisi(kAnahtar);
        video(c, yapilandirma(sps_betigi::sps(akis_icinde ? 320 : 8192, akis_icinde ? 240 : 8192)));
        for (uint32_t i = 0; i < 300; ++i) {
            Baytlar g = {uint8_t(i == 0 ? 0x17 : 0x27), 0x01, 0, 0, 0};
            Baytlar birim;
            if (akis_icinde && i == 0) {
                nal_ekle(birim, sps_betigi::sps(8192, 8192));
                nal_ekle(birim, sps_betigi::pps());
            }
            Baytlar cop(32, uint8_t(i));
            cop[0] = 0x41;  // a slice of a picture that is not a key frame
            nal_ekle(birim, cop);
            ekle(g, birim);
            video(c, g, i * 33);
        }
        durum->mesaj_koy(std::nullopt);
        Istemci telefon(b->alici->kapi());
        (void)telefon.yaz(c);  // the server may close before it took it all
        EXPECT_TRUE(telefon.kapanana_kadar()) << akis_icinde;
        EXPECT_TRUE(bekle([&] { return durum->mesaj_al().has_value(); }, 5s));
        EXPECT_EQ(durum->mesaj_al(), "telefon: görüntü çok büyük (8192×8192; en çok 4096×4096)") << akis_icinde;
        EXPECT_EQ(b->yuva->teslim.load(), 0u);
        EXPECT_LT(sinama::bellek_kb() - once, 50 * 1024) << akis_icinde;
    }
}

TEST(TelefonAlicisi, KapatmaSessizBaglantiyiBeklemez) {
    auto b = baslat();
    ASSERT_TRUE(b) << b.hata();
    Istemci c(b->alici->kapi());
    ASSERT_TRUE(c.yaz(c0c1()));
    ASSERT_TRUE(c.oku_ki([&] { return c.yanit.el_sikisma.size() == 3073; }));
    b->alici.reset();  // joins within the receive time-out
    EXPECT_TRUE(c.kapanana_kadar(5s));
}

TEST(TelefonAlicisi, KapiKullanimdaVeYenidenAcma) {
    auto ilk = baslat();
    ASSERT_TRUE(ilk) << ilk.hata();
    const uint16_t kapi = ilk->alici->kapi();
    auto ikinci = telefon_alicisini_baslat(kapi, kAnahtar);
    ASSERT_FALSE(ikinci);
    EXPECT_EQ(ikinci.hata(), std::to_string(kapi) + " kapısı açılamadı (" + ag::hata_metni(EADDRINUSE) + ")");

    // A connection the server closed leaves TIME_WAIT behind; the port still reopens at once.
    {
        Istemci c(kapi);
        ASSERT_TRUE(c.yaz(c0c1(6)));
        EXPECT_TRUE(c.kapanana_kadar());
    }
    ilk->alici.reset();
    auto yine = telefon_alicisini_baslat(kapi, kAnahtar);
    ASSERT_TRUE(yine) << yine.hata();
    Istemci c(kapi);
    ASSERT_TRUE(c.yaz(yayin_acilisi(kAnahtar)));
    EXPECT_TRUE(c.oku_ki([&] { return c.komut_geldi("NetStream.Publish.Start"); }));
}

}  // namespace
}  // namespace yakalama::telefon
