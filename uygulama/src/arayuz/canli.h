// The live page ("Canlı"): what the root places for it after its common panels, in order: the
// error panel, the sources dock or the compact source row, the monitors, the control strip, the
// notice bar, the selected source's banners and the central area. It also prepares what the
// monitors draw each frame (the transition overlay, the two-source picture). Main thread, inside
// the root's pass; reads and writes requests only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/arayuz/hazirlik.h"
#include "uygulama/src/arayuz/kontrol_seridi.h"
#include "uygulama/src/arayuz/monitorler.h"
#include "uygulama/src/arayuz/sag_panel.h"
#include "uygulama/src/durum/gecis.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

struct CanliGirdisi {
    std::vector<yakalama::KaynakGirdisi> kaynaklar;
    std::vector<yakalama::KaynakDurumu> durumlar;  // the open sources' statuses
    std::optional<size_t> program, onizleme, secili;
    kare::Gecis gecis;
    bool kaynak_paneli_acik = true;  // the sources dock expanded
    // What the expanded dock holds (the sources strip); its title alone when none is given.
    std::function<void(Ui&, ArayuzIstekleri&)> kaynak_dock_icerigi;
    std::optional<std::string> islem_bildirimi;
    KontrolGirdisi kontrol;  // its sources, selection and statuses are taken from above
    SagPanelGirdisi sag_panel;
    YayinGrafigi grafik;  // what the programme monitor paints over its picture
};

// The two-source picture the programme shows: the second picture is on, chosen, not the programme
// source itself, and open with a picture (side by side needs the programme's picture too).
std::optional<IkiKaynakResmi> iki_kaynak_resmi(const PipAyarlari& pip, std::optional<size_t> program,
                                               std::span<const yakalama::KaynakDurumu> durumlar);

// The overlay of a running transition, when its target is open with a picture.
std::optional<GecisOnizlemesi> gecis_katmani(const kare::Gecis& g, uint8_t bicim,
                                             std::span<const yakalama::KaynakDurumu> durumlar);

// The frame's error texts without those equal to the operations notice shown.
std::vector<std::string> canli_hata_metinleri(std::span<const std::string> hatalar, const std::optional<std::string>& bildirim);

// What the root hands over besides the page's own inputs.
struct CanliKoku {
    uint8_t buyuk_monitor = 2;
    bool bildirim_seridi = false;
    float pencere_yuksekligi = 0;
    std::span<const std::string> hata_metinleri;
    std::span<const hazirlik::Satir> satirlar;
};

// Whether the monitors keep room for what the page shows under them: a readiness row to deal
// with, the operations notice, or a selected source that is on neither monitor, carries an error
// text or whose statistics must show.
bool monitor_dikkati(std::span<const hazirlik::Satir> satirlar, bool islem_bildirimi, std::optional<size_t> secili,
                     std::optional<size_t> program, std::optional<size_t> onizleme,
                     const yakalama::KaynakDurumu* izlenen, bool olcumler);

// Places the live page's panels in the main window.
void canli_sayfasi(Ui& kok, const CanliGirdisi& g, const CanliKoku& k, ArayuzIstekleri& istekler);

}  // namespace arayuz
