// The output strip and the result notices on real frames: what each state shows, which controls
// are enabled, what a click asks for, and the status row's fitting.
#include <gtest/gtest.h>

#include <chrono>

#include "sinama/ekran.h"
#include "uygulama/src/canli/kayit_ekrani.h"

namespace {

using arayuz::Renk;
using arayuz::Ui;
using kayit_ekrani::CikisSeridiGorunumu;
using kayit_ekrani::MikrofonSinyali;
using kayit_ekrani::SurecDegerleri;
using kayit_ekrani::YayinBolumuGorunumu;
using namespace std::chrono_literals;

constexpr Renk AMBER = arayuz::renk(0xFFC53D);
constexpr Renk ALARM = arayuz::renk(0xEC5D5E);
constexpr Renk YESIL = arayuz::renk(0x71D083);
constexpr Renk ORTA_GRI = arayuz::renk(0x777B84);

// A strip under test: the view and states it draws, the command of the last frame.
struct Serit {
    CikisSeridiGorunumu g;
    kayit::KayitDurumu kayit;
    kayit::Ani simdi = kayit::Ani(1000s);
    Kalite kalite = Kalite::P1080;
    SurecDegerleri surec;
    sinama::EkranSinamasi s;

    explicit Serit(arayuz::Vek2 pencere = {1400, 60})
        : s(
              [this](Ui& ui, ArayuzIstekleri& i) {
                  if (auto k = kayit_ekrani::cikis_seridini_ciz(ui, g, kayit, simdi, kalite, surec)) {
                      i.kayit_ekrani_komutu = k->first;
                      i.komut_degeri = k->second;
                  }
              },
              {.pencere = pencere}) {}
    void iki_kare() {
        s.ciz();
        s.ciz();
    }
    const arayuz::TanikOgesi* bul(std::string_view m) const { return s.bul(m); }
};

YayinBolumuGorunumu bosta() { return {}; }

TEST(CikisSeridi, BitHiziVeSureMetinleri) {
    const std::pair<uint32_t, const char*> hizlar[] = {
        {0, "0 kb/sn"}, {999'999, "999 kb/sn"}, {1'000'000, "1,0 Mb/sn"}, {2'480'000, "2,4 Mb/sn"}, {12'345'678, "12,3 Mb/sn"}};
    for (const auto& [b, m] : hizlar) EXPECT_EQ(kayit_ekrani::bit_hizi_metni(b), m) << b;

    // The running recording's time, read off the real strip.
    Serit t;
    ASSERT_TRUE(t.s.hazir());
    const std::pair<std::chrono::seconds, const char*> sureler[] = {
        {0s, "00:00"}, {307s, "05:07"}, {3599s, "59:59"}, {3600s, "1:00:00"}, {36000s, "10:00:00"}, {-5s, "00:00"}};
    for (const auto& [sure, m] : sureler) {
        t.kayit.asama = kayit::Kayitta{t.simdi - sure};
        t.iki_kare();
        EXPECT_NE(t.bul(m), nullptr) << m;
        EXPECT_NE(t.bul("KAYITTA"), nullptr);
    }
}

TEST(CikisSeridi, EngelliYayinVeHedeflerDugmesi) {
    Serit t;
    ASSERT_TRUE(t.s.hazir());
    auto y = bosta();
    y.engel = "Yayın anahtarı girilmemiş.";
    y.uyari = "PROGRAM'da görüntü yok";  // an obstacle outranks a warning
    t.g.yayin = y;
    t.iki_kare();
    const auto* basla = t.bul("Yayını başlat");
    ASSERT_NE(basla, nullptr);
    EXPECT_FALSE(basla->etkin);
    EXPECT_NE(t.bul("Yayın anahtarı girilmemiş."), nullptr);
    EXPECT_EQ(t.bul("PROGRAM'da görüntü yok"), nullptr);
    // A disabled button still shows its hover text, and ignores clicks.
    t.s.ustune_gel(basla->dikdortgen.orta());
    ASSERT_EQ(t.s.hepsi("ipucu").size(), 1u);
    EXPECT_EQ(t.s.hepsi("ipucu")[0]->metin, "Yayın anahtarı girilmemiş.");
    t.s.tikla(*t.bul("Yayını başlat"));
    EXPECT_FALSE(t.s.istekler().kayit_ekrani_komutu);
    ASSERT_TRUE(t.s.tikla("Hedefler"));
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::HedeflerSayfasi);
    EXPECT_EQ(t.s.istekler().komut_degeri, 0);
    EXPECT_EQ(t.s.istekler().hedef_istekleri, HedefIstekleri{});
    // A frame without a click leaves the record empty.
    t.s.ciz();
    EXPECT_FALSE(t.s.istekler().kayit_ekrani_komutu);

    // No obstacle but a warning: enabled, the warning beside it, no "Hedefler"; armed it asks again.
    y.engel.reset();
    t.g.yayin = y;
    t.iki_kare();
    ASSERT_NE(t.bul("Yayını başlat"), nullptr);
    EXPECT_TRUE(t.bul("Yayını başlat")->etkin);
    EXPECT_NE(t.bul("PROGRAM'da görüntü yok"), nullptr);
    EXPECT_EQ(t.bul("Hedefler"), nullptr);
    t.g.yayin->yayin_kurulu = true;
    t.iki_kare();
    ASSERT_TRUE(t.s.tikla("Yine de yayınla"));
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::YayiniBaslat);

    // No go-live view: no go-live group at all.
    t.g.yayin.reset();
    t.iki_kare();
    EXPECT_EQ(t.bul("Yayını başlat"), nullptr);
    EXPECT_NE(t.bul("Kaydı başlat"), nullptr);
}

TEST(CikisSeridi, AtlananHedefAmberVeIpucu) {
    Serit t;
    ASSERT_TRUE(t.s.hazir());
    auto y = bosta();
    y.atlananlar = {{2, "Yedek", "Yayın anahtarı girilmemiş."}, {3, "SRT", "Akış kimliği girilmemiş."}};
    t.g.yayin = y;
    t.iki_kare();
    const auto* a = t.bul("«Yedek»: Yayın anahtarı girilmemiş.");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(t.bul("«SRT»: Akış kimliği girilmemiş."), nullptr);
    // Amber text: the brightest pixel of the label is amber-like (antialiased glyph edges aside).
    Renk en{0, 0, 0, 255};
    for (float x = a->dikdortgen.x; x < a->dikdortgen.sag(); x += 1)
        for (float yy = a->dikdortgen.y; yy < a->dikdortgen.alt(); yy += 1) {
            const Renk p = t.s.piksel(x, yy);
            if (p.r + p.g > en.r + en.g) en = p;
        }
    EXPECT_TRUE(en.r > 180 && en.g > 130 && en.b < 90) << int(en.r) << "," << int(en.g) << "," << int(en.b);
    // The hover lists every one of them.
    t.s.ustune_gel(a->dikdortgen.orta());
    t.s.ciz();
    ASSERT_EQ(t.s.hepsi("ipucu").size(), 1u);
    EXPECT_EQ(t.s.hepsi("ipucu")[0]->metin, "«Yedek»: Yayın anahtarı girilmemiş.\n«SRT»: Akış kimliği girilmemiş.");

    // Not while going live is blocked: the obstacle speaks then.
    t.g.yayin->engel = "Adres boş.";
    t.iki_kare();
    EXPECT_EQ(t.bul("«Yedek»: Yayın anahtarı girilmemiş."), nullptr);
}

TEST(CikisSeridi, CanliYayinVeDurdurmaOnayi) {
    Serit t;
    ASSERT_TRUE(t.s.hazir());
    auto y = bosta();
    y.asama = YayinBolumuGorunumu::Canli{"12:34"};
    y.sayilar_var = true;
    y.bagli = 1;
    y.toplam = 2;
    y.bit_hizi = 4'560'000;
    t.g.yayin = y;
    t.iki_kare();
    EXPECT_NE(t.bul("YAYINDA"), nullptr);
    EXPECT_NE(t.bul("1/2 HEDEF"), nullptr);
    EXPECT_NE(t.bul("12:34"), nullptr);
    EXPECT_NE(t.bul("4,5 MB/SN"), nullptr);
    ASSERT_TRUE(t.s.tikla("Yayını bitir"));
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::YayiniBitir);

