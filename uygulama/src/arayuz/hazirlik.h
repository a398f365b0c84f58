// Readiness: before going live, one short list says row by row whether the picture source, the
// picture on programme, the sound, the destinations and the recording space are ready, each with
// the one button that fixes the likeliest problem. The root builds the rows once per frame (none
// while recording or live); the checklist section, the live page's next-step card and the
// first-run guide show them. Clicks only write requests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/canli/kalite.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "yakalama/kaynak_durumu.h"

namespace hazirlik {

enum Duzey : uint8_t { HAZIR = 0, EKSIK = 1, UYARI = 2, NOTR = 3 };

// Row actions; 255 none.
enum Eylem : uint8_t {
    KAYNAGI_AC = 0,
    PROGRAMA_AL = 1,
    MIKROFONU_AC = 2,
    HEDEFLER = 3,
    KAMERA_IZNI = 5,
    ILK_KAYNAK = 6,
    EYLEM_YOK = 255,
};

struct Satir {
    std::string mesaj;
    uint8_t eylem = EYLEM_YOK;
    std::string eylem_etiketi;
    std::string baslik;
    uint8_t duzey = HAZIR;
};

enum class Mikrofon : uint8_t { Kapali, Sessiz, Acik };
struct MikrofonOzeti {
    Mikrofon durum = Mikrofon::Kapali;
    std::string ad;
};

// Off without an open microphone; silent once the newest packet is at least 2 whole seconds older
// than `gecen_ms` (time since the microphone opened), else on.
MikrofonOzeti mikrofon_ozeti(bool acik, std::string ad, uint64_t gecen_ms, uint64_t son_paket_ms);

// Seconds of recording the free space holds at the quality's recording rate for the programme and
// up to four per-source files, plus sound; the bit count saturates.
uint64_t kayit_suresi(uint64_t bos_bayt, Kalite kalite, size_t iso_sayisi);

// The going-live summary of the frame: set while destinations are included.
struct YayinOzeti {
    int64_t canli = -1;  // 0 or more while a stream is live
    std::optional<std::string> sorun;  // a destination problem
    std::vector<std::string> adlar;    // destination names
};

struct Girdi {
    std::span<const yakalama::KaynakDurumu> acik_kaynaklar;  // first open first
    size_t kaynak_sayisi = 0;             // entries of the source list
    std::optional<size_t> secili;         // selected entry
    std::optional<size_t> program, onizleme;  // source-list indices
    uint8_t kamera_izni = 0;              // 1 must be asked, 2 denied
    MikrofonOzeti mikrofon;
    std::optional<uint64_t> kayit_suresi;  // seconds left, when the free space is known
    const YayinOzeti* yayin = nullptr;
    bool kayit_suruyor = false;
};

// The rows of the frame, or none while recording or live.
std::vector<Satir> hazirlik_satirlari(const Girdi& g);

arayuz::Renk duzey_rengi(uint8_t duzey);
// "{e} eksik", "Hazır · {u} uyarı" or "Yayına hazır", and its badge colour.
std::string hazirlik_ozeti(std::span<const Satir> satirlar);
arayuz::Renk ozet_rengi(std::span<const Satir> satirlar);
// The first missing row, else the first warning, else the first neutral row with an action.
std::optional<size_t> siradaki_adim(std::span<const Satir> satirlar);
// Writes the request of a row's action (camera access has no request field: nothing).
void hazirlik_eylemini_uygula(uint8_t eylem, ArayuzIstekleri& istekler);

// The "YAYINA HAZIRLIK" section of the preparation side panel.
void hazirlik_bolumu(arayuz::Ui& ui, std::span<const Satir> satirlar, ArayuzIstekleri& istekler);
// The body of the live page's next-step card for row `siradaki`.
void sonraki_adim_karti_govdesi(arayuz::Ui& ui, float genislik, std::span<const Satir> satirlar, bool eksik_var,
                                size_t siradaki, ArayuzIstekleri& istekler);

}  // namespace hazirlik
