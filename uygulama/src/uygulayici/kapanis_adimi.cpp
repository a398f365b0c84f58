#include "uygulama/src/uygulayici/kapanis_adimi.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"

namespace {

void geri_ac(UygulamaDurumu& d, const OturumIzi& iz) {
    std::vector<size_t> bulunan;
    size_t eksik = 0;
    for (const auto& anahtar : iz.acik) {
        if (const auto i = kaynaklar::anahtarin_indeksi(d, anahtar)) {
            bulunan.push_back(*i);
        } else {
            ++eksik;
        }
    }
    // A program or preview counts only when its source was among the open ones.
    const auto izdeki = [&](const std::optional<std::string>& anahtar) -> std::optional<size_t> {
        if (!anahtar) return std::nullopt;
        const auto i = kaynaklar::anahtarin_indeksi(d, *anahtar);
        if (!i || std::find(bulunan.begin(), bulunan.end(), *i) == bulunan.end()) return std::nullopt;
        return i;
    };
    const auto program = izdeki(iz.program);
    const auto onizleme = izdeki(iz.onizleme);

    size_t acilamayan = 0;
    for (const size_t i : bulunan) {
        if (kaynaklar::acik_konumu(d, i)) continue;
        if (auto yeni = kaynaklar::kaynagi_ac(d, i, false)) {
            d.acik_kaynaklar.push_back(std::move(*yeni));
        } else {
            ++acilamayan;
        }
    }
    const auto acik_ise = [&](std::optional<size_t> i) {
        return i && kaynaklar::acik_konumu(d, *i) ? i : std::nullopt;
    };
    d.program_kaynagi = acik_ise(program);
    d.onizleme_kaynagi = acik_ise(onizleme);
    if (eksik + acilamayan)
        d.kaynak_bildirimi = ceviri::t_doldur("❌ {} kaynak artık bağlı değil — geri açılamadı.",
                                              {{"", std::to_string(eksik + acilamayan)}});
}

}  // namespace

void kapanis_secimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.kapanis_secimi) return;
    auto iz = std::move(d.onceki_oturum);
    d.onceki_oturum.reset();
    if (iz && *i.kapanis_secimi) geri_ac(d, *iz);
}
