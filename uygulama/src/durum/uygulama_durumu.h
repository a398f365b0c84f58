// The application state: built once on the first resume of the event loop, then owned by the
// window event handler on the main thread, which alone changes it (the frame, the screens and the
// request applier get it lent). The window half (window, interface context, card choice, media line)
// comes from the window shell; the data half (files, show settings spread into their parts, input
// codes, workers' channel ends) from the construction's second half.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cikis/sistem/kart.h"
#include "kimlik/dis_veri.h"
#include "kimlik/isci/mesajlar.h"
#include "kimlik/mac/guncelleme.h"
#include "kimlik/mac/yazici.h"
#include "kimlik/mac/yerel.h"
#include "ortak/giris_kodu.h"
#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "uygulama/src/canli/baglanti_sinamasi.h"
#include "uygulama/src/canli/bellek_bekcisi.h"
#include "uygulama/src/canli/hedef_ekrani.h"
#include "uygulama/src/canli/hedef_listesi.h"
#include "uygulama/src/canli/kalite.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/canli/yayin_durumu.h"
#include "uygulama/src/denetim/akis/otomasyon.h"
#include "uygulama/src/denetim/akis/sayfa_durumlari.h"
#include "uygulama/src/denetim/midi/kisayol.h"
#include "uygulama/src/denetim/midi/klavye.h"
#include "uygulama/src/denetim/midi/midi_cozucu.h"
#include "uygulama/src/durum/durum_saati.h"
#include "uygulama/src/durum/gecis.h"
#include "uygulama/src/durum/oturum_izi.h"
#include "uygulama/src/durum/tetikler.h"
#include "uygulama/src/durum/yayin_ayarlari/kayit.h"
#include "uygulama/src/grafik/gorsel_indirici.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/indirilen_gorseller.h"
#include "uygulama/src/grafik/katman/katman.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/grafik/tasarim/sablon_deposu.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"
#include "uygulama/src/hat/doku_aynasi.h"
#include "uygulama/src/hat/medya_hatti.h"
#include "uygulama/src/hat/ses_mikseri.h"
#include "uygulama/src/hesap/hesap_ekrani.h"
#include "uygulama/src/kaynak/kaynak_alani.h"
#include "uygulama/src/mac/dis_sistem_sayfasi.h"
#include "uygulama/src/mac/mac_istekleri.h"
#include "uygulama/src/mac/mac_konsolu.h"
#include "uygulama/src/mac/skor_konsolu_istegi.h"
#include "uygulama/src/mac/skor_maci.h"
#include "uygulama/src/pencere/ana_pencere.h"
#include "uygulama/src/pencere/cikis_penceresi.h"
#include "uygulama/src/tasarim_ekrani/ekran_durumu.h"
#include "uygulama/src/tasarim_ekrani/marka/bekleyen_gorsel.h"
#include "uygulama/src/veri/icerik.h"
#include "uygulama/src/veri/turler.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/goruntu_ayari.h"
#include "yakalama/izleme.h"
#include "yakalama/kaynak_girdisi.h"
#include "yakalama/mikrofon.h"
#include "yakalama/sistem/midi.h"
#include "yakalama/video_aktarimi.h"

// The graphics-card facts the settings page shows.
struct EkranKartiSecimi {
    std::vector<std::string> kart_adlari;
    std::optional<size_t> kullanilan;  // the card of `kart_adlari` the windows draw on, none when none is
    std::optional<cikis::sistem::kart::KartTercihi> kayitli_secim;
    bool degisti = false;
};

// The first-run guide: `durum` 0 open, 1 minimised (a button in the top bar), 2 closed; the step
// 0–5; `tamamlandi` once it was finished or skipped (kept when it is reopened).
struct RehberDurumu {
    uint8_t durum = 0;
    uint8_t adim = 0;
    bool tamamlandi = false;
};

namespace hat {
class GrafikCizici;
}

struct UygulamaDurumu {
    using Ani = std::chrono::steady_clock::time_point;

