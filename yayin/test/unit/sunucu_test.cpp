// The phone server's side of a connection over scripted client bytes: handshake, replies, the key
// check, video messages turned into decoder actions, acknowledgements and the reader's limits.
#include <gtest/gtest.h>

#include "yayin/sunucu.h"
#include "yayin/test/rtmp_betigi.h"

namespace sunucu {
namespace {

using namespace rtmp_betigi;
using Tur = TelefonEylemi::Tur;

const std::string kAnahtar = "abcdefgh23";

struct Gecis {
    GecisSonucu s;
    Yanit yanit;
};

// Feeds the bytes as one pass and reads the replies.
Gecis gecir(TelefonBaglantisi& b, const Baytlar& bayt) {
    Gecis g;
    g.s = baytlari_isle(b, bayt);
    g.yanit.ekle(g.s.gonderilecek);
    return g;
}

std::vector<Tur> turler(const GecisSonucu& s) {
    std::vector<Tur> t;
    for (const auto& e : s.eylemler) t.push_back(e.tur);
    return t;
}

TEST(TelefonSunucusu, ElSikismaBirerBayt) {
    TelefonBaglantisi b(kAnahtar);
    const Baytlar c1 = c0c1();
    for (size_t i = 0; i + 1 < c1.size(); ++i) {
        auto s = baytlari_isle(b, Baytlar{c1[i]});
        ASSERT_TRUE(s.gonderilecek.empty()) << i;
        ASSERT_FALSE(s.hata);
    }
    auto s = baytlari_isle(b, Baytlar{c1.back()});
    ASSERT_FALSE(s.hata);
    ASSERT_EQ(s.gonderilecek.size(), 1u + 2 * 1536);
    EXPECT_EQ(s.gonderilecek[0], 3);
    EXPECT_EQ(Baytlar(s.gonderilecek.begin() + 1, s.gonderilecek.begin() + 1537), Baytlar(1536, 0));
    EXPECT_EQ(Baytlar(s.gonderilecek.begin() + 1537, s.gonderilecek.end()), Baytlar(c1.begin() + 1, c1.end()));
    // C2 one byte at a time, then a publish: nothing is answered until C2 is whole.
    for (uint8_t x : c2()) {
        auto t = baytlari_isle(b, Baytlar{x});
        ASSERT_TRUE(t.gonderilecek.empty());
    }
    EXPECT_EQ(b.el_sikisma, 2);
}

TEST(TelefonSunucusu, BetikliIstemciler) {
    Baytlar buyuk_harf = yayin_acilisi("ABCDEFGH23");
    struct Durum {
        const char* ad;
        Baytlar bayt;
        std::optional<TelefonHatasi> hata;
        std::vector<std::string> komutlar;  // replies after the handshake
        std::vector<Tur> eylemler;
        bool el_sikisma_yanitli = true;
    } durumlar[] = {
        {"ilk bayt 6", c0c1(6), TelefonHatasi::SurumDegil, {}, {}, false},
        {"dogru anahtar", yayin_acilisi(kAnahtar), std::nullopt,
         {"_result", "_result", "NetStream.Publish.Start"}, {Tur::YayinKabul}},
        {"anahtar?sorgu", yayin_acilisi(kAnahtar + "?token=1&x=y"), std::nullopt,
         {"_result", "_result", "NetStream.Publish.Start"}, {Tur::YayinKabul}},
        {"buyuk harfli anahtar", buyuk_harf, TelefonHatasi::AnahtarYanlis,
         {"_result", "_result", "NetStream.Publish.BadName"}, {}},
        {"adsiz yayin", yayin_acilisi(std::nullopt), TelefonHatasi::AnahtarYanlis,
         {"_result", "_result", "NetStream.Publish.BadName"}, {}},
        {"bos ad", yayin_acilisi(""), TelefonHatasi::AnahtarYanlis,
         {"_result", "_result", "NetStream.Publish.BadName"}, {}},
        {"bir harf eksik", yayin_acilisi(kAnahtar.substr(0, 9)), TelefonHatasi::AnahtarYanlis,
         {"_result", "_result", "NetStream.Publish.BadName"}, {}},
        {"anahtar ve fazlasi", yayin_acilisi(kAnahtar + "x"), TelefonHatasi::AnahtarYanlis,
         {"_result", "_result", "NetStream.Publish.BadName"}, {}},
    };
    for (const auto& d : durumlar) {
        TelefonBaglantisi b(kAnahtar);
        auto g = gecir(b, d.bayt);
        EXPECT_EQ(g.s.hata, d.hata) << d.ad;
        EXPECT_EQ(g.yanit.el_sikisma.size(), d.el_sikisma_yanitli ? 3073u : 0u) << d.ad;
        EXPECT_FALSE(g.yanit.bozuk) << d.ad;
        EXPECT_EQ(g.yanit.komutlar(), d.komutlar) << d.ad;
        EXPECT_EQ(turler(g.s), d.eylemler) << d.ad;
        EXPECT_EQ(b.yayinda, !d.hata && !d.eylemler.empty()) << d.ad;
    }
}

TEST(TelefonSunucusu, ConnectYanitlariSirasiyla) {
    TelefonBaglantisi b(kAnahtar);
    Baytlar c = c0c1();
    ekle(c, c2());
    komut(c, 0, {AmfDegeri::metin_("connect"), AmfDegeri::sayi_(1), AmfDegeri::nesne({})});
    komut(c, 0, {AmfDegeri::metin_("releaseStream"), AmfDegeri::sayi_(2), AmfDegeri::bos(), AmfDegeri::metin_("x")});
    komut(c, 0, {AmfDegeri::metin_("createStream"), AmfDegeri::sayi_(4), AmfDegeri::bos()});
    komut(c, 0, {AmfDegeri::metin_("getStreamLength"), AmfDegeri::sayi_(5)});
    komut(c, 0, {AmfDegeri::sayi_(7)});
    auto g = gecir(b, c);
    ASSERT_FALSE(g.s.hata);
    const auto& m = g.yanit.mesajlar;
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].tur, 5);
    EXPECT_EQ(m[0].veri, (Baytlar{0x00, 0x26, 0x25, 0xA0}));
    EXPECT_EQ(m[1].tur, 6);
    EXPECT_EQ(m[1].veri, (Baytlar{0x00, 0x26, 0x25, 0xA0, 2}));
    EXPECT_EQ(m[2].tur, 1);
    EXPECT_EQ(m[2].veri, (Baytlar{0, 0, 0x10, 0}));
    auto sonuc = amf_degerlerini_oku(m[3].veri);
    ASSERT_TRUE(sonuc);
    ASSERT_EQ(sonuc->size(), 4u);
    EXPECT_EQ((*sonuc)[1].sayi, 1.0);
    EXPECT_EQ((*sonuc)[2].ozellik("fmsVer")->metin, "FMS/3,0,1,123");
    EXPECT_EQ((*sonuc)[3].ozellikler[1].deger.metin, "NetConnection.Connect.Success");
    EXPECT_EQ((*sonuc)[3].ozellikler[2].ad, "objectEncoding");
    auto birak = amf_degerlerini_oku(m[4].veri);
    ASSERT_TRUE(birak);
    EXPECT_EQ((*birak)[1].sayi, 2.0);
    EXPECT_EQ((*birak)[2].tur, AmfTuru::Bos);
    auto akis = amf_degerlerini_oku(m[5].veri);
    ASSERT_TRUE(akis);
    EXPECT_EQ((*akis)[1].sayi, 4.0);
    EXPECT_EQ((*akis)[3].sayi, 1.0);
}

