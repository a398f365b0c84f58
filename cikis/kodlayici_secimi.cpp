#include "cikis/kodlayici_secimi.h"

#include "ortak/kirik_kilit.h"

namespace cikis {

namespace {
KirikKilitli<std::optional<KodlayiciSecimi>>& secim() {
    static KirikKilitli<std::optional<KodlayiciSecimi>> s;
    return s;
}
}  // namespace

std::optional<KodlayiciSecimi> kodlayici_secimini_oku() {
    auto e = secim().kilitle();
    if (e.kirik()) return std::nullopt;
    return *e;
}

void kodlayici_secimini_yaz(const KodlayiciSecimi& s) {
    auto e = secim().kilitle();
    if (e.kirik()) return;
    *e = s;
}

}  // namespace cikis
