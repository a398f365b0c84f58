// The kit's widgets on real frames: sizes, placement, colours and clicks.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "sinama/ekran.h"
#include "uygulama/src/arayuz/urun_logosu_satiri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/varliklar/varliklar.h"

namespace {

using arayuz::Renk;
using sinama::renk_yakin;
using sinama::ustune;
using arayuz::Ui;


// Runs a screen for two frames (the second with every font baked).
void iki_kare(sinama::EkranSinamasi& s) {
    s.ciz();
    s.ciz();
}

TEST(Kit, AnahtarBoyutlariVeRenkleri) {
    bool acik = true;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        ui.kimlik("bos", [&](Ui& u) { kit::acma_kapama_anahtari(u, false, ""); });
        ui.kimlik("iki", [&](Ui& u) { kit::acma_kapama_anahtari(u, false, "Birinci satır\nİkinci satır"); });
        ui.kimlik("acik", [&](Ui& u) {
            if (kit::acma_kapama_anahtari(u, acik, "Skorbord").tiklandi) acik = !acik;
        });
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto anahtarlar = s.hepsi("anahtar");
    ASSERT_EQ(anahtarlar.size(), 3u);
    // Empty label: exactly the track and knob, 38 × 16.
    EXPECT_FLOAT_EQ(anahtarlar[0]->dikdortgen.w, 38);
    EXPECT_FLOAT_EQ(anahtarlar[0]->dikdortgen.h, 16);
    // Two lines: as high as the label, the track centred on its middle.
    const auto iki = anahtarlar[1]->dikdortgen;
    EXPECT_GT(iki.h, 16);
    const float cy = iki.y + iki.h / 2;
    EXPECT_TRUE(renk_yakin(s.piksel(iki.x + 15, cy), tema::renk::ARAC_ACIK, 2));
    EXPECT_TRUE(renk_yakin(s.piksel(iki.x + 15, cy - 10), tema::renk::SAYFA, 2));
    // On: the track #71D083, the knob at x0 + 22.
    const auto a = anahtarlar[2]->dikdortgen;
    EXPECT_TRUE(anahtarlar[2]->secili);
    EXPECT_TRUE(renk_yakin(s.piksel(a.x + 4, a.y + a.h / 2), tema::renk::TAMAM, 2));
    EXPECT_TRUE(renk_yakin(s.piksel(a.x + 22, a.y + a.h / 2), tema::renk::SAYFA, 2));
    ASSERT_TRUE(s.tikla("Skorbord"));
    EXPECT_FALSE(acik);
}

TEST(Kit, GezinmeGirisi) {
    int secili = 0;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        if (kit::gezinme_dugmesi(ui, secili == 0, "\uE000", "Canlı", false)) secili = 0;
        if (kit::gezinme_dugmesi(ui, secili == 1, "\uE002", "Hedefler", true)) secili = 1;
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto g = s.hepsi("gezinme");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0]->dikdortgen.h, 44);
    EXPECT_TRUE(g[0]->secili);
    // The selected entry's fill is widget open; the full-width one takes the whole row.
    EXPECT_TRUE(renk_yakin(s.piksel(g[0]->dikdortgen.x + 3, g[0]->dikdortgen.y + 22), tema::renk::ARAC_ACIK));
    EXPECT_FLOAT_EQ(g[1]->dikdortgen.w, 1280);
    EXPECT_LT(g[0]->dikdortgen.w, 300);
    s.ustune_gel(g[1]->dikdortgen.orta());
    EXPECT_TRUE(s.baglam().imlec_el());
    ASSERT_TRUE(s.tikla("Hedefler"));
    s.ciz();
    EXPECT_EQ(secili, 1);
    EXPECT_TRUE(s.hepsi("gezinme")[1]->secili);
}

TEST(Kit, DarEtiketVeNotlar) {
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        kit::dar_etiket(ui, "Çok uzun bir hedef adı ki yüz yetmiş noktaya hiçbir zaman sığmaz, kesilir", tema::renk::UYARI);
        ui.dikey([&](Ui& u) { kit::durum_notu(u, tema::renk::TAMAM, "Hazır"); }, true);
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto& ogeler = s.tanik().ogeler;
    ASSERT_FALSE(ogeler.empty());
    EXPECT_LE(ogeler[0].dikdortgen.w, 170);
    EXPECT_TRUE(ogeler[0].metin.ends_with("…"));
    // Right-aligned: the dot at the right end, the text to its left.
    const auto* not_ = s.hepsi("not").at(0);
    const auto* nokta = s.hepsi("nokta").at(0);
    EXPECT_GT(nokta->dikdortgen.x, not_->dikdortgen.x);
    EXPECT_NEAR(nokta->dikdortgen.sag(), 1280, 0.01);
}

