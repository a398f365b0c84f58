#include "uygulama/src/grafik/tasarim_ekrani/ekran_durumu.h"

#include <algorithm>

#include "uygulama/src/kabuk/yayin_ayarlari/icerik.h"
#include "uygulama/src/uygulayici/onay.h"

namespace grafik {

namespace {

// Within the second-press window: the applier's rule (2.999 s confirms, 3.000 s arms again).
bool hala_kurulu(Ani an, Ani simdi) {
    std::optional<Ani> yuva = an;
    return ikinci_basis_onayi(true, yuva, simdi);
}

}  // namespace

void tamponlari_doldur(GrafikSekmesiDurumu& s, const YayinIcerigi& c) {
    if (s.tamponlar_dolu) return;
    s.duyuru_tamponu = c.duyuru;
    s.bekleme_tamponu = c.bekleme_metni;
    s.bekleme_dk = c.bekleme_dk;
    s.tamponlar_dolu = true;
}

void alt_bant_silmesini_guncelle(std::optional<AltBantSilmesi>& a, const YayinIcerigi& c, Ani simdi) {
    if (!a) return;
    const bool ayni = a->sira < c.alt_bantlar.size() && c.alt_bantlar[a->sira] == a->bant;
    if (!ayni || !hala_kurulu(a->an, simdi)) a.reset();
}

void medya_silmesini_guncelle(std::optional<MedyaSilmesi>& m, const YayinIcerigi& c, Ani simdi) {
    if (!m) return;
    const bool var = std::any_of(c.medya.begin(), c.medya.end(), [&](const auto& o) { return o.kimlik == m->id; });
    if (!var || !hala_kurulu(m->an, simdi)) m.reset();
}

bool alt_bant_silme_basisi(std::optional<AltBantSilmesi>& yuva, uint64_t sira, const AltBant& bant, Ani simdi) {
    if (yuva && yuva->sira == sira && yuva->bant == bant && hala_kurulu(yuva->an, simdi)) {
        yuva.reset();
        return true;
    }
    yuva = AltBantSilmesi{sira, bant, simdi};
    return false;
}

bool medya_silme_basisi(std::optional<MedyaSilmesi>& yuva, uint32_t id, Ani simdi) {
    if (yuva && yuva->id == id && hala_kurulu(yuva->an, simdi)) {
        yuva.reset();
        return true;
    }
    yuva = MedyaSilmesi{id, simdi};
    return false;
}

}  // namespace grafik
