#include "uygulama/src/denetim/midi/midi_cozucu.h"

namespace midi {

size_t mesaj_uzunlugu(uint8_t durum) {
    if ((durum >= 0x80 && durum <= 0xBF) || (durum >= 0xE0 && durum <= 0xEF) || durum == 0xF2) return 3;
    if ((durum >= 0xC0 && durum <= 0xDF) || durum == 0xF1 || durum == 0xF3) return 2;
    return 0;
}

void MidiKuyrugu::mesaj_ekle(uint32_t paket) {
    const size_t n = mesaj_uzunlugu(uint8_t(paket & 0xFF));
    if (n == 0) return;
    {
        std::lock_guard k(kilit_);
        for (size_t i = 0; i < n; ++i) baytlar_.push_back(uint8_t((paket >> (8 * i)) & 0xFF));
        if (baytlar_.size() > kKuyrukSiniri) baytlar_.erase(baytlar_.begin(), baytlar_.end() - kKuyrukSiniri);
    }
    if (uyandirici_) uyandirici_();
}

std::vector<uint8_t> MidiKuyrugu::bosalt() {
    std::lock_guard k(kilit_);
    return std::exchange(baytlar_, {});
}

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

bool yenileme_zamani(std::chrono::steady_clock::time_point son, std::chrono::steady_clock::time_point simdi) {
    if (son > simdi) return false;
    return std::chrono::duration_cast<std::chrono::seconds>(simdi - son).count() >= 2;
}

}  // namespace midi
