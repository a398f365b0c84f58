// The events of one kind that the media line sends, in the order they happened, where some are the
// results of endings still running on workers (a recording or a stream finished beside the ticks
// of another output): an event waits behind an ending queued before it until that is done.
// Used on the line's thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "uygulama/src/hat/arka_is.h"

namespace hat {

template <class T>
class OlaySirasi {
public:
    explicit OlaySirasi(std::function<void(T)> gonder) : gonder_(std::move(gonder)) {}

    // Sent now unless an ending is still queued before it.
    void olay(T o) {
        if (sira_.empty()) gonder_(std::move(o));
        else sira_.emplace_back(std::move(o));
    }

    // An ending and its event: with `isciyle` run on a worker named `ad` (the event goes once it is
    // done, after every event queued before it), else run here and its event sent as any other.
    void bitis(bool isciyle, std::string ad, std::function<T()> govde) {
        if (isciyle) sira_.emplace_back(ArkaIs<T>::baslat(std::move(ad), std::move(govde)));
        else olay(govde());
    }

    // Sends the waiting events in order, up to an ending that is not done yet (with `bekle`,
    // waiting for it).
    void gonder(bool bekle) {
        while (!sira_.empty()) {
            auto& on = sira_.front();
            T o;
            if (auto* is = std::get_if<ArkaIs<T>>(&on)) {
                if (!bekle && !is->hazir()) return;
                o = is->al();
            } else {
                o = std::move(std::get<T>(on));
            }
            sira_.pop_front();
            gonder_(std::move(o));
        }
    }

private:
    std::function<void(T)> gonder_;
    std::deque<std::variant<T, ArkaIs<T>>> sira_;
};

}  // namespace hat
