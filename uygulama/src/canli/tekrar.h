// Instant replay, clips and the highlight summary: the start checks of the replay, the clip request
// and its thread "klip", the summary and its thread "ozet", and the status each one leaves for the
// operator's panels. The requests run on the main thread (the request applier); the threads only
// write files and answer over their own channels. The media line and the programme switch are
// reached through callables, so that the checks run against a fake in tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "ortak/sonuc.h"
#include "uygulama/src/hat/tekrar_yaniti.h"

namespace tekrar {

struct TekrarAyarlari {
    bool acik = false;     // "Son anları tut"
    uint32_t sure_sn = 8;  // 5, 8 or 12
    uint32_t hiz = 50;     // percent: 50 or 100
};

enum class KlipHali { Yok, Kaydediliyor, Kaydedildi, Olmadi };

// A clip thread's one message: the saved path, or a text.
struct KlipSonucu {
    std::optional<std::filesystem::path> yol;
    std::string hata;
};

inline constexpr size_t kKlipListesiSiniri = 200;

struct KlipDurumu {
    KlipHali hal = KlipHali::Yok;
    std::filesystem::path yol;  // saved
    std::string hata;           // failed
    // Every running clip's receiving end with its request number: each saved clip joins the list,
    // only the newest request moves the status.
    std::vector<std::pair<uint64_t, kanal::Alici<KlipSonucu>>> alicilar;
    uint64_t son_istek = 0;
    std::vector<std::filesystem::path> liste;  // saved clips, oldest first, at most 200
};

enum class OzetHali { Yok, Hazirlaniyor, Kaydedildi, Olmadi };

struct OzetBilgisi {
    std::filesystem::path yol;
    uint32_t birlesen = 0;
    uint32_t disarida = 0;
    int64_t sure_ms = 0;
};
// A summary thread's one message.
struct OzetSonucu {
    std::optional<OzetBilgisi> bilgi;
    std::string hata;
};

struct OzetDurumu {
    OzetHali hal = OzetHali::Yok;
    OzetBilgisi bilgi;  // saved
    std::string hata;   // failed
    std::optional<kanal::Alici<OzetSonucu>> alici;
};

// The least of the application state these operations read and change.
struct TekrarDurumu {
    TekrarAyarlari ayarlar;
    bool kayit_suruyor = false;  // a recording is starting or running
    bool yayin_suruyor = false;  // the stream state is not idle
    TekrarIstegi hat;            // empty: no media line
    // Whether the source list holds the key, and the switch of the programme to it (an error
    // text left by the opening, possibly empty).
    std::function<bool(std::string_view anahtar)> kaynak_var_mi;
    std::function<Sonuc<void, std::string>(std::string_view anahtar)> kaynaga_gec;
    // The local time of a request (names the clip and summary files).
    std::function<std::tm()> yerel_saat;
    std::vector<std::filesystem::path> tekrar_kopyalari;  // of the last started replay
    KlipDurumu klip;
    OzetDurumu ozet;
    // Output names handed to threads not yet joined: a second clip or summary in the same second
    // must not take a name whose file is not on the disk yet.
    std::vector<std::filesystem::path> ayrilan_adlar;
    // The "klip" and "ozet" threads; finished ones are joined when results are collected, the
    // rest at exit (last member, so it is joined first).
    std::vector<is_parcacigi::IsParcacigi> is_parcaciklari;
};

// Puts the newest seconds on air; a translated refusal text otherwise.
Sonuc<void, std::string> tekrari_baslat(TekrarDurumu& d);

// Starts thread "klip" for the last seconds; a refusal text otherwise (the status is then failed).
Sonuc<void, std::string> klibi_kaydet(TekrarDurumu& d);

struct KlipIstegi {
    kanal::Gonderici<KlipSonucu> sonuc;
    TekrarYaniti yanit;
    std::filesystem::path cikis;
};
// Body of "klip": writes the clip, deletes the copies, sends the outcome.
void klip_govdesi(KlipIstegi istek);

// Takes every waiting clip message: saved paths join the list; the status follows the newest
// request. Joins the threads that have ended.
void klip_sonuclarini_al(TekrarDurumu& d);
// Appends unless present; then the oldest go so that at most 200 remain.
void klip_listesine_ekle(std::vector<std::filesystem::path>& liste, const std::filesystem::path& yol);

// "Klip 2026-12-14 09.05.03.mp4", "Özet …"; from `sira` 2 on "Klip 2026-12-14 09.05.03 (2).mp4".
std::string zamanli_dosya_adi(std::string_view onek, const std::tm& t, uint32_t sira = 1);

// The first of those names in `klasor` that is neither on the disk nor handed to a running thread;
// it is then kept in `ayrilan_adlar` until every thread has been joined.
std::filesystem::path bos_cikis_yolu(TekrarDurumu& d, const std::filesystem::path& klasor, std::string_view onek,
                                     const std::tm& t);

// The recordings folder (`kayit::kayit_klasoru` of the home), created with its parents.
// "kayıt klasörü bulunamadı" without a home; the system's text when it cannot be made.
Sonuc<std::filesystem::path, std::string> kayit_klasoru_hazirla();

// Joins the clips one after another into `cikis` without re-encoding. Clips missing, unreadable,
// empty or of another picture size or H.264 configuration are left out and counted; a clip with
// another sound format gives only its picture.
Sonuc<OzetBilgisi, std::string> ozet_yaz(const std::vector<std::filesystem::path>& klipler, const std::filesystem::path& cikis);

struct OzetIstegi {
    kanal::Gonderici<OzetSonucu> sonuc;
    std::vector<std::filesystem::path> klipler;
    std::filesystem::path cikis;
};
void ozet_govdesi(OzetIstegi istek);

// The summary panel's actions: 0 make, 1 empty the list, 2 show in folder, 3 dismiss.
inline constexpr uint8_t kOzetYap = 0, kListeyiBosalt = 1, kKlasordeGoster = 2, kOzetTamam = 3;
void ozet_eylemi(TekrarDurumu& d, uint8_t eylem);
// The clip card's command: 0 dismisses the status, 2 is none, any other value shows a saved clip in
// its folder.
void klip_karti_komutu(TekrarDurumu& d, uint8_t komut);

// Takes a waiting summary message.
void ozet_sonucunu_al(TekrarDurumu& d);

// Waits for every clip and summary thread (the program's end).
void is_parcaciklarina_katil(TekrarDurumu& d);

}  // namespace tekrar
