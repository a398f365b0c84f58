#include "kare/donusturucu.h"

#include <chrono>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include "ortak/ceviri.h"
#include "ortak/saat.h"

namespace kare::mf {

namespace {

class FfmpegKodegi final : public Kodek {
public:
    explicit FfmpegKodegi(BaglamTutucu b) : b_(std::move(b)) {}
    bool kodlayici_mi() const override { return av_codec_is_encoder(b_->codec) != 0; }
    int ac(AVDictionary** secenekler) override { return avcodec_open2(b_.get(), b_->codec, secenekler); }
    int gonder(const AVFrame* kare, const AVPacket* paket) override {
        return kodlayici_mi() ? avcodec_send_frame(b_.get(), kare) : avcodec_send_packet(b_.get(), paket);
    }
    int al(Ornek& cikti) override {
        if (kodlayici_mi()) {
            PaketTutucu p(av_packet_alloc());
            if (!p) return AVERROR(ENOMEM);
            int r = avcodec_receive_packet(b_.get(), p.get());
            if (r == 0) {
                // Packets carry the codec's time base from here on, whatever the muxer does.
                p->time_base = b_->time_base;
                cikti.paket = std::move(p);
            }
            return r;
        }
        KareTutucu k(av_frame_alloc());
        if (!k) return AVERROR(ENOMEM);
        int r = avcodec_receive_frame(b_.get(), k.get());
        if (r == 0) cikti.kare = std::move(k);
        return r;
    }
    AVCodecContext* baglam() override { return b_.get(); }

private:
    BaglamTutucu b_;
};

bool nv12_uyumlu(int bicim) {
    return bicim == AV_PIX_FMT_NV12 || bicim == AV_PIX_FMT_YUV420P || bicim == AV_PIX_FMT_YUVJ420P;
}

bool ses_uyumlu(int bicim) {
    return bicim == AV_SAMPLE_FMT_FLT || bicim == AV_SAMPLE_FMT_FLTP || bicim == AV_SAMPLE_FMT_S16 ||
           bicim == AV_SAMPLE_FMT_S16P;
}

std::string sunmuyor() { return std::string(ceviri::t("dönüştürücü istenen çıktı türünü sunmuyor")); }

// Sound in any accepted layout → interleaved float.
Sonuc<KareTutucu, std::string> kayan_noktaya(const AVFrame* k) {
    KareTutucu y(av_frame_alloc());
    if (!y) return hata(hata_metni(ceviri::t("çıktı örneği"), AVERROR(ENOMEM)));
    y->format = AV_SAMPLE_FMT_FLT;
    y->nb_samples = k->nb_samples;
    y->sample_rate = k->sample_rate;
    int r = av_channel_layout_copy(&y->ch_layout, &k->ch_layout);
    if (r >= 0) r = av_frame_get_buffer(y.get(), 0);
    if (r >= 0) r = av_frame_copy_props(y.get(), k);
    if (r < 0) return hata(hata_metni(ceviri::t("çıktı örneği"), r));
    const int kanal = k->ch_layout.nb_channels;
    float* d = reinterpret_cast<float*>(y->data[0]);
    for (int i = 0; i < k->nb_samples; ++i) {
        for (int c = 0; c < kanal; ++c) {
            float v = 0;
            switch (k->format) {
                case AV_SAMPLE_FMT_FLT: v = reinterpret_cast<const float*>(k->data[0])[i * kanal + c]; break;
                case AV_SAMPLE_FMT_FLTP: v = reinterpret_cast<const float*>(k->extended_data[c])[i]; break;
                case AV_SAMPLE_FMT_S16:
                    v = reinterpret_cast<const int16_t*>(k->data[0])[i * kanal + c] / 32768.0f;
                    break;
                case AV_SAMPLE_FMT_S16P: v = reinterpret_cast<const int16_t*>(k->extended_data[c])[i] / 32768.0f; break;
                default: break;
            }
            d[i * kanal + c] = v;
        }
    }
    return y;
}

}  // namespace

std::unique_ptr<Kodek> ffmpeg_kodegi(BaglamTutucu baglam) {
    return std::make_unique<FfmpegKodegi>(std::move(baglam));
}

Donusturucu Donusturucu::yeni(BaglamTutucu baglam, IstenenCikti istenen) {
    return yeni(ffmpeg_kodegi(std::move(baglam)), istenen);
}

Donusturucu Donusturucu::yeni(std::unique_ptr<Kodek> kodek, IstenenCikti istenen) {
    Donusturucu d;
    d.kodek_ = std::move(kodek);
    d.istenen_ = istenen;
    return d;
}

Sonuc<void, std::string> Donusturucu::baslat(AVDictionary** secenekler) {
    int r = kodek_->ac(secenekler);
    if (r < 0) return hata(hata_metni(ceviri::t("dönüştürücü başlamadı"), r));
    return {};
}

Sonuc<void, std::string> Donusturucu::cikti_turu_sec() {
    AVCodecContext* b = baglam();
    if (!b || istenen_ == IstenenCikti::Kodlanmis) return {};
    if (istenen_ == IstenenCikti::Nv12 && b->pix_fmt != AV_PIX_FMT_NONE && !nv12_uyumlu(b->pix_fmt))
        return hata(sunmuyor());
    if (istenen_ == IstenenCikti::KayanNokta && b->sample_fmt != AV_SAMPLE_FMT_NONE && !ses_uyumlu(b->sample_fmt))
        return hata(sunmuyor());
    return {};
}

Sonuc<void, std::string> Donusturucu::ciktiyi_hazirla(Ornek& o) {
    if (istenen_ == IstenenCikti::Kodlanmis || !o.kare) return {};
    AVFrame* k = o.kare.get();
    const bool ses = istenen_ == IstenenCikti::KayanNokta;
    const bool her_bicim = istenen_ == IstenenCikti::Goruntu;
    if (ses ? !ses_uyumlu(k->format) : !her_bicim && !nv12_uyumlu(k->format)) return hata(sunmuyor());
    const int g = ses ? k->sample_rate : k->width;
    const int y = ses ? k->ch_layout.nb_channels : k->height;
    if (bicim_var_ && (g != son_genislik_ || y != son_yukseklik_ || k->format != son_bicim_))
        cikti_turu_degisti = true;
    bicim_var_ = true;
    son_genislik_ = g;
    son_yukseklik_ = y;
    son_bicim_ = k->format;
    if (ses && k->format != AV_SAMPLE_FMT_FLT) {
        auto y2 = kayan_noktaya(k);
        if (!y2) return hata(std::move(y2).hata());
        o.kare = std::move(y2).deger();
    }
    return {};
}

Sonuc<int, std::string> Donusturucu::cek(std::vector<Ornek>& ciktilar) {
    Ornek o;
    int r = kodek_->al(o);
    if (r == AVERROR(EAGAIN)) return 0;
    if (r == AVERROR_EOF) return -1;
    if (r < 0) return hata(hata_metni(ceviri::t("dönüştürücü çıktı vermedi"), r));
    if (!o.paket && !o.kare) return 0;
    if (auto h = ciktiyi_hazirla(o); !h) return hata(std::move(h).hata());
    ciktilar.push_back(std::move(o));
    return 1;
}

Ciktilar Donusturucu::ciktilari_al() {
    std::vector<Ornek> ciktilar;
    // A codec hands out a bounded number of outputs per input; the bound only guards a broken one.
    for (int i = 0; i < 65536; ++i) {
        auto r = cek(ciktilar);
        if (!r) return hata(DonusturucuHatasi{std::move(r).hata(), std::move(ciktilar)});
        if (*r != 1) break;
    }
    return ciktilar;
}

Ciktilar Donusturucu::gonder_ve_al(const AVFrame* kare, const AVPacket* paket) {
    std::vector<Ornek> ciktilar;
    auto topla = [&]() -> Sonuc<void, std::string> {
        auto c = ciktilari_al();
        if (!c) {
            for (auto& o : c.hata().ciktilar) ciktilar.push_back(std::move(o));
            return hata(std::move(c.hata().metin));
        }
        for (auto& o : *c) ciktilar.push_back(std::move(o));
        return {};
    };
    int r = kodek_->gonder(kare, paket);
    if (r == AVERROR(EAGAIN)) {
        if (auto t = topla(); !t) return hata(DonusturucuHatasi{std::move(t).hata(), std::move(ciktilar)});
        r = kodek_->gonder(kare, paket);
        if (r == AVERROR(EAGAIN)) {
            ++atilan_girdi_;
            return ciktilar;
        }
    }
    if (r < 0) return hata(DonusturucuHatasi{hata_metni(ceviri::t("dönüştürücü girdiyi almadı"), r), std::move(ciktilar)});
    if (auto t = topla(); !t) return hata(DonusturucuHatasi{std::move(t).hata(), std::move(ciktilar)});
    return ciktilar;
}

Ciktilar Donusturucu::besle(const AVFrame* kare) { return gonder_ve_al(kare, nullptr); }
Ciktilar Donusturucu::besle(const AVPacket* paket) { return gonder_ve_al(nullptr, paket); }

Ciktilar Donusturucu::bosalt() {
    std::vector<Ornek> ciktilar;
    int r = kodek_->gonder(nullptr, nullptr);
    if (r < 0 && r != AVERROR_EOF)
        return hata(DonusturucuHatasi{hata_metni(ceviri::t("dönüştürücü boşaltılamadı"), r), {}});
    const int64_t bas = saat::simdi_us();
    while (saat::simdi_us() - bas < 2'000'000) {
        auto c = cek(ciktilar);
        if (!c) return hata(DonusturucuHatasi{std::move(c).hata(), std::move(ciktilar)});
        if (*c == -1) break;
        if (*c == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ciktilar;
}

}  // namespace kare::mf
