// The computer's cameras: which there are (one source-list entry per video-capture node), what
// modes each can deliver, finding one again by its key, and whether a mode list can give a wanted
// format. The interface thread and the self-test call these; nothing here shows anything itself.
//
// A camera's key is its stable device name (/dev/v4l/by-id link, else by-path, else the node).
// Keys come back from the show and session files: a key is only ever compared with what a fresh
// enumeration reports, never opened as a path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/kamera.h"
#include "yakalama/kaynak_girdisi.h"

namespace aygit {

using kamera::DogalTur;
using yakalama::KameraBicimi;
using yakalama::KaynakGirdisi;

// A camera found again by its key: its name, its key and the node the enumeration found for it.
struct BulunanKamera {
    std::string ad;
    std::string anahtar;
    std::string dugum;
};

// A wanted format; every caller asks for 1920×1080 '420v'.
struct IstenenBicim {
    uint32_t genislik = 1920, yukseklik = 1080;
    uint32_t fourcc = kamera::dortlu('4', '2', '0', 'v');
};

struct Tam {};
struct Olcekli {
    uint32_t genislik, yukseklik;
};
struct Yok {
    std::vector<std::string> metinler;
};
struct Bos {};
using BicimSonucu = std::variant<Tam, Olcekli, Yok, Bos>;

// The codes the capture side can convert to NV12.
bool cevrilebilir_mi(uint32_t fourcc);

// The video-capture nodes, in number order (metadata and output-only nodes left out).
std::vector<std::string> video_aygitlari();

// One entry per camera; empty when there is none or nothing could be asked.
std::vector<KaynakGirdisi> kameralari_listele();

// The camera whose key equals `anahtar` byte for byte in a fresh enumeration; none otherwise.
std::optional<BulunanKamera> kamerayi_bul(const std::string& anahtar);

// The native types of an open device.
std::vector<DogalTur> dogal_turler(kamera::Aygit& aygit);

// A camera's format list from its native types: convertible codes only, one entry per size and
// rate (rates within 0.01 fps are one), reported as '420v'.
std::vector<KameraBicimi> bicim_listesi(const std::vector<DogalTur>& turler);

// 0 built-in (the lower-cased name holds "integrated", "built-in" or "dahili"), else 1 external.
uint8_t kamera_turu(const std::string& ad);

BicimSonucu bicim_denetle(const std::vector<KameraBicimi>& bicimler, const IstenenBicim& istenen);

// 'NV12' for printable codes, else "0x" and eight lower-case hex digits.
std::string fourcc_metni(uint32_t kod);

// Forgets every remembered probe result (tests).
void bicim_onbellegini_bosalt();
// Marks the memory's lock broken, as a failure while holding it would (tests); it is then bypassed.
void bicim_onbellegi_kilidini_kir();

}  // namespace aygit
