// The device report page: what this computer offers as sources and whether the media line can
// open each camera, the raw camera report, and a bar to save the report, show the log and ask the
// system for the devices again. Drawn every frame; it only writes requests.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/kaynak_girdisi.h"

namespace cihaz_raporu {

struct Girdi {
    std::span<const yakalama::KaynakGirdisi> kaynaklar;
    std::string_view kamera_raporu;
    const std::optional<std::string>* bildirim = nullptr;  // the outcome of the last save
    bool gunluk_var = false;                                // "vavudevi.log" is a regular file
};

// The card grid of `n` entries in a body `genislik` wide: columns, card width and left indent.
struct Izgara {
    uint32_t sutun = 1;
    float kart = 0;
    float girinti = 0;
};
Izgara izgara(size_t n, float genislik);

// The verdict line of an entry; none for the kinds that are no camera.
struct Hukum {
    std::string metin;
    uint32_t renk = 0;
    std::optional<std::string> sunulanlar;  // "    sunduğu: …" when the wanted format is missing
};
std::optional<Hukum> hukum(const yakalama::KaynakGirdisi& g);

void cihaz_raporu_cubugu(arayuz::Ui& ui, bool gunluk_var, ArayuzIstekleri& i);
void cihaz_raporu_sayfasi(arayuz::Ui& ui, const Girdi& g);

// Whether the log file the bar would show exists.
bool gunluk_dosyasi_var();

}  // namespace cihaz_raporu
