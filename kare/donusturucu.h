// The driver of one codec over FFmpeg's send/receive pair: start, feed, collect, drain. It never
// queues: an input the codec will not take even after every output was collected is dropped and
// counted. Decoders hand their output in the wanted form (NV12-compatible pictures, interleaved
// float sound). Used by the one thread that owns it; it holds no lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kare/mf.h"
#include "ortak/sonuc.h"

extern "C" {
struct AVDictionary;
}

namespace kare::mf {

// One output of a codec: a compressed packet (encoders) or a picture or sound frame (decoders).
struct Ornek {
    PaketTutucu paket;
    KareTutucu kare;
};

// What the driver needs of a codec; FFmpeg's codec context is one, test fakes are others.
class Kodek {
public:
    virtual ~Kodek() = default;
    virtual bool kodlayici_mi() const = 0;
    // Opens the codec with its fields as set; FFmpeg's error code on failure.
    virtual int ac(AVDictionary** secenekler) = 0;
    // avcodec_send_frame / avcodec_send_packet; both null: end of stream (drain).
    virtual int gonder(const AVFrame* kare, const AVPacket* paket) = 0;
    // avcodec_receive_packet / avcodec_receive_frame into `cikti`.
    virtual int al(Ornek& cikti) = 0;
    virtual AVCodecContext* baglam() { return nullptr; }
};

// What a decoder's user wants out of it. Encoders hand their packets as they come.
enum class IstenenCikti : uint8_t {
    Kodlanmis,   // encoder packets
    Nv12,        // pictures in NV12 or 8-bit 4:2:0 planar (copied to NV12 by ornekten_nv12)
    KayanNokta,  // sound as interleaved 32-bit float (AV_SAMPLE_FMT_FLT)
    Goruntu,     // pictures in whatever format the decoder gives (the user converts them)
};

// An error with the outputs that came out before it: they belong to the stream and are not lost.
struct DonusturucuHatasi {
    std::string metin;
    std::vector<Ornek> ciktilar;
};

using Ciktilar = Sonuc<std::vector<Ornek>, DonusturucuHatasi>;

class Donusturucu {
public:
    static Donusturucu yeni(BaglamTutucu baglam, IstenenCikti istenen);
    static Donusturucu yeni(std::unique_ptr<Kodek> kodek, IstenenCikti istenen);

    // Opens the codec (its fields and private options set by the caller). "dönüştürücü başlamadı (…)".
    Sonuc<void, std::string> baslat(AVDictionary** secenekler = nullptr);

    // Checks that the decoder's current output can be handed in the wanted form:
    // "dönüştürücü istenen çıktı türünü sunmuyor" (10-bit, 4:2:2, an unknown sound format).
    Sonuc<void, std::string> cikti_turu_sec();

    // Sends one input and takes every output. An input still refused after collecting is dropped
    // (atilan_girdi + 1) and the outputs are returned as success.
    Ciktilar besle(const AVFrame* kare);
    Ciktilar besle(const AVPacket* paket);

    // End of stream: sends the drain and takes outputs until the codec says it is done, at most 2 s.
    Ciktilar bosalt();

    // Takes every output waiting now.
    Ciktilar ciktilari_al();

    uint64_t atilan_girdi() const { return atilan_girdi_; }
    // Set when a decoder's output size or format changed; the user reads and clears it.
    bool cikti_turu_degisti = false;

    AVCodecContext* baglam() { return kodek_ ? kodek_->baglam() : nullptr; }
    Kodek* kodek() { return kodek_.get(); }

private:
    Ciktilar gonder_ve_al(const AVFrame* kare, const AVPacket* paket);
    // One pull: 1 output, 0 none now (EAGAIN), -1 end of stream, or an error text.
    Sonuc<int, std::string> cek(std::vector<Ornek>& ciktilar);
    Sonuc<void, std::string> ciktiyi_hazirla(Ornek& o);

    std::unique_ptr<Kodek> kodek_;
    IstenenCikti istenen_ = IstenenCikti::Kodlanmis;
    uint64_t atilan_girdi_ = 0;
    bool bicim_var_ = false;
    int son_genislik_ = 0, son_yukseklik_ = 0, son_bicim_ = -1, son_hiz_ = 0, son_kanal_ = 0;
};

// The FFmpeg codec context as a Kodek.
std::unique_ptr<Kodek> ffmpeg_kodegi(BaglamTutucu baglam);

}  // namespace kare::mf
