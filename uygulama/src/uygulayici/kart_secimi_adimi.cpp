#include "uygulama/src/uygulayici/kart_secimi_adimi.h"

#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/gunluk.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hat/kart_karari.h"

namespace {

// The file written or removed; an error text when that failed.
std::optional<std::string> secimi_yaz(const std::optional<kart_karari::KartTercihi>& kart) {
    const auto dosyalar = kart_karari::kart_dosyalari();
    if (!dosyalar) return std::string(ceviri::t("uygulama klasörü yok"));
    std::error_code h;
    if (!kart) {
        std::filesystem::remove(dosyalar->secim, h);
        return h ? std::optional(h.message()) : std::nullopt;
    }
    std::filesystem::create_directories(dosyalar->secim.parent_path(), h);
    if (h) return h.message();
    const auto yazildi = dosya::atomik_yaz(dosyalar->secim, kart_karari::secim_dosyasi_metni(*kart));
    return yazildi ? std::nullopt : std::optional(yazildi.hata());
}

}  // namespace

void kart_secimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.ekran_karti_secimi) return;
    const std::optional<kart_karari::KartTercihi>& kart = *i.ekran_karti_secimi;
    if (const auto hata = secimi_yaz(kart)) {
        d.hesap.mesaj = ceviri::t_doldur("Ekran kartı seçimi kaydedilemedi: {e}", {{"e", *hata}});
        return;
    }
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama",
                ceviri::t_doldur("ekran kartı seçimi: {}", {{"", kart ? kart->ad : std::string("otomatik")}}));
    d.ekran_karti.kayitli_secim = kart;
    d.ekran_karti.degisti = true;
}
