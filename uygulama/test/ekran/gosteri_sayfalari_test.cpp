// The show-control screens on real frames: the automation page, the flow plan page and its live
// strip, the saved set-ups section and the cheat sheet, each on a small fixture: what they show for
// a state and the one request each click writes.
#include <gtest/gtest.h>

#include "ortak/ceviri.h"
#include "sinama/ekran.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/denetim/akis/akis_sayfasi.h"
#include "uygulama/src/denetim/akis/kurulumlar_paneli.h"
#include "uygulama/src/denetim/akis/otomasyon_sayfasi.h"
#include "uygulama/src/denetim/midi/kisayol_cizelgesi.h"

namespace {

using namespace std::chrono_literals;
using akis::AkisIstegi;
using akis::KuralTetigi;
using arayuz::Ui;

const akis::Ani t0 = akis::Ani{} + 1000s;

struct Gosteri {
    akis::Otomasyon motor;
    YayinIcerigi icerik;
    akis::OtomasyonSayfaDurumu form;
    akis::Ani simdi = t0;
};

size_t say(const sinama::EkranSinamasi& s, std::string_view metin) {
    size_t n = 0;
    while (s.bul(metin, n)) ++n;
    return n;
}

TEST(OtomasyonSayfasi, PaketKartlarTusVeSinir) {
    Gosteri g;
    sinama::EkranSinamasi s{[&](Ui& ui, ArayuzIstekleri& i) { akis::otomasyon_sayfasi(ui, g.motor, g.icerik, g.form, i); }};
    ASSERT_TRUE(s.hazir());
    s.ciz();
    EXPECT_NE(s.bul("Henüz kural yok. İlk kuralı «Yeni kural» bölümünden ekle."), nullptr);
    EXPECT_NE(s.bul("Otomasyon açık"), nullptr);
    ASSERT_TRUE(s.tikla("Paketi ekle"));
    ASSERT_TRUE(s.istekler().gosteri_denetimi.has_value());
    EXPECT_TRUE(s.istekler().gosteri_denetimi->hazir_paketi_ekle);

    ASSERT_EQ(akis::paketi_ekle(g.motor), std::nullopt);
    s.ciz();
    EXPECT_NE(s.bul("Gol olunca → Skor kartı"), nullptr);
    EXPECT_NE(s.bul("3 sn sonra · 8 sn ekranda"), nullptr);
    EXPECT_EQ(say(s, "Sil"), 3u);
    EXPECT_NE(s.bul("Paket kurulu."), nullptr);
    EXPECT_EQ(s.bul("Paketi ekle"), nullptr);
    EXPECT_EQ(s.bul("Henüz kural yok. İlk kuralı «Yeni kural» bölümünden ekle."), nullptr);

    // The key picker shows only for the key trigger; F5 is index 4.
    EXPECT_EQ(s.bul("F5"), nullptr);
    ASSERT_TRUE(s.tikla("Kısayol tuşuna basınca"));
    s.ciz();
    ASSERT_TRUE(s.tikla("F5"));
    s.ciz();
    ASSERT_TRUE(s.tikla("Kuralı ekle"));
    ASSERT_TRUE(s.istekler().gosteri_denetimi && s.istekler().gosteri_denetimi->yeni_kural);
    EXPECT_EQ(s.istekler().gosteri_denetimi->yeni_kural->tetik, KuralTetigi::tus(4));
    EXPECT_EQ(s.istekler().gosteri_denetimi->yeni_kural->icerik, akis::duz_icerik(akis::EylemTuru::Logo));

    // The switch asks for the opposite state; the error line under the button.
    ASSERT_TRUE(s.tikla("Otomasyon açık"));
    ASSERT_TRUE(s.istekler().gosteri_denetimi && s.istekler().gosteri_denetimi->otomasyon_acik);
    EXPECT_FALSE(*s.istekler().gosteri_denetimi->otomasyon_acik);
    g.form.kural_hatasi = akis::KuralHatasi(akis::KuralHatasi::Dolu).metin();
    s.ciz();
    EXPECT_NE(s.bul("En çok 40 kural olabilir; yer açmak için birini sil."), nullptr);
}

// The number fields' units go through the show's language like every other text of the two
// pages: the form's values from the application state, drawn through the whole window.
TEST(OtomasyonSayfasi, SayiAlanlariBirimleriDildeBirlikte) {
    struct Durum {
        uint8_t dil;
        std::vector<std::string> otomasyon, akis;
    };
    for (const Durum& d : {Durum{0, {"3 dk", "2 sn", "8 sn"}, {"12 sn"}}, Durum{1, {"3 min", "2 s", "8 s"}, {"12 s"}}}) {
        ceviri::DIL = d.dil;
        UygulamaDurumu u;
        arayuz::KareDegerleri k;
        akis::KurulumPaneliDurumu kurulum;
        k.kurulum_paneli = &kurulum;
        k.otomasyon_sayfasi = &u.otomasyon_sayfasi;
        akis::OtomasyonSayfaDurumu& f = u.otomasyon_sayfasi;
        f.yeni_dakika = 3;
        f.yeni_tetik = KuralTetigi::dakika(3);
        f.yeni_gecikme = 2;
        f.yeni_sure = 8;
        f.yeni_adim_suresi = 12;
        sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& i) { arayuz::ana_pencereyi_ciz(ui, u, k, i); },
                                {.pencere = {1600, 1000}});
        ASSERT_TRUE(s.hazir());
        const auto alanlar = [&] {
            std::vector<std::string> v;
            for (const auto* o : s.hepsi("surukle"))
                if (o->panel == "sayfa") v.push_back(o->metin);
            return v;
        };
        u.sayfa = 5;
        s.ciz();
        s.ciz();
        EXPECT_EQ(alanlar(), d.otomasyon) << int(d.dil);
        u.sayfa = 6;
        s.ciz();
        s.ciz();
        EXPECT_EQ(alanlar(), d.akis) << int(d.dil);
    }
    ceviri::DIL = 0;
}

