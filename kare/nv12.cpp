#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "kare/bant_havuzu.h"
#include "kare/donustur.h"

namespace kare::donustur {

namespace {

// Where red and blue sit in a pixel of the given order (green is always byte 1).
template <PikselSirasi S>
constexpr int kirmizi = S == PikselSirasi::Bgra ? 2 : 0;
template <PikselSirasi S>
constexpr int mavi = 2 - kirmizi<S>;

template <PikselSirasi S>
inline uint8_t luma(const uint8_t* p) {
    return static_cast<uint8_t>((11966u * p[kirmizi<S>] + 40254u * p[1] + 4064u * p[mavi<S>] + 0x108000u) >> 16);
}

// Two luma rows and the chroma row between them. `Ayni`: the columns are the identity (no scaling),
// which lets the compiler read neighbouring pixels directly.
template <bool Ayni, PikselSirasi S>
void satir_cifti(const uint8_t* __restrict s0, const uint8_t* __restrict s1, const uint32_t* __restrict cx,
                 uint32_t W, uint8_t* __restrict y0, uint8_t* __restrict y1, uint8_t* __restrict c) {
    for (uint32_t i = 0; i < W / 2; ++i) {
        const size_t a = Ayni ? size_t(8) * i : size_t(cx[2 * i]) * 4;
        const size_t b = Ayni ? size_t(8) * i + 4 : size_t(cx[2 * i + 1]) * 4;
        const uint8_t* p00 = s0 + a;
        const uint8_t* p01 = s0 + b;
        const uint8_t* p10 = s1 + a;
        const uint8_t* p11 = s1 + b;
        y0[2 * i] = luma<S>(p00);
        y0[2 * i + 1] = luma<S>(p01);
        y1[2 * i] = luma<S>(p10);
        y1[2 * i + 1] = luma<S>(p11);
        constexpr int b_ = mavi<S>, r_ = kirmizi<S>;
        const int32_t B = (p00[b_] + p01[b_] + p10[b_] + p11[b_]) >> 2;
        const int32_t G = (p00[1] + p01[1] + p10[1] + p11[1]) >> 2;
        const int32_t R = (p00[r_] + p01[r_] + p10[r_] + p11[r_]) >> 2;
        c[2 * i] = static_cast<uint8_t>((-6596 * R - 22189 * G + 28785 * B + 0x808000) >> 16);
        c[2 * i + 1] = static_cast<uint8_t>((28785 * R - 26145 * G - 2640 * B + 0x808000) >> 16);
    }
}

#if defined(__x86_64__)
// Two rows of eight luma lanes (0..255 each) as sixteen bytes in pixel order.
__attribute__((target("avx2"))) inline __m128i bayta(__m256i a, __m256i b) {
    const __m256i k = _mm256_permute4x64_epi64(_mm256_packus_epi32(a, b), 0xD8);
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(k, k), 0xD8));
}

// The same-size row pair, sixteen pixels a step, with the scalar's exact integer arithmetic: the
// conversion runs on every drawn frame of every output and the scalar loop was a tenth of the
// program's processor time. 40254 is no 16-bit multiplier, so green's luma weight is taken as
// 2 × 20127. Bytes 0 and 2 are read as one pair of 16-bit lanes, so the pixel order only decides
// which half of each pair multiplier holds red's weight.
constexpr int32_t cift(int32_t bayt2, int32_t bayt0) { return int32_t(uint32_t(uint16_t(bayt2)) << 16 | uint16_t(bayt0)); }