TEST(Kit, Rozetler) {
    const Renk neredeyse_gri{0xB0, 0xB4, 0xBB, 255};
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        ui.kimlik("1", [&](Ui& u) { kit::rozet(u, "yakında", tema::renk::SOLUK); });
        ui.kimlik("2", [&](Ui& u) { kit::rozet(u, "bağlı değil", tema::renk::IKINCIL); });
        ui.kimlik("3", [&](Ui& u) { kit::rozet(u, "uyarı", tema::renk::UYARI); });
        ui.kimlik("4", [&](Ui& u) { kit::rozet(u, "neredeyse", neredeyse_gri); });
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto r = s.hepsi("rozet");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]->metin, "YAKINDA");
    EXPECT_EQ(r[2]->metin, "UYARI");
    // The label sits 2 (greys) or 5 points in from the pill's left edge; the pill starts at x 0.
    EXPECT_FLOAT_EQ(r[0]->dikdortgen.x, 2);
    EXPECT_FLOAT_EQ(r[1]->dikdortgen.x, 2);
    EXPECT_FLOAT_EQ(r[2]->dikdortgen.x, 5);
    EXPECT_FLOAT_EQ(r[3]->dikdortgen.x, 5);
    // Fill: none for the greys, the colour at 16 % (41, 32, 10, 41 for the warning) otherwise.
    const float y0 = r[0]->dikdortgen.y + r[0]->dikdortgen.h / 2;
    EXPECT_TRUE(renk_yakin(s.piksel(1, y0), tema::renk::SAYFA));
    const float y2 = r[2]->dikdortgen.y + r[2]->dikdortgen.h / 2;
    EXPECT_TRUE(renk_yakin(s.piksel(2.5f, y2), ustune(Renk{41, 32, 10, 41}, tema::renk::SAYFA)));
}

TEST(Kit, OlcumKutusuEsAralikliRakamlar) {
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        ui.satir({}, [&](Ui& r) {
            kit::olcum_kutusu(r, "bit hızı", "1111", tema::renk::YAZI);
            kit::olcum_kutusu(r, "kare", "8888", tema::renk::YAZI);
        });
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    ASSERT_NE(s.bul("BİT HIZI"), nullptr);
    // Monospace: ones and eights are equally wide.
    EXPECT_FLOAT_EQ(s.bul("1111")->dikdortgen.w, s.bul("8888")->dikdortgen.w);
}

TEST(Kit, SekmelerVeHataSatiri) {
    uint8_t alt = 0;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri& ist) {
        kit::tasarim_sekmeleri_satiri(ui, alt);
        kit::hata_satiri(ui, "Kayıt başlamadı: disk dolu", ist.acilacak_sayfa, ist.cihaz_raporu_yaz);
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    auto sekmeler = s.hepsi("sekme");
    ASSERT_EQ(sekmeler.size(), 3u);
    EXPECT_TRUE(sekmeler[0]->secili);
    // Selected and not: the same size for the same text.
    EXPECT_FLOAT_EQ(sekmeler[0]->dikdortgen.h, sekmeler[1]->dikdortgen.h);
    ASSERT_TRUE(s.tikla("Şablonlar"));
    EXPECT_EQ(alt, 2);
    ASSERT_TRUE(s.tikla("Şablonlar"));  // already selected: the click still counts
    EXPECT_EQ(alt, 2);
    EXPECT_FALSE(s.istekler().cihaz_raporu_yaz);
    ASSERT_TRUE(s.tikla("Cihaz raporu"));
    EXPECT_EQ(s.istekler().acilacak_sayfa, std::optional<uint8_t>(0));
    EXPECT_TRUE(s.istekler().cihaz_raporu_yaz);
}

