// The request applier's show-control steps: the automation page's rule edits with the flow plan
// edit (step 4), the shortcut keys and MIDI bindings (in the live-view group, step 8), the rule
// keys F1-F12 (step 10), the flow plan's next step (step 13) and the saved set-ups (step 17). Main
// thread; each reads the state's clock once.
#pragma once

struct UygulamaDurumu;
struct ArayuzIstekleri;

void gosteri_denetimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
void kisayol_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
void kural_tusunu_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
void akista_ilerlemeyi_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
void kurulum_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
