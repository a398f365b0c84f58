// Importing a dropped video into the media library without stalling the window: a worker thread
// ("video-aktarim") checks the extension, trial-opens the file with the player, checks its size
// from the metadata (at most 4 GiB) and copies it into the assets folder, then sends back one
// result. The frame loop starts it, polls it once per frame and then adds the library item itself
// (deleting the copy when the item cannot be added).
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ortak/is_parcacigi.h"
#include "ortak/sonuc.h"
#include "yakalama/varlik.h"

namespace yakalama {

struct AktarilanVideo {
    std::string gorunen_ad;  // the dropped file's stem; empty when it has none or is not valid UTF-8
    std::string dosya_adi;   // "medya-<n>.mp4" or "medya-<n>.mov" in the assets folder
    uint32_t numara = 0;     // its <n>
};

// Why an import failed: a library error by its variant, or the player's text when the trial
// open failed.
struct VideoAktarimHatasi {
    std::optional<MedyaEklemeHatasi> medya;
    std::string acilamadi;
};

// The translated notice: the library error's message, or "Video eklenemedi — {e}.".
std::string video_aktarim_hatasi_metni(const VideoAktarimHatasi& h);

using VideoAktarimSonucu = Sonuc<AktarilanVideo, VideoAktarimHatasi>;

// The import's steps on the calling thread: the stored name is "medya-" and the first number above
// `kimlik_sayaci` that no asset bears (`medya_numarasi_sec`).
// A set `dur` flag ends the copy early (its temporary file removed).
VideoAktarimSonucu videoyu_aktar(const std::filesystem::path& kaynak, uint32_t kimlik_sayaci,
                                 const std::atomic<bool>& dur);

// A running import. Dropping it sets the stop flag; a worker that is still busy is handed to the
// join-later list, so the frame loop never waits for a copy.
class VideoAktarimi {
public:
    // Starts the worker; an error text when the system gives no thread.
    static Sonuc<std::unique_ptr<VideoAktarimi>, std::string> baslat(std::filesystem::path kaynak,
                                                                      uint32_t kimlik_sayaci);
    ~VideoAktarimi();

    // The result once the worker has sent it (exactly once); none while it works.
    std::optional<VideoAktarimSonucu> yokla();

private:
    VideoAktarimi() = default;
    // Shared with the worker: its one result, and whether the owner has gone (then a finished copy
    // is deleted, since no library item will ever name it).
    struct Ortak {
        std::atomic<bool> dur{false};
        std::mutex kilit;
        std::optional<VideoAktarimSonucu> sonuc;
        bool sahip_gitti = false;
    };
    std::shared_ptr<Ortak> ortak_;
    bool alindi_ = false;
    is_parcacigi::IsParcacigi is_;
};

}  // namespace yakalama
