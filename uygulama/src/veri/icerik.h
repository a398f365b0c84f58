// The operator's on-air content (lower thirds, ticker, holding screen, media library) and the brand
// settings (logo, own scoreboard, frame overlay, colours, corners, theme). Both live in the
// application state from start-up on, are edited by the request applier, read by the on-air
// graphics and saved through the show settings document. Plain values; main thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "uygulama/src/veri/alt_bant.h"
#include "yakalama/varlik_adi.h"

// The on-air state's lower third is the same record.
using grafik::AltBant;

enum class MedyaEklemeHatasi : uint8_t { BosAd, KutuphaneDolu };

struct YayinIcerigi {
    static constexpr size_t EN_FAZLA_ALT_BANT = 12;
    static constexpr size_t EN_FAZLA_MEDYA = 24;
    static constexpr size_t AD_SINIRI = 48;
    static constexpr size_t METIN_SINIRI = 90;
    static constexpr uint32_t EN_FAZLA_BEKLEME_DK = 120;

    std::optional<uint64_t> yayindaki_alt_bant;  // index into `alt_bantlar`
    std::vector<AltBant> alt_bantlar;
    std::string duyuru;         // the ticker text
    std::string bekleme_metni;  // the holding screen's text
    std::vector<yakalama::MedyaOgesi> medya;
    uint32_t yayindaki_medya = 0;     // 0 none, 1 an image of the library shown full screen
    uint32_t yayindaki_medya_id = 0;
    std::optional<std::chrono::steady_clock::time_point> bekleme_baslangici;  // none while off
    uint32_t bekleme_dk = 0;    // the holding screen's countdown
    uint32_t son_medya_id = 0;  // highest id handed out
    bool duyuru_yayinda = false;

    // The new item's id; the name is cleaned and cut to 48 characters. The id is the counter + 1, or
    // `dosya_numarasi` when the stored file's number lies above that (the numbers between belong to
    // files of other set-ups), so that the counter only grows. With no id left above the counter the
    // library can take no item (`KutuphaneDolu`) rather than wrap to 0.
    Sonuc<uint32_t, MedyaEklemeHatasi> medya_ekle(std::string_view ad, std::string_view dosya,
                                                  uint32_t dosya_numarasi = 0);
    // Drops an empty or surplus lower third without a word.
    void alt_bant_ekle(std::string_view ad, std::string_view unvan);
    // An unknown id changes nothing; the removed item leaves the air with it.
    void medya_sil(uint32_t id);

    bool operator==(const YayinIcerigi&) const = default;
};

using RgbRenk = std::array<uint8_t, 3>;

// The own scoreboard image's values: dark text, the horizontal text positions (clock, home name,
// home score, away score, away name; 0 left edge .. 100 right edge) and the size (60..250).
struct OzelSkorbord {
    bool koyu_yazi = false;
    std::array<uint8_t, 5> konumlar{};
    uint8_t boyut = 0;

    bool operator==(const OzelSkorbord&) const = default;
};

// Corners of the scoreboard and the logo: 0 top left, 1 top centre, 2 top right, 3 bottom left,
// 4 bottom right.
struct MarkaAyarlari {
    std::optional<std::string> logo;           // asset name
    std::optional<std::string> ozel_skorbord;  // asset name
    OzelSkorbord ozel_skorbord_degerleri;
    std::optional<std::string> cerceve;        // asset name
    bool logo_yayinda = false;
    bool cerceve_yayinda = false;
    bool ozel_renk = false;
    RgbRenk panel_rengi{};
    RgbRenk vurgu_rengi{};
    uint8_t skorbord_bicimi = 0;
    uint8_t skorbord_kosesi = 0;
    uint8_t logo_kosesi = 2;
    uint8_t tema = 0;

    bool operator==(const MarkaAyarlari&) const = default;
};
