#include "uygulama/src/kabuk/uygulama_kurulumu.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ortak/durus.h"
#include "ortak/gunluk.h"
#include "ortak/klasor.h"
#include "platform/arayuz.h"
#include "platform/gl.h"
#include "platform/gpu.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hat/gpu_cizici.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/hat/kart_karari.h"
#include "uygulama/src/kabuk/isci_kurulumu.h"
#include "uygulama/src/kabuk/kare/kare_isle.h"
#include "uygulama/src/kabuk/yazi_sinamasi.h"
#include "uygulama/src/pencere/yuzey.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"
#include "yakalama/sistem/kamera_aygit.h"

namespace {

// Each caller is its own source for the log's pace.
void bilgi(const std::string& m, gunluk::Yer yer = gunluk::burasi()) {
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", m, yer);
}
void uyari(const std::string& m, gunluk::Yer yer = gunluk::burasi()) {
    gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama", m, yer);
}

std::string gl_metni(GLenum ad) {
    const GLubyte* s = glGetString(ad);
    return s ? reinterpret_cast<const char*>(s) : "";
}

// Steps 18–19: the media line draws on a context of its own on the chosen adapter's device; the
// windows' context stays the interface's. Gives the renderer the media line draws with, empty when
// it did not start.
std::string medya_hattini_kur(UygulamaDurumu& d, const kart_karari::Adaptor& adaptor) {
    // An EGL context cannot be made current while the window's GLX context is.
    SDL_GL_MakeCurrent(d.ana_pencere->sdl(), nullptr);
    auto baglam = gpu::Baglam::olustur(adaptor.dugum);
    if (!baglam) {
        uyari("medya hattı başlatılamadı: " + baglam.hata());
        d.ana_pencere->gpu()->gecerli_yap();
        return {};
    }
    const std::string hat_isleyici = (*baglam)->isleyici();
    auto cizici = std::make_unique<hat::GpuCizici>(std::move(baglam).deger());
    cizici->kur();
    if (cizici->baglam()) cizici->baglam()->birak();
    d.ana_pencere->gpu()->gecerli_yap();
    hat::HatBaslangici b;
    b.cizici = std::move(cizici);
    b.uyandir = d.uyandirici;
    b.mikser = d.mikser;
    b.ortak_ses = d.ortak_ses;
    d.hat = hat::medya_hattini_baslat(std::move(b));
    d.doku_aynasi = hat::doku_aynasini_baslat(d.hat->komut_gondericisi());
    return hat_isleyici;
}

}  // namespace

