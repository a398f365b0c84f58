#include "yakalama/kaynak_girdisi.h"

namespace yakalama {

const char* kaynak_turu_ham_adi(uint8_t tur) {
    switch (tur) {
        case KAYNAK_DAHILI: return "dahili";
        case KAYNAK_HARICI: return "HARİCİ";
        case KAYNAK_CONTINUITY: return "Continuity";
        case KAYNAK_MASA_GORUNUMU: return "Masa Görünümü";
        case KAYNAK_BILINMEYEN: return "bilinmeyen tip";
        case KAYNAK_VIDEO: return "video";
        case KAYNAK_TELEFON: return "telefon";
        case KAYNAK_SRT: return "SRT";
        case KAYNAK_EKRAN: return "ekran";
    }
    return "bilinmeyen tip";
}

}  // namespace yakalama
