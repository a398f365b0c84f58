// The SRT input as a source: a UDP listener on its own thread "srt-girisi" that takes one remote
// encoder at a time, decodes its transport stream into the source's frame slot and sound buffer,
// and reports each sender problem through the input's status record (and, once per new message,
// the log). Started and closed from the thread that opens sources.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ortak/sonuc.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/giris_durumu.h"
#include "yakalama/kare_yuvasi.h"
#include "yakalama/ses_tamponu.h"

namespace yakalama::telefon {

// What a started remote input hands to the source opener.
struct AcilanGiris {
    std::string ad;
    std::unique_ptr<yakalama::Yakalayici> yakalayici;
    std::shared_ptr<yakalama::KareYuvasi> yuva;
    double iddia_edilen_hiz = 0;
    uint32_t genislik = 0, yukseklik = 0;
};

// The SRT input's capture handle. Dropping it sets the stop flag and joins the thread (at most one
// receive time-out later); no SHUTDOWN goes to the sender.
class SrtGirisi : public yakalama::Yakalayici {
public:
    ~SrtGirisi() override;
    std::shared_ptr<yakalama::SesTamponu> ses_tamponu() const override;
    std::optional<std::string> giris_notu() const override { return durum_->mesaj_al(); }

    const std::shared_ptr<yakalama::GirisDurumu>& durum() const { return durum_; }
    // The buffer itself, whether or not sound is flowing now (meters, tests).
    const std::shared_ptr<yakalama::SesTamponu>& tampon() const { return tampon_; }
    uint16_t kapi() const { return kapi_; }

private:
    friend Sonuc<AcilanGiris, std::string> srt_girisini_baslat(uint16_t, std::string, std::optional<std::string>, bool);
    struct Ic;
    std::unique_ptr<Ic> ic_;
    std::shared_ptr<yakalama::GirisDurumu> durum_;
    std::shared_ptr<yakalama::SesTamponu> tampon_;
    uint16_t kapi_ = 0;
};

// Binds the UDP port on every IPv4 interface (`yalniz_yerel`: on 127.0.0.1 only, for tests) and
// starts the listener. `beklenen_kimlik` empty: any stream id; no passphrase: plain senders only.
// Errors: "{} kapısı açılamadı ({})", or the system's text.
Sonuc<AcilanGiris, std::string> srt_girisini_baslat(uint16_t kapi, std::string beklenen_kimlik,
                                                    std::optional<std::string> parola, bool yalniz_yerel = false);

}  // namespace yakalama::telefon