    t.g.yayin->durdurma_kurulu = true;
    t.g.yayin->yeniden_deneme = 3;
    t.iki_kare();
    const auto* emin = t.bul("Emin misin? Bitir");
    ASSERT_NE(emin, nullptr);
    EXPECT_TRUE(sinama::renk_yakin(t.s.piksel(emin->dikdortgen.x + 3, emin->dikdortgen.orta().y), AMBER, 3));
    EXPECT_NE(t.bul("YENİDEN BAĞLANIYOR · 3"), nullptr);
    EXPECT_EQ(t.bul("YAYINDA"), nullptr);
    t.s.tikla(*emin);
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::YayiniBitir);

    // Connecting: one disabled button and nothing else.
    t.g.yayin->asama = YayinBolumuGorunumu::Mesgul{"Bağlanıyor…"};
    t.iki_kare();
    ASSERT_NE(t.bul("Bağlanıyor…"), nullptr);
    EXPECT_FALSE(t.bul("Bağlanıyor…")->etkin);
    EXPECT_EQ(t.bul("Yayını başlat"), nullptr);
}

TEST(CikisSeridi, KayitAsamalari) {
    Serit t;
    ASSERT_TRUE(t.s.hazir());
    t.iki_kare();
    ASSERT_TRUE(t.s.tikla("Kaydı başlat"));
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::KaydiBaslat);
    t.g.kayit_uyarisi = t.g.durum_satiri = "PROGRAM'da görüntü kaynağı yok";
    t.iki_kare();
    ASSERT_TRUE(t.s.tikla("Yine de kaydet"));
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::KaydiBaslat);
    EXPECT_NE(t.bul("PROGRAM'da görüntü kaynağı yok"), nullptr);
    t.g.kayit_uyarisi.reset();
    t.g.durum_satiri.reset();

    t.kayit.asama = kayit::Bekliyor{};
    t.iki_kare();
    ASSERT_NE(t.bul("Başlıyor…"), nullptr);
    EXPECT_FALSE(t.bul("Başlıyor…")->etkin);
    t.kayit.asama = kayit::Kayitta{t.simdi};
    t.iki_kare();
    ASSERT_TRUE(t.s.tikla("Kaydı durdur"));
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::KaydiDurdur);
    t.kayit.asama = kayit::Bitiriliyor{};
    t.iki_kare();
    ASSERT_NE(t.bul("Kaydediliyor…"), nullptr);
    EXPECT_FALSE(t.bul("Kaydediliyor…")->etkin);
}

