// The SRT caller against a scripted listener on 127.0.0.1: the handshake bytes, the refusals, the
// data packets and the control loop.
#include "yayin/srt.h"

#include <gtest/gtest.h>

#include <future>

#include "ortak/is_parcacigi.h"
#include "ortak/saat.h"
#include "yayin/test/srt_betik.h"

namespace {

using srt::Bayt;
using sinama_srt::BetikliDinleyici;

// Runs `srt::baglan` on its own thread while the test plays the listener.
struct ArkaBaglanti {
    std::promise<Sonuc<srt::SrtArayanBaglantisi, YayinHatasi>> soz;
    std::future<Sonuc<srt::SrtArayanBaglantisi, YayinHatasi>> sonuc = soz.get_future();
    is_parcacigi::IsParcacigi is;

    explicit ArkaBaglanti(srt::SrtAyarlari a)
        : is(is_parcacigi::baslat("srt-sinama", [this, a] { soz.set_value(srt::baglan(a)); })) {}
    Sonuc<srt::SrtArayanBaglantisi, YayinHatasi> bekle() {
        auto r = sonuc.get();
        is.katil();
        return r;
    }
};

srt::SrtAyarlari ayarlar(const BetikliDinleyici& d) {
    srt::SrtAyarlari a;
    a.sunucu = "127.0.0.1";
    a.kapi = d.kapi();
    return a;
}

Bayt hsrsp() {
    Bayt b;
    srt::ekle32(b, srt::kSrtSurumu);
    srt::ekle32(b, 0x3B);
    srt::ekle32(b, 120u << 16 | 120u);
    return b;
}

// Answers the conclusion with type `tur` and the given blocks.
void sonuclanmayi_yanitla(BetikliDinleyici& d, const srt::ElSikisma& istek, int32_t tur,
                          std::vector<srt::ElSikismaUzantisi> bloklar, uint32_t soket = 0x2222) {
    srt::ElSikisma y;
    y.surum = 5;
    y.sifreleme = istek.sifreleme;
    y.ilk_sira = istek.ilk_sira;
    y.tur = tur;
    y.soket_kimligi = soket;
    y.cerez = istek.cerez;
    for (auto& b : bloklar) y.uzanti |= b.tur == srt::kHsYanit ? 1 : b.tur == srt::kKmYanit ? 2 : 0;
    y.uzantilar = std::move(bloklar);
    d.gonder(srt::el_sikisma_paketi(y, 0, istek.soket_kimligi, {}));
}

TEST(SrtArayan, TanismaVeSonuclanmaBaytlari) {
    BetikliDinleyici d;
    auto a = ayarlar(d);
    a.akis_kimligi = "abcde";
    a.parola = "parola1234567";
    a.gecikme_ms = 300;
    ArkaBaglanti arka(a);

    auto tanisma = d.el_sikisma_al();
    ASSERT_TRUE(tanisma);
    const Bayt& ham = d.son_el_sikisma();
    EXPECT_EQ(ham.size(), 64u);
    EXPECT_EQ(srt::oku32(&ham[12]), 0u);  // destination socket id
    EXPECT_EQ(tanisma->surum, 4u);
    EXPECT_EQ(tanisma->uzanti, 2);
    EXPECT_EQ(tanisma->tur, srt::kTanisma);
    EXPECT_EQ(tanisma->cerez, 0u);
    EXPECT_EQ(tanisma->ilk_sira & ~0x3FFFFFFFu, 0u);
    EXPECT_EQ(tanisma->soket_kimligi & 1, 1u);
    EXPECT_EQ(Bayt(ham.begin() + 48, ham.begin() + 52), (Bayt{127, 0, 0, 1}));
    EXPECT_EQ(srt::oku32(&ham[28]), 1500u);
    EXPECT_EQ(srt::oku32(&ham[32]), 8192u);
    d.tanismayi_yanitla(0xC00C1E);

    auto sonuc = d.el_sikisma_al();
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(sonuc->surum, 5u);
    EXPECT_EQ(sonuc->sifreleme, 2);
    EXPECT_EQ(sonuc->uzanti, 0x7);
    EXPECT_EQ(sonuc->tur, srt::kSonuclanma);
    EXPECT_EQ(sonuc->cerez, 0xC00C1Eu);
    EXPECT_EQ(sonuc->ilk_sira, tanisma->ilk_sira);
    EXPECT_EQ(sonuc->soket_kimligi, tanisma->soket_kimligi);
    ASSERT_EQ(sonuc->uzantilar.size(), 3u);
    EXPECT_EQ(sonuc->uzantilar[0].tur, srt::kHsIstek);
    Bayt hs;
    srt::ekle32(hs, 0x00010500);
    srt::ekle32(hs, 0x3F);
    srt::ekle32(hs, 300u << 16 | 300u);
    EXPECT_EQ(sonuc->uzantilar[0].icerik, hs);
    EXPECT_EQ(sonuc->uzantilar[1].tur, srt::kKmIstek);
    ASSERT_EQ(sonuc->uzantilar[1].icerik.size(), 56u);
    EXPECT_EQ(sonuc->uzantilar[2].tur, srt::kAkisKimligi);
    EXPECT_EQ(sonuc->uzantilar[2].icerik, (Bayt{'d', 'c', 'b', 'a', 0, 0, 0, 'e'}));
    const Bayt km = sonuc->uzantilar[1].icerik;
    sonuclanmayi_yanitla(d, *sonuc, srt::kSonuclanma, {{srt::kHsYanit, hsrsp()}, {srt::kKmYanit, km}}, 0x3333);

    auto b = arka.bekle();
    ASSERT_TRUE(b) << yayin_hatasi_ozeti(b.hata());
    EXPECT_EQ(b->hedef_soket, 0x3333u);
    EXPECT_EQ(b->sonraki_sira, tanisma->ilk_sira);

    // Data: three packets of 1316, 1316 and 368 bytes, encrypted with the key the KM message holds.
    Bayt ts(3000);
    for (size_t i = 0; i < ts.size(); ++i) ts[i] = uint8_t(i * 7);
    ASSERT_TRUE(srt::veri_gonder(*b, ts));
    auto okunan = srt_sifre::malzemeyi_oku("parola1234567", km);
    ASSERT_TRUE(okunan.malzeme);
    Bayt geri;
    for (uint32_t i = 0; i < 3; ++i) {
        auto p = d.al();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->size(), 16u + (i < 2 ? 1316 : 368));
        const uint32_t sira = srt::oku32(&(*p)[0]);
        EXPECT_EQ(sira, srt::sira_ekle(tanisma->ilk_sira, i));
        EXPECT_EQ(srt::oku32(&(*p)[4]), 0xC8000000u | (i + 1));  // PP 11, KK 01, message number
        EXPECT_EQ(srt::oku32(&(*p)[12]), 0x3333u);
        const uint8_t kk = ((*p)[4] >> 3) & 3;
        std::span<uint8_t> yuk(p->data() + 16, p->size() - 16);
        ASSERT_TRUE(srt_sifre::yuku_coz(*okunan.malzeme, kk, sira, yuk));
        geri.insert(geri.end(), yuk.begin(), yuk.end());
    }
    EXPECT_EQ(geri, ts);
    EXPECT_EQ(b->gonderim_tamponu.size(), 3u);

