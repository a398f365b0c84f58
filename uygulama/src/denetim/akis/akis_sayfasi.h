// The flow plan on screen: the page "Akış planı" (the steps, their edits while stopped, the
// ready-made match plan and the add-step card) and the live strip (the "AKIŞ" panel that starts,
// advances and ends the plan, and the "SIRADAKİ" panel that announces and cancels the next waiting
// automation action). Both only read the plan and the queue and write requests.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/denetim/akis/otomasyon.h"
#include "uygulama/src/denetim/akis/sayfa_durumlari.h"
#include "uygulama/src/denetim/denetim_istekleri.h"
#include "uygulama/src/veri/icerik.h"

namespace akis {

// Whole seconds left, a started second counting as one; never below 0.
uint64_t kalan_saniye(std::chrono::nanoseconds kalan);

// The waiting entry shown under "SIRADAKİ": the earliest, the first in queue order among equals.
const KuyrukGirdisi* siradaki_bekleyen(const std::vector<KuyrukGirdisi>& kuyruk);

void akis_sayfasi(arayuz::Ui& ui, const AkisPlani& plan, const YayinIcerigi& icerik, OtomasyonSayfaDurumu& form,
                  DenetimIstekleri& istekler);

// The live strip's two panels, each only while it has something to show.
void akis_seridi(arayuz::Ui& ui, const Otomasyon& motor, const YayinIcerigi& icerik, Ani simdi,
                 DenetimIstekleri& istekler);

}  // namespace akis
