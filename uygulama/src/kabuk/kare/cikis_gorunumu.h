// The output strip's view, built every frame from the going-live and recording states, the armed
// presses, the microphone and the disk poll. Main thread.
#pragma once

#include <optional>
#include <vector>

#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/canli/kayit_ekrani.h"
#include "uygulama/src/canli/yayin_durumu.h"

struct UygulamaDurumu;

namespace kare {

// The go-live group: none while no destination is listed and nothing runs or is left to tell.
// `hedef_sayisi`: the destinations listed on the page, included or not.
std::optional<kayit_ekrani::YayinBolumuGorunumu> yayin_bolumu_gorunumu(const yayin::YayinDurumu& y,
                                                                      const HedefSecimi& secim, size_t hedef_sayisi,
                                                                      const BasisDurumu& b, yayin::Ani simdi);

// The whole strip; `disk_suresi` from the last poll of the recordings folder.
kayit_ekrani::CikisSeridiGorunumu cikis_seridi_gorunumu(const UygulamaDurumu& d, const HedefSecimi& secim,
                                                        const BasisDurumu& b, std::optional<uint64_t> disk_suresi,
                                                        yayin::Ani simdi);

}  // namespace kare
