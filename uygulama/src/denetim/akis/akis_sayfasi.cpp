#include "uygulama/src/denetim/akis/akis_sayfasi.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/denetim/akis/eylem_secici.h"
#include "uygulama/src/denetim/akis/eylem_uygula.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

namespace akis {

using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;

namespace {

constexpr const char* kAsagiSimgesi = "\xee\x84\xb6";  // U+E136
constexpr const char* kYukariSimgesi = "\xee\x84\xbc";  // U+E13C

void akis_istegi(DenetimIstekleri& istekler, AkisIstegi a) { istek_grubu(istekler.gosteri_denetimi).akis_islemi = a; }

std::string sure_metni(uint64_t sn) { return ceviri::t_doldur("{sn} sn", {{"sn", std::to_string(sn)}}); }

void adim_karti(Ui& ui, const AkisPlani& plan, size_t i, const YayinIcerigi& icerik, DenetimIstekleri& istekler) {
    const AkisAdimi& a = plan.adimlar[i];
    const bool simdiki = plan.calisiyor() && plan.simdiki == i;
    kit::kart(
        ui,
        [&](Ui& k) {
            k.satir(Satir{}, [&](Ui& s) {
                s.etiket({ceviri::t_doldur("{}.", {{"", std::to_string(i + 1)}}), 12.0f, std::nullopt, tema::renk::SOLUK});
                s.etiket({eylem_etiketi(a.icerik, icerik), 13.0f, std::string(tema::YAZI_ORTA), tema::renk::YAZI});
                kit::rozet(s, a.sure_sn ? sure_metni(a.sure_sn) : std::string(ceviri::t("elle geçilir")),
                           tema::renk::IKINCIL);
                if (plan.calisiyor()) return;
                Satir sag;
                sag.yon = arayuz::Yon::SagdanSola;
                s.satir(sag, [&](Ui& d) {
                    if (kit::dugme(d, ceviri::t("Sil"))) akis_istegi(istekler, {.tur = AkisIstegi::Tur::Sil, .sira = i});
                    if (i + 1 < plan.adimlar.size() && kit::dugme(d, kAsagiSimgesi, ceviri::t("Aşağı taşı")))
                        akis_istegi(istekler, {.tur = AkisIstegi::Tur::Tasi, .yon = 0, .sira = i});
                    if (i > 0 && kit::dugme(d, kYukariSimgesi, ceviri::t("Yukarı taşı")))
                        akis_istegi(istekler, {.tur = AkisIstegi::Tur::Tasi, .yon = 1, .sira = i});
                });
            });
        },
        simdiki);
}

void hazir_plan_karti(Ui& ui, DenetimIstekleri& istekler) {
    kit::kart(ui, [&](Ui& k) {
        k.etiket({std::string(ceviri::t("Hazır maç planı")), 13.0f, std::string(tema::YAZI_ORTA), tema::renk::YAZI});
        kit::aciklama_kaydirmali(k, ceviri::t("Bekleme ekranı → maç önü → iki kadro → 1. yarı → devre arası "
                                              "(istatistik) → 2. yarı → kapanış (skor kartı). Sonra adımları "
                                              "değiştirebilirsin."));
        if (kit::dugme(k, ceviri::t("Hazır planı kur"))) akis_istegi(istekler, {.tur = AkisIstegi::Tur::HazirPlan});
    });
}

void adim_ekleme_karti(Ui& ui, const YayinIcerigi& icerik, OtomasyonSayfaDurumu& f, DenetimIstekleri& istekler) {
    kit::kart(ui, [&](Ui& k) {
        kit::aciklama_kaydirmali(k, ceviri::t("Yeni adımda ne gösterilsin?"));
        eylem_secici(k, f.yeni_adim_icerigi, icerik);
        k.bosluk(8);
        Satir s;
        s.kaydir = true;
        const std::string sn = "%.0f" + std::string(ceviri::t(" sn"));
        k.satir(s, [&](Ui& r) {
            kit::aciklama(r, ceviri::t("Ekranda kalsın"));
            kit::sayi_alani(r, "adim-suresi", f.yeni_adim_suresi, 0, kSureSiniri, sn.c_str());
            kit::aciklama_kaydirmali(r, ceviri::t("(0: ben “Sonraki adım”a basana kadar)."));
        });
        k.bosluk(8);
        if (kit::dugme(k, ceviri::t("Adımı ekle")))
            akis_istegi(istekler, {.tur = AkisIstegi::Tur::Ekle, .saniye = f.yeni_adim_suresi, .icerik = f.yeni_adim_icerigi});
        if (f.akis_mesaji) kit::durum_notu(k, tema::renk::HATA, *f.akis_mesaji);
    });
}

void akis_paneli(Ui& ui, const AkisPlani& plan, const YayinIcerigi& icerik, Ani simdi, DenetimIstekleri& istekler) {
    ui.satir(Satir{}, [&](Ui& s) {
        kit::rozet(s, ceviri::t("AKIŞ"), tema::renk::VURGU);
        const auto g = plan.gorunum(simdi);
        if (!g) {
            s.etiket({ceviri::t_doldur("{n} adım hazır", {{"n", std::to_string(plan.adimlar.size())}}), 12.0f,
                      std::nullopt, tema::renk::IKINCIL});
            if (kit::dugme(s, ceviri::t("Akışı başlat"), ceviri::t("Klavyede PageDown (sunum kumandası da olur)")))
                akis_istegi(istekler, {.tur = AkisIstegi::Tur::Baslat});
            return;
        }
        const std::string zaman = g->kalan ? sure_metni(kalan_saniye(*g->kalan)) : std::string(ceviri::t("elle geçilir"));
        s.etiket({ceviri::t_doldur("{}/{} · {} · {}", {{"", std::to_string(g->sira + 1)},
                                                        {"", std::to_string(g->adim_sayisi)},
                                                        {"", eylem_etiketi(g->simdiki_icerik, icerik)},
                                                        {"", zaman}}),
                  12.0f, std::nullopt, tema::renk::YAZI});
        const std::string sonraki = g->siradaki ? ceviri::t_doldur("Sonraki adım: {ad}", {{"ad", eylem_etiketi(*g->siradaki, icerik)}})
                                                : std::string(ceviri::t("Son adım: basınca akış biter"));
        if (kit::dugme(s, ceviri::t("Sonraki adım ▶"), ceviri::t_doldur("{s} · klavyede PageDown", {{"s", sonraki}})))
            akis_istegi(istekler, {.tur = AkisIstegi::Tur::Sonraki});
        if (kit::dugme(s, ceviri::t("Bitir"))) akis_istegi(istekler, {.tur = AkisIstegi::Tur::Bitir});
    });
}

void siradaki_paneli(Ui& ui, const KuyrukGirdisi& g, const YayinIcerigi& icerik, Ani simdi, DenetimIstekleri& istekler) {
    ui.satir(Satir{}, [&](Ui& s) {
        kit::rozet(s, ceviri::t("SIRADAKİ"), tema::renk::UYARI);
        const auto kalan = g.gosterim > simdi ? g.gosterim - simdi : std::chrono::nanoseconds(0);
        s.etiket({ceviri::t_doldur("{} · {} sn sonra", {{"", eylem_etiketi(g.icerik, icerik)},
                                                        {"", std::to_string(kalan_saniye(kalan))}}),
                  12.0f, std::nullopt, tema::renk::YAZI});
        if (kit::dugme(s, ceviri::t("İptal"))) istek_grubu(istekler.gosteri_denetimi).kural_bitir = g.kural_kimligi;
    });
}

}  // namespace

uint64_t kalan_saniye(std::chrono::nanoseconds kalan) {
    if (kalan <= std::chrono::nanoseconds(0)) return 0;
    return uint64_t((kalan + std::chrono::seconds(1) - std::chrono::nanoseconds(1)) / std::chrono::seconds(1));
}

const KuyrukGirdisi* siradaki_bekleyen(const std::vector<KuyrukGirdisi>& kuyruk) {
    const KuyrukGirdisi* en_erken = nullptr;
    for (const auto& g : kuyruk)
        if (!g.gosteriliyor && (!en_erken || g.gosterim < en_erken->gosterim)) en_erken = &g;
    return en_erken;
}

void akis_sayfasi(Ui& ui, const AkisPlani& plan, const YayinIcerigi& icerik, OtomasyonSayfaDurumu& form,
                  DenetimIstekleri& istekler) {
    sayfa::sayfa_cercevesi(ui, 2, [&](Ui& g, float) {
        kit::kalin_baslik(g, ceviri::t("AKIŞ PLANI"));
        kit::aciklama_kaydirmali(
            g, ceviri::t("Yayının sırası: bekleme ekranı, intro, maç önü, devre arası, kapanış… Süresi olan adım "
                         "kendiliğinden sonrakine geçer; süresi 0 olan, Canlı'da “Sonraki adım”a basınca geçer."));
        for (size_t i = 0; i < plan.adimlar.size(); ++i)
            g.kimlik("adim" + std::to_string(i), [&](Ui& k) { adim_karti(k, plan, i, icerik, istekler); });
        if (plan.adimlar.empty()) {
            kit::aciklama_kaydirmali(g, ceviri::t("Henüz adım yok. Aşağıdan ilk adımı ekle ya da hazır planla başla."));
            if (!plan.calisiyor()) hazir_plan_karti(g, istekler);
        }
        if (plan.calisiyor()) {
            kit::aciklama_kaydirmali(g, ceviri::t("Akış sürüyor: planı değiştirmek için Canlı'da Bitir'e bas."));
            return;
        }
        g.bosluk(8);
        adim_ekleme_karti(g, icerik, form, istekler);
    });
}

void akis_seridi(Ui& ui, const Otomasyon& motor, const YayinIcerigi& icerik, Ani simdi, DenetimIstekleri& istekler) {
    const KuyrukGirdisi* bekleyen = siradaki_bekleyen(motor.kuyruk);
    ui.satir(Satir{}, [&](Ui& s) {
        if (!motor.akis.adimlar.empty()) s.kimlik("akis", [&](Ui& p) { akis_paneli(p, motor.akis, icerik, simdi, istekler); });
        if (bekleyen) s.kimlik("siradaki", [&](Ui& p) { siradaki_paneli(p, *bekleyen, icerik, simdi, istekler); });
    });
}

}  // namespace akis
