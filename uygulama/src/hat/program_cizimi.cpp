#include "uygulama/src/hat/program_cizimi.h"

#include <algorithm>
#include <mutex>

#include "uygulama/src/hat/gpu_hatlari.h"

namespace hat {

namespace {

uint8_t doyur(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

class IslemciCizici final : public ProgramCizici {
public:
    Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const HatAyarlari& ayarlar, uint32_t genislik,
                                                                 uint32_t yukseklik) override {
        std::shared_ptr<const yakalama::YakalamaKaresi> kaynak;
        if (ayarlar.program_yuvasi) {
            auto alim = ayarlar.program_yuvasi->kareyi_al();
            if (!alim.kirik) kaynak = std::move(alim.kare);
        }
        auto kare = std::make_shared<kare::KodlayiciKaresi>(genislik, yukseklik);
        kare->pikselleri_koy(program_bgra(kaynak.get(), genislik, yukseklik));
        return kare;
    }
};

}  // namespace

std::vector<uint8_t> program_bgra(const yakalama::YakalamaKaresi* k, uint32_t w, uint32_t h) {
    std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4, 0);
    for (size_t i = 3; i < bgra.size(); i += 4) bgra[i] = 255;
    if (!k || k->genislik < 2 || k->yukseklik < 2 ||
        k->baytlar.size() != static_cast<size_t>(k->genislik) * k->yukseklik * 3 / 2)
        return bgra;
    const uint8_t* y_duzlemi = k->baytlar.data();
    const uint8_t* uv_duzlemi = y_duzlemi + static_cast<size_t>(k->genislik) * k->yukseklik;
    for (uint32_t yy = 0; yy < h; ++yy) {
        const uint32_t ky = static_cast<uint32_t>(static_cast<uint64_t>(yy) * k->yukseklik / h);
        for (uint32_t xx = 0; xx < w; ++xx) {
            const uint32_t kx = static_cast<uint32_t>(static_cast<uint64_t>(xx) * k->genislik / w);
            const int Y = y_duzlemi[static_cast<size_t>(ky) * k->genislik + kx] - 16;
            const size_t uv = static_cast<size_t>(ky / 2) * k->genislik + (kx & ~1u);
            const int U = uv_duzlemi[uv] - 128, V = uv_duzlemi[uv + 1] - 128;
            // BT.709 limited range to full-range RGB, in 1/1024 steps.
            const int c = 1192 * Y;
            uint8_t* p = &bgra[(static_cast<size_t>(yy) * w + xx) * 4];
            p[2] = doyur((c + 1836 * V + 512) >> 10);
            p[1] = doyur((c - 218 * U - 546 * V + 512) >> 10);
            p[0] = doyur((c + 2163 * U + 512) >> 10);
        }
    }
    return bgra;
}

std::unique_ptr<ProgramCizici> islemci_cizicisi() { return std::make_unique<IslemciCizici>(); }

std::shared_ptr<const yakalama::YakalamaKaresi> oldugu_gibi_kare(yakalama::KareYuvasi& yuva, uint32_t W, uint32_t H) {
    auto alim = yuva.kareyi_al();
    if (alim.kirik || !alim.kare || alim.kare->genislik != W || alim.kare->yukseklik != H) return nullptr;
    const Donusum d = yuvadan_donusum(yuva.cevirme.load(), yuva.kirpma.load(), yuva.renk.load());
    const Donusum yok;
    if (d.bayrak != yok.bayrak || d.kirp != yok.kirp || d.renk != yok.renk) return nullptr;
    return std::move(alim.kare);
}

std::shared_ptr<const yakalama::YakalamaKaresi> siyah_resim(uint32_t W, uint32_t H) {
    // A few sizes: the programme's and its vertical cuts' are asked for in every tick, and one
    // kept alone would be made again twice a tick.
    static std::mutex kilit;
    static std::vector<std::shared_ptr<const yakalama::YakalamaKaresi>> sonlar;
    std::lock_guard<std::mutex> k(kilit);
    for (const auto& s : sonlar)
        if (s->genislik == W && s->yukseklik == H) return s;
    if (W < 2 || H < 2 || W % 2 || H % 2) return nullptr;
    // BT.709 limited range: black is luma 16 and neutral chroma.
    std::vector<uint8_t> b(size_t(W) * H * 3 / 2, 128);
    std::fill_n(b.begin(), size_t(W) * H, uint8_t(16));
    if (sonlar.size() == 4) sonlar.erase(sonlar.begin());
    sonlar.push_back(yakalama::kare_yap(std::move(b), W, H));
    return sonlar.back();
}

std::optional<CizimsizProgram> cizimsiz_program(
    const HatAyarlari& a, uint32_t W, uint32_t H, std::span<const cikis::GoruntuAyari> kodlamalar,
    const std::function<std::vector<kare::donustur::PikselAlani>(const grafik::GrafikDurumu&)>& grafik_alanlari) {
    if (a.gecis_turu != 255) return std::nullopt;
    // A vertical encoding's cut is taken from the picture itself, which is the whole frame here.
    for (const auto& k : kodlamalar)
        if ((k.genislik != W || k.yukseklik != H) && k.genislik >= k.yukseklik) return std::nullopt;
    // A second slot without a picture draws nothing over the programme.
    if (a.ikinci_yuvasi) {
        auto ikinci = a.ikinci_yuvasi->kareyi_al();
        if (!ikinci.kirik && ikinci.kare) return std::nullopt;
    }
    CizimsizProgram p;
    // With no source on air the drawn frame would be its opaque black clear and nothing else.
    p.siyah = !a.program_yuvasi;
    p.resim = p.siyah ? siyah_resim(W, H) : oldugu_gibi_kare(*a.program_yuvasi, W, H);
    if (!p.resim) return std::nullopt;
    if (a.grafik) {
        if (!grafik_alanlari) return std::nullopt;
        p.grafik_alanlari = grafik_alanlari(*a.grafik);
    }
    return p;
}

std::shared_ptr<kare::KodlayiciKaresi> nv12_karesi(std::shared_ptr<const yakalama::YakalamaKaresi> resim) {
    if (!resim) return nullptr;
    auto kk = kare::yeni_kodlayici_karesi(resim->genislik, resim->yukseklik);
    const std::vector<uint8_t>* baytlar = &resim->baytlar;
    if (!kk->nv12_koy(kare::Nv12Tamponu(std::move(resim), baytlar))) return nullptr;
    return kk;
}

}  // namespace hat
