// The window library's keys onto the operator's key names.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "uygulama/src/pencere/tus_eslemesi.h"

namespace {

TEST(TusEslemesi, AdlarTablosu) {
    struct Durum {
        int32_t tus, kod;
        const char* ad;
    };
    const Durum durumlar[] = {
        {SDLK_RETURN, 0, "Enter"},      {SDLK_KP_ENTER, 0, "Enter"},  {SDLK_SPACE, 0, "Space"},
        {SDLK_ESCAPE, 0, "Escape"},     {SDLK_PAGEDOWN, 0, "PageDown"}, {'k', 0, "K"},
        {'5', 0, "5"},                  {SDLK_KP_5, 0, "5"},          {SDLK_F1, 0, "F1"},
        {SDLK_F12, 0, "F12"},           {SDLK_F13, 0, "F13"},         {SDLK_COLON, 0, "Colon"},
        {SDLK_QUESTION, 0, "Questionmark"}, {SDLK_LCTRL, 0, "ControlLeft"}, {SDLK_AUDIOPLAY, 0, "MediaPlayPause"},
        {0, SDL_SCANCODE_NONUSBACKSLASH, "IntlBackslash"},
    };
    for (const auto& d : durumlar) {
        const auto t = pencere::tus_cevir(d.tus, d.kod);
        ASSERT_TRUE(t) << d.ad;
        EXPECT_EQ(kisayol::tus_adi(*t), d.ad);
    }
    EXPECT_FALSE(pencere::tus_cevir(0x00E7 /* ç */, 0));
    EXPECT_FALSE(pencere::tus_cevir(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN));
}

}  // namespace
