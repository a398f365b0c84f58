// The screen source: one whole monitor or one window of another program, captured on the thread
// "ekran" at 30 pictures per second, fitted into 1920×1080 NV12 and put into the source's frame
// slot. This file holds the parts that do not talk to the display server: targets and labels, the
// output size, the pointer drawing, the hand-off to the slot, the pacing and the start contract.
// The X11 side is in yakalama/sistem/ekran_x11.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "ortak/sonuc.h"
#include "yakalama/kare_yuvasi.h"

namespace ekran {

// What the screen source shows. Kind 0: the screen at position `deger` of `cikislari_listele`;
// kind 1: the window whose id is `deger`; kind 2 (nothing chosen): the screen at position 0.
struct EkranHedefi {
    uint32_t tur = 2;
    uint32_t deger = 0;
    bool operator==(const EkranHedefi&) const = default;
};

// One choice of the capture picker.
struct EkranSecenegi {
    EkranHedefi hedef;
    std::string etiket;
    bool operator==(const EkranSecenegi&) const = default;
};

// One monitor: its rectangle on the root window.
struct EkranCiktisi {
    int32_t x = 0, y = 0;
    uint32_t genislik = 0, yukseklik = 0;
    bool birincil = false;
    bool operator==(const EkranCiktisi&) const = default;
};

// The list order: the primary monitor first, else the one at (0, 0); the others keep their order.
void cikislari_sirala(std::vector<EkranCiktisi>& cikislar);

// "Ekran {n} — {w}×{h}", with " (ana)" for position 0. Not translated.
std::string ekran_etiketi(size_t konum, const EkranCiktisi& c);

// "{program} — {title}", or the program alone when the title is empty or the same; cut to 59
// characters and "…" when longer than 60. Not translated.
std::string pencere_etiketi(std::string_view program, std::string_view baslik);

// The output size of a picture of w×h: fitted into 1920×1080 keeping the aspect ratio (scaled up as
// well), each side rounded down to even and at least 2. Not finite or not above 0: 1920×1080.
std::pair<uint64_t, uint64_t> hedef_boyut(double w, double h);

// The last pointer shape: type 1 monochrome (AND then XOR mask, one bit per pixel), 2 colour
// (straight-alpha BGRA), 4 masked colour.
struct ImlecSekli {
    std::vector<uint8_t> baytlar;
    uint64_t genislik = 0;
    uint64_t yukseklik = 0;
    uint64_t adim = 0;
    uint32_t tur = 0;
};

// Draws the shape with its top-left corner at (x, y) into a BGRA picture in place; what falls
// outside the picture is skipped, the picture's alpha byte is never changed.
void imleci_ciz(uint8_t* resim, size_t uzunluk, uint32_t genislik, uint32_t yukseklik, size_t adim,
                const ImlecSekli& sekil, int32_t x, int32_t y);

// Converts a BGRA/BGRX picture to NV12 of the output size and puts it into the slot; a picture that
// cannot be converted is dropped without a count.
void kare_ver(yakalama::KareYuvasi& yuva, const uint8_t* resim, size_t uzunluk, uint32_t genislik,
              uint32_t yukseklik, size_t adim, uint64_t cikis_genislik, uint64_t cikis_yuksekligi);

// The 30-per-second pace of the capture loops, and the repeat count of a cycle without a new
// picture (a still screen keeps counting as flowing).
class Tempo {
public:
    static constexpr int64_t kDonemNs = 33'333'000;
    Tempo();
    // Ends a cycle: counts a repeat when nothing new came and the slot holds a picture, then sleeps
    // until the next deadline (a late cycle resets the deadline instead of catching up).
    void dongu_sonu(yakalama::KareYuvasi& yuva, bool yeni_kare);

private:
    int64_t hedef_ns_;
};

// Counts the held picture again, unless the slot is empty or broken.
void tekrar_say(yakalama::KareYuvasi& yuva);

// The window's client area inside a captured image (the window's pixmap including its border):
// offset (kenar, kenar), size at most the client size, each side rounded down to even. None when
// nothing is left.
struct Kirpma {
    uint32_t x = 0, y = 0, genislik = 0, yukseklik = 0;
};
std::optional<Kirpma> pencere_kirpmasi(uint32_t resim_genislik, uint32_t resim_yuksekligi, uint32_t kenar,
                                       int64_t istemci_genislik, int64_t istemci_yuksekligi);

// The thread's one start message: the output size, or why capture could not start.
struct BaslangicBoyutu {
    uint32_t genislik = 0, yukseklik = 0;
};
using BaslangicMesaji = std::variant<BaslangicBoyutu, std::string>;

// The running thread "ekran"; stopping it sets its flag and joins it.
class EkranAkisi {
public:
    EkranAkisi() = default;
    EkranAkisi(EkranAkisi&&) = default;
    EkranAkisi& operator=(EkranAkisi&&);
    ~EkranAkisi();
    uint32_t genislik() const { return genislik_; }
    uint32_t yukseklik() const { return yukseklik_; }
    void durdur();
    bool bitti() const { return is_.bitti(); }

private:
    friend Sonuc<EkranAkisi, std::string> ekrani_ac(EkranHedefi, std::shared_ptr<yakalama::KareYuvasi>);
    std::shared_ptr<std::atomic<bool>> dur_;
    is_parcacigi::IsParcacigi is_;
    uint32_t genislik_ = 0, yukseklik_ = 0;
};

// Starts "ekran" for the target and waits at most 5 s for its start message. On an error text the
// thread has ended; on a time-out its stop flag is set and it is left to the join-later list, and
// the text is "ekran yakalaması 5 sn'de başlamadı". A thread the system refuses gives the system's
// text.
Sonuc<EkranAkisi, std::string> ekrani_ac(EkranHedefi hedef, std::shared_ptr<yakalama::KareYuvasi> yuva);

// The body of "ekran": the screen path for kinds 0 and 2, the window path for kind 1.
void ekran_govdesi(EkranHedefi hedef, std::shared_ptr<yakalama::KareYuvasi> yuva,
                   std::shared_ptr<std::atomic<bool>> dur, kanal::Gonderici<BaslangicMesaji> gonderici);

// Why a listing has no list: the display could not be asked.
struct EkranListesiHatasi {
    std::string metin;
};

// One listing's answer: the screens, then the windows of other programs; or why there is none.
using EkranListesi = std::variant<std::vector<EkranSecenegi>, EkranListesiHatasi>;

// The body of "ekran-listesi": sends one answer.
void ekran_listesi_govdesi(kanal::Gonderici<EkranListesi> gonderici);

// The listing's failure text when no display server answers.
inline constexpr std::string_view EKRAN_SUNUCUSU_YOK = "X sunucusuna bağlanılamadı (DISPLAY)";

// The texts the start message may carry.
inline constexpr std::string_view EKRAN_BAGLI_DEGIL = "seçilen ekran bağlı değil — seçiciden yeniden seç";
inline constexpr std::string_view PENCERE_YOK = "seçilen pencere artık yok (kapanmış olabilir) — seçiciden yeniden seç";

}  // namespace ekran
