// The external score feed: the check of the address the operator types, the latest values the
// reader shares and the handle that holds them. The reader thread itself is not built yet: a
// started feed holds its checked address and nothing read.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// The handle of one running reader: its address and the state and stop flag it shares with the
// reader thread.
struct DisVeriOkuyucu {
    std::string adres;
    std::shared_ptr<KirikKilitli<DisVeriDurumu>> durum = std::make_shared<KirikKilitli<DisVeriDurumu>>();
    std::shared_ptr<std::atomic<bool>> dur = std::make_shared<std::atomic<bool>>(false);
};

// A copy of the shared state taken under its lock; both halves absent once the lock is broken.
DisVeriDurumu son_durumu_oku(KirikKilitli<DisVeriDurumu>& durum);

// Nothing when the address is usable (trimmed: "http://" or "https://" in lower case, a host with
// no "@", no white space anywhere), else the error text.
std::optional<std::string> adresi_dogrula(std::string_view adres);

// A feed on a checked address: the address trimmed, nothing read, no error and not stopped; the
// refusal text of `adresi_dogrula` for an address it refuses.
Sonuc<DisVeriOkuyucu, std::string> baslat(std::string_view adres);

}  // namespace dis_veri