// Video messages after the phone was let in (and one before), each as its own pass.
TEST(TelefonSunucusu, GoruntuMesajlari) {
    struct Durum {
        const char* ad;
        Baytlar govde;
        bool yayin_oncesi;
        std::optional<TelefonHatasi> hata;
        std::vector<Tur> eylemler;
    } durumlar[] = {
        {"yayin oncesi video dusurulur", {0x17, 0x00, 0, 0, 0, 1, 2, 3}, true, std::nullopt, {}},
        {"yayin oncesi kodek 12 de", {0x1C, 0x01, 0, 0, 0, 9}, true, std::nullopt, {}},
        {"kodek 12", {0x1C, 0x01, 0, 0, 0, 9}, false, TelefonHatasi::KodekDesteklenmiyor, {}},
        {"genisletilmis baslik", {0x97, 0x01, 0, 0, 0, 9}, false, TelefonHatasi::KodekDesteklenmiyor, {}},
        {"sira basligi", {0x17, 0x00, 0, 0, 0, 1, 0x64}, false, std::nullopt, {Tur::CozucuAyari}},
        {"bos sira basligi", {0x17, 0x00}, false, std::nullopt, {Tur::CozucuAyari}},
        {"NAL birimleri", {0x27, 0x01, 0xFF, 0xFF, 0xD8, 0, 0, 0, 1, 0x41}, false, std::nullopt, {Tur::ErisimBirimi}},
        {"bos NAL verisi", {0x27, 0x01, 0, 0, 0}, false, std::nullopt, {}},
        {"dizi sonu", {0x17, 0x02, 0, 0, 0}, false, std::nullopt, {}},
        {"tek bayt", {0x17}, false, std::nullopt, {}},
    };
    for (const auto& d : durumlar) {
        TelefonBaglantisi b(kAnahtar);
        Baytlar c = c0c1();
        ekle(c, c2());
        parca_boyu(c);
        baglan(c);
        if (d.yayin_oncesi) video(c, d.govde);
        yayinla(c, d.yayin_oncesi ? std::optional<std::string>("yanlis") : std::optional<std::string>(kAnahtar));
        auto g = gecir(b, c);
        if (d.yayin_oncesi) {
            EXPECT_EQ(g.s.hata, TelefonHatasi::AnahtarYanlis) << d.ad;  // the video itself passed unnoticed
            EXPECT_TRUE(g.s.eylemler.empty()) << d.ad;
            continue;
        }
        ASSERT_FALSE(g.s.hata) << d.ad;
        Baytlar v;
        video(v, d.govde, 1000);
        auto h = gecir(b, v);
        EXPECT_EQ(h.s.hata, d.hata) << d.ad;
        EXPECT_EQ(turler(h.s), d.eylemler) << d.ad;
    }
    // The fields of an access unit: timestamp, signed 24-bit composition offset, key mark, data.
    TelefonBaglantisi b(kAnahtar);
    ASSERT_FALSE(gecir(b, yayin_acilisi(kAnahtar)).s.hata);
    Baytlar v;
    video(v, {0x17, 0x01, 0xFF, 0xFF, 0xD8, 0, 0, 0, 1, 0x65}, 1000);
    video(v, {0x27, 0x01, 0x00, 0x00, 0x50, 0, 0, 0, 1, 0x41}, 1040);
    video(v, {0x17, 0x00, 0, 0, 0, 1, 2, 3}, 1080);
    auto g = gecir(b, v);
    ASSERT_EQ(g.s.eylemler.size(), 3u);
    EXPECT_EQ(g.s.eylemler[0].zaman, 1000u);
    EXPECT_EQ(g.s.eylemler[0].kompozisyon, -40);
    EXPECT_TRUE(g.s.eylemler[0].anahtar_kare);
    EXPECT_EQ(g.s.eylemler[0].veri, (Baytlar{0, 0, 0, 1, 0x65}));
    EXPECT_EQ(g.s.eylemler[1].kompozisyon, 80);
    EXPECT_FALSE(g.s.eylemler[1].anahtar_kare);
    EXPECT_EQ(g.s.eylemler[2].tur, Tur::CozucuAyari);
    EXPECT_EQ(g.s.eylemler[2].veri, (Baytlar{1, 2, 3}));
}

