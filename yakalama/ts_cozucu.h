// The decoding half of the SRT input's transport stream reader: H.264 access units into the
// source's frame slot, AAC (ADTS) frames into its sound buffer as 48 kHz stereo, problems with the
// sender's media as the input's status message. Runs on the thread "srt-girisi" only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kare/donusturucu.h"
#include "kare/stereo_cevirici.h"
#include "ortak/sonuc.h"
#include "yakalama/giris_durumu.h"
#include "yakalama/canli_saat.h"
#include "yakalama/h264_cozucu.h"
#include "yakalama/kare_yuvasi.h"
#include "yakalama/kare_zamanlayici.h"
#include "yakalama/ses_tamponu.h"
#include "yayin/ts_coz.h"

namespace ts_coz {

// One AAC decoder with what it was made for and the converter of its output.
struct SesCozucusu {
    kare::mf::Donusturucu surucu;
    uint32_t adts_hizi = 0;
    uint8_t adts_kanal = 0;
    uint32_t cikis_hizi = 0;  // the opened decoder's rate, for frames that name none
    // Made stereo at 48 kHz with the filtered resampler the video files' sound goes through: a
    // linear one lost 1.5 dB of a 10 kHz tone at 44.1 kHz and left its images 21 dB below it.
    kare::StereoCevirici iki_kanal;
};

// Makes the decoder for an ADTS rate and channel configuration; the texts of the status message on
// failure ("ses kanal sayısı ADTS'te yok", "AAC çözücüsü açılamadı (…)", "AAC çözücüsü bu sesi
// kabul etmedi (…)", the output-type text).
Sonuc<std::unique_ptr<SesCozucusu>, std::string> ses_cozucusu_kur(uint32_t hiz, uint8_t kanal_yapilandirmasi);

// One raw AAC frame → 48 kHz interleaved stereo (empty when it gave nothing or could not be fed).
std::vector<float> ses_karesini_coz(SesCozucusu& c, std::span<const uint8_t> ham);

// The reader state of one SRT input: the demultiplexer and the decoders.
struct TsCozucu {
    TsOkuyucu okuyucu;
    // The picture decoder with the SPS and PPS it was made from (kept after a failed set-up too, so
    // that it is tried again only when the sender's parameter sets change).
    std::unique_ptr<yakalama::telefon::H264Cozucu> goruntu;
    std::optional<Bayt> sps, pps;
    std::unique_ptr<SesCozucusu> ses;
    // The sender's time line, set by the arrivals of its pictures and its sound; decoded pictures
    // wait for it here, its sound in the buffer.
    yakalama::CanliSaat saat;
    yakalama::KareZamanlayici zamanlayici;
    // The presentation time (µs) of the sound that follows what was decoded last: a PES that carries
    // none goes on from there.
    std::optional<int64_t> sonraki_ses_us;
    // The last picture's presentation time: a picture whose PES carries none is shown after it.
    std::optional<int64_t> son_resim_us;
};

// Feeds the delivered bytes of one batch: demultiplexes them, decodes the completed pictures and
// sound.
void besle(TsCozucu& c, std::span<const uint8_t> bayt, const std::shared_ptr<yakalama::KareYuvasi>& yuva,
           yakalama::SesTamponu& tampon, yakalama::GirisDurumu& durum);

// Moves the time line on (the sound's readers with it) and hands the held pictures that are due to
// the slot (every pass of the input's loop).
void zamani_gelenleri_birak(TsCozucu& c, yakalama::KareYuvasi& yuva, yakalama::SesTamponu& tampon);

// The sender is gone: its unfinished PES are completed and decoded; the rest stays, and what its
// time line still holds goes out at its time (shown at once, the last second of a sender with a
// long latency would be skipped).
void bosalt(TsCozucu& c, const std::shared_ptr<yakalama::KareYuvasi>& yuva, yakalama::SesTamponu& tampon,
            yakalama::GirisDurumu& durum);

// A new sender: no streams, no decoders.
void sifirla(TsCozucu& c);

// The pictures of the completed video PES: a decoder made from each new SPS and PPS, every access
// unit handed to it; the HEVC message while the stream is HEVC only.
void goruntu_isle(TsCozucu& c, std::vector<GoruntuPesi> pesler, const std::shared_ptr<yakalama::KareYuvasi>& yuva,
                  yakalama::GirisDurumu& durum);

// The sound of the audio PES completed since the last call, appended to the sound buffer due at
// its presentation time on the sender's time line, each PES reported to the line as one arrival
// (its first frame as late as the PES is long); the sound flag is set once sound arrived.
void ses_isle(TsCozucu& c, yakalama::SesTamponu& tampon, yakalama::GirisDurumu& durum);

}  // namespace ts_coz
