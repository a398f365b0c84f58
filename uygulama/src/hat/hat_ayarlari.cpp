#include "uygulama/src/hat/hat_ayarlari.h"

#include <utility>

namespace hat {

void hat_ayarlarini_yaz(KirikKilitli<HatAyarlari>& paylasilan, HatAyarlari kayit) {
    {
        auto e = paylasilan.kilitle();
        if (!e.kirik()) std::swap(*e, kayit);
    }
    // The old record (or the refused new one) is released here, outside the lock.
}

HatAyarlari hat_ayarlarini_oku(KirikKilitli<HatAyarlari>& paylasilan) {
    auto e = paylasilan.kilitle();
    if (e.kirik()) return {};
    return *e;
}

std::shared_ptr<yakalama::SesTamponu> yayindaki_video_sesi(KirikKilitli<HatAyarlari>& paylasilan) {
    auto e = paylasilan.kilitle();
    if (e.kirik()) return nullptr;
    return e->program_sesi;
}

}  // namespace hat
