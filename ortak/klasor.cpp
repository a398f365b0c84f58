#include "ortak/klasor.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <fstream>

#include "ortak/metin.h"

namespace fs = std::filesystem;

namespace klasorler {
namespace {

std::optional<std::string> ortam(const char* ad) {
    const char* d = std::getenv(ad);
    if (!d) return std::nullopt;
    return std::string(d);
}

std::optional<fs::path> ev() {
    auto h = ortam("HOME");
    if (!h || h->empty()) return std::nullopt;
    return fs::path(*h);
}

// An XDG base variable counts only when it holds an absolute path.
std::optional<fs::path> xdg_taban(const char* degisken, const char* ev_alti) {
    if (auto d = ortam(degisken); d && !d->empty() && (*d)[0] == '/') return fs::path(*d);
    auto h = ev();
    if (!h) return std::nullopt;
    return *h / ev_alti;
}

// One value of user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/Masaüstü" or an absolute path in quotes.
std::optional<fs::path> kullanici_klasoru(std::string_view anahtar, const fs::path& ev_yolu) {
    auto ayar = xdg_taban("XDG_CONFIG_HOME", ".config");
    if (!ayar) return std::nullopt;
    std::ifstream f(*ayar / "user-dirs.dirs");
    std::string satir;
    while (std::getline(f, satir)) {
        std::string_view s = satir;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        if (s.empty() || s.front() == '#') continue;
        if (s.substr(0, anahtar.size()) != anahtar || s.substr(anahtar.size(), 1) != "=") continue;
        s.remove_prefix(anahtar.size() + 1);
        if (s.size() < 2 || s.front() != '"') continue;
        size_t son = s.find('"', 1);
        if (son == std::string_view::npos) continue;
        std::string_view deger = s.substr(1, son - 1);
        if (deger.substr(0, 5) == "$HOME") {
            deger.remove_prefix(5);
            if (!deger.empty() && deger.front() != '/') continue;
            while (!deger.empty() && deger.front() == '/') deger.remove_prefix(1);
            return deger.empty() ? ev_yolu : ev_yolu / fs::path(std::string(deger));
        }
        if (!deger.empty() && deger.front() == '/') return fs::path(std::string(deger));
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> uygulama_verisi_tabani() { return xdg_taban("XDG_DATA_HOME", ".local/share"); }
std::optional<fs::path> yerel_veri_tabani() { return xdg_taban("XDG_STATE_HOME", ".local/state"); }

fs::path urun_klasoru_sec(const fs::path& taban, std::string_view urun, std::string_view eski) {
    fs::path p = taban / fs::path(std::string(urun));
    if (urun == eski) return p;
    struct stat st{};
    if (::lstat(p.c_str(), &st) == 0) return p;  // anything that exists, even a file
    fs::path o = taban / fs::path(std::string(eski));
    if (::stat(o.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return o;
    return p;
}

std::optional<fs::path> uygulama_klasoru() {
    auto taban = uygulama_verisi_tabani();
    if (!taban) return std::nullopt;
    return urun_klasoru_sec(*taban, URUN_ADI, ESKI_URUN_ADI);
}

std::optional<fs::path> bilinen_klasor(BilinenKlasor hangisi) {
    auto h = ev();
    if (!h) return std::nullopt;
    const bool masaustu = hangisi == BilinenKlasor::Masaustu;
    if (auto k = kullanici_klasoru(masaustu ? "XDG_DESKTOP_DIR" : "XDG_VIDEOS_DIR", *h)) return k;
    return *h / (masaustu ? "Desktop" : "Videos");
}

fs::path paketli_yol(const fs::path& yol) { return yol; }

std::string duzen_adini_temizle(std::string_view ad) {
    // White space runs become one blank, then control characters go, then 24 characters are kept.
    std::string birlesik;
    bool bosluk_bekliyor = false;
    for (size_t i = 0; i < ad.size();) {
        metin::KodNoktasi k = metin::coz(ad, i);
        if (metin::beyaz_bosluk_mu(k.kod)) {
            bosluk_bekliyor = !birlesik.empty();
        } else {
            if (bosluk_bekliyor) birlesik += ' ';
            bosluk_bekliyor = false;
            birlesik.append(ad.substr(i, k.boy));
        }
        i += k.boy;
    }
    std::string sonuc;
    size_t sayi = 0;
    for (size_t i = 0; i < birlesik.size() && sayi < 24;) {
        metin::KodNoktasi k = metin::coz(birlesik, i);
        const bool denetim = k.kod <= 0x1F || (k.kod >= 0x7F && k.kod <= 0x9F);
        if (!denetim) {
            sonuc.append(birlesik, i, k.boy);
            ++sayi;
        }
        i += k.boy;
    }
    return sonuc;
}

Sonuc<void, std::string> veri_klasorunu_hazirla(const std::filesystem::path& klasor) {
    std::error_code e;
    std::filesystem::create_directories(klasor, e);
    if (e) return hata(e.message());
    if (::chmod(klasor.c_str(), 0700) != 0) return hata(std::error_code(errno, std::generic_category()).message());
    return {};
}

}  // namespace klasorler
