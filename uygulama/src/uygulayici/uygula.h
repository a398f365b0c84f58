// The request applier: the one place where what the operator asked for in a frame changes the
// application state. The frame hands it the frame's record once, after the interface pass; it works
// through the record in a fixed order of steps, each doing nothing for its fields when they are
// empty, and leaves every outcome as state or as a notice for the next frame. Main thread only; it
// keeps nothing of its own between calls.
#pragma once

#include "uygulama/src/uygulayici/istekler.h"

struct UygulamaDurumu;

void arayuz_isteklerini_uygula(UygulamaDurumu& d, ArayuzIstekleri istekler);
