// The match wizard and the hand-entered set-up on real frames, with a local match store standing in
// for the request applier: the closed view's order, the steps and their name check, the look step's
// scoreboard choice reaching "Maçı hazırla", the readiness notes, and the roster editor's second
// "Sil", paste preview, paste limit and kept recognition.
#include <gtest/gtest.h>

#include "kimlik/mac/yerel.h"
#include "sinama/ekran.h"
#include "uygulama/src/arayuz/mac_sihirbazi.h"
#include "uygulama/src/mac/elle_ekrani.h"
#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"

namespace {

using namespace std::chrono_literals;
using arayuz::Ui;

const mac::An T0 = mac::An(1000s);

// The Etkinlik page of a football show; each frame's set-up commands are applied to the store and the
// console reloaded, as the applier does.
struct Sayfa {
    mac::yerel::YerelMacDeposu depo;
    mac::MacKonsolAlani alan;
    mac::ElleKurulumTaslagi taslak;
    MarkaAyarlari marka;
    mac::KonsolIstekleri istek;
    std::vector<mac::YerelMacKomutu> komutlar;
    float pencere = 1400;
    sinama::EkranSinamasi s{{}, {.pencere = {1400, 2400}}};

    Sayfa() {
        mac::yerel::YerelMacAyari a;
        a.ev.ad = "Ev Sahibi";
        a.deplasman.ad = "Deplasman";
        depo = mac::yerel::maci_kur(a, T0);
        yukle();
        s.ekran([this](Ui& ui, ArayuzIstekleri&) {
            istek = {};
            const mac::SihirbazGirdisi g{alan, EtkinlikTuru::Futbol, marka, pencere, T0, {}};
            mac::mac_sihirbazi_ciz(ui, g, taslak, istek);
            for (auto& k : istek.yerel_komut) {
                komutlar.push_back(k);
                mac::yerel_mac_komutu_uygula(depo, k, T0);
            }
            if (!istek.yerel_komut.empty()) yukle();
        });
        s.ciz();
        s.ciz();
    }
    void yukle() { mac::elle_maci_konsola_yukle(alan, mac::yerel::mac_kimligi(), depo.mac, depo.taban, T0); }
    const arayuz::TanikOgesi* dugme(std::string_view metin) const {
        for (const auto* o : s.hepsi("dugme"))
            if (o->metin == metin) return o;
        return nullptr;
    }
    // Types into the n-th field after a click (Escape would put its old text back, so it keeps focus).
    void alana_yaz(size_t n, std::string_view metin, bool temizle = false) {
        s.tikla(*s.hepsi("alan").at(n));
        if (temizle) {
            s.tus(arayuz::Tus::End);
            for (int i = 0; i < 60; ++i) s.tus(arayuz::Tus::Backspace);
        }
        s.yaz(metin);
    }
};

}  // namespace

