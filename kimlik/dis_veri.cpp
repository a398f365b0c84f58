#include "kimlik/dis_veri.h"

#include <cstring>
#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/metin.h"

namespace dis_veri {

std::optional<std::string> adresi_dogrula(std::string_view adres) {
    const std::string_view a = metin::kirp(adres);
    std::string_view kalan;
    if (a.starts_with("https://")) {
        kalan = a.substr(8);
    } else if (a.starts_with("http://")) {
        kalan = a.substr(7);
    } else {
        return std::string("adres http:// ya da https:// ile başlamalı");
    }
    const std::string_view sunucu = kalan.substr(0, kalan.find_first_of("/?#"));
    if (sunucu.empty()) return std::string("adreste sunucu yok");
    if (sunucu.find('@') != std::string_view::npos) return std::string("adrese kullanıcı adı ya da parola yazma");
    for (size_t i = 0; i < a.size();) {
        const metin::KodNoktasi k = metin::coz(a, i);
        if (metin::beyaz_bosluk_mu(k.kod)) return std::string("adreste boşluk var");
        i += k.boy;
    }
    return std::nullopt;
}

DisVeriOkuyucu::Bitirici::~Bitirici() {
    dur->store(true);
    // A request under way may take up to 3 s: the program's end joins it, not the main thread now.
    is_parcacigi::sonra_katil(std::move(is));
}

Sonuc<DisVeriOkuyucu, std::string> baslat(std::string_view adres, TurBildirici bildirici) {
    if (auto h = adresi_dogrula(adres)) return hata(std::move(*h));
    DisVeriOkuyucu o;
    o.adres = std::string(metin::kirp(adres));
    try {
        auto is = is_parcacigi::baslat("dis-veri", [adres = o.adres, dur = o.dur, durum = o.durum,
                                                    bildirici = std::move(bildirici)]() mutable {
            okuma_dongusu(std::move(adres), std::move(dur), std::move(durum), std::move(bildirici));
        });
        o.bitirici.reset(new DisVeriOkuyucu::Bitirici{o.dur, std::move(is)});
    } catch (const std::system_error& e) {
        return hata(std::string(std::strerror(e.code().value())));
    }
    return o;
}

DisVeriDurumu son_durumu_oku(KirikKilitli<DisVeriDurumu>& durum) {
    auto e = durum.kilitle();
    if (e.kirik()) return {};
    return *e;
}


}  // namespace dis_veri

DisVeriDurumSatiri dis_veri_durum_satiri(const dis_veri::DisVeriDurumu& durum, std::chrono::steady_clock::time_point simdi) {
    constexpr uint32_t kKirmizi = 0xEC5D5E, kKehribar = 0xFFC53D, kYesil = 0x71D083;
    if (!durum.degerler) {
        if (durum.hata) return {kKirmizi, ceviri::t_doldur("Okunamadı: {h}.", {{"h", *durum.hata}})};
        return {kKehribar, std::string(ceviri::t("Bağlanıyor…"))};
    }
    if (durum.hata)
        return {kKehribar, ceviri::t_doldur("Son okuma başarısız ({h}); son iyi veri gösteriliyor.", {{"h", *durum.hata}})};
    const auto yas = simdi > durum.degerler->okuma_ani ? simdi - durum.degerler->okuma_ani
                                                       : std::chrono::steady_clock::duration::zero();
    if (yas <= std::chrono::seconds(5)) return {kYesil, std::string(ceviri::t("Bağlı · her saniye okunuyor."))};
    return {kKehribar, std::string(ceviri::t("Veri bayat: birkaç saniyedir yeni veri gelmiyor."))};
}
