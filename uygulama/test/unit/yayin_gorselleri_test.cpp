// The registry of on-air pictures and its messages: premultiplied colour, fitting, the mirror's
// order, and a receiving registry that ends equal to the sending one.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "ortak/gunluk.h"
#include "sinama/sinama.h"
#include "uygulama/src/grafik/grafikler.h"
#include "uygulama/src/hat/doku_aynasi.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

using namespace grafik;

namespace {

// A maker without GPU: remembers the first premultiplied pixel and the name.
struct SahteDoku : GorselDokusu {
    std::array<uint8_t, 4> ilk{};
    std::string ad;
};
DokuYapici sahte_yapici() {
    return [](const std::vector<uint8_t>& p, uint32_t w, uint32_t h, const std::string& ad) -> DokuTutamaci {
        auto d = std::make_shared<SahteDoku>();
        d->genislik = w;
        d->yukseklik = h;
        std::copy_n(p.begin(), 4, d->ilk.begin());
        d->ad = ad;
        return d;
    };
}
RgbaGorsel tek(uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint32_t w = 1) {
    RgbaGorsel x{{}, w, 1};
    for (uint32_t i = 0; i < w; ++i) x.pikseller.insert(x.pikseller.end(), {r, g, b, a});
    return x;
}
const SahteDoku& sahte(const DokuTutamaci& d) { return static_cast<const SahteDoku&>(*d); }

}  // namespace

TEST(YayinGorselleri, CarpilmisRenk) {
    struct Durum {
        std::array<uint8_t, 4> giris, beklenen;
    };
    const Durum durumlar[] = {
        {{200, 100, 50, 0}, {0, 0, 0, 0}},          // alpha 0: transparent black
        {{200, 100, 50, 255}, {200, 100, 50, 255}},  // opaque: unchanged
        {{255, 255, 1, 128}, {128, 128, 1, 128}},    // round(255 × 128 / 255) = 128, round(128/255) = 1
        {{100, 3, 0, 1}, {0, 0, 0, 1}},              // round(100/255) = 0
        {{201, 10, 0, 51}, {40, 2, 0, 51}},          // 40.2 → 40, 2.0 → 2
    };
    for (const auto& d : durumlar) {
        auto p = carpilmis_renk(tek(d.giris[0], d.giris[1], d.giris[2], d.giris[3]));
        EXPECT_EQ((std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]}), d.beklenen) << int(d.giris[3]);
    }
}

TEST(YayinGorselleri, Sigdirma) {
    struct Durum {
        uint32_t tw, th;
        ImVec2 min, max;
    };
    const Durum durumlar[] = {
        {32, 32, {16, 0}, {48, 32}},   // square into 64 × 32
        {128, 32, {0, 8}, {64, 24}},   // 4:1 into 2:1
        {0, 32, {32, 16}, {32, 16}},   // empty texture: a point at the centre
    };
    for (const auto& d : durumlar) {
        auto [a, b] = sigdirilmis({0, 0}, {64, 32}, d.tw, d.th);
        EXPECT_FLOAT_EQ(a.x, d.min.x) << d.tw;
        EXPECT_FLOAT_EQ(a.y, d.min.y) << d.tw;
        EXPECT_FLOAT_EQ(b.x, d.max.x) << d.tw;
        EXPECT_FLOAT_EQ(b.y, d.max.y) << d.tw;
    }
    auto [a, b] = sigdirilmis({10, 10}, {10, 40}, 5, 5);  // empty rectangle
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, 25);
}

TEST(YayinGorselleri, AlanKayitDegisiklikleriniAynaylaEsitler) {
    auto [g, a] = kanal::sinirsiz<GorselMesaji>();
    YayinGorselleri arayuz(sahte_yapici(), std::move(g));
    YayinGorselleri hat(sahte_yapici());
    arayuz.logo_ayarla(tek(10, 20, 30, 255, 3));
    arayuz.logo_kaldir();
    arayuz.logo_ayarla(tek(40, 50, 60, 255, 5));
    arayuz.cerceve_ayarla(tek(255, 0, 0, 128));
    arayuz.adla_ayarla("yerel:arma.png", tek(1, 2, 3, 255));
    arayuz.adla_ayarla("yerel:arma.png", tek(7, 8, 9, 255, 2));
    arayuz.adla_kaldir("yok");
    arayuz.medya_ayarla(4, tek(0, 0, 255, 255));
    arayuz.medya_kaldir(4);
    arayuz.medya_ayarla(5, tek(0, 0, 255, 255));
    arayuz.skorbord_ayarla(tek(9, 9, 9, 255));
    arayuz.skorbord_kaldir();
    size_t n = 0;
    while (auto m = a.dene_al()) {
        hat.uygula(std::move(*m));
        ++n;
    }
    EXPECT_EQ(n, 12u);
    for (const YayinGorselleri* r : {&arayuz, &hat}) {
        ASSERT_TRUE(r->logo());
        EXPECT_EQ(r->logo()->genislik, 5u);
        EXPECT_EQ(sahte(r->logo()).ad, "logo");
        ASSERT_TRUE(r->cerceve());
        EXPECT_EQ(sahte(r->cerceve()).ilk, (std::array<uint8_t, 4>{128, 0, 0, 128}));
        auto arma = r->adla_bul("yerel:arma.png");
        ASSERT_TRUE(arma);
        EXPECT_EQ(arma->genislik, 2u);
        EXPECT_EQ(sahte(arma).ad, "gorsel");
        EXPECT_FALSE(r->adla_bul(std::nullopt));
        EXPECT_FALSE(r->medya(4));
        ASSERT_TRUE(r->medya(5));
        EXPECT_EQ(sahte(r->medya(5)).ad, "medya-5");
        EXPECT_FALSE(r->skorbord());
    }
}

