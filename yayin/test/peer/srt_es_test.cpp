// The SRT caller against real listeners: srt-live-transmit (libsrt) and ffmpeg, plain and with a
// passphrase, through a lossy proxy, and a silent peer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>
#include <thread>

#include "ortak/is_parcacigi.h"
#include "ortak/saat.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/srt.h"
#include "yayin/test/srt_betik.h"

namespace {

using srt::Bayt;

// TS-shaped bytes (sync byte every 188) with a seeded pattern: the listener does not parse them.
Bayt ts_baytlari(size_t paket_sayisi, uint32_t tohum) {
    std::mt19937 r(tohum);
    Bayt b(paket_sayisi * 188);
    for (size_t i = 0; i < b.size(); ++i) b[i] = i % 188 == 0 ? 0x47 : uint8_t(r());
    return b;
}

// Sends `veri` in 7-packet buffers at `bit_hizi` bit/s (0: as fast as the caller goes).
Sonuc<void, YayinHatasi> hizli_gonder(srt::SrtArayanBaglantisi& b, const Bayt& veri, double bit_hizi) {
    const int64_t bas = saat::simdi_us();
    for (size_t k = 0; k < veri.size(); k += 1316) {
        const size_t n = std::min<size_t>(1316, veri.size() - k);
        if (bit_hizi > 0) {
            const int64_t hedef = bas + int64_t(double(k) * 8e6 / bit_hizi);
            while (saat::simdi_us() < hedef) {
                if (auto r = srt::denetim_dongusu(b); !r) return r;
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        if (auto r = srt::veri_gonder(b, std::span(veri).subspan(k, n)); !r) return r;
    }
    return srt::kapat(b);
}

struct Dinleyici {
    const char* ad;
    std::vector<std::string> (*komut)(int kapi, const std::string& parola, int anahtar_boyu, const std::string& cikti);
};

// The listener waits for every retransmission instead of skipping what comes late: on a loaded
// machine its socket overflows, and the check is that our sender repairs all of it.
std::string slt_adresi(int kapi, const std::string& parola, int anahtar_boyu) {
    std::string a = "srt://127.0.0.1:" + std::to_string(kapi) + "?mode=listener&latency=300&tlpktdrop=0";
    if (!parola.empty()) a += "&passphrase=" + parola + "&pbkeylen=" + std::to_string(anahtar_boyu);
    return a;
}

std::vector<std::string> slt_komutu(int kapi, const std::string& parola, int anahtar_boyu, const std::string&) {
    return {sinama::arac_bul("srt-live-transmit"), "-a:no", "-q", slt_adresi(kapi, parola, anahtar_boyu), "file://con"};
}

std::vector<std::string> ffmpeg_komutu(int kapi, const std::string& parola, int anahtar_boyu, const std::string& cikti) {
    return {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-y", "-f", "data", "-i",
            slt_adresi(kapi, parola, anahtar_boyu), "-map", "0", "-c", "copy", "-f", "data", cikti};
}

TEST(SrtEs, DinleyicilerAkisiAynenAlir) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    SINAMA_ARAC_GEREKLI("ffmpeg");
    const Bayt veri = ts_baytlari(3000, 1);  // 564 KB
    const std::string parola = "gizli-parola-123";
    struct Durum {
        bool ffmpeg;
        int anahtar_boyu;  // 0: no passphrase
    };
    for (auto d : {Durum{false, 0}, Durum{false, 16}, Durum{false, 24}, Durum{false, 32}, Durum{true, 0}, Durum{true, 32}}) {
        SCOPED_TRACE(std::string(d.ffmpeg ? "ffmpeg " : "srt-live-transmit ") + std::to_string(d.anahtar_boyu));
        sinama::GeciciKlasor k;
        const int kapi = sinama::bos_kapi(true);
        const std::string p = d.anahtar_boyu ? parola : "";
        auto komut = d.ffmpeg ? ffmpeg_komutu(kapi, p, d.anahtar_boyu, (k / "o.ts").string())
                              : slt_komutu(kapi, p, d.anahtar_boyu, "");
        sinama::ArkaPlanSureci dinleyici(komut, k / "o.ts", k / "hata.txt");
        ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));
        srt::SrtAyarlari a;
        a.sunucu = "127.0.0.1";
        a.kapi = uint16_t(kapi);
        a.gecikme_ms = 300;
        if (d.anahtar_boyu) a.parola = parola;
        auto b = srt::baglan(a);
        ASSERT_TRUE(b) << yayin_hatasi_ozeti(b.hata()) << sinama::dosya_oku(k / "hata.txt");
        auto r = hizli_gonder(*b, veri, 20e6);
        ASSERT_TRUE(r) << yayin_hatasi_ozeti(r.hata());
        EXPECT_EQ(dinleyici.bitmesini_bekle(10), 0) << sinama::dosya_oku(k / "hata.txt");
        const std::string alinan = sinama::dosya_oku(k / "o.ts");
        EXPECT_EQ(alinan.size(), veri.size());
        EXPECT_TRUE(alinan == std::string(veri.begin(), veri.end()));
    }
}

