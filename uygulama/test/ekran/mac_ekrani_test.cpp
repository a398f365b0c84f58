// The match screens on real frames: which blocks each console state draws, the clock buttons by
// period, write outcomes, the scene grid and its colours, the event list, the match list's layout
// and first request, and an operator entering and deleting a goal through the controls.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ortak/ceviri.h"
#include "sinama/dil.h"
#include "sinama/ekran.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/duzenleme.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/olay_girisi.h"

namespace {

using namespace std::chrono_literals;
using arayuz::Ui;
using sinama::renk_yakin;
using sinama::ustune;

const mac::An T0 = mac::An(1000s);

mac::Oyuncu oyuncu(std::string kimlik, std::string ad, std::optional<uint32_t> no = {}, uint8_t yedek = 0) {
    return {.kimlik = std::move(kimlik), .ad = std::move(ad), .forma_no = no, .yedek = yedek};
}

// A server match in its first half, 30 minutes in, with both rosters.
mac::MacKonsolAlani yuklu_alan() {
    mac::MacDurumu m;
    m.turnuva_adi = "Bahar Kupası";
    m.ev = {.ad = "Kartal", .kisa_ad = "KRT", .takim_kimligi = "t-ev"};
    m.ev.kadro = {oyuncu("e1", "Ali", 9), oyuncu("e2", "Veli"), oyuncu("e3", "Can", 12, 1)};
    m.deplasman = {.ad = "Boğa", .kisa_ad = "BOĞ", .takim_kimligi = "t-dep"};
    m.deplasman.kadro = {oyuncu("d1", "Emre", 4)};
    m.saat = {.kosu_baslangici = 0, .devre_suresi_dk = 45, .devre_sayisi = 2, .basladi = true,
              .devre = mac::Devre::IlkYari};
    m.devre = mac::Devre::IlkYari;
    m.puan_tablosu.hal = mac::TabloHali::Yuklendi;
    m.puan_tablosu.tablo.satirlar.resize(1);
    m.gol_krallari.hal = mac::TabloHali::Yuklendi;
    m.gol_krallari.tablo.satirlar.resize(1);
    mac::MacKonsolAlani a;
    mac::MacKonsolu k;
    k.mac_anahtari = "m1";
    k.kaynak_adi = "Kartal – Boğa";
    k.durum = m;
    k.saat_referansi = mac::SaatReferansi{30 * 60000, T0};
    a.konsol = k;
    return a;
}

const mac::NotYordami not_yordami = [](Ui& ui, std::string_view metin) {
    ui.sonraki_tanik("hata");
    ui.etiket({std::string(metin), 12.0f, std::nullopt, tema::renk::HATA});
};

// A console drawn from `alan` at `simdi`, the source byte given.
struct Konsol {
    mac::MacKonsolAlani alan;
    mac::An simdi = T0;
    uint8_t kaynak = 0;
    sinama::EkranSinamasi s;

