#include "uygulama/src/sinamalar.h"

#include <cstdio>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/kaynak_sinamasi.h"
#include "yayin/adres.h"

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

int baglanti_sinamasi_calistir(std::string_view adres) {
    if (!yayin_adresini_coz(adres)) {
        std::string satir = "HATA: " + std::string(ceviri::t("--baglanti-sinamasi= geçerli bir rtmp:// adresi değil")) + "\n";
        std::fputs(satir.c_str(), stderr);
        return 3;
    }
    // The probe comes with the RTMP client; until then no destination counts as reached.
    std::printf("BAGLANTI_SINAMASI hata=%s\n", std::string(ceviri::t("bağlantı sınaması bu derlemede yok")).c_str());
    std::fflush(stdout);
    return 1;
}
