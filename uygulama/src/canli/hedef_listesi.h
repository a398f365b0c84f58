// The stream destinations and their file "hedefler.tsv" in the data folder. Secrets never go into the
// file: stream keys, SRT stream ids and passphrases live in the credential store under entries named
// from the list's store id and the destination id; the file keeps only flags and masked addresses.
// Main thread only: read once at start-up, changed and saved by the request applier.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "uygulama/src/canli/hedef.h"
#include "uygulama/src/canli/kalite.h"

// One place the program streams to.
struct Hedef {
    uint32_t id = 0;                   // unique in the list, below `sonraki`
    std::string ad;                    // nickname, never blank
    std::string adres;                 // normalised address; after a restart the masked form
    Protokol protokol = Protokol::Rtmp;
    bool dahil = true;                 // "Yayına dahil"
    bool anahtar_kayitli = false;      // stream key (rtmp, rtmps) or stream id (srt) is stored
    bool dikey = false;                // receives the vertical 9:16 picture
    bool parola_kayitli = false;       // SRT passphrase is stored
    Kalite kalite = Kalite::Yok;
    std::string oturum;                // the list's store id

    bool operator==(const Hedef&) const = default;
};

struct HedefListesi {
    std::vector<Hedef> hedefler;  // in the order added; kept in the file and used when going live
    std::string oturum;           // store id of this data folder
    uint32_t sonraki = 1;         // id of the next new destination

    bool operator==(const HedefListesi&) const = default;
};

// The same store under the name the start-up uses for it.
using HedefDeposu = HedefListesi;

inline constexpr std::string_view HEDEF_DOSYASI = "hedefler.tsv";

// The 10-character store id (least significant base-36 digit first) from the wall-clock time in
// nanoseconds split into 64-bit halves and the process id. It names a set of entries; it is no secret.
std::string oturum_kimligi_uret(uint64_t zaman_alt, uint64_t zaman_ust, uint32_t surec);

// A new, empty list with a store id made from the current time and process id.
HedefListesi yeni_hedef_listesi();

// The complete content of "hedefler.tsv".
std::string hedef_listesi_metni(const HedefListesi& liste);

// Writes "hedefler.tsv" atomically into the data folder (created when missing).
Sonuc<void, std::string> hedefleri_kaydet(const HedefListesi& liste);
Sonuc<void, std::string> hedefleri_kaydet(const HedefListesi& liste,
                                          const std::optional<std::filesystem::path>& veri_klasoru);

// Why the reader refused "hedefler.tsv".
enum class HedefDosyasiSebebi : uint8_t {
    Okunamadi,
    Utf8Degil,
    Baslik,
    HedefAlanEksik,
    KimlikSayiDegil,
    Protokol,
    AdresBos,
    AdBos,
    OturumBos,
    SonrakiSayiDegil,
    KaliteGecersiz,
    DikeyGecersiz,
    ParolaGecersiz,
    BilinmeyenSatir,
    OturumYok,
    SonrakiYok,
    KimlikSonrakindenKucukDegil,
    KaliteHedefsiz,
    DikeyHedefsiz,
    ParolaHedefsiz,
};

// A refusal: the 1-based line number (0: the file as a whole), the reason, and for a file that
// could not be read the system's text.
struct HedefDosyasiHatasi {
    size_t satir = 0;
    HedefDosyasiSebebi sebep = HedefDosyasiSebebi::Okunamadi;
    std::string sistem;
};

// "satır 5: kalite satırı geçersiz", in the interface's language at the call.
std::string hedef_dosyasi_hatasi_metni(const HedefDosyasiHatasi& h);

struct HedefOkumasi {
    HedefListesi liste;
    // Set when a file was there but refused: it was moved aside (to `kenar`; none when that failed)
    // and logged.
    struct Red {
        HedefDosyasiHatasi hata;
        std::optional<std::filesystem::path> kenar;
    };
    std::optional<Red> red;

    // The operator's notice of a refused file, its reason included, in the interface's language at
    // the call: the start-up asks for it once the show's language is set, which is read after this
    // file.
    std::optional<std::string> bildirim() const;
};

// Reads "hedefler.tsv"; never fails. A missing file gives a new list; a refused one is renamed to
// "hedefler.tsv.bozuk-<unix time>" (so the next save cannot orphan its keys), logged with the reason
// and line number, and reported in `red`.
HedefOkumasi hedefleri_oku();
HedefOkumasi hedefleri_oku(const std::optional<std::filesystem::path>& veri_klasoru);

// The parsing step alone: the list, or why it was refused.
Sonuc<HedefListesi, HedefDosyasiHatasi> hedef_listesini_coz(std::string_view metin);

// Adds a destination from the new-destination form: the address is validated again and kept
// normalised; a blank nickname becomes the address. The new destination is included, has nothing
// stored yet, no quality of its own and id `sonraki`, which then grows. Gives the new id.
Sonuc<uint32_t, AdresHatasi> hedef_ekle(HedefListesi& liste, std::string_view ad, std::string_view adres);

// Credential-store entry names of a destination's stream key (or stream id) and SRT passphrase.
std::string hedef_anahtar_girisi(const Hedef& h);
std::string hedef_parola_girisi(const Hedef& h);

// Removing a destination: the record leaves the list, both credential entries are deleted (a missing
// entry counts as done) and the list is saved. A refused deletion does not stop the removal.
struct HedefSilmesi {
    bool bulundu = false;
    std::string ad;                             // nickname of the removed destination
    std::string anahtar_girisi;                 // its entry names, for the notice
    std::string parola_girisi;
    std::optional<std::string> anahtar_hatasi;  // the store's error for the key entry
    std::optional<std::string> parola_hatasi;   // ... for the passphrase entry
    std::optional<std::string> kaydetme_hatasi;
};
using GirisSilici = std::function<Sonuc<void, std::string>(const std::string& giris)>;
HedefSilmesi hedefi_sil(HedefListesi& liste, uint32_t id, const GirisSilici& sil,
                        const std::function<Sonuc<void, std::string>(const HedefListesi&)>& kaydet);

// The notice for a removal whose credential entries could not all be deleted; none when all went.
std::optional<std::string> hedef_silme_uyarisi(const HedefSilmesi& silme);

// One secret edit field of the destination editor.
struct SirAlani {
    std::string metin;
    std::optional<std::string> mesaj;
    std::optional<uint32_t> acik_hedef;  // the destination the field is open for
};

struct SirAlimi {
    enum class Tur : uint8_t { Yok, Bos, Alindi };
    Tur tur = Tur::Yok;
    std::string metin;     // `Alindi`: exactly as typed
    uint32_t hedef = 0;    // `Alindi`: the destination id
};

// Takes the typed secret out of its field (the field's text is always emptied when it was open).
SirAlimi sir_alanini_al(SirAlani& alan);
