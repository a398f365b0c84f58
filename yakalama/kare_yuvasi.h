// The frame slot: every open source hands its newest NV12 picture to its readers here (the frame
// function on the interface thread, the media line), never through a channel. The capture thread
// puts, readers clone the reference; the lock is held only for that swap or clone.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "kare/bayt_havuzu.h"
#include "ortak/kirik_kilit.h"

namespace yakalama {

// The GPU copy of a picture, made by the first reader that uploads it, tagged with the device it
// lives on. The GPU side derives from it; its destructor may run on any thread (a capture thread
// may hold the last reference), so it must hand its textures to the owning context's deletion
// queue instead of deleting them where no context is current.
struct KareGpuParcasi {
    virtual ~KareGpuParcasi() = default;
    const void* aygit = nullptr;  // identity of the device (context) that owns the textures
};

// One captured picture: NV12, BT.709 limited range, made once by its producer and then shared
// unchanged (except for its GPU part) between the slot and any reader that took it.
struct YakalamaKaresi {
    std::vector<uint8_t> baytlar;  // luma plane (w*h), then interleaved U,V (w*h/2)
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;

    // The GPU part stored for `aygit`, or none (absent, or made on another device).
    std::shared_ptr<KareGpuParcasi> gpu_parcasi(const void* aygit) const;
    // Stores (or replaces) the GPU part; a part of another device is dropped.
    void gpu_parcasi_koy(std::shared_ptr<KareGpuParcasi> parca) const;

private:
    mutable std::mutex gpu_kilit_;
    mutable std::shared_ptr<KareGpuParcasi> gpu_;
};

// Makes a picture from packed NV12 bytes. None unless width and height are even, at least 2, and
// the bytes are exactly w*h*3/2: a buffer of any other size must never become a picture. With a
// pool, the bytes go back to it once the picture's last reference is released.
std::shared_ptr<const YakalamaKaresi> kare_yap(std::vector<uint8_t> baytlar, uint32_t genislik,
                                               uint32_t yukseklik, std::shared_ptr<kare::BaytHavuzu> havuz = nullptr);

// FourCC codes, first character in the most significant byte.
constexpr uint32_t fourcc(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) << 24 | uint32_t(uint8_t(b)) << 16 | uint32_t(uint8_t(c)) << 8 | uint8_t(d);
}
constexpr uint32_t kBicim420v = fourcc('4', '2', '0', 'v');  // 0x34323076
constexpr uint32_t kBicimNV12 = fourcc('N', 'V', '1', '2');  // 0x4E563132

// What a reader got from the slot.
struct KareAlimi {
    std::shared_ptr<const YakalamaKaresi> kare;  // none when the slot never got one (or is broken)
    bool kirik = false;                          // the slot's lock is broken: take no picture
};

class KareYuvasi {
public:
    KareYuvasi() = default;
    KareYuvasi(const KareYuvasi&) = delete;
    KareYuvasi& operator=(const KareYuvasi&) = delete;

    // Producer: stores the picture (the newest wins). On a broken lock the picture is dropped and
    // the held one stays. The delivered and zero-copy counts rise after the lock is released, so a
    // reader that sees the new count finds this picture or a newer one. Never blocks for long.
    void kare_koy(std::shared_ptr<const YakalamaKaresi> kare);

    // Reader: clones the newest picture's reference under the lock.
    KareAlimi kareyi_al();

    // Producer counters (besides kare_koy).
    void tekrar_say() { teslim.fetch_add(1); }            // a still source counts its held picture again
    void dusen_say() { dusen.fetch_add(1); }              // a failed read
    void bicim_hatasi_say(uint32_t reddedilen_fourcc);    // wrong format (0: no code recorded)

    // Picture settings in slot form, written by the frame function every frame. True when any of
    // the three words changed (the preview is then drawn again).
    bool goruntu_ayarini_koy(uint8_t cevirme_bayti, uint32_t kirpma_degeri, uint32_t renk_degeri);

    bool kirik() const { return kilit_.kirik(); }
    // Marks the slot's lock broken (a producer that failed while holding it; tests).
    void kir() { kilit_.kir(); }

    // Counters: read with atomic loads, raised with sequentially consistent read-modify-writes.
    std::atomic<uint64_t> teslim{0};             // delivered ("teslim edilen")
    std::atomic<uint64_t> dusen{0};              // dropped ("düşen")
    std::atomic<uint64_t> bicim_hatali{0};       // wrong format ("biçim hatalı")
    std::atomic<uint64_t> son_reddedilen_bicim{0};
    std::atomic<uint64_t> kopyasiz{0};           // zero-copy ("kopyasız")
    std::atomic<uint64_t> kopyalanan{0};         // no producer copies; stays 0
    const uint32_t beklenen_bicim = kBicim420v;

    // Picture settings: crop (left, top, right, bottom bytes from the low end, each <= 40),
    // colour (brightness, contrast, saturation as i8 from the low end), flips (bit 0 horizontal,
    // bit 1 vertical). Whole-word atomics, so a reader never sees a torn set.
    std::atomic<uint32_t> kirpma{0};
    std::atomic<uint32_t> renk{0};
    std::atomic<uint8_t> cevirme{0};

private:
    KirikKilit kilit_;
    std::shared_ptr<const YakalamaKaresi> kare_;
};

}  // namespace yakalama
