#include "uygulama/src/grafik/grafikler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ortak/ceviri.h"
#include "uygulama/src/grafik/sablon_cizimi.h"
#include "uygulama/src/grafik/sahne_karti.h"
#include "uygulama/src/grafik/sigdirma.h"
#include "uygulama/src/grafik/skorbord_cizimi.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

namespace {

using yayin_temasi::rgba;
using yayin_temasi::SkorbordRenkleri;

constexpr uint32_t kKoyuBaslik = rgba(0x11, 0x11, 0x13);

// A fitted text centred on `orta` both ways.
void sigdirip_ortala(ImDrawList& r, const YaziAilesi& y, float boy, float oda, ImVec2 orta, uint32_t renk,
                     std::string_view metin) {
    const SigdirilmisYazi t = yaziyi_sigdir(y, boy, oda, metin);
    sigdirilmis_yaz(r, y, ImVec2(orta.x - t.olcu.x / 2, orta.y - t.olcu.y / 2), renk, t);
}

// A fitted text with its left edge at `x`, centred vertically on `orta_y`.
void sigdirip_sol_orta(ImDrawList& r, const YaziAilesi& y, const SigdirilmisYazi& t, float x, float orta_y,
                       uint32_t renk) {
    sigdirilmis_yaz(r, y, ImVec2(x, orta_y - t.olcu.y / 2), renk, t);
}

void bekleme_ciz(ImDrawList& r, const YaziAileleri& y, ImVec2 min, ImVec2 max, const BeklemeEkrani& b,
                 const SkorbordRenkleri& renk, float s, float m) {
    r.AddRectFilled(min, max, boya(renk[13]));
    const float cx = (min.x + max.x) / 2, orta = (min.y + max.y) / 2, oda = max.x - min.x - 2 * m;
    if (b.geri_sayim.empty()) {
        sigdirip_ortala(r, y.kalin, 1.5f * s, oda, ImVec2(cx, orta), renk[1], b.baslik);
        return;
    }
    sigdirip_ortala(r, y.kalin, 1.5f * s, oda, ImVec2(cx, orta - 1.3f * s), renk[1], b.baslik);
    sigdirip_ortala(r, y.kalin, 2.6f * s, oda, ImVec2(cx, orta + 1.1f * s), renk[14], b.geri_sayim);
}

void cerceve_ciz(ImDrawList& r, ImVec2 min, ImVec2 max, const GorselDokusu& d) {
    const float W = max.x - min.x, H = max.y - min.y;
    if (d.yukseklik > 0 && H > 0 && std::fabs((float(d.genislik) / float(d.yukseklik)) / (W / H) - 1.0f) <= 0.1f)
        r.AddImage(doku_kimligi(d), min, max, ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
    else
        gorseli_sigdirarak_ciz(r, min, max, d);
}

// Paints the strip and returns its top.
float duyuru_ciz(ImDrawList& r, const YaziAileleri& y, ImVec2 min, ImVec2 max, const std::string& metin,
                 const SkorbordRenkleri& renk, float s) {
    const float ust = max.y - 1.1f * s;
    r.AddRectFilled(ImVec2(min.x, ust), max, boya(renk[0]));
    r.AddRectFilled(ImVec2(min.x, ust), ImVec2(min.x + 0.3f * s, max.y), boya(renk[5]));
    // A ticker is read as it runs off the picture: a long text is cut at the right edge, not fitted.
    r.PushClipRect(ImVec2(min.x, ust), max, true);
    yazi_sol_orta(r, y.orta, 0.55f * s, min.x + 0.75f * s, (ust + max.y) / 2, renk[1], metin);
    r.PopClipRect();
    return ust;
}

void alt_bant_ciz(ImDrawList& r, const YaziAileleri& y, float sol, float sag, float sinir, const AltBant& a,
                  const SkorbordRenkleri& renk, float s, float m) {
    const float oda = sag - sol - 2 * m - 0.9f * s;
    const SigdirilmisYazi ad = yaziyi_sigdir(y.kalin, 0.72f * s, oda, a.ad);
    const SigdirilmisYazi unvan = yaziyi_sigdir(y.orta, 0.5f * s, oda, a.unvan);
    const float unvan_w = a.unvan.empty() ? 0 : unvan.olcu.x;
    const float w = 0.9f * s + std::max(ad.olcu.x, unvan_w), t = a.unvan.empty() ? 0 : 0.85f * s;
    const ImVec2 ad_ust{sol + m, sinir - m - t - 1.25f * s}, ad_alt{sol + m + w, sinir - m - t};
    r.AddRectFilled(ad_ust, ad_alt, boya(renk[0]));
    sigdirip_sol_orta(r, y.kalin, ad, sol + m + 0.45f * s, (ad_ust.y + ad_alt.y) / 2, renk[1]);
    if (!a.unvan.empty()) {
        r.AddRectFilled(ImVec2(ad_ust.x, ad_alt.y), ImVec2(ad_alt.x, ad_alt.y + t), boya(renk[5]));
        sigdirip_sol_orta(r, y.orta, unvan, sol + m + 0.45f * s, ad_alt.y + t / 2, renk[6]);
    }
}

void olay_bandi_ciz(ImDrawList& r, const YaziAileleri& y, float sol_kenar, float sag_kenar, float sinir,
                    const mac::OlayBandi& b, const SkorbordRenkleri& renk, const YayinGorselleri& gorseller, float s,
                    float m) {
    std::string_view baslik;
    uint32_t dolgu = 0, baslik_rengi = kKoyuBaslik;
    switch (mac::olay_turu_bayti(b.tur)) {
        case 3:
        case 4: baslik = ceviri::t("GOL"), dolgu = rgba(0x71, 0xD0, 0x83); break;
        case 0: baslik = ceviri::t("SARI KART"), dolgu = rgba(0xFF, 0xC5, 0x3D); break;
        case 1:
        case 5: baslik = ceviri::t("KIRMIZI KART"), dolgu = renk[7], baslik_rengi = renk[8]; break;
        case 2: baslik = ceviri::t("İKİNCİ SARI"), dolgu = renk[7], baslik_rengi = renk[8]; break;
        default: baslik = ceviri::t("DEĞİŞİKLİK"), dolgu = rgba(0x00, 0x90, 0xFF); break;
    }
    const std::string govde = olay_bandi_metni(b);
    const DokuTutamaci resim = gorseller.adla_bul(b.oyuncu_foto);
    const float ek = resim ? 1.65f * s : 0;
    // The title stays whole while the picture leaves it any room; the body takes what is left.
    const float oda = sag_kenar - sol_kenar - 2 * m - 2.1f * s - ek;
    const SigdirilmisYazi bt = yaziyi_sigdir(y.kalin, 0.95f * s, oda, baslik);
    const SigdirilmisYazi gt = yaziyi_sigdir(y.kalin, 0.62f * s, oda - bt.olcu.x, govde);
    const float bw = bt.olcu.x, gw = gt.olcu.x, cx = (sol_kenar + sag_kenar) / 2;
    const float B = 2.1f * s + bw + gw + ek, sol = cx - B / 2, alt = sinir - m, ust = alt - 1.6f * s;
    const float orta = (ust + alt) / 2, kutu_sag = sol + bw + 0.9f * s;
    r.AddRectFilled(ImVec2(sol, ust), ImVec2(sol + B, alt), boya(renk[0]), 4);
    r.AddRectFilled(ImVec2(sol, ust), ImVec2(kutu_sag, alt), boya(dolgu), 4);
    sigdirip_sol_orta(r, y.kalin, bt, sol + 0.45f * s, orta, baslik_rengi);
    if (resim) {
        const float k = 1.25f * s, x = kutu_sag + 0.4f * s;
        gorseli_kaplayarak_ciz(r, ImVec2(x, orta - k / 2), ImVec2(x + k, orta + k / 2), *resim, 0.625f * s);
    }
    sigdirip_sol_orta(r, y.kalin, gt, kutu_sag + 0.5f * s + ek, orta, renk[1]);
}

void ustunu_ciz(ImDrawList& r, const YaziAileleri& y, ImVec2 min, ImVec2 max, const GrafikDurumu& d,
                const YayinGorselleri& gorseller, const SkorbordRenkleri& renk, float s, float m) {
    if (d.cerceve_acik && gorseller.cerceve()) cerceve_ciz(r, min, max, *gorseller.cerceve());
    const float alt = d.duyuru ? duyuru_ciz(r, y, min, max, *d.duyuru, renk, s) : max.y;
    const Alan alan{min.x, min.y, max.x, alt};
    const float sbH = skorbord_yuksekligi(d, gorseller, s);
    bool logo_cizildi = false;
    if (gorseller.logo() && d.logo_kosesi) {
        const GorselDokusu& l = *gorseller.logo();
        const float lw = l.genislik && l.yukseklik
                             ? float(l.genislik) * std::min(3.6f * s / float(l.genislik), 1.6f * s / float(l.yukseklik))
                             : 0.0f;
        const ImVec2 p = kose_konumu(*d.logo_kosesi, lw, 1.6f * s, alan, m);
        gorseli_sigdirarak_ciz(r, p, ImVec2(p.x + lw, p.y + 1.6f * s), l);
        logo_cizildi = true;
    }
    float ayrilan = d.skorbord && alt_kose_mu(d.skor_kosesi) ? sbH : 0;
    if (logo_cizildi && alt_kose_mu(*d.logo_kosesi)) ayrilan = std::max(ayrilan, 1.6f * s);
    const float sinir = ayrilan > 0 ? alt - ayrilan - m : alt;
    if (d.alt_bant && !d.olay_bandi) alt_bant_ciz(r, y, min.x, max.x, sinir, *d.alt_bant, renk, s, m);
    if (!d.skorbord) return;
    if (d.ozel_skorbord && gorseller.skorbord())
        ozel_skorbordu_ciz(r, y, d, *gorseller.skorbord(), s, m, alan, d.skor_kosesi);
    else if (d.skor_bicimi == 0)
        serit_ciz(SkorbordCizimi{r, y, renk, s, m, alan, gorseller}, d, d.skor_kosesi);
    else
        skorbordu_ciz(SkorbordCizimi{r, y, renk, s, m, alan, gorseller}, d, d.skor_bicimi, d.skor_kosesi);
    if (d.olay_bandi) olay_bandi_ciz(r, y, min.x, max.x, sinir, *d.olay_bandi, renk, gorseller, s, m);
}

}  // namespace

std::string olay_bandi_metni(const mac::OlayBandi& b) {
    if (mac::olay_turu_bayti(b.tur) == 6) {
        std::string g;
        if (b.oyuncu) g += ceviri::t_doldur("Giren: {g} · ", {{"g", *b.oyuncu}});
        if (b.ikinci_oyuncu) g += ceviri::t_doldur("Çıkan: {c} · ", {{"c", *b.ikinci_oyuncu}});
        return g + b.takim;
    }
    const std::string ek =
        mac::olay_turu_bayti(b.tur) == 4 ? std::string(ceviri::t(" (kendi kalesine)")) : std::string();
    if (b.oyuncu) return ceviri::t_doldur("{}{} · {}", {{{}, *b.oyuncu}, {{}, ek}, {{}, b.takim}});
    return ceviri::t_doldur("{}{}", {{{}, b.takim}, {{}, ek}});
}

void yerlesik_grafikleri_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GrafikDurumu& d,
                             const YayinGorselleri& gorseller, const YaziAileleri& yazi) {
    const float s = taban_olcusu(max.y - min.y), m = 0.5f * s;
    SkorbordRenkleri renk{};
    yayin_temasi::skorbord_renkleri(renk, d.ozel_renkler, d.tema);
    ressam.PushClipRect(min, max, true);
    if (d.bekleme) {
        bekleme_ciz(ressam, yazi, min, max, *d.bekleme, renk, s, m);
    } else if (d.medya) {
        ressam.AddRectFilled(min, max, IM_COL32(0, 0, 0, 255));
        if (auto t = gorseller.medya(*d.medya)) gorseli_sigdirarak_ciz(ressam, min, max, *t);
    } else if (d.sahne) {
        sahne_kartini_ciz(ressam, yazi, min, max, *d.sahne, s, gorseller, renk);
    } else {
        ustunu_ciz(ressam, yazi, min, max, d, gorseller, renk, s, m);
    }
    ressam.PopClipRect();
}

