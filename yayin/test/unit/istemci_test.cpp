// The publisher's session over a scripted byte stream: handshake splits, replies, statuses, pings
// and acknowledgements, with the exact bytes the client writes.
#include "yayin/istemci.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ortak/saat.h"
#include "yayin/komut_yaniti.h"

namespace {

using Bayt = std::vector<uint8_t>;
using D = AmfDegeri;

// What the scripted server does on one read: give bytes, fail with a kind, or close.
struct Okuma {
    Bayt bayt;
    std::optional<ag::IoTuru> hata;
    bool kapanis = false;
};

struct Senaryo {
    Bayt yazilan;                                      // everything the client wrote
    std::deque<Okuma> okumalar;                        // queued answers, in order
    std::function<void(Senaryo&)> yazinca;             // runs after every write
    bool kapandi = false;
};

class SahteAkis final : public ag::BaytAkisi {
public:
    explicit SahteAkis(std::shared_ptr<Senaryo> s) : s_(std::move(s)) {}
    Sonuc<size_t, ag::IoTuru> oku(uint8_t* hedef, size_t n) override {
        if (s_->okumalar.empty()) return hata(ag::IoTuru::Bekletir);
        Okuma& o = s_->okumalar.front();
        if (o.hata) {
            auto h = *o.hata;
            s_->okumalar.pop_front();
            return hata(h);
        }
        if (o.kapanis) return size_t(0);
        const size_t k = std::min(n, o.bayt.size());
        std::copy(o.bayt.begin(), o.bayt.begin() + ptrdiff_t(k), hedef);
        o.bayt.erase(o.bayt.begin(), o.bayt.begin() + ptrdiff_t(k));
        if (o.bayt.empty()) s_->okumalar.pop_front();
        return k;
    }
    Sonuc<void, ag::IoTuru> yaz(std::span<const uint8_t> v) override {
        s_->yazilan.insert(s_->yazilan.end(), v.begin(), v.end());
        if (s_->yazinca) s_->yazinca(*s_);
        return {};
    }
    Sonuc<void, ag::IoTuru> temizle() override { return {}; }
    void duzgun_kapat(std::chrono::milliseconds) override { s_->kapandi = true; }

private:
    std::shared_ptr<Senaryo> s_;
};

Bayt s0_s1_s2() {
    Bayt b(3073);
    b[0] = 3;
    for (size_t i = 1; i < b.size(); ++i) b[i] = uint8_t(i * 31);
    return b;
}

Bayt mesaj(uint32_t kanal, uint8_t tur, uint32_t akis, Bayt veri) {
    Bayt c;
    parca::parcala(kanal, RtmpMesaji{tur, 0, akis, std::move(veri)}, c);
    // The server side here speaks 128-byte chunks unless it set another size; keep bodies short.
    return c;
}

Bayt komut(std::vector<D> d, uint32_t akis = 0) { return mesaj(3, 20, akis, amf_degerlerini_yaz(d)); }

D S(const char* s) { return D::metin_(s); }
D N(double n) { return D::sayi_(n); }
D bilgi(const char* seviye, const char* kod) { return D::nesne({{"level", S(seviye)}, {"code", S(kod)}}); }

Bayt birlestir(std::initializer_list<Bayt> parcalar) {
    Bayt b;
    for (const auto& p : parcalar) b.insert(b.end(), p.begin(), p.end());
    return b;
}

// The messages the client wrote after its handshake (C0+C1+C2), decoded with our own reader.
std::vector<RtmpMesaji> yazilan_mesajlar(const Senaryo& s) {
    ParcaOkuyucu o = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
    o.parca_boyu = 4096;  // what the client announces first; its own Set Chunk Size is 4096 too
    auto r = parca::parca_akisi(o, std::span<const uint8_t>(s.yazilan).subspan(3073));
    EXPECT_TRUE(r.tamam());
    return r.tamam() ? *r : std::vector<RtmpMesaji>{};
}

const YayinAdresi::Rtmp& adres() {
    static const YayinAdresi a = *yayin_adresini_coz("rtmp://sunucu.example/live/sub");
    return *a.rtmp();
}

int64_t sonra(int64_t ms) { return saat::simdi_us() + ms * 1000; }

Sonuc<RtmpOturumu, YayinHatasi> baglan(std::shared_ptr<Senaryo> s, int64_t ms = 2000, std::string_view anahtar = "") {
    return istemci::rtmp_baglan(std::make_unique<SahteAkis>(s), adres(), anahtar, sonra(ms));
}

Bayt baglan_yaniti(std::vector<D> ek = {}) {
    std::vector<D> d = {S("_result"), N(1), D::nesne({{"fmsVer", S("FMS/3,0,1,123")}})};
    d.insert(d.end(), ek.begin(), ek.end());
    return komut(d);
}

TEST(RtmpIstemci, ElSikismaVeBaglanKesinBaytlar) {
    auto s = std::make_shared<Senaryo>();
    const Bayt sunucu = s0_s1_s2();
    // S0, S1 and S2 in one packet, the Window Ack Size right behind them, then the connect reply.
    s->okumalar.push_back({birlestir({sunucu, mesaj(2, 5, 0, {0x00, 0x26, 0x25, 0xA0})})});
    s->okumalar.push_back({baglan_yaniti({bilgi("error", "NetConnection.Connect.Weird")})});
    auto o = baglan(s);
    ASSERT_TRUE(o.tamam()) << yayin_hatasi_ozeti(o.hata());

    const Bayt& y = s->yazilan;
    ASSERT_GT(y.size(), 3073u);
    EXPECT_EQ(y[0], 3);
    EXPECT_EQ(Bayt(y.begin() + 1, y.begin() + 9), Bayt(8, 0));  // C1 time and zero field
    EXPECT_EQ(Bayt(y.begin() + 1537, y.begin() + 3073), Bayt(sunucu.begin() + 1, sunucu.begin() + 1537));  // C2 = S1
    // Set Chunk Size 4096 on chunk stream 2, then connect on chunk stream 3.
    EXPECT_EQ(Bayt(y.begin() + 3073, y.begin() + 3073 + 16),
              (Bayt{0x02, 0, 0, 0, 0, 0, 4, 0x01, 0, 0, 0, 0, 0x00, 0x00, 0x10, 0x00}));
    auto m = yazilan_mesajlar(*s);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(y[3073 + 16], 0x03);
    EXPECT_EQ(m[1].tur, 20);
    EXPECT_EQ(m[1].mesaj_akisi, 0u);
    const std::vector<D> beklenen = {
        S("connect"), N(1),
        D::nesne({{"app", S("live/sub")},
                  {"type", S("nonprivate")},
                  {"flashVer", S("FMLE/3.0 (compatible; Vavudevi)")},
                  {"tcUrl", S("rtmp://sunucu.example:1935/live/sub")}})};
    EXPECT_EQ(*amf_degerlerini_oku(m[1].veri), beklenen);
    // The Window Ack Size that came with the handshake was queued and handled during the wait.
    EXPECT_EQ(o->onay_penceresi, 2500000u);
    EXPECT_EQ(o->yazilan_bayt, s->yazilan.size());
}

TEST(RtmpIstemci, ElSikismaBolunmeleri) {
    const Bayt sunucu = s0_s1_s2();
    {
        // One byte per read: C2 goes out once S0 and S1 are complete, not before.
        auto s = std::make_shared<Senaryo>();
        for (uint8_t b : sunucu) s->okumalar.push_back({{b}});
        s->okumalar.push_back({baglan_yaniti()});
        size_t kalan_okuma = 0;
        s->yazinca = [&](Senaryo& x) {
            if (x.yazilan.size() == 3073) kalan_okuma = x.okumalar.size();
        };
        auto o = baglan(s, 5000);
        ASSERT_TRUE(o.tamam()) << yayin_hatasi_ozeti(o.hata());
        EXPECT_EQ(kalan_okuma, 1536u + 1u);  // C2 went out right after S1's last byte: S2 and the reply left
    }
    {
        // A server that sends S2 only after C2.
        auto s = std::make_shared<Senaryo>();
        s->okumalar.push_back({Bayt(sunucu.begin(), sunucu.begin() + 1537)});
        s->yazinca = [&](Senaryo& x) {
            if (x.yazilan.size() == 3073) {
                x.okumalar.push_back({Bayt(sunucu.begin() + 1537, sunucu.end())});
                x.okumalar.push_back({baglan_yaniti()});
            }
        };
        auto o = baglan(s);
        ASSERT_TRUE(o.tamam()) << yayin_hatasi_ozeti(o.hata());
    }
}

TEST(RtmpIstemci, BaglanmaHatalari) {
    const Bayt sunucu = s0_s1_s2();
    Bayt s0_alti = sunucu;
    s0_alti[0] = 6;
    struct Durum {
        const char* ad;
        std::vector<Okuma> okumalar;
        int64_t ms;
        YayinHatasi beklenen;
    };
    const Durum durumlar[] = {
        {"S0 6", {{s0_alti}}, 2000, YayinHatasi::beklenmeyen("sunucu RTMP sürüm 3 konuşmuyor")},
        {"el sıkışmada kapandı", {{Bayt(sunucu.begin(), sunucu.begin() + 100)}, {{}, std::nullopt, true}}, 2000,
         YayinHatasi::kapandi()},
        {"sessiz", {}, 50, YayinHatasi::zaman_asimi(0)},
        {"okuma hatası", {{{}, ag::IoTuru::Diger}}, 2000, YayinHatasi::io(ag::IoTuru::Diger)},
        {"zaman aşımı okuması hata değil", {{{}, ag::IoTuru::ZamanAsimi}, {{}, ag::IoTuru::Kesildi}}, 50,
         YayinHatasi::zaman_asimi(0)},
        {"bağlan yanıtı yok", {{sunucu}}, 50, YayinHatasi::zaman_asimi(1)},
        {"bağlan reddedildi",
         {{birlestir({sunucu, komut({S("_error"), N(1), D::bos(), bilgi("error", "NetConnection.Connect.Rejected")})})}},
         2000, YayinHatasi::reddedildi("NetConnection.Connect.Rejected")},
        {"bozuk parça", {{birlestir({sunucu, {0x45, 0, 0, 0, 0, 0, 1, 9}})}}, 2000, YayinHatasi::beklenmeyen("bozuk parça akışı")},
        {"başka işlemin yanıtı beklenmez", {{birlestir({sunucu, komut({S("_result"), N(2)})})}}, 50,
         YayinHatasi::zaman_asimi(1)},
    };
    for (const auto& d : durumlar) {
        auto s = std::make_shared<Senaryo>();
        s->okumalar.assign(d.okumalar.begin(), d.okumalar.end());
        auto o = baglan(s, d.ms);
        ASSERT_FALSE(o.tamam()) << d.ad;
        EXPECT_EQ(o.hata(), d.beklenen) << d.ad << ": " << yayin_hatasi_ozeti(o.hata());
    }
}

// A connected session, ready for the publish steps.
RtmpOturumu bagli(std::shared_ptr<Senaryo> s) {
    // Like nginx, the server announces 4096-byte chunks (our test writer's size) first.
    s->okumalar.push_back({birlestir({s0_s1_s2(), mesaj(2, 1, 0, {0, 0, 0x10, 0}), baglan_yaniti()})});
    auto o = baglan(s);
    EXPECT_TRUE(o.tamam());
    s->yazilan.clear();
    return std::move(*o);
}

TEST(RtmpIstemci, YayinAcma) {
    struct Durum {
        const char* ad;
        std::vector<Bayt> yanitlar;
        std::optional<YayinHatasi> beklenen;
        uint32_t akis = 0;
    };
    const Bayt basladi = komut({S("onStatus"), N(0), D::bos(), bilgi("status", "NetStream.Publish.Start")}, 1);
    const Durum durumlar[] = {
        {"1.9 akış 1, 2 ve 3'ün yanıtları atılır",
         {komut({S("_result"), N(2), D::bos()}), komut({S("_error"), N(3), D::bos(), bilgi("error", "x")}),
          komut({S("_result"), N(4), D::bos(), N(1.9)}), basladi},
         std::nullopt, 1},
        {"-0 akış 0", {komut({S("_result"), N(4), D::bos(), N(-0.0)}), basladi}, std::nullopt, 0},
        {"-1", {komut({S("_result"), N(4), D::bos(), N(-1)})},
         YayinHatasi::beklenmeyen("createStream akış kimliği vermedi")},
        {"dördüncü değer yok", {komut({S("_result"), N(4), D::bos()})},
         YayinHatasi::beklenmeyen("createStream akış kimliği vermedi")},
        {"NaN", {komut({S("_result"), N(4), D::bos(), N(std::nan(""))})},
         YayinHatasi::beklenmeyen("createStream akış kimliği vermedi")},
        {"createStream reddi", {komut({S("_error"), N(4), D::bos(), bilgi("error", "Yok.Boyle")})},
         YayinHatasi::reddedildi("Yok.Boyle")},
        {"createStream yanıtsız", {}, YayinHatasi::zaman_asimi(2)},
        {"BadName",
         {komut({S("_result"), N(4), D::bos(), N(1)}),
          komut({S("onStatus"), N(0), D::bos(), bilgi("error", "NetStream.Publish.BadName")}, 1)},
         YayinHatasi::reddedildi("NetStream.Publish.BadName")},
        {"anahtarı içeren kod",
         {komut({S("_result"), N(4), D::bos(), N(1)}),
          komut({S("onStatus"), N(0), D::bos(), bilgi("error", "bad gizli-anahtar")}, 1)},
         YayinHatasi::reddedildi("Reddedildi")},
        {"_error her işlemde", {komut({S("_result"), N(4), D::bos(), N(1)}), komut({S("_error"), N(77)})},
         YayinHatasi::reddedildi("Reddedildi")},
        {"durum düzeyi atlanır, yanıtsız yayın",
         {komut({S("_result"), N(4), D::bos(), N(1)}),
          komut({S("onStatus"), N(0), D::bos(), bilgi("status", "NetStream.Publish.Other")}, 1)},
         YayinHatasi::zaman_asimi(3)},
    };
    for (const auto& d : durumlar) {
        auto s = std::make_shared<Senaryo>();
        RtmpOturumu o = bagli(s);
        for (const auto& y : d.yanitlar) s->okumalar.push_back({y});
        auto r = istemci::yayini_ac(o, "gizli-anahtar", sonra(100));
        if (d.beklenen) {
            ASSERT_FALSE(r.tamam()) << d.ad;
            EXPECT_EQ(r.hata(), *d.beklenen) << d.ad << ": " << yayin_hatasi_ozeti(r.hata());
            continue;
        }
        ASSERT_TRUE(r.tamam()) << d.ad << ": " << yayin_hatasi_ozeti(r.hata());
        EXPECT_EQ(o.akis_kimligi_no, d.akis) << d.ad;
        // releaseStream, FCPublish, createStream on stream 0, then publish on the new stream.
        ParcaOkuyucu oku = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
        oku.parca_boyu = 4096;
        auto m = *parca::parca_akisi(oku, s->yazilan);
        ASSERT_EQ(m.size(), 4u);
        EXPECT_EQ(*amf_degerlerini_oku(m[0].veri), (std::vector<D>{S("releaseStream"), N(2), D::bos(), S("gizli-anahtar")}));
        EXPECT_EQ(*amf_degerlerini_oku(m[1].veri), (std::vector<D>{S("FCPublish"), N(3), D::bos(), S("gizli-anahtar")}));
        EXPECT_EQ(*amf_degerlerini_oku(m[2].veri), (std::vector<D>{S("createStream"), N(4), D::bos()}));
        EXPECT_EQ(*amf_degerlerini_oku(m[3].veri),
                  (std::vector<D>{S("publish"), N(5), D::bos(), S("gizli-anahtar"), S("live")}));
        EXPECT_EQ(m[3].mesaj_akisi, d.akis);
    }
}

TEST(RtmpIstemci, UstVeri) {
    auto s = std::make_shared<Senaryo>();
    RtmpOturumu o = bagli(s);
    o.akis_kimligi_no = 1;
    AkisParametreleri p;
    p.genislik = 1280;
    p.yukseklik = 720;
    p.kare_hizi = 30;
    p.goruntu_bit_hizi = 4500;
    ASSERT_TRUE(istemci::ust_veri_gonder(o, p).tamam());
    EXPECT_EQ(s->yazilan[0], 0x05);
    ParcaOkuyucu oku = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
    oku.parca_boyu = 4096;
    auto m = *parca::parca_akisi(oku, s->yazilan);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].tur, 18);
    EXPECT_EQ(m[0].mesaj_akisi, 1u);
    const std::vector<D> beklenen = {
        S("@setDataFrame"), S("onMetaData"),
        D::ecma_dizisi({{"width", N(1280)},
                        {"height", N(720)},
                        {"framerate", N(30)},
                        {"videocodecid", N(7)},
                        {"videodatarate", N(4.5)},
                        {"audiocodecid", N(10)},
                        {"audiodatarate", N(160)},
                        {"audiosamplerate", N(48000)},
                        {"audiosamplesize", N(16)},
                        {"stereo", D::mantiksal(true)},
                        {"encoder", S("Vavudevi")}})};
    EXPECT_EQ(*amf_degerlerini_oku(m[0].veri), beklenen);
    // Without sound the five sound properties are left out.
    s->yazilan.clear();
    p.ses_var = 0;
    ASSERT_TRUE(istemci::ust_veri_gonder(o, p).tamam());
    ParcaOkuyucu oku2 = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
    oku2.parca_boyu = 4096;
    auto m2 = *parca::parca_akisi(oku2, s->yazilan);
    EXPECT_EQ((*amf_degerlerini_oku(m2[0].veri))[2].ozellikler.size(), 6u);
}

