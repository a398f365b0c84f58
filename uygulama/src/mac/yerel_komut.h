// The set-up commands of a match entered by hand: the set-up page, the roster paste and the match
// wizard change the local store only through these. A command that finds nothing to change leaves
// the store as it was; nothing is reported. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kimlik/mac/yerel.h"
#include "uygulama/src/mac/kadro_metni.h"
#include "uygulama/src/mac/mac_konsolu.h"

namespace mac {

namespace komut {

struct TurnuvaAdi {
    std::string metin;
};
struct TakimAdi {
    uint8_t taraf = 0;
    std::string metin;
};
struct KisaAd {
    uint8_t taraf = 0;
    std::string metin;
};
struct Arma {
    uint8_t taraf = 0;
    std::optional<std::string> arma;
};
struct Renk {
    uint8_t taraf = 0;
    uint32_t paket = 0;  // MacRengi packed: set flag in the lowest byte, then R, G, B
};
struct DevreSuresi {
    uint32_t dakika = 0;
};
struct OyuncuEkle {
    std::string ad;
    std::optional<uint32_t> forma_no;
    uint8_t taraf = 0;
    uint8_t yedek = 0;
    Mevki mevki = Mevki::Yok;
};
struct OyuncuCikar {
    uint8_t taraf = 0;
    std::string kimlik;
};
struct KadroYeri {
    uint8_t taraf = 0;
    std::string kimlik;
    uint8_t yedek = 0;
};
struct YapistirilanOyuncular {
    uint8_t taraf = 0;
    std::vector<KadroSatiri> satirlar;
};
struct MaciBitir {};
struct YeniMac {};

}  // namespace komut

using YerelMacKomutu =
    std::variant<komut::TurnuvaAdi, komut::TakimAdi, komut::KisaAd, komut::Arma, komut::Renk, komut::DevreSuresi,
                 komut::OyuncuEkle, komut::OyuncuCikar, komut::KadroYeri, komut::YapistirilanOyuncular,
                 komut::MaciBitir, komut::YeniMac>;

void yerel_mac_komutu_uygula(yerel::YerelMacDeposu& depo, YerelMacKomutu komut, An simdi);

}  // namespace mac
