#include "uygulama/src/kabuk/kare/mac_adimi.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/mac_metinleri.h"
#include "uygulama/src/mac/duzenleme.h"
#include "uygulama/src/uygulayici/mac_adimi.h"

namespace kare {

void mac_isle(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    mac::MacKonsolAlani& alan = d.mac_konsolu;
    while (auto g = d.mac_guncellemeleri.dene_al()) {
        mac_metinlerini_sadelestir(*g);
        mac::konsolu_guncelle(alan, std::move(*g), simdi);
    }

    // A new source of match data starts from an empty console; the reader stops following the
    // partner's match when the data no longer come from there.
    const VeriKaynagi kaynak = mac_veri_kaynagi(d);
    if (d.son_veri_kaynagi && *d.son_veri_kaynagi != kaynak) {
        mac::konsol_alanini_sifirla(alan, kaynak == VeriKaynagi::Elle);
        if (*d.son_veri_kaynagi == VeriKaynagi::Ortak) (void)d.mac_istekleri.gonder(mac::okuma::Birak{});
    }
    d.son_veri_kaynagi = kaynak;

    const bool elle = kaynak == VeriKaynagi::Elle;
    if (elle && d.etkinlik == EtkinlikTuru::Macsiz)
        alan.konsol.reset();
    else if (elle && !alan.konsol)
        mac::elle_maci_konsola_yukle(alan, mac::yerel::mac_kimligi(), d.yerel_mac.mac, d.yerel_mac.taban, simdi);
    mac::geri_alinabiliri_kuyruga_al(alan, simdi);
    // Applying an edit can queue nothing new, so the queue is taken whole.
    auto kuyruk = std::exchange(alan.duzenleme_kuyrugu, {});
    for (auto& k : kuyruk)
        mac::mac_duzenlemesi_uygula(d.mac_yazici_tutamaci, elle ? &d.yerel_mac : nullptr, alan,
                                    std::move(k.mac_anahtari), std::move(k.duzenleme), std::move(k.etiket), simdi);
    // Crests, photos and the logo of a server match; the local match's crests are assets.
    const bool sunucu_maci = alan.konsol && alan.konsol->durum && alan.konsol->mac_anahtari != mac::yerel::mac_kimligi();
    indirmeleri_esle(d.indirilen_gorseller, sunucu_maci ? istenen_gorseller(*alan.konsol->durum) : std::vector<std::string>{},
                     d.gorsel_indiriciler, d.yayin_gorselleri ? &*d.yayin_gorselleri : nullptr);
}

}  // namespace kare
