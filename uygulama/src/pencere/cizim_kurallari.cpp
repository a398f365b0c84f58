#include "uygulama/src/pencere/cizim_kurallari.h"

#include <cmath>

namespace pencere {

CizimZamani cizim_zamani(std::optional<std::chrono::duration<double>> gecikme, Ani simdi) {
    CizimZamani z;
    if (!gecikme || !(gecikme->count() >= 0)) return z;
    if (gecikme->count() == 0) {
        z.simdi_ciz = true;
        return z;
    }
    if (gecikme->count() > 86400.0) return z;
    const auto adim = std::chrono::duration_cast<Ani::duration>(*gecikme);
    if (simdi.time_since_epoch() > Ani::duration::max() - adim) return z;
    z.sonraki_cizim = simdi + adim;
    return z;
}

std::optional<std::chrono::duration<double>> arayuz_gecikmesi(bool girdi_vardi, bool oge_etkin,
                                                              bool yazi_alani_odakta, double imlec_saniyesi) {
    if (girdi_vardi || oge_etkin) return std::chrono::duration<double>(0);
    if (!yazi_alani_odakta) return std::nullopt;
    // ImGui's caret: shown while its animation clock is below 0 (just typed) and for the first
    // 0.8 s of every 1.2 s; the next repaint is its next change.
    constexpr double donem = 1.2, acik = 0.8;
    if (imlec_saniyesi < 0) return std::chrono::duration<double>(-imlec_saniyesi + acik);
    const double t = std::fmod(imlec_saniyesi, donem);
    return std::chrono::duration<double>(t < acik ? acik - t : donem - t);
}

bool oturmak_icin_ciz(bool oturdu, bool girdi_vardi, uint32_t& ard_arda) {
    if (oturdu || girdi_vardi) ard_arda = 0;
    if (oturdu || ard_arda >= kEnFazlaOturmaKaresi) return false;
    ++ard_arda;
    return true;
}

bool hemen_yeniden_ciz(const SurenIsler& s) {
    return s.kayit_basisi || s.kapatma_basisi || s.durdurma_basisi || s.yayin_basisi || s.otomasyon || s.akis ||
           s.bekleme_ekrani || s.skor_saati || s.kayit || s.yayin_bosta_degil || s.mikrofon || s.gecis || s.ses_olcer;
}

}  // namespace pencere
