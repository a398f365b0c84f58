#include "cikis/kaydedici.h"
#include "cikis/kaydedici_sinamasi.h"

#include <climits>
#include <exception>
#include <system_error>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "cikis/yazici.h"
#include "kare/mf.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"

namespace cikis {

// ---- Timing rules ----

int64_t KareSirasi::zaman(uint64_t saniye, uint32_t nanosaniye) const {
    const uint64_t azami = uint64_t(INT64_MAX) - 1;
    const uint64_t ek = nanosaniye / 1000;
    int64_t t = saniye > (azami - ek) / 1'000'000 ? INT64_MAX - 1 : int64_t(saniye * 1'000'000 + ek);
    if (son_var_ && t <= son_) t = son_ == INT64_MAX ? INT64_MAX : son_ + 1;
    return t;
}

std::optional<YazilacakKare> KareSirasi::kabul(kare::Nv12Tamponu veri, int64_t t,
                                               std::shared_ptr<kare::KodlayiciKaresi> cevrilecek) {
    std::optional<YazilacakKare> yazilacak;
    if (bekleyen_) {
        yazilacak = std::move(bekleyen_);
        yazilacak->sure = std::max<int64_t>(t - yazilacak->zaman, 1);
    }
    bekleyen_ = YazilacakKare{std::move(veri), std::move(cevrilecek), t, 0};
    son_var_ = true;
    son_ = t;
    return yazilacak;
}

std::optional<YazilacakKare> KareSirasi::son(uint32_t fps) {
    if (!bekleyen_) return std::nullopt;
    auto k = std::move(bekleyen_);
    bekleyen_.reset();
    k->sure = 1'000'000 / etkin_fps(fps);
    return k;
}

std::optional<int64_t> ses_yeri(int64_t& son, int64_t yakalama_us, int64_t baslangic_us, int64_t kare_sayisi) {
    if (kare_sayisi <= 0) return std::nullopt;
    // Sample position of the capture time, rounded down (negative before the start).
    const __int128 fark = __int128(yakalama_us) - baslangic_us;
    __int128 goreli = fark * 48000;
    goreli = goreli >= 0 ? goreli / 1'000'000 : -((-goreli + 999'999) / 1'000'000);
    if (goreli + kare_sayisi <= 0) return std::nullopt;  // ends before the recording began
    const int64_t g = goreli > INT64_MAX / 2 ? INT64_MAX / 2 : int64_t(goreli);
    const int64_t yer = std::max<int64_t>(son, std::max<int64_t>(g, 0));
    son = yer + kare_sayisi;
    return yer;
}

// ---- The worker ----

namespace {
std::atomic<void (*)(uint64_t)> g_kare_oncesi{nullptr};
}  // namespace

void sinamada_kare_oncesi(void (*kanca)(uint64_t)) { g_kare_oncesi.store(kanca); }

struct KayitIsi {
    bool ses = false;
    YazilacakKare kare;
    std::vector<float> ornekler;
    int64_t ses_yeri = 0;
};

struct KayitOrtak {
    std::mutex kilit;  // guards the sender, `kapali` and the sound placement
    kanal::Gonderici<KayitIsi> gonderici;
    bool kapali = false;
    int64_t ses_son = 0;
    int64_t baslangic_us = 0;
    bool sesli = false;

    std::atomic<uint64_t> alinan{0};
    std::atomic<uint64_t> kodlanan{0};
    std::atomic<bool> iptal{false};
    std::atomic<bool> coktu{false};  // the worker ended by a failure; its text is in the errors

    std::mutex hata_kilidi;
    std::string kare_hatasi;  // first frame error not yet handed to the recorder
    std::string ilk_hata;     // first frame error of the whole recording (for the finish)

    // Worker-only from here (read by the recorder after the join).
    std::unique_ptr<Yazici> yazici;
    int goruntu_iz = -1;
    int ses_iz = -1;
    GoruntuAyari ayar;
    std::vector<float> fifo;
    int64_t fifo_bas = 0;
    uint64_t ses_hatasi = 0;
    Sonuc<void, std::string> bitis_sonucu;
    bool bitiriliyor = false;
    std::unique_ptr<is_parcacigi::IsParcacigi> isci;

    void kare_hatasi_koy(const std::string& h) {
        std::lock_guard k(hata_kilidi);
        if (kare_hatasi.empty()) kare_hatasi = h;
        if (ilk_hata.empty()) ilk_hata = h;
    }
    void ses_hatasi_say(const std::string& h) {
        if (ses_hatasi++ == 0) gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt", ceviri::t_doldur("kayıt sesi yazılamadı: {}", {{"", h}}));
    }
    void ses_kodla(int kare_sayisi) {
        auto k = ses_karesi_olustur(fifo.data(), kare_sayisi, fifo_bas);
        auto r = k ? yazici->kare_yaz(ses_iz, k->get()) : Sonuc<void, std::string>(hata(std::move(k).hata()));
        if (!r) ses_hatasi_say(r.hata());
        fifo.erase(fifo.begin(), fifo.begin() + 2 * kare_sayisi);
        fifo_bas += kare_sayisi;
    }
    void isle(KayitIsi& is) {
        if (is.ses) {
            // A block after the end of the one before is preceded by silence: no holes.
            const int64_t fifo_son = fifo_bas + int64_t(fifo.size() / 2);
            if (is.ses_yeri > fifo_son) fifo.insert(fifo.end(), size_t(is.ses_yeri - fifo_son) * 2, 0.0f);
            fifo.insert(fifo.end(), is.ornekler.begin(), is.ornekler.end());
            while (fifo.size() >= size_t(2 * kAacKareBoyu)) ses_kodla(kAacKareBoyu);
            return;
        }
        if (auto* kanca = g_kare_oncesi.load(std::memory_order_relaxed)) kanca(kodlanan.load());
        const uint32_t w = ayar.genislik, h = ayar.yukseklik;
        if (!is.kare.veri && is.kare.cevrilecek) {
            // A conversion that throws (a broken cache lock) leaves the frame empty: a frame error.
            try {
                if (auto v = is.kare.cevrilecek->nv12_al(w, h)) is.kare.veri = std::move(*v);
            } catch (...) {
            }
            is.kare.cevrilecek.reset();
        }
        Sonuc<void, std::string> r;
        if (!is.kare.veri || is.kare.veri->size() < size_t(w) * h * 3 / 2) {
            r = hata(kare::mf::hata_metni(ceviri::t("kare kurulamadı"), AVERROR(EINVAL)));
        } else if (auto k = nv12_karesi_olustur(std::move(is.kare.veri), w, h, is.kare.zaman); !k) {
            r = hata(std::move(k).hata());
        } else {
            (*k)->pkt_duration = is.kare.sure;
            r = yazici->kare_yaz(goruntu_iz, k->get());
        }
        kodlanan.fetch_add(1);
        if (!r) kare_hatasi_koy(r.hata());
    }
    void calis(kanal::Alici<KayitIsi>& alici) {
        while (auto is = alici.al()) {
            if (iptal.load()) {
                kodlanan.fetch_add(is->ses ? 0 : 1);
                continue;
            }
            isle(*is);
        }
        if (iptal.load()) {
            yazici->vazgec();
            return;
        }
        if (!fifo.empty()) ses_kodla(int(fifo.size() / 2));
        bitiriliyor = true;
        bitis_sonucu = yazici->bitir();
        if (ses_hatasi > 0)
            gunluk::yaz(GunlukSeviyesi::Uyari, "kayıt",
                        ceviri::t_doldur("kayıtta {n} ses bloğu yazılamadı", {{"n", std::to_string(ses_hatasi)}}));
    }
    // The worker is ending by a failure: the recording fails with what stopped it, and what reached
    // the file stays there, closed as a finish closes it when the writer still can, else as it stands
    // (a fragmented file plays to its last fragment). What was still queued is lost.
    void coktugunde(std::string_view neden) {
        std::string metin(ceviri::t("kayıt kapatılamadı"));
        if (!neden.empty()) metin += " (" + std::string(neden) + ")";
        kare_hatasi_koy(metin);
        bitis_sonucu = hata(std::move(metin));
        coktu.store(true);
        if (iptal.load()) return;  // abandoned meanwhile: the file goes anyway
        try {
            // A finish that was itself cut short is not run twice.
            if (!bitiriliyor) (void)yazici->bitir();
        } catch (...) {
        }
        yazici->yarida_birak();
    }
};

void KayitSesi::yaz(const float* ornekler, size_t sayi, uint64_t yakalama_us) const {
    if (!ortak_ || !ornekler) return;
    const int64_t kare_sayisi = int64_t(sayi / 2);
    std::lock_guard k(ortak_->kilit);
    if (ortak_->kapali) return;  // after the finish: ignored
    const int64_t t = yakalama_us > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(yakalama_us);
    auto yer = ses_yeri(ortak_->ses_son, t, ortak_->baslangic_us, kare_sayisi);
    if (!yer) return;
    KayitIsi is;
    is.ses = true;
    is.ornekler.assign(ornekler, ornekler + 2 * kare_sayisi);
    is.ses_yeri = *yer;
    (void)ortak_->gonderici.gonder(std::move(is));
}

// ---- The recorder ----

Sonuc<std::unique_ptr<Kaydedici>, std::string> Kaydedici::ac(const std::filesystem::path& yol,
                                                             const GoruntuAyari& ayar, bool sesli) {
    if (ayar.genislik < 2 || ayar.yukseklik < 2 || (ayar.genislik & 1) || (ayar.yukseklik & 1))
        return hata(std::string(ceviri::t("bu kayıt ayarı bu makinede desteklenmiyor")));
    const std::string var = std::string(ceviri::t("aynı adlı dosya zaten var"));
    std::string son_hata;
    std::unique_ptr<Yazici> yazici;
    int giz = -1, siz = -1;
    // Fragmented first (a killed recording plays to its last fragment), then plain.
    for (bool parcali : {true, false}) {
        auto y = yazici_olustur(yol, parcali);
        if (!y) {
            if (y.hata() == var) return hata(var);
            son_hata = y.hata();
            continue;
        }
        auto iz = (*y)->goruntu_izi_ekle(ayar);
        if (!iz) {
            son_hata = iz.hata();
            (*y)->vazgec();
            continue;
        }
        if (sesli) {
            auto s = (*y)->ses_izi_ekle();
            if (!s) {
                son_hata = s.hata();
                (*y)->vazgec();
                continue;
            }
            siz = *s;
        }
        if (auto b = (*y)->basla(); !b) {
            son_hata = b.hata();
            (*y)->vazgec();
            continue;
        }
        giz = *iz;
        yazici = std::move(y).deger();
        break;
    }
    if (!yazici) return hata(std::move(son_hata));

    std::unique_ptr<Kaydedici> k(new Kaydedici());
    k->yol_ = yol;
    k->ayar_ = ayar;
    k->sesli_ = sesli;
    k->donanim_ = yazici->donanimla();
    k->baslangic_us_ = kare::mf::simdi_us();
    auto o = std::make_shared<KayitOrtak>();
    o->baslangic_us = k->baslangic_us_;
    o->sesli = sesli;
    o->yazici = std::move(yazici);
    o->goruntu_iz = giz;
    o->ses_iz = siz;
    o->ayar = ayar;
    auto [gonderici, alici] = kanal::sinirsiz<KayitIsi>();
    o->gonderici = std::move(gonderici);
    auto alici_p = std::make_shared<kanal::Alici<KayitIsi>>(std::move(alici));
    KayitOrtak* ham = o.get();
    try {
        o->isci = std::make_unique<is_parcacigi::IsParcacigi>(is_parcacigi::baslat("kayit-yazici", [ham, alici_p] {
            // What ends the worker still reaches the thread's top, which reports it as any thread's.
            try {
                ham->calis(*alici_p);
            } catch (const std::exception& e) {
                ham->coktugunde(e.what());
                throw;
            } catch (...) {
                ham->coktugunde({});
                throw;
            }
        }));
    } catch (const std::system_error& e) {
        // A refused worker fails the opening; its writer goes with the file it made.
        return hata(std::string(e.what()));
    }
    k->ortak_ = std::move(o);
    return k;
}

Kaydedici::~Kaydedici() {
    if (!kapandi_) kapat(sira_.kare_alindi());
}

std::optional<KayitSesi> Kaydedici::ses() const {
    if (!sesli_) return std::nullopt;
    KayitSesi s;
    s.ortak_ = ortak_;
    return s;
}

void Kaydedici::baslangici_koy(int64_t us) {
    baslangic_us_ = us;
    std::lock_guard k(ortak_->kilit);
    ortak_->baslangic_us = us;
}

uint64_t Kaydedici::yazilan_kare() const { return ortak_ ? ortak_->kodlanan.load() : 0; }

Sonuc<bool, std::string> Kaydedici::kare_yaz(kare::KodlayiciKaresi& kare, uint64_t saniye, uint32_t nanosaniye) {
    if (kapandi_) return hata(std::string(ceviri::t("kayıt kapandı")));
    if (ortak_->coktu.load()) {
        // The worker's failure comes back once with its own text; after that there is no writer.
        std::lock_guard k(ortak_->hata_kilidi);
        if (!ortak_->kare_hatasi.empty()) return hata(std::exchange(ortak_->kare_hatasi, std::string()));
        return hata(std::string(ceviri::t("kayıt kapandı")));
    }
    // The tick only reads the picture back (on the GPU context's thread); the worker converts it,
    // so a conversion slowed by a busy machine delays the encoder's queue, not the next tick.
    std::optional<kare::Nv12Tamponu> nv12 = kare.nv12_hazir(ayar_.genislik, ayar_.yukseklik);
    std::shared_ptr<kare::KodlayiciKaresi> cevrilecek;
    if (!nv12) {
        cevrilecek = kare.weak_from_this().lock();
        if (!cevrilecek) nv12 = kare.nv12_al(ayar_.genislik, ayar_.yukseklik);
        else if (!cevrilecek->indir()) return true;
        if (!nv12 && !cevrilecek) return true;
    }
    const int64_t t = sira_.zaman(saniye, nanosaniye);
    if (kodlayici_geride(ortak_->alinan.load(), ortak_->kodlanan.load())) {
        ++atlanan_;
        return true;
    }
    if (auto yaz = sira_.kabul(nv12 ? std::move(*nv12) : kare::Nv12Tamponu(), t, std::move(cevrilecek))) {
        KayitIsi is;
        is.kare = std::move(*yaz);
        std::lock_guard k(ortak_->kilit);
        ortak_->alinan.fetch_add(1);
        (void)ortak_->gonderici.gonder(std::move(is));
    }
    std::lock_guard k(ortak_->hata_kilidi);
    if (!ortak_->kare_hatasi.empty()) return hata(std::exchange(ortak_->kare_hatasi, std::string()));
    return false;
}

void Kaydedici::kapat(bool bitirerek) {
    kapandi_ = true;
    if (!ortak_) return;  // the opening failed before its worker started
    if (bitirerek) {
        if (auto son = sira_.son(ayar_.fps)) {
            KayitIsi is;
            is.kare = std::move(*son);
            std::lock_guard k(ortak_->kilit);
            ortak_->alinan.fetch_add(1);
            (void)ortak_->gonderici.gonder(std::move(is));
        }
    } else {
        ortak_->iptal.store(true);
    }
    {
        std::lock_guard k(ortak_->kilit);
        ortak_->kapali = true;
        ortak_->gonderici = kanal::Gonderici<KayitIsi>();
    }
    if (ortak_->isci) ortak_->isci->katil();
    // A failed worker kept its file; an abandoned recording's file goes all the same.
    if (!bitirerek && ortak_->coktu.load()) ortak_->yazici->vazgec();
}

Sonuc<void, std::string> Kaydedici::bitir() {
    if (kapandi_) return hata(std::string(ceviri::t("kayıt zaten kapandı")));
    kapat(true);
    // The trailer is written even after a failed frame; the first failure is still reported.
    std::string ilk;
    {
        std::lock_guard k(ortak_->hata_kilidi);
        ilk = ortak_->ilk_hata;
    }
    if (!ilk.empty()) return hata(std::move(ilk));
    return std::move(ortak_->bitis_sonucu);
}

void Kaydedici::iptal_et() {
    if (kapandi_) return;
    kapat(false);
}

}  // namespace cikis
