// The video file source: a "video" thread decodes one file or a play list with FFmpeg, puts each
// picture into the frame slot when it falls due and hands the sound 250 ms early to the source's
// sound buffer, so pictures and sound stay in step. Media-library videos, the instant replay and the
// trial open of a dropped video all play through it. Controlled only by its stop flag.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ortak/is_parcacigi.h"
#include "ortak/sonuc.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/kare_yuvasi.h"
#include "yakalama/ses_tamponu.h"

namespace yakalama::video {

// One entry of a play list; the number belongs to the replay preparation (the player only carries it).
struct OynatmaParcasi {
    std::string yol;
    uint64_t deger = 0;
};

// Written by the "video" thread, read by the interface.
struct OynaticiDurumu {
    std::atomic<uint64_t> konum_ms{0};  // media time of the last picture from the file's first item
    std::atomic<uint64_t> teslim{0};    // pictures put into the slot
    std::atomic<uint8_t> bitti{0};      // the list ran out (no loop) or the next file failed
    // Why the next file failed; written once by the player before `bitti`, read only after it.
    std::string acilamadi;
};

// A running player. Releasing it sets the stop flag and joins the thread (it sees the flag within
// about 20 ms; a demuxer waiting on input is interrupted).
class VideoOynatici : public Yakalayici {
public:
    ~VideoOynatici() override;
    std::shared_ptr<SesTamponu> ses_tamponu() const override { return ses_var ? ses : nullptr; }
    bool video_bitti() const override { return durum->bitti.load() != 0; }
    std::optional<std::string> video_hatasi() const override {
        if (durum->bitti.load() == 0 || durum->acilamadi.empty()) return std::nullopt;
        return durum->acilamadi;
    }

    int64_t sure_us = 0;  // the container's duration, 0 when unknown
    std::shared_ptr<KareYuvasi> yuva;
    std::shared_ptr<OynaticiDurumu> durum;
    std::shared_ptr<SesTamponu> ses;
    std::shared_ptr<std::atomic<bool>> dur;
    uint32_t genislik = 0, yukseklik = 0;
    double kare_hizi = 30;
    bool ses_var = false;  // the first file has usable sound and the speed is 1.0
    is_parcacigi::IsParcacigi is;
};

// Starts a player over the list and waits for its first file (at most `bekleme`). Errors are
// "video açılamadı: {}" with "oynatılacak parça yok", the file's own text, "oynatıcı başlamadı" or
// "oynatıcı 10 sn'de başlamadı" (then the thread is stopped and joined later).
Sonuc<std::unique_ptr<VideoOynatici>, std::string> oynaticiyi_baslat(std::vector<OynatmaParcasi> liste, bool dongu,
                                                                     float hiz,
                                                                     std::chrono::milliseconds bekleme = std::chrono::seconds(10));

// One file at speed 1.0.
Sonuc<std::unique_ptr<VideoOynatici>, std::string> dosyayi_oynat(const std::string& yol, bool dongu);

struct AcilanVideo {
    std::string ad;  // the file's stem, "Video" when it has none; "Anlık tekrar" for the replay
    std::unique_ptr<VideoOynatici> oynatici;
    std::shared_ptr<KareYuvasi> yuva;
    uint32_t genislik = 0, yukseklik = 0;
    double kare_hizi = 30;
};

Sonuc<AcilanVideo, std::string> videoyu_ac(const std::string& yol, bool dongu);
Sonuc<AcilanVideo, std::string> tekrar_kaynagini_ac(std::vector<OynatmaParcasi> liste, float hiz);

}  // namespace yakalama::video
