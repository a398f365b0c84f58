#include "uygulama/src/grafik/gorsel_indirici.h"

#include <memory>
#include <mutex>
#include <optional>

namespace {

// The three threads take turns on one receiver; a thread holds the lock only while it waits, so
// each request goes to exactly one of them.
struct OrtakAlici {
    std::mutex kilit;
    kanal::Alici<std::string> alici;
};

void indirici_govdesi(const std::shared_ptr<OrtakAlici>& ortak, kanal::Gonderici<GorselSonucu> sonuclar,
                      const std::function<void()>& uyandir) {
    for (;;) {
        std::optional<std::string> adres;
        {
            std::lock_guard k(ortak->kilit);
            adres = ortak->alici.al();
        }
        if (!adres) return;
        // Fetching is not built yet: every request is answered as not reached, so a caller that
        // waits for its picture is never left waiting.
        (void)sonuclar.gonder(GorselSonucu{std::move(*adres), GorselIndirmeHatasi{0, 0}});
        if (uyandir) uyandir();
    }
}

}  // namespace

GorselIndiriciler gorsel_indiricileri_baslat(std::function<void()> uyandir) {
    auto [istek_gonderici, istek_alici] = kanal::sinirsiz<std::string>();
    auto [sonuc_gonderici, sonuc_alici] = kanal::sinirsiz<GorselSonucu>();
    auto ortak = std::make_shared<OrtakAlici>();
    ortak->alici = std::move(istek_alici);
    GorselIndiriciler g{{}, std::move(istek_gonderici), std::move(sonuc_alici)};
    for (auto& p : g.is_parcaciklari)
        p = is_parcacigi::baslat("gorsel-indirici", [ortak, sonuclar = sonuc_gonderici, uyandir]() mutable {
            indirici_govdesi(ortak, std::move(sonuclar), uyandir);
        });
    return g;
}
