// The match server's records as they arrive: the match list, one match's console with its scene and
// the blocks nested in it, and a league board. Read from the envelope's `data` by tables of fields
// (kimlik/json/kayit.h): keys compared exactly, unknown keys skipped, a key given twice counts with
// its last value, keys read in byte order and missing required keys reported last, so that one
// malformed reply always gives the same message. A record is an object at every level: an array or
// any other value where one is expected refuses the reply. Nothing here judges the match: the
// conversions (donustur.h) make the model of it. Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kimlik/json/agac.h"
#include "kimlik/mac/tipler.h"
#include "ortak/sonuc.h"

namespace mac {

// A named item: a tournament, or a team of a listed match.
struct TelAdli {
    std::optional<std::string> ad;    // "name"
    std::optional<std::string> logo;  // "logo"
};

struct TelKesifMaci {
    std::string kimlik;                       // "id"
    TelAdli turnuva;                          // "tournament"
    std::optional<std::string> planli_tarih;  // "scheduledDate"
    std::optional<std::string> planli_saat;   // "scheduledTime"
    std::string durum;                        // "status"
    std::optional<std::string> canli_durum;   // "liveStatus"
    TelAdli ev;                               // "home"
    TelAdli deplasman;                        // "away"
    std::optional<std::string> saha_adi;      // "fieldName"
};

// The match list.
struct TelKesif {
    std::vector<TelKesifMaci> maclar;  // "matches"
    bool kesik = false;                // "truncated"
};

struct TelTakim {
    std::optional<std::string> takim_kimligi;  // "teamId"
    std::string ad;                            // "name"
    std::optional<std::string> kisa_ad;        // "shortName"
    uint32_t skor = 0;                         // "score"
    std::optional<uint32_t> penalti_skoru;     // "penaltyScore"
    std::optional<std::string> arma;           // "crest"
    std::optional<std::string> renk;           // "color"
    std::optional<std::string> murekkep;       // "ink"
};

struct TelSaat {
    std::string durum;                           // "status"
    std::optional<std::string> devre_baslangici;  // "periodStartedAt"
    std::optional<int64_t> gecen_ms;              // "elapsedMs"
    std::optional<std::string> duraklatma;        // "pausedAt"
    std::optional<std::string> baslama;           // "startedAt"
    std::optional<uint32_t> yari_suresi_dk;       // "halfDurationMin"
    std::optional<uint32_t> yari_sayisi;          // "halvesCount"
};

struct TelOyuncu {
    std::string kadro_kimligi;            // "rosterId"
    std::string ad;                       // "firstName"
    std::string soyad;                    // "lastName"
    std::optional<uint32_t> forma_no;     // "jerseyNumber"
    std::optional<std::string> foto;      // "photo"
    std::optional<std::string> mevki;     // "role"
};

struct TelOlay {
    std::string kimlik;                       // "id"
    std::string tur;                          // "kind"
    std::string taraf;                        // "side"
    std::optional<uint32_t> dakika;           // "minute"
    std::optional<uint32_t> uzatma_dakikasi;  // "injuryMinute"
    std::optional<TelOyuncu> oyuncu;          // "player"
    std::optional<TelOyuncu> ikinci;          // "secondary"
    std::optional<std::string> kart_turu;     // "cardType"
    bool oneri = false;                       // "isSuggestion"
};

struct TelKadro {
    std::vector<TelOyuncu> ilk_onbir;  // "starters"
    std::vector<TelOyuncu> yedekler;   // "bench"
};

struct TelDirektor {
    std::optional<std::string> ad;  // "name"
};

struct TelDirektorler {
    std::optional<TelDirektor> ev;         // "home"
    std::optional<TelDirektor> deplasman;  // "away"
};

struct TelForm {
    std::vector<std::string> ev;         // "home"
    std::vector<std::string> deplasman;  // "away"
};

struct TelKadrolar {
    TelKadro ev;         // "home"
    TelKadro deplasman;  // "away"
};

// The manual cues the console offers.
struct TelSozlesme {
    uint32_t surum = 0;              // "version"
    std::vector<TelSahneDugmesi> dugmeler;  // "manualCues": each {"key", "layer"}
};

struct TelSahne {
    std::optional<int64_t> sunucu_zamani_ms;  // "serverNow"
    std::string durum;                        // "status"
    TelAdli turnuva;                          // "tournament"
    std::optional<std::string> asama;         // "stageLabel"
    TelDirektorler direktorler;               // "coach"
    std::optional<std::string> saha;          // "venueName"
    TelForm form;                             // "form"
    TelTakim ev;                              // "home"
    TelTakim deplasman;                       // "away"
    TelSaat saat;                             // "clock"
    TelKadrolar kadrolar;                     // "lineups"
    std::vector<TelOlay> olaylar;             // "events"
};

struct TelKonsol {
    TelSahne sahne;          // "scene"
    TelSozlesme sozlesme;    // "cueContract"
};

// A league board as it arrives (the stored board is tipler.h's TelTablo, made by normalising it).
struct TelTabloSatiriKaydi {
    std::optional<uint32_t> sira;        // "rank"
    std::string ad;                      // "name"
    std::optional<std::string> alt_ad;   // "subName"
    std::optional<std::string> renk;     // "color"
    std::vector<std::string> hucreler;   // "cells"
    std::string deger;                   // "value"
    bool vurgulu = false;                // "highlight"
    bool duzeltilmis = false;            // "adjusted"
};

struct TelTabloKaydi {
    std::string baslik;                        // "title"
    std::optional<std::string> alt_baslik;     // "subtitle"
    std::vector<std::string> basliklar;        // "headers"
    std::string deger_basligi;                 // "valueHeader"
    std::vector<TelTabloSatiriKaydi> satirlar;  // "rows"
    uint32_t daha = 0;                         // "more"
    std::optional<std::string> dipnot;         // "footnote"
};

namespace tipler {

// The three replies: the record, or the reading message ("missing field `status`", "invalid type:
// null, expected a boolean", "invalid length 1, expected struct TelTakim with 8 elements", ...).
Sonuc<TelKesif, std::string> kesif_oku(json_oku::Deger d);
Sonuc<TelKonsol, std::string> konsol_oku(json_oku::Deger d);
Sonuc<TelTabloKaydi, std::string> tablo_oku(json_oku::Deger d);

// The nested readers, each as its parent uses it.
Sonuc<TelAdli, std::string> adli_oku(json_oku::Deger d);
Sonuc<TelTakim, std::string> takim_oku(json_oku::Deger d);
Sonuc<TelSaat, std::string> saat_oku(json_oku::Deger d);
Sonuc<TelSozlesme, std::string> sozlesme_oku(json_oku::Deger d);
Sonuc<TelDirektorler, std::string> direktorler_oku(json_oku::Deger d);
Sonuc<TelForm, std::string> form_oku(json_oku::Deger d);
Sonuc<TelKadrolar, std::string> kadrolar_oku(json_oku::Deger d);
Sonuc<TelKadro, std::string> kadro_oku(json_oku::Deger d);
Sonuc<TelOyuncu, std::string> oyuncu_oku(json_oku::Deger d);
Sonuc<std::vector<TelOlay>, std::string> olaylari_oku(json_oku::Deger d);
// A coach entry: JSON null is no coach.
Sonuc<std::optional<TelDirektor>, std::string> direktor_oku(json_oku::Deger d);
Sonuc<std::vector<std::string>, std::string> metinleri_oku(json_oku::Deger d);

}  // namespace tipler
}  // namespace mac
