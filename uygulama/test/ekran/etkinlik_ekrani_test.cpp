// The Etkinlik page's screens on real frames: the kind chooser's tiles and columns, the score
// console by sport and state, the score page keeping a name and a point of one frame, the end and
// new match confirmations, and a team editor's name and colour of one frame.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/mac/elle_ekrani.h"
#include "uygulama/src/mac/etkinlik_ekrani.h"
#include "uygulama/src/mac/skor_ekrani.h"

namespace {

using namespace std::chrono_literals;
using arayuz::Ui;

const mac::An T0 = mac::An(1000s);

std::vector<std::string> metinler(const sinama::EkranSinamasi& s, std::string_view tur) {
    std::vector<std::string> v;
    for (const auto* o : s.hepsi(tur)) v.push_back(o->metin);
    return v;
}

// One score match drawn by the console, the flags and the last record kept.
struct Konsol {
    mac::SkorMaci mac;
    uint16_t bayraklar = 0;
    mac::SkorKonsoluIstegi istek;
    sinama::EkranSinamasi s;

    explicit Konsol(uint8_t spor) : mac(mac::skor_maci_yeni(mac::spor_ayari(spor))) {
        s.ekran([this](Ui& ui, ArayuzIstekleri&) {
            istek = {};
            mac::skor_konsolu_ciz(ui, mac, bayraklar, T0, istek);
        });
        s.ciz();
        s.ciz();
    }
    const arayuz::TanikOgesi* dugme(std::string_view metin, size_t n = 0) const {
        const auto hepsi = s.hepsi("dugme");
        for (const auto* o : hepsi)
            if (o->metin == metin && n-- == 0) return o;
        return nullptr;
    }
};

}  // namespace

TEST(EtkinlikTuruSecimi, KarolarSiraSeciliVeSutunlar) {
    EXPECT_EQ(mac::etkinlik_sutunlari(903), 1u);
    EXPECT_EQ(mac::etkinlik_sutunlari(904), 2u);
    EXPECT_EQ(mac::etkinlik_sutunlari(0), 1u);

    for (const float genislik : {900.0f, 1200.0f}) {
        mac::KonsolIstekleri istek;
        bool degisiyor = true;
        sinama::EkranSinamasi s({}, {.pencere = {genislik, 1400}});
        s.ekran([&](Ui& ui, ArayuzIstekleri&) { mac::etkinlik_turu_secimi(ui, EtkinlikTuru::Tenis, istek, &degisiyor); });
        s.ciz();
        s.ciz();
        // Six buttons named by their kind, in tile order; the current kind has the badge instead.
        EXPECT_EQ(metinler(s, "dugme"),
                  (std::vector<std::string>{"Vazgeç", "Seç: Maçsız yayın", "Seç: Futbol maçı", "Seç: Basketbol maçı",
                                            "Seç: Voleybol maçı", "Seç: Masa tenisi maçı", "Seç: Puan tablosu"}));
        ASSERT_TRUE(s.bul("SEÇİLİ"));
        EXPECT_TRUE(s.bul("Yeni tür seçilene kadar yayındaki etkinlik ve skorbord değişmez."));
        const auto* ilk = s.bul("Maçsız yayın");
        const auto* ikinci = s.bul("Futbol maçı");
        ASSERT_TRUE(ilk && ikinci);
        if (genislik < 904)
            EXPECT_GT(ikinci->dikdortgen.y, ilk->dikdortgen.y + 20) << "tek sütun";
        else
            EXPECT_NEAR(ikinci->dikdortgen.y, ilk->dikdortgen.y, 1) << "iki sütun";

        ASSERT_TRUE(s.tikla("Seç: Futbol maçı"));
        EXPECT_EQ(istek.etkinlik_turu_sec, EtkinlikTuru::Futbol);
        EXPECT_FALSE(degisiyor);
    }

    // As the whole page of a show without a match: no "Vazgeç", no note.
    mac::KonsolIstekleri istek;
    sinama::EkranSinamasi s;
    s.ekran([&](Ui& ui, ArayuzIstekleri&) { mac::etkinlik_turu_secimi(ui, EtkinlikTuru::Macsiz, istek, nullptr); });
    s.ciz();
    s.ciz();
    EXPECT_FALSE(s.bul("Vazgeç"));
    EXPECT_FALSE(s.bul("Yeni tür seçilene kadar yayındaki etkinlik ve skorbord değişmez."));
}

