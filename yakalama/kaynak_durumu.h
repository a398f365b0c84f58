// Whether each open source really delivers pictures: the frame function measures every open source
// once per frame from its slot (arrival stamps, black-frame sampling), builds the status snapshot
// `KaynakDurumu` that every screen of the frame reads, and derives texts, colours and the fault
// verdict from it. Interface thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "yakalama/acik_kaynak.h"

namespace yakalama {

// Flow of pictures: 0 no rate yet; 1 flowing; 2 stalled (rate and seconds since the newest picture
// exist in states 1 and 2).
struct Akis {
    uint8_t durum = 0;
    double hiz = 0;
    double gecen_sn = 0;
};

struct KaynakDurumu {
    Akis akis;
    std::optional<OnizlemeGorseli> onizleme;
    std::string ad;
    std::optional<std::string> not_metni;
    uint8_t siyah_seviyesi = 0;
    uint8_t en_parlak = 0;
    double ortalama_luma = 0;
    size_t liste_indeksi = 0;
    double iddia_edilen_hiz = 0;
    uint64_t teslim = 0, dusen = 0, kopyasiz = 0, kopyalanan = 0, bicim_hatali = 0;
    uint32_t son_reddedilen_bicim = 0;
    bool video_bitti = false;
};

// Colours, RGB.
constexpr uint32_t kRenkKapali = 0x777B84;
constexpr uint32_t kRenkBitti = 0xB0B4BA;
constexpr uint32_t kRenkBekliyor = 0xFFC53D;
constexpr uint32_t kRenkAkiyor = 0x71D083;
constexpr uint32_t kRenkDurdu = 0xEC5D5E;

inline constexpr const char* kCokmusYuvaNotu = "Kaynağın görüntü alımı çöktü: kaynağı kapatıp yeniden aç";

// Takes the slot's newest picture when its delivered count moved: stamps the arrival and, at every
// 30th delivery, samples it for black frames. Returns the picture for the preview, or none.
std::shared_ptr<const YakalamaKaresi> kaynagi_olc(AcikKaynak& k, Ani simdi);

// Black-frame level of a picture: 3 uniform, 2 dark (mean luma <= 20), else 1; with the brightest
// sample and the mean. Reads luma at every 16th row and column.
struct SiyahOlcumu {
    uint8_t seviye;
    uint8_t en_parlak;
    double ortalama;
};
SiyahOlcumu siyah_kare_olc(const YakalamaKaresi& kare);

// A source delivered a picture that the frame has not measured yet: what the event loop asks
// between frames, one atomic load a source. A slot that never got a picture has none to show.
bool olculmemis_resim_var(std::span<const AcikKaynak> acik);

// What the sources' captures report beside their pictures (which sources are open, a video that
// ran out or failed, the SRT input's notice, a camera held elsewhere), folded into one number:
// when it moves, the screen has something new to show.
uint64_t yakalayici_izi(std::span<const AcikKaynak> acik);

// The next instant a source's flow line changes with no new picture: a flowing source turns
// stalled one second after its newest picture, a stalled one counts its seconds in tenths.
std::optional<Ani> sonraki_akis_degisimi(std::span<const AcikKaynak> acik, Ani simdi);

std::vector<KaynakDurumu> kaynak_durumlarini_al(std::span<const AcikKaynak> acik, Ani simdi);
KaynakDurumu kaynak_durumu(const AcikKaynak& k, Ani simdi);
Akis akis_hesapla(const VarisHalkasi& v, Ani simdi);

// Status line of a source card (text, colour); none = the source is not open.
std::pair<std::string, uint32_t> kaynak_durum_metni(const KaynakDurumu* d);
// Rate line and whether it warns.
std::pair<std::string, bool> kaynak_hizi_metni(const Akis& a, double iddia_edilen);
std::optional<std::string> akis_durdu_uyarisi(const Akis& a);
// Fault verdict, folded over the open sources (start with false).
bool kaynak_sorunlu_mu(bool zaten, const KaynakDurumu& d);
// Black-frame diagnosis (levels 2 and 3, shown only while flowing): short and long forms.
std::optional<std::string> siyah_kare_kisa(const KaynakDurumu& d);
std::optional<std::string> siyah_kare_uzun(const KaynakDurumu& d);

// Numbers as the screens write them: one decimal; the claimed rate in its shortest exact form.
std::string bir_ondalik(double v);
std::string kisa_sayi(double v);

}  // namespace yakalama
