#include "uygulama/src/tasarim_ekrani/ekran_durumu.h"

#include "uygulama/src/veri/icerik.h"

namespace grafik {

void tamponlari_doldur(GrafikSekmesiDurumu& s, const YayinIcerigi& c) {
    if (s.tamponlar_dolu) return;
    s.duyuru_tamponu = c.duyuru;
    s.bekleme_tamponu = c.bekleme_metni;
    s.bekleme_dk = c.bekleme_dk;
    s.tamponlar_dolu = true;
}

}  // namespace grafik
