// The first steps of the program on its main thread: hardening the process, holding the run lock,
// recognising the card-trial child, and the texts of the start lines (version, kind of install,
// hardening outcome).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "uygulama/src/arayuz/kurulu_surum.h"

// The outcome of each hardening step, shown in the hardening line.
struct SurecKorumasi {
    bool dll_arama = false;         // LD_PRELOAD, LD_AUDIT and LD_LIBRARY_PATH cleared
    bool uzanti_noktalari = false;  // no new privileges for this process and its children
    bool imaj_yukleme = false;      // own image is PIE, RELRO, BIND_NOW, without RPATH/RUNPATH
};

// Runs the three hardening steps in order. Must run before any thread or child starts.
SurecKorumasi sureci_koru();

// Checks the program's own loaded image (the first object dl_iterate_phdr reports).
bool kendi_imaji_guvenli();

// The run lock: a shared flock on "$XDG_RUNTIME_DIR/com.dembrou.vavudevi.calisiyor", held until the
// process ends, so that a remover's exclusive lock fails while any instance runs. None when there is
// no runtime folder or the file cannot be opened or locked.
std::optional<int> kurulum_kilidi_al();

// The card-trial child's command line: exactly "--kart-yokla" and two unsigned 64-bit numbers
// (digits after an optional "+"). Gives (card, first encoder index).
std::optional<std::pair<uint64_t, uint64_t>> kart_yokla_argumanlari(const std::vector<std::string>& argumanlar);


// "açıldı · …": the installed version, or "geliştirme derlemesi".
std::string acilis_satiri(const std::optional<std::pair<std::string, std::string>>& surum);
// "kurulum: … · ikili: …": the kind of install (the Flatpak it runs in, else a build from source)
// and the compiled-in version ("Vavudevi 1.0.1.0", or "sürüm bilgisi yok" when it is not four
// numbers).
std::string kurulum_satiri(const std::optional<std::string>& paket_adi, std::string_view ikili_surum);
// "süreç koruması: …": each hardening step by the name a Linux user knows it by, done or not.
std::string koruma_satiri(const SurecKorumasi& k);

// The run-lock warning.
inline constexpr std::string_view KILIT_UYARISI = "kurulum kilidi açılamadı: kaldırma, uygulamanın açık olduğunu göremez";
