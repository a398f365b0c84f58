// The shortcut table: the vocabulary of operator commands a key or a MIDI control can give
// (`KisayolEylemi`), the MIDI binding table with its bind and unbind rules, and the pure rules by
// which a frame's key events and MIDI triggers become operator requests. Shortcuts never act on the
// show: they only fill request fields that the request applier carries out. Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "uygulama/src/denetim/midi/klavye.h"

namespace kisayol {

// One MIDI trigger: note or control change, channel as carried (0..15), number 0..127.
struct KisayolTetigi {
    enum : uint8_t { Nota = 0, Cc = 1 };
    uint8_t tur = Nota;
    uint8_t kanal = 0;
    uint8_t numara = 0;

    bool operator==(const KisayolTetigi&) const = default;
};

// One operator command.
struct KisayolEylemi {
    enum : uint8_t {
        Kaynak = 0,          // put source `deger` (0-based) on preview
        Kes = 1,
        Gec = 2,
        Kucult = 3,          // the step-back rule
        FTusu = 4,           // fire the rules of F-key `alt` (0 = F1)
        AkisIleri = 5,       // flow plan forward
        OperatorGorunumu = 6,
        Duzen = 7,           // recall saved layout `deger`
        Yok = 255,
    };
    uint8_t tur = Yok;
    uint8_t alt = 0;
    uint64_t deger = 0;

    bool operator==(const KisayolEylemi&) const = default;
};

struct KisayolBaglantisi {
    KisayolTetigi tetik;
    KisayolEylemi eylem;

    bool operator==(const KisayolBaglantisi&) const = default;
};

inline constexpr size_t kBaglantiSiniri = 32;

// Kinds equal, and for kinds 0 and 7 the same `deger`, for kind 4 the same `alt`.
bool kisayol_eylemi_esit(const KisayolEylemi& a, const KisayolEylemi& b);

// The show-file word: "kaynak{n}", "kes", "gec", "f{n}", "akis"; nothing for kinds 3, 6 and 7.
std::optional<std::string> kisayol_eylemi_kelimesi(const KisayolEylemi& e);

// The twelve actions a MIDI control can be bound to, in the shortcuts page's order.
const std::array<KisayolEylemi, 12>& ogrenilebilir_eylemler();

// The bindable action with this show-file word ("kes", ..., "kaynak6", "f3"); nothing otherwise.
std::optional<KisayolEylemi> ogrenilebilir_eylem_coz(std::string_view kelime);

// The translated label of a bindable action ("{}. kaynağı önizlemeye al", "F{} otomasyon kuralı", ...).
std::string kisayol_eylemi_etiketi(const KisayolEylemi& e);

// Binds `tetik` to `eylem`: every entry with that trigger or that action goes first; the binding is
// appended only while fewer than 32 remain.
void kisayol_ata(std::vector<KisayolBaglantisi>& tablo, const KisayolEylemi& eylem, const KisayolTetigi& tetik);
void kisayol_kaldir(std::vector<KisayolBaglantisi>& tablo, const KisayolEylemi& eylem);

// ---- Key and MIDI handling of one frame ----

// One input event of the frame, in the window toolkit's terms mapped onto our keys.
struct GirdiOlayi {
    enum class Tur : uint8_t { TusBasildi, TusBirakildi, Metin };
    Tur tur = Tur::TusBasildi;
    std::optional<Tus> tus;                // logical key; none for a key the table does not name
    std::optional<uint32_t> fiziksel_rakam;  // the physical digit key 0..9 (by position), if it is one
    bool tekrar = false;                   // auto-repeated press; acts like any other
    bool alt = false, ctrl = false, shift = false;
    std::string metin;                     // text events
};

// What key and MIDI handling reads of the application state.
struct KisayolBaglami {
    bool metin_odakta = false;  // a text field has keyboard focus
    bool cizelge_acik = false;
    bool operator_gorunumu = false;
    bool cikis_kapali = false;  // the program output is off
    bool monitor_buyuk = false;  // one monitor of the live page is enlarged
    size_t kaynak_sayisi = 0;
    size_t duzen_sayisi = 0;
    bool canli_ya_da_kayitta = false;
    std::optional<KlavyeEylemi> tus_bekleyen_eylem;
    std::optional<KisayolEylemi> ogrenilen_eylem;
};

// The request fields that keys and MIDI set (names of the operator request record). A later event of
// the frame overwrites what an earlier one set.
struct KisayolIstekleri {
    std::optional<std::pair<KlavyeEylemi, Tus>> tus_atama;
    std::optional<std::pair<KisayolEylemi, KisayolTetigi>> kisayol_bagla;  // MIDI learning result
    std::optional<size_t> onizleme_secimi;
    bool secili_kaynagi_ac = false;
    std::optional<size_t> duzen_cagir;
    std::optional<uint8_t> kural_tusu;  // F-key index, 0 = F1
    bool kes = false;
    bool gec_istegi = false;
    bool akista_ilerle = false;
    std::optional<bool> tus_cizelgesi_istegi;
    std::optional<bool> operator_gorunumu_istegi;
    bool cikisi_kapat = false;  // program output off
    bool monitorleri_geri_al = false;  // both monitors again

    bool operator==(const KisayolIstekleri&) const = default;
};

// Key handling: each event in order. Nothing while a text field has focus.
void tuslari_isle(const std::vector<GirdiOlayi>& olaylar, const KlavyeKisayollari& tuslar,
                  const KisayolBaglami& baglam, KisayolIstekleri& istekler);

// MIDI handling, right after the keys: while learning the last trigger is bound; otherwise each
// trigger's binding is carried out. Runs whether or not a text field has focus.
void midi_tetiklerini_isle(const std::vector<KisayolTetigi>& tetikler, const std::vector<KisayolBaglantisi>& tablo,
                           const KisayolBaglami& baglam, KisayolIstekleri& istekler);

}  // namespace kisayol
