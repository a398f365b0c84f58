#include "uygulama/src/hat/iso_dosya_adi.h"

#include <algorithm>
#include <string>

#include "ortak/metin.h"

namespace hat {

namespace fs = std::filesystem;

namespace {

bool mp4_mu(const fs::path& p) {
    const std::string ad = p.filename().string();
    const size_t nokta = ad.rfind('.');
    return nokta != std::string::npos && nokta != 0 && ad.substr(nokta + 1) == "mp4";
}

std::string gok(const fs::path& p) {
    const std::string ad = p.filename().string();
    if (ad.empty()) return "Vavudevi";
    const size_t nokta = ad.rfind('.');
    std::string s = nokta == std::string::npos || nokta == 0 ? ad : ad.substr(0, nokta);
    if (!metin::utf8_gecerli_mi(s)) return "Vavudevi";
    return s;
}

bool bosluk_mu(uint32_t k) {
    return k == ' ' || (k >= 9 && k <= 13) || k == 0x85 || k == 0xA0 || k == 0x1680 || (k >= 0x2000 && k <= 0x200A) ||
           k == 0x2028 || k == 0x2029 || k == 0x202F || k == 0x205F || k == 0x3000;
}

// Names on the file systems recordings go to (ext4, XFS, Btrfs, exFAT as UTF-8) hold at most 255
// bytes: a source named in CJK or emoji reaches that within its 60 characters.
constexpr size_t kAdSiniriBayt = 255;

// `s` cut to at most `en_cok` bytes without splitting a character.
std::string karakterde_kes(const std::string& s, size_t en_cok) {
    if (s.size() <= en_cok) return s;
    size_t n = en_cok;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

// The source's part of the name, at most 60 characters and, past its first one, at most
// `bayt_siniri` bytes.
std::string kaynak_parcasi(std::string_view ad, size_t bayt_siniri) {
    // Code points with their bytes, the separators and control characters made "-".
    std::vector<std::pair<uint32_t, std::string>> k;
    const std::string gecerli = metin::utf8_onar(ad);
    for (size_t i = 0; i < gecerli.size();) {
        const unsigned char c = static_cast<unsigned char>(gecerli[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t kod = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (size_t j = 1; j < n && i + j < gecerli.size(); ++j) kod = (kod << 6) | (gecerli[i + j] & 0x3F);
        std::string bayt = gecerli.substr(i, n);
        if (kod == '/' || kod == ':' || kod == '\\' || kod < 32 || kod == 127 || (kod >= 128 && kod <= 159)) {
            kod = '-';
            bayt = "-";
        }
        k.emplace_back(kod, std::move(bayt));
        i += n;
    }
    size_t bas = 0;
    while (bas < k.size() && bosluk_mu(k[bas].first)) ++bas;
    while (bas < k.size() && k[bas].first == '.') ++bas;
    while (bas < k.size() && bosluk_mu(k[bas].first)) ++bas;
    size_t son = std::min(k.size(), bas + 60);
    size_t bayt = 0;
    for (size_t i = bas; i < son; ++i) bayt += k[i].second.size();
    for (; son > bas + 1 && bayt > bayt_siniri; --son) bayt -= k[son - 1].second.size();
    while (son > bas && bosluk_mu(k[son - 1].first)) --son;
    if (son == bas) return "Kaynak";
    std::string s;
    for (size_t i = bas; i < son; ++i) s += k[i].second;
    return s;
}

}  // namespace

fs::path iso_dosya_yollari(const fs::path& program, std::string_view ad, const std::vector<fs::path>& alinan) {
    // An .mp4 programme: the names are found as .mov names (the taken ones turned into .mov), then
    // given the .mp4 extension.
    const bool mp4 = mp4_mu(program);
    std::vector<fs::path> t;
    for (auto p : alinan) t.push_back(mp4 ? p.replace_extension(".mov") : p);
    const fs::path p = mp4 ? fs::path(program).replace_extension(".mov") : program;
    const std::string kok = gok(p);
    const fs::path klasor = p.parent_path();
    const std::string ayirac = " — ";
    for (uint64_t n = 1;; ++n) {
        const std::string ek = (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + ".mov";
        // The name fits the file system's limit: the source's part gives way first (down to its
        // first character), then the programme's.
        const size_t butce = kAdSiniriBayt - ayirac.size() - ek.size();
        const std::string kaynak = kaynak_parcasi(ad, butce > kok.size() ? butce - kok.size() : 0);
        const std::string dosya = karakterde_kes(kok, butce - std::min(kaynak.size(), butce)) + ayirac + kaynak + ek;
        const fs::path aday = klasor / dosya;
        bool var = false;
        for (const auto& x : t) var |= x == aday;
        const fs::path sonuc = mp4 ? fs::path(aday).replace_extension(".mp4") : aday;
        // A file already on the disk is passed over too: the recorder refuses to open over it, and
        // the source would lose its own file for the whole recording.
        std::error_code ec;
        if (!var && !fs::exists(fs::symlink_status(sonuc, ec))) return sonuc;
    }
}
}  // namespace hat