    explicit Konsol(mac::MacKonsolAlani a, sinama::EkranAyari ayar = {}) : alan(std::move(a)), s({}, ayar) {
        s.ekran([this](Ui& ui, ArayuzIstekleri& i) {
            ui.kaydirma("konsol", [&](Ui& u) { mac::mac_konsolu_ciz(u, alan, kaynak, simdi, not_yordami, i.konsol_istekleri); });
        });
    }
    void iki_kare() {
        s.ciz();
        s.ciz();
    }
    bool var(std::string_view metin) const { return s.bul(metin) != nullptr; }
};

std::vector<std::string> metinler(const sinama::EkranSinamasi& s, std::string_view tur) {
    std::vector<std::string> v;
    for (const auto* o : s.hepsi(tur)) v.push_back(o->metin);
    return v;
}

TEST(MacKonsoluEkrani, KonsolYokVeAciliyor) {
    Konsol bos({});
    ASSERT_TRUE(bos.s.hazir());
    bos.iki_kare();
    EXPECT_TRUE(bos.var("MAÇ KONSOLU"));
    EXPECT_TRUE(bos.var("Maç seçilmedi"));
    EXPECT_TRUE(bos.s.hepsi("rozet").empty());
    EXPECT_TRUE(bos.s.hepsi("anahtar").empty());
    ASSERT_TRUE(bos.s.tikla("Etkinlik'e git"));
    EXPECT_TRUE(bos.s.istekler().konsol_istekleri.etkinlige_git);

    mac::MacKonsolAlani a;
    a.konsol.emplace();
    a.konsol->kaynak_adi = "Kartal – Boğa";
    Konsol bekliyor(a);
    bekliyor.iki_kare();
    EXPECT_TRUE(bekliyor.var("MAÇ KONSOLU"));
    EXPECT_TRUE(bekliyor.var("KORVATEK"));
    EXPECT_TRUE(bekliyor.var("Skorbord: açık"));
    EXPECT_TRUE(bekliyor.var("Kartal – Boğa"));
    EXPECT_TRUE(bekliyor.var("Konsol açılıyor…"));
    EXPECT_FALSE(bekliyor.var("SAHNELER"));
    EXPECT_FALSE(bekliyor.var("OLAYLAR"));
    EXPECT_FALSE(bekliyor.var("Maç seçilmedi"));
    // Nothing was pressed: the record is empty.
    EXPECT_TRUE(nlohmann::json::parse(istekler_json(bekliyor.s.istekler())).empty());
}

TEST(MacKonsoluEkrani, SaatDugmeleriDevreyeGore) {
    struct Durum {
        mac::Devre p;
        bool duraklatildi;
        std::optional<uint32_t> devre_sayisi;
        std::vector<std::string> dugmeler;  // the clock buttons present
        const char* not_;
    };
    const std::vector<std::string> hepsi = {"Maçı başlat", "Duraklat", "Devam ettir", "Devre arası",
                                            "2. yarıyı başlat"};
    const Durum durumlar[] = {
        {mac::Devre::Baslamadi, false, 2, {"Maçı başlat"}, nullptr},
        {mac::Devre::IlkYari, false, 2, {"Duraklat", "Devre arası"}, nullptr},
        {mac::Devre::IlkYari, true, {}, {"Devam ettir", "Devre arası"}, nullptr},
        {mac::Devre::IlkYari, false, 1, {"Duraklat"}, nullptr},
        {mac::Devre::DevreArasi, false, 2, {"2. yarıyı başlat"}, nullptr},
        {mac::Devre::IkinciYari, true, 2, {"Devam ettir"}, nullptr},
        {mac::Devre::Uzatma, false, 2, {}, "Uzatma ve penaltılar mobil uygulamadan yönetilir."},
        {mac::Devre::Penaltilar, false, 2, {}, "Uzatma ve penaltılar mobil uygulamadan yönetilir."},
        {mac::Devre::Bitti, false, 2, {}, "Maç bitti."},
        {mac::Devre::Diger, false, 2, {}, "Maçın devresi tanınmıyor; uygulamayı güncellemeniz gerekebilir."},
    };
    Konsol k(yuklu_alan());
    ASSERT_TRUE(k.s.hazir());
    for (const Durum& d : durumlar) {
        auto& m = *k.alan.konsol->durum;
        m.saat.devre = m.devre = d.p;
        m.saat.duraklatildi = d.duraklatildi;
        m.saat.devre_sayisi = d.devre_sayisi;
        k.iki_kare();
        const int p = static_cast<int>(d.p);
        for (const std::string& b : hepsi) {
            const bool beklenen = std::find(d.dugmeler.begin(), d.dugmeler.end(), b) != d.dugmeler.end();
            EXPECT_EQ(k.var(b), beklenen) << "P=" << p << " " << b;
        }
        if (d.not_) {
            EXPECT_TRUE(k.var(d.not_)) << p;
        }
        // The source note shows from kick-off on.
        EXPECT_EQ(k.var("Maçı bitirme ve iptal mobil uygulamadan yapılır."), d.p != mac::Devre::Baslamadi) << p;
    }

    // A press writes the operation with the caption as its label.
    auto& m = *k.alan.konsol->durum;
    m.saat.devre = m.devre = mac::Devre::DevreArasi;
    k.iki_kare();
    ASSERT_TRUE(k.s.tikla("2. yarıyı başlat"));
    const auto& islem = k.s.istekler().konsol_istekleri.saat_islemi;
    ASSERT_TRUE(islem);
    EXPECT_EQ(islem->first, (mac::SaatIslemi{mac::SaatIslemiTuru::DevreDegistir, mac::Devre::IkinciYari}));
    EXPECT_EQ(islem->second, "2. yarıyı başlat");
}

TEST(MacKonsoluEkrani, SaatSatiriDakikaVeDuraklatma) {
    Konsol k(yuklu_alan());
    ASSERT_TRUE(k.s.hazir());
    k.simdi = T0 + 90s;  // 31:30 of play
    k.iki_kare();
    const auto* dakika = k.s.bul("32'");
    ASSERT_NE(dakika, nullptr);
    // The minute's glyphs are drawn green while the clock runs and amber while it stands.
    const auto boyali = [&](std::string_view metin, arayuz::Renk r) {
        const auto a = k.s.bul(metin)->dikdortgen;
        for (float x = a.x; x < a.sag(); x += 0.5f)
            for (float y = a.y; y < a.alt(); y += 0.5f)
                if (renk_yakin(k.s.piksel(x, y), r, 30)) return true;
        return false;
    };
    EXPECT_TRUE(boyali("32'", tema::renk::TAMAM));
    EXPECT_FALSE(boyali("32'", tema::renk::UYARI));
    EXPECT_TRUE(k.var("1. YARI"));
    EXPECT_FALSE(k.var("DURAKLATILDI"));

    auto& saat = k.alan.konsol->durum->saat;
    saat.duraklatildi = true;
    saat.gecen_ms = 10 * 60000;
    saat.kosu_baslangici.reset();
    k.iki_kare();
    ASSERT_NE(k.s.bul("11'"), nullptr);
    EXPECT_TRUE(k.var("DURAKLATILDI"));
    EXPECT_TRUE(boyali("11'", tema::renk::UYARI));
    EXPECT_FALSE(boyali("11'", tema::renk::TAMAM));

    k.alan.konsol->saat_referansi.reset();
    k.iki_kare();
    EXPECT_TRUE(k.var("Dakika hesaplanamıyor: sunucu saatini bildirmedi."));
    EXPECT_TRUE(k.var("1. YARI"));
    EXPECT_TRUE(k.var("Devam ettir"));  // the buttons stay
}

TEST(MacKonsoluEkrani, YazmaSonuclariVeBekleyenler) {
    struct Durum {
        mac::YazmaDurumu sonuc;
        std::string satir;
        bool yine_de;
    };
    const Durum durumlar[] = {
        {mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::CiftCanliOlay, "Aynı gol"),
         "Gol: YAZILMADI Aynı gol " + mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::CiftCanliOlay), true},
        {mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::Yasak, "Yok"),
         "Gol: YAZILMADI Yok " + mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::Yasak), false},
        {{mac::YazmaHali::Belirsiz, "zaman aşımı"}, "Gol: YAZILDI MI BİLİNMİYOR — skoru kontrol edin zaman aşımı",
         false},
        {{mac::YazmaHali::Gonderilmedi}, "Gol: bağlantı uzun süre gelmedi, GÖNDERİLMEDİ ", false},
    };
    Konsol k(yuklu_alan());
    ASSERT_TRUE(k.s.hazir());
    for (const Durum& d : durumlar) {
        k.alan.konsol->son_yazma = mac::SonYazma{"Gol", d.sonuc, mac::GolEkle{}};
        k.iki_kare();
        EXPECT_EQ(metinler(k.s, "hata"), std::vector<std::string>{d.satir});
        EXPECT_TRUE(k.var("Tamam, gördüm"));
        EXPECT_EQ(k.var("Yine de ekle"), d.yine_de) << d.satir;
    }
    ASSERT_TRUE(k.s.tikla("Tamam, gördüm"));
    EXPECT_TRUE(k.s.istekler().konsol_istekleri.sonucu_kapat);

    k.alan.konsol->son_yazma.reset();
    for (const char* e : {"Maçı başlat", "Gol · Ali", "Olayı sil"})
        k.alan.konsol->bekleyen_yazmalar.push_back({e, mac::SaatIslemi{}, 1});
    k.iki_kare();
    std::vector<std::string> notlar;
    for (const std::string& n : metinler(k.s, "not"))
        if (n.ends_with("gönderiliyor…")) notlar.push_back(n);
    EXPECT_EQ(notlar, (std::vector<std::string>{"Maçı başlat: gönderiliyor…", "Gol · Ali: gönderiliyor…",
                                                "Olayı sil: gönderiliyor…"}));
    EXPECT_TRUE(metinler(k.s, "hata").empty());
}

