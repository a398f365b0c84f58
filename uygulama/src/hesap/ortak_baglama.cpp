// One entry of the connected services: the header with the service's name and state, its
// description, and for the partner service the body that links it with a one-time code.
#include <variant>

#include "ortak/ceviri.h"
#include "uygulama/src/hesap/hesap_ekranlari.h"
#include "uygulama/src/hesap/hesap_metinleri.h"
#include "uygulama/src/hesap/hesap_parcalari.h"
#include "uygulama/src/kit/kit.h"

namespace hesap {

namespace {

using ceviri::t;
namespace renk = tema::renk;

void baglanti_rozeti(Ui& ui, const BaglantiHali& hal, HesapEkrani& e, HesapIstekleri& i) {
    if (std::holds_alternative<BaglantiHali::Baglanmamis>(hal.deger)) {
        kit::rozet(ui, t("bağlı değil"), renk::IKINCIL);
        return;
    }
    if (std::holds_alternative<BaglantiHali::Yakinda>(hal.deger)) {
        kit::rozet(ui, t("yakında"), renk::SOLUK);
        return;
    }
    // Laid out from the right: the button outermost, then the badge.
    const std::string metin = e.islem == HesapIslemi::BaglantiKaldirma ? hesap_islemi_metni(HesapIslemi::BaglantiKaldirma)
                                                                       : std::string(t("Çıkar"));
    if (parca::duz_dugme(ui, metin, !e.islem, bekleme_metni(e.islem))) {
        e.islem = HesapIslemi::BaglantiKaldirma;
        hesap_isteklerini_bosalt(i);
        i.kimlik_kaldir = std::string(ORTAK_SAGLAYICI);
    }
    ui.bosluk(4);
    kit::rozet(ui, std::get<BaglantiHali::Baglanmis>(hal.deger).etiket, renk::TAMAM);
}

void baglanti_basligi(Ui& ui, std::string_view ad, const BaglantiHali& hal, HesapEkrani& e, HesapIstekleri& i) {
    parca::satir(ui, [&](Ui& r) {
        r.etiket({std::string(ad), 13.5f, tema::YAZI_KALIN, renk::YAZI});
        arayuz::Satir s;
        s.yon = arayuz::Yon::SagdanSola;
        r.satir(s, [&](Ui& sag) { baglanti_rozeti(sag, hal, e, i); });
    });
}

void baglama_kodu_satiri(Ui& ui, HesapEkrani& e, const std::variant<std::string, BaglamaKoduHatasi>& kod,
                         HesapIstekleri& i) {
    parca::satir(ui, [&](Ui& r) {
        const auto alan = r.alan("baglama-kodu", e.baglama_kodu_alani, "ABCDE-FGHJK", false,
                                 std::min(r.bos_genislik(), 210.0f), 0, 19.0f);
        r.bosluk(8);
        const std::string* gecerli = std::get_if<std::string>(&kod);
        const std::string metin = e.islem == HesapIslemi::OrtakBaglama ? hesap_islemi_metni(HesapIslemi::OrtakBaglama)
                                                                      : std::string(t("Bağlan"));
        const bool tik = parca::orta_dugme(r, metin, gecerli && !e.islem, bekleme_metni(e.islem));
        if (gecerli && !e.islem && (tik || alan.enter_ile_birakildi)) {
            e.islem = HesapIslemi::OrtakBaglama;
            i.ortak_baglama_kodu = *gecerli;
            e.mesaj.reset();
        }
    });
}

void ortak_govdesi(Ui& ui, const BaglantiHali& hal, HesapEkrani& e, HesapIstekleri& i) {
    if (std::holds_alternative<BaglantiHali::Baglanmis>(hal.deger)) {
        ui.bosluk(8);
        parca::aciklama(ui, t("Bu masaüstü zaten bu hesaba bağlı. Başka bir Korvatek hesabına geçmek için ÖNCE Çıkar'a "
                              "bas; panelden kod almak bundan önce işe yaramaz, kod boşa gider."));
        return;
    }
    if (std::holds_alternative<BaglantiHali::Yakinda>(hal.deger)) return;
    if (!e.oturum_adi) {
        ui.bosluk(8);
        ui.etiket({std::string(t("Bağlamak için önce yukarıdan giriş yap.")), 12.0f, std::nullopt, renk::SOLUK,
                   arayuz::Etiket::Kaydirma::Acik});
        return;
    }
    ui.bosluk(12);
    parca::aciklama(ui, t("Korvatek parolan bu uygulamaya hiç girmiyor. Korvatek'tan tek kullanımlık bir kod alıp buraya "
                          "yaz."));
    ui.bosluk(8);
    const char* adimlar[] = {"Korvatek'ta organizatör panelini aç", "Ayarlar — Masaüstü vesk uygulaması",
                             "Ekranda çıkan kodu aşağıya yaz"};
    for (size_t n = 0; n < 3; ++n)
        parca::aciklama(ui, ceviri::t_doldur("{} · {}", {{"", std::to_string(n + 1)}, {"", t(adimlar[n])}}));
    ui.bosluk(12);
    const auto kod = baglama_kodunu_ayikla(e.baglama_kodu_alani);
    baglama_kodu_satiri(ui, e, kod, i);
    if (const auto* h = std::get_if<BaglamaKoduHatasi>(&kod)) {
        std::string uyari;
        if (const auto* g = std::get_if<BaglamaKoduHatasi::GecersizKarakter>(&h->deger))
            uyari = "'" + g->karakter + "' bu kodda kullanılmıyor — ekrandaki kodu birebir yaz.";
        else if (const auto* u = std::get_if<BaglamaKoduHatasi::YanlisUzunluk>(&h->deger); u && u->sayi > 10)
            uyari = "Kod 10 karakter olmalı, " + std::to_string(u->sayi) + " karakter yazdın.";
        if (!uyari.empty()) {
            ui.bosluk(4);
            parca::renkli_satir(ui, uyari, renk::UYARI);
        }
    }
    if (e.islem && *e.islem != HesapIslemi::OrtakBaglama) {
        ui.bosluk(4);
        parca::renkli_satir(ui, bekleme_metni(e.islem), renk::UYARI);
    }
    ui.bosluk(4);
    ui.etiket({std::string(t("Kod 5 dakika geçerli ve tek kullanımlık — kimseyle paylaşma.")), 11.5f, std::nullopt,
               renk::SOLUK, arayuz::Etiket::Kaydirma::Acik});
}

}  // namespace

void ortak_hesap_baglama_paneli(Ui& ui, std::string_view ad, std::string_view tanim, const BaglantiHali& hal,
                                HesapEkrani& e, HesapIstekleri& i, bool ortak_mi) {
    ui.dikey([&](Ui& u) {
        u.oge_araligi_y(0);
        baglanti_basligi(u, ad, hal, e, i);
        u.bosluk(2);
        parca::aciklama(u, tanim);
        if (ortak_mi) ortak_govdesi(u, hal, e, i);
    });
}

}  // namespace hesap
