// The SRT key-material reader: any bytes either give no request, or a request whose key-encrypting
// key opens the message to keys of the announced length or is refused as a wrong passphrase. The
// keys are derived once per length (the derivation is the listener's cached, costly step), so the
// fuzzer spends its time in the parsing and the unwrap.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>

#include "yayin/srt_sifre.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    static std::map<size_t, srt_sifre::Bayt> kekler;
    const std::span<const uint8_t> mesaj(veri, boy);
    const auto istek = srt_sifre::kek_istegi(mesaj);
    if (!istek) {
        if (srt_sifre::malzemeyi_kekle_oku(srt_sifre::Bayt(16, 1), mesaj).malzeme) std::abort();
        return 0;
    }
    if (istek->uzunluk != 16 && istek->uzunluk != 24 && istek->uzunluk != 32) std::abort();
    auto& kek = kekler[istek->uzunluk];
    if (kek.empty()) kek = srt_sifre::kek_turet("fuzz-parolasi", istek->tuz8, istek->uzunluk);
    const auto o = srt_sifre::malzemeyi_kekle_oku(kek, mesaj);
    if (o.malzeme) {
        if (o.parola_yanlis || (!o.malzeme->cift && !o.malzeme->tek)) std::abort();
        for (const auto* a : {&o.malzeme->cift, &o.malzeme->tek})
            if (*a && (*a)->size() != istek->uzunluk) std::abort();
    } else if (!o.parola_yanlis) {
        std::abort();  // a well-formed message is opened or refused as a wrong passphrase
    }
    // A key of the wrong length is never used.
    if (srt_sifre::malzemeyi_kekle_oku(srt_sifre::Bayt(istek->uzunluk + 8, 0), mesaj).malzeme) std::abort();
    return 0;
}
