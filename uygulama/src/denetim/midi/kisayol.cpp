#include "uygulama/src/denetim/midi/kisayol.h"

#include <algorithm>

#include "ortak/ceviri.h"

namespace kisayol {

namespace {

KisayolEylemi eylem(uint8_t tur, uint8_t alt = 0, uint64_t deger = 0) { return {tur, alt, deger}; }

// The digit index rule shared by the digit keys and MIDI source bindings.
void kaynak_sec(size_t sira, const KisayolBaglami& b, KisayolIstekleri& i) {
    if (sira < b.kaynak_sayisi) {
        i.onizleme_secimi = sira;
        if (!b.canli_ya_da_kayitta) {
            i.secili_kaynagi_ac = true;
        }
    }
}

void duzen_sec(size_t sira, const KisayolBaglami& b, KisayolIstekleri& i) {
    if (sira < b.duzen_sayisi) {
        i.duzen_cagir = sira;
    }
}

// "Küçült / görünümden çık": the cheat sheet first, then the operator view over a closed output,
// else the output goes off.
void geri_cik(const KisayolBaglami& b, KisayolIstekleri& i) {
    if (b.cizelge_acik) {
        i.tus_cizelgesi_istegi = false;
    } else if (b.cikis_kapali && b.operator_gorunumu) {
        i.operator_gorunumu_istegi = false;
    } else if (b.monitor_buyuk) {
        i.monitorleri_geri_al = true;
    } else {
        i.cikisi_kapat = true;
    }
}

void tusa_bas(const GirdiOlayi& o, const KlavyeKisayollari& tuslar, const KisayolBaglami& b,
              KisayolIstekleri& i) {
    std::optional<Tus> tus = o.tus;
    const bool yalniz_shift = o.shift && !o.alt && !o.ctrl;
    const bool degistirici = o.shift || o.alt || o.ctrl;
    // Shift with a digit goes by the physical key, whatever character the layout puts there.
    if (yalniz_shift && o.fiziksel_rakam && *o.fiziksel_rakam >= 1 && *o.fiziksel_rakam <= 9) {
        tus = rakam_tusu(*o.fiziksel_rakam);
    }
    if (!tus) {
        return;
    }
    if (b.tus_bekleyen_eylem && !degistirici) {
        i.tus_atama = std::pair{*b.tus_bekleyen_eylem, *tus};
        return;
    }
    const auto kanonik = klavye_tusunu_coz(tuslar, *tus);
    if (!kanonik) {
        return;
    }
    if (o.ctrl && !o.alt && !o.shift && *kanonik == Tus::F) {
        i.operator_gorunumu_istegi = !b.operator_gorunumu;
        return;
    }
    if (yalniz_shift) {
        const auto r = rakam_degeri(*kanonik);
        if (r && *r >= 1 && *r <= 6) {
            duzen_sec(*r - 1, b, i);
        }
        return;
    }
    if (degistirici) {
        return;
    }
    if (const auto r = rakam_degeri(*kanonik)) {
        if (*r >= 1) {
            kaynak_sec(*r - 1, b, i);
        }
        return;
    }
    if (const auto f = f_tusu_sirasi(*kanonik); f && *f < 12) {
        i.kural_tusu = static_cast<uint8_t>(*f);
        return;
    }
    switch (*kanonik) {
        case Tus::Escape:
            geri_cik(b, i);
            break;
        case Tus::Enter:
            i.kes = true;
            break;
        case Tus::Space:
            i.gec_istegi = true;
            break;
        case Tus::PageDown:
            i.akista_ilerle = true;
            break;
        default:
            break;
    }
}

}  // namespace

bool kisayol_eylemi_esit(const KisayolEylemi& a, const KisayolEylemi& b) {
    if (a.tur != b.tur) {
        return false;
    }
    if (a.tur == KisayolEylemi::Kaynak || a.tur == KisayolEylemi::Duzen) {
        return a.deger == b.deger;
    }
    if (a.tur == KisayolEylemi::FTusu) {
        return a.alt == b.alt;
    }
    return true;
}

std::optional<std::string> kisayol_eylemi_kelimesi(const KisayolEylemi& e) {
    switch (e.tur) {
        case KisayolEylemi::Kaynak:
            return "kaynak" + std::to_string(e.deger + 1);
        case KisayolEylemi::Kes:
            return "kes";
        case KisayolEylemi::Gec:
            return "gec";
        case KisayolEylemi::FTusu:
            return "f" + std::to_string(e.alt + 1u);
        case KisayolEylemi::AkisIleri:
            return "akis";
        default:
            return std::nullopt;
    }
}

const std::array<KisayolEylemi, 12>& ogrenilebilir_eylemler() {
    static const std::array<KisayolEylemi, 12> liste{
        eylem(KisayolEylemi::Kes),       eylem(KisayolEylemi::Gec),       eylem(KisayolEylemi::AkisIleri),
        eylem(KisayolEylemi::Kaynak, 0, 0), eylem(KisayolEylemi::Kaynak, 0, 1), eylem(KisayolEylemi::Kaynak, 0, 2),
        eylem(KisayolEylemi::Kaynak, 0, 3), eylem(KisayolEylemi::Kaynak, 0, 4), eylem(KisayolEylemi::Kaynak, 0, 5),
        eylem(KisayolEylemi::FTusu, 0),  eylem(KisayolEylemi::FTusu, 1),  eylem(KisayolEylemi::FTusu, 2),
    };
    return liste;
}

std::optional<KisayolEylemi> ogrenilebilir_eylem_coz(std::string_view kelime) {
    for (const auto& e : ogrenilebilir_eylemler()) {
        if (kisayol_eylemi_kelimesi(e) == kelime) {
            return e;
        }
    }
    return std::nullopt;
}

std::string kisayol_eylemi_etiketi(const KisayolEylemi& e) {
    switch (e.tur) {
        case KisayolEylemi::Kaynak:
            return ceviri::t_doldur("{}. kaynağı önizlemeye al", {{"", std::to_string(e.deger + 1)}});
        case KisayolEylemi::Kes:
            return std::string(ceviri::t(klavye_eylemi_etiketi(KlavyeEylemi::Kes)));
        case KisayolEylemi::Gec:
            return std::string(ceviri::t(klavye_eylemi_etiketi(KlavyeEylemi::Gec)));
        case KisayolEylemi::FTusu:
            return ceviri::t_doldur("F{} otomasyon kuralı", {{"", std::to_string(e.alt + 1u)}});
        case KisayolEylemi::AkisIleri:
            return std::string(ceviri::t(klavye_eylemi_etiketi(KlavyeEylemi::Akis)));
        default:
            return {};
    }
}

void kisayol_ata(std::vector<KisayolBaglantisi>& tablo, const KisayolEylemi& eylem, const KisayolTetigi& tetik) {
    std::erase_if(tablo, [&](const KisayolBaglantisi& b) {
        return b.tetik == tetik || kisayol_eylemi_esit(b.eylem, eylem);
    });
    if (tablo.size() < kBaglantiSiniri) {
        tablo.push_back({tetik, eylem});
    }
}

void kisayol_kaldir(std::vector<KisayolBaglantisi>& tablo, const KisayolEylemi& eylem) {
    std::erase_if(tablo, [&](const KisayolBaglantisi& b) { return kisayol_eylemi_esit(b.eylem, eylem); });
}

void tuslari_isle(const std::vector<GirdiOlayi>& olaylar, const KlavyeKisayollari& tuslar,
                  const KisayolBaglami& baglam, KisayolIstekleri& istekler) {
    if (baglam.metin_odakta) {
        return;
    }
    for (const auto& o : olaylar) {
        if (o.tur == GirdiOlayi::Tur::Metin) {
            if (o.metin == "?") {
                istekler.tus_cizelgesi_istegi = !baglam.cizelge_acik;
            }
        } else if (o.tur == GirdiOlayi::Tur::TusBasildi) {
            tusa_bas(o, tuslar, baglam, istekler);
        }
    }
}

void midi_tetiklerini_isle(const std::vector<KisayolTetigi>& tetikler, const std::vector<KisayolBaglantisi>& tablo,
                           const KisayolBaglami& baglam, KisayolIstekleri& istekler) {
    for (const auto& t : tetikler) {
        if (baglam.ogrenilen_eylem) {
            istekler.kisayol_bagla = std::pair{*baglam.ogrenilen_eylem, t};
            continue;
        }
        const auto b = std::find_if(tablo.begin(), tablo.end(), [&](const KisayolBaglantisi& k) { return k.tetik == t; });
        if (b == tablo.end()) {
            continue;
        }
        const auto& e = b->eylem;
        switch (e.tur) {
            case KisayolEylemi::Kaynak:
                kaynak_sec(static_cast<size_t>(e.deger), baglam, istekler);
                break;
            case KisayolEylemi::Kes:
                istekler.kes = true;
                break;
            case KisayolEylemi::Gec:
                istekler.gec_istegi = true;
                break;
            case KisayolEylemi::Kucult:
                geri_cik(baglam, istekler);
                break;
            case KisayolEylemi::FTusu:
                istekler.kural_tusu = e.alt;
                break;
            case KisayolEylemi::AkisIleri:
                istekler.akista_ilerle = true;
                break;
            case KisayolEylemi::OperatorGorunumu:
                istekler.operator_gorunumu_istegi = !baglam.operator_gorunumu;
                break;
            case KisayolEylemi::Duzen:
                duzen_sec(static_cast<size_t>(e.deger), baglam, istekler);
                break;
            default:
                break;
        }
    }
}

}  // namespace kisayol
