#include "yayin/srt.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "ortak/saat.h"

namespace srt {
namespace {

YayinHatasi io_hatasi(const udp::UdpHatasi& h) { return YayinHatasi::io(h.tur); }

uint64_t duvar_saati_ns() {
    const auto n = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(n).count();
    return ns < 0 ? 0 : uint64_t(ns);
}

void uyu_us(int64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

// A copy of a stored packet with the retransmitted flag set.
Bayt yeniden_isaretle(const Bayt& p) {
    Bayt k = p;
    k[4] |= 0x04;
    return k;
}

std::atomic<YukSifresiKurucusu> g_yuk_sifresi_kurucusu{&srt_sifre::YukSifresi::kur};

}  // namespace

YukSifresiKurucusu yuk_sifresi_kurucusu_koy(YukSifresiKurucusu kurucu) {
    return g_yuk_sifresi_kurucusu.exchange(kurucu ? kurucu : &srt_sifre::YukSifresi::kur);
}

Kimlikler kimlikleri_uret(uint64_t ns, uint64_t pid) {
    const uint64_t v = (pid << 32) ^ ns;
    Kimlikler k;
    k.soket_kimligi = uint32_t(((v >> 7) & 0x3FFFFFFE) | 1);
    k.ilk_sira = uint32_t(((v >> 32) ^ (ns & 0xFFFFFFFF)) & 0x3FFFFFFF);
    return k;
}

int64_t rto_us(uint32_t rtt) {
    int64_t r = 3 * int64_t(rtt);
    if (r < 30000) r = 30000;
    if (r > 500000) r = 500000;
    return r;
}

std::string ret_kodu(int32_t tur) {
    const uint32_t u = uint32_t(tur);
    return "SRT.Ret." + std::to_string(u >= 1000 ? u - 1000 : 0);
}

Sonuc<ElSikisma, YayinHatasi> el_sikisma_bekle(udp::UdpSoketi& soket, int64_t son_an_us, uint8_t asama) {
    uint8_t tampon[kEnBuyukPaket];
    for (;;) {
        const int64_t simdi = saat::simdi_us();
        if (simdi >= son_an_us) return hata(YayinHatasi::zaman_asimi(asama));
        int64_t kalan_ms = (son_an_us - simdi + 999) / 1000;
        if (kalan_ms > 250) kalan_ms = 250;
        auto r = soket.al(tampon, int(kalan_ms));
        if (!r) {
            const auto t = r.hata().tur;
            if (t == ag::IoTuru::ZamanAsimi || t == ag::IoTuru::Bekletir || t == ag::IoTuru::Kesildi) continue;
            return hata(io_hatasi(r.hata()));
        }
        if (auto e = el_sikisma_coz(std::span<const uint8_t>(tampon, r->boy))) return std::move(*e);
    }
}

Sonuc<Tanisma, YayinHatasi> tanisma_yap(const ag::SoketAdresi& adres, int64_t son_an_us,
                                        const std::function<bool()>& durdu) {
    auto soket = udp::UdpSoketi::baglan(adres);
    if (!soket) return hata(io_hatasi(soket.hata()));
    Tanisma t;
    t.soket = std::move(*soket);
    t.baslangic_us = saat::simdi_us();
    const Kimlikler k = kimlikleri_uret(duvar_saati_ns(), uint64_t(::getpid()));
    t.soket_kimligi = k.soket_kimligi;
    t.ilk_sira = k.ilk_sira;
    t.es_ip = es_ip_alani(udp::ip_baytlari(adres));

    ElSikisma istek;
    istek.surum = 4;
    istek.sifreleme = 0;
    istek.uzanti = 2;
    istek.ilk_sira = t.ilk_sira;
    istek.tur = kTanisma;
    istek.soket_kimligi = t.soket_kimligi;
    istek.cerez = 0;
    // Built once: every repetition is the same request.
    const Bayt paket = el_sikisma_paketi(istek, uint32_t(saat::simdi_us() - t.baslangic_us), 0, t.es_ip);
    for (;;) {
        if (durdu && durdu()) return hata(YayinHatasi::io(ag::IoTuru::Kesildi));
        if (auto g = t.soket.gonder(paket); !g) return hata(io_hatasi(g.hata()));
        const int64_t simdi = saat::simdi_us();
        const int64_t bekle = std::min(simdi + kTekrarAraligiUs, son_an_us);
        auto e = el_sikisma_bekle(t.soket, bekle, 0);
        if (!e) {
            if (e.hata().mi<YayinHatasi::ZamanAsimi>() && saat::simdi_us() < son_an_us) continue;
            return hata(std::move(e).hata());
        }
        if (e->surum < 5 || e->uzanti != kSrtSihri) return hata(YayinHatasi::beklenmeyen("SRT v5 dinleyici değil"));
        t.yanit = std::move(*e);
        return t;
    }
}

Sonuc<SrtArayanBaglantisi, YayinHatasi> baglan(const SrtAyarlari& ayar) {
    const int64_t son_an = saat::simdi_us() + kKurulumSuresiUs;
    auto adres = sunucu_adresini_cozumle(ayar.sunucu, ayar.kapi);
    if (ayar.durdu && ayar.durdu()) return hata(YayinHatasi::io(ag::IoTuru::Kesildi));
    if (!adres) return hata(std::move(adres).hata());
    auto t = tanisma_yap(*adres, son_an, ayar.durdu);
    if (!t) return hata(std::move(t).hata());

    SrtArayanBaglantisi b;
    ElSikisma sonuc;
    sonuc.surum = 5;
    sonuc.ilk_sira = t->ilk_sira;
    sonuc.tur = kSonuclanma;
    sonuc.soket_kimligi = t->soket_kimligi;
    sonuc.cerez = t->yanit.cerez;
    sonuc.uzanti = 0x1;
    const bool sifreli = ayar.parola.has_value();
    Bayt km;
    if (sifreli) {
        auto m = srt_sifre::malzeme_uret(*ayar.parola);
        if (!m) {
            if (m.hata() == srt_sifre::MalzemeHatasi::Rasgele)
                return hata(YayinHatasi::beklenmeyen("rasgele anahtar üretilemedi"));
            return hata(YayinHatasi::reddedildi("SRT.Parola.Gecersiz"));
        }
        b.sifreli = true;
        b.sifre = g_yuk_sifresi_kurucusu.load()(m->anahtar, m->tuz);
        b.tuz = m->tuz;
        km = std::move(m->km_mesaji);
        srt_sifre::sil(m->anahtar);
        sonuc.sifreleme = 2;
        sonuc.uzanti |= 0x2;
    }
    if (!ayar.akis_kimligi.empty()) sonuc.uzanti |= 0x4;
    {
        Bayt hs;
        ekle32(hs, kSrtSurumu);
        ekle32(hs, sifreli ? (kBayraklarSifresiz | kBayrakSifre) : kBayraklarSifresiz);
        ekle32(hs, uint32_t(ayar.gecikme_ms) << 16 | ayar.gecikme_ms);
        sonuc.uzantilar.push_back({kHsIstek, std::move(hs)});
    }
    if (sifreli) sonuc.uzantilar.push_back({kKmIstek, std::move(km)});
    if (!ayar.akis_kimligi.empty()) sonuc.uzantilar.push_back({kAkisKimligi, akis_kimligini_kodla(ayar.akis_kimligi)});

    ElSikisma yanit;
    for (;;) {
        if (ayar.durdu && ayar.durdu()) return hata(YayinHatasi::io(ag::IoTuru::Kesildi));
        const Bayt paket = el_sikisma_paketi(sonuc, uint32_t(saat::simdi_us() - t->baslangic_us), 0, t->es_ip);
        if (auto g = t->soket.gonder(paket); !g) return hata(io_hatasi(g.hata()));
        const int64_t bekle = std::min(saat::simdi_us() + kTekrarAraligiUs, son_an);
        auto e = el_sikisma_bekle(t->soket, bekle, 3);
        if (!e) {
            if (e.hata().mi<YayinHatasi::ZamanAsimi>() && saat::simdi_us() < son_an) continue;
            return hata(std::move(e).hata());
        }
        if (e->tur == kTanisma) continue;  // a late induction response
        yanit = std::move(*e);
        break;
    }
    if (yanit.tur != kSonuclanma) return hata(YayinHatasi::reddedildi(ret_kodu(yanit.tur)));
    const ElSikismaUzantisi* hsrsp = yanit.uzanti_bul(kHsYanit);
    if (!hsrsp) return hata(YayinHatasi::beklenmeyen("SRT sunucusu HSRSP göndermedi"));
    // The listener plays packets out after the agreed latency, the larger of the two sides: the
    // final wait before SHUTDOWN must cover it, or the last packets are cut at the listener.
    uint32_t kabul_gecikmesi = ayar.gecikme_ms;
    if (hsrsp->icerik.size() >= 12) {
        const uint32_t w = oku32(&hsrsp->icerik[8]);
        kabul_gecikmesi = std::max({kabul_gecikmesi, w >> 16, w & 0xFFFF});
    }
    if (sifreli) {
        const ElSikismaUzantisi* kmr = yanit.uzanti_bul(kKmYanit);
        if (!kmr) return hata(YayinHatasi::reddedildi("SRT.Km.Yok"));
        if (kmr->icerik.size() == 4) {
            const uint32_t durum = oku32(kmr->icerik.data());
            return hata(YayinHatasi::reddedildi(durum == 3   ? "SRT.Km.ParolaYok"
                                                : durum == 4 ? "SRT.Km.ParolaYanlis"
                                                             : "SRT.Km.Hata"));
        }
    }
    if (auto r = t->soket.bloklamasiz_yap(); !r) return hata(io_hatasi(r.hata()));
    const int64_t simdi = saat::simdi_us();
    b.soket = std::move(t->soket);
    b.baslangic_us = t->baslangic_us;
    b.tutma_us = int64_t(ayar.gecikme_ms) * 1000 + 1'000'000;
    b.bekleme_us = int64_t(kabul_gecikmesi) * 1000;
    b.hedef_soket = yanit.soket_kimligi;
    b.sonraki_sira = t->ilk_sira;
    b.sonraki_mesaj = 1;
    b.rtt = 100000;
    b.son_gonderim_us = b.son_alim_us = simdi;
    return b;
}

Sonuc<void, YayinHatasi> paket_gonder(SrtArayanBaglantisi& b, std::span<const uint8_t> paket) {
    for (;;) {
        auto r = b.soket.gonder(paket);
        if (r) break;
        if (r.hata().tur != ag::IoTuru::Bekletir) return hata(io_hatasi(r.hata()));
        uyu_us(200);
    }
    b.gonderilen_bayt += paket.size();
    b.son_gonderim_us = saat::simdi_us();
    return {};
}

Sonuc<void, YayinHatasi> veri_gonder(SrtArayanBaglantisi& b, std::span<const uint8_t> veri) {
    size_t konum = 0;
    while (konum < veri.size()) {
        const size_t n = std::min(kEnBuyukYuk, veri.size() - konum);
        GonderimKaydi k;
        k.paket.resize(16 + n);
        uint8_t* p = k.paket.data();
        const int64_t simdi = saat::simdi_us();
        yaz32(p, b.sonraki_sira);
        yaz32(p + 4, 0xC0000000u | (b.sifreli ? 0x08000000u : 0u) | b.sonraki_mesaj);
        yaz32(p + 8, b.zaman(simdi));
        yaz32(p + 12, b.hedef_soket);
        std::memcpy(p + 16, veri.data() + konum, n);
        if (b.sifreli && !(b.sifre && b.sifre->uygula(b.sonraki_sira, std::span<uint8_t>(p + 16, n))))
            return hata(YayinHatasi::beklenmeyen("SRT şifrelenemedi"));
        if (auto r = paket_gonder(b, k.paket); !r) return r;
        k.ilk_us = k.son_us = simdi;
        k.sira = b.sonraki_sira;
        b.gonderim_tamponu.push_back(std::move(k));
        b.sonraki_sira = sira_ekle(b.sonraki_sira, 1);
        b.sonraki_mesaj = (b.sonraki_mesaj + 1) & kMesajMaske;
        konum += n;
    }
    return denetim_dongusu(b);
}

std::vector<size_t> nak_konumlari(std::deque<GonderimKaydi>& tampon, std::span<const uint8_t> liste,
                                  uint64_t damga) {
    std::vector<size_t> konumlar;
    if (tampon.empty()) return konumlar;
    const uint32_t en_eski = tampon.front().sira;
    const size_t n = tampon.size();
    for (auto [ilk, son] : kayip_araliklari(liste)) {
        // Clip the range to the buffer's span before walking it: the buffer is in sequence order,
        // so an entry's position is its distance from the oldest sequence number.
        if (sira_once(son, en_eski)) continue;
        const size_t bas = sira_once(ilk, en_eski) ? 0 : sira_farki(en_eski, ilk);
        if (bas >= n) continue;
        size_t bit = sira_farki(en_eski, son);
        if (bit >= n) bit = n - 1;
        for (size_t i = bas; i <= bit; ++i) {
            GonderimKaydi& k = tampon[i];
            if (k.nak_damgasi == damga) continue;
            k.nak_damgasi = damga;
            konumlar.push_back(i);
        }
    }
    return konumlar;
}

Sonuc<void, YayinHatasi> denetim_dongusu(SrtArayanBaglantisi& b) {
    uint8_t tampon[kEnBuyukPaket];
    for (;;) {
        auto r = b.soket.al(tampon, 0);
        if (!r) {
            if (r.hata().tur == ag::IoTuru::Bekletir) break;
            return hata(io_hatasi(r.hata()));
        }
        const int64_t simdi = saat::simdi_us();
        b.son_alim_us = simdi;
        const size_t boy = r->boy;
        if (boy < 16 || !(tampon[0] & 0x80)) continue;
        const uint16_t tur = uint16_t((tampon[0] & 0x7F) << 8 | tampon[1]);
        if (tur == kOnay) {
            if (boy < 20) continue;
            if (boy >= 24) {
                const uint32_t rtt = oku32(tampon + 20);
                b.rtt = rtt == 0 ? 1 : rtt;
            }
            const uint32_t onay = oku32(tampon + 16) & kSiraMaske;
            while (!b.gonderim_tamponu.empty() && sira_once(b.gonderim_tamponu.front().sira, onay))
                b.gonderim_tamponu.pop_front();
            if (boy >= 32) {
                Bayt aa = bos_denetim_paketi(kOnayOnayi, oku32(tampon + 4), b.zaman(simdi), b.hedef_soket);
                if (auto g = paket_gonder(b, aa); !g) return g;
            }
        } else if (tur == kKayip) {
            const uint64_t damga = ++b.nak_sayaci;
            auto konumlar = nak_konumlari(b.gonderim_tamponu, std::span<const uint8_t>(tampon + 16, boy - 16), damga);
            for (size_t i : konumlar) {
                GonderimKaydi& k = b.gonderim_tamponu[i];
                k.son_us = saat::simdi_us();
                Bayt kopya = yeniden_isaretle(k.paket);
                if (auto g = paket_gonder(b, kopya); !g) return g;
            }
        } else if (tur == kKapanis) {
            return hata(YayinHatasi::kapandi());
        }
    }

    const int64_t simdi = saat::simdi_us();
    if (simdi - b.son_alim_us > kSessizlikUs) return hata(YayinHatasi::kapandi());
    while (!b.gonderim_tamponu.empty() && b.gonderim_tamponu.front().ilk_us < simdi - b.tutma_us)
        b.gonderim_tamponu.pop_front();
    const int64_t rto = rto_us(b.rtt);
    std::vector<size_t> yeniden;
    for (size_t i = 0; i < b.gonderim_tamponu.size() && yeniden.size() < 32; ++i) {
        GonderimKaydi& k = b.gonderim_tamponu[i];
        if (simdi - k.son_us >= rto) {
            k.son_us = simdi;
            yeniden.push_back(i);
        }
    }
    for (size_t i : yeniden) {
        Bayt kopya = yeniden_isaretle(b.gonderim_tamponu[i].paket);
        if (auto g = paket_gonder(b, kopya); !g) return g;
    }
    if (saat::simdi_us() - b.son_gonderim_us >= 1'000'000) {
        Bayt ct = bos_denetim_paketi(kCanliTut, 0, b.zaman(saat::simdi_us()), b.hedef_soket);
        if (auto g = paket_gonder(b, ct); !g) return g;
    }
    return {};
}

Sonuc<void, YayinHatasi> kapat(SrtArayanBaglantisi& b, std::optional<int64_t> son_an_us) {
    const int64_t bas = saat::simdi_us();
    const auto vakit_var = [&] { return !son_an_us || saat::simdi_us() < *son_an_us; };
    while (!b.gonderim_tamponu.empty() && saat::simdi_us() - bas < b.bekleme_us + 1'000'000 && vakit_var()) {
        if (auto r = denetim_dongusu(b); !r) {
            b.soket.kapat();
            return r;
        }
        uyu_us(5000);
    }
    const int64_t son_bekleme = saat::simdi_us();
    while (saat::simdi_us() - son_bekleme < b.bekleme_us + 50'000 && vakit_var()) {
        if (auto r = denetim_dongusu(b); !r) {
            b.soket.kapat();
            return r;
        }
        uyu_us(5000);
    }
    Bayt kp = bos_denetim_paketi(kKapanis, 0, b.zaman(saat::simdi_us()), b.hedef_soket);
    auto r = paket_gonder(b, kp);
    b.soket.kapat();
    return r;
}

Sonuc<void, YayinHatasi> baglantiyi_sina(const std::string& sunucu, uint16_t kapi) {
    auto adres = sunucu_adresini_cozumle(sunucu, kapi);
    if (!adres) return hata(std::move(adres).hata());
    auto t = tanisma_yap(*adres, saat::simdi_us() + kKurulumSuresiUs);
    if (!t) return hata(std::move(t).hata());
    return {};  // the socket closes here: no conclusion, no shutdown
}

}  // namespace srt
