// When the X server goes away (a logout, a crashed or killed server), Xlib calls one process-wide
// I/O error handler and, by default, exits from inside it while the media line, the encoders and
// the workers still run. This module puts its own handler in that place and turns the loss into the
// program's orderly end:
// - on the main thread the handler never returns into Xlib: it runs the orderly end registered
//   with `kapanisi_kur` (the recording finished, workers joined, nothing of X or the windows' GL
//   context touched again) and ends the process with `EKRAN_KAYBI_KODU`;
// - a thread whose connection was registered with `donebilir_kaydet` (the splash's own) gets back
//   from the failed call, with every later call on that connection a no-op, and stops by itself
//   once it sees `kayboldu()`;
// - any other thread is parked for good: returning would let Xlib exit under the workers.
// The window library (SDL 2.26) puts no I/O error handler of its own, so Xlib's default would be
// in effect; `kur` is called again after its video start all the same.
#pragma once

#include <string>

struct _XDisplay;

namespace pencere::ekran_kaybi {

// The exit code of a run that ended because its display went away (0 is the operator's close,
// 101 a crash, 2 and 3 the start-up refusals).
inline constexpr int EKRAN_KAYBI_KODU = 4;

// Puts the handler in Xlib's process-wide slot (any thread; idempotent).
void kur();

// The orderly end the main thread runs when it meets the loss inside an Xlib call. Runs at most
// once; the process then ends with `EKRAN_KAYBI_KODU`. None: the process just ends so.
void kapanisi_kur(void (*kapanis)());

// A connection whose I/O error may come back to its caller: its own exit step returns too, so the
// calling thread goes on (every later call on it does nothing) and ends by itself. `birak` right
// after XCloseDisplay of a connection that was still alive; a lost one is never closed.
void donebilir_kaydet(_XDisplay* baglanti);
void birak(_XDisplay* baglanti);

// The display was lost: noted once, with one log line that names it.
void isaretle(const char* ekran_adi);
bool kayboldu();
// Whether a thread was parked inside Xlib (it can never be joined).
bool bekletilen_var();

// Whether the server closed the connection with descriptor `fd`, told by poll alone (no request
// goes to the server).
bool baglanti_koptu(int fd);

// The name the log line gives for a lost display: the connection's own name, else $DISPLAY.
std::string ekran_adi(_XDisplay* baglanti);

}  // namespace pencere::ekran_kaybi
