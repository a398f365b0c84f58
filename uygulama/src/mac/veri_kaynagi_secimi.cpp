#include "uygulama/src/mac/veri_kaynagi_secimi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/veri_kaynagi.h"

namespace mac {

void veri_kaynagi_secimi(arayuz::Ui& ui, std::span<const Baglanti> baglantilar, std::optional<VeriKaynagi> secim,
                         std::optional<uint8_t>& veri_kaynagi_istegi) {
    const VeriKaynagi etkin = etkin_veri_kaynagi(secim, baglantilar);
    arayuz::Satir s;
    s.yon = ui.sagdan_sola() ? arayuz::Yon::SagdanSola : arayuz::Yon::SoldanSaga;
    ui.satir(s, [&](arayuz::Ui& r) {
        r.etiket({std::string(ceviri::t("VERİ KAYNAĞI")), 10.0f, tema::YAZI_KALIN, tema::renk::SOLUK});
        // The page body lays its rows out without gaps: the caption's last letter would sit under
        // the first tab's frame.
        r.bosluk(8);
        const auto dugme = [&](VeriKaynagi k, const char* ad) {
            if (kit::sekme_dugmesi(r, etkin == k, ceviri::t(ad)) && etkin != k) veri_kaynagi_istegi = uint8_t(k);
        };
        if (ortak_bagli_mi(baglantilar)) dugme(VeriKaynagi::Ortak, "Korvatek maçları");
        dugme(VeriKaynagi::Elle, "Kendim gireceğim");
        dugme(VeriKaynagi::Genel, "Başka sistem (JSON adresi)");
    });
}

}  // namespace mac
