#include "uygulama/src/uygulayici/tekrar_adimlari.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "yakalama/kaynak.h"

void tekrar_ayarini_uygula(UygulamaDurumu& d, const std::optional<tekrar::TekrarAyarlari>& istek) {
    if (!istek) return;
    const bool degisti = istek->acik != d.tekrar_acik;
    d.tekrar_acik = istek->acik;
    d.tekrar_sn = istek->sure_sn;
    d.tekrar_hizi = istek->hiz;
    if (!degisti) return;
    if (!d.tekrar_acik && d.kaynak_alani.gecici && d.kaynak_alani.gecici->anahtar == yakalama::kAnahtarTekrar)
        kaynaklar::onceki_kaynaga_don(d);
    // Adds or removes the "Anlık tekrar" entry.
    kaynaklar::kaynaklari_yenile(d, false);
}
