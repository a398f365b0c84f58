#include "uygulama/src/kabuk/kare/kare_isle.h"

#include <SDL2/SDL.h>

#include <limits>
#include <variant>

#include "ortak/ceviri.h"
#include "ortak/klasor.h"
#include "platform/gl.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/hesap/hesap_olaylari.h"
#include "uygulama/src/kabuk/kare/gecis.h"
#include "uygulama/src/kabuk/kare/hat_adimi.h"
#include "uygulama/src/kabuk/kare/kaydetme.h"
#include "uygulama/src/kabuk/kare/kaynak_olcumu.h"
#include "uygulama/src/kabuk/kare/kisayol_adimi.h"
#include "uygulama/src/kabuk/kare/otomasyon_adimi.h"
#include "uygulama/src/kabuk/kare/skor_adimi.h"
#include "uygulama/src/kabuk/kare/yakinlastirma.h"
#include "uygulama/src/kabuk/pencere/cizim_kurallari.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;
using Ani = std::chrono::steady_clock::time_point;

void boya(arayuz::Baglam& b, SDL_Window* w, float kirmizi, float yesil, float mavi) {
    int gen = 0, yuk = 0;
    SDL_GL_GetDrawableSize(w, &gen, &yuk);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, gen, yuk);
    glClearColor(kirmizi, yesil, mavi, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    b.gl_ciz();
    SDL_GL_SwapWindow(w);
}

bool bekliyor(const std::optional<Ani>& basis, Ani simdi) {
    return basis && (*basis > simdi || simdi - *basis < 3s);
}

// Steps 1-9: the score match, automation and the transition clock.
void saatleri_ilerlet(UygulamaDurumu& d, Ani simdi) {
    kare::skor_macini_izle(uint8_t(d.etkinlik), d.skor_maci, d.skor_konsolu_kopyasi);
    if (d.skor_maci) d.skor_maci->saati_guncelle(simdi);
    kare::otomasyon_tetiklerini_isle(d, simdi);
    kare::zamanli_eylemleri_isle(d, simdi);
    const double dt = simdi > d.son_kare_ani ? std::chrono::duration<double>(simdi - d.son_kare_ani).count() : 0.0;
    d.son_kare_ani = simdi;
    kare::gecisi_ilerlet(d.gecis, dt, d.program_kaynagi, d.onizleme_kaynagi);
}

// The account worker's outcomes, folded into the account screens before they draw.
void hesap_olaylarini_isle(UygulamaDurumu& d) {
    while (auto olay = d.kimlik_olaylari.dene_al()) {
        hesap::hesap_olayini_isle(d.hesap, d.baglantilar, std::move(*olay));
        d.cizim_istendi = true;
    }
}

// Step 12: the zoom follows the show's scale, and the main window's minimum size with it.
void yakinlastir(UygulamaDurumu& d) {
    pencere::AnaPencere& ana = *d.ana_pencere;
    const auto karar = kare::yakinlastirma_karari(d.olcek, d.zum, ana.olcek());
    if (!karar) return;
    d.zum = karar->zum;
    SDL_SetWindowMinimumSize(ana.sdl(), karar->en_az_genislik, karar->en_az_yukseklik);
    d.cizim_istendi = true;
}

// Step 34: the main window, then the output window, and whether to draw again at once.
void ciz(UygulamaDurumu& d, arayuz::Baglam& arayuz, Ani simdi) {
    pencere::AnaPencere& ana = *d.ana_pencere;
    // What the pass asks of the next repaint: now after input or while an item is held, at the
    // caret's next blink while a text field has focus.
    const auto odak = arayuz.odak_durumu();
    const auto gecikme =
        pencere::arayuz_gecikmesi(d.girdi_geldi, odak.oge_tutuluyor, odak.metin_girisi, odak.imlec_saati);
    d.girdi_geldi = false;
    const auto zaman = pencere::cizim_zamani(gecikme, simdi);
    if (zaman.simdi_ciz) d.cizim_istendi = true;
    d.sonraki_cizim_zamani = zaman.sonraki_cizim;
    boya(arayuz, ana.sdl(), 0.02f, 0.02f, 0.03f);
    arayuz::tanik_dosyasini_yaz(arayuz.tanik(), ceviri::DIL.load());

    if (const auto& cikis = d.program_cikisi.pencere) {
        SDL_GL_MakeCurrent(cikis->sdl(), ana.gl());
        arayuz::Baglam& cb = *cikis->arayuz();
        cb.zoom_ayarla(d.zum);
        cb.kare_baslat();
        {
            arayuz::Ui kok = cb.kok();
            arayuz::program_penceresini_ciz(kok);
        }
        cb.kare_bitir();
        boya(cb, cikis->sdl(), 0, 0, 0);
        ana.gpu()->gecerli_yap();
        arayuz.etkinlestir();
    }

    pencere::SurenIsler s;
    s.kapatma_basisi = bekliyor(d.kapatma_basisi, simdi);
    s.kayit = !std::holds_alternative<kayit::Bosta>(d.kayit.asama);
    s.yayin_bosta_degil = !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    if (pencere::hemen_yeniden_ciz(s)) d.cizim_istendi = true;
}

}  // namespace

void kare_isle(UygulamaDurumu& d) {
    if (!d.kurulu || !d.ana_pencere) return;
    const auto simdi = std::chrono::steady_clock::now();
    pencere::AnaPencere& ana = *d.ana_pencere;
    const auto etiketler = pencere::ekran_etiketleri(ana);

    saatleri_ilerlet(d, simdi);
    yakinlastir(d);
    kare::hat_olaylarini_isle(d, simdi);
    hesap_olaylarini_isle(d);

    ana.gpu()->gecerli_yap();
    arayuz::Baglam& arayuz = *ana.arayuz();
    // Keys go nowhere while a text field held the focus at the end of the last pass.
    const bool metin_odakta = arayuz.odak_durumu().metin_girisi;
    ArayuzIstekleri istekler;
    kare::kisayollari_isle(d, simdi, metin_odakta, istekler);

    arayuz.zoom_ayarla(d.zum);
    arayuz::KareDegerleri degerler;
    degerler.ekranlar = etiketler;
    degerler.acik_kaynaklar = kare::kaynaklari_olc(d, simdi);
    degerler.grafik_ekrani = &d.grafik_ekrani;
    arayuz.kare_baslat();
    {
        arayuz::Ui kok = arayuz.kok();
        arayuz::ana_pencereyi_ciz(kok, d, degerler, istekler);
    }
    arayuz.kare_bitir();
    // Whatever the operator asked for shows at the next frame.
    if (istekler_json(istekler) != "{}") d.cizim_istendi = true;
    // What the operator asked for in the pass changes the state once, before the show file is
    // saved and anything is painted.
    arayuz_isteklerini_uygula(d, std::move(istekler));

    kare::kaydet(d, klasorler::uygulama_klasoru());
    ciz(d, arayuz, simdi);
    d.birakilan_dosyalar.clear();
}
