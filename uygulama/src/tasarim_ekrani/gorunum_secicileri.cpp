#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"

#include <vector>

#include "ortak/ceviri.h"
#include "uygulama/src/grafik/grafikler.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/tasarim_ekrani/yayin_grafigi.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

constexpr const char* kBicimler[kBicimSayisi][2] = {
    {"Şerit", "Tek satır: dakika, takımlar ve skor yan yana"},
    {"Kompakt", "Küçük kutu: takımlar alt alta, skorlar sağda"},
    {"Yayın bandı", "TV tarzı: takım renginde bloklar, ortada büyük skor"},
    {"Rozet", "En az yer kaplayan: tek satırda skor ve dakika"},
};
constexpr const char* kKoseler[kKoseSayisi] = {"Sol üst", "Üst orta", "Sağ üst", "Sol alt", "Sağ alt"};

// A palette entry (straight alpha) as the painter takes it: premultiplied.
arayuz::Renk renk_of(uint32_t duz) {
    const uint32_t c = yayin_temasi::alfa_ile_carp(duz);
    return {yayin_temasi::kirmizi(c), yayin_temasi::yesil(c), yayin_temasi::mavi(c), yayin_temasi::alfa(c)};
}

// A text centred in a box, on one line.
void ortali_yaz(Ui& ui, arayuz::Boyayici& b, arayuz::Dikdortgen kutu, const Etiket& e) {
    const arayuz::Vek2 olcu = ui.metin_boyutu(e);
    b.metin({kutu.orta().x - olcu.x / 2, kutu.orta().y - olcu.y / 2}, e);
}

// A tile's outline: the accent when it is the current value, else a faint line, lighter hovered.
void karo_cizgisi(arayuz::Boyayici& b, const arayuz::Yanit& y, bool mevcut) {
    if (mevcut) b.dikdortgen_ciz(y.alan, tema::renk::VURGU, 6, 2);
    else b.dikdortgen_ciz(y.alan, y.uzerinde ? tema::renk::CIZGI : tema::renk::SOLUK_ZEMIN, 6, 1);
}

void not_(Ui& ui, const std::string& metin) { kit::aciklama_kaydirmali(ui, metin); }

// A wrapping row with `aralik` points between its items both ways.
void kayan_satir(Ui& ui, float aralik, const std::function<void(Ui&)>& icerik) {
    arayuz::Satir s;
    s.kaydir = true;
    ui.satir(s, [&](Ui& r) {
        r.oge_araligi_x(aralik);
        r.oge_araligi_y(aralik);
        icerik(r);
    });
}

// Only the scoreboard on air, in the tile's style and the brand's look.
GrafikDurumu ornek_skorbord(const MarkaAyarlari& marka, uint8_t bicim) {
    SkorbordBilgisi s;
    s.ev_adi = "KARTAL";
    s.dep_adi = "ŞAHİN";
    s.dakika = "38'";
    s.devre = std::string(ceviri::t("1. YARI"));
    s.ev_skor = 2;
    s.dep_skor = 1;
    s.ev_renk = mac::MacRengi::rgb(0xDC, 0x26, 0x26);
    s.dep_renk = mac::MacRengi::rgb(0x25, 0x63, 0xEB);
    GrafikDurumu g;
    g.skorbord = std::move(s);
    if (marka.ozel_renk) g.ozel_renkler = yayin_temasi::OzelRenkler{marka.panel_rengi, marka.vurgu_rengi};
    g.skor_kosesi = marka.skorbord_kosesi;
    g.tema = marka.tema;
    g.skor_bicimi = bicim;
    return g;
}

}  // namespace

std::string bicim_adi(uint8_t bicim) { return bicim < kBicimSayisi ? std::string(ceviri::t(kBicimler[bicim][0])) : ""; }
std::string bicim_aciklamasi(uint8_t bicim) {
    return bicim < kBicimSayisi ? std::string(ceviri::t(kBicimler[bicim][1])) : "";
}
std::string kose_adi(uint8_t kose) { return kose < kKoseSayisi ? std::string(ceviri::t(kKoseler[kose])) : ""; }

