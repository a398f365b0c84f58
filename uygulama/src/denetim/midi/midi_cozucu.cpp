#include "uygulama/src/denetim/midi/midi_cozucu.h"

namespace kisayol {

std::vector<kisayol::KisayolTetigi> midi_tetiklerini_coz(const std::vector<uint8_t>& b, CcBasili& cc_basili) {
    std::vector<kisayol::KisayolTetigi> tetikler;
    size_t i = 0;
    while (i < b.size()) {
        const uint8_t durum = b[i];
        if (durum < 0x80 || durum >= 0xF0) {
            ++i;
            continue;
        }
        const uint8_t tur = durum & 0xF0, kanal = durum & 0x0F;
        if (tur == 0xC0 || tur == 0xD0) {
            i += 2;
            continue;
        }
        if (i + 2 >= b.size()) break;
        const uint8_t v1 = b[i + 1], v2 = b[i + 2];
        if (v1 >= 0x80 || v2 >= 0x80) {
            ++i;
            continue;
        }
        if (tur == 0x90 && v2 > 0) {
            tetikler.push_back({kisayol::KisayolTetigi::Nota, kanal, v1});
        } else if (tur == 0xB0) {
            bool& basili = cc_basili[size_t(kanal) * 128 + v1];
            if (v2 >= 64 && !basili) tetikler.push_back({kisayol::KisayolTetigi::Cc, kanal, v1});
            basili = v2 >= 64;
        }
        i += 3;
    }
    return tetikler;
}

bool midi_yenileme_zamani(std::chrono::steady_clock::time_point son, std::chrono::steady_clock::time_point simdi) {
    if (son > simdi) return false;
    return std::chrono::duration_cast<std::chrono::seconds>(simdi - son).count() >= 2;
}

}  // namespace kisayol
