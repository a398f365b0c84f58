#include "uygulama/src/kaynak_sinamasi.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "yakalama/kamera/aygit.h"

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
            std::fprintf(stderr, "KAYIT_SINAMASI hata=kamera açılamadı: %s\n", acilan.hata().c_str());
            return std::nullopt;
        }
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            if (acilan->yuva->teslim.load() > 0) {
                std::printf("KAYIT_SINAMASI kamera=%s %ux%u\n", acilan->ad.c_str(), acilan->genislik, acilan->yukseklik);
                std::fflush(stdout);
                return std::move(*acilan);
            }
            if (std::chrono::steady_clock::now() >= son) {
                std::fputs("KAYIT_SINAMASI hata=kameradan 5 sn içinde kare gelmedi\n", stderr);
                return std::nullopt;  // the camera is stopped as the handle goes
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::fprintf(stderr, "KAYIT_SINAMASI hata=%d. kamera bulunamadı\n", ikinci ? 2 : 1);
    return std::nullopt;
}
