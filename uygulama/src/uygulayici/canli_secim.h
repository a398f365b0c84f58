// The live view's selection requests: the preview choice, the cut, the transition video and style,
// and the picture-in-picture edits. Main thread, inside the live-view switch group.
#pragma once

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

// `onizleme_secimi`: the source goes on preview and becomes the selected one; both notices clear.
void onizleme_secimini_uygula(UygulamaDurumu& d, size_t kaynak);
// KES: a running transition ends on its target, else program and preview swap; a layout recalled
// for the preview source brings its picture in picture along. Without a preview source the cut
// fails with a notice and changes nothing else.
void kesi_uygula(UygulamaDurumu& d);
// The layout recalled with the source now on preview; none when it belongs to another source.
std::optional<UygulamaDurumu::GelenDuzen> onizlemedeki_duzen(const UygulamaDurumu& d);
// A cut or transition that went ahead: the layout carried with the preview becomes the programme's
// picture in picture ("no second source" switches it off, none leaves it as it is), the recalled
// layout is used up and the operations notice clears.
void gecisin_sonunu_uygula(UygulamaDurumu& d, const std::optional<UygulamaDurumu::GelenDuzen>& duzen);
// The transition video (inner none: no video) and the transition style.
void gecis_secimlerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
// One picture-in-picture edit; any edit drops the layout recalled to preview.
void pip_istegini_uygula(UygulamaDurumu& d, const PipIstegi& p);
