#include "yakalama/ekran.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>

#include "kare/donustur.h"
#include "yakalama/sistem/ekran_x11.h"

namespace ekran {
namespace {

bool bosluk_mu(uint32_t k) {
    return (k >= 0x09 && k <= 0x0D) || k == 0x20 || k == 0x85 || k == 0xA0 || k == 0x1680 ||
           (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F || k == 0x205F ||
           k == 0x3000;
}

// Decodes one UTF-8 scalar at `i` (an invalid byte counts as one character) and returns its length.
size_t karakter(std::string_view s, size_t i, uint32_t& k) {
    unsigned char c = s[i];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = 1;
    k = n == 1 ? c : c & (0x7F >> n);
    for (size_t j = 1; j < n; ++j) k = (k << 6) | (uint8_t(s[i + j]) & 0x3F);
    return n;
}

std::string_view kirp(std::string_view s) {
    while (!s.empty()) {
        uint32_t k;
        size_t n = karakter(s, 0, k);
        if (!bosluk_mu(k)) break;
        s.remove_prefix(n);
    }
    while (!s.empty()) {
        // Step back to the start of the last character.
        size_t bas = s.size() - 1;
        while (bas > 0 && (uint8_t(s[bas]) & 0xC0) == 0x80 && s.size() - bas < 4) --bas;
        uint32_t k;
        karakter(s, bas, k);
        if (!bosluk_mu(k)) break;
        s.remove_suffix(s.size() - bas);
    }
    return s;
}

int64_t simdi_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

void cikislari_sirala(std::vector<EkranCiktisi>& c) {
    auto birinci = std::find_if(c.begin(), c.end(), [](const EkranCiktisi& e) { return e.birincil; });
    if (birinci == c.end())
        birinci = std::find_if(c.begin(), c.end(), [](const EkranCiktisi& e) { return e.x == 0 && e.y == 0; });
    if (birinci != c.end()) std::rotate(c.begin(), birinci, birinci + 1);
}

std::string ekran_etiketi(size_t konum, const EkranCiktisi& c) {
    return "Ekran " + std::to_string(konum + 1) + " — " + std::to_string(c.genislik) + "×" +
           std::to_string(c.yukseklik) + (konum == 0 ? " (ana)" : "");
}

std::string pencere_etiketi(std::string_view program, std::string_view baslik) {
    program = kirp(program);
    baslik = kirp(baslik);
    std::string etiket(program);
    if (!baslik.empty() && baslik != program) {
        etiket += " — ";
        etiket += baslik;
    }
    size_t sayi = 0, kesim = std::string::npos;
    uint32_t k;
    for (size_t i = 0; i < etiket.size(); i += karakter(etiket, i, k)) {
        if (sayi == 59) kesim = i;
        ++sayi;
    }
    if (sayi > 60) etiket = etiket.substr(0, kesim) + "…";
    return etiket;
}

std::pair<uint64_t, uint64_t> hedef_boyut(double w, double h) {
    if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0)) return {1920, 1080};
    double s = std::min(1920.0 / w, 1080.0 / h);
    if (std::isnan(1080.0 / h)) s = 1920.0 / w;
    auto kenar = [](double v) -> uint64_t {
        v = std::floor(v);
        uint64_t u = !(v > 0) ? 0 : v >= 18446744073709551615.0 ? std::numeric_limits<uint64_t>::max() : uint64_t(v);
        u &= ~uint64_t(1);
        return u < 3 ? 2 : u;
    };
    return {kenar(w * s), kenar(h * s)};
}

void imleci_ciz(uint8_t* resim, size_t uzunluk, uint32_t genislik, uint32_t yukseklik, size_t adim,
                const ImlecSekli& s, int32_t x, int32_t y) {
    if (!resim || s.genislik == 0) return;
    const bool tek_renk = s.tur == 1;
    const uint64_t satirlar = tek_renk ? s.yukseklik / 2 : s.yukseklik;
    if (satirlar == 0) return;
    if (s.adim != 0 && s.yukseklik > s.baytlar.size() / s.adim) return;
    if (s.baytlar.size() < s.yukseklik * s.adim) return;
    if (adim != 0 && yukseklik > uzunluk / adim) return;
    if (uzunluk < uint64_t(yukseklik) * adim) return;
    const uint64_t gereken = tek_renk ? (s.genislik + 7) / 8 : s.genislik * 4;
    if (s.adim < gereken) return;
    if (s.tur != 1 && s.tur != 2 && s.tur != 4) return;

    for (uint64_t r = 0; r < satirlar; ++r) {
        int64_t py = int64_t(y) + int64_t(r);
        if (py < 0) continue;
        if (py >= int64_t(yukseklik)) break;
        uint8_t* satir = resim + uint64_t(py) * adim;
        for (uint64_t c = 0; c < s.genislik; ++c) {
            int64_t px = int64_t(x) + int64_t(c);
            if (px < 0) continue;
            if (px >= int64_t(genislik)) break;
            uint8_t* p = satir + uint64_t(px) * 4;
            if (tek_renk) {
                const uint8_t bit = uint8_t(0x80 >> (c % 8));
                bool a = s.baytlar[r * s.adim + c / 8] & bit;
                bool xr = s.baytlar[(r + satirlar) * s.adim + c / 8] & bit;
                for (int i = 0; i < 3; ++i) {
                    if (a && xr) p[i] = uint8_t(~p[i]);
                    else if (!a && xr) p[i] = 255;
                    else if (!a && !xr) p[i] = 0;
                }
            } else {
                const uint8_t* k = &s.baytlar[r * s.adim + c * 4];
                if (s.tur == 2) {
                    unsigned al = k[3];
                    for (int i = 0; i < 3; ++i) p[i] = uint8_t((k[i] * al + p[i] * (255 - al) + 127) / 255);
                } else {
                    for (int i = 0; i < 3; ++i) p[i] = k[3] ? uint8_t(p[i] ^ k[i]) : k[i];
                }
            }
        }
    }
}

void kare_ver(yakalama::KareYuvasi& yuva, const uint8_t* resim, size_t uzunluk, uint32_t genislik,
              uint32_t yukseklik, size_t adim, uint64_t cikis_genislik, uint64_t cikis_yuksekligi) {
    const uint64_t ow = std::min<uint64_t>(cikis_genislik, 1u << 15) & ~uint64_t(1);
    const uint64_t oh = std::min<uint64_t>(cikis_yuksekligi, 1u << 15) & ~uint64_t(1);
    if (!resim || genislik == 0 || yukseklik == 0 || ow == 0 || oh == 0) return;
    // The converter turns a short source into a black picture; a short grab is dropped instead.
    if (adim < uint64_t(genislik) * 4 || uzunluk < uint64_t(yukseklik - 1) * adim + uint64_t(genislik) * 4) return;
    auto nv12 = kare::donustur::bgra_nv12(resim, uzunluk, genislik, yukseklik, adim, uint32_t(ow), uint32_t(oh));
    if (nv12.size() != ow * oh * 3 / 2) return;
    if (auto k = yakalama::kare_yap(std::move(nv12), uint32_t(ow), uint32_t(oh))) yuva.kare_koy(std::move(k));
}

void tekrar_say(yakalama::KareYuvasi& yuva) {
    auto a = yuva.kareyi_al();
    if (!a.kirik && a.kare) yuva.tekrar_say();
}

Tempo::Tempo() : hedef_ns_(simdi_ns()) {}

void Tempo::dongu_sonu(yakalama::KareYuvasi& yuva, bool yeni_kare) {
    if (!yeni_kare) tekrar_say(yuva);
    hedef_ns_ += kDonemNs;
    const int64_t simdi = simdi_ns();
    if (simdi - hedef_ns_ > kDonemNs) hedef_ns_ = simdi + kDonemNs;
    if (hedef_ns_ > simdi) {
        timespec t{time_t(hedef_ns_ / 1'000'000'000), long(hedef_ns_ % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
        }
    }
}

std::optional<Kirpma> pencere_kirpmasi(uint32_t rw, uint32_t rh, uint32_t kenar, int64_t iw, int64_t ih) {
    if (rw <= kenar || rh <= kenar) return std::nullopt;
    uint64_t cw = std::min<uint64_t>(uint64_t(std::max<int64_t>(iw, 0)), rw - kenar) & ~uint64_t(1);
    uint64_t ch = std::min<uint64_t>(uint64_t(std::max<int64_t>(ih, 0)), rh - kenar) & ~uint64_t(1);
    if (cw == 0 || ch == 0) return std::nullopt;
    return Kirpma{kenar, kenar, uint32_t(cw), uint32_t(ch)};
}

EkranAkisi& EkranAkisi::operator=(EkranAkisi&& o) {
    if (this != &o) {
        durdur();
        dur_ = std::move(o.dur_);
        is_ = std::move(o.is_);
        genislik_ = o.genislik_;
        yukseklik_ = o.yukseklik_;
    }
    return *this;
}

EkranAkisi::~EkranAkisi() { durdur(); }

void EkranAkisi::durdur() {
    if (dur_) dur_->store(true);
    is_.katil();
}

Sonuc<EkranAkisi, std::string> ekrani_ac(EkranHedefi hedef, std::shared_ptr<yakalama::KareYuvasi> yuva) {
    auto [gonderici, alici] = kanal::sinirsiz<BaslangicMesaji>();
    auto dur = std::make_shared<std::atomic<bool>>(false);
    is_parcacigi::IsParcacigi is;
    try {
        is = is_parcacigi::baslat("ekran", [hedef, yuva, dur, g = std::move(gonderici)]() mutable {
            ekran_govdesi(hedef, std::move(yuva), std::move(dur), std::move(g));
        });
    } catch (const std::system_error& e) {
        return hata(e.code().message());
    }
    auto mesaj = alici.al(std::chrono::seconds(5));
    if (!mesaj) {
        dur->store(true);
        is_parcacigi::sonra_katil(std::move(is));
        return hata(std::string("ekran yakalaması 5 sn'de başlamadı"));
    }
    if (auto* metin = std::get_if<std::string>(&*mesaj)) {
        is.katil();
        return hata(std::move(*metin));
    }
    auto boyut = std::get<BaslangicBoyutu>(*mesaj);
    EkranAkisi a;
    a.dur_ = std::move(dur);
    a.is_ = std::move(is);
    a.genislik_ = boyut.genislik;
    a.yukseklik_ = boyut.yukseklik;
    return a;
}

void ekran_govdesi(EkranHedefi hedef, std::shared_ptr<yakalama::KareYuvasi> yuva,
                   std::shared_ptr<std::atomic<bool>> dur, kanal::Gonderici<BaslangicMesaji> gonderici) {
    if (hedef.tur == 1) pencereyi_yakala(hedef.deger, *yuva, *dur, gonderici);
    else ekrani_yakala(hedef.tur == 0 ? hedef.deger : 0, *yuva, *dur, gonderici);
}

void ekran_listesi_govdesi(kanal::Gonderici<EkranListesi> gonderici) {
    auto cikislar = cikislari_listele();
    if (!cikislar) {
        (void)gonderici.gonder(EkranListesiHatasi{std::move(cikislar).hata()});
        return;
    }
    std::vector<EkranSecenegi> liste;
    for (size_t i = 0; i < cikislar->size(); ++i)
        liste.push_back({EkranHedefi{0, uint32_t(i)}, ekran_etiketi(i, (*cikislar)[i])});
    pencereleri_listele(liste);
    (void)gonderici.gonder(std::move(liste));
}

}  // namespace ekran