// The words around the number fields are wrapping notes: however narrow the card, each stays
// inside it, the long ones breaking into lines where the card is narrower than they are.
TEST(OtomasyonSayfasi, SureSozleriKartaSigar) {
    const std::vector<std::string> otomasyon{"Bekle", "sonra göster,", "ekranda kalsın (0: ben kaldırana kadar)."};
    const std::vector<std::string> akis{"(0: ben “Sonraki adım”a basana kadar)."};
    for (const float w : {160.0f, 240.0f, 400.0f}) {
        Gosteri g;
        g.form.yeni_gecikme = g.form.yeni_sure = 3600;
        bool akis_sayfasi = false;
        sinama::EkranSinamasi s{[&](Ui& ui, ArayuzIstekleri& i) {
                                    if (akis_sayfasi) akis::akis_sayfasi(ui, g.motor.akis, g.icerik, g.form, i);
                                    else akis::otomasyon_sayfasi(ui, g.motor, g.icerik, g.form, i);
                                },
                                {.pencere = {w, 1400}}};
        ASSERT_TRUE(s.hazir());
        for (const bool a : {false, true}) {
            akis_sayfasi = a;
            s.ciz();
            s.ciz();
            for (const auto& metin : a ? akis : otomasyon) {
                const auto* o = s.bul(metin);
                ASSERT_NE(o, nullptr) << metin;
                const auto& d = o->dikdortgen;
                // The card's inner edge: 12 points of its margin inside the window.
                EXPECT_LE(d.x + d.w, w - 12 + 0.01f) << metin << " at " << w;
                // One line of the 11-point note is under 16 points high.
                if (w == 160 && metin.size() > 20) {
                    EXPECT_GT(d.h, 16) << metin;
                }
            }
        }
    }
}

