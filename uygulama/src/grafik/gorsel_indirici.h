// The image downloader: three threads "gorsel-indirici" that share one request queue (an image
// address each) and answer on one result channel, which the frame drains. Started once at start-up;
// the threads end when the last request sender goes and are joined by their owner.
//
// Each address is fetched anew (nothing is cached): over https only, every redirect hop checked the
// way the match model checks an image address, every connection's resolved address too (through a
// proxy, what each hop's host resolves to here), a body of at most 4 MiB, decoded by content with
// at most 4096 pixels a side and scaled down to fit 256 × 256.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "kimlik/gorsel.h"
#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "yakalama/varlik.h"

inline constexpr size_t GORSEL_GOVDE_SINIRI = 4u << 20;  // bytes
inline constexpr uint32_t GORSEL_COZME_KENARI = 4096;     // pixels a side the decoder accepts
inline constexpr uint32_t GORSEL_KENARI = 256;            // pixels a side handed back

// Why an address gave no picture; `durum` is the HTTP status for kind 1.
struct GorselIndirmeHatasi {
    // 0 no answer or an unreadable body, 1 a status outside 200–299, 2 a body over 4 MiB, 3 a body
    // that does not decode within the limits, 4 refused before any request: the address, a
    // redirect or the address a name resolved to reaches this computer or its link (or a redirect
    // fails the address check).
    uint16_t tur = 0;
    uint16_t durum = 0;
    bool operator==(const GorselIndirmeHatasi&) const = default;
};

// One answer per request, in the order the threads finish: the address exactly as sent, and the
// picture (at most 256 × 256, RGBA) or the failure.
struct GorselSonucu {
    std::string adres;
    std::variant<yakalama::CozulmusGorsel, GorselIndirmeHatasi> sonuc;
};

struct GorselIndiriciler {
    // Declared before the sender, so that the sender goes first and the threads end before they
    // are joined; a clone of the sender kept elsewhere must go before this. The result receiver,
    // declared last, goes first: the threads then drop what is still queued unfetched.
    std::array<is_parcacigi::IsParcacigi, 3> is_parcaciklari;
    kanal::Gonderici<std::string> istekler;
    kanal::Alici<GorselSonucu> sonuclar;
};

struct GorselIndiriciAyari {
    std::chrono::milliseconds sure{12000};  // a whole request, its redirects included
    // Where the match server that names the pictures stands (`gorsel::adlayan` of its address).
    gorsel::Adlayan adlayan = gorsel::Adlayan::Uzak;
};

// The address as fetched: "?w=256" appended when its path (from the first "/" after "://") begins
// with "/uploads/" and holds no "?" or "#", so the server sends a small picture.
std::string boyut_istegini_ekle(std::string_view adres);

// Starts the three threads; `uyandir` (may be empty) is called after each answer. A thread the
// system refuses throws std::system_error; threads already started end when the result is dropped.
GorselIndiriciler gorsel_indiricileri_baslat(std::function<void()> uyandir, GorselIndiriciAyari ayar = {});
