// The flow plan ("AKIŞ"): the running order of a broadcast, steps shown one after the other, a timed
// step advancing by itself, an untimed one by the operator. It never switches content itself: every
// switching operation returns the actions for the caller to apply in order. Main thread; instants
// are passed in.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "uygulama/src/denetim/akis/eylem.h"

namespace akis {

using Ani = std::chrono::steady_clock::time_point;

inline constexpr size_t kAkisAdimSiniri = 30;
inline constexpr uint32_t kSureSiniri = 3600;  // seconds, for steps and rules alike

struct AkisAdimi {
    EylemIcerigi icerik;
    uint32_t sure_sn = 0;  // 0 = advanced by hand

    bool operator==(const AkisAdimi&) const = default;
};

struct AkisGorunumu {
    std::optional<EylemIcerigi> siradaki;  // absent at the last step
    EylemIcerigi simdiki_icerik;
    uint64_t sira = 0;
    uint64_t adim_sayisi = 0;
    std::optional<std::chrono::nanoseconds> kalan;  // absent for an untimed step
};

// What the flow page and the live strip ask of the plan in one frame.
struct AkisIstegi {
    enum class Tur : uint8_t { Ekle = 0, Sil = 1, Tasi = 2, HazirPlan = 3, Baslat = 4, Sonraki = 5, Bitir = 6, Yok = 7 };
    Tur tur = Tur::Yok;
    uint8_t yon = 0;  // move: 0 down (towards the end), 1 up
    uint32_t saniye = 0;
    EylemIcerigi icerik;  // add
    uint64_t sira = 0;    // delete, move
};

struct AkisPlani {
    std::vector<AkisAdimi> adimlar;
    uint64_t simdiki = 0;              // meaningful only while running
    std::optional<Ani> baslangic;      // absent = not running

    bool calisiyor() const { return baslangic.has_value(); }

    std::optional<AkisGorunumu> gorunum(Ani simdi) const;
    // True when the plan runs, the current step is timed and its whole seconds have passed.
    bool suresi_doldu(Ani simdi) const;
    std::vector<Eylem> baslat(Ani simdi);
    std::vector<Eylem> bitir();

    // Edits (the request handling refuses them while running). `adim_ekle` is false when full.
    bool adim_ekle(const EylemIcerigi& icerik, uint32_t saniye);
    void adimi_sil(uint64_t sira);
    void adimi_tasi(uint64_t sira, uint8_t yon);
    void hazir_plani_kur();  // only into an empty plan

    // Keep the plan consistent with a deleted lower third or media item; finishes a plan that shows it.
    std::vector<Eylem> alt_bant_silindi(uint64_t sira);
    std::vector<Eylem> medya_silindi(uint32_t id);

    // A stopped plan of the first 30 steps, durations cut to 3600.
    void yukle(const std::vector<AkisAdimi>& adimlar);
};

// The eight steps of the ready-made match plan.
std::vector<AkisAdimi> hazir_mac_plani();

// Moves a running plan to its next step (nothing switched when both show the same content), or ends
// it after the last step.
std::vector<Eylem> sonraki_adima_gec(AkisPlani& plan, Ani simdi);

// The flow-forward shortcut: start when stopped, else next step.
std::vector<Eylem> akista_ilerle(AkisPlani& plan, Ani simdi);

// The request applier's handling of one frame's flow request; `mesaj` is the flow page's message
// slot. Returns the actions to apply.
std::vector<Eylem> akis_istegini_uygula(AkisPlani& plan, const AkisIstegi& istek, Ani simdi,
                                        std::optional<std::string>& mesaj);

}  // namespace akis
