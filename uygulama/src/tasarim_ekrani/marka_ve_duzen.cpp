#include "uygulama/src/tasarim_ekrani/marka_ve_duzen.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/tasarim_ekrani/grafik_panelleri.h"

namespace grafik {

float marka_paneli_genisligi(float w) { return std::clamp(w * 0.28f, 360.0f, 520.0f); }

void marka_ve_duzen_paneli(arayuz::Ui& ui, const YayinIcerigi& icerik, const MarkaGirdisi& marka,
                           std::span<const uint32_t> acik_videolar, GrafikEkranDurumu& ekran, GrafikIstegi& icerik_yuvasi,
                           GorunumIstegi& gorunum_yuvasi) {
    GorunumIstegi gorunum;
    GrafikIstegi grafik;
    marka_bolumleri(ui, marka, ekran.marka_acik, gorunum);
    if (!gorunum.bos()) gorunum_yuvasi = gorunum;
    ui.bosluk(12);
    kit::kalin_baslik(ui, ceviri::t("MEDYA KÜTÜPHANESİ"));
    kit::kart(ui, [&](arayuz::Ui& u) {
        // With the brand sections closed the message has no other place: a dropped video's copy
        // and its outcome, a library picture refused. It heads the card, so a long library never
        // pushes it out of sight.
        if (marka.mesaj && !ekran.marka_acik) kit::durum_notu_kaydirmali(u, tema::renk::UYARI, *marka.mesaj);
        medya_kutuphanesi_paneli(u, icerik, grafik, acik_videolar);
    });
    if (!std::holds_alternative<std::monostate>(grafik)) icerik_yuvasi = std::move(grafik);
}

}  // namespace grafik