// The press is judged by what the strip showed when it began: one that began on "Yine de kaydet"
// asks to record (value 1) even when the confirmation ran out before the release, and one that
// began on "Kaydı başlat" only arms (value 0) even when the confirmation came meanwhile.
TEST(CikisSeridi, BasisGorulenMetinleYargilanir) {
    struct Durum {
        const char* ad;
        bool basta_onay, sonda_onay;
        uint8_t deger;
    };
    for (const Durum& c : {Durum{"confirmation ran out", true, false, 1}, Durum{"confirmation came", false, true, 0},
                           Durum{"confirmation throughout", true, true, 1}, Durum{"none", false, false, 0}}) {
        SCOPED_TRACE(c.ad);
        Serit t;
        ASSERT_TRUE(t.s.hazir());
        const auto uyari = [&](bool var) {
            if (var) t.g.kayit_uyarisi = "PROGRAM'da görüntü kaynağı yok";
            else t.g.kayit_uyarisi.reset();
        };
        uyari(c.basta_onay);
        t.iki_kare();
        const auto* d = t.bul(c.basta_onay ? "Yine de kaydet" : "Kaydı başlat");
        ASSERT_NE(d, nullptr);
        const arayuz::Vek2 m = d->dikdortgen.orta();
        t.s.ustune_gel(m);
        t.s.bas(m);
        uyari(c.sonda_onay);
        t.s.birak();
        ASSERT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::KaydiBaslat);
        EXPECT_EQ(t.s.istekler().komut_degeri, c.deger);
    }
}