TEST(Kit, HataSatiriUzunMetinSarar) {
    sinama::EkranSinamasi s(
        [&](Ui& ui, ArayuzIstekleri& ist) {
            // Each in a scope of its own, as the pages draw several: their buttons share a label.
            ui.kimlik("kisa", [&](Ui& u) { kit::hata_satiri(u, "Kısa hata", ist.acilacak_sayfa, ist.cihaz_raporu_yaz); });
            std::string uzun_metin = "Uzun hata";
            for (int i = 0; i < 40; ++i) uzun_metin += " kelime";
            ui.kimlik("uzun", [&](Ui& u) { kit::hata_satiri(u, uzun_metin, ist.acilacak_sayfa, ist.cihaz_raporu_yaz); });
        },
        {.pencere = {500, 400}});
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto* kisa = s.bul("Kısa hata");
    const auto* b1 = s.bul("Cihaz raporu", 0);
    const auto* b2 = s.bul("Cihaz raporu", 1);
    ASSERT_TRUE(kisa && b1 && b2);
    EXPECT_NEAR(b1->dikdortgen.y + b1->dikdortgen.h / 2, kisa->dikdortgen.y + kisa->dikdortgen.h / 2, 16);
    EXPECT_GT(b1->dikdortgen.x, kisa->dikdortgen.sag());  // the button follows on the same line
    const auto* uzun_e = s.hepsi("etiket").back();
    EXPECT_GT(b2->dikdortgen.y, uzun_e->dikdortgen.y + 10);  // after a wrapped text: next line
}

TEST(Kit, DevreDisiParcalar) {
    int tik = 0;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        ui.kimlik("a", [&](Ui& u) {
            if (kit::sahne_dugmesi(u, false, 120, arayuz::Dugme::yazili("Kadro"), "Ev sahibi kadrosu")) ++tik;
        });
        ui.kimlik("b", [&](Ui& u) {
            if (kit::sahne_dugmesi(u, true, 120, arayuz::Dugme::yazili("Çok uzun bir sahne adı burada"), "t"))
                tik += 10;
        });
        if (kit::secenek_dugmesi(ui, true, 3, 3, "Üç")) tik += 100;
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto* k = s.bul("Kadro");
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->etkin);
    EXPECT_FLOAT_EQ(k->dikdortgen.w, 120);
    EXPECT_FLOAT_EQ(k->dikdortgen.h, 30);
    EXPECT_FLOAT_EQ(s.bul("Çok uzun bir sahne adı burada")->dikdortgen.w, 120);
    s.tikla("Kadro");
    EXPECT_EQ(tik, 0);
    s.tikla("Çok uzun bir sahne adı burada");
    EXPECT_EQ(tik, 10);
    s.tikla("Üç");  // already the selected option: still reported
    EXPECT_EQ(tik, 110);
}

TEST(Kit, UrunLogosuSatiri) {
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) { kit::urun_logosu_satiri(ui, 18, 13); });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto l = s.hepsi("logo");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FLOAT_EQ(l[0]->dikdortgen.w, 18);
    EXPECT_FLOAT_EQ(l[0]->dikdortgen.h, 18);
    EXPECT_FLOAT_EQ(l[1]->dikdortgen.h, 13);
    EXPECT_NEAR(l[1]->dikdortgen.w, 75.0f, 0.01);  // 75 × 13 pixels at 13 points
    EXPECT_FLOAT_EQ(l[1]->dikdortgen.x - l[0]->dikdortgen.sag(), 7);  // round(0.4 × 18)
    auto& b = s.baglam();
    auto simge = kit::simge_dokusu(b, "simge-kucuk", varliklar::urun_simgesi(), 18);
    auto yazi = kit::simge_dokusu(b, "yazi", varliklar::urun_yazisi(), 13);
    ASSERT_TRUE(simge && yazi);
    EXPECT_EQ(simge->genislik, 18u);
    EXPECT_EQ(yazi->genislik, 75u);
    EXPECT_EQ(yazi->yukseklik, 13u);
    // 200 points at ppp 1: 200 px is taller than the image, which stays 921 × 160.
    auto buyuk = kit::simge_dokusu(b, "yazi", varliklar::urun_yazisi(), 200);
    ASSERT_TRUE(buyuk);
    EXPECT_EQ(buyuk->genislik, 921u);
    EXPECT_EQ(buyuk->yukseklik, 160u);
    // 0 points: the one-pixel entry.
    auto sifir = kit::simge_dokusu(b, "simge-kucuk", varliklar::urun_simgesi(), 0);
    ASSERT_TRUE(sifir);
    EXPECT_EQ(sifir->yukseklik, 1u);
}

