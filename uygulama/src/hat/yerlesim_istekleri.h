// The picture-in-picture and saved-layout requests of one frame, written by the live page and
// carried out by the request applier on the program layout.
#pragma once

#include <cstdint>

struct PipIstegi {
    enum class Tur : uint8_t {
        IkinciKaynak = 0,  // `sira`: source-list index
        Kose = 1,          // `bayt`: corner 0-3
        Boyut = 2,         // `yuzde`
        Yayinda = 3,       // `bayt`: 0/1
        YanYana = 4,       // `bayt`: 0/1
        Doldur = 5,        // `bayt`: 0/1
    };
    Tur tur = Tur::IkinciKaynak;
    uint8_t bayt = 0;
    uint32_t yuzde = 0;
    uint64_t sira = 0;
    bool operator==(const PipIstegi&) const = default;
};

struct DuzenIstegi {
    enum class Tur : uint64_t { Cagir = 0, Kaydet = 1, Sil = 2 };  // save takes the name field's text
    Tur tur = Tur::Cagir;
    uint64_t sira = 0;
    bool operator==(const DuzenIstegi&) const = default;
};
