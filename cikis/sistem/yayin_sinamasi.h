// A seam for tests of the road a frame the live encoder refuses takes, declared apart so that
// nothing but tests reaches it. None is set in the program (one pointer read per frame).
#pragma once

namespace cikis::sistem::yayin {

// Runs in YayinKodlayici::kare_gonder before a frame is fed to the encoder; an FFmpeg error code
// below 0 is taken as the encoder's refusal of that frame, 0 feeds it. Null: none.
void sinamada_besleme_oncesi(int (*kanca)());

}  // namespace cikis::sistem::yayin
