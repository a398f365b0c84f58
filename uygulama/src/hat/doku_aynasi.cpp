#include "uygulama/src/hat/doku_aynasi.h"

#include <system_error>

#include "ortak/gunluk.h"

namespace hat {

void doku_aynasi_govdesi(kanal::Alici<grafik::GorselMesaji> mesajlar, kanal::Gonderici<HatKomutu> komutlar) {
    while (auto m = mesajlar.al()) {
        if (!komutlar.gonder(GorselKaydi{std::move(*m)}).tamam()) return;
    }
}

DokuAynasi doku_aynasini_baslat(kanal::Gonderici<HatKomutu> komutlar) {
    auto [g, a] = kanal::sinirsiz<grafik::GorselMesaji>();
    DokuAynasi d;
    d.gonderici = std::move(g);
    try {
        // std::function needs a copyable body: the channel ends travel in shared holders.
        auto alici = std::make_shared<kanal::Alici<grafik::GorselMesaji>>(std::move(a));
        auto gonderici = std::make_shared<kanal::Gonderici<HatKomutu>>(std::move(komutlar));
        d.is_parcacigi = is_parcacigi::baslat("doku-aynasi", [alici, gonderici]() mutable {
            doku_aynasi_govdesi(std::move(*alici), std::move(*gonderici));
            alici.reset();
            gonderici.reset();
        });
    } catch (const std::system_error& e) {
        gunluk::yaz(GunlukSeviyesi::Hata, "doku-aynasi", std::string("iş parçacığı başlatılamadı: ") + e.what());
    }
    return d;
}

}  // namespace hat
