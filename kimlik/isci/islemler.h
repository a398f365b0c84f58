// The account worker's operations: one per request, each run to its end on the thread "kimlik"
// before the next request is taken. Every outcome leaves as events.
#pragma once

#include <string_view>

#include "kimlik/isci/mesajlar.h"
#include "kimlik/isci/yapi_taslari.h"

namespace isci {

// The answer to requests that need a session while there is none.
inline constexpr std::string_view OTURUM_YOK_METNI =
    "Oturumun sunucu tarafından reddedildi. Yeniden giriş yapman gerekiyor.";
inline constexpr std::string_view BAGLAMA_OTURUMSUZ_METNI = "Bağlamak için önce kendi hesabınla giriş yap";
// The outcome word of every successful unlink.
inline constexpr std::string_view KALDIRILDI = "KALDIRILDI";

void istegi_isle(IsciDurumu& d, KimlikIstegi istek);

}  // namespace isci
