// The status record of a remote input (the phone's RTMP ingest, the SRT input): the message for the
// operator, the count of decoded access units, and whether a sender is connected and sound has
// arrived. The input's own thread writes it; the frame function and the media line read it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "ortak/kirik_kilit.h"

namespace yakalama {

struct GirisDurumu {
    // The message is read and written only under its lock; a broken lock reads as no message and
    // drops writes.
    KirikKilitli<std::optional<std::string>> mesaj;
    std::atomic<uint64_t> cozulen_erisim_birimi{0};
    std::atomic<uint8_t> bagli{0};
    std::atomic<uint8_t> ses{0};
    // Raised on every change of the message, so that a watcher notices a new one without copying.
    std::atomic<uint64_t> mesaj_surumu{0};

    // Replaces the message (none clears it). True when the text changed.
    bool mesaj_koy(std::optional<std::string> yeni) {
        auto e = mesaj.kilitle();
        if (e.kirik() || *e == yeni) return false;
        *e = std::move(yeni);
        mesaj_surumu.fetch_add(1);
        return true;
    }
    std::optional<std::string> mesaj_al() {
        auto e = mesaj.kilitle();
        if (e.kirik()) return std::nullopt;
        return *e;
    }
};

}  // namespace yakalama
