// The sound half of the SRT input's transport stream reader, fed ADTS frames made here with
// libavcodec's AAC encoder: 48 kHz stereo out at the right amount whatever the sender's rate and
// channels, a decoder made anew when they change, and the status texts of sound it cannot take.
#include "yakalama/ts_cozucu.h"
#include "yayin/flv.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
}

#include <cmath>
#include <cstring>
#include <numbers>

namespace ts_coz {
namespace {

uint8_t hiz_sirasi(int hiz) {
    const int tablo[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    for (uint8_t i = 0; i < 13; ++i)
        if (tablo[i] == hiz) return i;
    return 15;
}

// `sn` seconds of a 440 Hz tone as AAC LC in ADTS frames (one PES payload).
std::vector<uint8_t> adts_ton(int hiz, int kanal, double sn) {
    const AVCodec* kod = avcodec_find_encoder_by_name("aac");
    EXPECT_NE(kod, nullptr);
    AVCodecContext* b = avcodec_alloc_context3(kod);
    b->sample_rate = hiz;
    av_channel_layout_default(&b->ch_layout, kanal);
    b->sample_fmt = AV_SAMPLE_FMT_FLTP;
    b->bit_rate = 64000 * kanal;
    EXPECT_EQ(avcodec_open2(b, kod, nullptr), 0);
    std::vector<uint8_t> cikti;
    AVPacket* p = av_packet_alloc();
    auto topla = [&] {
        while (avcodec_receive_packet(b, p) == 0) {
            const size_t boy = size_t(p->size) + 7;
            const uint8_t kanal_y = uint8_t(kanal == 8 ? 7 : kanal);
            const uint8_t bas[7] = {0xFF, 0xF1, uint8_t(1 << 6 | hiz_sirasi(hiz) << 2 | kanal_y >> 2),
                                    uint8_t((kanal_y & 3) << 6 | boy >> 11), uint8_t(boy >> 3),
                                    uint8_t((boy & 7) << 5 | 0x1F), 0xFC};
            cikti.insert(cikti.end(), bas, bas + 7);
            cikti.insert(cikti.end(), p->data, p->data + p->size);
            av_packet_unref(p);
        }
    };
    const int toplam = int(sn * hiz);
    AVFrame* k = av_frame_alloc();
    for (int bas = 0; bas < toplam; bas += b->frame_size) {
        k->nb_samples = b->frame_size;
        k->format = AV_SAMPLE_FMT_FLTP;
        k->sample_rate = hiz;
        av_channel_layout_copy(&k->ch_layout, &b->ch_layout);
        EXPECT_EQ(av_frame_get_buffer(k, 0), 0);
        for (int c = 0; c < kanal; ++c)
            for (int i = 0; i < b->frame_size; ++i)
                reinterpret_cast<float*>(k->data[c])[i] =
                    c == 0 || kanal <= 2 ? float(0.5 * std::sin(2 * std::numbers::pi * 440 * (bas + i) / hiz)) : 0.0f;
        k->pts = bas;
        EXPECT_EQ(avcodec_send_frame(b, k), 0);
        av_frame_unref(k);
        topla();
    }
    avcodec_send_frame(b, nullptr);
    topla();
    av_frame_free(&k);
    av_packet_free(&p);
    avcodec_free_context(&b);
    return cikti;
}

TEST(TsSesCozme, HerHizVeKanalKirkSekizKilohertzStereoyaDoner) {
    struct Durum {
        int hiz;
        int kanal;
    };
    const Durum durumlar[] = {{44100, 1}, {48000, 1}, {48000, 2}, {32000, 2}, {22050, 1}, {48000, 6}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.hiz) + " Hz " + std::to_string(d.kanal));
        TsCozucu c;
        yakalama::SesTamponu tampon;
        yakalama::GirisDurumu durum;
        c.okuyucu.bekleyen_ses.push_back({adts_ton(d.hiz, d.kanal, 1.0), 0});
        ses_isle(c, tampon, durum);
        EXPECT_EQ(durum.ses.load(), 1);
        EXPECT_FALSE(durum.mesaj_al());
        EXPECT_TRUE(c.okuyucu.bekleyen_ses.empty());
        // One second of sound (plus the encoder's priming and padding, under 3 frames): 96,000 samples.
        EXPECT_NEAR(double(tampon.son()), 96'000, 96'000 * 3 * 1024.0 / d.hiz + 2);
        EXPECT_EQ(tampon.son() % 2, 0u);
    }
}

TEST(TsSesCozme, HizDegisinceCozucuYenidenKurulurSesKirkSekizdeKalir) {
    TsCozucu c;
    yakalama::SesTamponu tampon;
    yakalama::GirisDurumu durum;
    c.okuyucu.bekleyen_ses.push_back({adts_ton(44100, 2, 0.5), 0});
    ses_isle(c, tampon, durum);
    ASSERT_TRUE(c.ses);
    EXPECT_EQ(c.ses->adts_hizi, 44100u);
    const uint64_t ilk = tampon.son();
    c.okuyucu.bekleyen_ses.push_back({adts_ton(48000, 2, 0.5), 0});
    ses_isle(c, tampon, durum);
    EXPECT_EQ(c.ses->adts_hizi, 48000u);
    EXPECT_NEAR(double(ilk), 48'000, 6'000);
    EXPECT_NEAR(double(tampon.son() - ilk), 48'000, 6'000);
}

TEST(TsSesCozme, KanalYapilandirmasiSifirSesVermezMesajKalir) {
    auto ses = adts_ton(48000, 2, 0.1);
    // Channel configuration 0 in every header.
    for (size_t i = 0; i + 7 <= ses.size();) {
        const size_t boy = size_t(ses[i + 3] & 3) << 11 | size_t(ses[i + 4]) << 3 | ses[i + 5] >> 5;
        ses[i + 2] &= 0xFE;
        ses[i + 3] &= 0x3F;
        i += boy;
    }
    TsCozucu c;
    yakalama::SesTamponu tampon;
    yakalama::GirisDurumu durum;
    c.okuyucu.bekleyen_ses.push_back({ses, 0});
    ses_isle(c, tampon, durum);
    EXPECT_EQ(durum.mesaj_al().value_or(""), "SRT sesi çözülemiyor (ses kanal sayısı ADTS'te yok)");
    EXPECT_EQ(durum.ses.load(), 0);
    EXPECT_EQ(tampon.son(), 0u);
    EXPECT_FALSE(c.ses);
}

}  // namespace
}  // namespace ts_coz

