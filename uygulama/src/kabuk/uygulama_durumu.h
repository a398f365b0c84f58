// The application state: built once on the first resume of the event loop, then owned by the
// window event handler on the main thread, which alone changes it (the frame, the screens and the
// request applier get it lent). The window half (window, interface context, card choice, media line)
// comes from the window shell; the data half (files, show settings spread into their parts, input
// codes, workers' channel ends) from the construction's second half.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ortak/giris_kodu.h"
#include "uygulama/src/canli/hedef_listesi.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/kabuk/oturum_izi.h"
#include "uygulama/src/kabuk/yayin_ayarlari/icerik.h"
#include "uygulama/src/kabuk/yayin_ayarlari/turler.h"
#include "yakalama/goruntu_ayari.h"
#include "yakalama/kaynak_girdisi.h"
#include "yakalama/mikrofon.h"

struct UygulamaDurumu {
    using Ani = std::chrono::steady_clock::time_point;

    // ---- Data half ----

    HedefDeposu hedefler;
    // The notice of a refused "hedefler.tsv" or "yayin.tsv" (moved aside), for the sources and
    // system notice.
    std::vector<std::string> baslangic_bildirimleri;

    // Show content and brand, edited by the request applier, read by the on-air graphics.
    YayinIcerigi yayin_icerigi;
    MarkaAyarlari marka;
    EtkinlikTuru etkinlik = EtkinlikTuru::Macsiz;
    std::optional<VeriKaynagi> veri_kaynagi;  // the operator's choice; none until one is made

    // Templates (at most 20, sorted by name) and the notice of the last import or of the files
    // left out at start: success byte (1 success, 0 failure) and text.
    std::vector<grafik::Sablon> sablonlar;
    std::optional<std::pair<uint8_t, std::string>> sablon_ice_alma_sonucu;

    // The show's "mikrofon" setting, kept as loaded even when the microphone did not open.
    bool mikrofon_acik = false;
    std::optional<yakalama::Mikrofon> mikrofon;
    std::optional<std::string> mikrofon_hatasi;

    std::string kamera_raporu;                     // camera section of the device report
    std::vector<yakalama::KaynakGirdisi> kaynaklar;  // cameras, media videos, phone, SRT, screen, replay

    // Picture in picture and the saved layouts.
    uint8_t pip_kosesi = 3;
    uint32_t pip_boyutu = 30;  // 20..50
    bool pip_yan_yana = false;
    bool pip_doldur = false;
    std::vector<KayitliDuzen> duzenler;
    yakalama::GoruntuAyarListesi goruntu_ayarlari;  // per source key, never neutral

    // Phone and SRT inputs: codes always valid after start-up; the passphrase only in its 20-letter
    // form, read from the credential store.
    GirisKodu telefon_kodu;
    GirisKodu srt_kodu;
    std::optional<std::string> srt_parolasi;
    bool srt_kapi_secili = false;
    uint16_t srt_kapi = 0;

    // Show values the screens change and the save step copies unchanged.
    bool tekrar_acik = false;
    uint32_t tekrar_sn = 8;
    uint32_t tekrar_hizi = 50;
    bool ekran_listede = false;
    uint8_t gecis_bicimi = 0;
    uint32_t olcek = 100;
    bool olcum = false;
    bool iso = false;
    uint8_t zayif_baglanti = 0;
    bool stinger = false;
    uint32_t stinger_id = 0;
    std::string disveri_adresi;  // the feed form's text
    bool disveri_acik = false;
    bool sihirbaz_bitti = false;
    uint8_t sihirbaz_gorunumu = 0;  // 0 shown, 1 shown small, 2 finished

    Ani midi_son_yenileme{};
    Ani son_kare_ani{};

    // The session file: the trace of the last run (an unclean end when present) and this run's.
    std::optional<OturumIzi> onceki_oturum;
    OturumDosyasi oturum_dosyasi;

    std::vector<std::string> kurulumlar;  // names of the saved set-ups, sorted
};