    // Made unbuilt by the entry routine; released, it closes the splash and drops the waker and
    // every worker it holds.
    UygulamaDurumu() = default;
    UygulamaDurumu(const UygulamaDurumu&) = delete;
    UygulamaDurumu& operator=(const UygulamaDurumu&) = delete;
    ~UygulamaDurumu() {
        if (acilis_kapat) acilis_kapat->store(true);
        // The texture mirror ends when its sender goes, after the media line has quit.
        if (hat) hat->kapat();
        if (doku_aynasi) doku_aynasi->gonderici = {};
    }

    // ---- From the start ----

    std::shared_ptr<std::atomic<bool>> acilis_kapat = std::make_shared<std::atomic<bool>>(false);
    std::function<void()> uyandirici;
    bool kurulu = false;

    // ---- Window half ----

    // The windows, their GL context and GUI contexts. The output window is declared after the main
    // one so that it goes first; the texture mirror before the media line so that it is joined
    // after the line has quit.
    std::unique_ptr<pencere::AnaPencere> ana_pencere;
    pencere::ProgramCikisi program_cikisi;
    std::optional<pencere::ProgramCikisIstegi> bekleyen_program_cikisi;
    EkranKartiSecimi ekran_karti;
    BellekBekcisi bellek_bekcisi;
    ses_mikseri::PaylasilanMikserAyarlari mikser = ses_mikseri::yeni_paylasilan_ayarlar();
    std::optional<hat::DokuAynasi> doku_aynasi;
    std::optional<hat::HatTutamaci> hat;
    std::vector<yakalama::KaynakGirdisi> kameralar;

    // Window event handler and painting.
    std::optional<Ani> kapatma_basisi;
    std::optional<Ani> sonraki_cizim_zamani;
    bool cizim_istendi = false;  // the main window's redraw request; the loop runs one frame for it
    bool girdi_geldi = false;    // a main-window input event since the last frame
    uint32_t oturma_kareleri = 0;  // frames drawn in a row for a layout still settling
    uint64_t yakalayici_izi = 0;  // what the sources' captures reported as the last frame began
    // A window event since the last paint (uncovered, resized, shown): the pixels must be drawn
    // again even when the frame would draw what the window showed before.
    bool ana_pencere_boyanmali = true;
    uint64_t boyanan_doku_surumu = 0;  // the context's texture-content count at the last paint
    std::vector<std::string> birakilan_dosyalar;  // dropped on the main window, for the frame
    std::vector<kisayol::GirdiOlayi> girdi_olaylari;  // key and text events of the main window, for the frame
    float zum = 1.0f;                             // the interface zoom
    uint8_t sayfa = 1;                            // 1 live, 4 preparation, others other pages
    // Live-view state the screens read and only the request applier changes.
    bool sag_panel_acik = true;       // the broadcast panel
    bool operator_gorunumu = false;   // only the output strip and the live page stay
    bool tus_cizelgesi_acik = false;  // the shortcut cheat sheet
    bool canli_gorunum_a = true;      // sources dock expanded
    uint8_t canli_gorunum_b = 0;      // graphics sub-tab of the right-hand panel
    uint8_t canli_gorunum_f = 2;      // monitors: 0 preview alone, 1 programme alone, 2 both
    uint8_t sag_panel_sekmesi = 0;    // right-hand panel tab: 0 "Maç", 1 "Grafik", 2 "Ses"
    RehberDurumu rehber;
    kayit::KayitDurumu kayit;
    yayin::YayinDurumu yayin;
    // The sources-and-system notice slot; the start puts there where a refused "hedefler.tsv" or
    // "yayin.tsv" was moved aside.
    std::optional<std::string> kaynak_bildirimi;

    // ---- Data half ----

    HedefDeposu hedefler;

