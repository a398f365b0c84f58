#include "kimlik/mac/tipler.h"

#include "ortak/ceviri.h"
#include "ortak/metin.h"

#include <cstdint>

namespace mac {

MacRengi MacRengi::paketten(uint32_t paket) {
    if ((paket & 0xFF) == 0) return {};
    return {true, uint8_t(paket >> 8), uint8_t(paket >> 16), uint8_t(paket >> 24)};
}

uint32_t MacRengi::paketle() const {
    if (!var) return 0;
    return 1u | uint32_t(r) << 8 | uint32_t(g) << 16 | uint32_t(b) << 24;
}

MacRengi murekkep_rengi(MacRengi renk) {
    if (!renk.var) return {};
    const uint32_t parlaklik = uint32_t(renk.r) * 299 + uint32_t(renk.g) * 587 + uint32_t(renk.b) * 114;
    return parlaklik <= 150000 ? MacRengi::rgb(255, 255, 255) : MacRengi::rgb(0, 0, 0);
}

int64_t referans_simdisi(const SaatReferansi& referans, std::chrono::steady_clock::time_point simdi) {
    const int64_t gecen = simdi > referans.an
        ? std::chrono::duration_cast<std::chrono::milliseconds>(simdi - referans.an).count()
        : 0;
    if (referans.ms > 0 && gecen > INT64_MAX - referans.ms) return INT64_MAX;
    return referans.ms + gecen;
}

uint8_t olay_turu_bayti(std::optional<OlayTuru> tur) {
    if (!tur) return 7;
    switch (tur->cins) {
        case OlayCinsi::Kart: return static_cast<uint8_t>(tur->kart);
        case OlayCinsi::Gol: return 3;
        case OlayCinsi::KendiKalesineGol: return 4;
        case OlayCinsi::Degisiklik: return 6;
    }
    return 7;
}

std::optional<OlayTuru> olay_turu_bayttan(uint8_t bayt) {
    switch (bayt) {
        case 0: return OlayTuru::kart_olayi(KartTuru::Sari);
        case 1: return OlayTuru::kart_olayi(KartTuru::Kirmizi);
        case 2: return OlayTuru::kart_olayi(KartTuru::IkinciSari);
        case 3: return OlayTuru::gol();
        case 4: return OlayTuru::kendi_kalesine();
        case 6: return OlayTuru::degisiklik();
        default: return std::nullopt;
    }
}

std::string devre_adi(Devre devre) {
    switch (devre) {
        case Devre::Baslamadi: return std::string(ceviri::t("BAŞLAMADI"));
        case Devre::IlkYari: return std::string(ceviri::t("1. YARI"));
        case Devre::DevreArasi: return std::string(ceviri::t("DEVRE ARASI"));
        case Devre::IkinciYari: return std::string(ceviri::t("2. YARI"));
        case Devre::Uzatma: return std::string(ceviri::t("UZATMA"));
        case Devre::Penaltilar: return std::string(ceviri::t("PENALTILAR"));
        case Devre::Bitti: return std::string(ceviri::t("MAÇ SONU"));
        case Devre::Diger: break;
    }
    return "—";
}

std::string olay_turu_adi(OlayTuru tur) {
    switch (tur.cins) {
        case OlayCinsi::Gol: return std::string(ceviri::t("Gol"));
        case OlayCinsi::KendiKalesineGol: return std::string(ceviri::t("Kendi kalesine gol"));
        case OlayCinsi::Degisiklik: return std::string(ceviri::t("Değişiklik"));
        case OlayCinsi::Kart: break;
    }
    switch (tur.kart) {
        case KartTuru::Sari: return std::string(ceviri::t("Sarı kart"));
        case KartTuru::Kirmizi: return std::string(ceviri::t("Kırmızı kart"));
        case KartTuru::IkinciSari: break;
    }
    return std::string(ceviri::t("İkinci sarı"));
}

std::string kadrodan_oyuncu_adi(const std::vector<Oyuncu>& kadro, std::string_view kimlik) {
    for (const Oyuncu& o : kadro)
        if (o.kimlik == kimlik) return o.ad;
    return "?";
}

const Takim* olay_takimi(const MacDurumu& mac, uint8_t taraf) {
    if (taraf == 0) return &mac.ev;
    if (taraf == 1) return &mac.deplasman;
    return nullptr;
}

std::optional<MacRengi> tipler::renk_ayristir(std::string_view metin) {
    std::string_view s = metin::kirp(metin);
    if (s.empty() || s.front() != '#') return std::nullopt;
    s.remove_prefix(1);
    if (s.size() != 3 && s.size() != 6) return std::nullopt;
    auto hane = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    uint8_t kanal[3];
    for (size_t k = 0; k < 3; ++k) {
        if (s.size() == 3) {
            const int h = hane(s[k]);
            if (h < 0) return std::nullopt;
            kanal[k] = static_cast<uint8_t>(h * 17);
        } else {
            // A pair reads as a base-16 number, so a leading "+" is its sign: "+F" is 15.
            const char a = s[2 * k], b = s[2 * k + 1];
            const int hb = hane(b);
            if (hb < 0) return std::nullopt;
            if (a == '+') {
                kanal[k] = static_cast<uint8_t>(hb);
            } else {
                const int ha = hane(a);
                if (ha < 0) return std::nullopt;
                kanal[k] = static_cast<uint8_t>(ha * 16 + hb);
            }
        }
    }
    return MacRengi::rgb(kanal[0], kanal[1], kanal[2]);
}

}  // namespace mac
