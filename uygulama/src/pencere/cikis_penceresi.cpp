#include "uygulama/src/pencere/cikis_penceresi.h"

#include <SDL2/SDL.h>

#include <cctype>

#include "ortak/ceviri.h"
#include "uygulama/src/pencere/acilis_ekrani.h"
#include "uygulama/src/pencere/ana_pencere.h"
#include "uygulama/src/pencere/ekran_kaybi.h"
#include "uygulama/src/pencere/ekranlar.h"

namespace pencere {

CikisPenceresi::~CikisPenceresi() {
    // With the display gone the window and the GUI back ends' GL objects went with the connection:
    // freeing them would call into it. The process ends right after.
    if (ekran_kaybi::kayboldu()) {
        (void)arayuz_.release();
        return;
    }
    // Its GUI back end frees its GL objects with the shared context current on this window.
    if (arayuz_) SDL_GL_MakeCurrent(pencere_, ana_.gl());
    arayuz_.reset();
    ana_.gecerli_yap();
    if (ana_.arayuz()) ana_.arayuz()->etkinlestir();
    if (pencere_) SDL_DestroyWindow(pencere_);
}

std::optional<std::string> CikisPenceresi::arayuz_kur() {
    arayuz_ = arayuz::Baglam::olustur(ana_.arayuz());
    arayuz_->stil_kur(ana_.arayuz()->stil());
    arayuz_->ekran_olcegi_ayarla(ana_.olcek());
    std::optional<std::string> hata;
    if (SDL_GL_MakeCurrent(pencere_, ana_.gl()) != 0) {
        hata = SDL_GetError();
    } else if (!arayuz_->sdl_kur(pencere_, ana_.gl())) {
        // The GUI back ends answer only yes or no: these words of ours stand for their text in the
        // operator's notice, so they are translated like it.
        hata = std::string(ceviri::t("SDL arka ucu kurulamadı"));
    } else if (!arayuz_->gl_kur()) {
        hata = std::string(ceviri::t("OpenGL arka ucu kurulamadı"));
    } else {
        // The output window swaps without waiting for vsync: only the main window paces the loop.
        SDL_GL_SetSwapInterval(0);
    }
    ana_.gecerli_yap();
    ana_.arayuz()->etkinlestir();
    return hata;
}

uint32_t CikisPenceresi::kimlik() const { return SDL_GetWindowID(pencere_); }

namespace {

// The main window's inner area in the desktop.
Dikdortgen pencere_alani(const AnaPencere& ana) {
    Dikdortgen p;
    SDL_GetWindowPosition(ana.sdl(), &p.x, &p.y);
    SDL_GetWindowSize(ana.sdl(), &p.w, &p.h);
    return p;
}

}  // namespace

void program_cikisini_ayarla(ProgramCikisi& cikis, std::optional<std::string>& bildirim, const AnaPencere* ana,
                             CikisKipi kip, uint64_t ekran) {
    cikis = ProgramCikisi{};
    if (kip == CikisKipi::Kapali || !ana) return;
    const std::string baslik(ceviri::t("Program çıkışı"));
    SDL_Window* w = nullptr;
    if (kip == CikisKipi::Ekran) {
        // The displays as they are now: one switched off since the menu was drawn is gone.
        const std::vector<Ekran> ekranlar = ekranlari_oku(ana->x_baglantisi());
        if (ekran >= ekranlar.size()) {
            bildirim = ceviri::t_doldur("❌ Program çıkışı: {}. ekran artık bağlı değil.",
                                                 {{"", std::to_string(ekran + 1)}});
            return;
        }
        if (pencerenin_ekrani(ekranlar, pencere_alani(*ana)) == int(ekran)) {
            bildirim = std::string(
                ceviri::t("❌ Program çıkışı vesk ile aynı ekrana tam ekran verilemez — başka ekran ya da "
                          "\"Pencerede\" seç."));
            return;
        }
        const Dikdortgen& alan = ekranlar[ekran].alan;
        w = SDL_CreateWindow(baslik.c_str(), alan.x, alan.y, alan.w, alan.h,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    } else {
        const float s = ana->olcek();
        w = SDL_CreateWindow(baslik.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             acilis::yuvarla(960.0 * s), acilis::yuvarla(540.0 * s),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    }
    if (!w) {
        bildirim = ceviri::t_doldur("❌ Program çıkışı penceresi açılamadı: {e}", {{"e", SDL_GetError()}});
        return;
    }
    simgeleri_koy(w);
    auto p = std::make_shared<CikisPenceresi>(*ana, w);
    if (auto h = p->arayuz_kur()) {
        bildirim = ceviri::t_doldur("❌ Program çıkışı penceresi açılamadı: {e}", {{"e", *h}});
        return;
    }
    cikis = ProgramCikisi{kip, ekran, std::move(p)};
}

std::string ekran_etiketi_metni(std::string_view ad, uint64_t n, int g, int y, bool bu_pencere) {
    std::string_view kirpik = ad.substr(0, ad.find('\0'));
    while (!kirpik.empty() && std::isspace(static_cast<unsigned char>(kirpik.front()))) kirpik.remove_prefix(1);
    while (!kirpik.empty() && std::isspace(static_cast<unsigned char>(kirpik.back()))) kirpik.remove_suffix(1);
    bool monitor = false;
    if (kirpik.starts_with("Monitor #") && kirpik.size() > 9) {
        monitor = true;
        for (char c : kirpik.substr(9))
            if (!std::isdigit(static_cast<unsigned char>(c))) monitor = false;
    }
    const std::string ad_metni = kirpik.empty() || monitor ? std::string() : " " + std::string(kirpik);
    return ceviri::t_doldur("Ekran {n}{ad} ({g}×{y}){bu}",
                            {{"n", std::to_string(n)},
                             {"ad", ad_metni},
                             {"g", std::to_string(g)},
                             {"y", std::to_string(y)},
                             {"bu", bu_pencere ? std::string(ceviri::t(" · bu pencere")) : std::string()}});
}

std::vector<EkranEtiketi> ekran_etiketleri(const EkranListesi& liste) {
    std::vector<EkranEtiketi> etiketler;
    for (int i = 0; i < liste.sayi; ++i) {
        const auto boyut = liste.boyut(i);
        if (!boyut) continue;
        etiketler.push_back({uint64_t(i), ekran_etiketi_metni(liste.ad(i), uint64_t(i) + 1, boyut->first,
                                                               boyut->second, i == liste.ana_ekran)});
    }
    return etiketler;
}

std::vector<EkranEtiketi> ekran_etiketleri(const AnaPencere& ana) {
    const std::vector<Ekran>& ekranlar = bilinen_ekranlar(ana.x_baglantisi());
    EkranListesi liste;
    liste.sayi = int(ekranlar.size());
    liste.ana_ekran = pencerenin_ekrani(ekranlar, pencere_alani(ana));
    liste.boyut = [&](int i) -> std::optional<std::pair<int, int>> {
        return std::pair{ekranlar[size_t(i)].alan.w, ekranlar[size_t(i)].alan.h};
    };
    liste.ad = [&](int i) { return ekranlar[size_t(i)].ad; };
    return ekran_etiketleri(liste);
}

}  // namespace pencere
