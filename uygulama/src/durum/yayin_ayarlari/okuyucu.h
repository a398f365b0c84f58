// Reading the show file (and a saved set-up, which has the same form). Strict: apart from a few
// keys whose bad values are skipped or ignored, a line the reader does not understand refuses the
// whole text, so that a damaged file or one from another version never half-loads.
#pragma once

#include <cstddef>
#include <string_view>

#include "ortak/sonuc.h"
#include "uygulama/src/durum/yayin_ayarlari/belge.h"

// Why a text gave no document: the 1-based number of the first line refused (1 for the kind line,
// 0 for a text that is not UTF-8). For the log only; the operator sees no reason.
struct YayinDosyasiHatasi {
    size_t satir = 0;
    bool operator==(const YayinDosyasiHatasi&) const = default;
};

Sonuc<YayinAyarlari, YayinDosyasiHatasi> yayin_dosyasini_coz(std::string_view metin);
