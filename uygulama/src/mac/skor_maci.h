// The score match of the five score sports (basketball, volleyball, tennis, table tennis, points
// table): two sides with names and colours, the score under the sport's rules, an optional
// countdown with numbered periods, and an undo history of score changes. Main thread only;
// instants come from the monotonic clock.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kimlik/mac/tipler.h"

namespace mac {

using TakimRengi = MacRengi;
using SkorAni = std::chrono::steady_clock::time_point;

enum class SayiKuraliTuru : uint8_t { Sayi = 0, Setler = 1, Tenis = 2 };

// Plain points; sets to `set_sayisi` (the deciding set to `son_set_sayisi`) won by `fark`; or
// tennis. `kazanma_seti` is the number of sets that wins the match.
struct SayiKurali {
    SayiKuraliTuru tur = SayiKuraliTuru::Sayi;
    uint32_t set_sayisi = 0;
    uint32_t son_set_sayisi = 0;
    uint32_t fark = 0;
    uint32_t kazanma_seti = 0;
};

// One sport's fixed row; its index is the show's event kind.
struct SporAyari {
    std::optional<uint32_t> donem_dk;
    std::optional<uint32_t> uzatma_dk;
    std::string_view ad;
    std::string_view aciklama;
    std::span<const uint32_t> sayi_dugmeleri;
    std::string_view donem_sozcugu;
    SayiKurali kural;
    uint32_t normal_donem = 0;
    bool bireysel = false;
    uint8_t sira = 0;
};

inline constexpr uint8_t SPOR_SAYISI = 5;

// The row of a sport index 0..4.
const SporAyari& spor_ayari(uint8_t sira);

using Cift = std::array<uint32_t, 2>;  // home, away

// What one point can change; one undo step.
struct SkorDurumu {
    std::vector<Cift> biten_setler;
    Cift sayilar{};
    Cift oyunlar{};
    uint8_t kazanan = 2;
};

struct SkorMaci {
    inline static constexpr size_t AZAMI_GECMIS = 200;

    std::vector<Cift> biten_setler;
    Cift sayilar{};  // running score, points of the set, or points of the tennis game
    Cift oyunlar{};  // games of the tennis set
    uint8_t kazanan = 2;  // 0 home, 1 away, 2 none
    std::vector<SkorDurumu> gecmis;  // oldest first
    std::chrono::nanoseconds kalan{0};  // the countdown as of the last set, stop or period change
    std::optional<SkorAni> calisma_baslangici;
    const SporAyari* ayar = nullptr;
    uint32_t donem = 1;
    std::string ev_adi;
    std::string deplasman_adi;
    TakimRengi ev_rengi;
    TakimRengi deplasman_rengi;
    bool skorbord_gosteriliyor = true;
    bool skor_karti_gosteriliyor = false;

    void sayi_ekle(uint8_t taraf, uint32_t deger);
    void geri_al();
    std::chrono::nanoseconds kalan_sure(SkorAni simdi) const;
    void saati_baslat(SkorAni simdi);
    void saati_durdur(SkorAni simdi);
    void saati_guncelle(SkorAni simdi);
    void sonraki_donem();
    void sifirla();
    void ad_degistir(uint8_t taraf, std::string_view metin);
    void renk_degistir(uint8_t taraf, TakimRengi renk);
    void skorbord_goster(bool goster) { skorbord_gosteriliyor = goster; }
    void skor_karti_goster(bool goster) { skor_karti_gosteriliyor = goster; }

    // Sets won by each side: a finished pair counts for the larger number, an equal pair for none.
    Cift kazanilan_setler() const;
};

// A fresh match for one row: default names (translated), no colours, period 1, a full countdown.
SkorMaci skor_maci_yeni(const SporAyari& ayar);

// The match of a show's event kind with its saved names and colours; none for kinds above 4. The
// names replace the defaults, untouched, only when both are non-blank.
std::optional<SkorMaci> skor_maci_kur(uint8_t sira, const std::optional<std::pair<std::string, std::string>>& adlar,
                                      std::pair<TakimRengi, TakimRengi> renkler);

}  // namespace mac
