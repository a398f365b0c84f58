#include "yakalama/sistem/kamera_cevirici.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "kare/mf.h"
#include "kare/renk_matrisi.h"

namespace yakalama::sistem {

using kamera::dortlu;

namespace {

// The colours a raw mode's driver declares.
kare::renk::Kodlama surucu_kodlamasi(const kamera::AkisRengi& r) {
    kare::renk::Matris m = kare::renk::Matris::Bt601;
    switch (r.matris) {
        case kamera::YuvMatrisi::Bt709: m = kare::renk::Matris::Bt709; break;
        case kamera::YuvMatrisi::Bt2020: m = kare::renk::Matris::Bt2020; break;
        case kamera::YuvMatrisi::Smpte240m: m = kare::renk::Matris::Smpte240m; break;
        case kamera::YuvMatrisi::Bt601: break;
    }
    return {m, r.tam_aralik};
}

// YUV as the camera coded it, recoded into the slot's BT.709 limited range.
std::optional<std::vector<uint8_t>> bt709e(std::optional<std::vector<uint8_t>> nv12, uint32_t w, uint32_t h,
                                           kare::renk::Kodlama kodlama) {
    // An odd-sized picture fails here, as it would the caller's size check.
    if (nv12 && !kare::renk::bt709e_cevir(*nv12, w & ~1u, h & ~1u, kodlama)) return std::nullopt;
    return nv12;
}

}  // namespace

struct KameraCevirici::Ic {
    kare::mf::BaglamTutucu cozucu;
    kare::mf::KareTutucu kare;
    kare::mf::PaketTutucu paket;
    SwsContext* sws = nullptr;
    int sws_bicim = -1, sws_w = 0, sws_h = 0;
    ~Ic() { sws_freeContext(sws); }

