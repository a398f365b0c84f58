// The interface root: lays out the whole main window once per frame (tabs and top bar, output,
// flow and toast strips, error banners, the broadcast panel, navigation, the unexpected-shutdown
// notice, the cheat sheet, the first-run guide, the readiness panel and the page) and the output
// window's programme picture. It reads a snapshot and writes requests; it changes no state.
// Main thread, inside a pass of the given context.
#pragma once

#include <chrono>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/arayuz/canli.h"
#include "uygulama/src/arayuz/cihaz_raporu_sayfasi.h"
#include "uygulama/src/arayuz/gezinme.h"
#include "uygulama/src/arayuz/hazirlik.h"
#include "uygulama/src/arayuz/hesap_sayfasi.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"
#include "uygulama/src/arayuz/onay_adimi.h"
#include "uygulama/src/canli/kayit_ekrani.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/canli/yayin_gorunumu.h"
#include "uygulama/src/denetim/akis/sayfa_durumlari.h"
#include "uygulama/src/denetim/midi/kisayollar_sayfasi.h"
#include "uygulama/src/durum/oturum_izi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/katman/katman.h"
#include "uygulama/src/tasarim_ekrani/ekran_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/kaynak_durumu.h"

namespace arayuz {

// A pending second press, as the frame holds it.
struct Onay {
    std::string baslik;
    std::vector<std::string> satirlar;
    bool yikici = false;
    std::string ipucu;
};

// What the frame function hands the main window's pass besides the application state; every value
// is made from that state by the frame (kare::ekran_degerlerini_hazirla) but the display labels and
// the screens' lent memory.
struct KareDegerleri {
    std::vector<pencere::EkranEtiketi> ekranlar;  // display rows, in the window library's order
    std::vector<yakalama::KaynakDurumu> acik_kaynaklar;
    // The frame's notices: sources and system, operations, the show file's write failure, the
    // source notice, in that order; error banners off the live page, its error panel on it.
    std::vector<std::string> hata_metinleri;
    std::optional<hazirlik::YayinOzeti> yayin_ozeti;  // set while destinations are included or a stream runs
    // The pending boxes: exit; stop stream, go live or record (the frame's one box when it is not
    // the exit box); closing the selected source.
    std::optional<Onay> cikis_onayi, yayin_onayi, durdur_onayi;
    std::optional<uint64_t> bos_bayt;  // free space of the recordings folder, from the disk poll
    uint8_t kamera_izni = 0;           // 1 must be asked, 2 denied
    bool bildirim_var = false;         // a toast is due (going-live outcome, last recording, clip, summary)
    // The graphics screens' memory, changed in place by their toggles, buffers and armed deletes;
    // it holds the design sub-tab byte, which the sub-tab bar writes at once.
    grafik::GrafikEkranDurumu* grafik_ekrani = nullptr;
    // The templates tab's selection and status line, changed in place like the screens' memory.
    grafik::TasarimDurumu* sablon_tasarimi = nullptr;
    grafik::SablonMesaji* sablon_mesaji = nullptr;
    // The frame's views of the source-close press, the stream and the programme's sound.
    std::optional<kare::KaynakKapatmaOnayi> kaynak_kapatma_onayi;
    std::optional<kayit_ekrani::CikisSeridiGorunumu> cikis_seridi;  // the output strip's view
    std::vector<kare::HedefSatiri> hedef_satirlari;
    std::optional<std::pair<std::string, float>> program_sesi;  // program source's name, peak level
    bool yerel_futbol = false;  // manual data on a football event: the brand tab offers the crests
    std::vector<std::pair<uint32_t, std::string>> videolar;  // the media library's videos: id, name
    // The show-control pages' own state, lent by the frame for the pass and taken back after it
    // (none where only the root is checked: those pages then show their titles).
    akis::OtomasyonSayfaDurumu* otomasyon_sayfasi = nullptr;
    akis::KurulumPaneliDurumu* kurulum_paneli = nullptr;
};

// What the design page reads.
struct TasarimGirdisi {
    const YayinIcerigi* icerik = nullptr;
    const MarkaAyarlari* marka = nullptr;
    const std::vector<grafik::Katman>* katmanlar = nullptr;
    grafik::KatmanRaporu katman_raporu;  // made afresh every frame
    bool gorsel_bekliyor = false;
    bool arma_secenekleri = false;
    const std::string* marka_mesaji = nullptr;
    std::vector<uint32_t> acik_videolar;  // ids of library videos open as sources
    grafik::GrafikEkranDurumu* ekran = nullptr;
    // The templates tab: the store read only, its selection and status line changed in place,
    // the renderer its canvas paints through.
    const std::vector<grafik::Sablon>* sablonlar = nullptr;
    std::optional<size_t> yayindaki_sablon;
    grafik::TasarimDurumu* sablon_tasarimi = nullptr;
    grafik::SablonMesaji* sablon_mesaji = nullptr;
    YayinGrafigi grafik;
};

// Everything the root reads, gathered for one frame.
struct KokGirdisi {
    uint8_t sayfa = 1;
    // Which view of its page the content shows (the event page's source and wizard step): a page
    // or a view that changes opens at its top.
    uint32_t sayfa_gorunumu = 0;
    bool operator_gorunumu = false;
    bool sag_panel_acik = true;
    bool tus_cizelgesi_acik = false;
    uint8_t buyuk_monitor = 2;  // 2: no view enlarged
    bool akis_var = false;      // the flow plan holds steps or a scheduled action waits (not yet shown)
    bool bildirim_var = false;
    std::vector<std::string> hata_metinleri;
    const Onay* cikis_onayi = nullptr;
    const Onay* yayin_onayi = nullptr;  // stop stream, go live or record: where the exit box goes
    const Onay* durdur_onayi = nullptr;  // closing the selected source, on the live page
    std::vector<hazirlik::Satir> satirlar;  // the readiness rows of the frame
    RehberDurumu rehber;
    bool son_kayit_var = false;
    const OturumIzi* onceki_oturum = nullptr;
    UstCubukGirdisi ust;  // its page and guide are taken from above
    TasarimGirdisi tasarim;
    // The account page's inputs; its account state is edited in place while it draws.
    std::optional<hesap_sayfasi::Girdi> hesap_sayfasi;
    std::optional<cihaz_raporu::Girdi> cihaz_raporu;  // on the device report page
    // The Etkinlik page: its data-source choice, in a top panel of its own, and its match
    // content, inside the page's scroll area.
    std::function<void(Ui&, ArayuzIstekleri&)> veri_kaynagi_secimi;
    std::function<void(Ui&, ArayuzIstekleri&)> etkinlik_sayfasi;
    CanliGirdisi canli;   // the live page's own inputs
    // Show control: the engine, the content its labels name and the frame's instant for the flow
    // strip and pages; the pages' lent state; the set-up names; the key set for the cheat sheet;
    // the shortcuts page's view. An absent piece leaves its page at its title.
    const akis::Otomasyon* otomasyon = nullptr;
    const YayinIcerigi* yayin_icerigi = nullptr;
    std::chrono::steady_clock::time_point simdi{};
    akis::OtomasyonSayfaDurumu* otomasyon_sayfasi = nullptr;
    akis::KurulumPaneliDurumu* kurulum_paneli = nullptr;
    const std::vector<std::string>* kurulumlar = nullptr;
    bool canli_ya_da_kayitta = false;
    kisayol::KlavyeKisayollari tuslar;
    std::optional<KisayollarGorunumu> kisayollar;
    std::optional<kaynak_ekrani::Gorunum> kaynak_seridi;  // the live page's sources strip, while it is open
    // The output strip and its result notices: the view, the states they read, the quality and
    // the frame's instant; the strip stays at its title without a view.
    const kayit_ekrani::CikisSeridiGorunumu* cikis_seridi = nullptr;
    const kayit::KayitDurumu* kayit = nullptr;
    const yayin::YayinDurumu* yayin = nullptr;
    const tekrar::KlipDurumu* klip = nullptr;  // the toast strip's clip and summary progress
    const tekrar::OzetDurumu* ozet = nullptr;
    Kalite kalite = Kalite::P1080;
    // The broadcast settings page's body; its own interface state is edited in place while it draws.
    std::function<void(Ui&, ArayuzIstekleri&)> hedef_sayfasi;
};

// The broadcast panel's width on a screen `w` points wide: clamp(w / 4, 380, 480).
float yayin_paneli_genisligi(float w);

// Lays out the main window.
void arayuz_kokunu_ciz(Ui& kok, const KokGirdisi& g, ArayuzIstekleri& istekler);

// The main window's run closure: gathers the root's inputs from the state and the frame's values.
// The state is lent mutable only for the screens' own interface state (the account screens').
KokGirdisi kok_girdisi(const UygulamaDurumu& d, const KareDegerleri& k);
TasarimGirdisi tasarim_girdisi(const UygulamaDurumu& d, const KareDegerleri& k);
void ana_pencereyi_ciz(Ui& kok, UygulamaDurumu& d, const KareDegerleri& k, ArayuzIstekleri& istekler);

// The programme picture: the largest 16:9 frame centred in the window (the height counts as at
// least 1), and a picture of `w` × `h` pixels scaled to fit that frame, centred.
Dikdortgen program_cercevesi(Vek2 pencere);
Dikdortgen resim_yerlesimi(const Dikdortgen& cerceve, float w, float h);

struct ProgramResmi {
    uint64_t doku = 0;
    uint32_t genislik = 0, yukseklik = 0;
};

// The output window's content: black, the programme letterboxed 16:9 when there is one, the
// second picture of a two-source programme, and the on-air graphics over the 16:9 frame.
void program_penceresini_ciz(Ui& kok, const std::optional<ProgramResmi>& resim = {},
                             const std::optional<IkiKaynakResmi>& iki_kaynak = {}, const YayinGrafigi& grafik = {});

}  // namespace arayuz
