#include "uygulama/src/kabuk/kare/gecici_kaynak.h"

#include "uygulama/src/arayuz/kaynaklar.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "yakalama/kaynak.h"

namespace kare {

bool gecici_kaynagi_izle(UygulamaDurumu& d) {
    if (!d.kaynak_alani.gecici) return false;
    const std::string& anahtar = d.kaynak_alani.gecici->anahtar;
    // Only a file player (a media video or the replay) can end by itself; a live input put there
    // as temporary has nothing to wait for.
    const auto bicim = yakalama::anahtar_bicimi(anahtar);
    const bool oynatici = bicim == yakalama::AnahtarBicimi::Video || bicim == yakalama::AnahtarBicimi::Tekrar;
    bool suruyor = false;
    for (size_t i = 0; i < d.kaynaklar.size(); ++i) {
        if (d.kaynaklar[i].anahtar != anahtar) continue;
        if (const auto k = kaynaklar::acik_konumu(d, i); k && oynatici) {
            const auto& y = d.acik_kaynaklar[*k].yakalayici;
            suruyor = y && !y->video_bitti();
        }
        break;
    }
    if (suruyor) return false;
    return kaynaklar::onceki_kaynaga_don(d);
}

}  // namespace kare
