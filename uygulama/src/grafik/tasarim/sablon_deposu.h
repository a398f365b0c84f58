// The template store's operations: carrying out the design page's template request (new, delete,
// on air, save, show folder) and importing a dropped template file. The list, the on-air choice,
// the designer's selection and the status line are the application state's; each operation gets
// them lent. Files are written only through `Sablon::yaz`. Main thread; synchronous file access.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/grafik/sablon_istegi.h"

namespace grafik {

// The design page's template tab: the template open in the designer, its selected element, the
// template whose delete asks for confirmation, the new-template name field.
struct TasarimDurumu {
    std::optional<size_t> secili_sablon;
    std::optional<size_t> secili_oge;
    std::optional<size_t> silme_onayi;
    std::string yeni_sablon_adi;
    bool operator==(const TasarimDurumu&) const = default;
};

// The status line under the template list: success byte (1 success, 0 failure) and text; each
// operation's replaces the last.
using SablonMesaji = std::optional<std::pair<uint8_t, std::string>>;

struct SablonDeposu {
    std::vector<Sablon>& liste;
    std::optional<size_t>& yayindaki;
    TasarimDurumu& tasarim;
    SablonMesaji& mesaj;
};

// `klasor` is the templates folder ("sablonlar" of the data folder); none drops the request unseen.
void sablon_istegini_uygula(SablonDeposu d, const SablonIstegi& istek, const std::optional<std::filesystem::path>& klasor);

// A dropped "*.vavudevitema" / "*.vesktema" file: a stored template of the same name is replaced
// (also with 20 stored), another is appended; the file written is the writer's form.
void sablon_dosyasini_ice_al(SablonDeposu d, const std::filesystem::path& dosya,
                             const std::optional<std::filesystem::path>& klasor);

}  // namespace grafik
