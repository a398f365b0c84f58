// The program's entry: hardens the process, holds the run lock and decides what this process is (a
// card-trial child, a connection test, a command-line self-test or the interactive application),
// in that fixed order. Main thread only.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "cikis/sistem/kart.h"
#include "kare/mf.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "platform/gpu.h"
#include "platform/paket.h"
#include "ortak/durus.h"
#include "uygulama/src/kabuk/acilis_penceresi.h"
#include "uygulama/src/kabuk/baslangic.h"
#include "ortak/klasor.h"
#include "uygulama/src/kabuk/oturum_izi.h"
#include "uygulama/src/kabuk/pencere/dongu.h"
#include "uygulama/src/kabuk/pencere/sinyal_bekcisi.h"
#include "uygulama/src/kabuk/pencere/uyandirici.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "uygulama/src/kabuk/cokme.h"
#include "uygulama/src/canli/sinama_ayarlari.h"
#include "uygulama/src/canli/sinamalar.h"

namespace {

void uygulama_gunlugu(GunlukSeviyesi s, const std::string& m) { gunluk::yaz(s, "uygulama", m); }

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

// The interactive application: the splash, the event loop with the window, and the orderly end.
int etkilesimli() {
    auto durum = std::make_unique<UygulamaDurumu>();
    try {
        // Ends by itself when the state is released (or after 30 s); joined at the very end.
        is_parcacigi::sonra_katil(is_parcacigi::baslat(
            "vavudevi-acilis", [kapat = durum->acilis_kapat] { acilis::acilis_govdesi(kapat); }));
    } catch (const std::system_error& e) {
        uygulama_gunlugu(GunlukSeviyesi::Uyari, std::string("açılış ekranı başlatılamadı: ") + e.what());
    }

    auto dongu = pencere::olay_dongusunu_kur();
    if (!dongu) durdur("olay döngüsü kurulamadı: " + dongu.hata());
    const pencere::OlayDongusu d = *dongu;
    auto uyandirici = pencere::sdl_uyandiricisi(d.olay_turu);
    durum->uyandirici = [uyandirici] { (*uyandirici)(); };
    auto sinyaller =
        pencere::SinyalBekcisi::baslat([d] { pencere::kullanici_olayi_gonder(d, pencere::KullaniciOlayi::Cik); });

    pencere::olay_dongusunu_calistir(d, *durum);

    uyandirici->kapat();
    sinyaller.durdur();
    durum.reset();
    oturum_dosyasini_sil(klasorler::uygulama_klasoru());
    SDL_Quit();
    is_parcacigi::bekleyenlere_katil();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Before any thread: the bound is an environment variable the driver reads.
    gpu::yazilim_cizici_sinirini_koy(kare::mf::islemci_sayisi());
    cokme::kapanis_kancasini_kur();
    return cokme::ana_govdeyi_calistir([&] { return giris(argc, argv); });
}
