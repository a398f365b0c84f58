// The going-live view the screens show: the label of the destinations going live would use and one
// row per destination of the running stream, as ready-made texts. Pure; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "uygulama/src/canli/hedef_listesi.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/canli/yayin_durumu.h"

namespace kare {

// None, one nickname, "a + b", or "{n} hedef".
std::optional<std::string> hedef_etiketi(const std::vector<Hedef>& hedefler, const HedefSecimi& secim);

struct HedefSatiri {
    std::string durum;
    std::optional<std::string> sorun;
    std::optional<std::string> bit_hizi;
    bool uyari = false;
    uint32_t hedef = 0;
    uint8_t tur = 1;  // 0 live, 1 connecting or reconnecting, 2 dropped
};

std::vector<HedefSatiri> hedef_satirlari(const yayin::YayinDurumu& y);

}  // namespace kare
