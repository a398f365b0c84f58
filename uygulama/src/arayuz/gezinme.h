// Page navigation and the top bar: the page byte and its groups (live, preparation, set-up), the
// top tabs "Canlı" and "Hazırlık", the preparation menu, the set-up column, and the top bar's
// right-hand group (account chip, guide button, "Kurulum", the programme output choice, operator
// view, broadcast panel toggle, the preview source's flow badge). All of it only writes requests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/pencere/cikis_penceresi.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/kaynak_durumu.h"

namespace arayuz {

// The pages: 0 device report, 1 live, 2 destinations, 3 design, 4 event, 5 automation, 6 flow
// plan, 7 shortcuts, 8 account and connections.
struct SayfaTanimi {
    uint8_t deger;
    const char* ad;     // Turkish source text
    const char* simge;  // icon character
};
std::span<const SayfaTanimi> sayfalar();
const SayfaTanimi* sayfa_tanimi(uint8_t sayfa);

inline bool hazirlik_sayfasi(uint8_t s) { return s < 9 && ((0x54u >> s) & 1u); }
inline bool kurulum_sayfasi(uint8_t s) { return s < 9 && ((0x1A9u >> s) & 1u); }

// The width of the screen rectangle with both edges taken to the nearest 1/32 point.
float ekran_genisligi(float w);

// The programme output window as chosen: 0 in a window, 1 full screen on display `ekran`, 2 off.
struct CikisSecimi {
    uint8_t kip = 2;
    uint64_t ekran = 0;
};

struct UstCubukGirdisi {
    std::optional<std::string> hesap_etiketi;  // none while signed out
    RehberDurumu rehber;
    uint8_t sayfa = 1;
    std::span<const pencere::EkranEtiketi> ekranlar;  // display rows, in the window library's order
    CikisSecimi cikis;
    bool yayin_paneli_gorunur = false;
    float genislik = 0;  // screen rectangle width, points
    const yakalama::KaynakDurumu* onizleme = nullptr;  // the selected source, when open
};

// The closed label of the output drop-down.
std::string cikis_etiketi(const CikisSecimi& c);
// The flow badge's text and colour.
std::pair<std::string, Renk> akis_rozeti(const yakalama::KaynakDurumu& k);

// The tabs bar's row: logo, "Canlı", "Hazırlık", then the top bar in the room left.
void ust_sekmeler(Ui& ui, const UstCubukGirdisi& g, ArayuzIstekleri& istekler);
void ust_cubuk_sag(Ui& ui, const UstCubukGirdisi& g, ArayuzIstekleri& istekler);
void cikis_menusu(Ui& ui, const CikisSecimi& c, std::span<const pencere::EkranEtiketi> ekranlar,
                  ArayuzIstekleri& istekler);
// The preparation strip's row and the set-up column.
void hazirlik_menusu(Ui& ui, uint8_t sayfa, ArayuzIstekleri& istekler);
void kurulum_menusu(Ui& ui, uint8_t sayfa, ArayuzIstekleri& istekler);

}  // namespace arayuz
