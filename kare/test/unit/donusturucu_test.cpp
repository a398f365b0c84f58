#include <gtest/gtest.h>

#include <chrono>
#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

#include "kare/donusturucu.h"

namespace {

using namespace kare::mf;

// A codec that answers from a script: each send takes the next answer of `gonderme`, each receive
// the next of `alma` (a positive value n: a packet of n bytes, or a picture n pixels wide).
struct SahteKodek : Kodek {
    bool kodlayici = true;
    std::deque<int> gonderme;
    std::deque<int> alma;
    int sonsuz_alma = AVERROR(EAGAIN);  // answer when the script is spent
    int bicim = AV_PIX_FMT_YUV420P;
    int gonderilen = 0;
    bool bosaltma_istendi = false;

    bool kodlayici_mi() const override { return kodlayici; }
    int ac(AVDictionary**) override { return 0; }
    int gonder(const AVFrame* k, const AVPacket* p) override {
        if (!k && !p) bosaltma_istendi = true;
        int r = 0;
        if (!gonderme.empty()) {
            r = gonderme.front();
            gonderme.pop_front();
        }
        if (r == 0) ++gonderilen;
        return r;
    }
    int al(Ornek& o) override {
        int r = sonsuz_alma;
        if (!alma.empty()) {
            r = alma.front();
            alma.pop_front();
        }
        if (r <= 0) return r;
        if (kodlayici) {
            o.paket.reset(av_packet_alloc());
            av_new_packet(o.paket.get(), r);
        } else {
            o.kare.reset(av_frame_alloc());
            o.kare->format = bicim;
            o.kare->width = r;
            o.kare->height = 16;
        }
        return 0;
    }
};

struct Kurulum {
    SahteKodek* kodek;
    Donusturucu d;
};

Kurulum kur(bool kodlayici = true, IstenenCikti ist = IstenenCikti::Kodlanmis) {
    auto k = std::make_unique<SahteKodek>();
    k->kodlayici = kodlayici;
    auto* ham = k.get();
    return {ham, Donusturucu::yeni(std::move(k), ist)};
}

TEST(Donusturucu, AlmayanGirdiAtilirVeSayilir) {
    auto [k, d] = kur();
    const int EAG = AVERROR(EAGAIN);
    // Refused, the waiting outputs are taken, refused again: dropped, outputs still handed out.
    k->gonderme = {EAG, EAG};
    k->alma = {10, 20, EAG};
    AVFrame* kare = av_frame_alloc();
    auto c = d.besle(kare);
    ASSERT_TRUE(c.tamam());
    EXPECT_EQ(c->size(), 2u);
    EXPECT_EQ(d.atilan_girdi(), 1u);
    EXPECT_EQ(k->gonderilen, 0);
    // Refused once, accepted after collecting: nothing dropped, the output after it comes too.
    k->gonderme = {EAG, 0};
    k->alma = {30, EAG, 40, EAG};
    auto c2 = d.besle(kare);
    ASSERT_TRUE(c2.tamam());
    ASSERT_EQ(c2->size(), 2u);
    EXPECT_EQ((*c2)[0].paket->size, 30);
    EXPECT_EQ((*c2)[1].paket->size, 40);
    EXPECT_EQ(d.atilan_girdi(), 1u);
    av_frame_free(&kare);
}

TEST(Donusturucu, HatadaCiktilarKorunur) {
    AVFrame* kare = av_frame_alloc();
    {
        auto [k, d] = kur();
        k->gonderme = {0};
        k->alma = {11, 12, AVERROR(EIO)};
        auto c = d.besle(kare);
        ASSERT_FALSE(c.tamam());
        EXPECT_EQ(c.hata().ciktilar.size(), 2u);
        EXPECT_EQ(c.hata().metin.rfind("dönüştürücü çıktı vermedi (0x", 0), 0u) << c.hata().metin;
    }
    {
        auto [k, d] = kur();
        k->gonderme = {AVERROR(EAGAIN), AVERROR(EINVAL)};
        k->alma = {5, AVERROR(EAGAIN)};
        auto c = d.besle(kare);
        ASSERT_FALSE(c.tamam());
        EXPECT_EQ(c.hata().ciktilar.size(), 1u);
        EXPECT_EQ(c.hata().metin.rfind("dönüştürücü girdiyi almadı (0x", 0), 0u) << c.hata().metin;
    }
    av_frame_free(&kare);
}

TEST(Donusturucu, BosaltmaSinirli) {
    {
        auto [k, d] = kur();
        k->alma = {1, 2, AVERROR_EOF};
        auto c = d.bosalt();
        ASSERT_TRUE(c.tamam());
        EXPECT_EQ(c->size(), 2u);
        EXPECT_TRUE(k->bosaltma_istendi);
    }
    {
        // A codec that never says it is done: the drain gives up after about 2 s with what came.
        auto [k, d] = kur();
        k->alma = {1};
        const auto bas = std::chrono::steady_clock::now();
        auto c = d.bosalt();
        const auto gecen = std::chrono::steady_clock::now() - bas;
        ASSERT_TRUE(c.tamam());
        EXPECT_EQ(c->size(), 1u);
        EXPECT_GE(gecen, std::chrono::milliseconds(1900));
        EXPECT_LT(gecen, std::chrono::milliseconds(4000));
    }
    {
        auto [k, d] = kur();
        k->gonderme = {AVERROR(EINVAL)};
        auto c = d.bosalt();
        ASSERT_FALSE(c.tamam());
        EXPECT_EQ(c.hata().metin.rfind("dönüştürücü boşaltılamadı", 0), 0u);
    }
}

TEST(Donusturucu, AkisDegisimiVeIstenmeyenBicim) {
    auto [k, d] = kur(false, IstenenCikti::Nv12);
    AVPacket* p = av_packet_alloc();
    k->gonderme = {0, 0, 0};
    k->alma = {64, AVERROR(EAGAIN), 64, AVERROR(EAGAIN), 32, AVERROR(EAGAIN)};
    ASSERT_TRUE(d.besle(p).tamam());
    ASSERT_TRUE(d.besle(p).tamam());
    EXPECT_FALSE(d.cikti_turu_degisti);
    auto c = d.besle(p);
    ASSERT_TRUE(c.tamam());
    EXPECT_EQ(c->size(), 1u);
    EXPECT_TRUE(d.cikti_turu_degisti);
    // A 10-bit picture cannot be handed as NV12.
    k->bicim = AV_PIX_FMT_YUV420P10LE;
    k->gonderme = {0};
    k->alma = {32, AVERROR(EAGAIN)};
    auto c2 = d.besle(p);
    ASSERT_FALSE(c2.tamam());
    EXPECT_EQ(c2.hata().metin, "dönüştürücü istenen çıktı türünü sunmuyor");
    av_packet_free(&p);
}

// A user that converts pictures itself takes every format, and still hears of a change of format.
TEST(Donusturucu, HerBicimdeGoruntu) {
    auto [k, d] = kur(false, IstenenCikti::Goruntu);
    AVPacket* p = av_packet_alloc();
    k->gonderme = {0, 0};
    k->alma = {32, AVERROR(EAGAIN), 32, AVERROR(EAGAIN)};
    ASSERT_TRUE(d.besle(p).tamam());
    EXPECT_FALSE(d.cikti_turu_degisti);
    k->bicim = AV_PIX_FMT_YUV422P10LE;
    auto c = d.besle(p);
    ASSERT_TRUE(c.tamam());
    ASSERT_EQ(c->size(), 1u);
    EXPECT_EQ((*c)[0].kare->format, AV_PIX_FMT_YUV422P10LE);
    EXPECT_TRUE(d.cikti_turu_degisti);
    av_packet_free(&p);
}

TEST(Donusturucu, GercekAacCozucuKayanNoktaVerir) {
    // The real AAC encoder and decoder: the decoder's planar float comes out interleaved.
    auto kb = donusturucu_bul(Yon::Kodlayici, "aac");
    ASSERT_TRUE(kb.tamam());
    AVCodecContext* b = kb->get();
    b->sample_rate = 48000;
    b->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&b->ch_layout, 2);
    b->bit_rate = 160000;
    b->time_base = {1, 48000};
    auto kod = Donusturucu::yeni(std::move(kb).deger(), IstenenCikti::Kodlanmis);
    ASSERT_TRUE(kod.baslat().tamam());
    auto cb = donusturucu_bul(Yon::Cozucu, "aac");
    ASSERT_TRUE(cb.tamam());
    AVCodecContext* c = cb->get();
    c->sample_rate = 48000;
    av_channel_layout_default(&c->ch_layout, 2);
    c->extradata = static_cast<uint8_t*>(av_mallocz(kod.baglam()->extradata_size + AV_INPUT_BUFFER_PADDING_SIZE));
    memcpy(c->extradata, kod.baglam()->extradata, kod.baglam()->extradata_size);
    c->extradata_size = kod.baglam()->extradata_size;
    auto coz = Donusturucu::yeni(std::move(cb).deger(), IstenenCikti::KayanNokta);
    ASSERT_TRUE(coz.baslat().tamam());

