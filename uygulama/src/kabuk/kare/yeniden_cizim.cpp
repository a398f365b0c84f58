#include "uygulama/src/kabuk/kare/yeniden_cizim.h"

#include <variant>

#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/durum_adimi.h"
#include "uygulama/src/pencere/cizim_kurallari.h"
#include "yakalama/kaynak_durumu.h"

namespace kare {

std::chrono::steady_clock::time_point sonraki_saniye(std::chrono::steady_clock::time_point baslangic,
                                                     std::chrono::steady_clock::time_point simdi) {
    if (simdi < baslangic) return baslangic;
    const auto saniye = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(1));
    return baslangic + saniye * ((simdi - baslangic) / saniye + 1);
}

void yeniden_cizimi_planla(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    pencere::SurenIsler s;
    s.kapatma_basisi = bekliyor(d.kapatma_basisi, simdi);
    s.kayit_basisi = bekliyor(d.kayit_onayi, simdi);
    s.yayin_basisi = bekliyor(d.yayin_onayi, simdi);
    s.durdurma_basisi = bekliyor(d.yayin_bitir_onayi, simdi);
    s.otomasyon = !d.otomasyon.kuyruk.empty();
    s.akis = d.otomasyon.akis.calisiyor();
    s.bekleme_ekrani = d.yayin_icerigi.bekleme_baslangici.has_value();
    s.skor_saati = d.skor_maci && d.skor_maci->calisma_baslangici.has_value();
    s.mikrofon = d.mikrofon.has_value();
    // A recording or a stream that is starting or ending redraws throughout; once running, its
    // clock counts whole seconds from its start (below) and the media line's reports wake the loop.
    // The graphics sent out are made each frame: a scoreboard's clock (also through a template)
    // and the event banner's time on screen move with the frames, so those keep them coming.
    const auto& g = d.canli_grafigi;
    const bool saatli_grafik = g && (g->skorbord || g->olay_bandi || g->sablon);
    const auto* kayitta = std::get_if<kayit::Kayitta>(&d.kayit.asama);
    const auto* yayinda = std::get_if<yayin::Yayinda>(&d.yayin.asama);
    s.kayit = !std::holds_alternative<kayit::Bosta>(d.kayit.asama) && (!kayitta || saatli_grafik);
    s.yayin_bosta_degil = !std::holds_alternative<yayin::Bosta>(d.yayin.asama) && (!yayinda || saatli_grafik);
    s.gecis = d.gecis.suruyor();
    // The sound tab of the live page's broadcast panel shows the programme source's level.
    s.ses_olcer = d.sayfa == 1 && d.sag_panel_acik && d.sag_panel_sekmesi == 2 &&
                  program_sesi_olcusu(d.acik_kaynaklar, d.program_kaynagi).has_value();
    if (pencere::hemen_yeniden_ciz(s)) d.cizim_istendi = true;
    const auto one_al = [&](std::optional<std::chrono::steady_clock::time_point> an) {
        if (an && (!d.sonraki_cizim_zamani || *an < *d.sonraki_cizim_zamani)) d.sonraki_cizim_zamani = an;
    };
    one_al(yakalama::sonraki_akis_degisimi(d.acik_kaynaklar, simdi));
    // A pending close-source press asks for no frame while it waits, but its box must go when the
    // wait ends: with a silent source nothing else may come for up to a second, and the box would
    // stand over a press that no longer closes.
    one_al(bekleme_sonu(d.kaynak_alani.kapatma_onayi, simdi));
    if (kayitta) one_al(sonraki_saniye(kayitta->baslangic, simdi));
    if (yayinda) one_al(sonraki_saniye(yayinda->baslangic, simdi));
}

}  // namespace kare
