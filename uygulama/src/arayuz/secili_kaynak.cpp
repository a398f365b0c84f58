#include "uygulama/src/arayuz/secili_kaynak.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "yakalama/kaynak.h"
#include "yakalama/sistem/kamera_aygit.h"

namespace arayuz {

namespace {

namespace renk = tema::renk;

void ayirici(Ui& ui) {
    const auto a = ui.alan_ayir({1, 34}, false, "ayirici", "");
    ui.boyayici().cizgi({a.alan.x + 0.5f, a.alan.y}, {a.alan.x + 0.5f, a.alan.alt()}, renk::CIZGI);
}

Renk hiz_rengi(const yakalama::KaynakDurumu& d, bool uyarir) {
    if (d.video_bitti || d.akis.durum == 0) return renk::SOLUK;
    if (d.akis.durum == 2) return renk::HATA;
    return uyarir ? renk::UYARI : renk::YAZI;
}

std::string tam_sayi(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", std::isfinite(v) ? v : 0.0);
    return b;
}

// A line of text centred in `genislik`.
void ortali(Ui& ui, float genislik, const Etiket& e) {
    Satir s;
    s.genislik = genislik;
    s.ortala = false;
    ui.satir(s, [&](Ui& r) {
        r.bosluk(std::max(0.0f, (genislik - r.metin_boyutu(e).x) / 2));
        r.etiket(e);
    });
}

}  // namespace

std::vector<OlcumKutusu> olcum_kutulari(const yakalama::KaynakDurumu& d) {
    const auto [hiz, uyarir] = yakalama::kaynak_hizi_metni(d.akis, d.iddia_edilen_hiz);
    std::vector<OlcumKutusu> v;
    v.push_back({std::string(ceviri::t("ölçülen fps")), d.video_bitti ? std::string(ceviri::t("video bitti")) : hiz,
                 hiz_rengi(d, uyarir)});
    v.push_back({std::string(ceviri::t("iddia")), tam_sayi(d.iddia_edilen_hiz), renk::SOLUK});
    v.push_back({std::string(ceviri::t("kare")), std::to_string(d.teslim), renk::YAZI});
    v.push_back({std::string(ceviri::t("düşen")), std::to_string(d.dusen), d.dusen > 0 ? renk::HATA : renk::TAMAM});
    const std::string kopyasiz = d.kopyalanan == 0
                                     ? std::to_string(d.kopyasiz)
                                     : std::to_string(d.kopyasiz) + "/" + std::to_string(d.kopyasiz + d.kopyalanan);
    v.push_back({std::string(ceviri::t("kopyasız")), kopyasiz, d.kopyalanan > 0 ? renk::HATA : renk::TAMAM});
    if (d.bicim_hatali > 0)
        v.push_back({ceviri::t_doldur("biçim hatalı ({})", {{"", aygit::fourcc_metni(d.son_reddedilen_bicim)}}),
                     std::to_string(d.bicim_hatali), renk::HATA});
    return v;
}

void olcum_satiri(Ui& ui, const yakalama::KaynakDurumu& d, std::span<const yakalama::KaynakGirdisi> kaynaklar) {
    Satir s;
    s.genislik = ui.bos_genislik();
    s.icerik_yuksekligi = true;
    ui.satir(s, [&](Ui& r) {
        const auto kutular = olcum_kutulari(d);
        for (size_t i = 0; i < kutular.size(); ++i) {
            if (i) ayirici(r);
            kit::olcum_kutusu(r, kutular[i].baslik, kutular[i].deger, kutular[i].renk);
        }
        if (const auto not_ = yakalama::siyah_kare_kisa(d)) {
            ayirici(r);
            kit::durum_notu(r, renk::UYARI, *not_);
        }
        std::string ad = yakalama::aygit_adini_sadelestir(d.ad);
        if (d.liste_indeksi < kaynaklar.size()) ad = kaynak_ekrani::gorunen_ad(kaynaklar, d.liste_indeksi);
        r.sonraki_tanik("olcum-kaynak-adi");
        r.etiket({ad, 12, std::string(tema::YAZI_ORTA), renk::IKINCIL, Etiket::Kaydirma::Uc});
    });
}

void secili_kaynak_gorunumu(Ui& ui, const yakalama::KaynakDurumu& d) {
    const Vek2 bos = ui.bos_alan();
    if (d.onizleme && d.onizleme->doku && d.onizleme->genislik && d.onizleme->yukseklik) {
        const bool akiyor = d.akis.durum == 1;
        const std::string hap = std::string(ceviri::t(akiyor ? "AKIŞ VAR" : "BEKLİYOR"));
        const auto a = ui.alan_ayir(bos, false, "secili-kaynak-resmi", hap);
        const float o = std::min(a.alan.w / float(d.onizleme->genislik), a.alan.h / float(d.onizleme->yukseklik));
        const float w = float(d.onizleme->genislik) * o, h = float(d.onizleme->yukseklik) * o;
        const Dikdortgen resim{a.alan.x + (a.alan.w - w) / 2, a.alan.y + (a.alan.h - h) / 2, w, h};
        auto b = ui.boyayici();
        b.gorsel(d.onizleme->doku, resim);
        const Renk r = akiyor ? renk::TAMAM : renk::IKINCIL;
        const Etiket e{hap, 10, std::string(tema::YAZI_KALIN), r, Etiket::Kaydirma::Kapali};
        const Vek2 m = ui.metin_boyutu(e);
        const Dikdortgen pil{resim.x + 10, resim.y + 10, m.x + 28, 22};
        b.dikdortgen_doldur(pil, carp(Renk{0, 0, 0, 255}, 0.67f), 5);
        b.daire_doldur({pil.x + 11, pil.y + 11}, 3.5f, r);
        b.metin({pil.x + 20, pil.y + (22 - m.y) / 2}, e);
        return;
    }
    ui.dikey([&](Ui& v) {
        v.bosluk(std::round(bos.y * 0.44f * 32) / 32);
        if (d.teslim > 0) {
            ortali(v, bos.x, {std::string(ceviri::t("Kare geldi ama çizilemedi — sebep yukarıda.")), 13.5f, std::nullopt,
                              renk::HATA});
            return;
        }
        ortali(v, bos.x, {std::string(ceviri::t("Kare bekleniyor…")), 13.5f, std::nullopt, renk::IKINCIL});
        ortali(v, bos.x, {std::string(ceviri::t("Continuity kameraları ilk kareyi 4 saniye sonra verebiliyor.")), 11,
                          std::nullopt, renk::SOLUK});
    });
}

}  // namespace arayuz