    // A NAK naming the second packet twice resends it once, R flag set, same bytes otherwise.
    Bayt liste;
    const uint32_t ikinci = srt::sira_ekle(tanisma->ilk_sira, 1);
    srt::kayip_araligi_yaz(liste, ikinci, ikinci);
    srt::kayip_araligi_yaz(liste, tanisma->ilk_sira, ikinci);
    d.gonder(srt::denetim_paketi(srt::kKayip, 0, 0, 0, tanisma->soket_kimligi, liste));
    ASSERT_TRUE(srt::denetim_dongusu(*b));
    for (uint32_t beklenen : {ikinci, tanisma->ilk_sira}) {
        auto p = d.al();
        ASSERT_TRUE(p);
        EXPECT_EQ(srt::oku32(&(*p)[0]), beklenen);
        EXPECT_EQ((*p)[4] & 0x04, 0x04);
    }
    EXPECT_FALSE(d.al(50));

    // A full ACK of everything: the buffer empties, RTT is taken, the ACKACK echoes the ACK number.
    Bayt onay;
    srt::ekle32(onay, srt::sira_ekle(tanisma->ilk_sira, 3));
    for (uint32_t w : {5000u, 2500u, 8000u, 0u, 0u, 0u}) srt::ekle32(onay, w);
    d.gonder(srt::denetim_paketi(srt::kOnay, 0, 77, 0, tanisma->soket_kimligi, onay));
    ASSERT_TRUE(srt::denetim_dongusu(*b));
    auto aa = d.denetim_al(srt::kOnayOnayi);
    ASSERT_TRUE(aa);
    EXPECT_EQ(aa->size(), 20u);
    EXPECT_EQ(srt::oku32(&(*aa)[4]), 77u);
    EXPECT_TRUE(b->gonderim_tamponu.empty());
    EXPECT_EQ(b->rtt, 5000u);

