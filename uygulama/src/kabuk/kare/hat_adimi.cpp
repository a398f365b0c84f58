#include "uygulama/src/kabuk/kare/hat_adimi.h"

#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"

namespace kare {

namespace {

// Log texts are written as they are, never translated.
std::string doldur(std::string_view kalip, std::initializer_list<std::string> degerler) {
    std::vector<ceviri::CeviriArgumani> a;
    for (const auto& d : degerler) a.push_back({"", d});
    return ceviri::doldur(kalip, a);
}

std::string sayi(uint64_t n) { return std::to_string(n); }

}  // namespace

std::optional<GunlukSatiri> kayit_olayi_satiri(const hat::KayitOlayi& o) {
    switch (o.tur) {
        case hat::KayitOlayi::Basladi:
            return GunlukSatiri{GunlukSeviyesi::Bilgi, "kayıt başladı"};
        case hat::KayitOlayi::Bitti:
            if (o.sayi == 0)
                return GunlukSatiri{GunlukSeviyesi::Bilgi, doldur("kayıt bitti: {} kare, {} atılan", {sayi(o.yazilan), sayi(o.atilan)})};
            return GunlukSatiri{GunlukSeviyesi::Bilgi, doldur("kayıt bitti: {} kare, {} atılan, {} ISO dosyası",
                                                               {sayi(o.yazilan), sayi(o.atilan), sayi(o.sayi)})};
        case hat::KayitOlayi::Basarisiz:
            return GunlukSatiri{GunlukSeviyesi::Hata, doldur("kayıt hatası: {}", {o.mesaj})};
        default:
            return std::nullopt;
    }
}

std::optional<GunlukSatiri> yayin_olayi_satiri(const hat::YayinOlayi& o) {
    using Y = hat::YayinOlayi;
    return std::visit(
        [](const auto& v) -> std::optional<GunlukSatiri> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Y::Basladi>) {
                return GunlukSatiri{GunlukSeviyesi::Bilgi, "yayın başladı"};
            } else if constexpr (std::is_same_v<T, Y::YenidenBaglaniyor>) {
                return GunlukSatiri{GunlukSeviyesi::Uyari,
                                    doldur("bağlantı koptu, yeniden deneniyor (deneme {})", {sayi(v.deneme)})};
            } else if constexpr (std::is_same_v<T, Y::HedefDurumu>) {
                const std::string h = sayi(v.hedef);
                return std::visit(
                    [&](const auto& b) -> std::optional<GunlukSatiri> {
                        using B = std::decay_t<decltype(b)>;
                        if constexpr (std::is_same_v<B, hat::BaglantiDurumu::Baglaniyor>)
                            return GunlukSatiri{GunlukSeviyesi::Bilgi, doldur("hedef {}: bağlanıyor", {h})};
                        else if constexpr (std::is_same_v<B, hat::BaglantiDurumu::Bagli>)
                            return GunlukSatiri{GunlukSeviyesi::Bilgi, doldur("hedef {}: bağlandı", {h})};
                        else if constexpr (std::is_same_v<B, hat::BaglantiDurumu::YenidenBaglaniyor>)
                            return GunlukSatiri{
                                GunlukSeviyesi::Uyari,
                                b.neden.empty()
                                    ? doldur("hedef {}: yeniden bağlanıyor (deneme {})", {h, sayi(b.deneme)})
                                    : doldur("hedef {}: yeniden bağlanıyor (deneme {}) — {}", {h, sayi(b.deneme), b.neden})};
                        else
                            return GunlukSatiri{GunlukSeviyesi::Hata, doldur("hedef {}: düştü — {}", {h, b.hata})};
                    },
                    v.durum.deger);
            } else if constexpr (std::is_same_v<T, Y::BitHiziDegisti>) {
                return GunlukSatiri{GunlukSeviyesi::Bilgi, doldur("bit hızı uyarlandı: grup {} {} b/s (tavan {})",
                                                                   {sayi(v.kodlama), sayi(v.bit_hizi), sayi(v.ayarlanan)})};
            } else if constexpr (std::is_same_v<T, Y::Bitti>) {
                return GunlukSatiri{GunlukSeviyesi::Bilgi, doldur("yayın bitti: {} kare, {} atılan, {} bayt",
                                                                   {sayi(v.kare), sayi(v.atilan), sayi(v.bayt)})};
            } else if constexpr (std::is_same_v<T, Y::HataylaBitti>) {
                return GunlukSatiri{GunlukSeviyesi::Hata, doldur("yayın hatası: {}", {v.mesaj})};
            } else {
                return std::nullopt;  // byte counts: the applier's
            }
        },
        o.deger);
}

