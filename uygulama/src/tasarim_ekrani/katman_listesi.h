// The layers list of the design page's "Marka ve düzen" tab: the heading with the counts badge, the
// hint, and the stack from its frontmost layer down, each block showing whether it is drawn or why
// not, with its up and down buttons and its "Görünür" box. Reads the stack and the frame's report;
// writes only the two layer requests. Main thread, inside an interface pass.
#pragma once

#include <optional>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/grafik/katman/katman.h"

namespace grafik {

// "{} çizilen · {} atlanan".
std::string katman_sayaci_metni(const KatmanRaporu& r);

void katman_listesi(arayuz::Ui& ui, const std::vector<Katman>& yigin, const KatmanRaporu& rapor,
                    std::optional<KatmanTasi>& tasi, std::optional<KatmanAcik>& acik);

}  // namespace grafik
