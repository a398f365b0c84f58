#include "uygulama/src/uygulayici/cikis_ayarlari.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

namespace {

constexpr uint32_t kKareHizi = 30;

GoruntuAyari goruntu(PikselBoyutu b, uint32_t bit_hizi) { return {b.genislik, b.yukseklik, kKareHizi, bit_hizi}; }

}  // namespace

uint32_t zayif_baglanti_bit_hizi(uint32_t b, uint8_t seviye) {
    static constexpr std::array<uint64_t, 4> kYuzde{100, 75, 50, 30};
    const uint64_t yuzde = kYuzde[std::min<uint8_t>(seviye, 3)];
    const auto azaltilmis = static_cast<uint32_t>(uint64_t{b} * yuzde / 100);
    return std::max(azaltilmis, b / 8);
}

cikis::GoruntuAyari kayit_goruntusu(Kalite k) {
    const PikselBoyutu b = kalite_boyutu(k);
    return {b.genislik, b.yukseklik, kKareHizi, kalite_kayit_bit_hizi(k)};
}

GoruntuAyari ana_yayin_goruntusu(Kalite ana, uint8_t zayif) {
    return goruntu(kalite_boyutu(ana), zayif_baglanti_bit_hizi(kalite_yayin_bit_hizi(ana), zayif));
}

std::optional<GoruntuAyari> hedef_goruntusu(Kalite kendi, Kalite ana, bool dikey, uint8_t zayif) {
    if (kendi != Kalite::Yok && kendi < ana) {
        const PikselBoyutu b = dikey ? dikey_boyut(kendi) : kalite_boyutu(kendi);
        return goruntu(b, zayif_baglanti_bit_hizi(kalite_kayit_bit_hizi(kendi), zayif));
    }
    if (dikey) return goruntu(dikey_boyut(ana), zayif_baglanti_bit_hizi(kalite_yayin_bit_hizi(ana), zayif));
    return std::nullopt;
}

std::string kayit_dosya_adi(const std::tm& t) {
    char ad[64];
    std::snprintf(ad, sizeof ad, "Vavudevi %04d-%02d-%02d %02d.%02d.%02d.mp4", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return ad;
}

std::filesystem::path yeni_kayit_yolu(const std::filesystem::path& klasor, const std::tm& yerel) {
    const std::string ad = kayit_dosya_adi(yerel);
    std::filesystem::path yol = klasor / ad;
    const std::string govde = ad.substr(0, ad.size() - 4);
    std::error_code e;
    for (unsigned n = 2; std::filesystem::exists(std::filesystem::symlink_status(yol, e)) && n < 10'000; ++n)
        yol = klasor / (govde + " (" + std::to_string(n) + ").mp4");
    return yol;
}
