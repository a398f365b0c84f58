// A dropped picture waiting for the operator's answer to "Bıraktığın görsel ne olsun?": its path
// and the bytes read when it was dropped. Held by the application state until an answer (or
// "Vazgeç") consumes it.
#pragma once

#include <filesystem>
#include <string>

namespace grafik {

struct BekleyenGorsel {
    std::filesystem::path yol;
    std::string baytlar;
};

}  // namespace grafik
