#include "uygulama/src/pencere/parca_gosterimi.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace pencere {

namespace {

bool listede(const char* liste, std::string_view ad) {
    if (!liste) return false;
    for (std::string_view kalan(liste); !kalan.empty();) {
        const size_t bosluk = kalan.find(' ');
        if (kalan.substr(0, bosluk) == ad) return true;
        if (bosluk == std::string_view::npos) break;
        kalan.remove_prefix(bosluk + 1);
    }
    return false;
}

}  // namespace

std::optional<ParcaGosterimi> ParcaGosterimi::bul() {
    // The GL library the window library loaded for GLX, never a second one: with EGL it is not
    // loaded and there is no copy to use.
    void* gl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!gl) return std::nullopt;
    using GecerliBaglam = void* (*)();
    using EklentiListesi = const char* (*)(Display*, int);
    using Adres = void (*(*)(const unsigned char*))();
    const auto baglam = reinterpret_cast<GecerliBaglam>(dlsym(gl, "glXGetCurrentContext"));
    const auto liste = reinterpret_cast<EklentiListesi>(dlsym(gl, "glXQueryExtensionsString"));
    const auto adres = reinterpret_cast<Adres>(dlsym(gl, "glXGetProcAddressARB"));
    ParcaGosterimi p;
    p.ekran_ = reinterpret_cast<GecerliEkran>(dlsym(gl, "glXGetCurrentDisplay"));
    p.cizilebilir_ = reinterpret_cast<GecerliCizilebilir>(dlsym(gl, "glXGetCurrentDrawable"));
    if (!baglam || !liste || !adres || !p.ekran_ || !p.cizilebilir_ || !baglam()) return std::nullopt;
    auto* ekran = static_cast<Display*>(p.ekran_());
    if (!ekran || !listede(liste(ekran, XDefaultScreen(ekran)), "GLX_MESA_copy_sub_buffer")) return std::nullopt;
    // Looked up only once the display says it has it: GLX hands out an entry point for any name.
    p.kopyala_ = reinterpret_cast<AltTamponuKopyala>(adres(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!p.kopyala_) return std::nullopt;
    return p;
}

void ParcaGosterimi::goster(std::span<const arayuz::Dikdortgen> parcalar, int yukseklik) const {
    void* ekran = ekran_();
    const unsigned long cizilebilir = cizilebilir_();
    if (!ekran || !cizilebilir) return;
    // The window as the server has it now: one the window library has not yet seen shrink must not
    // be copied past its edge, which the server refuses with an error that ends the program.
    Window kok = 0;
    int kx = 0, ky = 0;
    unsigned gw = 0, gh = 0, kenar = 0, derinlik = 0;
    if (!XGetGeometry(static_cast<Display*>(ekran), cizilebilir, &kok, &kx, &ky, &gw, &gh, &kenar, &derinlik)) return;
    const int en = int(gw), boy = std::min(int(gh), yukseklik);
    for (const auto& p : parcalar) {
        // GLX counts rows from the bottom.
        const int x0 = std::max(0, int(std::floor(p.x))), x1 = std::min(en, int(std::ceil(p.sag())));
        const int y0 = std::max(0, yukseklik - int(std::ceil(p.alt())));
        const int y1 = std::min(boy, yukseklik - int(std::floor(p.y)));
        if (x1 <= x0 || y1 <= y0) continue;
        kopyala_(ekran, cizilebilir, x0, y0, x1 - x0, y1 - y0);
    }
}

}  // namespace pencere
