#include "uygulama/src/arayuz/goruntu_ayari_karti.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace kaynak_ekrani {

namespace {

using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;
using yakalama::KaynakGoruntuAyari;

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

void aciklama(Ui& ui, std::string_view metin) {
    ui.etiket({t(metin), 11, std::nullopt, arayuz::renk(0x777B84), Etiket::Kaydirma::Acik});
}

// One labelled slider row; true with the new whole value when it moved.
template <typename T>
bool kaydirici_satiri(Ui& ui, std::string_view etiket, T& deger, int en_az, int en_cok) {
    bool degisti = false;
    Satir s;
    ui.satir(s, [&](Ui& r) {
        r.oge_araligi_x(8);
        r.sonraki_tanik("etiket");
        r.etiket({t(etiket), 11, std::nullopt, arayuz::renk(0xB0B4BA), Etiket::Kaydirma::Kapali});
        float f = float(deger);
        if (r.kaydirici(std::string("goruntu-") + std::string(etiket), f, float(en_az), float(en_cok), 1, " %").degisti) {
            deger = T(std::clamp(int(std::lround(f)), en_az, en_cok));
            degisti = true;
        }
    });
    return degisti;
}

bool secim_dugmesi(Ui& ui, bool secili, std::string_view metin, std::string_view ipucu) {
    const bool tik = ui.secilebilir(secili, t(metin)).tiklandi;
    ui.ipucu(t(ipucu));
    return tik;
}

}  // namespace

void goruntu_ayari_karti(Ui& ui, std::string_view ad, const KaynakGoruntuAyari& ayar,
                         std::optional<KaynakGoruntuAyari>& istek) {
    KaynakGoruntuAyari a = ayar;
    bool degisti = false;
    ui.etiket({ceviri::t_doldur("GÖRÜNTÜ AYARI · {ad}", {{"ad", std::string(ad)}}), 10, tema::YAZI_KALIN,
               arayuz::renk(0x777B84), Etiket::Kaydirma::Acik});
    ui.satir({}, [&](Ui& r) {
        r.oge_araligi_x(8);
        if (secim_dugmesi(r, a.ayna, "Aynala", "Görüntüyü sol-sağ çevirir (yayına da gider)")) {
            a.ayna = !a.ayna;
            degisti = true;
        }
        if (secim_dugmesi(r, a.dondur_180, "180° döndür", "Baş aşağı takılmış kamera ya da telefon için (yayına da gider)")) {
            a.dondur_180 = !a.dondur_180;
            degisti = true;
        }
    });
    aciklama(ui, "Kırp: kenarlardan kesilir, kalan görüntü kendi oranıyla yerleşir.");
    ui.oge_araligi_y(4);
    degisti |= kaydirici_satiri(ui, "Sol", a.kirp_sol, 0, 40);
    degisti |= kaydirici_satiri(ui, "Üst", a.kirp_ust, 0, 40);
    degisti |= kaydirici_satiri(ui, "Sağ", a.kirp_sag, 0, 40);
    degisti |= kaydirici_satiri(ui, "Alt", a.kirp_alt, 0, 40);
    if ((a.kirp_sol || a.kirp_ust || a.kirp_sag || a.kirp_alt) && kit::dugme(ui, t("Kırpmayı sıfırla"))) {
        a.kirp_sol = a.kirp_ust = a.kirp_sag = a.kirp_alt = 0;
        degisti = true;
    }
    ui.bosluk(4);
    aciklama(ui, "Renk: kameranın ışığını ve canlılığını düzeltir.");
    degisti |= kaydirici_satiri(ui, "Parlaklık", a.parlaklik, -50, 50);
    degisti |= kaydirici_satiri(ui, "Kontrast", a.kontrast, -50, 50);
    degisti |= kaydirici_satiri(ui, "Doygunluk", a.doygunluk, -50, 50);
    if ((a.parlaklik || a.kontrast || a.doygunluk) && kit::dugme(ui, t("Rengi sıfırla"))) {
        a.parlaklik = a.kontrast = a.doygunluk = 0;
        degisti = true;
    }
    if (degisti) istek = a;
}

}  // namespace kaynak_ekrani
