// What crosses the boundary of the account worker "kimlik": the requests that the request applier
// and the match threads send it, the events it answers with (drained by the frame), and the
// access-token slot that it alone writes and the match threads copy from for each call. Messages
// are plain values holding their own texts; no request has a reply channel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "kimlik/isci/hesap_kayitlari.h"
#include "kimlik/sunucu/zarf.h"
#include "ortak/kanal.h"

// The current access token, or none. Shared (std::shared_ptr) between start-up, the worker and the
// match threads; the lock is held only to copy or replace the text, never across a network call.
class BelirtecYuvasi {
public:
    std::optional<std::string> kopyala() const;
    void koy(std::optional<std::string> belirtec);

private:
    mutable std::mutex kilit_;
    std::optional<std::string> belirtec_;
};

// One request; `dil` is the interface language, "tr" or "en".
struct KimlikIstegi {
    // Create an account and sign in.
    struct KayitOl {
        std::string eposta, parola, gorunen_ad, dil;
    };
    struct GirisYap {
        std::string eposta, parola;
    };
    // Link the partner service's account with a one-time code.
    struct OrtakHesabiBagla {
        std::string kod;
    };
    // Remove a linked identity by its provider key.
    struct BaglantiyiKaldir {
        std::string saglayici;
    };
    // Renew the access token now: the match threads send it when they found no token or the
    // server refused theirs.
    struct OturumuYenile {};
    struct CikisYap {};
    // What deleting the account would do.
    struct SilmeOnBilgisiIste {};
    // Confirm the deletion with the password (`parola_ile`) or the account's e-mail typed again.
    struct HesabiSil {
        std::string metin;
        bool parola_ile = false;
        std::string dil;
    };
    // Restore an account that waits for deletion, and sign in.
    struct HesabiGeriAl {
        std::string eposta, parola;
    };
    // Ask for a password-reset mail.
    struct ParolaSifirla {
        std::string eposta, dil;
    };

    std::variant<KayitOl, GirisYap, OrtakHesabiBagla, BaglantiyiKaldir, OturumuYenile, CikisYap, SilmeOnBilgisiIste,
                 HesabiSil, HesabiGeriAl, ParolaSifirla>
        deger;
};

// An account outcome that is neither a sign-in, a link, a failure nor the end of the session.
struct HesapSonucu {
    // The digest of the server's deletion preview; `parola_ile_onay` is false exactly when the
    // preview asks for the e-mail address.
    struct SilmeOzeti {
        int64_t ek_sure_gun = 0;
        uint64_t siparis_sayisi = 0;
        std::optional<Tarih> silinme_tarihi;
        bool parola_ile_onay = true;
        bool operator==(const SilmeOzeti&) const = default;
    };
    // The deletion was accepted; the date of the final deletion.
    struct SilmeTamam {
        std::optional<Tarih> silinme_tarihi;
        bool operator==(const SilmeTamam&) const = default;
    };
    // A sign-in was refused because the account waits for deletion.
    struct SilinmeyiBekliyor {
        std::optional<Tarih> silinme_tarihi;
        bool operator==(const SilinmeyiBekliyor&) const = default;
    };
    // The server refused an account action with a code.
    struct RetKodu {
        HesapHataKodu kod;
        bool operator==(const RetKodu&) const = default;
    };
    // A password-reset request: none means the mail was sent.
    struct SifirlamaSonucu {
        std::optional<HesapHataKodu> hata;
        bool operator==(const SifirlamaSonucu&) const = default;
    };

    std::variant<SilmeOzeti, SilmeTamam, SilinmeyiBekliyor, RetKodu, SifirlamaSonucu> deger;
    bool operator==(const HesapSonucu&) const = default;
};

// One event of the worker.
struct KimlikOlayi {
    // Once, after the saved session was restored or found absent: its name, none when signed out.
    struct Basladi {
        std::optional<std::string> gorunen_ad;
        bool operator==(const Basladi&) const = default;
    };
    // A registration, sign-in or restore completed.
    struct GirisYapildi {
        std::string gorunen_ad;
        bool operator==(const GirisYapildi&) const = default;
    };
    // A link or an unlink succeeded; the only message that carries the linked identities.
    struct BaglantiSonucu {
        BaglamaYaniti yanit;
        bool operator==(const BaglantiSonucu&) const = default;
    };
    // An operation failed; `ulasilamadi` exactly when the server could not be reached.
    // `islem_disi`: a fault found beside the operation, not its outcome (a renewed session the store
    // refused): it is shown like a failure, but the operation in flight goes on to its own result.
    struct Hata {
        std::string metin;
        bool ulasilamadi = false;
        bool islem_disi = false;
        bool operator==(const Hata&) const = default;
    };
    // The session ended, or an operation that needs one found none.
    struct OturumKapandi {
        std::optional<std::string> mesaj;
        bool operator==(const OturumKapandi&) const = default;
    };

    std::variant<Basladi, GirisYapildi, BaglantiSonucu, Hata, OturumKapandi, HesapSonucu> deger;
    bool operator==(const KimlikOlayi&) const = default;
};

namespace isci {

// The worker's end of the event channel. A send the frame can no longer take is dropped; after each
// queued event the waker (when given) is called so that the main window drains the channel.
struct OlayGonderici {
    kanal::Gonderici<KimlikOlayi> kanal;
    std::function<void()> uyandirici;

    void gonder(KimlikOlayi olay);
};

}  // namespace isci