TEST(CikisSeridi, MikrofonVeDinleDugmesi) {
    struct Durum {
        const char* ad;
        kayit::KayitAsamasi kayit;
        std::optional<YayinBolumuGorunumu> yayin;
        bool mesgul;
    };
    auto canli = bosta();
    canli.asama = YayinBolumuGorunumu::Canli{"00:01"};
    auto baglaniyor = bosta();
    baglaniyor.asama = YayinBolumuGorunumu::Mesgul{"Bağlanıyor…"};
    const Durum durumlar[] = {
        {"bosta", kayit::Bosta{}, std::nullopt, false},
        {"yayin bosta", kayit::Bosta{}, bosta(), false},
        {"kayit basliyor", kayit::Bekliyor{}, std::nullopt, true},
        {"kayitta", kayit::Kayitta{}, std::nullopt, true},
        {"bitiriliyor", kayit::Bitiriliyor{}, std::nullopt, true},
        {"baglaniyor", kayit::Bosta{}, baglaniyor, true},
        {"yayinda", kayit::Bosta{}, canli, true},
    };
    Serit t;
    ASSERT_TRUE(t.s.hazir());
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        t.kayit.asama = d.kayit;
        t.g.yayin = d.yayin;
        t.g.mikrofon_sinyali.reset();
        t.iki_kare();
        ASSERT_NE(t.bul("Mikrofonu aç"), nullptr);
        EXPECT_EQ(t.bul("Mikrofonu aç")->etkin, !d.mesgul);
        // Closed: the listen toggle only while busy.
        EXPECT_EQ(t.s.hepsi("dinle").size(), d.mesgul ? 1u : 0u);
        t.g.mikrofon_sinyali = MikrofonSinyali{500, false};
        t.iki_kare();
        ASSERT_NE(t.bul("Mikrofonu kapat"), nullptr);
        EXPECT_EQ(t.bul("Mikrofonu kapat")->etkin, !d.mesgul);
        EXPECT_EQ(t.s.hepsi("dinle").size(), 1u);
    }
    t.kayit.asama = kayit::Bosta{};
    t.g.yayin.reset();
    t.g.mikrofon_sinyali.reset();
    t.iki_kare();
    ASSERT_TRUE(t.s.tikla("Mikrofonu aç"));
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::MikrofonAcKapat);
    EXPECT_EQ(t.s.istekler().komut_degeri, 1);
    EXPECT_NE(t.bul("MİKROFON KAPALI: ÇIKIŞ SESSİZ"), nullptr);
    t.g.mikrofon_hatasi = "Mikrofon açılamadı";
    t.iki_kare();
    EXPECT_NE(t.bul("Mikrofon açılamadı"), nullptr);
    EXPECT_EQ(t.bul("MİKROFON KAPALI: ÇIKIŞ SESSİZ"), nullptr);

    t.g.mikrofon_sinyali = MikrofonSinyali{500, false};
    t.g.mikrofon_adi = "USB Mikrofon";
    t.g.dinle_acik = true;
    t.iki_kare();
    EXPECT_NE(t.bul("USB Mikrofon"), nullptr);
    ASSERT_TRUE(t.s.tikla("Mikrofonu kapat"));
    EXPECT_EQ(t.s.istekler().komut_degeri, 0);
    // The listen toggle asks for the inverted state; its hover names this computer, not a Mac.
    const auto dinle = *t.s.hepsi("dinle").front();
    EXPECT_TRUE(dinle.secili);
    t.s.tikla(dinle);
    EXPECT_EQ(t.s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::KulaklikAcKapat);
    EXPECT_EQ(t.s.istekler().komut_degeri, 0);
    t.s.ustune_gel(dinle.dikdortgen.orta());
    t.s.ciz();
    ASSERT_EQ(t.s.hepsi("ipucu").size(), 1u);
    EXPECT_EQ(t.s.hepsi("ipucu")[0]->metin,
              "Dinle: programın sesini (mikrofon + video sesleri) bu bilgisayarın ses çıkışından duy. "
              "Hoparlörden yankı yapar: kulaklık tak.");

    // No sound: an empty bar and the alarm text instead of the name.
    t.g.mikrofon_sinyali = MikrofonSinyali{800, true};
    t.iki_kare();
    EXPECT_NE(t.bul("ses gelmiyor"), nullptr);
    EXPECT_EQ(t.bul("USB Mikrofon"), nullptr);
}

