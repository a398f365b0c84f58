#include "uygulama/src/hesap/hesap_metinleri.h"

#include <array>
#include <cstdio>

#include "ortak/ceviri.h"
#include "ortak/metin.h"

namespace hesap {

namespace {

using ceviri::t;

constexpr std::string_view kKodAlfabesi = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

}  // namespace

bool eposta_bicimli_mi(std::string_view e) {
    const size_t at = e.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view alan = e.substr(at + 1);
    return alan.find('@') == std::string_view::npos && alan.find('.') != std::string_view::npos;
}

std::optional<std::string> giris_alanlarini_denetle(std::string_view eposta_alani, std::string_view parola) {
    const std::string_view eposta = metin::kirp(eposta_alani);
    if (eposta.empty()) return std::string(t("E-posta gerekiyor"));
    if (!eposta_bicimli_mi(eposta)) return std::string(t("E-posta adresi eksik görünüyor"));
    if (metin::kod_noktasi_sayisi(parola) < PAROLA_ASGARI_KARAKTER)
        return ceviri::t_doldur("Parola en az {PAROLA_ASGARI_KARAKTER} karakter olmalı",
                                {{"PAROLA_ASGARI_KARAKTER", std::to_string(PAROLA_ASGARI_KARAKTER)}});
    if (parola.size() > PAROLA_AZAMI_BAYT) return std::string(t("Parola çok uzun"));
    return std::nullopt;
}

std::optional<std::string> giris_formunu_denetle(const HesapEkrani& e) {
    if (auto sorun = giris_alanlarini_denetle(e.eposta_alani, e.parola_alani)) return sorun;
    if (e.kayit_modu && metin::kirp(e.ad_alani).empty()) return std::string(t("Adın gerekiyor"));
    return std::nullopt;
}

std::variant<std::string, BaglamaKoduHatasi> baglama_kodunu_ayikla(std::string_view s) {
    std::string kod;
    for (size_t i = 0; i < s.size();) {
        const metin::KodNoktasi k = metin::coz(s, i);
        const std::string_view yazilan = s.substr(i, k.boy);
        i += k.boy;
        if (metin::beyaz_bosluk_mu(k.kod) || k.kod == U'-' || k.kod == U'\u2013' || k.kod == U'\u2014') continue;
        char32_t c = k.kod;
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
        if (c == U'I' || c == U'L') c = U'1';
        if (c == U'O') c = U'0';
        if (c > 0x7F || kKodAlfabesi.find(char(c)) == std::string_view::npos)
            return BaglamaKoduHatasi{BaglamaKoduHatasi::GecersizKarakter{std::string(yazilan)}};
        kod += char(c);
    }
    if (kod.size() == 10) return kod;
    if (kod.empty()) return BaglamaKoduHatasi{BaglamaKoduHatasi::Bos{}};
    return BaglamaKoduHatasi{BaglamaKoduHatasi::YanlisUzunluk{kod.size()}};
}

std::optional<std::string> site_adresi(std::string_view yol, std::string_view taban) {
    std::string_view a = metin::kirp(taban);
    while (!a.empty() && a.back() == '/') a.remove_suffix(1);
    if (!a.starts_with("https://") || a.size() <= 8) return std::nullopt;
    for (size_t i = 0; i < a.size();) {
        const metin::KodNoktasi k = metin::coz(a, i);
        i += k.boy;
        if (metin::beyaz_bosluk_mu(k.kod) || k.kod <= 31 || (k.kod >= 127 && k.kod <= 159)) return std::nullopt;
    }
    return std::string(a) + "/" + std::string(yol);
}

std::string site_alan_adi() {
    std::string_view a = WEB_SITESI;
    a.remove_prefix(std::string_view("https://").size());
    return std::string(a.substr(0, a.find_first_of("/?#")));
}

std::string hesap_islemi_metni(HesapIslemi i) {
    static constexpr std::array<const char*, 6> kMetinler = {
        "Gönderiliyor", "Bağlanıyor", "Kaldırılıyor", "Hesap işlemi sürüyor", "Geri alınıyor", "Bağlantı gönderiliyor",
    };
    return std::string(t(kMetinler[size_t(i)]));
}

std::string bekleme_metni(const std::optional<HesapIslemi>& i) {
    if (!i) return {};
    const std::string islem = hesap_islemi_metni(*i);
    return ceviri::t_doldur("{} — bitmesini bekle.", {{"", islem}});
}

std::string hesap_hatasi_metni(const HesapHataKodu& k) {
    using T = HesapHataKodu::Tur;
    switch (k.tur) {
        case T::ParolaYanlis: return std::string(t("Parola hatalı. Hesabın silinmedi; parolanı kontrol edip yeniden dene."));
        case T::SilmeOnayiUyusmuyor: return std::string(t("Onay için hesabının e-posta adresini birebir yaz."));
        case T::BekleyenSiparis:
            return std::string(
                t("Onay bekleyen bir siparişin var. Sipariş sonuçlanınca yeniden dene ya da destekle görüş."));
        case T::GeriAlmaSuresiDoldu:
            return std::string(t("Silme süresi doldu; hesap artık geri alınamaz. Yeni bir hesap açabilirsin."));
        case T::GirisBasarisiz: return std::string(t("E-posta ya da parola hatalı."));
        case T::CokFazlaDeneme: return std::string(t("Çok fazla deneme. Biraz bekleyip yeniden dene."));
        case T::Diger: break;
    }
    return ceviri::t_doldur("Sunucu isteği reddetti (kod: {kod}). Sürerse destekle görüş.", {{"kod", k.kod}});
}

std::string sifirlama_siniri_metni() {
    return std::string(t("Kısa sürede çok fazla sıfırlama isteği gönderildi. 15 dakika kadar bekleyip yeniden dene; "
                         "daha önce bir bağlantı geldiyse onu da kullanabilirsin."));
}

std::string silinme_tarihi_metni(const std::optional<Tarih>& t) {
    if (!t) return std::string(ceviri::t("bekleme süresinin sonunda"));
    char b[32];
    if (ceviri::DIL.load() == 1)
        std::snprintf(b, sizeof b, "%u-%02u-%02u", unsigned(t->yil), unsigned(t->ay), unsigned(t->gun));
    else
        std::snprintf(b, sizeof b, "%02u.%02u.%u", unsigned(t->gun), unsigned(t->ay), unsigned(t->yil));
    return b;
}

std::string ortak_sonuc_metni(std::string_view sonuc, const std::optional<std::string>& degisen_etiket) {
    if (sonuc == "YENI") return std::string(t("Korvatek hesabı bağlandı."));
    if (sonuc == "DEGISTIR") {
        if (degisen_etiket && !metin::kirp(*degisen_etiket).empty())
            return ceviri::t_doldur(
                "⚠ Bağlantı DEĞİŞTİ: masaüstü artık bu Korvatek hesabına bağlı. Kopan bağ: {eski}",
                {{"eski", *degisen_etiket}});
        return std::string(t("⚠ Bağlantı DEĞİŞTİ: masaüstü artık bu Korvatek hesabına bağlı. Eski bağ koptu."));
    }
    if (sonuc == "KALDIRILDI") return std::string(t("Bağlantı kaldırıldı."));
    if (sonuc == "ZATEN_BAGLI") return std::string(t("Bu hesap ZATEN bağlıydı — değişen bir şey yok."));
    return ceviri::t_doldur(
        "İşlem tamamlandı, ama sunucu tanımadığım bir sonuç bildirdi: {baska}. Bağlantılar listesini kontrol et.",
        {{"baska", std::string(sonuc)}});
}

}  // namespace hesap
