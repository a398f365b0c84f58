// The card "GÖRÜNTÜ AYARI · {ad}" of the selected source: mirror and turn, the four crop edges and
// brightness, contrast and saturation. It starts from the source's stored settings; any change
// writes the whole changed record into the request, which the applier stores under the source key.
#pragma once

#include <optional>
#include <string_view>

#include "platform/arayuz.h"
#include "yakalama/goruntu_ayari.h"

namespace kaynak_ekrani {

void goruntu_ayari_karti(arayuz::Ui& ui, std::string_view ad, const yakalama::KaynakGoruntuAyari& ayar,
                         std::optional<yakalama::KaynakGoruntuAyari>& istek);

}  // namespace kaynak_ekrani
