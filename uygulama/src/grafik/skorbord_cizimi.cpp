#include "uygulama/src/grafik/skorbord_cizimi.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "uygulama/src/grafik/sigdirma.h"

namespace grafik {

namespace {

using yayin_temasi::rgba;

std::optional<uint32_t> takim_rengi(const mac::MacRengi& r) {
    if (!r.var) return std::nullopt;
    return rgba(r.r, r.g, r.b);
}

std::string skor_metni(const SkorbordBilgisi& b) {
    return std::to_string(b.ev_skor) + " – " + std::to_string(b.dep_skor);
}

// The non-empty texts among the minute and the period, joined with " · ".
std::string durum_satiri(const SkorbordBilgisi& b) {
    std::string s = b.dakika;
    if (!b.devre.empty()) s += (s.empty() ? "" : " · ") + b.devre;
    return s;
}

const GorselDokusu* doku(const DokuTutamaci& t) { return t.get(); }

// The room the area leaves a scoreboard: its width less the margin on each side.
float oda(const SkorbordCizimi& c) { return c.alan.sag - c.alan.sol - 2 * c.m; }

// A fitted text centred on `orta` both ways.
void ortala(ImDrawList& r, const YaziAilesi& y, const SigdirilmisYazi& t, ImVec2 orta, uint32_t renk) {
    sigdirilmis_yaz(r, y, ImVec2(orta.x - t.olcu.x / 2, orta.y - t.olcu.y / 2), renk, t);
}

void kompakt_ciz(const SkorbordCizimi& c, const SkorbordBilgisi& b, uint8_t kose) {
    const float s = c.s, boy = 0.55f * s;
    const YaziAilesi& k = c.yazi.kalin;
    const std::string durum = durum_satiri(b), ev_skor = std::to_string(b.ev_skor), dep_skor = std::to_string(b.dep_skor);
    const float sk = std::max(yazi_olcusu(k, boy, ev_skor).x, yazi_olcusu(k, boy, dep_skor).x) + 0.7f * s;
    const float ad_oda = oda(c) - (0.18f * s + 0.35f * s + 0.45f * s + sk);
    const SigdirilmisYazi ev = yaziyi_sigdir(k, boy, ad_oda, b.ev_adi), dep = yaziyi_sigdir(k, boy, ad_oda, b.dep_adi);
    const SigdirilmisYazi dt = yaziyi_sigdir(k, 0.4f * s, oda(c) - 0.7f * s, durum);
    const float n = std::max(ev.olcu.x, dep.olcu.x);
    const float W = std::max(0.18f * s + 0.35f * s + n + 0.45f * s + sk, dt.olcu.x + 0.7f * s);
    const ImVec2 p = kose_konumu(kose, W, 2.65f * s, c.alan, c.m);
    c.ressam.AddRectFilled(p, ImVec2(p.x + W, p.y + 0.75f * s), boya(c.renk[3]), 3);
    ortala(c.ressam, k, dt, ImVec2(p.x + W / 2, p.y + 0.375f * s), c.renk[4]);
    const struct {
        const SigdirilmisYazi& ad;
        const std::string& skor;
        const mac::MacRengi& renk;
    } satirlar[] = {{ev, ev_skor, b.ev_renk}, {dep, dep_skor, b.dep_renk}};
    for (int i = 0; i < 2; ++i) {
        const float y0 = p.y + 0.75f * s + float(i) * 0.95f * s, y1 = y0 + 0.95f * s, orta = (y0 + y1) / 2;
        c.ressam.AddRectFilled(ImVec2(p.x, y0), ImVec2(p.x + W, y1), boya(c.renk[0]));
        if (auto r = takim_rengi(satirlar[i].renk))
            c.ressam.AddRectFilled(ImVec2(p.x, y0), ImVec2(p.x + 0.18f * s, y1), boya(*r));
        sigdirilmis_yaz(c.ressam, k, ImVec2(p.x + 0.53f * s, orta - satirlar[i].ad.olcu.y / 2), c.renk[1], satirlar[i].ad);
        c.ressam.AddRectFilled(ImVec2(p.x + W - sk, y0), ImVec2(p.x + W, y1), boya(c.renk[2]));
        yazi_ortala(c.ressam, k, boy, ImVec2(p.x + W - sk / 2, orta), c.renk[1], satirlar[i].skor);
    }
}

void yayin_bandi_ciz(const SkorbordCizimi& c, const SkorbordBilgisi& b, uint8_t kose) {
    const float s = c.s, bant = 1.5f * s, ks = 0.66f * bant;
    const YaziAilesi& k = c.yazi.kalin;
    const std::string skor = skor_metni(b), durum = durum_satiri(b);
    const GorselDokusu* ev_arma = doku(c.gorseller.adla_bul(b.ev_arma));
    const GorselDokusu* dep_arma = doku(c.gorseller.adla_bul(b.dep_arma));
    const float ev_yuva = ev_arma ? 0.35f * s + ks : 0, dep_yuva = dep_arma ? 0.35f * s + ks : 0;
    const float e = yazi_olcusu(k, 0.9f * s, skor).x + 1.1f * s;
    // Both sides are as wide as the wider; a name fits what half the room less the score leaves.
    const float ad_oda = (oda(c) - e) / 2 - std::max(ev_yuva, dep_yuva) - 1.1f * s;
    const SigdirilmisYazi ev = yaziyi_sigdir(k, 0.6f * s, ad_oda, b.ev_adi);
    const SigdirilmisYazi dep = yaziyi_sigdir(k, 0.6f * s, ad_oda, b.dep_adi);
    const float d = std::max(ev_yuva, dep_yuva) + std::max(ev.olcu.x, dep.olcu.x) + 1.1f * s, W = 2 * d + e;
    const ImVec2 p = kose_konumu(kose, W, 2.15f * s, c.alan, c.m);
    const float orta = p.y + bant / 2;
    const auto blok = [&](float sol, float sag, const mac::MacRengi& renk) {
        const auto r = takim_rengi(renk);
        c.ressam.AddRectFilled(ImVec2(sol, p.y), ImVec2(sag, p.y + bant), boya(r ? *r : c.renk[0]));
        return r ? yayin_temasi::okunur_yazi_rengi(*r) : c.renk[1];
    };
    const uint32_t ev_yazi = blok(p.x, p.x + d, b.ev_renk);
    const uint32_t dep_yazi = blok(p.x + d + e, p.x + W, b.dep_renk);
    if (ev_arma)
        gorseli_sigdirarak_ciz(c.ressam, ImVec2(p.x + 0.3f * s, orta - ks / 2), ImVec2(p.x + 0.3f * s + ks, orta + ks / 2),
                               *ev_arma);
    ortala(c.ressam, k, ev, ImVec2((p.x + ev_yuva + p.x + d) / 2, orta), ev_yazi);
    const float dep_sol = p.x + d + e, dep_sag = p.x + W;
    if (dep_arma)
        gorseli_sigdirarak_ciz(c.ressam, ImVec2(dep_sag - 0.3f * s - ks, orta - ks / 2),
                               ImVec2(dep_sag - 0.3f * s, orta + ks / 2), *dep_arma);
    ortala(c.ressam, k, dep, ImVec2((dep_sol + dep_sag - dep_yuva) / 2, orta), dep_yazi);
    c.ressam.AddRectFilled(ImVec2(p.x + d, p.y), ImVec2(p.x + d + e, p.y + bant), boya(c.renk[2]));
    yazi_ortala(c.ressam, k, 0.9f * s, ImVec2(p.x + d + e / 2, orta), c.renk[1], skor);
    if (!durum.empty()) {
        c.ressam.AddRectFilled(ImVec2(p.x + d, p.y + bant), ImVec2(p.x + d + e, p.y + 2.15f * s), boya(c.renk[3]), 3);
        yazi_ortala(c.ressam, k, 0.42f * s, ImVec2(p.x + d + e / 2, p.y + bant + 0.325f * s), c.renk[4], durum);
    }
}

void rozet_ciz(const SkorbordCizimi& c, const SkorbordBilgisi& b, uint8_t kose) {
    const float s = c.s, boy = 0.55f * s;
    const YaziAilesi& k = c.yazi.kalin;
    const auto ana_metin = [&](std::string_view ev, std::string_view dep) {
        return std::string(ev) + " " + std::to_string(b.ev_skor) + " – " + std::to_string(b.dep_skor) + " " +
               std::string(dep);
    };
    std::string ana = ana_metin(b.ev_adi, b.dep_adi);
    const std::string durum = durum_satiri(b);
    const float bg = durum.empty() ? 0 : yazi_olcusu(k, boy, durum).x + 0.6f * s;
    // The score stays whole: when the line does not fit even at its smallest, the names are cut.
    const float ana_oda = oda(c) - bg - 0.8f * s;
    SigdirilmisYazi at = yaziyi_sigdir(k, boy, ana_oda, ana);
    if (at.kesik) {
        const float taban = at.boy;
        const float ad_oda = ana_oda - yazi_olcusu(k, taban, ana_metin("", "")).x;
        const IkiOda pay = odayi_bol(yazi_olcusu(k, taban, b.ev_adi).x, yazi_olcusu(k, taban, b.dep_adi).x, ad_oda);
        ana = ana_metin(yaziyi_kes(k, taban, pay.ilk, b.ev_adi).yazi(), yaziyi_kes(k, taban, pay.ikinci, b.dep_adi).yazi());
        at = SigdirilmisYazi{ana, false, taban, yazi_olcusu(k, taban, ana)};
    }
    const float a = at.olcu.x + 0.8f * s;
    const ImVec2 p = kose_konumu(kose, a + bg, s, c.alan, c.m);
    c.ressam.AddRectFilled(p, ImVec2(p.x + a, p.y + s), boya(c.renk[0]), 3);
    ortala(c.ressam, k, at, ImVec2(p.x + a / 2, p.y + s / 2), c.renk[1]);
    if (bg > 0) {
        c.ressam.AddRectFilled(ImVec2(p.x + a, p.y), ImVec2(p.x + a + bg, p.y + s), boya(c.renk[3]), 3);
        yazi_ortala(c.ressam, k, boy, ImVec2(p.x + a + bg / 2, p.y + s / 2), c.renk[4], durum);
    }
}

}  // namespace

float skorbord_yuksekligi(const GrafikDurumu& durum, const YayinGorselleri& gorseller, float s) {
    if (durum.ozel_skorbord && gorseller.skorbord()) return float(durum.ozel_skorbord->boyut) * 1.15f / 100.0f * s;
    switch (durum.skor_bicimi) {
        case 1: return 2.65f * s;
        case 2: return 2.15f * s;
        case 3: return 1.0f * s;
        default: return 1.15f * s;
    }
}

void ozel_skorbordu_ciz(ImDrawList& ressam, const YaziAileleri& yazi, const GrafikDurumu& durum,
                        const GorselDokusu& doku, float s, float m, const Alan& alan, uint8_t kose) {
    if (!durum.skorbord || !durum.ozel_skorbord) return;
    const SkorbordBilgisi& b = *durum.skorbord;
    const OzelSkorbord& o = *durum.ozel_skorbord;
    const float a = float(doku.genislik) / float(std::max<uint32_t>(doku.yukseklik, 1));
    const float aw = std::max(alan.sag - alan.sol - 2 * m, 1.0f);
    float h = float(o.boyut) * 1.15f / 100.0f * s, w = h * a;
    if (aw < w) {
        w = aw;
        h = a > 0 ? aw / a : h;
    }
    const ImVec2 p = kose_konumu(kose, w, h, alan, m);
    gorseli_sigdirarak_ciz(ressam, p, ImVec2(p.x + w, p.y + h), doku);
    const uint32_t renk = o.koyu_yazi ? rgba(0x11, 0x11, 0x13) : yayin_temasi::kBeyaz;
    const std::string metinler[5] = {b.dakika, b.ev_adi, std::to_string(b.ev_skor), std::to_string(b.dep_skor),
                                     b.dep_adi};
    for (size_t i = 0; i < 5; ++i) {
        const float x = p.x + float(std::min<uint8_t>(o.konumlar[i], 100)) * w / 100.0f;
        // Centred on its place, a text has as much room as keeps both its halves in the picture.
        const SigdirilmisYazi t =
            yaziyi_sigdir(yazi.kalin, 0.42f * h, 2 * std::min(x - alan.sol, alan.sag - x), metinler[i]);
        sigdirilmis_yaz(ressam, yazi.kalin, ImVec2(x - t.olcu.x / 2, p.y + h / 2 - t.olcu.y / 2), renk, t);
    }
}

void serit_ciz(const SkorbordCizimi& c, const GrafikDurumu& durum, uint8_t kose) {
    if (!durum.skorbord) return;
    const SkorbordBilgisi& b = *durum.skorbord;
    const float s = c.s, boy = 0.62f * s, H = 1.15f * s, p = 0.78f * H;
    struct Yuva {
        std::string metin;
        const GorselDokusu* resim = nullptr;
        bool resim_solda = true;
        std::optional<uint32_t> serit;
        uint32_t dolgu, yazi;
        float genislik = 0;
        SigdirilmisYazi sigan;
    };
    Yuva yuvalar[4] = {
        {b.dakika, nullptr, true, std::nullopt, c.renk[3], c.renk[4]},
        {b.ev_adi, doku(c.gorseller.adla_bul(b.ev_arma)), true, takim_rengi(b.ev_renk), c.renk[0], c.renk[1]},
        {skor_metni(b), nullptr, true, std::nullopt, c.renk[2], c.renk[1]},
        {b.dep_adi, doku(c.gorseller.adla_bul(b.dep_arma)), false, takim_rengi(b.dep_renk), c.renk[0], c.renk[1]},
    };
    // What the boxes take besides the two names; the names share what the room leaves.
    float sabit = 0;
    for (Yuva& y : yuvalar) {
        if (y.metin.empty()) continue;
        y.sigan = yaziyi_sigdir(c.yazi.kalin, boy, FLT_MAX, y.metin);
        sabit += 0.7f * s + (y.resim ? 0.3f * s + p : 0) + 2;
    }
    sabit = std::max(sabit - 2, 0.0f) + yuvalar[0].sigan.olcu.x + yuvalar[2].sigan.olcu.x;
    const IkiOda pay = odayi_bol(yuvalar[1].sigan.olcu.x, yuvalar[3].sigan.olcu.x, oda(c) - sabit);
    if (!yuvalar[1].metin.empty()) yuvalar[1].sigan = yaziyi_sigdir(c.yazi.kalin, boy, pay.ilk, yuvalar[1].metin);
    if (!yuvalar[3].metin.empty()) yuvalar[3].sigan = yaziyi_sigdir(c.yazi.kalin, boy, pay.ikinci, yuvalar[3].metin);
    float T = 0;
    for (Yuva& y : yuvalar) {
        if (y.metin.empty()) continue;
        y.genislik = y.sigan.olcu.x + 0.7f * s + (y.resim ? 0.3f * s + p : 0);
        T += y.genislik + 2;
    }
    T = std::max(T - 2, 0.0f);
    const ImVec2 k = kose_konumu(kose, T, H, c.alan, c.m);
    float x = k.x;
    for (const Yuva& y : yuvalar) {
        if (y.metin.empty()) continue;
        const float w = y.genislik, orta = k.y + H / 2;
        c.ressam.AddRectFilled(ImVec2(x, k.y), ImVec2(x + w, k.y + H), boya(y.dolgu), 3);
        if (y.serit) c.ressam.AddRectFilled(ImVec2(x, k.y + H - 0.12f * s), ImVec2(x + w, k.y + H), boya(*y.serit));
        float yazi_x = x + 0.35f * s;
        if (y.resim) {
            const float sol = y.resim_solda ? x + 0.3f * s : x + w - 0.3f * s - p;
            gorseli_sigdirarak_ciz(c.ressam, ImVec2(sol, orta - p / 2), ImVec2(sol + p, orta + p / 2), *y.resim);
            if (y.resim_solda) yazi_x += 0.3f * s + p;
        }
        sigdirilmis_yaz(c.ressam, c.yazi.kalin, ImVec2(yazi_x, orta - y.sigan.olcu.y / 2), y.yazi, y.sigan);
        x += w + 2;
    }
}

void skorbordu_ciz(const SkorbordCizimi& c, const GrafikDurumu& durum, uint8_t bicim, uint8_t kose) {
    if (!durum.skorbord) return;
    if (bicim == 1) kompakt_ciz(c, *durum.skorbord, kose);
    if (bicim == 2) yayin_bandi_ciz(c, *durum.skorbord, kose);
    if (bicim == 3) rozet_ciz(c, *durum.skorbord, kose);
}

}  // namespace grafik
