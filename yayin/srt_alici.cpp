#include "yayin/srt_alici.h"

#include <cstring>

#include "ortak/saat.h"
#include "platform/rasgele.h"
#include "platform/udp.h"

namespace srt_alici {

using namespace srt;

const char* const kRetMesajlari[5] = {
    "Gönderen SRT parolası kullanıyor ama burada parola yok — buradaki parolayı aç ya da gönderende parolayı kaldır",
    "Burada SRT parolası açık ama gönderen parolasız — parolayı gönderene yaz",
    "Gönderenin SRT parolası buradakiyle aynı değil — buradaki parolayı gönderene yaz",
    "Gönderenin akış kimliği (streamid) uyuşmuyor — buradaki kimliği gönderene yaz",
    "Başka bir gönderen zaten bağlı — yeni gönderen kabul edilmedi",
};

namespace {

constexpr int64_t kSessizlikUs = 5'000'000;

uint32_t zaman(const Dinleyici& d, int64_t simdi) { return uint32_t(simdi - d.zaman_tabani_us); }

bool ayni_adres(const ag::SoketAdresi& a, const ag::SoketAdresi& b) {
    return a.aile == b.aile && udp::kapi(a) == udp::kapi(b) && udp::ip_baytlari(a) == udp::ip_baytlari(b);
}

void gonder(Parti& p, const ag::SoketAdresi& hedef, Bayt veri) { p.paketler.push_back({hedef, std::move(veri)}); }

// Offset from next-to-deliver of the first stored packet, or kPencere when none.
uint32_t ilk_depodaki(const SrtBaglantisi& b) {
    if (b.depodaki == 0) return kPencere;
    for (uint32_t i = 0; i < kPencere; ++i)
        if (b.depo[sira_ekle(b.sonraki_teslim, i) % kPencere]) return i;
    return kPencere;
}

void baglantiyi_bitir(Dinleyici& d, int64_t simdi, Parti& p) {
    d.baglanti.reset();
    p.olaylar.push_back(olay(kGitti));
    kimlikleri_yenile(d, simdi);
}

void tanismayi_yanitla(const Dinleyici& d, const ElSikisma& istek, const ag::SoketAdresi& kimden, int64_t simdi, Parti& p) {
    ElSikisma y;
    y.surum = 5;
    y.uzanti = kSrtSihri;
    y.ilk_sira = istek.ilk_sira;
    y.tur = kTanisma;
    y.soket_kimligi = d.soket_kimligi;
    y.cerez = cerez(d.cerez_tohumu, kimden);
    gonder(p, kimden, el_sikisma_paketi(y, zaman(d, simdi), istek.soket_kimligi, es_ip_alani(udp::ip_baytlari(kimden))));
}

void sonuclanmayi_isle(Dinleyici& d, const ElSikisma& istek, const ag::SoketAdresi& kimden, int64_t simdi, Parti& p) {
    const bool cerez_gecerli =
        istek.cerez == cerez(d.cerez_tohumu, kimden) ||
        (d.onceki_cerez_tohumu && istek.cerez == cerez(*d.onceki_cerez_tohumu, kimden));
    if (istek.surum < 5 || !cerez_gecerli) return;
    if (d.baglanti) {
        SrtBaglantisi& b = *d.baglanti;
        if (ayni_adres(b.gonderen, kimden) && b.karsi_soket == istek.soket_kimligi) {
            gonder(p, kimden, b.sonuc_yaniti);
            b.son_gonderilen = simdi;
        } else {
            reddet(d, istek, kimden, simdi, 4, 1503, p);
        }
        return;
    }
    const ElSikismaUzantisi* km = istek.uzanti_bul(kKmIstek);
    std::optional<srt_sifre::AnahtarMalzemesi> anahtarlar;
    if (!d.ayar.parola) {
        if (istek.sifreleme != 0 || km) return reddet(d, istek, kimden, simdi, 0, 11, p);
    } else {
        if (!km) return reddet(d, istek, kimden, simdi, 1, 11, p);
        auto kek_istegi = srt_sifre::kek_istegi(km->icerik);
        if (!kek_istegi) return reddet(d, istek, kimden, simdi, 2, 10, p);
        // Past the derivation budget: no answer; a real caller repeats its conclusion.
        auto kek = d.kekler.al(*d.ayar.parola, *kek_istegi, udp::ip_baytlari(kimden), simdi);
        if (!kek) return;
        auto o = srt_sifre::malzemeyi_kekle_oku(*kek, km->icerik);
        srt_sifre::sil(*kek);
        if (!o.malzeme) return reddet(d, istek, kimden, simdi, 2, 10, p);
        anahtarlar = std::move(o.malzeme);
    }
    const ElSikismaUzantisi* sid = istek.uzanti_bul(kAkisKimligi);
    const std::string kimlik = sid ? akis_kimligini_coz(sid->icerik) : std::string();
    if (!d.ayar.beklenen_kimlik.empty() && kimlik != d.ayar.beklenen_kimlik)
        return reddet(d, istek, kimden, simdi, 3, 1403, p);
    uint32_t gonderen_gecikmesi = 0;
    if (const ElSikismaUzantisi* hs = istek.uzanti_bul(kHsIstek); hs && hs->icerik.size() >= 12)
        gonderen_gecikmesi = uint32_t(hs->icerik[10]) << 8 | hs->icerik[11];
    const uint32_t gecikme = std::max<uint32_t>(kKendiGecikmeMs, gonderen_gecikmesi);

    ElSikisma y;
    y.surum = 5;
    y.sifreleme = anahtarlar ? istek.sifreleme : 0;
    y.uzanti = anahtarlar ? 3 : 1;
    y.ilk_sira = istek.ilk_sira;
    y.tur = kSonuclanma;
    y.soket_kimligi = d.soket_kimligi;
    y.cerez = istek.cerez;
    Bayt hsrsp;
    ekle32(hsrsp, kSrtSurumu);
    ekle32(hsrsp, kBayraklarSifresiz);
    ekle32(hsrsp, gecikme << 16 | gecikme);
    y.uzantilar.push_back({kHsYanit, std::move(hsrsp)});
    if (anahtarlar) y.uzantilar.push_back({kKmYanit, km->icerik});

    SrtBaglantisi b;
    b.sonuc_yaniti = el_sikisma_paketi(y, zaman(d, simdi), istek.soket_kimligi, es_ip_alani(udp::ip_baytlari(kimden)));
    b.anahtarlar = std::move(anahtarlar);
    b.gecikme_us = int64_t(gecikme) * 1000;
    b.son_duyulan = b.son_gonderilen = b.son_ack = b.son_nak = simdi;
    b.gonderen = kimden;
    b.karsi_soket = istek.soket_kimligi;
    b.sonraki_teslim = istek.ilk_sira & kSiraMaske;
    gonder(p, kimden, b.sonuc_yaniti);
    d.baglanti = std::move(b);
    d.sonraki_beklenen = istek.ilk_sira & kSiraMaske;
    d.sonraki_ack = 1;
    d.rtt = 100000;
    p.olaylar.push_back(olay(kKabul));
}

void veri_isle(Dinleyici& d, std::span<const uint8_t> v, int64_t simdi, Parti& p) {
    SrtBaglantisi& b = *d.baglanti;
    const uint8_t k = (v[4] >> 3) & 3;
    if (k != 0 && !b.anahtarlar) return;
    const uint32_t s = oku32(v.data()) & kSiraMaske;
    // Only within the window after next-to-deliver: a conforming sender never goes past it.
    if (sira_farki(b.sonraki_teslim, s) >= kPencere || b.depo[s % kPencere]) return;
    b.ack_gerekli = true;
    if (sira_once(d.sonraki_beklenen, s)) {
        Bayt liste;
        kayip_araligi_yaz(liste, d.sonraki_beklenen, sira_ekle(s, kSiraMaske));  // E .. S - 1
        gonder(p, b.gonderen, denetim_paketi(kKayip, 0, 0, zaman(d, simdi), b.karsi_soket, liste));
        b.son_gonderilen = b.son_nak = simdi;
        d.sonraki_beklenen = sira_ekle(s, 1);
    } else if (s == d.sonraki_beklenen) {
        d.sonraki_beklenen = sira_ekle(s, 1);
    }
    Bayt yuk(v.begin() + 16, v.end());
    if (k != 0) {
        if (k == 3 || !srt_sifre::yuku_coz(*b.anahtarlar, k, s, yuk)) return;
    }
    b.depo[s % kPencere] = std::move(yuk);
    ++b.depodaki;
    sirayla_teslim_et(b, simdi, p.teslim);
}

void denetim_isle(Dinleyici& d, std::span<const uint8_t> v, int64_t simdi, Parti& p) {
    SrtBaglantisi& b = *d.baglanti;
    const uint16_t tur = uint16_t((v[0] & 0x7F) << 8 | v[1]);
    const uint16_t alt_tur = uint16_t(v[2] << 8 | v[3]);
    switch (tur) {
        case kKapanis:
            baglantiyi_bitir(d, simdi, p);
            return;
        case kOnayOnayi: {
            const uint32_t numara = oku32(&v[4]);
            for (auto it = b.ack_gecmisi.begin(); it != b.ack_gecmisi.end(); ++it) {
                if (it->numara != numara) continue;
                int64_t ornek = simdi - it->zaman_us;
                if (ornek > 0xFFFFFFFFll) ornek = 0xFFFFFFFFll;
                if (ornek < 0) ornek = 0;
                d.rtt = uint32_t((7 * uint64_t(d.rtt) + uint64_t(ornek)) / 8);
                b.ack_gecmisi.erase(it);
                break;
            }
            return;
        }
        case kDusurmeIstegi: {
            if (v.size() < 24) return;
            const uint32_t l = oku32(&v[20]) & kSiraMaske;
            const uint32_t uzaklik = sira_farki(b.sonraki_teslim, l);
            if (uzaklik < 0x40000000u) {
                // Straight to min(L + 1, the first stored packet): no walk over the gap.
                const uint32_t ilk = ilk_depodaki(b);
                const uint32_t adim = ilk < kPencere ? std::min(uzaklik + 1, ilk) : uzaklik + 1;
                b.sonraki_teslim = sira_ekle(b.sonraki_teslim, adim);
            }
            if (sira_once(d.sonraki_beklenen, b.sonraki_teslim)) d.sonraki_beklenen = b.sonraki_teslim;
            sirayla_teslim_et(b, simdi, p.teslim);
            return;
        }
        case kKullanici: {
            if (alt_tur != 3) return;
            Bayt icerik;
            const std::span<const uint8_t> km = v.subspan(16);
            if (!d.ayar.parola || !b.anahtarlar) {
                ekle32(icerik, 3);
            } else {
                srt_sifre::MalzemeOkumasi o;
                if (auto ki = srt_sifre::kek_istegi(km)) {
                    auto kek = d.kekler.al(*d.ayar.parola, *ki, udp::ip_baytlari(b.gonderen), simdi, true);
                    o = srt_sifre::malzemeyi_kekle_oku(*kek, km);
                    srt_sifre::sil(*kek);
                }
                if (!o.malzeme) {
                    ekle32(icerik, 4);
                } else {
                    b.anahtarlar = std::move(o.malzeme);
                    icerik.assign(km.begin(), km.end());
                }
            }
            gonder(p, b.gonderen, denetim_paketi(kKullanici, 4, 0, zaman(d, simdi), b.karsi_soket, icerik));
            b.son_gonderilen = simdi;
            return;
        }
        default:
            return;
    }
}

}  // namespace

bool kimlikleri_yenile(Dinleyici& d, int64_t simdi_us) {
    uint32_t r[2];
    if (!rasgele::doldur(r, sizeof r)) return false;
    d.soket_kimligi = (r[0] & 0x3FFFFFFE) | 1;
    if (d.tohum_var) d.onceki_cerez_tohumu = d.cerez_tohumu;
    d.cerez_tohumu = r[1];
    d.tohum_var = true;
    d.zaman_tabani_us = simdi_us;
    return true;
}

uint32_t cerez(uint32_t tohum, const ag::SoketAdresi& adres) {
    uint8_t alan[18] = {};
    const auto ip = udp::ip_baytlari(adres);
    std::memcpy(alan, ip.data(), std::min<size_t>(ip.size(), 16));
    const uint16_t k = udp::kapi(adres);
    alan[16] = uint8_t(k >> 8);
    alan[17] = uint8_t(k);
    uint32_t h = 2166136261u ^ tohum;
    for (uint8_t b : alan) {
        h ^= b;
        h *= 16777619u;
    }
    return h | 1;
}

void reddet(const Dinleyici& d, const ElSikisma& istek, const ag::SoketAdresi& kimden, int64_t simdi_us,
            uint8_t mesaj, uint32_t neden, Parti& p) {
    ElSikisma y;
    y.surum = 5;
    y.ilk_sira = istek.ilk_sira;
    y.tur = int32_t(1000 + neden);
    y.soket_kimligi = d.soket_kimligi;
    y.cerez = istek.cerez;
    gonder(p, kimden, el_sikisma_paketi(y, zaman(d, simdi_us), istek.soket_kimligi, es_ip_alani(udp::ip_baytlari(kimden))));
    p.olaylar.push_back(olay(kRet, mesaj));
}

void sirayla_teslim_et(SrtBaglantisi& b, int64_t simdi_us, Bayt& cikti) {
    for (;;) {
        auto& yuva = b.depo[b.sonraki_teslim % kPencere];
        if (!yuva) break;
        cikti.insert(cikti.end(), yuva->begin(), yuva->end());
        yuva.reset();
        --b.depodaki;
        b.sonraki_teslim = sira_ekle(b.sonraki_teslim, 1);
        b.bosluk_zamani.reset();
    }
    if (b.depodaki == 0) b.bosluk_zamani.reset();
    else if (!b.bosluk_zamani) b.bosluk_zamani = simdi_us;
}

void paket_isle(Dinleyici& d, std::span<const uint8_t> v, const ag::SoketAdresi& kimden, int64_t simdi, Parti& p) {
    if (v.size() < 16) return;
    if (v[0] & 0x80) {
        if (auto e = el_sikisma_coz(v)) {
            if (e->tur == kTanisma) tanismayi_yanitla(d, *e, kimden, simdi, p);
            else if (e->tur == kSonuclanma) sonuclanmayi_isle(d, *e, kimden, simdi, p);
            return;
        }
    }
    if (!d.baglanti || !ayni_adres(d.baglanti->gonderen, kimden)) return;
    // Only packets addressed to our socket id: the sender's address alone is easy to forge.
    if (oku32(&v[12]) != d.soket_kimligi) return;
    d.baglanti->son_duyulan = simdi;
    if (v[0] & 0x80) denetim_isle(d, v, simdi, p);
    else veri_isle(d, v, simdi, p);
}

void zamanlayicilar(Dinleyici& d, int64_t simdi, Parti& p) {
    if (!d.baglanti) return;
    SrtBaglantisi& b = *d.baglanti;
    if (simdi - b.son_duyulan > kSessizlikUs) {
        baglantiyi_bitir(d, simdi, p);
        return;
    }
    if (b.bosluk_zamani && simdi - *b.bosluk_zamani >= b.gecikme_us) {
        // Give up the missing packets: straight to the first stored one.
        const uint32_t ilk = ilk_depodaki(b);
        if (ilk < kPencere) b.sonraki_teslim = sira_ekle(b.sonraki_teslim, ilk);
        sirayla_teslim_et(b, simdi, p.teslim);
    }
    if (b.ack_gerekli && simdi - b.son_ack >= 10'000) {
        Bayt cif;
        ekle32(cif, b.sonraki_teslim);
        ekle32(cif, d.rtt);
        ekle32(cif, d.rtt / 2);
        ekle32(cif, kPencere - b.depodaki);
        ekle32(cif, 0);
        ekle32(cif, 0);
        ekle32(cif, 0);
        gonder(p, b.gonderen, denetim_paketi(kOnay, 0, d.sonraki_ack, zaman(d, simdi), b.karsi_soket, cif));
        if (b.ack_gecmisi.size() >= 64) b.ack_gecmisi.erase(b.ack_gecmisi.begin());
        b.ack_gecmisi.push_back({d.sonraki_ack, simdi});
        d.sonraki_ack = d.sonraki_ack == 0xFFFFFFFFu ? 1 : d.sonraki_ack + 1;
        b.son_gonderilen = b.son_ack = simdi;
        b.ack_gerekli = false;
    }
    const int64_t nak_araligi = d.rtt <= 20000 ? 20000 : int64_t(d.rtt);
    if (b.depodaki > 0 && simdi - b.son_nak >= nak_araligi) {
        Bayt liste;
        const uint32_t uzunluk = std::min(sira_farki(b.sonraki_teslim, d.sonraki_beklenen), kPencere);
        uint32_t i = 0;
        while (i < uzunluk) {
            const uint32_t s = sira_ekle(b.sonraki_teslim, i);
            if (b.depo[s % kPencere]) {
                ++i;
                continue;
            }
            uint32_t j = i;
            while (j + 1 < uzunluk && !b.depo[sira_ekle(b.sonraki_teslim, j + 1) % kPencere]) ++j;
            kayip_araligi_yaz(liste, s, sira_ekle(b.sonraki_teslim, j));
            i = j + 1;
        }
        if (!liste.empty()) {
            gonder(p, b.gonderen, denetim_paketi(kKayip, 0, 0, zaman(d, simdi), b.karsi_soket, liste));
            b.son_gonderilen = simdi;
        }
        b.son_nak = simdi;
    }
    if (simdi - b.son_gonderilen >= 1'000'000) {
        gonder(p, b.gonderen, bos_denetim_paketi(kCanliTut, 0, zaman(d, simdi), b.karsi_soket));
        b.son_gonderilen = simdi;
    }
}

std::array<Parti, 2> gecis(Dinleyici& d, udp::UdpSoketi& soket) {
    std::array<Parti, 2> partiler;
    uint8_t tampon[kEnBuyukPaket];
    // Everything queued in one pass: one datagram per pass lets a flood fill the socket's buffer
    // and starves both the timers and a real caller's handshake.
    for (size_t i = 0; i < kGecisteEnCokPaket; ++i) {
        auto r = soket.al(tampon, i == 0 ? -1 : 0);
        if (!r) break;
        if (r->boy >= 16)
            paket_isle(d, std::span<const uint8_t>(tampon, r->boy), r->kimden, saat::simdi_us(), partiler[0]);
    }
    zamanlayicilar(d, saat::simdi_us(), partiler[1]);
    for (auto& p : partiler)
        for (auto& g : p.paketler) (void)soket.gonder(g.veri, g.hedef);
    return partiler;
}

}  // namespace srt_alici
