// The microphone: captured on its own "mikrofon" thread from the default input as 48 kHz stereo
// float, metered, stamped on the shared µs clock and handed to the installed receiver. The thread
// follows a change of the default input and recovers when the device goes away; the interface reads
// the counters and the name slot every frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ortak/is_parcacigi.h"
#include "ortak/kirik_kilit.h"
#include "ortak/sonuc.h"
#include "yakalama/ses_paketi.h"
#include "yakalama/ses_tamponu.h"

namespace yakalama {

// Shared between the capture thread, the media line's side and the interface.
struct MikrofonDurumu {
    Ani acilis = simdi();
    std::atomic<uint64_t> paket_sayisi{0};
    KirikKilitli<SesAlici> alici;                // the installed receiver, called under this lock
    std::atomic<uint64_t> son_paket_ms{0};       // ms from the opening to the last packet
    std::atomic<uint32_t> seviye{0};             // 0..1000 of the last packet's peak

    // Installs (or removes, with none) the receiver. Waits for a running call to finish, so a
    // replaced receiver is never called again afterwards. On a broken lock nothing changes.
    void aliciyi_ayarla(SesAlici yeni);
};

// The handle of an open microphone. Dropping it removes the receiver, stops and joins the thread.
class Mikrofon {
public:
    Mikrofon(Mikrofon&&) noexcept = default;
    Mikrofon& operator=(Mikrofon&&) noexcept = default;
    ~Mikrofon();

    const std::string& ad() const { return ad_; }
    // The name the interface shows; the frame renames it after a reported device change.
    void ad_ayarla(std::string ad) { ad_ = std::move(ad); }
    const std::shared_ptr<MikrofonDurumu>& durum() const { return durum_; }
    // A device change reported by the thread since the last call: the new device's name, or an
    // empty text when the device is gone and no other could be opened.
    std::optional<std::string> ad_degisikligi_al();

private:
    friend Sonuc<Mikrofon, std::string> mikrofonu_ac();
    Mikrofon() = default;

    std::string ad_;
    std::shared_ptr<MikrofonDurumu> durum_;
    std::shared_ptr<std::atomic<bool>> dur_;
    std::shared_ptr<KirikKilitli<std::optional<std::string>>> ad_yuvasi_;
    is_parcacigi::IsParcacigi is_;
};

// Opens the default input on a new "mikrofon" thread and waits at most 5 s for it: the device's
// error text, "mikrofon 5 sn'de açılmadı" (the late thread is stopped and joined later), or the
// system's text when no thread can be made.
Sonuc<Mikrofon, std::string> mikrofonu_ac();

// The interface's switch: skip → nothing; off → drops the microphone, clears the error text and the
// reopen request; on → opens one when none is open, storing it or "Mikrofon açılamadı: {sebep}".
void mikrofonu_ac_kapat(std::optional<Mikrofon>& mikrofon, std::optional<std::string>& hata_metni,
                        bool& yeniden_ac_istegi, bool ac, bool atla);

}  // namespace yakalama
