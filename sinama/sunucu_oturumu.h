// A session the fake server accepts, signed in over its API as another computer would, so that a
// test can put it in a store before the account worker starts.
#pragma once

#include <string>

#include "kimlik/isci/oturum.h"
#include "kimlik/isci/yapi_taslari.h"
#include "kimlik/sunucu/istemci.h"
#include "kimlik/sunucu/zarf.h"
#include "ortak/sonuc.h"

namespace sinama {

// Signs in with `eposta` and the password "p"; the session carries `gorunen_ad` as its shown name.
// Errors: the sign-in's text.
inline Sonuc<Oturum, std::string> sunucunun_kabul_ettigi_oturum(const std::string& taban, const std::string& eposta,
                                                               const std::string& gorunen_ad) {
    const auto istemci = sunucu::ApiIstemcisi::yeni(taban);
    auto r = isci::oturum_yanitini_al(istemci, "/auth/login", nlohmann::json{{"email", eposta}, {"password", "p"}});
    if (!r) return hata(sunucu::hata_metni(r.hata()));
    Oturum o;
    o.yenileme_belirteci = r->yenileme_belirteci;
    o.kullanici_kimligi = r->hesap.kimlik;
    o.gorunen_ad = gorunen_ad;
    o.hesap_sistemi = std::string(HESAP_SISTEMI);
    return o;
}

}  // namespace sinama
