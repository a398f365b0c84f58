// Where the show's match data comes from in effect. Every reader of the source asks this one
// rule, never the stored byte: the operator's choice of hand entry or the external feed holds as
// chosen; the partner service (or no choice) only while the account has a partner identity linked
// (provider key "KORVATEK", exactly), hand entry otherwise. Pure.
#pragma once

#include <optional>
#include <span>

#include "kimlik/isci/hesap_kayitlari.h"
#include "uygulama/src/veri/turler.h"

namespace mac {

bool ortak_bagli_mi(std::span<const Baglanti> baglantilar);
VeriKaynagi etkin_veri_kaynagi(std::optional<VeriKaynagi> secim, std::span<const Baglanti> baglantilar);

}  // namespace mac
