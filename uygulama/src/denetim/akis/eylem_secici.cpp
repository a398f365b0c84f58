#include "uygulama/src/denetim/akis/eylem_secici.h"

#include <string>

#include "uygulama/src/denetim/akis/eylem_uygula.h"

namespace akis {

std::vector<EylemIcerigi> secilebilir_icerikler(const YayinIcerigi& icerik) {
    std::vector<EylemIcerigi> c = {
        sahne_icerigi(kSahneMaconu),      sahne_icerigi(kSahneKadro, 0),    sahne_icerigi(kSahneKadro, 1),
        sahne_icerigi(kSahneSkor),        sahne_icerigi(kSahneDizilis, 0),  sahne_icerigi(kSahneDizilis, 1),
        sahne_icerigi(kSahneIstatistik),  sahne_icerigi(kSahnePuan),        sahne_icerigi(kSahneGolkral),
    };
    for (uint64_t i = 0; i < icerik.alt_bantlar.size(); ++i) c.push_back(alt_bant_icerigi(i));
    for (const EylemTuru t : {EylemTuru::Duyuru, EylemTuru::Logo, EylemTuru::Bekleme, EylemTuru::Tekrar,
                              EylemTuru::Klip, EylemTuru::Cerceve})
        c.push_back(duz_icerik(t));
    for (const auto& m : icerik.medya) c.push_back(medya_icerigi(m.kimlik));
    return c;
}

void eylem_secici(arayuz::Ui& ui, EylemIcerigi& secili, const YayinIcerigi& icerik) {
    arayuz::Satir s;
    s.kaydir = true;
    ui.satir(s, [&](arayuz::Ui& r) {
        size_t i = 0;
        for (const EylemIcerigi& aday : secilebilir_icerikler(icerik)) {
            r.kimlik("eylem" + std::to_string(i++), [&](arayuz::Ui& k) {
                if (k.secilebilir(ayni_icerik(aday, secili), eylem_etiketi(aday, icerik)).tiklandi) secili = aday;
            });
        }
    });
}

}  // namespace akis
