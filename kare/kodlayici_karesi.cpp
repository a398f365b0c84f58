#include "kare/kodlayici_karesi.h"

#include "kare/bayt_havuzu.h"
#include "kare/donustur.h"
#include "kare/mf.h"

namespace kare {

namespace {

// Read-back buffers of finished frames, kept for the next frames of the same size: a fresh
// full-HD buffer pays its page faults again on every frame, tens of milliseconds each on a busy
// virtual machine, on the tick's own thread.
// The NV12 buffers of the conversions are kept the same way.
// As many as the frames a recording and two streams can hold at once in their bounded hand-overs
// when the encoders lag: with fewer, every tick of a busy run faulted in and zero-filled a fresh
// buffer (a tenth of all the program's processor time, on the tick's own thread). A buffer kept
// here was in use a moment before, so this never raises the peak.
constexpr size_t azami_bos_tampon = 16;

BaytHavuzu& piksel_havuzu() {
    static auto* h = new BaytHavuzu(azami_bos_tampon);  // never destroyed: frames may end during exit
    return *h;
}

BaytHavuzu& nv12_havuzu() {
    static auto* h = new BaytHavuzu(azami_bos_tampon);
    return *h;
}

// Shared NV12 bytes whose buffer goes back to the pool when the last user lets go.
Nv12Tamponu havuzlu_nv12(std::vector<uint8_t> v) {
    return Nv12Tamponu(new std::vector<uint8_t>(std::move(v)), [](const std::vector<uint8_t>* p) {
        auto* d = const_cast<std::vector<uint8_t>*>(p);
        nv12_havuzu().geri_ver(std::move(*d));
        delete d;
    });
}

}  // namespace

KodlayiciKaresiPtr yeni_kodlayici_karesi(uint32_t genislik, uint32_t yukseklik) {
    return std::make_shared<KodlayiciKaresi>(genislik, yukseklik);
}

std::vector<uint8_t> nv12_tamponu_al(uint32_t genislik, uint32_t yukseklik) {
    return nv12_havuzu().al(size_t(genislik & ~1u) * (yukseklik & ~1u) * 3 / 2);
}

Nv12Tamponu havuza_donen_nv12(std::vector<uint8_t> baytlar) { return havuzlu_nv12(std::move(baytlar)); }

void tamponlari_hazirla(uint32_t genislik, uint32_t yukseklik, size_t okuma, size_t nv12) {
    if (genislik == 0 || yukseklik == 0) return;
    piksel_havuzu().doldur(size_t(genislik) * yukseklik * 4, okuma);
    nv12_havuzu().doldur(size_t(genislik & ~1u) * (yukseklik & ~1u) * 3 / 2, nv12);
}

KodlayiciKaresi::~KodlayiciKaresi() {
    sistem::hedefi_havuza_birak(hedef_);
    if (pikseller_) piksel_havuzu().geri_ver(std::move(*pikseller_));
}

bool KodlayiciKaresi::pikselleri_koy(std::vector<uint8_t> bgra) {
    bool kondu = false;
    std::call_once(piksel_bir_kez_, [&] {
        pikseller_ = std::move(bgra);
        kondu = true;
    });
    return kondu;
}

const std::vector<uint8_t>* KodlayiciKaresi::pikseller() {
    // Concurrent first callers wait here for the one read-back; a failure is not retried.
    std::call_once(piksel_bir_kez_, [&] {
        ++indirme_sayisi_;
        pikseller_ = sistem::hedefi_indir(hedef_, genislik_, yukseklik_, 1000,
                                          piksel_havuzu().al(size_t(genislik_) * yukseklik_ * 4), true, &sira_);
        // Once on the processor the picture no longer needs its target: a frame that waits for
        // an encoder's worker must not keep one from the next ticks.
        if (pikseller_) sistem::hedefi_havuza_birak(hedef_);
    });
    return pikseller_ ? &*pikseller_ : nullptr;
}

unsigned KodlayiciKaresi::donusum_sayisi() const {
    std::lock_guard k(nv12_kilidi_);
    return static_cast<unsigned>(nv12_onbellegi_.size());
}

bool KodlayiciKaresi::nv12_koy(Nv12Tamponu veri) {
    if (!veri || veri->size() != size_t(genislik_) * yukseklik_ * 3 / 2) return false;
    std::lock_guard k(nv12_kilidi_);
    if (nv12_kilidi_bozuk_) return false;
    for (const auto& g : nv12_onbellegi_)
        if (g.genislik == genislik_ && g.yukseklik == yukseklik_) return false;
    nv12_onbellegi_.push_back({genislik_, yukseklik_, std::move(veri)});
    return true;
}

std::optional<Nv12Tamponu> KodlayiciKaresi::nv12_hazir(uint32_t genislik, uint32_t yukseklik) const {
    std::lock_guard k(nv12_kilidi_);
    if (nv12_kilidi_bozuk_) return std::nullopt;
    for (const auto& g : nv12_onbellegi_)
        if (g.genislik == genislik && g.yukseklik == yukseklik) return g.veri;
    return std::nullopt;
}

std::optional<Nv12Tamponu> KodlayiciKaresi::nv12_al(uint32_t genislik, uint32_t yukseklik) {
    std::unique_lock k(nv12_kilidi_);
    if (nv12_kilidi_bozuk_) return std::nullopt;
    for (const auto& g : nv12_onbellegi_)
        if (g.genislik == genislik && g.yukseklik == yukseklik) return g.veri;
    try {
        const std::vector<uint8_t>* piksel = pikseller();
        if (!piksel) return std::nullopt;
        const size_t adim = size_t(genislik_) * 4;
        const unsigned islemci = mf::islemci_sayisi();
        std::vector<uint8_t> nv12 = nv12_tamponu_al(genislik, yukseklik);
        // Same size and tall enough: split the rows over workers; otherwise (scaling included)
        // convert on this thread.
        if (islemci >= 2 && (genislik & ~1u) == genislik_ && yukseklik >= 64 && (yukseklik & ~1u) == yukseklik_ &&
            piksel->size() >= size_t(yukseklik_) * adim)
            nv12 = donustur::bantli_donustur(piksel->data(), genislik_, yukseklik_, islemci, std::move(nv12), sira_);
        else
            nv12 = donustur::bgra_nv12(piksel->data(), piksel->size(), genislik_, yukseklik_, adim, genislik, yukseklik,
                                       std::move(nv12), sira_);
        auto veri = havuzlu_nv12(std::move(nv12));
        nv12_onbellegi_.push_back({genislik, yukseklik, veri});
        return veri;
    } catch (...) {
        nv12_kilidi_bozuk_ = true;
        throw;
    }
}

}  // namespace kare
