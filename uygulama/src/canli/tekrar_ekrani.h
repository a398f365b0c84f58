// The replay's screens in the live view's right-hand panel: the ANLIK TEKRAR card with the replay
// settings, the clip status line, and the MAÇ ÖZETİ card that turns the saved clips into one
// highlight video. They read the replay state and write requests only. Main thread, inside a pass.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/arayuz.h"
#include "uygulama/src/canli/tekrar.h"

namespace tekrar_ekrani {

// The settings card; `istek` gets the whole new settings when the operator changed one.
void anlik_tekrar_karti(arayuz::Ui& ui, const tekrar::TekrarAyarlari& a, std::optional<tekrar::TekrarAyarlari>& istek);

// The clip outcome, nothing while there is none: "Tamam" asks 0, "Finder'da göster" asks 1.
void klip_durumu_satiri(arayuz::Ui& ui, const tekrar::KlipDurumu& k, uint8_t& klip_komutu);

// The summary card over the saved clips and the summary's status; its actions as `tekrar::kOzet…`.
void mac_ozeti_karti(arayuz::Ui& ui, const tekrar::KlipDurumu& k, const tekrar::OzetDurumu& o, uint8_t& ozet_komutu);

}  // namespace tekrar_ekrani
