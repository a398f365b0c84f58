// Joins the GPU composition to the encoders: the process-wide register of GPU devices and the
// context that submits their work, the programme target texture ("kodlayici-hedefi") recycled
// through a small pool, and the read-back of a target as tight BGRA (or the target's own RGBA) rows
// ("hedef-indir").
// Targets are made and read back on the thread where their context is current (the media line);
// a target may be given back to the pool, or dropped, on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "kare/donustur.h"
#include "platform/gpu.h"

namespace kare::sistem {

// A device is known by its context; its queue is the context that submits its work. Without
// share groups both are the same context, yet the register keeps the pair as the callers hand it.
using GpuAygiti = std::shared_ptr<gpu::Baglam>;
using GpuKuyrugu = std::shared_ptr<gpu::Baglam>;

// Two handles match when they are one context.
bool ayni_aygit(const GpuAygiti& a, const GpuAygiti& b);

// Adds (device, queue) unless the device is already registered (the first queue stays).
void kuyruk_kaydet(const GpuAygiti& aygit, const GpuKuyrugu& kuyruk);
// The queue of a registered device, or null.
GpuKuyrugu kuyruk_bul(const GpuAygiti& aygit);

// A rectangle of a target in pixels, GL-upright: (x, y) is its bottom-left corner.
struct HedefAlani {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

// What has been drawn into a target since it was last cleared whole to opaque black, as a few
// rectangles that hold every pixel written; everything else is still that black. A target's record
// is unknown until a whole clear, and is forgotten each time the target is handed to a caller that
// does not keep it (see kodlayici_hedefi_al), so a write nobody recorded can only cost a whole clear.
class CizimIzi {
public:
    bool biliniyor() const { return biliniyor_; }
    std::span<const HedefAlani> alanlar() const { return alanlar_; }
    // Nothing is known of the pixels (a write that is not recorded, or one over the whole target).
    void unut();
    // Clears what the record holds (the whole target when it is unknown) to opaque black, with
    // the target's framebuffer bound; the record is then known and empty. Leaves the scissor test off.
    void temizle();
    // A drawing that may have written any pixel of `a` (cut to the target). Close rectangles are
    // joined, and past a few the nearest two, so that a clear stays a few scissored passes.
    void ekle(HedefAlani a, uint32_t genislik, uint32_t yukseklik);

private:
    bool biliniyor_ = false;
    std::vector<HedefAlani> alanlar_;
};

// A render target: an RGBA8 texture with its framebuffer, and the pixel-pack buffer that its
// read-back reuses where the rows must be turned by hand. GL-upright: row 0 of the texture is the bottom of the picture.
struct HedefDokusu {
    gpu::Nesne doku;
    gpu::Nesne cerceve;
    gpu::Nesne indirme_tamponu;
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
    GLenum bicim = GL_RGBA8;
    // The order the driver reads this target in without touching each pixel (asked once).
    std::optional<donustur::PikselSirasi> kendi_sirasi;
    // Kept by the one drawing into the target, on its context's thread.
    CizimIzi iz;
};

struct KodlayiciHedefi {
    GpuAygiti aygit;
    GpuKuyrugu kuyruk;
    std::shared_ptr<HedefDokusu> doku;
};

// The target slot of one programme frame. `bozuk` marks a lock whose holder failed inside it.
struct HedefYuvasi {
    std::mutex kilit;
    bool bozuk = false;
    std::optional<KodlayiciHedefi> hedef;
};

// The frame's target for `aygit`: the one in its slot, else an idle pooled one of the same device,
// size and format, else a new one. Nothing when the device has no registered queue or the queue's
// context is not current on this thread. Unless `izi_tutar` (the caller records every write into
// the target's `iz`), the target's record is forgotten.
std::shared_ptr<HedefDokusu> kodlayici_hedefi_al(const GpuAygiti& aygit, HedefYuvasi& yuva, uint32_t genislik,
                                                 uint32_t yukseklik, GLenum bicim = GL_RGBA8, bool izi_tutar = false);

// Reads the slot's target back as `genislik` × 4 bytes per row, row 0 the top of the picture,
// bytes B, G, R, A. Waits at most `azami_bekleme_ms` for the GPU; a stall, an empty slot, a size
// that is not the target's or a context not current here give nothing. `tampon`, when it already
// holds the picture's size, is filled in place: its memory is reused rather than faulted in anew.
// Where the driver can turn rows while reading, the pixels are read straight into `tampon`;
// elsewhere, or with `ters_okuma_dene` false, through the target's pixel-pack buffer.
// With `sira`, the bytes come in the order the driver keeps the target in (B, G, R, A or R, G, B, A,
// written to `*sira`): a driver asked for the other order swaps every pixel while reading.
std::optional<std::vector<uint8_t>> hedefi_indir(HedefYuvasi& yuva, uint32_t genislik, uint32_t yukseklik,
                                                 int azami_bekleme_ms = 1000, std::vector<uint8_t> tampon = {},
                                                 bool ters_okuma_dene = true,
                                                 donustur::PikselSirasi* sira = nullptr);

// The rectangle `alan` (row 0 at the top of the picture) of the slot's `genislik` × `yukseklik`
// target, read back the same way: `alan.genislik` × 4 bytes per row, top row first, in the order
// the driver keeps the target in (written to `*sira`). Nothing when the rectangle is empty or
// not inside the target, or for the reasons above.
std::optional<std::vector<uint8_t>> alani_indir(HedefYuvasi& yuva, uint32_t genislik, uint32_t yukseklik,
                                                donustur::PikselAlani alan, std::vector<uint8_t> tampon,
                                                donustur::PikselSirasi* sira, int azami_bekleme_ms = 1000,
                                                bool ters_okuma_dene = true);

// Gives the slot's target back to the pool (at most 8 idle targets; a ninth is released).
void hedefi_havuza_birak(HedefYuvasi& yuva);

// For tests and the bench: how many targets sit idle, and how many were ever created.
size_t havuzdaki_hedef_sayisi();
uint64_t olusturulan_hedef_sayisi();
// For tests: releases every idle target, so that what a test gives back is kept for its next frame
// whatever sizes the tests before it left in the pool.
void bos_hedefleri_birak();

}  // namespace kare::sistem
