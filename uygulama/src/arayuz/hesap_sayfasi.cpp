#include "uygulama/src/arayuz/hesap_sayfasi.h"

#include <variant>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/tercihler.h"
#include "uygulama/src/hesap/hesap_ekranlari.h"
#include "uygulama/src/hesap/hesap_metinleri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_istekleri.h"

namespace hesap_sayfasi {

namespace {

using arayuz::Ui;
using ceviri::t;
namespace renk = tema::renk;

void ayar_karti(Ui& ui, const std::function<void(Ui&)>& icerik) { mac::gri_kart(ui, icerik); }

void bolum_aciklamasi(Ui& ui, std::string_view m) {
    ui.etiket({std::string(m), 11.5f, std::nullopt, renk::SOLUK, arayuz::Etiket::Kaydirma::Acik});
}

void sonuc_karti(Ui& ui, arayuz::Renk nokta, std::string_view baslik, const std::string& metin,
                 ArayuzIstekleri* rapor) {
    ui.bosluk(8);
    ayar_karti(ui, [&](Ui& u) {
        kit::durum_notu(u, nokta, baslik);
        u.bosluk(2);
        u.etiket({metin, 12.5f, std::nullopt, renk::IKINCIL, arayuz::Etiket::Kaydirma::Acik});
        if (rapor) {
            u.bosluk(4);
            if (kit::dugme(u, t("Cihaz raporu"))) rapor->rapor_ve_ilk_sayfa = true;
        }
    });
}

void baglantilar_grubu(Ui& ui, const Girdi& g, ArayuzIstekleri& i) {
    using hesap::BaglantiHali;
    BaglantiHali ortak{BaglantiHali::Baglanmamis{}};
    for (const Baglanti& b : g.baglantilar)
        if (b.saglayici == hesap::ORTAK_SAGLAYICI) {
            ortak = BaglantiHali{BaglantiHali::Baglanmis{b.etiket()}};
            break;
        }
    hesap::bolum_basligi(ui, t("VERİ KAYNAKLARI"));
    bolum_aciklamasi(ui, t("Maç, kadro ve skor verisinin geldiği sistemler. Bir kaynak bağlanınca maçları Etkinlik "
                           "bölümünde listelenir."));
    ui.bosluk(8);
    ayar_karti(ui, [&](Ui& u) {
        hesap::ortak_hesap_baglama_paneli(u, t("Korvatek"),
                                          t("Turnuva kadrolarını, oyuncu adlarını, takım logolarını ve fotoğraflarını "
                                            "doğrudan yayın grafiklerine çek."),
                                          ortak, *g.hesap, i, true);
    });
    ui.bosluk(16);
    hesap::bolum_basligi(ui, t("YAYIN HESAPLARI"));
    bolum_aciklamasi(ui, t("Platform hesabını bağlayınca yayın anahtarı yazman gerekmez. Adres ve anahtarla yayın için "
                           "Hedefler sekmesini kullan."));
    for (const char* ad : {"YouTube", "Twitch"}) {
        ui.bosluk(8);
        ui.kimlik(ad, [&](Ui& k) {
            ayar_karti(k, [&](Ui& u) {
                hesap::ortak_hesap_baglama_paneli(
                    u, t(ad), t("Kanalını bağla; yayın anahtarı yazmadan doğrudan kanalına gönder."),
                    BaglantiHali{BaglantiHali::Yakinda{}}, *g.hesap, i, false);
            });
        });
    }
}

void tercihler_grubu(Ui& ui, const Girdi& g, ArayuzIstekleri& i) {
    tercihler::dil_satiri(ui, i);
    tercihler::arayuz_boyutu_satiri(ui, g.olcek, i);
    if (g.kart) tercihler::ekran_karti_satiri(ui, *g.kart, i);
    ui.bosluk(16);
    hesap::bolum_basligi(ui, t("HAKKINDA"));
    ayar_karti(ui, [&](Ui& u) { tercihler::hakkinda_karti(u, g.surum, i); });
}

}  // namespace

void hesap_grubu(Ui& ui, HesapEkrani& e, ArayuzIstekleri& i) {
    hesap::bolum_basligi(ui, t("HESAP"));
    if (e.oturum_adi) {
        const std::string ad = *e.oturum_adi;
        ayar_karti(ui, [&](Ui& u) { hesap::oturum_karti(u, ad, i, e); });
        if (e.silme) {
            ui.bosluk(8);
            hesap::SilmeSonucu s;
            ayar_karti(ui, [&](Ui& u) {
                s = hesap::hesap_silme_penceresi(u, *e.silme, e.islem.has_value(), e.islem == HesapIslemi::HesapSilme);
            });
            hesap::silme_sonucunu_uygula(e, std::move(s), i);
        }
    } else {
        if (e.geri_alma) {
            const GeriAlmaDurumu g = *e.geri_alma;
            ayar_karti(ui, [&](Ui& u) { hesap::hesap_geri_alma_paneli(u, g, e, i); });
            ui.bosluk(8);
        }
        if (!e.sifirlama) {
            ayar_karti(ui, [&](Ui& u) { hesap::giris_formu(u, e, i); });
        } else {
            hesap::SifirlamaSonuclari s;
            const std::string bekle = hesap::bekleme_metni(e.islem);
            ayar_karti(ui, [&](Ui& u) {
                s = hesap::parola_sifirlama_ekrani(u, *e.sifirlama, e.islem.has_value(),
                                                   e.islem == HesapIslemi::SifirlamaBaglantisi, bekle);
            });
            hesap::sifirlama_sonuclarini_uygula(e, std::move(s), i);
        }
    }
    if (e.mesaj)
        sonuc_karti(ui, e.ulasilamadi ? renk::UYARI : renk::HATA, t(e.ulasilamadi ? "Sunucuya ulaşılamıyor" : "Olmadı"),
                    *e.mesaj, &i);
    if (e.bilgi_metni) sonuc_karti(ui, arayuz::renk(0xE5484D), t("Tamam"), *e.bilgi_metni, nullptr);
}

void hesap_ve_baglantilar_sayfasi(Ui& ui, const Girdi& g, ArayuzIstekleri& i) {
    // Opened again after another page, it starts at its top as every page does.
    ui.kaydirma("hesap-sayfasi", 0, [&](Ui& k) {
        sayfa::sayfa_cercevesi(k, 3, 3, [&](Ui& u, uint32_t, float genislik, std::span<const size_t> gruplar) {
            u.oge_araligi_x(8);
            u.en_fazla_genislik(genislik);
            bool ilk = true;
            for (const size_t grup : gruplar) {
                if (!ilk) u.bosluk(16);
                ilk = false;
                u.kimlik("grup" + std::to_string(grup), [&](Ui& gu) {
                    gu.dikey([&](Ui& d) {
                        if (grup == 0) hesap_grubu(d, *g.hesap, i);
                        else if (grup == 1) baglantilar_grubu(d, g, i);
                        else tercihler_grubu(d, g, i);
                    });
                });
            }
        });
    });
}

}  // namespace hesap_sayfasi