TEST(SkorKonsolu, BasketbolDugmeleriSaatVeDonem) {
    Konsol k(0);
    for (const char* d : {"+1", "+2", "+3"}) {
        ASSERT_TRUE(k.dugme(d, 1)) << d;
        EXPECT_TRUE(k.dugme(d, 1)->etkin);
    }
    EXPECT_TRUE(k.s.bul("10:00"));
    EXPECT_TRUE(k.dugme("Saati başlat"));
    EXPECT_TRUE(k.dugme("Sonraki ÇEYREK"));
    k.s.tikla(*k.dugme("+3", 1));
    EXPECT_EQ(k.istek.puan_tarafi, 1);
    EXPECT_EQ(k.istek.puan_degeri, 3u);
    k.mac.donem = 4;
    k.s.ciz();
    EXPECT_TRUE(k.dugme("Uzatma başlat"));
    EXPECT_FALSE(k.dugme("Sonraki ÇEYREK"));

    // Volleyball: one "Sayı" per side, sets from the start, no clock and no period button.
    Konsol v(1);
    EXPECT_EQ(k.s.hepsi("dugme").size() > v.s.hepsi("dugme").size(), true);
    EXPECT_TRUE(v.dugme("Sayı", 1));
    EXPECT_TRUE(v.s.bul("Setler 0-0"));
    EXPECT_FALSE(v.dugme("Saati başlat"));
}

// Quick presses carried out as the request applier does: a point button pressed twice in a double
// click's time gives two points, three presses three; the clock button, whose press puts
// "Saati durdur" in its place, is not stopped by the second click.
TEST(SkorKonsolu, HizliBasislarKendiDugmesinde) {
    Konsol k(0);
    k.s.ekran([&](Ui& ui, ArayuzIstekleri&) {
        k.istek = {};
        mac::skor_konsolu_ciz(ui, k.mac, k.bayraklar, T0, k.istek);
        if (k.istek.puan_tarafi < 2) k.mac.sayi_ekle(k.istek.puan_tarafi, k.istek.puan_degeri);
        if (k.istek.skor_saati == 1) k.mac.saati_baslat(T0);
        if (k.istek.skor_saati == 0) k.mac.saati_durdur(T0);
    });
    k.s.ciz();
    k.s.cift_tikla(*k.dugme("+1", 0));
    EXPECT_EQ(k.mac.sayilar, (mac::Cift{2, 0}));
    const auto arti = k.dugme("+1", 0)->dikdortgen.orta();
    k.s.ciz(1.0);
    k.s.cift_tikla(*k.dugme("+1", 0));
    k.s.bas(arti);
    k.s.birak();
    EXPECT_EQ(k.mac.sayilar, (mac::Cift{5, 0}));
    k.s.ciz(1.0);

    k.s.cift_tikla(*k.dugme("Saati başlat"));
    k.s.ciz(1.0);
    EXPECT_TRUE(k.mac.calisma_baslangici) << "the second click stopped the clock it started";
    EXPECT_TRUE(k.dugme("Saati durdur"));
}

TEST(SkorKonsolu, BitenMacYesilVeSayilarKapali) {
    Konsol k(2);
    for (int i = 0; i < 48; ++i) k.mac.sayi_ekle(0, 1);  // two sets of six love games
    ASSERT_EQ(k.mac.kazanan, 0);
    k.s.ciz();
    const auto* son = k.s.bul("MAÇ SONU");
    ASSERT_TRUE(son);
    EXPECT_FALSE(k.dugme("Sayı", 0)->etkin);
    EXPECT_FALSE(k.dugme("Sayı", 1)->etkin);
    EXPECT_TRUE(k.dugme("Geri al")->etkin);
    EXPECT_TRUE(k.s.bul("Biten setler: 6-0 · 6-0"));
    k.s.tikla(*k.dugme("Geri al"));
    EXPECT_TRUE(k.istek.skoru_geri_al);
    k.mac.geri_al();
    k.s.ciz();
    EXPECT_TRUE(k.dugme("Sayı", 0)->etkin);
}

TEST(SkorKonsolu, YeniMacOnayiVeSkorbord) {
    Konsol k(4);
    EXPECT_FALSE(k.s.bul("Skor tablosu yayında görünmüyor: göstermek için Skorbord'a bas."));
    ASSERT_TRUE(k.s.tikla("Yeni maç"));
    EXPECT_FALSE(k.istek.yeni_skor_maci);
    k.s.ciz();
    EXPECT_TRUE(k.s.bul("Yeni maç: skor, setler ve saat sıfırlanır; adlar kalır."));
    ASSERT_TRUE(k.s.tikla("Vazgeç"));
    EXPECT_EQ(k.istek, mac::SkorKonsoluIstegi{});
    k.s.ciz();
    ASSERT_TRUE(k.s.tikla("Yeni maç"));
    k.s.ciz();
    ASSERT_TRUE(k.s.tikla("Evet, sıfırla"));
    EXPECT_TRUE(k.istek.yeni_skor_maci);
    EXPECT_FALSE(k.bayraklar & mac::SIFIRLAMA_ONAYI);

    k.mac.skorbord_goster(false);
    k.s.ciz();
    EXPECT_TRUE(k.s.bul("Skor tablosu yayında görünmüyor: göstermek için Skorbord'a bas."));
}

