// The account screens' pure rules and texts: form validation, the partner code's normalisation,
// the maker's web-site addresses, the busy texts, the refusal texts, the fragment-wise English
// rendering of worker texts and the deletion date. Every fixed text passes the translation
// tables; the language is read on each call. Any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kimlik/sunucu/zarf.h"
#include "uygulama/src/hesap/hesap_ekrani.h"

namespace hesap {

inline constexpr size_t PAROLA_ASGARI_KARAKTER = 8;  // Unicode scalar values
inline constexpr size_t PAROLA_AZAMI_BAYT = 72;      // UTF-8 bytes
// The maker's web site; the legal pages and the about card's links hang below it.
inline constexpr std::string_view WEB_SITESI = "https://vavudevi.dembrou.com/";
inline constexpr std::string_view EPOSTA_IPUCU = "ad@ornek.com";
inline constexpr std::string_view ORTAK_SAGLAYICI = "KORVATEK";

// An e-mail (already trimmed) with exactly one "@", something before it and a "." after it.
bool eposta_bicimli_mi(std::string_view eposta);

// The first problem of the sign-in or sign-up form, or none when it may be sent.
std::optional<std::string> giris_formunu_denetle(const HesapEkrani& e);
// The same rules in sign-in terms (no name), for the restore panel.
std::optional<std::string> giris_alanlarini_denetle(std::string_view eposta_alani, std::string_view parola_alani);

// Why a typed text is not a partner code.
struct BaglamaKoduHatasi {
    struct Bos {};
    struct GecersizKarakter {
        std::string karakter;  // as typed
    };
    struct YanlisUzunluk {
        size_t sayi = 0;
    };
    std::variant<Bos, GecersizKarakter, YanlisUzunluk> deger;
};
// The 10-character code (Crockford's alphabet) of a typed text: blanks and dashes skipped, ASCII
// upper-cased, I and L read as 1 and O as 0.
std::variant<std::string, BaglamaKoduHatasi> baglama_kodunu_ayikla(std::string_view metin);

// A page's address below `taban` ("{}/{}" after trailing slashes are dropped), or none when the
// base is not a clean https address.
std::optional<std::string> site_adresi(std::string_view yol, std::string_view taban = WEB_SITESI);
// The host part of the web site, for the reset confirmation text.
std::string site_alan_adi();

std::string hesap_islemi_metni(HesapIslemi i);
// "{busy text} — bitmesini bekle." for the operation in flight, empty when idle.
std::string bekleme_metni(const std::optional<HesapIslemi>& i);
std::string hesap_hatasi_metni(const HesapHataKodu& k);
// The reset refusal shown for a rate limit, longer than the generic one.
std::string sifirlama_siniri_metni();
// "05.03.2026" in Turkish, "2026-03-05" in English; "bekleme süresinin sonunda" without a date.
std::string silinme_tarihi_metni(const std::optional<Tarih>& t);
// The notice of a successful link or unlink, by the worker's outcome word.
std::string ortak_sonuc_metni(std::string_view sonuc, const std::optional<std::string>& degisen_etiket);

}  // namespace hesap
