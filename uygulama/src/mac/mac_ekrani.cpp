#include "uygulama/src/mac/mac_ekrani.h"

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

std::string kaynak_rozeti(uint8_t kaynak) {
    switch (kaynak) {
        case 0: return std::string(ceviri::t("Korvatek"));
        case 1: return std::string(ceviri::t("Elle maç"));
        default: return std::string(ceviri::t("Başka sistem"));
    }
}

void mac_konsolu_ciz(Ui& ui, const MacKonsolAlani& alan, uint8_t kaynak, An simdi, const NotYordami& not_,
                     KonsolIstekleri& istek) {
    ui.en_az_genislik(ui.bos_genislik());
    if (alan.konsol) {
        mac_konsolu_govdesi(ui, alan, kaynak, simdi, not_, istek);
        return;
    }
    kit::kalin_baslik(ui, ceviri::t("MAÇ KONSOLU"));
    gri_kart(ui, [&](Ui& k) {
        k.etiket({std::string(ceviri::t("Maç seçilmedi")), 13.0f, tema::YAZI_ORTA, tema::renk::YAZI});
        kit::aciklama(k, ceviri::t("Yönetmek istediğin maçı Etkinlik bölümünde seç; konsolu burada açılır."));
        if (k.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Etkinlik'e git")))).tiklandi)
            istek.etkinlige_git = true;
    });
}

void mac_konsolu_govdesi(Ui& ui, const MacKonsolAlani& alan, uint8_t kaynak, An simdi, const NotYordami& not_,
                         KonsolIstekleri& istek) {
    if (!alan.konsol) return;
    const MacKonsolu& konsol = *alan.konsol;
    ui.en_az_genislik(ui.bos_genislik());

    ui.satir({}, [&](Ui& s) {
        kit::kalin_baslik(s, ceviri::t("MAÇ KONSOLU"));
        kit::rozet(s, kaynak_rozeti(kaynak), tema::renk::IKINCIL);
    });
    skorbord_satiri(ui, alan, istek);
    if (!alan.skorbord_acik)
        kit::durum_notu_kaydirmali(ui, tema::renk::UYARI,
                                   ceviri::t("Skor tablosu yayında görünmüyor: göstermek için yukarıdaki Skorbord'a "
                                             "bas. Gol bandı ve sahneler yine yayına çıkar."));
    bosluk(ui);

    if (konsol.eskime_notu) {
        not_(ui, ceviri::t_doldur("Veri güncel olmayabilir: {mesaj} {}",
                                  {{"mesaj", is_metnini_cevir(konsol.eskime_notu->metin)},
                                   {"", mac_yazma_hatasi_metni(konsol.eskime_notu->sinif)}}));
        bosluk(ui);
    }

    if (!konsol.durum) {
        gri_kart(ui, [&](Ui& k) {
            k.etiket({konsol.kaynak_adi, 14.0f, std::nullopt, tema::renk::YAZI});
            kit::aciklama(k, ceviri::t("Konsol açılıyor…"));
        });
        return;
    }

    skor_ve_saat_karti(ui, konsol, kaynak, simdi, istek);
    bosluk(ui);

    if (konsol.son_yazma) {
        not_(ui, yazma_sonucu_satiri(*konsol.son_yazma));
        ui.satir({}, [&](Ui& s) {
            if (s.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Tamam, gördüm")))).tiklandi)
                istek.sonucu_kapat = true;
            const YazmaDurumu& sonuc = konsol.son_yazma->sonuc;
            if (sonuc.hal == YazmaHali::Reddedildi && sonuc.sinif == MacYazmaHatasi::CiftCanliOlay &&
                s.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Yine de ekle")))).tiklandi)
                istek.yine_de_ekle = true;
        });
        bosluk(ui);
    }

    for (const BekleyenYazma& y : konsol.bekleyen_yazmalar)
        kit::durum_notu(ui, tema::renk::UYARI, ceviri::t_doldur("{}: gönderiliyor…", {{"", y.etiket}}));
    if (!konsol.sahne_dugmeleri_kullanilir)
        kit::durum_notu(ui, tema::renk::UYARI,
                        ceviri::t("Sahne düğmeleri kullanılamıyor: sunucunun sahne listesi bu sürümle uyumsuz. "
                                  "Uygulamayı güncelleyin."));
    if (konsol.durum->atlanan_kayit > 0)
        kit::durum_notu(ui, tema::renk::UYARI,
                        ceviri::t_doldur("{} oyuncu/olay kimliği okunamadığı için gösterilmiyor.",
                                         {{"", std::to_string(konsol.durum->atlanan_kayit)}}));

    sahneler_blogu(ui, alan, konsol, istek);

    if (konsol.geri_alinabilir) {
        geciken_olay_karti(ui, *konsol.geri_alinabilir, simdi, istek);
        bosluk(ui);
    }
    olay_girisi_ciz(ui, konsol, istek);
    bosluk(ui);
    olay_listesi_ciz(ui, konsol, istek);
}

}  // namespace mac
