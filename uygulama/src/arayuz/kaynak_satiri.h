// The compact source row of the collapsed sources dock: "Aç" to expand the dock, then one numbered
// button per source coloured by where it stands; a click does what a click on the source's tile
// does: the source goes on preview and is opened, or played again when it is a video that ended.
// Main thread; writes requests only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

// "1" … "9" for the first nine sources, "·" from the tenth on.
std::string kaynak_dugmesi_etiketi(size_t i);

// The look of source i's button: 0 plain, 1 selected (outline), 2 preview, 3 programme.
enum class KaynakDugmesiDurumu : uint8_t { Duz, Secili, Onizleme, Program };
KaynakDugmesiDurumu kaynak_dugmesi_durumu(size_t i, std::optional<size_t> program, std::optional<size_t> onizleme,
                                         std::optional<size_t> secili);

void kaynak_dugmeleri_seridi(Ui& ui, ArayuzIstekleri& istekler, size_t kaynak_sayisi, std::optional<size_t> program,
                             std::optional<size_t> onizleme, std::optional<size_t> secili);

}  // namespace arayuz
