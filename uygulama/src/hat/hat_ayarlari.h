// The media line's shared settings of the moment: which frame slots and which sound it composes.
// The frame loop overwrites the whole record every frame; the media line copies it every tick and
// the microphone thread reads the on-air video's sound for every packet. The lock is held only to
// swap or copy; a broken lock keeps the old record and hands out no sound.
#pragma once

#include <cstdint>
#include <memory>

#include <optional>
#include <string>
#include <vector>

#include "ortak/kirik_kilit.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "yakalama/kare_yuvasi.h"
#include "yakalama/ses_tamponu.h"

namespace hat {

// A source recorded to a file of its own while a recording runs: the file key (one file per key
// and recording), the label that names the file, and the source's frame slot.
struct IsoGirisi {
    std::string anahtar;
    std::string etiket;
    std::shared_ptr<yakalama::KareYuvasi> yuva;
};

struct HatAyarlari {
    std::shared_ptr<yakalama::KareYuvasi> program_yuvasi;  // the programme source's slot, optional
    // The programme source's sound buffer when it is a video file or an SRT input carrying sound.
    std::shared_ptr<yakalama::SesTamponu> program_sesi;
    uint8_t test_tonu = 0;  // read by the sound paths

    // Transition towards the incoming source: progress 0..1 and kind (0 cross-fade, 1 wipe,
    // 2 slide, 255 none).
    std::shared_ptr<yakalama::KareYuvasi> gelen_yuvasi;
    float gecis_ilerlemesi = 0;
    uint8_t gecis_turu = 255;
    // The second source of the layouts: a corner picture (width in percent of the frame, used
    // 20..50; corner 0 top left .. 3 bottom right) or side by side (`yan_yana` 1), each half fitted
    // whole or filled (`doldur` 1).
    std::shared_ptr<yakalama::KareYuvasi> ikinci_yuvasi;
    uint32_t pip_boyutu = 50;
    uint8_t pip_kosesi = 3;
    uint8_t yan_yana = 0;
    uint8_t doldur = 0;
    // The on-air graphics of the moment; none paints nothing.
    std::optional<grafik::GrafikDurumu> grafik;
    // The sources that get files of their own while a recording runs (the first four keys).
    std::vector<IsoGirisi> iso_girisleri;
};

// What the settings are built from, filled by whoever holds the live scene: the window's frame
// from the application state, the self-test from its own videos. Sources are named by their
// source-list index.
struct HatKaynagi {
    size_t indeks = 0;
    std::shared_ptr<yakalama::KareYuvasi> yuva;
    std::shared_ptr<yakalama::SesTamponu> ses;  // only while the source carries sound itself
};

// A source chosen for a file of its own: key, source-list index and the label naming the file.
struct IsoSecimi {
    std::string anahtar;
    size_t indeks = 0;
    std::string etiket;
};

struct HatGirdisi {
    std::vector<HatKaynagi> acik;  // the open sources
    std::optional<grafik::GrafikDurumu> grafik;
    std::optional<size_t> program;
    // The second picture: shown only while `ikinci_gosterilir` and it is not the programme itself.
    std::optional<size_t> ikinci;
    bool ikinci_gosterilir = false;
    uint32_t pip_boyutu = 30;
    uint8_t pip_kosesi = 3;
    bool yan_yana = false;
    bool doldur = false;
    // A running transition towards `gecis_hedefi`: seconds gone of `gecis_suresi`, kind 0..2.
    std::optional<size_t> gecis_hedefi;
    double gecis_gecen = 0;
    double gecis_suresi = 0;
    uint8_t gecis_turu = 0;
    std::vector<IsoSecimi> iso;
    uint8_t test_tonu = 0;
};

// Transition progress: elapsed / duration within 0..1; 1 when the elapsed time is not finite or
// the duration is 0, below 0, not finite or above 10 s (such a transition ends at once).
float gecis_orani(double gecen, double sure);

// The record of one moment. Slots and sound come from the open sources by index; a choice whose
// source is not open gets none, an ISO choice whose source is not open is left out.
HatAyarlari hat_ayarlarini_kur(const HatGirdisi& g);

using PaylasilanHatAyarlari = std::shared_ptr<KirikKilitli<HatAyarlari>>;
inline PaylasilanHatAyarlari yeni_hat_ayarlari() { return std::make_shared<KirikKilitli<HatAyarlari>>(); }

// Replaces the record; on a broken lock the new one is dropped and the old one stays.
void hat_ayarlarini_yaz(KirikKilitli<HatAyarlari>& paylasilan, HatAyarlari kayit);

// A copy of the record (the empty record on a broken lock).
HatAyarlari hat_ayarlarini_oku(KirikKilitli<HatAyarlari>& paylasilan);

// Another reference to the on-air video's sound; none when there is none or the lock is broken.
std::shared_ptr<yakalama::SesTamponu> yayindaki_video_sesi(KirikKilitli<HatAyarlari>& paylasilan);

}  // namespace hat
