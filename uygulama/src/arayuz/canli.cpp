#include "uygulama/src/arayuz/canli.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/kaynak_satiri.h"
#include "uygulama/src/arayuz/secili_kaynak.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

namespace arayuz {

namespace {

const yakalama::KaynakDurumu* durum_bul(std::span<const yakalama::KaynakDurumu> durumlar, std::optional<size_t> k) {
    if (!k) return nullptr;
    for (const auto& d : durumlar)
        if (d.liste_indeksi == *k) return &d;
    return nullptr;
}

using kit::panel;
using kit::yer_tutucu;

// The next-step card, when it fits the height still free.
void sonraki_adim(Ui& kok, std::span<const hazirlik::Satir> satirlar, ArayuzIstekleri& istekler) {
    kok.panel(panel(Panel::Yer::Orta, "sonraki-adim", tema::renk::SAYFA, 0, 0, 0, 0), [&](Ui& u) {
        const auto i = hazirlik::siradaki_adim(satirlar);
        if (!i) return;
        const auto boy = hazirlik_karti_yuksekligi(u, satirlar);
        if (boy && *boy > u.bos_yukseklik()) return;
        const bool eksik = std::any_of(satirlar.begin(), satirlar.end(),
                                       [](const hazirlik::Satir& s) { return s.duzey == hazirlik::EKSIK; });
        u.kaydirma("sonraki-adim-kaydirma", [&](Ui& s) {
            sayfa::sayfa_cercevesi(s, 1, [&](Ui& c, float genislik) {
                hazirlik::sonraki_adim_karti_govdesi(c, genislik, satirlar, eksik, *i, istekler);
            });
        });
    });
}

}  // namespace

std::optional<IkiKaynakResmi> iki_kaynak_resmi(const PipAyarlari& pip, std::optional<size_t> program,
                                               std::span<const yakalama::KaynakDurumu> durumlar) {
    if (!pip.acik || !pip.ikinci_kaynak || pip.ikinci_kaynak == program) return std::nullopt;
    const auto* ikinci = durum_bul(durumlar, pip.ikinci_kaynak);
    if (!ikinci || !ikinci->onizleme) return std::nullopt;
    IkiKaynakResmi r;
    r.ikinci = ikinci->onizleme->doku;
    r.ikinci_genislik = ikinci->onizleme->genislik;
    r.ikinci_yukseklik = ikinci->onizleme->yukseklik;
    r.boyut = pip.boyut;
    r.doldur = pip.doldur;
    r.kose = pip.kose;
    if (pip.yan_yana) {
        const auto* birinci = durum_bul(durumlar, program);
        if (!birinci || !birinci->onizleme) return std::nullopt;
        r.birinci = birinci->onizleme->doku;
        r.birinci_genislik = birinci->onizleme->genislik;
        r.birinci_yukseklik = birinci->onizleme->yukseklik;
    }
    return r;
}

std::optional<GecisOnizlemesi> gecis_katmani(const kare::Gecis& g, uint8_t bicim,
                                             std::span<const yakalama::KaynakDurumu> durumlar) {
    if (!g.suruyor()) return std::nullopt;
    const auto* hedef = durum_bul(durumlar, size_t(g.hedef));
    if (!hedef || !hedef->onizleme) return std::nullopt;
    const float p = gecis_ilerlemesi(g.ilerleme, g.sure);
    if (std::isnan(p)) return std::nullopt;
    return gecis_onizlemesi(bicim, p, *hedef->onizleme);
}

bool monitor_dikkati(std::span<const hazirlik::Satir> satirlar, bool islem_bildirimi, std::optional<size_t> secili,
                     std::optional<size_t> program, std::optional<size_t> onizleme,
                     const yakalama::KaynakDurumu* izlenen, bool olcumler) {
    if (hazirlik::siradaki_adim(satirlar)) return true;
    if (islem_bildirimi) return true;
    if (!secili) return false;
    if (secili != program && secili != onizleme) return true;
    if (!izlenen) return false;
    return izlenen->not_metni.has_value() || yakalama::kaynak_sorunlu_mu(olcumler, *izlenen);
}

std::vector<std::string> canli_hata_metinleri(std::span<const std::string> hatalar, const std::optional<std::string>& bildirim) {
    std::vector<std::string> v;
    for (const auto& h : hatalar)
        if (!bildirim || h != *bildirim) v.push_back(h);
    return v;
}

void canli_sayfasi(Ui& kok, const CanliGirdisi& g, const CanliKoku& k, ArayuzIstekleri& istekler) {
    using Y = Panel::Yer;
    const Renk cubuk = tema::renk::PENCERE;
    const bool buyuk = k.buyuk_monitor != 2;
    const auto* izlenen = durum_bul(g.durumlar, g.secili);

    const std::vector<std::string> hatalar = canli_hata_metinleri(k.hata_metinleri, g.islem_bildirimi);
    if (!hatalar.empty() && !buyuk)
        kok.panel(panel(Y::Alt, "canli-hata-paneli", cubuk, 12, 12, 4, 4), [&](Ui& u) {
            // Each banner in a scope of its own: the buttons share a label, and one id for all of
            // them would leave every one but the first deaf.
            for (size_t i = 0; i < hatalar.size(); ++i)
                u.kimlik("hata-" + std::to_string(i), [&](Ui& b) {
                    kit::hata_bandi(b, hatalar[i], istekler.acilacak_sayfa, istekler.cihaz_raporu_yaz);
                });
        });
    if (!buyuk && g.kaynak_paneli_acik)
        kok.panel(panel(Y::Alt, "kaynak-dock", cubuk, 12, 12, 12, 12, 226, true), [&](Ui& u) {
            if (g.kaynak_dock_icerigi) g.kaynak_dock_icerigi(u, istekler);
            else yer_tutucu(u, "Kaynaklar");
        });
    else if (!buyuk)
        kok.panel(panel(Y::Alt, "kaynak-seridi", cubuk, 12, 12, 7, 7, 46, true), [&](Ui& u) {
            u.satir({}, [&](Ui& s) {
                kaynak_dugmeleri_seridi(s, istekler, g.kaynaklar.size(), g.program, g.onizleme, g.secili);
            });
        });

    MonitorGirdisi m;
    m.kaynaklar = g.kaynaklar;
    m.durumlar = g.durumlar;
    m.izlenen = izlenen;
    m.program = g.program;
    m.onizleme = g.onizleme;
    m.secili = g.secili;
    m.buyuk_monitor = k.buyuk_monitor;
    m.olcumler = g.kontrol.olcumler;
    m.bildirim_seridi = k.bildirim_seridi;
    m.islem_bildirimi = g.islem_bildirimi.has_value();
    m.kalan_yukseklik = kok.bos_yukseklik();
    m.pencere_yuksekligi = k.pencere_yuksekligi;
    m.gecis = gecis_katmani(g.gecis, g.kontrol.gecis_bicimi, g.durumlar);
    m.iki_kaynak = iki_kaynak_resmi(g.sag_panel.pip, g.program, g.durumlar);
    m.satirlar = k.satirlar;
    m.dikkat = monitor_dikkati(k.satirlar, g.islem_bildirimi.has_value(), g.secili, g.program, g.onizleme, izlenen,
                               g.kontrol.olcumler);
    m.grafik = g.grafik;
    kok.panel(panel(Y::Ust, "monitorler", tema::renk::SAYFA, 8, 8, 8, 8), [&](Ui& u) { monitorleri_ciz(u, m, istekler); });

    KontrolGirdisi kg = g.kontrol;
    kg.kaynaklar = g.kaynaklar;
    kg.secili = g.secili;
    kg.izlenen = izlenen;
    kg.gecis_suruyor = g.gecis.suruyor();
    kg.gecis_gecen = g.gecis.ilerleme;
    kg.gecis_toplam = g.gecis.sure;
    kok.panel(panel(Y::Ust, "kontrol-seridi", cubuk, 12, 12, 7, 7),
              [&](Ui& u) { kontrol_seridi(u, kg, istekler); });

    if (g.islem_bildirimi)
        kok.panel(panel(Y::Ust, "islem-bildirimi", cubuk, 12, 12, 4, 4), [&](Ui& u) {
            Satir s;
            s.yon = Yon::SagdanSola;
            s.icerik_yuksekligi = true;
            u.satir(s, [&](Ui& r) {
                if (kit::dugme(r, ceviri::t("Tamam"))) istekler.islem_bildirimini_kapat = true;
                kit::hata_bandi(r, *g.islem_bildirimi, istekler.acilacak_sayfa, istekler.cihaz_raporu_yaz);
            });
        });

    if (izlenen) {
        if (izlenen->not_metni && izlenen->akis.durum != 2)
            kok.panel(panel(Y::Ust, "kaynak-hatasi", kSaydam, 8, 8, 4, 4), [&](Ui& u) {
                kit::hata_bandi(u, *izlenen->not_metni, istekler.acilacak_sayfa, istekler.cihaz_raporu_yaz);
            });
        if (const auto uyari = yakalama::akis_durdu_uyarisi(izlenen->akis); uyari && !izlenen->video_bitti)
            kok.panel(panel(Y::Ust, "sahne-akis-durdu", kSaydam, 8, 8, 4, 4), [&](Ui& u) {
                kit::hata_bandi(u, *uyari, istekler.acilacak_sayfa, istekler.cihaz_raporu_yaz);
            });
        if (izlenen->siyah_seviyesi >= 2 && izlenen->akis.durum == 1)
            kok.panel(panel(Y::Ust, "sahne-parlaklik", carp(tema::renk::UYARI, 0.13f), 8, 8, 8, 8), [&](Ui& u) {
                kit::durum_notu(u, tema::renk::UYARI,
                                ceviri::t(izlenen->siyah_seviyesi == 3
                                              ? "tampon tekdüze — kare sensörden gelmemiş olabilir (yer tutucu)"
                                              : "kare siyah ama gürültülü — sensör çalışıyor, mercek kapalı olabilir"));
            });
    }

    // Nothing selected, or the selected source not open: what to do next.
    if (!izlenen) {
        sonraki_adim(kok, k.satirlar, istekler);
        return;
    }
    if (yakalama::kaynak_sorunlu_mu(g.kontrol.olcumler, *izlenen))
        kok.panel(panel(Y::Alt, "kaynak-olcumleri", cubuk, 12, 12, 5, 5),
                  [&](Ui& u) { olcum_satiri(u, *izlenen, g.kaynaklar); });
    if (g.secili != g.program && g.secili != g.onizleme && !buyuk)
        kok.panel(panel(Y::Orta, "secili-kaynak", tema::renk::SAYFA, 0, 0, 0, 0), [&](Ui& u) {
            Cerceve c{8, 8, 8, 8, tema::renk::UC_ZEMIN};
            u.cerceve(c, [&](Ui& i) {
                i.en_az_genislik(i.bos_genislik());
                secili_kaynak_gorunumu(i, *izlenen);
            });
        });
    else
        sonraki_adim(kok, k.satirlar, istekler);
}

}  // namespace arayuz