// The brand row at other sizes, and with one image that cannot be made a texture.
TEST(Kit, MarkaSatiri) {
    struct Durum {
        bool simge_bozuk;
        size_t logo_sayisi;
    };
    for (const Durum d : {Durum{false, 2}, Durum{true, 1}}) {
        SCOPED_TRACE(d.simge_bozuk);
        sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) { kit::urun_logosu_satiri(ui, 20, 16); });
        ASSERT_TRUE(s.hazir());
        if (d.simge_bozuk) {
            // A failed decode is kept as none under the icon's key at 20 px: the row draws the rest.
            s.gpu().gecerli_yap();
            const unsigned char bozuk[] = {0x89, 'P', 'N', 'G', 0};
            ASSERT_FALSE(kit::simge_dokusu(s.baglam(), "simge-kucuk", bozuk, 20));
        }
        iki_kare(s);
        const auto l = s.hepsi("logo");
        ASSERT_EQ(l.size(), d.logo_sayisi);
        const auto& yazi = l.back()->dikdortgen;
        EXPECT_FLOAT_EQ(yazi.h, 16);
        EXPECT_NEAR(yazi.w, 92, 0.01);  // 921 × 16 / 160 = 92.1 pixels, rounded
        if (d.simge_bozuk) {
            EXPECT_FLOAT_EQ(yazi.x, 0);  // alone: nothing and no gap before it
            continue;
        }
        EXPECT_FLOAT_EQ(l[0]->dikdortgen.w, 20);
        EXPECT_FLOAT_EQ(l[0]->dikdortgen.h, 20);
        EXPECT_FLOAT_EQ(yazi.x - l[0]->dikdortgen.sag(), 8);  // round(0.4 × 20)
    }
}

TEST(Kit, GorselDokusuOnbellegi) {
    sinama::EkranSinamasi s({}, {.zoom = 1.5f});
    ASSERT_TRUE(s.hazir());
    auto& b = s.baglam();
    s.gpu().gecerli_yap();
    const unsigned char bozuk[] = {0x89, 'P', 'N', 'G', 0, 1, 2};
    // A broken image is remembered as none: the good bytes later under the same key are not decoded.
    EXPECT_FALSE(kit::simge_dokusu(b, "deneme", bozuk, 20));
    EXPECT_FALSE(kit::simge_dokusu(b, "deneme", varliklar::urun_simgesi(), 20));
    // A decoded one is decoded once: the same texture comes back for other bytes under its key.
    auto a = kit::simge_dokusu(b, "simge-kucuk", varliklar::urun_simgesi(), 20);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->genislik, 30u);  // 20 points at 1.5
    EXPECT_EQ(a->yukseklik, 30u);
    auto tekrar = kit::simge_dokusu(b, "simge-kucuk", bozuk, 20);
    ASSERT_TRUE(tekrar);
    EXPECT_EQ(tekrar->ad, a->ad);
}

}  // namespace

namespace {

// Fields take typed text and Enter; a password field's text never reaches the witness.
TEST(Katman, AlanYaziEnterVeGizliMetin) {
    std::string ad, parola;
    bool enter = false;
    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri&) {
        if (ui.alan("ad", ad, "Ad").enter_ile_birakildi) enter = true;
        ui.alan("parola", parola, "Parola", true);
    });
    ASSERT_TRUE(s.hazir());
    s.ciz();
    const auto alanlar = s.hepsi("alan");
    ASSERT_EQ(alanlar.size(), 2u);
    const arayuz::TanikOgesi ad_alani = *alanlar[0], parola_alani = *alanlar[1];
    s.tikla(ad_alani);
    s.yaz("Şükrü");
    s.ciz();
    EXPECT_EQ(ad, "Şükrü");
    EXPECT_EQ(s.hepsi("alan")[0]->metin, "Şükrü");
    s.tus(arayuz::Tus::Enter);
    EXPECT_TRUE(enter);
    s.tikla(parola_alani);
    s.yaz("gizli-123");
    s.ciz();
    EXPECT_EQ(parola, "gizli-123");
    const auto* p = s.hepsi("alan")[1];
    EXPECT_EQ(p->metin, "•••");
    EXPECT_EQ(p->uzunluk, std::optional<size_t>(9));
    EXPECT_EQ(s.tanik().json(0).find("gizli"), std::string::npos);
}

