// The boxes of pending second presses: what the next press will do, built every frame from the
// press instants and what runs now. The frame only reads the instants; their owners set and clear
// them. Main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct UygulamaDurumu;

namespace kare {

using Ani = std::chrono::steady_clock::time_point;

// A first press waits for its second while its instant is less than 3 s old, or lies after now.
bool bekliyor(const std::optional<Ani>& basis, Ani simdi);
// When that wait ends; none when the press does not wait now.
std::optional<Ani> bekleme_sonu(const std::optional<Ani>& basis, Ani simdi);

// Which presses are pending (set and less than 3 s old) and what the boxes warn about.
struct BasisDurumu {
    bool kapatma = false, durdurma = false, yayin = false, kayit = false;
    bool yayin_suruyor = false;  // the going-live state is not idle
    bool kayit_suruyor = false;
    bool program_goruntusu = false;  // a program source is set and open
    bool mikrofon_acik = false;
};

struct OnayKutusu {
    enum class Tur : uint8_t { Cikis, YayinBitir, YayinBaslat, KayitBaslat };
    Tur tur = Tur::Cikis;
    std::string baslik;
    std::vector<std::string> satirlar;
    std::string ipucu;
    bool yikici = false;
};

// The pending presses of the state and what runs now.
BasisDurumu basis_durumu(const UygulamaDurumu& d, Ani simdi);

// The one box of the frame: exit, then stop stream, then go live, then record; none when no
// pending press has anything to say. `hedef_adlari`: the names the going-live state lists;
// `yayin_suresi`: the elapsed time while live (empty otherwise); `hedef_etiketi` as the going-live
// view gives it.
std::optional<OnayKutusu> onay_kutusu(const BasisDurumu& b, const std::vector<std::string>& hedef_adlari,
                                      const std::string& yayin_suresi, const std::optional<std::string>& hedef_etiketi);

struct KaynakKapatmaOnayi {
    std::string baslik;
    std::vector<std::string> satirlar;
    bool programda = false;
};

// The box of a pending close of the selected source `ad`; `diger_acik`: open sources besides it.
KaynakKapatmaOnayi kaynak_kapatma_onayi(const std::string& ad, bool programda, bool onizlemede, size_t diger_acik,
                                        bool yayin_suruyor, bool kayit_suruyor);

// The close-source box while that press is pending and the selected source lies in the source
// list; none otherwise.
std::optional<KaynakKapatmaOnayi> kaynak_kapatma_kutusu(const UygulamaDurumu& d, Ani simdi);

}  // namespace kare
