// The program's entry: hardens the process, holds the run lock and decides what this process is (a
// card-trial child, a connection test, a command-line self-test or the interactive application),
// in that fixed order. Main thread only.
#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "cikis/sistem/kart.h"
#include "kare/mf.h"
#include "ortak/ceviri.h"
#include "ortak/durus.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "ortak/klasor.h"
#include "platform/gpu.h"
#include "platform/paket.h"
#include "uygulama/src/canli/sinama_ayarlari.h"
#include "uygulama/src/canli/sinamalar.h"
#include "uygulama/src/durum/oturum_izi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/acilis_penceresi.h"
#include "uygulama/src/kabuk/baslangic.h"
#include "uygulama/src/kabuk/cokme.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/uyandirici.h"
#include "uygulama/src/pencere/ekran_kaybi.h"
#include "uygulama/src/pencere/sinyal_bekcisi.h"

namespace {

void uygulama_gunlugu(GunlukSeviyesi s, const std::string& m, gunluk::Yer yer = gunluk::burasi()) {
    gunluk::yaz(s, "uygulama", m, yer);
}

void stderr_satiri(std::string_view metin) {
    std::string s(metin);
    s += '\n';
    std::fputs(s.c_str(), stderr);
}

bool ekran_var() {
    for (const char* ad : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* d = std::getenv(ad); d && *d) return true;
    return false;
}

int etkilesimli();

int giris(int argc, char** argv) {
    const SurecKorumasi koruma = sureci_koru();
    // Before any thread and before CUDA starts, here and in the card-trial child alike: NVIDIA's
    // encoder is told its card by the index CUDA gives it in bus order.
    kare::mf::cuda_sirasini_kur();
    // Held, never closed: the lock lives as long as the process.
    const bool kilit_tutuldu = kurulum_kilidi_al().has_value();

    std::vector<std::string> argumanlar(argv + (argc > 0 ? 1 : 0), argv + argc);

    if (auto kart = kart_yokla_argumanlari(argumanlar)) {
        cikis::sistem::kart::kart_yokla_kipi(kart->first, kart->second);
        std::fflush(stdout);
        return 0;
    }

    if (const auto& eksik = kare::mf::eksik_kodekler(); !eksik.empty()) {
        uygulama_gunlugu(GunlukSeviyesi::Hata, "medya bileşeni yok: " + eksik.front() + " (FFmpeg kitaplıkları)");
        std::string_view metin = ceviri::t(
            "Uygulama açılamıyor: bu Windows'ta medya bileşenleri (Medya Özellik Paketi) yok. Kayıt, yayın, "
            "kamera ve video oynatma bunlarla çalışır.\n\nAyarlar → Uygulamalar → İsteğe bağlı özellikler → "
            "Özellik ekle → Medya Özellik Paketi kurulup bilgisayar yeniden başlatılmalı.");
        stderr_satiri(metin);
        // A box would wait for a click that a command-line run never gives.
        if (argumanlar.empty() && ekran_var())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vavudevi", std::string(metin).c_str(), nullptr);
        return 2;
    }

    constexpr std::string_view kBaglanti = "--baglanti-sinamasi=";
    if (argumanlar.size() == 1 && argumanlar[0].starts_with(kBaglanti))
        return baglanti_sinamasi_calistir(std::string_view(argumanlar[0]).substr(kBaglanti.size()));

    auto bayraklar = sinama_bayraklarini_coz(argumanlar);
    if (auto* h = std::get_if<KullanimHatasi>(&bayraklar)) {
        stderr_satiri("HATA: " + h->metin);
        return 3;
    }
    if (auto* ayarlar = std::get_if<SinamaAyarlari>(&bayraklar)) return sinamalari_calistir(*ayarlar);

    uygulama_gunlugu(GunlukSeviyesi::Bilgi, acilis_satiri(kurulu_surum()));
    uygulama_gunlugu(GunlukSeviyesi::Bilgi, kurulum_satiri(paket_ailesi_adi(), VAVUDEVI_SURUM));
    uygulama_gunlugu(GunlukSeviyesi::Bilgi, koruma_satiri(koruma));
    if (!kilit_tutuldu) uygulama_gunlugu(GunlukSeviyesi::Uyari, std::string(KILIT_UYARISI));
    cokme::cokme_kancasini_kur();

    return etkilesimli();
}

// What the orderly end releases. The X I/O error handler reaches it too, on the main thread, when
// the display goes while the loop runs.
struct Kapanis {
    std::unique_ptr<UygulamaDurumu> durum;
    std::shared_ptr<pencere::Uyandirici> uyandirici;
    pencere::SinyalBekcisi sinyaller;
    bool basladi = false;
};

Kapanis* g_kapanis = nullptr;  // main thread only

// Takes the orderly end out of the handler's reach when `etkilesimli` leaves, also by a fatal stop.
struct KapanisKaydi {
    explicit KapanisKaydi(Kapanis& k) { g_kapanis = &k; }
    ~KapanisKaydi() { g_kapanis = nullptr; }
    KapanisKaydi(const KapanisKaydi&) = delete;
    KapanisKaydi& operator=(const KapanisKaydi&) = delete;
};

// The program's one orderly end, after a close, a signal, the window system's quit or the loss of
// the display, whichever came first: the media line finishes an open recording and its streams and
// quits, the session file goes, the workers are joined. Returns the exit code. With the display
// gone nothing touches X or the windows' GL context again (the windows leave themselves as they
// are), and the caller ends the process at once.
int duzenli_son(Kapanis& k) {
    k.basladi = true;
    if (k.durum) pencere::cikis_sirasi(*k.durum);
    if (k.uyandirici) k.uyandirici->kapat();
    k.sinyaller.durdur();
    // A server that went while the end was under way is seen here, before the windows are freed.
    if (k.durum && k.durum->ana_pencere && !pencere::ekran_kaybi::kayboldu()) {
        _XDisplay* x = k.durum->ana_pencere->x_baglantisi();
        if (x && pencere::ekran_kaybi::baglanti_koptu(ConnectionNumber(x)))
            pencere::ekran_kaybi::isaretle(pencere::ekran_kaybi::ekran_adi(x).c_str());
    }
    k.durum.reset();
    oturum_dosyasini_sil(klasorler::uygulama_klasoru());
    if (pencere::ekran_kaybi::kayboldu()) {
        // A thread parked inside Xlib can never be joined; the others have ended with the state.
        if (!pencere::ekran_kaybi::bekletilen_var()) is_parcacigi::bekleyenlere_katil();
        return pencere::ekran_kaybi::EKRAN_KAYBI_KODU;
    }
    SDL_Quit();
    is_parcacigi::bekleyenlere_katil();
    return 0;
}

// The interactive application: the splash, the event loop with the window, and the orderly end.
int etkilesimli() {
    // Before the splash opens its connection; again after the window library's start.
    pencere::ekran_kaybi::kur();
    Kapanis k;
    const KapanisKaydi kayit(k);
    pencere::ekran_kaybi::kapanisi_kur([] {
        if (g_kapanis && !g_kapanis->basladi) duzenli_son(*g_kapanis);
    });
    k.durum = std::make_unique<UygulamaDurumu>();
    try {
        // Ends by itself when the state is released (or after 30 s); joined at the very end.
        is_parcacigi::sonra_katil(is_parcacigi::baslat(
            "vavudevi-acilis", [kapat = k.durum->acilis_kapat] { acilis::acilis_govdesi(kapat); }));
    } catch (const std::system_error& e) {
        uygulama_gunlugu(GunlukSeviyesi::Uyari, std::string("açılış ekranı başlatılamadı: ") + e.what());
    }

    auto dongu = pencere::olay_dongusunu_kur();
    if (!dongu) durdur("olay döngüsü kurulamadı: " + dongu.hata());
    const pencere::OlayDongusu d = *dongu;
    k.uyandirici = pencere::dongu_uyandiricisi(d);
    k.durum->uyandirici = [u = k.uyandirici] { (*u)(); };
    k.sinyaller =
        pencere::SinyalBekcisi::baslat([d] { pencere::kullanici_olayi_gonder(d, pencere::KullaniciOlayi::Cik); });

    pencere::olay_dongusunu_calistir(d, *k.durum);

    const int kod = duzenli_son(k);
    if (kod == pencere::ekran_kaybi::EKRAN_KAYBI_KODU) {
        // Not through the static destructors: the window library and the GL driver still hold
        // the lost connection.
        gunluk::bekleyenleri_yaz();
        std::fflush(nullptr);
        ::_exit(kod);
    }
    return kod;
}

}  // namespace

int main(int argc, char** argv) {
    // Before any thread: the bound is an environment variable the driver reads.
    gpu::yazilim_cizici_sinirini_koy(kare::mf::islemci_sayisi());
    cokme::kapanis_kancasini_kur();
    const int kod = cokme::ana_govdeyi_calistir([&] { return giris(argc, argv); });
    // Whatever way the body ended: the lines a flood left out are counted in the log.
    gunluk::bekleyenleri_yaz();
    return kod;
}
