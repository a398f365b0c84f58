// An open source as the application state keeps it: its capture handle, frame slot and the
// measurements that the frame function takes from the slot every frame. Interface thread only;
// the capture thread shares just the slot and its own handle's insides.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "yakalama/kare_yuvasi.h"
#include "yakalama/ses_tamponu.h"

namespace yakalama {

// The capture behind an open source (camera, phone input, SRT input, screen, video player).
// Dropping it stops the capture; each kind derives from this.
struct Yakalayici {
    virtual ~Yakalayici() = default;
    // The source's sound buffer while it carries sound now (an SRT input that has decoded sound, a
    // video player with its sound flag set); none for every other kind.
    virtual std::shared_ptr<SesTamponu> ses_tamponu() const { return nullptr; }
    // A video player whose play list ran out.
    virtual bool video_bitti() const { return false; }
    // A video player that ended because its next file (the same one again, when looping) could
    // not be opened: the opening's text; none otherwise.
    virtual std::optional<std::string> video_hatasi() const { return std::nullopt; }
    // A remote input's notice (the phone's, the SRT input's) as its thread set it; none for other
    // kinds, and while the notice's lock is broken.
    virtual std::optional<std::string> giris_notu() const { return std::nullopt; }
    // A camera that another application holds.
    virtual bool kamera_baskasinda() const { return false; }
};

// The reusable GPU preview state of a source on the interface device; the preview side derives
// from it. It outlives its source in a pool and is taken by the next source that opens.
struct KaynakDokusu {
    virtual ~KaynakDokusu() = default;
};

// The parts of closed sources, most recently kept last; the next source to open takes the last.
using KapaliKaynakDokulari = std::vector<std::unique_ptr<KaynakDokusu>>;

// The texture under which the latest preview is registered with the interface, and its size.
struct OnizlemeGorseli {
    uint64_t doku = 0;
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
};

// At most 30 monotonic arrival stamps, oldest first.
class VarisHalkasi {
public:
    static constexpr size_t kSinir = 30;
    void ekle(Ani an);
    void temizle() { n_ = 0; bas_ = 0; }
    size_t boyut() const { return n_; }
    bool bos() const { return n_ == 0; }
    Ani en_eski() const { return d_[bas_]; }
    Ani en_yeni() const { return d_[(bas_ + n_ - 1) % kSinir]; }

private:
    Ani d_[kSinir]{};
    size_t bas_ = 0, n_ = 0;
};

struct AcikKaynak {
    std::optional<OnizlemeGorseli> onizleme;
    std::unique_ptr<KaynakDokusu> gpu_parcasi;
    std::string ad;
    std::unique_ptr<Yakalayici> yakalayici;
    std::shared_ptr<KareYuvasi> yuva;
    double iddia_edilen_hiz = 0;  // pictures per second the source says it delivers
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
    VarisHalkasi varislar;
    std::optional<std::string> not_metni;
    uint8_t siyah_seviyesi = 0;  // 0 not measured, 1 normal, 2 dark, 3 uniform
    uint8_t en_parlak = 0;
    double ortalama_luma = 0;
    size_t liste_indeksi = 0;
    uint64_t son_gorulen_teslim = 0;  // all bits one forces the preview to be drawn again
    bool dongu = false;               // videos: whether the player loops
};

}  // namespace yakalama