TEST(CikisSeridi, SeviyeOlceri) {
    struct Durum {
        MikrofonSinyali s;
        float oran;
        Renk renk;
    };
    const Durum durumlar[] = {
        {{0, false}, 0, YESIL},     {{1, false}, 0, YESIL},       {{1000, false}, 1, ALARM},
        {{5000, false}, 1, ALARM},  {{990, false}, 0.99855f, ALARM}, {{989, false}, 0.99840f, YESIL},
        {{100, false}, 2.f / 3, YESIL}, {{1000, true}, 0, YESIL},
    };
    for (const auto& d : durumlar) {
        EXPECT_NEAR(kayit_ekrani::seviye_orani(d.s), d.oran, 1e-4) << d.s.seviye;
        EXPECT_EQ(kayit_ekrani::seviye_rengi(d.s), d.renk) << d.s.seviye;
    }
    // On screen: the bar's left end carries the level's colour over the meter background.
    Serit t;
    ASSERT_TRUE(t.s.hazir());
    for (const auto& [seviye, renk] : {std::pair{990u, ALARM}, std::pair{989u, YESIL}}) {
        t.g.mikrofon_sinyali = MikrofonSinyali{seviye, false};
        t.iki_kare();
        const auto olcer = t.s.hepsi("olcer");
        ASSERT_EQ(olcer.size(), 1u);
        EXPECT_FLOAT_EQ(olcer[0]->dikdortgen.w, 72);
        EXPECT_FLOAT_EQ(olcer[0]->dikdortgen.h, 8);
        EXPECT_TRUE(sinama::renk_yakin(t.s.piksel(olcer[0]->dikdortgen.x + 36, olcer[0]->dikdortgen.orta().y), renk, 3));
    }
}

TEST(CikisSeridi, DurumOgeleri) {
    kayit::KayitDurumu k;
    CikisSeridiGorunumu g;
    SurecDegerleri surec;
    auto ogeler = [&] { return kayit_ekrani::serit_ogeleri(k, Kalite::K4, g, surec); };
    EXPECT_EQ(ogeler(), (std::vector<kayit_ekrani::SeritDurumOgesi>{{"4k", 3, arayuz::renk(0xB0B4BA)}}));

    struct Disk {
        uint64_t s;
        uint8_t oncelik;
        Renk renk;
    };
    for (const auto& d : {Disk{59, 0, ALARM}, Disk{60, 2, AMBER}, Disk{599, 2, AMBER}, Disk{600, 4, ORTA_GRI}}) {
        g.disk_suresi = d.s;
        const auto o = ogeler();
        ASSERT_EQ(o.size(), 2u);
        EXPECT_EQ(o[1].metin, kayit::disk_suresi_metni(d.s));
        EXPECT_EQ(o[1].oncelik, d.oncelik) << d.s;
        EXPECT_EQ(o[1].renk, d.renk) << d.s;
    }
    EXPECT_EQ(kayit::disk_suresi_metni(59), "disk doluyor");
    g.disk_suresi.reset();

    // Dropped frames while recording; the card advice from 60 on, only with a second card.
    const std::tuple<uint64_t, bool, std::vector<std::string>> atilanlar[] = {
        {0, true, {"4k"}},
        {59, true, {"4k", "59 kare atlandı"}},
        {60, false, {"4k", "60 kare atlandı"}},
        {60, true, {"4k", "60 kare atlandı", "Hesap → Ekran kartı'ndan diğer kartı deneyin"}},
    };
    for (const auto& [atilan, iki_kart, beklenen] : atilanlar) {
        k.asama = kayit::Kayitta{{}, 0, atilan};
        surec.birden_cok_kart = iki_kart;
        std::vector<std::string> m;
        for (const auto& o : ogeler()) m.push_back(o.metin);
        EXPECT_EQ(m, beklenen) << atilan;
    }
    // Finished recordings count nothing.
    k.asama = kayit::Bitiriliyor{};
    EXPECT_EQ(ogeler().size(), 1u);

    surec.bellek_buyume = 124;
    EXPECT_EQ(ogeler()[1].metin, "Bellek dakikada 12 MB artıyor: yayından sonra uygulamayı yeniden başlatın");
    EXPECT_EQ(ogeler()[1].oncelik, 0);
    surec.bellek_buyume = 126;
    surec.kart_degisecek = true;
    EXPECT_EQ(ogeler()[1].metin,
              "Bellek dakikada 13 MB artıyor: yayından sonra uygulamayı yeniden başlatın, diğer ekran kartı kullanılacak");
    surec = {};
    g.yayin = YayinBolumuGorunumu{};
    g.yayin->gitmeyen_kare = 7;
    EXPECT_EQ(ogeler().back().metin, "7 kare gitmedi");
}

