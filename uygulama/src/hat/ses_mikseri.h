// The audio mixer: delays the microphone bus to line it up with the pictures, ducks the video bus
// while the microphone speaks, applies bus and master gains in decibels, sums and limits softly.
// One shared settings record (written from the audio panel); every mixing path (microphone
// receiver, recording, each stream encoding slot) keeps its own `MikserDurumu`, used by one thread
// at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ortak/kirik_kilit.h"
#include "yakalama/ses_halkasi.h"

namespace ses_mikseri {

struct MikserAyarlari {
    uint32_t mikrofon_gecikme_ms = 0;  // above 500 acts as 500
    float mikrofon_kazanc_db = 0;
    bool mikrofon_sessiz = false;
    float video_kazanc_db = 0;
    bool video_sessiz = false;
    float ana_kazanc_db = 0;
    bool ana_sessiz = false;
    float kisma_db = -12;  // video gain while the microphone speaks, used clamped to -30..-3
    bool kisma_acik = false;
};

using PaylasilanMikserAyarlari = std::shared_ptr<KirikKilitli<MikserAyarlari>>;
inline PaylasilanMikserAyarlari yeni_paylasilan_ayarlar() {
    return std::make_shared<KirikKilitli<MikserAyarlari>>();
}

// The running state of one mixing path.
struct MikserDurumu {
    static constexpr size_t kEnFazlaGecikme = 48'000;  // 500 ms of samples

    yakalama::SesHalkasi gecikme_hatti{kEnFazlaGecikme + 9'600};
    float kisma_kazanci = 1.0f;
    uint32_t tutma = 0;  // frames the duck is held after the last loud microphone frame
    // Reused between blocks so that a block allocates nothing once sizes have settled.
    std::vector<float> toplam;
};

// A copy of the shared settings; the defaults on a broken lock.
MikserAyarlari ayarlari_oku(KirikKilitli<MikserAyarlari>& paylasilan);

// Gain rule: NaN or infinite counts as 0 dB; clamped to -60..+12; -60 or muted is off (0);
// otherwise 10^(dB/20).
float kazanc_carpani(float db, bool sessiz);

// The full mix into `m` (the microphone bus, which keeps its length), with the optional video bus.
void karistir(std::vector<float>& m, std::optional<std::span<const float>> v, const MikserAyarlari& s, MikserDurumu& st);

// Microphone and master gains with the limiter on one buffer; untouched when both gains are
// exactly unity and the delay setting is 0.
void kazanclari_uygula(std::span<float> x, const MikserAyarlari& s);

// Sums the buses that are on (each with its factor) into `cikti`, as long as the longest bus.
struct Veriyolu {
    std::span<const float> ornekler;
    float carpan;
};
void kanallari_topla(std::span<const Veriyolu> veriyollari, std::vector<float>& cikti);

// Soft limit above 0.9: sign * (0.9 + k * tanh((|y| - 0.9) / k)), k = 1 - 0.9 in single precision;
// NaN and infinity become 0.
float sinirla(float y);

// The translated label of a level: "Kapalı", "0 dB", "+6 dB", "−6 dB" (U+2212).
std::string seviye_metni(float db);

}  // namespace ses_mikseri
