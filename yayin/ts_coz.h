// MPEG transport stream reader of the SRT input: packet sync, PAT and PMT, PES reassembly of the
// H.264 and AAC (ADTS) streams, and the splitting of their payloads into access units and AAC
// frames. Pure functions over the reader state; used on the "srt-girisi" thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ts_coz {

using Bayt = std::vector<uint8_t>;

constexpr size_t kEnBuyukPes = 8u << 20;

// One elementary stream being followed.
struct PesAkisi {
    Bayt pes;
    bool suruyor = false;
    bool hasarli = false;
    uint64_t atilan = 0;  // PES discarded after a continuity gap or for size
    bool pid_var = false;
    uint16_t pid = 0;
    bool sayac_izleniyor = false;
    uint8_t son_sayac = 0;
};

struct GoruntuPesi {
    Bayt yuk;
    uint64_t pts = 0;  // 90 kHz, 33 bits; 0 without PTS
    uint64_t dts = 0;  // PTS when the PES has no DTS
};

struct SesPesi {
    Bayt yuk;
    uint64_t pts = 0;
};

// The demultiplexer's part of the reader state.
struct TsOkuyucu {
    Bayt tampon;
    PesAkisi goruntu;
    PesAkisi ses;
    std::vector<SesPesi> bekleyen_ses;  // completed since the sound was last taken
    bool pmt_var = false;
    uint16_t pmt_pid = 0;
    bool hevc = false;  // the last PMT listed HEVC and no H.264
    bool senkron = true;  // packets are in step: a sender starts on a packet boundary
};

// Appends the bytes, consumes every whole packet and returns the video PES completed in this call;
// completed audio PES go to `bekleyen_ses`.
std::vector<GoruntuPesi> besle(TsOkuyucu& o, std::span<const uint8_t> bayt);

// Completes the PES in progress (a sender is gone); the rest of the state stays.
std::vector<GoruntuPesi> bosalt(TsOkuyucu& o);

// Back to the initial state (a new sender).
void sifirla(TsOkuyucu& o);

// One ADTS frame of an audio PES payload.
struct AdtsKaresi {
    std::span<const uint8_t> ham;  // raw AAC after the header
    uint32_t ornekleme_hizi = 0;
    uint8_t kanal_yapilandirmasi = 0;
};
// Frames from the start of the payload until the first malformed header.
std::vector<AdtsKaresi> adts_kareleri(std::span<const uint8_t> yuk);

// The 2-byte AudioSpecificConfig of AAC LC for a rate and channel configuration (index 3 for a
// rate outside the ADTS table).
std::array<uint8_t, 2> ses_yapilandirmasi(uint32_t ornekleme_hizi, uint8_t kanal_yapilandirmasi);

}  // namespace ts_coz
