#include "ortak/gunluk.h"
#include "ortak/gunluk_sinamasi.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "ortak/klasor.h"
#include "ortak/metin.h"

namespace fs = std::filesystem;

namespace gunluk {
namespace {

constexpr int64_t kDonusSiniri = 2 * 1024 * 1024;
constexpr std::string_view kGizli = "•••";
constexpr std::string_view kSeviyeler[] = {"BİLGİ", "UYARI", "HATA "};

// Serialises folder making, rotation and append within the process; an flock on the folder does
// the same across processes, so a second instance cannot rotate away a backup half-way.
std::mutex g_kilit;

// The path handed to the crash hooks: two buffers, the one published is never written again until
// the other has been published, so a reader in a signal handler never sees a half-written path.
char g_yollar[2][4096];
std::atomic<const char*> g_yayinlanan{nullptr};

void yolu_yayinla(const fs::path& dosya) {
    const std::string& s = dosya.native();
    const char* simdiki = g_yayinlanan.load(std::memory_order_acquire);
    if (simdiki && s == simdiki) return;
    if (s.size() >= sizeof g_yollar[0]) return;
    char* bos = simdiki == g_yollar[0] ? g_yollar[1] : g_yollar[0];
    std::memcpy(bos, s.c_str(), s.size() + 1);
    g_yayinlanan.store(bos, std::memory_order_release);
}

bool sonlandirici_mi(char32_t c) {
    return metin::beyaz_bosluk_mu(c) || c == U'"' || c == U'\'' || c == U')' || c == 0xBB;
}

// ASCII letters compared without case; everything else exactly.
bool harf_esit(char a, char b) {
    auto kucuk = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return kucuk(a) == kucuk(b);
}

size_t ara(std::string_view s, size_t bas, std::string_view aranan) {
    if (aranan.size() > s.size()) return std::string_view::npos;
    for (size_t i = bas; i + aranan.size() <= s.size(); ++i) {
        size_t k = 0;
        while (k < aranan.size() && harf_esit(s[i + k], aranan[k])) ++k;
        if (k == aranan.size()) return i;
    }
    return std::string_view::npos;
}

// End of a run of characters that stops at a terminator (and at "&" when asked).
size_t deger_sonu(std::string_view s, size_t i, bool ve_isareti) {
    while (i < s.size()) {
        metin::KodNoktasi k = metin::coz(s, i);
        if (sonlandirici_mi(k.kod) || (ve_isareti && k.kod == U'&')) break;
        i += k.boy;
    }
    return i;
}

// scheme://user:password@host -> scheme://user:•••@host, for every scheme.
std::string parolalari_gizle(std::string_view s) {
    std::string out;
    size_t i = 0;
    for (;;) {
        size_t p = s.find("://", i);
        if (p == std::string_view::npos) break;
        size_t bas = p + 3;
        size_t son = deger_sonu(s, bas, false);
        std::string_view yetki = s.substr(bas, son - bas);
        yetki = yetki.substr(0, yetki.find('/'));
        size_t at = yetki.rfind('@');
        size_t iki_nokta = at == std::string_view::npos ? at : yetki.substr(0, at).find(':');
        if (iki_nokta != std::string_view::npos && iki_nokta + 1 < at) {
            out.append(s.substr(i, bas + iki_nokta + 1 - i));
            out.append(kGizli);
            i = bas + at;
        } else {
            out.append(s.substr(i, bas - i));
            i = bas;
        }
    }
    out.append(s.substr(i));
    return out;
}

// rtmp(s)://host/app/key... -> rtmp(s)://host/app/•••, the scheme in any letter case.
std::string adresleri_gizle(std::string_view s) {
    std::string out;
    size_t i = 0;
    for (;;) {
        size_t a = ara(s, i, "rtmp://");
        size_t b = ara(s, i, "rtmps://");
        size_t p = std::min(a, b);
        if (p == std::string_view::npos) break;
        size_t bas = p + (p == a ? 7 : 8);
        out.append(s.substr(i, bas - i));
        size_t son = deger_sonu(s, bas, false);
        std::string_view adres = s.substr(bas, son - bas);
        size_t b1 = adres.find('/');
        size_t b2 = b1 == std::string_view::npos ? b1 : adres.find('/', b1 + 1);
        if (b2 != std::string_view::npos && b2 + 1 < adres.size()) {
            out.append(adres.substr(0, b2 + 1));
            out.append(kGizli);
        } else {
            out.append(adres);
        }
        i = son;
    }
    out.append(s.substr(i));
    return out;
}

std::string sorgu_degerini_gizle(std::string_view s, std::string_view anahtar) {
    std::string out;
    size_t i = 0;
    for (;;) {
        size_t p = ara(s, i, anahtar);
        if (p == std::string_view::npos) break;
        size_t bas = p + anahtar.size();
        out.append(s.substr(i, bas - i));
        size_t son = deger_sonu(s, bas, true);
        if (son > bas) out.append(kGizli);
        i = son;
    }
    out.append(s.substr(i));
    return out;
}

std::string zaman_damgasi(int64_t saniye) {
    char b[64];
    if (auto z = yerel_zaman(saniye)) {
        std::snprintf(b, sizeof b, "%04u-%02u-%02u %02u:%02u:%02u", z->yil, z->ay, z->gun, z->saat, z->dakika,
                      z->saniye);
    } else {
        std::snprintf(b, sizeof b, "@%lld", static_cast<long long>(saniye));
    }
    return b;
}

bool klasoru_kur(const fs::path& k) {
    struct stat st{};
    if (::stat(k.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (k.has_parent_path() && k.parent_path() != k && !klasoru_kur(k.parent_path())) return false;
    return ::mkdir(k.c_str(), 0700) == 0 || errno == EEXIST;
}

bool hepsini_yaz(int fd, std::string_view veri) {
    while (!veri.empty()) {
        ssize_t n = ::write(fd, veri.data(), veri.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        veri.remove_prefix(size_t(n));
    }
    return true;
}

}  // namespace

std::optional<fs::path> klasor() {
    auto taban = klasorler::yerel_veri_tabani();
    if (!taban) return std::nullopt;
    return klasorler::urun_klasoru_sec(*taban, klasorler::URUN_ADI, klasorler::ESKI_URUN_ADI) / "Logs";
}

std::optional<YerelZaman> yerel_zaman(int64_t saniye) {
    // The range is that of a 64-bit count of 100 ns since 1601, as the log has always used.
    int64_t dosya_zamani;
    if (__builtin_add_overflow(saniye, int64_t{11'644'473'600}, &dosya_zamani) ||
        __builtin_mul_overflow(dosya_zamani, int64_t{10'000'000}, &dosya_zamani) || dosya_zamani < 0)
        return std::nullopt;
    time_t t = static_cast<time_t>(saniye);
    struct tm yt{};
    if (!::localtime_r(&t, &yt)) return std::nullopt;
    const int64_t yil = int64_t(yt.tm_year) + 1900;
    if (yil < 1601 || yil > 30827) return std::nullopt;
    return YerelZaman{uint32_t(yil), uint32_t(yt.tm_mon + 1), uint32_t(yt.tm_mday),
                      uint32_t(yt.tm_hour), uint32_t(yt.tm_min), uint32_t(std::min(yt.tm_sec, 59))};
}

std::string maskele(std::string_view mesaj) {
    std::string s;
    s.reserve(mesaj.size());
    for (char c : mesaj) {
        if (c == '\n' || c == '\r')
            s += " | ";
        else
            s += c;
    }
    s = parolalari_gizle(s);
    s = adresleri_gizle(s);
    for (std::string_view anahtar :
         {"passphrase=", "streamid=", "key=", "token=", "secret=", "auth=", "password="})
        s = sorgu_degerini_gizle(s, anahtar);
    return s;
}

const char* dosya_yolu() { return g_yayinlanan.load(std::memory_order_acquire); }

void hazirla() {
    if (auto k = klasor()) {
        std::lock_guard kilit(g_kilit);
        yolu_yayinla(*k / "vavudevi.log");
    }
}

namespace {

// Appends one line to the log in `k`.
void satiri_ekle(const fs::path& k, GunlukSeviyesi seviye, std::string_view kaynak, std::string_view mesaj) {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    const int64_t saniye = ts.tv_sec > 0 ? int64_t(ts.tv_sec) : 0;

    std::string satir = zaman_damgasi(saniye);
    satir += ' ';
    satir += kSeviyeler[std::min<size_t>(size_t(seviye), 2)];
    satir += ' ';
    satir += kaynak;
    satir += ": ";
    satir += maskele(mesaj);
    satir += '\n';

    const fs::path dosya = k / "vavudevi.log";
    std::lock_guard kilit(g_kilit);
    if (!klasoru_kur(k)) return;
    yolu_yayinla(dosya);
    int kfd = ::open(k.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kfd < 0) return;
    while (::flock(kfd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st{};
    bool devam = true;
    if (::stat(dosya.c_str(), &st) == 0 && int64_t(st.st_size) + int64_t(satir.size()) > kDonusSiniri) {
        const fs::path eski = k / "vavudevi.1.log";
        devam = ::rename(dosya.c_str(), eski.c_str()) == 0;
    }
    if (devam) {
        int fd = ::open(dosya.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            hepsini_yaz(fd, satir);
            ::close(fd);
        }
    }
    ::close(kfd);  // releases the flock
}

int64_t sistem_saati_ns() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::atomic<int64_t (*)()> g_saat{&sistem_saati_ns};

// One writing place's pace within its current span.
struct Kaynak {
    int64_t bas = 0;           // start of the span
    uint32_t yazilan = 0;      // lines written in it
    uint64_t sayilan = 0;      // lines counted, not written
    int64_t ilk = 0, son = 0;  // when the first and last counted line came
    GunlukSeviyesi seviye = GunlukSeviyesi::Bilgi;  // the highest level counted
    std::string ad;
};

// The line that stands for the lines a source left out.
struct Ozet {
    GunlukSeviyesi seviye;
    std::string ad;
    std::string mesaj;
};

struct Hiz {
    std::mutex kilit;
    std::string klasor;  // the counts belong to the file they would have gone to
    std::unordered_map<std::string, Kaynak> kaynaklar;
    size_t bekleyen = 0;  // sources with counted lines
};

Hiz& hiz() {
    static auto* h = new Hiz;
    return *h;
}

// Closes a span with counted lines: its line, then a fresh span from `simdi`.
Ozet ozetle(Kaynak& k, int64_t simdi) {
    char sure[32];
    std::snprintf(sure, sizeof sure, "%.1f", double(k.son - k.ilk) / 1e9);
    Ozet o{k.seviye, k.ad,
           std::to_string(k.sayilan) + " satır daha yazılmadı: aynı yerden " + sure + " sn içinde geldi, " +
               std::to_string(kKaynakSuresiNs / 1'000'000'000) + " sn'de " + std::to_string(kKaynakSatirSiniri) +
               " satırdan çoğu yalnız sayılır"};
    k.bas = simdi;
    k.yazilan = 0;
    k.sayilan = 0;
    k.seviye = GunlukSeviyesi::Bilgi;
    return o;
}

// Whether this line is written, and the lines of sources whose span is over with lines counted.
bool hizi_tut(const fs::path& klasor, const Yer& yer, GunlukSeviyesi seviye,
              std::string_view ad, std::vector<Ozet>& ozetler) {
    const int64_t simdi = g_saat.load()();
    auto& h = hiz();
    std::lock_guard kilit(h.kilit);
    if (h.klasor != klasor.native()) {
        h.klasor = klasor.native();
        h.kaynaklar.clear();
        h.bekleyen = 0;
    }
    std::string anahtar = yer.dosya;
    anahtar += ':';
    anahtar += std::to_string(yer.satir);
    auto [it, yeni] = h.kaynaklar.try_emplace(std::move(anahtar));
    Kaynak& k = it->second;
    if (yeni || simdi - k.bas >= kKaynakSuresiNs) {
        if (k.sayilan > 0) {
            ozetler.push_back(ozetle(k, simdi));
            --h.bekleyen;
        }
        k.bas = simdi;
        k.yazilan = 0;
    }
    // A source that went quiet after its flood still has its count written, by the next line of
    // any source.
    if (h.bekleyen > 0)
        for (auto& [_, d] : h.kaynaklar)
            if (&d != &k && d.sayilan > 0 && simdi - d.bas >= kKaynakSuresiNs) {
                ozetler.push_back(ozetle(d, simdi));
                --h.bekleyen;
            }
    if (k.yazilan < kKaynakSatirSiniri) {
        ++k.yazilan;
        return true;
    }
    if (k.sayilan++ == 0) {
        ++h.bekleyen;
        k.ilk = simdi;
        k.ad = ad;
    }
    k.son = simdi;
    k.seviye = std::max(k.seviye, seviye);
    return false;
}

}  // namespace

void sinama_saati_koy(int64_t (*saat)()) { g_saat.store(saat ? saat : &sistem_saati_ns); }

void bekleyenleri_yaz() {
    try {
        std::vector<Ozet> ozetler;
        fs::path k;
        {
            auto& h = hiz();
            std::lock_guard kilit(h.kilit);
            if (h.bekleyen == 0) return;
            const int64_t simdi = g_saat.load()();
            k = h.klasor;
            for (auto& [_, kaynak] : h.kaynaklar)
                if (kaynak.sayilan > 0) ozetler.push_back(ozetle(kaynak, simdi));
            h.bekleyen = 0;
        }
        for (const auto& o : ozetler) satiri_ekle(k, o.seviye, o.ad, o.mesaj);
    } catch (...) {
        // As for a line: the counts are lost, the caller goes on.
    }
}

void yaz(GunlukSeviyesi seviye, std::string_view kaynak, std::string_view mesaj, Yer yer) {
    try {
        auto k = klasor();
        if (!k) return;
        std::vector<Ozet> ozetler;
        const bool yazilsin = hizi_tut(*k, yer, seviye, kaynak, ozetler);
        for (const auto& o : ozetler) satiri_ekle(*k, o.seviye, o.ad, o.mesaj);
        if (yazilsin) satiri_ekle(*k, seviye, kaynak, mesaj);
    } catch (...) {
        // Out of memory while building the line: the line is lost, the caller goes on.
    }
}

}  // namespace gunluk
