// The image downloader: three threads "gorsel-indirici" that share one request queue (an image
// address each) and answer on one result channel, which the frame drains. Started once at start-up;
// the threads end when the last request sender goes and are joined by their owner.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "yakalama/varlik.h"

// Why an address gave no picture; `durum` is the HTTP status for kind 1.
struct GorselIndirmeHatasi {
    // 0 no answer or an unreadable body, 1 a status outside 200–299, 2 a body over 4 MiB, 3 a body
    // that does not decode within the limits.
    uint16_t tur = 0;
    uint16_t durum = 0;
};

// One answer per request, in the order the threads finish: the address exactly as sent, and the
// picture (at most 256 × 256, RGBA) or the failure.
struct GorselSonucu {
    std::string adres;
    std::variant<yakalama::CozulmusGorsel, GorselIndirmeHatasi> sonuc;
};

struct GorselIndiriciler {
    // Declared before the sender, so that the sender goes first and the threads end before they
    // are joined; a clone of the sender kept elsewhere must go before this.
    std::array<is_parcacigi::IsParcacigi, 3> is_parcaciklari;
    kanal::Gonderici<std::string> istekler;
    kanal::Alici<GorselSonucu> sonuclar;
};

// Starts the three threads; `uyandir` (may be empty) is called after each answer. A thread the
// system refuses throws std::system_error; threads already started end when the result is dropped.
GorselIndiriciler gorsel_indiricileri_baslat(std::function<void()> uyandir);
