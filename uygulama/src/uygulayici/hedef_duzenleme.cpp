// The destinations page's edits. Secrets go only to the credential store: the list keeps the two
// "stored" flags, and the request's texts are dropped with the request.
#include "ortak/ceviri.h"
#include "platform/guvenli_depo.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/hedef_adimlari.h"

namespace {

Hedef* bul(UygulamaDurumu& d, uint32_t id) {
    for (auto& h : d.hedefler.hedefler)
        if (h.id == id) return &h;
    return nullptr;
}

std::string hedef_metni(std::string_view kaynak, const Hedef& h, const std::string& e) {
    return ceviri::t_doldur(kaynak, {{"ad", h.ad}, {"e", e}});
}

void hedef_ekle_istegi(UygulamaDurumu& d, const std::pair<std::string, std::string>& yeni) {
    HedefEkrani& s = d.hedef_sayfasi;
    auto id = hedef_ekle(d.hedefler, yeni.first, yeni.second);
    if (!id) {
        s.adres_hatasi = hedef::adres_hatasi_metni(id.hata());
        return;
    }
    s.yeni_hedef_adi.clear();
    s.yeni_hedef_adresi.clear();
    s.adres_hatasi.reset();
    s.anahtar_alani.metin.clear();
    s.anahtar_alani.mesaj.reset();
    s.anahtar_alani.acik_hedef = *id;
}

void hedef_sil_istegi(UygulamaDurumu& d, uint32_t id) {
    HedefEkrani& s = d.hedef_sayfasi;
    s.silme_uyarisi.reset();
    const Hedef* h = bul(d, id);
    const bool parola_kayitli = h && h->parola_kayitli;
    const std::string parola_girisi = h ? hedef_parola_girisi(*h) : std::string();
    // The key entry goes always; the passphrase entry only when one was stored. The file is
    // written once, after every edit of the frame.
    const HedefSilmesi silme = hedefi_sil(
        d.hedefler, id,
        [&](const std::string& giris) -> Sonuc<void, std::string> {
            if (giris == parola_girisi && !parola_kayitli) return {};
            return guvenli_depodan_sil(giris);
        },
        [](const HedefListesi&) -> Sonuc<void, std::string> { return {}; });
    if (silme.bulundu) s.silme_uyarisi = hedef_silme_uyarisi(silme);
    s.anahtar_alani.metin.clear();
    s.anahtar_alani.acik_hedef.reset();
    s.anahtar_alani.mesaj.reset();
    if (s.hedef_hatasi && s.hedef_hatasi->first == id) s.hedef_hatasi.reset();
}

// A secret written or deleted: the flag follows a success, and any success clears the card error.
void sir_sonucu(UygulamaDurumu& d, const Hedef& h, const Sonuc<void, std::string>& r, bool& bayrak, bool yeni_deger,
                std::string_view hata_kaynagi) {
    if (r) {
        bayrak = yeni_deger;
        d.hedef_sayfasi.hedef_hatasi.reset();
    } else {
        d.hedef_sayfasi.hedef_hatasi.emplace(h.id, hedef_metni(hata_kaynagi, h, r.hata()));
    }
}

}  // namespace

void hedef_isteklerini_uygula(UygulamaDurumu& d, HedefIstekleri ist) {
    if (ist == HedefIstekleri{}) return;
    const bool yayin_bosta = std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    const bool kayit_bosta = std::holds_alternative<kayit::Bosta>(d.kayit.asama);

    if (ist.yeni_hedef) hedef_ekle_istegi(d, *ist.yeni_hedef);
    if (ist.hedef_sil) hedef_sil_istegi(d, *ist.hedef_sil);
    if (ist.hedef_dahil)
        if (Hedef* h = bul(d, ist.hedef_dahil->first)) h->dahil = ist.hedef_dahil->second;
    if (ist.zayif_baglanti_istegi && yayin_bosta) d.zayif_baglanti = static_cast<uint8_t>(*ist.zayif_baglanti_istegi);
    if (ist.iso_kaydi_istegi && kayit_bosta) d.iso = *ist.iso_kaydi_istegi;
    if (ist.hedef_dikey)
        if (Hedef* h = bul(d, ist.hedef_dikey->first)) h->dikey = ist.hedef_dikey->second;
    if (ist.hedef_kalitesi)
        if (Hedef* h = bul(d, ist.hedef_kalitesi->first)) h->kalite = ist.hedef_kalitesi->second;
    if (ist.hedef_anahtari_kaydet)
        if (Hedef* h = bul(d, ist.hedef_anahtari_kaydet->first))
            sir_sonucu(d, *h, guvenli_depoya_yaz(hedef_anahtar_girisi(*h), ist.hedef_anahtari_kaydet->second),
                       h->anahtar_kayitli, true, "«{ad}»: yayın anahtarı kaydedilemedi — {e}");
    if (ist.hedef_anahtari_sil)
        if (Hedef* h = bul(d, *ist.hedef_anahtari_sil))
            sir_sonucu(d, *h, guvenli_depodan_sil(hedef_anahtar_girisi(*h)), h->anahtar_kayitli, false,
                       "«{ad}»: yayın anahtarı silinemedi — {e}");
    if (ist.hedef_parolasi_kaydet)
        if (Hedef* h = bul(d, ist.hedef_parolasi_kaydet->first)) {
            const std::string& parola = ist.hedef_parolasi_kaydet->second;
            if (parola.size() < 10 || parola.size() > 80) {
                d.hedef_sayfasi.hedef_hatasi.emplace(
                    h->id, hedef_metni("«{ad}»: SRT parolası kaydedilemedi — {e}", *h,
                                       std::string(ceviri::t("parola 10-80 karakter olmalı"))));
            } else {
                sir_sonucu(d, *h, guvenli_depoya_yaz(hedef_parola_girisi(*h), parola), h->parola_kayitli, true,
                           "«{ad}»: SRT parolası kaydedilemedi — {e}");
            }
        }
    if (ist.hedef_parolasi_sil)
        if (Hedef* h = bul(d, *ist.hedef_parolasi_sil))
            sir_sonucu(d, *h, guvenli_depodan_sil(hedef_parola_girisi(*h)), h->parola_kayitli, false,
                       "«{ad}»: SRT parolası silinemedi — {e}");

    if (auto r = hedefleri_kaydet(d.hedefler); r) {
        d.hedef_sayfasi.kaydetme_hatasi.reset();
    } else {
        d.hedef_sayfasi.kaydetme_hatasi =
            ceviri::t_doldur("Hedefler kaydedilemedi — {e}. Uygulamayı kapatınca bu hedefler kaybolur.", {{"e", r.hata()}});
    }
}
