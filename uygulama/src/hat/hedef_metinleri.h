// The operator's texts for what happens when a stream goes out: a sender's failure and the line of a
// connection test. Pure functions, called on the main thread and on the "baglanti-sinamasi" thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "yayin/sinama_sonucu.h"
#include "yayin/kayitlar.h"

// How the destination editor shows a connection-test line.
enum class SinamaTuru : uint8_t { Suruyor = 0, Ulasildi = 1, Yavas = 2, Basarisiz = 3 };

// A connection longer than this (in milliseconds) is reached but slow.
inline constexpr uint32_t SINAMA_YAVAS_ESIGI_MS = 1500;

// The sentence that tells the operator why a sender or the connection probe failed.
std::string yayin_hatasi_metni(const YayinHatasi& hata);

// The sentence of a destination that was live while a refusal of its new publish is tried again
// (the server may still hold the connection that broke).
std::string red_yeniden_deneme_metni(const YayinHatasi& hata);

// The SRT rejection reason inside a code "SRT.Ret.<n>" (the prefix may repeat; "+" allowed), or
// none when the code is no SRT reason or its rest is not a 32-bit decimal number.
std::optional<uint32_t> srt_ret_nedeni(std::string_view kod);

struct SinamaSatiri {
    std::string metin;
    SinamaTuru tur;
};

// The connection-test line and its kind.
SinamaSatiri sinama_sonucu_metni(const SinamaSonucu& sonuc);
