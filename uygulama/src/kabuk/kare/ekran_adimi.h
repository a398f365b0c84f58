// What the frame hands the main window's pass besides the application state, built from that state
// every frame before the pass: the open sources' statuses, the error texts of the banners, the
// pending boxes, the going-live summary of the readiness rows, the output strip's view, the toast
// flag and the media library's videos. Main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "uygulama/src/arayuz/hazirlik.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/canli/yayin_durumu.h"
#include "yakalama/varlik_adi.h"

struct UygulamaDurumu;
namespace arayuz {
struct KareDegerleri;
}

namespace kare {

using Ani = std::chrono::steady_clock::time_point;

// The library's video items (mp4, m4v, mov by the stored name), id and name in library order.
std::vector<std::pair<uint32_t, std::string>> video_ogeleri(const std::vector<yakalama::MedyaOgesi>& medya);

// The going-live summary the readiness rows read: none while no destination is included and no
// stream runs; the live marker is the stream's whole seconds (0 while it connects or closes), -1
// while idle; the problem is why nothing can be sent to; the names are those going live would use.
std::optional<hazirlik::YayinOzeti> yayin_ozeti(const std::vector<Hedef>& hedefler, const HedefSecimi& secim,
                                                const yayin::YayinDurumu& y, Ani simdi);

// The toast strip is due: a going-live outcome or a last recording to tell, a clip being written
// or the highlight summary being made.
bool bildirim_var(const kayit::KayitDurumu& kayit, const yayin::YayinDurumu& y, const tekrar::TekrarDurumu& t);

// Every value of `k` that comes from the application state (the screens' lent memory and the
// display labels are the caller's). Polls the disk at most every 5 s.
void ekran_degerlerini_hazirla(UygulamaDurumu& d, arayuz::KareDegerleri& k, Ani simdi);

}  // namespace kare