// Input that reaches the window faster than it draws (a loaded machine, a fast typist, a double
// click): every key press, text and click arrives, in the order made, however many come before one
// frame; a double click counts by when its clicks came, not by how far apart the frames are.
SDL_Event tus_olayi(SDL_Scancode k, bool basili) {
    SDL_Event e{};
    e.type = basili ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = k;
    return e;
}
SDL_Event metin_olayi(const char* m) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", m);
    return e;
}
SDL_Event fare_olayi(arayuz::Vek2 p, bool basili, int tiklama = 1) {
    SDL_Event e{};
    e.type = basili ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(p.x);
    e.button.y = int(p.y);
    e.button.clicks = uint8_t(tiklama);
    return e;
}

TEST(Katman, HizliGirdiSirasiylaVeEksiksizVerilir) {
    const SDL_Event bs_bas = tus_olayi(SDL_SCANCODE_BACKSPACE, true), bs_birak = tus_olayi(SDL_SCANCODE_BACKSPACE, false);
    struct Durum {
        const char* ne;
        std::vector<SDL_Event> olaylar;  // all before one frame
        const char* beklenen;
    };
    for (const Durum& d : std::vector<Durum>{
             {"two Backspaces", {bs_bas, bs_birak, bs_bas, bs_birak}, "a"},
             {"Backspace, then text", {bs_bas, bs_birak, metin_olayi("x")}, "abx"},
             {"text, then Backspace", {metin_olayi("x"), bs_bas, bs_birak}, "abc"},
             {"three texts", {metin_olayi("x"), metin_olayi("y"), metin_olayi("z")}, "abcxyz"},
         }) {
        SCOPED_TRACE(d.ne);
        std::string metin = "abc";
        sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri&) { ui.alan("ad", metin, "Ad"); });
        ASSERT_TRUE(s.hazir());
        s.ciz();
        s.tikla(*s.hepsi("alan")[0]);
        s.tus(arayuz::Tus::End);
        for (const auto& e : d.olaylar) s.baglam().sdl_olayi(e);
        for (int i = 0; i < 8; ++i) s.ciz();
        EXPECT_EQ(metin, d.beklenen);
    }

    int basis = 0, cift = 0;
    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri&) {
        const auto y = ui.dugme(arayuz::Dugme::yazili("Bas"));
        basis += y.tiklandi;
        cift += y.cift_tiklandi;
    });
    ASSERT_TRUE(s.hazir());
    s.ciz();
    const arayuz::Vek2 m = s.bul("Bas")->dikdortgen.orta();
    // Two separate clicks in one wake-up are two presses.
    for (bool b : {true, false, true, false}) s.baglam().sdl_olayi(fare_olayi(m, b));
    for (int i = 0; i < 6; ++i) s.ciz();
    EXPECT_EQ(basis, 2);
    // A double click the window system timed, drawn on frames a second apart.
    for (int i = 0; i < 3; ++i) s.ciz(1.0);
    cift = 0;
    for (int t : {1, 2}) {
        s.baglam().sdl_olayi(fare_olayi(m, true, t));
        s.baglam().sdl_olayi(fare_olayi(m, false, t));
    }
    for (int i = 0; i < 6; ++i) s.ciz(1.0);
    EXPECT_EQ(basis, 4);
    EXPECT_EQ(cift, 1);
    // Two single clicks on frames a second apart stay two.
    for (int i = 0; i < 2; ++i) {
        s.baglam().sdl_olayi(fare_olayi(m, true));
        s.baglam().sdl_olayi(fare_olayi(m, false));
        for (int k = 0; k < 3; ++k) s.ciz(1.0);
    }
    EXPECT_EQ(basis, 6);
    EXPECT_EQ(cift, 1);
}

