// The screen harness: runs any screen headless on an EGL surfaceless context (no window, no X
// server) in a GUI context styled as the program's, finds its elements through the witness by
// text, path or id, drives it with scripted input over following frames (1/60 s apart, through
// the key latch) and reads what it asked for in the request record. A failed test, or `kaydet()`,
// leaves the picture (PNG), the witness and the record (JSON) in build/ekran-ciktisi/<test>/.
// Every frame is checked for widgets that share an id (`kit::tekrarlanan_kimlikler`): the first
// frame with any fails the test, naming them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arayuz.h"
#include "platform/gpu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace sinama {

// A pixel of a frame against a colour, channel by channel within `tolerans` levels (alpha aside).
::testing::AssertionResult renk_yakin(arayuz::Renk gorulen, arayuz::Renk beklenen, int tolerans = 1);
// Premultiplied `r` drawn over the opaque `zemin`, as the frame shows it.
arayuz::Renk ustune(arayuz::Renk r, arayuz::Renk zemin);

struct EkranAyari {
    arayuz::Vek2 pencere{1280, 800};  // points
    float zoom = 1;
    float ekran_olcegi = 1;
};

class EkranSinamasi {
public:
    using Ekran = std::function<void(arayuz::Ui&, ArayuzIstekleri&)>;
    using Ayar = EkranAyari;

    // A context with the program's style. The screen is drawn inside one central panel filling the
    // window (page fill, no margins).
    explicit EkranSinamasi(Ekran ekran = {}, Ayar ayar = {});
    ~EkranSinamasi();
    EkranSinamasi(const EkranSinamasi&) = delete;
    EkranSinamasi& operator=(const EkranSinamasi&) = delete;

    bool hazir() const { return hazir_; }
    void ekran(Ekran e) { ekran_ = std::move(e); }

    // One frame: input scripted for it, the pass, rendering into the target.
    void ciz();
    // One frame `saniye` after the last, as a loaded machine draws.
    void ciz(double saniye);

    // Elements of the last frame: the n-th (from 0) whose text is `metin`; by path; by id.
    const arayuz::TanikOgesi* bul(std::string_view metin, size_t n = 0) const;
    const arayuz::TanikOgesi* bul_yol(std::string_view yol) const;
    const arayuz::TanikOgesi* bul_kimlik(uint32_t kimlik) const;
    // Every element of a kind, in drawing order.
    std::vector<const arayuz::TanikOgesi*> hepsi(std::string_view tur) const;

    // Input, played over the next frames (each runs `ciz`): move there, press, release. A click is
    // a click of its own: the move there lasts until a double click's time has passed since the
    // last press.
    void tikla(const arayuz::TanikOgesi& o);
    bool tikla(std::string_view metin, size_t n = 0);
    void cift_tikla(const arayuz::TanikOgesi& o);
    void ustune_gel(arayuz::Vek2 p);  // pointer moved there, one frame
    void bas(arayuz::Vek2 p);         // pointer pressed there and held, one frame
    void birak();                     // released, one frame
    void surukle(arayuz::Vek2 bas, arayuz::Vek2 son, int adim = 4);
    void tekerlek(arayuz::Vek2 p, float dy);  // the wheel turned there, one frame (negative: down)
    void yaz(std::string_view metin);
    void tus(arayuz::Tus t);  // pressed and released before one frame, as a fast typist does

    // The request record of the last frame.
    const ArayuzIstekleri& istekler() const { return istekler_; }
    const arayuz::Tanik& tanik() const { return baglam_->tanik(); }
    arayuz::Baglam& baglam() { return *baglam_; }
    gpu::Baglam& gpu() { return *gpu_; }
    const std::shared_ptr<gpu::Baglam>& gpu_paylasimi() const { return gpu_; }

    // The last frame's pixel at (x, y) points, straight RGBA.
    arayuz::Renk piksel(float x, float y) const;

    // Writes PNG, witness and record to build/ekran-ciktisi/<test name>/.
    void kaydet(const std::string& ad = {}) const;

private:
    void kare(const std::function<void(arayuz::Baglam&)>& girdi, double sure = 1.0 / 60.0);

    Ekran ekran_;
    Ayar ayar_;
    bool hazir_ = false;
    std::shared_ptr<gpu::Baglam> gpu_;
    std::unique_ptr<arayuz::Baglam> baglam_;
    std::optional<gpu::CizimHedefi> hedef_;
    uint32_t w_ = 0, h_ = 0;
    std::vector<uint8_t> pikseller_;  // RGBA, top row first
    ArayuzIstekleri istekler_;
    arayuz::Vek2 fare_{-1e6f, -1e6f};
    // Longer than the toolkit's double-click time (0.3 s).
    static constexpr double kAyriTiklama = 0.5;
    double son_basistan_beri_ = kAyriTiklama;  // seconds of frames since the last press
    bool tekrar_bildirildi_ = false;  // a repeated id was reported
};

}  // namespace sinama
