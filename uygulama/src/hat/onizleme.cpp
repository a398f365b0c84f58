#include "uygulama/src/hat/onizleme.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"

namespace hat {

std::pair<uint32_t, uint32_t> onizleme_boyu(uint32_t kaynak_g, uint32_t kaynak_y, std::optional<GosterimBoyu> gosterim) {
    if (!gosterim || kaynak_g == 0 || kaynak_y == 0) return {kaynak_g, kaynak_y};
    const bool yatay = kaynak_g >= kaynak_y;
    const uint32_t uzun = yatay ? kaynak_g : kaynak_y, kisa = yatay ? kaynak_y : kaynak_g;
    // The place's aspect may differ from the picture's (a fill crops it): the side that needs more
    // of the picture decides.
    const double olcek = std::max(double(gosterim->genislik) / kaynak_g, double(gosterim->yukseklik) / kaynak_y);
    const double istenen = std::ceil(std::max(olcek, 0.0) * uzun - 1e-3);
    const uint64_t adimli = std::max<uint64_t>(1, uint64_t((istenen + kOnizlemeAdimi - 1) / kOnizlemeAdimi)) * kOnizlemeAdimi;
    if (adimli >= uzun) return {kaynak_g, kaynak_y};
    const auto yeni_uzun = uint32_t(adimli);
    const auto yeni_kisa = uint32_t(std::clamp<uint64_t>(uint64_t(std::llround(double(kisa) * yeni_uzun / uzun)), 1, kisa));
    return yatay ? std::pair{yeni_uzun, yeni_kisa} : std::pair{yeni_kisa, yeni_uzun};
}

bool onizlemeyi_donustur(OnizlemeDurumu& d, yakalama::KareYuvasi& yuva, const std::shared_ptr<gpu::Baglam>& baglam,
                         std::optional<GosterimBoyu> gosterim) {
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
    const uint32_t kw = kirpilmis_boyut(alim.kare->genislik, donusum.kirp[2]);
    const uint32_t kh = kirpilmis_boyut(alim.kare->yukseklik, donusum.kirp[3]);
    // Converting at the size the screens show it spares a software GPU most of the work: the
    // monitors show a 1080p picture at a fraction of its pixels.
    const auto [w, h] = onizleme_boyu(kw, kh, gosterim);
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
    d.kaynak_genislik = kw;
    d.kaynak_yukseklik = kh;
    glBindFramebuffer(GL_FRAMEBUFFER, d.cerceve.ad());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, GLsizei(w), GLsizei(h));
    // No clear first: the one unblended triangle writes every pixel, and on a software GPU a clear
    // costs as much as a third of the conversion.
    nv12_ciz(*d.hat, nullptr, **dokular, donusum);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFlush();
    baglam->icerik_degisti(d.doku.ad());
    d.not_metni.clear();
    return true;
}

}  // namespace hat
