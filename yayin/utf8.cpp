#include "yayin/utf8.h"

#include <cstdint>

#include "ortak/metin.h"

namespace utf8 {

std::string onar(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto k = metin::coz(s, i);
        if (k.kod == 0xFFFD && k.boy == 1 && uint8_t(s[i]) >= 0x80) r += "\xEF\xBF\xBD";
        else r.append(s.substr(i, k.boy));
        i += k.boy;
    }
    return r;
}

}  // namespace utf8
