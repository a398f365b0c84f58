// The live H.264 encoder of one stream encoding on its own worker ("yayin-kodlayici"), fed from the
// tick by a bounded hand-over: the tick only reads the picture back and hands the frame on; the
// encoder's opening, the NV12 conversion and the encoder run here, so a slow encoder drops its own frames (and counts
// them) instead of delaying the tick. Encoded access units come back to the tick, which passes them
// to the senders. The media line owns it; every call but the worker's own comes from one thread at
// a time: the line's, then, once the line has let go of it, the worker that closes it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cikis/sistem/yayin.h"
#include "kare/kodlayici_karesi.h"
#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "ortak/sonuc.h"

namespace hat {

class KodlamaIscisi {
public:
    // Frames handed over and not yet encoded beyond which a new frame is dropped.
    static constexpr size_t kBekleyenSiniri = 15;

    enum class Acilis : uint8_t { Suruyor, Acik, Basarisiz };

    // Starts the worker, which opens the encoder before it takes any frame: the caller does not wait
    // for the opening (tens of milliseconds for 1080p, which the line's other outputs would miss).
    // Fails only when the worker cannot be started. `oncesi` runs on the worker before the opening
    // (the media line's hook for tests).
    static Sonuc<std::unique_ptr<KodlamaIscisi>, std::string> ac(const cikis::GoruntuAyari& ayar,
                                                                 std::function<void()> oncesi = {});
    Acilis acilis() const { return acilis_.load(std::memory_order_acquire); }
    // Once the opening failed: its text as YayinKodlayici::ac gives it.
    std::string acilis_hatasi() const;
    ~KodlamaIscisi();  // encodes what is waiting, then joins
    KodlamaIscisi(const KodlamaIscisi&) = delete;
    KodlamaIscisi& operator=(const KodlamaIscisi&) = delete;

    // Hands a frame over at the encoding's elapsed time (a frame handed over while the encoder
    // opens waits for it; after a failed opening it counts as missed). The frame's pixels must already be on the
    // processor (KodlayiciKaresi::indir on the GPU context's thread). False when it was dropped
    // because the encoder is behind (counted in kacan_kare).
    bool kare_ver(std::shared_ptr<kare::KodlayiciKaresi> kare, uint64_t gecen_ns);
    // Frames that had no picture: this tick's, or ticks the line skipped.
    void kare_kacti(uint64_t sayi = 1) { kacan_.fetch_add(sayi); }
    // The next frame the worker encodes is a key frame (kept until a key frame has come out).
    void anahtar_kare_iste() { anahtar_iste_.store(true); }
    // A new rate for the next frames: true when this encoder takes rates while running (libx264),
    // false for the others and for 0, and then nothing changes.
    bool bit_hizini_degistir(uint32_t bit_hizi);

    // The access units encoded since the last call, in order.
    std::vector<cikis::sistem::yayin::KodlanmisKare> cikti_al();
    // The AVC record once the encoder has given one.
    std::optional<std::vector<uint8_t>> yapilandirma() const;

    // Waits until the opening has ended and every frame handed over so far has been encoded.
    void bosalt();

    uint64_t kodlanan() const { return kodlanan_.load(); }
    // Frames without a picture, refused by the encoder or dropped because it was behind.
    uint64_t kacan_kare() const { return kacan_.load(); }

private:
    struct Is {
        std::shared_ptr<kare::KodlayiciKaresi> kare;
        uint64_t gecen_ns = 0;
    };
    KodlamaIscisi() = default;
    void calis(const cikis::GoruntuAyari& ayar, const std::function<void()>& oncesi, kanal::Alici<Is>& alici);
    void kodlayiciyi_ac(const cikis::GoruntuAyari& ayar);
    void kodla(Is& is);

    std::optional<cikis::sistem::yayin::YayinKodlayici> h264_;  // the worker's alone once it runs
    std::atomic<Acilis> acilis_{Acilis::Suruyor};
    std::atomic<bool> bit_degisir_{false};
    kanal::Gonderici<Is> gonderici_;
    std::atomic<uint32_t> yeni_bit_{0};
    std::atomic<bool> anahtar_iste_{false};
    std::atomic<uint64_t> verilen_{0}, islenen_{0}, kodlanan_{0}, kacan_{0};

    mutable std::mutex kilit_;  // guards what follows, and the wake-up of bosalt()
    std::condition_variable islendi_;
    std::vector<cikis::sistem::yayin::KodlanmisKare> cikti_;
    std::optional<std::vector<uint8_t>> yapilandirma_;
    std::string son_hata_;
    std::string acilis_hatasi_;

    is_parcacigi::IsParcacigi is_;
};

}  // namespace hat
