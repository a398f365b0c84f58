// The signed-in screens and the restore panel: the session card with sign-out and the deletion
// link, the deletion dialog, and the panel of an account waiting for deletion.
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

}  // namespace

void oturum_karti(Ui& ui, std::string_view ad, HesapIstekleri& i, HesapEkrani& e) {
    ui.dikey([&](Ui& u) {
        u.oge_araligi_y(0);
        parca::satir(u, [&](Ui& r) {
            parca::ekran_basligi(r, ad);
            arayuz::Satir s;
            s.yon = arayuz::Yon::SagdanSola;
            r.satir(s, [&](Ui& sag) {
                // Signing out is always possible, even while another operation runs.
                if (sag.dugme(arayuz::Dugme::yazili(std::string(t("Çıkış yap")))).tiklandi) i.cikis_istegi = true;
            });
        });
        u.bosluk(2);
        parca::aciklama(u, t("Bu bilgisayardaki oturum."));
        if (e.silme) return;
        u.bosluk(4);
        if (parca::metin_baglantisi(u, parca::alan_basligi_yazisi(t("Hesabı sil")), !e.islem, bekleme_metni(e.islem))) {
            e.islem = HesapIslemi::HesapSilme;
            e.silme = SilmePenceresi{SilmePenceresi::Yukleniyor{}};
            e.mesaj.reset();
            i.silme_on_bilgisi_istegi = true;
        }
    });
}

SilmeSonucu hesap_silme_penceresi(Ui& ui, SilmePenceresi& p, bool mesgul, bool silme_suruyor) {
    SilmeSonucu c;
    ui.dikey([&](Ui& u) {
        u.oge_araligi_y(0);
        parca::ekran_basligi(u, t("Hesabı sil"));
        u.bosluk(2);
        auto* b = std::get_if<SilmePenceresi::OnBilgi>(&p.deger);
        if (!b) {
            parca::aciklama(u, t("Silmenin sonuçları sunucudan okunuyor…"));
            if (parca::duz_dugme(u, t("Vazgeç"), !mesgul)) c.vazgec = true;
            return;
        }
        parca::aciklama(u, ceviri::t_doldur("Hesabın {gun} gün bekledikten sonra, {tarih} tarihinde kalıcı olarak silinir. "
                                            "O tarihe kadar giriş ekranından geri alabilirsin; bu bilgisayardaki oturum "
                                            "hemen kapanır.",
                                            {{"gun", std::to_string(b->ek_sure_gun)},
                                             {"tarih", silinme_tarihi_metni(b->silinme_tarihi)}}));
        if (b->siparis_sayisi != 0) {
            u.bosluk(4);
            kit::durum_notu_kaydirmali(
                u, renk::UYARI,
                ceviri::t_doldur("Ödeme bekleyen {n} siparişin iptal edilir.", {{"n", std::to_string(b->siparis_sayisi)}}));
        }
        u.bosluk(8);
        parca::alan_basligi(u, t(b->parola_ile_onay ? "Parolan" : "Hesabının e-posta adresi"));
        u.alan("silme-onayi", b->onay_metni, {}, b->parola_ile_onay);
        if (b->hata) {
            u.bosluk(4);
            kit::durum_notu_kaydirmali(u, renk::HATA, hesap_hatasi_metni(*b->hata));
        }
        const bool bos = metin::kirp(b->onay_metni).empty();
        const std::string sorun =
            bos ? std::string(t(b->parola_ile_onay ? "Onay için parolanı yaz." : "Onay için hesabının e-posta adresini yaz."))
                : std::string();
        u.bosluk(8);
        parca::satir(u, [&](Ui& r) {
            const std::string metin = silme_suruyor ? hesap_islemi_metni(HesapIslemi::HesapSilme) : std::string(t("Hesabımı sil"));
            if (parca::orta_dugme(r, metin, !bos && !mesgul, sorun, renk::HATA)) {
                // The typed text leaves in the request only; the field and the toolkit's copies of it are wiped.
                c.onay = std::pair{b->onay_metni, b->parola_ile_onay};
                r.gizli_alani_sil(b->onay_metni);
                b->hata.reset();
            }
            if (parca::duz_dugme(r, t("Vazgeç"), !mesgul)) c.vazgec = true;
        });
    });
    return c;
}

void silme_sonucunu_uygula(HesapEkrani& e, SilmeSonucu s, HesapIstekleri& i) {
    if (s.vazgec) {
        e.silme.reset();
        if (e.islem == HesapIslemi::HesapSilme) e.islem.reset();
    }
    if (s.onay && !e.islem) {
        e.islem = HesapIslemi::HesapSilme;
        i.silme_onayi = std::move(s.onay);
        e.mesaj.reset();
    }
}

void hesap_geri_alma_paneli(Ui& ui, const GeriAlmaDurumu& g, HesapEkrani& e, HesapIstekleri& i) {
    ui.dikey([&](Ui& u) {
        u.oge_araligi_y(0);
        if (auto* b = std::get_if<GeriAlmaDurumu::SilinecekBildirimi>(&g.deger)) {
            kit::durum_notu(u, renk::UYARI, t("Hesabın silinmek üzere"));
            u.bosluk(2);
            parca::aciklama(u, ceviri::t_doldur("Hesabın {tarih} tarihinde kalıcı olarak silinecek. Fikrini değiştirirsen o "
                                                "tarihe kadar e-postan ve parolanla giriş yapıp geri alabilirsin.",
                                                {{"tarih", silinme_tarihi_metni(b->silinme_tarihi)}}));
        } else if (auto* f = std::get_if<GeriAlmaDurumu::GeriAlmaFormu>(&g.deger)) {
            kit::durum_notu(u, renk::UYARI, t("Bu hesap silinmek üzere"));
            u.bosluk(2);
            parca::aciklama(u, ceviri::t_doldur("Hesap {tarih} tarihinde kalıcı olarak silinecek. Geri alırsan silme iptal "
                                                "olur ve giriş yaparsın.",
                                                {{"tarih", silinme_tarihi_metni(f->silinme_tarihi)}}));
            u.bosluk(4);
            // The panel signs in with the form below it, always in sign-in terms.
            const bool gecerli = !giris_alanlarini_denetle(e.eposta_alani, e.parola_alani);
            const std::string metin =
                e.islem == HesapIslemi::GeriAlma ? hesap_islemi_metni(HesapIslemi::GeriAlma) : std::string(t("Hesabımı geri al"));
            if (parca::orta_dugme(u, metin, gecerli && !e.islem, t("E-postanı ve parolanı aşağıya yaz."))) {
                e.islem = HesapIslemi::GeriAlma;
                i.geri_alma_istegi = std::pair{std::string(metin::kirp(e.eposta_alani)), e.parola_alani};
                e.mesaj.reset();
            }
        } else {
            const auto& h = std::get<GeriAlmaDurumu::GeriAlmaHatasi>(g.deger);
            kit::durum_notu(u, renk::HATA, t("Hesap geri alınamadı"));
            u.bosluk(2);
            parca::aciklama(u, hesap_hatasi_metni(h.kod));
        }
    });
}

}  // namespace hesap
