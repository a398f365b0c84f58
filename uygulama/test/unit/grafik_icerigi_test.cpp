// The show-content and layer steps of the request applier and the layer report.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/katman/katman.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;
using grafik::AtlamaSebebi;
using grafik::Katman;
namespace durum = grafik::katman_durumu;
using Ani = std::chrono::steady_clock::time_point;

Katman katman(uint32_t id, float opaklik = 1, bool gorunur = true, grafik::KatmanDurumu d = durum::Hazir{}) {
    Katman k;
    k.isim = "k" + std::to_string(id);
    k.numara = id;
    k.opaklik = opaklik;
    k.gorunur = gorunur;
    k.durum = std::move(d);
    return k;
}

TEST(KatmanRaporu, KurallarSirayla) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), sonsuz = std::numeric_limits<float>::infinity();
    struct Durum {
        Katman k;
        std::optional<AtlamaSebebi> sebep;
        float cizilen_opaklik;
    };
    const Durum durumlar[] = {
        {katman(1), std::nullopt, 1},
        {katman(2, nan, false), AtlamaSebebi::Kapali, 0},  // off is tested before the opacity
        {katman(3, nan), AtlamaSebebi::GecersizOpaklik, 0},
        {katman(4, -sonsuz), AtlamaSebebi::GecersizOpaklik, 0},
        {katman(5, -0.5f), AtlamaSebebi::SifirOpaklik, 0},
        {katman(6, 0.0f, true, durum::Aciliyor{}), AtlamaSebebi::SifirOpaklik, 0},
        {katman(7, 2.5f), std::nullopt, 1},  // above 1 is drawn as 1
        {katman(8, 0.25f), std::nullopt, 0.25f},
        {katman(9, 1, true, durum::Aciliyor{}), AtlamaSebebi::Aciliyor, 0},
        {katman(10, 1, true, durum::Arizali{"kablo"}), AtlamaSebebi::Arizali, 0},
    };
    std::vector<Katman> yigin;
    for (const auto& d : durumlar) {
        EXPECT_EQ(grafik::atlama_sebebi(d.k), d.sebep) << d.k.isim;
        yigin.push_back(d.k);
    }
    const auto r = grafik::katman_raporu(yigin);
    EXPECT_EQ(r.cizilen.size() + r.atlanan.size(), yigin.size());
    ASSERT_EQ(r.cizilen.size(), 3u);
    EXPECT_EQ(r.cizilen[0], std::make_pair(1u, 1.0f));
    EXPECT_EQ(r.cizilen[1], std::make_pair(7u, 1.0f));
    EXPECT_EQ(r.cizilen[2], std::make_pair(8u, 0.25f));
    ASSERT_EQ(r.atlanan.size(), 7u);
    EXPECT_EQ(r.atlanan.front(), std::make_pair(2u, AtlamaSebebi::Kapali));
    EXPECT_EQ(grafik::atlama_notu(AtlamaSebebi::Arizali, yigin.back()), "Arızalı: kablo");
    EXPECT_EQ(grafik::atlama_notu(AtlamaSebebi::SifirOpaklik, yigin[4]), "Opaklık sıfır.");

    const auto z = grafik::baslangic_katmanlari();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].isim, "Zemin");
    EXPECT_EQ(z[0].renk, (std::array<uint8_t, 4>{7, 8, 10, 255}));
    EXPECT_EQ(grafik::katman_raporu(z).cizilen.size(), 1u);
    EXPECT_TRUE(grafik::katman_raporu({}).cizilen.empty());
}

std::vector<uint32_t> numaralar(const std::vector<Katman>& y) {
    std::vector<uint32_t> n;
    for (const auto& k : y) n.push_back(k.numara);
    return n;
}

TEST(KatmanIstekleri, TasimaVeGorunurlukSonAdimlarda) {
    UygulamaDurumu d;
    d.katmanlar = {katman(0), katman(1), katman(2), katman(1)};
    struct Durum {
        uint32_t id;
        uint64_t hedef;
        std::vector<uint32_t> sonra;
    };
    const Durum durumlar[] = {
        {0, 2, {1, 2, 0, 1}},  // towards the front, the ones between shift back
        {0, 0, {0, 1, 2, 1}},
        {1, 3, {0, 2, 1, 1}},  // the first layer with the id
        {9, 0, {0, 2, 1, 1}},  // unknown id
        {2, 4, {0, 2, 1, 1}},  // past the end
    };
    for (const auto& t : durumlar) {
        ArayuzIstekleri i;
        i.katman_tasi = grafik::KatmanTasi{t.id, t.hedef};
        arayuz_isteklerini_uygula(d, std::move(i));
        EXPECT_EQ(numaralar(d.katmanlar), t.sonra) << t.id << "→" << t.hedef;
    }
    ArayuzIstekleri i;
    i.katman_acik = grafik::KatmanAcik{1, false};
    arayuz_isteklerini_uygula(d, std::move(i));
    EXPECT_FALSE(d.katmanlar[2].gorunur);
    EXPECT_TRUE(d.katmanlar[3].gorunur);
    ArayuzIstekleri bilinmeyen;
    bilinmeyen.katman_acik = grafik::KatmanAcik{7, false};
    arayuz_isteklerini_uygula(d, std::move(bilinmeyen));
    EXPECT_TRUE(d.katmanlar[0].gorunur);
}

