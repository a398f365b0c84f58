#include "ortak/sunucu_metni.h"

#include <array>

#include "ortak/ceviri.h"
#include "ortak/metin.h"

namespace sunucu {

namespace {

std::string kelimelerle(std::string_view m, bool uzunu_kes) {
    std::string sonuc;
    size_t i = 0;
    while (i < m.size()) {
        metin::KodNoktasi k = metin::coz(m, i);
        if (metin::beyaz_bosluk_mu(k.kod)) {
            i += k.boy;
            continue;
        }
        const size_t bas = i;
        size_t harf = 0;
        while (i < m.size()) {
            k = metin::coz(m, i);
            if (metin::beyaz_bosluk_mu(k.kod)) break;
            i += k.boy;
            ++harf;
        }
        if (!sonuc.empty()) sonuc += ' ';
        if (uzunu_kes && harf >= 21)
            sonuc += "…";
        else
            sonuc.append(m.substr(bas, i - bas));
    }
    return sonuc;
}

void hepsini_degistir(std::string& metin, std::string_view eski, std::string_view yeni) {
    if (eski.empty()) return;
    std::string sonuc;
    size_t bas = 0;
    for (size_t k; (k = metin.find(eski, bas)) != std::string::npos; bas = k + eski.size()) {
        sonuc.append(metin, bas, k - bas);
        sonuc += yeni;
    }
    if (bas == 0) return;
    sonuc.append(metin, bas);
    metin = std::move(sonuc);
}

}  // namespace

std::string metni_sadelestir(std::string_view m) { return kelimelerle(m, true); }

std::string boslugu_katla(std::string_view m) { return kelimelerle(m, false); }

std::string hata_metnini_cevir(std::string metin) {
    if (ceviri::DIL.load() != 1) return metin;
    static constexpr std::array<std::string_view, 11> kParcalar = {
        "Oturumun sunucu tarafından reddedildi. Yeniden giriş yapman gerekiyor.",
        "Yeniden giriş yapman gerekiyor.",
        "Panelden yeni bir kod al.",
        "E-posta ve parolanı kontrol et.",
        "Hesabın kapatılmış — destekle görüş.",
        "sunucuya ulaşılamıyor: ",
        "Birazdan tekrar dene; sürerse destek referansı: ",
        "sunucu şu an yanıt veremiyor ",
        "yanıt okunamadı: ",
        "güvenli depoya erişilemiyor: ",
        "erişim belirteci üstbilgiye yazılamıyor",
    };
    for (const std::string_view p : kParcalar) hepsini_degistir(metin, p, ceviri::t(p));
    return metin;
}

}  // namespace sunucu
