// The session file "oturum.tsv": a trace of what is live while the program runs (open sources,
// programme and preview, the file being recorded, a running stream). The frame rewrites it when
// that changes and an orderly end deletes it, so a file found at the next start means the last run
// did not end in order. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view OTURUM_DOSYASI = "oturum.tsv";

// What the file says, and what the frame gathers to write it.
struct OturumIzi {
    std::vector<std::string> acik;  // keys of the open sources, in the open-source list's order
    std::optional<std::string> program;
    std::optional<std::string> onizleme;
    std::optional<std::string> kayit;  // path of the file being recorded; "-" when it cannot be written
    bool yayin = false;                // going live is anything but idle

    bool operator==(const OturumIzi&) const = default;
};

// The file's text: "iz" TAB "1", then "acik", "program", "onizleme", "kayit" and "yayin" lines as
// they apply. A source key holding a TAB, LF or CR, or empty, leaves out only its own line; such a
// recording path is written "-", so the trace still says that a recording ran.
std::string oturum_metni(const OturumIzi& iz);

// Reads the file of the last run. None for a missing, unreadable or faulty file, and for one that
// shows nothing that ran (no open source, no recording, no stream).
std::optional<OturumIzi> oturum_izini_oku(const std::filesystem::path& yol);

// Deletes the file in the data folder; nothing without a data folder; failures are ignored.
void oturum_dosyasini_sil(const std::optional<std::filesystem::path>& veri_klasoru);

// The frame's side: the text last written, so the disk is touched only when the trace changes. A
// failed write is tried again on the next frame; every failure is silent.
class OturumDosyasi {
public:
    // Replaces the file with the text; false on failure.
    using Yazici = std::function<bool(const std::filesystem::path& yol, std::string_view metin)>;

    // Writes the file whole, never seen half-written by the next start, and without waiting for
    // the disk: the trace changes at a cut, on the frame's thread, and only tells the next start
    // what was live, so it need not outlive a crash of the machine.
    OturumDosyasi();
    // Writes through `yazici` instead (a test's slow disk).
    explicit OturumDosyasi(Yazici yazici);

    // True when the file was written in this call.
    bool guncelle(const OturumIzi& iz, const std::optional<std::filesystem::path>& veri_klasoru);
    const std::optional<std::string>& kaydedilen_metin() const { return kaydedilen_; }

private:
    Yazici yazici_;
    std::optional<std::string> kaydedilen_;  // none until the first write of the run
};
