// The live page's right-hand panel: the tabs "Maç", "Grafik" and "Ses" that exist for the show,
// the graphics sub-tabs and the cards of each in their order, in the panel's card look. Cards that
// belong to other screens are hosted here. Reads what the live page hands over; writes requests.
// Main thread, inside the root's scroll area.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/arayuz/pip_kartlari.h"
#include "uygulama/src/arayuz/ses_paneli.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/goruntu_ayari.h"

namespace arayuz {

struct SagPanelGirdisi {
    uint8_t sekme = 0;      // stored: 0 "Maç", 1 "Grafik", 2 "Ses"
    uint8_t alt_sekme = 0;  // 0 "Bantlar", 1 "Görüntü", 2 "Tekrar"
    bool mac_var = true;    // not a manual source with a no-match event
    bool ses_var = false;   // a microphone is open or a video with sound is on programme
    std::vector<std::pair<size_t, std::string>> acik_kaynaklar;  // index and name
    std::optional<std::string> onizleme_adi;  // the preview source's name, when it is open
    yakalama::KaynakGoruntuAyari onizleme_ayari;  // its picture settings (neutral when none are stored)
    std::optional<size_t> program;
    PipAyarlari pip;
    std::vector<std::string> duzen_adlari;
    std::string* duzen_adi = nullptr;  // the typed layout name, edited in place
    std::optional<std::string> cagrilan_duzen, duzen_hatasi;
    // The "Tekrar" tab: the replay settings, the clips with their status and the summary's status
    // (none: no clip and no summary yet).
    tekrar::TekrarAyarlari tekrar;
    const tekrar::KlipDurumu* klip = nullptr;
    const tekrar::OzetDurumu* ozet = nullptr;
    // The "Ses" tab's mixer snapshot and channels.
    kaynak_ekrani::SesPaneliGirdisi ses;
    // The "Maç" tab's body, bound by the root to the state it reads (a title card when unbound).
    std::function<void(Ui&, ArayuzIstekleri&)> mac_sekmesi;
    // The "Grafik" tab's match offer when there is no "Maç" tab, bound alike.
    std::function<void(Ui&, ArayuzIstekleri&)> mac_onerisi;
    // The "Bantlar" sub-tab's graphics panels, bound alike.
    std::function<void(Ui&, ArayuzIstekleri&)> grafik_paneli;
};

// The tab shown for a stored one: "Maç" and "Ses" fall back to "Grafik" where they do not exist.
uint8_t gosterilen_sekme(uint8_t sekme, bool mac_var, bool ses_var);

// One card of the panel around `icerik`.
void sag_panel_karti(Ui& ui, const std::function<void(Ui&)>& icerik);

void sag_panel(Ui& ui, const SagPanelGirdisi& g, ArayuzIstekleri& istekler);

}  // namespace arayuz
