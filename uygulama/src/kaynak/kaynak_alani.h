// What the application state keeps for opening and closing sources, beside the source list, the
// selections and the open sources it already holds: the pool of GPU parts of closed sources, the
// temporary source, the screen picker's list and choice, the replay parts an opened replay plays,
// the camera permission state and the openers themselves. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ortak/giris_kodu.h"
#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "platform/guvenli_depo.h"
#include "platform/rasgele.h"
#include "uygulama/src/kaynak/kaynak_acicilari.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/ekran.h"
#include "yakalama/video.h"

namespace kaynaklar {

// A source put on program for a while (a played-once video, a clip): its key, and the program and
// preview keys from before it, which ending it restores.
struct GeciciKaynak {
    std::string anahtar;
    std::optional<std::string> onceki_program;
    std::optional<std::string> onceki_onizleme;
};

// The screen picker's list: the entries of the last listing, its error, and while a listing runs
// its thread and the end it answers on (one message: the list, or why there is none).
struct EkranListesiDurumu {
    std::vector<ekran::EkranSecenegi> girdiler;
    std::optional<std::string> hata;
    bool yukleniyor = false;
    std::optional<kanal::Alici<ekran::EkranListesi>> alici;
    std::optional<is_parcacigi::IsParcacigi> is;

    EkranListesiDurumu() = default;
    EkranListesiDurumu(const EkranListesiDurumu&) = delete;
    EkranListesiDurumu& operator=(const EkranListesiDurumu&) = delete;
    // A listing still running at exit is joined later instead of holding up the end.
    ~EkranListesiDurumu() {
        if (is && !is->bitti()) is_parcacigi::sonra_katil(std::move(*is));
    }
};

struct KaynakAlani {
    const KaynakAcicilari* acicilar = &gercek_acicilar();
    // Where input codes and the SRT passphrase are drawn from.
    giris_kodu::RasgeleKaynak rasgele = &rasgele::doldur;
    // The credential entry "srt-girisi-parola" that keeps the SRT input's passphrase.
    std::shared_ptr<const GuvenliDepo> srt_parola_deposu =
        std::make_shared<GuvenliDepoGirisi>(guvenli_depo::giris("srt-girisi-parola"));
    // Closed sources' GPU parts, the last one taken first.
    yakalama::KapaliKaynakDokulari dokular;
    std::optional<GeciciKaynak> gecici;
    EkranListesiDurumu ekran_listesi;
    // The screen source's target with its label; none: the first screen.
    std::optional<ekran::EkranSecenegi> ekran_hedefi;
    // The replay clip an opened "tekrar:" source plays; empty until the replay prepared one.
    std::vector<yakalama::video::OynatmaParcasi> tekrar_parcalari;
    // 0 granted, 2 refused (a camera node this user may not open).
    uint8_t kamera_izni = 0;
    // The first press of "Durdur" on the selected source.
    std::optional<std::chrono::steady_clock::time_point> kapatma_onayi;
};

}  // namespace kaynaklar