    int kareler = 0;
    for (int n = 0; n < 20; ++n) {
        AVFrame* f = av_frame_alloc();
        f->format = AV_SAMPLE_FMT_FLTP;
        f->nb_samples = 1024;
        f->sample_rate = 48000;
        av_channel_layout_default(&f->ch_layout, 2);
        ASSERT_EQ(av_frame_get_buffer(f, 0), 0);
        for (int i = 0; i < 1024; ++i) {
            reinterpret_cast<float*>(f->data[0])[i] = 0.5f * std::sin((n * 1024 + i) * 0.13f);
            reinterpret_cast<float*>(f->data[1])[i] = -0.5f * std::sin((n * 1024 + i) * 0.13f);
        }
        f->pts = n * 1024;
        auto pk = kod.besle(f);
        av_frame_free(&f);
        ASSERT_TRUE(pk.tamam()) << pk.hata().metin;
        for (auto& o : *pk) {
            auto ck = coz.besle(o.paket.get());
            ASSERT_TRUE(ck.tamam()) << ck.hata().metin;
            for (auto& co : *ck) {
                ASSERT_EQ(co.kare->format, AV_SAMPLE_FMT_FLT);
                ASSERT_EQ(co.kare->ch_layout.nb_channels, 2);
                const float* s = reinterpret_cast<const float*>(co.kare->data[0]);
                if (kareler > 3) {
                    // Opposite channels, interleaved.
                    EXPECT_NEAR(s[200] + s[201], 0.0f, 0.05f);
                }
                ++kareler;
            }
        }
    }
    EXPECT_GT(kareler, 10);
}

}  // namespace
