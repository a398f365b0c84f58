// The rules that keep a stream going: when a dropped destination is tried again and how an encoder's
// bit rate follows its worst queue. Pure state and arithmetic, used on the "medya-hatti" thread.
#pragma once

#include <cstdint>
#include <optional>

#include "yayin/kayitlar.h"

namespace hat {

// A refusal a server gives a new publish of a destination while it still holds that destination's
// broken connection: RTMP's refusal of the publish ("already publishing"), SRT's "busy".
bool yeni_yayin_reddi_mi(const YayinHatasi& hata);

// How long such refusals are tried again, from the first: long enough for a server to notice that
// the old connection has gone (nginx-rtmp's read time-out is a minute).
inline constexpr int64_t kRedDenemeSuresiNs = 120'000'000'000;

// The delay before reconnect attempt `deneme` + 1 (1, 2, 4, 8, then 15 s); none when the output
// is dropped instead: it never connected, the failure is final (a refusal, a protocol or TLS
// failure), or 20 attempts were made. A key that was accepted a moment ago is not wrong: a
// destination that was live and is reconnecting (`deneme` > 0) tries a refusal of its new publish
// again, until `kRedDenemeSuresiNs` after the first one; `ilk_red_ns` keeps that instant (set here;
// the caller clears it when the output connects).
std::optional<uint32_t> yeniden_baglanma_gecikmesi_sn(const YayinHatasi& hata, bool bir_kez_baglandi,
                                                      uint32_t deneme, std::optional<int64_t>& ilk_red_ns,
                                                      int64_t simdi_ns);

// Bit-rate control of one encoding.
struct BitHiziDenetimi {
    uint32_t simdiki = 0;
    uint32_t azami = 0;  // the configured bit rate
    std::optional<int64_t> son_denetim_ns;
    std::optional<int64_t> son_dusus_ns;
    uint64_t onceki_atilan = 0;
    uint64_t onceki_bayt = 0;
    bool onceki_var = false;
    double onceki_oran = 0;
    uint32_t iyi_sayisi = 0;
};

BitHiziDenetimi bit_hizi_denetimi(uint32_t ayarlanan);

// One check: `oran` the highest queue fill of the encoding's connected outputs, `atilan` the sum of
// their dropped packets, `bayt` the bytes of the fullest one. Runs at most once a second; gives the
// new bit rate when it changes.
std::optional<uint32_t> bit_hizini_denetle(BitHiziDenetimi& d, double oran, uint64_t atilan, uint64_t bayt,
                                           int64_t simdi_ns);

}  // namespace hat
