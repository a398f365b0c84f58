// Destinations file reader, address validator and masker over arbitrary bytes: nothing crashes, an
// accepted file is written back into a file that is accepted again, an accepted address is stable
// under a second validation (or, having lost the closing "/" after a long last segment, refused as a
// pasted key), and no masked address keeps a path segment or query value of 10 or more characters.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ortak/metin.h"
#include "uygulama/src/canli/hedef.h"
#include "uygulama/src/canli/hedef_listesi.h"

namespace {

size_t uzunluk(std::string_view s) { return metin::kod_noktasi_sayisi(s); }

void denetle(bool kosul) {
    if (!kosul) std::abort();
}

bool kisa_ya_da_gizli(std::string_view s) { return s == GIZLI_ISARET || uzunluk(s) < 10; }

void gizlenmisi_denetle(std::string_view g) {
    const size_t diyez = g.find('#');
    const size_t soru = g.find('?');
    if (diyez != std::string_view::npos && (soru == std::string_view::npos || diyez < soru)) {
        denetle(kisa_ya_da_gizli(g.substr(diyez + 1)));
        g = g.substr(0, diyez);
    }
    const size_t q = g.find('?');
    std::string_view bas = g.substr(0, q);
    if (size_t a = bas.find("://"); a != std::string_view::npos) {
        size_t b = bas.find('/', a + 3);
        while (b != std::string_view::npos) {
            size_t s = bas.find('/', b + 1);
            denetle(kisa_ya_da_gizli(bas.substr(b + 1, s == std::string_view::npos ? std::string_view::npos : s - b - 1)));
            b = s;
        }
    }
    if (q == std::string_view::npos) return;
    std::string_view sorgu = g.substr(q + 1);
    size_t bas_i = 0;
    for (size_t i = 0; i <= sorgu.size(); ++i) {
        if (i < sorgu.size() && sorgu[i] != '&' && sorgu[i] != ';') continue;
        std::string_view parca = sorgu.substr(bas_i, i - bas_i);
        bas_i = i + 1;
        const size_t esit = parca.find('=');
        if (esit == std::string_view::npos) {
            denetle(kisa_ya_da_gizli(parca));
            continue;
        }
        denetle(kisa_ya_da_gizli(parca.substr(esit + 1)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const std::string_view metin(reinterpret_cast<const char*>(veri), boy);

    if (auto liste = hedef_listesini_coz(metin)) {
        auto yeniden = hedef_listesini_coz(hedef_listesi_metni(*liste));
        denetle(yeniden.tamam());
        denetle(yeniden->hedefler.size() == liste->hedefler.size());
    }

    if (auto d = hedef::adresi_dogrula(metin)) {
        auto ikinci = hedef::adresi_dogrula(d->adres);
        if (ikinci)
            denetle(ikinci->adres == d->adres && ikinci->protokol == d->protokol);
        else
            denetle(ikinci.hata().tur == AdresHatasi::Tur::SondaAnahtar);
    } else {
        (void)hedef::adres_hatasi_metni(d.hata());
    }

    gizlenmisi_denetle(hedef::adresi_gizle(metin, false));
    gizlenmisi_denetle(hedef::adresi_gizle(metin, true));
    return 0;
}
