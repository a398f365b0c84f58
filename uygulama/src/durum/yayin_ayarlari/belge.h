// The show settings document: one plain value holding everything of a production set-up that
// survives a restart. It is never live state: every frame the save step builds a fresh one from the
// application state, turns it into the show file's text and drops it; at start-up the show file is
// read into one and the state is spread from it; a saved set-up is read the same way.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kimlik/mac/yerel.h"
#include "ortak/giris_kodu.h"
#include "uygulama/src/denetim/akis/akis_plani.h"
#include "uygulama/src/denetim/akis/otomasyon.h"
#include "uygulama/src/denetim/midi/kisayol.h"
#include "uygulama/src/denetim/midi/klavye.h"
#include "uygulama/src/veri/icerik.h"
#include "uygulama/src/veri/turler.h"
#include "yakalama/goruntu_ayari.h"

struct YayinAyarlari {
    EtkinlikTuru etkinlik = EtkinlikTuru::Macsiz;
    bool onizle = false;  // the match console's preview-first switch
    bool mikrofon = false;
    std::vector<AltBant> alt_bantlar;
    std::string duyuru;
    uint8_t skorbord_kosesi = 0;
    uint8_t logo_kosesi = 2;
    std::optional<std::string> logo;
    uint8_t skorbord_bicimi = 0;  // 0 strip, 1 compact, 2 broadcast band, 3 badge
    uint8_t tema = 0;             // 0..8
    bool ozel_renk = false;
    RgbRenk panel_rengi{};
    RgbRenk vurgu_rengi{};
    std::optional<std::string> cerceve;
    std::optional<std::string> ozel_skorbord;
    OzelSkorbord ozel_skorbord_degerleri;
    std::optional<std::pair<std::string, std::string>> skor_adlari;  // home, away
    std::array<mac::MacRengi, 2> skor_renkleri{};                       // home, away
    std::optional<VeriKaynagi> veri;
    std::vector<yakalama::MedyaOgesi> medya;
    uint32_t bekleme_dk = 0;
    std::string bekleme_metni;
    SesDegerleri ses;
    uint32_t gecikme_ms = 0;  // microphone delay
    bool kisma_acik = false;
    int32_t kisma_db = -12;
    bool stinger = false;  // a transition video is chosen
    uint32_t stinger_id = 0;
    uint8_t pip_kosesi = 3;
    uint32_t pip_boyutu = 30;
    bool pip_yan_yana = false;
    bool pip_doldur = false;
    std::vector<KayitliDuzen> duzenler;
    bool ingilizce = false;
    yakalama::GoruntuAyarListesi donusumler;
    uint32_t olcek = 100;  // interface scale, percent
    bool olcum = false;    // measurements always shown
    GirisKodu telefon;
    GirisKodu srt;
    bool srt_parola = false;  // a passphrase is kept in the credential store
    bool srt_kapi_secili = false;
    uint16_t srt_kapi = 0;
    std::vector<kisayol::KisayolBaglantisi> midi;
    bool tekrar = false;  // replay source on
    uint32_t tekrar_sn = 8;
    uint32_t tekrar_hizi = 50;  // percent
    bool ekran = false;         // screen source listed
    bool sihirbaz_bitti = false;
    bool sihirbaz_kucuk = false;
    kisayol::KlavyeKisayollari kisayollar;
    uint8_t gecis_bicimi = 0;  // 0 crossfade, 1 wipe, 2 slide
    uint8_t zayif = 0;         // weak-connection reduction, 0..3
    bool iso = false;
    std::optional<std::string> disveri_adresi;
    bool disveri_acik = false;
    bool otomasyon = true;
    std::vector<akis::OtomasyonKurali> kurallar;
    std::vector<akis::AkisAdimi> akis;
    mac::yerel::YerelMacAyari yerel_mac{.devre_suresi_dk = 0};

    bool operator==(const YayinAyarlari&) const = default;
};

// A new document from the content, the local match store and the brand; every other field at its
// default. The save step then fills the frame-owned values and calls the two steps below.
YayinAyarlari yayin_ayarlarini_topla(EtkinlikTuru etkinlik, bool onizle, const YayinIcerigi& icerik,
                                     const mac::yerel::YerelMacAyari& yerel_mac, const MarkaAyarlari& marka);

// The rules (without their ids), the automation switch and the flow plan's steps of the engine.
YayinAyarlari kurallarla(YayinAyarlari belge, const akis::Otomasyon& motor);

// The picture-settings list becomes a copy of `liste`.
YayinAyarlari goruntu_ayarlariyla(YayinAyarlari belge, const yakalama::GoruntuAyarListesi& liste);

// The brand settings of a document: own scoreboard values clamped, the logo moved off the
// scoreboard's corner, nothing on air.
MarkaAyarlari marka_ayarlarini_kur(const YayinAyarlari& belge);

// The on-air content of a document: lower thirds and media through the content's own limits, the
// texts cleaned to one line of 90 characters, nothing on air.
YayinIcerigi yayin_icerigini_kur(const YayinAyarlari& belge);
