// The frame's capture previews: every open source's picture settings pushed into its frame slot,
// then its newest picture measured (arrivals, black frames) and converted on the main window's GL
// context into the texture the screens draw. Main thread, with that context current.
#pragma once

#include <chrono>
#include <memory>
#include <span>

#include "platform/gpu.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/goruntu_ayari.h"
#include "yakalama/kaynak_girdisi.h"

namespace kare {

inline constexpr const char* kGpuHazirDegilNotu = "Ekran kartı hazır değil: görüntü çizilemiyor";

// Writes each open source's settings (found by its entry's key; none outside the list) into its
// slot; a source whose slot changed is drawn again even without a new picture.
void goruntu_ayarlarini_yaz(std::span<yakalama::AcikKaynak> acik, std::span<const yakalama::KaynakGirdisi> liste,
                            const yakalama::GoruntuAyarListesi& ayarlar);

// Measures and converts every open source that has a new picture (or was marked to be drawn
// again). A source opened without a GPU part takes the most recently kept one of `kapali` (a new
// one when none is kept). Without a context current on this thread every open source's note says
// the GPU is not ready and nothing is measured.
void onizlemeleri_yap(std::span<yakalama::AcikKaynak> acik, yakalama::KapaliKaynakDokulari& kapali,
                      const std::shared_ptr<gpu::Baglam>& baglam, std::chrono::steady_clock::time_point simdi);

}  // namespace kare
