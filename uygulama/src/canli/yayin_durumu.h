// What the operator's side knows about the stream: the phase, since when it is live, the sending
// rate, each destination's row, the last problem and the last stream's summary; the media line's
// stream events applied to it, and the status text of the live view. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "uygulama/src/hat/hat_olaylari.h"

namespace yayin {

using Ani = std::chrono::steady_clock::time_point;

struct Bosta {};
struct Baglaniyor {};
struct Yayinda {
    std::optional<uint32_t> bit_hizi;        // the whole stream, bit/s
    std::optional<uint32_t> yeniden_deneme;  // highest attempt while no destination is connected
    Ani baslangic;
    std::optional<Ani> son_olcum;
    uint64_t son_bayt = 0;
    uint64_t kare = 0;
    uint64_t atilan = 0;
};
struct Kapaniyor {};
using YayinAsamasi = std::variant<Bosta, Baglaniyor, Yayinda, Kapaniyor>;

struct HedefSatiri {
    std::string ad;
    hat::BaglantiDurumu durum{hat::BaglantiDurumu::Baglaniyor{}};
    std::optional<uint32_t> bit_hizi;
    std::optional<Ani> son_olcum;
    uint64_t son_bayt = 0;
    uint64_t atilan = 0;
    uint8_t kuyruk = 0;
    uint32_t kimlik = 0;
};

struct YayinDurumu {
    std::vector<HedefSatiri> hedefler;
    std::optional<std::string> ozet;
    std::optional<std::string> mesaj;
    YayinAsamasi asama = Bosta{};
    std::optional<Ani> ozet_baslangici;
    std::optional<std::pair<uint32_t, uint32_t>> uyarlama;  // (bit, tavan) of picture group 0
    bool hedef_dustu = false;

    // Idle only: connecting, the last stream's rows, message and summary cleared; true. Else false.
    bool baglanmaya_basla();
    // Replaces the rows (any phase) with one `Baglaniyor` row per (id, name).
    void hedefleri_kur(const std::vector<std::pair<uint32_t, std::string>>& hedefler);
    // Idle only: the message of a go-live refused before anything started.
    void hata_yaz(std::string metin);
};

// Applies one media-line event at `simdi`.
void olayi_isle(YayinDurumu& d, const hat::YayinOlayi& olay, Ani simdi);

// The stream failed or the line went away: idle with the text as the message.
void hata_isle(YayinDurumu& d, std::string metin);

// "Bağlanıyor…", "Yayın kapatılıyor…", the live time ("05:07", "1:05:07"); none when idle.
std::optional<std::string> durum_yazisi(const YayinDurumu& d, Ani simdi);

// Whole seconds from `once` to `simdi` (0 when not later) as mm:ss, or h:mm:ss from an hour on.
std::string sure_metni(Ani once, Ani simdi);

// The destination state as the streaming self-test prints it: Bagli, YenidenBaglaniyor(3),
// YenidenBaglaniyor(2, "…") with the reason of a refusal tried again, Dustu("…"); reasons quoted
// and escaped.
std::string baglanti_metni(const hat::BaglantiDurumu& d);

}  // namespace yayin
