// Recorded traffic of `ffmpeg -re -i ornek.mp4 -c copy -f flv rtmp://…` publishing to nginx-rtmp
// (both directions, taken with araclar/tcp-dinleme/dinle.py): the reader must see the same messages
// however the bytes are cut, and every command and data body must survive a decode/encode round.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "yayin/amf.h"
#include "yayin/parca.h"

namespace {

using Bayt = std::vector<uint8_t>;

// ffprobe -count_packets of ornek.mp4 (checked against ffprobe itself by a peer test).
constexpr size_t ORNEK_VIDEO_PAKETI = 20;
constexpr size_t ORNEK_SES_PAKETI = 95;

Bayt oku(const char* ad) {
    std::ifstream f(std::string(VAVUDEVI_TEST_VERISI) + "/" + ad, std::ios::binary);
    return Bayt(std::istreambuf_iterator<char>(f), {});
}

// The chunk stream after the 3073 handshake bytes (C0+C1+C2, or S0+S1+S2).
Bayt parca_akisi(const char* ad) {
    Bayt b = oku(ad);
    EXPECT_GT(b.size(), 3073u) << ad;
    return b.size() > 3073 ? Bayt(b.begin() + 3073, b.end()) : Bayt{};
}

std::vector<RtmpMesaji> parcali_oku(const Bayt& b, const std::vector<size_t>& bolmeler, uint32_t en_buyuk) {
    ParcaOkuyucu o = parca::okuyucu(en_buyuk);
    std::vector<RtmpMesaji> hepsi;
    size_t bas = 0;
    auto besle = [&](size_t son) {
        auto r = parca::parca_akisi(o, std::span<const uint8_t>(b.data() + bas, son - bas));
        EXPECT_TRUE(r.tamam());
        if (r) hepsi.insert(hepsi.end(), r->begin(), r->end());
        bas = son;
    };
    for (size_t s : bolmeler) besle(s);
    besle(b.size());
    return hepsi;
}

void ayni_mesajlar(const Bayt& b, uint32_t en_buyuk) {
    const auto tek = parcali_oku(b, {}, en_buyuk);
    ASSERT_FALSE(tek.empty());
    std::vector<size_t> her_bayt(b.size());
    for (size_t i = 0; i < b.size(); ++i) her_bayt[i] = i;
    EXPECT_EQ(parcali_oku(b, her_bayt, en_buyuk), tek);
    std::mt19937 r(7);
    for (int deneme = 0; deneme < 20; ++deneme) {
        std::vector<size_t> bol;
        for (size_t i = r() % 300; i < b.size(); i += 1 + r() % 3000) bol.push_back(i);
        EXPECT_EQ(parcali_oku(b, bol, en_buyuk), tek) << deneme;
    }
}

void komutlar_gidip_gelir(const std::vector<RtmpMesaji>& mesajlar, size_t en_az) {
    size_t komut = 0;
    for (const auto& m : mesajlar) {
        if (m.tur != 20 && m.tur != 18) continue;
        ++komut;
        auto d = amf_degerlerini_oku(m.veri);
        ASSERT_TRUE(d.tamam());
        auto yeniden = amf_degerlerini_oku(amf_degerlerini_yaz(*d));
        ASSERT_TRUE(yeniden.tamam());
        EXPECT_EQ(*yeniden, *d);
    }
    EXPECT_GE(komut, en_az);
}

TEST(RtmpYakalamasi, YayinciyiOkur) {
    const Bayt b = parca_akisi("ffmpeg_nginx.istemci");
    ayni_mesajlar(b, parca::ALICI_EN_BUYUK_MESAJ);
    const auto m = parcali_oku(b, {}, parca::ALICI_EN_BUYUK_MESAJ);
    size_t video = 0, ses = 0;
    for (const auto& x : m) {
        // Media packets only: AVC NAL units and raw AAC (packet type 1), not sequence headers or ends.
        const bool paket = x.veri.size() >= 2 && x.veri[1] == 1;
        video += x.tur == 9 && paket;
        ses += x.tur == 8 && paket;
    }
    EXPECT_EQ(video, ORNEK_VIDEO_PAKETI);
    EXPECT_EQ(ses, ORNEK_SES_PAKETI);
    // connect, releaseStream, FCPublish, createStream, publish, metadata, and the closing commands.
    komutlar_gidip_gelir(m, 6);
    auto baglan = amf_degerlerini_oku(m[1].tur == 20 ? m[1].veri : m[0].veri);
    ASSERT_TRUE(baglan.tamam());
    EXPECT_EQ((*baglan)[0].metin, "connect");
}

TEST(RtmpYakalamasi, SunucuyuOkur) {
    const Bayt b = parca_akisi("ffmpeg_nginx.sunucu");
    ayni_mesajlar(b, parca::YAYINCI_EN_BUYUK_MESAJ);
    const auto m = parcali_oku(b, {}, parca::YAYINCI_EN_BUYUK_MESAJ);
    komutlar_gidip_gelir(m, 3);
    bool baslangic = false;
    for (const auto& x : m) {
        if (x.tur != 20) continue;
        auto d = amf_degerlerini_oku(x.veri);
        for (const auto& v : *d)
            if (auto* k = v.ozellik("code"); k && k->metin == "NetStream.Publish.Start") baslangic = true;
    }
    EXPECT_TRUE(baslangic);
}

}  // namespace
