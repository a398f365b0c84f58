#include "uygulama/src/kabuk/kare/onizleme_adimi.h"

#include <limits>

#include "ortak/ceviri.h"
#include "uygulama/src/hat/onizleme.h"
#include "yakalama/kaynak_durumu.h"

namespace kare {
namespace {

const std::string* anahtar(const yakalama::AcikKaynak& k, std::span<const yakalama::KaynakGirdisi> liste) {
    return k.liste_indeksi < liste.size() ? &liste[k.liste_indeksi].anahtar : nullptr;
}

hat::OnizlemeDurumu& gpu_parcasi(yakalama::AcikKaynak& k, yakalama::KapaliKaynakDokulari& kapali) {
    if (!k.gpu_parcasi && !kapali.empty()) {
        k.gpu_parcasi = std::move(kapali.back());
        kapali.pop_back();
    }
    if (!dynamic_cast<hat::OnizlemeDurumu*>(k.gpu_parcasi.get())) k.gpu_parcasi = std::make_unique<hat::OnizlemeDurumu>();
    return static_cast<hat::OnizlemeDurumu&>(*k.gpu_parcasi);
}

}  // namespace

void goruntu_ayarlarini_yaz(std::span<yakalama::AcikKaynak> acik, std::span<const yakalama::KaynakGirdisi> liste,
                            const yakalama::GoruntuAyarListesi& ayarlar) {
    for (auto& k : acik) {
        if (!k.yuva) continue;
        const std::string* a = anahtar(k, liste);
        const yakalama::KaynakGoruntuAyari* ayar = a ? yakalama::kaynak_goruntu_ayari_bul(ayarlar, *a) : nullptr;
        if (yakalama::goruntu_ayarini_yuvaya_yaz(*k.yuva, ayar))
            k.son_gorulen_teslim = std::numeric_limits<uint64_t>::max();
    }
}

void onizlemeleri_yap(std::span<yakalama::AcikKaynak> acik, yakalama::KapaliKaynakDokulari& kapali,
                      const std::shared_ptr<gpu::Baglam>& baglam, std::chrono::steady_clock::time_point simdi) {
    if (!baglam || !baglam->bu_is_parcaciginda_gecerli()) {
        for (auto& k : acik) k.not_metni = std::string(ceviri::t(kGpuHazirDegilNotu));
        return;
    }
    // Pictures whose last reference went on a capture thread left their textures queued here.
    baglam->bekleyenleri_sil();
    for (auto& k : acik) {
        hat::OnizlemeDurumu& d = gpu_parcasi(k, kapali);
        // Measuring takes the picture only when the slot delivered since the last preview, and
        // writes the broken-slot note on every frame while the slot stays broken.
        if (!yakalama::kaynagi_olc(k, simdi)) continue;
        if (hat::onizlemeyi_donustur(d, *k.yuva, baglam)) {
            k.not_metni.reset();
            k.onizleme = yakalama::OnizlemeGorseli{d.doku.ad(), d.genislik, d.yukseklik};
        } else if (!d.not_metni.empty()) {
            k.not_metni = d.not_metni;
        }
    }
}

}  // namespace kare
