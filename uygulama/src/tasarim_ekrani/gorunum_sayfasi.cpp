#include "uygulama/src/tasarim_ekrani/gorunum_sayfasi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

void ozel_renk_istegi(GorunumIstegi& istek, const yayin_temasi::Rgb& zemin, const yayin_temasi::Rgb& vurgu) {
    istek = {GorunumIstegi::OzelRenklerAcik, {zemin[0], zemin[1], zemin[2], vurgu[0], vurgu[1], vurgu[2]}};
}

void kendi_renkler_bolumu(Ui& ui, const MarkaAyarlari& marka, GorunumIstegi& istek) {
    kit::kalin_baslik(ui, t("KENDİ RENKLERİN"));
    const bool acik = marka.ozel_renk;
    if (kit::acma_kapama_anahtari(ui, acik, acik ? t("Kendi renklerim yayında") : t("Kendi renklerimi kullan"))
            .tiklandi) {
        if (acik) {
            istek = {GorunumIstegi::OzelRenklerKapali};
        } else {
            yayin_temasi::SkorbordRenkleri p;
            yayin_temasi::tema_paleti(p, marka.tema);
            const auto ucu = [](uint32_t c) {
                return yayin_temasi::Rgb{yayin_temasi::kirmizi(c), yayin_temasi::yesil(c), yayin_temasi::mavi(c)};
            };
            ozel_renk_istegi(istek, ucu(p[0]), ucu(p[5]));
        }
    }
    if (!acik) {
        kit::aciklama_kaydirmali(ui, t("Zemini ve vurgu rengini kendin seç; yazı rengi okunur kalacak şekilde "
                                       "kendiliğinden ayarlanır."));
        return;
    }
    yayin_temasi::Rgb zemin = marka.panel_rengi, vurgu = marka.vurgu_rengi;
    const bool degisti = ozel_renk_dugmeleri(ui, zemin, vurgu);
    if (degisti) ozel_renk_istegi(istek, zemin, vurgu);
    const Okunurluk o = okunurluk(marka);
    kit::aciklama(ui, o.satir);
    if (o.duzeltildi)
        ui.etiket({t("Seçtiğin renk yazıyı okunmaz yapıyordu; yayında okunur kalan en yakın tonu kullanılıyor."), 11.0f,
                   std::nullopt, tema::renk::UYARI, Etiket::Kaydirma::Acik});
    kit::aciklama(ui, t("Hazır bir temaya basınca kendi renklerin kapanır."));
}

void bicim_bolumu(Ui& ui, const MarkaAyarlari& marka, GorunumIstegi& istek, hat::GrafikCizici* cizici) {
    kit::kalin_baslik(ui, t("SKORBORD BİÇİMİ"));
    if (marka.ozel_skorbord) {
        kit::aciklama_kaydirmali(ui, t("Kendi skorbord görselin kullanılıyor; biçim yerleşik skorbord içindir. Görseli "
                                       "kaldırınca seçtiğin biçim görünür."));
        return;
    }
    bicim_onizlemeleri(ui, marka, marka.skorbord_bicimi, cizici, istek);
    kit::aciklama_kaydirmali(ui, bicim_aciklamasi(marka.skorbord_bicimi));
}