TEST(RtmpIstemci, PingVeOnay) {
    auto s = std::make_shared<Senaryo>();
    RtmpOturumu o = bagli(s);
    // A short Ping Request gets nothing; a 6-byte one gets its 4 bytes back as a Ping Response.
    s->okumalar.push_back({birlestir({mesaj(2, 4, 0, {0, 6, 1, 2, 3}), mesaj(2, 4, 0, {0, 6, 0xDE, 0xAD, 0xBE, 0xEF})})});
    ASSERT_TRUE(istemci::gelenleri_yokla(o, "").tamam());
    EXPECT_EQ(s->yazilan, mesaj(2, 4, 0, {0, 7, 0xDE, 0xAD, 0xBE, 0xEF}));

    // Window 2,500,000: the acknowledgement goes out on the read that reaches it, with the total.
    s->yazilan.clear();
    o.okunan_bayt = 0;
    o.onaylanan_bayt = 0;
    s->okumalar.push_back({mesaj(2, 5, 0, {0x00, 0x26, 0x25, 0xA0})});
    ASSERT_TRUE(istemci::gelenleri_yokla(o, "").tamam());
    EXPECT_EQ(o.onay_penceresi, 2500000u);
    EXPECT_TRUE(s->yazilan.empty());
    o.okunan_bayt = 2499000;
    s->okumalar.push_back({mesaj(4, 8, 1, Bayt(100, 0xAA))});  // 112 bytes: 2,499,112, not yet
    ASSERT_TRUE(istemci::gelenleri_yokla(o, "").tamam());
    EXPECT_TRUE(s->yazilan.empty());
    s->okumalar.push_back({mesaj(4, 8, 1, Bayt(900, 0xAA))});  // passes 2,500,000
    ASSERT_TRUE(istemci::gelenleri_yokla(o, "").tamam());
    const uint32_t toplam = uint32_t(o.okunan_bayt);
    EXPECT_GE(toplam, 2500000u);
    EXPECT_EQ(s->yazilan, mesaj(2, 3, 0, {uint8_t(toplam >> 24), uint8_t(toplam >> 16), uint8_t(toplam >> 8), uint8_t(toplam)}));

    // Without a Window Ack Size no acknowledgement ever goes out.
    auto s2 = std::make_shared<Senaryo>();
    RtmpOturumu o2 = bagli(s2);
    for (int i = 0; i < 40; ++i) s2->okumalar.push_back({mesaj(4, 8, 1, Bayt(100, 0xAA))});
    o2.okunan_bayt = 1u << 30;
    ASSERT_TRUE(istemci::gelenleri_yokla(o2, "").tamam());
    EXPECT_TRUE(s2->yazilan.empty());
}

