#include "uygulama/src/arayuz/kurulu_surum.h"

#include <system_error>

std::optional<std::pair<std::string, std::string>> kurulu_surum(const std::filesystem::path& klasor) {
    std::error_code h;
    if (klasor.empty() || !std::filesystem::is_regular_file(klasor / "UCUNCU-TARAF-LISANSLARI.txt", h))
        return std::nullopt;
    return std::pair<std::string, std::string>{"Vavudevi", "1.0.1"};
}

std::optional<std::pair<std::string, std::string>> kurulu_surum() {
    std::error_code h;
    auto yol = std::filesystem::read_symlink("/proc/self/exe", h);
    if (h || !yol.has_parent_path()) return std::nullopt;
    return kurulu_surum(yol.parent_path());
}
