// The event-loop waker: any thread may call it to make the main thread's loop wake up and redraw.
// It posts one dataless event while the loop is alive; once the loop has ended, a call does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace pencere {

class Uyandirici {
public:
    // `gonder` posts one wake-up event into the loop (any thread).
    explicit Uyandirici(std::function<void()> gonder) : gonder_(std::move(gonder)) {}

    void operator()() const;
    // The loop has ended: every later call does nothing. Waits for a call in progress.
    void kapat();

private:
    mutable std::mutex kilit_;
    bool canli_ = true;
    std::function<void()> gonder_;
};

struct OlayDongusu;

// A waker that wakes `dongu` through its eventfd: the calling thread never touches the window
// library or its X connections.
std::shared_ptr<Uyandirici> dongu_uyandiricisi(const OlayDongusu& dongu);

}  // namespace pencere
