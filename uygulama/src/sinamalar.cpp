#include "uygulama/src/sinamalar.h"

#include <cstdio>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/kaynak_sinamasi.h"

int sinamalari_calistir(const SinamaAyarlari& ayarlar) {
    // Sources are checked before anything is written, so a failed check leaves no output file.
    std::optional<yakalama::sistem::AcilanKamera> kamera;
    if (ayarlar.kamera) {
        kamera = sinama_kamerasini_ac(false);
        if (!kamera) return 2;
    }
    std::string satir = std::string(ceviri::t("kayıt ve yayın sınamaları bu derlemede yok")) + "\n";
    std::fputs(satir.c_str(), stderr);
    return 1;
}
