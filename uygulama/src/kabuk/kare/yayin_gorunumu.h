// The going-live view the screens show: the label of the destinations going live would use, the
// stream as a whole and one row per destination of the running stream, as ready-made texts. Pure;
// main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "uygulama/src/canli/hedef_listesi.h"
#include "uygulama/src/canli/hedef_secimi.h"
#include "uygulama/src/canli/yayin_durumu.h"

namespace kare {

// None, one nickname, "a + b", or "{n} hedef".
std::optional<std::string> hedef_etiketi(const std::vector<Hedef>& hedefler, const HedefSecimi& secim);

struct YayinSeridiGorunumu {
    std::optional<uint64_t> yayindaki_hedef;  // connected count, while live with two or more listed
    uint64_t hedef_sayisi = 0;
    std::optional<std::string> zayif_baglanti;
    std::optional<std::string> durum;  // elapsed time, "Bağlanıyor…", "Yayın kapatılıyor…"
    bool canli = false;
    std::optional<uint32_t> bit_hizi;
    std::optional<uint32_t> yeniden_deneme;
    std::string sorun_basligi;
    std::optional<std::string> hedef_metni;
    std::optional<std::string> sorun;
    std::optional<std::string> ozet;
    std::optional<std::string> hedef_etiketi;
    bool durdurma_bekliyor = false;
    bool yayin_bekliyor = false;
};

// None while no destination is configured, nothing runs and nothing is left to tell.
std::optional<YayinSeridiGorunumu> yayin_seridi_gorunumu(const yayin::YayinDurumu& y, const HedefSecimi& secim,
                                                         const std::optional<std::string>& etiket,
                                                         bool durdurma_bekliyor, bool yayin_bekliyor,
                                                         yayin::Ani simdi);

struct HedefSatiri {
    std::string durum;
    std::optional<std::string> sorun;
    std::optional<std::string> bit_hizi;
    bool uyari = false;
    uint32_t hedef = 0;
    uint8_t tur = 1;  // 0 live, 1 connecting or reconnecting, 2 dropped
};

std::vector<HedefSatiri> hedef_satirlari(const yayin::YayinDurumu& y);

}  // namespace kare
