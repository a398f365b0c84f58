// One open camera: its own "kamera" thread reads the device in its best mode, converts every
// picture to NV12 and puts it into the source's frame slot; it reopens the camera by itself when it
// stops delivering (unplugged, taken by another program). The opener (interface thread or
// self-test) waits at most 10 s for the first answer; dropping the handle stops the thread in
// bounded time even when the driver hangs.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ortak/is_parcacigi.h"
#include "ortak/sonuc.h"
#include "platform/kamera.h"
#include "yakalama/sistem/kamera_aygit.h"
#include "yakalama/kare_yuvasi.h"

namespace yakalama::sistem {

// The device the thread currently reads; the stopping side cuts it off to end a blocked read (only
// the thread closes it).
struct AygitYuvasi {
    std::mutex kilit;
    std::shared_ptr<kamera::Aygit> aygit;

    std::shared_ptr<kamera::Aygit> gor() {
        std::lock_guard k(kilit);
        return aygit;
    }
    std::shared_ptr<kamera::Aygit> al() {
        std::lock_guard k(kilit);
        return std::move(aygit);
    }
    void koy(std::shared_ptr<kamera::Aygit> a) {
        std::lock_guard k(kilit);
        aygit = std::move(a);
    }
};

// The camera's part of the capture handle. Dropping it runs the stop procedure.
class KameraTutamaci {
public:
    KameraTutamaci() = default;
    KameraTutamaci(KameraTutamaci&&) noexcept = default;
    KameraTutamaci& operator=(KameraTutamaci&& o) noexcept;
    ~KameraTutamaci() { durdur(); }

    // Stop: flag, up to 0.6 s for the thread, then cut the device off, up to 2 s more; a thread that
    // still runs goes to the join-later list and releases the device's buffers itself when it
    // ends. Returns in at most about 2.6 s.
    void durdur();

    // Another program holds the camera (raised by a failed read or reopen, lowered by a good read).
    bool kullanimda() const { return kullanimda_ && kullanimda_->load(); }

    std::shared_ptr<std::atomic<bool>> dur_;
    std::shared_ptr<AygitYuvasi> aygit_yuvasi_;
    std::shared_ptr<std::atomic<bool>> kullanimda_;
    std::optional<is_parcacigi::IsParcacigi> is_;
};

struct AcilanKamera {
    std::string ad;
    KameraTutamaci tutamac;
    std::shared_ptr<KareYuvasi> yuva;
    double iddia_edilen_hiz = 0;  // of the chosen mode; 0 when unknown
    uint32_t genislik = 0, yukseklik = 0;
};

// Opens the camera the enumeration found. Error texts are Turkish and untranslated.
Sonuc<AcilanKamera, std::string> kamerayi_ac(const aygit::BulunanKamera& kamera);

// The native mode the capture side takes: 1920×1080 first, then area, then rate, then format rank
// (NV12, YUY2, I420, IYUV, UYVY, RGB3, MJPG, H264); on a full tie the later one. None when nothing
// is convertible.
std::optional<kamera::DogalTur> dogal_turu_sec(const std::vector<kamera::DogalTur>& turler, uint32_t istenen_w,
                                                uint32_t istenen_h);

// "kamera çevrilebilir bir biçim sunmuyor. Sunulan: …" with every native mode, or "(hiç)".
std::string cevrilemez_metni(const std::vector<kamera::DogalTur>& turler);

// The timings of the capture loop (shortened by tests).
struct KameraZamanlari {
    int okuma_bekleme_ms = 100;     // a read waits at most this, so the stop flag is always seen
    int hata_arasi_ms = 20;         // pause after a failed read
    int yeniden_acma_ms = 1000;     // wait before each reopen attempt
    int acma_siniri_ms = 10'000;    // the opener's wait for the first answer
    int durdurma_ilk_ms = 600;      // stop: wait before closing the device
    int durdurma_son_ms = 2000;     // stop: wait after closing it
};
KameraZamanlari& kamera_zamanlari();

}  // namespace yakalama::sistem
