// What the file manager tests share: the text a fake xdg-open left, and a wait for every request and
// child of the file manager's layer to end, since both now run off the caller's thread.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ortak/dosya.h"
#include "platform/dosya_yoneticisi.h"

namespace dosya_yoneticisi_bekleme {

inline std::string okunan(const std::filesystem::path& p) {
    auto s = dosya::oku(p);
    return s ? *s : "";
}

// Up to 30 s, so a loaded machine never fails the wait itself.
inline bool hepsi_bitti() {
    for (int i = 0; i < 3000; ++i) {
        if (dosya_yoneticisi::biten_cocuklari_topla() == 0) return true;
        ::usleep(10'000);
    }
    return false;
}

}  // namespace dosya_yoneticisi_bekleme
