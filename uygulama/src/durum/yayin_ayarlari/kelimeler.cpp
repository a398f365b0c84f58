#include "uygulama/src/durum/yayin_ayarlari/kelimeler.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "ortak/metin.h"

namespace yayin_dosyasi {

namespace {

template <size_t N>
std::optional<uint8_t> sirada_bul(const std::array<std::string_view, N>& kelimeler, std::string_view k) {
    for (size_t i = 0; i < N; ++i)
        if (!kelimeler[i].empty() && kelimeler[i] == k) return static_cast<uint8_t>(i);
    return std::nullopt;
}

template <size_t N>
std::string_view sirada(const std::array<std::string_view, N>& kelimeler, size_t i) {
    return i < N ? kelimeler[i] : std::string_view{};
}

constexpr std::array<std::string_view, 7> ETKINLIKLER = {"basketbol",    "voleybol", "tenis",  "masa-tenisi",
                                                         "puan-tablosu", "macsiz",   "futbol"};
constexpr std::array<std::string_view, 5> KOSELER = {"sol-ust", "ust-orta", "sag-ust", "sol-alt", "sag-alt"};
constexpr std::array<std::string_view, 4> KUCUK_KOSELER = {"sol-ust", "sag-ust", "sol-alt", "sag-alt"};
constexpr std::array<std::string_view, 4> BICIMLER = {"serit", "kompakt", "yayin-bandi", "rozet"};
constexpr std::array<std::string_view, 9> TEMALAR = {"",      "classic", "gece", "gece-mavi", "gunduz",
                                                     "saha",  "bordo",   "mor",  "bej"};
constexpr std::array<std::string_view, 3> VERI = {"korvatek", "elle", "genel"};
constexpr std::array<std::string_view, 3> GECISLER = {"capraz", "silme", "kayma"};
constexpr std::array<std::string_view, 4> ZAYIF = {"kapali", "biraz", "yari", "cok"};
constexpr std::array<std::string_view, 4> ROLLER = {"GK", "DEF", "MID", "FW"};

bool kontrol_karakteri_mi(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string alan_metni(std::string_view ham) {
    // A byte that is not text (a file or device name can hold one) would make the reader refuse
    // the whole file: it is written as U+FFFD.
    const std::string onarilmis = metin::utf8_onar(ham);
    const std::string_view m = onarilmis;
    std::string s;
    s.reserve(m.size());
    bool bos = true;
    for (size_t i = 0; i < m.size();) {
        const metin::KodNoktasi k = metin::coz(m, i);
        if (kontrol_karakteri_mi(k.kod)) {
            s.push_back(' ');
        } else {
            s.append(m.substr(i, k.boy));
            if (!metin::beyaz_bosluk_mu(k.kod)) bos = false;
        }
        i += k.boy;
    }
    if (bos) return "-";
    if (s == "-") return "- ";
    return s;
}

std::string alan_metnini_oku(std::string_view alan) { return alan == "-" ? std::string() : std::string(alan); }

std::string_view etkinlik_kelimesi(EtkinlikTuru e) { return sirada(ETKINLIKLER, static_cast<size_t>(e)); }
std::optional<EtkinlikTuru> etkinlik_coz(std::string_view k) {
    if (auto i = sirada_bul(ETKINLIKLER, k)) return static_cast<EtkinlikTuru>(*i);
    return std::nullopt;
}

std::string_view kose_kelimesi(uint8_t kose) { return sirada(KOSELER, kose); }
std::optional<uint8_t> kose_coz(std::string_view k) { return sirada_bul(KOSELER, k); }
std::string_view kucuk_kose_kelimesi(uint8_t kose) { return sirada(KUCUK_KOSELER, kose); }
std::optional<uint8_t> kucuk_kose_coz(std::string_view k) { return sirada_bul(KUCUK_KOSELER, k); }

std::string_view skorbord_bicimi_kelimesi(uint8_t b) { return sirada(BICIMLER, b); }
uint8_t skorbord_bicimi_coz(std::string_view k) { return sirada_bul(BICIMLER, k).value_or(0); }
std::string_view tema_kelimesi(uint8_t t) { return sirada(TEMALAR, t); }
uint8_t tema_coz(std::string_view k) { return sirada_bul(TEMALAR, k).value_or(0); }
std::string_view veri_kaynagi_kelimesi(VeriKaynagi v) { return sirada(VERI, static_cast<size_t>(v)); }
std::optional<VeriKaynagi> veri_kaynagi_coz(std::string_view k) {
    if (auto i = sirada_bul(VERI, k)) return static_cast<VeriKaynagi>(*i);
    return std::nullopt;
}
std::string_view gecis_bicimi_kelimesi(uint8_t g) { return sirada(GECISLER, g); }
std::optional<uint8_t> gecis_bicimi_coz(std::string_view k) { return sirada_bul(GECISLER, k); }
std::string_view zayif_baglanti_kelimesi(uint8_t z) { return sirada(ZAYIF, z); }
std::optional<uint8_t> zayif_baglanti_coz(std::string_view k) { return sirada_bul(ZAYIF, k); }
std::optional<bool> dil_coz(std::string_view k) {
    if (k == "tr") return false;
    if (k == "en") return true;
    return std::nullopt;
}

std::string_view rol_kelimesi(uint8_t rol) { return rol < ROLLER.size() ? ROLLER[rol] : "-"; }
std::optional<uint8_t> rol_coz(std::string_view k) {
    if (k == "-") return uint8_t{255};
    return sirada_bul(ROLLER, k);
}

std::string_view donusum_kelimesi(bool ayna, bool dondur) {
    if (ayna && dondur) return "ayna-180";
    if (ayna) return "ayna";
    if (dondur) return "180";
    return "yok";
}

std::optional<int64_t> isaretli_oku(std::string_view s, int64_t en_az, int64_t en_fazla) {
    bool eksi = false;
    if (s.starts_with('+')) {
        s.remove_prefix(1);
    } else if (s.starts_with('-')) {
        eksi = true;
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    uint64_t v = 0;
    auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (hata != std::errc{} || son != s.data() + s.size()) return std::nullopt;
    if (eksi) {
        if (v > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
        const int64_t n = v == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(v);
        if (n < en_az) return std::nullopt;
        return n;
    }
    if (v > static_cast<uint64_t>(en_fazla)) return std::nullopt;
    return static_cast<int64_t>(v);
}

}  // namespace yayin_dosyasi
