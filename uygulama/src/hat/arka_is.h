// A job the media line hands to a worker of its own so that its ticks go on meanwhile (a recorder
// opening or finishing beside a running stream); the line looks whether it is ready at its next
// tick and takes the result then. The body must not throw: it turns its failures into its result.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "ortak/is_parcacigi.h"

namespace hat {

template <class T>
class ArkaIs {
public:
    // When the system refuses a thread the body runs here, before this returns.
    static ArkaIs baslat(std::string ad, std::function<T()> govde) {
        ArkaIs a;
        auto sonuc = a.sonuc_;
        auto g = std::make_shared<std::function<T()>>(std::move(govde));
        try {
            a.is_ = is_parcacigi::baslat(std::move(ad), [sonuc, g] { sonuc->emplace((*g)()); });
        } catch (const std::system_error&) {
            sonuc->emplace((*g)());
        }
        return a;
    }

    bool hazir() const { return !is_.calisiyor_mu() || is_.bitti(); }

    // Waits for the body when it is not ready yet.
    T al() {
        is_.katil();
        return std::move(sonuc_->value());
    }

private:
    std::shared_ptr<std::optional<T>> sonuc_ = std::make_shared<std::optional<T>>();
    is_parcacigi::IsParcacigi is_;
};

}  // namespace hat
