// The score and clock card of the match console.
#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_ekrani.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

void takim_satiri(Ui& ui, const Takim& t) {
    arayuz::Satir s;
    s.yon = arayuz::Yon::SagdanSola;
    s.yukseklik = 32;
    ui.satir(s, [&](Ui& r) {
        r.etiket({std::to_string(t.skor), 28.0f, tema::YAZI_KALIN, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
        arayuz::Satir ad;
        ad.yukseklik = 32;
        r.satir(ad, [&](Ui& a) {
            a.etiket({t.kisa_ad, 17.0f, tema::YAZI_ORTA, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
        });
    });
}

void saat_satiri(Ui& ui, const MacKonsolu& konsol, An simdi) {
    const MacDurumu& m = *konsol.durum;
    ui.satir({}, [&](Ui& s) {
        if (!konsol.saat_referansi) {
            kit::rozet(s, devre_adi(m.devre), tema::renk::IKINCIL);
            return;
        }
        const Devre p = m.saat.devre;
        const bool durdu = (p == Devre::IlkYari || p == Devre::IkinciYari) && m.saat.duraklatildi;
        const std::string dakika = dakika_metni(m.saat, referans_simdisi(*konsol.saat_referansi, simdi));
        if (!dakika.empty())
            s.etiket({dakika, 20.0f, tema::YAZI_KALIN, durdu ? tema::renk::UYARI : tema::renk::TAMAM,
                      Etiket::Kaydirma::Kapali});
        kit::rozet(s, devre_adi(p), tema::renk::IKINCIL);
        if (durdu) kit::rozet(s, ceviri::t("DURAKLATILDI"), tema::renk::UYARI);
    });
    if (!konsol.saat_referansi) kit::aciklama(ui, ceviri::t("Dakika hesaplanamıyor: sunucu saatini bildirmedi."));
}

void saat_dugmesi(Ui& ui, const char* metin, bool birincil, SaatIslemi islem, KonsolIstekleri& istek) {
    std::string yazi(ceviri::t(metin));
    arayuz::Dugme d;
    d.parcalar.push_back({yazi, 13.0f, std::nullopt, birincil ? std::optional(tema::renk::SAYFA) : std::nullopt});
    if (birincil) d.dolgu = tema::renk::VURGU;
    if (ui.dugme(d).tiklandi) istek.saat_islemi.emplace(islem, std::move(yazi));
}

void saat_dugmeleri(Ui& ui, const MacKonsolu& konsol, KonsolIstekleri& istek) {
    const MacSaati& saat = konsol.durum->saat;
    const char* not_ = nullptr;
    ui.satir({}, [&](Ui& s) {
        const auto duraklat_surdur = [&] {
            if (saat.duraklatildi)
                saat_dugmesi(s, "Devam ettir", true, {SaatIslemiTuru::Surdur}, istek);
            else
                saat_dugmesi(s, "Duraklat", false, {SaatIslemiTuru::Duraklat}, istek);
        };
        switch (saat.devre) {
            case Devre::Baslamadi: saat_dugmesi(s, "Maçı başlat", true, {SaatIslemiTuru::Baslat}, istek); break;
            case Devre::IlkYari:
                duraklat_surdur();
                if (!(saat.devre_sayisi && *saat.devre_sayisi < 2))
                    saat_dugmesi(s, "Devre arası", !saat.duraklatildi,
                                 {SaatIslemiTuru::DevreDegistir, Devre::DevreArasi}, istek);
                break;
            case Devre::DevreArasi:
                saat_dugmesi(s, "2. yarıyı başlat", true, {SaatIslemiTuru::DevreDegistir, Devre::IkinciYari}, istek);
                break;
            case Devre::IkinciYari: duraklat_surdur(); break;
            case Devre::Uzatma:
            case Devre::Penaltilar: not_ = "Uzatma ve penaltılar mobil uygulamadan yönetilir."; break;
            case Devre::Bitti: not_ = "Maç bitti."; break;
            case Devre::Diger: not_ = "Maçın devresi tanınmıyor; uygulamayı güncellemeniz gerekebilir."; break;
        }
    });
    if (not_) kit::aciklama(ui, ceviri::t(not_));
}

}  // namespace

void skor_ve_saat_karti(Ui& ui, const MacKonsolu& konsol, uint8_t kaynak, An simdi, KonsolIstekleri& istek) {
    if (!konsol.durum) return;
    const MacDurumu& m = *konsol.durum;
    mavi_kart(ui, [&](Ui& k) {
        kit::aciklama(k, m.turnuva_adi);
        takim_satiri(k, m.ev);
        takim_satiri(k, m.deplasman);
        if (m.ev.penalti_skoru && m.deplasman.penalti_skoru)
            kit::rozet(k,
                       ceviri::t_doldur("pen. {} – {}", {{"", std::to_string(*m.ev.penalti_skoru)},
                                                          {"", std::to_string(*m.deplasman.penalti_skoru)}}),
                       tema::renk::IKINCIL);
        saat_satiri(k, konsol, simdi);
        bosluk(k);
        saat_dugmeleri(k, konsol, istek);
        if (m.devre != Devre::Baslamadi) {
            const char* metin = kaynak == 0   ? "Maçı bitirme ve iptal mobil uygulamadan yapılır."
                                : kaynak == 1 ? "Maç sonu ve yeni maç için aşağıdaki MAÇI BİTİR bölümünü kullan."
                                              : "Skor ve saat bağlı sistemden gelir.";
            kit::aciklama(k, ceviri::t(metin));
        }
    });
}

}  // namespace mac
