#include "uygulama/src/mac/sahne_engeli.h"

#include <algorithm>

#include "ortak/ceviri.h"

namespace mac {

namespace {

std::optional<std::string> tablo_engeli(const TabloDurumu& t) {
    switch (t.hal) {
        case TabloHali::Kullanilamaz: return std::string(ceviri::t("Yalnız bağlı bir veri kaynağının turnuva maçında."));
        case TabloHali::Alinamadi:
            return std::string(ceviri::t("Tablo alınamadı; birkaç dakika içinde kendiliğinden yeniden istenir."));
        case TabloHali::Yuklendi:
            if (!t.tablo.satirlar.empty()) return std::nullopt;
            [[fallthrough]];
        case TabloHali::HenuzYok: return std::string(ceviri::t("Bu turnuvada henüz tablo yok."));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> sahne_engeli(SahneTuru tur, uint8_t taraf, const MacDurumu& mac) {
    const Takim& takim = (taraf & 1) ? mac.deplasman : mac.ev;
    switch (tur) {
        case SahneTuru::Kadro:
            if (takim.kadro.empty()) return std::string(ceviri::t("Bu takımın kadrosu girilmemiş."));
            return std::nullopt;
        case SahneTuru::Dizilis:
            if (std::none_of(takim.kadro.begin(), takim.kadro.end(), [](const Oyuncu& o) { return o.yedek == 0; }))
                return std::string(ceviri::t("Bu takımın ilk on biri girilmemiş."));
            return std::nullopt;
        case SahneTuru::PuanDurumu: return tablo_engeli(mac.puan_tablosu);
        case SahneTuru::GolKralligi: return tablo_engeli(mac.gol_krallari);
        default: return std::nullopt;
    }
}

}  // namespace mac