    // Show content and brand, edited by the request applier, read by the on-air graphics.
    YayinIcerigi yayin_icerigi;
    MarkaAyarlari marka;
    EtkinlikTuru etkinlik = EtkinlikTuru::Macsiz;
    std::optional<VeriKaynagi> veri_kaynagi;  // the operator's choice; none until one is made
    // The account's linked identities, as the last link or unlink reported them; emptied when the
    // session ends and not kept across starts.
    std::vector<Baglanti> baglantilar;
    bool mac_onizle = false;                  // the match console's preview-first switch
    mac::yerel::YerelMacDeposu yerel_mac;
    mac::MacKonsolAlani mac_konsolu;     // the open match console and what outlives it
    // The match-data source in effect the last frame saw; none before the first frame, which only
    // notes it (the console it would empty is still empty).
    std::optional<VeriKaynagi> son_veri_kaynagi;
    std::optional<mac::SkorMaci> skor_maci;  // the score match of a score sport
    // While 0 the score console copies the score match's side names into its fields once.
    uint16_t skor_konsolu_kopyasi = 0;
    // What the Etkinlik page's screens keep between frames: the typing of the hand-entered set-up,
    // and the score console's name buffers and kind-chooser flag.
    mac::ElleKurulumTaslagi elle_kurulum;
    mac::SkorKonsoluDurumu skor_konsolu;
    // The running external score feed (its scoreboard switch is `disveri_acik`, with the show values).
    std::optional<dis_veri::DisVeriOkuyucu> dis_veri_okuyucu;
    // The external-feed page: the typed address and the note of a refused address or a failed start.
    mac::DisSistemSayfaDurumu dis_sistem_sayfasi;

    // Automation rules and the flow plan.
    akis::Otomasyon otomasyon;
    akis::OtomasyonSayfaDurumu otomasyon_sayfasi;

    // Templates (at most 20, sorted by name) and the notice of the last import or of the files
    // left out at start: success byte (1 success, 0 failure) and text.
    std::vector<grafik::Sablon> sablon_listesi;
    std::optional<size_t> yayindaki_sablon;  // index into `sablon_listesi`; none after a restart
    std::optional<std::pair<uint8_t, std::string>> sablon_ice_alma_sonucu;

    // Stored images and dropped files: whether the first frame restored the show's images, the
    // running video import (its shown name) and the dropped videos waiting their turn, in drop
    // order. Their notices go to the brand message slot below.
    bool ilk_gorseller_yuklendi = false;
    std::unique_ptr<yakalama::VideoAktarimi> video_aktarimi;
    std::string aktarilan_video;
    std::deque<std::string> bekleyen_videolar;
    // The interface's on-air picture registry (its changes reach the media line through the
    // texture mirror); made by the first frame on the main window's context. Declared after the
    // mirror so that its sender is gone before the mirror is joined.
    std::optional<grafik::YayinGorselleri> yayin_gorselleri;
    // The window's own on-air graphics renderer on the main window's context, made the first
    // time something is on air, and the state the live view paints this frame (built before the
    // pass, without the external feed's scoreboard).
    std::shared_ptr<hat::GrafikCizici> ekran_grafigi;
    bool ekran_grafigi_kurulamadi = false;
    std::optional<grafik::GrafikDurumu> canli_grafigi;
    grafik::TasarimDurumu tasarim_durumu;  // the designer's selection, armed delete, name field

    // The on-air layer stack, bottom first; built at start-up, changed only by the request applier.
    std::vector<grafik::Katman> katmanlar;
    // What the graphics and design screens keep for the run and change in place (panel flags, text
    // buffers, armed deletes, the design sub-tab): screen memory, never saved.
    grafik::GrafikEkranDurumu grafik_ekrani;
    // A dropped picture waiting for "Bıraktığın görsel ne olsun?", and the brand message slot.
    std::optional<grafik::BekleyenGorsel> bekleyen_gorsel;
    std::optional<std::string> marka_mesaji;

    // The show's "mikrofon" setting, kept as loaded even when the microphone did not open.
    bool mikrofon_acik = false;
    std::optional<yakalama::Mikrofon> mikrofon;
    std::optional<std::string> mikrofon_hatasi;

