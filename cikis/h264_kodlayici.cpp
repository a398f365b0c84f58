#include "cikis/h264_kodlayici.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
#include <libavutil/opt.h>
}

#include "ortak/ceviri.h"

namespace cikis {

namespace {

// The codec context as a Kodek that first uploads each NV12 frame to the card's surfaces.
class YuklemeliKodek final : public kare::mf::Kodek {
public:
    explicit YuklemeliKodek(std::unique_ptr<kare::mf::Kodek> ic) : ic_(std::move(ic)) {}
    bool kodlayici_mi() const override { return true; }
    int ac(AVDictionary** s) override { return ic_->ac(s); }
    int gonder(const AVFrame* kare, const AVPacket* p) override {
        if (!kare) return ic_->gonder(nullptr, p);
        AVCodecContext* b = ic_->baglam();
        kare::mf::KareTutucu yuzey(av_frame_alloc());
        if (!yuzey) return AVERROR(ENOMEM);
        int r = av_hwframe_get_buffer(b->hw_frames_ctx, yuzey.get(), 0);
        if (r >= 0) r = av_hwframe_transfer_data(yuzey.get(), kare, 0);
        if (r >= 0) r = av_frame_copy_props(yuzey.get(), kare);
        if (r < 0) return r;
        return ic_->gonder(yuzey.get(), nullptr);
    }
    int al(kare::mf::Ornek& o) override { return ic_->al(o); }
    AVCodecContext* baglam() override { return ic_->baglam(); }

private:
    std::unique_ptr<kare::mf::Kodek> ic_;
};

}  // namespace

const AVCodec* islemci_kodlayicisi() { return avcodec_find_encoder_by_name("libx264"); }

Sonuc<kare::mf::BaglamTutucu, std::string> h264_baglami_kur(const AVCodec* kodek, const GoruntuAyari& ayar,
                                                            HizDenetimi hiz, const KodlamaKarti& kart,
                                                            const std::vector<kare::mf::KartDugumu>& dugumler) {
    if (!kodek) return hata(std::string(ceviri::t("bu sistemde uygun dönüştürücü yok")));
    kare::mf::BaglamTutucu b(avcodec_alloc_context3(kodek));
    if (!b) return hata(kare::mf::hata_metni(ceviri::t("tür"), AVERROR(ENOMEM)));
    h264_turu(b.get(), ayar);
    const int gop = static_cast<int>(2 * etkin_fps(ayar.fps));
    b->gop_size = gop;
    b->keyint_min = gop;
    if (hiz == HizDenetimi::Sabit) {
        b->rc_max_rate = ayar.bit_hizi;
        b->rc_buffer_size = static_cast<int>(ayar.bit_hizi);
    } else {
        b->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    const bool x264 = std::strcmp(kodek->name, "libx264") == 0;
    const bool vaapi = std::strcmp(kodek->name, "h264_vaapi") == 0;
    if (x264) {
        // Left to itself every libx264 encoder starts about two threads per processor; the
        // recording and two streams run together, so each takes a third of the processors and
        // together they stay within the machine instead of queueing for it.
        b->thread_count = static_cast<int>(std::max(1u, kare::mf::islemci_sayisi() / 3));
        av_opt_set(b->priv_data, "preset", "veryfast", 0);
        av_opt_set(b->priv_data, "tune", "zerolatency", 0);
        av_opt_set(b->priv_data, "forced-idr", "1", 0);
        // Live: constant rate by filler data rather than nal-hrd=cbr, which would pin the rate for
        // good; x264 refuses a new rate on an HRD stream, and the stream must follow its queues.
        av_opt_set(b->priv_data, "x264-params", hiz == HizDenetimi::Sabit ? "scenecut=0:filler=1" : "scenecut=0", 0);
    } else if (std::strcmp(kodek->name, "h264_nvenc") == 0) {
        av_opt_set(b->priv_data, "preset", "p4", 0);
        av_opt_set(b->priv_data, "tune", "ll", 0);
        av_opt_set(b->priv_data, "forced-idr", "1", 0);
        av_opt_set(b->priv_data, "no-scenecut", "1", 0);
        if (hiz == HizDenetimi::Sabit) av_opt_set(b->priv_data, "rc", "cbr", 0);
        // Left alone, NVENC takes the first CUDA device whatever card was chosen.
        if (kart.kart) {
            const auto gpu = kare::mf::nvidia_sirasi(dugumler, *kart.kart);
            if (!gpu) return hata(std::string(ceviri::t("ekran kartı bulunamadı")));
            if (int r = av_opt_set_int(b->priv_data, "gpu", *gpu, 0); r < 0)
                return hata(kare::mf::hata_metni(ceviri::t("kodlama aygıtı kurulamadı"), r));
        }
    } else if (vaapi) {
        if (!kart.aygit) return hata(std::string(ceviri::t("ekran kartı bulunamadı")));
        av_opt_set(b->priv_data, "rc_mode", hiz == HizDenetimi::Sabit ? "CBR" : "VBR", 0);
        b->pix_fmt = AV_PIX_FMT_VAAPI;
        AVBufferRef* cerceveler = av_hwframe_ctx_alloc(kart.aygit);
        if (!cerceveler) return hata(kare::mf::hata_metni(ceviri::t("kodlama aygıtı kurulamadı"), AVERROR(ENOMEM)));
        auto* c = reinterpret_cast<AVHWFramesContext*>(cerceveler->data);
        c->format = AV_PIX_FMT_VAAPI;
        c->sw_format = AV_PIX_FMT_NV12;
        c->width = static_cast<int>(ayar.genislik);
        c->height = static_cast<int>(ayar.yukseklik);
        c->initial_pool_size = 8;
        int r = av_hwframe_ctx_init(cerceveler);
        if (r < 0) {
            av_buffer_unref(&cerceveler);
            return hata(kare::mf::hata_metni(ceviri::t("kodlama aygıtı kurulamadı"), r));
        }
        b->hw_frames_ctx = cerceveler;
    }
    return b;
}

Sonuc<kare::mf::Donusturucu, std::string> h264_kodlayici_kur(const AVCodec* kodek, const GoruntuAyari& ayar,
                                                             HizDenetimi hiz, const KodlamaKarti& kart) {
    const bool nvenc = kodek && std::strcmp(kodek->name, "h264_nvenc") == 0;
    auto b = h264_baglami_kur(kodek, ayar, hiz, kart,
                              nvenc && kart.kart ? kare::mf::kart_dugumleri() : std::vector<kare::mf::KartDugumu>{});
    if (!b) return hata(std::move(b).hata());
    const bool vaapi = std::strcmp(kodek->name, "h264_vaapi") == 0;
    auto kod = kare::mf::ffmpeg_kodegi(std::move(b).deger());
    if (vaapi) kod = std::make_unique<YuklemeliKodek>(std::move(kod));
    auto d = kare::mf::Donusturucu::yeni(std::move(kod), kare::mf::IstenenCikti::Kodlanmis);
    if (auto r = d.baslat(); !r) return hata(std::move(r).hata());
    return d;
}

}  // namespace cikis
