// The interface root: the content of the main window's pass and of the programme output window's
// pass. Main thread, inside a pass of the given context.
#pragma once

#include <string>
#include <vector>

#include "platform/arayuz.h"

struct UygulamaDurumu;

namespace arayuz {

// The main window's content; `ekran_etiketleri` label the displays for the output choice.
void ana_pencereyi_ciz(Ui& kok, UygulamaDurumu& d, const std::vector<std::string>& ekran_etiketleri);

// The output window's content: the programme full size (black until a source is on programme).
void program_penceresini_ciz(Ui& kok);

}  // namespace arayuz
