// The records of one football match, whoever made it: the match reader builds them from the
// server's console, the local match store keeps one for a match entered by hand, the console and
// the on-air graphics read them. Plain values: a copy is deep and shares nothing with its source,
// so a snapshot can be handed to another owner while the source goes on. `operator==` is the
// reader's test for "something changed".
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mac {

// A team or side colour: a set flag and R, G, B. Packed into four bytes with the flag in the
// lowest byte, then R, G and B, so that the unset colour packs to 0.
struct MacRengi {
    bool var = false;
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    static MacRengi rgb(uint8_t r, uint8_t g, uint8_t b) { return {true, r, g, b}; }
    static MacRengi paketten(uint32_t paket);
    uint32_t paketle() const;
    bool operator==(const MacRengi&) const = default;
};

namespace tipler {
// A colour as the show file and the feeds write it: "#" and three or six hexadecimal digits (either
// case; each digit of the short form doubled), white space around it ignored. A pair of the long
// form reads as a base-16 number, so "+F" is 15. Nothing otherwise.
std::optional<MacRengi> renk_ayristir(std::string_view metin);
}  // namespace tipler

// The ink drawn on a colour: white when R*299 + G*587 + B*114 is at most 150000, else black;
// unset for an unset colour.
MacRengi murekkep_rengi(MacRengi renk);

// The most players one roster holds, starters and bench together.
inline constexpr size_t AZAMI_OYUNCU = 30;

enum class Devre : uint8_t {
    Baslamadi = 0,
    IlkYari = 1,
    DevreArasi = 2,
    IkinciYari = 3,
    Uzatma = 4,
    Penaltilar = 5,
    Bitti = 6,
    Diger = 7,
};

enum class CanliDurum : uint8_t {
    Planlandi = 0,
    Suruyor = 1,
    Tamamlandi = 2,
    IptalEdildi = 3,
    Ertelendi = 4,
    Diger = 5,
};

enum class FormSonucu : uint8_t { Galibiyet = 0, Beraberlik = 1, Maglubiyet = 2 };

enum class Mevki : uint8_t { Kaleci = 0, Defans = 1, OrtaSaha = 2, Forvet = 3, Yok = 255 };

enum class KartTuru : uint8_t { Sari = 0, Kirmizi = 1, IkinciSari = 2 };

enum class OlayCinsi : uint8_t { Gol = 0, KendiKalesineGol = 1, Kart = 2, Degisiklik = 3 };

// An event's kind. `kart` means something only for a card; the makers below keep it at Sari
// otherwise, so that equal kinds compare equal.
struct OlayTuru {
    OlayCinsi cins = OlayCinsi::Gol;
    KartTuru kart = KartTuru::Sari;

    static OlayTuru gol() { return {OlayCinsi::Gol, KartTuru::Sari}; }
    static OlayTuru kendi_kalesine() { return {OlayCinsi::KendiKalesineGol, KartTuru::Sari}; }
    static OlayTuru kart_olayi(KartTuru k) { return {OlayCinsi::Kart, k}; }
    static OlayTuru degisiklik() { return {OlayCinsi::Degisiklik, KartTuru::Sari}; }
    bool gol_mu() const { return cins == OlayCinsi::Gol || cins == OlayCinsi::KendiKalesineGol; }
    bool operator==(const OlayTuru&) const = default;
};

// The byte form of the kind used by the console records, the write jobs and the banner:
// 0 yellow, 1 red, 2 second yellow, 3 goal, 4 own goal, 6 substitution, 7 other.
uint8_t olay_turu_bayti(std::optional<OlayTuru> tur);
std::optional<OlayTuru> olay_turu_bayttan(uint8_t bayt);

struct MacSaati {
    std::optional<int64_t> kosu_baslangici;  // ms in the source's time base; none while it stands
    std::optional<uint32_t> devre_suresi_dk;
    std::optional<uint32_t> devre_sayisi;
    uint64_t gecen_ms = 0;  // match time before the current run, across the halves
    bool duraklatildi = false;
    bool basladi = false;
    Devre devre = Devre::Baslamadi;
    bool operator==(const MacSaati&) const = default;
};

// A clock reference: the source's time base stood at `ms` at the local monotonic instant `an`.
struct SaatReferansi {
    int64_t ms = 0;
    std::chrono::steady_clock::time_point an;
    bool operator==(const SaatReferansi&) const = default;
};

// "Now" in the reference's time base: `ms` plus the whole milliseconds since `an` (an `an` in the
// future counts as 0), saturating at the largest signed 64-bit value.
int64_t referans_simdisi(const SaatReferansi& referans, std::chrono::steady_clock::time_point simdi);

struct Oyuncu {
    std::string kimlik;
    std::string ad;
    std::optional<std::string> foto;
    std::optional<uint32_t> forma_no;
    uint8_t yedek = 0;  // 0 on the pitch, 1 on the bench
    Mevki mevki = Mevki::Yok;
    bool operator==(const Oyuncu&) const = default;
};

struct Takim {
    std::string ad;
    std::string kisa_ad;
    std::vector<Oyuncu> kadro;
    std::vector<FormSonucu> form;
    std::optional<std::string> takim_kimligi;
    std::optional<std::string> arma;
    std::optional<std::string> teknik_direktor;
    std::optional<uint32_t> penalti_skoru;
    MacRengi renk;
    MacRengi murekkep;
    uint32_t skor = 0;
    bool operator==(const Takim&) const = default;
};

struct Olay {
    std::string kimlik;
    std::optional<std::string> oyuncu;         // scorer, carded player, player coming on
    std::optional<std::string> ikinci_oyuncu;  // assist, player going off
    std::optional<std::string> oyuncu_foto;
    std::optional<uint32_t> dakika;
    std::optional<uint32_t> uzatma_dakikasi;
    uint8_t taraf = 2;  // 0 home, 1 away, 2 not given
    bool oneri = false;
    std::optional<OlayTuru> tur;
    bool operator==(const Olay&) const = default;
};

struct TelSahneDugmesi {
    std::string anahtar;
    std::string katman;
    bool operator==(const TelSahneDugmesi&) const = default;
};

// One row of a stored league board.
struct TelTabloSatiri {
    std::optional<uint32_t> sira;
    std::string ad;
    std::optional<std::string> alt_ad;
    MacRengi renk;
    std::vector<std::string> hucreler;
    std::string deger;
    bool vurgulu = false;
    bool duzeltilmis = false;
    bool operator==(const TelTabloSatiri&) const = default;
};

// A stored league board (standings or top scorers).
struct TelTablo {
    std::string baslik;
    std::optional<std::string> alt_baslik;
    std::vector<std::string> basliklar;
    std::string deger_basligi;
    std::vector<TelTabloSatiri> satirlar;
    uint32_t daha = 0;
    std::optional<std::string> dipnot;
    bool operator==(const TelTablo&) const = default;
};

enum class TabloHali : uint8_t { Kullanilamaz = 0, HenuzYok = 1, Yuklendi = 2, Alinamadi = 3 };

// One board slot: `tablo` holds the board when Yuklendi, `hata` the message when Alinamadi.
struct TabloDurumu {
    TabloHali hal = TabloHali::Kullanilamaz;
    TelTablo tablo;
    std::string hata;
    bool operator==(const TabloDurumu&) const = default;
};

struct MacDurumu {
    MacSaati saat;
    std::string turnuva_adi;
    Takim ev;
    Takim deplasman;
    std::vector<Olay> olaylar;
    std::vector<TelSahneDugmesi> sahne_dugmeleri;
    std::optional<std::string> turnuva_logosu;
    std::optional<std::string> asama;
    std::optional<std::string> saha;
    TabloDurumu puan_tablosu;
    TabloDurumu gol_krallari;
    uint64_t atlanan_kayit = 0;
    CanliDurum canli_durum = CanliDurum::Planlandi;
    Devre devre = Devre::Baslamadi;  // always the clock's period
    bool operator==(const MacDurumu&) const = default;
};

// The full-screen scenes; lineup and formation carry a side.
enum class SahneTuru : uint8_t {
    MacOnu = 0,
    Kadro = 1,
    Dizilis = 2,
    SkorKarti = 3,
    Istatistik = 4,
    PuanDurumu = 5,
    GolKralligi = 6,
};

struct Sahne {
    SahneTuru tur = SahneTuru::MacOnu;
    uint8_t taraf = 0;
    bool operator==(const Sahne&) const = default;
};

// ---- Operator edits of the open match ------------------------------------------------------

enum class SaatIslemiTuru : uint8_t { Baslat = 0, DevreDegistir = 1, Duraklat = 2, Surdur = 3, Devral = 4 };

// A clock operation; `devre` (first half, half-time or second half) only for DevreDegistir.
struct SaatIslemi {
    SaatIslemiTuru tur = SaatIslemiTuru::Baslat;
    Devre devre = Devre::Baslamadi;
    bool operator==(const SaatIslemi&) const = default;
};

struct GolEkle {
    std::string takim_kimligi;
    std::optional<std::string> golcu;
    std::optional<std::string> asist;
    bool kendi_kalesine = false;
    bool zorla = false;
    std::optional<uint32_t> dakika;
    std::optional<uint32_t> uzatma_dakikasi;
    bool operator==(const GolEkle&) const = default;
};

struct GolDegistir {
    std::string gol_kimligi;
    std::optional<std::string> golcu;
    std::optional<std::string> asist;
    bool operator==(const GolDegistir&) const = default;
};

struct GolSil {
    std::string gol_kimligi;
    bool operator==(const GolSil&) const = default;
};

struct KartEkle {
    std::string takim_kimligi;
    std::string oyuncu;
    KartTuru kart = KartTuru::Sari;
    bool zorla = false;
    std::optional<uint32_t> dakika;
    std::optional<uint32_t> uzatma_dakikasi;
    bool operator==(const KartEkle&) const = default;
};

struct KartSil {
    std::string kart_kimligi;
    bool operator==(const KartSil&) const = default;
};

struct DegisiklikEkle {
    std::string takim_kimligi;
    std::string giren;
    std::string cikan;
    bool zorla = false;
    std::optional<uint32_t> dakika;
    std::optional<uint32_t> uzatma_dakikasi;
    bool operator==(const DegisiklikEkle&) const = default;
};

struct DegisiklikSil {
    std::string degisiklik_kimligi;
    bool operator==(const DegisiklikSil&) const = default;
};

// One edit; the variant index is the edit's number (0 add goal ... 7 clock operation).
using MacDuzenlemesi =
    std::variant<GolEkle, GolDegistir, GolSil, KartEkle, KartSil, DegisiklikEkle, DegisiklikSil, SaatIslemi>;

// ---- Failure classes of match writes and reads ----------------------------------------------

enum class MacYazmaHatasi : uint8_t {
    Ulasilamadi = 0,
    OturumReddedildi = 1,
    KimlikBagliDegil = 2,
    BagliKullaniciYok = 3,
    Yasak = 4,
    Bulunamadi = 5,
    CiftCanliOlay = 6,
    Cakisma = 7,
    Kilitli = 8,
    CokIstek = 9,
    Reddedildi = 10,
    SunucuArizasi = 11,
    Diger = 12,
};

// The class byte that marks "no message" in a console-closed update.
inline constexpr uint8_t MESAJ_YOK = 255;

// ---- Labels and lookups ----------------------------------------------------------------------

// "BAŞLAMADI" ... "MAÇ SONU", translated; Diger gives "—" untranslated.
std::string devre_adi(Devre devre);

// "Gol", "Kendi kalesine gol", "Sarı kart", "Kırmızı kart", "İkinci sarı", "Değişiklik", translated.
std::string olay_turu_adi(OlayTuru tur);

// The `ad` of the first player whose id equals `kimlik` byte for byte; "?" when none has it.
std::string kadrodan_oyuncu_adi(const std::vector<Oyuncu>& kadro, std::string_view kimlik);

// The team of an event's side: 0 home, 1 away, any other value none.
const Takim* olay_takimi(const MacDurumu& mac, uint8_t taraf);

}  // namespace mac
