// The keyboard cheat sheet: the four re-assignable live actions under the keys the operator gave
// them, then the fixed keys, in three columns, with a close button. It reads only the key set;
// "Kapat" writes the request that hides it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/denetim/midi/klavye.h"
#include "uygulama/src/denetim/denetim_istekleri.h"

namespace kisayol {

// The nine entries in display order: key cap and the untranslated description.
std::vector<std::pair<std::string, std::string>> cizelge_girdileri(const KlavyeKisayollari& tuslar);

void kisayol_cizelgesi(arayuz::Ui& ui, const KlavyeKisayollari& tuslar, DenetimIstekleri& istekler);

}  // namespace kisayol
