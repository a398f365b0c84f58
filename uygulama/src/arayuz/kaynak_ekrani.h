// The sources strip of the live page: the sources column (count, refresh, collapse, start and stop
// of the selected source, the camera-permission box, the screen picker and the three input
// switches) and the tile row (the phone and SRT input cards, one tile per source). Everything it
// shows comes from one view record built per frame; everything asked goes into the frame's
// request record. Keeps no state. Main thread, inside an interface pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ortak/giris_kodu.h"
#include "platform/arayuz.h"
#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/ekran.h"
#include "yakalama/kaynak_durumu.h"
#include "yakalama/kaynak_girdisi.h"

struct UygulamaDurumu;

namespace kaynak_ekrani {

struct Gorunum {
    std::span<const yakalama::KaynakGirdisi> kaynaklar;
    std::span<const yakalama::KaynakDurumu> durumlar;  // one per open source
    std::optional<size_t> secili, program, onizleme;
    // The frame's box of a first "Durdur" waiting for its second press: while it is there the
    // button asks again and its tip says what closing the source takes away.
    std::optional<kare::KaynakKapatmaOnayi> kapatma_onayi;
    GirisKodu telefon, srt;
    uint16_t srt_kapisi = 9000;
    std::optional<std::string> srt_parolasi;
    bool srt_parolasi_bekleniyor = false;  // the show keeps one the store has not given yet
    bool ekran_acik = false;
    // The screen picker: the listed targets, whether a listing runs, the chosen target, the last
    // listing's failure.
    std::span<const ekran::EkranSecenegi> ekran_hedefleri;
    bool ekran_listesi_yukleniyor = false;
    std::optional<ekran::EkranSecenegi> ekran_hedefi;
    std::optional<std::string> ekran_listesi_hatasi;
    uint8_t kamera_izni = 0;
    std::optional<std::string> yerel_adres;  // this computer's address on the local network
    bool paketli = false;                    // runs as a packaged install
};

// The view of the state of this frame (the local address is asked through its 5 s cache);
// `kapatma_onayi`: the close-source box the frame built.
Gorunum gorunum(const UygulamaDurumu& d, std::span<const yakalama::KaynakDurumu> durumlar,
                const std::optional<kare::KaynakKapatmaOnayi>& kapatma_onayi);

// The whole strip: the column at the left (176 wide), the tiles beside it.
void kaynak_seridini_ciz(arayuz::Ui& ui, const Gorunum& g, ArayuzIstekleri& istekler);

void kaynak_sutunu(arayuz::Ui& ui, const Gorunum& g, ArayuzIstekleri& istekler);
void kaynak_karolari(arayuz::Ui& ui, const Gorunum& g, ArayuzIstekleri& istekler);

// The input cards: what to type into the sender, and the controls that draw new codes.
std::string telefon_adresi(const std::optional<std::string>& ip, const GirisKodu& kod);
std::string srt_adresi(const std::optional<std::string>& ip, uint16_t kapi, const GirisKodu& kod,
                       const std::optional<std::string>& parola);
void telefon_kamerasi_karti(arayuz::Ui& ui, const Gorunum& g, ArayuzIstekleri& istekler);
void srt_girisi_karti(arayuz::Ui& ui, const Gorunum& g, ArayuzIstekleri& istekler);

// A tile's status line (text, RGB colour): the open source's state, else what the operator does
// next; a camera that is not open says whether its formats fit the media line.
std::pair<std::string, uint32_t> karo_durumu(const yakalama::KaynakGirdisi& g, const yakalama::KaynakDurumu* d);

// The camera-permission state's text; none while access is granted.
std::optional<std::string> kamera_izni_metni(uint8_t izin);

// A source's name as the tiles show it: shortened, unless another entry of the list shortens to
// the same text (then identical devices stay apart under their full names).
std::string gorunen_ad(std::span<const yakalama::KaynakGirdisi> liste, size_t i);

// The colour of a source kind, shared by the tiles, the cards and the device report.
arayuz::Renk tur_rengi(uint8_t tur);

}  // namespace kaynak_ekrani
