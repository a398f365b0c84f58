// The layers step of the request applier, its last: the layer move, then the layer visibility.
#pragma once

struct UygulamaDurumu;
struct ArayuzIstekleri;

void katman_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
