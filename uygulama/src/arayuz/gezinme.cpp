#include "uygulama/src/arayuz/gezinme.h"

#include <cmath>
#include <cstdint>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/arayuz/rehber.h"
#include "uygulama/src/arayuz/urun_logosu_satiri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace arayuz {

namespace {

constexpr SayfaTanimi kSayfalar[] = {
    {0, "Cihaz raporu", "\uE32E"},      {1, "Canlı", "\uE0F2"},     {2, "Yayın hedefleri", "\uEAF0"},
    {3, "Tasarım", "\uE3AC"},           {4, "Etkinlik", "\uE10A"},  {5, "Otomasyon", "\uE2DE"},
    {6, "Akış planı", "\uE2F6"},        {7, "Kısayollar", "\uE6D6"}, {8, "Hesap ve bağlantılar", "\uE4C4"},
};
// Menu order: the preparation strip, then the set-up column (the device report last).
constexpr uint8_t kHazirlikSirasi[] = {4, 2, 6};
constexpr uint8_t kKurulumSirasi[] = {3, 5, 7, 8, 0};

constexpr const char* kKurulumSimgesi = "\uE272";
constexpr const char* kOperatorSimgesi = "\uE0A2";

std::string t(const char* s) { return std::string(ceviri::t(s)); }

// A page entry of a menu: selected on its page, asking for it when pressed.
void sayfa_dugmesi(Ui& ui, uint8_t deger, uint8_t sayfa, bool tam_genislik, ArayuzIstekleri& istekler) {
    const SayfaTanimi* s = sayfa_tanimi(deger);
    if (kit::gezinme_dugmesi(ui, sayfa == deger, s->simge, t(s->ad), tam_genislik)) istekler.acilacak_sayfa = deger;
}

void hesap_cipi(Ui& ui, const UstCubukGirdisi& g, ArayuzIstekleri& istekler) {
    const std::string etiket = g.hesap_etiketi ? *g.hesap_etiketi : t("Giriş yap");
    const Renk nokta = g.hesap_etiketi ? tema::renk::TAMAM : tema::renk::IKINCIL;
    Cerceve c;
    c.sol = c.sag = 9;
    c.ust = c.alt = 5;
    c.dolgu = tema::renk::SOLUK_ZEMIN;
    c.cizgi = 1;
    c.cizgi_rengi = tema::renk::CIZGI;
    c.kose = 6;
    c.tiklanabilir = true;
    c.tur = "cip";
    c.metin = etiket;
    const Yanit y = ui.cerceve(c, [&](Ui& u) {
        Satir s;
        s.icerik_yuksekligi = true;
        u.satir(s, [&](Ui& r) {
            r.oge_araligi_x(0);
            const Yanit h = r.alan_ayir({7, 16}, false, "nokta", "");
            r.boyayici().daire_doldur(h.alan.orta(), 3.5f, nokta);
            r.bosluk(2);
            r.etiket({etiket, 12.0f, tema::YAZI_ORTA, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
        });
    });
    ui.el_imleci();
    if (y.tiklandi) istekler.acilacak_sayfa = 8;
}

}  // namespace

std::span<const SayfaTanimi> sayfalar() { return kSayfalar; }

const SayfaTanimi* sayfa_tanimi(uint8_t sayfa) {
    for (const auto& s : kSayfalar)
        if (s.deger == sayfa) return &s;
    return nullptr;
}

float ekran_genisligi(float w) { return std::round(w * 32) / 32; }

std::string cikis_etiketi(const CikisSecimi& c) {
    if (c.kip == 0) return t("Çıkış: pencerede");
    if (c.kip == 1) return ceviri::t_doldur("Çıkış: Ekran {}", {{"", std::to_string(c.ekran + 1)}});
    return t("Çıkış: kapalı");
}

std::pair<std::string, Renk> akis_rozeti(const yakalama::KaynakDurumu& k) {
    if (k.video_bitti) return {t("video bitti"), tema::renk::IKINCIL};
    if (k.akis.durum == 0) return {t("bekliyor"), tema::renk::IKINCIL};
    if (k.akis.durum == 1) return {t("akış var"), tema::renk::TAMAM};
    return {t("AKIŞ DURDU"), tema::renk::HATA};
}

void cikis_menusu(Ui& ui, const CikisSecimi& c, std::span<const pencere::EkranEtiketi> ekranlar,
                  ArayuzIstekleri& istekler) {
    std::vector<std::string> secenekler{t("Kapalı"), t("Pencerede (OBS / Zoom için)")};
    // A display may have no row: each row keeps its own display's index, and the chosen display is
    // found by that index rather than by the row's place.
    size_t once = c.kip == 2 ? 0 : c.kip == 0 ? 1 : SIZE_MAX;
    for (size_t i = 0; i < ekranlar.size(); ++i) {
        secenekler.push_back(ceviri::t_doldur("{} — tam ekran", {{"", ekranlar[i].etiket}}));
        if (c.kip == 1 && ekranlar[i].ekran == c.ekran) once = 2 + i;
    }
    size_t secili = once;
    const Yanit y = ui.acilir("program-cikisi", secili, secenekler, 0, cikis_etiketi(c));
    ui.ipucu(ceviri::t("Programı (yayına gideni) ikinci ekrana ya da ayrı bir pencereye verir. Çıkış penceresinde Esc "
                       "kapatır."));
    if (!y.tiklandi) return;
    using pencere::CikisKipi;
    if (secili == 0) {
        if (c.kip != 2) istekler.program_cikisi_istegi = pencere::ProgramCikisIstegi{CikisKipi::Kapali, 0};
    } else if (secili == 1) {
        istekler.program_cikisi_istegi = pencere::ProgramCikisIstegi{CikisKipi::Pencerede, 0};
    } else if (secili - 2 < ekranlar.size()) {
        istekler.program_cikisi_istegi = pencere::ProgramCikisIstegi{CikisKipi::Ekran, ekranlar[secili - 2].ekran};
    }
}

void ust_cubuk_sag(Ui& ui, const UstCubukGirdisi& g, ArayuzIstekleri& istekler) {
    Satir s;
    s.yon = Yon::SagdanSola;
    ui.satir(s, [&](Ui& r) {
        hesap_cipi(r, g, istekler);
        if (g.rehber.durum == 1) {
            const std::string etiket = ceviri::t_doldur("Rehber {}", {{"", rehber_adim_metni(g.rehber.adim)}});
            const bool tik = kit::kucuk_dugme(r, etiket);
            r.ipucu(ceviri::t("İlk kurulum rehberini yeniden aç"));
            if (tik) istekler.rehber_istegi = 0;
        }
        const bool kurulumda = kurulum_sayfasi(g.sayfa);
        if (kit::gezinme_dugmesi(r, kurulumda, kKurulumSimgesi, t("Kurulum"), false) && !kurulumda)
            istekler.acilacak_sayfa = 3;
        if (g.sayfa == 1) {
            r.bosluk(4);
            cikis_menusu(r, g.cikis, g.ekranlar, istekler);
            r.bosluk(4);
            if (kit::dugme(r, std::string(kOperatorSimgesi) + " " + t("Operatör görünümü"),
                           ceviri::t("Yalnız monitörler, kaynaklar ve KES/GEÇ kalır. ⌘F ile aç/kapa, Esc ile çık.")))
                istekler.operator_gorunumu_istegi = true;
            if (g.genislik >= 1180) {
                r.bosluk(4);
                if (kit::dugme(r, g.yayin_paneli_gorunur ? t("Yayın panelini gizle") : t("Yayın paneli")))
                    istekler.sag_panel_acik_istegi = !g.yayin_paneli_gorunur;
            }
        }
        if (g.onizleme) {
            const auto [metin, renk] = akis_rozeti(*g.onizleme);
            // Left out for the frame when it does not fit.
            if (r.bos_genislik() - 4 > 8.0f * float(metin::kod_noktasi_sayisi(metin)) + 24) {
                r.bosluk(4);
                kit::rozet(r, metin, renk);
            }
        }
    });
}

void ust_sekmeler(Ui& ui, const UstCubukGirdisi& g, ArayuzIstekleri& istekler) {
    Satir s;
    s.yukseklik = 44;  // the navigation entries' height; the rest is centred on it
    ui.satir(s, [&](Ui& r) {
        kit::urun_logosu_satiri(r, 18, 13);
        r.bosluk(12);
        const SayfaTanimi* canli = sayfa_tanimi(1);
        if (kit::gezinme_dugmesi(r, g.sayfa == 1, canli->simge, t(canli->ad), false) && g.sayfa != 1)
            istekler.acilacak_sayfa = 1;
        const bool hazirlikta = hazirlik_sayfasi(g.sayfa);
        if (kit::gezinme_dugmesi(r, hazirlikta, "\uE10A", t("Hazırlık"), false) && !hazirlikta)
            istekler.acilacak_sayfa = 4;
        ust_cubuk_sag(r, g, istekler);
    });
}

void hazirlik_menusu(Ui& ui, uint8_t sayfa, ArayuzIstekleri& istekler) {
    Satir s;
    ui.satir(s, [&](Ui& r) {
        for (uint8_t d : kHazirlikSirasi) sayfa_dugmesi(r, d, sayfa, false, istekler);
    });
}

void kurulum_menusu(Ui& ui, uint8_t sayfa, ArayuzIstekleri& istekler) {
    ui.dikey([&](Ui& u) {
        kit::kalin_baslik(u, t("KURULUM"));
        u.bosluk(8);
        for (uint8_t d : kKurulumSirasi) sayfa_dugmesi(u, d, sayfa, true, istekler);
        u.bosluk(12);
        if (kit::dugme(u, t("İlk kurulum rehberi"), ceviri::t("Kamera, ses ve yayın hedefini adım adım yeniden dolaş")))
            istekler.rehberi_yeniden_ac = true;
    });
}

}  // namespace arayuz