TEST(MacSihirbazi, KapaliGorunumAdimlarVeHazirla) {
    Sayfa p;
    // Closed at start: the step-by-step card, the set-up heading, the event card and two full cards.
    EXPECT_TRUE(p.s.bul("Kurulumu gizle"));
    const char* sira[] = {"ETKİNLİK", "Adım adım kur", "MAÇ KURULUMU", "Etkinlik adı (isteğe bağlı)",
                          "EV SAHİBİ", "DEPLASMAN", "Maç konsolu Canlı bölümünde"};
    float y = -1;
    for (const char* m : sira) {
        const auto* o = p.s.bul(m);
        ASSERT_TRUE(o) << m;
        EXPECT_GE(o->dikdortgen.y, y) << m;
        y = o->dikdortgen.y;
    }
    EXPECT_EQ(p.taslak.takim_adi[0], "Ev Sahibi");
    EXPECT_TRUE(p.s.bul("Kadro · ilk on bir: 0 · yedek: 0", 1));

    ASSERT_TRUE(p.s.tikla("Adım adım kur"));
    p.s.ciz();
    ASSERT_TRUE(p.s.bul("YENİ MAÇ · ADIM 1/5"));
    EXPECT_FALSE(p.s.bul("Maç konsolu Canlı bölümünde"));
    for (const char* sekme : {"1. Maç", "2. Takımlar", "3. Kadro", "4. Görünüm", "5. Özet"}) {
        ASSERT_TRUE(p.s.bul(sekme)) << sekme;
        EXPECT_TRUE(p.s.bul(sekme)->etkin) << sekme;
        EXPECT_EQ(p.s.bul(sekme)->yazi_boyu, std::optional<float>(11.5f)) << sekme;
    }

    // Step 2: a home name equal to the away one but for case and blanks blocks the later tabs.
    ASSERT_TRUE(p.s.tikla("İleri"));
    p.s.ciz();
    ASSERT_TRUE(p.s.bul("YENİ MAÇ · ADIM 2/5"));
    p.alana_yaz(0, " deplasman ", true);
    p.s.ciz();
    EXPECT_TRUE(p.s.bul("İki takımın adı aynı olamaz."));
    EXPECT_FALSE(p.dugme("İleri")->etkin);
    EXPECT_FALSE(p.s.bul("3. Kadro")->etkin);
    EXPECT_FALSE(p.s.bul("4. Görünüm")->etkin);
    EXPECT_FALSE(p.s.bul("5. Özet")->etkin);
    EXPECT_TRUE(p.s.bul("1. Maç")->etkin);
    p.alana_yaz(0, "", true);
    p.s.ciz();
    EXPECT_TRUE(p.s.bul("İki takımın da adı olmalı."));
    p.s.tikla("5. Özet");
    p.s.ciz();
    EXPECT_TRUE(p.s.bul("YENİ MAÇ · ADIM 2/5"));
    p.alana_yaz(0, "Kartal");
    p.s.ciz();
    EXPECT_EQ(p.depo.mac.ev.ad, "Kartal");
    EXPECT_FALSE(p.s.bul("İki takımın da adı olmalı."));

    // Step 3: "Sonra gireceğim" until a player is in either roster.
    ASSERT_TRUE(p.s.tikla("İleri"));
    p.s.ciz();
    ASSERT_TRUE(p.dugme("Sonra gireceğim"));
    mac::yerel::oyuncu_ekle(p.depo, 1, "Ali", 9, mac::Mevki::Forvet, 0);
    p.yukle();
    p.s.ciz();
    EXPECT_FALSE(p.dugme("Sonra gireceğim"));
    ASSERT_TRUE(p.dugme("İleri"));
    EXPECT_TRUE(p.s.bul("9 · Ali · Forvet"));

    // Step 4: the scoreboard box unchecked; a theme pick is a look change at once.
    ASSERT_TRUE(p.s.tikla("İleri"));
    p.s.ciz();
    ASSERT_TRUE(p.s.bul("YENİ MAÇ · ADIM 4/5"));
    ASSERT_TRUE(p.s.tikla("Skorbord yayında başlasın"));
    p.s.ciz();
    EXPECT_EQ(p.taslak.sihirbaz_durumu, 0);
    const auto temalar = p.s.hepsi("tema");
    ASSERT_EQ(temalar.size(), 9u);
    p.s.tikla(*temalar[1]);
    ASSERT_TRUE(p.istek.gorunum_degisikligi);
    EXPECT_EQ(p.istek.gorunum_degisikligi->etiket, grafik::GorunumIstegi::Tema);
    EXPECT_EQ(p.istek.gorunum_degisikligi->veri[0], 1);

    // Step 5: the summary and the notes, then "Maçı hazırla".
    ASSERT_TRUE(p.s.tikla("İleri"));
    p.s.ciz();
    EXPECT_TRUE(p.s.bul("Kartal – Deplasman"));
    EXPECT_TRUE(p.s.bul("Skorbord kapalı başlar."));
    EXPECT_TRUE(p.s.bul("Kadro: 0 ve 1 oyuncu"));
    ASSERT_TRUE(p.s.tikla("Maçı hazırla"));
    EXPECT_EQ(p.istek.skorbord_gorunur, false);
    EXPECT_TRUE(p.istek.canliya_gec);
    p.s.ciz();
    EXPECT_EQ(p.taslak.sihirbaz_durumu, 2);
    EXPECT_TRUE(p.s.bul("Kurulumu göster"));
    EXPECT_FALSE(p.s.bul("EV SAHİBİ"));

    // A started match closes it for good: no step-by-step card.
    p.depo.mac.devre = mac::Devre::IlkYari;
    p.yukle();
    p.s.ciz();
    EXPECT_FALSE(p.s.bul("Adım adım kur"));
}