    d.gonder(srt::bos_denetim_paketi(srt::kKapanis, 0, 0, tanisma->soket_kimligi));
    auto son = srt::denetim_dongusu(*b);
    ASSERT_FALSE(son);
    EXPECT_TRUE(son.hata().mi<YayinHatasi::Kapandi>());
}

// Connects through the handshake with default answers; the connection for control-loop tests.
srt::SrtArayanBaglantisi bagla(BetikliDinleyici& d, srt::SrtAyarlari a) {
    ArkaBaglanti arka(a);
    auto t = d.el_sikisma_al();
    d.tanismayi_yanitla();
    auto s = d.el_sikisma_al();
    sonuclanmayi_yanitla(d, *s, srt::kSonuclanma, {{srt::kHsYanit, hsrsp()}});
    auto b = arka.bekle();
    EXPECT_TRUE(b);
    return std::move(b).deger();
}

TEST(SrtArayan, SonuclanmaYanitlariVeRetler) {
    struct Durum {
        const char* ad;
        bool parola;
        int32_t tur;
        std::vector<srt::ElSikismaUzantisi> bloklar;
        YayinHatasi beklenen;
    };
    auto km_durumu = [](uint32_t d) {
        Bayt b;
        srt::ekle32(b, d);
        return srt::ElSikismaUzantisi{srt::kKmYanit, b};
    };
    const Durum durumlar[] = {
        {"parola yanlis", true, 1010, {}, YayinHatasi::reddedildi("SRT.Ret.10")},
        {"tek tarafta parola", false, 1011, {}, YayinHatasi::reddedildi("SRT.Ret.11")},
        {"akis kimligi", false, 2403, {}, YayinHatasi::reddedildi("SRT.Ret.1403")},
        {"999", false, 999, {}, YayinHatasi::reddedildi("SRT.Ret.0")},
        {"HSRSP yok", false, srt::kSonuclanma, {}, YayinHatasi::beklenmeyen("SRT sunucusu HSRSP göndermedi")},
        {"KMRSP yok", true, srt::kSonuclanma, {{srt::kHsYanit, hsrsp()}}, YayinHatasi::reddedildi("SRT.Km.Yok")},
        {"KM 3", true, srt::kSonuclanma, {{srt::kHsYanit, hsrsp()}, km_durumu(3)}, YayinHatasi::reddedildi("SRT.Km.ParolaYok")},
        {"KM 4", true, srt::kSonuclanma, {{srt::kHsYanit, hsrsp()}, km_durumu(4)}, YayinHatasi::reddedildi("SRT.Km.ParolaYanlis")},
        {"KM 7", true, srt::kSonuclanma, {{srt::kHsYanit, hsrsp()}, km_durumu(7)}, YayinHatasi::reddedildi("SRT.Km.Hata")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        BetikliDinleyici dl;
        auto a = ayarlar(dl);
        if (d.parola) a.parola = "0123456789";
        ArkaBaglanti arka(a);
        ASSERT_TRUE(dl.el_sikisma_al());
        dl.tanismayi_yanitla();
        auto s = dl.el_sikisma_al();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->sifreleme, d.parola ? 2 : 0);
        EXPECT_EQ(s->uzanti, d.parola ? 0x3 : 0x1);
        // A late induction answer in between is passed over.
        dl.tanismayi_yanitla();
        sonuclanmayi_yanitla(dl, *s, d.tur, d.bloklar);
        auto r = arka.bekle();
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), d.beklenen) << yayin_hatasi_ozeti(r.hata());
    }
}