TEST(AkisSayfasi, DuzenlemeDugmeleriYalnizDururken) {
    Gosteri g;
    sinama::EkranSinamasi s{[&](Ui& ui, ArayuzIstekleri& i) { akis::akis_sayfasi(ui, g.motor.akis, g.icerik, g.form, i); }};
    ASSERT_TRUE(s.hazir());
    // Two frames: the choices' wrapping row settles on the second, where the clicks land.
    s.ciz();
    s.ciz();
    // Empty and stopped: the note, the ready-made card and the add card with exactly 15 choices.
    EXPECT_NE(s.bul("Henüz adım yok. Aşağıdan ilk adımı ekle ya da hazır planla başla."), nullptr);
    EXPECT_NE(s.bul("Hazır planı kur"), nullptr);
    EXPECT_EQ(s.hepsi("secilebilir").size(), 15u);
    ASSERT_TRUE(s.tikla("Logo"));
    s.ciz();
    ASSERT_TRUE(s.tikla("Adımı ekle"));
    ASSERT_TRUE(s.istekler().gosteri_denetimi.has_value());
    const AkisIstegi& ekle = s.istekler().gosteri_denetimi->akis_islemi;
    EXPECT_EQ(ekle.tur, AkisIstegi::Tur::Ekle);
    EXPECT_EQ(ekle.icerik, akis::duz_icerik(akis::EylemTuru::Logo));

    for (auto t : {akis::EylemTuru::Logo, akis::EylemTuru::Bekleme, akis::EylemTuru::Duyuru})
        g.motor.akis.adim_ekle(akis::duz_icerik(t), 0);
    s.ciz();
    const std::string asagi = "\xee\x84\xb6", yukari = "\xee\x84\xbc";
    EXPECT_EQ(say(s, "Sil"), 3u);
    EXPECT_EQ(say(s, asagi), 2u);
    EXPECT_EQ(say(s, yukari), 2u);
    EXPECT_GT(s.bul(yukari)->dikdortgen.y, s.bul("Logo")->dikdortgen.y + 10);  // none on the first row
    ASSERT_TRUE(s.tikla(asagi, 1));  // the middle row down
    ASSERT_TRUE(s.istekler().gosteri_denetimi.has_value());
    const AkisIstegi& tasi = s.istekler().gosteri_denetimi->akis_islemi;
    EXPECT_EQ(tasi.tur, AkisIstegi::Tur::Tasi);
    EXPECT_EQ(tasi.sira, 1u);
    EXPECT_EQ(tasi.yon, 0);

    g.motor.akis.baslat(t0);
    s.ciz();
    EXPECT_EQ(s.bul("Sil"), nullptr);
    EXPECT_EQ(s.bul(asagi), nullptr);
    EXPECT_EQ(s.bul("Adımı ekle"), nullptr);
    EXPECT_NE(s.bul("Akış sürüyor: planı değiştirmek için Canlı'da Bitir'e bas."), nullptr);
}

TEST(AkisSeridi, SayacSonrakiVeSiradaki) {
    Gosteri g;
    sinama::EkranSinamasi s{[&](Ui& ui, ArayuzIstekleri& i) { akis::akis_seridi(ui, g.motor, g.icerik, g.simdi, i); }};
    ASSERT_TRUE(s.hazir());
    g.motor.akis.hazir_plani_kur();
    s.ciz();
    EXPECT_NE(s.bul("8 adım hazır"), nullptr);
    ASSERT_TRUE(s.tikla("Akışı başlat"));
    ASSERT_TRUE(s.istekler().gosteri_denetimi.has_value());
    EXPECT_EQ(s.istekler().gosteri_denetimi->akis_islemi.tur, AkisIstegi::Tur::Baslat);

    g.motor.akis.baslat(t0);
    s.ciz();
    EXPECT_NE(s.bul("1/8 · Bekleme ekranı · elle geçilir"), nullptr);

    // A timed step counts whole seconds up: 12 at its start, 1 in its last second.
    g.motor.akis.yukle({{akis::duz_icerik(akis::EylemTuru::Logo), 12}});
    g.motor.akis.baslat(t0);
    s.ciz();
    EXPECT_NE(s.bul("1/1 · Logo · 12 sn"), nullptr);
    g.simdi = t0 + 11500ms;
    s.ciz();
    EXPECT_NE(s.bul("1/1 · Logo · 1 sn"), nullptr);
    s.ustune_gel(s.bul("Sonraki adım ▶")->dikdortgen.orta());
    ASSERT_EQ(s.hepsi("ipucu").size(), 1u);
    EXPECT_EQ(s.hepsi("ipucu")[0]->metin, "Son adım: basınca akış biter · klavyede PageDown");

    // Two entries due at once: the first in the queue is announced, and "İptal" stops its rule.
    akis::KuyrukGirdisi a, b;
    a.gosterim = b.gosterim = g.simdi + 4200ms;
    a.icerik = akis::duz_icerik(akis::EylemTuru::Duyuru);
    a.kural_kimligi = 7;
    b.icerik = akis::duz_icerik(akis::EylemTuru::Logo);
    b.kural_kimligi = 8;
    g.motor.kuyruk = {a, b};
    s.ciz();
    EXPECT_NE(s.bul("SIRADAKİ"), nullptr);
    EXPECT_NE(s.bul("Duyuru şeridi · 5 sn sonra"), nullptr);
    ASSERT_TRUE(s.tikla("İptal"));
    ASSERT_TRUE(s.istekler().gosteri_denetimi && s.istekler().gosteri_denetimi->kural_bitir);
    EXPECT_EQ(*s.istekler().gosteri_denetimi->kural_bitir, 7u);
}

