// The sound of one stream encoding: exactly the 48 kHz stereo frames due since the encoding opened
// (programme sound with the optional test tone, or the microphone's pending samples), rounded to
// 16-bit PCM values and encoded to raw AAC frames of 1,024 sample frames each. "medya-hatti" thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kare/donusturucu.h"
#include "ortak/sonuc.h"
#include "uygulama/src/hat/ses_mikseri.h"
#include "yakalama/ses_tamponu.h"

namespace hat {

struct YayinSesDurumu {
    uint64_t uretilen = 0;    // sound frames handed to encoding (the encoding's sound clock)
    uint64_t verilen = 0;     // frames given to the AAC encoder
    uint64_t aac_sayaci = 0;  // AAC frames out
    double faz = 0;
    ses_mikseri::MikserDurumu mikser;
    std::vector<float> fifo;              // rounded samples waiting for a whole AAC frame
    std::vector<float> bekleyen_mikrofon; // microphone samples not yet sent (at most 96,000)
};

// Clamped to −1…1, times 32,767, rounded halves away from zero (NaN gives 0).
int16_t pcm16(float ornek);

// The programme block of this tick: min(due − produced, 48,000) frames of silence or tone (the
// phase always advances), mixed with the on-air video's sound read as reader `okuyucu` for the
// block's own time (`baslangic_us`, the encoding's start on the shared µs clock, plus what was
// produced), so a late or dropped tick takes the sound of its span.
std::vector<float> program_ses_blogu(YayinSesDurumu& d, int64_t baslangic_us, uint64_t gecen_us, bool test_tonu,
                                     const std::shared_ptr<yakalama::SesTamponu>& video, size_t okuyucu,
                                     const ses_mikseri::MikserAyarlari& mikser);

// The microphone block of this tick: the pending samples, at most 0.5 s ahead of the clock, with
// silence in front when they fell more than 0.25 s behind (back to 0.1 s behind, at most 1 s).
std::vector<float> mikrofon_ses_blogu(YayinSesDurumu& d, uint64_t gecen_us);

// An opened AAC encoder (libavcodec's native aac: LC, 48 kHz stereo, 160 kbit/s, raw frames).
Sonuc<kare::mf::Donusturucu, std::string> ses_kodlayicisini_ac();

struct AacKaresi {
    std::vector<uint8_t> veri;
    uint32_t ms = 0;
};

// Counts the block as produced, rounds it to 16-bit values and encodes every whole AAC frame.
Sonuc<std::vector<AacKaresi>, std::string> sesi_kodla(kare::mf::Donusturucu& kodlayici, YayinSesDurumu& d,
                                                     const std::vector<float>& blok);

}  // namespace hat
