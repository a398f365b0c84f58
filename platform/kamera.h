// Cameras as the system offers them: the thin layer over V4L2 that the camera enumeration and the
// "kamera" capture thread use. One back end object answers for the whole process; tests put a fake
// one in its place (`arka_ucu_koy`), so no code above this layer ever touches a device itself.
//
// Contract:
//  - `dugumler`, `sorgula`, `kalici_anahtar` and `ac` may run on any thread; an `Aygit` belongs to
//    the thread that reads it, except `kes`, which the stopping side calls to end a waiting `oku`.
//    The buffers a read lends out are released only by `kapat` or the destructor, so the reader
//    alone, or whoever drops the device after the reader has let it go, releases them.
//  - Only nodes the enumeration itself found are ever opened; a text from a file is never a path.
//  - Errors are errno values (EBUSY: another program streams from the camera).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ortak/sonuc.h"

namespace kamera {

// FourCC as this system writes it: the first character in the most significant byte.
constexpr uint32_t dortlu(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) << 24 | uint32_t(uint8_t(b)) << 16 | uint32_t(uint8_t(c)) << 8 | uint8_t(d);
}

// V4L2's own codes keep the first character in the lowest byte.
constexpr uint32_t v4l2_dortlu(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

// A V4L2 pixel format in this system's code: swapped, and YUYV as 'YUY2', YU12 as 'I420', XR24 and
// BX24 as 'RGB3'; every other code is only swapped.
uint32_t sistem_kodu(uint32_t v4l2_kodu);
// The V4L2 code to ask the driver for, for a system code the enumeration made.
uint32_t v4l2_kodu(uint32_t sistem_kodu);

// One mode the device lists: (format, size, interval) in the driver's order.
struct V4l2Turu {
    uint32_t v4l2_kodu = 0;
    uint32_t genislik = 0, yukseklik = 0;
    uint32_t aralik_pay = 0, aralik_payda = 0;  // frame interval numerator/denominator (0/0: unknown)
};

// One native type as the capture side sees it: rate (fps; 0 when unknown), its index in the
// device's list, its system FourCC and its size.
struct DogalTur {
    double hiz = 0;
    uint32_t indeks = 0;
    uint32_t fourcc = 0;
    uint32_t genislik = 0, yukseklik = 0;
};

// What the node says of itself (VIDIOC_QUERYCAP).
struct DugumBilgisi {
    std::string kart;             // the device's name ("card"); may be empty
    uint32_t aygit_yetenekleri = 0;  // device_caps (V4L2_CAP_*)
};
inline constexpr uint32_t YETENEK_GORUNTU_YAKALAMA = 0x00000001;  // V4L2_CAP_VIDEO_CAPTURE

// The YUV matrix a driver declares for a raw mode.
enum class YuvMatrisi : uint8_t { Bt601, Bt709, Bt2020, Smpte240m };

// The colours of a raw YUV mode as the driver declares them, its defaults resolved as V4L2 defines
// them (a camera that says nothing: BT.601, limited range).
struct AkisRengi {
    YuvMatrisi matris = YuvMatrisi::Bt601;
    bool tam_aralik = false;
};

// V4L2's colour fields of a YUV format (colorspace, ycbcr_enc, quantization; 0 is each one's
// "default") as the matrix and range they stand for.
AkisRengi v4l2_rengi(uint32_t renk_uzayi, uint32_t ycbcr_kodlamasi, uint32_t nicemleme);

// The format the driver settled on when streaming started.
struct AkisBicimi {
    uint32_t v4l2_kodu = 0;
    uint32_t genislik = 0, yukseklik = 0;
    uint32_t satir_adimi = 0;  // bytesperline of the first plane
    uint32_t goruntu_boyu = 0;  // sizeimage
    AkisRengi renk;  // meaningful for raw YUV modes only
};

// One dequeued buffer; its bytes stay valid until the next `oku` or `kapat` (never `kes`).
struct OkunanTampon {
    const uint8_t* veri = nullptr;
    size_t uzunluk = 0;
    bool hatali = false;  // the driver flagged the buffer as corrupt
};

enum class OkumaDurumu { Tamam, Bos, Hata };  // Bos: nothing within the wait

struct Okuma {
    OkumaDurumu durum = OkumaDurumu::Bos;
    OkunanTampon tampon;
    int hata = 0;  // errno when durum is Hata
};

// An open node.
class Aygit {
public:
    virtual ~Aygit() = default;
    // Every (format, size, interval) the device lists, in order. Stepwise or continuous sizes give
    // the largest size, and 1920×1080 too when it lies inside the range.
    virtual std::vector<V4l2Turu> turler() = 0;
    // Sets the mode, maps the buffers and starts streaming; errno on failure (EBUSY: in use).
    virtual Sonuc<AkisBicimi, int> akisi_baslat(const V4l2Turu& tur) = 0;
    // Waits at most `bekleme_ms` for a filled buffer; the previous one goes back to the driver.
    virtual Okuma oku(int bekleme_ms) = 0;
    // Ends a waiting `oku` at once, and makes every later one fail (ENODEV), without releasing
    // anything: a picture being read from a lent buffer stays readable. Any thread, any number of
    // times; it never waits for the reader.
    virtual void kes() = 0;
    // Stops streaming, releases the buffers and closes the node. The reading thread's call (or,
    // once it has let the device go, the destructor's); more than once is harmless.
    virtual void kapat() = 0;
};

class ArkaUc {
public:
    virtual ~ArkaUc() = default;
    // The video nodes (/dev/video*), sorted by number.
    virtual std::vector<std::string> dugumler() = 0;
    // QUERYCAP of a node that `dugumler` gave; none when it cannot be opened or is no V4L2 node.
    virtual std::optional<DugumBilgisi> sorgula(const std::string& dugum) = 0;
    // The stable name of a node: its /dev/v4l/by-id link, else its by-path link, else the node.
    virtual std::string kalici_anahtar(const std::string& dugum) = 0;
    // Opens a node that `dugumler` gave, non-blocking, as a character device only.
    virtual Sonuc<std::unique_ptr<Aygit>, int> ac(const std::string& dugum) = 0;
    // Whether this user may read and write the node (a camera node closed to it cannot be opened
    // or even queried, so it would otherwise just be missing from the list).
    virtual bool erisilebilir(const std::string& dugum) = 0;
};

// The back end in use: V4L2, unless a test put another in its place.
ArkaUc& arka_uc();
// Replaces the back end (tests); nullptr puts V4L2 back. Not for use while cameras are open.
void arka_ucu_koy(ArkaUc* arka_uc);

// The device's native types in system codes, indexed by their position in `turler`.
std::vector<DogalTur> dogal_turler(const std::vector<V4l2Turu>& turler);

}  // namespace kamera
