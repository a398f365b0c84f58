// Test helper: an H.264 sequence parameter set written bit by bit for a chosen picture size (the
// sizes real encoders refuse to make, 8192 × 8192 among them), with its emulation prevention bytes,
// and the configuration record that carries it.
#pragma once

#include <cstdint>
#include <vector>

namespace sps_betigi {

class BitYazici {
public:
    void bit(uint32_t b) {
        if (n_ % 8 == 0) v_.push_back(0);
        if (b) v_.back() |= uint8_t(0x80 >> (n_ % 8));
        ++n_;
    }
    void bitler(uint32_t d, int n) {
        for (int i = n - 1; i >= 0; --i) bit((d >> i) & 1);
    }
    void ue(uint32_t d) {
        const uint64_t k = uint64_t(d) + 1;
        int b = 0;
        while ((k >> (b + 1)) != 0) ++b;
        bitler(0, b);
        for (int i = b; i >= 0; --i) bit(uint32_t(k >> i) & 1);
    }
    // The RBSP trailing bits, then 00 00 0x escaped as 00 00 03 0x.
    std::vector<uint8_t> bitir() {
        bit(1);
        while (n_ % 8 != 0) bit(0);
        std::vector<uint8_t> o;
        int sifir = 0;
        for (uint8_t b : v_) {
            if (sifir >= 2 && b <= 3) {
                o.push_back(3);
                sifir = 0;
            }
            sifir = b == 0 ? sifir + 1 : 0;
            o.push_back(b);
        }
        return o;
    }

private:
    std::vector<uint8_t> v_;
    size_t n_ = 0;
};

// A progressive 4:2:0 SPS (baseline, or high with `yuksek`) for `genislik` × `yukseklik`: whole
// macroblocks, cropped at the right and bottom to the size.
inline std::vector<uint8_t> sps(uint32_t genislik, uint32_t yukseklik, bool yuksek = false) {
    BitYazici b;
    b.bitler(yuksek ? 100 : 66, 8);
    b.bitler(yuksek ? 0 : 0xC0, 8);
    b.bitler(51, 8);  // level 5.1
    b.ue(0);          // id
    if (yuksek) {
        b.ue(1);  // 4:2:0
        b.ue(0);
        b.ue(0);
        b.bit(0);
        b.bit(0);  // no scaling matrices
    }
    b.ue(0);  // log2 of the largest frame number - 4
    b.ue(2);  // picture order count type 2
    b.ue(1);  // reference frames
    b.bit(0);
    const uint32_t mb_w = (genislik + 15) / 16, mb_h = (yukseklik + 15) / 16;
    b.ue(mb_w - 1);
    b.ue(mb_h - 1);
    b.bit(1);  // frames only
    b.bit(1);  // direct 8×8
    const uint32_t sag = (mb_w * 16 - genislik) / 2, alt = (mb_h * 16 - yukseklik) / 2;
    b.bit(sag || alt);
    if (sag || alt) {
        b.ue(0);
        b.ue(sag);
        b.ue(0);
        b.ue(alt);
    }
    b.bit(0);  // no VUI
    std::vector<uint8_t> nal = {0x67};
    const auto govde = b.bitir();
    nal.insert(nal.end(), govde.begin(), govde.end());
    return nal;
}

// A PPS to go with it.
inline std::vector<uint8_t> pps() { return {0x68, 0xCE, 0x38, 0x80}; }

// The AVC decoder configuration record of one SPS and one PPS, 4-byte NAL lengths.
inline std::vector<uint8_t> kayit(const std::vector<uint8_t>& s, const std::vector<uint8_t>& p = pps()) {
    std::vector<uint8_t> k = {1, s[1], s[2], s[3], 0xFF, 0xE1, uint8_t(s.size() >> 8), uint8_t(s.size())};
    k.insert(k.end(), s.begin(), s.end());
    k.push_back(1);
    k.push_back(uint8_t(p.size() >> 8));
    k.push_back(uint8_t(p.size()));
    k.insert(k.end(), p.begin(), p.end());
    return k;
}

}  // namespace sps_betigi