std::pair<ImVec2, ImVec2> sablon_alani(ImVec2 min, ImVec2 max, float oran) {
    const float W = max.x - min.x, H = max.y - min.y;
    if (!(oran > 0) || !(W > 0) || !(H > 0) || std::fabs(oran / (W / H) - 1.0f) < 1e-3f) return {min, max};
    const float w = std::min(W, H * oran), h = w / oran;
    const ImVec2 orta{(min.x + max.x) / 2, (min.y + max.y) / 2};
    return {ImVec2(orta.x - w / 2, orta.y - h / 2), ImVec2(orta.x + w / 2, orta.y + h / 2)};
}

void grafikleri_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GrafikDurumu& d,
                    const YayinGorselleri& gorseller, const YaziAileleri& yazi, float sablon_orani) {
    yerlesik_grafikleri_ciz(ressam, min, max, d, gorseller, yazi);
    if (d.bekleme || d.medya || d.sahne || !d.sablon) return;
    const auto [a, b] = sablon_alani(min, max, sablon_orani);
    ressam.PushClipRect(min, max, true);
    sablonu_ciz(ressam, yazi, a, b, d.sablon->sablon.ogeler, d.sablon->degerler, gorseller.logo().get());
    ressam.PopClipRect();
}

}  // namespace grafik
