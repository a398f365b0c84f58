#include "kimlik/dis_veri.h"

#include "ortak/metin.h"

namespace dis_veri {

namespace {

std::string_view kirp(std::string_view s) {
    size_t bas = 0;
    while (bas < s.size()) {
        const metin::KodNoktasi k = metin::coz(s, bas);
        if (!metin::beyaz_bosluk_mu(k.kod)) break;
        bas += k.boy;
    }
    s.remove_prefix(bas);
    size_t son = 0;  // bytes after the last non-blank character
    for (size_t i = 0; i < s.size();) {
        const metin::KodNoktasi k = metin::coz(s, i);
        i += k.boy;
        if (!metin::beyaz_bosluk_mu(k.kod)) son = i;
    }
    return s.substr(0, son);
}

}  // namespace

std::optional<std::string> adresi_dogrula(std::string_view adres) {
    const std::string_view a = kirp(adres);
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

DisVeriDurumu son_durumu_oku(KirikKilitli<DisVeriDurumu>& durum) {
    auto e = durum.kilitle();
    if (e.kirik()) return {};
    return *e;
}

Sonuc<DisVeriOkuyucu, std::string> baslat(std::string_view adres) {
    if (auto red = adresi_dogrula(adres)) return hata(std::move(*red));
    DisVeriOkuyucu o;
    o.adres = std::string(kirp(adres));
    return o;
}

}  // namespace dis_veri
