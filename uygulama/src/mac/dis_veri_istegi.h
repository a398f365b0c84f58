// The data-source screen's request for the external score feed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DisVeriIstegi {
    std::optional<std::string> yeni_adres;
    bool durdur = false;
    uint8_t acik = 2;  // 0 off, 1 on, 2 unchanged
    bool operator==(const DisVeriIstegi&) const = default;
};
