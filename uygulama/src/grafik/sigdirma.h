// Fitting one line of on-air text into the room it has, shared by every on-air painter: a text
// wider than its room is drawn smaller, down to a floor, and what still does not fit is cut after
// the last whole word that does, with an ellipsis. A text that fits is left exactly as it was.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "uygulama/src/grafik/cizim.h"

namespace grafik {

// The smallest share of its own size a fitted text is drawn at: below it a name is cut instead.
inline constexpr float kEnKucukYaziOrani = 0.7f;

// A text as it fits: the text or the start of it that fits, whether an ellipsis follows, the
// size it is drawn at and what it measures drawn (ellipsis included).
struct SigdirilmisYazi {
    std::string_view metin;
    bool kesik = false;
    float boy = 0;
    ImVec2 olcu{0, 0};

    // The words drawn, ellipsis included.
    std::string yazi() const;
};

// `metin` at `boy` when it is at most `oda` wide; else at the largest size down to `boy` ×
// kEnKucukYaziOrani at which it fits; else at that floor, cut after its last whole word that fits
// with "…" (separators before the cut dropped), or within its first word when none does. Nothing
// but the ellipsis when even the first letter does not fit, nothing at all without room for it.
SigdirilmisYazi yaziyi_sigdir(const YaziAilesi& yazi, float boy, float oda, std::string_view metin);

// Only cut, at `boy`: the start of `metin` that fits `oda` with the ellipsis, as above.
SigdirilmisYazi yaziyi_kes(const YaziAilesi& yazi, float boy, float oda, std::string_view metin);

// Draws a fitted text with its top-left at `konum`.
void sigdirilmis_yaz(ImDrawList& ressam, const YaziAilesi& yazi, ImVec2 konum, uint32_t renk,
                     const SigdirilmisYazi& s);

// Two texts drawn side by side in one room: how much of it each gets. Both get what they need
// when they fit together; otherwise the narrower keeps its width while it is under half, and the
// rest goes to the other.
struct IkiOda {
    float ilk, ikinci;
};
IkiOda odayi_bol(float ilk_genislik, float ikinci_genislik, float oda);

}  // namespace grafik
