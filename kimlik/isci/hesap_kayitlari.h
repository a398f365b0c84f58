// What the account calls carry inside the envelope's `data`: the account, the sign-in reply, the
// linked partner identities, the deletion preview and reply. Read strictly by a table each: keys
// exact, unknown keys skipped, a known key given twice refused, null only where a field may be
// none. A fault is the JSON reader's message (no position), which the caller turns into
// SunucuHatasi::Okunamadi. Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kimlik/json/agac.h"
#include "ortak/sonuc.h"

// "id", "email", "displayName", "emailVerified".
struct Hesap {
    std::string kimlik;
    std::string eposta;
    std::optional<std::string> ad;  // the name the operator gave
    bool eposta_dogrulandi = false;

    // The name shown for the account: the given name trimmed, else the trimmed part of the e-mail
    // address before its first "@", else the first 8 characters of the id.
    std::string gorunen_ad() const;
};

// The reply of sign-up, sign-in, account restore and refresh.
struct OturumYaniti {
    std::string erisim_belirteci;   // "accessToken": memory only
    std::string yenileme_belirteci; // "refreshToken": kept in the saved session
    Hesap hesap;                    // "account"
};

// One partner identity linked to the account.
struct Baglanti {
    std::string saglayici;                    // "provider", e.g. "KORVATEK"
    std::optional<std::string> etiket_metni;  // "label" at the provider
    std::optional<std::string> baglanma;      // "linkedAt" (server time)
    std::optional<std::string> son_kullanim;  // "lastUsedAt" (server time)

    // The label trimmed when it is not blank, else the provider key as it is.
    std::string etiket() const;
    bool operator==(const Baglanti&) const = default;
};

// The reply of linking a partner account.
struct BaglamaYaniti {
    std::string sonuc;                          // "outcome": "YENI", "DEGISTIR", "ZATEN_BAGLI", or unknown
    std::optional<std::string> degisen_etiket;  // "replacedLabel"
    std::vector<Baglanti> baglantilar;          // "identities"
    bool operator==(const BaglamaYaniti&) const = default;
};

// One open order that a deletion cancels ("no").
struct IptalSiparisi {
    std::string no;
};

// The account-deletion preview.
struct SilmeOnBilgisi {
    int64_t ek_sure_gun = 0;                   // "graceDays"
    std::string silinme_zamani;                // "deletionDueAt"
    std::string onay_bicimi;                   // "confirmWith"
    std::vector<IptalSiparisi> iptal_siparisleri;  // "ordersToCancel"
};

// The reply of the deletion confirmation.
struct SilmeYaniti {
    std::string silinme_zamani;  // "deletionDueAt"
};

namespace isci {

Sonuc<Hesap, std::string> hesabi_oku(json_oku::Deger d);
Sonuc<OturumYaniti, std::string> oturum_yanitini_oku(json_oku::Deger d);
Sonuc<BaglamaYaniti, std::string> baglama_yanitini_oku(json_oku::Deger d);
Sonuc<SilmeOnBilgisi, std::string> silme_on_bilgisini_oku(json_oku::Deger d);
Sonuc<SilmeYaniti, std::string> silme_yanitini_oku(json_oku::Deger d);

}  // namespace isci

// The places of the server's texts in a list of identities, for the frame loop to clean before
// they are shown: each identity's provider, then its label, link and last-use times when present.
void baglanti_metinlerini_topla(std::vector<Baglanti>& baglantilar, std::vector<std::string*>& yerler);
