// The "Ses" tab: one channel strip per sound channel that exists now (microphone, on-air video
// sound) and the master, each with its meter, mute and level; with a microphone also ducking and
// the microphone delay. Reads a snapshot of the mixer settings and hands back the whole new record
// when the operator changed anything. Main thread, inside the right-hand panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/arayuz.h"
#include "uygulama/src/hat/ses_mikseri.h"

namespace kaynak_ekrani {

struct SesMikrofonu {
    std::string ad;        // the device's name, or "Mikrofon bağlı değil" after it was lost
    uint32_t seviye = 0;   // 0..1000 of the last packet's peak
    bool bayat = false;    // no packet for 2 whole seconds or more
};

struct SesPaneliGirdisi {
    ses_mikseri::MikserAyarlari mikser;  // the snapshot (the defaults on a broken lock)
    std::optional<SesMikrofonu> mikrofon;
    std::optional<std::pair<std::string, float>> video;  // the on-air source's name and its peak
};

// A channel's meter in dB (at least -60): `x` through the mixer's gain path with the given gain
// and mute on the microphone bus and nothing else.
float olcer_degeri(float x, float kazanc_db, bool sessiz);

// The master meter in dB: each present channel's share by its factor, through the master's gain
// and mute.
float ana_olcer_degeri(const SesPaneliGirdisi& g);

// The raw microphone input is hot enough to warn: open, not muted, above -3 dBFS before any gain.
bool giris_cok_yuksek(const SesPaneliGirdisi& g);

// One channel strip; the new (level dB, muted) when the operator changed either this frame.
std::optional<std::pair<float, bool>> ses_kanali_seridi(arayuz::Ui& ui, std::string_view kimlik, std::string_view baslik,
                                                        std::string_view alt_baslik, float seviye_db, bool sessiz,
                                                        float olcer_db);

void ses_paneli(arayuz::Ui& ui, const SesPaneliGirdisi& g, std::optional<ses_mikseri::MikserAyarlari>& istek);

}  // namespace kaynak_ekrani
