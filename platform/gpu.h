// The GPU layer: OpenGL 3.3 core contexts without a window (EGL surfaceless), the listing of the
// machine's EGL devices with their renderer strings, and GL objects that die on their own thread.
//
// Contract:
// - A `Baglam` (context) is current on at most one thread at a time. Its creator makes it current
//   and may `birak` it so that another thread (the media line) takes it with `gecerli_yap`.
// - GL objects are made and deleted only on the thread where their context is current. A `Nesne`
//   dropped anywhere else is queued on its context and deleted by that thread's next
//   `bekleyenleri_sil` (called once per tick) or by the context's own end.
// - A texture taken with `Baglam::yeniden_doku_al` is not deleted when dropped: it waits on its
//   context, idle, for the next texture of the same storage (a few are kept; see there).
// - Contexts share no objects (no share groups): a context is its own device and its own queue.
// - Failures are texts; nothing here throws. Every function may be called from any thread unless
//   its comment names one.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/gl.h"

namespace gpu {

// One EGL device as the platform lists it.
struct EglAygiti {
    std::string dugum;     // its DRM render node ("/dev/dri/renderD128"); empty when it has none
    bool yazilim = false;  // a software rasteriser (llvmpipe): never a graphics card
    std::string isleyici;  // GL_RENDERER of a context on it; empty when no context could be made
    std::string surum;     // GL_VERSION of that context
};

// Lists the EGL devices. A device's strings are read once per process, on a short-lived context
// only when no context was opened on it before; its display stays open for the contexts that
// follow, so a probe never sets up a device a second time. Never fails: a platform without device
// enumeration gives an empty list.
std::vector<EglAygiti> egl_aygitlari();

// How many EGL displays (device set-ups, each with its own pool of driver threads on a software
// rasteriser) this process has initialised.
size_t acilan_ekran_sayisi();

// Bounds the software rasteriser's (llvmpipe's) drawing threads to half of `islemci` processors,
// at least one, unless the user set the bound (LP_NUM_THREADS): its pool would otherwise take
// every processor per context and contend with the encoders. Other drivers ignore it. Call at
// process start, before any other thread runs and before the first context.
void yazilim_cizici_sinirini_koy(unsigned islemci);

// Makes the driver draw with its software rasteriser (Mesa's llvmpipe) in every context made after
// it, the window library's included: the safe mode for a card that showed memory growth. The
// driver reads the setting when it sets up a display, so call it before any window or context is
// made, while no other thread reads the environment.
void yazilim_cizimini_zorla();

class Baglam;

// The storage a texture was made with: textures of one storage on one context stand in for each
// other.
struct DokuDeposu {
    GLenum bicim = 0;  // sized internal format; 0 for an object that is not kept for reuse
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
    bool operator==(const DokuDeposu&) const = default;
};

// A GL object name with the context that made it. Deleting it off that context's thread queues it.
class Nesne {
public:
    enum class Tur : uint8_t { Doku, Cerceve, Tampon, Program, DiziNesnesi, Ornekleyici, Esitleme };

    Nesne() = default;
    Nesne(std::weak_ptr<Baglam> baglam, Tur tur, GLuint ad);
    ~Nesne();
    Nesne(Nesne&& o) noexcept;
    Nesne& operator=(Nesne&& o) noexcept;
    Nesne(const Nesne&) = delete;
    Nesne& operator=(const Nesne&) = delete;

    GLuint ad() const { return ad_; }
    explicit operator bool() const { return ad_ != 0; }
    void sifirla();

private:
    friend class Baglam;
    Nesne(std::weak_ptr<Baglam> baglam, GLuint doku, const DokuDeposu& depo);
    std::weak_ptr<Baglam> baglam_;
    Tur tur_ = Tur::Doku;
    GLuint ad_ = 0;
    DokuDeposu depo_;  // set for a texture that goes back to its context's idle list
};

class Baglam : public std::enable_shared_from_this<Baglam> {
public:
    // Opens an OpenGL 3.3 core context on the device of the render node `dugum`; with `dugum`
    // empty, on the software device the platform lists (the adapter without a node), else on the
    // default surfaceless display (Mesa; llvmpipe where there is no GPU). The new context is
    // current on the calling thread.
    static Sonuc<std::shared_ptr<Baglam>, std::string> olustur(const std::string& dugum = {});

    // Adopts a context that another library made and keeps (the window library's, current on the
    // calling thread now): `gecerli_yap` makes it current on the calling thread, `gecerli_mi`
    // tells whether it is. The handle never destroys that context; its owner must outlive it.
    struct Benimseme {
        std::function<bool()> gecerli_yap;
        std::function<void()> birak;
        std::function<bool()> gecerli_mi;
    };
    static Sonuc<std::shared_ptr<Baglam>, std::string> benimse(Benimseme islevler);
    ~Baglam();
    Baglam(const Baglam&) = delete;
    Baglam& operator=(const Baglam&) = delete;

