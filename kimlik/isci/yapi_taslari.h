// The building blocks of the account worker's operations: reading the terms version, sign-in and
// other replies, renewing the access token, completing a sign-in, reporting failures and ending the
// session. They run on the worker thread "kimlik" only and work on the state it lends them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kimlik/isci/hesap_kayitlari.h"
#include "kimlik/isci/mesajlar.h"
#include "kimlik/isci/oturum.h"
#include "kimlik/sunucu/istemci.h"
#include "platform/guvenli_depo.h"

namespace isci {

// The worker's own state, lent to an operation: the client copy, the store entry "oturum", the
// event end, the token slot, the current session (present: signed in) and whether that session is
// newer than the stored one (a renewal whose write failed; written again at the next renewal and at
// the end of the thread).
struct IsciDurumu {
    const sunucu::ApiIstemcisi& istemci;
    const GuvenliDepo& depo;
    OlayGonderici& olaylar;
    BelirtecYuvasi& yuva;
    std::optional<Oturum> oturum;
    bool kaydedilmedi = false;
};

// Either nothing, or end the session with this text.
struct OturumDegisikligi {
    std::optional<std::string> bitis_metni;
};

// Deletes the stored entry (a failure is ignored), forgets the session and sends OturumKapandi with
// the message. The token slot is emptied by the loop.
void oturumu_kapat(IsciDurumu& d, std::optional<std::string> mesaj);
// `oturumu_kapat` with the change's text; nothing for a change that asks for nothing.
void oturumu_bitir(IsciDurumu& d, const OturumDegisikligi& degisiklik);

// The 64-hex-digit terms digest under data / `dil` / "terms" / "ozet" of GET "/yasal/surumler"
// (no token); none when the path is missing or the value is anything else.
Sonuc<std::optional<std::string>, SunucuHatasi> kosul_surumunu_al(const sunucu::ApiIstemcisi& istemci,
                                                                   std::string_view dil);

// A sign-in reply (sign-up, sign-in, restore, refresh) read from a status and text.
Sonuc<OturumYaniti, SunucuHatasi> oturum_yanitini_coz(const sunucu::Yanit& yanit);
// POSTs the body (no token) to the path under the client's base and reads the sign-in reply.
Sonuc<OturumYaniti, SunucuHatasi> oturum_yanitini_al(const sunucu::ApiIstemcisi& istemci, std::string_view yol,
                                                     const nlohmann::json& govde);

// A reply whose data is not needed: a success envelope without data counts as success too.
Sonuc<void, SunucuHatasi> bos_yaniti_coz(uint16_t durum, std::string_view govde);
Sonuc<BaglamaYaniti, SunucuHatasi> baglama_yanitini_coz(uint16_t durum, std::string_view govde);

// Renews the access token with the stored refresh token. Success: the session takes the new refresh
// token and shown name and is written to the store, the slot takes the access token, no event (but
// for a store that refuses the write: one Hata marked `islem_disi`); the result is the access token.
// A rejected session is ended with the error's text; every failure is reported as Hata; the result
// is then none. No session: none, nothing sent.
std::optional<std::string> erisimi_yenile(IsciDurumu& d);

// After a successful sign-up, sign-in or restore: the new session is stored, then kept, the token
// put into the slot and GirisYapildi sent. A session that cannot be stored changes nothing and is
// reported as Hata.
void girisi_tamamla(IsciDurumu& d, OturumYaniti yanit);

// Hata with the operator text; `ulasilamadi` exactly for an unreachable server.
void sunucu_hatasini_bildir(OlayGonderici& olaylar, const SunucuHatasi& h);

// The failure of the deletion preview or confirmation: a refusal becomes RetKodu, a rejected session
// ends the session and is reported, anything else is reported.
void hesap_hatasini_isle(IsciDurumu& d, const SunucuHatasi& h);

void erisim_belirtecini_koy(BelirtecYuvasi& yuva, std::string_view belirtec);

}  // namespace isci
