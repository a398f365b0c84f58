// The SRT listener's state machine, driven packet by packet with made-up senders and clock.
#include "yayin/srt_alici.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <gtest/gtest.h>

#include <cstring>

#include "yayin/test/srt_betik.h"

namespace {

using srt::Bayt;
using namespace srt_alici;

ag::SoketAdresi adres(uint16_t kapi, uint32_t ip = INADDR_LOOPBACK) { return sinama_srt::yerel_adres(kapi, ip); }

constexpr int64_t T0 = 1'000'000'000;

struct Gonderen {
    ag::SoketAdresi adres;
    uint32_t soket = 0x51;
    uint32_t isn = 1000;
    uint32_t cerez = 0;
    std::string kimlik;
    std::optional<std::string> parola;
    Bayt km;

    srt::ElSikisma sonuclanma() {
        srt::ElSikisma e;
        e.surum = 5;
        e.ilk_sira = isn;
        e.tur = srt::kSonuclanma;
        e.soket_kimligi = soket;
        e.cerez = cerez;
        Bayt hs;
        srt::ekle32(hs, srt::kSrtSurumu);
        srt::ekle32(hs, parola ? 0x3F : 0x3B);
        srt::ekle32(hs, 200u << 16 | 200u);
        e.uzantilar.push_back({srt::kHsIstek, hs});
        if (parola) {
            km = srt_sifre::malzeme_uret(*parola)->km_mesaji;
            e.uzantilar.push_back({srt::kKmIstek, km});
            e.sifreleme = 2;
        }
        if (!kimlik.empty()) e.uzantilar.push_back({srt::kAkisKimligi, srt::akis_kimligini_kodla(kimlik)});
        return e;
    }
};

// Induction then conclusion; the parsed answer to the conclusion (none when nothing came back).
std::optional<srt::ElSikisma> baglan(Dinleyici& d, Gonderen& g, Parti& p, int64_t t = T0) {
    srt::ElSikisma istek;
    istek.surum = 4;
    istek.uzanti = 2;
    istek.ilk_sira = g.isn;
    istek.soket_kimligi = g.soket;
    Parti ilk;
    paket_isle(d, srt::el_sikisma_paketi(istek, 0, 0, {}), g.adres, t, ilk);
    EXPECT_EQ(ilk.paketler.size(), 1u);
    auto y = srt::el_sikisma_coz(ilk.paketler[0].veri);
    EXPECT_EQ(y->uzanti, srt::kSrtSihri);
    EXPECT_EQ(y->surum, 5u);
    if (!g.cerez) g.cerez = y->cerez;
    paket_isle(d, srt::el_sikisma_paketi(g.sonuclanma(), 0, 0, {}), g.adres, t, p);
    if (p.paketler.empty()) return std::nullopt;
    return srt::el_sikisma_coz(p.paketler.back().veri);
}

Dinleyici dinleyici(std::string kimlik = "", std::optional<std::string> parola = std::nullopt) {
    Dinleyici d;
    d.ayar.beklenen_kimlik = std::move(kimlik);
    d.ayar.parola = std::move(parola);
    EXPECT_TRUE(kimlikleri_yenile(d, T0));
    return d;
}

TEST(SrtAlici, RetTablosu) {
    struct Durum {
        const char* ad;
        std::string beklenen_kimlik;
        std::optional<std::string> burada;
        std::string gelen_kimlik;
        std::optional<std::string> gonderen;
        int32_t tur;         // answer type
        int mesaj;           // -1: accepted
    };
    const Durum durumlar[] = {
        {"kabul", "abc", std::nullopt, "abc", std::nullopt, srt::kSonuclanma, -1},
        {"beklenen yok", "", std::nullopt, "ne olursa", std::nullopt, srt::kSonuclanma, -1},
        {"beklenen yok, kimlik yok", "", std::nullopt, "", std::nullopt, srt::kSonuclanma, -1},
        {"kimlik yanlis", "abc", std::nullopt, "abd", std::nullopt, 2403, 3},
        {"kimlik eksik", "abc", std::nullopt, "", std::nullopt, 2403, 3},
        {"parola burada, gonderen duz", "", std::string("parola-0123"), "", std::nullopt, 1011, 1},
        {"parola yalniz gonderende", "", std::nullopt, "", std::string("parola-0123"), 1011, 0},
        {"parola yanlis", "", std::string("parola-0123"), "", std::string("parola-9999"), 1010, 2},
        {"parola dogru", "", std::string("parola-0123"), "", std::string("parola-0123"), srt::kSonuclanma, -1},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Dinleyici d = dinleyici(c.beklenen_kimlik, c.burada);
        Gonderen g{adres(5000)};
        g.kimlik = c.gelen_kimlik;
        g.parola = c.gonderen;
        Parti p;
        auto y = baglan(d, g, p);
        ASSERT_TRUE(y);
        EXPECT_EQ(y->tur, c.tur);
        EXPECT_EQ(y->soket_kimligi, d.soket_kimligi);
        ASSERT_EQ(p.olaylar.size(), 1u);
        if (c.mesaj < 0) {
            EXPECT_EQ(p.olaylar[0], olay(kKabul));
            EXPECT_TRUE(d.baglanti);
            ASSERT_TRUE(y->uzanti_bul(srt::kHsYanit));
            EXPECT_EQ(srt::oku32(&y->uzanti_bul(srt::kHsYanit)->icerik[8]), 200u << 16 | 200u);  // the larger latency
            if (c.burada) {
                EXPECT_EQ(y->uzanti, 3);
                EXPECT_EQ(y->sifreleme, 2);
                EXPECT_EQ(y->uzanti_bul(srt::kKmYanit)->icerik, g.km);
            }
        } else {
            EXPECT_EQ(p.olaylar[0], olay(kRet, uint8_t(c.mesaj)));
            EXPECT_FALSE(d.baglanti);
            EXPECT_TRUE(y->uzantilar.empty());
        }
    }
}

// A host that repeats conclusions with well-formed key material it cannot open: a key it already
// sent costs no new derivation, fresh salts get only its own small budget (the rest go unanswered),
// and a caller from another address with the right passphrase is accepted meanwhile.
TEST(SrtAlici, AnahtarTuretmeBaskinindaGercekArayanGirer) {
    const std::string parola = "parola-0123";
    Dinleyici d = dinleyici("", parola);
    Gonderen saldiran{adres(5000, 0x7F000002)};
    saldiran.parola = "parola-9999";
    Parti p;
    ASSERT_TRUE(baglan(d, saldiran, p));
    // The same key material again and again: one derivation in all.
    srt::ElSikisma ayni = saldiran.sonuclanma();
    for (int i = 0; i < 1000; ++i) paket_isle(d, srt::el_sikisma_paketi(ayni, 0, 0, {}), saldiran.adres, T0, p);
    EXPECT_EQ(d.kekler.turetilen(), 2u);
    // Fresh salts every time, from many ports of one address: its budget, then silence.
    Parti q;
    for (uint16_t i = 0; i < 200; ++i) {
        Gonderen g{adres(uint16_t(6000 + i), 0x7F000002)};
        g.parola = "parola-9999";
        Parti r;
        baglan(d, g, r, T0 + i);
        q.olaylar.insert(q.olaylar.end(), r.olaylar.begin(), r.olaylar.end());
    }
    EXPECT_EQ(d.kekler.turetilen(), size_t(KekDeposu::kAdresKapasitesi));
    EXPECT_EQ(q.olaylar.size(), size_t(KekDeposu::kAdresKapasitesi) - 2);
    for (uint32_t o : q.olaylar) EXPECT_EQ(o, olay(kRet, 2));
    EXPECT_FALSE(d.baglanti);

    Gonderen gercek{adres(7000)};
    gercek.parola = parola;
    Parti k;
    auto y = baglan(d, gercek, k, T0 + 300);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->tur, srt::kSonuclanma);
    ASSERT_EQ(k.olaylar.size(), 1u);
    EXPECT_EQ(k.olaylar[0], olay(kKabul));

