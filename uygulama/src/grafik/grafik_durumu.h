// The on-air graphics state of one frame, held as plain values: the media line copies it with its
// settings every tick and paints from the copy, so a copy shares nothing with the state it came
// from. Rebuilt from scratch every frame on the main thread from the instant passed in (no builder
// reads a clock; the self-test builds its own); read by the media line's painter, the output
// window and the live view.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "kimlik/mac/tipler.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/mac/sahne_icerigi.h"
#include "uygulama/src/veri/alt_bant.h"
#include "uygulama/src/veri/icerik.h"
#include "uygulama/src/veri/turler.h"
#include "uygulama/src/veri/yayin_temasi.h"

#include "uygulama/src/mac/mac_konsolu.h"

namespace mac {
struct SkorMaci;
}
namespace dis_veri {
struct DisVeriDegerleri;
}

namespace grafik {

// The scoreboard part: names, minute or status text, period label and scores; crests and team
// colours when the source has them.
struct SkorbordBilgisi {
    std::string ev_adi;
    std::string dep_adi;
    std::string dakika;  // "37'", "45+2'", "2. ÇEYREK · 07:41"; may be empty
    std::string devre;   // the period label; empty when the source has none
    uint32_t ev_skor = 0;
    uint32_t dep_skor = 0;
    std::optional<std::string> ev_arma;  // keys of the on-air image registry
    std::optional<std::string> dep_arma;
    mac::MacRengi ev_renk;
    mac::MacRengi dep_renk;
    bool operator==(const SkorbordBilgisi&) const = default;
};

// The holding screen: its title and the countdown ("04:05", "Başlamak üzere" or empty).
struct BeklemeEkrani {
    std::string baslik;
    std::string geri_sayim;
    bool operator==(const BeklemeEkrani&) const = default;
};

// The values a template's live text fields show this frame.
struct SablonDegerleri {
    std::string ev_adi;
    std::string dep_adi;
    std::string dakika;
    std::string devre;
    std::optional<AltBant> alt_bant;
    std::optional<std::string> duyuru;
    std::optional<uint32_t> ev_skor;
    std::optional<uint32_t> dep_skor;
    bool operator==(const SablonDegerleri&) const = default;
};

// The template on air, with its live values.
struct SablonYayini {
    Sablon sablon;
    SablonDegerleri degerler;
    bool operator==(const SablonYayini&) const = default;
};

struct GrafikDurumu {
    std::optional<SkorbordBilgisi> skorbord;
    std::optional<mac::OlayBandi> olay_bandi;  // only while younger than 6 seconds
    std::optional<BeklemeEkrani> bekleme;
    std::optional<AltBant> alt_bant;
    std::optional<std::string> duyuru;  // the ticker text
    std::optional<SablonYayini> sablon;
    std::optional<SahneIcerigi> sahne;             // the full-screen scene on program
    std::optional<SahneIcerigi> onizleme_sahnesi;  // the scene waiting in preview
    std::optional<uint32_t> medya;  // id of the media-library item on air
    bool cerceve_acik = false;      // the frame overlay is shown (only when a frame image is set)
    std::optional<yayin_temasi::OzelRenkler> ozel_renkler;
    std::optional<OzelSkorbord> ozel_skorbord;  // present when an own scoreboard image is set
    uint8_t skor_bicimi = 0;                    // 0 Şerit, 1 Kompakt, 2 Yayın bandı, 3 Rozet
    uint8_t skor_kosesi = 0;  // 0 top left, 1 top centre, 2 top right, 3 bottom left, 4 bottom right
    std::optional<uint8_t> logo_kosesi;  // present only while a logo is shown
    uint8_t tema = 0;

    // Attaches a template: without one the state passes unchanged; with one and no state, an
    // empty state carries it. The template's live values are taken from the state, and a
    // template that replaces the built-in scoreboard removes it (after its values were taken).
    static std::optional<GrafikDurumu> kopyala(std::optional<GrafikDurumu> durum, const Sablon* sablon);

    bool operator==(const GrafikDurumu&) const = default;
};

using Ani = std::chrono::steady_clock::time_point;

// The holding screen of the show content at `simdi`, or nothing while it is down. The countdown
// reads the time left of `bekleme_dk` minutes from its start ("04:05"), "Başlamak üzere" once
// it is used up, and stays empty for 0 minutes.
std::optional<BeklemeEkrani> bekleme_ekrani(const YayinIcerigi& icerik, Ani simdi);

// The state of the show content, the brand settings and, when it holds an open match, the match
// console: then the console's scoreboard switch alone decides the scoreboard (`parca` is dropped),
// and its banner and scenes are added; the state is always present. Without such a console the
// scoreboard is `parca`, and nothing on air at all (no lower third, ticker, scoreboard, holding
// screen, media item, logo or frame) gives no state. Stale references show nothing.
std::optional<GrafikDurumu> grafik_durumunu_kur(const mac::MacKonsolu* konsol, bool konsol_skorbordu,
                                                std::optional<SkorbordBilgisi> parca, const YayinIcerigi& icerik,
                                                const MarkaAyarlari& marka, Ani simdi);

// The score match's scoreboard: only with manual match data, a score sport, a score match and its
// scoreboard switch on. Names cut to 14 characters; the status line joins the period ("2. SET
// (1-0)" in tennis), the sets won or the game points, and the clock with " · ".
std::optional<SkorbordBilgisi> skorbord_durumunu_hazirla(VeriKaynagi kaynak, EtkinlikTuru etkinlik,
                                                         const mac::SkorMaci* mac, Ani simdi);

// The external feed's scoreboard: names cut like the score match's, the period and clock texts
// that are not empty joined with " · "; no crests, period label or colours.
SkorbordBilgisi akistan_skorbord(const dis_veri::DisVeriDegerleri& v);

}  // namespace grafik
