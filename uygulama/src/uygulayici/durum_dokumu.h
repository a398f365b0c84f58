// What the request applier leaves in the application state, as JSON: the page, the notice slots,
// the second presses waiting, the recording, the stream, the destinations and their page, the
// connection tests and the headphone monitor. No secret is in the state, so none is in the dump.
// For the replay tool and checks from outside.
#pragma once

#include <string>

struct UygulamaDurumu;

std::string durum_dokumu(const UygulamaDurumu& d);
