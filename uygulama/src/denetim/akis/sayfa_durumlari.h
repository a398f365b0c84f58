// What the show-control pages keep between frames: the automation page's rule form and the error
// lines the request applier leaves for the automation and flow pages, and the set-ups panel's name
// field, message and pending delete. Held in the application state; the pages read and edit only
// their form values, the applier writes the messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "uygulama/src/denetim/akis/eylem.h"
#include "uygulama/src/denetim/akis/kurulum.h"
#include "uygulama/src/denetim/akis/otomasyon.h"

namespace akis {

struct OtomasyonSayfaDurumu {
    std::optional<std::string> kural_hatasi;  // the rule form's last refusal
    std::optional<std::string> akis_mesaji;   // the flow plan's last refusal
    KuralTetigi yeni_tetik = KuralTetigi::tur_ile(KuralTetigi::Gol);
    EylemIcerigi yeni_icerik = duz_icerik(EylemTuru::Logo);
    EylemIcerigi yeni_adim_icerigi = duz_icerik(EylemTuru::Bekleme);
    uint32_t yeni_gecikme = 0;
    uint32_t yeni_sure = 10;
    uint32_t yeni_dakika = 10;
    uint32_t yeni_adim_suresi = 0;
    uint8_t yeni_tus = 0;  // F1
};

// A row button waiting for its second press: open or delete, and the row's name.
struct KurulumOnayi {
    enum class Tur : uint8_t { Ac = 0, Sil = 1 };
    Tur tur = Tur::Ac;
    std::string ad;
    bool operator==(const KurulumOnayi&) const = default;
};

struct KurulumPaneliDurumu {
    std::string ad;                        // the name field; emptied by a successful save
    std::optional<KurulumMesaji> mesaj;    // the last save, open or delete
    std::optional<KurulumOnayi> onay;      // no time limit: until confirmed, replaced or cancelled
    bool acik = false;                     // the section is expanded
};

// The two-press rule: true when this press confirms the pending one (which then ends); otherwise
// this press becomes the pending one, replacing any other.
bool kurulum_onayi_bas(KurulumPaneliDurumu& p, KurulumOnayi::Tur tur, const std::string& ad);

}  // namespace akis
