#include "uygulama/src/mac/kadro_metni.h"

#include <algorithm>
#include <array>
#include <variant>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "platform/harf.h"

namespace mac::kadro_metni {

namespace {

struct MevkiSozcukleri {
    Mevki mevki;
    std::array<std::string_view, 8> sozcukler;
};

constexpr MevkiSozcukleri MEVKILER[] = {
    {Mevki::Kaleci, {"kaleci", "k", "kl", "gk", "goalkeeper"}},
    {Mevki::Defans, {"defans", "d", "def", "df", "defender", "stoper", "bek"}},
    {Mevki::OrtaSaha, {"orta saha", "ortasaha", "os", "o", "mid", "mf", "midfielder", "orta"}},
    {Mevki::Forvet, {"forvet", "f", "fw", "forward", "santrfor", "kanat"}},
};

constexpr std::string_view ONEKLER[] = {"•", "-", "*", "–"};
constexpr std::string_view YEDEK_ISARETLERI[] = {"(y)", "(yedek)", "yedek", "(s)"};
constexpr std::string_view AYIRICILAR = "\t;|,";

bool isaret_oncesi_mi(char32_t c) { return c == '\t' || c == ' ' || c == ',' || c == ';' || c == '|'; }

std::optional<Mevki> sozcuk_bul(std::string_view kucuk) {
    for (const MevkiSozcukleri& m : MEVKILER)
        for (std::string_view s : m.sozcukler)
            if (!s.empty() && s == kucuk) return m.mevki;
    return std::nullopt;
}

// The code points of a text, as (code point, byte offset) pairs.
std::vector<std::pair<char32_t, size_t>> kod_noktalari(std::string_view s) {
    std::vector<std::pair<char32_t, size_t>> k;
    for (size_t i = 0; i < s.size();) {
        const metin::KodNoktasi n = metin::coz(s, i);
        k.emplace_back(n.kod, i);
        i += n.boy;
    }
    return k;
}

// Removes a bench mark from the end of the line; true when one was there. The Turkish lower case
// maps every code point to exactly one, so the mark's code points are the line's last ones,
// however they were typed.
bool yedek_isaretini_al(std::string_view& satir) {
    const std::string kucuk = harf::turkce_kucuk_harf(satir);
    const auto kucuk_kod = kod_noktalari(kucuk);
    const auto asil_kod = kod_noktalari(satir);
    for (std::string_view isaret : YEDEK_ISARETLERI) {
        if (!kucuk.ends_with(isaret)) continue;
        const size_t m = isaret.size();  // the marks are ASCII: bytes are code points
        if (kucuk_kod.size() > m && !isaret_oncesi_mi(kucuk_kod[kucuk_kod.size() - m - 1].first)) continue;
        satir = satir.substr(0, asil_kod.size() == m ? 0 : asil_kod[asil_kod.size() - m].second);
        while (!satir.empty() && isaret_oncesi_mi(static_cast<unsigned char>(satir.back()))) satir.remove_suffix(1);
        return true;
    }
    return false;
}

std::vector<std::string_view> alanlara_bol(std::string_view satir, bool& sozcuk_kipi) {
    const auto ayirici = std::find_if(AYIRICILAR.begin(), AYIRICILAR.end(),
                                      [&](char a) { return satir.find(a) != std::string_view::npos; });
    sozcuk_kipi = ayirici == AYIRICILAR.end();
    if (sozcuk_kipi) return metin::kelimeler(satir);
    std::vector<std::string_view> alanlar;
    for (size_t bas = 0;;) {
        const size_t son = satir.find(*ayirici, bas);
        const std::string_view parca = metin::kirp(satir.substr(bas, son == std::string_view::npos ? son : son - bas));
        if (!parca.empty()) alanlar.push_back(parca);
        if (son == std::string_view::npos) break;
        bas = son + 1;
    }
    return alanlar;
}

std::optional<uint32_t> forma_no_al(std::string_view alan) {
    while (alan.starts_with('#')) alan.remove_prefix(1);
    while (!alan.empty() && (alan.back() == '.' || alan.back() == ')' || alan.back() == '-')) alan.remove_suffix(1);
    if (alan.empty() || alan.size() > 3) return std::nullopt;
    uint32_t n = 0;
    for (char c : alan) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + uint32_t(c - '0');
    }
    return n;
}

bool yalniz_rakam_ve_bosluk(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const metin::KodNoktasi k = metin::coz(s, i);
        if (!(k.kod >= '0' && k.kod <= '9') && !metin::beyaz_bosluk_mu(k.kod)) return false;
        i += k.boy;
    }
    return true;
}

