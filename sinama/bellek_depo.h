// A credential store kept in memory whose reads, writes and deletions can be made to fail: it stands
// in for the keyring where the keyring cannot be made to refuse one operation and grant the others.
// The test keeps the shared state and changes it while the store's owner (a worker thread) runs.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/guvenli_depo.h"

namespace sinama {

struct BellekDepoDurumu {
    std::mutex kilit;
    std::optional<std::string> metin;
    bool okuma_bozuk = false;
    bool yazma_bozuk = false;
    bool silme_bozuk = false;
    int yazma = 0;  // write attempts, refused ones included
};

// Refuses as a locked keyring does: `Erisim` with the description "kilitli".
class BellekDepo : public GuvenliDepo {
public:
    explicit BellekDepo(std::shared_ptr<BellekDepoDurumu> d) : d_(std::move(d)) {}
    Sonuc<void, DepoHatasi> yaz(std::string_view metin) const override {
        std::lock_guard k(d_->kilit);
        ++d_->yazma;
        if (d_->yazma_bozuk) return hata(DepoHatasi{DepoHatasi::Tur::Erisim, "kilitli"});
        d_->metin = std::string(metin);
        return {};
    }
    Sonuc<std::optional<std::string>, DepoHatasi> oku() const override {
        std::lock_guard k(d_->kilit);
        if (d_->okuma_bozuk) return hata(DepoHatasi{DepoHatasi::Tur::Erisim, "kilitli"});
        return d_->metin;
    }
    Sonuc<void, DepoHatasi> sil() const override {
        std::lock_guard k(d_->kilit);
        if (d_->silme_bozuk) return hata(DepoHatasi{DepoHatasi::Tur::Erisim, "kilitli"});
        d_->metin.reset();
        return {};
    }

private:
    std::shared_ptr<BellekDepoDurumu> d_;
};

}  // namespace sinama
