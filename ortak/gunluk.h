// The program's log: one UTF-8 line per event in "<log folder>/vavudevi.log", one older copy
// ("vavudevi.1.log") kept once the file would pass 2 MiB. Any thread may write; writing never fails
// the caller (a line that cannot be written is lost). Stream keys, passphrases, passwords in
// addresses and other secrets inside a message are masked before the line is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class GunlukSeviyesi : uint8_t { Bilgi = 0, Uyari = 1, Hata = 2 };

namespace gunluk {

// Appends "<time> <LEVEL> <source>: <message>\n". The folder (0700) and file (0600) are made when
// missing. Nothing happens when there is no log folder.
void yaz(GunlukSeviyesi seviye, std::string_view kaynak, std::string_view mesaj);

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