// A renderer that paints after the applier keeps what its lists name: textures removed or replaced
// in between live until it lets the handles go.
TEST(YayinGorselleri, TutamaclarKaldirilanDokulariBoyamayaKadarTutar) {
    YayinGorselleri g(sahte_yapici());
    g.logo_ayarla(tek(1, 1, 1, 255));
    g.cerceve_ayarla(tek(2, 2, 2, 255));
    g.adla_ayarla("arma", tek(3, 3, 3, 255));
    g.medya_ayarla(7, tek(4, 4, 4, 255));
    const std::weak_ptr<const GorselDokusu> izler[] = {g.logo(), g.cerceve(), g.adla_bul("arma"), g.medya(7)};
    auto tutulan = g.tutamaclar();
    EXPECT_EQ(tutulan.size(), 4u);
    g.logo_kaldir();
    g.cerceve_ayarla(tek(5, 5, 5, 255));
    g.adla_kaldir("arma");
    g.medya_kaldir(7);
    for (const auto& iz : izler) EXPECT_FALSE(iz.expired());
    tutulan.clear();
    for (const auto& iz : izler) EXPECT_TRUE(iz.expired());
    EXPECT_EQ(g.tutamaclar().size(), 1u) << "the new frame overlay";
}

// Without a channel nothing is sent; once the mirror is gone the registry still changes and says
// so once in the log.
TEST(YayinGorselleri, KapananAynaBirKezBildirilir) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir o({{"XDG_STATE_HOME", k.yol().string()}});
    YayinGorselleri yalniz(sahte_yapici());
    logo_gorselini_ayarla(yalniz, tek(1, 2, 3, 255));
    ASSERT_TRUE(yalniz.logo());
    auto [g, a] = kanal::sinirsiz<GorselMesaji>();
    YayinGorselleri arayuz(sahte_yapici(), std::move(g));
    skorbord_gorselini_ayarla(arayuz, tek(4, 5, 6, 255));
    EXPECT_TRUE(a.dene_al());
    { auto gecen = std::move(a); }
    cerceve_gorselini_ayarla(arayuz, tek(7, 8, 9, 255));
    arayuz.medya_ayarla(3, tek(0, 0, 0, 255));
    arayuz.adla_kaldir("yok");
    EXPECT_TRUE(arayuz.cerceve());
    EXPECT_TRUE(arayuz.medya(3));
    const auto klasor = gunluk::klasor();
    ASSERT_TRUE(klasor);
    std::ifstream f(*klasor / "vavudevi.log");
    std::string satir;
    size_t n = 0;
    while (std::getline(f, satir))
        if (satir.find("UYARI grafik: doku aynası kapalı") != std::string::npos) ++n;
    EXPECT_EQ(n, 1u);
}

TEST(DokuAynasi, MesajlariSirasiylaKomutaCevirirVeKanalKapaninciBiter) {
    struct Durum {
        const char* ne;
        bool hat_kapanir;
    };
    for (const Durum d : {Durum{"ayna kanalı kapanır", false}, Durum{"hat biter", true}}) {
        auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
        auto ayna = hat::doku_aynasini_baslat(std::move(kg));
        ASSERT_TRUE(ayna.is_parcacigi.calisiyor_mu()) << d.ne;
        ASSERT_TRUE(ayna.gonderici.gonder(gorsel_mesaji::Logo{}).tamam());
        ASSERT_TRUE(ayna.gonderici.gonder(gorsel_mesaji::Logo{tek(1, 2, 3, 255)}).tamam());
        ASSERT_TRUE(ayna.gonderici.gonder(gorsel_mesaji::AdlaKaldir{"x"}).tamam());
        std::vector<size_t> turler;
        bool logo_var = false;
        for (int i = 0; i < 3; ++i) {
            auto k = ka.al(std::chrono::seconds(5));
            ASSERT_TRUE(k) << d.ne;
            auto& m = std::get<hat::GorselKaydi>(*k).mesaj;
            turler.push_back(m.index());
            if (i == 1) logo_var = std::get<gorsel_mesaji::Logo>(m).gorsel.has_value();
        }
        EXPECT_EQ(turler, (std::vector<size_t>{2, 2, 1})) << d.ne;
        EXPECT_TRUE(logo_var);
        if (d.hat_kapanir) {
            // The line is gone: the next message ends the mirror, the registry's sender still works.
            { auto bitti = std::move(ka); }
            EXPECT_TRUE(ayna.gonderici.gonder(gorsel_mesaji::Logo{}).tamam());
        } else {
            ayna.gonderici = kanal::Gonderici<GorselMesaji>{};
        }
        ayna.is_parcacigi.katil();
        EXPECT_FALSE(ayna.is_parcacigi.calisiyor_mu()) << d.ne;
    }
}