TEST(SrtArayan, TanismaReddi) {
    struct Durum {
        uint32_t surum;
        uint16_t uzanti;
    };
    for (auto durum : {Durum{4, srt::kSrtSihri}, Durum{5, 0}}) {
        BetikliDinleyici d;
        ArkaBaglanti arka(ayarlar(d));
        ASSERT_TRUE(d.el_sikisma_al());
        d.tanismayi_yanitla(1, 2, durum.surum, durum.uzanti);
        auto r = arka.bekle();
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), YayinHatasi::beklenmeyen("SRT v5 dinleyici değil"));
    }
}

TEST(SrtArayan, GecersizParolaTanismadanSonraReddedilir) {
    for (size_t uz : {9u, 81u}) {
        BetikliDinleyici d;
        auto a = ayarlar(d);
        a.parola = std::string(uz, 'p');
        ArkaBaglanti arka(a);
        ASSERT_TRUE(d.el_sikisma_al());  // the induction still goes out
        d.tanismayi_yanitla();
        auto r = arka.bekle();
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), YayinHatasi::reddedildi("SRT.Parola.Gecersiz"));
        EXPECT_FALSE(d.al(100));  // and no conclusion
    }
}

// A passphrase whose payload cipher cannot be made: the conclusion has already announced
// encryption and carried the key, so the first data packet ends the connection instead of going
// out in clear, and nothing leaves.
TEST(SrtArayan, SifreKurulamazsaVeriAcikGitmez) {
    struct Kurucu {
        srt::YukSifresiKurucusu onceki = srt::yuk_sifresi_kurucusu_koy(
            [](std::span<const uint8_t>, const srt_sifre::Tuz&) -> std::optional<srt_sifre::YukSifresi> { return std::nullopt; });
        ~Kurucu() { srt::yuk_sifresi_kurucusu_koy(onceki); }
    } bozuk;
    BetikliDinleyici d;
    auto a = ayarlar(d);
    a.parola = "parola1234567";
    ArkaBaglanti arka(a);
    ASSERT_TRUE(d.el_sikisma_al());
    d.tanismayi_yanitla();
    auto s = d.el_sikisma_al();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sifreleme, 2);
    const srt::ElSikismaUzantisi* km = s->uzanti_bul(srt::kKmIstek);
    ASSERT_NE(km, nullptr);
    sonuclanmayi_yanitla(d, *s, srt::kSonuclanma, {{srt::kHsYanit, hsrsp()}, {srt::kKmYanit, km->icerik}});
    auto b = arka.bekle();
    ASSERT_TRUE(b) << yayin_hatasi_ozeti(b.hata());

    auto r = srt::veri_gonder(*b, Bayt(188 * 14));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata(), YayinHatasi::beklenmeyen("SRT şifrelenemedi")) << yayin_hatasi_ozeti(r.hata());
    EXPECT_FALSE(d.al(200)) << "a data packet left";
    EXPECT_TRUE(b->gonderim_tamponu.empty());
    EXPECT_EQ(b->gonderilen_bayt, 0u);
}

TEST(SrtArayan, KapaliKapiHemenBiter) {
    int kapi;
    {
        BetikliDinleyici d;
        kapi = d.kapi();
    }
    srt::SrtAyarlari a;
    a.sunucu = "127.0.0.1";
    a.kapi = uint16_t(kapi);
    const int64_t bas = saat::simdi_us();
    auto r = srt::baglan(a);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata(), YayinHatasi::io(ag::IoTuru::Reddedildi));
    EXPECT_LT(saat::simdi_us() - bas, 2'000'000);
}