template <PikselSirasi S>
__attribute__((target("avx2"))) uint32_t satir_cifti_avx2(const uint8_t* __restrict s0, const uint8_t* __restrict s1,
                                                          uint32_t W, uint8_t* __restrict y0, uint8_t* __restrict y1,
                                                          uint8_t* __restrict c) {
    constexpr bool bgra = S == PikselSirasi::Bgra;
    // A pair multiplier with red's and blue's weights in this order's halves.
    constexpr auto sirayla = [](int32_t kirmizi_agirligi, int32_t mavi_agirligi) {
        return bgra ? cift(kirmizi_agirligi, mavi_agirligi) : cift(mavi_agirligi, kirmizi_agirligi);
    };
    const __m256i bayt = _mm256_set1_epi32(0x00ff00ff);
    const __m256i tek_bayt = _mm256_set1_epi32(0xff);
    const __m256i y_br = _mm256_set1_epi32(sirayla(11966, 4064));
    const __m256i y_g = _mm256_set1_epi32(20127);
    const __m256i y_ek = _mm256_set1_epi32(0x108000);
    const __m256i u_br = _mm256_set1_epi32(sirayla(-6596, 28785));
    const __m256i u_g = _mm256_set1_epi32(uint16_t(-22189));
    const __m256i v_br = _mm256_set1_epi32(sirayla(28785, -2640));
    const __m256i v_g = _mm256_set1_epi32(uint16_t(-26145));
    const __m256i c_ek = _mm256_set1_epi32(0x808000);
    uint32_t i = 0;
    for (; i + 16 <= W; i += 16) {
        const auto* a = reinterpret_cast<const __m256i*>(s0 + size_t(4) * i);
        const auto* b = reinterpret_cast<const __m256i*>(s1 + size_t(4) * i);
        __m256i br[4], g[4], y[4];
        const __m256i p[4] = {_mm256_loadu_si256(a), _mm256_loadu_si256(a + 1), _mm256_loadu_si256(b),
                              _mm256_loadu_si256(b + 1)};
        for (int j = 0; j < 4; ++j) {
            br[j] = _mm256_and_si256(p[j], bayt);
            g[j] = _mm256_and_si256(_mm256_srli_epi32(p[j], 8), tek_bayt);
            const __m256i t =
                _mm256_add_epi32(_mm256_madd_epi16(br[j], y_br), _mm256_slli_epi32(_mm256_madd_epi16(g[j], y_g), 1));
            y[j] = _mm256_srli_epi32(_mm256_add_epi32(t, y_ek), 16);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(y0 + i), bayta(y[0], y[1]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(y1 + i), bayta(y[2], y[3]));
        // Blue and red stay packed as two 16-bit sums per lane (at most 1020, no carry); the
        // horizontal add pairs neighbouring columns, and the permute restores the pairs' order.
        const __m256i br4 = _mm256_srli_epi16(
            _mm256_permute4x64_epi64(
                _mm256_hadd_epi32(_mm256_add_epi32(br[0], br[2]), _mm256_add_epi32(br[1], br[3])), 0xD8),
            2);
        const __m256i g4 = _mm256_srli_epi32(
            _mm256_permute4x64_epi64(_mm256_hadd_epi32(_mm256_add_epi32(g[0], g[2]), _mm256_add_epi32(g[1], g[3])),
                                     0xD8),
            2);
        const __m256i u = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(br4, u_br), _mm256_madd_epi16(g4, u_g)), c_ek), 16);
        const __m256i v = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(br4, v_br), _mm256_madd_epi16(g4, v_g)), c_ek), 16);
        const __m256i uv = _mm256_or_si256(u, _mm256_slli_epi32(v, 8));
        const __m256i k = _mm256_permute4x64_epi64(_mm256_packus_epi32(uv, uv), 0xD8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(c + i), _mm256_castsi256_si128(k));
    }
    return i;
}

bool avx2_var() {
    static const bool var = __builtin_cpu_supports("avx2");
    return var;
}
#endif

// The identity-column row pair: the vector steps first, the scalar loop for the rest.
template <PikselSirasi S>
void ayni_satir_cifti(const uint8_t* s0, const uint8_t* s1, uint32_t W, uint8_t* y0, uint8_t* y1, uint8_t* c) {
    uint32_t i = 0;
#if defined(__x86_64__)
    if (avx2_var()) i = satir_cifti_avx2<S>(s0, s1, W, y0, y1, c);
#endif
    if (i < W) satir_cifti<true, S>(s0 + size_t(4) * i, s1 + size_t(4) * i, nullptr, W - i, y0 + i, y1 + i, c + i);
}

template <PikselSirasi S>
void satir_ciftleri(const uint8_t* bgra, uint32_t sw, uint32_t sh, size_t adim, uint32_t W, uint32_t H,
                    uint8_t* Y, uint8_t* C) {
    std::vector<uint32_t> cx;
    if (sw != W) {
        cx.resize(W);
        for (uint32_t x = 0; x < W; ++x) cx[x] = static_cast<uint32_t>(uint64_t(x) * sw / W);
    }
    for (uint32_t k = 0; k < H / 2; ++k) {
        const uint32_t r0 = static_cast<uint32_t>(uint64_t(2 * k) * sh / H);
        const uint32_t r1 = static_cast<uint32_t>(uint64_t(2 * k + 1) * sh / H);
        const uint8_t* s0 = bgra + size_t(r0) * adim;
        const uint8_t* s1 = bgra + size_t(r1) * adim;
        uint8_t* y0 = Y + size_t(2 * k) * W;
        uint8_t* c = C + size_t(k) * W;
        if (cx.empty())
            ayni_satir_cifti<S>(s0, s1, W, y0, y0 + W, c);
        else
            satir_cifti<false, S>(s0, s1, cx.data(), W, y0, y0 + W, c);
    }
}

