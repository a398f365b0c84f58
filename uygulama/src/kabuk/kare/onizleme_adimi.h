// The frame's capture previews: every open source's picture settings pushed into its frame slot,
// then its newest picture measured (arrivals, black frames) and converted on the main window's GL
// context into the texture the screens draw. Main thread, with that context current.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <span>

#include "platform/arayuz.h"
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

// Where the last frame drew the preview textures, by texture id, in pixels (the interface's
// `gorsel_boylari`): the main window's places and the programme output window's. Without the
// main window's every preview is converted whole, and so is a source's first picture, which no
// screen has drawn yet.
struct GosterimYerleri {
    const std::map<uint64_t, arayuz::Vek2>* pencere = nullptr;
    const std::map<uint64_t, arayuz::Vek2>* cikis = nullptr;
};

// Measures and converts every open source that has a new picture (or was marked to be drawn
// again), each at the largest place the main window drew it at, whole while the output window
// shows it. A source whose place outgrew its texture is drawn again at once, without waiting for
// its next picture. A source opened without a GPU part takes the most recently kept one of
// `kapali` (a new one when none is kept). Without a context current on this thread every open
// source's note says the GPU is not ready and nothing is measured.
void onizlemeleri_yap(std::span<yakalama::AcikKaynak> acik, yakalama::KapaliKaynakDokulari& kapali,
                      const std::shared_ptr<gpu::Baglam>& baglam, std::chrono::steady_clock::time_point simdi,
                      GosterimYerleri yerler = {});

}  // namespace kare
