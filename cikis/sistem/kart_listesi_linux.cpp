// The card list on Linux: DRM cards with a render node under /sys/class/drm, named by the
// renderer of the EGL device on that node.
#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>

#include "cikis/sistem/kart.h"

namespace cikis::sistem::kart {

namespace fs = std::filesystem;

namespace {

std::string ilk_satir(const fs::path& yol) {
    std::ifstream f(yol);
    std::string s;
    std::getline(f, s);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// "0x10de" → 0x10de; anything else → 0.
uint32_t onaltilik(const std::string& s) {
    try {
        size_t n = 0;
        unsigned long v = std::stoul(s, &n, 16);
        return n == s.size() ? uint32_t(v) : 0;
    } catch (...) {
        return 0;
    }
}

// "226:128" → the device number.
std::optional<uint64_t> aygit_numarasi(const std::string& s) {
    auto iki = s.find(':');
    if (iki == std::string::npos) return std::nullopt;
    try {
        unsigned long ana = std::stoul(s.substr(0, iki)), alt = std::stoul(s.substr(iki + 1));
        return uint64_t(makedev(ana, alt));
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<unsigned> kart_numarasi(const std::string& ad) {
    if (ad.size() <= 4 || ad.compare(0, 4, "card") != 0) return std::nullopt;
    if (!std::all_of(ad.begin() + 4, ad.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    try {
        return unsigned(std::stoul(ad.substr(4)));
    } catch (...) {
        return std::nullopt;
    }
}

bool yazilim_isleyici(const std::string& ad) {
    return ad.find("llvmpipe") != std::string::npos || ad.find("softpipe") != std::string::npos;
}

}  // namespace

std::vector<KartKimligi> kartlari_bul(const fs::path& drm_klasoru, const std::vector<gpu::EglAygiti>& egl) {
    std::error_code e;
    std::vector<std::pair<unsigned, std::string>> kartlar;
    for (const auto& g : fs::directory_iterator(drm_klasoru, e)) {
        auto n = kart_numarasi(g.path().filename().string());
        if (n) kartlar.emplace_back(*n, g.path().filename().string());
    }
    std::sort(kartlar.begin(), kartlar.end());

    std::vector<KartKimligi> liste;
    for (const auto& [no, ad] : kartlar) {
        const fs::path kart = drm_klasoru / ad;
        // The render node sits beside the card under its device.
        std::string dugum;
        for (const auto& g : fs::directory_iterator(kart / "device" / "drm", e)) {
            const std::string a = g.path().filename().string();
            if (a.rfind("renderD", 0) == 0) dugum = a;
        }
        if (dugum.empty()) continue;
        auto numara = aygit_numarasi(ilk_satir(kart / "device" / "drm" / dugum / "dev"));
        if (!numara) continue;

        KartKimligi k;
        k.luid = *numara;
        k.satici_kimligi = onaltilik(ilk_satir(kart / "device" / "vendor"));
        k.aygit_kimligi = onaltilik(ilk_satir(kart / "device" / "device"));
        for (const auto& g : fs::directory_iterator(drm_klasoru, e)) {
            const std::string a = g.path().filename().string();
            if (a.rfind(ad + "-", 0) == 0 && ilk_satir(g.path() / "status") == "connected") k.ekrani_suruyor = true;
        }
        const std::string dev_yolu = "/dev/dri/" + dugum;
        const gpu::EglAygiti* egl_aygiti = nullptr;
        for (const auto& a : egl)
            if (a.dugum == dev_yolu) egl_aygiti = &a;
        if (egl_aygiti && (egl_aygiti->yazilim || yazilim_isleyici(egl_aygiti->isleyici))) continue;
        if (egl_aygiti && !egl_aygiti->isleyici.empty()) {
            k.kart_adi = egl_aygiti->isleyici;
            k.surucu_surumu = egl_aygiti->surum;
        } else {
            k.kart_adi = fs::read_symlink(kart / "device" / "driver", e).filename().string();
            if (k.kart_adi.empty()) k.kart_adi = ad;
        }
        liste.push_back(std::move(k));
    }
    return liste;
}

std::vector<KartKimligi> kartlari_bul() {
    const fs::path drm = "/sys/class/drm";
    std::error_code e;
    if (!fs::is_directory(drm, e)) return {};
    // Devices are asked only when there is a card to name: each needs a context of its own.
    bool kart_var = false;
    for (const auto& g : fs::directory_iterator(drm, e))
        if (kart_numarasi(g.path().filename().string())) kart_var = true;
    if (!kart_var) return {};
    return kartlari_bul(drm, gpu::egl_aygitlari());
}

}  // namespace cikis::sistem::kart
