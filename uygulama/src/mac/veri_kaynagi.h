// Where the show's match data comes from in effect: the operator's choice of hand entry or the
// external feed holds as chosen; the partner service only while a partner identity is linked to the
// account, hand entry otherwise. Pure.
#pragma once

#include <optional>

#include "uygulama/src/kabuk/yayin_ayarlari/turler.h"

namespace mac {

VeriKaynagi etkin_veri_kaynagi(std::optional<VeriKaynagi> secim, bool ortak_bagli);

}  // namespace mac
