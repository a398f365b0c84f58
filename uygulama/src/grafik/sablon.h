// Graphics templates: the operator's overlay of at most 24 texts, boxes and logos placed in
// thousandths of the programme picture, the rules every element and name obeys, and the reader of
// the template file. Plain values, copied whole (a copy shares nothing); main thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ortak/sonuc.h"

namespace grafik {

struct SablonHatasi {
    enum Kod : uint8_t { AdYok = 0, GecersizAd = 1, CokFazlaSablon = 2, CokFazlaOge = 3, Okunamadi = 4, AdZatenVar = 5 };
    Kod kod;

    // The operator's text of the code, translated.
    static std::string_view metin(Kod kod);
    std::string_view metin() const { return metin(kod); }
    bool operator==(const SablonHatasi&) const = default;
};

// Where a text element's words come from: its own fixed text, or one of nine live values.
struct MetinKaynagi {
    enum Tur : uint8_t {
        Sabit,
        EvAdi,
        DeplasmanAdi,
        EvSkoru,
        DeplasmanSkoru,
        DakikaYazisi,
        DevreYazisi,
        AltbantAdi,
        AltbantUnvani,
        DuyuruYazisi,
    };
    Tur tur = Sabit;
    std::string sabit;  // the fixed text (cleaned); empty for a live value

    // One file word: a live key ("ev-ad" …) or "sabit:" and the text; nothing for any other word.
    static std::optional<MetinKaynagi> coz(std::string_view kelime);
    // The file word `coz` reads back.
    std::string kelime() const;
    bool operator==(const MetinKaynagi&) const = default;
};

enum class Hiza : uint8_t { Sol = 0, Orta = 1, Sag = 2 };

// "sol", "orta" or "sag"; nothing for any other word.
std::optional<Hiza> hiza_coz(std::string_view kelime);
std::string_view hiza_kelimesi(Hiza hiza);

namespace oge_turu {
struct Metin {
    MetinKaynagi kaynak;
    bool operator==(const Metin&) const = default;
};
struct Kutu {
    uint16_t yuvarlama = 0;  // corner rounding, thousandths of half the shorter side, 0..1000
    bool operator==(const Kutu&) const = default;
};
struct Logo {
    bool operator==(const Logo&) const = default;
};
}  // namespace oge_turu

using OgeTuru = std::variant<oge_turu::Metin, oge_turu::Kutu, oge_turu::Logo>;

struct SablonOgesi {
    OgeTuru oge_turu = oge_turu::Kutu{};
    // Text elements only: size in thousandths of the picture's height (15..200) and alignment.
    uint16_t yazi_boyutu = 40;
    Hiza yazi_hizasi = Hiza::Sol;
    // Box in thousandths of the picture: x, w of its width, y, h of its height.
    uint16_t x = 0, y = 0, w = 100, h = 100;
    std::array<uint8_t, 4> oge_rengi{255, 255, 255, 255};  // R, G, B, straight alpha

    // Sizes to 10..1000, the box pulled inside the picture, a text's size to 15..200 and its
    // fixed text cleaned.
    void sinirla();
    bool operator==(const SablonOgesi&) const = default;
};

inline constexpr size_t kSablonOgeSiniri = 24;
// A template file is at most this long: 24 elements of a few short lines each fit many times over.
inline constexpr uint64_t kSablonDosyaSiniri = 1 << 20;

struct Sablon {
    std::string sablon_adi;
    std::vector<SablonOgesi> ogeler;  // drawing order: the last lies in front
    bool yerlesik_skorbordu_gizle = false;

    // Normalises and appends the element; its index, or `CokFazlaOge` (nothing added) when the
    // template is full.
    Sonuc<size_t, SablonHatasi> oge_ekle(SablonOgesi oge);

    // The text of a template file. Any deviation from the format refuses the whole text with
    // `Okunamadi`; an accepted file comes back normalised.
    static Sonuc<Sablon, SablonHatasi> ayristir(std::string_view metin);

    // Writes the template's file "<name>.vavudevitema" into `klasor` (created when missing) in
    // one atomic step, then removes its older "<name>.vesktema". A name the rules refuse is
    // refused before any path is made of it. The error is the text shown to the operator.
    static Sonuc<void, std::string> yaz(const std::filesystem::path& klasor, const Sablon& sablon);

    // The text `yaz` writes.
    std::string metin() const;

    bool operator==(const Sablon&) const = default;
};

// The trimmed name, or `AdYok` / `GecersizAd` (over 40 characters, a leading dot, "/", "\", ":"
// or a control character).
Sonuc<std::string, SablonHatasi> sablon_adini_dogrula(std::string_view ad);

// A fixed text without control characters, cut to its first 80 characters.
std::string sablon_metnini_temizle(std::string_view metin);

}  // namespace grafik
