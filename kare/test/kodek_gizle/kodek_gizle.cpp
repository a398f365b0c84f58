// Test-only: hides one codec from libavcodec's lookups, so that the program's start-up check, or a
// camera mode whose decoder is missing, can be seen to fail. Preloaded into the program
// (LD_PRELOAD), or linked into a test program, whose own definitions then come first.
// VAVUDEVI_GIZLI_KODEK names it: "libx264", "aac-kodlayici", "h264-cozucu", "aac-cozucu" or
// "mjpeg-cozucu". Every other lookup goes to the real libavcodec.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

bool gizli(const char* ad) {
    const char* g = std::getenv("VAVUDEVI_GIZLI_KODEK");
    return g && std::strcmp(g, ad) == 0;
}

template <class F>
F gercek(const char* ad) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, ad));
}

}  // namespace

extern "C" {

const AVCodec* avcodec_find_encoder_by_name(const char* ad) {
    if (ad && ((gizli("libx264") && std::strcmp(ad, "libx264") == 0) || (gizli("aac-kodlayici") && std::strcmp(ad, "aac") == 0)))
        return nullptr;
    return gercek<const AVCodec* (*)(const char*)>("avcodec_find_encoder_by_name")(ad);
}

const AVCodec* avcodec_find_encoder(enum AVCodecID id) {
    if ((gizli("libx264") && id == AV_CODEC_ID_H264) || (gizli("aac-kodlayici") && id == AV_CODEC_ID_AAC)) return nullptr;
    return gercek<const AVCodec* (*)(enum AVCodecID)>("avcodec_find_encoder")(id);
}

const AVCodec* avcodec_find_decoder(enum AVCodecID id) {
    if ((gizli("h264-cozucu") && id == AV_CODEC_ID_H264) || (gizli("aac-cozucu") && id == AV_CODEC_ID_AAC) ||
        (gizli("mjpeg-cozucu") && id == AV_CODEC_ID_MJPEG))
        return nullptr;
    return gercek<const AVCodec* (*)(enum AVCodecID)>("avcodec_find_decoder")(id);
}

const AVCodec* avcodec_find_decoder_by_name(const char* ad) {
    if (ad && ((gizli("h264-cozucu") && std::strcmp(ad, "h264") == 0) || (gizli("aac-cozucu") && std::strcmp(ad, "aac") == 0) ||
               (gizli("mjpeg-cozucu") && std::strcmp(ad, "mjpeg") == 0)))
        return nullptr;
    return gercek<const AVCodec* (*)(const char*)>("avcodec_find_decoder_by_name")(ad);
}

}