// Nothing set beyond the default names: the summary shows all five readiness notes, and
// "Maçı hazırla" is still offered.
TEST(MacSihirbazi, OzetBesNotuGosterir) {
    Sayfa p;
    ASSERT_TRUE(p.s.tikla("Adım adım kur"));
    p.s.ciz();
    ASSERT_TRUE(p.s.tikla("5. Özet"));
    p.s.ciz();
    ASSERT_TRUE(p.s.bul("YENİ MAÇ · ADIM 5/5"));
    EXPECT_TRUE(p.s.bul("YAYINDAN ÖNCE BİLMEN GEREKENLER"));
    std::vector<std::string> notlar;
    for (const auto* o : p.s.hepsi("etiket"))
        if (o->metin.starts_with("• ")) notlar.push_back(o->metin);
    ASSERT_EQ(notlar.size(), 5u);
    EXPECT_EQ(notlar[0], "• Takım adları hâlâ \"Ev Sahibi\" ve \"Deplasman\": skorbordda böyle görünür.");
    EXPECT_EQ(notlar[4], "• Deplasman için renk seçilmedi: temanın rengi kullanılır.");
    EXPECT_TRUE(p.dugme("Maçı hazırla") && p.dugme("Maçı hazırla")->etkin);
}

TEST(MacSihirbazi, HazirlikNotlari) {
    mac::MacDurumu m;
    mac::ElleKurulumTaslagi taslak;
    taslak.takim_adi[0] = "Ev Sahibi ";
    taslak.takim_adi[1] = "Deplasman";
    auto n = mac::hazirlik_notlari(m, taslak);
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(n[0], "Takım adları hâlâ \"Ev Sahibi\" ve \"Deplasman\": skorbordda böyle görünür.");
    EXPECT_EQ(n[1], "Ev sahibi kadrosu boş: gol ve kartı oyuncu seçmeden girersin, kadro sahnesi boş kalır.");
    EXPECT_EQ(n[4], "Deplasman için renk seçilmedi: temanın rengi kullanılır.");
    m.ev.renk = m.deplasman.renk = mac::MacRengi::rgb(200, 0, 0);
    n = mac::hazirlik_notlari(m, taslak);
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[3], "İki takımın rengi aynı: skorbordda ayırt edilmez.");

    EXPECT_FALSE(mac::takim_adlari_denetimi(0, "", ""));
    EXPECT_EQ(mac::takim_adlari_denetimi(1, "KARTAL Spor", " kartal spor "), "İki takımın adı aynı olamaz.");
    EXPECT_EQ(mac::takim_adlari_denetimi(1, "  ", "A"), "İki takımın da adı olmalı.");
}

