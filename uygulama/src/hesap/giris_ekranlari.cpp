// The signed-out screens: the sign-in / sign-up form with its legal links, and the password-reset
// screen with its request-received view.
#include <variant>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/hesap/hesap_ekranlari.h"
#include "uygulama/src/hesap/hesap_metinleri.h"
#include "uygulama/src/hesap/hesap_parcalari.h"
#include "uygulama/src/kit/kit.h"

namespace hesap {

namespace {

using ceviri::t;
namespace renk = tema::renk;

// The terms and privacy links; one whose address is unusable is left out.
void yasal_baglantilar(Ui& ui, HesapIstekleri& i) {
    parca::satir(ui, [&](Ui& r) {
        for (const auto& [ad, yol] : {std::pair{"Kullanım Koşulları", "kosullar"}, std::pair{"Aydınlatma Metni", "gizlilik"}}) {
            const auto adres = site_adresi(yol);
            if (!adres) continue;
            if (r.baglanti(parca::yasal_baglanti(t(ad))).tiklandi) i.acilacak_web_adresi = *adres;
        }
    });
}

void giris_dugmeleri(Ui& ui, HesapEkrani& e, HesapIstekleri& i, const std::optional<std::string>& sorun,
                     bool enter_ile) {
    const bool gonderiliyor = e.islem == HesapIslemi::GirisGonderimi;
    const std::string ana = gonderiliyor  ? hesap_islemi_metni(HesapIslemi::GirisGonderimi)
                            : e.kayit_modu ? std::string(t("Hesap aç"))
                                           : std::string(t("Giriş yap"));
    const bool etkin = !e.islem && !sorun;
    const std::string neden = sorun ? *sorun : hesap_islemi_metni(HesapIslemi::GirisGonderimi);
    parca::satir(ui, [&](Ui& r) {
        const bool tik = parca::orta_dugme(r, ana, etkin, neden);
        if (etkin && (tik || enter_ile)) {
            hesap_isteklerini_bosalt(i);
            const std::string eposta(metin::kirp(e.eposta_alani));
            if (e.kayit_modu)
                i.kayit_istegi = KayitOlmaIstegi{eposta, e.parola_alani, std::string(metin::kirp(e.ad_alani))};
            else
                i.giris_istegi = std::pair{eposta, e.parola_alani};
            e.islem = HesapIslemi::GirisGonderimi;
            e.mesaj.reset();
        }
        r.bosluk(8);
        if (r.baglanti(parca::ikincil_baglanti(t(e.kayit_modu ? "Hesabım var" : "Hesabım yok"))).tiklandi) {
            e.kayit_modu = !e.kayit_modu;
            e.mesaj.reset();
        }
        if (!e.kayit_modu) {
            r.bosluk(8);
            if (r.baglanti(parca::ikincil_baglanti(t("Parolamı unuttum"))).tiklandi) {
                e.sifirlama = SifirlamaDurumu{SifirlamaDurumu::Form{std::string(metin::kirp(e.eposta_alani)), {}}};
                r.gizli_alani_sil(e.parola_alani);
                e.mesaj.reset();
            }
        }
    });
}

}  // namespace

void hesap_isteklerini_bosalt(HesapIstekleri& i) {
    i.giris_istegi.reset();
    i.kayit_istegi.reset();
    i.parola_sifirlama_istegi.reset();
    i.acilacak_web_adresi.reset();
    i.cikis_istegi = false;
    i.silme_on_bilgisi_istegi = false;
    i.silme_onayi.reset();
    i.geri_alma_istegi.reset();
    i.ortak_baglama_kodu.reset();
    i.kimlik_kaldir.reset();
}

void bolum_basligi(Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 10.5f, tema::YAZI_ORTA, renk::SOLUK});
    ui.bosluk(4);
}

void giris_formu(Ui& ui, HesapEkrani& e, HesapIstekleri& i) {
    ui.dikey([&](Ui& u) {
        u.oge_araligi_y(0);
        parca::ekran_basligi(u, t(e.kayit_modu ? "Vavudevi hesabı oluştur" : "Vavudevi hesabınla giriş yap"));
        u.bosluk(14);
        if (e.kayit_modu) {
            parca::alan_basligi(u, t("Adın"));
            u.alan("ad", e.ad_alani, t("Örnek Kişi"));
            u.bosluk(8);
        }
        parca::alan_basligi(u, t("E-posta"));
        u.alan("eposta", e.eposta_alani, EPOSTA_IPUCU);
        u.bosluk(8);
        parca::alan_basligi(u, t("Parola"));
        const auto parola = u.alan("parola", e.parola_alani,
                                   ceviri::t_doldur("en az {} karakter", {{"", std::to_string(PAROLA_ASGARI_KARAKTER)}}),
                                   true);
        const std::optional<std::string> sorun = giris_formunu_denetle(e);
        u.bosluk(12);
        giris_dugmeleri(u, e, i, sorun, parola.enter_ile_birakildi);
        if (e.kayit_modu) {
            u.bosluk(4);
            parca::alan_basligi(u, t("Hesap açarak Kullanım Koşulları'nı kabul etmiş olursun. Kişisel verilerinin nasıl "
                                     "işlendiği Aydınlatma Metni'nde."));
            yasal_baglantilar(u, i);
        }
        if (sorun) {
            u.bosluk(4);
            kit::durum_notu(u, renk::UYARI, *sorun);
        }
    });
}

