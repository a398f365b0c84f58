#include "uygulama/src/grafik/tasarim/sablon_deposu.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "ortak/ceviri.h"
#include "platform/dosya_yoneticisi.h"
#include "uygulama/src/grafik/tasarim/sablon_yukleme.h"

namespace grafik {

namespace {

namespace fs = std::filesystem;

void basarisiz(SablonMesaji& m, std::string_view sebep) {
    m.emplace(uint8_t(0), ceviri::t_doldur("Olmadı — {m}", {{"m", sebep}}));
}

std::optional<size_t> ada_gore(const std::vector<Sablon>& liste, std::string_view ad) {
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const Sablon& s) { return s.sablon_adi == ad; });
    return it == liste.end() ? std::nullopt : std::optional<size_t>(size_t(it - liste.begin()));
}

// Removes one file; a missing file is no failure. Anything else (a folder in its place, no right
// to remove it) is, so that a template reported deleted never comes back at the next start.
std::optional<std::string> kaldir(const fs::path& yol) {
    std::error_code h;
    fs::remove(yol, h);
    if (h && h != std::errc::no_such_file_or_directory) return h.message();
    return std::nullopt;
}

// Every template file of the folder, whatever its file name, whose header names `ad`.
std::vector<fs::path> ayni_adli_dosyalar(const fs::path& klasor, std::string_view ad) {
    std::vector<fs::path> bulunan;
    std::error_code e;
    fs::directory_iterator it(klasor, e);
    if (e) return bulunan;
    for (; it != fs::directory_iterator(); it.increment(e)) {
        if (e) break;
        if (!sablon_dosyasi_mi(it->path().filename().string())) continue;
        const auto metin = sablon_dosyasini_oku(it->path());
        if (!metin) continue;
        const auto s = Sablon::ayristir(*metin);
        if (s && s->sablon_adi == ad) bulunan.push_back(it->path());
    }
    return bulunan;
}

void yeni(SablonDeposu& d, const fs::path& klasor, std::string_view istenen) {
    auto ad = sablon_adini_dogrula(istenen);
    if (!ad) return basarisiz(d.mesaj, ad.hata().metin());
    if (d.liste.size() >= EN_FAZLA_SABLON) return basarisiz(d.mesaj, SablonHatasi::metin(SablonHatasi::CokFazlaSablon));
    if (ada_gore(d.liste, *ad)) return basarisiz(d.mesaj, SablonHatasi::metin(SablonHatasi::AdZatenVar));
    Sablon s;
    s.sablon_adi = *ad;
    if (auto y = Sablon::yaz(klasor, s); !y) return basarisiz(d.mesaj, y.hata());
    d.liste.push_back(std::move(s));
    d.tasarim.secili_sablon = d.liste.size() - 1;
    d.tasarim.secili_oge.reset();
    d.tasarim.yeni_sablon_adi.clear();
    d.mesaj.emplace(uint8_t(1), ceviri::t_doldur("“{ad}” oluşturuldu — öğe ekleyip tuvalde yerleştir.", {{"ad", *ad}}));
}

void sil(SablonDeposu& d, const fs::path& klasor, uint64_t sira) {
    if (sira >= d.liste.size()) return;
    const std::string ad = d.liste[sira].sablon_adi;
    if (auto dogru = sablon_adini_dogrula(ad); !dogru) return basarisiz(d.mesaj, dogru.hata().metin());
    std::vector<fs::path> dosyalar{klasor / (ad + ".vesktema"), klasor / (ad + ".vavudevitema")};
    for (auto& p : ayni_adli_dosyalar(klasor, ad))
        if (std::find(dosyalar.begin(), dosyalar.end(), p) == dosyalar.end()) dosyalar.push_back(std::move(p));
    for (const auto& p : dosyalar)
        if (const auto hata = kaldir(p)) return basarisiz(d.mesaj, *hata);
    d.liste.erase(d.liste.begin() + std::ptrdiff_t(sira));
    if (d.yayindaki) {
        if (*d.yayindaki == sira)
            d.yayindaki.reset();
        else if (*d.yayindaki > sira)
            --*d.yayindaki;
    }
    d.tasarim.secili_sablon.reset();
    d.tasarim.secili_oge.reset();
    d.tasarim.silme_onayi.reset();
    d.mesaj.emplace(uint8_t(1), ceviri::t_doldur("“{ad}” silindi.", {{"ad", ad}}));
}

void kaydet(SablonDeposu& d, const fs::path& klasor, const Sablon& s, uint64_t sira) {
    if (sira >= d.liste.size() || d.liste[sira].sablon_adi != s.sablon_adi) return;
    if (auto y = Sablon::yaz(klasor, s); !y) return basarisiz(d.mesaj, y.hata());
    d.liste[sira] = s;
}

}  // namespace

void sablon_istegini_uygula(SablonDeposu d, const SablonIstegi& istek, const std::optional<fs::path>& klasor) {
    if (!klasor) return;
    std::visit(
        [&](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, sablon_istegi::YeniSablon>) {
                yeni(d, *klasor, r.ad);
            } else if constexpr (std::is_same_v<T, sablon_istegi::SablonuSil>) {
                sil(d, *klasor, r.sira);
            } else if constexpr (std::is_same_v<T, sablon_istegi::YayinDurumu>) {
                if (r.yayinda && r.sira < d.liste.size())
                    d.yayindaki = size_t(r.sira);
                else
                    d.yayindaki.reset();
            } else if constexpr (std::is_same_v<T, sablon_istegi::SablonuKaydet>) {
                kaydet(d, *klasor, r.sablon, r.sira);
            } else if constexpr (std::is_same_v<T, sablon_istegi::KlasoruGoster>) {
                std::error_code h;
                fs::create_directories(*klasor, h);
                (void)dosya_yoneticisi::klasoru_ac(*klasor);
            }
        },
        istek);
}

void sablon_dosyasini_ice_al(SablonDeposu d, const fs::path& dosya, const std::optional<fs::path>& klasor) {
    auto hata = [&](std::string_view sebep) {
        d.mesaj.emplace(uint8_t(0), ceviri::t_doldur("Şablon içe alınamadı — {e}", {{"e", sebep}}));
    };
    const auto metin = sablon_dosyasini_oku(dosya);
    if (!metin) return hata(ceviri::t("şablon dosyası okunamadı"));
    if (!klasor) return hata(ceviri::t("ev dizini okunamadı"));
    auto s = Sablon::ayristir(*metin);
    if (!s) return hata(s.hata().metin());
    const auto ayni = ada_gore(d.liste, s->sablon_adi);
    if (!ayni && d.liste.size() >= EN_FAZLA_SABLON) return hata(SablonHatasi::metin(SablonHatasi::CokFazlaSablon));
    if (auto y = Sablon::yaz(*klasor, *s); !y) return hata(y.hata());
    size_t sira;
    if (ayni) {
        sira = *ayni;
        d.liste[sira] = std::move(s).deger();
    } else {
        d.liste.push_back(std::move(s).deger());
        sira = d.liste.size() - 1;
    }
    d.tasarim.secili_sablon = sira;
    d.tasarim.secili_oge.reset();
    d.mesaj.emplace(uint8_t(1), ceviri::t_doldur("“{ad}” şablonu içe alındı.", {{"ad", d.liste[sira].sablon_adi}}));
}

}  // namespace grafik
