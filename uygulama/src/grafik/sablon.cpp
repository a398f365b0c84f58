#include "uygulama/src/grafik/sablon.h"

#include <algorithm>
#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/metin.h"

namespace grafik {

namespace {

constexpr size_t kAdSiniri = 40, kSabitMetinSiniri = 80;
constexpr std::string_view kSabitOnEki = "sabit:";
constexpr std::string_view kUzanti = ".vavudevitema", kEskiUzanti = ".vesktema";

constexpr std::pair<std::string_view, MetinKaynagi::Tur> kCanliAnahtarlar[] = {
    {"ev-ad", MetinKaynagi::EvAdi},
    {"dep-ad", MetinKaynagi::DeplasmanAdi},
    {"ev-skor", MetinKaynagi::EvSkoru},
    {"dep-skor", MetinKaynagi::DeplasmanSkoru},
    {"dakika", MetinKaynagi::DakikaYazisi},
    {"devre", MetinKaynagi::DevreYazisi},
    {"altbant-ad", MetinKaynagi::AltbantAdi},
    {"altbant-unvan", MetinKaynagi::AltbantUnvani},
    {"duyuru", MetinKaynagi::DuyuruYazisi},
};

constexpr bool denetim_karakteri_mi(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

std::vector<std::string_view> bol(std::string_view s, char ayrac) {
    std::vector<std::string_view> parcalar;
    for (;;) {
        const size_t i = s.find(ayrac);
        parcalar.push_back(s.substr(0, i));
        if (i == std::string_view::npos) return parcalar;
        s.remove_prefix(i + 1);
    }
}

// A file number: an optional single "+", then one or more ASCII digits (leading zeros allowed),
// nothing else, at most `tavan`. Values are kept below 2^16 while reading, so no length overflows.
std::optional<uint16_t> sayi_oku(std::string_view s, uint16_t tavan) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    uint32_t d = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        d = d * 10 + uint32_t(c - '0');
        if (d > 0xFFFF) return std::nullopt;
    }
    if (d > tavan) return std::nullopt;
    return uint16_t(d);
}

std::optional<std::array<uint8_t, 4>> renk_oku(std::string_view s) {
    const auto p = bol(s, ',');
    if (p.size() != 4) return std::nullopt;
    std::array<uint8_t, 4> r{};
    for (size_t i = 0; i < 4; ++i) {
        auto d = sayi_oku(p[i], 255);
        if (!d) return std::nullopt;
        r[i] = uint8_t(*d);
    }
    return r;
}

// One element line, split at its TABs; nothing when it breaks a rule.
std::optional<SablonOgesi> oge_oku(const std::vector<std::string_view>& a) {
    if (a.size() < 7 || a[0] != "oge") return std::nullopt;
    SablonOgesi o;
    uint16_t* kutu[] = {&o.x, &o.y, &o.w, &o.h};
    for (size_t i = 0; i < 4; ++i) {
        auto d = sayi_oku(a[1 + i], 1000);
        if (!d) return std::nullopt;
        *kutu[i] = *d;
    }
    auto renk = renk_oku(a[5]);
    if (!renk) return std::nullopt;
    o.oge_rengi = *renk;
    const std::string_view tur = a[6];
    if (tur == "logo") {
        if (a.size() != 7) return std::nullopt;
        o.oge_turu = oge_turu::Logo{};
    } else if (tur == "kutu") {
        if (a.size() != 8) return std::nullopt;
        auto y = sayi_oku(a[7], 1000);
        if (!y) return std::nullopt;
        o.oge_turu = oge_turu::Kutu{*y};
    } else if (tur == "metin") {
        if (a.size() != 10) return std::nullopt;
        auto boyut = sayi_oku(a[7], 1000);
        auto hiza = hiza_coz(a[8]);
        auto kaynak = MetinKaynagi::coz(a[9]);
        if (!boyut || !hiza || !kaynak) return std::nullopt;
        o.yazi_boyutu = *boyut;
        o.yazi_hizasi = *hiza;
        o.oge_turu = oge_turu::Metin{std::move(*kaynak)};
    } else {
        return std::nullopt;
    }
    return o;
}

}  // namespace

