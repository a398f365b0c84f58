#include "kimlik/isci/kimlik_isci.h"

#include "kimlik/isci/islemler.h"
#include "kimlik/isci/oturum.h"
#include "kimlik/isci/yapi_taslari.h"
#include "ortak/gunluk.h"

namespace isci {

void kimlik_baslat(KimlikBaslangici b) {
    using Saat = std::chrono::steady_clock;
    auto simdi = [&] { return b.saat ? b.saat() : Saat::now(); };
    OlayGonderici olaylar{std::move(b.olaylar), std::move(b.uyandirici)};
    IsciDurumu d{b.istemci, *b.depo, olaylar, *b.yuva};

    Saat::time_point yenileme_zamani = simdi() + b.yenileme_araligi;

    // The saved session; an unreadable one is reported and left in the store.
    auto okunan = oturumu_oku(d.depo);
    if (!okunan)
        olaylar.gonder(KimlikOlayi{KimlikOlayi::Hata{guvenli_depo::hata_metni(okunan.hata()), false}});
    else if (*okunan)
        d.oturum = std::move(**okunan);
    if (d.oturum && d.oturum->hesap_sistemi != HESAP_SISTEMI)
        oturumu_bitir(d, {std::string(HESAP_SISTEMI_BILDIRIMI)});
    olaylar.gonder(KimlikOlayi{KimlikOlayi::Basladi{d.oturum ? std::optional(d.oturum->gorunen_ad) : std::nullopt}});
    if (d.oturum) (void)erisimi_yenile(d);

    for (;;) {
        if (!d.oturum) d.yuva.koy(std::nullopt);
        // Once the renewal is due a queued request still goes first; the wait then ends at once.
        const auto kalan = yenileme_zamani - simdi();
        std::optional<KimlikIstegi> istek = kalan > Saat::duration::zero() ? b.istekler.al(kalan) : b.istekler.dene_al();
        if (istek) {
            istegi_isle(d, std::move(*istek));
            continue;
        }
        if (b.istekler.kapandi()) break;
        if (simdi() < yenileme_zamani) continue;
        yenileme_zamani = simdi() + b.yenileme_araligi;
        if (d.oturum) (void)erisimi_yenile(d);
    }

    // A renewed session the store refused so far gets one more try: the server may have retired
    // the refresh token that the store still holds.
    if (d.kaydedilmedi && d.oturum) {
        if (auto y = oturumu_yaz(d.depo, *d.oturum); !y)
            gunluk::yaz(GunlukSeviyesi::Uyari, "kimlik",
                        "yenilenen oturum güvenli depoya yazılamadı: " + guvenli_depo::hata_metni(y.hata()));
    }
}

}  // namespace isci
