// The match reader "mac": it lists the operator's matches on request and follows at most one
// match, reading its console every 2 s (10 s after a 429), keeping its two league boards and a
// base for the server's clock, and sending the console a snapshot only when something changed.
// Every answer about a following carries the number the asker gave it, also the answers that were
// already on their way when the asker let it go.
// The writer "mac-yazici" (below) writes the operator's edits of a server match, strictly in order.
// Also the pieces every match-API call of the match workers shares: the access-token rule with its
// rate-limited renewal request, the failure classes, the console fetch and the board fetch.
//
// The thread's state is its own; it shares only the token (copied out for each call), its request
// channel, the update channel (shared with "mac-yazici") and the renewal request. No lock is held
// across a network call. It ends when its request channel closes, sending nothing more.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kimlik/mac/donustur.h"
#include "kimlik/mac/guncelleme.h"
#include "kimlik/mac/yazici.h"
#include "kimlik/sunucu/istemci.h"
#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"

namespace mac::isci {

using An = std::chrono::steady_clock::time_point;
using Sure = std::chrono::milliseconds;
// The monotonic clock; tests put their own in.
using Saat = std::function<An()>;

// The writer's retry delay after `deneme` earlier attempts: 1, 1, 2, 5, then 10 s.
Sure yeniden_deneme_suresi(uint32_t deneme);

struct OkuyucuZamanlari {
    Sure (*yeniden_deneme)(uint32_t) = yeniden_deneme_suresi;  // the writer's; the reader does not use it
    Sure normal{2000};              // refresh interval while following
    Sure yavas{10000};              // after a 429
    Sure yenileme_araligi{30000};   // least spacing of two session-renewal requests
    Sure tablo_araligi{60000};      // least spacing of two automatic board fetches
    Sure bosta{3600000};            // wait for a request while nothing is followed
};

// What the match workers need of the account worker: a copy of the current access token (none while
// no session is available), and a renewal request that never waits and whose failure is ignored.
struct HesapBaglantisi {
    std::function<std::optional<std::string>()> belirtec;
    std::function<void()> yenile;
};

// What one match-API call of a worker uses; `son_yenileme_istegi` is the worker's own.
struct CagriOrtami {
    const sunucu::ApiIstemcisi& istemci;
    const HesapBaglantisi& hesap;
    const OkuyucuZamanlari& zamanlar;
    const Saat& saat;
    std::optional<An>& son_yenileme_istegi;
};

inline constexpr std::string_view OTURUM_HAZIR_DEGIL =
    "Oturum henüz hazır değil. Giriş yaptıysan birkaç saniye içinde yeniden denenecek.";
inline constexpr std::string_view KIMLIK_YAZILAMIYOR = "maç kimliği adrese yazılamıyor";

// The class of a failed call. For an unreadable reply `durum` (the HTTP status, 0 when none) is
// looked at: a 4xx page that is not the server's envelope (a proxy's 429 or 407) is classed by its
// status like a rejection, so it does not count as the program and the server disagreeing.
MacYazmaHatasi sunucu_hatasindan(const SunucuHatasi& h, uint16_t durum = 0);

// Sends the renewal request unless one went less than `yenileme_araligi` ago (an instant ahead of
// the clock counts as no time passed); when it sends, the instant is kept first.
void oturum_yenilemesi_iste(CagriOrtami& o);

struct Basarisiz {
    std::string metin;
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;
    bool operator==(const Basarisiz&) const = default;
};

using KonsolSonucu = std::variant<KonsolOkumasi, Basarisiz>;

// GET "/matches/{id}/console" (20 s), read and converted.
KonsolSonucu konsolu_getir(CagriOrtami& o, std::string_view mac_kimligi);

// The server has no such board for the match.
struct TabloYok {
    bool operator==(const TabloYok&) const = default;
};
using TabloSonucu = std::variant<TelTablo, TabloYok, Basarisiz>;

// GET "/matches/{id}/boards/standings|scorers" (4 s), read and normalised; a successful reply
// without data is TabloYok.
TabloSonucu tablo_getir(CagriOrtami& o, std::string_view mac_kimligi, TabloTuru tur);

// GET "/matches?window=…" (20 s): the list, or the failure.
std::variant<guncelleme::Liste, Basarisiz> maclari_getir(CagriOrtami& o, KesifPenceresi pencere);

struct OkuyucuBaslangici {
    kanal::Alici<std::optional<MacOkumaIstegi>> istekler;
    kanal::Gonderici<MacGuncellemesi> guncellemeler;
    std::function<void()> uyandirici;  // after every update sent; may be empty
    HesapBaglantisi hesap;
    sunucu::ApiIstemcisi istemci;
    OkuyucuZamanlari zamanlar;
    Saat saat = [] { return std::chrono::steady_clock::now(); };
};

// The body of "mac": until its request channel closes.
void okuyucu_govdesi(OkuyucuBaslangici b);

// Starts "mac".
is_parcacigi::IsParcacigi okuyucuyu_baslat(OkuyucuBaslangici b);

}  // namespace mac::isci

// ---- The match writer "mac-yazici" ------------------------------------------------------------

namespace mac::isci {

// The body of one command: method, path under the base and JSON body, after the id check (every
// id of the edit must pass it: "kimlik adrese yazılamıyor" otherwise, and nothing is sent).
Sonuc<void, SunucuHatasi> duzenlemeyi_yaz(const sunucu::ApiIstemcisi& istemci, std::string_view belirtec,
                                          std::string_view mac_kimligi, const MacDuzenlemesi& duzenleme,
                                          std::string_view istemci_olay_kimligi);

inline constexpr std::string_view BELIRSIZ_METNI =
    "Bağlantı koptu; komutun yazılıp yazılmadığı bilinmiyor. Skoru kontrol et, yazılmadıysa yeniden gir.";

struct YaziciBaslangici {
    kanal::Alici<MacYazmaIsi> istekler;
    kanal::Gonderici<MacGuncellemesi> guncellemeler;
    std::function<void()> uyandirici;  // after every update sent; may be empty
    HesapBaglantisi hesap;
    kanal::Gonderici<std::optional<MacOkumaIstegi>> okuyucu;  // the refresh nudge after a write
    sunucu::ApiIstemcisi istemci;
    OkuyucuZamanlari zamanlar;
    Saat saat = [] { return std::chrono::steady_clock::now(); };
};

// The body of "mac-yazici": writes the queued edits one after the other, in arrival order, until its
// request channel closes (what is still queued then is dropped unreported).
void yazici_govdesi(YaziciBaslangici b);

is_parcacigi::IsParcacigi yaziciyi_baslat(YaziciBaslangici b);

}  // namespace mac::isci
