// The control strip under the monitors: KES and GEÇ with their keys, TEKRAR and the clip while
// replay is on, the transition style, video and duration, the transition's progress, and at the
// right end the view options and a one-line report on the selected source. Reads what the live
// page hands over and writes requests only. Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/denetim/midi/klavye.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/kaynak_durumu.h"
#include "yakalama/kaynak_girdisi.h"

namespace arayuz {

struct KontrolGirdisi {
    kisayol::Tus kes_tusu = kisayol::Tus::Enter, gec_tusu = kisayol::Tus::Space;
    bool tekrar_acik = false;
    uint32_t tekrar_sn = 8, tekrar_hizi = 50;
    bool kayit_ya_da_yayin = false;  // the replay history exists only then
    uint8_t gecis_bicimi = 0;        // 0 cross-fade, 1 wipe, 2 slide
    float gecis_suresi = 0.5f;
    std::optional<uint32_t> gecis_videosu;
    std::span<const std::pair<uint32_t, std::string>> videolar;  // media-library videos: id, name
    bool gecis_suruyor = false;
    float gecis_gecen = 0, gecis_toplam = 0;  // seconds
    bool olcumler = false;
    bool operator_gorunumu = false;
    std::span<const yakalama::KaynakGirdisi> kaynaklar;
    std::optional<size_t> secili;
    const yakalama::KaynakDurumu* izlenen = nullptr;  // the selected source's status, when it is open
};

// "1,5 sn" in Turkish, "1.5 sn" in English: two decimals, trailing zeros and point dropped.
std::string sure_metni(float sn);
// The progress value "{}%" with the shortest form that reads back the same number.
std::string ilerleme_metni(float gecen, float sure);

// The strip in `ui`: one line, or on a strip too narrow for the right-hand group beside the rest,
// that group on a second line of its own.
void kontrol_seridi(Ui& ui, const KontrolGirdisi& g, ArayuzIstekleri& istekler);

}  // namespace arayuz
