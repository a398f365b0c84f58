#include "uygulama/src/canli/baglanti_sinamasi.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/hat/hedef_metinleri.h"
#include "uygulama/src/canli/sinama_satiri.h"
#include "uygulama/src/canli/sinamalar.h"
#include "yayin/istemci.h"

uint32_t sinama_ms(uint64_t ms) { return ms > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint32_t(ms); }

void baglanti_sinamasi_govdesi(uint32_t hedef_kimligi, YayinAdresi adres, kanal::Gonderici<SinamaMesaji> sonuclar) {
    auto r = istemci::baglantiyi_sina(adres, std::nullopt);
    SinamaSonucu s = r ? SinamaSonucu{SinamaSonucu::Ulasildi{sinama_ms(*r)}}
                       : SinamaSonucu{SinamaSonucu::Hata{yayin_hatasi_metni(r.hata())}};
    (void)sonuclar.gonder(SinamaMesaji{hedef_kimligi, std::move(s)});
}

void sinama_sonucunu_koy(std::vector<SinamaMesaji>& liste, uint32_t hedef_kimligi, SinamaSonucu sonuc) {
    std::erase_if(liste, [&](const SinamaMesaji& m) { return m.first == hedef_kimligi; });
    liste.emplace_back(hedef_kimligi, std::move(sonuc));
}

int baglanti_sinamasi_calistir(std::string_view metin) {
    auto adres = yayin_adresini_coz(metin);
    sinama_satiri::sigpipe_yoksay();
    if (!adres) {
        sinama_satiri::hata(
            "HATA: " + std::string(ceviri::t("--baglanti-sinamasi= geçerli bir rtmp:// adresi değil")));
        return 3;
    }
    auto r = istemci::baglantiyi_sina(*adres, sinama_koku());
    if (r) {
        sinama_satiri::cikti("BAGLANTI_SINAMASI ulasildi ms=" + std::to_string(sinama_ms(*r)));
        return 0;
    }
    const auto satir = sinama_sonucu_metni(SinamaSonucu{SinamaSonucu::Hata{yayin_hatasi_metni(r.hata())}});
    sinama_satiri::cikti("BAGLANTI_SINAMASI hata=" + satir.metin);
    return 1;
}
