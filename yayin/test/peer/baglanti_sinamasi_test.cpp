// `vavudevi --baglanti-sinamasi=` against nginx-rtmp, ffmpeg, stunnel (RTMPS) and scripted servers:
// exit code, the one line on standard output (reached or not), and the exact bytes a probe writes.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "ortak/is_parcacigi.h"
#include "platform/tcp.h"
#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/amf.h"
#include "yayin/parca.h"

namespace {

using Bayt = std::vector<uint8_t>;

sinama::CocukSonucu sina(const std::string& adres, std::map<std::string, std::optional<std::string>> ortam = {}) {
    ortam.emplace("VAVUDEVI_SINAMA_KOK", std::nullopt);
    return sinama::calistir({sinama::program_yolu(), "--baglanti-sinamasi=" + adres}, ortam, 60);
}

void hata_satiri(const sinama::CocukSonucu& r, const std::string& metin) {
    EXPECT_EQ(r.cikis_kodu, 1) << r.cikti << r.hata;
    EXPECT_EQ(r.cikti, "BAGLANTI_SINAMASI hata=" + metin + "\n");
    EXPECT_EQ(r.hata, "");
}

void ulasildi(const sinama::CocukSonucu& r) {
    EXPECT_EQ(r.cikis_kodu, 0) << r.cikti << r.hata;
    EXPECT_EQ(r.cikti.rfind("BAGLANTI_SINAMASI ulasildi ms=", 0), 0u) << r.cikti;
}

// A one-connection scripted server on a free loopback port: `govde` gets the accepted socket.
class BetikSunucu {
public:
    explicit BetikSunucu(std::function<void(ag::TcpSoketi&)> govde) {
        auto d = ag::TcpDinleyici::ac(0, true);
        EXPECT_TRUE(d.tamam());
        dinleyici_ = std::move(*d);
        kapi_ = dinleyici_->kapi();
        is_ = is_parcacigi::baslat("betik-sunucu", [this, govde] {
            for (int i = 0; i < 300; ++i) {
                auto s = dinleyici_->kabul_et(std::chrono::milliseconds(100));
                if (s && *s) {
                    (void)(*s)->alma_zaman_asimi(std::chrono::milliseconds(15000));
                    govde(**s);
                    return;
                }
            }
        });
    }
    int kapi() const { return kapi_; }
    std::string adres() const { return "rtmp://127.0.0.1:" + std::to_string(kapi_) + "/live"; }

private:
    std::unique_ptr<ag::TcpDinleyici> dinleyici_;
    int kapi_ = 0;
    is_parcacigi::IsParcacigi is_;
};

// Reads exactly n bytes (fewer when the peer closes first).
Bayt oku(ag::TcpSoketi& s, size_t n) {
    Bayt b;
    uint8_t t[4096];
    while (b.size() < n) {
        auto r = s.oku(t, std::min(sizeof t, n - b.size()));
        if (!r || *r == 0) break;
        b.insert(b.end(), t, t + *r);
    }
    return b;
}

void yaz(ag::TcpSoketi& s, const Bayt& b) { (void)s.yaz(b); }

Bayt s0_s1_s2(uint8_t s0 = 3) {
    Bayt b(3073, 0x5A);
    b[0] = s0;
    return b;
}

TEST(BaglantiSinamasi, Nginx) {
    SINAMA_NGINX_GEREKLI();
    auto n = sinama::NginxRtmp::baslat();
    ASSERT_TRUE(n);
    ulasildi(sina(n->adres()));
    const std::string g = n->erisim_gunlugu() + n->hata_gunlugu();
    EXPECT_NE(g.find("app='live'"), std::string::npos) << g;
    EXPECT_NE(g.find("flashver='FMLE/3.0 (compatible; Vavudevi)'"), std::string::npos) << g;
}

TEST(BaglantiSinamasi, FfmpegDinleyici) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi();
    sinama::ArkaPlanSureci f({"ffmpeg", "-v", "error", "-listen", "1", "-i",
                              "rtmp://127.0.0.1:" + std::to_string(kapi) + "/app/x", "-f", "null", "-"},
                             k / "o", k / "e");
    ASSERT_TRUE(sinama::dinleniyor_mu(kapi));
    ulasildi(sina("rtmp://127.0.0.1:" + std::to_string(kapi) + "/app"));
}

TEST(BaglantiSinamasi, KapaliKapi) {
    hata_satiri(sina("rtmp://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/live"),
                "Sunucu bağlantıyı kabul etmedi: adresi ve kapıyı kontrol et");
}