void tema_izgarasi(Ui& ui, uint8_t mevcut, GorunumIstegi& istek) {
    kayan_satir(ui, 6, [&](Ui& r) {
        for (uint8_t tema = 0; tema < yayin_temasi::kTemaSayisi; ++tema) {
            const std::string ad(yayin_temasi::tema_adi(tema));
            r.sonraki_tanik("tema", tema == mevcut);
            const arayuz::Yanit y = r.alan_ayir({104, 52}, true, "tema", ad, "tema-" + std::to_string(tema));
            r.ipucu(yayin_temasi::tema_aciklamasi(tema));
            r.el_imleci();
            yayin_temasi::SkorbordRenkleri p;
            yayin_temasi::tema_paleti(p, tema);
            const arayuz::Dikdortgen d = y.alan;
            auto b = r.boyayici();
            b.dikdortgen_doldur(d, arayuz::renk(0x144D2E), 6);
            const arayuz::Dikdortgen serit{d.x + 33, d.y + 8, d.w - 41, 18};
            const arayuz::Dikdortgen saat{d.x + 8, d.y + 8, 24, 18};
            b.dikdortgen_doldur(serit, renk_of(p[0]), 2);
            b.dikdortgen_doldur(saat, renk_of(p[3]), 2);
            ortali_yaz(r, b, saat, {"38'", 10.0f, tema::YAZI_KALIN, renk_of(p[4]), Etiket::Kaydirma::Kapali});
            ortali_yaz(r, b, serit,
                       {std::string(ceviri::t("EV 1–0 DEP")), 10.0f, tema::YAZI_KALIN, renk_of(p[1]),
                        Etiket::Kaydirma::Kapali});
            const Etiket adi{ad, 11.0f, tema::YAZI_ORTA, tema == mevcut ? tema::renk::YAZI : tema::renk::IKINCIL,
                             Etiket::Kaydirma::Kapali};
            b.metin({d.x + 8, d.alt() - 8 - r.metin_boyutu(adi).y}, adi);
            karo_cizgisi(b, y, tema == mevcut);
            if (y.tiklandi && tema != mevcut) istek = {GorunumIstegi::Tema, {tema}};
        }
    });
}

void tema_dugmesi(Ui& ui, uint8_t mevcut, GorunumIstegi& istek) {
    tema_izgarasi(ui, mevcut, istek);
    not_(ui, ceviri::t_doldur("{}: {}", {{"", std::string(yayin_temasi::tema_adi(mevcut))},
                                         {"", std::string(yayin_temasi::tema_aciklamasi(mevcut))}}));
    not_(ui, std::string(ceviri::t("Seçtiğin tema yayına hemen yansır: canlı yayındaysan izleyici de görür.")));
}

void bicim_listesi(Ui& ui, uint8_t mevcut, GorunumIstegi& istek) {
    kayan_satir(ui, 4, [&](Ui& r) {
        for (uint8_t bicim = 0; bicim < kBicimSayisi; ++bicim) {
            const arayuz::Yanit y = r.secilebilir(bicim == mevcut, Etiket{bicim_adi(bicim), 11.5f});
            r.ipucu(bicim_aciklamasi(bicim));
            if (y.tiklandi && bicim != mevcut) istek = {GorunumIstegi::Stil, {bicim}};
        }
    });
}