// In an English show the server's texts inside the stale-data note and the write-result line are
// translated piece by piece, whatever else they carry staying as the server sent it.
TEST(MacKonsoluEkrani, IngilizceSunucuMetinleriParcaParca) {
    sinama::DilKoru ingilizce(1);
    Konsol k(yuklu_alan());
    ASSERT_TRUE(k.s.hazir());
    mac::konsolu_guncelle(k.alan, mac::guncelleme::Hata{"yanıt okunamadı: durum 200 ama `data` yok", true,
                                                        mac::MacYazmaHatasi::Diger, k.alan.konsol->takip},
                          T0);
    k.alan.konsol->son_yazma =
        mac::SonYazma{"Goal",
                      mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::OturumReddedildi,
                                                   "Oturum bitti. Yeniden giriş yapman gerekiyor."),
                      mac::GolEkle{}};
    k.iki_kare();
    EXPECT_NE(k.s.bul("The data may be out of date: reply could not be read: durum 200 ama `data` yok " +
                      mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::Diger)),
              nullptr);
    EXPECT_NE(k.s.bul("Goal: NOT SAVED Oturum bitti. You need to sign in again. " +
                      mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::OturumReddedildi)),
              nullptr)
        << ::testing::PrintToString(metinler(k.s, "hata"));
}

