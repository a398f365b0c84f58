#include "uygulama/src/kit/sayfa.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/tema.h"

namespace sayfa {

using arayuz::Satir;
using arayuz::Yon;

namespace {

constexpr float kSutunArasi = 24;

float otuz_ikide_bir(float v) { return std::round(v * 32) / 32; }

// A row over the whole free area, children top-aligned, running the way the layout prefers.
Satir tum_alan_satiri(const Ui& ui) {
    Satir s;
    s.yon = ui.sagdan_sola() ? Yon::SagdanSola : Yon::SoldanSaga;
    s.tum_alan = true;
    s.ortala = false;
    return s;
}

}  // namespace

Geometri geometri(float F, uint32_t sinir) {
    Geometri g;
    const float W = std::max(F, 1.0f);
    g.n = uint32_t(std::max(0.0f, std::floor((W + kSutunArasi) / 464.0f)));
    g.k = g.n > 1 && sinir > 1 ? std::min(g.n, sinir) : 1;
    g.c = g.k > 1 ? std::min((W - float(g.k - 1) * kSutunArasi) / float(g.k), 620.0f) : std::min(W, 760.0f);
    g.T = float(g.k) * g.c + float(g.k - 1) * kSutunArasi;
    g.icerik = std::min(g.T, F);
    g.kenar = std::max((F - g.icerik) / 2, 0.0f);
    return g;
}

uint32_t kart_sutunu(size_t i, uint32_t k) { return uint32_t(std::min<size_t>(i, std::max<uint32_t>(k, 1) - 1)); }

void sayfa_govdesi(Ui& ui, const Geometri& g, const Govde& govde) {
    ui.oge_araligi_x(0);
    ui.bosluk(otuz_ikide_bir(g.kenar));
    ui.dikey([&](Ui& u) {
        u.en_fazla_genislik(g.icerik);
        govde(u, g.icerik);
    });
}

void sayfa_sutunlari(Ui& ui, const Geometri& g, size_t kart_sayisi, const Sutun& sutun) {
    ui.oge_araligi_x(0);
    ui.bosluk(otuz_ikide_bir(g.kenar));
    std::vector<std::vector<size_t>> yerler(g.k);
    for (size_t i = 0; i < kart_sayisi; ++i) yerler[kart_sutunu(i, g.k)].push_back(i);
    for (uint32_t j = 0; j < g.k; ++j) {
        if (j > 0) ui.bosluk(kSutunArasi);
        ui.dikey([&](Ui& u) {
            u.en_fazla_genislik(g.c);
            sutun(u, j, g.c, yerler[j]);
        });
    }
}

void sayfa_cercevesi(Ui& ui, uint32_t sinir, const Govde& govde) {
    if (sinir <= 1) ui.bosluk(16);
    const Geometri g = geometri(ui.bos_genislik(), sinir);
    ui.satir(tum_alan_satiri(ui), [&](Ui& s) { sayfa_govdesi(s, g, govde); });
}

void sayfa_cercevesi(Ui& ui, uint32_t sinir, size_t kart_sayisi, const Sutun& sutun) {
    if (sinir <= 1) ui.bosluk(16);
    const Geometri g = geometri(ui.bos_genislik(), sinir);
    ui.satir(tum_alan_satiri(ui), [&](Ui& s) { sayfa_sutunlari(s, g, kart_sayisi, sutun); });
}

void izgara_satiri(Ui& ui, size_t r, size_t sayi, uint32_t N, float bas, const Karo& karo) {
    ui.oge_araligi_x(0);
    ui.bosluk(otuz_ikide_bir(bas));
    for (size_t b = 0; b < N; ++b) {
        const size_t i = r * N + b;
        if (i >= sayi) break;
        if (b > 0) ui.bosluk(kSutunArasi);
        ui.dikey([&](Ui& u) { karo(u, i); });
    }
}

void satir_izgarasi(Ui& ui, size_t sayi, uint32_t N, float bas, const Karo& karo) {
    // Fewer than one tile a row would divide by zero: it counts as one.
    N = std::max<uint32_t>(N, 1);
    if (sayi == 0) return;
    const size_t satirlar = (sayi + N - 1) / N;
    ui.dikey([&](Ui& u) {
        u.oge_araligi_y(0);
        for (size_t r = 0; r < satirlar; ++r) {
            if (r > 0) u.bosluk(8);
            Satir s = tum_alan_satiri(u);
            s.tum_alan = false;
            s.yukseklik.reset();
            s.icerik_yuksekligi = true;
            u.satir(s, [&](Ui& sr) { izgara_satiri(sr, r, sayi, N, bas, karo); });
        }
    });
}

void katman_listesi(Ui& ui, size_t katman_sayisi, const std::function<void(Ui&)>& baslik,
                    const std::function<bool(size_t)>& kaydi_var,
                    const std::function<void(Ui&, size_t, size_t)>& katman) {
    ui.dikey([&](Ui& u) {
        u.en_fazla_genislik(std::min(u.bos_genislik(), 960.0f));
        Satir s;
        s.yon = u.sagdan_sola() ? Yon::SagdanSola : Yon::SoldanSaga;
        u.satir(s, baslik);
        u.etiket({std::string(ceviri::t("En üstteki katman yayında en öndedir.")), 11.0f, std::nullopt,
                  tema::renk::SOLUK});
        u.bosluk(8);
        const size_t son = katman_sayisi ? katman_sayisi - 1 : 0;
        for (size_t i = katman_sayisi; i-- > 0;) {
            const bool kayitli = kaydi_var(i);
            arayuz::Cerceve c;
            c.sol = c.sag = 12;
            c.ust = c.alt = 9;
            c.kose = 6;
            c.cizgi = 1;
            c.dolgu = kayitli ? tema::renk::SOLUK_ZEMIN : tema::renk::ARAC_ACIK;
            c.cizgi_rengi = kayitli ? arayuz::carp(tema::renk::CIZGI, 0.70f) : tema::renk::VURGU;
            u.kimlik(std::to_string(i), [&](Ui& k) {
                k.cerceve(c, [&](Ui& ic) { katman(ic, i, son); });
            });
            u.bosluk(6);
        }
    });
}

void canliya_gec_cercevesi(Ui& ui, const std::function<void(Ui&)>& icerik) {
    arayuz::Cerceve c;
    c.sol = c.sag = c.ust = c.alt = 16;
    ui.cerceve(c, icerik);
}

void sag_panel_kaydirma(Ui& ui, const std::function<void(Ui&)>& icerik) {
    ui.kaydirma("sag-panel", icerik, {64, 64});
}

void sablon_duzenleyici_sutunu(Ui& ui, float genislik, const std::function<void(Ui&)>& duzenleyici) {
    ui.dikey([&](Ui& u) {
        u.oge_araligi_x(8);
        u.en_az_genislik(genislik);
        duzenleyici(u);
    });
}

}  // namespace sayfa

