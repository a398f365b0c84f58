// Tests of the media library: the data folder points at a private temporary folder for the
// test's life, and what the library holds can be listed.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "sinama/sinama.h"

namespace yakalama {

struct VeriKlasoru {
    sinama::GeciciKlasor k;
    std::optional<std::string> eski;
    VeriKlasoru() {
        if (const char* e = std::getenv("XDG_DATA_HOME")) eski = e;
        ::setenv("XDG_DATA_HOME", k.yol().c_str(), 1);
    }
    ~VeriKlasoru() {
        if (eski) ::setenv("XDG_DATA_HOME", eski->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }
    VeriKlasoru(const VeriKlasoru&) = delete;
    VeriKlasoru& operator=(const VeriKlasoru&) = delete;

    std::filesystem::path varliklar() const { return k.yol() / "Vavudevi" / "varliklar"; }
    // The library's file names, sorted.
    std::vector<std::string> dosyalar() const {
        std::vector<std::string> v;
        std::error_code ec;
        for (const auto& g : std::filesystem::directory_iterator(varliklar(), ec))
            v.push_back(g.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
};

}  // namespace yakalama
