// Opening the byte stream of an RTMP or RTMPS connection: resolve, connect with a time-out per
// address, set the socket options the publish session relies on, and for rtmps complete the TLS
// handshake. Runs on the caller's thread (a "yayin-agi" sender or the connection probe).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ortak/sonuc.h"
#include "platform/tcp.h"
#include "yayin/adres.h"
#include "yayin/kayitlar.h"

namespace baglanti {
inline constexpr std::chrono::milliseconds BAGLANMA_SURESI{10000};  // per address, and TLS reads
inline constexpr std::chrono::milliseconds OKUMA_SURESI{2};         // receive time-out afterwards
inline constexpr std::chrono::milliseconds YAZMA_SURESI{5000};
}  // namespace baglanti

// `durdu`, when given, is asked after the name lookup, during the connect and before the TLS
// handshake: true ends the attempt with `Io(Kesildi)`. The lookup and the TLS handshake themselves
// run to their own limits.
Sonuc<std::unique_ptr<ag::BaytAkisi>, YayinHatasi> rtmp_baglantisi_ac(const YayinAdresi::Rtmp& adres,
                                                                    const std::optional<std::string>& ek_kok,
                                                                    const std::function<bool()>& durdu = {});
