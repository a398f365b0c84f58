// The sound and picture settings through the whole applier: the mixer record is replaced whole
// and a broken mixer lock drops the request; the selected source's picture settings are stored
// under its key, and neutral ones remove its entry.
#include <gtest/gtest.h>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

void uygula(UygulamaDurumu& d, const std::function<void(ArayuzIstekleri&)>& doldur) {
    ArayuzIstekleri i;
    doldur(i);
    arayuz_isteklerini_uygula(d, std::move(i));
}

TEST(KaynakAyarlari, MikserKaydiButunYazilirKirikKilitteBirakilir) {
    ses_mikseri::MikserAyarlari yeni;
    yeni.mikrofon_gecikme_ms = 800;
    yeni.ana_sessiz = true;
    yeni.kisma_acik = true;
    yeni.kisma_db = -20;

    UygulamaDurumu d;
    uygula(d, [&](ArayuzIstekleri& i) { i.mikser_istegi = yeni; });
    auto oku = ses_mikseri::ayarlari_oku(*d.mikser);
    EXPECT_EQ(oku.mikrofon_gecikme_ms, 800u);
    EXPECT_TRUE(oku.ana_sessiz);
    EXPECT_TRUE(oku.kisma_acik);
    EXPECT_EQ(oku.kisma_db, -20.0f);

    // A frame without the request leaves the record alone.
    uygula(d, [](ArayuzIstekleri&) {});
    EXPECT_EQ(ses_mikseri::ayarlari_oku(*d.mikser).mikrofon_gecikme_ms, 800u);

    UygulamaDurumu kirik;
    kirik.mikser->kir();
    uygula(kirik, [&](ArayuzIstekleri& i) { i.mikser_istegi = yeni; });
    EXPECT_TRUE(kirik.mikser->kirik());
    EXPECT_EQ(kirik.mikser->kilitle()->mikrofon_gecikme_ms, 0u);
}

TEST(KaynakAyarlari, OnizlemedekiKaynaginGoruntuAyari) {
    UygulamaDurumu d;
    d.kaynaklar = {{"Kamera", "kamera:usb-1", {}, yakalama::KAYNAK_HARICI},
                   {"Video", "video:medya-1.mp4", {}, yakalama::KAYNAK_VIDEO}};
    yakalama::KaynakGoruntuAyari ayna{};
    ayna.ayna = 1;

    // Nothing on preview: nothing is stored, whatever is selected.
    d.secili_kaynak = 0;
    uygula(d, [&](ArayuzIstekleri& i) { i.goruntu_ayari_istegi = ayna; });
    EXPECT_TRUE(d.goruntu_ayarlari.empty());

    // The preview source's key takes it, not the selected one's.
    d.onizleme_kaynagi = 1;
    uygula(d, [&](ArayuzIstekleri& i) { i.goruntu_ayari_istegi = ayna; });
    ASSERT_NE(yakalama::kaynak_goruntu_ayari_bul(d.goruntu_ayarlari, "video:medya-1.mp4"), nullptr);
    EXPECT_EQ(yakalama::kaynak_goruntu_ayari_bul(d.goruntu_ayarlari, "kamera:usb-1"), nullptr);

    uygula(d, [&](ArayuzIstekleri& i) { i.goruntu_ayari_istegi = yakalama::KaynakGoruntuAyari{}; });
    EXPECT_TRUE(d.goruntu_ayarlari.empty());
}

}  // namespace
