// Every text the program hands to the translator has an English row, and no text is drawn by the
// interface kit without the translator. The texts come from a list the build makes by reading the
// sources (cmake/ceviri_metinleri.py); the scanner itself is checked on a fixture of the ways a
// text reaches the translator and of look-alikes that must not count.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ortak/ceviri.h"

namespace {

struct Bulunan {
    std::string tur;  // "ceviri": handed to the translator; "ham": drawn by the kit as it is
    std::string yer;  // file:line
    std::string metin;
};

std::string coz(std::string_view s) {
    std::string c;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            c += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            c += s[i];
        }
    }
    return c;
}

std::vector<Bulunan> listeyi_oku(const char* yol) {
    std::ifstream f(yol, std::ios::binary);
    std::vector<Bulunan> v;
    for (std::string l; std::getline(f, l);) {
        const size_t a = l.find('\t'), b = l.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        v.push_back({l.substr(0, a), l.substr(a + 1, b - a - 1), coz(std::string_view(l).substr(b + 1))});
    }
    return v;
}

// A text needs a translation when something besides placeholders, digits, icons and punctuation
// is left: an ASCII letter or a Turkish one.
bool harf_var(const std::string& m) {
    std::string s;
    for (size_t i = 0; i < m.size(); ++i) {
        if (m[i] == '{') {
            const size_t k = m.find('}', i);
            if (k == std::string::npos) break;
            i = k;
            continue;
        }
        s += m[i];
    }
    for (unsigned char c : s)
        if (std::isalpha(c)) return true;
    for (const char* h : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"})
        if (s.find(h) != std::string::npos) return true;
    return false;
}

bool turkce_harf_var(const std::string& m) {
    for (const char* h : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"})
        if (m.find(h) != std::string::npos) return true;
    return false;
}

std::map<std::string, std::string> ingilizce() {
    std::map<std::string, std::string> m;
    for (auto& [k, s] : ceviri::tablo_satirlari(ceviri::ingilizce_tablosu())) m.emplace(k, s);
    return m;
}

// Literals the interface draws untranslated on purpose (by the text's beginning), with the reason.
const std::map<std::string, std::string> kCevrilmeyenler = {
    {"Türkçe", "each language's name reads in its own language"},
    {"English", "each language's name reads in its own language"},
    {"{ \"ev\": {", "a sample of the outside system's data format: its keys are that format's own words"},
};

bool cevrilmeden_izinli(const std::string& m) {
    for (const auto& [bas, neden] : kCevrilmeyenler)
        if (m.starts_with(bas)) return true;
    return false;
}

// Texts handed to the translator that have no English row on purpose, with the reason: they read
// the same in both languages.
const std::map<std::string, std::string> kSatirsizlar = {
    {"{} sn", "the control strip's transition length reads \"0.1 sn\" in English too"},
    {"+ SRT", "the SRT input's switch names the protocol, the same in both languages"},
    {"\u2212 SRT", "the SRT input's switch names the protocol, the same in both languages"},
    {"+ Logo", "the template designer's logo button reads the same in English"},
    {"görüntü yapılandırması (SPS/PPS) okunamadı",
     "a capture text of the remote inputs' decoder, which stays Turkish in both languages"},
};

// English rows that keep Turkish letters on purpose, with the reason.
const std::map<std::string, std::string> kTurkceKalanlar = {
    {"DİL · LANGUAGE", "the language heading names itself in both languages"},
};

TEST(CeviriTarayicisi, OrnekteBulunmasiGerekenleriBulurBenzerleriAlmaz) {
    const auto v = listeyi_oku(VAVUDEVI_CEVIRI_ORNEGI);
    std::set<std::string> ceviri, ham;
    for (const auto& b : v) (b.tur == "ceviri" ? ceviri : ham).insert(b.metin);
    const std::set<std::string> beklenen = {
        "bulunur: üye",
        "bulunur: ikinci üye",
        "bulunur: dizi",
        "bulunur: dizi 2",
        "bulunur: tablo",
        "bulunur: tablo 2",
        "bulunur: dönüş",
        "bulunur: dönüş dalı",
        "bulunur: öbür dal",
        "bulunur: düz",
        "bulunur: bitişik",
        "bulunur: {ad} yer tutucu",
        "bulunur: ham \"tırnak\" \\n",
        "bulunur: ayraçlı )\" ham",
        "bulunur: \"kaçış\"\tsekme\nsatır \\ ters",
        "bulunur: AA sekizli",
        "bulunur: evet",
        "bulunur: hayır",
        "bulunur: yerel sarıcı",
        "bulunur: lambda",
        "bulunur: atanan",
        "bulunur: atanan 2",
        "bulunur: döngü",
        "bulunur: çevrilen başlık",
        "bulunur: tırnak harfinden sonra",
        "bulunur: basamak ayracından sonra",
        "bulunur: etiketteki",
        "bulunur: son virgüllü üye",
        "bulunur: ekleyen",
        "bulunur: kaldıran",
        "bulunur: açılı ayraçtan sonra",
        "bulunur: bağlamadaki",
        "bulunur: bağlamadaki 2",
        "bulunur: nitelikli dizi",
        "bulunur: nitelikli dizi 2",
        "bulunur: nitelikli sabit",
        "bulunur: başarısızlık",
    };
    EXPECT_EQ(ceviri, beklenen);
    EXPECT_EQ(ham, (std::set<std::string>{"ham: başlık", "ham: rozet", "ham: düğme", "ham: ipucu", "ham: kısayollu",
                                          "ham: seçilebilir", "ham: üye ipucu", "ham: etiket", "ham: yazılı"}));
}

TEST(CeviriKapsami, CevirmeneGidenHerMetninIngilizceSatiriVar) {
    const auto v = listeyi_oku(VAVUDEVI_CEVIRI_METINLERI);
    // The list holds the program's texts, not a fragment of them: a few that reach the
    // translator in different ways must be there.
    std::set<std::string> hepsi;
    for (const auto& b : v) hepsi.insert(b.metin);
    for (const char* m : {"Canlı", "Kaydı başlat", "SKOR KONSOLU", "Futbol maçı", "Yok say"})
        EXPECT_TRUE(hepsi.count(m)) << m;
    ASSERT_GT(v.size(), 1000u);

    const auto tablo = ingilizce();
    std::map<std::string, std::string> eksik, cevrilmeden;
    for (const auto& b : v) {
        if (!harf_var(b.metin)) continue;
        if (b.tur == "ceviri" && !tablo.count(b.metin) && !kSatirsizlar.count(b.metin)) eksik.emplace(b.metin, b.yer);
        if (b.tur == "ham" && !cevrilmeden_izinli(b.metin)) cevrilmeden.emplace(b.metin, b.yer);
    }
    std::ostringstream s;
    for (const auto& [m, yer] : eksik) s << "\n  " << yer << ": \"" << m << "\"";
    EXPECT_TRUE(eksik.empty()) << eksik.size() << " texts have no English row:" << s.str();
    std::ostringstream h;
    for (const auto& [m, yer] : cevrilmeden) h << "\n  " << yer << ": \"" << m << "\"";
    EXPECT_TRUE(cevrilmeden.empty()) << "drawn by the kit without the translator:" << h.str();
    // A row added later for one of them would change what the English interface shows.
    for (const auto& [m, neden] : kSatirsizlar) EXPECT_FALSE(tablo.count(m)) << m << ": " << neden;
}

TEST(CeviriKapsami, IngilizceSatirlardaTurkceHarfKalmaz) {
    ceviri::DIL = 1;
    for (const auto& [kaynak, soz] : ingilizce()) {
        if (kTurkceKalanlar.count(kaynak)) continue;
        // What the English interface shows: the row, then its Linux wording.
        EXPECT_FALSE(turkce_harf_var(std::string(ceviri::t(kaynak)))) << kaynak << " → " << soz;
    }
    for (const auto& [kaynak, neden] : kTurkceKalanlar) EXPECT_EQ(ceviri::t(kaynak), kaynak) << neden;
    ceviri::DIL = 0;
}

}  // namespace
