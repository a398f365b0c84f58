#include "uygulama/src/mac/mac_sihirbazi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/kit.h"
#include "uygulama/src/arayuz/tema.h"

namespace mac {

namespace {

// Nothing played yet: no console, one still waiting for its snapshot, or a match not started and
// without events.
bool bos_mac(const std::optional<MacKonsolu>& konsol) {
    if (!konsol || !konsol->durum) return true;
    return konsol->durum->devre == Devre::Baslamadi && konsol->durum->olaylar.empty();
}

}  // namespace

void mac_yayini_onerisi_ciz(arayuz::Ui& ui, KonsolIstekleri& istek, const std::optional<MacKonsolu>& konsol,
                            ElleKurulumTaslagi& taslak) {
    ui.en_az_genislik(ui.bos_genislik());
    ui.etiket({std::string(ceviri::t("Maç mı yayınlayacaksın?")), 12.5f, tema::YAZI_ORTA, tema::renk::YAZI});
    kit::aciklama(ui, ceviri::t("Takımları, kadroyu ve skorbordun görünümünü beş adımda kur; skor ve olaylar "
                                "burada, Maç sekmesinde."));
    if (!kit::dugme(ui, ceviri::t("Maçı adım adım kur"))) return;
    istek.etkinlik_turu_sec = EtkinlikTuru::Futbol;
    istek.etkinlige_git = true;
    if (bos_mac(konsol)) {
        taslak.sihirbaz_durumu = 1;
        taslak.sihirbaz_adimi = 0;
    }
}

}  // namespace mac
