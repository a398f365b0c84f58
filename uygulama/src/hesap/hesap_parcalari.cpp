#include "uygulama/src/hesap/hesap_parcalari.h"

namespace hesap::parca {

namespace {

bool kapali_kapsamda(Ui& ui, bool etkin, std::string_view ipucu, const std::function<bool(Ui&)>& oge) {
    bool tik = false;
    ui.devre_disi(!etkin, [&](Ui& u) {
        tik = oge(u);
        if (!etkin && !ipucu.empty()) u.ipucu(ipucu);
    });
    return etkin && tik;
}

}  // namespace

bool orta_dugme(Ui& ui, std::string_view metin, bool etkin, std::string_view ipucu, std::optional<Renk> renk) {
    return kapali_kapsamda(ui, etkin, ipucu, [&](Ui& u) {
        arayuz::Dugme d = arayuz::Dugme::yazili(std::string(metin));
        d.parcalar[0].aile = tema::YAZI_ORTA;
        if (renk) d.parcalar[0].renk = renk;
        return u.dugme(d).tiklandi;
    });
}

bool duz_dugme(Ui& ui, std::string_view metin, bool etkin, std::string_view ipucu) {
    return kapali_kapsamda(ui, etkin, ipucu,
                           [&](Ui& u) { return u.dugme(arayuz::Dugme::yazili(std::string(metin))).tiklandi; });
}

bool metin_baglantisi(Ui& ui, const Etiket& metin, bool etkin, std::string_view ipucu) {
    return kapali_kapsamda(ui, etkin, ipucu, [&](Ui& u) { return u.baglanti(metin).tiklandi; });
}

void satir(Ui& ui, const std::function<void(Ui&)>& icerik) {
    arayuz::Satir s;
    s.icerik_yuksekligi = true;
    ui.satir(s, icerik);
}

}  // namespace hesap::parca
