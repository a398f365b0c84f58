#include "uygulama/src/canli/bellek_bekcisi.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "cikis/sistem/kart.h"
#include "ortak/saat.h"

namespace {

constexpr double kPencere = 1800;      // seconds of history kept
constexpr double kEnAzAralik = 1710;   // history needed before the growth is judged
constexpr size_t kEnAzOrnek = 10;
constexpr double kEsik = 1.5;          // MiB per minute

std::string ondalik(double x, int basamak) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", basamak, x);
    return b;
}

}  // namespace

std::optional<double> buyume_hizi(const std::vector<std::pair<double, double>>& ornekler) {
    if (ornekler.empty()) return std::nullopt;
    double tt = 0, mm = 0;
    for (auto [t, m] : ornekler) tt += t, mm += m;
    tt /= double(ornekler.size());
    mm /= double(ornekler.size());
    double pay = 0, payda = 0;
    for (auto [t, m] : ornekler) {
        pay += (t - tt) * (m - mm);
        payda += (t - tt) * (t - tt);
    }
    if (!(payda > 0)) return std::nullopt;
    return pay / payda * 60;
}

void bellek_bekcisi_govdesi(const cikis::sistem::kart::KartTercihi& kart, bool otomatik, const BellekBekcisiOrtami& o) {
    std::deque<std::pair<double, double>> pencere;
    bool uyarildi = false;
    const double baslangic = o.saniye();
    for (uint64_t c = 1; o.bekle(60); ++c) {
        std::optional<double> m = o.ozel_bellek_mib();
        if (!m) continue;
        if (c % 30 == 0)
            o.gunluge(GunlukSeviyesi::Bilgi, "bellek " + ondalik(*m, 0) + " MB · " + std::to_string(c) + " dk");
        double t = o.saniye() - baslangic;
        pencere.emplace_back(t, *m);
        while (pencere.back().first - pencere.front().first > kPencere) pencere.pop_front();
        if (uyarildi || pencere.size() < kEnAzOrnek || pencere.back().first - pencere.front().first < kEnAzAralik)
            continue;

        std::vector<std::pair<double, double>> liste(pencere.begin(), pencere.end());
        size_t k = liste.size() / 2;
        auto ilk = buyume_hizi({liste.begin(), liste.begin() + k});
        if (!ilk || *ilk < kEsik) continue;
        auto ikinci = buyume_hizi({liste.begin() + k, liste.end()});
        if (!ikinci || *ikinci < kEsik) continue;
        auto r = buyume_hizi(liste);
        if (!r || *r < kEsik) continue;

        uyarildi = true;
        o.gunluge(GunlukSeviyesi::Uyari, "bellek son 30 dk'da dakikada " + ondalik(*r, 1) + " MB artıyor (" +
                                              ondalik(*m, 0) + " MB) · kart " + kart.ad);
        bool baska = false;
        if (otomatik && o.kart_onbellegi) {
            auto s = o.kart_isaretle(*o.kart_onbellegi, kart);
            if (!s) {
                o.gunluge(GunlukSeviyesi::Uyari, "bellek büyümesi karta işlenemedi: " + s.hata());
            } else if (*s) {
                o.gunluge(GunlukSeviyesi::Bilgi, "sonraki açılışta başka ekran kartı seçilecek");
                baska = true;
            }
        }
        KART_DEGISECEK.store(baska, std::memory_order_relaxed);
        double onda = std::round(*r * 10);
        uint32_t hiz = onda >= 4294967295.0 ? 4294967295u : onda < 1 ? 1u : uint32_t(onda);
        BELLEK_BUYUME_HIZI.store(hiz, std::memory_order_relaxed);
    }
}

std::optional<double> ozel_bellek_mib() {
    std::ifstream f("/proc/self/statm");
    uint64_t boyut, yerlesik, paylasilan;
    if (!(f >> boyut >> yerlesik >> paylasilan) || paylasilan > yerlesik) return std::nullopt;
    long sayfa = sysconf(_SC_PAGESIZE);
    if (sayfa <= 0) return std::nullopt;
    return double((yerlesik - paylasilan) * uint64_t(sayfa)) / 1048576.0;
}

BellekBekcisi::~BellekBekcisi() { durdur(); }

void BellekBekcisi::durdur() {
    if (durdurma_) {
        {
            std::lock_guard k(durdurma_->m);
            durdurma_->dur = true;
        }
        durdurma_->cv.notify_all();
    }
    is_.katil();
}

BellekBekcisi BellekBekcisi::baslat(cikis::sistem::kart::KartTercihi kart, bool otomatik,
                                    std::optional<std::filesystem::path> kart_onbellegi) {
    BellekBekcisiOrtami o;
    o.saniye = [] { return double(saat::simdi_us()) / 1e6; };
    o.ozel_bellek_mib = &ozel_bellek_mib;
    o.kart_isaretle = &cikis::sistem::kart::bellek_buyumesi_isaretle;
    o.gunluge = [](GunlukSeviyesi s, const std::string& m) { gunluk::yaz(s, "uygulama", m); };
    o.kart_onbellegi = std::move(kart_onbellegi);
    return baslat(std::move(kart), otomatik, std::move(o));
}

BellekBekcisi BellekBekcisi::baslat(cikis::sistem::kart::KartTercihi kart, bool otomatik, BellekBekcisiOrtami o) {
    BellekBekcisi b;
    b.durdurma_ = std::make_shared<Durdurma>();
    if (!o.bekle) {
        o.bekle = [d = b.durdurma_](double sn) {
            std::unique_lock k(d->m);
            return !d->cv.wait_for(k, std::chrono::duration<double>(sn), [&] { return d->dur; });
        };
    }
    b.is_ = is_parcacigi::baslat("bellek-bekcisi", [kart = std::move(kart), otomatik, o = std::move(o)] {
        bellek_bekcisi_govdesi(kart, otomatik, o);
    });
    return b;
}