    // Converts planes of `bicim` (w×h) into tight NV12 of (w&~1)×(h&~1): RGB into BT.709 video
    // range, YUV with its values as they are (the caller recodes them).
    std::optional<std::vector<uint8_t>> olcekle(const uint8_t* const kaynak[4], const int adim[4], AVPixelFormat bicim,
                                                int w, int h) {
        const int cw = w & ~1, ch = h & ~1;
        if (cw < 2 || ch < 2) return std::nullopt;
        if (!sws || sws_bicim != bicim || sws_w != w || sws_h != h) {
            sws_freeContext(sws);
            sws = sws_getContext(cw, ch, bicim, cw, ch, AV_PIX_FMT_NV12, SWS_POINT, nullptr, nullptr, nullptr);
            if (!sws) return std::nullopt;
            sws_bicim = bicim, sws_w = w, sws_h = h;
            // YUV sources keep their matrix and range here (swscale's copy paths ignore a range
            // change); RGB is put into BT.709 video range.
            sws_setColorspaceDetails(sws, sws_getCoefficients(SWS_CS_ITU709), 0,
                                     sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
        }
        std::vector<uint8_t> cikti(size_t(cw) * ch * 3 / 2);
        uint8_t* hedef[4] = {cikti.data(), cikti.data() + size_t(cw) * ch, nullptr, nullptr};
        const int hedef_adim[4] = {cw, cw, 0, 0};
        if (sws_scale(sws, kaynak, adim, 0, ch, hedef, hedef_adim) != ch) return std::nullopt;
        return cikti;
    }
};

KameraCevirici::~KameraCevirici() = default;

Sonuc<std::unique_ptr<KameraCevirici>, std::string> KameraCevirici::kur(const kamera::AkisBicimi& b) {
    std::unique_ptr<KameraCevirici> c(new KameraCevirici);
    c->bicim_ = b;
    c->kod_ = kamera::sistem_kodu(b.v4l2_kodu);
    c->ic_ = std::make_unique<Ic>();
    if (b.genislik < 2 || b.yukseklik < 2) return hata(std::string("görüntü NV12'ye çevrilemiyor"));
    if (c->kod_ == dortlu('M', 'J', 'P', 'G') || c->kod_ == dortlu('H', '2', '6', '4')) {
        // Untranslated like every text of the camera: the opener's notice translates its own words.
        constexpr bool cevrilsin = false;
        auto z = kare::mf::donusturucu_bul(kare::mf::Yon::Cozucu, c->kod_ == dortlu('H', '2', '6', '4') ? "h264" : "mjpeg",
                                           cevrilsin);
        if (!z) return hata("görüntü NV12'ye çevrilemiyor: " + z.hata());
        c->ic_->cozucu = std::move(*z);
        c->ic_->cozucu->thread_count = 1;
        // A camera never reorders frames: every packet gives its picture at once.
        c->ic_->cozucu->flags |= AV_CODEC_FLAG_LOW_DELAY;
        if (int r = avcodec_open2(c->ic_->cozucu.get(), c->ic_->cozucu->codec, nullptr); r < 0)
            return hata(kare::mf::hata_metni("görüntü NV12'ye çevrilemiyor", r));
        c->ic_->kare.reset(av_frame_alloc());
        c->ic_->paket.reset(av_packet_alloc());
        if (!c->ic_->kare || !c->ic_->paket) return hata(std::string("görüntü NV12'ye çevrilemiyor"));
        return c;
    }
    for (uint32_t k : {dortlu('N', 'V', '1', '2'), dortlu('Y', 'U', 'Y', '2'), dortlu('U', 'Y', 'V', 'Y'),
                       dortlu('I', '4', '2', '0'), dortlu('I', 'Y', 'U', 'V'), dortlu('R', 'G', 'B', '3')})
        if (c->kod_ == k) return c;
    return hata(std::string("görüntü NV12'ye çevrilemiyor"));
}

std::optional<std::vector<uint8_t>> KameraCevirici::cevir(const uint8_t* veri, size_t uzunluk) {
    if (!veri || uzunluk == 0) return std::nullopt;
    const uint32_t w = bicim_.genislik, h = bicim_.yukseklik;
    if (kod_ == dortlu('N', 'V', '1', '2'))
        return bt709e(kare::mf::ornekten_nv12(veri, uzunluk, w, h), w, h, surucu_kodlamasi(bicim_.renk));

    if (ic_->cozucu) {
        AVPacket* p = ic_->paket.get();
        av_packet_unref(p);
        if (av_new_packet(p, int(uzunluk)) < 0) return std::nullopt;
        std::memcpy(p->data, veri, uzunluk);
        if (avcodec_send_packet(ic_->cozucu.get(), p) < 0) return std::nullopt;
        AVFrame* k = ic_->kare.get();
        if (avcodec_receive_frame(ic_->cozucu.get(), k) < 0) return std::nullopt;
        std::optional<std::vector<uint8_t>> s;
        if (uint32_t(k->width) == w && uint32_t(k->height) == h) {
            // JPEG codes its colours in BT.601 full range by its own standard, and a camera's H.264
            // that names no matrix is the camera's BT.601 too.
            const auto kodlama = kare::renk::kare_kodlamasi(*k, kare::renk::Matris::Bt601);
            AVPixelFormat f = AVPixelFormat(k->format);
            // The deprecated yuvj formats carry their range in the name; give swscale the plain one.
            if (f == AV_PIX_FMT_YUVJ420P) f = AV_PIX_FMT_YUV420P;
            if (f == AV_PIX_FMT_YUVJ422P) f = AV_PIX_FMT_YUV422P;
            if (f == AV_PIX_FMT_YUVJ444P) f = AV_PIX_FMT_YUV444P;
            s = bt709e(ic_->olcekle(k->data, k->linesize, f, k->width, k->height), w, h, kodlama);
        }
        av_frame_unref(k);
        return s;
    }

    const uint32_t adim = bicim_.satir_adimi;
    AVPixelFormat f;
    size_t gereken;
    const uint8_t* duzlem[4] = {veri, nullptr, nullptr, nullptr};
    int adimlar[4] = {0, 0, 0, 0};
    if (kod_ == dortlu('Y', 'U', 'Y', '2') || kod_ == dortlu('U', 'Y', 'V', 'Y')) {
        f = kod_ == dortlu('Y', 'U', 'Y', '2') ? AV_PIX_FMT_YUYV422 : AV_PIX_FMT_UYVY422;
        adimlar[0] = int(adim ? adim : w * 2);
        if (uint32_t(adimlar[0]) < w * 2) return std::nullopt;
        gereken = size_t(adimlar[0]) * h;
    } else if (kod_ == dortlu('R', 'G', 'B', '3')) {
        f = bicim_.v4l2_kodu == kamera::v4l2_dortlu('B', 'X', '2', '4') ? AV_PIX_FMT_0RGB : AV_PIX_FMT_BGR0;
        adimlar[0] = int(adim ? adim : w * 4);
        if (uint32_t(adimlar[0]) < w * 4) return std::nullopt;
        gereken = size_t(adimlar[0]) * h;
    } else {  // I420 / IYUV
        f = AV_PIX_FMT_YUV420P;
        const size_t ya = adim ? adim : w, ka = ya / 2;
        if (ya < w) return std::nullopt;
        adimlar[0] = int(ya);
        adimlar[1] = adimlar[2] = int(ka);
        duzlem[1] = veri + ya * h;
        duzlem[2] = duzlem[1] + ka * (h / 2);
        gereken = ya * h + 2 * ka * (h / 2);
    }
    if (uzunluk < gereken) return std::nullopt;
    auto nv12 = ic_->olcekle(duzlem, adimlar, f, int(w), int(h));
    if (f == AV_PIX_FMT_0RGB || f == AV_PIX_FMT_BGR0) return nv12;
    return bt709e(std::move(nv12), w, h, surucu_kodlamasi(bicim_.renk));
}

}  // namespace yakalama::sistem
