#include "uygulama/src/kabuk/kare/onizleme_adimi.h"

#include <limits>
#include <optional>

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

// Where `d`'s texture was shown; none converts it whole.
std::optional<hat::GosterimBoyu> gosterim(const hat::OnizlemeDurumu& d, const GosterimYerleri& y) {
    if (!y.pencere || !d.doku) return std::nullopt;
    const uint64_t ad = d.doku.ad();
    if (y.cikis && y.cikis->contains(ad)) return std::nullopt;
    const auto it = y.pencere->find(ad);
    if (it == y.pencere->end()) return hat::GosterimBoyu{};
    return hat::GosterimBoyu{it->second.x, it->second.y};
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
                      const std::shared_ptr<gpu::Baglam>& baglam, std::chrono::steady_clock::time_point simdi,
                      GosterimYerleri yerler) {
    if (!baglam || !baglam->bu_is_parcaciginda_gecerli()) {
        for (auto& k : acik) k.not_metni = std::string(ceviri::t(kGpuHazirDegilNotu));
        return;
    }
    // Pictures whose last reference went on a capture thread left their textures queued here.
    baglam->bekleyenleri_sil();
    for (auto& k : acik) {
        hat::OnizlemeDurumu& d = gpu_parcasi(k, kapali);
        const auto yer = gosterim(d, yerler);
        // A place that grew past the texture (a page or a monitor enlarged, the output window
        // opened) shows a blurred picture until it is converted again: a still source may send
        // no new one.
        if (d.doku && d.kaynak_genislik) {
            const auto [w, h] = hat::onizleme_boyu(d.kaynak_genislik, d.kaynak_yukseklik, yer);
            if (w > d.genislik || h > d.yukseklik) k.son_gorulen_teslim = std::numeric_limits<uint64_t>::max();
        }
        // Measuring takes the picture only when the slot delivered since the last preview, and
        // writes the broken-slot note on every frame while the slot stays broken.
        if (!yakalama::kaynagi_olc(k, simdi)) continue;
        if (hat::onizlemeyi_donustur(d, *k.yuva, baglam, yer)) {
            k.not_metni.reset();
            // The screens keep the picture's aspect and name its size from these, whatever size
            // the texture has.
            k.onizleme = yakalama::OnizlemeGorseli{d.doku.ad(), d.kaynak_genislik, d.kaynak_yukseklik};
        } else if (!d.not_metni.empty()) {
            k.not_metni = d.not_metni;
        }
    }
}

}  // namespace kare
