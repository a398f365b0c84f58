// MPEG transport stream writer of the SRT sender: one program, H.264 on PID 0x100 (with the PCR),
// AAC in ADTS on PID 0x101, PMT on PID 0x1000. Pure functions appending 188-byte packets to
// buffers; used on the "yayin-agi" thread only. Input it cannot frame is dropped, never reported.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ts {

using Bayt = std::vector<uint8_t>;

constexpr size_t kPaketBoyu = 188;
constexpr uint16_t kPatPid = 0x0000;
constexpr uint16_t kPmtPid = 0x1000;
constexpr uint16_t kGoruntuPid = 0x0100;
constexpr uint16_t kSesPid = 0x0101;

// Writer state of one SRT connection.
struct TsYazici {
    bool ses_var = false;
    uint32_t ornekleme_hizi = 48000;
    uint8_t kanal_sayisi = 2;
    std::array<uint8_t, 4> sayaclar{};  // continuity counters: PAT, PMT, video, every other PID
};

// Video parameter sets kept between packets of one connection.
struct ParametreSetleri {
    uint8_t uzunluk_boyu = 4;  // NAL unit length prefix, 1 to 4 bytes
    std::vector<Bayt> sps;
    std::vector<Bayt> pps;
};

// The 90 kHz time of a packet time in ms: the stream starts one second above zero; 33 bits.
uint64_t doksan_khz(uint32_t ms);

// CRC-32/MPEG-2 of PSI sections.
uint32_t crc32_mpeg2(std::span<const uint8_t> veri);

// Appends the transport packets carrying `veri` on `pid`; `uyarlama` (flags byte and its fields)
// goes into the first packet's adaptation field, empty for none. Always at least one packet.
void paketle(TsYazici& y, uint16_t pid, std::span<const uint8_t> veri, std::span<const uint8_t> uyarlama,
             Bayt& cikti);

void pat_yaz(TsYazici& y, Bayt& cikti);
void pmt_yaz(TsYazici& y, Bayt& cikti);

// The PES of one Annex B access unit; on a key frame PAT and PMT come first.
Bayt pes_yaz(TsYazici& y, uint32_t ms, bool anahtar_kare, std::span<const uint8_t> annexb);

// The PES of one raw AAC frame with its ADTS header; nothing when the frame cannot be framed (no
// sound on this output, a rate or channel count ADTS cannot say, 8185 bytes or more).
std::optional<Bayt> ses_pes_yaz(TsYazici& y, uint32_t ms, std::span<const uint8_t> aac);

// Annex B access unit from a length-prefixed one: delimiter, parameter sets on a key frame, the
// units. Nothing without parameter sets or when a length runs past the end.
std::optional<Bayt> annexb_kur(const std::optional<ParametreSetleri>& ps, bool anahtar_kare,
                               std::span<const uint8_t> erisim_birimi);

// Parameter sets of an AVC decoder configuration record; nothing when it is not valid.
std::optional<ParametreSetleri> parametreleri_al(std::span<const uint8_t> kayit);

}  // namespace ts
