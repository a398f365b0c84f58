#include "uygulama/src/arayuz/monitorler.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/hat/yerlesim.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "yakalama/kaynak.h"

namespace arayuz {

namespace {

constexpr Renk kOnizlemeRengi = renk(0x46A758);
constexpr Renk kProgramRengi = renk(0xE5484D);
constexpr float kAralik = 8;

const yakalama::KaynakDurumu* durum_bul(std::span<const yakalama::KaynakDurumu> durumlar, size_t kaynak) {
    for (const auto& d : durumlar)
        if (d.liste_indeksi == kaynak) return &d;
    return nullptr;
}

// The name shortened, unless another entry of the list shortens to the same text.
std::string kisa_ad(const std::string& ad, std::span<const yakalama::KaynakGirdisi> kaynaklar) {
    const std::string kisa = yakalama::aygit_adini_sadelestir(ad);
    size_t ayni = 0;
    for (const auto& k : kaynaklar)
        if (yakalama::aygit_adini_sadelestir(k.ad) == kisa) ++ayni;
    return ayni >= 2 ? ad : kisa;
}

Dikdortgen dik(const hat::Dikdortgen& d) { return {float(d.x), float(d.y), float(d.w), float(d.h)}; }

// A picture w × h fitted whole in `alan`, centred.
Dikdortgen sigdirilmis(const Dikdortgen& alan, float w, float h) {
    const float s = std::min(alan.w / std::max(w, 1.0f), alan.h / std::max(h, 1.0f));
    return {alan.x + (alan.w - w * s) / 2, alan.y + (alan.h - h * s) / 2, w * s, h * s};
}

// The hint centred in the body.
void ipucu_ciz(Ui& ui, const Dikdortgen& govde, const std::string& metin, Renk r) {
    const Etiket e{metin, 11.5f, std::nullopt, r};
    const float sarma = std::max(govde.w - 16, 1.0f);
    const Vek2 boy = ui.metin_boyutu(e, sarma);
    ui.boyayici().metin({govde.x + (govde.w - boy.x) / 2, govde.y + (govde.h - boy.y) / 2}, e, sarma);
}

struct Monitor {
    std::string etiket;
    Renk vurgu;
    std::optional<size_t> kaynak;
    bool program = false;
};

// The status a monitor shows: its source's, else the watched source's when that is the same.
const yakalama::KaynakDurumu* monitor_durumu(const Monitor& m, const MonitorGirdisi& g) {
    if (!m.kaynak) return nullptr;
    if (const auto* d = durum_bul(g.durumlar, *m.kaynak)) return d;
    return g.izlenen && g.izlenen->liste_indeksi == *m.kaynak ? g.izlenen : nullptr;
}

// The hint shown instead of a picture, and its colour; none when there is a picture.
std::optional<std::pair<std::string, Renk>> monitor_ipucu(const Monitor& m, const yakalama::KaynakDurumu* d) {
    if (d && d->onizleme) return std::nullopt;
    if (d)
        return std::pair{std::string(ceviri::t(d->not_metni ? "Kare geldi ama çizilemedi — sebep yukarıda." : "Kare bekleniyor…")),
                         tema::renk::IKINCIL};
    const char* metin = m.kaynak    ? "Bu kaynak açık değil — açmak için aşağıda KARTINA tıkla."
                        : m.program ? "Yayına giden görüntü yok — önizlemedekini KES (Enter) ya da GEÇ (Space) ile al."
                                    : "Kaynak atanmadı — aşağıdaki kaynaklardan birine tıkla ya da 1-9'a bas.";
    return std::pair{std::string(ceviri::t(metin)), tema::renk::SOLUK};
}

// The picture (or its hint) and the two-source picture in the body rectangle.
void resim_ciz(Ui& ui, const Dikdortgen& govde, const Monitor& m, const MonitorGirdisi& g,
               const yakalama::KaynakDurumu* d, const std::optional<std::pair<std::string, Renk>>& ipucu) {
    Boyayici b = ui.boyayici();
    const std::optional<GecisOnizlemesi>& gecis = m.program ? g.gecis : std::nullopt;
    if (ipucu) {
        ipucu_ciz(ui, govde, ipucu->first, ipucu->second);
    } else if (!gecis) {
        const auto& o = *d->onizleme;
        b.gorsel(o.doku, sigdirilmis(govde, float(o.genislik), float(o.yukseklik)));
    } else {
        const auto& o = *d->onizleme;
        Dikdortgen giden = sigdirilmis(govde, float(o.genislik), float(o.yukseklik));
        giden.x += gecis->giden_kayma * govde.w;
        b.gorsel(o.doku, giden);
        Dikdortgen gelen = sigdirilmis(govde, float(gecis->genislik), float(gecis->yukseklik));
        gelen.x += gecis->gelen_kayma * govde.w;
        const Dikdortgen kirpik{gelen.x + gecis->u0 * gelen.w, gelen.y, (gecis->u1 - gecis->u0) * gelen.w, gelen.h};
        const auto alfa = uint8_t(std::clamp(gecis->opaklik * 255.0f + 0.5f, 0.0f, 255.0f));
        b.gorsel(gecis->doku, kirpik, {gecis->u0, 0}, {gecis->u1, 1}, Renk{alfa, alfa, alfa, alfa});
    }
    if (m.program && g.iki_kaynak) iki_kaynak_onizlemesi(b, govde, *g.iki_kaynak);
    if (m.program) yayin_grafigini_ciz(ui, govde, g.grafik);
    else onizleme_sahnesini_ciz(ui, govde, g.grafik);
}

// One monitor of outer size w × h; true on a double-click or its header button.
bool monitor_cercevesi(Ui& ui, float w, float h, const Monitor& m, const MonitorGirdisi& g, bool tek) {
    Cerceve c;
    // The 3-point accent border lies inside the frame, so the inner margin of 8 starts after it.
    c.sol = c.sag = c.ust = c.alt = 11;
    c.dolgu = tema::renk::UC_ZEMIN;
    c.cizgi = 3;
    c.cizgi_rengi = m.vurgu;
    c.kose = 6;
    c.tiklanabilir = true;
    c.tur = "monitor";
    c.metin = m.etiket;
    const float iw = std::max(w - 22, 40.0f), ih = std::max(h - 22, 40.0f);
    bool dugme = false;
    const Yanit y = ui.cerceve(c, [&](Ui& u) {
        u.oge_araligi_y(kAralik);
        Satir baslik;
        baslik.genislik = iw;
        u.satir(baslik, [&](Ui& s) {
            kit::rozet(s, m.etiket, m.vurgu);
            s.etiket({monitor_kaynak_adi(m.kaynak, g.durumlar, g.kaynaklar), 11.5f, std::nullopt, tema::renk::IKINCIL,
                      Etiket::Kaydirma::Kapali});
            Satir sag;
            sag.yon = Yon::SagdanSola;
            s.satir(sag, [&](Ui& r) {
                // Each monitor's button has its own id: the same label twice would answer only the first.
                dugme = kit::kucuk_dugme(r, ceviri::t(tek ? "Küçült · Esc" : "Büyüt"), "monitor-dugmesi-" + m.etiket);
            });
        });
        const float govde_boyu = std::max(ih - u.baglam().stil().etkilesim_yuksekligi - kAralik, 1.0f);
        // The body carries its hint as its text, so the witness shows what the operator reads.
        const auto* d = monitor_durumu(m, g);
        const auto ipucu = monitor_ipucu(m, d);
        const Yanit govde = u.alan_ayir({iw, govde_boyu}, false, "monitor-govdesi", ipucu ? ipucu->first : "");
        resim_ciz(u, govde.alan, m, g, d, ipucu);
    });
    return dugme || y.cift_tiklandi;
}

}  // namespace

// The monitors show the progress the media line composes.
float gecis_ilerlemesi(float gecen, float sure) { return hat::gecis_orani(gecen, sure); }

GecisOnizlemesi gecis_onizlemesi(uint8_t bicim, float p, const yakalama::OnizlemeGorseli& gelen) {
    GecisOnizlemesi o;
    o.doku = gelen.doku;
    o.genislik = gelen.genislik;
    o.yukseklik = gelen.yukseklik;
    switch (bicim) {
        case 1: o.u1 = p; break;
        case 2:
            o.giden_kayma = -p;
            o.gelen_kayma = 1 - p;
            break;
        default: o.opaklik = p; break;
    }
    return o;
}

void iki_kaynak_onizlemesi(Boyayici b, Dikdortgen r, const IkiKaynakResmi& resim) {
    if (resim.birinci) {
        const auto p = hat::yan_yana_yerlesim(r.x, r.y, r.w, r.h, resim.birinci_genislik, resim.birinci_yukseklik,
                                              resim.ikinci_genislik, resim.ikinci_yukseklik, resim.doldur);
        if (!p) return;
        b.dikdortgen_doldur(r, renk(0x000000));
        for (const auto& [doku, parca] : {std::pair{*resim.birinci, p->first}, std::pair{resim.ikinci, p->second}}) {
            const auto& k = parca.kirp;
            b.gorsel(doku, dik(parca.hedef), {k[0], k[1]}, {k[0] + k[2], k[1] + k[3]});
        }
        return;
    }
    if (r.w <= 0 || r.h <= 0) return;
    const auto ic = hat::pip_yerlesimi(r.w, r.h, resim.ikinci_genislik, resim.ikinci_yukseklik,
                                       std::clamp<uint32_t>(resim.boyut, 20, 50), resim.kose);
    if (!ic) return;
    b.gorsel(resim.ikinci, {r.x + float(ic->x), r.y + float(ic->y), float(ic->w), float(ic->h)});
}

MonitorBoyu iki_monitor_boyu(float W, float A, float H, bool alt_paneller, float R) {
    const float U = std::floor((W - kAralik) / 2);
    const float B = 9.0f / 16.0f * U + 44;
    float h = alt_paneller ? std::clamp(B, 210.0f, std::max(0.38f * H, 210.0f)) : std::max(B, 210.0f);
    if (std::isnan(h)) h = 210;
    const float R2 = R > 0 ? R + 20 : 0;
    if (std::isfinite(A)) h = std::min(h, std::max(A - R2 - 72, 90.0f));
    return {U, h};
}

MonitorBoyu tek_monitor_boyu(float W, float A, float H, bool bildirim_seridi) {
    float h = std::max(H - 160 - (bildirim_seridi ? 28.0f : 0.0f), 210.0f);
    if (std::isnan(h)) h = 210;
    if (std::isfinite(A)) h = std::min(h, std::max(A - 72, 90.0f));
    return {std::floor(W), h};
}

std::string monitor_kaynak_adi(std::optional<size_t> kaynak, std::span<const yakalama::KaynakDurumu> durumlar,
                               std::span<const yakalama::KaynakGirdisi> kaynaklar) {
    if (kaynak) {
        if (const auto* d = durum_bul(durumlar, *kaynak)) return kisa_ad(d->ad, kaynaklar);
        if (*kaynak < kaynaklar.size()) return kisa_ad(kaynaklar[*kaynak].ad, kaynaklar);
    }
    return std::string(ceviri::t("boş"));
}

std::optional<float> hazirlik_karti_yuksekligi(Ui& ui, std::span<const hazirlik::Satir> satirlar) {
    const auto i = hazirlik::siradaki_adim(satirlar);
    if (!i) return std::nullopt;
    const float W = ui.bos_genislik();
    const float sarma = std::max(std::min(std::max(W, 1.0f), 760.0f) - 26, 1.0f);
    const Vek2 boy = ui.metin_boyutu({satirlar[*i].mesaj, 11.5f, std::nullopt, tema::renk::IKINCIL}, sarma);
    const auto& stil = ui.baglam().stil();
    return boy.y + std::max(stil.etkilesim_yuksekligi, 22.0f) + 36 + stil.oge_araligi.y;
}

void monitorleri_ciz(Ui& ui, const MonitorGirdisi& g, ArayuzIstekleri& istekler) {
    const Monitor onizleme{std::string(ceviri::t("ÖNİZLEME")), kOnizlemeRengi, g.onizleme, false};
    const Monitor program{"PROGRAM", kProgramRengi, g.program, true};
    const float W = ui.bos_genislik();
    if (g.buyuk_monitor == 0 || g.buyuk_monitor == 1) {
        const MonitorBoyu b = tek_monitor_boyu(W, g.kalan_yukseklik, g.pencere_yuksekligi, g.bildirim_seridi);
        if (monitor_cercevesi(ui, b.genislik, b.yukseklik, g.buyuk_monitor == 0 ? onizleme : program, g, true))
            istekler.canli_gorunum_f_istegi = 2;
        return;
    }

    // The reserve for what the root shows under the monitors.
    float R = 0;
    const bool izlenen_yansida =
        !g.izlenen || g.izlenen->liste_indeksi == g.program || g.izlenen->liste_indeksi == g.onizleme;
    const std::optional<float> kart = izlenen_yansida ? hazirlik_karti_yuksekligi(ui, g.satirlar) : std::nullopt;
    R += kart.value_or(0);
    if (g.islem_bildirimi) R += 48;
    if (g.izlenen) {
        const auto& d = *g.izlenen;
        if (d.akis.durum == 2 && !d.video_bitti) R += 48;
        if (d.not_metni && d.akis.durum != 2) R += 48;
        if (d.siyah_seviyesi >= 2 && d.akis.durum == 1) R += 48;
        if (yakalama::kaynak_sorunlu_mu(g.olcumler, d)) R += 64;
    }
    const MonitorBoyu b = iki_monitor_boyu(W, g.kalan_yukseklik, g.pencere_yuksekligi, g.dikkat, R);
    Satir s;
    s.icerik_yuksekligi = true;
    s.ortala = false;
    ui.satir(s, [&](Ui& u) {
        u.oge_araligi_x(0);
        if (monitor_cercevesi(u, b.genislik, b.yukseklik, onizleme, g, false)) istekler.canli_gorunum_f_istegi = 0;
        u.bosluk(kAralik);
        if (monitor_cercevesi(u, b.genislik, b.yukseklik, program, g, false)) istekler.canli_gorunum_f_istegi = 1;
    });
}

}  // namespace arayuz
