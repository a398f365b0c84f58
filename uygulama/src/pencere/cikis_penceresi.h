// The programme output window: the finished programme in an ordinary window (960 × 540, for other
// software to capture) or borderless full screen on another display. It draws with the main
// window's GL context and has its own GUI context sharing the main one's font atlas. Opening,
// moving and closing it needs the event loop, so the window event handler applies the operator's
// pending request. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/arayuz.h"

struct SDL_Window;

namespace pencere {

class AnaPencere;

enum class CikisKipi : uint64_t { Pencerede = 0, Ekran = 1, Kapali = 2 };

struct ProgramCikisIstegi {
    CikisKipi kip = CikisKipi::Kapali;
    uint64_t ekran = 0;  // 0-based position in the display list
};

class CikisPenceresi {
public:
    CikisPenceresi(const AnaPencere& ana, SDL_Window* pencere) : ana_(ana), pencere_(pencere) {}
    CikisPenceresi(const CikisPenceresi&) = delete;
    CikisPenceresi& operator=(const CikisPenceresi&) = delete;
    ~CikisPenceresi();

    // Its GUI context and back ends (the "surface" of this window).
    std::optional<std::string> arayuz_kur();

    SDL_Window* sdl() const { return pencere_; }
    uint32_t kimlik() const;
    arayuz::Baglam* arayuz() const { return arayuz_.get(); }

private:
    const AnaPencere& ana_;
    SDL_Window* pencere_ = nullptr;
    std::unique_ptr<arayuz::Baglam> arayuz_;
};

struct ProgramCikisi {
    CikisKipi kip = CikisKipi::Kapali;
    uint64_t ekran = 0;
    std::shared_ptr<CikisPenceresi> pencere;
};

// Closes the open output window, then opens the requested one; refusals and failures become the
// sources-and-system notice (`bildirim`) and leave no output window.
void program_cikisini_ayarla(ProgramCikisi& cikis, std::optional<std::string>& bildirim, const AnaPencere* ana,
                             CikisKipi kip, uint64_t ekran);

// "Ekran {n}{ad} ({g}×{y}){bu}": `ad` is the device name with a blank before it, or nothing for an
// empty name or one of the form "Monitor #<digits>".
std::string ekran_etiketi_metni(std::string_view ad, uint64_t n, int g, int y, bool bu_pencere);

// One display's row in the output menu: its label and its place in the system's display list, the
// index the row asks for. A display that gets no row shifts no other display's index.
struct EkranEtiketi {
    uint64_t ekran = 0;
    std::string etiket;
    bool operator==(const EkranEtiketi&) const = default;
};

// The displays as the window library gives them; tests give their own.
struct EkranListesi {
    int sayi = 0;
    int ana_ekran = -1;  // the display that holds the main window
    std::function<std::optional<std::pair<int, int>>(int)> boyut;  // pixels; none when unreadable
    std::function<std::string(int)> ad;
};

// The labels of every display in the system's order, the main window's marked; a display whose
// size cannot be read gets no row.
std::vector<EkranEtiketi> ekran_etiketleri(const EkranListesi& liste);
std::vector<EkranEtiketi> ekran_etiketleri(const AnaPencere& ana);

}  // namespace pencere
