// What the match screens share besides their part of the frame's request record
// (`KonsolIstekleri`): the typing state of the hand-entered set-up and the match wizard, and the
// two card looks the match screens group their content in. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/mac/kadro_metni.h"
#include "uygulama/src/mac/konsol_istekleri.h"

namespace mac {

// What the operator is typing on the hand-entered set-up page and in the match wizard, kept from
// frame to frame and never written to the show file. Per-side fields: 0 home, 1 away.
struct ElleKurulumTaslagi {
    std::string etkinlik_adi;
    std::string takim_adi[2];
    std::string kisa_ad[2];
    std::string oyuncu_adi[2];
    std::string forma_no[2];
    std::string yapistirilan[2];
    bool yedek[2] = {false, false};
    bool yapistirma_acik[2] = {false, false};
    uint8_t mevki[2] = {255, 255};  // `Mevki` of the next single player, 255 none
    uint8_t sihirbaz_durumu = 2;    // 0 open with the scoreboard off, 1 open with it on, 2 closed
    std::optional<uint8_t> sihirbaz_adimi;  // 0..4 while the wizard is open
    bool kurulum_acik = true;
    bool metinler_yuklendi = false;
    bool tur_degisiyor = false;
    uint8_t onay_durumu = 2;  // 0 ending awaits its second press, 1 a new match does, 2 nothing
    // The last paste was refused for its length.
    bool yapistirma_cok_uzun[2] = {false, false};
    // The paste text's recognition, kept until the text or the places left change.
    struct KadroOnizlemesi {
        std::string metin;
        size_t kalan_yer = 0;
        bool gecerli = false;
        kadro_metni::Cozum cozum;
        uint64_t cozum_sayisi = 0;  // how many times the text was recognised
    };
    KadroOnizlemesi kadro_onizlemesi[2];
};

// The two cards of the match screens: grey, and blue for the live, selected or most important
// item. Margins 12 at the sides and 9 above and below, corners 6. With `genislik` the card is
// exactly that wide, else as wide as the free width.
void gri_kart(arayuz::Ui& ui, const std::function<void(arayuz::Ui&)>& icerik, std::optional<float> genislik = {});
void mavi_kart(arayuz::Ui& ui, const std::function<void(arayuz::Ui&)>& icerik, std::optional<float> genislik = {});

// A gap of the match screens: 8 points of vertical space.
void bosluk(arayuz::Ui& ui);

}  // namespace mac
