// The Etkinlik page: which body it shows follows the match data source in effect and the show's
// event kind (the partner's match list, the external feed, a score match's page, the kind chooser,
// or the football match's set-up). Main thread, inside the interface pass.
#pragma once

#include <functional>

#include "platform/arayuz.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

// `pencere` is the window's width in points. The page's typing state lives in `d`; everything
// else goes into the requests. `kaynaktan_sonra`, when given, is drawn right under the data-source
// row and above the match content (the saved set-ups): the content below takes the page's whole
// free height, which inside the page's scroll region has no end, so nothing drawn after it is reached.
void etkinlik_sayfasi(Ui& ui, UygulamaDurumu& d, float pencere, ArayuzIstekleri& istekler,
                      const std::function<void(Ui&)>& kaynaktan_sonra = {});

}  // namespace arayuz
