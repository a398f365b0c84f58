#include "uygulama/src/uygulayici/ekran_karti_adimi.h"

#include <system_error>
#include <utility>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/gunluk.h"
#include "ortak/metin.h"
#include "uygulama/src/kabuk/kart_karari.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

std::optional<std::string> kart_secimini_yaz(const std::filesystem::path& dosya, const std::optional<std::string>& ad) {
    std::error_code h;
    if (!ad) {
        std::filesystem::remove(dosya, h);
        return h ? std::optional<std::string>(h.message()) : std::nullopt;
    }
    std::filesystem::create_directories(dosya.parent_path(), h);
    if (h) return h.message();
    const auto r = dosya::atomik_yaz(dosya, std::string(metin::kirp(*ad)) + "\n");
    return r ? std::nullopt : std::optional<std::string>(r.hata());
}

void ekran_karti_secimini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i) {
    auto secim = std::exchange(i.ekran_karti_secimi, std::nullopt);
    if (!secim) return;
    const auto dosyalar = kart_karari::kart_dosyalari();
    const std::optional<std::string> hata = dosyalar ? kart_secimini_yaz(dosyalar->secim, *secim)
                                                     : std::optional<std::string>(ceviri::t("uygulama klasörü yok"));
    if (hata) {
        const std::string e = *hata;
        d.hesap.mesaj = ceviri::t_doldur("Ekran kartı seçimi kaydedilemedi: {e}", {{"e", e}});
        return;
    }
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "ekran kartı seçimi: " + (*secim ? **secim : std::string("otomatik")));
    d.ekran_karti.kayitli_secim = std::move(*secim);
    d.ekran_karti.degisti = true;
}
