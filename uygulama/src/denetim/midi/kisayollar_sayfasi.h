// The settings page "Kısayollar": the four re-assignable keys with their change and reset buttons,
// the fixed keys, and the MIDI controls learned and removed row by row. The page only writes
// requests; the key that answers "Değiştir" and the trigger that answers "Öğren" are caught by the
// frame before the interface pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/denetim/midi/kisayol.h"
#include "uygulama/src/denetim/midi/klavye.h"
#include "uygulama/src/denetim/denetim_istekleri.h"

// What the page reads of the application state each frame.
struct KisayollarGorunumu {
    const kisayol::KlavyeKisayollari& tuslar;
    std::optional<kisayol::KlavyeEylemi> tus_bekleyen_eylem;
    const std::optional<std::string>& kisayol_mesaji;
    std::optional<kisayol::KisayolEylemi> ogrenilen_eylem;
    const std::vector<kisayol::KisayolBaglantisi>& midi_tablosu;
    const std::vector<std::string>& midi_aygit_listesi;
};

// The page body: keyboard section left and MIDI section right when two columns fit, else one
// below the other.
void kisayollar_sayfasi(arayuz::Ui& ui, const KisayollarGorunumu& g, DenetimIstekleri& istekler);

// One row each (exposed for the page's own layout and its tests).
void klavye_kisayol_satiri(arayuz::Ui& ui, const KisayollarGorunumu& g, kisayol::KlavyeEylemi eylem,
                           DenetimIstekleri& istekler);
void midi_kisayol_satiri(arayuz::Ui& ui, const KisayollarGorunumu& g, const kisayol::KisayolEylemi& eylem,
                         DenetimIstekleri& istekler);
