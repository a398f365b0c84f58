// The media line's side of the microphone: the receiver that the "mikrofon" thread calls for every
// packet. It mixes the microphone with the on-air video's sound and feeds the running recording,
// the stream's microphone input, the headphone monitor queue and the replay history. A new
// receiver is built whenever what it must feed changes; replacing it resets its delay and ducking.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "ortak/kirik_kilit.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/hat/ses_mikseri.h"
#include "yakalama/mikrofon.h"
#include "yakalama/ses_paketi.h"
#include "yakalama/ses_tamponu.h"

namespace hat {

// The running recording's sound input: writes stereo samples stamped on the shared µs clock.
struct KayitSesGirdisi {
    virtual ~KayitSesGirdisi() = default;
    virtual void ses_yaz(std::span<const float> ornekler, uint64_t zaman_us) = 0;
};

// The stream's microphone input: the media line empties it every tick; at most 1 s is kept.
struct YayinMikrofonGirdisi {
    static constexpr size_t kSinir = 96'000;
    KirikKilitli<std::vector<float>> ornekler;
};

struct SesAliciParcalari {
    std::shared_ptr<KayitSesGirdisi> kayit;
    std::shared_ptr<YayinMikrofonGirdisi> yayin;
    ses_mikseri::PaylasilanMikserAyarlari mikser;
    PaylasilanHatAyarlari hat_ayarlari;
    yakalama::OrtakSes ortak_ses;
};

// The receiver's state: what it feeds and its own mixing state (under its lock, since a receiver
// can be replaced while the old one finishes its packet).
class SesAliciDurumu {
public:
    explicit SesAliciDurumu(SesAliciParcalari p) : p_(std::move(p)) {}
    // One packet; `an` is the instant and `simdi_ms` the shared clock in ms, both read by the caller.
    void mikrofon_paketini_isle(const yakalama::SesPaketi& paket, yakalama::Ani an, uint64_t simdi_ms);

private:
    SesAliciParcalari p_;
    std::mutex mikser_kilidi_;
    ses_mikseri::MikserDurumu mikser_durumu_;
};

// A new receiver holding new references to everything it feeds and a fresh mixing state.
yakalama::SesAlici ses_alicisi_olustur(std::shared_ptr<KayitSesGirdisi> kayit, std::shared_ptr<YayinMikrofonGirdisi> yayin,
                                       ses_mikseri::PaylasilanMikserAyarlari mikser, PaylasilanHatAyarlari hat_ayarlari,
                                       yakalama::OrtakSes ortak_ses);

// An output that takes the microphone's sound: which microphone, and where its samples go.
template <typename Girdi>
struct MikrofonluCikis {
    std::shared_ptr<yakalama::MikrofonDurumu> mikrofon;
    std::shared_ptr<Girdi> girdi;
};

// After the outputs taking microphone sound changed: builds a receiver for microphone `m` feeding
// the recording's and the stream's inputs where those take this very microphone, and installs it
// in `m`. Nothing happens without a microphone.
void mikrofon_alicisini_yenile(const std::shared_ptr<yakalama::MikrofonDurumu>& m,
                               const std::optional<MikrofonluCikis<KayitSesGirdisi>>& kayit,
                               const std::optional<MikrofonluCikis<YayinMikrofonGirdisi>>& yayin,
                               ses_mikseri::PaylasilanMikserAyarlari mikser, PaylasilanHatAyarlari hat_ayarlari,
                               yakalama::OrtakSes ortak_ses);

}  // namespace hat
