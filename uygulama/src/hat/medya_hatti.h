// The media line: the thread "medya-hatti" that owns the recording (and the streams) and runs their
// ticks at the output frame rate, and `HatTutamaci`, the one handle through which the rest of the
// program reaches it. Commands go in over one unbounded channel; the picture and sound choices of the
// moment are the shared `HatAyarlari`; recording and stream events come back over two unbounded
// channels. The handle is used from one thread at a time (the main thread, or the self-test).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "uygulama/src/hat/hat_olaylari.h"
#include "uygulama/src/hat/program_cizimi.h"
#include "uygulama/src/hat/ses_mikseri.h"
#include "yakalama/ses_tamponu.h"

namespace hat {

// What the line is started with.
struct HatBaslangici {
    // The composition; the GPU composer when none is given.
    std::unique_ptr<ProgramCizici> cizici;
    // Called after every event sent (any thread), so that the interface redraws.
    std::function<void()> uyandir;
    ses_mikseri::PaylasilanMikserAyarlari mikser = ses_mikseri::yeni_paylasilan_ayarlar();
    yakalama::OrtakSes ortak_ses;
    // Runs before an output's encoder opens (a recorder's or a stream encoding's) and before a
    // recorder finishes, on the thread that does it. Empty in the program: real openings and
    // finishings take 25-125 ms and vary, so tests slow them down here to show for certain that the
    // other outputs' ticks wait for none of them.
    std::function<void()> kodlayici_oncesi;
};

class HatTutamaci {
public:
    HatTutamaci() = default;
    HatTutamaci(HatTutamaci&&) noexcept = default;
    HatTutamaci& operator=(HatTutamaci&&) noexcept;
    ~HatTutamaci();  // kapat()

    // Command wrappers: each reports only whether the command reached the thread.
    // With selector 1, `mikrofon` is the microphone whose sound the output takes.
    bool kaydi_baslat(std::filesystem::path yol, bool iso, const cikis::GoruntuAyari& goruntu, HatAyarlari ayarlar,
                      HatSesSecimi ses, std::shared_ptr<yakalama::MikrofonDurumu> mikrofon = nullptr,
                      std::optional<uint64_t> kare_siniri = std::nullopt);
    bool kaydi_durdur();
    bool yayini_baslat(std::vector<GondericiAyari> hedefler, const cikis::GoruntuAyari& goruntu, HatSesSecimi ses,
                       std::shared_ptr<yakalama::MikrofonDurumu> mikrofon = nullptr);
    bool yayini_durdur();
    bool tekrar_tamponunu_kur(bool acik = true);
    // The last `sure_sn` seconds of the replay history, waiting at most `bekleme` for the answer;
    // none when it did not come in time (the answer without copies when replay is off).
    std::optional<tekrar::TekrarYaniti> tekrar_yazicisini_iste(uint32_t sure_sn, bool klip,
                                                               std::chrono::milliseconds bekleme);

    // Every event queued now, in the order sent; never waits.
    std::vector<KayitOlayi> kayit_olaylarini_al();
    std::vector<YayinOlayi> yayin_olaylarini_al();
    // The next recording event, waiting at most `sure` (for the self-test).
    std::optional<KayitOlayi> kayit_olayini_bekle(std::chrono::milliseconds sure);
    std::optional<YayinOlayi> yayin_olayini_bekle(std::chrono::milliseconds sure);

    // The thread has ended (by quitting or by failing); also true for a handle that never ran.
    bool bitti() const { return is_.bitti(); }

    // Sends quit and joins: an open recording is finished and a stream stopped by the line itself.
    void kapat();

    const PaylasilanHatAyarlari& ayarlar() const { return ayarlar_; }
    // Another sender of the line's commands (the texture mirror's).
    kanal::Gonderici<HatKomutu> komut_gondericisi() const { return komutlar_; }
    const ses_mikseri::PaylasilanMikserAyarlari& mikser() const { return mikser_; }

private:
    friend HatTutamaci medya_hattini_baslat(HatBaslangici);
    friend HatTutamaci hatsiz_tutamac(kanal::Gonderici<HatKomutu>, kanal::Alici<KayitOlayi>, kanal::Alici<YayinOlayi>);
    bool gonder(HatKomutu k);

    kanal::Gonderici<HatKomutu> komutlar_;
    kanal::Alici<KayitOlayi> kayit_olaylari_;
    kanal::Alici<YayinOlayi> yayin_olaylari_;
    PaylasilanHatAyarlari ayarlar_;
    ses_mikseri::PaylasilanMikserAyarlari mikser_;
    is_parcacigi::IsParcacigi is_;
};

// The replay request of the instant replay and the clip writer, through this handle (which must
// outlive the callable).
tekrar::TekrarIstegi tekrar_istegi(HatTutamaci& h);

// Starts "medya-hatti". When the thread cannot be started the handle is still returned; its
// commands then fail to send.
HatTutamaci medya_hattini_baslat(HatBaslangici baslangic);

// A handle with no thread behind it: its commands go to `komutlar`, its events come from the two
// receivers. For the tools and tests that replay the operator's requests and stand in for the line.
HatTutamaci hatsiz_tutamac(kanal::Gonderici<HatKomutu> komutlar, kanal::Alici<KayitOlayi> kayit_olaylari,
                           kanal::Alici<YayinOlayi> yayin_olaylari);

}  // namespace hat
