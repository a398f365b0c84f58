// The check every image address of the match server passes before it goes into the match model,
// where the image downloader may later fetch it: crests, player photos, tournament logos. Only
// plain https addresses with a host and no user part pass. Pure; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorsel {

// A copy of the address, unchanged, when it has 1 to 2048 bytes, no white space or control
// character anywhere, begins with "https://" in lower case and names a host (the text up to the
// first "/", "?" or "#") that is not empty and holds no "@". None otherwise, and none for none.
std::optional<std::string> adresi_dogrula(std::optional<std::string_view> adres);

// A redirect's target: `konum` (the Location header) resolved against the address that answered,
// then checked as above. None when it does not resolve or does not pass. A downloader that follows
// redirects checks every hop with it, so an https address cannot lead to http:// or to a user part.
std::optional<std::string> yonlendirmeyi_dogrula(std::string_view onceki, std::string_view konum);

}  // namespace gorsel