void skorbord_gorseli_bolumu(Ui& ui, const MarkaAyarlari& marka, GorunumIstegi& istek) {
    kit::kalin_baslik(ui, t("SKORBORD GÖRSELİ"));
    if (!marka.ozel_skorbord) {
        kit::aciklama_kaydirmali(ui, t("Kendi skorbord tasarımını kullanmak için görseli bu pencereye bırak ve "
                                       "\"Skorbord zemini\"ni seç."));
        return;
    }
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        r.etiket({t("Kendi görselin kullanılıyor"), 12.0f, std::nullopt, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        r.satir(sag, [&](Ui& u) {
            if (kit::dugme(u, t("Yerleşik skorborda dön"))) istek = {GorunumIstegi::YerlesikSkorbord};
        });
    });
    kit::aciklama_kaydirmali(ui, t("Yazıların görsel üstündeki yatay yerleri (0 sol kenar, 100 sağ kenar):"));
    const OzelSkorbord& o = marka.ozel_skorbord_degerleri;
    static constexpr const char* kYazilar[5] = {"Dakika", "Ev sahibi adı", "Ev sahibi skoru", "Deplasman skoru",
                                                "Deplasman adı"};
    for (uint8_t i = 0; i < 5; ++i) {
        float deger = float(std::min<uint8_t>(o.konumlar[i], 100));
        arayuz::Satir satir;
        ui.satir(satir, [&](Ui& r) {
            r.etiket({t(kYazilar[i]), 11.0f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Kapali});
            if (r.kaydirici(std::string("konum-") + char('0' + i), deger, 0, 100, 1).degisti)
                istek = {GorunumIstegi::MetinYeri, {i, uint8_t(std::lround(deger))}};
        });
    }
    float boy = float(std::clamp<uint8_t>(o.boyut, 60, 250));
    arayuz::Satir satir;
    ui.satir(satir, [&](Ui& r) {
        r.etiket({t("Boy"), 11.0f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Kapali});
        if (r.kaydirici("boy", boy, 60, 250, 1, "%").degisti)
            istek = {GorunumIstegi::MetinBoyu, {uint8_t(std::lround(boy))}};
    });
    bool koyu = o.koyu_yazi;
    ui.onay_kutusu(koyu, t("Koyu yazı (açık zeminli görsel için)"));
    if (koyu != o.koyu_yazi)
        istek = {GorunumIstegi::KoyuMetin, {uint8_t(koyu)}};
}

}  // namespace

Okunurluk okunurluk(const MarkaAyarlari& marka) {
    const yayin_temasi::OzelRenkler secilen{marka.panel_rengi, marka.vurgu_rengi};
    const yayin_temasi::OzelRenkler yayinda = yayin_temasi::okunur_renkler(secilen);
    const auto [yazi, oran] = yayin_temasi::yazi_rengi_sec(yayin_temasi::rgba(yayinda.first, 235));
    char sayi[16];
    std::snprintf(sayi, sizeof sayi, "%.1f", double(oran));
    for (char& c : sayi)
        if (c == '.') c = ',';
    Okunurluk o;
    o.satir = ceviri::t_doldur("Yazı rengi: {yazi} · okunurluk {}:1",
                               {{"yazi", yazi == yayin_temasi::kBeyaz ? t("beyaz") : t("koyu")}, {"", sayi}});
    o.duzeltildi = yayinda != secilen;
    return o;
}

void gorunum_sayfasi(Ui& ui, const MarkaAyarlari& marka, GorunumIstegi& istek, hat::GrafikCizici* cizici) {
    GorunumIstegi secim;
    sayfa::sayfa_cercevesi(ui, 3, 3, [&](Ui& u, uint32_t, float genislik, std::span<const size_t> gruplar) {
        for (size_t n = 0; n < gruplar.size(); ++n) {
            if (n) u.bosluk(24);
            u.dikey([&](Ui& b) {
                b.en_az_genislik(genislik);
                b.oge_araligi_y(8);
                switch (gruplar[n]) {
                    case 0:
                        kit::kalin_baslik(b, t("YAYIN TEMASI"));
                        tema_dugmesi(b, marka.tema, secim);
                        b.bosluk(24);
                        kendi_renkler_bolumu(b, marka, secim);
                        break;
                    case 1: bicim_bolumu(b, marka, secim, cizici); break;
                    default:
                        kit::kalin_baslik(b, t("SKORBORDUN YERİ"));
                        kose_dugmesi(b, marka, 0, marka.skorbord_kosesi, secim);
                        b.bosluk(24);
                        skorbord_gorseli_bolumu(b, marka, secim);
                }
            });
        }
    });
    if (!secim.bos()) istek = secim;
}

}  // namespace grafik