TEST(SrtEs, ParolaUyusmazliklari) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    struct Durum {
        const char* ad;
        std::string dinleyici_parolasi;
        std::optional<std::string> bizim;
        YayinHatasi beklenen;
    };
    const Durum durumlar[] = {
        {"yanlis parola", "dinleyici-parolasi", std::string("baska-bir-parola"), YayinHatasi::reddedildi("SRT.Ret.10")},
        {"yalniz dinleyicide", "dinleyici-parolasi", std::nullopt, YayinHatasi::reddedildi("SRT.Ret.11")},
        {"yalniz bizde", "", std::string("baska-bir-parola"), YayinHatasi::reddedildi("SRT.Ret.11")},
        {"dokuz bayt", "dinleyici-parolasi", std::string("123456789"), YayinHatasi::reddedildi("SRT.Parola.Gecersiz")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sinama::GeciciKlasor k;
        const int kapi = sinama::bos_kapi(true);
        sinama::ArkaPlanSureci dinleyici(slt_komutu(kapi, d.dinleyici_parolasi, 16, ""), k / "o.ts", k / "hata.txt");
        ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));
        srt::SrtAyarlari a;
        a.sunucu = "127.0.0.1";
        a.kapi = uint16_t(kapi);
        a.parola = d.bizim;
        auto b = srt::baglan(a);
        ASSERT_FALSE(b);
        EXPECT_EQ(yayin_hatasi_ozeti(b.hata()), yayin_hatasi_ozeti(d.beklenen));
    }
}

TEST(SrtEs, YuzdeBesKayiptaAkisEksiksizVarir) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici(slt_komutu(kapi, "", 0, ""), k / "o.ts", k / "hata.txt");
    sinama_srt::KayipliVekil vekil(kapi, 0.05, 42);
    // About 10 s at 6 Mbit/s.
    const Bayt veri = ts_baytlari(39900, 2);
    srt::SrtAyarlari a;
    a.sunucu = "127.0.0.1";
    a.kapi = uint16_t(vekil.kapi());
    a.gecikme_ms = 300;
    auto b = srt::baglan(a);
    ASSERT_TRUE(b) << yayin_hatasi_ozeti(b.hata());
    auto r = hizli_gonder(*b, veri, 6e6);
    ASSERT_TRUE(r) << yayin_hatasi_ozeti(r.hata());
    EXPECT_TRUE(b->gonderim_tamponu.empty());
    EXPECT_EQ(dinleyici.bitmesini_bekle(10), 0) << sinama::dosya_oku(k / "hata.txt");
    EXPECT_GT(vekil.dusen(), 300u);
    const std::string alinan = sinama::dosya_oku(k / "o.ts");
    EXPECT_EQ(alinan.size(), veri.size());
    EXPECT_TRUE(alinan == std::string(veri.begin(), veri.end()));
}

TEST(SrtEs, SusanDinleyiciBesSaniyedeKapandi) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici(slt_komutu(kapi, "", 0, ""), k / "o.ts", k / "hata.txt");
    sinama_srt::KayipliVekil vekil(kapi, 0, 1);
    srt::SrtAyarlari a;
    a.sunucu = "127.0.0.1";
    a.kapi = uint16_t(vekil.kapi());
    auto b = srt::baglan(a);
    ASSERT_TRUE(b) << yayin_hatasi_ozeti(b.hata());
    vekil.sustur();
    const int64_t bas = saat::simdi_us();
    Sonuc<void, YayinHatasi> r;
    while ((r = srt::veri_gonder(*b, ts_baytlari(7, 3)))) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(r.hata(), YayinHatasi::kapandi());
    const double sn = double(saat::simdi_us() - bas) / 1e6;
    EXPECT_GT(sn, 4.8);
    EXPECT_LT(sn, 6.0);
}

TEST(SrtEs, DinleyiciDurunca) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi(true);
    auto dinleyici = std::make_unique<sinama::ArkaPlanSureci>(slt_komutu(kapi, "", 0, ""), k / "o.ts", k / "hata.txt");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));
    srt::SrtAyarlari a;
    a.sunucu = "127.0.0.1";
    a.kapi = uint16_t(kapi);
    auto b = srt::baglan(a);
    ASSERT_TRUE(b) << yayin_hatasi_ozeti(b.hata());
    ASSERT_TRUE(srt::veri_gonder(*b, ts_baytlari(70, 4)));
    dinleyici.reset();  // SIGTERM: libsrt may or may not send SHUTDOWN first
    Sonuc<void, YayinHatasi> r;
    const int64_t bas = saat::simdi_us();
    while ((r = srt::veri_gonder(*b, ts_baytlari(7, 5))) && saat::simdi_us() - bas < 8'000'000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.hata().mi<YayinHatasi::Kapandi>() || r.hata().mi<YayinHatasi::Io>()) << yayin_hatasi_ozeti(r.hata());
}

