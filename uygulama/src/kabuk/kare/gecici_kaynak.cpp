#include "uygulama/src/kabuk/kare/gecici_kaynak.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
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
    if (const auto i = kaynaklar::anahtarin_indeksi(d, anahtar); i && oynatici)
        if (const auto k = kaynaklar::acik_konumu(d, *i)) {
            const auto& y = d.acik_kaynaklar[*k].yakalayici;
            suruyor = y && !y->video_bitti();
        }
    if (suruyor) return false;
    return kaynaklar::onceki_kaynaga_don(d);
}

}  // namespace kare
