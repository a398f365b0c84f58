// Attaching a template to the graphics state: the live values it is handed and the built-in
// scoreboard it may replace.
#include <gtest/gtest.h>

#include "uygulama/src/grafik/grafik_durumu.h"

using namespace grafik;

namespace {

Sablon sablon(bool skorbordu_gizle) {
    auto s = Sablon::ayristir(std::string("vavudevitema\t1\tDeneme\t") + (skorbordu_gizle ? "1" : "0") +
                              "\noge\t0\t0\t300\t100\t0,0,0,255\tmetin\t40\tsol\tev-ad\n");
    EXPECT_TRUE(s);
    return s ? *s : Sablon{};
}

GrafikDurumu dolu_durum() {
    GrafikDurumu d;
    d.skorbord = SkorbordBilgisi{"Kayıt Sınaması", "Vavudevi", "45+2'", "1. YARI", 2, 1};
    d.alt_bant = AltBant{"Ali", "Teknik direktör"};
    d.duyuru = "Kayıt sınaması";
    d.cerceve_acik = true;
    return d;
}

}  // namespace

TEST(GrafikDurumu, SablonsuzDurumAynenGecer) {
    EXPECT_EQ(GrafikDurumu::kopyala(dolu_durum(), nullptr), dolu_durum());
    EXPECT_EQ(GrafikDurumu::kopyala(std::nullopt, nullptr), std::nullopt);
}

TEST(GrafikDurumu, SablonDegerleriDurumdanAlinir) {
    struct Durum {
        const char* ad;
        std::optional<GrafikDurumu> durum;
        bool skorbordu_gizle;
        SablonDegerleri degerler;
        bool skorbord_kalir;
    };
    GrafikDurumu yalniz_duyuru;
    yalniz_duyuru.duyuru = "Kayıt sınaması";
    const Durum durumlar[] = {
        {"full state", dolu_durum(), false,
         SablonDegerleri{"Kayıt Sınaması", "Vavudevi", "45+2'", "1. YARI", AltBant{"Ali", "Teknik direktör"},
                         "Kayıt sınaması", 2u, 1u},
         true},
        {"template replaces the scoreboard", dolu_durum(), true,
         SablonDegerleri{"Kayıt Sınaması", "Vavudevi", "45+2'", "1. YARI", AltBant{"Ali", "Teknik direktör"},
                         "Kayıt sınaması", 2u, 1u},
         false},
        {"no scoreboard", yalniz_duyuru, false, SablonDegerleri{{}, {}, {}, {}, {}, "Kayıt sınaması", {}, {}}, false},
        {"no state", std::nullopt, true, SablonDegerleri{}, false},
    };
    for (const auto& d : durumlar) {
        const Sablon s = sablon(d.skorbordu_gizle);
        auto r = GrafikDurumu::kopyala(d.durum, &s);
        ASSERT_TRUE(r) << d.ad;
        ASSERT_TRUE(r->sablon) << d.ad;
        EXPECT_EQ(r->sablon->sablon, s) << d.ad;
        EXPECT_EQ(r->sablon->degerler, d.degerler) << d.ad;
        EXPECT_EQ(r->skorbord.has_value(), d.skorbord_kalir) << d.ad;
        // Everything else of the state passes unchanged.
        EXPECT_EQ(r->duyuru, d.durum ? d.durum->duyuru : std::nullopt) << d.ad;
        EXPECT_EQ(r->cerceve_acik, d.durum && d.durum->cerceve_acik) << d.ad;
    }
}

TEST(GrafikDurumu, YeniSablonEskisininYerineGecer) {
    const Sablon ilk = sablon(false);
    Sablon ikinci = sablon(false);
    ikinci.sablon_adi = "İkinci";
    auto d = GrafikDurumu::kopyala(GrafikDurumu::kopyala(dolu_durum(), &ilk), &ikinci);
    ASSERT_TRUE(d && d->sablon);
    EXPECT_EQ(d->sablon->sablon.sablon_adi, "İkinci");
    // The copy is the state's own: changing the template it came from changes nothing on air.
    ikinci.ogeler.clear();
    EXPECT_EQ(d->sablon->sablon.ogeler.size(), 1u);
}
