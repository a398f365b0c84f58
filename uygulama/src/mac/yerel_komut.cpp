#include "uygulama/src/mac/yerel_komut.h"

#include <algorithm>
#include <type_traits>

namespace mac {

namespace {

using yerel::YerelMacDeposu;

void maci_bitir(YerelMacDeposu& d, An simdi) {
    MacSaati& s = d.mac.saat;
    if (s.devre == Devre::Baslamadi || s.devre == Devre::Bitti) return;
    kosuyu_kapat(s, yerel::simdi_ms(d, simdi));
    s.duraklatildi = false;
    s.devre = Devre::Bitti;
    d.mac.devre = Devre::Bitti;
    d.mac.canli_durum = CanliDurum::Tamamlandi;
}

}  // namespace

void yerel_mac_komutu_uygula(YerelMacDeposu& d, YerelMacKomutu komut, An simdi) {
    std::visit(
        [&](auto&& k) {
            using T = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<T, komut::TurnuvaAdi>) {
                d.mac.turnuva_adi = yerel::ad_temizle(k.metin);
            } else if constexpr (std::is_same_v<T, komut::TakimAdi>) {
                yerel::takim_adi_ata(d, k.taraf, k.metin);
            } else if constexpr (std::is_same_v<T, komut::KisaAd>) {
                yerel::kisa_ad_ata(d, k.taraf, k.metin);
            } else if constexpr (std::is_same_v<T, komut::Arma>) {
                yerel::takim(d, k.taraf).arma = std::move(k.arma);
            } else if constexpr (std::is_same_v<T, komut::Renk>) {
                Takim& t = yerel::takim(d, k.taraf);
                t.renk = MacRengi::paketten(k.paket);
                t.murekkep = murekkep_rengi(t.renk);
            } else if constexpr (std::is_same_v<T, komut::DevreSuresi>) {
                d.mac.saat.devre_suresi_dk = k.dakika == 0 ? 1 : std::min<uint32_t>(k.dakika, 90);
            } else if constexpr (std::is_same_v<T, komut::OyuncuEkle>) {
                yerel::oyuncu_ekle(d, k.taraf, k.ad, k.forma_no, k.mevki, k.yedek);
            } else if constexpr (std::is_same_v<T, komut::OyuncuCikar>) {
                std::erase_if(yerel::takim(d, k.taraf).kadro, [&](const Oyuncu& o) { return o.kimlik == k.kimlik; });
            } else if constexpr (std::is_same_v<T, komut::KadroYeri>) {
                auto& kadro = yerel::takim(d, k.taraf).kadro;
                auto o = std::find_if(kadro.begin(), kadro.end(), [&](const Oyuncu& o) { return o.kimlik == k.kimlik; });
                if (o != kadro.end()) o->yedek = k.yedek;
            } else if constexpr (std::is_same_v<T, komut::YapistirilanOyuncular>) {
                for (const KadroSatiri& s : k.satirlar)
                    yerel::oyuncu_ekle(d, k.taraf, s.ad, s.forma_no, s.mevki.value_or(Mevki::Yok), s.yedek ? 1 : 0);
            } else if constexpr (std::is_same_v<T, komut::MaciBitir>) {
                maci_bitir(d, simdi);
            } else {
                yerel::degisiklikleri_geri_al(d);
            }
        },
        std::move(komut));
}

}  // namespace mac
