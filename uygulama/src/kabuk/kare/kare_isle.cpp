#include "uygulama/src/kabuk/kare/kare_isle.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <limits>

#include "ortak/ceviri.h"
#include "ortak/klasor.h"
#include "platform/gl.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/durum/gecis.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hesap/hesap_olaylari.h"
#include "uygulama/src/kabuk/kare/cikis_gorunumu.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/kabuk/kare/gecici_kaynak.h"
#include "uygulama/src/kabuk/kare/grafik_adimi.h"
#include "uygulama/src/kabuk/kare/hat_adimi.h"
#include "uygulama/src/kabuk/kare/kaydetme.h"
#include "uygulama/src/kabuk/kare/kisayol_adimi.h"
#include "uygulama/src/kabuk/kare/mac_adimi.h"
#include "uygulama/src/kabuk/kare/onizleme_adimi.h"
#include "uygulama/src/kabuk/kare/yakinlastirma.h"
#include "uygulama/src/kabuk/kare/yeniden_cizim.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "uygulama/src/pencere/cizim_kurallari.h"
#include "uygulama/src/uygulayici/cikis_seridi.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/grafik_hazirligi.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"
#include "uygulama/src/uygulayici/skor_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "yakalama/kaynak_durumu.h"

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

// Steps 1-9: the score match, automation and the transition clock.
void saatleri_ilerlet(UygulamaDurumu& d, Ani simdi) {
    kare::skor_macini_izle(uint8_t(d.etkinlik), d.skor_maci, d.skor_konsolu_kopyasi);
    if (d.skor_maci) d.skor_maci->saati_guncelle(simdi);
    kare::otomasyon_tetiklerini_isle(d, simdi);
    kare::gecici_kaynagi_izle(d);
    // A video that left the programme, or kept open across an opened set-up, takes its switch now.
    kaynaklar::dongusu_degisenleri_yeniden_ac(d);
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
    ana.en_az_boyut_koy({karar->en_az_genislik, karar->en_az_yukseklik});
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
    const auto zaman = pencere::cizim_zamani(gecikme, simdi);
    if (zaman.simdi_ciz) d.cizim_istendi = true;
    // A part that came out another size than it was placed by (a panel just opened, a group whose
    // content grew) moved what follows it only for the next frame: that frame comes now, not at the
    // next input, so the window never stands on a half-made layout.
    if (pencere::oturmak_icin_ciz(arayuz.yerlesim_oturdu(), d.girdi_geldi, d.oturma_kareleri)) d.cizim_istendi = true;
    d.girdi_geldi = false;
    d.sonraki_cizim_zamani = zaman.sonraki_cizim;
    // A video import and a screen listing have no waker: look for their results a few times a second.
    if ((d.video_aktarimi || d.kaynak_alani.ekran_listesi.yukleniyor) && !zaman.simdi_ciz) {
        const auto yokla = simdi + 100ms;
        if (!d.sonraki_cizim_zamani || *d.sonraki_cizim_zamani > yokla) d.sonraki_cizim_zamani = yokla;
    }
    // A pass that would put on screen what the window already shows leaves it alone: the same
    // draw lists, no texture written on the window's context since (previews, images) and no
    // window event asking for the pixels again. An idle pass then costs its layout, not a paint.
    const uint64_t doku_surumu = ana.gpu() ? ana.gpu()->icerik_surumu() : 0;
    if (d.ana_pencere_boyanmali || doku_surumu != d.boyanan_doku_surumu || !arayuz.boyanan_kareyle_ayni()) {
        if (ana.gpu()) ana.resim().boya(arayuz, *ana.gpu(), ana.sdl(), {0.02f, 0.02f, 0.03f, 1.0f}, d.ana_pencere_boyanmali);
        else boya(arayuz, ana.sdl(), 0.02f, 0.02f, 0.03f);
        d.ana_pencere_boyanmali = false;
        d.boyanan_doku_surumu = doku_surumu;
    }

    if (const auto& cikis = d.program_cikisi.pencere) {
        SDL_GL_MakeCurrent(cikis->sdl(), ana.gl());
        arayuz::Baglam& cb = *cikis->arayuz();
        cb.zoom_ayarla(d.zum);
        cb.kare_baslat();
        {
            arayuz::Ui kok = cb.kok();
            // The programme source's picture, as the programme monitor shows it, under the graphics.
            std::optional<arayuz::ProgramResmi> resim;
            const auto durumlar = yakalama::kaynak_durumlarini_al(d.acik_kaynaklar, simdi);
            for (const auto& a : durumlar)
                if (a.liste_indeksi == d.program_kaynagi && a.onizleme)
                    resim = arayuz::ProgramResmi{a.onizleme->doku, a.onizleme->genislik, a.onizleme->yukseklik};
            // The second picture as the programme monitor shows it: what the media line composes.
            const auto iki_kaynak = arayuz::iki_kaynak_resmi(
                {d.pip_ikinci_kaynak, d.pip_boyutu, d.pip_acik, d.pip_yan_yana, d.pip_doldur, d.pip_kosesi},
                d.program_kaynagi, durumlar);
            const auto grafik = d.ekran_grafigi ? grafik::grafik_durumunu_hazirla(d, simdi) : std::nullopt;
            arayuz::program_penceresini_ciz(kok, resim, iki_kaynak, {grafik ? &*grafik : nullptr,
                                                      d.yayin_gorselleri ? &*d.yayin_gorselleri : nullptr,
                                                      d.ekran_grafigi.get()});
        }
        cb.kare_bitir();
        boya(cb, cikis->sdl(), 0, 0, 0);
        ana.gpu()->gecerli_yap();
        arayuz.etkinlestir();
    }

    kare::yeniden_cizimi_planla(d, simdi);
    // Written once the frame knows whether another follows at once: a driver from outside must not
    // take a layout that is still settling for one that stands.
    arayuz::tanik_dosyasini_yaz(arayuz.tanik(), ceviri::DIL.load(), d.cizim_istendi);
}

}  // namespace

