#include "cikis/turler.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include "ortak/ceviri.h"

namespace cikis {

void goruntu_turunu_doldur(AVCodecContext* b, uint32_t genislik, uint32_t yukseklik, uint32_t fps) {
    b->width = static_cast<int>(genislik);
    b->height = static_cast<int>(yukseklik);
    b->framerate = AVRational{static_cast<int>(etkin_fps(fps)), 1};
    b->time_base = AVRational{1, 1'000'000};
    b->sample_aspect_ratio = AVRational{1, 1};
    b->field_order = AV_FIELD_PROGRESSIVE;
    b->pix_fmt = AV_PIX_FMT_NV12;
    // Colour description: tags only, an encoder that ignores them still encodes.
    b->colorspace = AVCOL_SPC_BT709;
    b->color_primaries = AVCOL_PRI_BT709;
    b->color_trc = AVCOL_TRC_BT709;
    b->color_range = AVCOL_RANGE_MPEG;
}

void h264_turu(AVCodecContext* b, const GoruntuAyari& ayar) {
    goruntu_turunu_doldur(b, ayar.genislik, ayar.yukseklik, ayar.fps);
    b->bit_rate = ayar.bit_hizi;
    b->profile = FF_PROFILE_H264_HIGH;
    b->max_b_frames = 0;
    if (b->priv_data) av_opt_set(b->priv_data, "profile", "high", 0);  // best effort
}

void aac_turu(AVCodecContext* b) {
    b->sample_rate = 48000;
    av_channel_layout_uninit(&b->ch_layout);
    av_channel_layout_default(&b->ch_layout, 2);
    b->sample_fmt = AV_SAMPLE_FMT_FLTP;
    b->bit_rate = 160000;
    b->profile = FF_PROFILE_AAC_LOW;
    b->time_base = AVRational{1, 48000};
}

Sonuc<kare::mf::KareTutucu, std::string> ses_karesi_olustur(const float* s, int kare_sayisi, int64_t zaman) {
    kare::mf::KareTutucu k(av_frame_alloc());
    if (!k) return hata(kare::mf::hata_metni(ceviri::t("ses örneği kurulamadı"), AVERROR(ENOMEM)));
    k->format = AV_SAMPLE_FMT_FLTP;
    k->sample_rate = 48000;
    k->nb_samples = kare_sayisi;
    av_channel_layout_default(&k->ch_layout, 2);
    int r = av_frame_get_buffer(k.get(), 0);
    if (r < 0) return hata(kare::mf::hata_metni(ceviri::t("ses örneği kurulamadı"), r));
    float* sol = reinterpret_cast<float*>(k->data[0]);
    float* sag = reinterpret_cast<float*>(k->data[1]);
    for (int i = 0; i < kare_sayisi; ++i) {
        sol[i] = std::clamp(s[2 * i], -1.0f, 1.0f);
        sag[i] = std::clamp(s[2 * i + 1], -1.0f, 1.0f);
    }
    k->pts = zaman;
    k->time_base = AVRational{1, 48000};
    return k;
}

namespace {

void nv12_karesini_damgala(AVFrame* k, int64_t zaman_us) {
    k->pts = zaman_us;
    k->time_base = AVRational{1, 1'000'000};
    k->color_range = AVCOL_RANGE_MPEG;
    k->colorspace = AVCOL_SPC_BT709;
    k->color_primaries = AVCOL_PRI_BT709;
    k->color_trc = AVCOL_TRC_BT709;
}

}  // namespace

Sonuc<kare::mf::KareTutucu, std::string> nv12_karesi_olustur(const uint8_t* nv12, uint32_t w, uint32_t h,
                                                            int64_t zaman_us) {
    kare::mf::KareTutucu k(av_frame_alloc());
    if (!k) return hata(kare::mf::hata_metni(ceviri::t("kare kurulamadı"), AVERROR(ENOMEM)));
    k->format = AV_PIX_FMT_NV12;
    k->width = static_cast<int>(w);
    k->height = static_cast<int>(h);
    int r = av_frame_get_buffer(k.get(), 0);
    if (r < 0) return hata(kare::mf::hata_metni(ceviri::t("kare kurulamadı"), r));
    for (uint32_t y = 0; y < h; ++y) std::memcpy(k->data[0] + size_t(y) * k->linesize[0], nv12 + size_t(y) * w, w);
    const uint8_t* c = nv12 + size_t(w) * h;
    for (uint32_t y = 0; y < h / 2; ++y) std::memcpy(k->data[1] + size_t(y) * k->linesize[1], c + size_t(y) * w, w);
    nv12_karesini_damgala(k.get(), zaman_us);
    return k;
}

Sonuc<kare::mf::KareTutucu, std::string> nv12_karesi_olustur(kare::Nv12Tamponu nv12, uint32_t w, uint32_t h,
                                                            int64_t zaman_us) {
    const size_t boyut = size_t(w) * h * 3 / 2;
    if (!nv12 || nv12->size() < boyut || w == 0 || h == 0)
        return hata(kare::mf::hata_metni(ceviri::t("kare kurulamadı"), AVERROR(EINVAL)));
    kare::mf::KareTutucu k(av_frame_alloc());
    if (!k) return hata(kare::mf::hata_metni(ceviri::t("kare kurulamadı"), AVERROR(ENOMEM)));
    // The buffer's owner is a copy of the shared pointer, released by the buffer's free callback.
    auto* sahip = new kare::Nv12Tamponu(std::move(nv12));
    auto* veri = const_cast<uint8_t*>((*sahip)->data());
    k->buf[0] = av_buffer_create(
        veri, boyut, [](void* s, uint8_t*) { delete static_cast<kare::Nv12Tamponu*>(s); }, sahip,
        AV_BUFFER_FLAG_READONLY);
    if (!k->buf[0]) {
        delete sahip;
        return hata(kare::mf::hata_metni(ceviri::t("kare kurulamadı"), AVERROR(ENOMEM)));
    }
    k->format = AV_PIX_FMT_NV12;
    k->width = static_cast<int>(w);
    k->height = static_cast<int>(h);
    k->data[0] = veri;
    k->data[1] = veri + size_t(w) * h;
    k->linesize[0] = k->linesize[1] = static_cast<int>(w);
    nv12_karesini_damgala(k.get(), zaman_us);
    return k;
}

}  // namespace cikis
