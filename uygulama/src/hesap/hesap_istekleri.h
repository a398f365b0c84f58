// What the account screens ask for in one frame: sign-in, sign-up, partner linking, sign-out,
// deletion, restore, password reset and the web pages they link to. Part of the frame's request
// record, so the account screens fill only their own fields.
#pragma once

#include <optional>
#include <string>
#include <utility>

struct KayitOlmaIstegi {
    std::string eposta;
    std::string parola;
    std::string gorunen_ad;
    bool operator==(const KayitOlmaIstegi&) const = default;
};

struct HesapIstekleri {
    std::optional<std::pair<std::string, std::string>> giris_istegi;  // e-mail, password
    std::optional<KayitOlmaIstegi> kayit_istegi;
    std::optional<std::string> ortak_baglama_kodu;
    std::optional<std::string> kimlik_kaldir;
    bool cikis_istegi = false;
    bool silme_on_bilgisi_istegi = false;
    // The text is the password when the flag is set, else the e-mail address.
    std::optional<std::pair<std::string, bool>> silme_onayi;
    std::optional<std::pair<std::string, std::string>> geri_alma_istegi;  // e-mail, password
    std::optional<std::string> parola_sifirlama_istegi;
    std::optional<std::string> acilacak_web_adresi;
};
