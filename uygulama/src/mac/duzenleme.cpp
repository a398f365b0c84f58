#include "uygulama/src/mac/duzenleme.h"

#include <algorithm>
#include <type_traits>

#include "ortak/ceviri.h"

namespace mac {

namespace {

using yerel::OyuncuArama;
using yerel::YerelMacDeposu;

YerelRet bulunamadi(const char* metin) { return {MacYazmaHatasi::Bulunamadi, std::string(ceviri::t(metin))}; }

YerelRet oyuncu_yok() { return bulunamadi("Oyuncu kadroda bulunamadı."); }

// The side whose `takim_kimligi` is the id: home first, then away.
std::optional<uint8_t> takim_tarafi(const MacDurumu& m, const std::string& kimlik) {
    if (m.ev.takim_kimligi == kimlik) return 0;
    if (m.deplasman.takim_kimligi == kimlik) return 1;
    return std::nullopt;
}

const std::vector<Oyuncu>& kadro(const MacDurumu& m, uint8_t taraf) { return taraf == 0 ? m.ev.kadro : m.deplasman.kadro; }

uint8_t rakip(uint8_t taraf) { return taraf == 0 ? 1 : 0; }

// A player looked up in one roster: no id gives no name, an id the roster lacks refuses the edit.
bool ad_bul(const std::vector<Oyuncu>& k, const std::optional<std::string>& kimlik, std::optional<std::string>& ad) {
    OyuncuArama a = yerel::oyuncu_adini_bul(k, kimlik);
    if (a.sonuc == OyuncuArama::Sonuc::KadrodaYok) return false;
    ad = std::move(a.ad);
    return true;
}

// The first event with the id whose kind passes the test.
template <class Kosul>
std::vector<Olay>::iterator olay_bul(MacDurumu& m, const std::string& kimlik, Kosul kosul) {
    return std::find_if(m.olaylar.begin(), m.olaylar.end(),
                        [&](const Olay& o) { return o.kimlik == kimlik && o.tur && kosul(*o.tur); });
}

bool gol_mu(const OlayTuru& t) { return t.gol_mu(); }
bool kart_mi(const OlayTuru& t) { return t.cins == OlayCinsi::Kart; }
bool degisiklik_mi(const OlayTuru& t) { return t.cins == OlayCinsi::Degisiklik; }

// A goal's side: 1 away, anything else home.
uint8_t olay_yonu(const Olay& o) { return o.taraf == 1 ? 1 : 0; }

void yedek_ata(std::vector<Oyuncu>& k, const std::string& kimlik, uint8_t yedek) {
    for (Oyuncu& o : k)
        if (o.kimlik == kimlik) {
            o.yedek = yedek;
            return;
        }
}

std::optional<YerelRet> gol_ekle(YerelMacDeposu& d, const GolEkle& e) {
    const auto taraf = takim_tarafi(d.mac, e.takim_kimligi);
    if (!taraf) return bulunamadi("Takım bulunamadı.");
    // An own goal's scorer plays for the other team; every other player named is of the team.
    std::optional<std::string> golcu, asist;
    if (!ad_bul(kadro(d.mac, e.kendi_kalesine ? rakip(*taraf) : *taraf), e.golcu, golcu)) return oyuncu_yok();
    if (!ad_bul(kadro(d.mac, *taraf), e.asist, asist)) return oyuncu_yok();
    yerel::olay_ekle(d, e.kendi_kalesine ? OlayTuru::kendi_kalesine() : OlayTuru::gol(), *taraf, e.dakika,
                     e.uzatma_dakikasi, std::move(golcu), std::move(asist));
    yerel::takim(d, *taraf).skor += 1;
    return std::nullopt;
}

std::optional<YerelRet> gol_degistir(YerelMacDeposu& d, const GolDegistir& e) {
    auto olay = olay_bul(d.mac, e.gol_kimligi, gol_mu);
    if (olay == d.mac.olaylar.end()) return bulunamadi("Gol bulunamadı.");
    const uint8_t taraf = olay_yonu(*olay);
    const bool kendi_kalesine = olay->tur->cins == OlayCinsi::KendiKalesineGol;
    std::optional<std::string> golcu, asist;
    if (!ad_bul(kadro(d.mac, kendi_kalesine ? rakip(taraf) : taraf), e.golcu, golcu)) return oyuncu_yok();
    if (!ad_bul(kadro(d.mac, taraf), e.asist, asist)) return oyuncu_yok();
    olay->oyuncu = std::move(golcu);
    olay->ikinci_oyuncu = std::move(asist);
    return std::nullopt;
}

std::optional<YerelRet> gol_sil(YerelMacDeposu& d, const GolSil& e) {
    auto olay = olay_bul(d.mac, e.gol_kimligi, gol_mu);
    if (olay == d.mac.olaylar.end()) return bulunamadi("Gol bulunamadı.");
    uint32_t& skor = yerel::takim(d, olay_yonu(*olay)).skor;
    if (skor > 0) skor -= 1;
    d.mac.olaylar.erase(olay);
    return std::nullopt;
}

std::optional<YerelRet> kart_ekle(YerelMacDeposu& d, const KartEkle& e) {
    const auto taraf = takim_tarafi(d.mac, e.takim_kimligi);
    if (!taraf) return bulunamadi("Takım bulunamadı.");
    std::optional<std::string> ad;
    if (!ad_bul(kadro(d.mac, *taraf), e.oyuncu, ad)) return oyuncu_yok();
    yerel::olay_ekle(d, OlayTuru::kart_olayi(e.kart), *taraf, e.dakika, e.uzatma_dakikasi, std::move(ad), std::nullopt);
    return std::nullopt;
}

std::optional<YerelRet> kart_sil(YerelMacDeposu& d, const KartSil& e) {
    auto olay = olay_bul(d.mac, e.kart_kimligi, kart_mi);
    if (olay == d.mac.olaylar.end()) return bulunamadi("Kart bulunamadı.");
    d.mac.olaylar.erase(olay);
    return std::nullopt;
}

std::optional<YerelRet> degisiklik_ekle(YerelMacDeposu& d, const DegisiklikEkle& e) {
    const auto taraf = takim_tarafi(d.mac, e.takim_kimligi);
    if (!taraf) return bulunamadi("Takım bulunamadı.");
    std::optional<std::string> giren, cikan;
    if (!ad_bul(kadro(d.mac, *taraf), e.giren, giren) || !ad_bul(kadro(d.mac, *taraf), e.cikan, cikan))
        return oyuncu_yok();
    const std::string kimlik = yerel::olay_ekle(d, OlayTuru::degisiklik(), *taraf, e.dakika, e.uzatma_dakikasi,
                                                std::move(giren), std::move(cikan));
    auto& k = yerel::takim(d, *taraf).kadro;
    yedek_ata(k, e.giren, 0);
    yedek_ata(k, e.cikan, 1);
    d.degisiklikler.push_back({kimlik, e.giren, *taraf, e.cikan});
    return std::nullopt;
}

std::optional<YerelRet> degisiklik_sil(YerelMacDeposu& d, const DegisiklikSil& e) {
    auto olay = olay_bul(d.mac, e.degisiklik_kimligi, degisiklik_mi);
    if (olay == d.mac.olaylar.end()) return bulunamadi("Değişiklik bulunamadı.");
    d.mac.olaylar.erase(olay);
    auto kayit = std::find_if(d.degisiklikler.begin(), d.degisiklikler.end(),
                              [&](const yerel::OyuncuDegisikligi& k) { return k.olay_kimligi == e.degisiklik_kimligi; });
    if (kayit != d.degisiklikler.end()) {
        auto& k = yerel::takim(d, kayit->taraf).kadro;
        yedek_ata(k, kayit->giren, 1);
        yedek_ata(k, kayit->cikan, 0);
        d.degisiklikler.erase(kayit);
    }
    return std::nullopt;
}

std::optional<YerelRet> saat_islemi(YerelMacDeposu& d, const SaatIslemi& islem, An simdi) {
    MacDurumu& m = d.mac;
    MacSaati& s = m.saat;
    const int64_t su_an = yerel::simdi_ms(d, simdi);
    const Devre p = s.devre;
    const auto devre_ata = [&](Devre yeni) {
        s.devre = yeni;
        m.devre = yeni;
    };
    const bool yaride = p == Devre::IlkYari || p == Devre::IkinciYari;
    switch (islem.tur) {
        case SaatIslemiTuru::Baslat:
            if (p != Devre::Baslamadi) break;
            s.kosu_baslangici = su_an;
            s.basladi = true;
            devre_ata(Devre::IlkYari);
            m.canli_durum = CanliDurum::Suruyor;
            return std::nullopt;
        case SaatIslemiTuru::DevreDegistir:
            if (islem.devre == Devre::DevreArasi && p == Devre::IlkYari) {
                kosuyu_kapat(s, su_an);
                s.duraklatildi = false;
                if (s.devre_suresi_dk) s.gecen_ms = uint64_t(*s.devre_suresi_dk) * 60000;
                devre_ata(Devre::DevreArasi);
                return std::nullopt;
            }
            if (islem.devre == Devre::IkinciYari && p == Devre::DevreArasi) {
                devre_ata(Devre::IkinciYari);
                s.kosu_baslangici = su_an;
                return std::nullopt;
            }
            break;
        case SaatIslemiTuru::Duraklat:
            if (!yaride || s.duraklatildi) break;
            kosuyu_kapat(s, su_an);
            s.duraklatildi = true;
            return std::nullopt;
        case SaatIslemiTuru::Surdur:
            if (!yaride || !s.duraklatildi) break;
            s.duraklatildi = false;
            s.kosu_baslangici = su_an;
            return std::nullopt;
        case SaatIslemiTuru::Devral:
            return std::nullopt;
    }
    return YerelRet{MacYazmaHatasi::Cakisma, std::string(ceviri::t("Saat bu devrede bu işlemi yapamaz."))};
}

}  // namespace

std::optional<YerelRet> yerel_duzenleme_uygula(YerelMacDeposu& depo, const MacDuzenlemesi& duzenleme, An simdi) {
    return std::visit(
        [&](const auto& e) -> std::optional<YerelRet> {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, GolEkle>) return gol_ekle(depo, e);
            else if constexpr (std::is_same_v<T, GolDegistir>) return gol_degistir(depo, e);
            else if constexpr (std::is_same_v<T, GolSil>) return gol_sil(depo, e);
            else if constexpr (std::is_same_v<T, KartEkle>) return kart_ekle(depo, e);
            else if constexpr (std::is_same_v<T, KartSil>) return kart_sil(depo, e);
            else if constexpr (std::is_same_v<T, DegisiklikEkle>) return degisiklik_ekle(depo, e);
            else if constexpr (std::is_same_v<T, DegisiklikSil>) return degisiklik_sil(depo, e);
            else return saat_islemi(depo, e, simdi);
        },
        duzenleme);
}