TEST(SkorSayfasi, AdVeSayiAyniKaredeIkisiDeKalir) {
    mac::SkorMaci m = mac::skor_maci_yeni(mac::spor_ayari(0));
    mac::SkorKonsoluDurumu durum;
    durum.ad_tamponu[0] = m.ev_adi;
    uint16_t bayraklar = mac::ADLAR_KOPYALANDI;
    mac::KonsolIstekleri istek;
    mac::SkorKonsoluIstegi skor;
    float pencere = 1000;
    sinama::EkranSinamasi s({}, {.pencere = {1000, 1600}});
    s.ekran([&](Ui& ui, ArayuzIstekleri&) {
        mac::skor_etkinlik_sayfasi_ciz(ui, pencere, EtkinlikTuru::Basketbol, m, durum, bayraklar, T0, istek, skor);
    });
    s.ciz();
    s.ciz();
    EXPECT_TRUE(s.bul("TAKIMLAR"));
    EXPECT_TRUE(s.bul("Pencere dar: konsol burada. Pencereyi genişletince Canlı'nın sağ paneline geçer."));
    EXPECT_FALSE(s.bul("Skor konsolu Canlı bölümünde"));

    // The merge itself: a name of the page and a point of the console in one frame.
    mac::SkorKonsoluIstegi sayfa{.adi_degisen_taraf = 1, .yeni_taraf_adi = "Boğa"};
    mac::skor_istegini_birlestir(sayfa, {.puan_tarafi = 0, .puan_degeri = 2});
    EXPECT_EQ(sayfa.yeni_taraf_adi, "Boğa");
    EXPECT_EQ(sayfa.adi_degisen_taraf, 1);
    EXPECT_EQ(sayfa.puan_tarafi, 0);
    EXPECT_EQ(sayfa.puan_degeri, 2u);

    // Typing into the home name field sends the whole field.
    const auto* alan = s.hepsi("alan").at(0);
    s.tikla(*alan);
    s.tus(arayuz::Tus::End);
    skor = {};
    s.yaz("X");
    EXPECT_EQ(skor.adi_degisen_taraf, 0);
    EXPECT_EQ(skor.yeni_taraf_adi, m.ev_adi + "X");

    pencere = 1180;
    s.ciz();
    EXPECT_TRUE(s.bul("Skor konsolu Canlı bölümünde"));
    EXPECT_FALSE(s.bul("SKOR KONSOLU"));
    ASSERT_TRUE(s.tikla("Etkinliği değiştir"));
    s.ciz();
    EXPECT_TRUE(s.bul("ETKİNLİK TÜRÜ"));
    EXPECT_FALSE(s.bul("TAKIMLAR"));
}

// The two side-name cells by the page width: one under the other (each at most 760 wide) or side by
// side (each at most 620, 24 apart), centred on the page either way.
TEST(SkorSayfasi, AdHucreleriOrtada) {
    mac::SkorMaci m = mac::skor_maci_yeni(mac::spor_ayari(0));
    mac::SkorKonsoluDurumu durum;
    uint16_t bayraklar = mac::ADLAR_KOPYALANDI;
    mac::KonsolIstekleri istek;
    mac::SkorKonsoluIstegi skor;
    struct Durum {
        float sayfa;
        bool yan_yana;
        float hucre;
    };
    // The grey card takes 12 on each side: the cells share the page width less 24.
    for (const Durum d : {Durum{700, false, 676}, Durum{880, false, 760}, Durum{927, false, 760},
                          Durum{1000, true, 476}, Durum{1400, true, 620}}) {
        SCOPED_TRACE(d.sayfa);
        sinama::EkranSinamasi s({}, {.pencere = {d.sayfa, 1600}});
        s.ekran([&](Ui& ui, ArayuzIstekleri&) {
            mac::skor_etkinlik_sayfasi_ciz(ui, 1400, EtkinlikTuru::Basketbol, m, durum, bayraklar, T0, istek, skor);
        });
        ASSERT_TRUE(s.hazir());
        s.ciz();
        s.ciz();
        const auto alanlar = s.hepsi("alan");
        ASSERT_EQ(alanlar.size(), 2u);
        const arayuz::Dikdortgen ev = alanlar[0]->dikdortgen, dep = alanlar[1]->dikdortgen;
        EXPECT_NEAR(ev.w, d.hucre, 0.5);
        EXPECT_NEAR(dep.w, d.hucre, 0.5);
        if (d.yan_yana) {
            EXPECT_FLOAT_EQ(dep.y, ev.y);
            EXPECT_NEAR(dep.x - ev.sag(), 24, 0.5);
            EXPECT_NEAR((ev.x + dep.sag()) / 2, d.sayfa / 2, 0.5);
        } else {
            EXPECT_GT(dep.y, ev.alt());
            EXPECT_NEAR(ev.x + ev.w / 2, d.sayfa / 2, 0.5);
            EXPECT_NEAR(dep.x + dep.w / 2, d.sayfa / 2, 0.5);
        }
    }
}

