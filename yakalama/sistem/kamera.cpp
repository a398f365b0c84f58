#include "yakalama/sistem/kamera.h"

#include <time.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "kare/mf.h"
#include "ortak/gunluk.h"
#include "ortak/kanal.h"
#include "ortak/saat.h"
#include "yakalama/sistem/kamera_cevirici.h"
#include "yakalama/sistem/kamera_sinamasi.h"

namespace yakalama::sistem {
namespace {

using kamera::dortlu;

constexpr int kSiraSiniri = 23;  // failed reads counted before a reopen (the 25th in a row reopens)

std::atomic<void (*)()> g_cevirmeden_once{nullptr};

void bekle_ms(int ms) {
    timespec t{ms / 1000, long(ms % 1000) * 1'000'000};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// Waits up to `ms` in 5 ms steps; true when the stop flag was set meanwhile.
bool durana_dek_bekle(const std::atomic<bool>& dur, int ms) {
    for (int g = 0; g < ms; g += 5) {
        if (dur.load()) return true;
        bekle_ms(std::min(5, ms - g));
    }
    return dur.load();
}

int sira(uint32_t f) {
    const uint32_t siralama[] = {dortlu('N', 'V', '1', '2'), dortlu('Y', 'U', 'Y', '2'), dortlu('I', '4', '2', '0'),
                                 dortlu('I', 'Y', 'U', 'V'), dortlu('U', 'Y', 'V', 'Y'), dortlu('R', 'G', 'B', '3'),
                                 dortlu('M', 'J', 'P', 'G'), dortlu('H', '2', '6', '4')};
    for (int i = 0; i < 8; ++i)
        if (siralama[i] == f) return i;
    return 8;
}

std::string kodlu(std::string_view baglam, int e) { return kare::mf::hata_metni(baglam, uint32_t(e), std::strerror(e)); }

struct KameraOkuyucusu {
    std::shared_ptr<kamera::Aygit> aygit;
    std::unique_ptr<KameraCevirici> cevirici;
    double hiz = 0;
    uint32_t genislik = 0, yukseklik = 0;
};

struct OkuyucuHatasi {
    std::string metin;
    bool kullanimda = false;  // EBUSY: another program streams from the camera
};

Sonuc<KameraOkuyucusu, OkuyucuHatasi> kamera_okuyucusu_kur(const std::string& dugum, uint32_t w, uint32_t h) {
    if (auto b = kare::mf::baslat(); !b) return hata(OkuyucuHatasi{b.hata()});
    auto a = kamera::arka_uc().ac(dugum);
    if (!a) return hata(OkuyucuHatasi{kodlu("kamera açılamadı (başka bir program kullanıyor olabilir)", a.hata()),
                                      a.hata() == EBUSY});
    std::shared_ptr<kamera::Aygit> aygit = std::move(*a);
    const auto v4l2 = aygit->turler();
    const auto turler = kamera::dogal_turler(v4l2);
    auto secilen = dogal_turu_sec(turler, w, h);
    if (!secilen) {
        aygit->kapat();
        return hata(OkuyucuHatasi{cevrilemez_metni(turler)});
    }
    auto akis = aygit->akisi_baslat(v4l2[secilen->indeks]);
    if (!akis) {
        aygit->kapat();
        const int e = akis.hata();
        if (e == EBUSY) return hata(OkuyucuHatasi{kodlu("kamera açılamadı (başka bir program kullanıyor olabilir)", e), true});
        return hata(OkuyucuHatasi{kodlu("kamera biçimi seçilemedi", e)});
    }
    auto c = KameraCevirici::kur(*akis);
    if (!c) {
        aygit->kapat();
        return hata(OkuyucuHatasi{c.hata()});
    }
    KameraOkuyucusu o;
    o.aygit = std::move(aygit);
    o.cevirici = std::move(*c);
    o.hiz = secilen->hiz;
    o.genislik = akis->genislik;
    o.yukseklik = akis->yukseklik;
    return o;
}

struct AcmaSonucu {
    std::string hata;  // empty: opened
    double hiz = 0;
    uint32_t genislik = 0, yukseklik = 0;
};

struct GovdeParametreleri {
    kanal::Gonderici<AcmaSonucu> sonuc;
    std::string dugum;
    std::shared_ptr<KareYuvasi> yuva;
    std::shared_ptr<std::atomic<bool>> dur;
    std::shared_ptr<AygitYuvasi> aygit_yuvasi;
    std::shared_ptr<std::atomic<bool>> kullanimda;
};

// The reading thread's own close: it alone releases the buffers it reads from.
void kapat(const std::shared_ptr<AygitYuvasi>& y) {
    if (auto a = y->al()) a->kapat();
}

void kamera_govdesi(GovdeParametreleri p) {
    const auto& z = kamera_zamanlari();
    auto kur = kamera_okuyucusu_kur(p.dugum, 1920, 1080);
    if (!kur) {
        (void)p.sonuc.gonder(AcmaSonucu{kur.hata().metin});
        return;
    }
    KameraOkuyucusu o = std::move(*kur);
    p.aygit_yuvasi->koy(o.aygit);
    (void)p.sonuc.gonder(AcmaSonucu{"", o.hiz, o.genislik, o.yukseklik});
    p.sonuc = {};  // the open result is never sent again

    int hata_sirasi = 0;
    for (;;) {
        if (p.dur->load()) break;
        kamera::Okuma r = o.aygit->oku(z.okuma_bekleme_ms);
        bool yeniden_ac = false;
        if (r.durum == kamera::OkumaDurumu::Bos) continue;
        if (r.durum == kamera::OkumaDurumu::Hata) {
            p.kullanimda->store(r.hata == EBUSY);
            if (p.dur->load()) break;
            if (hata_sirasi <= kSiraSiniri) {
                p.yuva->dusen_say();
                bekle_ms(z.hata_arasi_ms);
                ++hata_sirasi;
                continue;
            }
            yeniden_ac = true;
        } else {
            p.kullanimda->store(false);
            hata_sirasi = 0;
            if (r.tampon.hatali) {
                p.yuva->dusen_say();
                continue;
            }
            const uint32_t w = o.cevirici->genislik() & ~1u, h = o.cevirici->yukseklik() & ~1u;
            if (auto kanca = g_cevirmeden_once.load()) kanca();
            auto nv12 = o.cevirici->cevir(r.tampon.veri, r.tampon.uzunluk);
            std::shared_ptr<const YakalamaKaresi> kare;
            if (nv12 && w && h && nv12->size() == size_t(w) * h * 3 / 2) kare = kare_yap(std::move(*nv12), w, h);
            if (kare)
                p.yuva->kare_koy(std::move(kare));
            else
                p.yuva->bicim_hatasi_say(kBicimNV12);
            continue;
        }
        if (!yeniden_ac) continue;
        // Reopen: close what we read from, then try once a second until it works or we stop.
        kapat(p.aygit_yuvasi);
        o.aygit.reset();
        bool durdu = false;
        for (;;) {
            if (durana_dek_bekle(*p.dur, z.yeniden_acma_ms)) {
                durdu = true;
                break;
            }
            auto yeni = kamera_okuyucusu_kur(p.dugum, 1920, 1080);
            if (!yeni) {
                if (yeni.hata().kullanimda) p.kullanimda->store(true);
                continue;
            }
            o.cevirici = std::move(yeni->cevirici);
            o.aygit = std::move(yeni->aygit);
            p.aygit_yuvasi->koy(o.aygit);
            hata_sirasi = 0;
            break;
        }
        if (durdu) break;
    }
    kapat(p.aygit_yuvasi);
}

}  // namespace

void sinamada_cevirmeden_once(void (*kanca)()) { g_cevirmeden_once.store(kanca); }

KameraZamanlari& kamera_zamanlari() {
    static KameraZamanlari z;
    return z;
}

std::optional<kamera::DogalTur> dogal_turu_sec(const std::vector<kamera::DogalTur>& turler, uint32_t iw, uint32_t ih) {
    std::optional<kamera::DogalTur> en_iyi;
    auto anahtar = [&](const kamera::DogalTur& t) {
        const bool istenen = t.genislik == iw && t.yukseklik == ih;
        const int64_t alan = int64_t(int32_t(t.genislik)) * int64_t(int32_t(t.yukseklik));
        const double yuz = t.hiz * 100.0;
        int64_t hiz = 0;
        if (std::isnan(yuz)) hiz = 0;
        else if (yuz >= 9.2e18) hiz = INT64_MAX;
        else if (yuz <= -9.2e18) hiz = INT64_MIN;
        else hiz = int64_t(yuz);
        return std::tuple(istenen, alan, hiz, -sira(t.fourcc));
    };
    for (const auto& t : turler) {
        if (!aygit::cevrilebilir_mi(t.fourcc)) continue;
        if (!en_iyi || anahtar(t) >= anahtar(*en_iyi)) en_iyi = t;  // ">=": the later one wins a tie
    }
    return en_iyi;
}

std::string cevrilemez_metni(const std::vector<kamera::DogalTur>& turler) {
    std::string s;
    for (const auto& t : turler) {
        if (!s.empty()) s += ", ";
        s += std::to_string(int32_t(t.genislik)) + "×" + std::to_string(int32_t(t.yukseklik)) + " " +
             aygit::fourcc_metni(t.fourcc);
    }
    return "kamera çevrilebilir bir biçim sunmuyor. Sunulan: " + (s.empty() ? std::string("(hiç)") : s);
}

KameraTutamaci& KameraTutamaci::operator=(KameraTutamaci&& o) noexcept {
    if (this != &o) {
        durdur();
        dur_ = std::move(o.dur_);
        aygit_yuvasi_ = std::move(o.aygit_yuvasi_);
        kullanimda_ = std::move(o.kullanimda_);
        is_ = std::move(o.is_);
    }
    return *this;
}

void KameraTutamaci::durdur() {
    if (dur_) dur_->store(true);
    if (!is_) return;
    const auto& z = kamera_zamanlari();
    auto bitene_dek = [&](int ms) {
        for (int g = 0; g < ms && !is_->bitti(); g += 5) bekle_ms(5);
        return is_->bitti();
    };
    if (!bitene_dek(z.durdurma_ilk_ms)) {
        // Ends a read waiting on the driver. The buffers stay: the thread may be converting a
        // picture from one of them, and releases them itself when it ends (the device goes with
        // its last holder, here only if the thread has already let it go).
        if (aygit_yuvasi_)
            if (auto a = aygit_yuvasi_->gor()) a->kes();
        if (!bitene_dek(z.durdurma_son_ms)) {
            gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama", "kamera iş parçacığı durdurulurken sürücü yanıt vermedi; sonra katılacak");
            is_parcacigi::sonra_katil(std::move(*is_));
            is_.reset();
            return;
        }
    }
    is_->katil();
    is_.reset();
}

Sonuc<AcilanKamera, std::string> kamerayi_ac(const aygit::BulunanKamera& k) {
    auto yuva = std::make_shared<KareYuvasi>();
    KameraTutamaci t;
    t.dur_ = std::make_shared<std::atomic<bool>>(false);
    t.aygit_yuvasi_ = std::make_shared<AygitYuvasi>();
    t.kullanimda_ = std::make_shared<std::atomic<bool>>(false);
    auto [gonderici, alici] = kanal::sinirsiz<AcmaSonucu>();
    GovdeParametreleri p{std::move(gonderici), k.dugum, yuva, t.dur_, t.aygit_yuvasi_, t.kullanimda_};
    try {
        t.is_ = is_parcacigi::baslat("kamera", [p = std::move(p)]() mutable { kamera_govdesi(std::move(p)); });
    } catch (const std::exception& e) {
        return hata(std::string(e.what()));
    }
    auto cevap = alici.al(std::chrono::milliseconds(kamera_zamanlari().acma_siniri_ms));
    if (!cevap) {
        // The thread sees the flag at its first check and ends; the caller does not wait for it.
        t.dur_->store(true);
        is_parcacigi::sonra_katil(std::move(*t.is_));
        t.is_.reset();
        return hata(std::string("kamera 10 sn'de açılmadı"));
    }
    if (!cevap->hata.empty()) {
        t.is_->katil();  // it ends right after sending
        t.is_.reset();
        return hata(std::move(cevap->hata));
    }
    AcilanKamera a;
    a.ad = k.ad;
    a.tutamac = std::move(t);
    a.yuva = std::move(yuva);
    a.iddia_edilen_hiz = cevap->hiz;
    a.genislik = cevap->genislik;
    a.yukseklik = cevap->yukseklik;
    return a;
}

}  // namespace yakalama::sistem
