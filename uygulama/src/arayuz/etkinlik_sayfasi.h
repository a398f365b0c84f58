// The Etkinlik page: which body it shows follows the match data source in effect and the show's
// event kind (the partner's match list, the external feed, a score match's page, the kind chooser,
// or the football match's set-up). Main thread, inside the interface pass.
#pragma once

#include "platform/arayuz.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

// The data-source choice ("VERİ KAYNAĞI"), centred like the page's body; the root shows it in a
// panel of its own above the page, so it stays put while the page scrolls.
void veri_kaynagi_satiri(Ui& ui, UygulamaDurumu& d, ArayuzIstekleri& istekler);

// The match content under it. `pencere` is the window's width in points. The page's typing state
// lives in `d`; everything else goes into the requests.
void etkinlik_sayfasi(Ui& ui, UygulamaDurumu& d, float pencere, ArayuzIstekleri& istekler);

}  // namespace arayuz