TEST(TelefonSunucusu, YayinBitisi) {
    for (const char* ad : {"FCUnpublish", "closeStream", "deleteStream"}) {
        TelefonBaglantisi b(kAnahtar);
        Baytlar c = c0c1();
        ekle(c, c2());
        parca_boyu(c);
        baglan(c);
        komut(c, 0, {AmfDegeri::metin_(ad), AmfDegeri::sayi_(6), AmfDegeri::bos(), AmfDegeri::sayi_(1)});
        auto once = gecir(b, c);
        EXPECT_TRUE(once.s.eylemler.empty()) << ad << ": before publish it changes nothing";
        Baytlar p;
        yayinla(p, kAnahtar);
        komut(p, 0, {AmfDegeri::metin_(ad), AmfDegeri::sayi_(6), AmfDegeri::bos(), AmfDegeri::sayi_(1)});
        auto g = gecir(b, p);
        EXPECT_EQ(turler(g.s), (std::vector<Tur>{Tur::YayinKabul, Tur::YayinBitti})) << ad;
        EXPECT_FALSE(b.yayinda);
    }
}

TEST(TelefonSunucusu, OnayPenceresi) {
    TelefonBaglantisi b(kAnahtar);
    Baytlar c = c0c1();
    ekle(c, c2());
    onay_penceresi(c, 0);  // taken as 1: every pass with chunk bytes is acknowledged
    auto g = gecir(b, c);
    ASSERT_EQ(g.yanit.mesajlar.size(), 1u);
    EXPECT_EQ(g.yanit.mesajlar[0].tur, 3);
    EXPECT_EQ(g.yanit.mesajlar[0].veri, (Baytlar{0, 0, 0, 16}));
    Baytlar p;
    parca_boyu(p);
    auto h = baytlari_isle(b, p);
    Yanit y = g.yanit;
    y.ekle(h.gonderilecek);
    ASSERT_EQ(y.mesajlar.size(), 2u);
    EXPECT_EQ(y.mesajlar[1].veri, (Baytlar{0, 0, 0, 32}));

    // With the default window the first acknowledgement comes once 2,500,000 bytes were read.
    TelefonBaglantisi d(kAnahtar);
    ASSERT_FALSE(gecir(d, yayin_acilisi(kAnahtar)).s.hata);
    size_t onaylar = 0;
    Baytlar ses;  // sound messages: read and dropped, but counted
    {
        RtmpMesaji m;
        m.tur = 8;
        m.mesaj_akisi = 1;
        m.veri = Baytlar(50000, 0xAF);
        parca::parcala(4, m, ses);
    }
    while (d.alinan < 2'600'000) {
        auto s = baytlari_isle(d, ses);
        ASSERT_FALSE(s.hata);
        Yanit yy;
        yy.el_sikisma.assign(3073, 0);
        yy.okuyucu.parca_boyu = 4096;
        yy.ekle(s.gonderilecek);
        for (const auto& m : yy.mesajlar)
            if (m.tur == 3) ++onaylar;
        if (onaylar == 0) {
            EXPECT_LT(d.alinan, 2'500'000u);
        }
    }
    EXPECT_EQ(onaylar, 1u);
}