template <PikselSirasi S>
void bant_satirlari(const BantIsi& is) {
    for (uint32_t y = is.ilk; y + 1 < is.son; y += 2) {
        const uint8_t* s0 = is.kaynak + size_t(y) * is.adim;
        uint8_t* y0 = is.luma + size_t(y - is.ilk) * is.genislik;
        uint8_t* c = is.kroma + size_t((y - is.ilk) / 2) * is.genislik;
        ayni_satir_cifti<S>(s0, s0 + is.adim, is.genislik, y0, y0 + is.genislik, c);
    }
}

}  // namespace

std::vector<uint8_t> bgra_nv12(const uint8_t* bgra, size_t uzunluk, uint32_t sw, uint32_t sh, size_t adim,
                               uint32_t hedef_genislik, uint32_t hedef_yukseklik, std::vector<uint8_t> tampon,
                               PikselSirasi sira) {
    const uint32_t W = hedef_genislik & ~1u;
    const uint32_t H = hedef_yukseklik & ~1u;
    const size_t alan = size_t(W) * H;
    std::vector<uint8_t> cikti = std::move(tampon);
    cikti.resize(alan * 3 / 2);
    const bool gecerli = alan != 0 && bgra && sw != 0 && sh != 0 && adim >= size_t(sw) * 4 &&
                         uzunluk >= size_t(sh - 1) * adim + size_t(sw) * 4;
    // A reused buffer holds an older picture; only an invalid source leaves bytes unwritten.
    if (!gecerli) {
        std::fill(cikti.begin(), cikti.end(), 0);
        return cikti;
    }

    if (sira == PikselSirasi::Rgba)
        satir_ciftleri<PikselSirasi::Rgba>(bgra, sw, sh, adim, W, H, cikti.data(), cikti.data() + alan);
    else
        satir_ciftleri<PikselSirasi::Bgra>(bgra, sw, sh, adim, W, H, cikti.data(), cikti.data() + alan);
    return cikti;
}

void bant_donustur(const BantIsi& is) {
    if (is.sira == PikselSirasi::Rgba)
        bant_satirlari<PikselSirasi::Rgba>(is);
    else
        bant_satirlari<PikselSirasi::Bgra>(is);
}

std::vector<uint8_t> bantli_donustur(const uint8_t* bgra, uint32_t genislik, uint32_t yukseklik,
                                     unsigned isci_sayisi, std::vector<uint8_t> tampon, PikselSirasi sira) {
    const uint32_t W = genislik & ~1u;
    const uint32_t H = yukseklik & ~1u;
    if (W != genislik || H != yukseklik || H == 0 || isci_sayisi < 2)
        return bgra_nv12(bgra, size_t(genislik) * 4 * yukseklik, genislik, yukseklik, size_t(genislik) * 4,
                         genislik, yukseklik, std::move(tampon), sira);
    const size_t alan = size_t(W) * H;
    // Every byte is written below: a buffer of the right size is reused as it is.
    std::vector<uint8_t> cikti = std::move(tampon);
    if (cikti.size() != alan * 3 / 2) cikti.resize(alan * 3 / 2);
    const uint32_t n = std::min(isci_sayisi, 8u);
    const uint32_t q = H / n;
    const uint32_t b = std::max<uint32_t>((q - q / 2) * 2, 2);
    std::vector<BantIsi> isler;
    for (uint32_t ilk = 0; ilk < H; ilk += b) {
        BantIsi is;
        is.kaynak = bgra;
        is.adim = size_t(W) * 4;
        is.genislik = W;
        is.ilk = ilk;
        is.son = std::min(ilk + b, H);
        is.luma = cikti.data() + size_t(ilk) * W;
        is.kroma = cikti.data() + alan + size_t(ilk / 2) * W;
        is.sira = sira;
        isler.push_back(is);
    }
    bant_havuzu::calistir(isler, n);
    return cikti;
}

