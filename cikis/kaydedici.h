// One MP4 recording (the programme, a per-source recording or a replay segment): H.264 from the
// programme frames' NV12 and, optionally, AAC from 48 kHz stereo float blocks. The encoder and the
// muxer run on the recording's own worker thread ("kayit-yazici"), fed by a queue, so a tick only
// reads the picture back and enqueues (the worker converts it to NV12); more than 15 frames waiting makes new frames skip. The recorder is used
// by one thread at a time; its sound handle (KayitSesi) may write from another.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "cikis/turler.h"
#include "kare/kodlayici_karesi.h"

namespace cikis {

// ---- Timing rules, kept apart so they can be checked on their own ----

// Frames are written one behind: each when the next arrives, with the real gap as its duration.
struct YazilacakKare {
    kare::Nv12Tamponu veri;
    // Read back but not yet converted: the worker takes its NV12 (and shares it with the frame's
    // other users) instead of the tick. Only when `veri` is empty.
    std::shared_ptr<kare::KodlayiciKaresi> cevrilecek;
    int64_t zaman = 0;  // µs since the recording's start
    int64_t sure = 0;   // µs, at least 1
};

class KareSirasi {
public:
    // The time of a frame: elapsed time in µs, raised to the last time + 1 when not later.
    int64_t zaman(uint64_t saniye, uint32_t nanosaniye) const;
    // Takes a frame at time t (from zaman()); hands back the one pending before it, if any.
    std::optional<YazilacakKare> kabul(kare::Nv12Tamponu veri, int64_t t,
                                       std::shared_ptr<kare::KodlayiciKaresi> cevrilecek = nullptr);
    // The pending frame at the finish, lasting one frame period.
    std::optional<YazilacakKare> son(uint32_t fps);
    // Whether any frame was ever taken.
    bool kare_alindi() const { return son_var_; }

private:
    bool son_var_ = false;
    int64_t son_ = 0;
    std::optional<YazilacakKare> bekleyen_;
};

// The encoder is behind: more than 15 frames handed over and not yet encoded.
inline bool kodlayici_geride(uint64_t alinan, uint64_t kodlanan) { return alinan > kodlanan && alinan - kodlanan > 15; }

// Where a sound block lands, in samples (1/48,000) since the start: never before the end of the
// block before it (`son`, moved past this one), a block begun before the start lands at 0, and
// one that ends before the start is dropped (nothing). A block after `son` leaves a gap that the
// writer fills with silence.
std::optional<int64_t> ses_yeri(int64_t& son, int64_t yakalama_us, int64_t baslangic_us, int64_t kare_sayisi);

// ---- The recorder ----

struct KayitOrtak;  // shared by the recorder, its sound handles and its worker

// The sound handle of a recording; copies share everything. After the finish it writes nothing.
class KayitSesi {
public:
    // Interleaved stereo 48 kHz samples captured at `yakalama_us` (the shared µs clock).
    void yaz(const float* ornekler, size_t sayi, uint64_t yakalama_us) const;

private:
    friend class Kaydedici;
    std::shared_ptr<KayitOrtak> ortak_;
};

class Kaydedici {
public:
    // "aynı adlı dosya zaten var" (anything at the path, a dangling link too: it stays untouched);
    // "bu kayıt ayarı bu makinede desteklenmiyor" for sizes below 2 or odd; a fragmented MP4 is
    // tried first, then a plain one; a failed open leaves no file. A writer thread the system refuses
    // fails it with the system's text.
    static Sonuc<std::unique_ptr<Kaydedici>, std::string> ac(const std::filesystem::path& yol,
                                                             const GoruntuAyari& ayar, bool sesli);
    // Released without bitir or iptal_et (its owner went away, a thread that failed among them): the
    // file stays as far as it was written, closed as a finish closes it so that it plays; nothing is
    // reported. One that never took a frame holds nothing and is abandoned, as its owner's own ending
    // would have abandoned it.
    ~Kaydedici();

    // Takes the frame at the elapsed time. True: skipped (no picture, or the encoder is behind).
    // An error of an earlier frame on the worker comes back here once. A worker that failed gives its
    // text here once, then "kayıt kapandı": no frame is taken after it.
    Sonuc<bool, std::string> kare_yaz(kare::KodlayiciKaresi& kare, uint64_t saniye, uint32_t nanosaniye);

    // Writes the last frame, drains the encoders and writes the trailer even when a frame failed;
    // returns the first error. Logs how many sound blocks were lost, if any. A worker that failed
    // ("kayıt kapatılamadı (…)" with what stopped it) has closed the file as far as it got; that text
    // is the result.
    Sonuc<void, std::string> bitir();
    // Stops without finishing and deletes the file.
    void iptal_et();

    int64_t baslangic_us() const { return baslangic_us_; }
    // Moves the recording's start (the moment of picture time 0 on the shared µs clock, stamped when
    // it opened) to `us`: a recorder opened ahead of its first frame places sound from that frame's
    // moment. Sound written before the move keeps its place.
    void baslangici_koy(int64_t us);
    std::optional<KayitSesi> ses() const;
    const std::filesystem::path& yol() const { return yol_; }
    bool donanimla() const { return donanim_; }
    uint64_t yazilan_kare() const;
    uint64_t atlanan_kare() const { return atlanan_; }

private:
    Kaydedici() = default;
    void kapat(bool bitirerek);

    std::filesystem::path yol_;
    GoruntuAyari ayar_;
    int64_t baslangic_us_ = 0;
    bool sesli_ = false;
    bool donanim_ = false;
    bool kapandi_ = false;
    KareSirasi sira_;
    uint64_t atlanan_ = 0;
    std::shared_ptr<KayitOrtak> ortak_;
};

}  // namespace cikis
