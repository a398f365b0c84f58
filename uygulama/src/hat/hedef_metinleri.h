// The operator's texts for what happens when a stream goes out: a sender's failure and the line of a
// connection test. Pure functions, called on the main thread and on the "baglanti-sinamasi" thread.
#pragma once

#include <cstdint>
#include <string>

#include "yayin/sinama_sonucu.h"
#include "yayin/kayitlar.h"

// How the destination editor shows a connection-test line.
enum class SinamaTuru : uint8_t { Suruyor = 0, Ulasildi = 1, Yavas = 2, Basarisiz = 3 };

// A connection longer than this (in milliseconds) is reached but slow.
inline constexpr uint32_t SINAMA_YAVAS_ESIGI_MS = 1500;

// The sentence that tells the operator why a sender or the connection probe failed.
std::string yayin_hatasi_metni(const YayinHatasi& hata);

struct SinamaSatiri {
    std::string metin;
    SinamaTuru tur;
};

// The connection-test line and its kind.
SinamaSatiri sinama_sonucu_metni(const SinamaSonucu& sonuc);