namespace {

// One row pair of the layer over its NV12 rows. The picture's own luma and chroma stand for its
// RGB: in the conversion's 16.16 weights, (1 − a) × (Y − 16) is (255 − a) × (Y − 16) × 257, exact
// for a = 0, and the same for chroma around 128 with the four alphas summed (1020 = 4 × 255).
template <PikselSirasi S>
void katman_satir_cifti(const uint8_t* __restrict k0, const uint8_t* __restrict k1, uint32_t w,
                        uint8_t* __restrict y0, uint8_t* __restrict y1, uint8_t* __restrict c) {
    constexpr int r_ = kirmizi<S>, b_ = mavi<S>;
    auto parlaklik = [](const uint8_t* p, uint8_t& y) {
        const int32_t v = 11966 * p[r_] + 40254 * p[1] + 4064 * p[b_] + (255 - p[3]) * (int32_t(y) - 16) * 257 +
                          0x108000;
        y = static_cast<uint8_t>(std::clamp(v >> 16, 0, 255));
    };
    for (uint32_t i = 0; i < w / 2; ++i) {
        const uint8_t* p00 = k0 + size_t(8) * i;
        const uint8_t* p01 = p00 + 4;
        const uint8_t* p10 = k1 + size_t(8) * i;
        const uint8_t* p11 = p10 + 4;
        uint64_t ust, alt;
        std::memcpy(&ust, p00, 8);
        std::memcpy(&alt, p10, 8);
        if ((ust | alt) == 0) continue;
        parlaklik(p00, y0[2 * i]);
        parlaklik(p01, y0[2 * i + 1]);
        parlaklik(p10, y1[2 * i]);
        parlaklik(p11, y1[2 * i + 1]);
        const int32_t R = p00[r_] + p01[r_] + p10[r_] + p11[r_];
        const int32_t G = p00[1] + p01[1] + p10[1] + p11[1];
        const int32_t B = p00[b_] + p01[b_] + p10[b_] + p11[b_];
        const int32_t kalan = 1020 - (p00[3] + p01[3] + p10[3] + p11[3]);
        const int32_t u = -6596 * R - 22189 * G + 28785 * B + kalan * (int32_t(c[2 * i]) - 128) * 257 + 4 * 0x808000;
        const int32_t v = 28785 * R - 26145 * G - 2640 * B + kalan * (int32_t(c[2 * i + 1]) - 128) * 257 + 4 * 0x808000;
        c[2 * i] = static_cast<uint8_t>(std::clamp(u >> 18, 0, 255));
        c[2 * i + 1] = static_cast<uint8_t>(std::clamp(v >> 18, 0, 255));
    }
}

template <PikselSirasi S>
void katman_satirlari(uint8_t* nv12, uint32_t W, uint32_t H, const uint8_t* katman, size_t adim, PikselAlani a) {
    uint8_t* Y = nv12 + size_t(a.y) * W + a.x;
    uint8_t* C = nv12 + size_t(W) * H + size_t(a.y / 2) * W + a.x;
    for (uint32_t r = 0; r + 1 < a.yukseklik; r += 2) {
        const uint8_t* k0 = katman + size_t(r) * adim;
        katman_satir_cifti<S>(k0, k0 + adim, a.genislik, Y + size_t(r) * W, Y + size_t(r + 1) * W,
                              C + size_t(r / 2) * W);
    }
}

}  // namespace

bool katmani_karistir(uint8_t* nv12, uint32_t W, uint32_t H, const uint8_t* katman, size_t adim, PikselAlani a,
                      PikselSirasi sira) {
    const bool gecerli = nv12 && katman && W % 2 == 0 && H % 2 == 0 && a.x % 2 == 0 && a.y % 2 == 0 &&
                         a.genislik % 2 == 0 && a.yukseklik % 2 == 0 && a.x <= W && a.genislik <= W - a.x &&
                         a.y <= H && a.yukseklik <= H - a.y && adim >= size_t(a.genislik) * 4;
    if (!gecerli) return false;
    if (sira == PikselSirasi::Rgba)
        katman_satirlari<PikselSirasi::Rgba>(nv12, W, H, katman, adim, a);
    else
        katman_satirlari<PikselSirasi::Bgra>(nv12, W, H, katman, adim, a);
    return true;
}

std::optional<std::vector<uint8_t>> nv12_sikistir(const uint8_t* luma, size_t luma_uzunluk, size_t luma_adim,
                                                  const uint8_t* kroma, size_t kroma_uzunluk, size_t kroma_adim,
                                                  uint32_t w, uint32_t h) {
    if (!luma || !kroma || w < 1 || h < 1) return std::nullopt;
    if (kroma_adim < w || luma_adim < w) return std::nullopt;
    if (luma_uzunluk < w + luma_adim * (h - 1)) return std::nullopt;
    const uint32_t kh = h / 2;
    if (h >= 2 ? kroma_uzunluk < w + kroma_adim * (kh - 1) : kroma_uzunluk < w) return std::nullopt;
    std::vector<uint8_t> cikti(size_t(w) * h + size_t(w) * kh);
    uint8_t* d = cikti.data();
    for (uint32_t y = 0; y < h; ++y, d += w) std::memcpy(d, luma + size_t(y) * luma_adim, w);
    for (uint32_t y = 0; y < kh; ++y, d += w) std::memcpy(d, kroma + size_t(y) * kroma_adim, w);
    return cikti;
}

}  // namespace kare::donustur
