// The automation engine: rules that join a trigger (going live, match events, match minutes, F1-F12)
// to one action content with a delay and a duration, the queue of what fired, and the flow plan it
// carries. Operations return the actions to apply; the caller applies them with `eylemi_uygula`.
// Main thread; instants are passed in; no locks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "uygulama/src/denetim/akis/akis_plani.h"
#include "uygulama/src/denetim/akis/eylem.h"

namespace akis {

inline constexpr size_t kKuralSiniri = 40;
inline constexpr uint32_t kF_TusuSayisi = 12;

// One 64-bit value: kind in bits 0-7, the F-key index 0..11 in bits 8-15 (kind 7), the period in
// minutes in bits 32-63 (kind 6).
struct KuralTetigi {
    enum : uint8_t { Yayin = 0, Mac = 1, Gol = 2, Devre = 3, Ikinci = 4, Bitti = 5, Dakika = 6, Tus = 7 };
    uint64_t deger = 0;

    static KuralTetigi tur_ile(uint8_t tur) { return {tur}; }
    static KuralTetigi dakika(uint32_t n) { return {(static_cast<uint64_t>(n) << 32) | Dakika}; }
    // F1 is index 0: the request applier and the rule form build key triggers only through this.
    static KuralTetigi tus(uint32_t sira) { return {(static_cast<uint64_t>(sira & 0xFF) << 8) | Tus}; }

    uint8_t tur() const { return static_cast<uint8_t>(deger & 0xFF); }
    uint8_t tus_sirasi() const { return static_cast<uint8_t>((deger >> 8) & 0xFF); }
    uint32_t dakika_sayisi() const { return static_cast<uint32_t>(deger >> 32); }

    // "Gol olunca", "Her {n} dakikada", "F{} tuşuna basınca", ... translated.
    std::string etiket() const;

    bool operator==(const KuralTetigi&) const = default;
};

// Same trigger for the rule pack: same kind, and for minutes the same period, for keys the same key.
bool ayni_tetik(KuralTetigi a, KuralTetigi b);

// The show-file word of a trigger ("gol", "dk:15", "tus:0"); `tetik_adini_coz` reads it back and
// refuses "dk:0" and key indexes from 12 up.
std::string tetik_adi(KuralTetigi t);
std::optional<KuralTetigi> tetik_adini_coz(std::string_view kelime);

// A rule as the show file and the set-ups keep it.
struct OtomasyonKurali {
    KuralTetigi tetik;
    EylemIcerigi icerik;
    uint32_t gecikme = 0;  // seconds, 0..3600
    uint32_t sure = 0;     // seconds on screen, 0..3600; 0 = until taken down
    bool etkin = true;

    bool operator==(const OtomasyonKurali&) const = default;
};

// A rule inside the engine, with its id.
struct Kural {
    KuralTetigi tetik;
    EylemIcerigi icerik;
    uint32_t kimlik = 0;
    uint32_t gecikme = 0;
    uint32_t sure = 0;
    bool etkin = true;
};

struct KuyrukGirdisi {
    Ani gosterim;
    std::optional<Ani> bitis;  // absent = stays until taken down
    EylemIcerigi icerik;
    uint32_t kural_kimligi = 0;
    bool gosteriliyor = false;
};

struct Otomasyon {
    std::vector<Kural> kurallar;
    std::vector<KuyrukGirdisi> kuyruk;
    std::vector<std::pair<uint32_t, Ani>> son_tetiklemeler;  // most recent at the end
    AkisPlani akis;
    uint32_t sonraki_kimlik = 0;  // the last id given out
    bool durduruldu = false;      // automation switched off

    // The rules without ids, as the show snapshot stores them.
    std::vector<OtomasyonKurali> kayitli_kurallar() const;
};

// Why a rule could not be added.
struct KuralHatasi {
    enum Tur : uint8_t { Dolu = 0, SifirDakika = 1, TusDisinda = 2 };
    Tur tur;

    KuralHatasi(Tur t) : tur(t) {}
    std::string metin() const;  // translated
    bool operator==(const KuralHatasi&) const = default;
};

// The engine from saved rules: rules beyond 40, "every 0 minutes" and keys from F13 up are dropped;
// delays and durations cut to 3600. The flow plan starts empty and stopped.
Otomasyon otomasyonu_kur(const std::vector<OtomasyonKurali>& kurallar, bool acik);

void kurallari_tetikle(Otomasyon& o, KuralTetigi t, Ani simdi);
std::vector<Eylem> kuyrugu_ilerlet(Otomasyon& o, Ani simdi);
// After an on action changed nothing on air: the engine will not take down what it did not put up.
void gosterilenleri_unut(Otomasyon& o, const EylemIcerigi& icerik);
std::vector<Eylem> kural_islerini_bitir(Otomasyon& o, uint32_t kimlik);

std::optional<KuralHatasi> kural_ekle(Otomasyon& o, const OtomasyonKurali& kural);
std::vector<Eylem> kural_sil(Otomasyon& o, uint32_t kimlik);
std::vector<Eylem> kurali_etkinlestir(Otomasyon& o, uint32_t kimlik, bool acik);
std::vector<Eylem> otomasyonu_ac_kapat(Otomasyon& o, bool acik);

// The built-in pack "Futbol yayını varsayılanları": the pack rules not yet present, in table order.
std::vector<OtomasyonKurali> hazir_paket_kurallari(const std::vector<Kural>& kurallar);
std::optional<KuralHatasi> paketi_ekle(Otomasyon& o);

// A lower third or media item was deleted from the show content: rules showing it go (their off
// actions returned), rules and queue entries of later lower thirds follow the shifted indexes.
std::vector<Eylem> alt_bant_silindi(Otomasyon& o, uint64_t sira);
std::vector<Eylem> medya_silindi(Otomasyon& o, uint32_t id);

}  // namespace akis
