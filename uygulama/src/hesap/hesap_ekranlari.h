// The account screens: the sign-in and sign-up form, the password-reset screen, the session card,
// the deletion dialog, the restore panel and the partner-account linking entry. They draw from
// `HesapEkrani`, edit its texts and put what the operator asked for into the frame's account
// requests; they never reach the server or the worker. Where a screen hands results back, the
// caller applies them with the matching `..._uygula`. Main thread, inside a pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/arayuz.h"
#include "uygulama/src/hesap/hesap_ekrani.h"
#include "uygulama/src/hesap/hesap_istekleri.h"

namespace hesap {

using arayuz::Ui;

// Empties every account request of the frame (a sign-in or an unlink replaces them all).
void hesap_isteklerini_bosalt(HesapIstekleri& i);

// A settings-page section heading: 10.5 pt, "yazi-orta", muted, then 4 px.
void bolum_basligi(Ui& ui, std::string_view metin);

void giris_formu(Ui& ui, HesapEkrani& e, HesapIstekleri& i);

struct SifirlamaSonuclari {
    std::optional<std::string> gonderilecek_eposta;
    std::optional<std::string> girise_donus_epostasi;
    bool yeniden_gonder = false;
};
SifirlamaSonuclari parola_sifirlama_ekrani(Ui& ui, SifirlamaDurumu& s, bool mesgul, bool sifirlama_suruyor,
                                           std::string_view mesgul_metni);
// Sends a reset only while idle, goes back to the form, or reopens the form to send again.
void sifirlama_sonuclarini_uygula(HesapEkrani& e, SifirlamaSonuclari s, HesapIstekleri& i);

void oturum_karti(Ui& ui, std::string_view ad, HesapIstekleri& i, HesapEkrani& e);

struct SilmeSonucu {
    bool vazgec = false;
    std::optional<std::pair<std::string, bool>> onay;  // text as typed, password flag
};
SilmeSonucu hesap_silme_penceresi(Ui& ui, SilmePenceresi& p, bool mesgul, bool silme_suruyor);
// Closes the dialog (ending a running deletion's busy state), or sends the confirmation while idle.
void silme_sonucunu_uygula(HesapEkrani& e, SilmeSonucu s, HesapIstekleri& i);

void hesap_geri_alma_paneli(Ui& ui, const GeriAlmaDurumu& g, HesapEkrani& e, HesapIstekleri& i);

// The state of one listed outside service.
struct BaglantiHali {
    struct Baglanmis {
        std::string etiket;
    };
    struct Baglanmamis {};
    struct Yakinda {};
    std::variant<Baglanmis, Baglanmamis, Yakinda> deger;
};
// One connections entry: header with name and state, description, and for the partner service
// (`ortak_mi`) the linking body.
void ortak_hesap_baglama_paneli(Ui& ui, std::string_view ad, std::string_view tanim, const BaglantiHali& hal,
                                HesapEkrani& e, HesapIstekleri& i, bool ortak_mi);

}  // namespace hesap