    std::string kamera_raporu;                     // camera section of the device report
    std::vector<yakalama::KaynakGirdisi> kaynaklar;  // cameras, media videos, phone, SRT, screen, replay
    // The live scene as source-list indices, and the source selected on the sources dock.
    std::optional<size_t> program_kaynagi, onizleme_kaynagi, secili_kaynak;

    // Picture in picture and the saved layouts.
    uint8_t pip_kosesi = 3;
    uint32_t pip_boyutu = 30;  // 20..50
    bool pip_yan_yana = false;
    bool pip_doldur = false;
    std::optional<size_t> pip_ikinci_kaynak;  // the second source, a source-list index
    bool pip_acik = false;                    // the second picture is shown
    std::vector<KayitliDuzen> duzenler;
    // The layout recalled to preview: it travels with that source and becomes the programme's
    // picture in picture when the source is cut to programme.
    struct GelenDuzen {
        std::string ad;
        size_t kaynak = 0;
        std::optional<size_t> ikinci_kaynak;
        uint32_t boyut = 30;
        uint8_t yan_yana = 2;  // 0 corner, 1 side by side, 2 no second source
        uint8_t kose = 3;
        bool doldur = false;
    };
    std::optional<GelenDuzen> onizlemeyle_gelen_duzen;
    std::string duzen_adi;                    // the name typed for the next save
    std::optional<std::string> duzen_hatasi;  // the last refused layout command
    yakalama::GoruntuAyarListesi goruntu_ayarlari;  // per source key, never neutral

    // Phone and SRT inputs: codes always valid after start-up; the passphrase only in its 20-letter
    // form, read from the credential store.
    GirisKodu telefon_kodu;
    GirisKodu srt_kodu;
    std::optional<std::string> srt_parolasi;
    // The show keeps a passphrase that the store did not give (it refused, or could not be reached):
    // the show file keeps saying so, and the SRT input asks the store again each time it opens.
    bool srt_parolasi_bekleniyor = false;
    bool srt_kapi_secili = false;
    uint16_t srt_kapi = 0;

    // Show values the screens change and the save step copies unchanged.
    bool tekrar_acik = false;
    uint32_t tekrar_sn = 8;
    uint32_t tekrar_hizi = 50;
    bool ekran_listede = false;
    uint8_t gecis_bicimi = 0;
    float gecis_suresi = 0.5f;  // seconds, 0.1..3.0 in steps of 0.05
    uint32_t olcek = 100;
    bool olcum = false;  // source measurements shown (the live view's state D)
    bool iso = false;
    uint8_t zayif_baglanti = 0;
    bool stinger = false;
    uint32_t stinger_id = 0;
    std::string disveri_adresi;  // the feed form's text
    bool disveri_acik = false;

    kisayol::KlavyeKisayollari kisayollar;
    std::vector<kisayol::KisayolBaglantisi> midi_baglantilari;
    Ani midi_son_yenileme{};
    Ani son_kare_ani{};

    // ---- What the frame keeps between frames ----

    // The running transition between program and preview (both kept with the source list above).
    kare::Gecis gecis;
    // The automation triggers' view of the last frame.
    kare::TetikHafizasi tetik_hafizasi;
    // Shortcuts (the cheat sheet and the operator view are with the live-view state above): a key
    // action waiting for its new key, the action a MIDI control is being learned for, and the
    // controllers held at 64 or more.
    std::optional<kisayol::KlavyeEylemi> atanan_kisayol;
    std::optional<kisayol::KisayolEylemi> midi_ogrenme_hedefi;
    std::optional<std::string> kisayol_mesaji;  // the shortcuts page's refusal of a key
    kisayol::CcBasili midi_denetleyici_durumlari{};
    // The MIDI input layer (none until start-up builds it) and the names of its open inputs.
    std::unique_ptr<yakalama::sistem::MidiGirisleri> midi_girisleri;
    std::vector<std::string> midi_aygitlari;

    // Free bytes on the recordings drive as last measured (none when it could not be), and when.
    std::optional<uint64_t> bos_disk_alani;
    std::optional<Ani> son_disk_olcumu;

