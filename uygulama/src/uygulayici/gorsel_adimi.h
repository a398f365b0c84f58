// The frame's stored images and dropped files: on the first frame the brand images, the local
// crests and the media library named by the show are loaded and registered for the on-air
// pictures, and whatever no longer loads is forgotten with a notice; a file dropped on the window
// becomes a kept template, an image waiting for its use, or a media-library video copied by a
// worker while the window keeps drawing. Main thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ortak/sonuc.h"
#include "uygulama/src/grafik/sablon.h"

struct UygulamaDurumu;

namespace kare {

// Once per run (the flag is set first, so a failure is not tried again).
void ilk_gorselleri_yukle(UygulamaDurumu& d);

// Another show replaces this one (a saved set-up opened): the pictures this show named (brand
// images, local crests, library images) leave the registry, and the next frame loads the new
// show's as the first frame did. Call it while the state still holds the old show.
void gosteri_gorsellerini_birak(UygulamaDurumu& d);

// The first file dropped in this frame (the others are ignored).
void birakilan_dosyayi_isle(UygulamaDurumu& d, const std::string& yol);

// The running video import's result, once it came: the item is added (or its copy deleted), and
// the next dropped video, if any, starts with the counter this one left.
void video_aktarimini_yokla(UygulamaDurumu& d);

}  // namespace kare
