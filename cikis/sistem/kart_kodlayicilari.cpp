// The trial of one hardware encoder: 1920 × 1080, 30 frames a second, 6 Mbit/s, a few frames of
// a moving grey picture must come out as H.264 packets.
#include <cstring>
#include <memory>

#include "cikis/sistem/kart.h"
#include "cikis/sistem/kart_kodlayicilari.h"
#include "kare/mf.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/hwcontext.h>
#include <libavutil/opt.h>
}

namespace cikis::sistem::kart {

namespace {

constexpr int test_genislik = 1920, test_yukseklik = 1080, test_fps = 30, test_bit_hizi = 6'000'000;
constexpr int test_kare_sayisi = 8;

std::string av_metni(const char* baglam, int kod) {
    char t[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(kod, t, sizeof t);
    char s[64];
    std::snprintf(s, sizeof s, " (0x%08X: ", uint32_t(kod));
    return std::string(baglam) + s + t + ")";
}

struct Sil {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    void operator()(AVFrame* f) const { av_frame_free(&f); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(AVBufferRef* b) const { av_buffer_unref(&b); }
};

Sonuc<void, std::string> dene(const char* kodlayici_adi, const std::string& dugum) {
    const AVCodec* kodlayici = avcodec_find_encoder_by_name(kodlayici_adi);
    if (!kodlayici) return hata(std::string("kodlayıcı yok"));
    std::unique_ptr<AVCodecContext, Sil> c(avcodec_alloc_context3(kodlayici));
    if (!c) return hata(std::string("bellek yok"));
    c->width = test_genislik;
    c->height = test_yukseklik;
    c->time_base = AVRational{1, test_fps};
    c->framerate = AVRational{test_fps, 1};
    c->bit_rate = test_bit_hizi;
    c->gop_size = 2 * test_fps;
    c->max_b_frames = 0;
    c->profile = FF_PROFILE_H264_HIGH;
    c->colorspace = AVCOL_SPC_BT709;
    c->color_range = AVCOL_RANGE_MPEG;

    std::unique_ptr<AVBufferRef, Sil> aygit, kareler;
    const bool vaapi = std::strcmp(kodlayici_adi, "h264_vaapi") == 0;
    if (vaapi) {
        AVBufferRef* a = nullptr;
        int r = av_hwdevice_ctx_create(&a, AV_HWDEVICE_TYPE_VAAPI, dugum.c_str(), nullptr, 0);
        if (r < 0) return hata(av_metni("aygıt", r));
        aygit.reset(a);
        AVBufferRef* k = av_hwframe_ctx_alloc(aygit.get());
        if (!k) return hata(std::string("bellek yok"));
        kareler.reset(k);
        auto* kc = reinterpret_cast<AVHWFramesContext*>(kareler->data);
        kc->format = AV_PIX_FMT_VAAPI;
        kc->sw_format = AV_PIX_FMT_NV12;
        kc->width = test_genislik;
        kc->height = test_yukseklik;
        kc->initial_pool_size = 4;
        r = av_hwframe_ctx_init(kareler.get());
        if (r < 0) return hata(av_metni("kare havuzu", r));
        c->pix_fmt = AV_PIX_FMT_VAAPI;
        c->hw_frames_ctx = av_buffer_ref(kareler.get());
    } else {
        c->pix_fmt = AV_PIX_FMT_NV12;
    }
    int r = avcodec_open2(c.get(), kodlayici, nullptr);
    if (r < 0) return hata(av_metni("kodlayıcı açılamadı", r));

    std::unique_ptr<AVFrame, Sil> yazilim(av_frame_alloc()), donanim;
    std::unique_ptr<AVPacket, Sil> paket(av_packet_alloc());
    yazilim->format = AV_PIX_FMT_NV12;
    yazilim->width = test_genislik;
    yazilim->height = test_yukseklik;
    r = av_frame_get_buffer(yazilim.get(), 0);
    if (r < 0) return hata(av_metni("kare", r));
    int paketler = 0;
    auto al = [&]() -> Sonuc<void, std::string> {
        for (;;) {
            int a = avcodec_receive_packet(c.get(), paket.get());
            if (a == AVERROR(EAGAIN) || a == AVERROR_EOF) return {};
            if (a < 0) return hata(av_metni("çıktı", a));
            if (paket->size > 0) ++paketler;
            av_packet_unref(paket.get());
        }
    };
    for (int i = 0; i < test_kare_sayisi; ++i) {
        r = av_frame_make_writable(yazilim.get());
        if (r < 0) return hata(av_metni("kare", r));
        for (int y = 0; y < test_yukseklik; ++y)
            std::memset(yazilim->data[0] + y * yazilim->linesize[0], 16 + (y + i * 8) % 219, test_genislik);
        for (int y = 0; y < test_yukseklik / 2; ++y)
            std::memset(yazilim->data[1] + y * yazilim->linesize[1], 128, test_genislik);
        AVFrame* gonderilen = yazilim.get();
        if (vaapi) {
            donanim.reset(av_frame_alloc());
            r = av_hwframe_get_buffer(kareler.get(), donanim.get(), 0);
            if (r < 0) return hata(av_metni("kare", r));
            r = av_hwframe_transfer_data(donanim.get(), yazilim.get(), 0);
            if (r < 0) return hata(av_metni("kare", r));
            gonderilen = donanim.get();
        }
        gonderilen->pts = i;
        r = avcodec_send_frame(c.get(), gonderilen);
        if (r < 0) return hata(av_metni("kare", r));
        if (auto a = al(); !a) return a;
    }
    r = avcodec_send_frame(c.get(), nullptr);
    if (r < 0) return hata(av_metni("kare", r));
    if (auto a = al(); !a) return a;
    if (paketler == 0) return hata(std::string("kodlayıcı paket vermedi"));
    return {};
}

}  // namespace

std::vector<DenenecekKodlayici> kart_kodlayicilari(uint64_t luid) {
    std::vector<DenenecekKodlayici> liste;
    auto dugum = kare::mf::kart_dugumu(luid);
    if (!dugum) return liste;
    for (const auto& d : kare::mf::donanim_donusturuculeri(luid)) {
        std::string ad = d.ad;
        liste.push_back({ad, [ad, yol = *dugum] { return dene(ad.c_str(), yol); }});
    }
    return liste;
}

}  // namespace cikis::sistem::kart
