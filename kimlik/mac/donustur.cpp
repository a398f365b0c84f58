#include "kimlik/mac/donustur.h"

#include "kimlik/gorsel.h"
#include "kimlik/sunucu/istemci.h"
#include "ortak/metin.h"

namespace mac {

namespace {

bool bos_mu(std::string_view s) { return metin::kirp(s).empty(); }

std::optional<std::string> kirpilmis(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    const std::string_view k = metin::kirp(*s);
    if (k.empty()) return std::nullopt;
    return std::string(k);
}

bool rakam_mi(char c) { return c >= '0' && c <= '9'; }

unsigned sayi(std::string_view s, size_t bas, size_t n) {
    unsigned v = 0;
    for (size_t i = bas; i < bas + n; ++i) v = v * 10 + unsigned(s[i] - '0');
    return v;
}

// Days from 1970-01-01 to the given proleptic Gregorian date; a day past the month's end simply
// counts on into the next month.
int64_t gunler(int64_t yil, unsigned ay, unsigned gun) {
    yil -= ay <= 2;
    const int64_t donem = (yil >= 0 ? yil : yil - 399) / 400;
    const unsigned yil_donem = unsigned(yil - donem * 400);
    const unsigned yil_gunu = (153 * (ay > 2 ? ay - 3 : ay + 9) + 2) / 5 + gun - 1;
    const unsigned donem_gunu = yil_donem * 365 + yil_donem / 4 - yil_donem / 100 + yil_gunu;
    return donem * 146097 + int64_t(donem_gunu) - 719468;
}

Mevki mevki(const std::optional<std::string>& rol) {
    if (!rol) return Mevki::Yok;
    if (*rol == "GK") return Mevki::Kaleci;
    if (*rol == "DEF") return Mevki::Defans;
    if (*rol == "MID") return Mevki::OrtaSaha;
    if (*rol == "FW") return Mevki::Forvet;
    return Mevki::Yok;
}

}  // namespace

namespace isci {
std::string ad_ya_da_tire(const std::optional<std::string>& ad) {
    if (ad && !bos_mu(*ad)) return *ad;
    return "—";
}
}  // namespace isci

namespace tipler {

CanliDurum canli_durum(std::string_view s) {
    if (s == "SCHEDULED") return CanliDurum::Planlandi;
    if (s == "IN_PROGRESS") return CanliDurum::Suruyor;
    if (s == "COMPLETED") return CanliDurum::Tamamlandi;
    if (s == "CANCELLED") return CanliDurum::IptalEdildi;
    if (s == "POSTPONED") return CanliDurum::Ertelendi;
    return CanliDurum::Diger;
}

Devre devre(std::string_view s) {
    if (s == "NOT_STARTED") return Devre::Baslamadi;
    if (s == "FIRST_HALF") return Devre::IlkYari;
    if (s == "HALFTIME") return Devre::DevreArasi;
    if (s == "SECOND_HALF") return Devre::IkinciYari;
    if (s == "EXTRA_TIME") return Devre::Uzatma;
    if (s == "PENALTIES") return Devre::Penaltilar;
    if (s == "ENDED") return Devre::Bitti;
    return Devre::Diger;
}

std::optional<int64_t> iso_zamani_ms(std::string_view m) {
    if (m.size() < 20 || m.back() != 'Z') return std::nullopt;
    if (m[4] != '-' || m[7] != '-' || m[10] != 'T' || m[13] != ':' || m[16] != ':') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!rakam_mi(m[i])) return std::nullopt;
    const unsigned ay = sayi(m, 5, 2), gun = sayi(m, 8, 2), saat = sayi(m, 11, 2), dakika = sayi(m, 14, 2),
                   saniye = sayi(m, 17, 2);
    if (ay < 1 || ay > 12 || gun < 1 || gun > 31 || saat > 23 || dakika > 59 || saniye > 59) return std::nullopt;
    int64_t ms = 0;
    if (m.size() != 20) {
        const std::string_view kesir = m.substr(19, m.size() - 20);  // from the "." up to the "Z"
        if (kesir.size() < 2 || kesir.size() > 10 || kesir[0] != '.') return std::nullopt;
        for (size_t i = 1; i < kesir.size(); ++i)
            if (!rakam_mi(kesir[i])) return std::nullopt;
        int64_t basamak = 100;
        for (size_t i = 1; i < kesir.size() && i <= 3; ++i, basamak /= 10) ms += int64_t(kesir[i] - '0') * basamak;
    }
    const int64_t gun_sayisi = gunler(int64_t(sayi(m, 0, 4)), ay, gun);
    return ((gun_sayisi * 24 + saat) * 60 + dakika) * 60000 + int64_t(saniye) * 1000 + ms;
}

std::vector<FormSonucu> form_sonuclari(std::vector<std::string> sozcukler) {
    std::vector<FormSonucu> o;
    for (const std::string& s : sozcukler) {
        if (s == "W")
            o.push_back(FormSonucu::Galibiyet);
        else if (s == "D")
            o.push_back(FormSonucu::Beraberlik);
        else if (s == "L")
            o.push_back(FormSonucu::Maglubiyet);
    }
    if (o.size() > 5) o.erase(o.begin(), o.end() - 5);
    return o;
}

std::string oyuncu_adi(const TelOyuncu& o) {
    std::string ad(metin::kirp(o.ad));
    ad += ' ';
    ad += metin::kirp(o.soyad);
    std::string sonuc(metin::kirp(ad));
    if (sonuc.empty()) return "—";
    return sonuc;
}

std::vector<Oyuncu> kadroyu_donustur(TelKadro kadro, uint64_t& atlanan, gorsel::Adlayan adlayan) {
    std::vector<Oyuncu> o;
    o.reserve(kadro.ilk_onbir.size() + kadro.yedekler.size());
    auto ekle = [&](std::vector<TelOyuncu>& liste, uint8_t yedek) {
        for (TelOyuncu& t : liste) {
            if (!sunucu::kimlik_gecerli_mi(t.kadro_kimligi)) {
                ++atlanan;
                continue;
            }
            Oyuncu y;
            y.ad = oyuncu_adi(t);
            y.kimlik = std::move(t.kadro_kimligi);
            y.foto = gorsel::adresi_dogrula(t.foto, adlayan);
            y.forma_no = t.forma_no;
            y.yedek = yedek;
            y.mevki = mevki(t.mevki);
            o.push_back(std::move(y));
        }
    };
    ekle(kadro.ilk_onbir, 0);
    ekle(kadro.yedekler, 1);
    return o;
}

std::optional<OlayTuru> olay_turu(std::string_view tur, std::optional<std::string_view> kart) {
    if (tur == "GOAL") return OlayTuru::gol();
    if (tur == "OWN_GOAL") return OlayTuru::kendi_kalesine();
    if (tur == "SUB") return OlayTuru::degisiklik();
    if (tur != "CARD" || !kart) return std::nullopt;
    if (*kart == "YELLOW") return OlayTuru::kart_olayi(KartTuru::Sari);
    if (*kart == "RED") return OlayTuru::kart_olayi(KartTuru::Kirmizi);
    if (*kart == "SECOND_YELLOW") return OlayTuru::kart_olayi(KartTuru::IkinciSari);
    return std::nullopt;
}

Takim takimi_donustur(TelTakim t, std::vector<Oyuncu> kadro, std::optional<std::string> teknik_direktor,
                      std::vector<FormSonucu> form, gorsel::Adlayan adlayan) {
    Takim o;
    o.kisa_ad = (t.kisa_ad && !bos_mu(*t.kisa_ad)) ? std::move(*t.kisa_ad) : t.ad;
    o.ad = std::move(t.ad);
    o.kadro = std::move(kadro);
    o.form = std::move(form);
    if (t.takim_kimligi && sunucu::kimlik_gecerli_mi(*t.takim_kimligi)) o.takim_kimligi = std::move(t.takim_kimligi);
    o.arma = gorsel::adresi_dogrula(t.arma, adlayan);
    o.teknik_direktor = std::move(teknik_direktor);
    o.penalti_skoru = t.penalti_skoru;
    if (t.renk) o.renk = renk_ayristir(*t.renk).value_or(MacRengi{});
    if (t.murekkep) o.murekkep = renk_ayristir(*t.murekkep).value_or(MacRengi{});
    o.skor = t.skor;
    return o;
}

KonsolOkumasi konsolu_donustur(TelKonsol konsol, gorsel::Adlayan adlayan) {
    TelSahne& s = konsol.sahne;
    KonsolOkumasi o;
    MacDurumu& m = o.durum;
    o.sunucu_zamani_ms = s.sunucu_zamani_ms;

    const TelSaat& saat = s.saat;
    if (saat.devre_baslangici) m.saat.kosu_baslangici = iso_zamani_ms(*saat.devre_baslangici);
    m.saat.devre_suresi_dk = saat.yari_suresi_dk;
    m.saat.devre_sayisi = saat.yari_sayisi;
    m.saat.gecen_ms = (saat.gecen_ms && *saat.gecen_ms > 0) ? uint64_t(*saat.gecen_ms) : 0;
    m.saat.duraklatildi = saat.duraklatma && !saat.duraklatma->empty();
    m.saat.basladi = saat.baslama && !saat.baslama->empty();
    m.saat.devre = devre(saat.durum);
    m.devre = m.saat.devre;

    m.turnuva_adi = isci::ad_ya_da_tire(s.turnuva.ad);
    m.turnuva_logosu = gorsel::adresi_dogrula(s.turnuva.logo, adlayan);
    m.asama = kirpilmis(s.asama);
    m.saha = kirpilmis(s.saha);

    uint64_t atlanan = 0;
    std::vector<Oyuncu> ev_kadrosu = kadroyu_donustur(std::move(s.kadrolar.ev), atlanan, adlayan);
    std::vector<Oyuncu> deplasman_kadrosu = kadroyu_donustur(std::move(s.kadrolar.deplasman), atlanan, adlayan);
    std::vector<FormSonucu> ev_formu = form_sonuclari(std::move(s.form.ev));
    std::vector<FormSonucu> deplasman_formu = form_sonuclari(std::move(s.form.deplasman));
    auto direktor = [](const std::optional<TelDirektor>& d) -> std::optional<std::string> {
        return d ? kirpilmis(d->ad) : std::nullopt;
    };
    m.ev = takimi_donustur(std::move(s.ev), std::move(ev_kadrosu), direktor(s.direktorler.ev), std::move(ev_formu), adlayan);
    m.deplasman = takimi_donustur(std::move(s.deplasman), std::move(deplasman_kadrosu),
                                  direktor(s.direktorler.deplasman), std::move(deplasman_formu), adlayan);

    for (TelOlay& t : s.olaylar) {
        uint8_t taraf;
        if (t.taraf == "HOME") {
            taraf = 0;
        } else if (t.taraf == "AWAY") {
            taraf = 1;
        } else {
            ++atlanan;
            continue;
        }
        if (!sunucu::kimlik_gecerli_mi(t.kimlik)) {
            ++atlanan;
            continue;
        }
        Olay olay;
        olay.tur = olay_turu(t.tur, t.kart_turu ? std::optional<std::string_view>(*t.kart_turu) : std::nullopt);
        if (t.oyuncu) {
            olay.oyuncu = oyuncu_adi(*t.oyuncu);
            olay.oyuncu_foto = gorsel::adresi_dogrula(t.oyuncu->foto, adlayan);
        }
        if (t.ikinci) olay.ikinci_oyuncu = oyuncu_adi(*t.ikinci);
        olay.kimlik = std::move(t.kimlik);
        olay.dakika = t.dakika;
        olay.uzatma_dakikasi = t.uzatma_dakikasi;
        olay.oneri = t.oneri;
        olay.taraf = taraf;
        m.olaylar.push_back(std::move(olay));
    }

    o.elle_isaretler_gecerli = konsol.sozlesme.surum == 1;
    if (o.elle_isaretler_gecerli) m.sahne_dugmeleri = std::move(konsol.sozlesme.dugmeler);

    m.atlanan_kayit = atlanan;
    m.canli_durum = canli_durum(s.durum);
    return o;
}

TelTablo tabloyu_duzenle(TelTabloKaydi t) {
    TelTablo o;
    o.baslik = std::move(t.baslik);
    o.alt_baslik = kirpilmis(t.alt_baslik);
    o.basliklar = std::move(t.basliklar);
    o.deger_basligi = std::move(t.deger_basligi);
    o.satirlar.reserve(t.satirlar.size());
    for (TelTabloSatiriKaydi& s : t.satirlar) {
        TelTabloSatiri r;
        r.sira = s.sira;
        r.ad = std::move(s.ad);
        r.alt_ad = kirpilmis(s.alt_ad);
        if (s.renk) r.renk = renk_ayristir(*s.renk).value_or(MacRengi{});
        r.hucreler = std::move(s.hucreler);
        r.deger = std::move(s.deger);
        r.vurgulu = s.vurgulu;
        r.duzeltilmis = s.duzeltilmis;
        o.satirlar.push_back(std::move(r));
    }
    o.daha = t.daha;
    o.dipnot = kirpilmis(t.dipnot);
    return o;
}

std::optional<std::string> tarih_metni(std::string_view m) {
    if (m.size() < 10 || m[4] != '-' || m[7] != '-') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!rakam_mi(m[i])) return std::nullopt;
    const unsigned ay = sayi(m, 5, 2), gun = sayi(m, 8, 2);
    if (ay < 1 || ay > 12 || gun < 1 || gun > 31) return std::nullopt;
    std::string o;
    o.append(m.substr(8, 2)).append(".").append(m.substr(5, 2)).append(".").append(m.substr(0, 4));
    return o;
}

std::optional<MacListeOgesi> liste_ogesi(TelKesifMaci t) {
    if (!sunucu::kimlik_gecerli_mi(t.kimlik)) return std::nullopt;
    MacListeOgesi o;
    o.mac_kimligi = std::move(t.kimlik);
    o.turnuva = isci::ad_ya_da_tire(t.turnuva.ad);
    o.ev_adi = isci::ad_ya_da_tire(t.ev.ad);
    o.deplasman_adi = isci::ad_ya_da_tire(t.deplasman.ad);
    if (t.saha_adi && !bos_mu(*t.saha_adi)) o.saha = std::move(t.saha_adi);
    if (t.planli_tarih) o.tarih = tarih_metni(*t.planli_tarih);
    if (t.planli_saat && !bos_mu(*t.planli_saat)) o.baslama_saati = std::move(t.planli_saat);
    o.canli_durum = canli_durum(t.durum);
    o.devre = t.canli_durum ? devre(*t.canli_durum) : Devre::Baslamadi;
    return o;
}

}  // namespace tipler
}  // namespace mac
