// The output strip of the live view and the two result notices beside it: going live, stopping,
// recording, the microphone and program-sound monitoring, with their running state at a glance.
// Everything shown comes from a per-frame view record; everything asked leaves as one command
// byte with its argument, which the host copies into the frame's request record. Keeps no state;
// the second-press confirmations live in the request applier and arrive here as flags.
// Main thread, inside an interface pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/canli/kalite.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/canli/tekrar.h"
#include "uygulama/src/canli/yayin_durumu.h"
#include "uygulama/src/canli/kayit_ekrani_istekleri.h"

namespace kayit_ekrani {

using Komut = std::pair<KayitEkraniKomutu, uint8_t>;

struct MikrofonSinyali {
    uint32_t seviye = 0;  // thousandths of full scale; above 1000 counts as 1000
    bool ses_yok = false;  // open but no sound arrives
};

struct YayinBolumuGorunumu {
    struct Bosta {};
    struct Mesgul {
        std::string metin;  // "Bağlanıyor…", "Yayın kapatılıyor…"
    };
    struct Canli {
        std::string metin;  // the running time
    };

    bool sayilar_var = false;
    uint64_t bagli = 0, toplam = 0;
    std::optional<std::string> mesaj;
    std::variant<Bosta, Mesgul, Canli> asama = Bosta{};
    std::optional<uint32_t> bit_hizi;
    std::optional<uint32_t> yeniden_deneme;
    // "ağ yavaş · kalite …" while the weak-connection measure holds the picture below its bit rate.
    std::optional<std::string> zayif_baglanti;
    std::optional<std::string> engel;  // why going live is impossible now
    uint64_t gitmeyen_kare = 0;
    std::optional<std::string> uyari;
    bool durdurma_kurulu = false;  // a first stop press less than 3 s ago
    bool yayin_kurulu = false;     // a first go-live press with a warning less than 3 s ago
    // Included destinations going live would leave out, with the reason.
    std::vector<AtlananHedef> atlananlar;
};

struct CikisSeridiGorunumu {
    std::optional<uint64_t> disk_suresi;  // seconds of recording the free space allows
    std::string mikrofon_adi;
    std::optional<MikrofonSinyali> mikrofon_sinyali;  // none: microphone closed
    std::optional<std::string> mikrofon_hatasi;
    std::optional<std::string> kayit_uyarisi;  // only while a warned start press is armed
    // The window's one-line status (a pending close, else a record warning, else a go-live
    // warning), shown at the end of the status row.
    std::optional<std::string> durum_satiri;
    std::optional<YayinBolumuGorunumu> yayin;  // none: no go-live group at all
    bool dinle_acik = false;
};

// The three values other threads publish (memory watchdog, card decision), read once per frame.
struct SurecDegerleri {
    uint32_t bellek_buyume = 0;  // tenths of MB per minute, 0 = no warning
    bool kart_degisecek = false;
    bool birden_cok_kart = false;

    static SurecDegerleri oku();
};

struct SeritDurumOgesi {
    std::string metin;
    uint8_t oncelik = 0;  // 0 = most important
    arayuz::Renk renk;
    bool operator==(const SeritDurumOgesi&) const = default;
};

// "999 kb/sn", "12,3 Mb/sn": truncated, never rounded.
std::string bit_hizi_metni(uint32_t bit);

// The meter's bar as a fraction of its width (−60..0 dB of full scale) and its colour.
float seviye_orani(const MikrofonSinyali& s);
arayuz::Renk seviye_rengi(const MikrofonSinyali& s);

// The status row's items in collection order.
std::vector<SeritDurumOgesi> serit_ogeleri(const kayit::KayitDurumu& kayit, Kalite kalite,
                                           const CikisSeridiGorunumu& g, const SurecDegerleri& surec);

// Which items fit in `bos` points: walked by priority (stable), each kept when its width still
// fits; the kept indices come back in collection order.
std::vector<size_t> sigan_ogeler(std::span<const float> genislikler, std::span<const uint8_t> oncelikler, float bos);

// The listen toggle (headphones glyph) with its hover text; true when activated this frame.
bool dinle_dugmesi(arayuz::Ui& ui, bool acik);

// Draws the strip; the command of the control clicked this frame (the last drawn wins).
std::optional<Komut> cikis_seridini_ciz(arayuz::Ui& ui, const CikisSeridiGorunumu& g, const kayit::KayitDurumu& kayit,
                                        kayit::Ani simdi, Kalite kalite,
                                        const SurecDegerleri& surec = SurecDegerleri::oku());

// The status row, in the width that is left.
void serit_durumunu_ciz(arayuz::Ui& ui, const kayit::KayitDurumu& kayit, Kalite kalite, const CikisSeridiGorunumu& g,
                        const SurecDegerleri& surec);

// The host: draws the strip and writes a command into the request record only when one came back.
void cikis_seridi(arayuz::Ui& ui, const CikisSeridiGorunumu& g, const kayit::KayitDurumu& kayit, kayit::Ani simdi,
                  Kalite kalite, KayitEkraniIstekleri& istekler);

// The notice of how the last recording ended (commands 2 show, 3 forget); nothing when there is
// no last recording.
std::optional<Komut> kayit_sonucu_bildirimi(arayuz::Ui& ui, const kayit::KayitDurumu& kayit);

// The notice of how going live ended: the message in red under its heading, else the summary in
// green (command 10 clears it); nothing when there is neither.
std::optional<Komut> yayin_sonucu_bildirimi(arayuz::Ui& ui, const yayin::YayinDurumu& yayin);

// The notice area: the going-live notice wins over the recording notice; the command goes into
// the request record. True when a notice was drawn.
bool sonuc_bildirimleri(arayuz::Ui& ui, const kayit::KayitDurumu& kayit, const yayin::YayinDurumu& yayin,
                        KayitEkraniIstekleri& istekler);

// The toast strip's body: the notice area's outcome when one is due, else "Klip kaydediliyor…"
// while a clip is written, else "Özet hazırlanıyor…" while the highlight summary is made.
void bildirim_seridi(arayuz::Ui& ui, const kayit::KayitDurumu& kayit, const yayin::YayinDurumu& yayin,
                     const tekrar::KlipDurumu& klip, const tekrar::OzetDurumu& ozet, KayitEkraniIstekleri& istekler);

}  // namespace kayit_ekrani
