// The phone server's connection before and after the key: the first byte picks the cut points of
// the input into receives (each at most one receive buffer). Whatever a host sends, the reader
// stays within the limits of its stage (8 chunk streams and 1 MiB until a publish is accepted),
// a failed pass ends the connection, and nothing is accepted without the key.
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "yayin/sunucu.h"

namespace {
constexpr std::string_view kAnahtar = "abcdefgh23";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    if (boy < 1) return 0;
    const size_t adim = 1 + size_t(veri[0]) * 257 % sunucu::ALMA_TAMPONU;
    std::span<const uint8_t> akis(veri + 1, boy - 1);
    sunucu::TelefonBaglantisi b{std::string(kAnahtar)};
    for (size_t i = 0; i < akis.size(); i += adim) {
        const size_t n = std::min(adim, akis.size() - i);
        const bool once_yayinda = b.yayinda;
        auto s = sunucu::baytlari_isle(b, akis.subspan(i, n));
        const size_t kanal = b.yayinda || once_yayinda ? sunucu::SONRA_EN_COK_KANAL : sunucu::ONCE_EN_COK_KANAL;
        const size_t bayt = b.yayinda || once_yayinda ? sunucu::SONRA_EN_COK_BAYT : sunucu::ONCE_EN_COK_BAYT;
        if (b.okuyucu.kanallar.size() > kanal || b.okuyucu.tutulan_bayt > bayt) std::abort();
        if (b.bekleyen.size() > 1537 + sunucu::ALMA_TAMPONU) std::abort();
        for (const auto& e : s.eylemler)
            if (e.tur == sunucu::TelefonEylemi::Tur::YayinKabul &&
                std::string_view(reinterpret_cast<const char*>(veri), boy).find(kAnahtar) == std::string_view::npos)
                std::abort();
        if (s.hata) break;
    }
    return 0;
}
