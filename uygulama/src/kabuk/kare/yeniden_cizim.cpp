#include "uygulama/src/kabuk/kare/yeniden_cizim.h"

#include <variant>

#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/durum_adimi.h"
#include "uygulama/src/pencere/cizim_kurallari.h"
#include "yakalama/kaynak_durumu.h"

namespace kare {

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
    s.kayit = !std::holds_alternative<kayit::Bosta>(d.kayit.asama);
    s.yayin_bosta_degil = !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    s.gecis = d.gecis.suruyor();
    // The sound tab of the live page's broadcast panel shows the programme source's level.
    s.ses_olcer = d.sayfa == 1 && d.sag_panel_acik && d.sag_panel_sekmesi == 2 &&
                  program_sesi_olcusu(d.acik_kaynaklar, d.program_kaynagi).has_value();
    if (pencere::hemen_yeniden_ciz(s)) d.cizim_istendi = true;
    if (const auto an = yakalama::sonraki_akis_degisimi(d.acik_kaynaklar, simdi))
        if (!d.sonraki_cizim_zamani || *an < *d.sonraki_cizim_zamani) d.sonraki_cizim_zamani = an;
}

}  // namespace kare