// A host without the key cannot make the reader hold much: at most 8 chunk streams and 1 MiB in
// all before a publish is accepted; afterwards a phone's 8 MiB key frame fits.
TEST(TelefonSunucusu, YayinOncesiOkuyucuSinirlari) {
    auto acilis = [] {
        Baytlar c = c0c1();
        ekle(c, c2());
        parca_boyu(c);
        return c;
    };
    // Nine chunk stream ids, each with the start of a long message.
    {
        TelefonBaglantisi b(kAnahtar);
        Baytlar c = acilis();
        for (uint32_t k = 10; k < 19; ++k) {
            RtmpMesaji m;
            m.tur = 8;
            m.veri = Baytlar(8000, 1);
            Baytlar parca;
            parca::parcala(k, m, parca);
            c.insert(c.end(), parca.begin(), parca.begin() + 12 + 4096);  // only its first chunk
        }
        EXPECT_EQ(gecir(b, c).s.hata, TelefonHatasi::BozukParca);
    }
    // One message announcing 8 MiB, fed in 64 KiB passes: refused once 1 MiB is held.
    auto buyuk = [] {
        RtmpMesaji m;
        m.tur = 8;
        m.mesaj_akisi = 1;
        m.veri = Baytlar(parca::ALICI_EN_BUYUK_MESAJ, 7);
        Baytlar p;
        parca::parcala(5, m, p);
        return p;
    }();
    {
        TelefonBaglantisi b(kAnahtar);
        ASSERT_FALSE(gecir(b, acilis()).s.hata);
        std::optional<TelefonHatasi> hata;
        size_t verilen = 0;
        while (!hata && verilen < buyuk.size()) {
            const size_t n = std::min<size_t>(ALMA_TAMPONU, buyuk.size() - verilen);
            hata = baytlari_isle(b, Baytlar(buyuk.begin() + ptrdiff_t(verilen), buyuk.begin() + ptrdiff_t(verilen + n)))
                       .hata;
            verilen += n;
        }
        EXPECT_EQ(hata, TelefonHatasi::BozukParca);
        EXPECT_LE(verilen, ONCE_EN_COK_BAYT + 2 * ALMA_TAMPONU);
    }
    {
        TelefonBaglantisi b(kAnahtar);
        ASSERT_FALSE(gecir(b, yayin_acilisi(kAnahtar)).s.hata);
        for (size_t verilen = 0; verilen < buyuk.size(); verilen += ALMA_TAMPONU) {
            const size_t n = std::min<size_t>(ALMA_TAMPONU, buyuk.size() - verilen);
            ASSERT_FALSE(
                baytlari_isle(b, Baytlar(buyuk.begin() + ptrdiff_t(verilen), buyuk.begin() + ptrdiff_t(verilen + n)))
                    .hata)
                << verilen;
        }
        EXPECT_EQ(b.okuyucu.tutulan_bayt, 0u);  // the whole message came out
    }
}

TEST(TelefonSunucusu, BozukKomut) {
    TelefonBaglantisi b(kAnahtar);
    Baytlar c = c0c1();
    ekle(c, c2());
    RtmpMesaji m;
    m.tur = 20;
    m.veri = {0x02, 0x00, 0x10, 'c'};  // a string that claims 16 bytes
    parca::parcala(3, m, c);
    EXPECT_EQ(gecir(b, c).s.hata, TelefonHatasi::BozukKomut);
}

}  // namespace
}  // namespace sunucu