TEST(SrtArayan, OnayBoyuKurallari) {
    BetikliDinleyici d;
    auto b = bagla(d, ayarlar(d));
    ASSERT_TRUE(srt::veri_gonder(b, Bayt(188 * 14)));  // two packets
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(d.al());
    const uint32_t ilk = b.gonderim_tamponu.front().sira;

    // 20 bytes: removes the first, keeps RTT, no ACKACK.
    Bayt cif;
    srt::ekle32(cif, srt::sira_ekle(ilk, 1));
    d.gonder(srt::denetim_paketi(srt::kOnay, 0, 1, 0, 0, cif));
    ASSERT_TRUE(srt::denetim_dongusu(b));
    EXPECT_EQ(b.gonderim_tamponu.size(), 1u);
    EXPECT_EQ(b.rtt, 100000u);
    // 24 to 31 bytes: RTT taken (0 as 1), still no ACKACK.
    srt::ekle32(cif, 0);
    cif[3] = uint8_t(cif[3] + 1);
    d.gonder(srt::denetim_paketi(srt::kOnay, 0, 2, 0, 0, cif));
    ASSERT_TRUE(srt::denetim_dongusu(b));
    EXPECT_TRUE(b.gonderim_tamponu.empty());
    EXPECT_EQ(b.rtt, 1u);
    EXPECT_FALSE(d.denetim_al(srt::kOnayOnayi, 100));
}