TEST(SrtEs, SessizEsOnSaniyedeZamanAsimi) {
    sinama_srt::BetikliDinleyici d;
    std::vector<Bayt> istekler;
    std::atomic<bool> bitti{false};
    auto toplayici = is_parcacigi::baslat("srt-sessiz", [&] {
        while (!bitti)
            if (auto p = d.al(100)) istekler.push_back(*p);
    });
    const int64_t bas = saat::simdi_us();
    auto r = srt::baglantiyi_sina("127.0.0.1", d.kapi());
    const double sn = double(saat::simdi_us() - bas) / 1e6;
    bitti = true;
    toplayici.katil();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata(), YayinHatasi::zaman_asimi(0));
    EXPECT_GT(sn, 9.8);
    EXPECT_LT(sn, 10.6);
    EXPECT_GE(istekler.size(), 38u);
    EXPECT_LE(istekler.size(), 41u);
    for (const auto& p : istekler) {
        EXPECT_EQ(p.size(), 64u);
        EXPECT_EQ(p, istekler.front());
    }
}

}  // namespace

namespace {

// The feeder drives the sender thread's SRT half: fixture -> our TS writer -> our caller -> libsrt.
TEST(SrtGonderici, BesleyiciDinleyiciyeYayinlar) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    SINAMA_ARAC_GEREKLI("ffprobe");
    const std::string besle = std::string(VAVUDEVI_KAYNAK_KOKU) + "/build/yayin-besle";
    if (!std::filesystem::exists(besle)) GTEST_SKIP() << "yayin-besle yok";
    sinama::GeciciKlasor k;
    sinama::OrnekVideo o;
    o.genislik = 640;
    o.yukseklik = 360;
    o.saniye = 2;
    ASSERT_TRUE(sinama::ornek_mp4(k / "f.mp4", o));
    const std::string parola = "besleyici-parola-1";
    for (int anahtar_boyu : {0, 32}) {
        SCOPED_TRACE(anahtar_boyu);
        const int kapi = sinama::bos_kapi(true);
        const auto cikti = k / ("o" + std::to_string(anahtar_boyu) + ".ts");
        sinama::ArkaPlanSureci dinleyici(slt_komutu(kapi, anahtar_boyu ? parola : "", anahtar_boyu, ""), cikti,
                                         k / "h.txt");
        ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));
        auto r = sinama::calistir({besle, (k / "f.mp4").string(), "srt://127.0.0.1:" + std::to_string(kapi)},
                                  {{"VAVUDEVI_SINAMA_PAROLA", anahtar_boyu ? std::optional<std::string>(parola) : std::nullopt}},
                                  60);
        EXPECT_EQ(r.cikis_kodu, 0) << r.cikti << r.hata;
        EXPECT_NE(r.cikti.find("BAGLANDI"), std::string::npos) << r.cikti;
        EXPECT_EQ(r.cikti.find(parola), std::string::npos);
        EXPECT_EQ(r.hata.find(parola), std::string::npos);
        EXPECT_EQ(dinleyici.bitmesini_bekle(10), 0);
        auto p = sinama::calistir({"ffprobe", "-v", "error", "-count_frames", "-show_entries",
                                   "stream=codec_name,nb_read_frames,sample_rate,channels", "-of", "csv=p=0",
                                   cikti.string()});
        // Every frame of the fixture, as ffprobe counts them in the fixture itself.
        auto f = sinama::calistir({"ffprobe", "-v", "error", "-count_frames", "-show_entries",
                                   "stream=codec_name,nb_read_frames,sample_rate,channels", "-of", "csv=p=0",
                                   (k / "f.mp4").string()});
        auto iki_satir = [](const std::string& m) { return m.substr(0, m.find('\n', m.find('\n') + 1) + 1); };
        EXPECT_EQ(iki_satir(p.cikti), iki_satir(f.cikti)) << p.hata;
        EXPECT_EQ(iki_satir(p.cikti), "h264,60\naac,48000,2,94\n");
        auto c = sinama::calistir({"ffmpeg", "-v", "error", "-i", cikti.string(), "-f", "null", "-"});
        EXPECT_EQ(c.hata, "");
    }
}

TEST(SrtGonderici, BaglantiSinamasiKomutu) {
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi(true);
    {
        sinama::ArkaPlanSureci dinleyici(slt_komutu(kapi, "", 0, ""), k / "o.ts", k / "h.txt");
        ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));
        auto r = sinama::calistir({sinama::program_yolu(), "--baglanti-sinamasi=srt://127.0.0.1:" + std::to_string(kapi)}, {}, 30);
        EXPECT_EQ(r.cikis_kodu, 0) << r.cikti << r.hata;
        EXPECT_EQ(r.cikti.rfind("BAGLANTI_SINAMASI ulasildi ms=", 0), 0u) << r.cikti;
    }
    auto kapali = sinama::calistir({sinama::program_yolu(), "--baglanti-sinamasi=srt://127.0.0.1:" + std::to_string(kapi)}, {}, 30);
    EXPECT_EQ(kapali.cikis_kodu, 1) << kapali.cikti << kapali.hata;
    EXPECT_EQ(kapali.cikti.rfind("BAGLANTI_SINAMASI hata=", 0), 0u) << kapali.cikti;
}

}  // namespace
