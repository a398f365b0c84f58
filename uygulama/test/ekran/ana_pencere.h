// The main window's pass over a real application state in the screen harness, as the frame
// function runs it: the frame's values made from the state, and (when asked) each frame's requests
// carried out by the applier and the match step run before the next frame.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "sinama/ekran.h"
#include "sinama/uygulama_durumu.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/kabuk/kare/mac_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

struct Pencere {
    UygulamaDurumu d;
    arayuz::KareDegerleri k;
    akis::KurulumPaneliDurumu kurulum;
    sinama::EkranSinamasi s;

    explicit Pencere(arayuz::Vek2 boy = {1360, 640})
        : s([this](arayuz::Ui& ui, ArayuzIstekleri& i) { arayuz::ana_pencereyi_ciz(ui, d, k, i); }, {.pencere = boy}) {
        k.kurulum_paneli = &kurulum;
        k.otomasyon_sayfasi = &d.otomasyon_sayfasi;
    }
    // The frame's values made from the state before each frame, as the frame function makes them.
    void kare_degerleriyle() {
        sinama::disk_olcumu_taze(d, d.saat.simdi());
        s.ekran([this](arayuz::Ui& ui, ArayuzIstekleri& i) {
            kare::ekran_degerlerini_hazirla(d, k, d.saat.simdi());
            arayuz::ana_pencereyi_ciz(ui, d, k, i);
        });
    }
    // As `kare_degerleriyle`, and each frame first carries out the last one's requests and runs the
    // match step, as the frame function does around its pass.
    void uygulayarak() {
        sinama::disk_olcumu_taze(d, d.saat.simdi());
        s.ekran([this](arayuz::Ui& ui, ArayuzIstekleri& i) {
            if (onceki_) arayuz_isteklerini_uygula(d, std::move(*std::exchange(onceki_, std::nullopt)));
            kare::mac_isle(d, d.saat.simdi());
            kare::ekran_degerlerini_hazirla(d, k, d.saat.simdi());
            arayuz::ana_pencereyi_ciz(ui, d, k, i);
            onceki_ = i;
        });
    }
    void ciz(int kez = 3) {
        for (int i = 0; i < kez; ++i) s.ciz();
    }
    const arayuz::TanikPaneli* panel(std::string_view ad) const {
        for (const auto& p : s.tanik().paneller)
            if (p.ad == ad) return &p;
        return nullptr;
    }

private:
    std::optional<ArayuzIstekleri> onceki_;
};