namespace ana {

void kisayol_cizelgesi_sutunlari(arayuz::Ui& ui, size_t n, size_t k, uint32_t sutun_sayisi, float genislik,
                                 const std::function<void(arayuz::Ui&, size_t)>& satir) {
    if (n == 0 || sutun_sayisi == 0) return;
    // A count below one would divide by zero; an entry past the last column stays in the last.
    k = std::max<size_t>(k, 1);
    std::vector<std::vector<size_t>> sutunlar(sutun_sayisi);
    for (size_t i = 0; i < n; ++i) sutunlar[std::min<size_t>(i / k, sutun_sayisi - 1)].push_back(i);
    // As high as its longest column: inside a panel sized by its content the whole free height
    // is endless, and the sheet took every point of the window below it.
    arayuz::Satir s;
    s.yon = ui.sagdan_sola() ? arayuz::Yon::SagdanSola : arayuz::Yon::SoldanSaga;
    s.icerik_yuksekligi = true;
    s.ortala = false;
    ui.satir(s, [&](arayuz::Ui& r) {
        for (uint32_t j = 0; j < sutun_sayisi; ++j)
            r.kimlik("sutun" + std::to_string(j), [&](arayuz::Ui& rk) {
                rk.dikey([&](arayuz::Ui& c) {
                    c.en_fazla_genislik(genislik);
                    c.en_az_genislik(genislik);
                    for (size_t i : sutunlar[j]) {
                        arayuz::Satir gs;
                        gs.yon = c.sagdan_sola() ? arayuz::Yon::SagdanSola : arayuz::Yon::SoldanSaga;
                        c.kimlik(std::to_string(i), [&](arayuz::Ui& ck) { ck.satir(gs, [&](arayuz::Ui& g) { satir(g, i); }); });
                    }
                });
            });
    });
}

}  // namespace ana
