// The operator's keys: the one-byte key code with its names (what the show file stores and the
// interface shows), the reserved keys, and the four re-assignable live actions with their
// re-assignment rules. The window shell maps its toolkit's keys onto `Tus`; the show file, the frame's
// key handling and the shortcuts page read this table. Pure; main thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kisayol {

// One key, by the order of the name table (`tus_adi`). The values are stable: the request record
// and the key set carry them as bytes.
enum class Tus : uint8_t {
    Down, Left, Right, Up, Escape, Tab, Backspace, Enter, Space, Insert, Delete, Home, End, PageUp,
    PageDown, Copy, Cut, Paste, Colon, Comma, Backslash, Slash, Pipe, Questionmark, Exclamationmark,
    OpenBracket, CloseBracket, OpenCurlyBracket, CloseCurlyBracket, Backtick, Minus, Period, Plus,
    Equals, Semicolon, Quote,
    Rakam0, Rakam1, Rakam2, Rakam3, Rakam4, Rakam5, Rakam6, Rakam7, Rakam8, Rakam9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20,
    F21, F22, F23, F24, F25, F26, F27, F28, F29, F30, F31, F32, F33, F34, F35,
    BrowserBack, BrowserForward, BrowserRefresh, BrowserSearch, BrowserHome, BrowserFavorites,
    BrowserStop, MediaPlayPause, MediaTrackNext, MediaTrackPrevious, MediaStop, AudioVolumeMute,
    AudioVolumeDown, AudioVolumeUp, LaunchMail, LaunchApp1, LaunchApp2, ShiftLeft, ShiftRight,
    ControlLeft, ControlRight, AltLeft, AltRight, SuperLeft, SuperRight, IntlBackslash, CapsLock,
    NumLock, ScrollLock, PrintScreen, Pause, Menu, Fn,
};

inline constexpr size_t kTusSayisi = static_cast<size_t>(Tus::Fn) + 1;

// The key's name ("Enter", "PageDown", "5", "K", "F12", ...).
std::string_view tus_adi(Tus t);

// The key with exactly that name; nothing for a name the table does not hold.
std::optional<Tus> tus_adindan(std::string_view ad);

// The digit 0..9 of a digit key; nothing for other keys.
std::optional<uint32_t> rakam_degeri(Tus t);
Tus rakam_tusu(uint32_t rakam);  // 0..9

// The index of a function key (0 for F1 ... 34 for F35); nothing for other keys.
std::optional<uint32_t> f_tusu_sirasi(Tus t);
Tus f_tusu(uint32_t sira);  // 0..34

// Reserved keys are fixed to sources ("1" to "9"), the operator view ("F", with Ctrl) and the
// automation rules ("F1" to "F12"); no re-assignable action may take one. "0" is free.
bool ayrilmis_tus_mu(Tus t);

// The four re-assignable live actions, in this order everywhere (key set, show file, conflicts).
enum class KlavyeEylemi : uint8_t { Kes = 0, Gec = 1, Kucult = 2, Akis = 3 };

inline constexpr size_t kKlavyeEylemiSayisi = 4;

// "kes", "gec", "kucult", "akis"; `klavye_eylemi_coz` reads them back.
std::string_view klavye_eylemi_kelimesi(KlavyeEylemi e);
std::optional<KlavyeEylemi> klavye_eylemi_coz(std::string_view kelime);

// The untranslated label ("KES (anında geçiş)", ...); shown through `ceviri::t`.
std::string_view klavye_eylemi_etiketi(KlavyeEylemi e);

// The key of each action, indexed by `KlavyeEylemi`. Invariant: pairwise different, none reserved.
struct KlavyeKisayollari {
    std::array<Tus, kKlavyeEylemiSayisi> tuslar{Tus::Enter, Tus::Space, Tus::Escape, Tus::PageDown};

    Tus tus(KlavyeEylemi e) const { return tuslar[static_cast<size_t>(e)]; }
    bool operator==(const KlavyeKisayollari&) const = default;
};

// The default key of an action ("Enter", "Space", "Escape", "PageDown").
Tus varsayilan_tus(KlavyeEylemi e);

// True when the four keys are pairwise different and none is reserved (the show-file reader
// refuses a document whose key set is not).
bool klavye_gecerli_mi(const KlavyeKisayollari& k);

// Gives `eylem` the key `tus`. A reserved key or a key another action holds is refused: the set stays
// and the translated message comes back. Giving an action its own key succeeds and changes nothing.
std::optional<std::string> klavye_tusu_ata(KlavyeKisayollari& k, KlavyeEylemi eylem, Tus tus);

void klavye_varsayilana_don(KlavyeKisayollari& k);

// The key a press stands for: the key of KES stands for "Enter", of GEÇ for "Space", of the step back
// for "Escape", of the flow step for "PageDown" (tested in that order). A press of one of those four
// names that no action holds does nothing (nothing comes back); every other key stands for itself.
std::optional<Tus> klavye_tusunu_coz(const KlavyeKisayollari& k, Tus tus);

}  // namespace kisayol
