#include "uygulama/src/tasarim_ekrani/marka/marka_bolumleri.h"

#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"
#include "uygulama/src/tasarim_ekrani/grafik_panelleri.h"

namespace grafik {

namespace {

using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;
using arayuz::Yon;

constexpr arayuz::Renk KIRMIZI = arayuz::renk(0xE5484D);

GorunumIstegi etiketli(uint8_t etiket, uint8_t veri = 0) {
    GorunumIstegi g;
    g.etiket = etiket;
    g.veri[0] = veri;
    return g;
}

bool dugme(Ui& ui, std::string_view metin) { return ui.dugme(Dugme::yazili(std::string(metin))).tiklandi; }

bool kirmizi_ya_da_duz(Ui& ui, bool kirmizi, std::string_view metin) {
    Dugme d = Dugme::yazili(std::string(metin));
    if (kirmizi) {
        d.dolgu = KIRMIZI;
        d.parcalar[0].renk = arayuz::renk(0xFFFFFF);
    }
    return ui.dugme(d).tiklandi;
}

void durum_satiri(Ui& ui, std::string_view etiket, std::string_view dugme_metni, uint8_t istek_etiketi,
                  GorunumIstegi& istek) {
    Satir s;
    s.yon = Yon::SagdanSola;
    ui.satir(s, [&](Ui& r) {
        if (dugme(r, dugme_metni)) istek = etiketli(istek_etiketi);
        r.etiket({std::string(etiket), 12.0f, std::nullopt, tema::renk::YAZI, Etiket::Kaydirma::Uc});
    });
}

void logo_bolumu(Ui& ui, const MarkaGirdisi& g, GorunumIstegi& istek) {
    kit::kalin_baslik(ui, ceviri::t("LOGO"));
    if (!g.marka.logo) {
        kit::aciklama_kaydirmali(ui, ceviri::t("Logo eklemek için bir görseli (PNG, JPG ya da WebP) bu pencereye sürükleyip bırak."));
    } else {
        durum_satiri(ui, ceviri::t("Logo yüklü"), ceviri::t("Logoyu kaldır"), GorunumIstegi::LogoyuKaldir, istek);
        kit::aciklama_kaydirmali(ui, ceviri::t("Değiştirmek için yeni görseli pencereye bırak."));
        kit::kalin_baslik(ui, ceviri::t("LOGONUN YERİ"));
        kose_dugmesi(ui, g.marka, 1, g.marka.logo_kosesi, istek);
        const bool yayinda = g.marka.logo_yayinda;
        if (kirmizi_ya_da_duz(ui, yayinda, ceviri::t(yayinda ? "Logoyu yayından kaldır" : "Logoyu yayına al")))
            istek = etiketli(GorunumIstegi::LogoAnahtari);
    }
    if (g.mesaj) kit::durum_notu_kaydirmali(ui, tema::renk::UYARI, *g.mesaj);
}

void cerceve_bolumu(Ui& ui, const MarkaGirdisi& g, GorunumIstegi& istek) {
    kit::kalin_baslik(ui, ceviri::t("ÇERÇEVE"));
    if (!g.marka.cerceve) {
        kit::aciklama_kaydirmali(ui, ceviri::t("Görüntünün üstüne tam ekran saydam bir çerçeve (PNG) koymak için görseli "
                                               "pencereye bırak ve \"Çerçeve\"yi seç."));
        return;
    }
    durum_satiri(ui, ceviri::t("Çerçeve yüklü"), ceviri::t("Çerçeveyi kaldır"), GorunumIstegi::CerceveyiKaldir, istek);
    kit::aciklama_kaydirmali(ui, ceviri::t("Kameranın üstünde, skorbord ve alt bandın altında durur. Otomasyonla da gösterilebilir."));
    const bool yayinda = g.marka.cerceve_yayinda;
    if (kirmizi_ya_da_duz(ui, yayinda, ceviri::t(yayinda ? "Çerçeveyi yayından kaldır" : "Çerçeveyi yayına al")))
        istek = etiketli(GorunumIstegi::CerceveAnahtari);
}

}  // namespace

void gorsel_secici(Ui& ui, bool arma_secenekleri, GorunumIstegi& istek) {
    Satir s;
    s.kaydir = true;
    ui.satir(s, [&](Ui& r) {
        auto cevap = [&](const char* metin, GorselHedefi h) {
            if (dugme(r, ceviri::t(metin))) istek = etiketli(GorunumIstegi::BirakilanGorsel, uint8_t(h));
        };
        cevap("Logo", GorselHedefi::Logo);
        cevap("Skorbord zemini", GorselHedefi::SkorbordZemini);
        if (dugme(r, ceviri::t("Çerçeve (tam ekran)")))
            istek = etiketli(GorunumIstegi::BirakilanGorsel, uint8_t(GorselHedefi::Cerceve));
        r.ipucu(ceviri::t("Saydam PNG: kameranın üstünde, skorbord ve alt bandın altında durur (sponsor çerçevesi)"));
        cevap("Medya kütüphanesine", GorselHedefi::MedyaKutuphanesi);
        if (arma_secenekleri) {
            cevap("Ev sahibi arması", GorselHedefi::EvArmasi);
            cevap("Deplasman arması", GorselHedefi::DeplasmanArmasi);
        }
        cevap("Vazgeç", GorselHedefi::Vazgec);
    });
}

void marka_bolumleri(Ui& ui, const MarkaGirdisi& g, bool& marka_acik, GorunumIstegi& istek) {
    Satir s;
    ui.satir(s, [&](Ui& r) {
        kit::kalin_baslik(r, ceviri::t("MARKA"));
        if (dugme(r, ceviri::t(marka_acik ? "Markayı gizle" : "Markayı göster"))) marka_acik = !marka_acik;
    });
    if (g.gorsel_bekliyor) {
        arayuz::Cerceve c;
        c.sol = c.sag = 12;
        c.ust = c.alt = 9;
        c.kose = 6;
        c.dolgu = tema::renk::ARAC_ACIK;
        c.cizgi = 1;
        c.cizgi_rengi = tema::renk::VURGU;
        c.tiklanabilir = false;
        ui.cerceve(c, [&](Ui& u) {
            u.en_az_genislik(u.bos_genislik());
            u.etiket({std::string(ceviri::t("Bıraktığın görsel ne olsun?")), 12.5f, std::nullopt, tema::renk::YAZI,
                      Etiket::Kaydirma::Acik});
            gorsel_secici(u, g.arma_secenekleri, istek);
        });
        ui.bosluk(8);
    }
    if (!marka_acik) return;
    kit::kart(ui, [&](Ui& u) { logo_bolumu(u, g, istek); });
    ui.bosluk(8);
    kit::kart(ui, [&](Ui& u) { cerceve_bolumu(u, g, istek); });
}

}  // namespace grafik
