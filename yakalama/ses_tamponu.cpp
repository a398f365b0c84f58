#include "yakalama/ses_tamponu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace yakalama {
namespace {

// Whole microseconds of a duration; a negative one counts as zero.
int64_t mikro(Ani::duration d) {
    if (d.count() < 0) return 0;
    return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

// floor(us * 96,000 / 1,000,000) without overflow, rounding toward minus infinity.
int64_t us_ornek(int64_t us) {
    const __int128 p = __int128(us) * kOrnekSaniyede;
    __int128 q = p / 1'000'000;
    if (p % 1'000'000 < 0) --q;
    return int64_t(q);
}

int64_t cift_asagi(int64_t v) { return v - (((v % 2) + 2) % 2); }

}  // namespace

// ---- SesTamponu ----

void SesTamponu::baslangic_isaretle(Ani an) {
    auto b = kilit_.kilitle();
    if (b.kirik()) return;
    bekleyen_baslangic_ = an;
}

int64_t SesTamponu::saat_konumu(Ani an) const {
    if (!saat_->canli) return saat_->capa + us_ornek(mikro(an - saat_->an));
    return saat_->capa + us_ornek(std::chrono::duration_cast<std::chrono::microseconds>(an - saat_->an).count());
}

void SesTamponu::yaz(std::span<const float> ornekler, int64_t ofset_us) {
    auto b = kilit_.kilitle();
    if (b.kirik()) return;
    const uint64_t son = taban_ + halka_.boyut();
    if (bekleyen_baslangic_) {
        saat_ = Saat{*bekleyen_baslangic_, int64_t(son) - cift_asagi(us_ornek(ofset_us))};
        bekleyen_baslangic_.reset();
    }
    ekle(ornekler);
}

void SesTamponu::canli_yaz(std::span<const float> ornekler, int64_t sunum_us, int64_t gecikme_us) {
    auto b = kilit_.kilitle();
    if (b.kirik()) return;
    const int64_t son = int64_t(taban_ + halka_.boyut());
    const auto baslat = [&] {
        saat_ = Saat{Ani(std::chrono::microseconds(sunum_us + gecikme_us)), son, true, sunum_us, gecikme_us};
    };
    if (!saat_ || !saat_->canli) {
        if (kapasite_ < kCanliKapasite) {
            kapasite_ = kCanliKapasite;
            halka_.en_az(kapasite_);
        }
        baslat();
        return ekle(ornekler);
    }
    canli_gecikme_koy(gecikme_us);
    const int64_t fark = saat_->capa + cift_asagi(us_ornek(sunum_us - saat_->sunum_us)) - son;
    if (fark > kCanliKopma || fark < -kCanliKopma) {
        baslat();
    } else if (fark > kCanliBoslukPayi) {
        ekle(std::vector<float>(size_t(fark), 0.0f));
    } else if (fark < -kCanliBoslukPayi) {
        ornekler = ornekler.subspan(std::min(size_t(-fark), ornekler.size()));
    }
    ekle(ornekler);
}

void SesTamponu::canli_gecikme(int64_t gecikme_us) {
    auto b = kilit_.kilitle();
    if (b.kirik() || !saat_ || !saat_->canli) return;
    canli_gecikme_koy(gecikme_us);
}

void SesTamponu::canli_gecikme_koy(int64_t gecikme_us) {
    const int64_t d = gecikme_us - saat_->gecikme_us;
    if (d == 0) return;
    saat_->an += std::chrono::microseconds(d);
    saat_->gecikme_us = gecikme_us;
    const int64_t kay = cift_asagi(us_ornek(d));
    for (auto& o : okuyucular_)
        if (o.etkin) o.konum = uint64_t(std::max<int64_t>(int64_t(o.konum) - kay, 0));
}

void SesTamponu::ekle(std::span<const float> ornekler) {
    const size_t toplam = halka_.boyut() + ornekler.size();
    if (toplam > kapasite_) {
        const size_t fazla = toplam - kapasite_;
        const size_t halkadan = std::min(fazla, halka_.boyut());
        halka_.bastan_at(halkadan);
        ornekler = ornekler.subspan(fazla - halkadan);
        taban_ += fazla;
    }
    halka_.sona_ekle(ornekler);
}

void SesTamponu::oku(size_t k, size_t n, std::vector<float>& sonuc, Ani an) {
    sonuc.assign(n, 0.0f);
    auto b = kilit_.kilitle();
    if (b.kirik() || k >= kOkuyucuSayisi) return;
    Okuyucu& o = okuyucular_[k];
    const uint64_t son = taban_ + halka_.boyut();
    if (saat_ && saat_->canli) return canli_oku(o, n, sonuc, an, son);
    int64_t c = int64_t(son) - int64_t(kYeniOkuyucuGerisi);
    if (saat_) c = saat_->capa + cift_asagi(us_ornek(mikro(an - saat_->an)));
    uint64_t s = c < int64_t(taban_) ? taban_ : c > int64_t(son) ? son : uint64_t(c);
    if (o.etkin && o.konum <= son + kOkuyucuPayi && o.konum + kOkuyucuPayi >= s) s = std::max(o.konum, taban_);
    if (s < son) {
        const size_t adet = size_t(std::min<uint64_t>(n, son - s));
        halka_.kopyala(size_t(s - taban_), std::span<float>(sonuc.data(), adet));
    }
    o.etkin = true;
    o.konum = s + n;
}

// What is due at `an`, whether or not it has come, and only that: a reader ahead of the sound
// reads silence rather than play it early, one before it (its first block is not yet due) reads
// silence until it is. A reader that stays with the time line keeps its own place.
void SesTamponu::canli_oku(Okuyucu& o, size_t n, std::vector<float>& sonuc, Ani an, uint64_t son) {
    int64_t s = cift_asagi(saat_konumu(an));
    if (o.etkin && std::llabs(int64_t(o.konum) - s) <= int64_t(kCanliOkuyucuPayi)) s = int64_t(o.konum);
    const int64_t bas = std::max(s, int64_t(taban_)), bit = std::min(s + int64_t(n), int64_t(son));
    if (bit > bas)
        halka_.kopyala(size_t(bas - int64_t(taban_)), std::span<float>(sonuc.data() + (bas - s), size_t(bit - bas)));
    o.etkin = s + int64_t(n) >= 0;
    o.konum = o.etkin ? uint64_t(s + int64_t(n)) : 0;
}

float SesTamponu::tepe_seviyesi(Ani an) {
    auto b = kilit_.kilitle();
    if (b.kirik()) return 0.0f;
    const uint64_t son = taban_ + halka_.boyut();
    uint64_t e = son;
    if (saat_) {
        const int64_t c = saat_konumu(an);
        e = c < int64_t(taban_) ? taban_ : c > int64_t(son) ? son : uint64_t(c);
    }
    const uint64_t bas = std::max(e >= 4'800 ? e - 4'800 : 0, taban_);
    float tepe = 0.0f;
    for (uint64_t i = bas; i < e; ++i) {
        const float v = halka_[size_t(i - taban_)];
        if (std::isfinite(v)) tepe = std::max(tepe, std::fabs(v));
    }
    return tepe;
}

std::optional<int64_t> SesTamponu::saat_konumu_oku(Ani an) {
    auto b = kilit_.kilitle();
    if (b.kirik() || !saat_) return std::nullopt;
    return saat_konumu(an);
}

uint64_t SesTamponu::taban() {
    auto b = kilit_.kilitle();
    return taban_;
}

uint64_t SesTamponu::son() {
    auto b = kilit_.kilitle();
    return taban_ + halka_.boyut();
}

// ---- SesKuyrugu ----

void SesKuyrugu::ekle(std::span<const float> ornekler) {
    if (!acik_.load()) return;
    auto b = kilit_.kilitle();
    if (b.kirik()) return;
    const size_t l = halka_.boyut() + ornekler.size();
    if (l > kKapasite) {
        size_t d = l - kKapasite;
        d = std::min(d + (d & 1), l);  // an even count keeps left and right in place
        const size_t halkadan = std::min(d, halka_.boyut());
        halka_.bastan_at(halkadan);
        ornekler = ornekler.subspan(d - halkadan);
    }
    halka_.sona_ekle(ornekler);
}

void SesKuyrugu::etkinlestir(bool acik) {
    acik_.store(acik ? 1 : 0);
    if (acik) return;
    auto b = kilit_.kilitle();
    if (!b.kirik()) halka_.temizle();
}

void SesKuyrugu::ciftleri_al(size_t m, std::vector<float>& sol, std::vector<float>& sag) {
    sol.clear();
    sag.clear();
    auto b = kilit_.kilitle();
    if (b.kirik()) return;
    const size_t cift = std::min(m, halka_.boyut() / 2);
    sol.resize(cift);
    sag.resize(cift);
    for (size_t i = 0; i < cift; ++i) {
        sol[i] = halka_[2 * i];
        sag[i] = halka_[2 * i + 1];
    }
    halka_.bastan_at(2 * cift);
}

size_t SesKuyrugu::boyut() {
    auto b = kilit_.kilitle();
    return halka_.boyut();
}

// ---- SesGecmisi ----

void SesGecmisi::bosalt() {
    halka_.temizle();
    baslangic_ = 0;
    baslangic_kalani_ = 0;
    son_yazim_ = {};
}

int64_t SesGecmisi::bitis_us() const {
    return baslangic_ + (baslangic_kalani_ + int64_t(halka_.boyut() / 2) * 1'000'000) / 48'000;
}

void SesGecmisi::bastan_kareler_gitti(int64_t kare) {
    const int64_t t = baslangic_kalani_ + kare * 1'000'000;
    baslangic_ += t / 48'000;
    baslangic_kalani_ = t % 48'000;
}

void SesGecmisi::yaz(size_t w, int64_t t_us, std::span<const float> ornekler, Ani an) {
    if (ornekler.empty() || !acik_.load() || w >= kYaziciSayisi) return;
    auto b = kilit_.kilitle();
    // Asked again under the lock: the ring may have been freed since the first look.
    if (b.kirik() || !acik_.load()) return;
    for (size_t k = 0; k < w; ++k) {
        if (!son_yazim_[k]) continue;
        const auto fark = an - *son_yazim_[k];
        if (fark.count() < 0 || fark < std::chrono::milliseconds(250)) return;
    }
    son_yazim_[w] = an;

    size_t sifir = 0;
    if (halka_.bos()) {
        baslangic_ = t_us;
        baslangic_kalani_ = 0;
    } else {
        const int64_t bosluk = t_us - bitis_us();
        if (bosluk < -2'000'000 || bosluk > 2'000'000) {
            halka_.temizle();
            baslangic_ = t_us;
            baslangic_kalani_ = 0;
        } else if (bosluk > 40) {
            sifir = size_t(bosluk * 48'000 / 1'000'000) * 2;
        } else if (bosluk < -40) {
            const size_t ortusen = size_t(-bosluk * 48'000 / 1'000'000) * 2;
            ornekler = ornekler.subspan(std::min(ortusen, ornekler.size()));
        }
    }

    const size_t l = halka_.boyut() + sifir + ornekler.size();
    if (l > kKapasite) {
        const size_t fazla = l - kKapasite;
        size_t at = fazla & ~size_t(1);
        bastan_kareler_gitti(int64_t(fazla / 2));
        const size_t halkadan = std::min(at, halka_.boyut());
        halka_.bastan_at(halkadan);
        at -= halkadan;
        const size_t sifirdan = std::min(at, sifir);
        sifir -= sifirdan;
        at -= sifirdan;
        ornekler = ornekler.subspan(at);
    }
    halka_.sona_sifir_ekle(sifir);
    halka_.sona_ekle(ornekler);
}

void SesGecmisi::ac_kapa(bool acik) {
    auto b = kilit_.kilitle();
    if (b.kirik()) {
        acik_.store(acik ? 1 : 0);
        return;
    }
    if (acik) {
        halka_.en_az(kKapasite + 2);
        acik_.store(1);
        return;
    }
    acik_.store(0);
    bosalt();
    halka_ = SesHalkasi(0);
}

std::optional<std::vector<float>> SesGecmisi::pencere_oku(int64_t t_us, int64_t d_us) {
    auto b = kilit_.kilitle();
    if (b.kirik() || halka_.bos()) return std::nullopt;
    // Against the exact start: (t - start) in 48,000ths of a microsecond.
    const auto basa_gore = [&](int64_t t) { return (t - baslangic_) * 48'000 - baslangic_kalani_; };
    if (basa_gore(t_us + d_us) <= 0 || t_us >= bitis_us()) return std::nullopt;
    const int64_t kare = d_us * 48'000 / 1'000'000;
    std::vector<float> sonuc;
    if (kare <= 0) return sonuc;
    sonuc.assign(size_t(kare) * 2, 0.0f);
    const int64_t o = basa_gore(t_us) / 1'000'000;
    const int64_t uzunluk = int64_t(halka_.boyut() / 2);
    const int64_t ilk = std::max<int64_t>(0, -o);
    const int64_t son = std::min<int64_t>(kare, uzunluk - o);
    if (son > ilk)
        halka_.kopyala(size_t(o + ilk) * 2, std::span<float>(sonuc.data() + ilk * 2, size_t(son - ilk) * 2));
    return sonuc;
}

size_t SesGecmisi::boyut() {
    auto b = kilit_.kilitle();
    return halka_.boyut();
}

int64_t SesGecmisi::baslangic_us() {
    auto b = kilit_.kilitle();
    return baslangic_;
}

// ---- OrtakSes ----

void OrtakSes::programdan_izlemeye(std::span<const float> ornekler, uint64_t simdi_ms) const {
    const uint64_t son = son_mikrofon_izleme_ms->load();
    if (son == 0 || (simdi_ms >= son && simdi_ms - son >= 251)) kuyruk->ekle(ornekler);
}

}  // namespace yakalama
