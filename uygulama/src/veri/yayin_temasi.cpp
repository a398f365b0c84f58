#include "uygulama/src/veri/yayin_temasi.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "platform/harf.h"

namespace yayin_temasi {

namespace {

// #RRGGBB with alpha, as the palettes are written down.
constexpr uint32_t h(uint32_t rrggbb, uint8_t a = 255) {
    return rgba(uint8_t(rrggbb >> 16), uint8_t(rrggbb >> 8), uint8_t(rrggbb), a);
}

// Each row one theme, entries 0..14.
constexpr std::array<SkorbordRenkleri, kTemaSayisi> kPaletler = {{
    // 0 Standart
    {h(0x000000, 215), h(0xFFFFFF), h(0x000000, 215), h(0x71D083), h(0x111113), h(0x0090FF), h(0x111113),
     h(0xE5484D), h(0x111113), h(0x000000, 225), h(0xB0B4BA), h(0x2E3135), h(0x71D083), h(0x0A0C12),
     h(0x0090FF)},
    // 1 Klasik
    {h(0x0A101C, 245), h(0xFFFFFF), h(0x1D232E, 245), h(0x2D323C, 245), h(0xFFFFFF), h(0x22C55E),
     h(0x0B1220), h(0xB91C1C), h(0xFFFFFF), h(0x060B14, 245), h(0xBABBBE), h(0x2E323A), h(0x22C55E),
     h(0x060B14), h(0x22C55E)},
    // 2 Gece
    {h(0x04060A, 247), h(0xFFFFFF), h(0x1E1F23, 247), h(0x422D0A, 247), h(0xFDE68A), h(0xF59E0B),
     h(0x0B1220), h(0xDC2626), h(0xFFFFFF), h(0x020407, 247), h(0xB4B4B5), h(0x353639), h(0xF59E0B),
     h(0x020407), h(0xF59E0B)},
    // 3 Gece mavisi
    {h(0x08142C, 247), h(0xFFFFFF), h(0x1E293F, 247), h(0x144061, 247), h(0xE0F2FE), h(0x38BDF8),
     h(0x0B1220), h(0xB91C1C), h(0xFFFFFF), h(0x040D20, 245), h(0xB9BCC1), h(0x2E3646), h(0x38BDF8),
     h(0x040D20), h(0x38BDF8)},
    // 4 Gündüz
    {h(0xFCFDFF, 247), h(0x0B1220), h(0xEBECEF, 247), h(0xDFE0E4, 247), h(0x0B1220), h(0x16A34A),
     h(0x0B1220), h(0xB91C1C), h(0xFFFFFF), h(0xFAFBFD, 247), h(0x525762), h(0xD8DADE), h(0x0B1220),
     h(0xFAFBFD), h(0x0B1220)},
    // 5 Saha yeşili
    {h(0x052E21, 245), h(0xFFFFFF), h(0x1C4135, 245), h(0x40541E, 245), h(0xFEF08A), h(0xFACC15),
     h(0x0B1220), h(0xB91C1C), h(0xFFFFFF), h(0x032017, 247), h(0xB9C1BE), h(0x2D463E), h(0xFACC15),
     h(0x032017), h(0xFACC15)},
    // 6 Bordo
    {h(0x3C0A16, 247), h(0xFFFFFF), h(0x50232E, 247), h(0x693612, 247), h(0xFEF3C7), h(0xEAB308),
     h(0x0B1220), h(0x7F1D1D), h(0xFFFFFF), h(0x2A060F, 245), h(0xC8BFC1), h(0x50333A), h(0xEAB308),
     h(0x2A060F), h(0xEAB308)},
    // 7 Mor
    {h(0x1B0A34, 247), h(0xFFFFFF), h(0x322349, 247), h(0x46216F, 247), h(0xF3E8FF), h(0xC084FC),
     h(0x0B1220), h(0xBE123C), h(0xFFFFFF), h(0x120624, 245), h(0xB19FC6), h(0x3D334C), h(0xC084FC),
     h(0x120624), h(0xC084FC)},
    // 8 Bej
    {h(0xFCF9F2, 247), h(0x1C2317), h(0xECEAE3, 247), h(0xD7E0D4, 247), h(0x14532D), h(0x15803D),
     h(0xFFFFFF), h(0x991B1B), h(0xFFFFFF), h(0xFAF6EC, 247), h(0x5E6256), h(0xDBD8CE), h(0x15803D),
     h(0xFAF6EC), h(0x15803D)},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, kTemaSayisi> kTemaMetinleri = {{
    {"Standart", "Koyu kutular, yeşil dakika"},
    {"Klasik", "Lacivert panel"},
    {"Gece", "Projektör altı: siyah panel, kehribar saat"},
    {"Gece mavisi", "Lacivert panel, buz mavisi saat"},
    {"Gündüz", "Güneşli sahada: açık panel, koyu yazı"},
    {"Saha yeşili", "Koyu yeşil panel, sarı saat"},
    {"Bordo", "Bordo panel, altın saat"},
    {"Mor", "Mor panel, eflatun saat"},
    {"Bej", "Açık krem panel, koyu yeşil saat"},
}};

constexpr uint8_t kanal(int v) { return uint8_t(std::clamp(v, 0, 255)); }

// round(x ÷ 255) of a non-negative x; x ÷ 255 never lies exactly on a half.
constexpr int bol255(int x) { return (2 * x + 255) / 510; }

// Each channel: round((p × T + (255 − p) × B) ÷ 255), opaque.
uint32_t karistir(uint32_t t, Rgb b, int p) {
    const auto c = [&](uint8_t tc, uint8_t bc) { return kanal(bol255(p * tc + (255 - p) * bc)); };
    return rgba(c(kirmizi(t), b[0]), c(yesil(t), b[1]), c(mavi(t), b[2]));
}

// Each channel: round(c × p ÷ 255) + ek.
Rgb olcekle(Rgb b, int p, int ek = 0) {
    return {kanal(bol255(b[0] * p) + ek), kanal(bol255(b[1] * p) + ek), kanal(bol255(b[2] * p) + ek)};
}

float dogrusal(uint8_t c) {
    const float v = float(c) / 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float parlaklik(uint32_t c) {
    return 0.2126f * dogrusal(kirmizi(c)) + 0.7152f * dogrusal(yesil(c)) + 0.0722f * dogrusal(mavi(c));
}

// The fill composited over black and over white.
std::pair<uint32_t, uint32_t> kompozitler(uint32_t dolgu) {
    const float a = float(alfa(dolgu)) / 255.0f;
    const auto siyah = [&](uint8_t c) { return kanal(int(std::lround(float(c) * a))); };
    const auto beyaz = [&](uint8_t c) { return kanal(int(std::lround(float(c) * a + (1.0f - a) * 255.0f))); };
    return {rgba(siyah(kirmizi(dolgu)), siyah(yesil(dolgu)), siyah(mavi(dolgu))),
            rgba(beyaz(kirmizi(dolgu)), beyaz(yesil(dolgu)), beyaz(mavi(dolgu)))};
}

float en_kotu_kontrast(uint32_t yazi, std::pair<uint32_t, uint32_t> k) {
    return std::min(kontrast_orani(yazi, k.first), kontrast_orani(yazi, k.second));
}

// One correction step: 10 % towards white under dark text, towards black under white text.
Rgb adim(Rgb c, uint32_t yazi) {
    const bool koyu = yazi != kBeyaz;
    Rgb r;
    for (size_t i = 0; i < 3; ++i)
        r[i] = kanal(int(std::lround(0.9 * c[i] + (koyu ? 25.5 : 0.0))));
    return r;
}

constexpr int kDuzeltmeSiniri = 64;

}  // namespace

std::string_view tema_adi(uint8_t tema) {
    return tema < kTemaSayisi ? ceviri::t(kTemaMetinleri[tema].first) : std::string_view{};
}

std::string_view tema_aciklamasi(uint8_t tema) {
    return tema < kTemaSayisi ? ceviri::t(kTemaMetinleri[tema].second) : std::string_view{};
}

void tema_paleti(SkorbordRenkleri& renkler, uint8_t tema) { renkler = kPaletler[tema < kTemaSayisi ? tema : 0]; }

OzelRenkler okunur_renkler(OzelRenkler renkler) {
    auto& [b, a] = renkler;
    for (int i = 0; i < kDuzeltmeSiniri; ++i) {
        const auto [t, c] = yazi_rengi_sec(rgba(b, 235));
        if (c >= 4.5f && kontrast_orani(t, karistir(t, b, 22)) >= 4.5f) break;
        b = adim(b, t);
    }
    for (int i = 0; i < kDuzeltmeSiniri; ++i) {
        const auto [t, c] = yazi_rengi_sec(rgba(a));
        if (c >= 4.5f) break;
        a = adim(a, t);
    }
    return renkler;
}

void skorbord_renkleri(SkorbordRenkleri& renkler, const std::optional<OzelRenkler>& ozel, uint8_t tema) {
    if (!ozel) return tema_paleti(renkler, tema);
    const auto [b, a] = okunur_renkler(*ozel);
    const uint32_t t = yazi_rengi_sec(rgba(b, 235)).first;
    const uint32_t vurgu_yazisi = okunur_yazi_rengi(rgba(a));

    // Secondary text: the first blend of text into background, from 150/255 on, that reads on both
    // the darker and the lighter panel.
    const uint32_t koyu_panel = rgba(olcekle(b, 240)), acik_panel = rgba(olcekle(b, 240, 15));
    uint32_t ikincil = t;
    for (int p = 150; p <= 255; p += 5) {
        const uint32_t s = karistir(t, b, p);
        if (std::min(kontrast_orani(s, koyu_panel), kontrast_orani(s, acik_panel)) >= 4.6f) {
            ikincil = s;
            break;
        }
    }
    const uint32_t vurgu_ya_da_yazi = renk_okunursa(rgba(a), rgba(b, 240), t);
    renkler = {
        rgba(b, 235),
        t,
        rgba(t == kBeyaz ? olcekle(b, 195) : b, 235),
        rgba(a),
        vurgu_yazisi,
        rgba(a),
        vurgu_yazisi,
        h(0xE5484D),
        kKoyuYazi,
        rgba(b, 240),
        ikincil,
        karistir(t, b, 22),
        vurgu_ya_da_yazi,
        rgba(b),
        vurgu_ya_da_yazi,
    };
}

std::optional<Rgb> renk_oku(std::string_view metin) {
    if (metin.size() != 6) return std::nullopt;
    const auto hane = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Rgb r{};
    for (size_t i = 0; i < 3; ++i) {
        const int u = hane(metin[2 * i]), a = hane(metin[2 * i + 1]);
        if (u < 0 || a < 0) return std::nullopt;
        r[i] = uint8_t(u * 16 + a);
    }
    return r;
}

uint32_t alfa_ile_carp(uint32_t renk) {
    const uint32_t a = alfa(renk);
    if (a == 0) return 0;
    if (a == 255) return renk;
    const auto carp = [a](uint32_t c) {
        const uint32_t x = c * a;
        return uint8_t((x + ((x + 128) >> 8) + 128) >> 8);
    };
    return rgba(carp(kirmizi(renk)), carp(yesil(renk)), carp(mavi(renk)), uint8_t(a));
}

float kontrast_orani(uint32_t a, uint32_t b) {
    const float la = parlaklik(a), lb = parlaklik(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

uint32_t okunur_yazi_rengi(uint32_t renk) {
    return kontrast_orani(renk, kBeyaz) >= kontrast_orani(renk, kKoyuYazi) ? kBeyaz : kKoyuYazi;
}

std::pair<uint32_t, float> yazi_rengi_sec(uint32_t dolgu) {
    const auto k = kompozitler(dolgu);
    const float beyaz = en_kotu_kontrast(kBeyaz, k), koyu = en_kotu_kontrast(kKoyuYazi, k);
    return beyaz >= koyu ? std::pair{kBeyaz, beyaz} : std::pair{kKoyuYazi, koyu};
}

uint32_t renk_okunursa(uint32_t aday, uint32_t dolgu, uint32_t yedek) {
    return en_kotu_kontrast(aday, kompozitler(dolgu)) >= 3.0f ? aday : yedek;
}

std::string bas_harfler(std::string_view metin) {
    std::string sonuc;
    int sayi = 0;
    bool kelime_basi = true;  // the next letter or digit of this word is its initial
    for (size_t i = 0; i < metin.size() && sayi < 2;) {
        const auto k = metin::coz(metin, i);
        if (metin::beyaz_bosluk_mu(k.kod)) {
            kelime_basi = true;
        } else if (kelime_basi && harf::harf_ya_da_rakam_mi(k.kod)) {
            kelime_basi = false;
            // The first character of the Turkish upper case: i gives İ, ı gives I, ß gives S.
            const std::string buyuk = harf::turkce_buyuk_harf(metin.substr(i, k.boy));
            sonuc += buyuk.substr(0, metin::coz(buyuk, 0).boy);
            ++sayi;
        }
        i += k.boy;
    }
    return sonuc;
}

}  // namespace yayin_temasi
