// The source list: everything that can be opened as a picture source (cameras, media-library
// videos, the phone and SRT inputs, the screen, the instant replay), named everywhere by its key
// text. Built and read on the interface thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "yakalama/kaynak_girdisi.h"
#include "yakalama/varlik_adi.h"

namespace yakalama {

inline bool kamera_mi(uint8_t tur) { return tur <= KAYNAK_BILINMEYEN; }

// Translated display name of a kind ("dahili", "HARİCİ", ...).
std::string_view kaynak_turu_adi(uint8_t tur);

// The key text of a source; compared byte for byte.
using KaynakAnahtari = std::string;

inline constexpr std::string_view kAnahtarSrt = "srt:";
inline constexpr std::string_view kAnahtarEkran = "ekran:0";
inline constexpr std::string_view kAnahtarTekrar = "tekrar:";
inline constexpr std::string_view kAnahtarTelefon = "telefon:";
inline constexpr std::string_view kAnahtarVideoOnu = "video:";

enum class AnahtarBicimi : uint8_t { Srt, Ekran, Tekrar, Telefon, Video, Kamera };

// Tells the key forms apart in their fixed order: the four exact keys, then "video:" + file name,
// else a camera link ("srt:x" is a camera).
AnahtarBicimi anahtar_bicimi(std::string_view anahtar);
// The stored file name of a "video:" key (possibly empty); none for other keys.
std::optional<std::string_view> video_anahtari_dosyasi(std::string_view anahtar);
KaynakAnahtari video_anahtari(std::string_view dosya);

// Appends the non-camera entries to a list that already holds the cameras: the library's videos
// (mp4, m4v, mov in any case), then the phone input, the SRT input, the screen and the instant
// replay when each is on.
void ek_kaynaklari_listele(std::vector<KaynakGirdisi>& liste, std::span<const MedyaOgesi> medya, bool tekrar_acik,
                           bool telefon_acik, bool srt_acik, bool ekran_acik);

// Iterator step over the cameras (kinds 0..4) of a list: a copy of the next one from `konum` on,
// moving `konum` past it; none at the end.
std::optional<KaynakGirdisi> kamera_girdileri_sonraki(std::span<const KaynakGirdisi> liste, size_t& konum);

// "USB Video Device VID:046D PID:085E" → "USB Video Device"; anything that does not end in a
// hexadecimal VID/PID tail comes back unchanged.
std::string aygit_adini_sadelestir(std::string_view ad);

// The list index and key of a media item's video source; none when the id is unknown, the item is
// not a video, or the list has no entry with that key.
struct MedyaKaynagi {
    size_t indeks;
    KaynakAnahtari anahtar;
};
std::optional<MedyaKaynagi> medya_kaynagini_bul(std::span<const KaynakGirdisi> liste, std::span<const MedyaOgesi> medya,
                                                uint32_t kimlik);

// One choice for per-source (ISO) recordings.
struct CanliKaynakSecenegi {
    KaynakAnahtari anahtar;
    size_t indeks;
    std::string ad;
};
// Iterator step over a sequence of list indices: skips indices past the list, videos and the
// instant replay; names are shortened unless two entries of the whole list shorten alike.
std::optional<CanliKaynakSecenegi> canli_kaynak_secenegi_sonraki(std::span<const size_t> indeksler, size_t& konum,
                                                                 std::span<const KaynakGirdisi> liste);

}  // namespace yakalama
