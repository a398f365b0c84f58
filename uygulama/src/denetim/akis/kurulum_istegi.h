// The saved set-ups page's request of one frame, carried out by the request applier.
#pragma once

#include <cstdint>
#include <string>

namespace akis {

// One saved set-up request: save under the name, open it, delete it, or show the folder.
struct KurulumIstegi {
    enum class Tur : uint64_t { Kaydet = 0, Ac = 1, Sil = 2, KlasoruGoster = 3 };
    Tur tur = Tur::KlasoruGoster;
    std::string ad;
    bool operator==(const KurulumIstegi&) const = default;
};

}  // namespace akis
