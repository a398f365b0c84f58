// The live page's preview and programme monitors: their sizes in both modes, the frame with its
// header, the picture with the transition in progress and the two-source picture, and the hints
// where no picture is. Reads what the live page hands over; writes only the enlarged-view request.
// Main thread, inside the root's monitor area.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/arayuz/hazirlik.h"
#include "uygulama/src/tasarim_ekrani/yayin_grafigi.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/kaynak_durumu.h"
#include "yakalama/kaynak_girdisi.h"

namespace arayuz {

// The incoming picture of a running transition as the programme monitor draws it: its texture
// range u0..u1, the two horizontal shifts in picture widths and its opacity.
struct GecisOnizlemesi {
    uint64_t doku = 0;
    uint32_t genislik = 0, yukseklik = 0;
    float u0 = 0, u1 = 1;
    float giden_kayma = 0, gelen_kayma = 0;
    float opaklik = 1;
};

// Progress of a transition: elapsed / duration within 0..1; 1 when the elapsed time is not finite
// or the duration is 0, below 0, not finite or above 10 s.
float gecis_ilerlemesi(float gecen, float sure);
// The overlay for style 0 (cross-fade), 1 (wipe) or 2 (slide) at progress p.
GecisOnizlemesi gecis_onizlemesi(uint8_t bicim, float p, const yakalama::OnizlemeGorseli& gelen);

// The second source of a two-source programme: inset in a corner (no first picture) or side by side.
struct IkiKaynakResmi {
    uint64_t ikinci = 0;
    std::optional<uint64_t> birinci;
    uint32_t birinci_genislik = 0, birinci_yukseklik = 0;
    uint32_t ikinci_genislik = 0, ikinci_yukseklik = 0;
    uint32_t boyut = 30;  // percent of the width, 20..50
    bool doldur = false;  // side by side: fill instead of fit
    uint8_t kose = 3;     // 0 top left, 1 top right, 2 bottom left, 3 bottom right
};
// Paints the second picture over `r` (or both, side by side on black), with the media line's geometry.
void iki_kaynak_onizlemesi(Boyayici b, Dikdortgen r, const IkiKaynakResmi& resim);

struct MonitorGirdisi {
    std::span<const yakalama::KaynakGirdisi> kaynaklar;
    std::span<const yakalama::KaynakDurumu> durumlar;
    const yakalama::KaynakDurumu* izlenen = nullptr;  // the selected source's status
    std::optional<size_t> program, onizleme, secili;
    uint8_t buyuk_monitor = 2;  // 0 preview alone, 1 programme alone, 2 both
    bool olcumler = false;      // statistics shown even without a problem
    bool bildirim_seridi = false;  // the root's toast strip is shown
    bool islem_bildirimi = false;  // the notice line is shown under the monitors
    float kalan_yukseklik = 0;     // A: the height left in the window (NaN: unknown)
    float pencere_yuksekligi = 0;  // H: the window's content height
    std::optional<GecisOnizlemesi> gecis;
    std::optional<IkiKaynakResmi> iki_kaynak;
    std::span<const hazirlik::Satir> satirlar;
    bool dikkat = false;  // the live page shows something under the monitors: they stay low
    YayinGrafigi grafik;  // the on-air graphics over the programme picture
};

// One monitor's outer size.
struct MonitorBoyu {
    float genislik = 0, yukseklik = 0;
};
// Both monitors in a width W: the panels flag says the root shows something under them; R is the
// reserve for it.
MonitorBoyu iki_monitor_boyu(float W, float A, float H, bool alt_paneller, float R);
MonitorBoyu tek_monitor_boyu(float W, float A, float H, bool bildirim_seridi);

// The header's source name: the status' name, else the list entry's, shortened unless another
// entry shortens to the same text; "boş" without either.
std::string monitor_kaynak_adi(std::optional<size_t> kaynak, std::span<const yakalama::KaynakDurumu> durumlar,
                               std::span<const yakalama::KaynakGirdisi> kaynaklar);

// The height of the next-step card under the monitors, or none without a row to show.
std::optional<float> hazirlik_karti_yuksekligi(Ui& ui, std::span<const hazirlik::Satir> satirlar);

// Both monitors or the enlarged one; a double-click or the header button writes `canli_gorunum_f_istegi`.
void monitorleri_ciz(Ui& ui, const MonitorGirdisi& g, ArayuzIstekleri& istekler);

}  // namespace arayuz
