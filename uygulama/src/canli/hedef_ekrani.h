// The destinations page's own state: what its inputs hold between frames, and where the request
// applier leaves the outcome of the page's edits and the test request of a card. Main thread; not
// saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "uygulama/src/canli/hedef_istekleri.h"
#include "uygulama/src/canli/hedef_listesi.h"
#include "uygulama/src/canli/kalite.h"

struct HedefEkrani {
    std::optional<size_t> hazir_secim = 0;  // preset chip of the new-destination form; none: other address
    std::string yeni_hedef_adresi;
    std::string yeni_hedef_adi;
    // The stream key (SRT: stream id) entry of the selected card: its text, its note and the
    // destination it is open for.
    SirAlani anahtar_alani;
    SirAlani parola_alani;
    std::optional<std::string> adres_hatasi;
    // A removal whose credential entry stayed behind; the page's "Tamam, kaydı sildim" clears it.
    std::optional<std::string> silme_uyarisi;
    std::optional<std::string> kaydetme_hatasi;
    // The last failed secret write or delete, on that destination's card.
    std::optional<std::pair<uint32_t, std::string>> hedef_hatasi;
    std::optional<uint32_t> silme_onayi;      // the card whose delete confirmation is open
    std::optional<uint32_t> bekleyen_sinama;  // "Bağlantıyı sına" pressed; the applier takes it
    // Kept current by the frame for the page.
    Kalite ana_kalite = Kalite::P1080;
    bool yayin_suruyor = false;
    ZayifBaglanti zayif_baglanti = ZayifBaglanti::Kapali;
};
