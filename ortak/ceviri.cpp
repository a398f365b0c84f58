#include "ortak/ceviri.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace ceviri {
namespace ic {
extern const unsigned char INGILIZCE_TABLOSU[];
extern const size_t INGILIZCE_TABLOSU_BOYU;
extern const unsigned char LINUX_TABLOSU[];
extern const size_t LINUX_TABLOSU_BOYU;
}  // namespace ic

namespace {

using Harita = std::unordered_map<std::string_view, std::string_view>;

// Texts that unescaping changed live here for the life of the process; unchanged ones point into
// the compiled-in table text.
std::deque<std::string> g_metinler;

// Turkish: source -> Linux wording. English: source -> the final text (the English translation with
// its Linux wording applied, or the Linux wording of a source the English table lacks), so that a
// lookup is one hash-map search in either language.
Harita g_linux;
Harita g_ingilizce;
std::once_flag g_linux_kuruldu;
std::once_flag g_ingilizce_kuruldu;

std::string coz(std::string_view s) {
    std::string a;
    a.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            a += '\n';
            ++i;
        } else {
            a += s[i];
        }
    }
    std::string b;
    b.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == '\\' && i + 1 < a.size() && a[i + 1] == 't') {
            b += '\t';
            ++i;
        } else {
            b += a[i];
        }
    }
    return b;
}

// The unescaped text, borrowed from the table when unescaping changes nothing.
std::string_view kalici(std::string_view ham) {
    if (ham.find('\\') == std::string_view::npos) return ham;
    std::string c = coz(ham);
    if (c == ham) return ham;
    return g_metinler.emplace_back(std::move(c));
}

// Walks a table without copying: (source, translation) as raw table text.
bool sonraki_ham(std::string_view& imlec, std::string_view& kaynak, std::string_view& ceviri) {
    while (!imlec.empty()) {
        size_t son = imlec.find('\n');
        std::string_view satir = imlec.substr(0, son);
        imlec.remove_prefix(son == std::string_view::npos ? imlec.size() : son + 1);
        if (!satir.empty() && satir.back() == '\r') satir.remove_suffix(1);
        if (satir.empty() || satir.front() == '#') continue;
        size_t sekme = satir.find('\t');
        if (sekme == std::string_view::npos) continue;
        kaynak = satir.substr(0, sekme);
        ceviri = satir.substr(sekme + 1);
        return true;
    }
    return false;
}

size_t satir_sayisi(std::string_view tablo) {
    size_t n = 0;
    std::string_view k, c;
    while (sonraki_ham(tablo, k, c)) ++n;
    return n;
}

}  // namespace

std::string_view ingilizce_tablosu() {
    return {reinterpret_cast<const char*>(ic::INGILIZCE_TABLOSU), ic::INGILIZCE_TABLOSU_BOYU};
}
std::string_view linux_tablosu() { return {reinterpret_cast<const char*>(ic::LINUX_TABLOSU), ic::LINUX_TABLOSU_BOYU}; }

std::optional<CeviriCifti> sonraki_cift(std::string_view& imlec) {
    std::string_view k, c;
    if (!sonraki_ham(imlec, k, c)) return std::nullopt;
    return CeviriCifti{coz(k), coz(c)};
}

std::vector<CeviriCifti> tablo_satirlari(std::string_view tablo) {
    std::vector<CeviriCifti> satirlar;
    while (auto c = sonraki_cift(tablo)) satirlar.push_back(std::move(*c));
    return satirlar;
}

void linux_tablosunu_kur() {
    std::call_once(g_linux_kuruldu, [] {
        std::string_view tablo = linux_tablosu();
        g_linux.reserve(satir_sayisi(tablo));
        std::string_view k, c;
        while (sonraki_ham(tablo, k, c)) g_linux.insert_or_assign(kalici(k), kalici(c));
    });
}

void ingilizce_tablosunu_kur() {
    std::call_once(g_ingilizce_kuruldu, [] {
        linux_tablosunu_kur();
        std::string_view tablo = ingilizce_tablosu();
        g_ingilizce.reserve(satir_sayisi(tablo) + g_linux.size());
        std::string_view k, c;
        while (sonraki_ham(tablo, k, c)) {
            std::string_view ceviri = kalici(c);
            auto w = g_linux.find(ceviri);
            g_ingilizce.insert_or_assign(kalici(k), w == g_linux.end() ? ceviri : w->second);
        }
        for (const auto& [kaynak, soz] : g_linux) g_ingilizce.try_emplace(kaynak, soz);
    });
}

std::string_view t(std::string_view kaynak) {
    const Harita* h;
    if (DIL.load(std::memory_order_relaxed) == 1) {
        ingilizce_tablosunu_kur();
        h = &g_ingilizce;
    } else {
        linux_tablosunu_kur();
        h = &g_linux;
    }
    auto it = h->find(kaynak);
    return it == h->end() ? kaynak : it->second;
}

std::string doldur(std::string_view m, std::span<const CeviriArgumani> argumanlar) {
    std::string sonuc;
    sonuc.reserve(m.size() + 16);
    size_t sira = 0;  // positional cursor
    for (size_t i = 0; i < m.size();) {
        const char c = m[i];
        if (c == '{' && i + 1 < m.size() && m[i + 1] == '{') {
            sonuc += '{';
            i += 2;
        } else if (c == '}' && i + 1 < m.size() && m[i + 1] == '}') {
            sonuc += '}';
            i += 2;
        } else if (c == '{') {
            size_t son = m.find('}', i + 1);
            std::string_view ad = m.substr(i + 1, son == std::string_view::npos ? son : son - i - 1);
            i = son == std::string_view::npos ? m.size() : son + 1;
            if (ad.empty()) {
                while (sira < argumanlar.size() && !argumanlar[sira].ad.empty()) ++sira;
                if (sira < argumanlar.size()) sonuc += argumanlar[sira++].deger;
            } else {
                for (const auto& a : argumanlar)
                    if (a.ad == ad) {
                        sonuc += a.deger;
                        break;
                    }
            }
        } else {
            sonuc += c;
            ++i;
        }
    }
    return sonuc;
}

std::string t_doldur(std::string_view kaynak, std::span<const CeviriArgumani> argumanlar) {
    return doldur(t(kaynak), argumanlar);
}

std::string t_doldur(std::string_view kaynak, std::initializer_list<CeviriArgumani> argumanlar) {
    return doldur(t(kaynak), std::span<const CeviriArgumani>(argumanlar.begin(), argumanlar.size()));
}

}  // namespace ceviri
