#include "uygulama/src/grafik/tasarim/sablon_yukleme.h"

#include <algorithm>
#include <system_error>

#include "ortak/dosya.h"
#include "ortak/metin.h"
#include "platform/harf.h"

// The text after the last dot; a name whose only dot is its first character has none.
bool sablon_dosyasi_mi(const std::string& ad) {
    const size_t nokta = ad.rfind('.');
    if (nokta == std::string::npos || nokta == 0 || ad == "..") return false;
    const std::string_view uzanti = std::string_view(ad).substr(nokta + 1);
    return uzanti == "vavudevitema" || uzanti == "vesktema";
}

std::optional<std::string> sablon_dosyasini_oku(const std::filesystem::path& yol) {
    auto metin = dosya::sinirli_oku(yol, grafik::kSablonDosyaSiniri);
    if (!metin || !metin::utf8_gecerli_mi(*metin)) return std::nullopt;
    return std::move(metin).deger();
}

std::pair<std::vector<grafik::Sablon>, uint64_t> sablonlari_yukle(const std::filesystem::path& klasor) {
    std::vector<grafik::Sablon> sablonlar;
    uint64_t disarida = 0;
    std::error_code e;
    std::filesystem::directory_iterator it(klasor, e);
    if (e) return {};
    for (; it != std::filesystem::directory_iterator(); it.increment(e)) {
        if (e) break;
        if (!sablon_dosyasi_mi(it->path().filename().string())) continue;
        const auto metin = sablon_dosyasini_oku(it->path());
        if (!metin) {
            ++disarida;
            continue;
        }
        auto sablon = grafik::Sablon::ayristir(*metin);
        if (!sablon) {
            ++disarida;
            continue;
        }
        sablonlar.push_back(std::move(sablon).deger());
    }
    std::stable_sort(sablonlar.begin(), sablonlar.end(), [](const grafik::Sablon& a, const grafik::Sablon& b) {
        return harf::kucuk_harf(a.sablon_adi) < harf::kucuk_harf(b.sablon_adi);
    });
    sablonlar.erase(std::unique(sablonlar.begin(), sablonlar.end(),
                                [](const grafik::Sablon& a, const grafik::Sablon& b) { return a.sablon_adi == b.sablon_adi; }),
                    sablonlar.end());
    if (sablonlar.size() > EN_FAZLA_SABLON) {
        disarida += sablonlar.size() - EN_FAZLA_SABLON;
        sablonlar.resize(EN_FAZLA_SABLON);
    }
    return {std::move(sablonlar), disarida};
}
