#include "kare/stereo_cevirici.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace kare {

void StereoCevirici::SwrSilici::operator()(SwrContext* s) const { swr_free(&s); }

namespace {

// Mono to both sides, stereo as it is (the first and the last channel of one or two).
void ikiye(const float* ornekler, size_t kare_sayisi, int kanal, std::vector<float>& cikti) {
    cikti.resize(kare_sayisi * 2);
    for (size_t i = 0; i < kare_sayisi; ++i) {
        cikti[2 * i] = ornekler[i * size_t(kanal)];
        cikti[2 * i + 1] = ornekler[i * size_t(kanal) + size_t(kanal - 1)];
    }
}

}  // namespace

bool StereoCevirici::hazirla(const AVChannelLayout& duzen, int giris_hizi, int cikis_hizi) {
    const int kanal = duzen.nb_channels;
    if (kanal <= 0 || giris_hizi <= 0 || cikis_hizi <= 0) return false;
    // One or two channels are made stereo here, exactly: libswresample would lower mono by 3 dB.
    if (kanal <= 2 && giris_hizi == cikis_hizi) {
        swr_.reset();
        return true;
    }
    AVChannelLayout giris{};
    if (kanal <= 2) av_channel_layout_default(&giris, 2);
    else if (duzen.order == AV_CHANNEL_ORDER_NATIVE) av_channel_layout_copy(&giris, &duzen);
    else av_channel_layout_default(&giris, kanal);
    const uint64_t maske = giris.order == AV_CHANNEL_ORDER_NATIVE ? giris.u.mask : 0;
    if (swr_ && swr_kanal_ == giris.nb_channels && swr_giris_ == giris_hizi && swr_cikis_ == cikis_hizi &&
        swr_maske_ == maske) {
        av_channel_layout_uninit(&giris);
        return true;
    }
    swr_.reset();
    SwrContext* s = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    const bool tamam = swr_alloc_set_opts2(&s, &stereo, AV_SAMPLE_FMT_FLT, cikis_hizi, &giris, AV_SAMPLE_FMT_FLT,
                                           giris_hizi, 0, nullptr) >= 0 &&
                       swr_init(s) >= 0;
    const int kanal_sayisi = giris.nb_channels;
    av_channel_layout_uninit(&giris);
    if (!tamam) {
        swr_free(&s);
        return false;
    }
    swr_.reset(s);
    swr_kanal_ = kanal_sayisi;
    swr_giris_ = giris_hizi;
    swr_cikis_ = cikis_hizi;
    swr_maske_ = maske;
    return true;
}

std::vector<float> StereoCevirici::donustur(const float* ornekler, size_t kare_sayisi, const AVChannelLayout& duzen,
                                            int giris_hizi, int cikis_hizi) {
    std::vector<float> cikti;
    const int kanal = duzen.nb_channels;
    if (kanal <= 0 || kare_sayisi == 0 || !ornekler || !hazirla(duzen, giris_hizi, cikis_hizi)) return cikti;
    if (!swr_) {
        ikiye(ornekler, kare_sayisi, kanal, cikti);
        return cikti;
    }
    const float* kaynak = ornekler;
    if (kanal <= 2) {
        ikiye(ornekler, kare_sayisi, kanal, iki_);
        kaynak = iki_.data();
    }
    const int en_cok = swr_get_out_samples(swr_.get(), int(kare_sayisi));
    if (en_cok <= 0) return cikti;
    cikti.resize(size_t(en_cok) * 2);
    uint8_t* hedef = reinterpret_cast<uint8_t*>(cikti.data());
    const uint8_t* giris = reinterpret_cast<const uint8_t*>(kaynak);
    const int n = swr_convert(swr_.get(), &hedef, en_cok, &giris, int(kare_sayisi));
    cikti.resize(n > 0 ? size_t(n) * 2 : 0);
    return cikti;
}

}  // namespace kare
