// The registry of on-air pictures (logo, own scoreboard image, frame overlay, named images, media
// images) as textures of one GPU context, and the messages that keep a second registry equal to it.
// The interface's registry sends every change as a `GorselMesaji`; the media line's registry applies
// them. Each instance is used on the thread where its context is current.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ortak/kanal.h"
#include "platform/gpu.h"

namespace grafik {

// A decoded picture: R, G, B, A bytes with straight alpha, rows top to bottom, no gaps.
struct RgbaGorsel {
    std::vector<uint8_t> pikseller;
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
};

// True when the pixel vector holds exactly width × height × 4 bytes (and the size is not empty).
bool gecerli(const RgbaGorsel& g);

// Premultiplied colour: alpha 0 gives transparent black, 255 keeps the colour, otherwise each of
// R, G, B becomes round(c × a / 255).
std::vector<uint8_t> carpilmis_renk(const RgbaGorsel& g);

namespace gorsel_mesaji {
struct AdlaAyarla {
    std::string ad;
    std::vector<uint8_t> pikseller;
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
};
struct AdlaKaldir {
    std::string ad;
};
struct Logo {
    std::optional<RgbaGorsel> gorsel;
};
struct Skorbord {
    std::optional<RgbaGorsel> gorsel;
};
struct Cerceve {
    std::optional<RgbaGorsel> gorsel;
};
struct Medya {
    std::optional<RgbaGorsel> gorsel;
    uint32_t kimlik = 0;
};
}  // namespace gorsel_mesaji

using GorselMesaji = std::variant<gorsel_mesaji::AdlaAyarla, gorsel_mesaji::AdlaKaldir, gorsel_mesaji::Logo,
                                  gorsel_mesaji::Skorbord, gorsel_mesaji::Cerceve, gorsel_mesaji::Medya>;

// A picture's texture: premultiplied RGBA8, linear filtering, clamped, no mipmaps; row 0 the top.
struct GorselDokusu {
    gpu::Nesne doku;
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
};
using DokuTutamaci = std::shared_ptr<const GorselDokusu>;

// Makes a texture named `ad` from premultiplied pixels on the registry's context; null on failure.
using DokuYapici =
    std::function<DokuTutamaci(const std::vector<uint8_t>& carpilmis, uint32_t genislik, uint32_t yukseklik,
                               const std::string& ad)>;

// The maker for the context current on the calling thread (GL textures, labelled through KHR_debug).
DokuYapici gl_doku_yapici(std::shared_ptr<gpu::Baglam> baglam);

class YayinGorselleri {
public:
    // `kanal`: the renderer channel of the interface's instance; none for the media line's.
    explicit YayinGorselleri(DokuYapici yapici, std::optional<kanal::Gonderici<GorselMesaji>> kanal = std::nullopt);

    void logo_ayarla(const RgbaGorsel& g);
    void logo_kaldir();
    void skorbord_ayarla(const RgbaGorsel& g);
    void skorbord_kaldir();
    void cerceve_ayarla(const RgbaGorsel& g);
    void cerceve_kaldir();
    void medya_ayarla(uint32_t kimlik, const RgbaGorsel& g);
    void medya_kaldir(uint32_t kimlik);
    void adla_ayarla(std::string ad, const RgbaGorsel& g);
    void adla_kaldir(std::string_view ad);
    DokuTutamaci adla_bul(std::optional<std::string_view> anahtar) const;

    // Applies a message from the other instance: the same operation it performed.
    void uygula(GorselMesaji m);

    const DokuTutamaci& logo() const { return logo_; }
    const DokuTutamaci& skorbord() const { return skorbord_; }
    const DokuTutamaci& cerceve() const { return cerceve_; }
    DokuTutamaci medya(uint32_t kimlik) const;
    // Every texture held now: a renderer that paints later keeps them, so one dropped in between
    // still has its name.
    std::vector<DokuTutamaci> tutamaclar() const;

private:
    DokuTutamaci yap(const RgbaGorsel& g, const std::string& ad) const;
    void gonder(GorselMesaji m);

    DokuYapici yapici_;
    std::optional<kanal::Gonderici<GorselMesaji>> kanal_;
    DokuTutamaci logo_, skorbord_, cerceve_;
    std::unordered_map<std::string, DokuTutamaci> adlar_;
    std::unordered_map<uint32_t, DokuTutamaci> medya_;
    bool ayna_kapali_bildirildi_ = false;
};

// A brand picture imported by the operator handed to the registry (and so to its mirror); the
// pixels go with the call.
void logo_gorselini_ayarla(YayinGorselleri& gorseller, RgbaGorsel g);
void skorbord_gorselini_ayarla(YayinGorselleri& gorseller, RgbaGorsel g);
void cerceve_gorselini_ayarla(YayinGorselleri& gorseller, RgbaGorsel g);

}  // namespace grafik
