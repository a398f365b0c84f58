#include "uygulama/src/pencere/tus_eslemesi.h"

#include <SDL2/SDL.h>

namespace pencere {

using kisayol::Tus;

std::optional<Tus> tus_cevir(int32_t tus, int32_t kod) {
    if (tus >= 'a' && tus <= 'z') return Tus(uint8_t(Tus::A) + (tus - 'a'));
    if (tus >= '0' && tus <= '9') return kisayol::rakam_tusu(uint32_t(tus - '0'));
    if (tus >= SDLK_KP_1 && tus <= SDLK_KP_9) return kisayol::rakam_tusu(uint32_t(tus - SDLK_KP_1 + 1));
    if (tus == SDLK_KP_0) return Tus::Rakam0;
    if (tus >= SDLK_F1 && tus <= SDLK_F12) return kisayol::f_tusu(uint32_t(tus - SDLK_F1));
    if (tus >= SDLK_F13 && tus <= SDLK_F24) return kisayol::f_tusu(uint32_t(12 + tus - SDLK_F13));
    switch (tus) {
        case SDLK_DOWN: return Tus::Down;
        case SDLK_LEFT: return Tus::Left;
        case SDLK_RIGHT: return Tus::Right;
        case SDLK_UP: return Tus::Up;
        case SDLK_ESCAPE: return Tus::Escape;
        case SDLK_TAB: return Tus::Tab;
        case SDLK_BACKSPACE: return Tus::Backspace;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return Tus::Enter;
        case SDLK_SPACE: return Tus::Space;
        case SDLK_INSERT: return Tus::Insert;
        case SDLK_DELETE: return Tus::Delete;
        case SDLK_HOME: return Tus::Home;
        case SDLK_END: return Tus::End;
        case SDLK_PAGEUP: return Tus::PageUp;
        case SDLK_PAGEDOWN: return Tus::PageDown;
        case SDLK_COPY: return Tus::Copy;
        case SDLK_CUT: return Tus::Cut;
        case SDLK_PASTE: return Tus::Paste;
        case SDLK_COLON: return Tus::Colon;
        case SDLK_COMMA: return Tus::Comma;
        case SDLK_BACKSLASH: return Tus::Backslash;
        case SDLK_SLASH:
        case SDLK_KP_DIVIDE: return Tus::Slash;
        case '|': return Tus::Pipe;
        case SDLK_QUESTION: return Tus::Questionmark;
        case SDLK_EXCLAIM: return Tus::Exclamationmark;
        case SDLK_LEFTBRACKET: return Tus::OpenBracket;
        case SDLK_RIGHTBRACKET: return Tus::CloseBracket;
        case '{': return Tus::OpenCurlyBracket;
        case '}': return Tus::CloseCurlyBracket;
        case SDLK_BACKQUOTE: return Tus::Backtick;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Tus::Minus;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD: return Tus::Period;
        case SDLK_PLUS:
        case SDLK_KP_PLUS: return Tus::Plus;
        case SDLK_EQUALS:
        case SDLK_KP_EQUALS: return Tus::Equals;
        case SDLK_SEMICOLON: return Tus::Semicolon;
        case SDLK_QUOTE: return Tus::Quote;
        case SDLK_AC_BACK: return Tus::BrowserBack;
        case SDLK_AC_FORWARD: return Tus::BrowserForward;
        case SDLK_AC_REFRESH: return Tus::BrowserRefresh;
        case SDLK_AC_SEARCH: return Tus::BrowserSearch;
        case SDLK_AC_HOME: return Tus::BrowserHome;
        case SDLK_AC_BOOKMARKS: return Tus::BrowserFavorites;
        case SDLK_AC_STOP: return Tus::BrowserStop;
        case SDLK_AUDIOPLAY: return Tus::MediaPlayPause;
        case SDLK_AUDIONEXT: return Tus::MediaTrackNext;
        case SDLK_AUDIOPREV: return Tus::MediaTrackPrevious;
        case SDLK_AUDIOSTOP: return Tus::MediaStop;
        case SDLK_AUDIOMUTE: return Tus::AudioVolumeMute;
        case SDLK_VOLUMEDOWN: return Tus::AudioVolumeDown;
        case SDLK_VOLUMEUP: return Tus::AudioVolumeUp;
        case SDLK_MAIL: return Tus::LaunchMail;
        case SDLK_COMPUTER: return Tus::LaunchApp1;
        case SDLK_CALCULATOR: return Tus::LaunchApp2;
        case SDLK_LSHIFT: return Tus::ShiftLeft;
        case SDLK_RSHIFT: return Tus::ShiftRight;
        case SDLK_LCTRL: return Tus::ControlLeft;
        case SDLK_RCTRL: return Tus::ControlRight;
        case SDLK_LALT: return Tus::AltLeft;
        case SDLK_RALT: return Tus::AltRight;
        case SDLK_LGUI: return Tus::SuperLeft;
        case SDLK_RGUI: return Tus::SuperRight;
        case SDLK_CAPSLOCK: return Tus::CapsLock;
        case SDLK_NUMLOCKCLEAR: return Tus::NumLock;
        case SDLK_SCROLLLOCK: return Tus::ScrollLock;
        case SDLK_PRINTSCREEN: return Tus::PrintScreen;
        case SDLK_PAUSE: return Tus::Pause;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Tus::Menu;
        default: break;
    }
    if (kod == SDL_SCANCODE_NONUSBACKSLASH) return Tus::IntlBackslash;
    return std::nullopt;
}

kisayol::GirdiOlayi tus_olayi(int32_t tus, int32_t kod, uint16_t degistiriciler, bool tekrar) {
    kisayol::GirdiOlayi o;
    o.tur = kisayol::GirdiOlayi::Tur::TusBasildi;
    o.tus = tus_cevir(tus, kod);
    if (kod >= SDL_SCANCODE_1 && kod <= SDL_SCANCODE_9) o.fiziksel_rakam = uint32_t(kod - SDL_SCANCODE_1 + 1);
    if (kod == SDL_SCANCODE_0) o.fiziksel_rakam = 0;
    o.tekrar = tekrar;
    o.alt = (degistiriciler & KMOD_ALT) != 0;
    o.ctrl = (degistiriciler & (KMOD_CTRL | KMOD_GUI)) != 0;
    o.shift = (degistiriciler & KMOD_SHIFT) != 0;
    return o;
}

}  // namespace pencere