// One line: the player, or the message of its error.
std::variant<KadroSatiri, const char*> satir_coz(std::string_view satir) {
    for (std::string_view onek : ONEKLER)
        if (satir.starts_with(onek)) satir = metin::kirp(satir.substr(onek.size()));

    KadroSatiri oyuncu;
    oyuncu.yedek = yedek_isaretini_al(satir);

    bool sozcuk_kipi = false;
    std::vector<std::string_view> alanlar = alanlara_bol(satir, sozcuk_kipi);
    if (alanlar.empty()) return "boş satır";

    if ((oyuncu.forma_no = forma_no_al(alanlar.front()))) {
        alanlar.erase(alanlar.begin());
        if (!alanlar.empty() && (alanlar.front() == "-" || alanlar.front() == "–")) alanlar.erase(alanlar.begin());
    }

    const size_t n = alanlar.size();
    if (sozcuk_kipi && n >= 3) {
        const std::string iki = std::string(alanlar[n - 2]) + " " + std::string(alanlar[n - 1]);
        if ((oyuncu.mevki = mevki_coz(iki))) alanlar.resize(n - 2);
    }
    if (!oyuncu.mevki && n >= 2)
        if ((oyuncu.mevki = mevki_coz(alanlar.back()))) alanlar.pop_back();

    std::string ad;
    for (std::string_view a : alanlar) {
        if (!ad.empty()) ad += ' ';
        ad += a;
    }
    ad = std::string(metin::kirp(ad));
    if (ad.empty()) return "ad yok";
    if (metin::kod_noktasi_sayisi(ad) > 40) return "ad çok uzun";
    if (yalniz_rakam_ve_bosluk(ad)) return "ad yok";
    oyuncu.ad = std::move(ad);
    return oyuncu;
}

}  // namespace

std::optional<Mevki> mevki_coz(std::string_view girdi) {
    std::string_view s = metin::kirp(girdi);
    while (s.ends_with('.')) s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    if (auto m = sozcuk_bul(harf::turkce_kucuk_harf(s))) return m;
    // Typed in capitals with the plain I (KALECI, MID), the Turkish form has a dotless ı.
    return sozcuk_bul(harf::kucuk_harf(s));
}

Cozum coz(std::string_view girdi, size_t kalan_yer) {
    Cozum c;
    size_t no = 0;
    for (size_t bas = 0; bas <= girdi.size();) {
        size_t son = girdi.find('\n', bas);
        if (son == std::string_view::npos) son = girdi.size();
        std::string_view satir = girdi.substr(bas, son - bas);
        bas = son + 1;
        ++no;
        if (satir.ends_with('\r')) satir.remove_suffix(1);
        satir = metin::kirp(satir);
        if (satir.empty()) continue;
        auto sonuc = satir_coz(satir);
        if (auto* hata = std::get_if<const char*>(&sonuc)) {
            c.hatalar.push_back({no, std::string(ceviri::t(*hata))});
        } else if (c.oyuncular.size() >= kalan_yer) {
            c.hatalar.push_back({no, std::string(ceviri::t("kadro dolu"))});
        } else {
            c.oyuncular.push_back(std::move(std::get<KadroSatiri>(sonuc)));
        }
    }
    return c;
}

}  // namespace mac::kadro_metni
