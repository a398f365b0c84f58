// Opening a folder, or showing a file in its folder, in the desktop's file manager: the request
// applier uses it for the data, log, recordings, set-ups and templates folders and for a written
// recording or device report. Main thread; calls return at once and never wait for the child.
//
// Linux back end: `xdg-open <folder>` started without a shell; showing a file asks the file manager
// over D-Bus (org.freedesktop.FileManager1.ShowItems) on a thread of its own, and opens the folder
// instead only when the request was refused, so one window opens. Children that have ended are
// reaped on the next call, so none lingers as a zombie for long.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "ortak/sonuc.h"

namespace dosya_yoneticisi {

// What was started: the child's process id, or 0 when the file manager is being asked over D-Bus.
struct BaslatilanSurec {
    pid_t pid = 0;
};

// Every call below fails with the system's text alone when xdg-open (or the request's thread) cannot
// be started: the caller's notice or log line says what could not be opened.

// Opens `klasor` (after `paketli_yol`) in the file manager.
Sonuc<BaslatilanSurec, std::string> klasoru_ac(const std::filesystem::path& klasor);

// Shows `dosya` selected in its folder, or opens the folder when the file manager refuses. Returns
// before the file manager answers; fails only when its thread cannot be started. An xdg-open of the
// folder that cannot be started is logged.
Sonuc<BaslatilanSurec, std::string> dosyayi_klasorde_goster(const std::filesystem::path& dosya);

// Opens a web address in the desktop's browser (`xdg-open <address>`, no shell). Only "http://"
// and "https://" addresses without white space or control characters are handed on; anything else
// is refused here, so no other scheme or an option-like argument ever reaches xdg-open.
Sonuc<BaslatilanSurec, std::string> adresi_ac(std::string_view adres);

// Opens a file with the desktop's program for its kind (`xdg-open <absolute path>`, no shell).
Sonuc<BaslatilanSurec, std::string> dosyayi_ac(const std::filesystem::path& dosya);

// Reaps the children started here that have ended; returns how many are still running, a request
// to show a file that waits for the file manager's answer counted as one.
size_t biten_cocuklari_topla();

}  // namespace dosya_yoneticisi
