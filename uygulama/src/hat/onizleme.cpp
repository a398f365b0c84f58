#include "uygulama/src/hat/onizleme.h"

#include "ortak/ceviri.h"

namespace hat {

bool onizlemeyi_donustur(OnizlemeDurumu& d, yakalama::KareYuvasi& yuva, const std::shared_ptr<gpu::Baglam>& baglam) {
    if (!baglam || !baglam->bu_is_parcaciginda_gecerli()) return false;
    if (!d.hat) {
        auto h = onizleme_hatti_kur(*baglam, true);
        if (!h) {
            d.not_metni = h.hata();
            return false;
        }
        d.hat = std::move(*h);
    }
    auto alim = yuva.kareyi_al();
    if (alim.kirik) {
        d.not_metni = ceviri::t("Kaynağın görüntü alımı çöktü: kaynağı kapatıp yeniden aç");
        return false;
    }
    if (!alim.kare) return false;
    const Donusum donusum = yuvadan_donusum(yuva.cevirme.load(), yuva.kirpma.load(), yuva.renk.load());
    auto dokular = gpuya_yukle(*alim.kare, baglam);
    if (!dokular) {
        d.not_metni = dokular.hata();
        return false;
    }
    const uint32_t w = kirpilmis_boyut(alim.kare->genislik, donusum.kirp[2]);
    const uint32_t h = kirpilmis_boyut(alim.kare->yukseklik, donusum.kirp[3]);
    if (!d.doku || d.genislik != w || d.yukseklik != h) {
        auto hedef = gpu::cizim_hedefi_olustur(*baglam, w, h, GL_RGBA8, "onizleme-hedef");
        if (!hedef) {
            d.not_metni = ceviri::t_doldur("düzlem yükleme BAŞARISIZ ({g}×{y}) — GPU dokusu kurulamadı",
                                           {{"g", std::to_string(w)}, {"y", std::to_string(h)}});
            return false;
        }
        d.doku = std::move(hedef->doku);
        d.cerceve = std::move(hedef->cerceve);
        d.genislik = w;
        d.yukseklik = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, d.cerceve.ad());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, GLsizei(w), GLsizei(h));
    // No clear first: the one unblended triangle writes every pixel, and on a software GPU a clear
    // costs as much as a third of the conversion.
    nv12_ciz(*d.hat, nullptr, **dokular, donusum);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFlush();
    baglam->icerik_degisti();
    d.not_metni.clear();
    return true;
}

}  // namespace hat