void kare_isle(UygulamaDurumu& d) {
    if (!d.kurulu || !d.ana_pencere) return;
    const auto simdi = std::chrono::steady_clock::now();
    pencere::AnaPencere& ana = *d.ana_pencere;
    const auto etiketler = pencere::ekran_etiketleri(ana);

    saatleri_ilerlet(d, simdi);
    kare::mac_isle(d, simdi);
    // Steps 10-11: the previews are drawn on the main window's context.
    if (ana.gpu()) ana.gpu()->gecerli_yap();
    kare::goruntu_ayarlarini_yaz(d.acik_kaynaklar, d.kaynaklar, d.goruntu_ayarlari);
    // Each preview at the size the last frame showed it: the screens lay out after this step.
    kare::GosterimYerleri yerler;
    if (ana.arayuz()) yerler.pencere = &ana.arayuz()->gorsel_boylari();
    if (d.program_cikisi.pencere && d.program_cikisi.pencere->arayuz())
        yerler.cikis = &d.program_cikisi.pencere->arayuz()->gorsel_boylari();
    kare::onizlemeleri_yap(d.acik_kaynaklar, d.kaynak_alani.dokular, ana.gpu(), simdi, yerler);
    yakinlastir(d);
    hesap_olaylarini_isle(d);
    // Steps 19-20: the show's images once, then a dropped file; a video import polled each frame.
    if (!d.yayin_gorselleri && ana.gpu()) {
        std::optional<kanal::Gonderici<grafik::GorselMesaji>> ayna;
        if (d.doku_aynasi) ayna = d.doku_aynasi->gonderici;
        d.yayin_gorselleri.emplace(grafik::gl_doku_yapici(ana.gpu()), std::move(ayna));
    }
    kare::ilk_gorselleri_yukle(d);
    kare::video_aktarimini_yokla(d);
    if (!d.birakilan_dosyalar.empty()) kare::birakilan_dosyayi_isle(d, d.birakilan_dosyalar.front());
    kare::hat_olaylarini_isle(d, simdi);

    arayuz::Baglam& arayuz = *ana.arayuz();
    // Keys go nowhere while a text field held the focus at the end of the last pass.
    const bool metin_odakta = arayuz.odak_durumu().metin_girisi;
    ArayuzIstekleri istekler;
    kare::kisayollari_isle(d, simdi, metin_odakta, istekler);

    arayuz.zoom_ayarla(d.zum);
    const grafik::GrafikEkranDurumu grafik_ekrani_once = d.grafik_ekrani;
    const grafik::TasarimDurumu sablon_tasarimi_once = d.tasarim_durumu;
    const grafik::SablonMesaji sablon_mesaji_once = d.sablon_ice_alma_sonucu;
    arayuz::KareDegerleri degerler;
    degerler.ekranlar = etiketler;
    degerler.grafik_ekrani = &d.grafik_ekrani;
    degerler.sablon_tasarimi = &d.tasarim_durumu;
    degerler.sablon_mesaji = &d.sablon_ice_alma_sonucu;
    // Steps 25-28: notices, statuses, the pending boxes and the going-live view, ready-made.
    kare::ekran_degerlerini_hazirla(d, degerler, simdi);
    degerler.otomasyon_sayfasi = &d.otomasyon_sayfasi;
    degerler.kurulum_paneli = &d.kurulum_paneli;
    kare::canli_grafigini_hazirla(d, simdi);
    arayuz.kare_baslat();
    {
        arayuz::Ui kok = arayuz.kok();
        arayuz::ana_pencereyi_ciz(kok, d, degerler, istekler);
    }
    arayuz.kare_bitir();
    // Whatever the operator asked for, or changed in a screen's own memory, shows at the next frame.
    if (istekler_json(istekler) != "{}" || d.grafik_ekrani != grafik_ekrani_once ||
        d.tasarim_durumu != sablon_tasarimi_once || d.sablon_ice_alma_sonucu != sablon_mesaji_once)
        d.cizim_istendi = true;
    // What the operator asked for in the pass changes the state once, before the show file is
    // saved and anything is painted.
    arayuz_isteklerini_uygula(d, std::move(istekler));

    kare::hatti_tazele_ve_kaydet(d, klasorler::uygulama_klasoru(), simdi);
    ciz(d, arayuz, simdi);
    d.birakilan_dosyalar.clear();
}
