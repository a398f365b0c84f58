// The frame's own steps on a virtual clock: automation triggers from the match and the stream, the
// timeline and the flow plan applied in order, the transition clock, the score match following the
// event kind, the zoom, the media line's log texts and a line that died, and the session trace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "uygulama/src/durum/gecis.h"
#include "uygulama/src/durum/tetikler.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/kabuk/kare/hat_adimi.h"
#include "uygulama/src/kabuk/kare/kaydetme.h"
#include "uygulama/src/kabuk/kare/yakinlastirma.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"
#include "uygulama/src/uygulayici/skor_adimi.h"

namespace {

using namespace std::chrono_literals;
using akis::Eylem;
using akis::KuralTetigi;
using akis::Yon;
using Tetikler = std::vector<KuralTetigi>;

const akis::Ani T0 = akis::Ani{} + 1000s;

const KuralTetigi kYayin = KuralTetigi::tur_ile(KuralTetigi::Yayin);
const KuralTetigi kMac = KuralTetigi::tur_ile(KuralTetigi::Mac);
const KuralTetigi kGol = KuralTetigi::tur_ile(KuralTetigi::Gol);
const KuralTetigi kDevre = KuralTetigi::tur_ile(KuralTetigi::Devre);
const KuralTetigi kIkinci = KuralTetigi::tur_ile(KuralTetigi::Ikinci);
const KuralTetigi kBitti = KuralTetigi::tur_ile(KuralTetigi::Bitti);

kare::MacTetikDurumu mac(uint8_t donem, std::vector<std::string> goller = {}, std::optional<uint32_t> dk = {}) {
    return {std::move(goller), donem, dk};
}

// Two frames: the first sets the memory, the second gives the triggers.
Tetikler iki_kare(const kare::MacTetikDurumu& once, const kare::MacTetikDurumu& sonra) {
    kare::TetikHafizasi h;
    EXPECT_EQ(kare::tetikleri_bul(h, once, false), Tetikler{});
    return kare::tetikleri_bul(h, sonra, false);
}

TEST(KareTetikleri, DonemDegisimleri) {
    struct Durum {
        uint8_t once, sonra;
        Tetikler beklenen;
    };
    const Durum durumlar[] = {
        {0, 1, {kMac}},    {0, 2, {kDevre}}, {1, 2, {kDevre}}, {2, 3, {kIkinci}}, {1, 3, {}},
        {3, 6, {kBitti}},  {4, 6, {kBitti}}, {2, 1, {}},        {3, 3, {}},        {0, 3, {}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(iki_kare(mac(d.once), mac(d.sonra)), d.beklenen) << int(d.once) << " -> " << int(d.sonra);
    }
}

TEST(KareTetikleri, Goller) {
    // Two goals between two frames fire once; a delete plus an add fires; a delete alone does not.
    EXPECT_EQ(iki_kare(mac(1, {"a"}), mac(1, {"a", "b", "c"})), Tetikler{kGol});
    EXPECT_EQ(iki_kare(mac(1, {"a", "b"}), mac(1, {"a", "c"})), Tetikler{kGol});
    EXPECT_EQ(iki_kare(mac(1, {"a", "b"}), mac(1, {"a"})), Tetikler{});
    EXPECT_EQ(iki_kare(mac(1, {}), mac(1, {"x"})), Tetikler{kGol});
    // Period and goal of one frame come in that order.
    EXPECT_EQ(iki_kare(mac(0, {}), mac(1, {"x"})), (Tetikler{kMac, kGol}));
}

TEST(KareTetikleri, Dakika) {
    EXPECT_EQ(iki_kare(mac(1, {}, 44), mac(1, {}, 45)), Tetikler{KuralTetigi::dakika(45)});
    EXPECT_EQ(KuralTetigi::dakika(45).deger, 6u + (45ull << 32));
    // Stoppage time reads as the period's limit: 45+1' -> 45+2' is 45 -> 45.
    EXPECT_EQ(iki_kare(mac(1, {}, kare::etiketin_dakikasi("45+1'")), mac(1, {}, kare::etiketin_dakikasi("45+2'"))),
              Tetikler{});
    // The first frame with a minute after one without fires nothing.
    EXPECT_EQ(iki_kare(mac(1, {}, std::nullopt), mac(1, {}, 12)), Tetikler{});

    EXPECT_EQ(kare::etiketin_dakikasi("45+2'"), 45u);
    EXPECT_EQ(kare::etiketin_dakikasi("7'"), 7u);
    EXPECT_EQ(kare::etiketin_dakikasi("'"), std::nullopt);
    EXPECT_EQ(kare::etiketin_dakikasi(""), std::nullopt);
    EXPECT_EQ(kare::etiketin_dakikasi("4294967295'"), 4294967295u);
    EXPECT_EQ(kare::etiketin_dakikasi("4294967296'"), std::nullopt);
}

TEST(KareTetikleri, IlkKareVeMacKapaninca) {
    kare::TetikHafizasi h;
    // A match that is already in the second half when it opens fires nothing.
    EXPECT_EQ(kare::tetikleri_bul(h, mac(3, {"a"}, 50), false), Tetikler{});
    EXPECT_EQ(kare::tetikleri_bul(h, mac(6, {"a"}, 50), false), Tetikler{kBitti});
    // Closing clears the memory; reopening compares from the next frame on.
    EXPECT_EQ(kare::tetikleri_bul(h, std::nullopt, false), Tetikler{});
    EXPECT_EQ(h.onceki_donem, 0xFF);
    EXPECT_EQ(kare::tetikleri_bul(h, mac(1, {"a", "b"}, 10), false), Tetikler{});
    EXPECT_EQ(kare::tetikleri_bul(h, mac(1, {"a", "b", "c"}, 11), false), (Tetikler{kGol, KuralTetigi::dakika(11)}));
}

TEST(KareTetikleri, YayinBirKezCanliykenAtesler) {
    kare::TetikHafizasi h;
    EXPECT_EQ(kare::tetikleri_bul(h, std::nullopt, false), Tetikler{});  // connecting
    EXPECT_EQ(kare::tetikleri_bul(h, std::nullopt, true), Tetikler{kYayin});
    EXPECT_EQ(kare::tetikleri_bul(h, std::nullopt, true), Tetikler{});
    EXPECT_EQ(kare::tetikleri_bul(h, std::nullopt, false), Tetikler{});
    EXPECT_EQ(kare::tetikleri_bul(h, mac(0), true), Tetikler{kYayin});
}

TEST(KareTetikleri, KonsoldanAnlik) {
    mac::MacKonsolu k;
    EXPECT_EQ(kare::mac_tetik_durumu(k, T0), std::nullopt);
    mac::MacDurumu m;
    m.devre = mac::Devre::IkinciYari;
    auto olay = [](std::string kimlik, mac::OlayTuru tur, bool oneri = false) {
        mac::Olay o;
        o.kimlik = std::move(kimlik);
        o.tur = tur;
        o.oneri = oneri;
        return o;
    };
    m.olaylar = {olay("g1", mac::OlayTuru::gol()), olay("k1", mac::OlayTuru{mac::OlayCinsi::Kart, mac::KartTuru::Sari}),
                 olay("o1", mac::OlayTuru::gol(), true), olay("g2", mac::OlayTuru::kendi_kalesine())};
    k.durum = m;
    const auto t = kare::mac_tetik_durumu(k, T0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->gol_kimlikleri, (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(t->donem, 3);
    EXPECT_EQ(t->dakika, std::nullopt) << "no time reference, no minute";
}

// ---- Timeline, flow plan and applying ----

akis::OtomasyonKurali kural(KuralTetigi t, akis::EylemIcerigi e, uint32_t gecikme, uint32_t sure) {
    return {t, e, gecikme, sure, true};
}

const akis::EylemIcerigi kAltBant0 = akis::alt_bant_icerigi(0);
const akis::EylemIcerigi kLogo = akis::duz_icerik(akis::EylemTuru::Logo);
const akis::EylemIcerigi kDuyuru = akis::duz_icerik(akis::EylemTuru::Duyuru);

TEST(KareZamanCizelgesi, ZamanCizelgesiSonraAkis) {
    auto o = akis::otomasyonu_kur({kural(kGol, kAltBant0, 10, 0)}, true);
    o.akis.yukle({{kLogo, 10}, {kDuyuru, 0}});
    (void)o.akis.baslat(T0);
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_EQ(kare::sirasi_gelen_eylemler(o, T0 + 9900ms), std::vector<Eylem>{});
    // A 10 s step moves on at 10.0 s, after the timeline's actions of that frame.
    EXPECT_EQ(kare::sirasi_gelen_eylemler(o, T0 + 10s),
              (std::vector<Eylem>{{Yon::Ac, kAltBant0}, {Yon::Kapat, kLogo}, {Yon::Ac, kDuyuru}}));
    EXPECT_EQ(o.akis.simdiki, 1u);
    // An untimed step waits for the operator.
    EXPECT_EQ(kare::sirasi_gelen_eylemler(o, T0 + 1000s), std::vector<Eylem>{});
}

TEST(KareZamanCizelgesi, GecKalanKaredeAcilipKapanir) {
    auto o = akis::otomasyonu_kur({kural(kGol, kAltBant0, 1, 5)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_EQ(kare::sirasi_gelen_eylemler(o, T0 + 30s),
              (std::vector<Eylem>{{Yon::Ac, kAltBant0}, {Yon::Kapat, kAltBant0}}));
}

TEST(KareZamanCizelgesi, SureSifirKapanmaz) {
    auto o = akis::otomasyonu_kur({kural(kGol, kAltBant0, 0, 0)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    EXPECT_EQ(kare::sirasi_gelen_eylemler(o, T0), (std::vector<Eylem>{{Yon::Ac, kAltBant0}}));
    EXPECT_EQ(kare::sirasi_gelen_eylemler(o, T0 + 3600s), std::vector<Eylem>{});
    EXPECT_EQ(o.kuyruk.size(), 1u);
}

TEST(KareZamanCizelgesi, HicbirSeyDegistirmeyenAcmaGirdiyiBirakir) {
    auto o = akis::otomasyonu_kur({kural(kGol, kAltBant0, 0, 5)}, true);
    akis::kurallari_tetikle(o, kGol, T0);
    std::vector<Eylem> uygulanan;
    kare::eylemleri_uygula(o, kare::sirasi_gelen_eylemler(o, T0), [&](const Eylem& e) {
        uygulanan.push_back(e);
        return false;  // already on air by another hand
    });
    EXPECT_EQ(uygulanan, (std::vector<Eylem>{{Yon::Ac, kAltBant0}}));
    EXPECT_TRUE(o.kuyruk.empty());
    // So the engine does not take down what it did not put up.
    EXPECT_EQ(kare::sirasi_gelen_eylemler(o, T0 + 10s), std::vector<Eylem>{});
}

TEST(KareZamanCizelgesi, DurumdaAltBantAcilirKapanir) {
    UygulamaDurumu d;
    d.yayin_icerigi.alt_bant_ekle("Ayşe", "Yorumcu");
    d.otomasyon = akis::otomasyonu_kur({kural(kGol, kAltBant0, 2, 5)}, true);
    akis::kurallari_tetikle(d.otomasyon, kGol, T0);
    kare::zamanli_eylemleri_isle(d, T0 + 1s);
    EXPECT_EQ(d.yayin_icerigi.yayindaki_alt_bant, std::nullopt);
    kare::zamanli_eylemleri_isle(d, T0 + 2s);
    EXPECT_EQ(d.yayin_icerigi.yayindaki_alt_bant, 0u);
    kare::zamanli_eylemleri_isle(d, T0 + 7s);
    EXPECT_EQ(d.yayin_icerigi.yayindaki_alt_bant, std::nullopt);
}

TEST(KareZamanCizelgesi, CanliOlunceKuralAtesler) {
    UygulamaDurumu d;
    d.yayin_icerigi.alt_bant_ekle("Ayşe", "Yorumcu");
    d.otomasyon = akis::otomasyonu_kur({kural(kYayin, kAltBant0, 0, 0)}, true);
    d.yayin.asama = yayin::Baglaniyor{};
    kare::otomasyon_tetiklerini_isle(d, T0);
    EXPECT_TRUE(d.otomasyon.kuyruk.empty()) << "connecting is not live";
    d.yayin.asama = yayin::Yayinda{.baslangic = T0};
    kare::otomasyon_tetiklerini_isle(d, T0 + 1s);
    kare::zamanli_eylemleri_isle(d, T0 + 1s);
    EXPECT_EQ(d.yayin_icerigi.yayindaki_alt_bant, 0u);
    kare::otomasyon_tetiklerini_isle(d, T0 + 2s);
    EXPECT_EQ(d.otomasyon.kuyruk.size(), 1u) << "fires once while live";
}

// ---- Transition clock ----

TEST(KareGecis, SurelerVeAralik) {
    struct Durum {
        float sure;
        std::vector<double> dt;
        size_t bittigi_kare;  // 1-based; 0 = still running after the last
    };
    const double sonsuz = std::numeric_limits<double>::infinity();
    const Durum durumlar[] = {
        {0.0f, {0.016}, 1},
        {12.0f, {0.016}, 1},
        {-1.0f, {0.016}, 1},
        {std::nanf(""), {0.016}, 1},
        {1.0f, {0.5, 0.49}, 0},
        {1.0f, {0.5, 0.5}, 2},
        {1.0f, {5.0}, 1},
        {1.0f, {sonsuz}, 1},
        {10.0f, {9.9}, 0},
    };
    for (const auto& d : durumlar) {
        kare::Gecis g{1, 4, d.sure, 0.0f};
        std::optional<size_t> program = 1, onizleme = 4;
        size_t bitti = 0;
        for (size_t i = 0; i < d.dt.size() && !bitti; ++i) {
            kare::gecisi_ilerlet(g, d.dt[i], program, onizleme);
            if (!g.suruyor()) bitti = i + 1;
        }
        EXPECT_EQ(bitti, d.bittigi_kare) << d.sure;
        if (bitti) {
            EXPECT_EQ(program, 4u);
            EXPECT_EQ(onizleme, 1u);
        } else {
            EXPECT_EQ(program, 1u);
        }
    }
}

// ---- Score match ----

TEST(KareSkorMaci, EtkinlikTurunuIzler) {
    std::optional<mac::SkorMaci> m;
    uint16_t kopya = 7;
    kare::skor_macini_izle(0, m, kopya);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ayar->sira, 0);
    EXPECT_EQ(kopya, 0);
    m->sayi_ekle(0, 2);
    kopya = 1;
    kare::skor_macini_izle(0, m, kopya);
    EXPECT_EQ(m->sayilar[0], 2u) << "the same sport keeps its match";
    EXPECT_EQ(kopya, 1);
    kare::skor_macini_izle(1, m, kopya);
    EXPECT_EQ(m->ayar->sira, 1);
    EXPECT_EQ(m->sayilar[0], 0u);
    EXPECT_EQ(kopya, 0);
    kopya = 1;
    kare::skor_macini_izle(uint8_t(EtkinlikTuru::Macsiz), m, kopya);
    EXPECT_EQ(m->ayar->sira, 1) << "a kind without a score keeps the match untouched";
    EXPECT_EQ(kopya, 1);
}

TEST(KareSkorMaci, SayacSifirdaDurur) {
    auto m = mac::skor_maci_yeni(mac::spor_ayari(0));
    m.kalan = 400ms;
    m.calisma_baslangici = T0;
    m.saati_guncelle(T0 + 500ms);
    EXPECT_EQ(m.kalan, 0ns);
    EXPECT_FALSE(m.calisma_baslangici);
    EXPECT_EQ(m.kalan_sure(T0 + 10s), 0ns);
}

// ---- Zoom ----

TEST(KareYakinlastirma, OlcekVeEnKucukBoyut) {
    struct Durum {
        uint32_t olcek;
        float simdiki, pencere;
        std::optional<std::tuple<float, int, int>> beklenen;
    };
    const Durum durumlar[] = {
        {90, 1.0f, 1.0f, std::tuple{0.9f, 900, 700}},
        {150, 1.0f, 1.0f, std::tuple{1.5f, 1350, 1050}},
        {125, 1.0f, 1.0f, std::tuple{1.25f, 1125, 875}},
        {125, 1.0f, 2.0f, std::tuple{1.25f, 2250, 1750}},
        {100, 1.0f, 1.0f, std::nullopt},
        {100, 1.0005f, 1.0f, std::nullopt},
        {100, 1.5f, 1.0f, std::tuple{1.0f, 900, 700}},
    };
    for (const auto& d : durumlar) {
        const auto k = kare::yakinlastirma_karari(d.olcek, d.simdiki, d.pencere);
        ASSERT_EQ(k.has_value(), d.beklenen.has_value()) << d.olcek;
        if (!k) continue;
        EXPECT_FLOAT_EQ(k->zum, std::get<0>(*d.beklenen));
        EXPECT_EQ(k->en_az_genislik, std::get<1>(*d.beklenen)) << d.olcek;
        EXPECT_EQ(k->en_az_yukseklik, std::get<2>(*d.beklenen)) << d.olcek;
    }
}

// ---- Media line events ----

TEST(KareHatOlaylari, GunlukMetinleri) {
    using S = GunlukSeviyesi;
    using Satir = std::optional<kare::GunlukSatiri>;
    auto kayit = [](uint32_t tur, uint64_t yazilan, uint64_t atilan, uint32_t iso, std::string mesaj = {}) {
        hat::KayitOlayi o;
        o.tur = tur;
        o.yazilan = yazilan;
        o.atilan = atilan;
        o.sayi = iso;
        o.mesaj = std::move(mesaj);
        return kare::kayit_olayi_satiri(o);
    };
    EXPECT_EQ(kayit(hat::KayitOlayi::Basladi, 0, 0, 0), (Satir{{S::Bilgi, "kayıt başladı"}}));
    EXPECT_EQ(kayit(hat::KayitOlayi::Ilerleme, 10, 0, 0), Satir{});
    EXPECT_EQ(kayit(hat::KayitOlayi::Bitti, 250, 2, 0), (Satir{{S::Bilgi, "kayıt bitti: 250 kare, 2 atılan"}}));
    EXPECT_EQ(kayit(hat::KayitOlayi::Bitti, 250, 2, 3),
              (Satir{{S::Bilgi, "kayıt bitti: 250 kare, 2 atılan, 3 ISO dosyası"}}));
    EXPECT_EQ(kayit(hat::KayitOlayi::Basarisiz, 0, 0, 0, "disk dolu"), (Satir{{S::Hata, "kayıt hatası: disk dolu"}}));

    using Y = hat::YayinOlayi;
    using B = hat::BaglantiDurumu;
    auto yayin = [](auto v) { return kare::yayin_olayi_satiri(Y{v}); };
    EXPECT_EQ(yayin(Y::Basladi{}), (Satir{{S::Bilgi, "yayın başladı"}}));
    EXPECT_EQ(yayin(Y::Toplamlar{1, 2, 3}), Satir{});
    EXPECT_EQ(yayin(Y::HedefToplamlari{1, 2, 3, 4}), Satir{});
    EXPECT_EQ(yayin(Y::YenidenBaglaniyor{4}), (Satir{{S::Uyari, "bağlantı koptu, yeniden deneniyor (deneme 4)"}}));
    EXPECT_EQ(yayin(Y::HedefDurumu{B{B::Baglaniyor{}}, 2}), (Satir{{S::Bilgi, "hedef 2: bağlanıyor"}}));
    EXPECT_EQ(yayin(Y::HedefDurumu{B{B::Bagli{}}, 2}), (Satir{{S::Bilgi, "hedef 2: bağlandı"}}));
    EXPECT_EQ(yayin(Y::HedefDurumu{B{B::YenidenBaglaniyor{3}}, 1}),
              (Satir{{S::Uyari, "hedef 1: yeniden bağlanıyor (deneme 3)"}}));
    EXPECT_EQ(yayin(Y::HedefDurumu{B{B::YenidenBaglaniyor{2, "sunucu meşgul"}}, 1}),
              (Satir{{S::Uyari, "hedef 1: yeniden bağlanıyor (deneme 2) — sunucu meşgul"}}));
    EXPECT_EQ(yayin(Y::HedefDurumu{B{B::Dustu{"zaman aşımı"}}, 1}), (Satir{{S::Hata, "hedef 1: düştü — zaman aşımı"}}));
    EXPECT_EQ(yayin(Y::BitHiziDegisti{0, 2500000, 4000000}),
              (Satir{{S::Bilgi, "bit hızı uyarlandı: grup 0 2500000 b/s (tavan 4000000)"}}));
    EXPECT_EQ(yayin(Y::Bitti{900, 3, 123456}), (Satir{{S::Bilgi, "yayın bitti: 900 kare, 3 atılan, 123456 bayt"}}));
    EXPECT_EQ(yayin(Y::HataylaBitti{"{}"}), (Satir{{S::Hata, "yayın hatası: {}"}})) << "a message is not a pattern";
}

TEST(KareHatOlaylari, Mikrofon) {
    EXPECT_EQ(kare::mikrofon_degisikligi("USB Mik", "USB Mik"), std::nullopt);
    const auto d = kare::mikrofon_degisikligi("USB Mik", "Dahili");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ad, "Dahili");
    EXPECT_EQ(d->satir, (kare::GunlukSatiri{GunlukSeviyesi::Bilgi, "mikrofon değişti: Dahili"}));
    const auto k = kare::mikrofon_degisikligi("USB Mik", "");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ad, "Mikrofon bağlı değil");
    EXPECT_EQ(k->satir, (kare::GunlukSatiri{GunlukSeviyesi::Uyari, "mikrofon koptu, açılabilen başka mikrofon yok"}));
    EXPECT_EQ(kare::mikrofon_degisikligi("Mikrofon bağlı değil", ""), std::nullopt) << "lost twice logs once";
}

TEST(KareHatOlaylari, DurmusHatKayitVeYayiniBirKezBitirir) {
    UygulamaDurumu d;
    d.hat.emplace();  // a handle whose thread is not running
    d.kayit.asama = kayit::Kayitta{T0};
    d.kayit.dosya = "/tmp/a.mp4";
    d.yayin.asama = yayin::Yayinda{.baslangic = T0};
    kare::hat_olaylarini_isle(d, T0 + 1s);
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(d.kayit.asama));
    ASSERT_TRUE(d.kayit.son && std::holds_alternative<std::string>(*d.kayit.son));
    EXPECT_EQ(std::get<std::string>(*d.kayit.son),
              "kayıt hattı beklenmedik biçimde durdu; dosyanın yazılan kısmı diskte");
    EXPECT_TRUE(std::holds_alternative<yayin::Bosta>(d.yayin.asama));
    EXPECT_EQ(d.yayin.mesaj, "yayın hattı beklenmedik biçimde durdu");
    // Idle now: the next frame changes nothing.
    d.yayin.mesaj = "başka";
    kare::hat_olaylarini_isle(d, T0 + 2s);
    EXPECT_EQ(d.yayin.mesaj, "başka");
}

// ---- Session trace ----

TEST(KareOturumIzi, DurumdanToplanir) {
    UygulamaDurumu d;
    d.kaynaklar.resize(2);
    d.kaynaklar[0].anahtar = "video:medya-1.mp4";
    d.kaynaklar[1].anahtar = "video:medya-2.mp4";
    d.program_kaynagi = 0;
    d.onizleme_kaynagi = 5;  // outside the list: left out
    EXPECT_EQ(kare::oturum_izi(d), (OturumIzi{{}, "video:medya-1.mp4", std::nullopt, std::nullopt, false}));
    d.onizleme_kaynagi = 1;
    d.kayit.asama = kayit::Bekliyor{};
    d.kayit.dosya = "/v/k.mp4";
    d.yayin.asama = yayin::Baglaniyor{};
    EXPECT_EQ(kare::oturum_izi(d), (OturumIzi{{}, "video:medya-1.mp4", "video:medya-2.mp4", std::nullopt, true}))
        << "a recording waiting for its start is not written";
    d.kayit.asama = kayit::Kayitta{T0};
    EXPECT_EQ(kare::oturum_izi(d).kayit, "/v/k.mp4");
}

// A cut while recording: the trace is written on a slow disk (the writer looks at the media line
// and holds the frame as a disk would), and the line already has the new programme by then.
TEST(KareOturumIzi, KesimDiskiBeklemeden) {
    sinama::GeciciKlasor klasor;
    UygulamaDurumu d;
    auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
    auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
    auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
    d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));
    d.kaynaklar = {{"Kamera", "/dev/video0", {}, yakalama::KAYNAK_HARICI},
                   {"Telefon", "telefon:", {}, yakalama::KAYNAK_TELEFON}};
    for (size_t i : {0u, 1u}) {
        yakalama::AcikKaynak k;
        k.liste_indeksi = i;
        k.yuva = std::make_shared<yakalama::KareYuvasi>();
        d.acik_kaynaklar.push_back(std::move(k));
    }
    d.kayit.asama = kayit::Kayitta{T0};
    d.program_kaynagi = 0;
    const auto hattaki = [&] { return hat::hat_ayarlarini_oku(*d.hat->ayarlar()).program_yuvasi; };
    std::vector<std::string> izler;
    std::vector<std::shared_ptr<yakalama::KareYuvasi>> yazarken_hatta;
    d.oturum_dosyasi = OturumDosyasi([&](const std::filesystem::path&, std::string_view metin) {
        yazarken_hatta.push_back(hattaki());
        izler.emplace_back(metin);
        return true;
    });
    kare::hatti_tazele_ve_kaydet(d, klasor.yol(), T0);
    d.program_kaynagi = 1;
    kare::hatti_tazele_ve_kaydet(d, klasor.yol(), T0 + 33ms);
    ASSERT_EQ(izler.size(), 2u);
    EXPECT_NE(izler[1].find("program\ttelefon:\n"), std::string::npos) << izler[1];
    EXPECT_EQ(yazarken_hatta[0], d.acik_kaynaklar[0].yuva);
    EXPECT_EQ(yazarken_hatta[1], d.acik_kaynaklar[1].yuva) << "the cut waited for the trace";
    EXPECT_EQ(hattaki(), d.acik_kaynaklar[1].yuva);
}

}  // namespace