void bicim_onizlemeleri(Ui& ui, const MarkaAyarlari& marka, uint8_t mevcut, hat::GrafikCizici* cizici,
                        GorunumIstegi& istek) {
    // No picture of the show reaches a preview: the registry is empty.
    static const YayinGorselleri bos{DokuYapici{}};
    kayan_satir(ui, 8, [&](Ui& r) {
        for (uint8_t bicim = 0; bicim < kBicimSayisi; ++bicim) {
            const std::string ad = bicim_adi(bicim);
            r.sonraki_tanik("bicim", bicim == mevcut);
            const arayuz::Yanit y = r.alan_ayir({168, 114}, true, "bicim", ad, "bicim-" + std::to_string(bicim));
            r.ipucu(bicim_aciklamasi(bicim));
            r.el_imleci();
            const arayuz::Dikdortgen d = y.alan;
            const arayuz::Dikdortgen resim{d.x, d.y, 168, 94.5f};
            auto b = r.boyayici();
            b.dikdortgen_doldur(resim, arayuz::renk(0x144D2E), 6);
            const GrafikDurumu durum = ornek_skorbord(marka, bicim);
            arayuz::yayin_grafigini_ciz(r, resim, {&durum, &bos, cizici});
            const Etiket adi{ad, 11.5f, tema::YAZI_ORTA, bicim == mevcut ? tema::renk::YAZI : tema::renk::IKINCIL,
                             Etiket::Kaydirma::Kapali};
            b.metin({d.x + 2, d.alt() - 2 - r.metin_boyutu(adi).y}, adi);
            karo_cizgisi(b, y, bicim == mevcut);
            if (y.tiklandi && bicim != mevcut) istek = {GorunumIstegi::Stil, {bicim}};
        }
    });
}

bool ozel_renk_dugmeleri(Ui& ui, yayin_temasi::Rgb& zemin, yayin_temasi::Rgb& vurgu) {
    constexpr const char* kAdlar[2] = {"Zemin", "Vurgu"};
    constexpr const char* kIpuclari[2] = {"Skorbord, bantlar ve sahnelerin zemini",
                                          "Saat kutusu, şerit ve sahne başlıkları"};
    yayin_temasi::Rgb* const renkler[2] = {&zemin, &vurgu};
    std::vector<Etiket> etiketler;
    for (const char* ad : kAdlar)
        etiketler.push_back(
            {std::string(ceviri::t(ad)), std::nullopt, std::nullopt, std::nullopt, Etiket::Kaydirma::Kapali});
    bool degisti = false;
    // Down, the spacing the section keeps between its items.
    kit::iki_sutunlu_izgara(ui, etiketler, 8, ui.oge_araligi().y, [&](Ui& r, size_t i) {
        r.sonraki_tanik("renk-dugmesi");
        degisti |= r.renk_dugmesi(kAdlar[i], *renkler[i]).degisti;
        r.ipucu(ceviri::t(kIpuclari[i]));
    });
    return degisti;
}

bool kose_tutulu(const MarkaAyarlari& marka, uint8_t oge, uint8_t mevcut, uint8_t kose) {
    if (kose == mevcut) return false;
    if (oge == 1) return kose == marka.skorbord_kosesi;
    return marka.logo.has_value() && kose == marka.logo_kosesi;
}

void kose_dugmeleri_satiri(Ui& ui, uint8_t oge, uint8_t mevcut, const MarkaAyarlari& marka, GorunumIstegi& istek) {
    kayan_satir(ui, 3, [&](Ui& r) {
        for (uint8_t kose = 0; kose < kKoseSayisi; ++kose) {
            const bool izinli = !kose_tutulu(marka, oge, mevcut, kose);
            if (kit::secenek_dugmesi(r, izinli, kose == mevcut, Etiket{kose_adi(kose), 11.0f}) && izinli &&
                kose != mevcut)
                istek = {GorunumIstegi::Kose, {oge, kose}};
        }
    });
}

void kose_dugmesi(Ui& ui, const MarkaAyarlari& marka, uint8_t oge, uint8_t mevcut, GorunumIstegi& istek) {
    kose_dugmeleri_satiri(ui, oge, mevcut, marka, istek);
    if (oge == 0 && marka.logo && marka.logo_kosesi != mevcut)
        not_(ui, std::string(ceviri::t("Orada logo duruyor; önce logonun yerini değiştir.")));
    if (oge == 1 && marka.skorbord_kosesi != mevcut)
        not_(ui, std::string(ceviri::t("Orada skorbord duruyor; önce skorbordun yerini değiştir.")));
}

}  // namespace grafik
