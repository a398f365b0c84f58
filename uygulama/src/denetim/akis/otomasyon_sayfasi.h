// The page "Otomasyon": automation on and off, the rules with their delete and enable buttons, the
// built-in pack and the new-rule form. It reads the engine and the show content, keeps the form's
// values in its page state and writes only requests.
#pragma once

#include "platform/arayuz.h"
#include "uygulama/src/denetim/akis/otomasyon.h"
#include "uygulama/src/denetim/akis/sayfa_durumlari.h"
#include "uygulama/src/denetim/denetim_istekleri.h"
#include "uygulama/src/veri/icerik.h"

namespace akis {

// "hemen · 8 sn ekranda", "3 sn sonra · kaldırılana kadar", ...
std::string kural_zamani(uint32_t gecikme, uint32_t sure);

void otomasyon_sayfasi(arayuz::Ui& ui, const Otomasyon& motor, const YayinIcerigi& icerik,
                       OtomasyonSayfaDurumu& form, DenetimIstekleri& istekler);

}  // namespace akis
