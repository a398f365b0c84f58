// The command-line self-tests: the recording and streaming test runner and the connection test.
// Each runs on the main thread without a window and gives the process exit code.
#pragma once

#include <string_view>

#include "uygulama/src/canli/sinama_ayarlari.h"

// Runs the recording and/or streaming self-test that the flags ask for; writes its result lines to
// standard output. Returns the exit code.
int sinamalari_calistir(const SinamaAyarlari& ayarlar);

// "--baglanti-sinamasi=<adres>": probes the destination once. 0 reached, 1 not reached (either
// outcome's line on standard output), 3 when the address is not usable (its line on standard error).
int baglanti_sinamasi_calistir(std::string_view adres);
