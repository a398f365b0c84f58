// The credential store: secrets (stream keys, SRT stream ids and passphrases, the saved session)
// live in the system's keyring under the service "com.dembrou.vavudevi", never in a file or the log.
// Linux back end: libsecret over the Secret Service (GNOME Keyring, KWallet); each entry is one
// item with the attributes service and entry, labelled "<entry>.com.dembrou.vavudevi" (the name a
// person searches for). There is no fallback to a file.
//
// Every call blocks on D-Bus and is safe from any thread; nothing is cached between calls. Errors
// are values: `Erisim` when the store cannot be reached or refuses (a locked keyring that is not
// unlocked included), `BozukKayit` when a stored value is unusable. A missing entry is no error:
// reading gives none, deleting succeeds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ortak/sonuc.h"

struct DepoHatasi {
    enum class Tur { Erisim, BozukKayit };
    Tur tur = Tur::Erisim;
    std::string metin;  // the store's own description, or why a record is unusable
};

// The store's three operations on one entry.
class GuvenliDepo {
public:
    virtual ~GuvenliDepo() = default;
    // Writes the text, replacing an existing entry.
    virtual Sonuc<void, DepoHatasi> yaz(std::string_view metin) const = 0;
    // The stored text; none when there is no entry.
    virtual Sonuc<std::optional<std::string>, DepoHatasi> oku() const = 0;
    // Removes the entry; a missing one counts as success.
    virtual Sonuc<void, DepoHatasi> sil() const = 0;
};

// Names one secret: the service and the entry name.
struct GuvenliDepoGirisi : GuvenliDepo {
    std::string hizmet;
    std::string giris_adi;

    Sonuc<void, DepoHatasi> yaz(std::string_view metin) const override;
    Sonuc<std::optional<std::string>, DepoHatasi> oku() const override;
    Sonuc<void, DepoHatasi> sil() const override;
};

namespace guvenli_depo {

inline constexpr std::string_view HIZMET = "com.dembrou.vavudevi";

// The entry `giris_adi` of the program's service.
GuvenliDepoGirisi giris(std::string_view giris_adi);

// The label a person finds the entry under in the keyring: "<entry>.com.dembrou.vavudevi".
std::string etiket(const GuvenliDepoGirisi& g);

Sonuc<void, DepoHatasi> yaz(const GuvenliDepoGirisi& g, std::string_view metin);
Sonuc<std::optional<std::string>, DepoHatasi> oku(const GuvenliDepoGirisi& g);
Sonuc<void, DepoHatasi> sil(const GuvenliDepoGirisi& g);

// The operator's text: "kayıtlı oturum okunamadı: {}" or "güvenli depoya erişilemiyor: {}", the
// description cleaned of long words and white space runs. Translated.
std::string hata_metni(const DepoHatasi& h);

}  // namespace guvenli_depo

// The application's side: one call per operation by entry name, errors as display texts.
Sonuc<std::optional<std::string>, std::string> guvenli_depodan_oku(std::string_view giris_adi);
Sonuc<void, std::string> guvenli_depoya_yaz(std::string_view giris_adi, std::string_view sir);
Sonuc<void, std::string> guvenli_depodan_sil(std::string_view giris_adi);
