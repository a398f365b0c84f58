// The picture settings and file names that the output strip's commands hand to the media line:
// the recording's picture, the main stream's and each destination's own picture with the
// weak-connection reduction, and the name of a new recording. Pure functions.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "cikis/turler.h"
#include "uygulama/src/canli/kalite.h"
#include "yayin/kayitlar.h"

// A bitrate reduced by the weak-connection level 0..3 (100, 75, 50, 30 %), never below an eighth.
uint32_t zayif_baglanti_bit_hizi(uint32_t bit_hizi, uint8_t seviye);

// The recording's picture: the preset's size at its recording bitrate, 30 frames/s.
cikis::GoruntuAyari kayit_goruntusu(Kalite kalite);

// The main stream's picture: the main quality's size at its stream bitrate, reduced.
GoruntuAyari ana_yayin_goruntusu(Kalite ana, uint8_t zayif);

// A destination's own picture: its own lower quality (at that quality's recording bitrate), or the
// vertical cut of its own lower quality or of the main one; none when it takes the main stream.
std::optional<GoruntuAyari> hedef_goruntusu(Kalite kendi, Kalite ana, bool dikey, uint8_t zayif);

// "Vavudevi 2025-03-02 09.05.07.mp4".
std::string kayit_dosya_adi(const std::tm& yerel);

// The path of a new recording in `klasor`: the name of the moment, or, when a file of that name is
// already there, the first free "Vavudevi … (2).mp4", "(3)", ...
std::filesystem::path yeni_kayit_yolu(const std::filesystem::path& klasor, const std::tm& yerel);