TEST(YeniMacBitir, IkinciBasisVePaylasilanOnay) {
    mac::MacDurumu m;
    mac::ElleKurulumTaslagi taslak;
    mac::KonsolIstekleri istek;
    // Two places draw the buttons from one page record, as the live panel and the set-up page do.
    sinama::EkranSinamasi s;
    s.ekran([&](Ui& ui, ArayuzIstekleri&) {
        istek = {};
        ui.kimlik("bir", [&](Ui& u) { mac::yeni_mac_bitir_onayi(u, m, taslak, istek); });
        ui.kimlik("iki", [&](Ui& u) { mac::yeni_mac_bitir_onayi(u, m, taslak, istek); });
    });
    s.ciz();
    s.ciz();
    EXPECT_FALSE(s.bul("Maçı bitir"));  // before kick-off only "Yeni maç"
    m.saat.devre = mac::Devre::IlkYari;
    s.ciz();
    ASSERT_TRUE(s.tikla("Maçı bitir"));
    EXPECT_TRUE(istek.yerel_komut.empty());
    s.ciz();
    EXPECT_TRUE(s.bul("Maç bitirilsin mi? Saat durur, yeniden başlatılamaz.", 1));
    ASSERT_TRUE(s.tikla("Vazgeç", 1));
    EXPECT_TRUE(istek.yerel_komut.empty());
    s.ciz();
    ASSERT_TRUE(s.tikla("Maçı bitir", 1));
    s.ciz();
    ASSERT_TRUE(s.tikla("Evet, bitir"));
    ASSERT_EQ(istek.yerel_komut.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<mac::komut::MaciBitir>(istek.yerel_komut[0]));
    EXPECT_EQ(taslak.onay_durumu, 2);
    s.ciz();
    ASSERT_TRUE(s.tikla("Yeni maç"));
    s.ciz();
    ASSERT_TRUE(s.tikla("Evet, sıfırla"));
    ASSERT_EQ(istek.yerel_komut.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<mac::komut::YeniMac>(istek.yerel_komut[0]));
}

TEST(TakimDuzenleyici, AdVeRenkAyniKaredeSirayla) {
    mac::Takim takim{.ad = "Ev Sahibi", .kisa_ad = "EVS"};
    mac::ElleKurulumTaslagi taslak;
    mac::KonsolIstekleri istek;
    sinama::EkranSinamasi s;
    std::vector<mac::KonsolIstekleri> kareler;
    s.ekran([&](Ui& ui, ArayuzIstekleri&) {
        istek = {};
        mac::takim_duzenleyici(ui, 0, takim, taslak, istek);
        if (!istek.yerel_komut.empty()) kareler.push_back(istek);
    });
    s.ciz();
    s.ciz();
    EXPECT_TRUE(s.bul("Arma: görseli pencereye bırak ve takımı seç"));
    EXPECT_FALSE(s.bul("Rengi kaldır"));
    // Focus the name field, then type and click a swatch in the same frame.
    s.tikla(*s.hepsi("alan").at(0));
    const auto* mavi = s.bul("#2563EB");
    ASSERT_TRUE(mavi);
    s.ustune_gel(mavi->dikdortgen.orta());
    kareler.clear();
    s.baglam().karakter(U'K');
    s.baglam().fare_dugmesi(0, true);
    s.ciz();
    s.birak();
    std::vector<mac::YerelMacKomutu> komutlar;
    for (auto& k : kareler) komutlar.insert(komutlar.end(), k.yerel_komut.begin(), k.yerel_komut.end());
    ASSERT_EQ(komutlar.size(), 2u);
    EXPECT_EQ(std::get<mac::komut::TakimAdi>(komutlar[0]).metin, "K");
    const auto& renk = std::get<mac::komut::Renk>(komutlar[1]);
    EXPECT_EQ(renk.paket, mac::MacRengi::rgb(0x25, 0x63, 0xEB).paketle());

    // Fifteen characters typed into the short name keep fourteen.
    takim.renk = mac::MacRengi::rgb(0x25, 0x63, 0xEB);
    s.ciz();
    EXPECT_TRUE(s.bul("Rengi kaldır"));
    s.tikla(*s.hepsi("alan").at(1));
    s.yaz("ABCDEFGHIJKLMNO");
    EXPECT_EQ(taslak.kisa_ad[0], "ABCDEFGHIJKLMN");
}