TEST(MacKonsoluEkrani, SahnelerRenklerVeEngeller) {
    Konsol k(yuklu_alan());
    ASSERT_TRUE(k.s.hazir());
    const std::vector<std::string> yedi = {"Maç önü",   "Kadro · KRT",  "Kadro · BOĞ", "Skor kartı",
                                           "Diziliş · KRT", "Diziliş · BOĞ", "İstatistik"};
    // A local match: the boards are not available, seven scenes.
    auto& m = *k.alan.konsol->durum;
    m.puan_tablosu.hal = mac::TabloHali::Kullanilamaz;
    m.gol_krallari.hal = mac::TabloHali::Kullanilamaz;
    k.iki_kare();
    for (const auto& b : yedi) EXPECT_TRUE(k.var(b)) << b;
    EXPECT_FALSE(k.var("Puan durumu"));
    EXPECT_FALSE(k.var("Gol krallığı"));

    // A failed standings board: the button disabled and the note under the grid.
    m.puan_tablosu.hal = mac::TabloHali::Alinamadi;
    m.gol_krallari.hal = mac::TabloHali::Yuklendi;
    k.iki_kare();
    ASSERT_NE(k.s.bul("Puan durumu"), nullptr);
    EXPECT_FALSE(k.s.bul("Puan durumu")->etkin);
    EXPECT_TRUE(k.s.bul("Gol krallığı")->etkin);
    EXPECT_TRUE(k.var("Puan durumu: Tablo alınamadı; birkaç dakika içinde kendiliğinden yeniden istenir."));
    // Everyone of the away side on the bench: its formation is blocked, its lineup is not.
    m.deplasman.kadro[0].yedek = 1;
    k.iki_kare();
    EXPECT_FALSE(k.s.bul("Diziliş · BOĞ")->etkin);
    EXPECT_TRUE(k.s.bul("Kadro · BOĞ")->etkin);

    // Programme red, preview green at alpha 179 over the page.
    k.alan.konsol->program_sahnesi = mac::Sahne{mac::SahneTuru::SkorKarti, 0};
    k.alan.konsol->onizleme_sahnesi = mac::Sahne{mac::SahneTuru::Kadro, 1};
    k.iki_kare();
    const auto kose = [&](std::string_view metin) {
        const auto r = k.s.bul(metin)->dikdortgen;
        return k.s.piksel(r.x + 4, r.y + r.h / 2);
    };
    EXPECT_TRUE(renk_yakin(kose("Skor kartı"), arayuz::renk(0xE5484D), 2));
    const arayuz::Renk yesil{uint8_t(0x46 * 179 / 255), uint8_t(0xA7 * 179 / 255), uint8_t(0x58 * 179 / 255), 179};
    EXPECT_TRUE(renk_yakin(kose("Kadro · BOĞ"), ustune(yesil, tema::renk::SAYFA), 2));
    ASSERT_TRUE(k.var("YAYINA AL · Kadro · BOĞ"));
    EXPECT_TRUE(renk_yakin(kose("YAYINA AL · Kadro · BOĞ"), arayuz::renk(0xE5484D), 2));
    // The preview note first, then the programme note.
    const auto* on = k.s.bul("Sahne ÖNİZLEME'de bekliyor; yayın değişmedi.");
    const auto* pr = k.s.bul("Sahne PROGRAM'da. Kaldırmak için aynı düğmeye yeniden bas.");
    ASSERT_TRUE(on && pr);
    EXPECT_LT(on->dikdortgen.y, pr->dikdortgen.y);
    ASSERT_TRUE(k.s.tikla("YAYINA AL · Kadro · BOĞ"));
    EXPECT_TRUE(k.s.istekler().konsol_istekleri.yayina_al);
    ASSERT_TRUE(k.s.tikla("Maç önü"));
    EXPECT_EQ(k.s.istekler().konsol_istekleri.sahne_secimi, (mac::Sahne{mac::SahneTuru::MacOnu, 0}));
}

