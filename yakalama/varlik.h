// The media library's files: images and videos kept in the "varliklar" folder of the data folder.
// Checks, stores, loads, copies, locates and deletes assets; a store or copy never destroys an
// asset that worked (it goes through a temporary file and a rename). Main thread (and the video
// import worker for the copy).
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ortak/sonuc.h"

namespace yakalama {

constexpr uint64_t kGorselSiniri = 8'388'608;      // 8 MiB
constexpr uint64_t kVideoSiniri = 4'294'967'296;   // 4 GiB
constexpr uint32_t kEnBuyukKenar = 16'384;         // a larger declared image is refused undecoded
constexpr uint64_t kEnBuyukPiksel = 64'000'000;

// An import's error; the text payload exists for variants 2 and 5.
struct MedyaEklemeHatasi {
    enum Tur : uint8_t {
        DesteklenmeyenTur = 0,
        GorselCokBuyuk = 1,
        Okunamadi = 2,
        GorselAcilamadi = 3,
        VideoCokBuyuk = 4,
        Kopyalanamadi = 5,
    };
    Tur tur;
    std::string metin;

    // The translated message (consumes the payload).
    std::string metne_cevir() &&;
};

std::string medya_hatasi_metni(const MedyaEklemeHatasi& h);

// 8-bit RGBA.
struct CozulmusGorsel {
    uint32_t genislik = 0, yukseklik = 0;
    std::vector<uint8_t> rgba;
};

// PNG, JPEG, WebP or BMP by content, scaled down by box averaging to fit N×N; none when it does not
// decode or declares more than `kenar_siniri` (at most 16,384) per side or 64 Mpx (checked before
// any pixel is decoded).
std::optional<CozulmusGorsel> gorsel_coz(std::string_view baytlar, uint32_t en_buyuk_kenar,
                                         uint32_t kenar_siniri = kEnBuyukKenar);

// The assets folder (data folder + "varliklar"); none without a data folder.
std::optional<std::filesystem::path> varlik_klasoru();

// Checks, decodes and stores an image as "<kok>.<type>" (the dropped bytes unchanged).
Sonuc<std::pair<CozulmusGorsel, std::string>, MedyaEklemeHatasi> gorseli_varliklara_kaydet(
    std::string_view kaynak_yol, std::string_view baytlar, std::string_view kok, uint32_t en_buyuk_kenar);

// A dropped image file's bytes, the size taken from its metadata first (above 8 MiB: variant 1,
// nothing read); a read failure gives variant 2; a path without an image extension gives variant 0,
// which decides over the other two.
Sonuc<std::string, MedyaEklemeHatasi> birakilan_gorseli_oku(const std::filesystem::path& yol);

std::optional<CozulmusGorsel> varlik_gorselini_yukle(std::string_view ad, uint32_t en_buyuk_kenar);

// The number of the next stored file of a kind ("<kok>-<n>"): the first above `sayac` that no asset
// of any extension bears. A saved set-up may name files the show no longer lists (the counter of an
// opened set-up or of a restart only knows its own list); they are passed over, never written over.
// At the top of the 32-bit range there is none: variant 5 with the system's overflow text.
Sonuc<uint32_t, MedyaEklemeHatasi> varlik_numarasi_sec(std::string_view kok, uint32_t sayac);

// The library's files: `varlik_numarasi_sec("medya", sayac)`.
Sonuc<uint32_t, MedyaEklemeHatasi> medya_numarasi_sec(uint32_t sayac);

// Copies a file into the assets folder under `ad` (temporary file, fsync, rename; the temporary is
// removed on failure and an existing asset stays as it was). A set `dur` flag ends the copy between
// two 1 MiB blocks the same way (the video import worker's owner has gone).
Sonuc<void, std::string> dosyayi_varliklara_kopyala(const std::filesystem::path& kaynak, std::string_view ad,
                                                    const std::atomic<bool>* dur = nullptr);

// The asset's path when the name is valid and it names an existing regular file (not a link).
std::optional<std::filesystem::path> varlik_yolu(std::string_view ad);

// Deletes the asset; a failure is ignored.
void varligi_sil(std::string_view ad);

}  // namespace yakalama
