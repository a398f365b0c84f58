// The connection test of a destination: the thread "baglanti-sinamasi" that probes one address for
// the destination editor, the per-destination list of results kept on the main thread, and the
// command-line form `--baglanti-sinamasi=` (declared with the self-tests).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ortak/kanal.h"
#include "yayin/adres.h"
#include "yayin/sinama_sonucu.h"

using SinamaMesaji = std::pair<uint32_t, SinamaSonucu>;  // (destination id, result)

// Body of "baglanti-sinamasi": one probe (no extra root), then (id, Ulasildi or Hata) to the main
// thread; a receiver that is gone drops the result.
void baglanti_sinamasi_govdesi(uint32_t hedef_kimligi, YayinAdresi adres, kanal::Gonderici<SinamaMesaji> sonuclar);

// Keeps one entry per destination, the newest last.
void sinama_sonucunu_koy(std::vector<SinamaMesaji>& liste, uint32_t hedef_kimligi, SinamaSonucu sonuc);

// Milliseconds of a probe as the results carry them: saturated at 4,294,967,295.
uint32_t sinama_ms(uint64_t ms);
