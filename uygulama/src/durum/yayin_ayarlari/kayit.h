// The show file between runs: reading it at start-up (a file that exists but gives no document is
// moved aside before anything can overwrite it) and the frame's save step (written only when the
// text changed; a failed write is tried again every frame and shown until one succeeds).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "uygulama/src/durum/yayin_ayarlari/belge.h"

struct YayinYuklemesi {
    std::optional<YayinAyarlari> belge;   // none: start from the defaults
    std::optional<std::string> bildirim;  // for the operator, when a file was refused
    // A refused file that could not be moved aside: the show file is not written this run, so the
    // operator's file survives until someone looks at it.
    bool yazma_kapali = false;
};

YayinYuklemesi yayin_dosyasini_yukle(const std::optional<std::filesystem::path>& veri_klasoru);

// The frame's memory of the show file.
class YayinKaydi {
public:
    // The text the start-up snapshot made: a show nobody changes is never rewritten.
    void baslat(std::string kaydedilen_metin, bool yazma_kapali);

    // Writes `metin` when it differs from the text last written. On failure the notice is set,
    // nothing is logged, and the next frame tries again.
    void kaydet(std::string metin, const std::optional<std::filesystem::path>& veri_klasoru);

    const std::string& kaydedilen_metin() const { return kaydedilen_; }
    // The translated failure notice of the last write; none after a successful one.
    const std::optional<std::string>& hata() const { return hata_; }

private:
    std::string kaydedilen_;
    std::optional<std::string> hata_;
    bool yazma_kapali_ = false;
};
