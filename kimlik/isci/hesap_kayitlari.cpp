#include "kimlik/isci/hesap_kayitlari.h"

#include "kimlik/json/kayit.h"
#include "ortak/metin.h"

std::string Hesap::gorunen_ad() const {
    if (ad) {
        const std::string_view k = metin::kirp(*ad);
        if (!k.empty()) return std::string(k);
    }
    const std::string_view e = metin::kirp(std::string_view(eposta).substr(0, eposta.find('@')));
    if (!e.empty()) return std::string(e);
    return std::string(metin::ilk_kod_noktalari(kimlik, 8));
}

std::string Baglanti::etiket() const {
    if (etiket_metni) {
        const std::string_view k = metin::kirp(*etiket_metni);
        if (!k.empty()) return std::string(k);
    }
    return saglayici;
}

namespace isci {
namespace {

using json_oku::Alan;
using json_oku::Deger;
using json_oku::Gereklilik;
using json_oku::KayitTanimi;
using json_oku::Okuma;
using json_oku::Yineleme;
using G = Gereklilik;

constexpr Alan<Hesap> HESAP_ALANLARI[] = {
    {"id", G::Zorunlu, [](Deger d, Hesap& h) { return json_oku::metni_oku(d, h.kimlik); }},
    {"email", G::Zorunlu, [](Deger d, Hesap& h) { return json_oku::metni_oku(d, h.eposta); }},
    {"displayName", G::Istege, [](Deger d, Hesap& h) { return json_oku::metni_oku(d, h.ad); }},
    {"emailVerified", G::Varsayilan, [](Deger d, Hesap& h) { return json_oku::mantigi_oku(d, h.eposta_dogrulandi); }},
};
constexpr KayitTanimi<Hesap> HESAP{"Hesap", Yineleme::Reddedilir, HESAP_ALANLARI};

constexpr Alan<OturumYaniti> OTURUM_YANITI_ALANLARI[] = {
    {"accessToken", G::Zorunlu, [](Deger d, OturumYaniti& o) { return json_oku::metni_oku(d, o.erisim_belirteci); }},
    {"refreshToken", G::Zorunlu, [](Deger d, OturumYaniti& o) { return json_oku::metni_oku(d, o.yenileme_belirteci); }},
    {"account", G::Zorunlu, [](Deger d, OturumYaniti& o) { return json_oku::kayit_oku(d, HESAP, o.hesap); }},
};
constexpr KayitTanimi<OturumYaniti> OTURUM_YANITI{"OturumYaniti", Yineleme::Reddedilir, OTURUM_YANITI_ALANLARI};

constexpr Alan<Baglanti> BAGLANTI_ALANLARI[] = {
    {"provider", G::Zorunlu, [](Deger d, Baglanti& b) { return json_oku::metni_oku(d, b.saglayici); }},
    {"label", G::Istege, [](Deger d, Baglanti& b) { return json_oku::metni_oku(d, b.etiket_metni); }},
    {"linkedAt", G::Istege, [](Deger d, Baglanti& b) { return json_oku::metni_oku(d, b.baglanma); }},
    {"lastUsedAt", G::Istege, [](Deger d, Baglanti& b) { return json_oku::metni_oku(d, b.son_kullanim); }},
};
constexpr KayitTanimi<Baglanti> BAGLANTI{"Baglanti", Yineleme::Reddedilir, BAGLANTI_ALANLARI};

Okuma baglanti_oku(Deger d, Baglanti& b) { return json_oku::kayit_oku(d, BAGLANTI, b); }

constexpr Alan<BaglamaYaniti> BAGLAMA_YANITI_ALANLARI[] = {
    {"outcome", G::Varsayilan, [](Deger d, BaglamaYaniti& b) { return json_oku::metni_oku(d, b.sonuc); }},
    {"replacedLabel", G::Istege, [](Deger d, BaglamaYaniti& b) { return json_oku::metni_oku(d, b.degisen_etiket); }},
    {"identities", G::Varsayilan,
     [](Deger d, BaglamaYaniti& b) { return json_oku::diziyi_oku(d, b.baglantilar, baglanti_oku); }},
};
constexpr KayitTanimi<BaglamaYaniti> BAGLAMA_YANITI{"BaglamaYaniti", Yineleme::Reddedilir, BAGLAMA_YANITI_ALANLARI};

constexpr Alan<IptalSiparisi> IPTAL_SIPARISI_ALANLARI[] = {
    {"no", G::Varsayilan, [](Deger d, IptalSiparisi& s) { return json_oku::metni_oku(d, s.no); }},
};
constexpr KayitTanimi<IptalSiparisi> IPTAL_SIPARISI{"IptalSiparisi", Yineleme::Reddedilir, IPTAL_SIPARISI_ALANLARI};

Okuma iptal_siparisi_oku(Deger d, IptalSiparisi& s) { return json_oku::kayit_oku(d, IPTAL_SIPARISI, s); }

constexpr Alan<SilmeOnBilgisi> SILME_ON_BILGISI_ALANLARI[] = {
    {"graceDays", G::Zorunlu, [](Deger d, SilmeOnBilgisi& s) { return json_oku::i64_oku(d, s.ek_sure_gun); }},
    {"deletionDueAt", G::Zorunlu, [](Deger d, SilmeOnBilgisi& s) { return json_oku::metni_oku(d, s.silinme_zamani); }},
    {"confirmWith", G::Varsayilan, [](Deger d, SilmeOnBilgisi& s) { return json_oku::metni_oku(d, s.onay_bicimi); }},
    {"ordersToCancel", G::Varsayilan,
     [](Deger d, SilmeOnBilgisi& s) { return json_oku::diziyi_oku(d, s.iptal_siparisleri, iptal_siparisi_oku); }},
};
constexpr KayitTanimi<SilmeOnBilgisi> SILME_ON_BILGISI{"SilmeOnBilgisi", Yineleme::Reddedilir,
                                                       SILME_ON_BILGISI_ALANLARI};

constexpr Alan<SilmeYaniti> SILME_YANITI_ALANLARI[] = {
    {"deletionDueAt", G::Zorunlu, [](Deger d, SilmeYaniti& s) { return json_oku::metni_oku(d, s.silinme_zamani); }},
};
constexpr KayitTanimi<SilmeYaniti> SILME_YANITI{"SilmeYaniti", Yineleme::Reddedilir, SILME_YANITI_ALANLARI};

template <class T>
Sonuc<T, std::string> oku(Deger d, const KayitTanimi<T>& tanim) {
    T t{};
    if (Okuma h = json_oku::kayit_oku(d, tanim, t)) return hata(std::move(h->mesaj));
    return t;
}

}  // namespace

Sonuc<Hesap, std::string> hesabi_oku(Deger d) { return oku(d, HESAP); }
Sonuc<OturumYaniti, std::string> oturum_yanitini_oku(Deger d) { return oku(d, OTURUM_YANITI); }
Sonuc<BaglamaYaniti, std::string> baglama_yanitini_oku(Deger d) { return oku(d, BAGLAMA_YANITI); }
Sonuc<SilmeOnBilgisi, std::string> silme_on_bilgisini_oku(Deger d) { return oku(d, SILME_ON_BILGISI); }
Sonuc<SilmeYaniti, std::string> silme_yanitini_oku(Deger d) { return oku(d, SILME_YANITI); }

}  // namespace isci

void baglanti_metinlerini_topla(std::vector<Baglanti>& baglantilar, std::vector<std::string*>& yerler) {
    for (Baglanti& b : baglantilar) {
        yerler.push_back(&b.saglayici);
        for (std::optional<std::string>* m : {&b.etiket_metni, &b.baglanma, &b.son_kullanim})
            if (*m) yerler.push_back(&**m);
    }
}
