#include "uygulama/src/kabuk/dongu.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <variant>

#include "ortak/gunluk.h"
#include "ortak/klasor.h"
#include "uygulama/src/durum/oturum_izi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/hat_adimi.h"
#include "uygulama/src/kabuk/kare/kare_isle.h"
#include "uygulama/src/kabuk/kare/mac_adimi.h"
#include "uygulama/src/kabuk/uygulama_kurulumu.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "uygulama/src/pencere/ekran_kaybi.h"
#include "uygulama/src/pencere/ekranlar.h"
#include "uygulama/src/pencere/olay_kurallari.h"
#include "uygulama/src/pencere/tus_eslemesi.h"
#include "yakalama/kaynak_durumu.h"

namespace pencere {

namespace {

// The eventfd counter adds up what was written: a wake-up adds 1, an exit request this much, so
// one read tells both apart however many came.
constexpr uint64_t kCikisIstegi = uint64_t(1) << 32;

// Takes what the wake-ups left (0 when nothing came).
uint64_t uyanmalari_al(const OlayDongusu& dongu) {
    uint64_t v = 0;
    if (dongu.uyandirma < 0 || ::read(dongu.uyandirma, &v, sizeof v) != sizeof v) return 0;
    return v;
}

// Waits at most `sure` for the window's X connection (`x_fd`, -1 without a window) or a wake-up.
// True when the server has closed the connection: the display is gone.
bool bekle(int x_fd, int uyandirma, std::chrono::nanoseconds sure) {
    pollfd p[2] = {{uyandirma, POLLIN, 0}, {x_fd, POLLIN, 0}};
    const nfds_t n = x_fd >= 0 ? 2 : 1;
    sure = std::clamp(sure, std::chrono::nanoseconds(0), std::chrono::nanoseconds(std::chrono::seconds(1)));
    const timespec ts{time_t(sure.count() / 1'000'000'000), long(sure.count() % 1'000'000'000)};
    // A signal cuts the wait short; the loop then looks again at what is there.
    if (::ppoll(p, n, &ts, nullptr) <= 0) return false;
    return n == 2 && (p[1].revents & (POLLHUP | POLLERR | POLLNVAL));
}

// The window an event belongs to; 0 for events of no window.
uint32_t pencere_kimligi(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT: return e.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return e.key.windowID;
        case SDL_TEXTEDITING: return e.edit.windowID;
        case SDL_TEXTINPUT: return e.text.windowID;
        case SDL_MOUSEMOTION: return e.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e.button.windowID;
        case SDL_MOUSEWHEEL: return e.wheel.windowID;
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
        case SDL_DROPBEGIN:
        case SDL_DROPCOMPLETE: return e.drop.windowID;
        default: return 0;
    }
}

bool mesgul(const UygulamaDurumu& d) {
    return !std::holds_alternative<kayit::Bosta>(d.kayit.asama) || !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
}


// The output window's events: Escape and close shut it; everything redraws the main window.
void cikis_penceresi_olayi(UygulamaDurumu& d, const SDL_Event& e) {
    const bool kapat = (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) ||
                       (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
    if (kapat) {
        program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(), CikisKipi::Kapali, 0);
    } else if (d.program_cikisi.pencere) {
        d.program_cikisi.pencere->arayuz()->sdl_olayi(e);
        d.ana_pencere->arayuz()->etkinlestir();
    }
    d.cizim_istendi = true;
}

void ana_pencere_olayi(UygulamaDurumu& d, const SDL_Event& e, bool& cik) {
    d.ana_pencere->arayuz()->sdl_olayi(e);
    d.cizim_istendi = true;
    if (e.type != SDL_WINDOWEVENT) d.girdi_geldi = true;
    else d.ana_pencere_boyanmali = true;
    if (e.type == SDL_DROPFILE && e.drop.file) d.birakilan_dosyalar.emplace_back(e.drop.file);
    // Every press counts, an auto-repeated one too; "?" comes as text, whatever key typed it.
    if (e.type == SDL_KEYDOWN) {
        d.girdi_olaylari.push_back(tus_olayi(e.key.keysym.sym, e.key.keysym.scancode, e.key.keysym.mod, e.key.repeat != 0));
    } else if (e.type == SDL_TEXTINPUT) {
        kisayol::GirdiOlayi o;
        o.tur = kisayol::GirdiOlayi::Tur::Metin;
        o.metin = e.text.text;
        d.girdi_olaylari.push_back(std::move(o));
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (kapatma_kurali(mesgul(d), d.kapatma_basisi, std::chrono::steady_clock::now()) == KapatmaSonucu::Cik)
            cik = true;
    }
}

// The output window asked for in a frame opens, moves or closes here, outside any frame.
void bekleyen_cikisi_uygula(UygulamaDurumu& d) {
    if (auto istek = d.bekleyen_program_cikisi) {
        d.bekleyen_program_cikisi.reset();
        program_cikisini_ayarla(d.program_cikisi, d.kaynak_bildirimi, d.ana_pencere.get(), istek->kip, istek->ekran);
    }
}

}  // namespace

