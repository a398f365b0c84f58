// The external score feed: the check of the address the operator types. The reader thread itself
// is not built yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dis_veri {

// Nothing when the address is usable (trimmed: "http://" or "https://" in lower case, a host with
// no "@", no white space anywhere), else the error text.
std::optional<std::string> adresi_dogrula(std::string_view adres);

}  // namespace dis_veri
