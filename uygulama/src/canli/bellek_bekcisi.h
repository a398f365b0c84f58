// The memory watchdog, thread "bellek-bekcisi": samples the process's private memory once a minute,
// logs it every 30 minutes and warns once when it grows steadily by 1.5 MiB a minute or more over
// the last half hour (some graphics drivers leak while encoding). Started by the construction on the
// main thread; stopped and joined when its handle goes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cikis/sistem/kart.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "ortak/sonuc.h"

// Published once, when the warning is given; the output strip reads them every frame.
inline std::atomic<uint32_t> BELLEK_BUYUME_HIZI{0};  // tenths of MiB per minute, 0 until a warning
inline std::atomic<bool> KART_DEGISECEK{false};     // the next start chooses another card

// What the body needs from the outside world; tests give a fake clock and fake memory.
struct BellekBekcisiOrtami {
    std::function<double()> saniye;                                   // monotonic seconds
    std::function<std::optional<double>()> ozel_bellek_mib;           // private memory in MiB
    std::function<bool(double saniye)> bekle;                         // false: stop asked for
    std::function<Sonuc<bool, std::string>(const std::filesystem::path&, const cikis::sistem::kart::KartTercihi&)>
        kart_isaretle;
    std::function<void(GunlukSeviyesi, const std::string&)> gunluge;  // log lines under "uygulama"
    std::optional<std::filesystem::path> kart_onbellegi;             // "kart.tsv"; none without data folder
};

// Least-squares slope of m over t, in MiB per minute; none when t does not vary.
std::optional<double> buyume_hizi(const std::vector<std::pair<double, double>>& ornekler);

// The thread body: runs until `bekle` says stop. `kart`: the card in use, its name and its place
// among the cards of that name; `otomatik`: it was not the operator's choice.
void bellek_bekcisi_govdesi(const cikis::sistem::kart::KartTercihi& kart, bool otomatik,
                            const BellekBekcisiOrtami& ortam);

// (resident − shared) of /proc/self/statm, in MiB.
std::optional<double> ozel_bellek_mib();

// The running watchdog; stops and joins on destruction.
class BellekBekcisi {
public:
    BellekBekcisi() = default;
    BellekBekcisi(BellekBekcisi&&) = default;
    BellekBekcisi& operator=(BellekBekcisi&& o) noexcept {
        if (this != &o) {
            durdur();
            durdurma_ = std::move(o.durdurma_);
            is_ = std::move(o.is_);
        }
        return *this;
    }
    ~BellekBekcisi();

    // Starts "bellek-bekcisi" on the real clock, memory counters, card cache and log.
    static BellekBekcisi baslat(cikis::sistem::kart::KartTercihi kart, bool otomatik,
                                std::optional<std::filesystem::path> kart_onbellegi);
    // The same with the clock, sampler, marker and log of `ortam`; `bekle` is supplied here.
    static BellekBekcisi baslat(cikis::sistem::kart::KartTercihi kart, bool otomatik, BellekBekcisiOrtami ortam);

    void durdur();  // asks the thread to end and waits for it

private:
    struct Durdurma {
        std::mutex m;
        std::condition_variable cv;
        bool dur = false;
    };
    std::shared_ptr<Durdurma> durdurma_;
    is_parcacigi::IsParcacigi is_;
};
