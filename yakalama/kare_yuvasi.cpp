#include "yakalama/kare_yuvasi.h"

#include <utility>

namespace yakalama {

std::shared_ptr<KareGpuParcasi> YakalamaKaresi::gpu_parcasi(const void* aygit) const {
    std::lock_guard k(gpu_kilit_);
    if (gpu_ && gpu_->aygit == aygit) return gpu_;
    return nullptr;
}

void YakalamaKaresi::gpu_parcasi_koy(std::shared_ptr<KareGpuParcasi> parca) const {
    std::shared_ptr<KareGpuParcasi> eski;
    {
        std::lock_guard k(gpu_kilit_);
        eski = std::exchange(gpu_, std::move(parca));
    }
    // `eski` is released here, outside the lock: its destructor may queue texture deletions.
}

std::shared_ptr<const YakalamaKaresi> kare_yap(std::vector<uint8_t> baytlar, uint32_t genislik,
                                               uint32_t yukseklik, std::shared_ptr<kare::BaytHavuzu> havuz) {
    if (genislik < 2 || yukseklik < 2 || genislik % 2 || yukseklik % 2) return nullptr;
    if (baytlar.size() != size_t(genislik) * yukseklik * 3 / 2) return nullptr;
    std::shared_ptr<YakalamaKaresi> k;
    if (havuz) {
        // The picture is made here and never shared as writable, so its bytes may be taken back
        // once nobody can read them any more.
        k = std::shared_ptr<YakalamaKaresi>(new YakalamaKaresi, [havuz = std::move(havuz)](YakalamaKaresi* p) {
            havuz->geri_ver(std::move(p->baytlar));
            delete p;
        });
    } else {
        k = std::make_shared<YakalamaKaresi>();
    }
    k->baytlar = std::move(baytlar);
    k->genislik = genislik;
    k->yukseklik = yukseklik;
    return k;
}

void KareYuvasi::kare_koy(std::shared_ptr<const YakalamaKaresi> kare) {
    {
        auto b = kilit_.kilitle();
        if (!b.kirik()) std::swap(kare_, kare);
    }
    // `kare` now holds the replaced picture (or the refused one); it is freed here, after the
    // lock, on this thread.
    kare.reset();
    teslim.fetch_add(1);
    kopyasiz.fetch_add(1);
}

KareAlimi KareYuvasi::kareyi_al() {
    auto b = kilit_.kilitle();
    if (b.kirik()) return {nullptr, true};
    return {kare_, false};
}

void KareYuvasi::bicim_hatasi_say(uint32_t reddedilen_fourcc) {
    bicim_hatali.fetch_add(1);
    if (reddedilen_fourcc) son_reddedilen_bicim.store(reddedilen_fourcc);
}

bool KareYuvasi::goruntu_ayarini_koy(uint8_t cevirme_bayti, uint32_t kirpma_degeri, uint32_t renk_degeri) {
    bool degisti = cevirme.exchange(cevirme_bayti) != cevirme_bayti;
    degisti |= kirpma.exchange(kirpma_degeri) != kirpma_degeri;
    degisti |= renk.exchange(renk_degeri) != renk_degeri;
    return degisti;
}

}  // namespace yakalama
