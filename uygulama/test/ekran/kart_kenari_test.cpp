// The card border of the screens' cards (#363A3F at 70 %, premultiplied 38, 41, 44, 179) paints the
// same pixels as the kit's card: a value handed over unpremultiplied comes out lighter, one
// multiplied twice darker.
#include <gtest/gtest.h>

#include <functional>

#include "sinama/ekran.h"
#include "uygulama/src/canli/hedef_ekrani.h"
#include "uygulama/src/grafik/katman/katman.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/dis_sistem_sayfasi.h"
#include "uygulama/src/mac/mac_istekleri.h"
#include "uygulama/src/tasarim_ekrani/grafik_panelleri.h"
#include "uygulama/src/tasarim_ekrani/katman_listesi.h"

namespace {

using arayuz::Ui;
using namespace std::chrono_literals;

// The brightest pixel in the 16 points left of the first element on the row of the element shown
// with `metin`: the card's left border, 12 points of margin before its content.
arayuz::Renk kenar(const sinama::EkranSinamasi& s, std::string_view metin) {
    const arayuz::TanikOgesi* o = s.bul(metin);
    if (!o) {
        ADD_FAILURE() << metin << " yok";
        return {};
    }
    const float y = o->dikdortgen.orta().y;
    float x0 = o->dikdortgen.x;
    for (const auto& e : s.tanik().ogeler)
        if (e.dikdortgen.y <= y && e.dikdortgen.alt() >= y && e.dikdortgen.w > 0) x0 = std::min(x0, e.dikdortgen.x);
    arayuz::Renk en{};
    for (float x = x0 - 16; x < x0; x += 1) {
        const arayuz::Renk p = s.piksel(x, y);
        if (p.r + p.g + p.b > en.r + en.g + en.b) en = p;
    }
    return en;
}

arayuz::Renk ciz(const std::function<void(Ui&)>& ekran, std::string_view metin) {
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) { ekran(ui); }, {.pencere = {900, 700}});
    if (!s.hazir()) return {};
    s.ciz();
    s.ciz();
    return kenar(s, metin);
}

void icerik(Ui& ui) { ui.etiket({"İçerik"}); }

TEST(KartKenari, EkranlarinKartlariKitinKenariniBoyar) {
    {
        sinama::EkranSinamasi s;
        ASSERT_TRUE(s.hazir());
    }
    const arayuz::Renk kit_karti = ciz([](Ui& ui) { kit::kart(ui, icerik); }, "İçerik");
    // A border at all: lighter than the card's fill.
    EXPECT_GT(kit_karti.r, tema::renk::SOLUK_ZEMIN.r);

    dis_veri::DisVeriDegerleri v{"Kartallar", "Şahinler", "", "", 54, 61, std::chrono::steady_clock::now()};
    mac::DisSistemSayfaDurumu durum;
    mac::DisVeriGorunumu gorunum;
    gorunum.adres = "https://skor.example/api";
    gorunum.durum = dis_veri::DisVeriDurumu{v, std::nullopt};
    std::optional<DisVeriIstegi> dis_istek;
    std::vector<grafik::Katman> katmanlar = grafik::baslangic_katmanlari();
    grafik::Katman kamera;
    kamera.isim = "Kamera 1";
    kamera.cesit = grafik::KatmanTuru::Kamera;
    kamera.numara = 5;
    kamera.durum = grafik::katman_durumu::Arizali{"bağlantı koptu"};
    katmanlar.push_back(kamera);
    std::optional<grafik::KatmanTasi> tasi;
    std::optional<grafik::KatmanAcik> acik;
    HedefEkrani hedef_sayfasi;
    std::vector<Hedef> hedefler(1);
    hedefler[0].id = 1;
    hedefler[0].ad = "Ana";
    hedefler[0].adres = "rtmp://yayin.example/canli";
    hedefler[0].oturum = "abcdefghij";
    HedefIstekleri hedef_istekleri;
    const YayinIcerigi yayin_icerigi;
    grafik::GrafikSekmesiDurumu grafik_durumu;
    grafik::GrafikIstegi grafik_istegi;

    struct Durum {
        const char* ad;
        std::function<void(Ui&)> ekran;
        const char* metin;
    };
    const Durum durumlar[] = {
        {"maç kartı", [](Ui& ui) { mac::gri_kart(ui, icerik); }, "İçerik"},
        {"grafik bölümü", [&](Ui& ui) { grafik::grafik_sekmesi(ui, grafik_durumu, yayin_icerigi, grafik_istegi); },
         "ALT BANT"},
        {"dış akışın değerleri",
         [&](Ui& ui) { mac::dis_sistem_sayfasi(ui, durum, gorunum, std::chrono::steady_clock::now(), dis_istek); },
         "Kartallar"},
        {"atlanan katman",
         [&](Ui& ui) { grafik::katman_listesi(ui, katmanlar, grafik::katman_raporu(katmanlar), tasi, acik); },
         "Arızalı: bağlantı koptu"},
        {"yayın hedefi",
         [&](Ui& ui) {
             hedef_ekrani::SayfaGirdisi g{hedefler, {}, {}, false, false};
             hedef_ekrani::yayin_ayarlari_sayfasi(ui, hedef_sayfasi, g, hedef_istekleri);
         },
         "Ana"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_TRUE(sinama::renk_yakin(ciz(d.ekran, d.metin), kit_karti, 2));
    }
}

}  // namespace