    // Makes the context current on the calling thread (false when EGL refuses, for instance while
    // another thread holds it); `birak` releases it from the calling thread.
    bool gecerli_yap();
    void birak();
    bool bu_is_parcaciginda_gecerli() const;

    const std::string& isleyici() const { return isleyici_; }  // GL_RENDERER
    const std::string& surum() const { return surum_; }        // GL_VERSION
    bool etiket_var() const { return etiket_var_; }             // KHR_debug labels available
    bool ters_okuma_var() const { return ters_okuma_var_; }     // MESA_pack_invert: reads top row first

    // A process-wide number of this context: two handles match when their numbers do.
    uint64_t kimlik() const { return kimlik_; }

    // Counts writes of texture contents on this context (a texture made, a picture drawn into
    // one), so that a window whose draw lists are unchanged can tell whether its pictures are,
    // and keeps the names written since `degisen_dokulari_al`, so that a paint redraws only where
    // they show.
    void icerik_degisti(GLuint doku);
    uint64_t icerik_surumu() const { return icerik_surumu_.load(std::memory_order_relaxed); }
    // The names written since the last call; none (unknown) when more were written than are kept.
    std::optional<std::vector<GLuint>> degisen_dokulari_al();

    // Wraps a name just made on this thread.
    Nesne sar(Nesne::Tur tur, GLuint ad) { return Nesne(weak_from_this(), tur, ad); }
    // Labels an object for GL debuggers (nothing without KHR_debug).
    void etiketle(GLenum tur, GLuint ad, const char* etiket) const;

    // A texture of `depo` for pictures that come and go at one size: an idle one this context kept,
    // else a new one with that storage, labelled `etiket`; left bound to GL_TEXTURE_2D for the
    // caller to fill. Dropped on any thread, it becomes idle here instead of being deleted, so the
    // next picture of that size costs only its upload, not a new allocation the driver clears
    // (and a freed one). Only on the thread where the context is current; the name is 0 when the
    // driver gave none.
    Nesne yeniden_doku_al(const DokuDeposu& depo, const char* etiket);
    // At most this many idle textures are kept, the oldest deleted first; one passed over by this
    // many takes (a size no source sends any more) is deleted at the next take.
    static constexpr size_t kBosDokuSiniri = 8;
    static constexpr uint64_t kBosBeklemeSiniri = 64;
    // For tests: how many idle textures the context keeps.
    size_t bos_doku_sayisi();

    // Deletes the objects queued from other threads. Only on the thread where it is current.
    void bekleyenleri_sil();
    // Queues one object for deletion (any thread).
    void sonra_sil(Nesne::Tur tur, GLuint ad);

private:
    void metinleri_oku();
    Baglam() = default;
    struct Ic;
    std::unique_ptr<Ic> ic_;
    std::string isleyici_, surum_;
    bool etiket_var_ = false;
    bool ters_okuma_var_ = false;
    uint64_t kimlik_ = 0;
    std::atomic<uint64_t> icerik_surumu_{0};
    // A context nobody asks (the media line's) keeps at most this many names, then only the
    // overflow.
    static constexpr size_t kDegisenSiniri = 256;
    std::mutex degisen_kilidi_;
    std::vector<GLuint> degisenler_;
    bool degisen_tasti_ = false;
    std::mutex kuyruk_kilidi_;
    std::vector<std::pair<Nesne::Tur, GLuint>> silinecekler_;
    struct BosDoku {
        GLuint ad = 0;
        DokuDeposu depo;
        uint64_t birakildigi = 0;  // the take count when it became idle
    };
    std::mutex bos_kilidi_;
    std::vector<BosDoku> bos_dokular_;  // oldest first
    uint64_t alinan_doku_ = 0;
    // From a dropped `Nesne` (any thread).
    void bos_dokuya_kat(GLuint ad, const DokuDeposu& depo);
    friend class Nesne;
    static void hemen_sil(Nesne::Tur tur, GLuint ad);
};

// The context current on the calling thread among ours, or null.
Baglam* gecerli_baglam();

// A texture made on the thread where `b` is current, left bound to GL_TEXTURE_2D for the caller to
// fill: linear filtering, clamped edges, one level, labelled `etiket`. Its name is 0 when the driver
// gave none.
Nesne dogrusal_doku_olustur(Baglam& b, const char* etiket);

// A render target made on the thread where `b` is current: a W × H texture of `bicim` (linear
// filtering, clamped edges), labelled `etiket`, with a framebuffer drawing into it. None when the
// driver will not complete the framebuffer.
struct CizimHedefi {
    Nesne doku;
    Nesne cerceve;
};
std::optional<CizimHedefi> cizim_hedefi_olustur(Baglam& b, uint32_t w, uint32_t h, GLenum bicim, const char* etiket);

}  // namespace gpu
