#include "yayin/srt_gonderici.h"

#include <chrono>

#include "ortak/saat.h"
#include "yayin/srt.h"
#include "yayin/yayin_agi.h"
#include "yayin/ts.h"

namespace srt {
namespace {

void bir_azalt(std::atomic<uint64_t>& sayac) {
    uint64_t v = sayac.load();
    while (v > 0 && !sayac.compare_exchange_weak(v, v - 1)) {
    }
}

}  // namespace

Sonuc<void, YayinHatasi> yayin_agi_srt(const GondericiAyari& ayar, const AkisParametreleri& akis,
                                       kanal::Alici<YayinPaketi>& kuyruk, kanal::Gonderici<GondericiOlayi>& olaylar,
                                       std::atomic<uint64_t>& gonderilen_bayt, std::atomic<uint64_t>& kuyruktaki_paket,
                                       const std::function<bool()>& durdu) {
    const YayinAdresi::Srt* adres = ayar.adres.srt();
    if (!adres) return hata(YayinHatasi::beklenmeyen("SRT adresi değil"));
    SrtAyarlari s;
    s.sunucu = adres->sunucu;
    s.kapi = adres->kapi;
    s.gecikme_ms = adres->gecikme_ms.value_or(kVarsayilanGecikmeMs);
    s.akis_kimligi = !ayar.anahtar.empty() ? ayar.anahtar : adres->akis_kimligi.value_or("");
    s.parola = ayar.srt_parolasi;
    s.durdu = durdu;

    auto baglanti = baglan(s);
    if (!baglanti) return hata(std::move(baglanti).hata());
    SrtArayanBaglantisi& b = *baglanti;
    (void)olaylar.gonder(GondericiOlayi{GondericiOlayi::Baglandi{}});

    ts::TsYazici yazici;
    yazici.ses_var = akis.ses_var == 1;
    yazici.ornekleme_hizi = akis.ornekleme_hizi;
    yazici.kanal_sayisi = akis.kanal_sayisi;
    std::optional<ts::ParametreSetleri> parametreler;

    std::optional<int64_t> bosaltma_son_an;
    for (;;) {
        gonderilen_bayt.store(b.gonderilen_bayt);
        if (!bosaltma_son_an && durdu && durdu()) bosaltma_son_an = saat::simdi_us() + kBosaltmaSuresiUs;
        if (bosaltma_son_an && saat::simdi_us() >= *bosaltma_son_an) break;
        auto paket = kuyruk.al(std::chrono::milliseconds(200));
        if (!paket) {
            if (kuyruk.kapandi()) break;
            if (auto r = denetim_dongusu(b); !r) return r;
            continue;
        }
        bir_azalt(kuyruktaki_paket);
        if (paket->tur == PAKET_AVC_KAYDI) {
            parametreler = ts::parametreleri_al(paket->veri);
        } else if (paket->tur == PAKET_ERISIM_BIRIMI) {
            auto au = ts::annexb_kur(parametreler, paket->anahtar_kare, paket->veri);
            if (!au) continue;
            ts::Bayt tampon = ts::pes_yaz(yazici, paket->ms, paket->anahtar_kare, *au);
            if (auto r = veri_gonder(b, tampon); !r) return r;
        } else {
            if (!yazici.ses_var) continue;
            auto tampon = ts::ses_pes_yaz(yazici, paket->ms, paket->veri);
            if (!tampon) continue;
            if (auto r = veri_gonder(b, *tampon); !r) return r;
        }
    }
    gonderilen_bayt.store(b.gonderilen_bayt);
    // The listener may ask for a latency of up to a minute; the close waits for it only within the
    // drain bound, so a stopped output (and the program's end) is not held for it.
    auto r = kapat(b, bosaltma_son_an.value_or(saat::simdi_us() + kBosaltmaSuresiUs));
    gonderilen_bayt.store(b.gonderilen_bayt);
    return r;
}

}  // namespace srt
