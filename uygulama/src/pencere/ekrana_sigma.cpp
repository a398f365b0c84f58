#include "uygulama/src/pencere/ekrana_sigma.h"

#include <algorithm>
#include <cmath>

namespace pencere {

Boyut oda(Dikdortgen kullanilabilir, Kenarlar cerceve) {
    return {std::max(1, kullanilabilir.w - cerceve.sol - cerceve.sag),
            std::max(1, kullanilabilir.h - cerceve.ust - cerceve.alt)};
}

Boyut en_fazla(Boyut istenen, Boyut o) { return {std::min(istenen.w, o.w), std::min(istenen.h, o.h)}; }

Dikdortgen acilis_yeri(Dikdortgen kullanilabilir, Kenarlar cerceve, float olcek) {
    const Boyut o = oda(kullanilabilir, cerceve);
    const Boyut b = en_fazla({int(std::lround(1360.0 * olcek)), int(std::lround(860.0 * olcek))}, o);
    return {kullanilabilir.x + cerceve.sol + (o.w - b.w) / 2, kullanilabilir.y + cerceve.ust + (o.h - b.h) / 2, b.w,
            b.h};
}

Dikdortgen icine_al(Dikdortgen ic, Dikdortgen kullanilabilir, Kenarlar cerceve) {
    const Boyut o = oda(kullanilabilir, cerceve);
    const Boyut b = en_fazla({ic.w, ic.h}, o);
    // The room's inner corners: the frame's outer edge then meets the usable area's edge.
    const int sol = kullanilabilir.x + cerceve.sol, ust = kullanilabilir.y + cerceve.ust;
    return {std::clamp(ic.x, sol, sol + o.w - b.w), std::clamp(ic.y, ust, ust + o.h - b.h), b.w, b.h};
}

}  // namespace pencere
