// What the operator's side knows about the programme recording (phase, file, last outcome) and
// the small rules around recording files: the recordings folder, the disk-time text and the warning
// before recording. `KayitDurumu` lives on the main thread; the functions keep no state.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "uygulama/src/hat/hat_olaylari.h"
#include "yakalama/kaynak_girdisi.h"

namespace kayit {

using Ani = std::chrono::steady_clock::time_point;

struct Bosta {};
struct Bekliyor {};
struct Kayitta {
    Ani baslangic;
    uint64_t kare = 0;
    uint64_t atilan = 0;
};
struct Bitiriliyor {};
using KayitAsamasi = std::variant<Bosta, Bekliyor, Kayitta, Bitiriliyor>;

struct SonKayit {
    std::filesystem::path yol;
    uint64_t kare = 0;
    uint64_t atilan = 0;
    uint32_t iso = 0;
};

struct KayitDurumu {
    std::optional<std::filesystem::path> dosya;
    std::optional<std::variant<SonKayit, std::string>> son;
    KayitAsamasi asama = Bosta{};

    // Applies one media-line event at `simdi`.
    void olayi_isle(const hat::KayitOlayi& olay, Ani simdi);
};

// One source that a recording with per-source files would write to its own file.
struct IsoKaynagi {
    std::string anahtar;
    size_t indeks = 0;
    std::string ad;
};

// The per-source files of a recording: none unless both the option and the recording flag hold;
// otherwise the chosen indices ascending without repeats, leaving out indices outside the list,
// video files and the replay source ("tekrar:"); a device is named without its VID/PID tail
// unless another source shortens to the same name.
std::vector<IsoKaynagi> iso_kaynaklari(bool iso, bool kayit_suruyor, std::vector<size_t> secilen,
                                       std::span<const yakalama::KaynakGirdisi> liste);

// "disk 12 dk", "disk doluyor", "disk 3 sa 5 dk", "disk 99+ sa".
std::string disk_suresi_metni(uint64_t saniye);

// The recordings folder for the home folder `ev`: the Videos folder when it is known and the
// home folder is `ev`, else `ev`/Videos; then "Vavudevi" (or an existing older "Vesk"). Not created.
std::filesystem::path kayit_klasoru(const std::filesystem::path& ev);

// "PROGRAM'da görüntü kaynağı yok · mikrofon kapalı — yine de kaydetmek için yeniden bas", or none.
std::optional<std::string> kayit_uyarisi(bool program_goruntusu_var, bool mikrofon_acik);

}  // namespace kayit
