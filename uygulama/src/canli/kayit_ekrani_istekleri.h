// What the output strip asks for in one frame: its command and the command's value. Part of the
// frame's request record, so the strip fills only its own fields.
#pragma once

#include <cstdint>
#include <optional>

// The output strip's command; `komut_degeri` bit 0 is on/off for the microphone and headphones.
enum class KayitEkraniKomutu : uint8_t {
    KaydiBaslat = 0,
    KaydiDurdur = 1,
    SonKaydiGoster = 2,
    SonKaydiUnut = 3,
    MikrofonAcKapat = 4,
    YayiniBaslat = 7,
    YayiniBitir = 8,
    HedeflerSayfasi = 9,
    YayinMesajiniKapat = 10,
    KulaklikAcKapat = 11,
};

struct KayitEkraniIstekleri {
    std::optional<KayitEkraniKomutu> kayit_ekrani_komutu;
    uint8_t komut_degeri = 0;
};
