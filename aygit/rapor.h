// The device report: what the program sees of the cameras and whether the media line can open
// each, the status lines, and the report file (camera section, status lines and the end of the
// log) that lands on the Desktop. Report texts are Turkish and untranslated; only the notice about
// the written file goes through the translation. Interface thread (or start-up).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "yakalama/sistem/kamera_aygit.h"

// The camera-permission state. Nothing asks for camera permission here: a camera node this user may
// not open is the refusal.
enum KameraIzni : uint8_t {
    IZIN_VERILDI = 0,
    IZIN_SORULMADI = 1,
    IZIN_REDDEDILDI = 2,
    IZIN_KISITLI = 3,
    IZIN_SORULAMADI = 4,
};

// IZIN_REDDEDILDI when a video node of the camera back end is closed to this user, else
// IZIN_VERILDI.
uint8_t kamera_iznini_oku();

// The permission line's text.
const char* izin_metni(uint8_t izin);

// Enumerates the cameras twice and builds the camera section for 1920×1080 '420v'.
std::string kamera_raporunu_yaz();

// "\n== DURUM ==\n\n" and the permission, last-error and privacy lines.
std::string izin_satirlarini_yaz(const std::optional<std::string>& son_hata, uint8_t izin);

namespace rapor {

std::string kamera_bolumu_yaz(const std::vector<yakalama::KaynakGirdisi>& ilk,
                              const std::vector<yakalama::KaynakGirdisi>& ikinci, const aygit::IstenenBicim& istenen);

// The last 60 lines of a log text (trimmed; "  (günlük boş)\n" when nothing is left; invalid
// UTF-8 counts as empty).
std::string gunluk_kuyrugu(std::string_view gunluk);
// The same from "vavudevi.log" in the log folder (a missing folder or file counts as empty).
std::string gunluk_kuyrugunu_oku();

// The file's text: section, status lines, "\n== SON GÜNLÜK ==\n\n", log tail.
std::string dosya_icerigi(std::string_view kamera_bolumu, std::string_view durum, std::string_view kuyruk);

// "cihaz-raporu-<seconds>.txt".
std::string dosya_adi(int64_t saniye);

// The first existing of: the XDG Desktop folder, $HOME/Desktop, the temporary folder.
std::filesystem::path rapor_klasoru();

struct YazmaHatasi {
    std::filesystem::path yol;
    std::string sebep;  // the system's text
};

// Writes the report file (atomically) with the section last built and the status read now.
Sonuc<std::filesystem::path, YazmaHatasi> rapor_dosyasini_yaz(std::string_view kamera_bolumu,
                                                               const std::optional<std::string>& son_hata,
                                                               uint8_t izin);

// "✅ yazıldı: {}" or "❌ yazılamadı: {} — sebep: {e}", translated.
std::string bildirim_metni(const Sonuc<std::filesystem::path, YazmaHatasi>& sonuc);

}  // namespace rapor