// The second press of a double click goes only to the element that took the first, while it still
// shows what it showed: a press that puts another button or a confirmation under the pointer does
// not hand it the second press; a button that stays keeps its repeated presses.
TEST(Katman, IkinciBasisIlkiniAlanaGider) {
    int adim = 0, ileri = 0, sonraki = 0, arti = 0, silindi = 0;
    bool soruyor = false;
    const auto sabit = [](const char* metin) {
        arayuz::Dugme d = arayuz::Dugme::yazili(metin);
        d.en_az_boy = {160, 30};
        d.kesin_boy = true;
        return d;
    };
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        // The next step's button in the place of the one that led to it.
        ui.kimlik("adim", [&](Ui& u) {
            if (adim == 0) {
                if (u.dugme(sabit("İleri")).tiklandi) ++ileri, adim = 1;
            } else if (u.dugme(sabit("Sonraki")).tiklandi) {
                ++sonraki;
            }
        });
        if (ui.dugme(sabit("+1")).tiklandi) ++arti;
        // One button of its own id: its confirmation in its place.
        const auto y = ui.dugme(sabit(soruyor ? "Emin misin? Sil" : "Sil"), "sil");
        if (y.tiklandi) {
            if (y.basildigi_metin == "Emin misin? Sil") ++silindi;
            soruyor = !soruyor;
        }
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const auto yeri = [&](const char* metin) { return s.bul(metin)->dikdortgen.orta(); };
    const auto dinlen = [&] { s.ciz(1.0); };

    const arayuz::Vek2 ileri_yeri = yeri("İleri");
    s.cift_tikla(*s.bul("İleri"));
    dinlen();
    EXPECT_EQ(ileri, 1);
    EXPECT_EQ(sonraki, 0) << "the second press went to the next step";
    ASSERT_EQ(yeri("Sonraki").x, ileri_yeri.x);
    ASSERT_TRUE(s.tikla("Sonraki"));
    EXPECT_EQ(sonraki, 1) << "a press of its own is taken";
    dinlen();

    s.cift_tikla(*s.bul("Sil"));
    dinlen();
    EXPECT_EQ(silindi, 0) << "the confirmation was passed by the second press";
    EXPECT_TRUE(soruyor);
    ASSERT_TRUE(s.tikla("Emin misin? Sil"));
    EXPECT_EQ(silindi, 1);
    dinlen();

    // Twice, then three times in a row, quickly.
    s.cift_tikla(*s.bul("+1"));
    EXPECT_EQ(arti, 2);
    s.bas(yeri("+1"));
    s.birak();
    EXPECT_EQ(arti, 3);
    dinlen();

    // A double click the window system counted, on frames a second apart.
    adim = 0;
    iki_kare(s);
    for (int t : {1, 2}) {
        s.baglam().sdl_olayi(fare_olayi(ileri_yeri, true, t));
        s.baglam().sdl_olayi(fare_olayi(ileri_yeri, false, t));
    }
    for (int i = 0; i < 6; ++i) s.ciz(1.0);
    EXPECT_EQ(ileri, 2);
    EXPECT_EQ(sonraki, 1);

    // A text field keeps its double click: the word there (the last, right of the text) is
    // selected and typing replaces it.
    std::string metin = "abc def";
    sinama::EkranSinamasi alan([&](Ui& ui, ArayuzIstekleri&) { ui.alan("ad", metin, "Ad"); });
    ASSERT_TRUE(alan.hazir());
    iki_kare(alan);
    alan.cift_tikla(*alan.hepsi("alan")[0]);
    alan.yaz("x");
    alan.ciz();
    EXPECT_EQ(metin, "abc x");
}

}  // namespace

namespace {

// A closure that throws inside nested scopes and frames: every scope is closed on the way out, so
// what follows in the same frame has its own path and the frame ends; the next frames are as before.
TEST(Katman, AtilanHataKapsamlariKapatir) {
    bool at = false;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        try {
            ui.kimlik("a", [&](Ui& u) {
                arayuz::Cerceve c;
                c.sol = c.sag = c.ust = c.alt = 6;
                c.dolgu = tema::renk::UYARI;
                u.cerceve(c, [&](Ui& v) {
                    v.kimlik("b", [&](Ui& w) {
                        w.cerceve({}, [&](Ui& x) {
                            x.etiket({"iç"});
                            if (at) throw std::runtime_error("iç hata");
                        });
                    });
                });
            });
        } catch (const std::runtime_error&) {
        }
        ui.kimlik("son", [&](Ui& u) { u.etiket({"sonra"}); });
    });
    ASSERT_TRUE(s.hazir());
    iki_kare(s);
    const arayuz::TanikOgesi once = *s.bul("sonra");
    EXPECT_EQ(once.yol, "son");
    EXPECT_EQ(s.bul("iç")->yol, "a/b");
    at = true;
    s.ciz();
    ASSERT_NE(s.bul("sonra"), nullptr);
    EXPECT_EQ(s.bul("sonra")->yol, "son");
    at = false;
    iki_kare(s);
    // The frame's fill under its content again.
    const auto& ic = s.bul("iç")->dikdortgen;
    EXPECT_TRUE(renk_yakin(s.piksel(ic.x - 3, ic.y + ic.h / 2), tema::renk::UYARI));
    EXPECT_EQ(s.bul("sonra")->yol, "son");
    EXPECT_EQ(s.bul("iç")->yol, "a/b");
    EXPECT_EQ(s.bul("sonra")->dikdortgen.y, once.dikdortgen.y);
}