TEST(SrtArayan, ZamanlayiciIleYenidenGonderimVeSureSonu) {
    BetikliDinleyici d;
    auto a = ayarlar(d);
    a.gecikme_ms = 20;  // packets stay 1.02 s
    auto b = bagla(d, a);
    b.rtt = 5000;  // RTO 30 ms
    ASSERT_TRUE(srt::veri_gonder(b, Bayt(188)));
    ASSERT_TRUE(d.al());
    // Sent again every RTO, R flag set, until 1.02 s after the first sending.
    int tekrar = 0;
    const int64_t bas = saat::simdi_us();
    while (saat::simdi_us() - bas < 1'300'000) {
        ASSERT_TRUE(srt::denetim_dongusu(b));
        while (auto p = d.al(0)) {
            if (((*p)[0] & 0x80) == 0) {
                EXPECT_EQ((*p)[4] & 0x04, 0x04);
                ++tekrar;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(tekrar, 10);  // loose: a loaded machine runs fewer passes
    EXPECT_LE(tekrar, 36);
    EXPECT_TRUE(b.gonderim_tamponu.empty());
}

TEST(SrtArayan, KapanisOnaydanSonraGecikmeArtiElliMs) {
    BetikliDinleyici d;
    auto a = ayarlar(d);
    a.gecikme_ms = 100;
    auto b = bagla(d, a);
    ASSERT_TRUE(srt::veri_gonder(b, Bayt(188)));
    ASSERT_TRUE(d.al());
    Bayt cif;
    srt::ekle32(cif, srt::sira_ekle(b.gonderim_tamponu.front().sira, 1));
    d.gonder(srt::denetim_paketi(srt::kOnay, 0, 1, 0, 0, cif));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int64_t bas = saat::simdi_us();
    ASSERT_TRUE(srt::kapat(b));
    auto k = d.denetim_al(srt::kKapanis, 500);
    const int64_t sure = saat::simdi_us() - bas;
    ASSERT_TRUE(k);
    EXPECT_EQ(k->size(), 20u);
    EXPECT_GE(sure, 150'000);
    EXPECT_LT(sure, 400'000);  // loose: a loaded machine may be late, never early
    EXPECT_FALSE(b.soket.acik());
}

TEST(SrtArayan, BosKalincaCanliTutma) {
    BetikliDinleyici d;
    auto b = bagla(d, ayarlar(d));
    ASSERT_TRUE(srt::denetim_dongusu(b));
    EXPECT_FALSE(d.al(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(1010));
    ASSERT_TRUE(srt::denetim_dongusu(b));
    auto p = d.denetim_al(srt::kCanliTut, 100);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->size(), 20u);
    EXPECT_EQ(srt::oku32(&(*p)[12]), 0x2222u);
}

TEST(SrtArayan, RtoSinirlari) {
    EXPECT_EQ(srt::rto_us(5000), 30000);
    EXPECT_EQ(srt::rto_us(100000), 300000);
    EXPECT_EQ(srt::rto_us(200000), 500000);
    EXPECT_EQ(srt::ret_kodu(2503), "SRT.Ret.1503");
    EXPECT_EQ(srt::ret_kodu(-2), "SRT.Ret.4294966294");
}

TEST(SrtArayan, KimliklerSaattenVeSurectenTuretilir) {
    const auto k = srt::kimlikleri_uret(0x0123456789ABCDEFull, 4242);
    const uint64_t v = (4242ull << 32) ^ 0x0123456789ABCDEFull;
    EXPECT_EQ(k.soket_kimligi, uint32_t(((v >> 7) & 0x3FFFFFFE) | 1));
    EXPECT_EQ(k.ilk_sira, uint32_t(((v >> 32) ^ 0x89ABCDEFull) & 0x3FFFFFFF));
}

std::deque<srt::GonderimKaydi> tampon(uint32_t ilk, size_t n) {
    std::deque<srt::GonderimKaydi> t;
    for (size_t i = 0; i < n; ++i) {
        srt::GonderimKaydi k;
        k.sira = srt::sira_ekle(ilk, uint32_t(i));
        t.push_back(k);
    }
    return t;
}

TEST(SrtNak, AraliklarTamponaKirpilirVeHerPaketBirKezGider) {
    struct Durum {
        const char* ad;
        std::vector<std::pair<uint32_t, uint32_t>> araliklar;
        std::vector<size_t> beklenen;
    };
    // Buffer holds 1000..1009.
    const Durum durumlar[] = {
        {"tek", {{1003, 1003}}, {3}},
        {"once basliyor", {{990, 1001}}, {0, 1}},
        {"tamamen once", {{900, 999}}, {}},
        {"sonra", {{1010, 1020}}, {}},
        {"tekrarlanan aralik", {{1002, 1004}, {1002, 1004}, {1003, 1003}}, {2, 3, 4}},
        {"liste sirasi", {{1008, 1008}, {1001, 1002}}, {8, 1, 2}},
        {"sona tasiyor", {{1007, 5000}}, {7, 8, 9}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto t = tampon(1000, 10);
        Bayt liste;
        for (auto [a, b] : d.araliklar) srt::kayip_araligi_yaz(liste, a, b);
        EXPECT_EQ(srt::nak_konumlari(t, liste, 1), d.beklenen);
        // The next NAK packet may ask again.
        EXPECT_EQ(srt::nak_konumlari(t, liste, 2), d.beklenen);
    }
}

TEST(SrtNak, OnBinlikAraliktanEnFazla8192) {
    auto t = tampon(0x7FFFFF00, 20000);  // across the wrap
    Bayt liste;
    srt::kayip_araligi_yaz(liste, 0x7FFFFF00, srt::sira_ekle(0x7FFFFF00, 9999));
    auto k = srt::nak_konumlari(t, liste, 1);
    ASSERT_EQ(k.size(), 8192u);
    EXPECT_EQ(k.front(), 0u);
    EXPECT_EQ(k.back(), 8191u);
    // A NAK packet full of the same huge range costs one pass over the buffer, not one per entry.
    Bayt dolu;
    for (int i = 0; i < 180; ++i) srt::kayip_araligi_yaz(dolu, 0x7FFFFF00, srt::sira_ekle(0x7FFFFF00, 9999));
    EXPECT_EQ(srt::nak_konumlari(t, dolu, 2).size(), 8192u);
}

}  // namespace
