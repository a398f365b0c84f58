// What the show-control and shortcut pages ask for in one frame. Part of the frame's request record,
// so these pages fill only their own fields.
#pragma once

#include <optional>

#include "uygulama/src/denetim/akis/gosteri_denetimi_istegi.h"
#include "uygulama/src/denetim/akis/kurulum_istegi.h"
#include "uygulama/src/denetim/midi/kisayol.h"
#include "uygulama/src/denetim/midi/klavye.h"

struct DenetimIstekleri {
    // Automation rules and flow plan; absent when neither page asked anything.
    std::optional<akis::GosteriDenetimiIstegi> gosteri_denetimi;
    // Saved set-ups.
    std::optional<akis::KurulumIstegi> kurulum_istegi;
    // Shortcuts: a removed MIDI binding, learning, the key being waited for, the reset and the key chart.
    std::optional<kisayol::KisayolEylemi> kisayol_kaldir;
    std::optional<std::optional<kisayol::KisayolEylemi>> ogrenme;  // inner none: stop learning
    std::optional<std::optional<kisayol::KlavyeEylemi>> tus_bekleme;  // inner none: stop waiting
    bool tuslari_sifirla = false;
    std::optional<bool> tus_cizelgesi_istegi;
};
