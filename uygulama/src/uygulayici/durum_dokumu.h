// What the request applier leaves in the application state, as JSON: the page, the notice slots,
// the second presses waiting, the recording, the stream, the destinations and their page, the
// connection tests and the headphone monitor. Addresses are masked as in the destinations file (a
// stream id or a key typed into an address may be in the state); no other secret is in the state.
// For the replay tool and checks from outside.
#pragma once

#include <string>

struct UygulamaDurumu;

std::string durum_dokumu(const UygulamaDurumu& d);