TEST(CikisSeridi, DarSeritteOnemliOlanlarKalir) {
    const float w[] = {50, 80, 30, 40};
    const uint8_t p[] = {3, 0, 1, 1};
    using V = std::vector<size_t>;
    EXPECT_EQ(kayit_ekrani::sigan_ogeler(w, p, 1000), (V{0, 1, 2, 3}));
    EXPECT_EQ(kayit_ekrani::sigan_ogeler(w, p, 80), (V{1}));
    // Ties keep collection order: item 2 before item 3.
    EXPECT_EQ(kayit_ekrani::sigan_ogeler(w, p, 110), (V{1, 2}));
    // The important long one is skipped, later shorter ones still fit.
    EXPECT_EQ(kayit_ekrani::sigan_ogeler(w, p, 75), (V{2, 3}));
    EXPECT_EQ(kayit_ekrani::sigan_ogeler(w, p, 0), V{});

    // On a real narrow row the red disk warning stays, the quality label goes.
    for (const float w : {1400.0f, 90.0f}) {
        CikisSeridiGorunumu g2;
        g2.disk_suresi = 30;
        sinama::EkranSinamasi t(
            [&](Ui& ui, ArayuzIstekleri&) {
                arayuz::Satir sa;
                ui.satir(sa, [&](Ui& u) { kayit_ekrani::serit_durumunu_ciz(u, kayit::KayitDurumu{}, Kalite::P1080, g2, {}); });
            },
            {.pencere = {w, 40}});
        ASSERT_TRUE(t.hazir());
        t.ciz();
        t.ciz();
        EXPECT_NE(t.bul("DİSK DOLUYOR"), nullptr) << w;
        EXPECT_EQ(t.bul("1080P") != nullptr, w > 1000) << w;
    }
}

TEST(SonucBildirimleri, KayitVeYayinSonucu) {
    kayit::KayitDurumu k;
    yayin::YayinDurumu y;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) { kayit_ekrani::sonuc_bildirimleri(ui, k, y, i); });
    ASSERT_TRUE(s.hazir());
    struct Durum {
        kayit::SonKayit son;
        const char* metin;
    };
    const Durum durumlar[] = {
        {{"/ev/Videolar/Vavudevi/Kayıt 1.mp4", 10, 0, 0}, "Kaydedildi: Kayıt 1.mp4"},
        {{"/ev/a.mp4", 10, 12, 2}, "Kaydedildi: a.mp4 (12 kare atlandı) · 2 kaynak ayrı dosyada"},
        {{"/ev/a.mp4", 10, 0, 1}, "Kaydedildi: a.mp4 · 1 kaynak ayrı dosyada"},
        {{"", 0, 0, 0}, "Kaydedildi: kayıt"},
    };
    for (const auto& d : durumlar) {
        k.son = d.son;
        s.ciz();
        s.ciz();
        EXPECT_NE(s.bul(d.metin), nullptr) << d.metin;
    }
    // Shown in a folder on Linux.
    ASSERT_TRUE(s.tikla("Klasörde göster"));
    EXPECT_EQ(s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::SonKaydiGoster);
    ASSERT_TRUE(s.tikla("Tamam"));
    EXPECT_EQ(s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::SonKaydiUnut);

    k.son = std::string("disk dolu");
    s.ciz();
    EXPECT_NE(s.bul("Kayıt yapılamadı: disk dolu"), nullptr);
    EXPECT_EQ(s.bul("Klasörde göster"), nullptr);

    // The going-live notice wins; its "Tamam" clears it.
    y.mesaj = "Sunucu yayın anahtarını kabul etmedi.";
    y.hedef_dustu = true;
    s.ciz();
    EXPECT_NE(s.bul("Hedef düştü"), nullptr);
    EXPECT_EQ(s.bul("Kayıt yapılamadı: disk dolu"), nullptr);
    ASSERT_TRUE(s.tikla("Tamam"));
    EXPECT_EQ(s.istekler().kayit_ekrani_komutu, KayitEkraniKomutu::YayinMesajiniKapat);
    y.hedef_dustu = false;
    s.ciz();
    EXPECT_NE(s.bul("Yayın yapılamadı"), nullptr);
    y.mesaj.reset();
    y.ozet = "Yayın bitti · 12:00";
    s.ciz();
    EXPECT_NE(s.bul("Yayın bitti · 12:00"), nullptr);
    y.ozet.reset();
    s.ciz();
    EXPECT_NE(s.bul("Kayıt yapılamadı: disk dolu"), nullptr);
    k.son.reset();
    s.ciz();
    EXPECT_TRUE(s.hepsi("dugme").empty());
}

}  // namespace
