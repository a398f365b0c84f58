// The templates step of the request applier: the design page's template request carried out on
// the store in the data folder's "sablonlar".
#pragma once

struct UygulamaDurumu;
struct ArayuzIstekleri;

void sablon_adimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
