// The account worker, the thread "kimlik": it alone owns the signed-in session of this computer and
// calls the account part of the server. It restores the saved session at start, renews the access
// token then and every 900 s while signed in, carries out the requests one at a time in arrival
// order, and keeps the access token in the shared slot. It ends when every request sender is gone;
// the stored session stays for the next start.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "kimlik/isci/mesajlar.h"
#include "kimlik/sunucu/istemci.h"
#include "ortak/kanal.h"
#include "platform/guvenli_depo.h"

namespace isci {

inline constexpr std::chrono::seconds YENILEME_ARALIGI{900};

// The end of a saved session of an older account system; the frame translates it whole.
inline constexpr std::string_view HESAP_SISTEMI_BILDIRIMI =
    "Hesap sistemi yenilendi: bir kez yeniden giriş yapman gerekiyor. E-posta adresin ve parolan aynı kaldı.";

}  // namespace isci

// What start-up moves into the thread.
struct KimlikBaslangici {
    kanal::Alici<KimlikIstegi> istekler;
    kanal::Gonderici<KimlikOlayi> olaylar;
    std::function<void()> uyandirici;  // may be empty
    sunucu::ApiIstemcisi istemci;
    std::unique_ptr<GuvenliDepo> depo;  // the entry "oturum"
    std::shared_ptr<BelirtecYuvasi> yuva;
    // For tests: the renewal period and the monotonic clock (empty: steady_clock).
    std::chrono::steady_clock::duration yenileme_araligi = isci::YENILEME_ARALIGI;
    std::function<std::chrono::steady_clock::time_point()> saat;
};

namespace isci {

// The body of the thread "kimlik"; returns once the request channel is closed and drained.
void kimlik_baslat(KimlikBaslangici b);

}  // namespace isci
