// The replay history: while the replay switch is on and the media line ticks, every programme
// frame also goes into a chain of short video-only segment files in a private folder; the newest
// 14 s of finished segments answer instant-replay and clip requests with hard-linked copies.
// `TekrarKaydedici` is owned by the "medya-hatti" thread; "tekrar-hazirla" opens the next segment
// ahead of time and "tekrar-parca" finishes a full one, so the tick never waits for a file.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cikis/turler.h"
#include "kare/kodlayici_karesi.h"
#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "ortak/sonuc.h"
#include "uygulama/src/hat/tekrar_yaniti.h"
#include "yakalama/ses_tamponu.h"

namespace hat {

inline constexpr uint64_t kTekrarGecmisiNs = 14'000'000'000;  // at most 14 s of finished segments
inline constexpr int64_t kParcaSuresiNs = 2'000'000'000;       // a segment is handed over after 2 s

// One segment file's writer (the MP4 recorder without sound; tests put fakes in its place).
class ParcaYazicisi {
public:
    virtual ~ParcaYazicisi() = default;
    // True: the frame was skipped.
    virtual Sonuc<bool, std::string> kare_yaz(kare::KodlayiciKaresi& kare, uint64_t saniye, uint32_t nanosaniye) = 0;
    virtual Sonuc<void, std::string> bitir() = 0;
    virtual void iptal_et() = 0;  // released without finishing, its file deleted
};

using ParcaAcici =
    std::function<Sonuc<std::unique_ptr<ParcaYazicisi>, std::string>(const std::filesystem::path&, const cikis::GoruntuAyari&)>;

// Opens a segment with `cikis::Kaydedici` (one H.264 track, no sound).
ParcaAcici kaydedici_acici();

// A finished segment in the history.
struct TekrarParcasi {
    std::filesystem::path yol;
    uint64_t sure_ns = 0;  // from its activation to its handover on the monotonic clock
};

// Shared with the finishers: the finished segments by segment number (so by time, whatever order
// their finishing completes in), the numbers still being finished, and the time of each segment's
// first frame. Lock order: `kilit`, then `ilk_kilit`, never the reverse.
struct TekrarGecmisi {
    std::mutex kilit;
    std::map<uint64_t, TekrarParcasi> parcalar;
    std::set<uint64_t> bitiyor;          // handed to a finisher, neither filed nor dropped yet
    std::condition_variable bitti;       // a finisher filed or dropped its segment
    std::mutex ilk_kilit;
    std::map<std::filesystem::path, int64_t> ilk_kareler;  // µs on the shared clock
};

// A finisher's work: finishes the writer; a segment that fails to finish is deleted, with its
// first-frame time, and never enters the history. Then files it under its number and removes the lowest numbers (files too)
// while the history is longer than 14 s. Either way the number leaves `bitiyor`.
void tekrar_parcasini_kapat(std::unique_ptr<ParcaYazicisi> yazici, uint64_t no, std::filesystem::path yol,
                            uint64_t sure_ns, TekrarGecmisi& gecmis);

// Hands an answer over the requester's rendezvous channel. A requester that has given up (its
// receiver gone, before or while the answer waits) takes nothing: the copies made for it are removed
// here, or they would stay in the folder until the next instant replay or until replay is switched off.
void tekrar_yanitini_ver(kanal::Gonderici<tekrar::TekrarYaniti>& yanit, tekrar::TekrarYaniti y);

// The replay folder "dirurora-ridodi-<pid>-<counter>-XXXXXX", made by mkdtemp (so mode 0700 and
// never an existing folder) in $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp. The counter is process-wide
// and grows at every attempt.
Sonuc<std::filesystem::path, std::string> tekrar_klasoru_olustur();

// Removes what a killed run left in `kok`: folders named exactly like the replay folder, ours, whose
// process is gone. Links, files, other names and folders of live processes stay. Called before a
// new folder is made.
void eski_tekrar_klasorlerini_temizle(const std::filesystem::path& kok);

// A clock in nanoseconds and one in microseconds (the shared µs clock of the sound history).
struct TekrarSaati {
    std::function<int64_t()> ns;
    std::function<int64_t()> us;
};
TekrarSaati sistem_saati();

class TekrarKaydedici {
public:
    // None when the folder cannot be made (the replay stays off; logged).
    static std::unique_ptr<TekrarKaydedici> kur(ParcaAcici acici = kaydedici_acici(), TekrarSaati saat = sistem_saati());
    // Abandons the open writers, waits for the preparation and every finisher, then removes the
    // folder with everything in it (links are removed, never followed).
    ~TekrarKaydedici();
    TekrarKaydedici(const TekrarKaydedici&) = delete;
    TekrarKaydedici& operator=(const TekrarKaydedici&) = delete;

    // The replay step of a tick, after the programme frame was composed at the tick's picture size.
    void tik(kare::KodlayiciKaresi& kare, const cikis::GoruntuAyari& goruntu);

    // The last `sure_sn` seconds as copies. The segment in progress is handed to a finisher and
    // waited for until `son_an`: on a machine whose processors are all taken its encoder can be
    // seconds behind, and an answer from the segments already filed beats one that comes after the
    // requester gave up. A late segment is filed all the same, for the next request. A clip also
    // gets the start of each copy and the sound of the span from `ses`.
    tekrar::TekrarYaniti iste(uint32_t sure_sn, bool klip, yakalama::SesGecmisi* ses,
                              std::chrono::steady_clock::time_point son_an = std::chrono::steady_clock::time_point::max());

    // Collects a prepared writer into the standby slot; false only while a preparation still runs.
    bool hazir_tekrar_yazicisini_al();
    // Hands the active segment to a finisher on a "tekrar-parca" thread (here when no thread can be
    // started). Returns the number handed over.
    std::optional<uint64_t> tekrar_parca_yazicisini_baslat();

    const std::filesystem::path& klasor() const { return klasor_; }
    const std::shared_ptr<TekrarGecmisi>& gecmis() const { return gecmis_; }
    bool etkin_var() const { return etkin_.has_value(); }
    bool hazir_var() const { return hazir_.has_value(); }
    bool hazirlik_var() const { return hazirlik_.has_value(); }
    uint64_t sayac() const { return sayac_; }
    // Waits for every finisher started so far (tests).
    void parcalari_bekle();

private:
    struct Yazici {
        std::unique_ptr<ParcaYazicisi> yazici;
        std::filesystem::path yol;
        uint64_t no = 0;
    };
    struct Etkin {
        Yazici p;
        int64_t baslangic_ns = 0;  // activation, monotonic
        int64_t koken_us = 0;      // time origin of its frames
        std::optional<uint64_t> son_sira;
        bool ilk_girdi = false;    // its first frame is in the map
    };
    using HazirlikSonucu = std::variant<Yazici, std::string>;

    TekrarKaydedici() = default;
    void hazirligi_baslat(const cikis::GoruntuAyari& goruntu);
    void bitenlere_katil();

    ParcaAcici acici_;
    TekrarSaati saat_;
    std::filesystem::path klasor_;
    std::optional<Etkin> etkin_;
    std::optional<Yazici> hazir_;
    std::optional<kanal::Alici<HazirlikSonucu>> hazirlik_;
    is_parcacigi::IsParcacigi hazirlik_is_;
    std::optional<std::string> son_hata_;
    int64_t son_hata_ns_ = 0;
    std::shared_ptr<TekrarGecmisi> gecmis_ = std::make_shared<TekrarGecmisi>();
    std::vector<is_parcacigi::IsParcacigi> bitiriciler_;
    uint64_t sayac_ = 0;
};

}  // namespace hat