void uygula(UygulamaDurumu& d, grafik::GrafikIstegi g) {
    ArayuzIstekleri i;
    i.icerik_istegi = std::move(g);
    arayuz_isteklerini_uygula(d, std::move(i));
}

akis::Kural altbant_kurali(uint32_t kimlik, uint64_t sira) {
    akis::Kural k;
    k.kimlik = kimlik;
    k.tetik = akis::KuralTetigi::tus(kimlik);
    k.icerik.tur = akis::EylemTuru::AltBant;
    k.icerik.alt_bant_sirasi = sira;
    return k;
}

TEST(IcerikAdimi, AltBantSilmeDizinleriKaydirir) {
    UygulamaDurumu d;
    d.saat.sabitle(Ani{} + 100s, {});
    auto& c = d.yayin_icerigi;
    for (const char* ad : {"A", "B", "C"}) c.alt_bant_ekle(ad, "");
    c.yayindaki_alt_bant = 2;
    d.otomasyon.kurallar = {altbant_kurali(1, 1), altbant_kurali(2, 2)};
    uygula(d, grafik::icerik::AltBantSil{1});
    ASSERT_EQ(c.alt_bantlar.size(), 2u);
    EXPECT_EQ(c.alt_bantlar[1].ad, "C");
    EXPECT_EQ(c.yayindaki_alt_bant, 1u);  // the one on air keeps showing
    ASSERT_EQ(d.otomasyon.kurallar.size(), 1u);
    EXPECT_EQ(d.otomasyon.kurallar[0].kimlik, 2u);
    EXPECT_EQ(d.otomasyon.kurallar[0].icerik.alt_bant_sirasi, 1u);  // still points at "C"

    uygula(d, grafik::icerik::AltBantSil{1});  // the one on air
    EXPECT_FALSE(c.yayindaki_alt_bant);
    uygula(d, grafik::icerik::AltBantSil{5});  // beyond the list
    EXPECT_EQ(c.alt_bantlar.size(), 1u);

    uygula(d, grafik::icerik::AltBantYayin{0});
    EXPECT_EQ(c.yayindaki_alt_bant, 0u);
    uygula(d, grafik::icerik::AltBantYayin{0});
    EXPECT_FALSE(c.yayindaki_alt_bant);
    uygula(d, grafik::icerik::AltBantYayin{3});
    EXPECT_FALSE(c.yayindaki_alt_bant);
}

TEST(IcerikAdimi, DuyuruBeklemeVeMedya) {
    UygulamaDurumu d;
    d.saat.sabitle(Ani{} + 100s, {});
    auto& c = d.yayin_icerigi;
    uygula(d, grafik::icerik::DuyuruAnahtari{});
    EXPECT_FALSE(c.duyuru_yayinda);  // no text, stays off
    uygula(d, grafik::icerik::DuyuruMetni{"  Maç\tbaşlıyor  "});
    EXPECT_EQ(c.duyuru, "Maç başlıyor");
    uygula(d, grafik::icerik::DuyuruAnahtari{});
    EXPECT_TRUE(c.duyuru_yayinda);
    uygula(d, grafik::icerik::DuyuruMetni{""});
    EXPECT_EQ(c.duyuru, "");
    EXPECT_FALSE(c.duyuru_yayinda);

    uygula(d, grafik::icerik::GeriSayimDakikasi{500});
    EXPECT_EQ(c.bekleme_dk, 120u);
    uygula(d, grafik::icerik::BeklemeBasligi{std::string(100, 'x')});
    EXPECT_EQ(c.bekleme_metni.size(), 90u);
    uygula(d, grafik::icerik::BeklemeAnahtari{});
    EXPECT_EQ(c.bekleme_baslangici, Ani{} + 100s);
    uygula(d, grafik::icerik::BeklemeAnahtari{});
    EXPECT_FALSE(c.bekleme_baslangici);

    c.medya = {{"Resim", "resim.png", 3, false}, {"Klip", "Klip.MOV", 4, true}};
    uygula(d, grafik::icerik::MedyaYayin{4});  // a video never goes on as an overlay
    EXPECT_EQ(c.yayindaki_medya, 0u);
    uygula(d, grafik::icerik::MedyaYayin{3});
    EXPECT_EQ(c.yayindaki_medya, 1u);
    EXPECT_EQ(c.yayindaki_medya_id, 3u);
    uygula(d, grafik::icerik::MedyaDongusu{4, false});
    EXPECT_FALSE(c.medya[1].dongu);
    uygula(d, grafik::icerik::MedyaDongusu{9, true});
    uygula(d, grafik::icerik::MedyaSil{3});
    ASSERT_EQ(c.medya.size(), 1u);
    EXPECT_EQ(c.yayindaki_medya, 0u);
}

}  // namespace
