// The picture-in-picture card ("RESİM İÇİNDE RESİM") and the saved layouts card ("DÜZENLER") of
// the right-hand panel's picture tab. They read the programme's second-picture settings and the
// layouts and write one request each; the layout name field edits the typed name in place.
// Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/arayuz.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

struct PipAyarlari {
    std::optional<size_t> ikinci_kaynak;
    uint32_t boyut = 30;
    bool acik = false;
    bool yan_yana = false;
    bool doldur = false;
    uint8_t kose = 3;
};

// `acik_kaynaklar`: source-list index and display name of every open source.
void resim_icinde_resim_karti(Ui& ui, std::span<const std::pair<size_t, std::string>> acik_kaynaklar,
                              std::optional<size_t> program, const PipAyarlari& pip, std::optional<PipIstegi>& istek);

// `duzen_adlari`: the saved layouts' names in list order; `ad` the name typed for the next save.
void duzenler_karti(Ui& ui, std::span<const std::string> duzen_adlari, std::string& ad,
                    const std::optional<std::string>& cagrilan, const std::optional<std::string>& hata,
                    std::optional<DuzenIstegi>& istek);

}  // namespace arayuz
