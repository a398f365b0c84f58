#include "uygulama/src/pencere/cikis_penceresi.h"

#include <SDL2/SDL.h>

#include <cctype>

#include "ortak/ceviri.h"
#include "uygulama/src/pencere/acilis_ekrani.h"
#include "uygulama/src/pencere/ana_pencere.h"
#include "uygulama/src/pencere/ekran_kaybi.h"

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

void program_cikisini_ayarla(ProgramCikisi& cikis, std::optional<std::string>& bildirim, const AnaPencere* ana,
                             CikisKipi kip, uint64_t ekran) {
    cikis = ProgramCikisi{};
    if (kip == CikisKipi::Kapali || !ana) return;
    const std::string baslik(ceviri::t("Program çıkışı"));
    SDL_Window* w = nullptr;
    if (kip == CikisKipi::Ekran) {
        const int sayi = SDL_GetNumVideoDisplays();
        SDL_Rect alan{};
        if (sayi < 0 || ekran >= uint64_t(sayi) || SDL_GetDisplayBounds(int(ekran), &alan) != 0) {
            bildirim = ceviri::t_doldur("❌ Program çıkışı: {}. ekran artık bağlı değil.",
                                                 {{"", std::to_string(ekran + 1)}});
            return;
        }
        if (SDL_GetWindowDisplayIndex(ana->sdl()) == int(ekran)) {
            bildirim = std::string(
                ceviri::t("❌ Program çıkışı vesk ile aynı ekrana tam ekran verilemez — başka ekran ya da "
                          "\"Pencerede\" seç."));
            return;
        }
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
    EkranListesi liste;
    liste.sayi = SDL_GetNumVideoDisplays();
    liste.ana_ekran = SDL_GetWindowDisplayIndex(ana.sdl());
    liste.boyut = [](int i) -> std::optional<std::pair<int, int>> {
        SDL_Rect alan{};
        if (SDL_GetDisplayBounds(i, &alan) != 0) return std::nullopt;
        return std::pair{alan.w, alan.h};
    };
    liste.ad = [](int i) {
        const char* ad = SDL_GetDisplayName(i);
        return std::string(ad ? ad : "");
    };
    return ekran_etiketleri(liste);
}

}  // namespace pencere