TEST(KadroDuzenleyici, SilTekBasistaYapistirmaVeSinir) {
    mac::yerel::YerelMacDeposu depo = mac::yerel::maci_kur({}, T0);
    for (int i = 1; i <= 29; ++i) mac::yerel::oyuncu_ekle(depo, 0, "Oyuncu " + std::to_string(i), uint32_t(i), mac::Mevki::Yok, 0);
    mac::ElleKurulumTaslagi taslak;
    mac::KonsolIstekleri istek;
    sinama::EkranSinamasi s({}, {.pencere = {900, 2400}});
    s.ekran([&](Ui& ui, ArayuzIstekleri&) {
        istek = {};
        mac::kadro_duzenleyici(ui, 0, depo.mac.ev.kadro, taslak, istek);
    });
    s.ciz();
    s.ciz();

    // One "Sil" removes the player of its row at once, with no question on the page.
    for (const size_t sira : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(sira);
        ASSERT_TRUE(s.tikla("Sil", sira));
        ASSERT_EQ(istek.yerel_komut.size(), 1u);
        const auto& cikar = std::get<mac::komut::OyuncuCikar>(istek.yerel_komut[0]);
        EXPECT_EQ(cikar.taraf, 0);
        EXPECT_EQ(cikar.kimlik, depo.mac.ev.kadro[sira].kimlik);
        s.ciz();
        EXPECT_FALSE(s.bul("Emin misin? Sil"));
    }

    // 29 players and three pasted lines: one fits, two are "kadro dolu".
    ASSERT_TRUE(s.tikla("Listeden ekle…"));
    s.ciz();
    taslak.yapistirilan[0] = "7 Can Defans\n8 Efe\n10 Mert";
    s.ciz();
    EXPECT_TRUE(s.bul("1 oyuncuyu ekle"));
    EXPECT_TRUE(s.bul("Anlaşılmayan: 2. satır: kadro dolu · 3. satır: kadro dolu"));
    const uint64_t sayi = taslak.kadro_onizlemesi[0].cozum_sayisi;
    s.ciz();
    s.ciz();
    EXPECT_EQ(taslak.kadro_onizlemesi[0].cozum_sayisi, sayi) << "unchanged text is not recognised again";

    // A paste of 1 MiB (its characters arriving in one frame) is refused whole; the text stays.
    const std::string once = taslak.yapistirilan[0];
    s.tikla(*s.hepsi("alan").at(0));
    s.tus(arayuz::Tus::End);
    for (size_t i = 0; i < (size_t(1) << 20); ++i) s.baglam().karakter(U'a');
    s.ciz();
    EXPECT_EQ(taslak.yapistirilan[0], once);
    EXPECT_TRUE(taslak.yapistirma_cok_uzun[0]);
    s.ciz();
    EXPECT_TRUE(s.bul("Liste çok uzun: en çok 64 KB yapıştırılabilir."));

    // Thirty players: the rows and the limit note only.
    mac::yerel::oyuncu_ekle(depo, 0, "Son", std::nullopt, mac::Mevki::Yok, 1);
    s.ciz();
    EXPECT_TRUE(s.bul("Kadro dolu (en çok 30 oyuncu)."));
    EXPECT_FALSE(s.bul("Oyuncu ekle"));
    EXPECT_TRUE(s.bul("İlk 11'e al"));
}

TEST(GorunumSecicileri, AyniSecimYazmazTutuluKoseKapali) {
    MarkaAyarlari marka;
    marka.logo = "logo.png";
    marka.logo_kosesi = 2;
    marka.skorbord_kosesi = 4;
    grafik::GorunumIstegi istek;
    sinama::EkranSinamasi s;
    s.ekran([&](Ui& ui, ArayuzIstekleri&) {
        istek = {};
        grafik::tema_dugmesi(ui, marka.tema, istek);
        grafik::bicim_listesi(ui, marka.skorbord_bicimi, istek);
        grafik::kose_dugmesi(ui, marka, 0, marka.skorbord_kosesi, istek);
    });
    s.ciz();
    s.ciz();
    EXPECT_TRUE(s.bul("Orada logo duruyor; önce logonun yerini değiştir."));
    EXPECT_FALSE(s.bul("Sağ üst")->etkin);
    s.tikla(*s.hepsi("tema").at(0));
    EXPECT_TRUE(istek.bos());
    s.tikla("Şerit");
    EXPECT_TRUE(istek.bos());
    s.tikla("Sağ alt");
    EXPECT_TRUE(istek.bos());
    s.tikla("Sağ üst");
    EXPECT_TRUE(istek.bos());
    s.tikla("Rozet");
    EXPECT_EQ(istek, (grafik::GorunumIstegi{grafik::GorunumIstegi::Stil, {3}}));
    s.tikla("Sol alt");
    EXPECT_EQ(istek, (grafik::GorunumIstegi{grafik::GorunumIstegi::Kose, {0, 3}}));
    s.tikla(*s.hepsi("tema").at(8));
    EXPECT_EQ(istek, (grafik::GorunumIstegi{grafik::GorunumIstegi::Tema, {8}}));
    marka.logo.reset();
    s.ciz();
    EXPECT_FALSE(s.bul("Orada logo duruyor; önce logonun yerini değiştir."));
    EXPECT_TRUE(s.bul("Sağ üst")->etkin);
}
