#include "uygulama/src/pencere/yuzey.h"

#include <cstdlib>

#include "ortak/ceviri.h"

namespace pencere {

std::optional<std::string> yuzeyi_kur(const std::optional<std::string>& pci_etiketi, const YuzeyOrtami& ortam) {
    std::string son_hata;
    for (int deneme = 1; deneme <= 3; ++deneme) {
        if (deneme == 1 && pci_etiketi) ::setenv("DRI_PRIME", pci_etiketi->c_str(), 1);
        else ::unsetenv("DRI_PRIME");
        auto h = ortam.dene(deneme);
        if (!h) {
            ::unsetenv("DRI_PRIME");
            return std::nullopt;
        }
        son_hata = *h;
        ortam.uyar(ceviri::t_doldur("ekran kartı yüzeyi kurulamadı ({}. deneme): {}",
                                    {{"", std::to_string(deneme)}, {"", son_hata}}));
        if (deneme < 3) ortam.bekle(std::chrono::milliseconds(500));
    }
    ::unsetenv("DRI_PRIME");
    return ceviri::t_doldur("ekran kartı yüzeyi {} denemede kurulamadı: {}", {{"", "3"}, {"", son_hata}});
}

std::optional<std::string> pci_etiketi(const std::string& dugum, const std::filesystem::path& drm_klasoru) {
    if (dugum.empty()) return std::nullopt;
    std::error_code h;
    const auto hedef =
        std::filesystem::canonical(drm_klasoru / std::filesystem::path(dugum).filename() / "device", h);
    if (h) return std::nullopt;
    std::string ad = hedef.filename().string();  // "0000:01:00.0"
    if (ad.size() != 12 || ad[4] != ':' || ad[7] != ':' || ad[10] != '.') return std::nullopt;
    for (char& c : ad)
        if (c == ':' || c == '.') c = '_';
    return "pci-" + ad;
}

}  // namespace pencere
