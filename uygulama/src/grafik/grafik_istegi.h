// The graphics request of one frame: one change of the show content (lower thirds, the ticker, the
// holding screen, the media library). A page keeping a local copy moves it into the frame's request
// record at its end; a later write replaces an earlier one. The request applier carries it out.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace grafik {

namespace icerik {
struct AltBantEkle {
    std::string ad;
    std::string unvan;
    bool operator==(const AltBantEkle&) const = default;
};
struct AltBantSil {
    uint64_t sira = 0;
    bool operator==(const AltBantSil&) const = default;
};
struct AltBantYayin {  // on air, or off when exactly that one is on air
    uint64_t sira = 0;
    bool operator==(const AltBantYayin&) const = default;
};
struct DuyuruMetni {
    std::string metin;
    bool operator==(const DuyuruMetni&) const = default;
};
struct DuyuruAnahtari {
    bool operator==(const DuyuruAnahtari&) const = default;
};
struct BeklemeBasligi {
    std::string metin;
    bool operator==(const BeklemeBasligi&) const = default;
};
struct GeriSayimDakikasi {
    uint32_t dakika = 0;
    bool operator==(const GeriSayimDakikasi&) const = default;
};
struct BeklemeAnahtari {
    bool operator==(const BeklemeAnahtari&) const = default;
};
struct MedyaYayin {
    uint32_t id = 0;
    bool operator==(const MedyaYayin&) const = default;
};
struct MedyaSil {
    uint32_t id = 0;
    bool operator==(const MedyaSil&) const = default;
};
struct MedyaDongusu {
    uint32_t id = 0;
    bool dongu = false;
    bool operator==(const MedyaDongusu&) const = default;
};
}  // namespace icerik

// The first alternative is "no request".
using GrafikIstegi =
    std::variant<std::monostate, icerik::AltBantEkle, icerik::AltBantSil, icerik::AltBantYayin, icerik::DuyuruMetni,
                 icerik::DuyuruAnahtari, icerik::BeklemeBasligi, icerik::GeriSayimDakikasi, icerik::BeklemeAnahtari,
                 icerik::MedyaYayin, icerik::MedyaSil, icerik::MedyaDongusu>;

}  // namespace grafik
