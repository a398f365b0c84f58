// The application state's clock: the monotonic instant every deadline and second press is measured
// on, and the wall-clock time that names files. It reads the system clocks; a replay tool fixes it
// and steps it by hand, so that recorded runs of request records are repeatable.
#pragma once

#include <chrono>
#include <optional>

struct DurumSaati {
    using Ani = std::chrono::steady_clock::time_point;
    using Duvar = std::chrono::system_clock::time_point;

    Ani simdi() const { return sabit_ ? sabit_->first : std::chrono::steady_clock::now(); }
    Duvar duvar() const { return sabit_ ? sabit_->second : std::chrono::system_clock::now(); }

    // From now on both clocks stand still at these instants until stepped.
    void sabitle(Ani an, Duvar duvar) { sabit_.emplace(an, duvar); }
    // Moves a fixed clock forward (both readings alike); a running clock is not touched.
    void ilerlet(std::chrono::nanoseconds sure) {
        if (!sabit_) return;
        sabit_->first += sure;
        sabit_->second += std::chrono::duration_cast<Duvar::duration>(sure);
    }

private:
    std::optional<std::pair<Ani, Duvar>> sabit_;
};
