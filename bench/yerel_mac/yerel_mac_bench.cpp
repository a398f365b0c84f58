// The local match store's conversion to its stored set-up (the show snapshot runs it every frame)
// against a plain deep copy of the same store: 30 + 30 players, a match under way with events and
// substitutions. Prints processor seconds per call of each and the ratio conversion ÷ copy
// (target <= 2), the best of three rounds, in one run.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "kimlik/mac/yerel.h"
#include "sinama/surec.h"

namespace {

mac::yerel::YerelMacDeposu dolu_depo() {
    mac::yerel::YerelMacAyari a;
    a.turnuva = "Bölgesel Amatör Lig 3. Grup";
    a.ev.ad = "Kartal Spor Kulübü";
    a.deplasman.ad = "Boğaziçi Gençlik";
    a.ev.arma = "arma-ev.png";
    for (int i = 0; i < 30; ++i) {
        a.ev.oyuncular.push_back({"Ev Oyuncusu Çağrı " + std::to_string(i), uint32_t(i + 1), uint8_t(i >= 11),
                                  mac::Mevki::OrtaSaha});
        a.deplasman.oyuncular.push_back({"Deplasman Oyuncusu İlker " + std::to_string(i), uint32_t(i + 1),
                                         uint8_t(i >= 11), mac::Mevki::Defans});
    }
    auto d = mac::yerel::maci_kur(a, std::chrono::steady_clock::now());
    for (int i = 0; i < 20; ++i)
        mac::yerel::olay_ekle(d, mac::OlayTuru::gol(), uint8_t(i % 2), uint32_t(i * 4), std::nullopt,
                              "Ev Oyuncusu Çağrı " + std::to_string(i), "Ev Oyuncusu Çağrı " + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
        d.degisiklikler.push_back({"yerel-e" + std::to_string(61 + i), "yerel-o" + std::to_string(12 + i), 0,
                                   "yerel-o" + std::to_string(2 + i)});
    return d;
}

template <class F>
double olc(int tekrar, F&& f) {
    double en_iyi = 1e30;
    for (int tur = 0; tur < 3; ++tur) {
        const double c0 = sinama::islemci_sn(RUSAGE_SELF);
        size_t toplam = 0;
        for (int i = 0; i < tekrar; ++i) toplam += f();
        if (toplam == 0) std::abort();
        en_iyi = std::min(en_iyi, (sinama::islemci_sn(RUSAGE_SELF) - c0) / tekrar);
    }
    return en_iyi;
}

}  // namespace

int main() {
    const auto depo = dolu_depo();
    const int tekrar = 20000;
    const double donustur = olc(tekrar, [&] { return mac::yerel::kayda_donustur(depo).ev.oyuncular.size(); });
    const double kopya = olc(tekrar, [&] {
        mac::yerel::YerelMacDeposu k = depo;
        return k.mac.ev.kadro.size();
    });
    std::printf("%-16s %14s\n", "islem", "sn/cagri");
    std::printf("%-16s %14.9f\n", "kayda_donustur", donustur);
    std::printf("%-16s %14.9f\n", "derin kopya", kopya);
    std::printf("%-16s %14.3f\n", "oran", donustur / kopya);
    return 0;
}