TEST(KurulumlarPaneli, IkiBasisOnayiVeKayittaAcilmaz) {
    akis::KurulumPaneliDurumu p;
    std::vector<std::string> adlar{"Cumartesi ligi", "Kupa"};
    bool kayitta = false;
    sinama::EkranSinamasi s{[&](Ui& ui, ArayuzIstekleri& i) { akis::kurulumlar_paneli(ui, p, adlar, kayitta, i); }};
    ASSERT_TRUE(s.hazir());
    s.ciz();
    EXPECT_EQ(s.bul("Sil"), nullptr);  // collapsed
    EXPECT_NE(s.bul("Bu yayının kurulumunu adla sakla, haftaya tek tıkla aç"), nullptr);
    ASSERT_TRUE(s.tikla("\xee\x84\xba KAYITLI KURULUMLAR (2)"));
    s.ciz();
    ASSERT_TRUE(p.acik);

    ASSERT_TRUE(s.tikla("Sil", 1));  // "Kupa"
    s.ciz();
    EXPECT_NE(s.bul("Onayla: sil"), nullptr);
    EXPECT_NE(s.bul("“Kupa” kalıcı olarak silinir. Onaylamak için yeniden bas."), nullptr);
    EXPECT_FALSE(s.istekler().kurulum_istegi.has_value());
    ASSERT_TRUE(s.tikla("Vazgeç"));
    s.ciz();
    EXPECT_EQ(s.bul("Onayla: sil"), nullptr);
    EXPECT_FALSE(p.onay.has_value());

    // Two presses of the same button: one delete request.
    ASSERT_TRUE(s.tikla("Sil", 1));
    s.ciz();
    ASSERT_TRUE(s.tikla("Onayla: sil"));
    ASSERT_TRUE(s.istekler().kurulum_istegi.has_value());
    EXPECT_EQ(*s.istekler().kurulum_istegi, (akis::KurulumIstegi{akis::KurulumIstegi::Tur::Sil, "Kupa"}));
    s.ciz();
    EXPECT_FALSE(s.istekler().kurulum_istegi.has_value());

    // While recording every "Aç" is disabled and tells why on hover; "Sil" stays.
    kayitta = true;
    s.ciz();
    const auto* ac = s.bul("Aç");
    ASSERT_NE(ac, nullptr);
    EXPECT_FALSE(ac->etkin);
    EXPECT_TRUE(s.bul("Sil")->etkin);
    s.ustune_gel(ac->dikdortgen.orta());
    ASSERT_EQ(s.hepsi("ipucu").size(), 1u);
    EXPECT_EQ(s.hepsi("ipucu")[0]->metin, "Yayın ya da kayıt sürerken kurulum açılamaz — önce durdur.");
    s.tikla(*ac);
    EXPECT_FALSE(p.onay.has_value());
}

TEST(KisayolCizelgesi, UcSutunTuslarVeKapat) {
    kisayol::KlavyeKisayollari tuslar;
    tuslar.tuslar[0] = kisayol::Tus::K;
    sinama::EkranSinamasi s{[&](Ui& ui, ArayuzIstekleri& i) { kisayol::kisayol_cizelgesi(ui, tuslar, i); }};
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    const char* kapaklar[] = {"K", "Space", "Escape", "PageDown", "1\u20139", "Shift+1\u20136", "F1\u2013F12", "Ctrl+F", "?"};
    std::vector<float> x;
    for (const char* k : kapaklar) {
        const auto* o = s.bul(k);
        ASSERT_NE(o, nullptr) << k;
        x.push_back(o->dikdortgen.x);
    }
    // Three entries a column, columns left to right, rows top to bottom.
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(x[i], x[i / 3 * 3]) << kapaklar[i];
        if (i % 3) {
            EXPECT_GT(s.bul(kapaklar[i])->dikdortgen.y, s.bul(kapaklar[i - 1])->dikdortgen.y);
        }
    }
    EXPECT_LT(x[0] + 100, x[3]);
    EXPECT_LT(x[3] + 100, x[6]);
    ASSERT_TRUE(s.tikla("Kapat"));
    ASSERT_TRUE(s.istekler().tus_cizelgesi_istegi.has_value());
    EXPECT_FALSE(*s.istekler().tus_cizelgesi_istegi);
}

}  // namespace
