// The account screens' state: what the sign-in, sign-up and reset forms, the session card, the
// deletion dialog, the restore panel and the partner-link panel hold between frames, and the one
// account operation in flight. One per application, owned by the main thread: the screens edit
// their texts while they draw, the frame folds the account worker's events into it. Not saved;
// the typed password lives only here and in the one request that carries it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "kimlik/sunucu/zarf.h"

// The account operation in flight; at most one at a time, so every screen checks it is empty
// before it sends.
enum class HesapIslemi : uint8_t {
    GirisGonderimi,
    OrtakBaglama,
    BaglantiKaldirma,
    HesapSilme,
    GeriAlma,
    SifirlamaBaglantisi,
};

// The password-reset view: the form with its own e-mail field and the server's last refusal, or
// the request-received view.
struct SifirlamaDurumu {
    struct Form {
        std::string eposta;
        std::optional<HesapHataKodu> hata;
    };
    struct Gonderildi {
        std::string eposta;
    };
    std::variant<Form, Gonderildi> deger;
};

// The account-deletion dialog: the preview asked for and not arrived, or arrived with the
// operator's confirmation text.
struct SilmePenceresi {
    struct Yukleniyor {};
    struct OnBilgi {
        int64_t ek_sure_gun = 0;
        uint64_t siparis_sayisi = 0;
        std::optional<Tarih> silinme_tarihi;
        bool parola_ile_onay = true;  // else the account's e-mail typed again
        std::string onay_metni;
        std::optional<HesapHataKodu> hata;
    };
    std::variant<Yukleniyor, OnBilgi> deger;
};

// The restore panel shown above the sign-in form while the account waits for deletion.
struct GeriAlmaDurumu {
    struct SilinecekBildirimi {
        std::optional<Tarih> silinme_tarihi;
    };
    struct GeriAlmaFormu {
        std::optional<Tarih> silinme_tarihi;
    };
    struct GeriAlmaHatasi {
        HesapHataKodu kod;
    };
    std::variant<SilinecekBildirimi, GeriAlmaFormu, GeriAlmaHatasi> deger;
};

struct HesapEkrani {
    std::string eposta_alani;
    std::string parola_alani;  // never trimmed
    std::string ad_alani;
    bool kayit_modu = false;
    std::optional<HesapIslemi> islem;
    std::optional<std::string> mesaj;  // the last failure, for the failure card
    bool ulasilamadi = false;          // that failure was an unreachable server
    // The warning put on the failure card while an operation went on (the renewed session the store
    // refused): that operation's own success leaves it shown, or the operator would never read it.
    std::optional<std::string> islem_disi_uyari;
    std::optional<std::string> oturum_adi;  // present while signed in
    std::optional<SifirlamaDurumu> sifirlama;
    std::optional<GeriAlmaDurumu> geri_alma;
    std::optional<SilmePenceresi> silme;
    std::string baglama_kodu_alani;  // the partner code as typed
    // An outcome for the notice card, not a failure: the partner link's result, or the notice that
    // the account system was renewed. A new link or unlink request clears it.
    std::optional<std::string> bilgi_metni;
};
