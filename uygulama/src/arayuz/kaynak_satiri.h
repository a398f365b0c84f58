// The compact source row of the collapsed sources dock: "Aç" to expand the dock, then one numbered
// button per source coloured by where it stands; a click puts the source on preview and opens it.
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
