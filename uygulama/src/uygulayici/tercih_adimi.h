// The request applier's preferences step (25): the interface language, at once for every text of
// the next frame, and the interface size, which the frame turns into the zoom. The show file keeps
// both when it is next saved. Main thread.
#pragma once

#include <cstdint>

namespace tercihler {
// The interface sizes the preferences offer and the applier accepts, in per cent.
inline constexpr uint32_t OLCEKLER[] = {90, 100, 110, 125};
}  // namespace tercihler

struct ArayuzIstekleri;
struct UygulamaDurumu;

void dil_ve_boyutu_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
