// Keys through the frame's shortcut step: SDL key presses as the window shell keeps them, read
// against the application state, written into the frame's request record.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/kisayol_adimi.h"
#include "uygulama/src/pencere/tus_eslemesi.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace {

using namespace std::chrono_literals;

const auto T0 = std::chrono::steady_clock::time_point{} + 1000s;

kisayol::GirdiOlayi bas(SDL_Keycode tus, uint16_t mod = KMOD_NONE, bool tekrar = false) {
    return pencere::tus_olayi(tus, SDL_GetScancodeFromKey(tus), mod, tekrar);
}

kisayol::GirdiOlayi metin(std::string m) {
    kisayol::GirdiOlayi o;
    o.tur = kisayol::GirdiOlayi::Tur::Metin;
    o.metin = std::move(m);
    return o;
}

ArayuzIstekleri kare_(UygulamaDurumu& d, std::vector<kisayol::GirdiOlayi> olaylar, bool metin_odakta = false) {
    d.girdi_olaylari = std::move(olaylar);
    ArayuzIstekleri i;
    kare::kisayollari_isle(d, T0, metin_odakta, i);
    EXPECT_TRUE(d.girdi_olaylari.empty()) << "the frame takes its events";
    return i;
}

void kaynaklar(UygulamaDurumu& d, size_t n) {
    d.kaynaklar.resize(n);
    for (size_t i = 0; i < n; ++i) d.kaynaklar[i].anahtar = "video:medya-" + std::to_string(i + 1) + ".mp4";
}

TEST(KareKisayol, EscapeUcKez) {
    UygulamaDurumu d;
    d.tus_cizelgesi_acik = true;
    d.operator_gorunumu = true;
    auto i = kare_(d, {bas(SDLK_ESCAPE)});
    EXPECT_EQ(i.tus_cizelgesi_istegi, false);
    EXPECT_FALSE(i.operator_gorunumu_istegi);
    d.tus_cizelgesi_acik = false;
    i = kare_(d, {bas(SDLK_ESCAPE)});
    EXPECT_EQ(i.operator_gorunumu_istegi, false) << "the output is closed: the view goes";
    EXPECT_FALSE(i.tus_cizelgesi_istegi);
    d.operator_gorunumu = false;
    i = kare_(d, {bas(SDLK_ESCAPE)});
    ASSERT_TRUE(i.program_cikisi_istegi);
    EXPECT_EQ(i.program_cikisi_istegi->kip, pencere::CikisKipi::Kapali);
}

TEST(KareKisayol, RakamlarKaynakSecer) {
    UygulamaDurumu d;
    kaynaklar(d, 8);
    EXPECT_FALSE(kare_(d, {bas(SDLK_9)}).onizleme_secimi) << "no ninth source";
    auto i = kare_(d, {bas(SDLK_3)});
    EXPECT_EQ(i.onizleme_secimi, 2u);
    EXPECT_TRUE(i.secili_kaynagi_ac) << "off air the chosen source opens";
    d.kayit.asama = kayit::Kayitta{T0};
    i = kare_(d, {bas(SDLK_3)});
    EXPECT_EQ(i.onizleme_secimi, 2u);
    EXPECT_FALSE(i.secili_kaynagi_ac) << "while recording it does not";
    // The later of two presses in one frame wins.
    EXPECT_EQ(kare_(d, {bas(SDLK_1), bas(SDLK_2)}).onizleme_secimi, 1u);
}

TEST(KareKisayol, KesBaskaTusta) {
    UygulamaDurumu d;
    ASSERT_FALSE(kisayol::klavye_tusu_ata(d.kisayollar, kisayol::KlavyeEylemi::Kes, kisayol::Tus::K));
    EXPECT_FALSE(kare_(d, {bas(SDLK_RETURN)}).kes);
    EXPECT_TRUE(kare_(d, {bas(SDLK_k)}).kes);
    EXPECT_TRUE(kare_(d, {bas(SDLK_SPACE)}).gecis_baslat);
    EXPECT_TRUE(kare_(d, {bas(SDLK_PAGEDOWN)}).akista_ilerle);
}

TEST(KareKisayol, FTuslariVeTekrar) {
    UygulamaDurumu d;
    EXPECT_EQ(kare_(d, {bas(SDLK_F1)}).kural_tusu, 0u);
    EXPECT_EQ(kare_(d, {bas(SDLK_F12)}).kural_tusu, 11u);
    // A held key's auto-repeat acts again.
    EXPECT_EQ(kare_(d, {bas(SDLK_F2, KMOD_NONE, true)}).kural_tusu, 1u);
    EXPECT_FALSE(kare_(d, {bas(SDLK_F1, KMOD_LALT)}).kural_tusu);
}

TEST(KareKisayol, ShiftRakamVeCtrlF) {
    UygulamaDurumu d;
    d.duzenler.resize(2);
    // Shift+2 goes by the physical key, whatever the layout types there.
    auto o = pencere::tus_olayi('"', SDL_SCANCODE_2, KMOD_LSHIFT, false);
    ASSERT_TRUE(kare_(d, {o}).duzen_istegi);
    EXPECT_EQ(kare_(d, {o}).duzen_istegi->sira, 1u);
    EXPECT_FALSE(kare_(d, {bas(SDLK_3, KMOD_LSHIFT)}).duzen_istegi) << "two layouts only";
    EXPECT_EQ(kare_(d, {bas(SDLK_f, KMOD_LCTRL)}).operator_gorunumu_istegi, true);
    EXPECT_EQ(kare_(d, {bas(SDLK_f, KMOD_LGUI)}).operator_gorunumu_istegi, true) << "Super is the command key";
}

TEST(KareKisayol, SoruIsaretiVeMetinAlani) {
    UygulamaDurumu d;
    EXPECT_EQ(kare_(d, {metin("?")}).tus_cizelgesi_istegi, true);
    d.tus_cizelgesi_acik = true;
    EXPECT_EQ(kare_(d, {metin("?")}).tus_cizelgesi_istegi, false);
    kaynaklar(d, 3);
    const auto i = kare_(d, {metin("?"), bas(SDLK_1), bas(SDLK_RETURN)}, true);
    EXPECT_FALSE(i.tus_cizelgesi_istegi);
    EXPECT_FALSE(i.onizleme_secimi);
    EXPECT_FALSE(i.kes);
}

TEST(KareKisayol, YeniTusBekleyenEylem) {
    UygulamaDurumu d;
    d.atanan_kisayol = kisayol::KlavyeEylemi::Gec;
    const auto i = kare_(d, {bas(SDLK_g)});
    ASSERT_TRUE(i.tus_atama);
    EXPECT_EQ(i.tus_atama->first, kisayol::KlavyeEylemi::Gec);
    EXPECT_EQ(i.tus_atama->second, kisayol::Tus::G);
    EXPECT_FALSE(i.gecis_baslat);
}

}  // namespace
