#include "uygulama/src/kabuk/kare/mac_adimi.h"

#include "ortak/gunluk.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/mac_metinleri.h"
#include "uygulama/src/mac/duzenleme.h"
#include "uygulama/src/uygulayici/mac_adimi.h"

namespace kare {

namespace {

// Carries out the queued edits: into the local match while the data are entered by hand, else to
// the match writer. Applying an edit can queue nothing new, so the queue is taken whole.
void kuyrugu_uygula(UygulamaDurumu& d, bool elle, std::chrono::steady_clock::time_point simdi, bool kapanis) {
    mac::MacKonsolAlani& alan = d.mac_konsolu;
    auto kuyruk = std::exchange(alan.duzenleme_kuyrugu, {});
    for (auto& k : kuyruk) {
        // At closing nobody reads the console any more: an outcome the edit settles with at once
        // (a local refusal, a writer that is gone) goes to the log instead.
        if (kapanis && alan.konsol) alan.konsol->son_yazma.reset();
        mac::mac_duzenlemesi_uygula(d.mac_yazici_tutamaci, elle ? &d.yerel_mac : nullptr, alan,
                                    std::move(k.mac_anahtari), std::move(k.duzenleme), std::move(k.etiket), simdi);
        if (kapanis && alan.konsol && alan.konsol->son_yazma)
            gunluk::yaz(GunlukSeviyesi::Uyari, "maç", mac::yazma_sonucu_satiri(*alan.konsol->son_yazma));
    }
}

}  // namespace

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
    kuyrugu_uygula(d, elle, simdi, false);
    // Crests, photos and the logo of a server match; the local match's crests are assets.
    const bool sunucu_maci = alan.konsol && alan.konsol->durum && alan.konsol->mac_anahtari != mac::yerel::mac_kimligi();
    indirmeleri_esle(d.indirilen_gorseller, sunucu_maci ? istenen_gorseller(*alan.konsol->durum) : std::vector<std::string>{},
                     d.gorsel_indiriciler, d.yayin_gorselleri ? &*d.yayin_gorselleri : nullptr);
}

void mac_kapanisi(UygulamaDurumu& d, std::chrono::nanoseconds sinir) {
    using Saat = std::chrono::steady_clock;
    mac::MacKonsolAlani& alan = d.mac_konsolu;
    const Saat::time_point simdi = d.saat.simdi();
    const VeriKaynagi kaynak = mac_veri_kaynagi(d);
    // A source changed since the last frame would have emptied the console, its held event too.
    if (!d.son_veri_kaynagi || *d.son_veri_kaynagi == kaynak) {
        mac::geri_alinabiliri_hemen_kuyruga_al(alan);
        kuyrugu_uygula(d, kaynak == VeriKaynagi::Elle, simdi, true);
    }
    // From here the outcomes are a closed console's: one that is not "written" is logged.
    mac::konsolu_kapat(alan);
    // The bound is real time, whatever the state's clock says.
    const Saat::time_point son = Saat::now() + sinir;
    while (!alan.kapali_yazmalar.empty()) {
        const auto kalan = son - Saat::now();
        if (kalan <= Saat::duration::zero()) break;
        auto g = d.mac_guncellemeleri.al(kalan);
        if (!g) break;  // the bound, or no worker left to answer
        mac_metinlerini_sadelestir(*g);
        mac::konsolu_guncelle(alan, std::move(*g), simdi);
    }
    // No answer is no outcome: the server may have it (a slow server answers late), so each one
    // is reported as the uncertain outcome it is.
    for (mac::KapaliYazma& y : alan.kapali_yazmalar) {
        const mac::SonYazma son{
            std::move(y.etiket),
            mac::YazmaDurumu{mac::YazmaHali::Belirsiz, std::string(mac::KAPANIRKEN_YANITSIZ_METNI), {}},
            std::move(y.duzenleme)};
        gunluk::yaz(GunlukSeviyesi::Uyari, "maç", mac::yazma_sonucu_satiri(son));
    }
    alan.kapali_yazmalar.clear();
}

}  // namespace kare
