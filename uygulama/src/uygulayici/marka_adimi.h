// The brand step of the request applier: one look request carried out on the brand settings
// (theme, style, own colours, corners, logo and frame switches and removals, the own scoreboard
// image's text placement) and the answer to a dropped picture, which stores it as logo, scoreboard
// background, frame overlay, library image or a team crest, each under a file name not taken
// before, so that no saved set-up loses its picture. Outcomes of an answer go to the brand message
// slot.
#pragma once

struct UygulamaDurumu;
struct ArayuzIstekleri;

void marka_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
