// The look request of one frame: a tag and up to six payload bytes, written by the look and brand
// controls and by the answers to the dropped-image question; the request applier carries it out.
// One slot holds one value: a later write in the frame replaces an earlier one.
#pragma once

#include <array>
#include <cstdint>

namespace grafik {

// Where a dropped image goes (the answer of tag 10).
enum class GorselHedefi : uint8_t {
    EvArmasi = 0,
    DeplasmanArmasi = 1,
    Logo = 2,
    SkorbordZemini = 3,
    MedyaKutuphanesi = 4,
    Cerceve = 5,
    Vazgec = 0xFF,
};

struct GorunumIstegi {
    // Tags 0 and 1 are one request (own colours) whose on/off flag is the tag itself; there is no 5.
    enum : uint8_t {
        OzelRenklerKapali = 0,
        OzelRenklerAcik = 1,  // background RGB, accent RGB
        Kose = 2,             // item (0 scoreboard, 1 logo), corner 0-4
        Tema = 3,             // theme 0-8
        Stil = 4,             // scoreboard style 0-3
        LogoAnahtari = 6,
        LogoyuKaldir = 7,
        CerceveAnahtari = 8,
        CerceveyiKaldir = 9,
        BirakilanGorsel = 10,  // a `GorselHedefi` byte
        MetinYeri = 11,        // element 0-4, value
        MetinBoyu = 12,        // value
        KoyuMetin = 13,        // bool byte
        YerlesikSkorbord = 14,
        Yok = 0xFF,
    };
    uint8_t etiket = Yok;
    std::array<uint8_t, 6> veri{};

    bool bos() const { return etiket == Yok; }
    bool operator==(const GorunumIstegi&) const = default;
};

}  // namespace grafik
