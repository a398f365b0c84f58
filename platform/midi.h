// MIDI inputs as the system offers them: the thin layer over the ALSA sequencer that the MIDI input
// layer (yakalama/sistem/midi) uses. One back end object answers for the whole process; tests put a
// fake one in its place (`arka_ucu_koy`), so nothing above this layer touches the sequencer itself.
//
// Contract:
//  - `ac` makes our one client "Vavudevi" with one input port that others may write to.
//  - A device is one readable port of another client, named by its client's name, or by the port's
//    name when that client has several readable ports. Our own client, the System client and
//    "Midi Through" are never listed. Devices are listed in client, then port order.
//  - `baglan`/`ayril` and `aygitlar` run on the thread that manages the inputs; `oku` runs on one
//    reader thread at the same time. The connection serialises its own use of the sequencer.
//  - Errors are texts from the library, for the log.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ortak/sonuc.h"

namespace midi {

struct Aygit {
    std::string ad;
    int istemci = 0;
    int port = 0;

    bool operator==(const Aygit&) const = default;
};

enum class OkumaSonucu { Durduruldu, Hata };

// Our client on the sequencer.
class Baglanti {
public:
    virtual ~Baglanti() = default;
    virtual std::vector<Aygit> aygitlar() = 0;
    // Subscribes our input port to the device's port; false when the sequencer refuses.
    virtual bool baglan(const Aygit& a) = 0;
    // Ends that subscription; harmless when it is already gone (the device was unplugged).
    virtual void ayril(const Aygit& a) = 0;
    // Blocks until `durdurma_fd` becomes readable or the sequencer fails. Every event that arrives
    // meanwhile is handed to `al` as the bytes of one complete MIDI message (no running status).
    // On Hata, `hata` holds the library's text.
    virtual OkumaSonucu oku(int durdurma_fd, const std::function<void(std::span<const uint8_t>)>& al,
                            std::string& hata) = 0;
};

class ArkaUc {
public:
    virtual ~ArkaUc() = default;
    // Opens the sequencer; the library's text when there is none (no /dev/snd/seq).
    virtual Sonuc<std::unique_ptr<Baglanti>, std::string> ac() = 0;
};

// The back end in use: the ALSA sequencer, unless a test put another in its place.
ArkaUc& arka_uc();
// Replaces the back end (tests); nullptr puts ALSA back. Not for use while inputs are open.
void arka_ucu_koy(ArkaUc* arka_uc);

// The bytes the ALSA back end hands on for a channel or system-common message built from its
// parts, through the same sequencer-event decoding `oku` uses. It needs no sequencer, so tests
// check the real library's decoding with it.
enum class OlayTuru : uint8_t { NotaAcik, NotaKapali, TusBasinci, Kontrol, Program, KanalBasinci, PitchBend,
                                ZamanKodu, SarkiSecimi, SarkiKonumu, Saat };
struct OlayParcalari {
    OlayTuru tur = OlayTuru::NotaAcik;
    uint8_t kanal = 0;
    int birinci = 0;  // note, controller, program, song or time-code value
    int ikinci = 0;   // velocity, pressure, controller value, pitch bend (-8192..8191), song position
};
std::vector<uint8_t> olay_baytlari(const OlayParcalari& o);

}  // namespace midi
