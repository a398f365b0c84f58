#include "uygulama/src/arayuz/kapanis_notu.h"

#include <filesystem>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace arayuz {

std::string kapanis_ayrintisi(const OturumIzi& iz) {
    std::string metin;
    if (iz.kayit) {
        // A name that is not valid UTF-8 is shown with replacement characters by the layer.
        const std::string ad = std::filesystem::path(*iz.kayit).filename().string();
        metin = ceviri::t_doldur("Yarım kalan kayıt oynatılabilir: {}", {{"", ad}});
    }
    if (iz.yayin) {
        if (!metin.empty()) metin += " · ";
        metin += ceviri::t("Yayın kesildi — hazır olunca Yayını başlat'a bas.");
    }
    return metin;
}

void kapanis_notu(Ui& ui, const OturumIzi& iz, ArayuzIstekleri& istekler) {
    Satir satir;
    ui.satir(satir, [&](Ui& r) {
        kit::durum_notu(r, tema::renk::UYARI, ceviri::t("Uygulama beklenmedik biçimde kapandı."));
        Satir sag;
        sag.yon = Yon::SagdanSola;
        r.satir(sag, [&](Ui& s) {
            if (kit::dugme(s, ceviri::t("Yok say"))) istekler.kapanis_secimi = false;
            if (!iz.acik.empty() &&
                kit::birincil_dugme(s, ceviri::t_doldur("Kaynakları geri aç ({})", {{"", std::to_string(iz.acik.size())}})))
                istekler.kapanis_secimi = true;
            const std::string ayrinti = kapanis_ayrintisi(iz);
            if (!ayrinti.empty())
                s.etiket({ayrinti, 11.5f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Uc});
        });
    });
}

}  // namespace arayuz
