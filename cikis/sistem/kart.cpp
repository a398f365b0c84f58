#include "cikis/sistem/kart.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace cikis::sistem::kart {

std::string alan_temizle(std::string_view metin) {
    std::string s(metin);
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

std::string os_hatasi(int hata_no) {
    return std::string(std::strerror(hata_no)) + " (os error " + std::to_string(hata_no) + ")";
}

namespace {

const Calisiyor* calisan(const KartBilgisi& k) { return std::get_if<Calisiyor>(&k.sonuc); }

}  // namespace

std::optional<size_t> tercihin_satiri(const std::vector<KartBilgisi>& satirlar, const KartTercihi& tercih) {
    for (size_t i = 0, ayni = 0; i < satirlar.size(); ++i)
        if (satirlar[i].kimlik.kart_adi == tercih.ad && ayni++ == tercih.ayni_ad_sirasi) return i;
    return std::nullopt;
}

std::optional<KartSecimi> kart_sec(const std::vector<KartBilgisi>& satirlar, const std::optional<KartTercihi>& istenen) {
    if (satirlar.empty()) return std::nullopt;
    if (istenen) {
        // A place that no longer exists falls back to the first card of the name.
        std::optional<size_t> bulunan = tercihin_satiri(satirlar, *istenen);
        if (!bulunan) bulunan = tercihin_satiri(satirlar, {istenen->ad, 0});
        if (bulunan) {
            KartSecimi s;
            if (const auto* c = calisan(satirlar[*bulunan])) s.kodlayici = c->kodlayici;
            s.kart_sirasi = *bulunan;
            s.kullanici_secimi = true;
            return s;
        }
    }
    std::vector<size_t> sira(satirlar.size());
    std::iota(sira.begin(), sira.end(), size_t{0});
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) {
        return satirlar[a].kimlik.ekrani_suruyor && !satirlar[b].kimlik.ekrani_suruyor;
    });
    auto ilk = [&](auto kosul) -> std::optional<size_t> {
        for (size_t i : sira)
            if (kosul(satirlar[i])) return i;
        return std::nullopt;
    };
    auto secilen = ilk([](const KartBilgisi& k) { return calisan(k) && !k.bellek_buyumesi; });
    if (!secilen) secilen = ilk([](const KartBilgisi& k) { return calisan(k) != nullptr; });
    if (!secilen) secilen = ilk([](const KartBilgisi& k) { return !k.bellek_buyumesi; });
    if (!secilen) secilen = sira.front();
    KartSecimi s;
    const auto& satir = satirlar[*secilen];
    if (!satir.bellek_buyumesi)
        if (const auto* c = calisan(satir)) s.kodlayici = c->kodlayici;
    s.kart_sirasi = *secilen;
    return s;
}

std::vector<std::string> secim_ozeti(const std::vector<KartBilgisi>& satirlar, const std::optional<KartTercihi>& istenen,
                                     const std::optional<KartSecimi>& secim, std::string_view cizim_karti) {
    std::vector<std::string> satir;
    for (const auto& k : satirlar) {
        std::string ek;
        if (k.kimlik.ekrani_suruyor) ek += " · ekranı sürüyor";
        if (k.bellek_buyumesi) ek += " · ⚠️ bellek büyümesi görüldü";
        std::string s = "kart: " + k.kimlik.kart_adi + " · sürücü " + k.kimlik.surucu_surumu;
        if (const auto* c = calisan(k)) s += " · kodlayıcı " + c->kodlayici + " çalışıyor";
        else s += " · kodlayıcı yok: " + std::get<Calismiyor>(k.sonuc).neden;
        satir.push_back(s + ek);
    }
    if (!secim || secim->kart_sirasi >= satirlar.size()) {
        satir.emplace_back("kart seçimi: donanım kartı yok, varsayılan kullanılıyor");
        return satir;
    }
    const auto& k = satirlar[secim->kart_sirasi];
    std::string s = "kart seçimi: " + k.kimlik.kart_adi + " · ";
    s += secim->kodlayici ? "kodlama " + *secim->kodlayici : std::string("kodlama yazılımla (işlemci)");
    s += " · ";
    s += cizim_karti == k.kimlik.kart_adi ? std::string("çizim aynı kartta")
                                          : "⚠️ çizim başka kartta (" + std::string(cizim_karti) + ")";
    if (secim->kullanici_secimi) s += " · kullanıcı seçimi";
    else if (istenen) s += " · seçilen kart (" + istenen->ad + ") yok, otomatik";
    // What the safe mode changes here: the card still draws, but its hardware encoder is left
    // unused and the processor encodes (kart_sec gives no encoder for such a card).
    if (!secim->kullanici_secimi && k.bellek_buyumesi)
        s += " · güvenli kip (işlemcide kodlama): bu kartta bellek büyümesi görüldü";
    satir.push_back(std::move(s));
    return satir;
}

}  // namespace cikis::sistem::kart
