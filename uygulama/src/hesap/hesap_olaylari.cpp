#include "uygulama/src/hesap/hesap_olaylari.h"

#include <algorithm>
#include <variant>

#include "kimlik/isci/kimlik_isci.h"
#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "ortak/sunucu_metni.h"
#include "uygulama/src/hesap/hesap_metinleri.h"

namespace hesap {

namespace {

// The typed password goes as soon as it is no longer needed, its bytes overwritten first.
void parolayi_sil(std::string& p) {
    std::fill(p.begin(), p.end(), '\0');
    p.clear();
}

template <class... F>
struct Ziyaretci : F... {
    using F::operator()...;
};
template <class... F>
Ziyaretci(F...) -> Ziyaretci<F...>;

void sonucu_isle(HesapEkrani& e, HesapSonucu s) {
    std::visit(Ziyaretci{
                   [&](HesapSonucu::SilmeOzeti& o) {
                       if (!e.silme) return;
                       SilmePenceresi::OnBilgi b;
                       b.ek_sure_gun = o.ek_sure_gun;
                       b.siparis_sayisi = o.siparis_sayisi;
                       b.silinme_tarihi = o.silinme_tarihi;
                       b.parola_ile_onay = o.parola_ile_onay;
                       e.silme = SilmePenceresi{std::move(b)};
                   },
                   [&](HesapSonucu::SilmeTamam& o) { e.geri_alma = GeriAlmaDurumu{GeriAlmaDurumu::SilinecekBildirimi{o.silinme_tarihi}}; },
                   [&](HesapSonucu::SilinmeyiBekliyor& o) { e.geri_alma = GeriAlmaDurumu{GeriAlmaDurumu::GeriAlmaFormu{o.silinme_tarihi}}; },
                   [&](HesapSonucu::RetKodu& o) {
                       if (!e.silme) {
                           e.geri_alma = GeriAlmaDurumu{GeriAlmaDurumu::GeriAlmaHatasi{o.kod}};
                       } else if (std::holds_alternative<SilmePenceresi::Yukleniyor>(e.silme->deger)) {
                           e.silme.reset();
                           e.mesaj = hesap_hatasi_metni(o.kod);
                       } else {
                           std::get<SilmePenceresi::OnBilgi>(e.silme->deger).hata = o.kod;
                       }
                   },
                   [&](HesapSonucu::SifirlamaSonucu& o) {
                       if (e.sifirlama) {
                           if (auto* f = std::get_if<SifirlamaDurumu::Form>(&e.sifirlama->deger)) {
                               if (o.hata)
                                   f->hata = o.hata;
                               else
                                   e.sifirlama =
                                       SifirlamaDurumu{SifirlamaDurumu::Gonderildi{std::string(metin::kirp(f->eposta))}};
                           }
                       } else if (o.hata) {
                           e.mesaj = o.hata->tur == HesapHataKodu::Tur::CokFazlaDeneme ? sifirlama_siniri_metni()
                                                                                     : hesap_hatasi_metni(*o.hata);
                       }
                       if (e.islem == HesapIslemi::SifirlamaBaglantisi) e.islem.reset();
                   },
               },
               s.deger);
    if (e.islem == HesapIslemi::GirisGonderimi || e.islem == HesapIslemi::HesapSilme || e.islem == HesapIslemi::GeriAlma)
        e.islem.reset();
}

void katla(std::optional<std::string>& m) {
    if (m) *m = sunucu::boslugu_katla(*m);
}

void baglantilari_temizle(std::vector<Baglanti>& v) {
    for (auto& b : v) {
        b.saglayici = sunucu::metni_sadelestir(b.saglayici);
        katla(b.etiket_metni);
        katla(b.baglanma);
        katla(b.son_kullanim);
    }
}

// What came from the server is shown only folded: messages and outcome words lose over-long
// words, while names, identity labels and times keep every character (an e-mail-length name or a
// linkedAt time is one long word that must not read "…").
void sunucu_metinlerini_temizle(KimlikOlayi& olay) {
    std::visit(Ziyaretci{
                   [](KimlikOlayi::Basladi& o) { katla(o.gorunen_ad); },
                   [](KimlikOlayi::GirisYapildi& o) { o.gorunen_ad = sunucu::boslugu_katla(o.gorunen_ad); },
                   [](KimlikOlayi::BaglantiSonucu& o) {
                       o.yanit.sonuc = sunucu::metni_sadelestir(o.yanit.sonuc);
                       katla(o.yanit.degisen_etiket);
                       baglantilari_temizle(o.yanit.baglantilar);
                   },
                   [](KimlikOlayi::Hata& o) { o.metin = sunucu::metni_sadelestir(o.metin); },
                   [](KimlikOlayi::OturumKapandi& o) {
                       if (o.mesaj) *o.mesaj = sunucu::metni_sadelestir(*o.mesaj);
                   },
                   [](HesapSonucu& o) {
                       // Only an unknown code is shown as its text; a known one keeps its exact code.
                       const auto temizle = [](HesapHataKodu& k) {
                           if (k.tur == HesapHataKodu::Tur::Diger) k.kod = sunucu::metni_sadelestir(k.kod);
                       };
                       if (auto* r = std::get_if<HesapSonucu::RetKodu>(&o.deger)) temizle(r->kod);
                       if (auto* s = std::get_if<HesapSonucu::SifirlamaSonucu>(&o.deger); s && s->hata) temizle(*s->hata);
                   },
               },
               olay.deger);
}

}  // namespace

void hesap_olayini_isle(HesapEkrani& e, std::vector<Baglanti>& baglantilar, KimlikOlayi olay) {
    sunucu_metinlerini_temizle(olay);
    std::visit(Ziyaretci{
                   [&](KimlikOlayi::Basladi& o) {
                       e.oturum_adi = std::move(o.gorunen_ad);
                       e.islem.reset();
                   },
                   [&](KimlikOlayi::GirisYapildi& o) {
                       e.geri_alma.reset();
                       e.oturum_adi = std::move(o.gorunen_ad);
                       e.mesaj.reset();
                       e.islem.reset();
                       parolayi_sil(e.parola_alani);
                   },
                   [&](KimlikOlayi::BaglantiSonucu& o) {
                       // Only the link or unlink it answers ends; another operation still waits.
                       if (e.islem == HesapIslemi::OrtakBaglama || e.islem == HesapIslemi::BaglantiKaldirma)
                           e.islem.reset();
                       e.bilgi_metni = ortak_sonuc_metni(o.yanit.sonuc, o.yanit.degisen_etiket);
                       if (e.mesaj != e.islem_disi_uyari) e.mesaj.reset();
                       e.islem_disi_uyari.reset();
                       e.baglama_kodu_alani.clear();
                       baglantilar = std::move(o.yanit.baglantilar);
                   },
                   [&](KimlikOlayi::Hata& o) {
                       e.bilgi_metni.reset();
                       e.mesaj = sunucu::hata_metnini_cevir(std::move(o.metin));
                       e.ulasilamadi = o.ulasilamadi;
                       // A fault beside the operation does not answer it: the operation stays
                       // busy until its own result, so no second one can start meanwhile.
                       if (!o.islem_disi) e.islem.reset();
                       e.islem_disi_uyari = o.islem_disi ? e.mesaj : std::nullopt;
                   },
                   [&](KimlikOlayi::OturumKapandi& o) {
                       HesapEkrani yeni;
                       yeni.eposta_alani = std::move(e.eposta_alani);
                       yeni.kayit_modu = e.kayit_modu;
                       parolayi_sil(e.parola_alani);
                       // The renewal asks for one new sign-in and lost nothing: a notice, not a failure.
                       if (o.mesaj && *o.mesaj == isci::HESAP_SISTEMI_BILDIRIMI)
                           yeni.bilgi_metni = std::string(ceviri::t(isci::HESAP_SISTEMI_BILDIRIMI));
                       else if (o.mesaj)
                           yeni.mesaj = sunucu::hata_metnini_cevir(std::move(*o.mesaj));
                       e = std::move(yeni);
                       baglantilar.clear();
                   },
                   [&](HesapSonucu& o) { sonucu_isle(e, std::move(o)); },
               },
               olay.deger);
}

}  // namespace hesap