SifirlamaSonuclari parola_sifirlama_ekrani(Ui& ui, SifirlamaDurumu& s, bool mesgul, bool sifirlama_suruyor,
                                           std::string_view mesgul_metni) {
    SifirlamaSonuclari c;
    ui.dikey([&](Ui& u) {
        u.oge_araligi_y(0);
        parca::ekran_basligi(u, t("Parolanı sıfırla"));
        u.bosluk(2);
        if (auto* g = std::get_if<SifirlamaDurumu::Gonderildi>(&s.deger)) {
            kit::durum_notu(u, arayuz::renk(0xE5484D), t("İsteğin alındı"));
            u.bosluk(2);
            parca::aciklama(u, std::string(t("Bu adrese kayıtlı bir hesap varsa sıfırlama bağlantısı gönderildi. Gelen "
                                             "kutunu (ve gereksiz klasörünü) kontrol et; bağlantı ")) +
                                   site_alan_adi() + std::string(t("'da yeni parolanı belirlemeni sağlar.")));
            u.bosluk(2);
            parca::alan_basligi(u, g->eposta);
            u.bosluk(4);
            parca::alan_basligi(u, t("Yeni parolanı belirledikten sonra buraya dönüp onunla giriş yap."));
            u.bosluk(12);
            parca::satir(u, [&](Ui& r) {
                if (parca::orta_dugme(r, t("Girişe dön"), true, {})) c.girise_donus_epostasi = g->eposta;
                r.bosluk(8);
                if (r.baglanti(parca::ikincil_baglanti(t("Bağlantı gelmedi mi? Yeniden gönder"))).tiklandi)
                    c.yeniden_gonder = true;
            });
            return;
        }
        auto& f = std::get<SifirlamaDurumu::Form>(s.deger);
        parca::aciklama(u, t("Hesabının e-posta adresini yaz; yeni parola belirlemen için bir bağlantı gönderelim."));
        u.bosluk(12);
        parca::alan_basligi(u, t("E-posta"));
        const auto alan = u.alan("sifirlama-eposta", f.eposta, EPOSTA_IPUCU);
        if (f.hata) {
            u.bosluk(4);
            kit::durum_notu_kaydirmali(u, renk::HATA,
                                       f.hata->tur == HesapHataKodu::Tur::CokFazlaDeneme ? sifirlama_siniri_metni()
                                                                                         : hesap_hatasi_metni(*f.hata));
        }
        const std::string eposta(metin::kirp(f.eposta));
        std::optional<std::string> sorun;
        if (eposta.empty())
            sorun = std::string(t("Hesabının e-posta adresini yaz."));
        else if (!eposta_bicimli_mi(eposta))
            sorun = std::string(t("Bu e-posta adresi eksik görünüyor."));
        u.bosluk(12);
        parca::satir(u, [&](Ui& r) {
            const std::string dugme = sifirlama_suruyor ? hesap_islemi_metni(HesapIslemi::SifirlamaBaglantisi)
                                                        : std::string(t("Sıfırlama bağlantısı gönder"));
            const bool tik = parca::orta_dugme(r, dugme, !sorun && !mesgul, sorun ? *sorun : std::string(mesgul_metni));
            if (!sorun && !mesgul && (tik || alan.enter_ile_birakildi)) {
                c.gonderilecek_eposta = eposta;
                f.hata.reset();
            }
            r.bosluk(8);
            if (r.baglanti(parca::ikincil_baglanti(t("Girişe dön"))).tiklandi) c.girise_donus_epostasi = eposta;
        });
        if (sorun) {
            u.bosluk(4);
            kit::durum_notu(u, renk::UYARI, *sorun);
        }
    });
    return c;
}

void sifirlama_sonuclarini_uygula(HesapEkrani& e, SifirlamaSonuclari s, HesapIstekleri& i) {
    if (s.gonderilecek_eposta && !e.islem) {
        e.islem = HesapIslemi::SifirlamaBaglantisi;
        i.parola_sifirlama_istegi = std::move(*s.gonderilecek_eposta);
        e.mesaj.reset();
    }
    if (s.girise_donus_epostasi) {
        e.sifirlama.reset();
        if (!s.girise_donus_epostasi->empty()) e.eposta_alani = std::move(*s.girise_donus_epostasi);
        e.mesaj.reset();
    }
    if (s.yeniden_gonder && e.sifirlama)
        if (auto* g = std::get_if<SifirlamaDurumu::Gonderildi>(&e.sifirlama->deger))
            e.sifirlama = SifirlamaDurumu{SifirlamaDurumu::Form{g->eposta, {}}};
}

}  // namespace hesap