UyanmaDurumu uyanma_durumu(const UygulamaDurumu& d) {
    UyanmaDurumu u;
    u.sayfa = d.sayfa;
    u.yayin_paneli = d.sag_panel_acik;
    u.etkinlik_turu = int(d.etkinlik);
    u.elle_veri = mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar) == VeriKaynagi::Elle;
    u.sonraki_cizim = d.sonraki_cizim_zamani;
    u.son_kare = d.son_kare_ani;
    u.cizim_istendi = d.cizim_istendi;
    u.kaynak_acik = !d.acik_kaynaklar.empty();
    // Only asked when nothing else brings the frame already.
    u.kaynakta_yenilik = !u.cizim_istendi && u.kaynak_acik &&
                         (yakalama::olculmemis_resim_var(d.acik_kaynaklar) ||
                          yakalama::yakalayici_izi(d.acik_kaynaklar) != d.yakalayici_izi);
    const auto& m = d.mac_konsolu;
    u.mac_yuklu = m.konsol && m.konsol->durum.has_value();
    u.bekleyen_mac_duzenlemesi = u.mac_yuklu && m.konsol->geri_alinabilir.has_value();
    // Not asked for yet counts as waiting: the match screen asks for it from that state.
    u.mac_listesi_bekleniyor = m.mac_listesi.hal == mac::MacListesiHali::Istenmedi ||
                               m.mac_listesi.hal == mac::MacListesiHali::Yukleniyor;
    if (d.ana_pencere) {
        int w = 0, h = 0;
        SDL_GetWindowSize(d.ana_pencere->sdl(), &w, &h);
        u.genislik_nokta = double(w) / double(d.ana_pencere->olcek()) / double(d.zum > 0 ? d.zum : 1.0f);
    }
    return u;
}

Sonuc<OlayDongusu, std::string> olay_dongusunu_kur() {
    // Without a display SDL would fall back to its offscreen driver and run an invisible program.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Signals are ours (the signal watcher); closing is the close rule's, not SDL's quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return hata(std::string(SDL_GetError()));
    // After the window library's video start, so that a handler it might put does not stand.
    ekran_kaybi::kur();
    const uint32_t tur = SDL_RegisterEvents(1);
    // Never closed: a waker may still write after the loop, and a reused number would take it.
    const int uyandirma = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (tur == uint32_t(-1) || uyandirma < 0) {
        std::string h = tur == uint32_t(-1) ? std::string(SDL_GetError()) : std::string(std::strerror(errno));
        if (uyandirma >= 0) ::close(uyandirma);
        SDL_Quit();
        return hata(std::move(h));
    }
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    return OlayDongusu{tur, uyandirma};
}

void kullanici_olayi_gonder(const OlayDongusu& dongu, KullaniciOlayi kod) {
    const uint64_t v = kod == KullaniciOlayi::Cik ? kCikisIstegi : 1;
    // Non-blocking; only a counter near its top refuses, and that one wakes the loop already.
    [[maybe_unused]] ssize_t n = ::write(dongu.uyandirma, &v, sizeof v);
}

