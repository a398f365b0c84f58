// The score console of the five score sports and the side cells of their event page: the
// operator's presses become the frame's `SkorKonsoluIstegi`; nothing else changes. Every text is
// translated here. Main thread, inside the interface pass.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_konsolu.h"
#include "uygulama/src/mac/skor_konsolu_istegi.h"

namespace mac {

// The console: scoreboard switch, score card, period line, sets, one card per side with its point
// buttons, undo, the clock, the period button and "Yeni maç" with its confirmation (the high byte
// of `bayraklar`).
void skor_konsolu_ciz(arayuz::Ui& ui, const SkorMaci& mac, uint16_t& bayraklar, An simdi, SkorKonsoluIstegi& istek);

// One side's name field and jersey colour; a changed field sends the whole buffer.
void taraf_adi_hucresi(arayuz::Ui& ui, float genislik, uint8_t taraf, const SkorMaci& mac, SkorKonsoluDurumu& durum,
                       SkorKonsoluIstegi& istek);

// The jersey colour picker: the palette swatches, the current one outlined, and "Rengi kaldır"
// while a colour is set. None when nothing was picked; a cleared colour otherwise means removal.
std::optional<TakimRengi> renk_secici(arayuz::Ui& ui, const TakimRengi& mevcut);

// The inline console's presses over the page's record, field by field: a field replaces the
// page's only when it is not its "nothing requested" value, so a name typed and a point pressed in
// one frame are both kept.
void skor_istegini_birlestir(SkorKonsoluIstegi& sayfa, const SkorKonsoluIstegi& konsol);

// Keeps the first `n` code points of a typed text; true when it cut anything.
bool kod_noktasi_siniri(std::string& metin, size_t n);

}  // namespace mac
