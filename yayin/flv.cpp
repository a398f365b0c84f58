#include "yayin/flv.h"

namespace {

constexpr uint32_t ORNEKLEME_HIZLARI[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                            22050, 16000, 12000, 11025, 8000,  7350};

std::vector<uint8_t> on_ekli(std::initializer_list<uint8_t> bas, std::span<const uint8_t> govde) {
    std::vector<uint8_t> c;
    c.reserve(bas.size() + govde.size());
    c.insert(c.end(), bas);
    c.insert(c.end(), govde.begin(), govde.end());
    return c;
}

}  // namespace

std::vector<uint8_t> flv_avc_baslik_etiketi(std::span<const uint8_t> kayit) {
    return on_ekli({0x17, 0x00, 0x00, 0x00, 0x00}, kayit);
}

std::vector<uint8_t> flv_video_etiketi(bool anahtar_kare, std::span<const uint8_t> erisim_birimi) {
    return on_ekli({uint8_t(anahtar_kare ? 0x17 : 0x27), 0x01, 0x00, 0x00, 0x00}, erisim_birimi);
}

std::vector<uint8_t> flv_aac_baslik_etiketi(std::array<uint8_t, 2> y) { return {0xAF, 0x00, y[0], y[1]}; }

std::vector<uint8_t> flv_ham_aac_etiketi(std::span<const uint8_t> kare) { return on_ekli({0xAF, 0x01}, kare); }

std::optional<std::array<uint8_t, 2>> aac_ses_yapilandirmasi(uint32_t hiz, uint32_t kanal) {
    int sira = -1;
    for (int i = 0; i < 13; ++i)
        if (ORNEKLEME_HIZLARI[i] == hiz) sira = i;
    if (sira < 0 || (kanal != 1 && kanal != 2)) return std::nullopt;
    return std::array<uint8_t, 2>{uint8_t(0x10 | (sira >> 1)), uint8_t(((sira & 1) << 7) | (kanal << 3))};
}

std::optional<std::vector<uint8_t>> avc_yapilandirma_kaydi_olustur(std::span<const uint8_t> sps,
                                                                   std::span<const uint8_t> pps) {
    if (sps.size() < 4 || sps.size() > 65535 || pps.empty() || pps.size() > 65535) return std::nullopt;
    std::vector<uint8_t> k;
    k.reserve(11 + sps.size() + pps.size());
    k.insert(k.end(), {0x01, sps[1], sps[2], sps[3], 0xFF, 0xE1, uint8_t(sps.size() >> 8), uint8_t(sps.size())});
    k.insert(k.end(), sps.begin(), sps.end());
    k.insert(k.end(), {0x01, uint8_t(pps.size() >> 8), uint8_t(pps.size())});
    k.insert(k.end(), pps.begin(), pps.end());
    return k;
}

std::optional<std::vector<std::vector<uint8_t>>> avc_parametre_kumelerini_oku(std::span<const uint8_t> b,
                                                                             size_t& konum, size_t adet) {
    std::vector<std::vector<uint8_t>> liste;
    size_t p = konum;
    for (size_t i = 0; i < adet; ++i) {
        if (p > b.size() || b.size() - p < 2) return std::nullopt;
        const size_t boy = size_t(b[p]) << 8 | b[p + 1];
        if (b.size() - p - 2 < boy) return std::nullopt;
        liste.emplace_back(b.begin() + ptrdiff_t(p + 2), b.begin() + ptrdiff_t(p + 2 + boy));
        p += 2 + boy;
    }
    konum = p;
    return liste;
}