TEST(BaglantiSinamasi, BetikSunucular) {
    struct Durum {
        const char* ad;
        std::function<void(ag::TcpSoketi&)> govde;
        const char* metin;
    };
    const Durum durumlar[] = {
        {"S0 6", [](ag::TcpSoketi& s) { oku(s, 1537); yaz(s, s0_s1_s2(6)); oku(s, 1); },
         "Sunucu beklenmeyen bir yanıt verdi: adres bir RTMP ya da SRT sunucusu mu?"},
        {"el sıkışmada kapandı", [](ag::TcpSoketi& s) { oku(s, 1537); yaz(s, Bayt(100, 3)); },
         "Sunucu bağlantıyı kapattı"},
        {"bağlan reddedildi",
         [](ag::TcpSoketi& s) {
             oku(s, 1537);
             yaz(s, s0_s1_s2());
             oku(s, 1536 + 16);
             Bayt c;
             amf_komutu_yaz(c, 0,
                            {AmfDegeri::metin_("_error"), AmfDegeri::sayi_(1), AmfDegeri::bos(),
                             AmfDegeri::nesne({{"level", AmfDegeri::metin_("error")},
                                               {"code", AmfDegeri::metin_("NetConnection.Connect.Rejected")}})});
             yaz(s, c);
             oku(s, 100000);
         },
         "Sunucu bağlantıyı reddetti (NetConnection.Connect.Rejected)"},
    };
    for (const auto& d : durumlar) {
        BetikSunucu b(d.govde);
        hata_satiri(sina(b.adres()), d.metin);
    }
}

TEST(BaglantiSinamasi, SessizDinleyiciOnSaniyede) {
    BetikSunucu b([](ag::TcpSoketi& s) { oku(s, 100000); });
    const auto bas = std::chrono::steady_clock::now();
    hata_satiri(sina(b.adres()), "Sunucu yanıt vermedi");
    const double sn = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    EXPECT_GE(sn, 9.5);
    EXPECT_LT(sn, 30);
}

TEST(BaglantiSinamasi, KesinBaytlarVeSonrasiYok) {
    Bayt c0c1, c2, kalan;
    int kapi = 0;
    {
    BetikSunucu b([&](ag::TcpSoketi& s) {
        c0c1 = oku(s, 1537);
        Bayt sunucu = s0_s1_s2();
        for (size_t i = 1; i < 1537; ++i) sunucu[i] = uint8_t(i * 7);
        yaz(s, sunucu);
        c2 = oku(s, 1536);
        kalan = oku(s, 16);  // Set Chunk Size
        Bayt baglan = oku(s, 12);
        const size_t boy = size_t(baglan[4]) << 16 | size_t(baglan[5]) << 8 | baglan[6];
        Bayt govde = oku(s, boy);
        kalan.insert(kalan.end(), baglan.begin(), baglan.end());
        kalan.insert(kalan.end(), govde.begin(), govde.end());
        Bayt y;
        amf_komutu_yaz(y, 0, {AmfDegeri::metin_("_result"), AmfDegeri::sayi_(1)});
        yaz(s, y);
        // Nothing may follow the connect: the probe leaves.
        Bayt sonra = oku(s, 1);
        kalan.insert(kalan.end(), sonra.begin(), sonra.end());
    });
    kapi = b.kapi();
    ulasildi(sina(b.adres()));
    }  // the server thread is joined here
    ASSERT_EQ(c0c1.size(), 1537u);
    EXPECT_EQ(c0c1[0], 3);
    EXPECT_EQ(Bayt(c0c1.begin() + 1, c0c1.begin() + 9), Bayt(8, 0));
    ASSERT_EQ(c2.size(), 1536u);
    for (size_t i = 0; i < 1536; ++i) ASSERT_EQ(c2[i], uint8_t((i + 1) * 7)) << i;
    ASSERT_GE(kalan.size(), 28u);
    EXPECT_EQ(Bayt(kalan.begin(), kalan.begin() + 16),
              (Bayt{0x02, 0, 0, 0, 0, 0, 4, 0x01, 0, 0, 0, 0, 0x00, 0x00, 0x10, 0x00}));
    ParcaOkuyucu o = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
    o.parca_boyu = 4096;
    auto m = parca::parca_akisi(o, std::span<const uint8_t>(kalan).subspan(16));
    ASSERT_TRUE(m.tamam());
    ASSERT_EQ(m->size(), 1u);  // the connect command and nothing after it
    auto d = amf_degerlerini_oku((*m)[0].veri);
    ASSERT_TRUE(d.tamam());
    EXPECT_EQ((*d)[0].metin, "connect");
    EXPECT_EQ((*d)[2].ozellik("tcUrl")->metin, "rtmp://127.0.0.1:" + std::to_string(kapi) + "/live");
}

