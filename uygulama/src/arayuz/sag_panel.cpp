#include "uygulama/src/arayuz/sag_panel.h"

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/goruntu_ayari_karti.h"
#include "uygulama/src/canli/tekrar_ekrani.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace arayuz {

namespace {

// A hosted card whose screen has not landed yet: its title.
void baslik_karti(Ui& ui, std::string_view baslik) {
    sag_panel_karti(ui, [&](Ui& u) { kit::kalin_baslik(u, baslik); });
}

struct AltSekme {
    const char* metin;
    const char* ipucu;
};
constexpr AltSekme kAltSekmeler[] = {
    {"Bantlar", "Alt bant, duyuru şeridi, medya ve bekleme ekranı"},
    {"Görüntü", "Görüntü ayarı, resim içinde resim ve kayıtlı düzenler"},
    {"Tekrar", "Anlık tekrar: süre, hız ve tekrar düğmesi"},
};

void goruntu_sekmesi(Ui& ui, const SagPanelGirdisi& g, ArayuzIstekleri& istekler) {
    if (g.acik_kaynaklar.empty()) {
        ui.etiket({std::string(ceviri::t("Görüntü ayarı (aynalama, döndürme, kırpma, renk) için önce bir kaynak aç.")),
                   11.5f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik});
        ui.bosluk(8);
    } else if (g.onizleme_adi) {
        sag_panel_karti(ui, [&](Ui& u) {
            kaynak_ekrani::goruntu_ayari_karti(u, *g.onizleme_adi, g.onizleme_ayari, istekler.goruntu_ayari_istegi);
        });
    }
    sag_panel_karti(ui, [&](Ui& u) { resim_icinde_resim_karti(u, g.acik_kaynaklar, g.program, g.pip, istekler.pip_istegi); });
    if (!g.duzen_adlari.empty() || !g.acik_kaynaklar.empty()) {
        std::string yedek;
        std::string& ad = g.duzen_adi ? *g.duzen_adi : yedek;
        sag_panel_karti(ui, [&](Ui& u) {
            duzenler_karti(u, g.duzen_adlari, ad, g.cagrilan_duzen, g.duzen_hatasi, istekler.duzen_istegi);
        });
    }
}

void tekrar_sekmesi(Ui& ui, const SagPanelGirdisi& g, ArayuzIstekleri& istekler) {
    static const tekrar::KlipDurumu kKlipYok;
    static const tekrar::OzetDurumu kOzetYok;
    const tekrar::KlipDurumu& klip = g.klip ? *g.klip : kKlipYok;
    sag_panel_karti(ui, [&](Ui& u) { tekrar_ekrani::anlik_tekrar_karti(u, g.tekrar, istekler.tekrar_ayari_istegi); });
    if (klip.hal != tekrar::KlipHali::Yok)
        sag_panel_karti(ui, [&](Ui& u) { tekrar_ekrani::klip_durumu_satiri(u, klip, istekler.klip_komutu); });
    sag_panel_karti(ui, [&](Ui& u) {
        tekrar_ekrani::mac_ozeti_karti(u, klip, g.ozet ? *g.ozet : kOzetYok, istekler.ozet_komutu);
    });
}

void grafik_sekmesi(Ui& ui, const SagPanelGirdisi& g, ArayuzIstekleri& istekler) {
    if (!g.mac_var) {
        if (g.mac_onerisi) g.mac_onerisi(ui, istekler);
        else baslik_karti(ui, ceviri::t("Maç mı yayınlayacaksın?"));
    }
    ui.satir({}, [&](Ui& s) {
        s.oge_araligi_x(4);
        for (uint8_t i = 0; i < 3; ++i) {
            const arayuz::Etiket ad{std::string(ceviri::t(kAltSekmeler[i].metin)), 11.5f};
            if (s.secilebilir(g.alt_sekme == i, ad).tiklandi && g.alt_sekme != i)
                istekler.canli_gorunum_b_istegi = i;
            s.ipucu(ceviri::t(kAltSekmeler[i].ipucu));
        }
    });
    ui.bosluk(8);
    switch (g.alt_sekme) {
        case 1: goruntu_sekmesi(ui, g, istekler); break;
        case 2: tekrar_sekmesi(ui, g, istekler); break;
        default:
            if (g.grafik_paneli) g.grafik_paneli(ui, istekler);
            else baslik_karti(ui, ceviri::t("GRAFİKLER"));
            break;
    }
}

}  // namespace

uint8_t gosterilen_sekme(uint8_t sekme, bool mac_var, bool ses_var) {
    if (sekme == 0 && mac_var) return 0;
    if (sekme == 2 && ses_var) return 2;
    return 1;
}

void sag_panel_karti(Ui& ui, const std::function<void(Ui&)>& icerik) {
    kit::kart(ui, icerik);
    ui.bosluk(8);
}

void sag_panel(Ui& ui, const SagPanelGirdisi& g, ArayuzIstekleri& istekler) {
    const uint8_t sekme = gosterilen_sekme(g.sekme, g.mac_var, g.ses_var);
    struct Sekme {
        uint8_t deger;
        const char* ad;
        bool var;
    };
    const Sekme sekmeler[] = {{0, "Maç", g.mac_var}, {1, "Grafik", true}, {2, "Ses", g.ses_var}};
    if (g.mac_var || g.ses_var) {
        ui.satir({}, [&](Ui& s) {
            for (const Sekme& k : sekmeler)
                if (k.var && kit::sekme_dugmesi(s, sekme == k.deger, ceviri::t(k.ad)) && sekme != k.deger)
                    istekler.sag_panel_sekmesi_istegi = k.deger;
        });
        ui.bosluk(8);
    }
    switch (sekme) {
        case 0:
            if (g.mac_sekmesi) g.mac_sekmesi(ui, istekler);
            else baslik_karti(ui, ceviri::t("MAÇ"));
            break;
        case 2: kaynak_ekrani::ses_paneli(ui, g.ses, istekler.mikser_istegi); break;
        default: grafik_sekmesi(ui, g, istekler); break;
    }
}

}  // namespace arayuz
