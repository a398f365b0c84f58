#include "uygulama/src/grafik/sahne_karti.h"

#include <algorithm>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/grafik/sigdirma.h"

namespace grafik {

namespace {

using yayin_temasi::rgba;

// What every scene layout needs.
struct Kart {
    ImDrawList& r;
    const YaziAileleri& y;
    ImVec2 min, max;
    float s;
    const YayinGorselleri& g;
    const yayin_temasi::SkorbordRenkleri& renk;

    float cx() const { return (min.x + max.x) / 2; }
    float W() const { return max.x - min.x; }
    const GorselDokusu* bul(const std::optional<std::string>& k) const { return g.adla_bul(k).get(); }
    ImVec2 olc(const YaziAilesi& f, float boy, std::string_view t) const { return yazi_olcusu(f, boy, t); }
    // Anchored text: ax, ay 0 left/top, 0.5 centre, 1 right/bottom.
    ImVec2 yaz(const YaziAilesi& f, float boy, float x, float yy, float ax, float ay, uint32_t c, std::string_view t) const {
        const ImVec2 o = olc(f, boy, t);
        yazi_yaz(r, f, boy, ImVec2(x - ax * o.x, yy - ay * o.y), c, t);
        return o;
    }
    // The same, fitted to `oda` points of width.
    ImVec2 yaz(const YaziAilesi& f, float boy, float oda, float x, float yy, float ax, float ay, uint32_t c,
               std::string_view t) const {
        const SigdirilmisYazi y_ = yaziyi_sigdir(f, boy, oda, t);
        sigdirilmis_yaz(r, f, ImVec2(x - ax * y_.olcu.x, yy - ay * y_.olcu.y), c, y_);
        return y_.olcu;
    }
    // The room of a line across the card: its width less s on each side.
    float genis_oda() const { return W() - 2 * s; }
    void arma(ImVec2 a, ImVec2 b, const std::optional<std::string>& anahtar, std::string_view ad, mac::MacRengi renk_,
              mac::MacRengi murekkep) const {
        arma_ciz(r, y, a, b, bul(anahtar), ad, renk_, murekkep, renk[11], renk[1]);
    }
};

float ust_satiri_ciz(const Kart& k, float y, std::string_view metin, const std::optional<std::string>& anahtar) {
    const GorselDokusu* resim = k.bul(anahtar);
    const KadroSatiri sat = kadro_satiri_yerlestir(k.r, k.min, k.max, k.s, metin, y, k.y.orta, 0.5f * k.s, k.renk[10],
                                                   resim ? 0.8f * k.s : 0, 0);
    if (resim) gorseli_sigdirarak_ciz(k.r, sat.on_min, sat.on_max, *resim);
    return sat.yukseklik;
}

float baslik_satiri_ciz(const Kart& k, float y, std::string_view metin, std::string_view ev_adi,
                        std::string_view dep_adi, const std::optional<std::string>& ev_arma,
                        const std::optional<std::string>& dep_arma, mac::MacRengi ev_renk, mac::MacRengi dep_renk) {
    const KadroSatiri sat = kadro_satiri_yerlestir(k.r, k.min, k.max, k.s, metin, y, k.y.kalin, 1.0f * k.s, k.renk[1],
                                                   1.7f * k.s, 1.7f * k.s);
    k.arma(sat.on_min, sat.on_max, ev_arma, ev_adi, ev_renk, {});
    k.arma(sat.arka_min, sat.arka_max, dep_arma, dep_adi, dep_renk, {});
    return sat.yukseklik;
}

// A header line's text of two names, `bicim` (home, away) putting them in their places: whole
// while the line fits at the smallest size it may take between its crests, else each name cut to
// its share of the room.
template <class Bicim>
std::string karsilasma_metni(const Kart& k, std::string_view ev, std::string_view dep, Bicim bicim) {
    const YaziAilesi& f = k.y.kalin;
    const float taban = 1.0f * k.s * kEnKucukYaziOrani;
    const float oda = k.genis_oda() - 2 * (1.7f * k.s + 0.35f * k.s);
    std::string butun = bicim(ev, dep);
    if (yazi_olcusu(f, taban, butun).x <= oda) return butun;
    const float ad_oda = oda - yazi_olcusu(f, taban, bicim("", "")).x;
    const IkiOda pay = odayi_bol(yazi_olcusu(f, taban, ev).x, yazi_olcusu(f, taban, dep).x, ad_oda);
    return bicim(yaziyi_kes(f, taban, pay.ilk, ev).yazi(), yaziyi_kes(f, taban, pay.ikinci, dep).yazi());
}

std::string teknik_direktor(const std::string& td) { return ceviri::t_doldur("T. Direktör: {td}", {{"td", td}}); }

void mac_onu(const Kart& k, const SahneIcerigi& ic, const sahne_turu::MacOnu& m) {
    const float s = k.s;
    float y = k.min.y + 0.6f * s;
    y += ust_satiri_ciz(k, y, ic.ust_satir, ic.ust_gorsel);
    const float d = std::min(3.4f * s, k.W() / 2 - 2 * s), arma_ust = y + 0.9f * s;
    const SahneTakimi* takimlar[2] = {&m.ev, &m.deplasman};
    for (int i = 0; i < 2; ++i) {
        const SahneTakimi& t = *takimlar[i];
        const float x = k.min.x + (i == 0 ? 0.25f : 0.75f) * k.W();
        k.arma(ImVec2(x - d / 2, arma_ust), ImVec2(x + d / 2, arma_ust + d), t.arma, t.ad, t.renk, t.murekkep);
        const float yari = k.W() / 2 - 2 * s;
        const std::string& ad = k.olc(k.y.kalin, 0.8f * s, t.ad).x > yari ? t.kisa_ad : t.ad;
        float imlec = arma_ust + d + 0.35f * s;
        imlec += k.yaz(k.y.kalin, 0.8f * s, yari, x, imlec, 0.5f, 0, k.renk[1], ad).y + 0.1f * s;
        if (t.teknik_direktor) {
            k.yaz(k.y.orta, 0.45f * s, k.W() / 2 - s, x, imlec, 0.5f, 0, k.renk[10], teknik_direktor(*t.teknik_direktor));
            imlec += 0.7f * s;
        }
        const float kare = 0.62f * s, ara = 0.16f * s;
        const float n = float(t.form.size());
        float fx = x - (n * kare + std::max(n - 1, 0.0f) * ara) / 2;
        const float fy = imlec + 0.25f * s;
        for (mac::FormSonucu f : t.form) {
            uint32_t dolgu = k.renk[11], yazi_rengi = k.renk[1];
            std::string_view harf = "B";
            if (f == mac::FormSonucu::Galibiyet) dolgu = rgba(0x71, 0xD0, 0x83), yazi_rengi = yayin_temasi::kBeyaz, harf = "G";
            if (f == mac::FormSonucu::Maglubiyet) dolgu = rgba(0xEC, 0x5D, 0x5E), yazi_rengi = yayin_temasi::kBeyaz, harf = "M";
            bas_harf_rozeti_ciz(k.r, k.y, ImVec2(fx, fy), ImVec2(fx + kare, fy + kare), harf, dolgu, yazi_rengi,
                                0.2f * kare);
            fx += kare + ara;
        }
    }
    k.yaz(k.y.kalin, 1.6f * s, k.cx(), arma_ust + d / 2, 0.5f, 0.5f, k.renk[10], "–");
    if (m.saha) k.yaz(k.y.orta, 0.5f * s, k.genis_oda(), k.cx(), k.max.y - 0.7f * s, 0.5f, 1, k.renk[10], *m.saha);
}

void kadro(const Kart& k, const SahneIcerigi& ic, const sahne_turu::Kadro& kd) {
    const float s = k.s;
    float y = k.min.y + 0.6f * s;
    y += ust_satiri_ciz(k, y, ic.ust_satir, ic.ust_gorsel) + 0.1f * s;
    const KadroSatiri takim =
        kadro_satiri_yerlestir(k.r, k.min, k.max, s, kd.takim_adi, y, k.y.kalin, 1.05f * s, k.renk[1], 1.3f * s, 0);
    k.arma(takim.on_min, takim.on_max, kd.arma, kd.takim_adi, kd.renk, kd.murekkep);
    const float baslik_y = y + takim.yukseklik + 0.3f * s;
    const auto fotolu = [](const std::vector<KadroOyuncusu>& l) {
        return std::any_of(l.begin(), l.end(), [](const KadroOyuncusu& o) { return o.foto.has_value(); });
    };
    const bool foto_sutunu = fotolu(kd.ilk_on_bir) || fotolu(kd.yedekler);
    const float kaydir = foto_sutunu ? 0.85f * s : 0, w = k.W() / 2 - s;
    const uint32_t baslik_rengi =
        kd.renk.var ? yayin_temasi::renk_okunursa(rgba(kd.renk.r, kd.renk.g, kd.renk.b), k.renk[9], k.renk[1])
                    : k.renk[12];
    const std::vector<KadroOyuncusu>* sutunlar[2] = {&kd.ilk_on_bir, &kd.yedekler};
    const std::string_view basliklar[2] = {ceviri::t("İLK ON BİR"), ceviri::t("YEDEKLER")};
    for (int c = 0; c < 2; ++c) {
        const float x = k.min.x + s + float(c) * (w + 0.5f * s);
        k.yaz(k.y.kalin, 0.5f * s, w, x, baslik_y, 0, 0, baslik_rengi, basliklar[c]);
        float sy = baslik_y + 0.72f * s;
        for (const KadroOyuncusu& o : *sutunlar[c]) {
            if (sy + 0.72f * s > k.max.y - 0.3f * s) break;
            if (foto_sutunu) {
                const ImVec2 a{x, sy}, b{x + 0.6f * s, sy + 0.6f * s};
                if (const GorselDokusu* f = k.bul(o.foto))
                    gorseli_kaplayarak_ciz(k.r, a, b, *f, 0.3f * s);
                else
                    bas_harf_rozeti_ciz(k.r, k.y, a, b, yayin_temasi::bas_harfler(o.ad), k.renk[11], k.renk[10],
                                        0.3f * s);
            }
            if (o.forma_no)
                k.yaz(k.y.kalin, 0.58f * s, x + kaydir + 1.1f * s, sy, 1, 0, k.renk[10], std::to_string(*o.forma_no));
            k.yaz(k.y.orta, 0.58f * s, w - kaydir - 1.4f * s, x + kaydir + 1.4f * s, sy, 0, 0, k.renk[1], o.ad);
            sy += 0.72f * s;
        }
    }
}

void dizilis(const Kart& k, const SahneIcerigi& ic, const sahne_turu::Dizilis& dz) {
    const float s = k.s;
    float y = k.min.y + 0.6f * s;
    y += ust_satiri_ciz(k, y, ic.ust_satir, ic.ust_gorsel) + 0.1f * s;
    const KadroSatiri takim =
        kadro_satiri_yerlestir(k.r, k.min, k.max, s, dz.takim_adi, y, k.y.kalin, 0.9f * s, k.renk[1], 1.1f * s, 0);
    k.arma(takim.on_min, takim.on_max, dz.arma, dz.takim_adi, dz.renk, dz.murekkep);
    y += takim.yukseklik + 0.1f * s;
    std::string alt;
    if (!dz.dizilis.empty()) alt = dz.dizilis;
    if (dz.teknik_direktor) alt += (alt.empty() ? "" : " · ") + teknik_direktor(*dz.teknik_direktor);
    if (!alt.empty()) y += k.yaz(k.y.kalin, 0.5f * s, k.genis_oda(), k.cx(), y, 0.5f, 0, k.renk[12], alt).y;
    const ImVec2 a{k.min.x + s, y + 0.3f * s}, b{k.max.x - s, k.max.y - 0.5f * s};
    const float W = b.x - a.x, H = b.y - a.y, kalinlik = std::max(0.06f * s, 1.0f);
    const ImU32 cizgi = IM_COL32(70, 70, 70, 70);
    k.r.AddRectFilled(a, b, boya(rgba(0x14, 0x4D, 0x2E)), 0.25f * s);
    // The outline lies inside the pitch: a stroke straddles its path, which sits half a point in.
    const float ice = std::max(kalinlik / 2 - 0.5f, 0.0f);
    k.r.AddRect(ImVec2(a.x + ice, a.y + ice), ImVec2(b.x - ice, b.y - ice), cizgi, 0.25f * s - ice, 0, kalinlik);
    const ImVec2 orta{(a.x + b.x) / 2, (a.y + b.y) / 2};
    k.r.AddLine(ImVec2(orta.x, a.y), ImVec2(orta.x, b.y), cizgi, kalinlik);
    k.r.AddCircle(orta, 0.16f * H, cizgi, 0, kalinlik);
    k.r.AddRect(ImVec2(a.x, orta.y - 0.28f * H), ImVec2(a.x + 0.11f * W, orta.y + 0.28f * H), cizgi, 0, 0, kalinlik);
    const size_t n = std::max<size_t>(dz.hatlar.size(), 1);
    size_t en_cok = 1;
    for (const auto& h : dz.hatlar) en_cok = std::max(en_cok, h.size());
    const float d = std::min({1.5f * s, W / float(n) * 0.45f, H / float(en_cok) * 0.5f});
    const std::optional<uint32_t> takim_rengi =
        dz.renk.var ? std::optional<uint32_t>(rgba(dz.renk.r, dz.renk.g, dz.renk.b)) : std::nullopt;
    const uint32_t rozet_yazi = !takim_rengi ? k.renk[1]
                                : dz.murekkep.var ? rgba(dz.murekkep.r, dz.murekkep.g, dz.murekkep.b)
                                                  : yayin_temasi::okunur_yazi_rengi(*takim_rengi);
    for (size_t h = 0; h < dz.hatlar.size(); ++h) {
        const float x = a.x + (float(h) + 0.5f) * W / float(n);
        const auto& hat = dz.hatlar[h];
        for (size_t j = 0; j < hat.size(); ++j) {
            const float yy = a.y + (float(j) + 0.5f) * H / float(hat.size()) - 0.2f * d;
            const ImVec2 ra{x - d / 2, yy - d / 2}, rb{x + d / 2, yy + d / 2};
            if (const GorselDokusu* f = k.bul(hat[j].foto))
                gorseli_kaplayarak_ciz(k.r, ra, rb, *f, 0.5f * d);
            else
                bas_harf_rozeti_ciz(k.r, k.y, ra, rb, hat[j].rozet, takim_rengi.value_or(k.renk[11]), rozet_yazi,
                                    0.5f * d);
            k.yaz(k.y.orta, 0.34f * d, 0.95f * W / float(n), x, rb.y + 0.06f * d, 0.5f, 0, yayin_temasi::kBeyaz,
                  hat[j].alt_yazi);
        }
    }
}

void istatistik(const Kart& k, const SahneIcerigi& ic, const sahne_turu::Istatistik& st) {
    const float s = k.s;
    float y = k.min.y + 0.6f * s;
    y += ust_satiri_ciz(k, y, ic.ust_satir, ic.ust_gorsel);
    y += k.yaz(k.y.kalin, 0.62f * s, k.genis_oda(), k.cx(), y, 0.5f, 0, k.renk[12], st.baslik).y + 0.5f * s;
    const std::string baslik = karsilasma_metni(k, st.ev_adi, st.dep_adi, [](std::string_view ev, std::string_view dep) {
        return ceviri::t_doldur("{} – {}", {{{}, std::string(ev)}, {{}, std::string(dep)}});
    });
    y += baslik_satiri_ciz(k, y, baslik, st.ev_adi, st.dep_adi, st.ev_arma, st.dep_arma, st.ev_renk, st.dep_renk) +
         0.6f * s;
    const float w = std::max(std::min(k.W() - 4 * s, 16 * s), 4 * s), L = k.cx() - w / 2, R = k.cx() + w / 2;
    for (const IstatistikSatiri& sat : st.satirlar) {
        if (y + 1.25f * s > k.max.y - 0.3f * s) break;
        const float ev_w = k.yaz(k.y.kalin, 0.7f * s, L, y, 0, 0, k.renk[1], std::to_string(sat.ev)).x;
        const float dep_w = k.yaz(k.y.kalin, 0.7f * s, R, y, 1, 0, k.renk[1], std::to_string(sat.dep)).x;
        // The label keeps clear of both values, centred between them.
        k.yaz(k.y.orta, 0.5f * s, w - 2 * std::max(ev_w, dep_w) - s, k.cx(), y + 0.1f * s, 0.5f, 0, k.renk[10],
              sat.etiket);
        const float by = y + 0.88f * s, bh = 0.16f * s;
        const uint64_t toplam = uint64_t(sat.ev) + sat.dep;
        if (toplam > 0) {
            const float orta = L + w * float(double(sat.ev) / double(toplam));
            const uint32_t ev = st.ev_renk.var ? rgba(st.ev_renk.r, st.ev_renk.g, st.ev_renk.b) : rgba(0x00, 0x90, 0xFF);
            const uint32_t dep = st.dep_renk.var ? rgba(st.dep_renk.r, st.dep_renk.g, st.dep_renk.b) : k.renk[10];
            k.r.AddRectFilled(ImVec2(L, by), ImVec2(orta, by + bh), boya(ev));
            k.r.AddRectFilled(ImVec2(orta, by), ImVec2(R, by + bh), boya(dep));
        } else {
            k.r.AddRectFilled(ImVec2(L, by), ImVec2(R, by + bh), boya(k.renk[11]));
        }
        y += 1.25f * s;
    }
}

void tablo(const Kart& k, const SahneIcerigi& ic, const mac::TelTablo& t) {
    const float s = k.s;
    float y = k.min.y + 0.6f * s;
    y += ust_satiri_ciz(k, y, ic.ust_satir, ic.ust_gorsel) + 0.2f * s;
    y += k.yaz(k.y.kalin, 0.75f * s, k.genis_oda(), k.cx(), y, 0.5f, 0, k.renk[12], t.baslik).y;
    if (t.alt_baslik)
        y += k.yaz(k.y.orta, 0.42f * s, k.genis_oda(), k.cx(), y, 0.5f, 0, k.renk[10], *t.alt_baslik).y;
    const float tw = std::max(std::min(24 * s, k.W() - 2 * s), 6 * s), tx = k.cx() - tw / 2;
    y += 0.35f * s;
    const float ayrilan = 0.4f * s + (t.dipnot ? 0.6f * s : 0) + (t.daha > 0 ? 0.6f * s : 0);
    const float h = std::max(1.0f, std::min(0.9f * s, (k.max.y - ayrilan - y) / float(t.satirlar.size() + 1)));
    const float o = std::min(h / s, 1.0f), sutun = 1.25f * s * o;
    const float hucre_sonu = tx + tw - 1.5f * s * o, ilk = hucre_sonu - float(t.basliklar.size()) * sutun;
    const float deger_x = tx + tw - 0.75f * s * o;
    for (size_t i = 0; i < t.basliklar.size(); ++i)
        k.yaz(k.y.kalin, 0.36f * s * o, ilk + (float(i) + 0.5f) * sutun, y + h / 2, 0.5f, 0.5f, k.renk[10],
              t.basliklar[i]);
    k.yaz(k.y.kalin, 0.36f * s * o, deger_x, y + h / 2, 0.5f, 0.5f, k.renk[10], t.deger_basligi);
    y += h;
    for (const mac::TelTabloSatiri& sat : t.satirlar) {
        const float orta = y + h / 2;
        if (sat.vurgulu) k.r.AddRectFilled(ImVec2(tx, y), ImVec2(tx + tw, y + h), boya(k.renk[11]), 0.1f * s);
        k.yaz(k.y.orta, 0.46f * s * o, tx + 0.55f * s * o, orta, 0.5f, 0.5f, k.renk[10],
              sat.sira ? std::to_string(*sat.sira) : std::string("—"));
        const float isaret_x = tx + 1.1f * s * o;
        k.r.AddRectFilled(ImVec2(isaret_x, y + 0.15f * h), ImVec2(isaret_x + 0.16f * s, y + 0.85f * h),
                          boya(sat.renk.var ? rgba(sat.renk.r, sat.renk.g, sat.renk.b) : k.renk[11]));
        const float ad_x = isaret_x + 0.16f * s + 0.25f * s;
        k.r.PushClipRect(ImVec2(ad_x, y), ImVec2(std::max(ad_x, ilk - 0.2f * s), y + h), true);
        const ImVec2 ad = k.yaz(k.y.orta, 0.46f * s * o, ad_x, orta, 0, 0.5f, k.renk[1], sat.ad);
        if (sat.alt_ad)
            k.yaz(k.y.orta, 0.36f * s * o, ad_x + ad.x + 0.25f * s, orta, 0, 0.5f, k.renk[10], *sat.alt_ad);
        k.r.PopClipRect();
        for (size_t i = 0; i < sat.hucreler.size(); ++i)
            k.yaz(k.y.orta, 0.46f * s * o, ilk + (float(i) + 0.5f) * sutun, orta, 0.5f, 0.5f, k.renk[10],
                  sat.hucreler[i]);
        k.yaz(k.y.kalin, 0.5f * s * o, deger_x, orta, 0.5f, 0.5f, k.renk[1], sat.deger + (sat.duzeltilmis ? "*" : ""));
        y += h;
    }
    if (t.daha > 0)
        y += k.yaz(k.y.orta, 0.4f * s, k.cx(), y + 0.1f * s, 0.5f, 0, k.renk[10],
                   ceviri::t_doldur("+{} daha", {{{}, std::to_string(t.daha)}}))
                 .y +
             0.1f * s;
    if (t.dipnot) k.yaz(k.y.orta, 0.36f * s, k.genis_oda(), k.cx(), y + 0.15f * s, 0.5f, 0, k.renk[10], *t.dipnot);
}

void skor_karti(const Kart& k, const SahneIcerigi& ic, const sahne_turu::SkorKarti& sk) {
    const float s = k.s;
    float y = k.min.y + 0.6f * s;
    y += ust_satiri_ciz(k, y, ic.ust_satir, ic.ust_gorsel);
    y += k.yaz(k.y.kalin, 0.62f * s, k.genis_oda(), k.cx(), y, 0.5f, 0, k.renk[12], sk.baslik).y + 0.5f * s;
    const std::string baslik =
        karsilasma_metni(k, sk.ev_adi, sk.dep_adi, [&](std::string_view ev, std::string_view dep) {
            return ceviri::t_doldur("{} {} – {} {}", {{{}, std::string(ev)},
                                                       {{}, std::to_string(sk.ev_skor)},
                                                       {{}, std::to_string(sk.dep_skor)},
                                                       {{}, std::string(dep)}});
        });
    y += baslik_satiri_ciz(k, y, baslik, sk.ev_adi, sk.dep_adi, sk.ev_arma, sk.dep_arma, sk.ev_renk, sk.dep_renk) +
         0.5f * s;
    float imlec[2] = {y, y};
    for (const SkorKartiSatiri& sat : sk.satirlar) {
        const int t = sat.taraf == 0 ? 0 : 1;
        if (imlec[t] + 0.66f * s > k.max.y - 0.3f * s) continue;
        const float oda = k.W() / 2 - 0.6f * s - s;
        if (t == 0)
            k.yaz(k.y.orta, 0.52f * s, oda, k.cx() - 0.6f * s, imlec[0], 1, 0, k.renk[1], sat.metin);
        else
            k.yaz(k.y.orta, 0.52f * s, oda, k.cx() + 0.6f * s, imlec[1], 0, 0, k.renk[1], sat.metin);
        imlec[t] += 0.66f * s;
    }
}

}  // namespace

KadroSatiri kadro_satiri_yerlestir(ImDrawList& ressam, ImVec2 min, ImVec2 max, float s, std::string_view metin,
                                   float y, const YaziAilesi& yazi, float boy, uint32_t renk, float on, float arka) {
    const float ara = 0.35f * s, on_pay = on > 0 ? on + ara : 0, arka_pay = arka > 0 ? arka + ara : 0;
    // The text fits between its slots within s of the card's sides, so the slots stay inside.
    const SigdirilmisYazi t = yaziyi_sigdir(yazi, boy, max.x - min.x - 2 * s - on_pay - arka_pay, metin);
    const ImVec2 o = t.olcu;
    const float sol = (min.x + max.x) / 2 - (on_pay + o.x + arka_pay) / 2;
    KadroSatiri k;
    k.yukseklik = std::max({o.y, on, arka});
    sigdirilmis_yaz(ressam, yazi, ImVec2(sol + on_pay, y + (k.yukseklik - o.y) / 2), renk, t);
    k.on_min = ImVec2(sol, y + (k.yukseklik - on) / 2);
    k.on_max = ImVec2(sol + on, k.on_min.y + on);
    const float arka_x = sol + on_pay + o.x + ara;
    k.arka_min = ImVec2(arka_x, y + (k.yukseklik - arka) / 2);
    k.arka_max = ImVec2(arka_x + arka, k.arka_min.y + arka);
    return k;
}

void sahne_kartini_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max, const SahneIcerigi& ic,
                       float s, const YayinGorselleri& gorseller, const yayin_temasi::SkorbordRenkleri& renk) {
    ressam.AddRectFilled(min, max, boya(renk[9]));
    const Kart k{ressam, yazi, min, max, s, gorseller, renk};
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, sahne_turu::MacOnu>) mac_onu(k, ic, v);
            if constexpr (std::is_same_v<T, sahne_turu::Kadro>) kadro(k, ic, v);
            if constexpr (std::is_same_v<T, sahne_turu::Dizilis>) dizilis(k, ic, v);
            if constexpr (std::is_same_v<T, sahne_turu::Istatistik>) istatistik(k, ic, v);
            if constexpr (std::is_same_v<T, sahne_turu::Tablo>) tablo(k, ic, v.tablo);
            if constexpr (std::is_same_v<T, sahne_turu::SkorKarti>) skor_karti(k, ic, v);
        },
        ic.veri);
}

}  // namespace grafik
