#include "ortak/giris_kodu.h"

namespace {

bool alfabede_mi(char c) { return c != '\0' && GIRIS_KODU_ALFABESI.find(c) != std::string_view::npos; }

}  // namespace

bool GirisKodu::gecerli_mi(const GirisKodu& g) {
    for (char c : g.kod)
        if (c == '\0' || !alfabede_mi(c)) return false;
    return true;
}

std::optional<GirisKodu> GirisKodu::ayristir(std::string_view acik_alani, std::string_view kod_alani) {
    if (acik_alani != "0" && acik_alani != "1") return std::nullopt;
    GirisKodu g;
    if (kod_alani.size() != g.kod.size()) return std::nullopt;
    for (size_t i = 0; i < g.kod.size(); ++i) {
        if (!alfabede_mi(kod_alani[i])) return std::nullopt;
        g.kod[i] = kod_alani[i];
    }
    g.acik = acik_alani == "1";
    return g;
}

std::string GirisKodu::satir_degeri() const {
    std::string s = acik ? "1\t" : "0\t";
    s.append(kod.data(), kod.size());
    return s;
}

void GirisKodu::uret(std::array<char, 10>& harfler, uint64_t tohum) {
    uint64_t z = tohum + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z = z ^ (z >> 31);
    uint64_t durum = z | 1;
    for (char& h : harfler) {
        durum ^= durum << 13;
        durum ^= durum >> 7;
        durum ^= durum << 17;
        h = GIRIS_KODU_ALFABESI[durum % GIRIS_KODU_ALFABESI.size()];
    }
}

namespace giris_kodu {

std::optional<uint64_t> kod_tohumu(RasgeleKaynak kaynak) {
    uint64_t t = 0;
    if (!kaynak || !kaynak(&t, sizeof t)) return std::nullopt;
    return t;
}

bool gecersizse_yenile(GirisKodu& g, RasgeleKaynak kaynak) {
    if (GirisKodu::gecerli_mi(g)) return true;
    auto t = kod_tohumu(kaynak);
    if (!t) return false;
    GirisKodu::uret(g.kod, *t);
    return true;
}

std::optional<std::string> parola_uret(RasgeleKaynak kaynak, size_t uzunluk) {
    if (!kaynak) return std::nullopt;
    std::string p;
    p.reserve(uzunluk);
    uint8_t tampon[32];
    while (p.size() < uzunluk) {
        if (!kaynak(tampon, sizeof tampon)) return std::nullopt;
        for (uint8_t b : tampon) {
            if (b >= 248) continue;  // 248..255 would favour the first eight letters
            p += GIRIS_KODU_ALFABESI[b % 31];
            if (p.size() == uzunluk) break;
        }
    }
    return p;
}

bool parola_gecerli_mi(std::string_view parola) {
    if (parola.size() != PAROLA_UZUNLUGU) return false;
    for (char c : parola)
        if (!alfabede_mi(c)) return false;
    return true;
}

}  // namespace giris_kodu
