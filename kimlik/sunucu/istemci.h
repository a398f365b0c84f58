// The one HTTPS JSON client of the account and match server (libcurl). Every path lives under one
// base address; a call's address is `adres(taban, yol)`. Transport failures become SunucuHatasi
// values; every reply, whatever its status, comes back as status and text for `yaniti_coz`.
//
// Start-up makes the clients and gives a clone to each worker ("kimlik", "mac", "mac-yazici"); a
// clone is used from its own thread only and never on the interface thread. Clones share one
// agent: the name cache and TLS sessions (libcurl's share interface, under locks). Each clone keeps
// its own connections: libcurl does not support one connection cache used by concurrent threads.
//
// Before anything is sent: the address must parse as http or https with a host, and it must be
// https unless it names this computer literally (localhost, 127.0.0.0/8, [::1]), so passwords and
// tokens never travel in clear text; an access token with a control character is refused. Proxies
// come from the environment (the scheme's variable, then ALL_PROXY, each in either case; NO_PROXY).
// The system's trust store is used, and SSL_CERT_FILE / SSL_CERT_DIR as OpenSSL reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "kimlik/sunucu/zarf.h"
#include "ortak/sonuc.h"

typedef void CURL;

namespace sunucu {

inline constexpr std::string_view KULLANICI_ARACI = "Vavudevi/1.0.1";
inline constexpr std::string_view JSON_TURU = "application/json; charset=utf-8";
inline constexpr size_t EN_BUYUK_YANIT = 10485760;  // 10 MiB, read as text
inline constexpr uint64_t ISTEK_SURESI_SN = 20;
// The built-in base address of the account API.
inline constexpr std::string_view YERLESIK_TABAN = "https://api.dembrou.com/v1";

class Ajan;

// Holds the base address and the shared agent. Copying makes a clone for another thread.
class ApiIstemcisi {
public:
    // The base from VAVUDEVI_API_TABAN, else VESK_API_TABAN (an empty value counts as set and is
    // used), else the built-in one; used unchanged.
    static ApiIstemcisi ortamdan();
    static ApiIstemcisi yeni(std::string taban);

    ApiIstemcisi(const ApiIstemcisi& o);
    ApiIstemcisi& operator=(const ApiIstemcisi& o);
    ApiIstemcisi(ApiIstemcisi&&) noexcept;
    ApiIstemcisi& operator=(ApiIstemcisi&&) noexcept;
    ~ApiIstemcisi();

    const std::string& taban() const { return taban_; }

    // This clone's easy handle, kept between calls so that its connections are reused. Internal.
    struct Tutamac;
    Tutamac& tutamac() const { return *tutamac_; }
    Ajan& ajan() const { return *ajan_; }

private:
    ApiIstemcisi(std::string taban, std::shared_ptr<Ajan> ajan);
    std::string taban_;
    std::shared_ptr<Ajan> ajan_;
    std::unique_ptr<Tutamac> tutamac_;
};

enum class YazmaYontemi : uint8_t { Post = 0, Patch = 1, Delete = 2 };

struct Yanit {
    uint16_t durum = 0;
    std::string govde;
};

// A failure of the HTTP client before it becomes a SunucuHatasi.
struct IstemciHatasi {
    enum class Tur : uint8_t {
        Adres,       // the address cannot be used as an HTTP address
        Vekil,       // the proxy address cannot be used
        JsonYazimi,  // the JSON body could not be written
        Belirtec,    // the access token cannot go into a header: the request is refused unsent
        Diger,       // connection, name, time limit, TLS, protocol, reply too long, reading the body
    };
    Tur tur = Tur::Diger;
    std::string aciklama;
};

SunucuHatasi istemci_hatasi(const IstemciHatasi& h);

// The base without its trailing "/" characters, then the path ("/auth/login").
std::string adres(std::string_view taban, std::string_view yol);

// An id taken from a server reply may go into a request address only when it has 1 to 64 ASCII
// letters, digits, "-" or "_" (anything else could change the path, "../" included).
bool kimlik_gecerli_mi(std::string_view kimlik);

// Sets the program's user agent on a libcurl handle (also for agents other than this client's).
void kullanici_araci_ata(CURL* h);

// Makes a libcurl handle trust the system's store as OpenSSL finds it (SSL_CERT_FILE and
// SSL_CERT_DIR included), beside libcurl's own bundle; every agent of the program uses it.
void guven_deposunu_ata(CURL* h);

// The proxy the environment names for a scheme ("http" or "https"): the scheme's variable, then
// ALL_PROXY, each in lower then upper case, an empty value counting as unset; with NO_PROXY as it
// stands. `Vekil` when the proxy address does not parse or names no host.
struct OrtamVekili {
    std::string adres;  // as written; empty: none
    std::string muaf;   // NO_PROXY; libcurl judges each host against it
    std::string ana;    // the proxy's host (IPv6 without brackets) and port, as libcurl reaches it
    uint16_t kapi = 0;
};
Sonuc<OrtamVekili, IstemciHatasi> ortam_vekili(const std::string& sema);

// Hands the choice to a libcurl handle, which then reads no proxy variable of its own.
void vekili_ata(CURL* h, const OrtamVekili& v);

// A redirect's target: `konum` (a Location header, relative or absolute) resolved against the address
// that answered; none when either does not parse. Callers that follow redirects by hand check the
// result as they check a first address.
std::optional<std::string> yonlendirme_adresi(std::string_view onceki, std::string_view konum);

// An address's host as libcurl connects to it: lower case, IPv6 without brackets or zone id, no
// trailing dot ("localhost." is localhost); with its port, the scheme's default when none is
// written (0 when the scheme has none). None when the address does not parse.
struct AnaBilgisayar {
    std::string ad;
    uint16_t kapi = 0;
};
std::optional<AnaBilgisayar> ana_bilgisayar(std::string_view adres);

// A GET with the bearer token (none: no Authorization header) and a time limit for this request.
Sonuc<Yanit, SunucuHatasi> getir(const ApiIstemcisi& istemci, std::optional<std::string_view> belirtec,
                                 const std::string& adres, uint64_t sure_sn);

// The match writer's command: POST and PATCH send the body (or {}), DELETE none; the reply is
// decoded here (2xx success unless the envelope says `success` false).
Sonuc<void, SunucuHatasi> yazma_istegi(const ApiIstemcisi& istemci, std::string_view belirtec, YazmaYontemi yontem,
                                       const std::string& adres, const std::optional<nlohmann::json>& govde);

// The account worker's request (POST, or DELETE with or without a body); the caller decodes it.
Sonuc<Yanit, SunucuHatasi> json_gonder(const ApiIstemcisi& istemci, YazmaYontemi yontem, const std::string& adres,
                                       std::optional<std::string_view> belirtec,
                                       const std::optional<nlohmann::json>& govde);

}  // namespace sunucu
