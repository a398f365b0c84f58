// What the operator asked for in one frame: the screens write it during the interface pass and
// change nothing else; the request applier carries it out after the pass. Every field starts empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct ArayuzIstekleri {
    // 1. Page choice: the interface page to show from this frame on; applied before every other step.
    std::optional<uint8_t> acilacak_sayfa;

    // 18. Write the device report to the Desktop.
    bool cihaz_raporu_yaz = false;
};

// The record as JSON under the fields' own names (set fields only), for checks from outside.
std::string istekler_json(const ArayuzIstekleri& i);