namespace ts_coz {
namespace {

// `n` pictures of w×h as H.264 access units in Annex B form (SPS and PPS before each key frame,
// a key frame every 5), as a TS sender's video PES carry them.
std::vector<GoruntuPesi> h264_birimleri(int w, int h, int n) {
    const AVCodec* kod = avcodec_find_encoder_by_name("libx264");
    EXPECT_NE(kod, nullptr);
    AVCodecContext* b = avcodec_alloc_context3(kod);
    b->width = w;
    b->height = h;
    b->pix_fmt = AV_PIX_FMT_YUV420P;
    b->time_base = {1, 25};
    b->gop_size = 5;
    b->max_b_frames = 0;
    AVDictionary* s = nullptr;
    av_dict_set(&s, "preset", "ultrafast", 0);
    av_dict_set(&s, "tune", "zerolatency", 0);
    EXPECT_EQ(avcodec_open2(b, kod, &s), 0);
    av_dict_free(&s);
    std::vector<GoruntuPesi> cikti;
    AVPacket* p = av_packet_alloc();
    AVFrame* k = av_frame_alloc();
    auto topla = [&] {
        while (avcodec_receive_packet(b, p) == 0) {
            cikti.push_back({std::vector<uint8_t>(p->data, p->data + p->size), uint64_t(p->pts) * 3600,
                             uint64_t(p->dts) * 3600});
            av_packet_unref(p);
        }
    };
    for (int i = 0; i < n; ++i) {
        k->width = w;
        k->height = h;
        k->format = AV_PIX_FMT_YUV420P;
        EXPECT_EQ(av_frame_get_buffer(k, 0), 0);
        for (int y = 0; y < h; ++y) std::memset(k->data[0] + y * k->linesize[0], 40 + 4 * i, size_t(w));
        for (int y = 0; y < h / 2; ++y) {
            std::memset(k->data[1] + y * k->linesize[1], 128, size_t(w / 2));
            std::memset(k->data[2] + y * k->linesize[2], 128, size_t(w / 2));
        }
        k->pts = i;
        EXPECT_EQ(avcodec_send_frame(b, k), 0);
        av_frame_unref(k);
        topla();
    }
    avcodec_send_frame(b, nullptr);
    topla();
    av_frame_free(&k);
    av_packet_free(&p);
    avcodec_free_context(&b);
    return cikti;
}

TEST(TsGoruntuCozme, AyniParametrelerCozucuyuYenidenKurmazYenileriKurar) {
    TsCozucu c;
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    yakalama::GirisDurumu durum;
    // Pictures wait for the sender's time line; here each batch is shown as soon as it is decoded.
    auto goruntu_isle = [&](TsCozucu& c, std::vector<GoruntuPesi> pesler, const std::shared_ptr<yakalama::KareYuvasi>& y,
                            yakalama::GirisDurumu& d) {
        ts_coz::goruntu_isle(c, std::move(pesler), y, d);
        if (c.goruntu) c.zamanlayici.hepsini_birak(*c.goruntu->yuva);
    };
    auto ilk = h264_birimleri(64, 48, 10);
    ASSERT_EQ(ilk.size(), 10u);
    // A non-key unit before any SPS/PPS has no decoder: dropped, not counted.
    goruntu_isle(c, {ilk[1]}, yuva, durum);
    EXPECT_FALSE(c.goruntu);
    EXPECT_EQ(durum.cozulen_erisim_birimi.load(), 0u);

    goruntu_isle(c, {ilk[0], ilk[1], ilk[2], ilk[3], ilk[4]}, yuva, durum);
    ASSERT_TRUE(c.goruntu && c.sps && c.pps);
    EXPECT_GE(yuva->teslim.load(), 4u);
    // The second key frame repeats the same SPS and PPS: the decoder stays. To tell it from a new
    // one, it is swapped for one of the same parameter sets that fills another slot.
    auto baska_yuva = std::make_shared<yakalama::KareYuvasi>();
    auto kayit = avc_yapilandirma_kaydi_olustur(*c.sps, *c.pps);
    ASSERT_TRUE(kayit);
    auto esi = yakalama::telefon::h264_cozucuyu_kur(*kayit, baska_yuva);
    ASSERT_TRUE(esi);
    c.goruntu = std::move(esi).deger();
    const uint64_t once = yuva->teslim.load();
    goruntu_isle(c, {ilk[5], ilk[6], ilk[7], ilk[8], ilk[9]}, yuva, durum);
    EXPECT_EQ(durum.cozulen_erisim_birimi.load(), 10u);
    EXPECT_EQ(yuva->teslim.load(), once);
    EXPECT_GE(baska_yuva->teslim.load(), 4u);
    auto alim = baska_yuva->kareyi_al();
    ASSERT_TRUE(alim.kare);
    EXPECT_EQ(alim.kare->genislik, 64u);

    // A new picture size brings a new SPS: a new decoder, pictures at the new size.
    auto ikinci = h264_birimleri(96, 64, 5);
    goruntu_isle(c, ikinci, yuva, durum);
    EXPECT_NE(c.goruntu.get(), nullptr);
    alim = yuva->kareyi_al();
    ASSERT_TRUE(alim.kare);
    EXPECT_EQ(alim.kare->genislik, 96u);
    EXPECT_EQ(alim.kare->yukseklik, 64u);
    EXPECT_FALSE(durum.mesaj_al());

    // A reset forgets the decoder and the parameter sets; HEVC-only shows its message.
    sifirla(c);
    EXPECT_FALSE(c.goruntu);
    EXPECT_FALSE(c.sps);
    c.okuyucu.hevc = true;
    goruntu_isle(c, {}, yuva, durum);
    EXPECT_EQ(durum.mesaj_al().value_or(""), "Gönderen H.265/HEVC yolluyor — kodlayıcıda H.264 seç");
}

// A picture and a sound stamped alike leave the input together: the sound's clock puts the sample
// stamped t where the time line puts the picture stamped t, however late the sound came (here 0.4 s
// behind its pictures, as a coarse sender's is); a PES without a time stamp goes on from the one
// before it, sound or picture.
TEST(TsSesVeGoruntu, AyniDamgaliSesVeResimAyniAndaVadelenir) {
    TsCozucu c;
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    yakalama::SesTamponu tampon;
    yakalama::GirisDurumu durum;
    auto birimler = h264_birimleri(64, 48, 5);  // 40 ms apart
    for (auto& b : birimler) {
        b.pts += 126'000;  // stamped from 1.4 s
        b.dts += 126'000;
    }
    goruntu_isle(c, birimler, yuva, durum);
    ASSERT_TRUE(c.saat.gecikme_us());
    const int64_t ilk_gecikme = *c.saat.gecikme_us();
    c.okuyucu.bekleyen_ses.push_back({adts_ton(48000, 2, 0.2), 90'000});  // stamped from 1 s, here now
    ses_isle(c, tampon, durum);
    EXPECT_GE(*c.saat.gecikme_us(), ilk_gecikme + 400'000) << "the time line waits for the sound";
    EXPECT_EQ(c.zamanlayici.bekleyen(), 5u) << "and the pictures wait with it";
    // A picture whose PES has no time stamp (read as 0) is shown after the one before; it does not
    // start the line afresh.
    const uint64_t surum = c.saat.surum();
    auto damgasiz = h264_birimleri(64, 48, 1);
    damgasiz[0].pts = damgasiz[0].dts = 0;
    goruntu_isle(c, damgasiz, yuva, durum);
    EXPECT_EQ(c.saat.surum(), surum);
    EXPECT_EQ(c.zamanlayici.bekleyen(), 6u);
    const uint64_t ilk_bitis = tampon.son();
    c.okuyucu.bekleyen_ses.push_back({adts_ton(48000, 2, 0.2), 0});  // no time stamp
    ses_isle(c, tampon, durum);
    EXPECT_EQ(tampon.son(), 2 * ilk_bitis) << "the second PES follows the first";
    for (int64_t t_ms : {1000, 1100, 1400, 1440}) {
        const auto konum = tampon.saat_konumu_oku(yakalama::Ani(std::chrono::microseconds(*c.saat.vade_us(t_ms * 1000))));
        ASSERT_TRUE(konum);
        EXPECT_NEAR(double(*konum), double((t_ms - 1000) * 96), 2) << "the sound stamped " << t_ms << " ms";
    }
}

}  // namespace
}  // namespace ts_coz
