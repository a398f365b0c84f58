// What the frame gathers for the screens about sources and the machine: the free space of the
// recordings drive (measured at most every 5 s), the program source's own sound level, the one
// notice about open sources, the ordered notice strip and the window's one-line status. Main
// thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "uygulama/src/arayuz/onay_adimi.h"
#include "yakalama/acik_kaynak.h"

namespace kare {

using Ani = std::chrono::steady_clock::time_point;

// Free bytes the user may write on the drive of the recordings folder under the home folder
// `ev`, measured through its nearest existing parent; none without a home or when that fails.
std::optional<uint64_t> disk_alanini_olc(const char* ev);

// Measures when no measurement was made yet or the last one is 5 whole seconds old (an instant
// after now is not old); the instant is kept whatever the result.
void disk_alanini_yokla(std::optional<uint64_t>& bos, std::optional<Ani>& son, Ani simdi, const char* ev);

// The program source's name and its sound's peak level; none when it is not open or has no sound.
std::optional<std::pair<std::string, float>> program_sesi_olcusu(std::span<const yakalama::AcikKaynak> acik,
                                                                  std::optional<size_t> program);

// The first remote input's notice (phone or SRT), else the first camera another application holds, else the first
// video whose file could not be opened again; none otherwise.
std::optional<std::string> kaynak_notu(std::span<const yakalama::AcikKaynak> acik);

// The present ones of: sources and system, operations, the show file's write failure, the source
// notice, in that order.
std::vector<std::string> bildirim_listesi(const std::optional<std::string>& kaynak_bildirimi,
                                          const std::optional<std::string>& islem_bildirimi,
                                          const std::optional<std::string>& kayit_hatasi,
                                          const std::optional<std::string>& kaynak_notu);

// The window's one-line status: a pending close while something runs ("… — çıkmak için pencereyi
// yeniden kapat"), else a pending record press's warning, else a pending go-live press's warning.
// A pending close with nothing running any more decides too, and leaves no line.
std::optional<std::string> durum_satiri(const BasisDurumu& b);

}  // namespace kare
