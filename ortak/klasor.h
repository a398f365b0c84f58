// The per-user folders of the program: the data folder (show file, destinations, card files,
// templates, set-ups, assets), the local folder under which the log lives, and the Desktop and
// Videos folders. Nothing is cached: every call reads the environment and the file system, so a
// folder made by one call is seen by the next. Safe from any thread.
//
// Linux mapping: the roaming application-data base is $XDG_DATA_HOME, the local one $XDG_STATE_HOME,
// each only when absolute, else ~/.local/share and ~/.local/state; without HOME there is none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ortak/sonuc.h"

namespace klasorler {

inline constexpr std::string_view URUN_ADI = "Vavudevi";
inline constexpr std::string_view ESKI_URUN_ADI = "Vesk";

// The roaming base ("APPDATA"): $XDG_DATA_HOME, or ~/.local/share.
std::optional<std::filesystem::path> uygulama_verisi_tabani();
// The local base ("LOCALAPPDATA"): $XDG_STATE_HOME, or ~/.local/state.
std::optional<std::filesystem::path> yerel_veri_tabani();

// <base>/<urun>, unless that does not exist and <base>/<eski> is a directory (or a link to one).
std::filesystem::path urun_klasoru_sec(const std::filesystem::path& taban, std::string_view urun,
                                       std::string_view eski);

// The data folder: the product folder under the roaming base. Not created here.
std::optional<std::filesystem::path> uygulama_klasoru();

// Makes the data folder and its missing parents; the folder itself is left readable by its owner
// only (it holds ingest codes). Fails with the system's text.
Sonuc<void, std::string> veri_klasorunu_hazirla(const std::filesystem::path& klasor);

enum class BilinenKlasor { Masaustu, Videolar };

// From user-dirs.dirs ($XDG_CONFIG_HOME or ~/.config), else ~/Desktop and ~/Videos. None without HOME.
std::optional<std::filesystem::path> bilinen_klasor(BilinenKlasor hangisi);

// Where a packaged install really keeps a path. Linux installs are never redirected: the identity.
std::filesystem::path paketli_yol(const std::filesystem::path& yol);

// A saved layout's name: white space runs become one blank, ends trimmed, control characters
// dropped, at most 24 characters.
std::string duzen_adini_temizle(std::string_view ad);

}  // namespace klasorler
