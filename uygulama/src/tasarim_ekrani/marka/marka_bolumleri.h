// The brand sections of the design page's side panel: "MARKA" with the brand toggle, the question
// about a dropped picture with its answers, and (while the brand part is open) "LOGO" and
// "ÇERÇEVE" with their loaded-picture rows. Only the toggle changes screen memory in place; every
// other control writes the frame's look request.
#pragma once

#include "platform/arayuz.h"
#include "uygulama/src/veri/gorunum_istegi.h"
#include "uygulama/src/veri/icerik.h"

namespace grafik {

struct MarkaGirdisi {
    const MarkaAyarlari& marka;
    bool gorsel_bekliyor = false;  // a dropped picture waits for its answer
    bool arma_secenekleri = false;  // manual match data and a football event
    const std::string* mesaj = nullptr;  // the brand message slot
};

void marka_bolumleri(arayuz::Ui& ui, const MarkaGirdisi& g, bool& marka_acik, GorunumIstegi& istek);

// The answers under the question, in one wrapping row.
void gorsel_secici(arayuz::Ui& ui, bool arma_secenekleri, GorunumIstegi& istek);

}  // namespace grafik
