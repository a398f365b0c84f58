// One entry of the source list (what the camera enumeration returns for each camera, and what the
// list holds for every other source) and a camera's mode record. Plain data; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yakalama {

// One mode of a camera as the capture side can deliver it (always '420v' after conversion).
struct KameraBicimi {
    double en_dusuk_hiz = 0;
    double en_yuksek_hiz = 0;  // readers take this as the mode's rate
    uint32_t fourcc = 0;
    uint32_t genislik = 0, yukseklik = 0;
};

// Kinds 0-4 are cameras.
enum KaynakTuru : uint8_t {
    KAYNAK_DAHILI = 0,
    KAYNAK_HARICI = 1,
    KAYNAK_CONTINUITY = 2,
    KAYNAK_MASA_GORUNUMU = 3,
    KAYNAK_BILINMEYEN = 4,
    KAYNAK_VIDEO = 5,
    KAYNAK_TELEFON = 6,
    KAYNAK_SRT = 7,
    KAYNAK_EKRAN = 8,
};

struct KaynakGirdisi {
    std::string ad;
    std::string anahtar;  // the KaynakAnahtari; for a camera its stable device name
    std::vector<KameraBicimi> bicimler;
    uint8_t tur = KAYNAK_BILINMEYEN;
};

// The kind's name as reports write it (untranslated; screens translate it themselves).
const char* kaynak_turu_ham_adi(uint8_t tur);

}  // namespace yakalama
