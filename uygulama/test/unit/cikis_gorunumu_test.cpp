// The output strip's go-live group as the frame builds it: when it exists, the obstacle or the
// destinations going live would leave out, the phase with its text, the counts of a running
// stream, and the armed presses.
#include <gtest/gtest.h>

#include "uygulama/src/kabuk/kare/cikis_gorunumu.h"

namespace {

using namespace std::chrono_literals;
using G = kayit_ekrani::YayinBolumuGorunumu;
using B = hat::BaglantiDurumu;

const yayin::Ani T0 = yayin::Ani{} + 1000s;

yayin::HedefSatiri satir(hat::BaglantiDurumu durum, uint32_t kimlik) {
    yayin::HedefSatiri s;
    s.durum = std::move(durum);
    s.kimlik = kimlik;
    s.ad = "hedef " + std::to_string(kimlik);
    return s;
}

HedefSecimi engel(std::string metin) {
    HedefSecimi s;
    s.tur = HedefSecimi::Tur::Engel;
    s.engel = std::move(metin);
    return s;
}

HedefSecimi secilenler(std::vector<AtlananHedef> atlananlar = {}) {
    HedefSecimi s;
    s.tur = HedefSecimi::Tur::Secilenler;
    s.secilenler = {1};
    s.atlananlar = std::move(atlananlar);
    return s;
}

TEST(CikisSeridiGorunumu, YayinBolumuNeZamanVarVeEngeli) {
    struct Durum {
        const char* ne;
        size_t hedef_sayisi;
        HedefSecimi secim;
        std::optional<std::string> mesaj;
        std::optional<std::string> ozet;
        bool var;
        std::optional<std::string> engel;
        size_t atlanan;
    };
    const Durum durumlar[] = {
        {"no destination, idle, nothing to tell", 0, {}, std::nullopt, std::nullopt, false, std::nullopt, 0},
        {"no destination but a message to show", 0, {}, "bağlantı koptu", std::nullopt, true, "Yayın hedefi yok.", 0},
        {"no destination left after a stream's summary", 0, {}, std::nullopt, "Yayın tamamlandı: 00:05", true,
         "Yayın hedefi yok.", 0},
        {"listed but none included", 2, {}, std::nullopt, std::nullopt, true, "Yayın hedefi yok.", 0},
        {"the first problem blocks", 2, engel("Yayın anahtarı girilmemiş."), std::nullopt, std::nullopt, true,
         "Yayın anahtarı girilmemiş.", 0},
        {"ready, one left out", 2, secilenler({{2, "Yedek", "Yayın anahtarı girilmemiş."}}), std::nullopt,
         std::nullopt, true, std::nullopt, 1},
        {"ready, none left out", 1, secilenler(), std::nullopt, std::nullopt, true, std::nullopt, 0},
    };
    for (const auto& c : durumlar) {
        yayin::YayinDurumu y;
        y.mesaj = c.mesaj;
        y.ozet = c.ozet;
        const auto g = kare::yayin_bolumu_gorunumu(y, c.secim, c.hedef_sayisi, {}, T0);
        ASSERT_EQ(g.has_value(), c.var) << c.ne;
        if (!g) continue;
        EXPECT_EQ(g->engel, c.engel) << c.ne;
        EXPECT_EQ(g->atlananlar.size(), c.atlanan) << c.ne;
        EXPECT_EQ(g->mesaj, c.mesaj) << c.ne;
        EXPECT_TRUE(std::holds_alternative<G::Bosta>(g->asama)) << c.ne;
        EXPECT_FALSE(g->sayilar_var) << c.ne;
    }
    // Only the first left-out destination matters for the text, but the hover names all of them.
    const auto g = kare::yayin_bolumu_gorunumu({}, secilenler({{2, "Yedek", "a"}, {3, "Üçüncü", "b"}}), 3, {}, T0);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->atlananlar.size(), 2u);
    EXPECT_EQ(g->atlananlar[1].ad, "Üçüncü");
}

TEST(CikisSeridiGorunumu, AsamalarSayilarVeKuruluBasislar) {
    yayin::YayinDurumu y;
    y.asama = yayin::Baglaniyor{};
    auto g = kare::yayin_bolumu_gorunumu(y, secilenler(), 2, {}, T0);
    ASSERT_TRUE(g);
    ASSERT_TRUE(std::holds_alternative<G::Mesgul>(g->asama));
    EXPECT_EQ(std::get<G::Mesgul>(g->asama).metin, "Bağlanıyor…");

    // Live for 5 min 7 s, one of two connected, a measured rate and frames that did not go.
    yayin::Yayinda c;
    c.baslangic = T0 - 307s;
    c.bit_hizi = 2'480'000;
    c.atilan = 12;
    y.asama = c;
    y.hedefler = {satir({B::Bagli{}}, 1), satir({B::YenidenBaglaniyor{2}}, 2)};
    g = kare::yayin_bolumu_gorunumu(y, secilenler(), 2, {}, T0);
    ASSERT_TRUE(g);
    ASSERT_TRUE(std::holds_alternative<G::Canli>(g->asama));
    EXPECT_EQ(std::get<G::Canli>(g->asama).metin, "05:07");
    EXPECT_TRUE(g->sayilar_var);
    EXPECT_EQ(g->bagli, 1u);
    EXPECT_EQ(g->toplam, 2u);
    EXPECT_EQ(g->bit_hizi, 2'480'000u);
    EXPECT_EQ(g->gitmeyen_kare, 12u);
    EXPECT_FALSE(g->durdurma_kurulu);

    // The armed presses: stop, and a warned go-live with its warning text.
    g = kare::yayin_bolumu_gorunumu(y, secilenler(), 2, {.durdurma = true}, T0);
    EXPECT_TRUE(g->durdurma_kurulu);
    y = {};
    g = kare::yayin_bolumu_gorunumu(y, secilenler(), 1, {.yayin = true, .mikrofon_acik = true}, T0);
    EXPECT_TRUE(g->yayin_kurulu);
    EXPECT_EQ(g->uyari, yayin_uyarisi(false, true));
    ASSERT_TRUE(g->uyari);
    g = kare::yayin_bolumu_gorunumu(y, secilenler(), 1, {.mikrofon_acik = true}, T0);
    EXPECT_FALSE(g->yayin_kurulu);
    EXPECT_FALSE(g->uyari);
}

}  // namespace
