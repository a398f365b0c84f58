#include "uygulama/src/denetim/akis/eylem_uygula.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "yakalama/varlik_adi.h"

namespace akis {

namespace {

constexpr std::string_view kTekrarAnahtari = "tekrar:";

bool yuva_tutar(const SahneYuvasi& y, uint8_t tur, uint8_t taraf) {
    return y && y->first == tur && (!tarafli_sahne_mi(tur) || y->second == taraf);
}

// A slot changed when its kind changed (emptying counts) or, for lineup and formation, its side.
bool yuva_degisti(const SahneYuvasi& once, const SahneYuvasi& sonra) {
    if (once.has_value() != sonra.has_value()) {
        return true;
    }
    if (!once) {
        return false;
    }
    return once->first != sonra->first || (tarafli_sahne_mi(sonra->first) && once->second != sonra->second);
}

bool sahne(EylemHedefi& h, const Eylem& e) {
    if (!h.sahneler) {
        return false;
    }
    auto& s = *h.sahneler;
    const uint8_t tur = e.icerik.sahne_turu;
    const uint8_t taraf = e.icerik.taraf == 0 ? 0 : 1;
    const SahneYuvalari once = s;
    if (e.yon == Yon::Ac) {
        if (h.sahne_engeli && h.sahne_engeli(tur, taraf)) {
            return false;
        }
        (s.onizleme_once ? s.onizleme : s.program) = std::pair{tur, taraf};
    } else {
        for (SahneYuvasi* y : {&s.program, &s.onizleme}) {
            if (yuva_tutar(*y, tur, taraf)) {
                y->reset();
            }
        }
    }
    const auto tablo_geldi = [&](const SahneYuvasi& eski, const SahneYuvasi& yeni) {
        return yeni && (yeni->first == kSahnePuan || yeni->first == kSahneGolkral) &&
               (!eski || eski->first != yeni->first);
    };
    if (e.yon == Yon::Ac && (tablo_geldi(once.program, s.program) || tablo_geldi(once.onizleme, s.onizleme))) {
        s.tablo_istegi = tur == kSahnePuan ? 0 : 1;
    }
    return yuva_degisti(once.program, s.program) || yuva_degisti(once.onizleme, s.onizleme);
}

bool alt_bant(EylemHedefi& h, const Eylem& e) {
    auto& ic = h.icerik;
    const uint64_t i = e.icerik.alt_bant_sirasi;
    const bool istenen = e.yon == Yon::Ac;
    const bool yayinda = ic.yayindaki_alt_bant == i;
    if (yayinda == istenen || i >= ic.alt_bantlar.size()) {
        return false;
    }
    if (istenen) {
        ic.yayindaki_alt_bant = i;
    } else {
        ic.yayindaki_alt_bant.reset();
    }
    return true;
}

bool duyuru(EylemHedefi& h, const Eylem& e) {
    auto& ic = h.icerik;
    const bool istenen = e.yon == Yon::Ac;
    if (ic.duyuru_yayinda == istenen) {
        return false;
    }
    if (istenen && ic.duyuru.empty()) {
        return false;
    }
    ic.duyuru_yayinda = istenen;
    return true;
}

bool bekleme(EylemHedefi& h, const Eylem& e) {
    auto& ic = h.icerik;
    const bool istenen = e.yon == Yon::Ac;
    if (ic.bekleme_baslangici.has_value() == istenen) {
        return false;
    }
    if (istenen) {
        ic.bekleme_baslangici = h.simdi;
    } else {
        ic.bekleme_baslangici.reset();
    }
    return true;
}

const yakalama::MedyaOgesi* medya_ogesi(const YayinIcerigi& ic, uint32_t id) {
    const auto it = std::find_if(ic.medya.begin(), ic.medya.end(), [&](const auto& m) { return m.kimlik == id; });
    return it == ic.medya.end() ? nullptr : &*it;
}

bool video(EylemHedefi& h, const Eylem& e, const yakalama::MedyaOgesi& oge) {
    if (e.yon == Yon::Ac) {
        return h.videoya_gec && h.videoya_gec(oge.kimlik);
    }
    const std::string anahtar = "video:" + oge.dosya;
    const auto gecici = h.gecici_kaynak_anahtari ? h.gecici_kaynak_anahtari() : std::nullopt;
    return gecici == anahtar && h.onceki_kaynaga_don && h.onceki_kaynaga_don();
}

bool medya(EylemHedefi& h, const Eylem& e) {
    auto& ic = h.icerik;
    const uint32_t id = e.icerik.medya_id;
    // Video items first: the first video of the library with that id.
    for (const auto& m : ic.medya) {
        if (m.kimlik == id && yakalama::video_dosyasi_mi(m.dosya)) {
            return video(h, e, m);
        }
    }
    const bool gorunen = ic.yayindaki_medya == 1 && medya_ogesi(ic, ic.yayindaki_medya_id) != nullptr &&
                         ic.yayindaki_medya_id == id;
    if (e.yon == Yon::Kapat) {
        if (!gorunen) {
            return false;
        }
        ic.yayindaki_medya = 0;
        return true;
    }
    if (gorunen) {
        return false;
    }
    if (!medya_ogesi(ic, id)) {
        // A stored on-air id that names no item is cleared.
        if (ic.yayindaki_medya == 1 && ic.yayindaki_medya_id == id) {
            ic.yayindaki_medya = 0;
        }
        return false;
    }
    ic.yayindaki_medya = 1;
    ic.yayindaki_medya_id = id;
    return true;
}

// Logo and frame overlay: shown = image set and switch on.
bool gorsel_anahtari(bool gorsel_var, bool& anahtar, Yon yon) {
    const bool istenen = yon == Yon::Ac;
    if ((gorsel_var && anahtar) == istenen) {
        return false;
    }
    // On with an image sets it; on without one clears a stray switch (false); off clears it.
    anahtar = !anahtar && gorsel_var;
    return istenen ? gorsel_var : true;
}

bool tekrar(EylemHedefi& h, const Eylem& e) {
    if (e.yon == Yon::Kapat) {
        const auto gecici = h.gecici_kaynak_anahtari ? h.gecici_kaynak_anahtari() : std::nullopt;
        return gecici == kTekrarAnahtari && h.onceki_kaynaga_don && h.onceki_kaynaga_don();
    }
    // A replay that cannot start drops its text unshown.
    return h.tekrari_baslat && !h.tekrari_baslat();
}

}  // namespace

bool eylemi_uygula(EylemHedefi& h, const Eylem& e) {
    switch (e.icerik.tur) {
        case EylemTuru::Sahne:
            return sahne(h, e);
        case EylemTuru::AltBant:
            return alt_bant(h, e);
        case EylemTuru::Duyuru:
            return duyuru(h, e);
        case EylemTuru::Logo:
            return gorsel_anahtari(h.marka.logo.has_value(), h.marka.logo_yayinda, e.yon);
        case EylemTuru::Bekleme:
            return bekleme(h, e);
        case EylemTuru::Medya:
            return medya(h, e);
        case EylemTuru::Tekrar:
            return tekrar(h, e);
        case EylemTuru::Cerceve:
            return gorsel_anahtari(h.marka.cerceve.has_value(), h.marka.cerceve_yayinda, e.yon);
        case EylemTuru::Klip:
            if (e.yon == Yon::Ac && h.klibi_kaydet) {
                (void)h.klibi_kaydet();
            }
            return false;
    }
    return false;
}

std::string eylem_etiketi(const EylemIcerigi& e, const YayinIcerigi& icerik) {
    const auto t = [](std::string_view s) { return std::string(ceviri::t(s)); };
    switch (e.tur) {
        case EylemTuru::Sahne: {
            const bool ev = e.taraf == 0;
            switch (e.sahne_turu) {
                case kSahneMaconu:
                    return t("Maç önü sahnesi");
                case kSahneKadro:
                    return t(ev ? "Ev sahibi kadrosu" : "Deplasman kadrosu");
                case kSahneDizilis:
                    return t(ev ? "Ev sahibi dizilişi" : "Deplasman dizilişi");
                case kSahneSkor:
                    return t("Skor kartı");
                case kSahneIstatistik:
                    return t("İstatistik");
                case kSahnePuan:
                    return t("Puan durumu");
                default:
                    return t("Gol krallığı");
            }
        }
        case EylemTuru::AltBant:
            if (e.alt_bant_sirasi < icerik.alt_bantlar.size()) {
                return ceviri::t_doldur("Alt bant: {}", {{"", icerik.alt_bantlar[e.alt_bant_sirasi].ad}});
            }
            return t("Alt bant (silinmiş)");
        case EylemTuru::Duyuru:
            return t("Duyuru şeridi");
        case EylemTuru::Logo:
            return t("Logo");
        case EylemTuru::Bekleme:
            return t("Bekleme ekranı");
        case EylemTuru::Medya:
            if (const auto* m = medya_ogesi(icerik, e.medya_id)) {
                if (yakalama::video_dosyasi_mi(m->dosya)) {
                    return ceviri::t_doldur("Video: {} (bitince önceki kaynağa döner)", {{"", m->ad}});
                }
                return ceviri::t_doldur("Medya: {}", {{"", m->ad}});
            }
            return t("Medya (silinmiş)");
        case EylemTuru::Tekrar:
            return t("Anlık tekrar");
        case EylemTuru::Cerceve:
            return t("Çerçeve");
        case EylemTuru::Klip:
            return t("Klip kaydet (maç özetine girer)");
    }
    return {};
}

}  // namespace akis