    // A second later the flooding address may try once more.
    d.baglanti.reset();
    const size_t once = d.kekler.turetilen();
    Gonderen sonra{adres(8000, 0x7F000002)};
    sonra.parola = "parola-9999";
    Parti s2;
    ASSERT_TRUE(baglan(d, sonra, s2, T0 + 1'100'000));
    EXPECT_EQ(d.kekler.turetilen(), once + 1);
}

TEST(SrtAlici, TekrarVeIkinciGonderen) {
    Dinleyici d = dinleyici();
    Gonderen g{adres(5000)};
    Parti p;
    auto y = baglan(d, g, p);
    ASSERT_EQ(y->tur, srt::kSonuclanma);
    const Bayt ilk_yanit = p.paketler.back().veri;
    // The same conclusion again: the same bytes, no event.
    Parti tekrar;
    paket_isle(d, srt::el_sikisma_paketi(g.sonuclanma(), 0, 0, {}), g.adres, T0 + 1000, tekrar);
    ASSERT_EQ(tekrar.paketler.size(), 1u);
    EXPECT_EQ(tekrar.paketler[0].veri, ilk_yanit);
    EXPECT_TRUE(tekrar.olaylar.empty());
    // Another sender, and the same sender with a new socket id: 1503, message 4.
    for (auto [kapi, soket] : {std::pair<uint16_t, uint32_t>{5001, 0x51}, {5000, 0x77}}) {
        Gonderen h{adres(kapi)};
        h.soket = soket;
        Parti q;
        auto r = baglan(d, h, q);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->tur, 2503);
        EXPECT_EQ(q.olaylar, std::vector<uint32_t>{olay(kRet, 4)});
        EXPECT_EQ(d.baglanti->karsi_soket, 0x51u);
    }
}

