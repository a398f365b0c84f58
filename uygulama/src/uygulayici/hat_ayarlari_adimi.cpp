#include "uygulama/src/uygulayici/hat_ayarlari_adimi.h"

#include <utility>
#include <variant>
#include <vector>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/uygulayici/grafik_hazirligi.h"

namespace kare {

namespace {

bool kayit_etkin(const UygulamaDurumu& d) { return !std::holds_alternative<kayit::Bosta>(d.kayit.asama); }

}  // namespace

hat::HatGirdisi hat_girdisi(const UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    hat::HatGirdisi g;
    std::vector<size_t> acik;
    for (const auto& k : d.acik_kaynaklar) {
        g.acik.push_back({k.liste_indeksi, k.yuva, k.yakalayici ? k.yakalayici->ses_tamponu() : nullptr});
        acik.push_back(k.liste_indeksi);
    }
    g.grafik = grafik::grafik_durumunu_hazirla(d, simdi);
    g.program = d.program_kaynagi;
    g.ikinci = d.pip_ikinci_kaynak;
    g.ikinci_gosterilir = d.pip_acik;
    g.pip_boyutu = d.pip_boyutu;
    g.pip_kosesi = d.pip_kosesi;
    g.yan_yana = d.pip_yan_yana;
    g.doldur = d.pip_doldur;
    if (d.gecis.suruyor()) {
        g.gecis_hedefi = size_t(d.gecis.hedef);
        g.gecis_gecen = d.gecis.ilerleme;
        g.gecis_suresi = d.gecis.sure;
        g.gecis_turu = d.gecis_bicimi;
    }
    for (auto& s : kayit::iso_kaynaklari(d.iso, kayit_etkin(d), std::move(acik), d.kaynaklar))
        g.iso.push_back({std::move(s.anahtar), s.indeks, std::move(s.ad)});
    return g;
}

hat::HatAyarlari hat_ayarlarini_kur(const UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    return hat::hat_ayarlarini_kur(hat_girdisi(d, simdi));
}

void hat_ayarlarini_tazele(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    if (!d.hat || !d.hat->ayarlar()) return;
    const bool izleme = d.ortak_ses.kuyruk && d.ortak_ses.kuyruk->acik();
    if (!kayit_etkin(d) && std::holds_alternative<yayin::Bosta>(d.yayin.asama) && !izleme) return;
    hat::hat_ayarlarini_yaz(*d.hat->ayarlar(), hat_ayarlarini_kur(d, simdi));
}

}  // namespace kare
