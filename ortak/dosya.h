// Every file the program writes goes through here: a temporary file in the same folder, fsync,
// rename, fsync of the folder. A crash leaves either the old file or the new one, never half of one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ortak/sonuc.h"

namespace dosya {

// Whether a replaced file must outlive a crash of the machine (the fsyncs), or only never be seen
// half-written by a reader (the rename alone): a file rewritten every frame for a watcher.
enum class Kalicilik { Kalici, YalnizOkuyucuya };

// Every failure below carries the system's text alone ("No space left on device"): the caller's own
// notice or log line says what failed.

// Replaces `yol` with `icerik` atomically. The new file has mode 0600. On failure the old file is
// untouched.
Sonuc<void, std::string> atomik_yaz(const std::filesystem::path& yol, std::string_view icerik,
                                    Kalicilik kalicilik = Kalicilik::Kalici);

// Moves a file that its reader refused out of the way, as "<name>.bozuk-<unix time>", so that the
// defaults written next do not destroy it. Returns the new path, or the system's text.
Sonuc<std::filesystem::path, std::string> kenara_koy(const std::filesystem::path& yol);

// Reads a whole file. Fails with the system's text.
Sonuc<std::string, std::string> oku(const std::filesystem::path& yol);

// Why a bounded read refused: the caller words it, since only it knows whose file it was.
struct SinirliOkumaHatasi {
    enum class Tur : uint8_t {
        Sistem,        // the system refused the open or the read; `metin` holds its text
        SiradanDegil,  // not a regular file (a folder, a FIFO, a device)
        CokBuyuk,      // more than the bound, by its size or by what the read found
    };
    Tur tur = Tur::Sistem;
    std::string metin;
};

// Reads a file that someone named (a flag, a variable): only a regular file of at most `en_cok`
// bytes, judged before reading, so that a device, a FIFO without a writer or an endless file never
// blocks or fills memory.
Sonuc<std::string, SinirliOkumaHatasi> sinirli_oku(const std::filesystem::path& yol, uint64_t en_cok);

}  // namespace dosya
