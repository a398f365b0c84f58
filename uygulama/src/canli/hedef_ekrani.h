// The broadcast settings page: the destinations as editable cards (include, connection test,
// quality, vertical picture, stream key or stream id, SRT passphrase, delete), the new-destination
// form with its platform presets, the weak-connection option and per-source recording. It changes
// no application state: requests go into the frame's `HedefIstekleri`, and only the page's own
// interface state `HedefEkrani` is edited in place. Secrets are typed into masked fields and leave
// only inside a request; nothing here reads a stored secret back. Main thread, inside a pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/canli/baglanti_sinamasi.h"
#include "uygulama/src/canli/hedef_istekleri.h"
#include "uygulama/src/canli/hedef_listesi.h"
#include "uygulama/src/canli/kalite.h"

// The destinations page's own state: what its inputs hold between frames, and where the request
// applier leaves the outcome of the page's edits and the test request of a card. Main thread; not
// saved.
struct HedefEkrani {
    std::optional<size_t> hazir_secim = 0;  // preset chip of the new-destination form; none: other address
    std::string yeni_hedef_adresi;
    std::string yeni_hedef_adi;
    // The stream key (SRT: stream id) entry of the selected card: its text, its note and the
    // destination it is open for.
    SirAlani anahtar_alani;
    SirAlani parola_alani;
    std::optional<std::string> adres_hatasi;
    // A removal whose credential entry stayed behind; the page's "Tamam, kaydı sildim" clears it.
    std::optional<std::string> silme_uyarisi;
    std::optional<std::string> kaydetme_hatasi;
    // The last failed secret write or delete, on that destination's card.
    std::optional<std::pair<uint32_t, std::string>> hedef_hatasi;
    std::optional<uint32_t> silme_onayi;      // the card whose delete confirmation is open
    std::optional<uint32_t> bekleyen_sinama;  // "Bağlantıyı sına" pressed; the applier takes it
    // Kept current by the frame for the page.
    Kalite ana_kalite = Kalite::P1080;
    bool yayin_suruyor = false;
    ZayifBaglanti zayif_baglanti = ZayifBaglanti::Kapali;
};

namespace hedef_ekrani {

// A platform preset of the new-destination form.
struct HazirHedef {
    std::string_view ad;     // shown as it is
    std::string_view yardim;  // hint above the address field
    std::string_view ipucu;   // hint inside the empty address field
    std::string_view sabit_adres;  // empty: the operator pastes the address
};
std::span<const HazirHedef> hazir_hedefler();

// One destination of the running stream as the frame shows it on its card.
struct HedefCanliDurumu {
    uint32_t kimlik = 0;
    std::string rozet;   // "yayında", "bağlanıyor", "yeniden bağlanıyor · {n}. deneme", "koptu"
    uint8_t renk = 0;    // 0 live, 1 connecting, 2 dropped
    std::optional<std::string> mesaj;    // why it dropped
    std::optional<std::string> ayrinti;  // send rate and queue warnings
    bool uyari = false;
};

// What the page reads besides its own state.
struct SayfaGirdisi {
    std::span<const Hedef> hedefler;
    std::span<const HedefCanliDurumu> canli;
    std::span<const SinamaMesaji> sinama_sonuclari;
    bool iso = false;
    bool kayit_suruyor = false;
};

// The page: sections in one or two columns, in a scroll area.
void yayin_ayarlari_sayfasi(arayuz::Ui& ui, HedefEkrani& e, const SayfaGirdisi& g, HedefIstekleri& istek);

// One destination's card.
void hedef_kartini_ciz(arayuz::Ui& ui, const Hedef& h, const SayfaGirdisi& g, HedefEkrani& e, HedefIstekleri& istek);

// The stream key (stream id for SRT) row and the SRT passphrase row of a card.
void yayin_anahtari_girisi(arayuz::Ui& ui, const Hedef& h, HedefEkrani& e, HedefIstekleri& istek);
void srt_parolasi_girisi(arayuz::Ui& ui, const Hedef& h, HedefEkrani& e, HedefIstekleri& istek);

// The BAĞLANTI body, and its sentence "Yayın {once} yerine {sonra} ile çıkar. …" for a quality and level.
void zayif_baglanti_secenegi(arayuz::Ui& ui, const HedefEkrani& e, HedefIstekleri& istek);
std::string zayif_baglanti_metni(Kalite ana, ZayifBaglanti seviye);

// The KAYIT body: the per-source recording option; the new value only when the operator changed it.
void iso_secenegi_ciz(arayuz::Ui& ui, bool iso, bool kayit_suruyor, std::optional<bool>& degisen);

// "Hedefi ekle": the request, or the refusal text in the page state.
void hedefi_ekle(HedefEkrani& e, HedefIstekleri& istek);

// The address line of a card: "{} · hazır sunucu" for a preset's own server, else the masked address.
std::string adres_satiri(std::string_view adres);

}  // namespace hedef_ekrani
