// The first-run guide: a strip under the top bar walking a new operator through six steps to a
// first broadcast (welcome, picture source, sound, destination, a test recording, done). Steps
// 1–3 show the matching readiness row with its one-click fix. The strip only writes guide
// commands; the applier moves the guide.
#pragma once

#include <span>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/arayuz/hazirlik.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

// Guide commands (`rehber_istegi`).
enum RehberKomutu : uint8_t { REHBER_GOSTER = 0, REHBER_KUCULT = 1, REHBER_SONRAKI = 2, REHBER_GERI = 3, REHBER_KAPAT = 4 };

// "n/6" with n = min(step, 5) + 1.
std::string rehber_adim_metni(uint8_t adim);

// The strip's row: the badge, the buttons from the right, the step in between.
void rehber_seridi(Ui& ui, const RehberDurumu& rehber, std::span<const hazirlik::Satir> satirlar,
                   bool son_kayit_var, ArayuzIstekleri& istekler);
// The current step's content.
void rehber_adimi(Ui& ui, const RehberDurumu& rehber, std::span<const hazirlik::Satir> satirlar,
                  bool son_kayit_var, ArayuzIstekleri& istekler);

}  // namespace arayuz