// A slider's rail takes the width it is given, and its value can be left out: then the witness holds
// no text and the element is the rail alone, as high as one with its value. A press halfway along
// the given rail sets the middle of the range, so the rail that answers is the one drawn.
// Whether a frame's layout held, as the window's loop reads it to draw the next frame by itself: a
// part seen for the first time, or one whose content came out another size, was placed by a size it
// no longer has, and the frame after it stands; a scroll area whose content grew past it sets its
// range and bar by that next frame too. A frame that changes nothing holds.
TEST(Katman, YerlesimOturunacaBildirilir) {
    int satirlar = 1, ogeler = 2;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        arayuz::Satir r;
        r.icerik_yuksekligi = true;
        ui.satir(r, [&](Ui& u) {
            u.dikey([&](Ui& d) {
                for (int i = 0; i < satirlar; ++i) d.etiket({"Satır " + std::to_string(i), 13.0f});
            });
        });
        arayuz::Satir alan;
        alan.yukseklik = 100;
        ui.satir(alan, [&](Ui& u) {
            u.kaydirma("liste", [&](Ui& l) {
                for (int i = 0; i < ogeler; ++i) l.etiket({"Öğe " + std::to_string(i), 13.0f});
            });
        });
    });
    ASSERT_TRUE(s.hazir());
    const auto oturdu = [&] { return s.baglam().yerlesim_oturdu(); };
    s.ciz();
    EXPECT_FALSE(oturdu()) << "a first frame places every part by a guess";
    // Settles within a few frames (the first bakes the fonts), then holds.
    for (int i = 0; i < 4 && !oturdu(); ++i) s.ciz();
    ASSERT_TRUE(oturdu());
    s.ciz();
    EXPECT_TRUE(oturdu());

    satirlar = 4;  // the row's content grows
    s.ciz();
    EXPECT_FALSE(oturdu());
    s.ciz();
    EXPECT_TRUE(oturdu());

    ogeler = 40;  // the scroll area's content grows past its 100 points; nothing around it moves
    s.ciz();
    EXPECT_FALSE(oturdu());
    s.ciz();
    EXPECT_TRUE(oturdu());
    s.ciz();
    EXPECT_TRUE(oturdu());
}

TEST(Katman, KaydiriciGenisligiVeDegerYazisi) {
    struct Durum {
        const char* ad;
        arayuz::KaydiriciBicimi bicim;
        float ray;
        const char* metin;  // empty: no value beside the rail
    };
    const Durum durumlar[] = {
        {"stilin genisligi", {.sonek = " %"}, 96, "10 %"},
        {"verilen genislik", {.genislik = 200, .sonek = " %"}, 200, "10 %"},
        {"sayisiz", {.deger_yazili = false}, 96, ""},
        {"genis sayisiz", {.genislik = 200, .deger_yazili = false}, 200, ""},
    };
    std::optional<float> yukseklik;
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        float deger = 10, yazi = 0;
        sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
            yazi = ui.metin_boyutu({c.metin}).x;
            ui.kaydirici("k", deger, 0, 40, 1, c.bicim);
        });
        ASSERT_TRUE(s.hazir());
        iki_kare(s);
        const auto kaydiricilar = s.hepsi("kaydirici");
        ASSERT_EQ(kaydiricilar.size(), 1u);
        const arayuz::TanikOgesi k = *kaydiricilar[0];
        EXPECT_EQ(k.metin, c.metin);
        EXPECT_FLOAT_EQ(k.dikdortgen.w, *c.metin ? c.ray + 8 + yazi : c.ray);
        if (!yukseklik) yukseklik = k.dikdortgen.h;
        EXPECT_FLOAT_EQ(k.dikdortgen.h, *yukseklik);
        const arayuz::Vek2 orta{k.dikdortgen.x + c.ray / 2, k.dikdortgen.orta().y};
        s.ustune_gel(orta);
        s.bas(orta);
        s.birak();
        EXPECT_EQ(deger, 20);
    }
}

}  // namespace
