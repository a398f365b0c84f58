// The external score feed: the check of the address the operator types, the reader thread "dis-veri"
// that reads it about once a second, the latest values it shares and the handle that stops it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <functional>

#include "nlohmann/json_fwd.hpp"
#include "ortak/is_parcacigi.h"
#include "ortak/kirik_kilit.h"
#include "ortak/sonuc.h"

namespace dis_veri {

// The values of the last good read.
struct DisVeriDegerleri {
    std::string ev_adi;
    std::string dep_adi;
    std::string donem;  // may be empty
    std::string saat;   // may be empty
    uint32_t ev_skor = 0;
    uint32_t dep_skor = 0;
    std::chrono::steady_clock::time_point okuma_ani{};
};

// The latest state of one feed: the values stay through a failed poll, which only sets the error.
struct DisVeriDurumu {
    std::optional<DisVeriDegerleri> degerler;
    std::optional<std::string> hata;
};

// Called on the reader thread after every poll with whether it was good (the interface's waker).
using TurBildirici = std::shared_ptr<std::function<void(bool)>>;

// The handle of one running reader: its address and the state and stop flag it shares with the
// reader thread. Dropping the handle (or replacing it) stops the reader: the flag is set and the
// thread is joined at the program's end, after a request under way (at most 3 s) finished.
struct DisVeriOkuyucu {
    std::string adres;
    std::shared_ptr<KirikKilitli<DisVeriDurumu>> durum = std::make_shared<KirikKilitli<DisVeriDurumu>>();
    std::shared_ptr<std::atomic<bool>> dur = std::make_shared<std::atomic<bool>>(false);

    struct Bitirici {
        std::shared_ptr<std::atomic<bool>> dur;
        is_parcacigi::IsParcacigi is;
        ~Bitirici();
    };
    std::unique_ptr<Bitirici> bitirici;  // none for a handle made without a thread (tests)
};

// Checks the address, then starts "dis-veri" on it (trimmed); the check's text or the system's when
// the thread cannot start. The first poll starts at once.
Sonuc<DisVeriOkuyucu, std::string> baslat(std::string_view adres, TurBildirici bildirici = nullptr);

// The reader thread's body: polls until `dur` is set (see dis_veri_okuma.cpp).
void okuma_dongusu(std::string adres, std::shared_ptr<std::atomic<bool>> dur,
                   std::shared_ptr<KirikKilitli<DisVeriDurumu>> durum, TurBildirici bildirici);

// One side of a feed document: the cleaned name and the score, or the failure text (`anahtar` "ev"
// or "deplasman", `etiket` "ev sahibinin" or "deplasmanın").
struct Takim {
    std::string ad;
    uint32_t skor = 0;
};
Sonuc<Takim, std::string> takimi_oku(const nlohmann::json& kok, std::string_view anahtar, std::string_view etiket);

// Control characters become blanks, runs of white space one blank, both ends trimmed, then the
// first `sinir` characters kept.
std::string metni_temizle(std::string_view metin, size_t sinir);

// One poll's body, read: the values, or the failure text of steps after the transfer.
Sonuc<DisVeriDegerleri, std::string> belgeyi_oku(std::string_view govde);

// A copy of the shared state taken under its lock; both halves absent once the lock is broken.
DisVeriDurumu son_durumu_oku(KirikKilitli<DisVeriDurumu>& durum);

// Nothing when the address is usable (trimmed: "http://" or "https://" in lower case, a host with
// no "@", no white space anywhere), else the error text.
std::optional<std::string> adresi_dogrula(std::string_view adres);

}  // namespace dis_veri

// The status line of a feed for the data-source screen and the live page's match tab: the dot's
// colour (0xRRGGBB) and the translated text.
struct DisVeriDurumSatiri {
    uint32_t renk;
    std::string metin;
};
DisVeriDurumSatiri dis_veri_durum_satiri(const dis_veri::DisVeriDurumu& durum, std::chrono::steady_clock::time_point simdi);
