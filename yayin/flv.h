// FLV tag bodies as RTMP carries them (no file header, no tag header) and the codec configuration
// they hold: the AAC AudioSpecificConfig and the H.264 AVCDecoderConfigurationRecord. Pure.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

std::vector<uint8_t> flv_avc_baslik_etiketi(std::span<const uint8_t> kayit);
std::vector<uint8_t> flv_video_etiketi(bool anahtar_kare, std::span<const uint8_t> erisim_birimi);
std::vector<uint8_t> flv_aac_baslik_etiketi(std::array<uint8_t, 2> yapilandirma);
std::vector<uint8_t> flv_ham_aac_etiketi(std::span<const uint8_t> kare);

// AAC LC AudioSpecificConfig for one of the 13 standard rates and 1 or 2 channels; none otherwise.
std::optional<std::array<uint8_t, 2>> aac_ses_yapilandirmasi(uint32_t ornekleme_hizi, uint32_t kanal_sayisi);

// AVCDecoderConfigurationRecord (4-byte NAL lengths) from one SPS (4..65535 bytes, NAL header
// included) and one PPS (1..65535 bytes); none otherwise.
std::optional<std::vector<uint8_t>> avc_yapilandirma_kaydi_olustur(std::span<const uint8_t> sps,
                                                                   std::span<const uint8_t> pps);

// `adet` parameter sets, each a 16-bit big-endian length and its bytes, read from `konum` on;
// `konum` moves past every entry read. None when the data ends before the last one is complete.
std::optional<std::vector<std::vector<uint8_t>>> avc_parametre_kumelerini_oku(std::span<const uint8_t> bayt,
                                                                             size_t& konum, size_t adet);
