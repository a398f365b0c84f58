// The console of the match open for running, and the fields beside it that outlive a console
// (the edit queue, the closing note, the partner match list, the writer's backlog, writes whose
// console closed). Changed from outside only by the match updates and by loading the local match.
// Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kimlik/mac/guncelleme.h"
#include "kimlik/mac/tipler.h"

namespace mac {

using An = std::chrono::steady_clock::time_point;

enum class GirisAdimi : uint8_t { Yok = 0, IlkSecim = 1, IkinciSecim = 2 };

// The event entry in progress: `ilk_secim` holds the player picked first during IkinciSecim.
struct OlayGirisi {
    GirisAdimi adim = GirisAdimi::Yok;
    std::string ilk_secim;
    std::optional<uint32_t> dakika;
    std::optional<uint32_t> uzatma_dakikasi;
    uint8_t taraf = 0;
    OlayTuru tur;
};

struct BekleyenYazma {
    std::string etiket;
    MacDuzenlemesi duzenleme;
    uint64_t n = 0;
};

struct SonYazma {
    std::string etiket;
    YazmaDurumu sonuc;
    MacDuzenlemesi duzenleme;
};

// An added event waiting out its undo window.
struct GeriAlinabilirDuzenleme {
    std::string etiket;
    An an;
    MacDuzenlemesi duzenleme;
};

// The banner of the newest event, for the on-air graphics.
struct OlayBandi {
    std::string takim;
    std::optional<std::string> oyuncu;
    std::optional<std::string> ikinci_oyuncu;
    std::optional<std::string> oyuncu_foto;
    An an;
    OlayTuru tur;
    bool operator==(const OlayBandi&) const = default;
};

struct EskimeNotu {
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;
    std::string metin;
};

struct MacKonsolu {
    std::optional<MacDurumu> durum;  // none while waiting for the first snapshot
    std::string mac_anahtari;
    std::string kaynak_adi;
    std::vector<BekleyenYazma> bekleyen_yazmalar;
    std::optional<SonYazma> son_yazma;
    std::optional<GeriAlinabilirDuzenleme> geri_alinabilir;
    std::optional<std::string> secili_olay;
    std::optional<OlayBandi> olay_bandi;
    std::optional<EskimeNotu> eskime_notu;
    OlayGirisi olay_girisi;
    std::optional<SaatReferansi> saat_referansi;
    std::optional<Sahne> program_sahnesi;
    std::optional<Sahne> onizleme_sahnesi;
    bool sahne_dugmeleri_kullanilir = true;
    // The number of the reader's following this console shows. Every console has its own, the
    // local match's too (no following is ever given it): the reader's answers about any other
    // following, still on their way when it was let go, are not this console's.
    uint64_t takip = 0;
};

struct KuyruktakiDuzenleme {
    std::string mac_anahtari;
    MacDuzenlemesi duzenleme;
    std::string etiket;
};

struct KapanisNotu {
    std::string ayrinti;
    uint8_t sinif = MESAJ_YOK;
};

// A write whose outcome had not come back when its console closed (or that was sent with no
// console open): its outcome is still reported.
struct KapaliYazma {
    std::string mac_anahtari;
    std::string etiket;
    MacDuzenlemesi duzenleme;
    uint64_t n = 0;
};

// The console area of the application state.
struct MacKonsolAlani {
    std::optional<MacKonsolu> konsol;
    std::vector<KuyruktakiDuzenleme> duzenleme_kuyrugu;
    std::optional<KapanisNotu> kapanis_notu;
    MacListesiDurumu mac_listesi;
    KesifPenceresi liste_filtresi = KesifPenceresi::Acik;
    uint64_t yazici_birikimi = 0;
    bool skorbord_acik = true;
    bool once_onizle_acik = false;
    std::vector<KapaliYazma> kapali_yazmalar;
    // The last of those that did not succeed; the match list shows it until a console opens.
    std::optional<SonYazma> kapanan_son_yazma;
    // The last number a console was given; never reused.
    uint64_t son_takip = 0;
};

// The text of an uncertain outcome the program gives itself: a write whose answer had not come
// when the program closed. The writer may have sent it, and goes on with what it holds as it ends.
inline constexpr std::string_view KAPANIRKEN_YANITSIZ_METNI = "Kapanırken yanıt gelmedi; yazılmış olabilir.";

// The operator text of a failure class (translated).
std::string mac_yazma_hatasi_metni(MacYazmaHatasi sinif);

// A failure text of the match workers as the operator reads it: the workers' own sentences
// translated whole, the server's texts piece by piece as the account screens translate them.
std::string is_metnini_cevir(std::string metin);

// The console's line for a write that did not succeed: "{etiket}: YAZILMADI {text} {class text}",
// "{etiket}: YAZILDI MI BİLİNMİYOR — skoru kontrol edin {text}" or "{etiket}: bağlantı uzun süre
// gelmedi, GÖNDERİLMEDİ " (translated; a written outcome gives the label alone).
std::string yazma_sonucu_satiri(const SonYazma& yazma);

// Opens an empty console waiting for its first snapshot; clears the closing note and the last
// outcome of a closed console's write. Returns the console's new number, the one the reader is
// asked to follow its match under.
uint64_t konsol_ac(MacKonsolAlani& alan, std::string mac_anahtari, std::string kaynak_adi);

// Applies one update from the match workers or the local store. The reader's answers reach only
// the console of the following they name: a snapshot, a closing or a failed read of a following
// that was let go is dropped. A snapshot numbered 0 is the local store's, for whatever console is
// open.
void konsolu_guncelle(MacKonsolAlani& alan, MacGuncellemesi guncelleme, An simdi);

// Drops the console; its writes still waiting for an outcome stay in the area, where an outcome
// other than written is logged when it comes.
void konsolu_kapat(MacKonsolAlani& alan);

// Once five whole seconds have passed since an added event began waiting in the open console's
// undo slot, it moves to the end of the edit queue.
void geri_alinabiliri_kuyruga_al(MacKonsolAlani& alan, An simdi);
// The same at once, whatever its age: at closing, when its five seconds would never come.
void geri_alinabiliri_hemen_kuyruga_al(MacKonsolAlani& alan);

// The whole area back to its start when the match data source changes: no console, an empty queue,
// no closing note, the list not requested under "Tümü", no backlog, the scoreboard shown unless
// the new source is manual entry. Writes still waiting for an outcome keep being waited for.
void konsol_alanini_sifirla(MacKonsolAlani& alan, bool elle_giris);

// Opens the local console when none is open, then applies the snapshot as an update.
void elle_maci_konsola_yukle(MacKonsolAlani& alan, std::string mac_anahtari, MacDurumu durum,
                             SaatReferansi referans, An simdi);

}  // namespace mac
