// The start-up graphics-card decision: which card the program uses and how it encodes, learnt once
// per start (main thread, or the recording self-test's thread) from the card trial and its cache,
// the operator's saved choice in "ekran-karti.txt" and the card ranking. It publishes the
// process-wide encoder choice, the safe-mode flag and the several-cards flag, and ranks the GPU
// layer's adapters so that drawing opens the chosen card.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cikis/sistem/kart.h"
#include "ortak/sonuc.h"

namespace kart_karari {

using cikis::sistem::kart::KartBilgisi;
using cikis::sistem::kart::KartSecimi;
using cikis::sistem::kart::KartTercihi;

struct KartDosyalari {
    std::filesystem::path onbellek;  // "kart.tsv"
    std::filesystem::path secim;     // "ekran-karti.txt"
};

// Both in the data folder; none when there is no data folder.
std::optional<KartDosyalari> kart_dosyalari();

struct KartKarari {
    std::vector<KartBilgisi> kartlar;
    std::optional<KartTercihi> kayitli_secim;
    std::optional<KartSecimi> secim;
};

// The operator's choice from the text of "ekran-karti.txt": leading byte-order marks dropped, the
// first line without its CR, trimmed; none when empty or not UTF-8. A second line holding a number
// n says the choice is the n-th card of that name (several cards may share one); anything else
// there, or nothing, means the first.
std::optional<KartTercihi> kayitli_secimi_coz(std::string_view metin);

// The text "ekran-karti.txt" gets for a choice: the trimmed name and a line feed, then the card's
// number among those of its name and a line feed when it is not the first of them.
std::string secim_dosyasi_metni(const KartTercihi& secim);

// What the decision reads from the outside world; tests give their own.
struct KararOrtami {
    std::optional<KartDosyalari> dosyalar;
    std::optional<std::filesystem::path> program_yolu;
    std::function<std::vector<KartBilgisi>(const std::optional<std::filesystem::path>& onbellek,
                                           const std::optional<std::filesystem::path>& program)>
        kartlari_sina;
};

// The decision with the real folders, own executable and card trial.
KartKarari kart_karari_ver();
KartKarari kart_karari_ver(const KararOrtami& ortam);

// Set by the decision, before any thread that reads them exists.
// The chosen card showed memory growth and was not the operator's choice: the program then encodes
// on the processor and draws with the driver's software rasteriser.
bool guvenli_kip();
bool birden_cok_kart();   // the card list holds two or more cards

// One adapter the GPU layer can draw on.
struct Adaptor {
    std::string ad;
    uint32_t satici_kimligi = 0;
    uint32_t aygit_kimligi = 0;
    bool ayri = false;     // a real GPU (not a software rasteriser)
    std::string dugum;     // its render node, empty for the default display
    uint64_t numara = 0;   // that node's device number (a card's luid), 0 without one
};

// The adapters of the EGL devices, each with its PCI ids from sysfs.
std::vector<Adaptor> adaptorler();

// The chosen card's identity as the adapter selector keeps it.
struct SecilenKartKimligi {
    std::string ad;
    std::string surucu_surumu;
    uint64_t luid = 0;
    uint32_t satici_kimligi = 0;
    uint32_t aygit_kimligi = 0;
    uint8_t bayrak = 0;
};

// The chosen card's identity, when the decision chose one inside its list.
std::optional<SecilenKartKimligi> secilen_kart(const KartKarari& karar);

// The adapter to draw on: the chosen card's own (its render node), else name and both ids equal,
// else both ids equal, else the first real GPU, else the first. Two cards of one make and name
// differ only by their nodes. Fails with "uygun ekran kartı yok" (translated) when there is none.
Sonuc<size_t, std::string> adaptor_secici(const std::vector<Adaptor>& adaptorler, const SecilenKartKimligi& kart);

// The row of the card list the windows draw on, given the adapter they were set up on and the
// renderer they got: that adapter's card when the renderer is that card's, else the first card
// named as the renderer (the window library went its own way); none when no card is.
std::optional<size_t> cizen_kart(const std::vector<KartBilgisi>& kartlar, const Adaptor* adaptor,
                                 std::string_view isleyici);

// A row of the card list as the choice file and the card cache name it: its name and its place
// among the rows of that name.
KartTercihi kart_tercihi(const std::vector<KartBilgisi>& kartlar, size_t sira);

}  // namespace kart_karari
