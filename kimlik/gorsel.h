// The check every image address of the match server passes before it goes into the match model,
// where the image downloader may later fetch it: crests, player photos, tournament logos. Only
// plain https addresses with a host and no user part pass, and, unless the server that named them
// is on this computer itself, none that names this computer or its link: a hostile server must not
// make the operator's computer send requests to its own services. Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ag {
struct SoketAdresi;
}

namespace gorsel {

// Where the server that named an address stands. One on this computer (a development or test
// server) may name pictures on this computer; any other may not.
enum class Adlayan : uint8_t { Uzak, BuBilgisayar };

// `BuBilgisayar` when the host of `sunucu_adresi` names this computer literally: localhost,
// 127.0.0.0/8, [::1] (the rule under which the account client allows plain http).
Adlayan adlayan(std::string_view sunucu_adresi);

// Whether the host of an https address is this computer or its link by name: "localhost" and names
// under ".localhost", a loopback, link-local or unspecified IPv4 or IPv6 literal, also in the
// forms the URL parser turns into one ("127.1", "0x7f.0.0.1", "[::ffff:127.0.0.1]"). True for an
// address that does not parse.
bool yerel_ad_mi(std::string_view adres);

// What a connection about to be opened for a picture of `adlayan` may reach: false for an address
// of this computer or its link from a server elsewhere. The downloader asks it for every socket,
// so a name that resolves to such an address is refused as a literal is.
bool baglanti_izinli(const ag::SoketAdresi& hedef, Adlayan adlayan);

// A copy of the address, unchanged, when it has 1 to 2048 bytes, no white space or control
// character anywhere, begins with "https://" in lower case and names a host (the text up to the
// first "/", "?" or "#") that is not empty and holds no "@", and, named by a server elsewhere,
// whose host is not this computer or its link (`yerel_ad_mi`). None otherwise, and none for none.
std::optional<std::string> adresi_dogrula(std::optional<std::string_view> adres, Adlayan adlayan = Adlayan::Uzak);

// A redirect's target: `konum` (the Location header) resolved against the address that answered,
// then checked as above. None when it does not resolve or does not pass. A downloader that follows
// redirects checks every hop with it, so an https address cannot lead to http:// or to a user part.
std::optional<std::string> yonlendirmeyi_dogrula(std::string_view onceki, std::string_view konum,
                                                Adlayan adlayan = Adlayan::Uzak);

}  // namespace gorsel
