// The SRT listener's key-encrypting keys: each (salt, length) is derived from the passphrase once
// and kept, and derivations that the store does not hold yet are rationed per sender address and
// overall. A derivation costs thousands of hash rounds; without both, one host repeating
// conclusions with fresh salts keeps the listener's thread busy and a real caller locked out.
// Owned by the listener's state, used on its thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "yayin/srt_sifre.h"

namespace srt_alici {

// A token bucket: `kapasite` at once, refilled at `hiz` per second.
struct Kova {
    double jeton = 0;
    int64_t son_us = 0;
    bool al(double kapasite, double hiz, int64_t simdi_us);
};

class KekDeposu {
public:
    // Kept keys; the oldest goes first.
    static constexpr size_t kEnCokAnahtar = 8;
    // Fresh derivations: per sender address (IP) and for all senders together.
    static constexpr double kAdresKapasitesi = 3, kAdresHizi = 1;
    static constexpr double kGenelKapasite = 16, kGenelHiz = 8;
    // Addresses remembered for their budget; beyond this, those whose budget is full again are
    // forgotten, and while none can be, new addresses get nothing.
    static constexpr size_t kEnCokAdres = 1024;

    KekDeposu() = default;
    KekDeposu(KekDeposu&&) = default;
    KekDeposu& operator=(KekDeposu&&) = default;
    ~KekDeposu();

    // The key for `istek`: kept, or derived now if both budgets of `ip` allow one; none when they
    // do not (the caller stays silent and the sender asks again). `sinirsiz`: no budget (the
    // connected sender's key refresh).
    std::optional<srt_sifre::Bayt> al(std::string_view parola, const srt_sifre::KekIstegi& istek,
                                      std::span<const uint8_t> ip, int64_t simdi_us, bool sinirsiz = false);

    size_t turetilen() const { return turetilen_; }  // derivations made so far (tests)

private:
    struct Kayit {
        srt_sifre::KekIstegi istek;
        srt_sifre::Bayt kek;
    };
    std::vector<Kayit> kayitlar_;
    std::map<std::vector<uint8_t>, Kova> adresler_;
    Kova genel_{kGenelKapasite, 0};
    bool genel_kuruldu_ = false;
    size_t turetilen_ = 0;
};

}  // namespace srt_alici
