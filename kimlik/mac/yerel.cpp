#include "kimlik/mac/yerel.h"

#include <algorithm>
#include <climits>

#include "ortak/metin.h"
#include "platform/harf.h"

namespace mac {

namespace {

uint64_t doyan_toplam(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

std::string ilk(std::string_view s, size_t n) { return std::string(metin::ilk_kod_noktalari(s, n)); }

}  // namespace

std::string kisa_ad_uret(std::string_view ad) {
    const std::string buyuk = harf::turkce_buyuk_harf(ad);
    if (metin::kod_noktasi_sayisi(buyuk) <= yerel::AZAMI_KISA_AD) return buyuk;
    const auto kelime = metin::kelimeler(buyuk);
    if (kelime.empty() || metin::kod_noktasi_sayisi(kelime[0]) > yerel::AZAMI_KISA_AD)
        return ilk(buyuk, yerel::AZAMI_KISA_AD);
    std::string sonuc(kelime[0]);
    size_t uzunluk = metin::kod_noktasi_sayisi(sonuc);
    for (size_t i = 1; i < kelime.size(); ++i) {
        const size_t ek = 1 + metin::kod_noktasi_sayisi(kelime[i]);
        if (uzunluk + ek > yerel::AZAMI_KISA_AD) break;
        sonuc += ' ';
        sonuc += kelime[i];
        uzunluk += ek;
    }
    return sonuc;
}

std::string dakika_metni(const MacSaati& saat, int64_t simdi_ms) {
    const uint32_t h = saat.devre_suresi_dk.value_or(0);
    uint64_t sinir;
    switch (saat.devre) {
        case Devre::IlkYari: sinir = h; break;
        case Devre::IkinciYari: sinir = 2ull * h; break;
        case Devre::DevreArasi: return h ? std::to_string(h) + "'" : std::string();
        default: return {};
    }
    uint64_t gecen = saat.gecen_ms;
    if (!saat.duraklatildi && saat.kosu_baslangici && simdi_ms > *saat.kosu_baslangici)
        gecen = doyan_toplam(gecen, uint64_t(simdi_ms) - uint64_t(*saat.kosu_baslangici));
    const uint64_t dakika = std::min<uint64_t>(gecen / 60000 + 1, UINT32_MAX);
    if (h != 0 && dakika > sinir) return std::to_string(sinir) + "+" + std::to_string(dakika - sinir) + "'";
    return std::to_string(dakika) + "'";
}

void kosuyu_kapat(MacSaati& s, int64_t simdi_ms) {
    if (s.kosu_baslangici && !s.duraklatildi && simdi_ms > *s.kosu_baslangici)
        s.gecen_ms = doyan_toplam(s.gecen_ms, uint64_t(simdi_ms) - uint64_t(*s.kosu_baslangici));
    s.kosu_baslangici.reset();
}

namespace yerel {

namespace {

constexpr std::string_view ARMA_ONEKI = "yerel:";

uint32_t devre_suresi_sinirla(uint32_t dk) { return dk == 0 ? 1 : dk > 90 ? 90 : dk; }

std::string sonraki_kimlik(YerelMacDeposu& depo, const char* onek) {
    return onek + std::to_string(++depo.sayac);
}

void renk_ata(Takim& t, MacRengi renk) {
    t.renk = renk.var ? renk : MacRengi{};
    t.murekkep = murekkep_rengi(renk);
}

}  // namespace

std::string mac_kimligi() { return "yerel-mac"; }

Takim takim_olustur(std::string takim_kimligi, std::string_view ad) {
    Takim t;
    t.ad = std::string(ad);
    t.kisa_ad = kisa_ad_uret(ad);
    t.takim_kimligi = std::move(takim_kimligi);
    return t;
}

YerelMacDeposu maci_kur(const YerelMacAyari& ayar, std::chrono::steady_clock::time_point simdi) {
    YerelMacDeposu depo;
    depo.mac.ev = takim_olustur("yerel-ev", "Ev Sahibi");
    depo.mac.deplasman = takim_olustur("yerel-dep", "Deplasman");
    depo.mac.saat.devre_sayisi = 2;
    depo.taban = {0, simdi};
    depo.mac.turnuva_adi = ad_temizle(ayar.turnuva);
    depo.mac.saat.devre_suresi_dk = devre_suresi_sinirla(ayar.devre_suresi_dk);
    for (uint8_t taraf : {uint8_t(0), uint8_t(1)}) {
        const YerelTakimAyari& t = taraf == 0 ? ayar.ev : ayar.deplasman;
        takim_adi_ata(depo, taraf, t.ad);
        if (t.kisa_ad) kisa_ad_ata(depo, taraf, *t.kisa_ad);
        Takim& hedef = takim(depo, taraf);
        if (t.arma) hedef.arma = std::string(ARMA_ONEKI) + *t.arma;
        renk_ata(hedef, t.renk);
        for (const YerelOyuncuAyari& o : t.oyuncular) oyuncu_ekle(depo, taraf, o.ad, o.forma_no, o.mevki, o.yedek);
    }
    return depo;
}

std::string ad_temizle(std::string_view metin) { return metin::satir_metnini_temizle(metin, AZAMI_AD); }

Takim& takim(YerelMacDeposu& depo, uint8_t taraf) { return taraf == 0 ? depo.mac.ev : depo.mac.deplasman; }

void takim_adi_ata(YerelMacDeposu& depo, uint8_t taraf, std::string_view metin) {
    std::string ad = ad_temizle(metin);
    if (ad.empty()) return;
    Takim& t = takim(depo, taraf);
    t.ad = std::move(ad);
    if (!depo.kisa_ad_elle[taraf == 0 ? 0 : 1]) t.kisa_ad = kisa_ad_uret(t.ad);
}

void kisa_ad_ata(YerelMacDeposu& depo, uint8_t taraf, std::string_view metin) {
    const std::string temiz = ad_temizle(metin);
    Takim& t = takim(depo, taraf);
    depo.kisa_ad_elle[taraf == 0 ? 0 : 1] = !temiz.empty();
    t.kisa_ad = temiz.empty() ? kisa_ad_uret(t.ad) : ilk(harf::turkce_buyuk_harf(temiz), AZAMI_KISA_AD);
}

void oyuncu_ekle(YerelMacDeposu& depo, uint8_t taraf, std::string_view ad, std::optional<uint32_t> forma_no,
                 Mevki mevki, uint8_t yedek) {
    std::string temiz = ad_temizle(ad);
    Takim& t = takim(depo, taraf);
    if (temiz.empty() || t.kadro.size() >= AZAMI_OYUNCU) return;
    Oyuncu o;
    o.kimlik = sonraki_kimlik(depo, "yerel-o");
    o.ad = std::move(temiz);
    o.forma_no = forma_no;
    o.yedek = yedek;
    o.mevki = mevki;
    t.kadro.push_back(std::move(o));
}

OyuncuArama oyuncu_adini_bul(const std::vector<Oyuncu>& kadro, const std::optional<std::string>& kimlik) {
    if (!kimlik) return {};
    for (const Oyuncu& o : kadro)
        if (o.kimlik == *kimlik) return {OyuncuArama::Sonuc::Bulundu, o.ad};
    return {OyuncuArama::Sonuc::KadrodaYok, std::nullopt};
}

OyuncuArama oyuncu_adini_bul(const YerelMacDeposu& depo, const std::optional<std::string>& kimlik) {
    OyuncuArama ev = oyuncu_adini_bul(depo.mac.ev.kadro, kimlik);
    if (ev.sonuc != OyuncuArama::Sonuc::KadrodaYok) return ev;
    return oyuncu_adini_bul(depo.mac.deplasman.kadro, kimlik);
}

std::string olay_ekle(YerelMacDeposu& depo, OlayTuru tur, uint8_t taraf, std::optional<uint32_t> dakika,
                      std::optional<uint32_t> uzatma_dakikasi, std::optional<std::string> oyuncu,
                      std::optional<std::string> ikinci_oyuncu) {
    Olay olay;
    olay.kimlik = sonraki_kimlik(depo, "yerel-e");
    olay.oyuncu = std::move(oyuncu);
    olay.ikinci_oyuncu = std::move(ikinci_oyuncu);
    olay.dakika = dakika;
    olay.uzatma_dakikasi = uzatma_dakikasi;
    olay.taraf = taraf;
    olay.tur = tur;
    depo.mac.olaylar.push_back(olay);
    return olay.kimlik;
}

void degisiklikleri_geri_al(YerelMacDeposu& depo) {
    const auto yedek_ata = [](std::vector<Oyuncu>& kadro, const std::string& kimlik, uint8_t yedek) {
        for (Oyuncu& o : kadro)
            if (o.kimlik == kimlik) {
                o.yedek = yedek;
                return;
            }
    };
    for (auto d = depo.degisiklikler.rbegin(); d != depo.degisiklikler.rend(); ++d) {
        auto& kadro = takim(depo, d->taraf).kadro;
        yedek_ata(kadro, d->giren, 1);
        yedek_ata(kadro, d->cikan, 0);
    }
    depo.degisiklikler.clear();
    MacDurumu& m = depo.mac;
    m.olaylar.clear();
    m.ev.skor = 0;
    m.deplasman.skor = 0;
    m.saat = MacSaati{.devre_suresi_dk = m.saat.devre_suresi_dk.value_or(25), .devre_sayisi = 2};
    m.canli_durum = CanliDurum::Planlandi;
    m.devre = Devre::Baslamadi;
}

int64_t simdi_ms(const YerelMacDeposu& depo, std::chrono::steady_clock::time_point simdi) {
    return referans_simdisi(depo.taban, simdi);
}

YerelTakimAyari takim_kaydi(const Takim& t, bool kisa_ad_elle) {
    YerelTakimAyari k;
    k.ad = t.ad;
    if (kisa_ad_elle) k.kisa_ad = t.kisa_ad;
    if (t.arma && t.arma->starts_with(ARMA_ONEKI)) k.arma = t.arma->substr(ARMA_ONEKI.size());
    for (const Oyuncu& o : t.kadro) k.oyuncular.push_back({o.ad, o.forma_no, o.yedek, o.mevki});
    k.renk = t.renk;
    return k;
}

YerelMacAyari kayda_donustur(const YerelMacDeposu& depo) {
    YerelMacDeposu kopya = depo;
    degisiklikleri_geri_al(kopya);
    YerelMacAyari a;
    a.turnuva = kopya.mac.turnuva_adi;
    a.devre_suresi_dk = kopya.mac.saat.devre_suresi_dk.value_or(25);
    a.ev = takim_kaydi(kopya.mac.ev, kopya.kisa_ad_elle[0]);
    a.deplasman = takim_kaydi(kopya.mac.deplasman, kopya.kisa_ad_elle[1]);
    return a;
}

}  // namespace yerel
}  // namespace mac
