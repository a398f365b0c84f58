// The on-air layer stack (bottom first: the last layer is the frontmost on air), the report the
// interface pass makes of it every frame (which layers are drawn, why the others are not) and the
// two changes the operator can ask for: move a layer, switch one on or off. Plain values; main
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "uygulama/src/grafik/katman_istekleri.h"

namespace grafik {

enum class KatmanTuru : uint8_t { Kamera = 0, Grafik = 1, Renk = 2 };

namespace katman_durumu {
struct Hazir {
    bool operator==(const Hazir&) const = default;
};
struct Aciliyor {  // no frame yet
    bool operator==(const Aciliyor&) const = default;
};
struct Arizali {
    std::string sebep;
    bool operator==(const Arizali&) const = default;
};
}  // namespace katman_durumu
using KatmanDurumu = std::variant<katman_durumu::Hazir, katman_durumu::Aciliyor, katman_durumu::Arizali>;

struct Katman {
    std::string isim;
    KatmanDurumu durum;
    KatmanTuru cesit = KatmanTuru::Renk;
    std::array<uint8_t, 4> renk{};  // R, G, B, A of a colour layer
    uint32_t numara = 0;
    float opaklik = 1.0f;
    bool gorunur = true;
};

// Why a layer is not drawn; the first rule that applies, tested in the order of the values'
// listing below (off, invalid opacity, zero opacity, opening, failed).
enum class AtlamaSebebi : uint8_t { Kapali = 0, SifirOpaklik = 1, Aciliyor = 2, Arizali = 3, GecersizOpaklik = 4 };

struct KatmanRaporu {
    std::vector<std::pair<uint32_t, float>> cizilen;        // id, opacity capped at 1, in stack order
    std::vector<std::pair<uint32_t, AtlamaSebebi>> atlanan;  // in stack order
};

// The stack at start-up: one ready colour layer "Zemin" (#07080A), id 0, opaque, switched on.
std::vector<Katman> baslangic_katmanlari();

// The skip reason of one layer, none when it is drawn.
std::optional<AtlamaSebebi> atlama_sebebi(const Katman& k);
KatmanRaporu katman_raporu(const std::vector<Katman>& yigin);

// The translated note of a skipped layer ("Arızalı: {sebep}" with the layer's reason text).
std::string atlama_notu(AtlamaSebebi s, const Katman& k);
// "Kamera", "Grafik", "Renk", translated.
std::string katman_turu_etiketi(KatmanTuru t);

// The applier's two steps: an unknown id or a target at or past the stack's end changes nothing.
void katmani_tasi(std::vector<Katman>& yigin, const KatmanTasi& istek);
void katman_gorunurlugu(std::vector<Katman>& yigin, const KatmanAcik& istek);

}  // namespace grafik
