// The saved set-ups section "KAYITLI KURULUMLAR" of the event page: collapsed until opened; the name
// field with save and show-folder, one row per set-up with open and delete, each confirmed by a
// second press of the same button. It writes at most one set-up request per frame; its own state
// (the field, the expanded flag, the pending press) it keeps itself. Its content stays within
// `en_fazla_yukseklik` points: past that the rows scroll.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/denetim/akis/sayfa_durumlari.h"
#include "uygulama/src/denetim/denetim_istekleri.h"

namespace akis {

void kurulumlar_paneli(arayuz::Ui& ui, KurulumPaneliDurumu& p, const std::vector<std::string>& adlar,
                       bool canli_ya_da_kayitta, DenetimIstekleri& istekler,
                       float en_fazla_yukseklik = std::numeric_limits<float>::infinity());

}  // namespace akis