TEST(MacKonsoluEkrani, SahneSutunlariEsiklerde) {
    // Three columns while a third of the room less two spacings holds the widest button, then two.
    {
        const float s = 8, w = 100;
        EXPECT_EQ(mac::sahne_sutunlari(3 * w + 2 * s, s, w), 3u);
        EXPECT_EQ(mac::sahne_sutunlari(3 * w + 2 * s - 0.5f, s, w), 2u);
        EXPECT_EQ(mac::sahne_sutunlari(2 * w + s, s, w), 2u);
        EXPECT_EQ(mac::sahne_sutunlari(2 * w + s - 0.5f, s, w), 1u);
        EXPECT_EQ(mac::sahne_sutunlari(10, s, w), 1u);
    }

    // On screen, either side of both thresholds of the widest title: the buttons fill whole columns.
    const mac::MacKonsolAlani alan = yuklu_alan();
    float A = 700, w = 0, aralik = 0;
    sinama::EkranSinamasi ek([&](Ui& ui, ArayuzIstekleri& i) {
        const float ic = ui.baglam().stil().dugme_ic_boslugu.x;
        w = 0;
        for (const char* b : {"Maç önü", "Kadro · KRT", "Kadro · BOĞ", "Skor kartı", "Diziliş · KRT", "Diziliş · BOĞ",
                              "İstatistik", "Puan durumu", "Gol krallığı"})
            w = std::max(w, ui.metin_boyutu({b, 11.5f}).x + 2 * ic + 2);
        aralik = ui.oge_araligi().x;
        ui.dikey([&](Ui& d) {
            d.en_fazla_genislik(A);
            mac::sahneler_blogu(d, alan, *alan.konsol, i.konsol_istekleri);
        });
    });
    ASSERT_TRUE(ek.hazir());
    ek.ciz();
    ek.ciz();
    for (const auto& [genislik, sutun] : std::vector<std::pair<float, int>>{
             {3 * w + 2 * aralik + 0.5f, 3}, {3 * w + 2 * aralik - 0.5f, 2}, {2 * w + aralik + 0.5f, 2},
             {2 * w + aralik - 0.5f, 1}}) {
        A = genislik;
        ek.ciz();
        const auto a = ek.bul("Maç önü")->dikdortgen;
        const auto b = ek.bul("Kadro · KRT")->dikdortgen;
        const auto c = ek.bul("Kadro · BOĞ")->dikdortgen;
        const int ilk_satirda = 1 + (b.y == a.y) + (c.y == a.y);
        EXPECT_EQ(ilk_satirda, sutun) << genislik;
        EXPECT_EQ(b.w, a.w);
        EXPECT_EQ(a.w, std::floor((genislik - aralik * float(sutun - 1)) / float(sutun)));
    }
}

TEST(MacKonsoluEkrani, OlayListesi) {
    auto a = yuklu_alan();
    auto& m = *a.konsol->durum;
    m.olaylar = {
        {.kimlik = "o1", .oyuncu = "Ali", .ikinci_oyuncu = "Veli", .dakika = 12, .taraf = 0, .tur = mac::OlayTuru::gol()},
        {.kimlik = "o2", .oyuncu = "Emre", .dakika = 45, .uzatma_dakikasi = 2, .taraf = 1,
         .tur = mac::OlayTuru::kart_olayi(mac::KartTuru::Sari)},
        {.kimlik = "o3", .oyuncu = "Can", .ikinci_oyuncu = "Ali", .dakika = 60, .taraf = 0,
         .tur = mac::OlayTuru::degisiklik()},
        {.kimlik = "o4", .taraf = 2, .tur = mac::OlayTuru::kart_olayi(mac::KartTuru::Kirmizi)},  // away side
        {.kimlik = "o5", .dakika = 70, .taraf = 1},
        {.kimlik = "o6", .dakika = 80, .taraf = 255, .tur = mac::OlayTuru::gol()},  // away side
    };
    Konsol k(a, {.pencere = {1280, 1600}});
    ASSERT_TRUE(k.s.hazir());
    k.iki_kare();
    EXPECT_EQ(metinler(k.s, "olay"), (std::vector<std::string>{
                                         "80'  Gol · BOĞ",
                                         "70'  Olay · BOĞ",
                                         "—  Kırmızı kart · BOĞ",
                                         "60'  Değişiklik · KRT · giren Can · çıkan Ali",
                                         "45+2'  Sarı kart · BOĞ · Emre",
                                         "12'  Gol · KRT · Ali (asist Veli)",
                                     }));
    // The dot left of each line in its kind's colour; the event without a kind has no delete.
    const auto noktalar = k.s.hepsi("nokta");
    const auto olaylar = k.s.hepsi("olay");
    const arayuz::Renk renkler[] = {tema::renk::TAMAM, tema::renk::IKINCIL, tema::renk::HATA,
                                    tema::renk::VURGU, tema::renk::UYARI,   tema::renk::TAMAM};
    for (size_t i = 0; i < olaylar.size(); ++i) {
        const arayuz::TanikOgesi* nokta = nullptr;
        for (const auto* n : noktalar)
            if (n->dikdortgen.sag() <= olaylar[i]->dikdortgen.x + 0.5f && n->dikdortgen.y >= olaylar[i]->dikdortgen.y - 8 &&
                n->dikdortgen.y <= olaylar[i]->dikdortgen.alt())
                nokta = n;
        ASSERT_NE(nokta, nullptr) << i;
        const auto o = nokta->dikdortgen.orta();
        EXPECT_TRUE(renk_yakin(k.s.piksel(o.x, o.y), renkler[i], 3)) << i;
    }
    size_t sil = 0;
    for (const auto& d : metinler(k.s, "dugme")) sil += d == "Sil";
    EXPECT_EQ(sil, 5u);
}

