// Graphics cards: the present cards, the trial's outcome per card, the choice of one card and its
// encoder, and the summary lines of that choice. Runs once at start-up on the thread that decides
// the card (main thread or the recording self-test), and again in the memory watchdog's mark.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/gpu.h"

namespace cikis::sistem::kart {

// One graphics card as the system lists it.
struct KartKimligi {
    std::string kart_adi;       // GL_RENDERER of its EGL device, else its kernel driver's name
    std::string surucu_surumu;  // GL_VERSION of that device; empty when unknown
    uint64_t luid = 0;          // the render node's device number (st_rdev)
    uint32_t satici_kimligi = 0;
    uint32_t aygit_kimligi = 0;
    bool ekrani_suruyor = false;  // one of its connectors is connected
    bool operator==(const KartKimligi&) const = default;
};

// The trial's outcome for one card.
struct Calisiyor {
    std::string kodlayici;  // the encoder's name as the child wrote it
    uint64_t sira = 0;      // its position in the card's hardware H.264 encoder list
    bool coktu = false;     // an earlier encoder of the card crashed or hung the child
    bool operator==(const Calisiyor&) const = default;
};
struct Calismiyor {
    std::string neden;
    bool operator==(const Calismiyor&) const = default;
};
using SinamaSonucu = std::variant<Calisiyor, Calismiyor>;

struct KartBilgisi {
    KartKimligi kimlik;
    SinamaSonucu sonuc = Calismiyor{};
    bool bellek_buyumesi = false;  // the memory watchdog saw the memory grow on this card
    bool operator==(const KartBilgisi&) const = default;
};

// The operator's card choice: the card's name and, as two cards may share a name, which of the
// cards of that name in list order (0 the first).
struct KartTercihi {
    std::string ad;
    size_t ayni_ad_sirasi = 0;
    bool operator==(const KartTercihi&) const = default;
};

struct KartSecimi {
    std::optional<std::string> kodlayici;  // absent: encode on the processor
    size_t kart_sirasi = 0;                // the chosen row's position
    bool kullanici_secimi = false;         // chosen because the operator named it
    bool operator==(const KartSecimi&) const = default;
};

// The present hardware cards, in card-number order. Never fails: no DRM (containers, CI) gives an
// empty list; software rasterisers (llvmpipe) are never cards.
std::vector<KartKimligi> kartlari_bul();
// The same read from a given sysfs drm folder with a given EGL device list (tests).
std::vector<KartKimligi> kartlari_bul(const std::filesystem::path& drm_klasoru,
                                      const std::vector<gpu::EglAygiti>& egl_aygitlari);

// Every TAB, LF and CR becomes one space.
std::string alan_temizle(std::string_view metin);

// The row `tercih` names: the row of its name at its place among the rows of that name; none when
// there is no such row.
std::optional<size_t> tercihin_satiri(const std::vector<KartBilgisi>& satirlar, const KartTercihi& tercih);

// The operator's choice when its name is a row's exactly (the row of that name at its place among
// them, or the first of that name when there are fewer now), else the best row: screen-driving
// rows first, then working and unmarked, working, unmarked, first. Absent only for no rows.
std::optional<KartSecimi> kart_sec(const std::vector<KartBilgisi>& satirlar, const std::optional<KartTercihi>& istenen);

// One log line per row, then the closing line about the choice.
std::vector<std::string> secim_ozeti(const std::vector<KartBilgisi>& satirlar, const std::optional<KartTercihi>& istenen,
                                     const std::optional<KartSecimi>& secim, std::string_view cizim_karti);

// A system error as "message (os error n)".
std::string os_hatasi(int hata_no);

// The card-trial child's body (the program's entry calls it for "--kart-yokla luid ilk" and then
// ends the process with code 0): tries the hardware H.264 encoders of the card whose number is
// `luid`, from encoder `ilk` on, writing its marker lines to standard output.
void kart_yokla_kipi(uint64_t luid, uint64_t ilk);

// Marks the card `kart` (the one of its name at its place among them) in the card cache
// "kart.tsv" as having shown memory growth and runs the choice again (memory watchdog). true: the
// next start chooses another card. Fails with the read or write error, or "kart önbelleği bu
// kartlara ait değil"; nothing is written in those cases.
Sonuc<bool, std::string> bellek_buyumesi_isaretle(const std::filesystem::path& onbellek_yolu, const KartTercihi& kart);

}  // namespace cikis::sistem::kart