void uygulamayi_kur(UygulamaDurumu& d) {
    if (d.kurulu) return;
    // Steps 7–8 come first: safe mode puts the driver on its software rasteriser, which holds only
    // for displays set up after it, and the window library sets up its display with the window.
    // The environment changes before the atlas workers start reading it.
    const auto bas = std::chrono::steady_clock::now();
    const kart_karari::KartKarari karar = kart_karari::kart_karari_ver();
    const auto sure = std::chrono::steady_clock::now() - bas;
    const bool guvenli = kart_karari::guvenli_kip();
    if (guvenli) gpu::yazilim_cizimini_zorla();

    // Baked while the window and the GPU are set up; the media line's graphics take it.
    hat::varsayilan_atlasi_hazirla();

    // Steps 2–4: the main window, hidden until the first frame.
    auto pencere = pencere::AnaPencere::olustur(std::clamp(arayuz::ekran_olcegi_oku(), 1.0f, 4.0f));
    if (!pencere) durdur("pencere oluşturulamadı: " + pencere.hata());
    d.ana_pencere = std::move(pencere).deger();

    // Steps 5–6: the GUI context, the program's style and the font check.
    d.ana_pencere->arayuz_baglami_olustur();
    if (const auto eksik = yazi_sinamasi::yazi_tiplerini_sina(*d.ana_pencere->arayuz()); !eksik.empty())
        durdur(yazi_sinamasi::eksik_metni(eksik));

    // The adapter for the chosen card; in safe mode the software device (no render node), which
    // the media line opens even where the listing shows none.
    const auto secilen = kart_karari::secilen_kart(karar);
    const auto adaptorler = kart_karari::adaptorler();
    std::optional<kart_karari::Adaptor> adaptor;
    if (guvenli) {
        adaptor = kart_karari::Adaptor{};
    } else if (!adaptorler.empty()) {
        auto sira = kart_karari::adaptor_secici(adaptorler, secilen.value_or(kart_karari::SecilenKartKimligi{}));
        adaptor = adaptorler[sira ? *sira : 0];
    }

    // Step 10: the surface, up to three attempts.
    const auto etiket = secilen && adaptor && !guvenli ? pencere::pci_etiketi(adaptor->dugum) : std::nullopt;
    pencere::YuzeyOrtami ortam{[&](int) { return d.ana_pencere->gl_kur(); },
                               [](std::chrono::milliseconds m) { std::this_thread::sleep_for(m); },
                               [](const std::string& m) { uyari(m); }};
    if (auto h = pencere::yuzeyi_kur(etiket, ortam)) durdur(*h);

    // Steps 11–14: what the windows draw on, and the choice behind it.
    const std::string isleyici = gl_metni(GL_RENDERER);
    bilgi("ekran kartı: " + isleyici + " · OpenGL · sürücü " + gl_metni(GL_VENDOR) + " " + gl_metni(GL_VERSION));
    for (const auto& s : cikis::sistem::kart::secim_ozeti(karar.kartlar, karar.kayitli_secim, karar.secim, isleyici))
        bilgi(s);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sure).count();
    bilgi("kart kararı " + std::to_string(ms < 0 ? 0 : ms) + " ms");
    // Two cards may share a name: the card in use is the adapter's own, not the first of its name.
    const auto cizen = kart_karari::cizen_kart(karar.kartlar, adaptor ? &*adaptor : nullptr, isleyici);
    for (const auto& k : karar.kartlar) d.ekran_karti.kart_adlari.push_back(k.kimlik.kart_adi);
    d.ekran_karti.kullanilan = cizen;
    d.ekran_karti.kayitli_secim = karar.kayitli_secim;

    // Step 15: the memory watchdog.
    const auto dosyalar = kart_karari::kart_dosyalari();
    try {
        d.bellek_bekcisi = BellekBekcisi::baslat(
            cizen ? kart_karari::kart_tercihi(karar.kartlar, *cizen) : kart_karari::KartTercihi{isleyici},
            !karar.kayitli_secim, dosyalar ? std::optional(dosyalar->onbellek) : std::nullopt);
    } catch (const std::system_error&) {
        // Runs without it.
    }

    // Step 16: the window integration.
    if (auto h = d.ana_pencere->arka_uclari_kur()) durdur("pencere oluşturulamadı: " + *h);

    // Steps 18–20.
    const std::string hat_isleyici = adaptor ? medya_hattini_kur(d, *adaptor) : std::string();
    if (guvenli)
        bilgi("güvenli kip: yazılımla çiziliyor · pencereler " + isleyici + " · medya hattı " +
              (hat_isleyici.empty() ? std::string("yok") : hat_isleyici));
    d.kameralar = aygit::kameralari_listele();

    // The data half: destinations, the show, templates, the last run's trace, the microphone the
    // show uses, the source list and the input codes.
    VeriKurulumu veri;
    veri.veri_klasoru = klasorler::uygulama_klasoru();
    veri.kameralar = d.kameralar;
    veri.simdi = std::chrono::steady_clock::now();
    verileri_kur(d, veri);

    // The account client and the saved session, with the thread "kimlik"; the match threads
    // "mac-yazici" and "mac" with clones of the same client; the image downloaders.
    const auto istemci = sunucu::ApiIstemcisi::ortamdan();
    kimlik_iscisini_baslat(d, istemci);
    mac_iscilerini_baslat(d, istemci);
    gorsel_indirme_iscilerini_baslat(d, istemci);

    midi_girislerini_baslat(d);

    // End of construction: the first frame, the window shown, the splash closed.
    d.kurulu = true;
    d.sayfa = 1;
    d.son_kare_ani = std::chrono::steady_clock::now();
    kare_isle(d);
    SDL_ShowWindow(d.ana_pencere->sdl());
    // Only a shown window has its frame: with it the window may need to move or shrink.
    d.ana_pencere->ekrana_sigdir();
    if (!(SDL_GetWindowFlags(d.ana_pencere->sdl()) & SDL_WINDOW_MINIMIZED)) SDL_RaiseWindow(d.ana_pencere->sdl());
    d.acilis_kapat->store(true);
}
