#include "yayin/sps.h"

#include <vector>

namespace sps {
namespace {

// Bits of the payload with the emulation prevention bytes (00 00 03) taken out; every read past the
// end sets `bitti`, after which the values are meaningless.
class BitOkuyucu {
public:
    explicit BitOkuyucu(std::span<const uint8_t> nal) {
        v_.reserve(nal.size());
        int sifir = 0;
        for (uint8_t b : nal) {
            if (sifir >= 2 && b == 3) {
                sifir = 0;
                continue;
            }
            sifir = b == 0 ? sifir + 1 : 0;
            v_.push_back(b);
        }
    }
    uint32_t bit() {
        if (konum_ >= v_.size() * 8) {
            bitti = true;
            return 0;
        }
        const uint32_t b = (v_[konum_ / 8] >> (7 - konum_ % 8)) & 1u;
        ++konum_;
        return b;
    }
    uint32_t bitler(int n) {
        uint32_t d = 0;
        for (int i = 0; i < n; ++i) d = d << 1 | bit();
        return d;
    }
    // Exp-Golomb, unsigned; more than 31 leading zeros cannot be a value of a valid SPS.
    uint64_t ue() {
        int sifir = 0;
        while (!bitti && bit() == 0)
            if (++sifir > 31) {
                bitti = true;
                return 0;
            }
        return ((uint64_t(1) << sifir) - 1) + bitler(sifir);
    }
    int64_t se() {
        const uint64_t k = ue();
        return k & 1 ? int64_t((k + 1) / 2) : -int64_t(k / 2);
    }
    bool bitti = false;

private:
    std::vector<uint8_t> v_;
    size_t konum_ = 0;
};

void olcek_listesini_gec(BitOkuyucu& b, int boy) {
    int64_t son = 8, sonraki = 8;
    for (int j = 0; j < boy && !b.bitti; ++j) {
        if (sonraki != 0) sonraki = (son + b.se() + 256) % 256;
        son = sonraki == 0 ? son : sonraki;
    }
}

bool yuksek_profil(uint32_t p) {
    switch (p) {
        case 100: case 110: case 122: case 244: case 44: case 83: case 86: case 118: case 128: case 138:
        case 139: case 134: case 135:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<Boyut> boyutu_oku(std::span<const uint8_t> nal) {
    if (nal.empty() || (nal[0] & 0x1F) != 7) return std::nullopt;
    BitOkuyucu b(nal.subspan(1));
    const uint32_t profil = b.bitler(8);
    b.bitler(16);  // constraint flags, level
    if (b.ue() > 31) return std::nullopt;
    uint64_t renk = 1;
    bool ayri_duzlemler = false;
    if (yuksek_profil(profil)) {
        renk = b.ue();
        if (renk > 3) return std::nullopt;
        if (renk == 3) ayri_duzlemler = b.bit();
        b.ue();  // luma bit depth - 8
        b.ue();  // chroma bit depth - 8
        b.bit();
        if (b.bit()) {  // scaling matrices
            for (int i = 0; i < (renk == 3 ? 12 : 8) && !b.bitti; ++i)
                if (b.bit()) olcek_listesini_gec(b, i < 6 ? 16 : 64);
        }
    }
    b.ue();  // log2 of the largest frame number - 4
    const uint64_t poc = b.ue();
    if (poc == 0) {
        b.ue();
    } else if (poc == 1) {
        b.bit();
        b.se();
        b.se();
        const uint64_t n = b.ue();
        if (n > 255) return std::nullopt;
        for (uint64_t i = 0; i < n && !b.bitti; ++i) b.se();
    } else if (poc != 2) {
        return std::nullopt;
    }
    b.ue();   // reference frames
    b.bit();  // gaps allowed
    const uint64_t mb_genislik = b.ue() + 1;
    const uint64_t birim_yukseklik = b.ue() + 1;
    const bool yalniz_kare = b.bit();
    if (!yalniz_kare) b.bit();
    b.bit();  // direct 8×8 inference
    uint64_t kirp[4] = {0, 0, 0, 0};  // left, right, top, bottom
    if (b.bit())
        for (auto& k : kirp) k = b.ue();
    if (b.bitti) return std::nullopt;

    const uint64_t w = mb_genislik * 16, h = birim_yukseklik * 16 * (yalniz_kare ? 1 : 2);
    if (w > UINT32_MAX || h > UINT32_MAX) return std::nullopt;
    Boyut s{uint32_t(w), uint32_t(h), uint32_t(w), uint32_t(h)};
    const uint64_t renk_dizisi = ayri_duzlemler ? 0 : renk;
    const uint64_t kx = renk_dizisi == 0 ? 1 : (renk_dizisi == 3 ? 1 : 2);
    const uint64_t ky = (renk_dizisi == 1 ? 2 : 1) * (yalniz_kare ? 1 : 2);
    const uint64_t yatay = (kirp[0] + kirp[1]) * kx, dikey = (kirp[2] + kirp[3]) * ky;
    if (yatay < w && dikey < h) {
        s.genislik = uint32_t(w - yatay);
        s.yukseklik = uint32_t(h - dikey);
    }
    return s;
}

}  // namespace sps
