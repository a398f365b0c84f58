// The media line's commands and events: what the frame loop, the request applier and the self-test
// send to "medya-hatti", and the recording and stream events it sends back over its two unbounded
// channels. Plain values moved between threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "cikis/turler.h"
#include "ortak/kanal.h"
#include "uygulama/src/hat/tekrar_yaniti.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"
#include "yakalama/mikrofon.h"
#include "yayin/kayitlar.h"

namespace hat {

// The sound of an output: 0 no microphone (a stream ignores the test tone), 1 the microphone,
// 2 no microphone and the stream honours the test tone. A recording treats 0 and 2 alike.
enum class HatSesSecimi : uint8_t { Yok = 0, Mikrofon = 1, TestTonlu = 2 };

struct KaydiBaslat {
    HatSesSecimi ses = HatSesSecimi::Yok;
    std::filesystem::path yol;
    bool iso = false;
    HatAyarlari ayarlar;
    cikis::GoruntuAyari goruntu;
    std::shared_ptr<yakalama::MikrofonDurumu> mikrofon;  // with selector 1: the microphone taken
    // When set, the line finishes the recording by itself after this many ticks (written and
    // dropped): a timed run's file is exactly its length, whatever the start-up took.
    std::optional<uint64_t> kare_siniri;
};
struct KaydiDurdur {};
struct YayiniBaslat {
    HatSesSecimi ses = HatSesSecimi::Yok;
    std::vector<GondericiAyari> hedefler;
    cikis::GoruntuAyari goruntu;
    std::shared_ptr<yakalama::MikrofonDurumu> mikrofon;  // with selector 1: the microphone taken
};
struct YayiniDurdur {};
struct TekrarTamponu {
    bool acik = false;
};
// The last `sure_sn` seconds of the replay history as copies; `klip` also asks for their starts
// and sound. The answer goes back over a rendezvous channel: a requester that stopped waiting
// hands it back, and its copies are removed then (`tekrar_yanitini_ver`).
struct TekrarIste {
    uint32_t sure_sn = 0;
    bool klip = false;
    kanal::Gonderici<tekrar::TekrarYaniti> yanit;
    // The answer must be on its way by then, or the requester has stopped waiting.
    std::chrono::steady_clock::time_point son_an = std::chrono::steady_clock::time_point::max();
};
struct Kapat {};
// An on-air picture change forwarded by the texture mirror, for the line's own registry.
struct GorselKaydi {
    grafik::GorselMesaji mesaj;
};

using HatKomutu =
    std::variant<KaydiBaslat, KaydiDurdur, YayiniBaslat, YayiniDurdur, TekrarTamponu, TekrarIste, Kapat, GorselKaydi>;

struct KayitOlayi {
    enum Tur : uint32_t { Basladi = 0, Ilerleme = 1, Bitti = 2, Basarisiz = 3 };
    uint32_t tur = Basladi;
    uint32_t sayi = 0;      // `Bitti`: ISO files finished without error
    uint64_t yazilan = 0;   // `Ilerleme`, `Bitti`
    uint64_t atilan = 0;
    std::string mesaj;      // `Basarisiz`
    std::filesystem::path yol;  // `Basladi`: the file the line writes
};

// A destination's connection, as the live view shows it.
struct BaglantiDurumu {
    struct Baglaniyor {};
    struct Bagli {};
    struct YenidenBaglaniyor {
        uint32_t deneme = 0;
        std::string neden;  // empty, or why the attempt is made though the server refused the last one
    };
    struct Dustu {
        std::string hata;
    };
    std::variant<Baglaniyor, Bagli, YenidenBaglaniyor, Dustu> deger;
};

struct YayinOlayi {
    struct Basladi {};
    struct Toplamlar {
        uint64_t kare = 0, atilan = 0, bayt = 0;
    };
    struct YenidenBaglaniyor {
        uint32_t deneme = 0;
    };
    struct HedefDurumu {
        BaglantiDurumu durum;
        uint32_t hedef = 0;
    };
    struct HedefToplamlari {
        uint64_t atilan = 0, bayt = 0;
        uint32_t hedef = 0;
        uint8_t doluluk = 0;
    };
    struct BitHiziDegisti {
        uint64_t kodlama = 0;
        uint32_t bit_hizi = 0, ayarlanan = 0;
    };
    struct Bitti {
        uint64_t kare = 0, atilan = 0, bayt = 0;
    };
    struct HataylaBitti {
        std::string mesaj;
    };
    std::variant<Basladi, Toplamlar, YenidenBaglaniyor, HedefDurumu, HedefToplamlari, BitHiziDegisti, Bitti,
                 HataylaBitti>
        deger;
};

}  // namespace hat
