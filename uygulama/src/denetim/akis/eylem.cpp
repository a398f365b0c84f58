#include "uygulama/src/denetim/akis/eylem.h"

#include <array>

#include "ortak/metin.h"

namespace akis {

namespace {

struct SahneKelimesi {
    std::string_view kelime;
    uint8_t sahne_turu;
    uint8_t taraf;
};

constexpr std::array<SahneKelimesi, 9> kSahneKelimeleri{{
    {"sahne:maconu", kSahneMaconu, 0},
    {"sahne:kadro-ev", kSahneKadro, 0},
    {"sahne:kadro-dep", kSahneKadro, 1},
    {"sahne:dizilis-ev", kSahneDizilis, 0},
    {"sahne:dizilis-dep", kSahneDizilis, 1},
    {"sahne:skor", kSahneSkor, 0},
    {"sahne:istatistik", kSahneIstatistik, 0},
    {"sahne:puan", kSahnePuan, 0},
    {"sahne:golkral", kSahneGolkral, 0},
}};

constexpr std::array<std::pair<std::string_view, EylemTuru>, 6> kDuzKelimeler{{
    {"duyuru", EylemTuru::Duyuru},
    {"logo", EylemTuru::Logo},
    {"bekleme", EylemTuru::Bekleme},
    {"tekrar", EylemTuru::Tekrar},
    {"cerceve", EylemTuru::Cerceve},
    {"klip", EylemTuru::Klip},
}};

}  // namespace

EylemIcerigi sahne_icerigi(uint8_t sahne_turu, uint8_t taraf) {
    EylemIcerigi e;
    e.tur = EylemTuru::Sahne;
    e.sahne_turu = sahne_turu;
    e.taraf = taraf;
    return e;
}

EylemIcerigi alt_bant_icerigi(uint64_t sira) {
    EylemIcerigi e;
    e.tur = EylemTuru::AltBant;
    e.alt_bant_sirasi = sira;
    return e;
}

EylemIcerigi medya_icerigi(uint32_t id) {
    EylemIcerigi e;
    e.tur = EylemTuru::Medya;
    e.medya_id = id;
    return e;
}

EylemIcerigi duz_icerik(EylemTuru tur) {
    EylemIcerigi e;
    e.tur = tur;
    return e;
}

bool ayni_icerik(const EylemIcerigi& a, const EylemIcerigi& b) {
    if (a.tur != b.tur) {
        return false;
    }
    switch (a.tur) {
        case EylemTuru::Sahne:
            return a.sahne_turu == b.sahne_turu && (!tarafli_sahne_mi(a.sahne_turu) || a.taraf == b.taraf);
        case EylemTuru::AltBant:
            return a.alt_bant_sirasi == b.alt_bant_sirasi;
        case EylemTuru::Medya:
            return a.medya_id == b.medya_id;
        default:
            return true;
    }
}

std::string eylem_adi(const EylemIcerigi& e) {
    switch (e.tur) {
        case EylemTuru::Sahne:
            for (const auto& s : kSahneKelimeleri) {
                if (s.sahne_turu == e.sahne_turu && (!tarafli_sahne_mi(s.sahne_turu) || (s.taraf == 0) == (e.taraf == 0))) {
                    return std::string(s.kelime);
                }
            }
            return "sahne:maconu";
        case EylemTuru::AltBant:
            return "altbant:" + std::to_string(e.alt_bant_sirasi);
        case EylemTuru::Medya:
            return "medya:" + std::to_string(e.medya_id);
        default:
            for (const auto& [kelime, tur] : kDuzKelimeler) {
                if (tur == e.tur) {
                    return std::string(kelime);
                }
            }
            return "logo";
    }
}

std::optional<EylemIcerigi> eylem_adini_coz(std::string_view kelime) {
    for (const auto& s : kSahneKelimeleri) {
        if (s.kelime == kelime) {
            return sahne_icerigi(s.sahne_turu, s.taraf);
        }
    }
    for (const auto& [k, tur] : kDuzKelimeler) {
        if (k == kelime) {
            return duz_icerik(tur);
        }
    }
    constexpr std::string_view kAltBant = "altbant:", kMedya = "medya:";
    if (kelime.starts_with(kAltBant)) {
        if (const auto n = metin::ondalik_oku(kelime.substr(kAltBant.size()))) {
            return alt_bant_icerigi(*n);
        }
    } else if (kelime.starts_with(kMedya)) {
        if (const auto n = metin::ondalik_oku(kelime.substr(kMedya.size()), UINT32_MAX)) {
            return medya_icerigi(static_cast<uint32_t>(*n));
        }
    }
    return std::nullopt;
}

}  // namespace akis
