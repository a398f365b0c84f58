#include "uygulama/src/arayuz/urun_logosu_satiri.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/gpu.h"
#include "uygulama/src/grafik/urun_logosu.h"
#include "uygulama/varliklar/varliklar.h"
#include "yakalama/varlik.h"

namespace kit {

namespace {

// What the context's memory keeps per (name, pixel height): the texture, or none after a failure.
struct Kayit {
    std::optional<GorselDokusu> doku;
    gpu::Nesne nesne;
};

}  // namespace

uint32_t piksel_yuksekligi(float h, float ppp) {
    const double px = std::round(double(h) * double(ppp));
    if (!(px >= 1)) return 1;
    if (px >= double(std::numeric_limits<uint32_t>::max())) return std::numeric_limits<uint32_t>::max();
    return uint32_t(px);
}

std::optional<GorselDokusu> simge_dokusu(arayuz::Baglam& b, std::string_view ad, std::span<const unsigned char> baytlar,
                                 float yukseklik_pt) {
    const uint32_t px = piksel_yuksekligi(yukseklik_pt, b.ppp());
    const uint32_t anahtar = b.kimlik_uret(std::string(ad) + "\x1f" + std::to_string(px));
    if (auto k = std::static_pointer_cast<Kayit>(b.bellek_oku(anahtar))) return k->doku;
    auto kayit = std::make_shared<Kayit>();
    auto gorsel = yakalama::gorsel_coz(
        std::string_view(reinterpret_cast<const char*>(baytlar.data()), baytlar.size()), 16384);
    gpu::Baglam* g = gpu::gecerli_baglam();
    if (gorsel && g && gorsel->genislik && gorsel->yukseklik) {
        uint32_t w = gorsel->genislik, h = gorsel->yukseklik;
        std::vector<uint8_t> pikseller = std::move(gorsel->rgba);
        if (px < h) {
            // Never enlarged: only a taller image is scaled down to the pixels it is shown at.
            const uint32_t yeni_w = std::max<uint32_t>(1, uint32_t(std::lround(double(w) * px / h)));
            pikseller = urun_logosu::olcekle(pikseller, w, h, yeni_w, px);
            w = yeni_w;
            h = px;
        }
        if (!pikseller.empty()) {
            const std::string etiket(ad);
            kayit->nesne = gpu::dogrusal_doku_olustur(*g, etiket.c_str());
            if (kayit->nesne) {
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(w), GLsizei(h), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             pikseller.data());
                glBindTexture(GL_TEXTURE_2D, 0);
                kayit->doku = GorselDokusu{kayit->nesne.ad(), w, h};
            }
        }
    }
    b.bellek_yaz(anahtar, kayit);
    return kayit->doku;
}

void marka_satiri(arayuz::Ui& ui, float simge_h, float yazi_h) {
    ui.oge_araligi_x(std::round(0.4f * simge_h));
    auto goster = [&](std::string_view ad, std::span<const unsigned char> baytlar, float h) {
        const auto d = simge_dokusu(ui.baglam(), ad, baytlar, h);
        if (!d) return;
        const float w = d->yukseklik ? float(d->genislik) * h / float(d->yukseklik) : 0;
        ui.sonraki_tanik("logo");
        ui.gorsel(d->ad, {w, h});
    };
    goster("simge-kucuk", varliklar::urun_simgesi(), simge_h);
    goster("yazi", varliklar::urun_yazisi(), yazi_h);
}

void urun_logosu_satiri(arayuz::Ui& ui, float simge_h, float yazi_h) {
    arayuz::Satir s;
    s.yon = ui.sagdan_sola() ? arayuz::Yon::SagdanSola : arayuz::Yon::SoldanSaga;
    ui.satir(s, [&](arayuz::Ui& r) { marka_satiri(r, simge_h, yazi_h); });
}

}  // namespace kit
