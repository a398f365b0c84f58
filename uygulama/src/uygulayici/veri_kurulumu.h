// The second half of building the application state: everything read from the data folder
// (destinations, show settings, templates, the session file of the last run), the show settings
// spread into their parts, the microphone, the source list, the snapshot of the show file's text and
// the input codes. Main thread, before the first frame; writes no file.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "yakalama/kaynak_girdisi.h"

struct VeriKurulumu {
    std::optional<std::filesystem::path> veri_klasoru;   // none when it is unknown
    std::vector<yakalama::KaynakGirdisi> kameralar;      // the first half's camera list
    std::chrono::steady_clock::time_point simdi;
    bool mikrofon_acilsin = true;  // tests without audio leave the microphone closed
    bool kamera_raporu = true;     // tests leave the device enumeration out
};

// Fills the data half of `d`. The mixer settings (shared with the media line) take the show's
// audio values.
void verileri_kur(UygulamaDurumu& d, const VeriKurulumu& k);

// The show settings spread into the state's parts (content, brand, local match, score match,
// automation and flow plan, mixer, language, picture in picture, layouts, shortcuts and the values
// the screens edit). The input codes are copied as they are; the caller renews invalid ones.
void yayin_ayarlarini_dagit(UygulamaDurumu& d, const YayinAyarlari& b, std::chrono::steady_clock::time_point simdi);

// The mixer's share of the show settings (gains, ducking, delay, switches), clamped to their ranges;
// taken under the mixer's lock. Start-up and an opened set-up both use it.
void mikseri_kur(ses_mikseri::PaylasilanMikserAyarlari& mikser, const YayinAyarlari& b);

// The document a start-up without a show file begins from: the defaults, with a fresh hand-entered
// match ("Ev Sahibi" against "Deplasman", halves of 25 minutes).
YayinAyarlari varsayilan_yayin_ayarlari();
