// The external-feed page of the match area, shown while the show takes its score from a JSON
// address: the "BAŞKA SİSTEM" card (the address row, its error note and, while a feed runs, the
// feed's status, a preview of its latest values and the scoreboard switch) and the "BEKLENEN
// BİÇİM" card with a sample document. It draws and writes requests; the applier starts and stops
// the feed. Main thread, inside a pass.
#pragma once

#include <optional>
#include <string>

#include "kimlik/dis_veri.h"
#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_konsolu.h"
#include "uygulama/src/mac/dis_veri_istegi.h"

namespace mac {

// What the page keeps between frames.
struct DisSistemSayfaDurumu {
    std::string adres_taslagi;        // as the operator types it
    std::optional<std::string> hata;  // a refused address or a failed start, under the address row
    bool dolduruldu = false;          // the typed address was filled from the running feed once
};

// What the page is shown of the feed this frame.
struct DisVeriGorunumu {
    std::string adres;
    std::optional<dis_veri::DisVeriDurumu> durum;  // none: no feed runs
    bool skor_yayinda = false;
};

// The view of the running feed (a copy of its shared state, taken now), if any.
DisVeriGorunumu dis_veri_gorunumu(const std::optional<dis_veri::DisVeriOkuyucu>& okuyucu, bool skor_yayinda);

// The preview of a feed's latest values: home and away rows (name left, score right), then the
// period and clock when either is given. Draws nothing while `durum` holds no values.
void bicim_bilgisi_satiri(arayuz::Ui& ui, const dis_veri::DisVeriDurumu& durum);

// The scoreboard switch of the feed: a click asks for the feed's score on or off the program.
void dis_veri_skor_anahtari(arayuz::Ui& ui, bool skor_yayinda, std::optional<DisVeriIstegi>& istek);

// The address field (at most 420 points wide) with "Bağlan" (checks the address; a refused one
// sets `hata`, an accepted one asks for a feed at the trimmed address) or, while a feed runs,
// "Bağlantıyı kes".
void dis_veri_adres_satiri(arayuz::Ui& ui, DisSistemSayfaDurumu& durum, const DisVeriGorunumu& gorunum,
                           std::optional<DisVeriIstegi>& istek);

// The two cards in the page frame (two columns at most). The first drawing after start-up fills
// the typed address from a running feed.
void dis_sistem_sayfasi(arayuz::Ui& ui, DisSistemSayfaDurumu& durum, const DisVeriGorunumu& gorunum, An simdi,
                        std::optional<DisVeriIstegi>& istek);

}  // namespace mac
