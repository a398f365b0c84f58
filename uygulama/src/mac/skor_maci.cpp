#include "uygulama/src/mac/skor_maci.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "ortak/metin.h"

namespace mac {

namespace {

constexpr uint32_t BASKET_DUGMELERI[] = {1, 2, 3};
constexpr uint32_t TEK_DUGME[] = {1};

const SporAyari AYARLAR[SPOR_SAYISI] = {
    {10, 5, "Basketbol maçı", "1, 2 ve 3 sayılık düğmeler; dört çeyrek, geri sayan saat.", BASKET_DUGMELERI, "ÇEYREK",
     {SayiKuraliTuru::Sayi}, 4, false, 0},
    {std::nullopt, std::nullopt, "Voleybol maçı",
     "Sayı düğmesi; setler 25'e (son set 15'e), iki sayı farkla; üç set alan kazanır.", TEK_DUGME, "SET",
     {SayiKuraliTuru::Setler, 25, 15, 2, 3}, 0, false, 1},
    {std::nullopt, std::nullopt, "Tenis maçı",
     "Sayı düğmesi; 15-30-40, avantaj, oyun ve set kendiliğinden; iki set alan kazanır.", TEK_DUGME, "SET",
     {SayiKuraliTuru::Tenis, 0, 0, 0, 2}, 0, true, 2},
    {std::nullopt, std::nullopt, "Masa tenisi maçı", "Sayı düğmesi; setler 11'e, iki sayı farkla; üç set alan kazanır.",
     TEK_DUGME, "SET", {SayiKuraliTuru::Setler, 11, 11, 2, 3}, 0, true, 3},
    {std::nullopt, std::nullopt, "Puan tablosu", "Her türlü yarışma için iki taraf ve puan; spora özgü kural yok.",
     TEK_DUGME, "", {SayiKuraliTuru::Sayi}, 0, false, 4},
};

std::chrono::nanoseconds dakika_suresi(std::optional<uint32_t> dk) {
    return dk ? std::chrono::nanoseconds(std::chrono::minutes(*dk)) : std::chrono::nanoseconds(0);
}

}  // namespace

const SporAyari& spor_ayari(uint8_t sira) { return AYARLAR[sira < SPOR_SAYISI ? sira : 0]; }

Cift SkorMaci::kazanilan_setler() const {
    Cift k{};
    for (const Cift& s : biten_setler)
        if (s[0] != s[1]) ++k[s[0] > s[1] ? 0 : 1];
    return k;
}

void SkorMaci::sayi_ekle(uint8_t taraf, uint32_t deger) {
    if (kazanan != 2 || taraf > 1) return;
    const auto& d = ayar->sayi_dugmeleri;
    if (std::find(d.begin(), d.end(), deger) == d.end()) return;
    gecmis.push_back({biten_setler, sayilar, oyunlar, kazanan});
    if (gecmis.size() > AZAMI_GECMIS) gecmis.erase(gecmis.begin());

    const uint8_t diger = taraf == 0 ? 1 : 0;
    const SayiKurali& k = ayar->kural;
    bool set_bitti = false;
    switch (k.tur) {
        case SayiKuraliTuru::Sayi:
            sayilar[taraf] += deger;
            return;
        case SayiKuraliTuru::Tenis: {
            const bool tie_break = oyunlar[0] == 6 && oyunlar[1] == 6;
            sayilar[taraf] += 1;
            if (sayilar[taraf] >= (tie_break ? 7u : 4u) && sayilar[taraf] >= sayilar[diger] + 2) {
                sayilar = {0, 0};
                oyunlar[taraf] += 1;
                set_bitti = tie_break || (oyunlar[taraf] >= 6 && oyunlar[taraf] >= oyunlar[diger] + 2);
                if (set_bitti) biten_setler.push_back(oyunlar);
            }
            break;
        }
        case SayiKuraliTuru::Setler: {
            sayilar[taraf] += deger;
            const bool son_set = biten_setler.size() + 2 == 2 * size_t(k.kazanma_seti);
            const uint32_t hedef = son_set ? k.son_set_sayisi : k.set_sayisi;
            set_bitti = sayilar[taraf] >= hedef && sayilar[taraf] >= sayilar[diger] + k.fark;
            if (set_bitti) biten_setler.push_back(sayilar);
            break;
        }
    }
    if (!set_bitti) return;
    sayilar = {0, 0};
    oyunlar = {0, 0};
    const Cift setler = kazanilan_setler();
    if (setler[0] >= k.kazanma_seti)
        kazanan = 0;
    else if (setler[1] >= k.kazanma_seti)
        kazanan = 1;
}

void SkorMaci::geri_al() {
    if (gecmis.empty()) return;
    SkorDurumu d = std::move(gecmis.back());
    gecmis.pop_back();
    biten_setler = std::move(d.biten_setler);
    sayilar = d.sayilar;
    oyunlar = d.oyunlar;
    kazanan = d.kazanan;
}

std::chrono::nanoseconds SkorMaci::kalan_sure(SkorAni simdi) const {
    if (!calisma_baslangici) return kalan;
    const auto gecen = simdi > *calisma_baslangici ? simdi - *calisma_baslangici : SkorAni::duration(0);
    return gecen >= kalan ? std::chrono::nanoseconds(0) : kalan - gecen;
}

void SkorMaci::saati_baslat(SkorAni simdi) {
    if (ayar->donem_dk && !calisma_baslangici && kalan > std::chrono::nanoseconds(0)) calisma_baslangici = simdi;
}

void SkorMaci::saati_durdur(SkorAni simdi) {
    if (!calisma_baslangici) return;
    kalan = kalan_sure(simdi);
    calisma_baslangici.reset();
}

void SkorMaci::saati_guncelle(SkorAni simdi) {
    if (calisma_baslangici && simdi >= *calisma_baslangici && simdi - *calisma_baslangici >= kalan) {
        kalan = std::chrono::nanoseconds(0);
        calisma_baslangici.reset();
    }
}

void SkorMaci::sonraki_donem() {
    if (ayar->normal_donem == 0) return;
    std::optional<uint32_t> sure;
    if (donem < ayar->normal_donem)
        sure = ayar->donem_dk;
    else if (ayar->uzatma_dk)
        sure = ayar->uzatma_dk;
    else
        return;
    donem += 1;
    calisma_baslangici.reset();
    if (ayar->donem_dk) kalan = dakika_suresi(sure);
}

void SkorMaci::sifirla() {
    biten_setler.clear();
    gecmis.clear();
    sayilar = {0, 0};
    oyunlar = {0, 0};
    kazanan = 2;
    kalan = dakika_suresi(ayar->donem_dk);
    calisma_baslangici.reset();
    donem = 1;
}

void SkorMaci::ad_degistir(uint8_t taraf, std::string_view girdi) {
    std::string temiz;
    size_t sayi = 0;
    for (size_t i = 0; i < girdi.size() && sayi < 40;) {
        const metin::KodNoktasi k = metin::coz(girdi, i);
        i += k.boy;
        if (k.kod <= 0x1F || (k.kod >= 0x7F && k.kod <= 0x9F)) continue;
        metin::ekle(temiz, k.kod);
        ++sayi;
    }
    const std::string_view kirpik = metin::kirp(temiz);
    if (kirpik.empty()) return;
    (taraf == 0 ? ev_adi : deplasman_adi) = std::string(kirpik);
}

void SkorMaci::renk_degistir(uint8_t taraf, TakimRengi renk) {
    (taraf == 0 ? ev_rengi : deplasman_rengi) = renk.var ? renk : TakimRengi{};
}

SkorMaci skor_maci_yeni(const SporAyari& ayar) {
    SkorMaci m;
    m.ayar = &ayar;
    m.ev_adi = std::string(ceviri::t(ayar.bireysel ? "1. Oyuncu" : "Ev sahibi"));
    m.deplasman_adi = std::string(ceviri::t(ayar.bireysel ? "2. Oyuncu" : "Deplasman"));
    m.kalan = dakika_suresi(ayar.donem_dk);
    return m;
}

std::optional<SkorMaci> skor_maci_kur(uint8_t sira, const std::optional<std::pair<std::string, std::string>>& adlar,
                                      std::pair<TakimRengi, TakimRengi> renkler) {
    if (sira >= SPOR_SAYISI) return std::nullopt;
    SkorMaci m = skor_maci_yeni(spor_ayari(sira));
    m.ev_rengi = renkler.first;
    m.deplasman_rengi = renkler.second;
    if (adlar && !metin::kirp(adlar->first).empty() && !metin::kirp(adlar->second).empty()) {
        m.ev_adi = adlar->first;
        m.deplasman_adi = adlar->second;
    }
    return m;
}

}  // namespace mac
