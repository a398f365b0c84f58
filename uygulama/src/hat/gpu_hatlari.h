// The system's own GPU programs: NV12 to BT.709 RGB with crop, flips and colour ("onizleme"), the
// three transition blends ("gecis-karart", "gecis-ekle", "gecis-kaydir") and the cut of a composed
// frame ("kirp"); the upload of an NV12 picture as two plane textures; and the placement helpers
// that turn a top-left rectangle into a GL viewport. Every function that touches GL runs on the
// thread where the given context is current (the media line; the interface for its previews).
//
// Orientation: uploaded planes keep row 0 on top, so texture v = 0 is the picture's top; render
// targets are GL-upright (their last row is the picture's top), as the read-back expects.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "ortak/sonuc.h"
#include "platform/gpu.h"
#include "yakalama/kare_yuvasi.h"

namespace hat {

// One program with the state its draws need.
struct OnizlemeHatti {
    gpu::Nesne program;        // "onizleme-hat": vs + fs
    gpu::Nesne yalin_program;  // "onizleme-hat-yalin": the same without the colour step, for untouched colour
    gpu::Nesne ornekleyici;    // "onizleme-ornekleyici"
    // "onizleme-yakin": the luma plane drawn one texel to one pixel, where linear filtering could
    // only give the texel itself back and costs a software GPU four reads instead of one.
    gpu::Nesne yakin_ornekleyici;
    gpu::Nesne dizi;           // an empty vertex array (core profile needs one bound)
    gpu::Nesne donusum_tamponu;  // "onizleme-donusum": the std140 block Donusum
};

struct GecisHatlari {
    gpu::Nesne kaydir;         // "gecis-kaydir": vs_kaydir + fs
    GLint kaydirma_ornegi = -1;  // the slide's instance number (GLSL 330 has no base instance)
};

struct KirpmaHatti {
    gpu::Nesne program;        // "kirp-hat"
    gpu::Nesne ornekleyici;    // "kirp-ornekleyici"
    gpu::Nesne alan_tamponu;   // "kirp-alani": the std140 block Kirp
    gpu::Nesne dizi;           // the empty vertex array of the one triangle
};

// A linked program from the joined vertex and fragment texts, labelled `etiket`.
Sonuc<gpu::Nesne, std::string> program_kur(gpu::Baglam& b, const char* etiket, std::initializer_list<const char*> vs,
                                          std::initializer_list<const char*> fs);
// A linear, clamp-to-edge sampler labelled `etiket`.
gpu::Nesne ornekleyici_kur(gpu::Baglam& b, const char* etiket);

// `ust_satir_ilk`: draws the picture's top into the target's row 0 (an interface preview texture)
// instead of GL-upright (composed targets).
Sonuc<OnizlemeHatti, std::string> onizleme_hatti_kur(gpu::Baglam& b, bool ust_satir_ilk = false);
Sonuc<GecisHatlari, std::string> gecis_hatlari_kur(gpu::Baglam& b);
Sonuc<KirpmaHatti, std::string> kirpma_hatti_kur(gpu::Baglam& b);

// A picture's transform: flips (bit 0 horizontal, bit 1 vertical), crop (left, top, width,
// height in 0..1 of the picture as shown) and colour (brightness offset, contrast, saturation).
struct Donusum {
    uint32_t bayrak = 0;
    std::array<float, 4> kirp{0, 0, 1, 1};
    std::array<float, 3> renk{0, 1, 1};
};

// From the frame slot's words: crop bytes capped at 40 each, colour bytes capped at −50..50.
Donusum yuvadan_donusum(uint8_t cevirme, uint32_t kirpma, uint32_t renk);
// Cropped size: max(1, round(size × crop)).
uint32_t kirpilmis_boyut(uint32_t boyut, float oran);

// The NV12 planes of one picture on one context: "nv12-y" (R8, w × h) and "nv12-c" (w/2 × h/2,
// Cb and Cr in red and green of an RGBA8 texture). When the part dies, on whatever thread, its
// textures become idle on the context and carry the next picture of the same size.
struct Nv12Dokulari : yakalama::KareGpuParcasi {
    gpu::Nesne y;
    gpu::Nesne c;
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
};

// Uploads a picture to the context (once per picture and context: a second call gives the same
// part). Fails with the translated texts for a zero size and for a context without a registered
// queue.
Sonuc<std::shared_ptr<Nv12Dokulari>, std::string> gpuya_yukle(const yakalama::YakalamaKaresi& kare,
                                                              const std::shared_ptr<gpu::Baglam>& baglam);

// A top-left rectangle in pixels of a target H pixels high, as a GL viewport (edges rounded).
struct Gorunum {
    GLint x = 0, y = 0;
    GLsizei w = 0, h = 0;
};
Gorunum gorunume_cevir(double x, double y, double w, double h, uint32_t hedef_yukseklik);

enum class Karisim : uint8_t { Yok, Karart, Ekle, Kaydir };

// One full-screen triangle of `kare` in the bound framebuffer's current viewport.
// `kaydirma`: the slide's instance number (4000 = no shift), only with Karisim::Kaydir.
void nv12_ciz(const OnizlemeHatti& h, const GecisHatlari* g, const Nv12Dokulari& kare, const Donusum& d,
              Karisim karisim = Karisim::Yok, float sabit = 0, int kaydirma = 4000);

// Samples texture `kaynak` (GL-upright) over the viewport, cut to `alan` (left, top, width, height
// in 0..1 of the picture).
void kirpik_ciz(const KirpmaHatti& h, GLuint kaynak, const std::array<float, 4>& alan);

}  // namespace hat