bool uygulama_olayi_isle(const OlayDongusu& dongu, UygulamaDurumu& d, const SDL_Event& e) {
    bool cik = false;
    if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
        // The window system asks the program to end: not an operator's click, so no second close.
        gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "pencere sistemi kapanmayı istedi: uygulama kapanıyor");
        return true;
    }
    if (e.type == dongu.olay_turu) {
        if (e.user.code == int32_t(KullaniciOlayi::Cik)) return true;
        if (d.kurulu) d.cizim_istendi = true;
    } else if (ekran_olayi_mi(e)) {
        // The output menu lists the displays as they are: a frame reads them again.
        ekranlar_degisti();
        if (d.kurulu) d.cizim_istendi = true;
    } else if (const uint32_t kimlik = pencere_kimligi(e); kimlik != 0 && d.kurulu && d.ana_pencere) {
        bekleyen_cikisi_uygula(d);
        if (d.program_cikisi.pencere && kimlik == d.program_cikisi.pencere->kimlik())
            cikis_penceresi_olayi(d, e);
        else if (kimlik == d.ana_pencere->kimlik())
            ana_pencere_olayi(d, e, cik);
    }
    if (e.type == SDL_DROPFILE || e.type == SDL_DROPTEXT) SDL_free(e.drop.file);
    return cik;
}

void olay_dongusunu_calistir(const OlayDongusu& dongu, UygulamaDurumu& d) {
    using Saat = std::chrono::steady_clock;
    uygulamayi_kur(d);  // the first pass is the resume
    // The window library's connection: its events make it readable, the server's end hangs it up.
    Display* x = d.ana_pencere ? d.ana_pencere->x_baglantisi() : nullptr;
    const int x_fd = x ? ConnectionNumber(x) : -1;
    bool cik = false;
    std::optional<Saat::time_point> son_kare;
    for (;;) {
        // Draining pumps once and flushes what the last frame asked of the server, so nothing
        // waits in Xlib's buffers while the loop sleeps on the descriptor.
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (uygulama_olayi_isle(dongu, d, e)) cik = true;
        if (const uint64_t u = uyanmalari_al(dongu)) {
            if (u >= kCikisIstegi) cik = true;
            if (d.kurulu) d.cizim_istendi = true;
        }
        if (cik) break;
        const auto simdi = Saat::now();
        const int hz = d.ana_pencere ? d.ana_pencere->yenileme_hizi() : 0;
        // A frame only for something new: a redraw asked for, a source's new picture, the wake-up
        // instant. Otherwise the window keeps its paint and the loop waits (with a source open,
        // a refresh at a time, then looks at its pictures again).
        if (const auto b = bekleme(uyanma_durumu(d), simdi, kare_araligi(hz)); !b.simdi_ciz) {
            if (bekle(x_fd, dongu.uyandirma, b.ani - simdi)) {
                ekran_kaybi::isaretle(ekran_kaybi::ekran_adi(x).c_str());
                break;
            }
            // Something came before the instant: drain it first.
            if (b.sonra_ciz && Saat::now() >= b.ani) d.cizim_istendi = true;
            continue;
        }
        d.cizim_istendi = true;
        // Never faster than the display shows: a frame that asks for the next at once (a clock
        // running) would otherwise draw as fast as it can wherever the swap does not wait for the
        // display (software drawing, a virtual or remote one), and one that paints nothing never
        // swaps at all. What comes meanwhile is drained, so input shows in the next frame.
        if (const auto sira = siradaki_kare_ani(son_kare, kare_araligi(hz), simdi); sira > simdi) {
            if (bekle(x_fd, dongu.uyandirma, sira - simdi)) {
                ekran_kaybi::isaretle(ekran_kaybi::ekran_adi(x).c_str());
                break;
            }
            continue;
        }
        d.cizim_istendi = false;
        son_kare = simdi;
        // Before the frame: what changes while it runs is new to the next one.
        d.yakalayici_izi = yakalama::yakalayici_izi(d.acik_kaynaklar);
        kare_isle(d);
        // Not left for the next event: with no further input the window would never open.
        if (d.ana_pencere) bekleyen_cikisi_uygula(d);
    }
}

void cikis_sirasi(UygulamaDurumu& d) {
    if (d.kurulu && d.hat) {
        d.hat->kapat();
        kare::kapanis_olaylarini_yaz(d);
    }
    // A clip or summary being written is finished, not cut off.
    tekrar::is_parcaciklarina_katil(d.tekrar_durumu);
    // An event entered just before: its undo window will never close.
    kare::mac_kapanisi(d);
    oturum_dosyasini_sil(klasorler::uygulama_klasoru());
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "düzgün kapandı");
}

}  // namespace pencere