std::optional<MikrofonDegisikligi> mikrofon_degisikligi(const std::string& gosterilen, const std::string& rapor) {
    std::string ad = rapor.empty() ? std::string(ceviri::t("Mikrofon bağlı değil")) : rapor;
    if (ad == gosterilen) return std::nullopt;
    GunlukSatiri satir = rapor.empty()
                             ? GunlukSatiri{GunlukSeviyesi::Uyari, "mikrofon koptu, açılabilen başka mikrofon yok"}
                             : GunlukSatiri{GunlukSeviyesi::Bilgi, doldur("mikrofon değişti: {}", {rapor})};
    return MikrofonDegisikligi{std::move(ad), std::move(satir)};
}

void hat_olaylarini_isle(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    // The headphones play the microphone or what goes out; with neither there is nothing to hear.
    if (std::holds_alternative<kayit::Bosta>(d.kayit.asama) && d.ortak_ses.kuyruk && d.ortak_ses.kuyruk->acik() &&
        !d.mikrofon && std::holds_alternative<yayin::Bosta>(d.yayin.asama))
        yakalama::izlemeyi_durdur(*d.ortak_ses.kuyruk, d.kulaklik);
    if (d.mikrofon) {
        if (auto rapor = d.mikrofon->ad_degisikligi_al()) {
            if (auto degisim = mikrofon_degisikligi(d.mikrofon->ad(), *rapor)) {
                d.mikrofon->ad_ayarla(std::move(degisim->ad));
                gunluk::yaz(degisim->satir.first, "ses", degisim->satir.second);
            }
        }
    }
    if (!d.hat) return;
    for (const auto& o : d.hat->kayit_olaylarini_al()) {
        if (auto s = kayit_olayi_satiri(o)) gunluk::yaz(s->first, "kayıt", s->second);
        d.kayit.olayi_isle(o, simdi);
    }
    for (const auto& o : d.hat->yayin_olaylarini_al()) {
        if (auto s = yayin_olayi_satiri(o)) gunluk::yaz(s->first, "yayın", s->second);
        yayin::olayi_isle(d.yayin, o, simdi);
    }
    // A line that ended on its own: both failures bring their state back to idle, so each is
    // applied once.
    if (d.hat->bitti()) {
        if (!std::holds_alternative<kayit::Bosta>(d.kayit.asama)) {
            hat::KayitOlayi o;
            o.tur = hat::KayitOlayi::Basarisiz;
            o.mesaj = std::string(ceviri::t("kayıt hattı beklenmedik biçimde durdu; dosyanın yazılan kısmı diskte"));
            d.kayit.olayi_isle(o, simdi);
        }
        if (!std::holds_alternative<yayin::Bosta>(d.yayin.asama)) {
            hat::YayinOlayi o{hat::YayinOlayi::HataylaBitti{std::string(ceviri::t("yayın hattı beklenmedik biçimde durdu"))}};
            yayin::olayi_isle(d.yayin, o, simdi);
        }
    }
}

void kapanis_olaylarini_yaz(UygulamaDurumu& d) {
    if (!d.hat) return;
    for (const auto& o : d.hat->kayit_olaylarini_al())
        if (auto s = kayit_olayi_satiri(o)) gunluk::yaz(s->first, "kayıt", s->second);
    for (const auto& o : d.hat->yayin_olaylarini_al())
        if (auto s = yayin_olayi_satiri(o)) gunluk::yaz(s->first, "yayın", s->second);
}

}  // namespace kare