// A console whose records a stand-in for the request applier carries out after each frame with
// the model's own steps: events entered, chosen and deleted.
struct UygulananKonsol {
    mac::MacKonsolAlani alan = yuklu_alan();
    mac::An simdi = T0;
    sinama::EkranSinamasi s;

    UygulananKonsol() {
        s.ekran([this](Ui& ui, ArayuzIstekleri& i) {
            ui.kaydirma("konsol", [&](Ui& u) { mac::mac_konsolu_ciz(u, alan, 0, simdi, not_yordami, i.konsol_istekleri); });
            const mac::KonsolIstekleri& r = i.konsol_istekleri;
            mac::MacKonsolu& k = *alan.konsol;
            if (r.olay_baslat) mac::olay_girisini_baslat(k, r.olay_baslat->second, r.olay_baslat->first, simdi);
            if (r.oyuncu_secimi) mac::olay_secimi_uygula(alan, *r.oyuncu_secimi, simdi);
            if (r.silinecek_olay) {
                if (k.secili_olay == r.silinecek_olay)
                    std::erase_if(k.durum->olaylar, [&](const mac::Olay& o) { return o.kimlik == *r.silinecek_olay; });
                else
                    k.secili_olay = r.silinecek_olay;
            }
            mac::geri_alinabiliri_kuyruga_al(alan, simdi);
        });
    }
};

// The operator enters a goal through the controls.
TEST(MacKonsoluEkrani, GolGirisiGeriSayimVeIkiBasisliSilme) {
    UygulananKonsol u;
    mac::MacKonsolAlani& alan = u.alan;
    mac::An& simdi = u.simdi;
    sinama::EkranSinamasi& s = u.s;
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    ASSERT_TRUE(s.tikla("Gol"));
    s.ciz();
    ASSERT_TRUE(s.bul("Gol · KRT — golcüyü seçin"));
    ASSERT_TRUE(s.tikla("9  Ali"));
    s.ciz();
    ASSERT_TRUE(s.bul("Gol · KRT — asisti seçin"));
    ASSERT_TRUE(s.tikla("Asist yok"));
    s.ciz();
    ASSERT_TRUE(alan.konsol->geri_alinabilir);
    EXPECT_NE(s.bul("5 SN SONRA GÖNDERİLECEK"), nullptr);
    EXPECT_NE(s.bul("Geri al"), nullptr);
    simdi += 4200ms;
    s.ciz();
    EXPECT_NE(s.bul("1 SN SONRA GÖNDERİLECEK"), nullptr);
    EXPECT_TRUE(alan.duzenleme_kuyrugu.empty());
    simdi += 800ms;
    s.ciz();
    ASSERT_EQ(alan.duzenleme_kuyrugu.size(), 1u);
    const auto* gol = std::get_if<mac::GolEkle>(&alan.duzenleme_kuyrugu[0].duzenleme);
    ASSERT_NE(gol, nullptr);
    EXPECT_EQ(gol->golcu, "e1");
    EXPECT_EQ(gol->asist, std::nullopt);
    s.ciz();
    EXPECT_EQ(s.bul("Geri al"), nullptr);

    // Two presses delete an event.
    alan.konsol->durum->olaylar.push_back({.kimlik = "o1", .dakika = 31, .taraf = 0, .tur = mac::OlayTuru::gol()});
    s.ciz();
    ASSERT_TRUE(s.tikla("Sil"));
    s.ciz();
    EXPECT_EQ(alan.konsol->secili_olay, "o1");
    ASSERT_TRUE(s.tikla("Emin misin? Sil"));
    s.ciz();
    EXPECT_TRUE(alan.konsol->durum->olaylar.empty());
    EXPECT_NE(s.bul("Henüz olay yok."), nullptr);
}