TEST(RtmpIstemci, YayinSirasindaYoklama) {
    struct Durum {
        const char* ad;
        Bayt gelen;
        std::optional<YayinHatasi> beklenen;
    };
    const Durum durumlar[] = {
        {"BadName", komut({S("onStatus"), N(0), D::bos(), bilgi("error", "NetStream.Publish.BadName")}, 1),
         YayinHatasi::reddedildi("NetStream.Publish.BadName")},
        {"anahtar koddan çıkar", komut({S("onStatus"), N(0), D::bos(), bilgi("error", "x gizli")}, 1),
         YayinHatasi::reddedildi("Reddedildi")},
        {"bilgisiz close", komut({S("close"), N(0)}), YayinHatasi::reddedildi("Reddedildi")},
        {"durum düzeyi atlanır", komut({S("onStatus"), N(0), D::bos(), bilgi("status", "NetStream.Play.X")}, 1),
         std::nullopt},
        {"bozuk AMF atlanır", mesaj(3, 20, 0, {0x02, 0x00, 0x09}), std::nullopt},
        {"AMF3 komutu", mesaj(3, 17, 0, birlestir({{0x00}, amf_degerlerini_yaz({S("close"), N(0)})})),
         YayinHatasi::reddedildi("Reddedildi")},
    };
    for (const auto& d : durumlar) {
        auto s = std::make_shared<Senaryo>();
        RtmpOturumu o = bagli(s);
        s->okumalar.push_back({d.gelen});
        auto r = istemci::gelenleri_yokla(o, "gizli");
        if (d.beklenen) {
            ASSERT_FALSE(r.tamam()) << d.ad;
            EXPECT_EQ(r.hata(), *d.beklenen) << d.ad;
        } else {
            EXPECT_TRUE(r.tamam()) << d.ad;
        }
    }
    // A read of 0 bytes is the server closing.
    auto s = std::make_shared<Senaryo>();
    RtmpOturumu o = bagli(s);
    s->okumalar.push_back({{}, std::nullopt, true});
    auto r = istemci::gelenleri_yokla(o, "");
    ASSERT_FALSE(r.tamam());
    EXPECT_EQ(r.hata(), YayinHatasi::kapandi());
}

TEST(RtmpIstemci, YayiniKapatDeleteStream) {
    auto s = std::make_shared<Senaryo>();
    RtmpOturumu o = bagli(s);
    o.akis_kimligi_no = 7;
    auto r = istemci::yayini_kapat(std::move(o));
    ASSERT_TRUE(r.tamam());
    EXPECT_EQ(s->yazilan, komut({S("deleteStream"), N(6), D::bos(), N(7)}));
}

TEST(RtmpIstemci, C1Ureteci) {
    // xorshift64 from the seed, bits 24..31 of each step.
    auto b = istemci::c0_c1(1);
    ASSERT_EQ(b.size(), 1537u);
    uint64_t x = 1;
    for (size_t i = 9; i < 12; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        EXPECT_EQ(b[i], uint8_t(x >> 24));
    }
    EXPECT_NE(istemci::c0_c1(1), istemci::c0_c1(2));
}

}  // namespace