std::string_view SablonHatasi::metin(Kod kod) {
    switch (kod) {
        case AdYok: return ceviri::t("Şablona bir ad ver.");
        case GecersizAd: return ceviri::t("Adda / \\ : kullanılamaz, en çok 40 harf olabilir ve noktayla başlayamaz.");
        case CokFazlaSablon: return ceviri::t("En çok 20 şablon saklanır — önce birini sil.");
        case CokFazlaOge: return ceviri::t("Bir şablonda en çok 24 öğe olabilir.");
        case Okunamadi: return ceviri::t("Bu şablon dosyası okunamadı (bozuk ya da başka bir sürümden).");
        case AdZatenVar: return ceviri::t("Bu adla bir şablon zaten var.");
    }
    return {};
}

std::optional<MetinKaynagi> MetinKaynagi::coz(std::string_view kelime) {
    if (kelime.starts_with(kSabitOnEki))
        return MetinKaynagi{Sabit, sablon_metnini_temizle(kelime.substr(kSabitOnEki.size()))};
    for (const auto& [anahtar, tur] : kCanliAnahtarlar)
        if (kelime == anahtar) return MetinKaynagi{tur, {}};
    return std::nullopt;
}

std::string_view hiza_kelimesi(Hiza h) {
    switch (h) {
        case Hiza::Sol: return "sol";
        case Hiza::Orta: return "orta";
        case Hiza::Sag: return "sag";
    }
    return "sol";
}

std::string MetinKaynagi::kelime() const {
    if (tur == Sabit) return std::string(kSabitOnEki) + sabit;
    for (const auto& [anahtar, t] : kCanliAnahtarlar)
        if (t == tur) return std::string(anahtar);
    return std::string(kSabitOnEki);
}

std::optional<Hiza> hiza_coz(std::string_view kelime) {
    if (kelime == "sol") return Hiza::Sol;
    if (kelime == "orta") return Hiza::Orta;
    if (kelime == "sag") return Hiza::Sag;
    return std::nullopt;
}

Sonuc<std::string, SablonHatasi> sablon_adini_dogrula(std::string_view ad) {
    // Trim white space by whole characters at both ends.
    size_t bas = 0;
    while (bas < ad.size()) {
        const auto k = metin::coz(ad, bas);
        if (!metin::beyaz_bosluk_mu(k.kod)) break;
        bas += k.boy;
    }
    size_t son = bas, i = bas;
    while (i < ad.size()) {
        const auto k = metin::coz(ad, i);
        i += k.boy;
        if (!metin::beyaz_bosluk_mu(k.kod)) son = i;
    }
    const std::string_view kirpik = ad.substr(bas, son - bas);
    if (kirpik.empty()) return hata(SablonHatasi{SablonHatasi::AdYok});
    if (metin::kod_noktasi_sayisi(kirpik) > kAdSiniri || kirpik.front() == '.')
        return hata(SablonHatasi{SablonHatasi::GecersizAd});
    for (size_t j = 0; j < kirpik.size();) {
        const auto k = metin::coz(kirpik, j);
        j += k.boy;
        if (k.kod == '/' || k.kod == '\\' || k.kod == ':' || denetim_karakteri_mi(k.kod))
            return hata(SablonHatasi{SablonHatasi::GecersizAd});
    }
    return std::string(kirpik);
}

std::string sablon_metnini_temizle(std::string_view metin) {
    std::string temiz;
    size_t sayi = 0;
    for (size_t i = 0; i < metin.size() && sayi < kSabitMetinSiniri;) {
        const auto k = metin::coz(metin, i);
        if (!denetim_karakteri_mi(k.kod)) {
            temiz.append(metin.substr(i, k.boy));
            ++sayi;
        }
        i += k.boy;
    }
    return temiz;
}

void SablonOgesi::sinirla() {
    w = std::clamp<uint16_t>(w, 10, 1000);
    h = std::clamp<uint16_t>(h, 10, 1000);
    x = std::min<uint16_t>(x, uint16_t(1000 - w));
    y = std::min<uint16_t>(y, uint16_t(1000 - h));
    if (auto* m = std::get_if<oge_turu::Metin>(&oge_turu)) {
        yazi_boyutu = std::clamp<uint16_t>(yazi_boyutu, 15, 200);
        m->kaynak.sabit = sablon_metnini_temizle(m->kaynak.sabit);
    }
}

