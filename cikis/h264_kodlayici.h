// Opening an H.264 encoder with the values every use shares: a key frame exactly every 2 × fps
// frames (no scene-cut key frames), no B-frames, zero latency, High profile, veryfast. The live
// stream adds constant bitrate with its buffer; recordings keep an average bitrate. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cikis/turler.h"
#include "kare/donusturucu.h"
#include "kare/mf.h"

namespace cikis {

enum class HizDenetimi : uint8_t {
    Sabit,    // live: CBR, rc buffer one second, filler data (rate changeable while running), SPS/PPS in-band before every IDR
    Ortalama  // recordings: average bitrate, SPS/PPS once in the container's header
};

// The card a hardware encoder runs on. h264_vaapi gets its frames uploaded to the card's VAAPI
// device `aygit`; h264_nvenc takes NV12 from memory and opens the card `kart` (its render node's
// device number) itself, by the GPU index CUDA gives it. libx264 uses neither; an encoder given no
// card (a trial of the encoder alone) runs where its library puts it.
struct KodlamaKarti {
    AVBufferRef* aygit = nullptr;
    std::optional<uint64_t> kart;
};

// An encoder's context with every setting, not yet opened. `dugumler` are the present render nodes
// h264_nvenc finds its card among; "ekran kartı bulunamadı" when the card is not an NVIDIA card of
// them, or when h264_vaapi has no device.
Sonuc<kare::mf::BaglamTutucu, std::string> h264_baglami_kur(const AVCodec* kodek, const GoruntuAyari& ayar,
                                                            HizDenetimi hiz, const KodlamaKarti& kart,
                                                            const std::vector<kare::mf::KartDugumu>& dugumler);

// The same, opened, with the render nodes present now.
Sonuc<kare::mf::Donusturucu, std::string> h264_kodlayici_kur(const AVCodec* kodek, const GoruntuAyari& ayar,
                                                             HizDenetimi hiz, const KodlamaKarti& kart);

// The processor encoder.
const AVCodec* islemci_kodlayicisi();

}  // namespace cikis
