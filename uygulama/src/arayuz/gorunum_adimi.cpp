#include "uygulama/src/arayuz/gorunum_adimi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"

namespace mac {

using arayuz::Ui;

void gorunum_karti(Ui& ui, const MarkaAyarlari& marka, KonsolIstekleri& istek) {
    grafik::GorunumIstegi secim;
    ui.en_az_genislik(ui.bos_genislik());
    kit::kalin_baslik(ui, ceviri::t("YAYIN TEMASI"));
    grafik::tema_dugmesi(ui, marka.tema, secim);
    ui.bosluk(8);
    kit::kalin_baslik(ui, ceviri::t("SKORBORD BİÇİMİ"));
    if (marka.ozel_skorbord) {
        kit::aciklama_kaydirmali(ui, ceviri::t("Kendi skorbord görselin kullanılıyor; biçim yerleşik skorbord içindir. "
                                               "Görseli kaldırınca seçtiğin biçim görünür."));
    } else {
        grafik::bicim_listesi(ui, marka.skorbord_bicimi, secim);
        kit::aciklama_kaydirmali(ui, grafik::bicim_aciklamasi(marka.skorbord_bicimi));
    }
    ui.bosluk(8);
    kit::kalin_baslik(ui, ceviri::t("SKORBORDUN YERİ"));
    grafik::kose_dugmesi(ui, marka, 0, marka.skorbord_kosesi, secim);
    kit::aciklama(ui, ceviri::t("Bunları sonra Tasarım → Marka'da da değiştirebilirsin."));
    if (!secim.bos()) istek.gorunum_degisikligi = secim;
}

std::optional<bool> skorbord_baslangici_karti(Ui& ui, bool acik) {
    ui.en_az_genislik(ui.bos_genislik());
    bool deger = acik;
    ui.onay_kutusu(deger, arayuz::Etiket{std::string(ceviri::t("Skorbord yayında başlasın")), 12.5f});
    kit::aciklama(ui, ceviri::t("Kapalı başlarsa Canlı → Maç sekmesindeki Skorbord anahtarıyla açarsın."));
    if (deger == acik) return std::nullopt;
    return deger;
}

}  // namespace mac