// A double click where one click was meant: the first click's step or confirmation, drawn under
// the pointer, does not take the second. A goal's scorer gets no assist from the neighbour who
// moved into his place, a substitution's player going off no substitute, and a delete is not
// confirmed.
TEST(MacKonsoluEkrani, CiftTiklamaYeniCizileniSecmez) {
    UygulananKonsol u;
    auto& s = u.s;
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    const auto dinlen = [&] { s.ciz(1.0); };

    ASSERT_TRUE(s.tikla("Gol"));
    dinlen();
    const arayuz::Vek2 ali = s.bul("9  Ali")->dikdortgen.orta();
    s.cift_tikla(*s.bul("9  Ali"));
    dinlen();
    ASSERT_NE(s.bul("Gol · KRT — asisti seçin"), nullptr) << "the second click chose the assist";
    ASSERT_NE(s.bul("Veli"), nullptr);
    EXPECT_TRUE(s.bul("Veli")->dikdortgen.icinde(ali)) << "the neighbour is not under the pointer: no check";
    EXPECT_FALSE(u.alan.konsol->geri_alinabilir);
    ASSERT_TRUE(s.tikla("Asist yok"));
    dinlen();
    ASSERT_TRUE(u.alan.konsol->geri_alinabilir);
    const auto* gol = std::get_if<mac::GolEkle>(&u.alan.konsol->geri_alinabilir->duzenleme);
    ASSERT_NE(gol, nullptr);
    EXPECT_EQ(gol->golcu, "e1");
    EXPECT_EQ(gol->asist, std::nullopt);
    u.alan.konsol->geri_alinabilir.reset();
    dinlen();

    ASSERT_TRUE(s.tikla("Değişiklik"));
    dinlen();
    ASSERT_NE(s.bul("Değişiklik · KRT — ÇIKAN oyuncuyu seçin"), nullptr);
    s.cift_tikla(*s.bul("9  Ali"));
    dinlen();
    EXPECT_NE(s.bul("Değişiklik · KRT — GİREN oyuncuyu seçin"), nullptr) << "the second click chose who comes on";
    EXPECT_FALSE(u.alan.konsol->geri_alinabilir);
    ASSERT_TRUE(s.tikla("Vazgeç"));
    dinlen();

    u.alan.konsol->durum->olaylar.push_back({.kimlik = "o1", .dakika = 31, .taraf = 0, .tur = mac::OlayTuru::gol()});
    dinlen();
    s.cift_tikla(*s.bul("Sil"));
    dinlen();
    EXPECT_EQ(u.alan.konsol->durum->olaylar.size(), 1u) << "the delete was confirmed by the second click";
    EXPECT_EQ(u.alan.konsol->secili_olay, "o1");
}

TEST(MacKonsoluEkrani, AyniKaredeIkiKurulumKomutuSirayla) {
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) {
        if (ui.dugme(arayuz::Dugme::yazili("İkisi")).tiklandi) {
            i.konsol_istekleri.yerel_komut.push_back(mac::komut::TakimAdi{0, "Kartal"});
            i.konsol_istekleri.yerel_komut.push_back(mac::komut::DevreSuresi{40});
        }
    });
    ASSERT_TRUE(s.hazir());
    s.ciz();
    ASSERT_TRUE(s.tikla("İkisi"));
    const auto j = nlohmann::json::parse(istekler_json(s.istekler()));
    const auto& k = j["konsol_istekleri"]["yerel_komut"];
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0]["TakimAdi"]["metin"], "Kartal");
    EXPECT_EQ(k[1]["DevreSuresi"]["dakika"], 40);
}

// ---- match list page ----

struct Liste {
    mac::MacKonsolAlani alan;
    float sayfa = 1264;
    sinama::EkranSinamasi s;
    explicit Liste(mac::MacKonsolAlani a, sinama::EkranAyari ayar = {.pencere = {1264, 1400}})
        : alan(std::move(a)), s({}, ayar) {
        s.ekran([this](Ui& ui, ArayuzIstekleri& i) {
            mac::maclar_sayfasi_ciz(ui, sayfa, alan, 0, T0, not_yordami, i.konsol_istekleri);
        });
    }
};

mac::MacListeOgesi listedeki(std::string kimlik, mac::CanliDurum durum = mac::CanliDurum::Planlandi) {
    return {.mac_kimligi = kimlik, .turnuva = "Kupa", .ev_adi = "Ev " + kimlik, .deplasman_adi = "Dep " + kimlik,
            .tarih = "14.12.2026", .canli_durum = durum, .devre = mac::Devre::IkinciYari};
}

TEST(MaclarSayfasi, IlkIstekVeDurumlar) {
    Liste l({});
    ASSERT_TRUE(l.s.hazir());
    l.s.ciz();
    EXPECT_NE(l.s.bul("Maçlar isteniyor…"), nullptr);
    EXPECT_EQ(l.s.istekler().konsol_istekleri.mac_listesi_iste, mac::KesifPenceresi::Acik);
    const auto j = nlohmann::json::parse(istekler_json(l.s.istekler()));
    EXPECT_EQ(j["konsol_istekleri"]["mac_listesi_iste"], 2);
    // A filter pressed in that frame wins over the automatic request.
    ASSERT_TRUE(l.s.tikla("Bu hafta"));
    EXPECT_EQ(l.s.istekler().konsol_istekleri.mac_listesi_iste, mac::KesifPenceresi::Hafta);

    l.alan.mac_listesi.hal = mac::MacListesiHali::Yuklendi;
    l.alan.mac_listesi.eksik_olabilir = true;
    l.alan.mac_listesi.okunamayan = 3;
    l.alan.liste_filtresi = mac::KesifPenceresi::Hafta;
    l.s.ciz();
    l.s.ciz();
    EXPECT_NE(l.s.bul("Liste TAM OLMAYABİLİR: çok fazla maç var, yalnız bir kısmı gösteriliyor."), nullptr);
    EXPECT_NE(l.s.bul("3 maç kimliği okunamadığı için gösterilmiyor."), nullptr);
    EXPECT_NE(l.s.bul("Bu hafta yönetebileceğiniz maç yok. \"Tümü\"ne bakın."), nullptr);
    EXPECT_FALSE(l.s.istekler().konsol_istekleri.mac_listesi_iste);

    // A closed console's kept failure is shown until a console opens.
    l.alan.kapanan_son_yazma =
        mac::SonYazma{"Gol · Ali", mac::YazmaDurumu::reddedildi(mac::MacYazmaHatasi::Kilitli, "Kilitli"), mac::GolEkle{}};
    l.s.ciz();
    EXPECT_EQ(metinler(l.s, "hata"),
              std::vector<std::string>{"Gol · Ali: YAZILMADI Kilitli " +
                                       mac::mac_yazma_hatasi_metni(mac::MacYazmaHatasi::Kilitli)});
}