// stunnel4 in front of nginx with a self-signed "localhost" certificate.
class Rtmps : public ::testing::Test {
protected:
    void SetUp() override {
        SINAMA_NGINX_GEREKLI();
        SINAMA_ARAC_GEREKLI("stunnel4");
        SINAMA_ARAC_GEREKLI("openssl");
        sinama::NginxAyari a;
        a.kayit = true;
        n_ = sinama::NginxRtmp::baslat(a);
        ASSERT_TRUE(n_);
        auto r = sinama::calistir({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                   (k_ / "key.pem").string(), "-out", (k_ / "cert.pem").string(), "-days", "2",
                                   "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost"});
        ASSERT_EQ(r.cikis_kodu, 0) << r.hata;
        {
            std::ofstream b(k_ / "ikisi.pem");
            b << sinama::dosya_oku(k_ / "key.pem") << sinama::dosya_oku(k_ / "cert.pem");
        }
        kapi_ = sinama::bos_kapi();
        {
            std::ofstream c(k_ / "stunnel.conf");
            c << "foreground = yes\npid =\n[rtmps]\naccept = 127.0.0.1:" << kapi_ << "\nconnect = 127.0.0.1:"
              << n_->kapi() << "\ncert = " << (k_ / "cert.pem").string() << "\nkey = " << (k_ / "key.pem").string()
              << "\n";
        }
        s_ = std::make_unique<sinama::ArkaPlanSureci>(
            std::vector<std::string>{"stunnel4", (k_ / "stunnel.conf").string()}, k_ / "st.out", k_ / "st.err");
        ASSERT_TRUE(sinama::dinleniyor_mu(kapi_)) << sinama::dosya_oku(k_ / "st.err");
    }
    std::string adres(const std::string& sunucu = "localhost") const {
        return "rtmps://" + sunucu + ":" + std::to_string(kapi_) + "/live";
    }
    sinama::GeciciKlasor k_;
    std::unique_ptr<sinama::NginxRtmp> n_;
    std::unique_ptr<sinama::ArkaPlanSureci> s_;
    int kapi_ = 0;
};

const char* const SERTIFIKA = "Sunucunun güvenlik sertifikası doğrulanamadı: anahtar gönderilmedi, adresi kontrol et";

TEST_F(Rtmps, KokIleUlasilirKoksuzSertifikaHatasi) {
    ulasildi(sina(adres(), {{"VAVUDEVI_SINAMA_KOK", (k_ / "cert.pem").string()}}));
    ulasildi(sina(adres(), {{"VAVUDEVI_SINAMA_KOK", (k_ / "ikisi.pem").string()}}));
    hata_satiri(sina(adres()), SERTIFIKA);
    hata_satiri(sina(adres(), {{"VAVUDEVI_SINAMA_KOK", (k_ / "yok.pem").string()}}), SERTIFIKA);
    hata_satiri(sina(adres("127.0.0.1"), {{"VAVUDEVI_SINAMA_KOK", (k_ / "cert.pem").string()}}), SERTIFIKA);
}

TEST_F(Rtmps, DuzMetinKapisi) {
    // A port that answers the TLS greeting in plain text.
    BetikSunucu b([](ag::TcpSoketi& s) {
        oku(s, 5);
        const std::string m = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
        yaz(s, Bayt(m.begin(), m.end()));
    });
    hata_satiri(sina("rtmps://localhost:" + std::to_string(b.kapi()) + "/live",
                     {{"VAVUDEVI_SINAMA_KOK", (k_ / "cert.pem").string()}}),
                "Güvenli bağlantı kurulamadı: sunucu RTMPS konuşmuyor olabilir (kapıyı kontrol et)");
}

TEST_F(Rtmps, YayinKaydedilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    const auto ornek = (k_ / "o.mp4").string();
    auto u = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10",
                               "-f", "lavfi", "-i", "sine=sample_rate=48000", "-t", "2", "-c:v", "libx264", "-bf",
                               "0", "-c:a", "aac", "-ac", "2", ornek});
    ASSERT_EQ(u.cikis_kodu, 0) << u.hata;
    const auto besle = (std::filesystem::path(sinama::program_yolu()).parent_path() / "yayin-besle").string();
    auto r = sinama::calistir({besle, ornek, adres()},
                              {{"VAVUDEVI_SINAMA_KOK", (k_ / "cert.pem").string()},
                               {"VAVUDEVI_SINAMA_ANAHTARI", "rtmps-anahtari"}},
                              60);
    EXPECT_EQ(r.cikis_kodu, 0) << r.cikti << r.hata;
    EXPECT_EQ(r.cikti.find("BAGLANDI\n"), 0u) << r.cikti;
    n_->durdur();
    auto p = sinama::calistir({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                               "stream=nb_read_frames", "-of", "csv=p=0", n_->kayit_dosyasi("rtmps-anahtari").string()});
    EXPECT_EQ(p.cikti, "20\n") << p.hata;
}

}  // namespace
