// The programme frame of one composition tick, shared by reference counting between the media line
// (which renders into its GPU target) and every encoder and recorder of that tick. Each consumer
// asks for NV12 at its own size: the picture is read back at most once and every size converted
// at most once. Safe to use from several threads.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "kare/sistem/gpu_hedefi.h"

namespace kare {

// Shared, read-only NV12 bytes (a consumer may keep them after the frame is gone).
using Nv12Tamponu = std::shared_ptr<const std::vector<uint8_t>>;

class KodlayiciKaresi : public std::enable_shared_from_this<KodlayiciKaresi> {
public:
    KodlayiciKaresi(uint32_t genislik, uint32_t yukseklik) : genislik_(genislik), yukseklik_(yukseklik) {}
    ~KodlayiciKaresi();  // gives the GPU target back to the pool
    KodlayiciKaresi(const KodlayiciKaresi&) = delete;
    KodlayiciKaresi& operator=(const KodlayiciKaresi&) = delete;

    uint32_t genislik() const { return genislik_; }
    uint32_t yukseklik() const { return yukseklik_; }

    // NV12 of exactly the requested size (even sizes; see bgra_nv12), converted once per size.
    // Nothing when the frame has no pixels (read-back failed, no target) or the cache lock broke.
    std::optional<Nv12Tamponu> nv12_al(uint32_t genislik, uint32_t yukseklik);

    // The NV12 of this size if it was converted or given already; never converts or reads back.
    std::optional<Nv12Tamponu> nv12_hazir(uint32_t genislik, uint32_t yukseklik) const;

    // Makes sure the pixels are on the processor (reading them back now, on the GPU context's
    // thread, if they are not), so that any thread may convert them later. False without pixels.
    bool indir() { return pikseller() != nullptr; }

    // Fills the pixels directly (a producer that has the picture on the CPU already). False when
    // they were already filled, by this or by a read-back.
    bool pikselleri_koy(std::vector<uint8_t> bgra);

    // Gives the NV12 of the frame's own size directly (a producer whose picture is NV12 of that
    // size already: no read-back and no conversion for it). False when that size is there already
    // or the bytes are not w × h × 3/2.
    bool nv12_koy(Nv12Tamponu veri);

    // The target slot, filled by sistem::kodlayici_hedefi_al on the media line.
    sistem::HedefYuvasi& hedef_yuvasi() { return hedef_; }

    // How many read-backs were tried and how many sizes converted (tests and counters).
    unsigned indirme_sayisi() const { return indirme_sayisi_; }
    unsigned donusum_sayisi() const;

private:
    const std::vector<uint8_t>* pikseller();

    const uint32_t genislik_;
    const uint32_t yukseklik_;

    std::once_flag piksel_bir_kez_;
    std::optional<std::vector<uint8_t>> pikseller_;
    // A read-back keeps the GPU's own byte order; pixels given by a producer are BGRA.
    donustur::PikselSirasi sira_ = donustur::PikselSirasi::Bgra;
    unsigned indirme_sayisi_ = 0;

    struct Nv12Girdisi {
        uint32_t genislik;
        uint32_t yukseklik;
        Nv12Tamponu veri;
    };
    mutable std::mutex nv12_kilidi_;
    bool nv12_kilidi_bozuk_ = false;
    std::vector<Nv12Girdisi> nv12_onbellegi_;

    sistem::HedefYuvasi hedef_;
};

using KodlayiciKaresiPtr = std::shared_ptr<KodlayiciKaresi>;

// A new empty programme frame of the given size: no pixels, no conversions, no GPU target yet.
KodlayiciKaresiPtr yeni_kodlayici_karesi(uint32_t genislik, uint32_t yukseklik);

// A buffer for the NV12 of a `genislik` × `yukseklik` picture from the conversions' pool (it holds
// older bytes), and its shared form, which goes back to the pool when its last user lets go: for a
// producer that writes a frame's NV12 itself.
std::vector<uint8_t> nv12_tamponu_al(uint32_t genislik, uint32_t yukseklik);
Nv12Tamponu havuza_donen_nv12(std::vector<uint8_t> baytlar);

// Makes sure the pools hold `okuma` idle read-back buffers of a `genislik` × `yukseklik` frame and
// `nv12` NV12 buffers of that size, making the missing ones now: their pages are faulted in on the
// calling thread rather than on a frame's tick. Any thread; a start-up worker can pay for them
// while the GPU is being set up.
void tamponlari_hazirla(uint32_t genislik, uint32_t yukseklik, size_t okuma, size_t nv12);


}  // namespace kare