TEST(SrtAlici, YanlisCerezVeSurumYanitsiz) {
    Dinleyici d = dinleyici();
    Gonderen g{adres(5000)};
    g.cerez = 12345;  // not ours
    Parti p;
    EXPECT_FALSE(baglan(d, g, p));
    EXPECT_TRUE(p.olaylar.empty());
    Gonderen h{adres(5000)};
    Parti q;
    srt::ElSikisma istek;
    istek.surum = 4;
    istek.uzanti = 2;
    Parti bos;
    paket_isle(d, srt::el_sikisma_paketi(istek, 0, 0, {}), h.adres, T0, bos);
    h.cerez = srt::el_sikisma_coz(bos.paketler[0].veri)->cerez;
    auto e = h.sonuclanma();
    e.surum = 4;
    paket_isle(d, srt::el_sikisma_paketi(e, 0, 0, {}), h.adres, T0, q);
    EXPECT_TRUE(q.paketler.empty());
    EXPECT_FALSE(d.baglanti);
}

Bayt veri(uint32_t sira, uint32_t hedef, uint8_t bayt) {
    Bayt v(16 + 10, bayt);
    srt::yaz32(v.data(), sira);
    srt::yaz32(v.data() + 4, 0xC0000000u | 1);
    srt::yaz32(v.data() + 8, 0);
    srt::yaz32(v.data() + 12, hedef);
    return v;
}

TEST(SrtAlici, SarmaBoyuncaKabulNakVeTeslim) {
    Dinleyici d = dinleyici();
    Gonderen g{adres(5000)};
    g.isn = 0x7FFFFFFB;  // 2^31 - 5
    Parti p;
    ASSERT_EQ(baglan(d, g, p)->tur, srt::kSonuclanma);
    const uint32_t biz = d.soket_kimligi;
    Bayt beklenen;
    // 2^31-5 .. 2^31-1, 0, 1 with 2^31-2 and 0 held back.
    std::vector<uint32_t> sira = {0x7FFFFFFB, 0x7FFFFFFC, 0x7FFFFFFD, 0x7FFFFFFF, 1};
    Bayt teslim;
    std::vector<std::vector<uint32_t>> naklar;
    for (uint32_t s : sira) {
        Parti q;
        paket_isle(d, veri(s, biz, uint8_t(s)), g.adres, T0 + 100, q);
        teslim.insert(teslim.end(), q.teslim.begin(), q.teslim.end());
        for (auto& pk : q.paketler)
            if ((pk.veri[1]) == srt::kKayip) naklar.push_back(srt::kayip_listesini_ac(std::span(pk.veri).subspan(16)));
    }
    EXPECT_EQ(teslim.size(), 30u);
    ASSERT_EQ(naklar.size(), 2u);
    EXPECT_EQ(naklar[0], std::vector<uint32_t>{0x7FFFFFFE});
    EXPECT_EQ(naklar[1], std::vector<uint32_t>{0});
    // The missing ones arrive: everything comes out in order.
    for (uint32_t s : {0x7FFFFFFEu, 0u}) {
        Parti q;
        paket_isle(d, veri(s, biz, uint8_t(s)), g.adres, T0 + 200, q);
        teslim.insert(teslim.end(), q.teslim.begin(), q.teslim.end());
    }
    ASSERT_EQ(teslim.size(), 70u);
    const uint8_t sirali[] = {0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0x00, 0x01};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(teslim[size_t(10 * i)], sirali[i]);
    EXPECT_EQ(d.baglanti->sonraki_teslim, 2u);
}

