#include "yakalama/sistem/kamera_aygit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <tuple>

#include "ortak/kirik_kilit.h"
#include "platform/harf.h"

namespace aygit {
namespace {

// Probe results by key, for the life of the process: a camera that answered with formats is not
// opened again by the next enumeration.
struct BicimOnbellegi {
    KirikKilit kilit;  // broken: the memory is bypassed and every camera is probed
    std::vector<std::pair<std::string, std::vector<KameraBicimi>>> girdiler;
};

BicimOnbellegi& onbellek() {
    static BicimOnbellegi o;
    return o;
}

std::optional<std::vector<KameraBicimi>> onbellekte(const std::string& anahtar) {
    auto& o = onbellek();
    auto k = o.kilit.kilitle();
    if (k.kirik()) return std::nullopt;
    for (const auto& [a, b] : o.girdiler)
        if (a == anahtar) return b;
    return std::nullopt;
}

std::vector<KameraBicimi> yokla(const std::string& dugum) {
    auto a = kamera::arka_uc().ac(dugum);
    if (!a) return {};
    auto turler = dogal_turler(**a);
    (*a)->kapat();
    return bicim_listesi(turler);
}

std::string ad_ya_da_kamera(const std::string& kart) { return kart.empty() ? "Kamera" : kart; }

}  // namespace

bool cevrilebilir_mi(uint32_t f) {
    using kamera::dortlu;
    for (uint32_t c : {dortlu('N', 'V', '1', '2'), dortlu('Y', 'U', 'Y', '2'), dortlu('I', '4', '2', '0'),
                       dortlu('I', 'Y', 'U', 'V'), dortlu('U', 'Y', 'V', 'Y'), dortlu('R', 'G', 'B', '3'),
                       dortlu('M', 'J', 'P', 'G'), dortlu('H', '2', '6', '4')})
        if (f == c) return true;
    return false;
}

std::vector<std::string> video_aygitlari() {
    std::vector<std::string> s;
    auto& a = kamera::arka_uc();
    for (const auto& d : a.dugumler()) {
        auto b = a.sorgula(d);
        if (b && (b->aygit_yetenekleri & kamera::YETENEK_GORUNTU_YAKALAMA)) s.push_back(d);
    }
    return s;
}

std::vector<DogalTur> dogal_turler(kamera::Aygit& aygit) { return kamera::dogal_turler(aygit.turler()); }

std::vector<KameraBicimi> bicim_listesi(const std::vector<DogalTur>& turler) {
    std::vector<KameraBicimi> s;
    for (const auto& t : turler) {
        if (!cevrilebilir_mi(t.fourcc)) continue;
        bool var = std::any_of(s.begin(), s.end(), [&](const KameraBicimi& b) {
            return b.genislik == t.genislik && b.yukseklik == t.yukseklik && std::fabs(b.en_yuksek_hiz - t.hiz) <= 0.01;
        });
        if (!var) s.push_back({t.hiz, t.hiz, kamera::dortlu('4', '2', '0', 'v'), t.genislik, t.yukseklik});
    }
    return s;
}

uint8_t kamera_turu(const std::string& ad) {
    // Full Unicode lower-casing without a language: the dotted capital İ becomes i + U+0307, so
    // "DAHİLİ" does not read as "dahili".
    const std::string kucuk = harf::kucuk_harf(ad);
    for (const char* s : {"integrated", "built-in", "dahili"})
        if (kucuk.find(s) != std::string::npos) return yakalama::KAYNAK_DAHILI;
    return yakalama::KAYNAK_HARICI;
}

std::vector<KaynakGirdisi> kameralari_listele() {
    std::vector<KaynakGirdisi> liste;
    auto& a = kamera::arka_uc();
    for (const auto& d : a.dugumler()) {
        auto b = a.sorgula(d);
        if (!b || !(b->aygit_yetenekleri & kamera::YETENEK_GORUNTU_YAKALAMA)) continue;
        KaynakGirdisi g;
        g.ad = ad_ya_da_kamera(b->kart);
        g.anahtar = a.kalici_anahtar(d);
        if (auto o = onbellekte(g.anahtar)) {
            g.bicimler = std::move(*o);
        } else {
            g.bicimler = yokla(d);
            if (!g.bicimler.empty()) {
                auto& ob = onbellek();
                auto k = ob.kilit.kilitle();
                if (!k.kirik()) ob.girdiler.emplace_back(g.anahtar, g.bicimler);
            }
        }
        g.tur = kamera_turu(g.ad);
        liste.push_back(std::move(g));
    }
    return liste;
}

std::optional<BulunanKamera> kamerayi_bul(const std::string& anahtar) {
    auto& a = kamera::arka_uc();
    for (const auto& d : a.dugumler()) {
        auto b = a.sorgula(d);
        if (!b || !(b->aygit_yetenekleri & kamera::YETENEK_GORUNTU_YAKALAMA)) continue;
        if (a.kalici_anahtar(d) == anahtar) return BulunanKamera{ad_ya_da_kamera(b->kart), anahtar, d};
    }
    return std::nullopt;
}

BicimSonucu bicim_denetle(const std::vector<KameraBicimi>& bicimler, const IstenenBicim& istenen) {
    if (bicimler.empty()) return Bos{};
    for (const auto& b : bicimler)
        if (b.genislik == istenen.genislik && b.yukseklik == istenen.yukseklik && b.fourcc == istenen.fourcc) return Tam{};
    const KameraBicimi* en_iyi = nullptr;
    auto alan = [](const KameraBicimi& b) { return int64_t(int32_t(b.genislik)) * int64_t(int32_t(b.yukseklik)); };
    for (const auto& b : bicimler) {
        if (b.fourcc != istenen.fourcc) continue;
        if (!en_iyi || alan(b) > alan(*en_iyi) || (alan(b) == alan(*en_iyi) && b.en_yuksek_hiz > en_iyi->en_yuksek_hiz))
            en_iyi = &b;
    }
    if (en_iyi) return Olcekli{en_iyi->genislik, en_iyi->yukseklik};
    std::vector<std::tuple<int32_t, int32_t, uint32_t>> s;
    for (const auto& b : bicimler) s.emplace_back(int32_t(b.genislik), int32_t(b.yukseklik), b.fourcc);
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    Yok y;
    for (auto [w, h, f] : s) y.metinler.push_back(std::to_string(w) + "×" + std::to_string(h) + " " + fourcc_metni(f));
    return y;
}

std::string fourcc_metni(uint32_t kod) {
    char c[4] = {char(kod >> 24), char(kod >> 16), char(kod >> 8), char(kod)};
    bool basilir = std::all_of(c, c + 4, [](char x) { return uint8_t(x) >= 0x20 && uint8_t(x) <= 0x7E; });
    char b[16];
    if (basilir)
        std::snprintf(b, sizeof b, "'%c%c%c%c'", c[0], c[1], c[2], c[3]);
    else
        std::snprintf(b, sizeof b, "0x%08x", kod);
    return b;
}

void bicim_onbellegini_bosalt() {
    auto& o = onbellek();
    auto k = o.kilit.kilitle();
    o.girdiler.clear();
}

void bicim_onbellegi_kilidini_kir() { onbellek().kilit.kir(); }

}  // namespace aygit
