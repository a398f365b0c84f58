// A seam for tests of a camera closed while its thread converts a picture: the given step runs on
// the "kamera" thread after each picture is read and before it is converted, so a test can hold the
// thread there with the driver's buffer in hand. Declared apart so that nothing but tests reaches
// it. None is set in the program (one pointer read per picture).
#pragma once

namespace yakalama::sistem {

void sinamada_cevirmeden_once(void (*kanca)());

}  // namespace yakalama::sistem