TEST(SrtAlici, PencereVeHedefKimligi) {
    Dinleyici d = dinleyici();
    Gonderen g{adres(5000)};
    Parti p;
    baglan(d, g, p);
    const uint32_t biz = d.soket_kimligi;
    struct Durum {
        const char* ad;
        uint32_t sira;
        uint32_t hedef;
        bool kabul;
    };
    const Durum durumlar[] = {
        {"baska hedef", 1000, biz + 2, false},
        {"pencere sonu", 1000 + kPencere - 1, biz, true},
        {"pencere disi", 1000 + kPencere, biz, false},
        {"cok ileri", 1000 + 0x3FFFFFFF, biz, false},
        {"geride", 999, biz, false},
    };
    for (const auto& c : durumlar) {
        Parti q;
        const uint32_t once = d.baglanti ? d.baglanti->depodaki : 0;
        paket_isle(d, veri(c.sira & srt::kSiraMaske, c.hedef, 1), g.adres, T0 + 10, q);
        EXPECT_EQ(d.baglanti->depodaki, once + (c.kabul ? 1 : 0)) << c.ad;
    }
    // A SHUTDOWN with another destination id is not ours to obey.
    Parti q;
    paket_isle(d, srt::bos_denetim_paketi(srt::kKapanis, 0, 0, biz + 2), g.adres, T0 + 20, q);
    EXPECT_TRUE(d.baglanti);
    paket_isle(d, srt::bos_denetim_paketi(srt::kKapanis, 0, 0, biz), g.adres, T0 + 30, q);
    EXPECT_FALSE(d.baglanti);
    EXPECT_EQ(q.olaylar, std::vector<uint32_t>{olay(kGitti)});
    EXPECT_NE(d.soket_kimligi, biz);
}

