// The headphone monitor: the "ses-cikisi" thread plays the monitor queue (programme sound after the
// mixer) on the default output, filling gaps with silence and following a change of the default
// output. The request applier starts and stops it.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "ortak/is_parcacigi.h"
#include "ortak/sonuc.h"
#include "yakalama/ses_tamponu.h"

namespace yakalama {

// Kept in the application state while the monitor runs; dropping it stops and joins the thread.
class IzlemeCikisi {
public:
    IzlemeCikisi(IzlemeCikisi&&) noexcept = default;
    IzlemeCikisi& operator=(IzlemeCikisi&&) noexcept = default;
    ~IzlemeCikisi();

private:
    friend Sonuc<IzlemeCikisi, std::string> izlemeyi_baslat(std::shared_ptr<SesKuyrugu> kuyruk, bool baska_izleme_var);
    IzlemeCikisi() = default;
    std::shared_ptr<std::atomic<bool>> dur_;
    is_parcacigi::IsParcacigi is_;
};

// Switches the queue on and starts "ses-cikisi", waiting at most 5 s for it. On failure the text is
// the translated notice "❌ Kulaklık açılamadı: {e}" and the queue is switched off again, unless
// another monitor still plays it (`baska_izleme_var`). (The caller then installs a microphone
// receiver when the microphone is open and nothing records or streams.)
Sonuc<IzlemeCikisi, std::string> izlemeyi_baslat(std::shared_ptr<SesKuyrugu> kuyruk, bool baska_izleme_var = false);

// Switches the queue off (which empties it), then drops the monitor.
void izlemeyi_durdur(SesKuyrugu& kuyruk, std::optional<IzlemeCikisi>& izleme);

}  // namespace yakalama