TEST(MaclarSayfasi, KartIzgarasi) {
    mac::MacKonsolAlani a;
    a.mac_listesi.hal = mac::MacListesiHali::Yuklendi;
    a.mac_listesi.maclar = {listedeki("a1", mac::CanliDurum::Suruyor)};
    Liste l(a);
    ASSERT_TRUE(l.s.hazir());
    l.s.ciz();
    l.s.ciz();
    ASSERT_NE(l.s.bul("Ev a1 – Dep a1"), nullptr);
    EXPECT_NE(l.s.bul("2. YARI"), nullptr);
    EXPECT_NE(l.s.bul("Kupa · 14.12.2026"), nullptr);
    // One card: at most 760 wide, centred on the 1264-point page.
    const auto kart = [&](std::string_view baslik) {
        const auto b = l.s.bul(baslik)->dikdortgen;
        const auto d = l.s.bul("Konsolu aç", baslik == "Ev a2 – Dep a2" ? 1 : 0)->dikdortgen;
        return std::pair(b.x - 12, d.sag() + 12);  // the card's inner margin is 12
    };
    auto [sol, sag] = kart("Ev a1 – Dep a1");
    EXPECT_NEAR(sag - sol, 760, 1);
    EXPECT_NEAR((sol + sag) / 2, 1264 / 2.0f, 1);
    ASSERT_TRUE(l.s.tikla("Konsolu aç"));
    EXPECT_EQ(l.s.istekler().konsol_istekleri.konsolu_ac, (std::pair<std::string, std::string>{"a1", "Ev a1 – Dep a1"}));

    // Two cards: 620-point columns 24 apart, centred.
    l.alan.mac_listesi.maclar.push_back(listedeki("a2"));
    l.s.ciz();
    l.s.ciz();
    std::tie(sol, sag) = kart("Ev a1 – Dep a1");
    const auto [sol2, sag2] = kart("Ev a2 – Dep a2");
    EXPECT_NEAR(sag - sol, 620, 1);
    EXPECT_NEAR(sag2 - sol2, 620, 1);
    EXPECT_NEAR(sol2 - sag, 24, 1);
    EXPECT_NEAR((sol + sag2) / 2, 1264 / 2.0f, 1);
    EXPECT_NE(l.s.bul("PLANLI"), nullptr);
}

TEST(MaclarSayfasi, AcikMacDarVeGenisPencerede) {
    mac::MacKonsolAlani a = yuklu_alan();
    a.konsol->geri_alinabilir = mac::GeriAlinabilirDuzenleme{"Gol · Ali", T0, mac::GolEkle{}};
    for (const auto& [genislik, genis] : std::vector<std::pair<float, bool>>{{1179, false}, {1180, true}}) {
        Liste l(a, {.pencere = {genislik, 2000}});
        l.sayfa = genislik;
        ASSERT_TRUE(l.s.hazir());
        l.s.ciz();
        l.s.ciz();
        EXPECT_EQ(l.s.bul("AÇIK MAÇ") != nullptr, genis) << genislik;
        EXPECT_EQ(l.s.bul("MAÇ KONSOLU") != nullptr, !genis) << genislik;
        EXPECT_EQ(l.s.bul("Pencere dar: konsol burada. Pencereyi genişletince Canlı'nın sağ paneline geçer.") != nullptr,
                  !genis);
        if (!genis) continue;
        EXPECT_NE(l.s.bul("Kartal – Boğa"), nullptr);
        EXPECT_FALSE(l.s.bul("← Maçlar")->etkin);
        EXPECT_NE(l.s.bul("Gönderilmeyi bekleyen kayıt var."), nullptr);
        ASSERT_TRUE(l.s.tikla("Canlı'ya geç"));
        EXPECT_TRUE(l.s.istekler().konsol_istekleri.canliya_gec);
    }
}

}  // namespace
