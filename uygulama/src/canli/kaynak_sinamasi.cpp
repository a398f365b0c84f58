#include "uygulama/src/canli/kaynak_sinamasi.h"

#include <chrono>
#include <string>
#include <thread>

#include "uygulama/src/canli/sinama_satiri.h"
#include "yakalama/sistem/kamera_aygit.h"

namespace {

// Polls the slot's delivered count until it moves or 5 s have passed.
bool ilk_kareyi_bekle(const yakalama::KareYuvasi& yuva, std::chrono::milliseconds aralik) {
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        if (yuva.teslim.load() > 0) return true;
        if (std::chrono::steady_clock::now() >= son) return false;
        std::this_thread::sleep_for(aralik);
    }
}

std::string boyut(uint32_t g, uint32_t y) { return std::to_string(g) + "x" + std::to_string(y); }

}  // namespace

std::optional<yakalama::video::AcilanVideo> sinama_videosunu_ac(const std::string& yol) {
    auto acilan = yakalama::video::videoyu_ac(yol, false);
    if (!acilan) {
        sinama_satiri::hata("KAYIT_SINAMASI hata=" + acilan.hata());
        return std::nullopt;
    }
    if (!ilk_kareyi_bekle(*acilan->yuva, std::chrono::milliseconds(10))) {
        sinama_satiri::hata("KAYIT_SINAMASI hata=videodan 5 sn içinde kare gelmedi");
        return std::nullopt;  // the player is stopped and joined as the handle goes
    }
    sinama_satiri::cikti("KAYIT_SINAMASI video=" + acilan->ad + " " + boyut(acilan->genislik, acilan->yukseklik));
    return std::move(*acilan);
}

std::optional<yakalama::sistem::AcilanKamera> sinama_kamerasini_ac(bool ikinci) {
    auto liste = aygit::kameralari_listele();
    size_t i = 0;
    if (ikinci) {
        // The first camera that can be found is passed over.
        while (i < liste.size() && !aygit::kamerayi_bul(liste[i].anahtar)) ++i;
        if (i < liste.size()) ++i;
    }
    for (; i < liste.size(); ++i) {
        auto bulunan = aygit::kamerayi_bul(liste[i].anahtar);
        if (!bulunan) continue;
        auto acilan = yakalama::sistem::kamerayi_ac(*bulunan);
        if (!acilan) {
            sinama_satiri::hata("KAYIT_SINAMASI hata=kamera açılamadı: " + acilan.hata());
            return std::nullopt;
        }
        if (!ilk_kareyi_bekle(*acilan->yuva, std::chrono::milliseconds(20))) {
            sinama_satiri::hata("KAYIT_SINAMASI hata=kameradan 5 sn içinde kare gelmedi");
            return std::nullopt;  // the camera is stopped as the handle goes
        }
        sinama_satiri::cikti("KAYIT_SINAMASI kamera=" + acilan->ad + " " + boyut(acilan->genislik, acilan->yukseklik));
        return std::move(*acilan);
    }
    sinama_satiri::hata("KAYIT_SINAMASI hata=" + std::to_string(ikinci ? 2 : 1) + ". kamera bulunamadı");
    return std::nullopt;
}
