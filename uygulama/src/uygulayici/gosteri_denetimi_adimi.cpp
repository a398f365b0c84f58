#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/gosteri_adimlari.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"

namespace {

void ekle(std::vector<akis::Eylem>& liste, std::vector<akis::Eylem> yeni) {
    liste.insert(liste.end(), yeni.begin(), yeni.end());
}

}  // namespace

// The order matters: a new rule is checked before a delete of the same frame makes room, and
// everything the edits take off the air is applied together at the end.
void gosteri_denetimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.gosteri_denetimi) return;
    const akis::GosteriDenetimiIstegi& g = *i.gosteri_denetimi;
    akis::Otomasyon& o = d.otomasyon;
    std::optional<std::string>& kural_hatasi = d.otomasyon_sayfasi.kural_hatasi;
    const auto simdi = d.saat.simdi();
    std::vector<akis::Eylem> eylemler;

    if (g.yeni_kural) {
        if (const auto hata = akis::kural_ekle(o, *g.yeni_kural)) kural_hatasi = hata->metin();
        else kural_hatasi.reset();
    }
    if (g.kural_sil) ekle(eylemler, akis::kural_sil(o, *g.kural_sil));
    if (g.kural_etkinligi) ekle(eylemler, akis::kurali_etkinlestir(o, g.kural_etkinligi->first, g.kural_etkinligi->second));
    if (g.otomasyon_acik) ekle(eylemler, akis::otomasyonu_ac_kapat(o, *g.otomasyon_acik));
    if (g.hazir_paketi_ekle) {
        if (const auto hata = akis::paketi_ekle(o)) kural_hatasi = hata->metin();
        else kural_hatasi.reset();
    }
    if (g.kural_bitir) ekle(eylemler, akis::kural_islerini_bitir(o, *g.kural_bitir));
    ekle(eylemler, akis::akis_istegini_uygula(o.akis, g.akis_islemi, simdi, d.otomasyon_sayfasi.akis_mesaji));

    kare::eylemleri_durumda_uygula(d, simdi, eylemler);
}
