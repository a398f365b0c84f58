// The side panel of the design page's "Marka ve düzen" tab: the brand sections, then the media
// library under "MEDYA KÜTÜPHANESİ", which opens with the brand message while the brand sections are
// closed. Each request of the panel is kept locally and moved into the
// frame's slot at the end, so the panel's last write wins over anything written before it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/arayuz.h"
#include "uygulama/src/grafik/grafik_istegi.h"
#include "uygulama/src/tasarim_ekrani/ekran_durumu.h"
#include "uygulama/src/tasarim_ekrani/marka/marka_bolumleri.h"
#include "uygulama/src/veri/gorunum_istegi.h"

namespace grafik {

// The panel's width beside a free width of `w` points (the window less the set-up column): 28 % of
// it, within 360..520.
float marka_paneli_genisligi(float w);

void marka_ve_duzen_paneli(arayuz::Ui& ui, const YayinIcerigi& icerik, const MarkaGirdisi& marka,
                           std::span<const uint32_t> acik_videolar, GrafikEkranDurumu& ekran, GrafikIstegi& icerik_yuvasi,
                           GorunumIstegi& gorunum_yuvasi);

}  // namespace grafik