Sonuc<size_t, SablonHatasi> Sablon::oge_ekle(SablonOgesi oge) {
    if (ogeler.size() >= kSablonOgeSiniri) return hata(SablonHatasi{SablonHatasi::CokFazlaOge});
    oge.sinirla();
    ogeler.push_back(std::move(oge));
    return ogeler.size() - 1;
}

Sonuc<Sablon, SablonHatasi> Sablon::ayristir(std::string_view metin) {
    const auto okunamadi = [] { return hata(SablonHatasi{SablonHatasi::Okunamadi}); };
    // The file is UTF-8 text: names and fixed texts are counted and cleaned by characters.
    if (metin.empty() || !metin::utf8_gecerli_mi(metin)) return okunamadi();
    auto satirlar = bol(metin, '\n');
    // A CR is part of the line end only before an LF; the last line has none.
    for (size_t i = 0; i + 1 < satirlar.size(); ++i)
        if (satirlar[i].ends_with('\r')) satirlar[i].remove_suffix(1);

    const auto baslik = bol(satirlar[0], '\t');
    if (baslik.size() != 4 || (baslik[0] != "vavudevitema" && baslik[0] != "vesktema") || baslik[1] != "1" ||
        (baslik[3] != "0" && baslik[3] != "1"))
        return okunamadi();
    auto ad = sablon_adini_dogrula(baslik[2]);
    if (!ad) return okunamadi();
    Sablon s;
    s.sablon_adi = std::move(*ad);
    s.yerlesik_skorbordu_gizle = baslik[3] == "1";

    for (size_t i = 1; i < satirlar.size(); ++i) {
        if (satirlar[i].empty()) continue;
        auto oge = oge_oku(bol(satirlar[i], '\t'));
        if (!oge || !s.oge_ekle(std::move(*oge))) return okunamadi();
    }
    return s;
}

std::string Sablon::metin() const {
    std::string m = "vavudevitema\t1\t" + sablon_adi + (yerlesik_skorbordu_gizle ? "\t1\n" : "\t0\n");
    for (const SablonOgesi& o : ogeler) {
        m += "oge";
        for (uint16_t d : {o.x, o.y, o.w, o.h}) m += "\t" + std::to_string(d);
        m += '\t';
        for (size_t i = 0; i < 4; ++i) m += (i ? "," : "") + std::to_string(o.oge_rengi[i]);
        if (const auto* k = std::get_if<oge_turu::Kutu>(&o.oge_turu)) {
            m += "\tkutu\t" + std::to_string(k->yuvarlama);
        } else if (const auto* t = std::get_if<oge_turu::Metin>(&o.oge_turu)) {
            m += "\tmetin\t" + std::to_string(o.yazi_boyutu) + "\t";
            m += hiza_kelimesi(o.yazi_hizasi);
            m += "\t" + t->kaynak.kelime();
        } else {
            m += "\tlogo";
        }
        m += '\n';
    }
    return m;
}

Sonuc<void, std::string> Sablon::yaz(const std::filesystem::path& klasor, const Sablon& sablon) {
    // The name becomes a file name: one the rules refuse ("..", "a/b", ...) never reaches a path.
    auto ad = sablon_adini_dogrula(sablon.sablon_adi);
    if (!ad) return hata(std::string(ad.hata().metin()));
    if (*ad != sablon.sablon_adi) return hata(std::string(SablonHatasi::metin(SablonHatasi::GecersizAd)));
    std::error_code h;
    std::filesystem::create_directories(klasor, h);
    if (h) return hata(h.message());
    auto yazildi = dosya::atomik_yaz(klasor / (sablon.sablon_adi + std::string(kUzanti)), sablon.metin());
    if (!yazildi) return yazildi;
    std::filesystem::remove(klasor / (sablon.sablon_adi + std::string(kEskiUzanti)), h);
    return {};
}

}  // namespace grafik
