// The program's log: one UTF-8 line per event in "<log folder>/vavudevi.log", one older copy
// ("vavudevi.1.log") kept once the file would pass 2 MiB. Any thread may write; writing never fails
// the caller (a line that cannot be written is lost). Stream keys, passphrases, passwords in
// addresses and other secrets inside a message are masked before the line is written.
//
// With two files of 2 MiB, one failing part (a damaged video's decoder errors, an encoder refusing
// every frame) would push the show's own history out within the hour. So each place in the code
// that writes is a source with its own pace: of its lines within 5 s the first 10 are written and
// the rest only counted, and once those 5 s are over one line says how many were left out and over
// how long (at the latest when the program ends). A quiet source never loses a line, and a burst
// keeps its beginning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class GunlukSeviyesi : uint8_t { Bilgi = 0, Uyari = 1, Hata = 2 };

namespace gunluk {

// A place in the code, taken where `burasi()` is a default argument: at the caller. Not
// std::source_location, which libstdc++ builds on a builtin that clang 14 (the fuzz tree's
// compiler) lacks.
struct Yer {
    const char* dosya;
    uint32_t satir;
};
constexpr Yer burasi(const char* dosya = __builtin_FILE(), uint32_t satir = __builtin_LINE()) { return {dosya, satir}; }

// Appends "<time> <LEVEL> <source>: <message>\n". The folder (0700) and file (0600) are made when
// missing. Nothing happens when there is no log folder. `yer` names the writing source: a helper
// that writes for its callers passes on its caller's place.
void yaz(GunlukSeviyesi seviye, std::string_view kaynak, std::string_view mesaj, Yer yer = burasi());

// A source's pace: at most this many lines within each span, the rest counted.
inline constexpr uint32_t kKaynakSatirSiniri = 10;
inline constexpr int64_t kKaynakSuresiNs = 5'000'000'000;

// Writes the count of every source that has lines counted and not yet accounted for, each as the
// line its span would have ended with, at once: called as the program ends (on every orderly way
// out), where no later line would bring them. The log goes on working after it.
void bekleyenleri_yaz();

// The log folder: "Logs" in the product folder ("Vavudevi", or an existing older "Vesk") under the
// local base ($XDG_STATE_HOME or ~/.local/state). None without either. Not created here.
std::optional<std::filesystem::path> klasor();

// A local calendar time.
struct YerelZaman {
    uint32_t yil, ay, gun, saat, dakika, saniye;
};

// Seconds since 1970-01-01 UTC to the local calendar; none when out of range or not convertible.
std::optional<YerelZaman> yerel_zaman(int64_t saniye);

// The message as it reaches the file: line breaks become " | ", secrets become "•••".
std::string maskele(std::string_view mesaj);

// For the crash hooks, which may run inside a signal handler: the full path of "vavudevi.log" as the
// last write (or `hazirla`) found it, or nullptr when there is none. The text stays valid for the
// life of the process; reading it takes no lock and allocates nothing.
const char* dosya_yolu();

// Finds the log file's path now, so that `dosya_yolu` has it before the first line is written.
void hazirla();

}  // namespace gunluk
