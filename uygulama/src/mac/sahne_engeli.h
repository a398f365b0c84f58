// Why a full-screen scene cannot go on air with the open match: a lineup without players, a
// formation without starters, a board the data source has not given. Asked by the scene buttons,
// the request applier, the automation and the on-air graphics. Pure; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kimlik/mac/tipler.h"

namespace mac {

// The translated reason, or nothing when the scene can go on air. The side's team is the away
// team when bit 0 of `taraf` is set.
std::optional<std::string> sahne_engeli(SahneTuru tur, uint8_t taraf, const MacDurumu& mac);

}  // namespace mac