void mac_duzenlemesi_uygula(MacYaziciTutamaci& yazici, yerel::YerelMacDeposu* depo, MacKonsolAlani& alan,
                            std::string mac_anahtari, MacDuzenlemesi duzenleme, std::string etiket, An simdi,
                            uint64_t duvar_ns) {
    if (depo) {
        std::optional<YerelRet> ret = yerel_duzenleme_uygula(*depo, duzenleme, simdi);
        elle_maci_konsola_yukle(alan, std::move(mac_anahtari), depo->mac, depo->taban, simdi);
        if (!ret)
            alan.konsol->son_yazma.reset();
        else
            alan.konsol->son_yazma = SonYazma{std::move(etiket), YazmaDurumu::reddedildi(ret->sinif, std::move(ret->metin)),
                                              std::move(duzenleme)};
        return;
    }
    const uint64_t n = yazici.sonraki_sira();
    MacYazmaIsi is{mac_anahtari, yazma_anahtari(n, duvar_ns), simdi, duzenleme, n};
    if (!yazici.isler.gonder(std::move(is))) {
        // The writer is gone: no outcome will ever come back for this edit.
        if (alan.konsol)
            alan.konsol->son_yazma = SonYazma{std::move(etiket), YazmaDurumu{YazmaHali::Gonderilmedi, {}, {}},
                                              std::move(duzenleme)};
        return;
    }
    if (alan.konsol)
        alan.konsol->bekleyen_yazmalar.push_back({std::move(etiket), std::move(duzenleme), n});
    else
        alan.kapali_yazmalar.push_back({std::move(mac_anahtari), std::move(etiket), std::move(duzenleme), n});
}

void mac_duzenlemesi_uygula(MacYaziciTutamaci& yazici, yerel::YerelMacDeposu* depo, MacKonsolAlani& alan,
                            std::string mac_anahtari, MacDuzenlemesi duzenleme, std::string etiket, An simdi) {
    mac_duzenlemesi_uygula(yazici, depo, alan, std::move(mac_anahtari), std::move(duzenleme), std::move(etiket), simdi,
                           duvar_saati_ns());
}

}  // namespace mac
