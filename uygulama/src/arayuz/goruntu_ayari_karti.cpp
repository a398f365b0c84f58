#include "uygulama/src/arayuz/goruntu_ayari_karti.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace kaynak_ekrani {

namespace {

using arayuz::Etiket;
using arayuz::Ui;
using yakalama::KaynakGoruntuAyari;

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

void aciklama(Ui& ui, std::string_view metin) {
    ui.etiket({t(metin), 11, std::nullopt, arayuz::renk(0x777B84), Etiket::Kaydirma::Acik});
}

Etiket satir_etiketi(std::string_view etiket) {
    return {t(etiket), 11, std::nullopt, arayuz::renk(0xB0B4BA), Etiket::Kaydirma::Kapali};
}

// The labelled sliders in the two-column grid (8 across, 4 down), each as wide as the room left
// beside the labels less 56 (where its value stands), at least 80. True when one moved; its whole
// value is clamped into the range.
template <typename T>
bool kaydirici_izgarasi(Ui& ui, std::initializer_list<std::pair<std::string_view, T*>> satirlar, int en_az,
                        int en_cok) {
    std::vector<Etiket> etiketler;
    for (const auto& [etiket, _] : satirlar) etiketler.push_back(satir_etiketi(etiket));
    bool degisti = false;
    kit::iki_sutunlu_izgara(ui, etiketler, 8, 4, [&](Ui& r, size_t i) {
        const auto& [etiket, deger] = satirlar.begin()[i];
        float f = float(*deger);
        arayuz::KaydiriciBicimi b;
        b.genislik = std::max(80.0f, r.bos_genislik() - 56);
        b.sonek = " %";
        if (r.kaydirici(std::string("goruntu-") + std::string(etiket), f, float(en_az), float(en_cok), 1, b).degisti) {
            *deger = T(std::clamp(int(std::lround(f)), en_az, en_cok));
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
    degisti |= kaydirici_izgarasi<uint8_t>(
        ui, {{"Sol", &a.kirp_sol}, {"Üst", &a.kirp_ust}, {"Sağ", &a.kirp_sag}, {"Alt", &a.kirp_alt}}, 0, 40);
    if ((a.kirp_sol || a.kirp_ust || a.kirp_sag || a.kirp_alt) && kit::dugme(ui, t("Kırpmayı sıfırla"))) {
        a.kirp_sol = a.kirp_ust = a.kirp_sag = a.kirp_alt = 0;
        degisti = true;
    }
    ui.bosluk(4);
    aciklama(ui, "Renk: kameranın ışığını ve canlılığını düzeltir.");
    degisti |= kaydirici_izgarasi<int8_t>(
        ui, {{"Parlaklık", &a.parlaklik}, {"Kontrast", &a.kontrast}, {"Doygunluk", &a.doygunluk}}, -50, 50);
    if ((a.parlaklik || a.kontrast || a.doygunluk) && kit::dugme(ui, t("Rengi sıfırla"))) {
        a.parlaklik = a.kontrast = a.doygunluk = 0;
        degisti = true;
    }
    if (degisti) istek = a;
}

}  // namespace kaynak_ekrani
