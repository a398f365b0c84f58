// Audio endpoints: the default input (microphone) and output (headphone monitor) of the sound
// server, opened as 48 kHz stereo float streams for the sound threads, and the identity of the
// current default device for noticing a change. One `SesAygiti` belongs to one thread, which also
// drives its event loop (`bekle`). The sound server side lives in sistem/ (PulseAudio; PipeWire's
// PulseAudio service serves it too).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "ortak/sonuc.h"

namespace kare {

enum class SesYonu : uint8_t { Cikis = 0, Giris = 1 };

struct SesAygiti;
struct SesAygitiSilici {
    void operator()(SesAygiti* a) const;
};
using SesAygitiTutucu = std::unique_ptr<SesAygiti, SesAygitiSilici>;

// Opens the default endpoint of the direction as a FLOAT32LE, 48 kHz, 2-channel stream that the
// server never moves to another device (a vanished device shows as lost). Capture fragments of
// about 10 ms, playback target 100 ms. Errors, each with the server's code part:
// "ses aygıtları okunamadı" (no server), "ses girişi bulunamadı (mikrofon takılı değil)" /
// "ses çıkışı bulunamadı" (no default, a failed lookup, or only a monitor of an output as input),
// "ses aygıtı açılamadı" (stream refused), "ses aygıtı 48 kHz stereo kurulamadı" (format refused).
Sonuc<SesAygitiTutucu, std::string> ses_aygiti_ac(SesYonu yon);

// The name (identity) of the current default endpoint of the direction, asked on a connection of
// its own; none when there is none or the server cannot be reached.
std::optional<std::string> varsayilan_ses_aygiti(SesYonu yon);
// The same, asked on the opened device's own connection (none once that connection failed).
std::optional<std::string> varsayilan_ses_aygiti(SesAygiti& a, SesYonu yon);

// The endpoint's name (its identity) and its description ("Mikrofon" / "Hoparlör" when empty).
const std::string& aygit_adi(const SesAygiti& a);
const std::string& goruntu_adi(const SesAygiti& a);

// Waits at most `en_fazla_ms` for the server's events and handles them. False once the device is
// lost (its stream or connection failed or ended).
bool bekle(SesAygiti& a, int en_fazla_ms);
bool kayip_mi(const SesAygiti& a);

// Capture: hands every fragment that is ready to `al` (interleaved stereo samples; a hole in the
// stream as zeros) with its capture time on the shared µs clock (now minus the stream's latency).
// False when the device is lost.
bool yakalananlari_al(SesAygiti& a, const std::function<void(std::span<const float>, uint64_t)>& al);

// Playback: how many frames the stream takes now, and writing them (interleaved stereo).
size_t yazilabilir_kare(SesAygiti& a);
bool yaz(SesAygiti& a, std::span<const float> ornekler);

// Always false on Linux: no per-application privacy switch stands between us and the microphone.
inline bool gizlilik_izni_kapali(std::string_view) { return false; }

}  // namespace kare
