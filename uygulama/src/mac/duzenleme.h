// Carrying out one operator edit of the open match: a hand-entered match changes at once in the
// local store and the console is refreshed from it; a partner match's edit goes to the match
// writer as a job and waits in the console as a pending write until its outcome comes back.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "kimlik/mac/yazici.h"
#include "kimlik/mac/yerel.h"
#include "uygulama/src/mac/mac_konsolu.h"

namespace mac {

// `depo` is given only while the match data are entered by hand. `duvar_ns` is the wall-clock
// time of the write key (nanoseconds since the Unix epoch); the shorter form reads the clock.
void mac_duzenlemesi_uygula(MacYaziciTutamaci& yazici, yerel::YerelMacDeposu* depo, MacKonsolAlani& alan,
                            std::string mac_anahtari, MacDuzenlemesi duzenleme, std::string etiket, An simdi,
                            uint64_t duvar_ns);
void mac_duzenlemesi_uygula(MacYaziciTutamaci& yazici, yerel::YerelMacDeposu* depo, MacKonsolAlani& alan,
                            std::string mac_anahtari, MacDuzenlemesi duzenleme, std::string etiket, An simdi);

// A local refusal: its class and operator text.
struct YerelRet {
    MacYazmaHatasi sinif;
    std::string metin;
};

// Applies the edit to the store; on refusal the store is unchanged.
std::optional<YerelRet> yerel_duzenleme_uygula(yerel::YerelMacDeposu& depo, const MacDuzenlemesi& duzenleme, An simdi);

}  // namespace mac