TEST(SrtAlici, AtlamaVeDusurmeDogrudanHesaplanir) {
    struct Durum {
        const char* ad;
        std::vector<uint32_t> depodaki;  // offsets from next-to-deliver
        std::optional<uint32_t> dusurme;  // drop request's last number, as an offset
        uint32_t beklenen;                // next-to-deliver afterwards, as an offset
    };
    const Durum durumlar[] = {
        {"dusurme bos depo", {}, 5, 6},
        {"dusurme ilk depodakinde durur", {3, 7}, 10, 4},  // stops at 3 and delivers it; 4 is missing
        {"dusurme uzak, 2^30-1", {}, 0x3FFFFFFE, 0x3FFFFFFF},
        {"dusurme geride", {}, 0x7FFFFFF0, 0},
        {"gec atlama", {4000}, std::nullopt, 4001},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Dinleyici d = dinleyici();
        Gonderen g{adres(5000)};
        Parti p;
        baglan(d, g, p);
        const uint32_t biz = d.soket_kimligi;
        for (uint32_t o : c.depodaki) {
            Parti q;
            paket_isle(d, veri(srt::sira_ekle(g.isn, o), biz, 1), g.adres, T0 + 10, q);
        }
        Parti q;
        if (c.dusurme) {
            Bayt cif;
            srt::ekle32(cif, g.isn);
            srt::ekle32(cif, srt::sira_ekle(g.isn, *c.dusurme));
            paket_isle(d, srt::denetim_paketi(srt::kDusurmeIstegi, 0, 0, 0, biz, cif), g.adres, T0 + 20, q);
        } else {
            zamanlayicilar(d, T0 + 10 + 200'000, q);  // latency 200 ms has passed
        }
        EXPECT_EQ(srt::sira_farki(g.isn, d.baglanti->sonraki_teslim), c.beklenen);
    }
}

TEST(SrtAlici, OnayNumaralariVeRtt) {
    Dinleyici d = dinleyici();
    Gonderen g{adres(5000)};
    Parti p;
    baglan(d, g, p);
    const uint32_t biz = d.soket_kimligi;
    d.sonraki_ack = 0xFFFFFFFF;
    std::vector<uint32_t> numaralar;
    for (int i = 0; i < 3; ++i) {
        Parti q;
        paket_isle(d, veri(srt::sira_ekle(g.isn, uint32_t(i)), biz, 1), g.adres, T0 + 20'000 * (i + 1), q);
        zamanlayicilar(d, T0 + 20'000 * (i + 1), q);
        for (auto& pk : q.paketler)
            if (pk.veri[1] == srt::kOnay) {
                numaralar.push_back(srt::oku32(&pk.veri[4]));
                EXPECT_EQ(pk.veri.size(), 44u);
                EXPECT_EQ(srt::oku32(&pk.veri[16]), srt::sira_ekle(g.isn, uint32_t(i + 1)));
            }
    }
    EXPECT_EQ(numaralar, (std::vector<uint32_t>{0xFFFFFFFF, 1, 2}));
    // ACKACK of the second: RTT moves an eighth towards 10 ms.
    Parti q;
    paket_isle(d, srt::bos_denetim_paketi(srt::kOnayOnayi, 1, 0, biz), g.adres, T0 + 40'000 + 10'000, q);
    EXPECT_EQ(d.rtt, (7u * 100000 + 10000) / 8);
    paket_isle(d, srt::bos_denetim_paketi(srt::kOnayOnayi, 1, 0, biz), g.adres, T0 + 80'000, q);
    EXPECT_EQ(d.rtt, (7u * 100000 + 10000) / 8);  // gone from the history
}

TEST(SrtAlici, SessizlikteGonderenGider) {
    Dinleyici d = dinleyici();
    Gonderen g{adres(5000)};
    Parti p;
    baglan(d, g, p);
    Parti q;
    zamanlayicilar(d, T0 + 5'000'000, q);
    EXPECT_TRUE(d.baglanti);
    zamanlayicilar(d, T0 + 5'000'001, q);
    EXPECT_FALSE(d.baglanti);
    EXPECT_EQ(q.olaylar, std::vector<uint32_t>{olay(kGitti)});
}

TEST(SrtAlici, KayiptanOnceAlinanCerezBirYenilemeBoyuncaGecerli) {
    // A second caller's induction is answered while the first is connected; the first goes silent
    // and the seed is renewed before the second sends its conclusion with the old cookie.
    Dinleyici d = dinleyici();
    Gonderen ilk{adres(5000)};
    Parti p;
    baglan(d, ilk, p);
    ASSERT_TRUE(d.baglanti);
    Gonderen ikinci{adres(5001)};
    srt::ElSikisma istek;
    istek.surum = 4;
    istek.uzanti = 2;
    istek.ilk_sira = ikinci.isn;
    istek.soket_kimligi = ikinci.soket;
    Parti t;
    paket_isle(d, srt::el_sikisma_paketi(istek, 0, 0, {}), ikinci.adres, T0, t);
    ASSERT_EQ(t.paketler.size(), 1u);
    ikinci.cerez = srt::el_sikisma_coz(t.paketler[0].veri)->cerez;
    Parti q;
    zamanlayicilar(d, T0 + 5'000'001, q);
    ASSERT_FALSE(d.baglanti);
    Parti r;
    paket_isle(d, srt::el_sikisma_paketi(ikinci.sonuclanma(), 0, 0, {}), ikinci.adres, T0 + 5'000'002, r);
    EXPECT_EQ(r.olaylar, std::vector<uint32_t>{olay(kKabul)});
    ASSERT_TRUE(d.baglanti);
    EXPECT_EQ(d.baglanti->karsi_soket, ikinci.soket);

    // Two renewals later that cookie is no longer taken.
    Gonderen ucuncu{adres(5002)};
    ucuncu.cerez = cerez(d.cerez_tohumu, ucuncu.adres);
    ASSERT_TRUE(kimlikleri_yenile(d, T0 + 6'000'000));
    d.baglanti.reset();
    ASSERT_TRUE(kimlikleri_yenile(d, T0 + 6'000'001));
    Parti s;
    paket_isle(d, srt::el_sikisma_paketi(ucuncu.sonuclanma(), 0, 0, {}), ucuncu.adres, T0 + 6'000'002, s);
    EXPECT_TRUE(s.paketler.empty());
    EXPECT_FALSE(d.baglanti);
}

}  // namespace