    // The show file: the text last written and the notice of a failed write.
    YayinKaydi yayin_kaydi;

    // The session file: the trace of the last run (an unclean end when present) and this run's.
    std::optional<OturumIzi> onceki_oturum;
    OturumDosyasi oturum_dosyasi;

    std::vector<std::string> kurulumlar;  // names of the saved set-ups, sorted
    akis::KurulumPaneliDurumu kurulum_paneli;

    // ---- What the request applier keeps between frames ----

    DurumSaati saat;
    // The notice slots of live operations and of the device report (the sources one is above).
    std::optional<std::string> islem_bildirimi;
    std::optional<std::string> cihaz_raporu_bildirimi;
    // First presses waiting for their second: a warned recording start, a warned go-live, a stop.
    std::optional<Ani> kayit_onayi;
    std::optional<Ani> yayin_onayi;
    std::optional<Ani> yayin_bitir_onayi;
    Kalite kalite_secimi = Kalite::P1080;  // the recording's and the main stream's
    bool mikrofon_yeniden_ac = false;
    // The media line's shared sound; its queue feeds the headphone monitor.
    yakalama::OrtakSes ortak_ses;
    std::optional<yakalama::IzlemeCikisi> kulaklik;
    // The open sources, each with the source-list index it came from (`program_kaynagi` above says
    // which one is on program).
    std::vector<yakalama::AcikKaynak> acik_kaynaklar;
    // The rest of what opening and closing sources keeps: the GPU parts' pool, the temporary
    // source, the screen picker, the replay clip, the camera permission and the openers.
    kaynaklar::KaynakAlani kaynak_alani;
    HedefEkrani hedef_sayfasi;
    HesapEkrani hesap;  // the account screens' state, folded from the account worker's events
    // Connection tests: the latest result per destination, and the channel the test threads answer on.
    std::vector<SinamaMesaji> sinama_sonuclari;
    kanal::Kanal<SinamaMesaji> sinama_kanali = kanal::sinirsiz<SinamaMesaji>();
    // Instant replay, clips and the summary: their statuses, the run's clips and the "klip" and
    // "ozet" threads (joined at the orderly end); and the replay switch last sent to the media line.
    tekrar::TekrarDurumu tekrar_durumu;
    bool tekrar_hatta_bildirilen = false;

    // ---- Workers ----

    // The account worker "kimlik": the request sender for the request applier (the match threads
    // get clones), the event receiver the frame drains, and the access-token slot. The thread is
    // declared before its sender so that the sender goes first and the thread ends and is joined.
    // Threads holding a clone of the sender must be declared after the thread, so that they end
    // before it is joined.
    is_parcacigi::IsParcacigi kimlik_isci;
    kanal::Gonderici<KimlikIstegi> kimlik_istekleri;
    kanal::Alici<KimlikOlayi> kimlik_olaylari;
    std::shared_ptr<BelirtecYuvasi> belirtec_yuvasi = std::make_shared<BelirtecYuvasi>();

    // The match reader "mac": its request sender (the match writer gets a clone for its nudge) and
    // the update receiver the frame drains, which the writer's outcomes share. The sender is
    // declared after the thread, so that it goes first and the thread ends before it is joined.
    is_parcacigi::IsParcacigi mac_okuyucu;
    kanal::Gonderici<std::optional<mac::MacOkumaIstegi>> mac_istekleri;
    kanal::Alici<mac::MacGuncellemesi> mac_guncellemeleri;

    // The match writer "mac-yazici" and the handle the console sends edits through. Declared after
    // the reader: the writer holds a clone of the reader's request sender, so it must end first.
    is_parcacigi::IsParcacigi mac_yazici;
    mac::MacYaziciTutamaci mac_yazici_tutamaci;

    // The image downloaders "gorsel-indirici": the address sender and the result receiver the frame
    // drains.
    GorselIndiriciler gorsel_indiriciler;
    // What the open server match's pictures stand at, by address.
    IndirilenGorseller indirilen_gorseller;
};
