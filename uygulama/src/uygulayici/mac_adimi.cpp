#include "uygulama/src/uygulayici/mac_adimi.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/mac/duzenleme.h"
#include "uygulama/src/mac/olay_girisi.h"
#include "uygulama/src/mac/sahne_engeli.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "uygulama/src/mac/yerel_komut.h"
#include "uygulama/src/uygulayici/olay_istekleri.h"

namespace {

using mac::Sahne;
using mac::SahneTuru;

// Lineup and formation are per side: the other side's is another scene.
bool ayni_sahne(const Sahne& a, const std::optional<Sahne>& b) {
    if (!b || a.tur != b->tur) return false;
    return (a.tur != SahneTuru::Kadro && a.tur != SahneTuru::Dizilis) || a.taraf == b->taraf;
}

// The board a board scene needs, when the slot changed to one.
std::optional<mac::TabloTuru> tablo_gereksinimi(const std::optional<Sahne>& once, const std::optional<Sahne>& sonra) {
    if (!sonra || (once && once->tur == sonra->tur)) return std::nullopt;
    if (sonra->tur == SahneTuru::PuanDurumu) return mac::TabloTuru::PuanDurumu;
    if (sonra->tur == SahneTuru::GolKralligi) return mac::TabloTuru::GolKralligi;
    return std::nullopt;
}

void sayfa_atlamalari(UygulamaDurumu& d, const mac::KonsolIstekleri& i) {
    if (i.konsolu_ac || i.canliya_gec) {
        d.sayfa = 1;
        d.sag_panel_sekmesi = 0;
        d.sag_panel_acik = true;
    } else if (i.etkinlige_git) {
        d.sayfa = 4;
    } else if (i.gorunum_ac) {
        d.sayfa = 3;
    }
    if (i.gorunum_ac) d.grafik_ekrani.tasarim_alt_sekmesi = 0;
}

void yerel_komutlar(UygulamaDurumu& d, std::vector<mac::YerelMacKomutu> komutlar, bool elle, mac::An simdi) {
    if (!elle) return;
    for (auto& k : komutlar) {
        mac::yerel_mac_komutu_uygula(d.yerel_mac, std::move(k), simdi);
        mac::elle_maci_konsola_yukle(d.mac_konsolu, mac::yerel::mac_kimligi(), d.yerel_mac.mac, d.yerel_mac.taban,
                                     simdi);
    }
}

// Sub-steps 5-7: the preparation switch, a scene press and taking the prepared scene; gives the
// board a scene that went on program or preview asks for.
std::optional<mac::TabloTuru> sahneler(UygulamaDurumu& d, const mac::KonsolIstekleri& i) {
    mac::MacKonsolAlani& alan = d.mac_konsolu;
    if (i.once_onizle) {
        alan.once_onizle_acik = *i.once_onizle;
        d.mac_onizle = *i.once_onizle;
        if (!*i.once_onizle && alan.konsol) alan.konsol->onizleme_sahnesi.reset();
    }
    if (!alan.konsol || !alan.konsol->durum) return std::nullopt;
    mac::MacKonsolu& k = *alan.konsol;
    std::optional<mac::TabloTuru> tablo;
    if (const auto& s = i.sahne_secimi) {
        const auto program = k.program_sahnesi, onizleme = k.onizleme_sahnesi;
        if (ayni_sahne(*s, k.program_sahnesi)) {
            k.program_sahnesi.reset();
        } else if (!mac::sahne_engeli(s->tur, s->taraf, *k.durum)) {
            if (!alan.once_onizle_acik)
                k.program_sahnesi = *s;
            else if (ayni_sahne(*s, k.onizleme_sahnesi))
                k.onizleme_sahnesi.reset();
            else
                k.onizleme_sahnesi = *s;
        }
        tablo = tablo_gereksinimi(program, k.program_sahnesi);
        if (!tablo) tablo = tablo_gereksinimi(onizleme, k.onizleme_sahnesi);
    }
    if (i.yayina_al) {
        const auto program = k.program_sahnesi;
        if (const auto hazir = std::exchange(k.onizleme_sahnesi, std::nullopt))
            if (!mac::sahne_engeli(hazir->tur, hazir->taraf, *k.durum)) k.program_sahnesi = *hazir;
        if (const auto t = tablo_gereksinimi(program, k.program_sahnesi)) tablo = t;
    }
    return tablo;
}

void okuyucuya_gonder(UygulamaDurumu& d, mac::MacOkumaIstegi istek) {
    // A closed channel means the reader has gone; the request is lost with it.
    (void)d.mac_istekleri.gonder(std::optional<mac::MacOkumaIstegi>(std::move(istek)));
}

// Sub-step 9: what goes to the reader; nothing with the manual source.
void okuyucu_istekleri(UygulamaDurumu& d, mac::KonsolIstekleri& i, std::optional<mac::TabloTuru> tablo) {
    const auto gonder = [&](mac::MacOkumaIstegi istek) { okuyucuya_gonder(d, std::move(istek)); };
    if (tablo) tabloyu_iste(d, *tablo);
    mac::MacKonsolAlani& alan = d.mac_konsolu;
    if (i.mac_listesi_iste) {
        alan.liste_filtresi = *i.mac_listesi_iste;
        alan.mac_listesi = mac::MacListesiDurumu{.hal = mac::MacListesiHali::Yukleniyor};
        gonder(mac::okuma::Kesfet{*i.mac_listesi_iste});
    }
    if (i.maclara_don) gonder(mac::okuma::Birak{});
    if (i.konsolu_ac) {
        auto& [kimlik, baslik] = *i.konsolu_ac;
        const uint64_t takip = mac::konsol_ac(alan, kimlik, std::move(baslik));
        gonder(mac::okuma::Takip{std::move(kimlik), takip});
    }
}

}  // namespace

VeriKaynagi mac_veri_kaynagi(const UygulamaDurumu& d) { return mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar); }

void tabloyu_iste(UygulamaDurumu& d, mac::TabloTuru tur) {
    if (mac_veri_kaynagi(d) != VeriKaynagi::Elle) okuyucuya_gonder(d, mac::okuma::TabloYenile{tur});
}

void mac_isteklerini_uygula(UygulamaDurumu& d, mac::KonsolIstekleri i) {
    const bool elle = mac_veri_kaynagi(d) == VeriKaynagi::Elle;
    const mac::An simdi = d.saat.simdi();
    sayfa_atlamalari(d, i);
    if (i.etkinlik_turu_sec) d.etkinlik = *i.etkinlik_turu_sec;
    yerel_komutlar(d, std::move(i.yerel_komut), elle, simdi);
    const std::optional<mac::TabloTuru> tablo = sahneler(d, i);
    if (i.skorbord_gorunur) d.mac_konsolu.skorbord_acik = *i.skorbord_gorunur;
    if (!elle) okuyucu_istekleri(d, i, tablo);
    mac::yerel::YerelMacDeposu* depo = elle ? &d.yerel_mac : nullptr;
    if (i.saat_islemi && d.mac_konsolu.konsol) {
        auto& [islem, metin] = *i.saat_islemi;
        mac::mac_duzenlemesi_uygula(d.mac_yazici_tutamaci, depo, d.mac_konsolu, d.mac_konsolu.konsol->mac_anahtari,
                                    islem, std::move(metin), simdi);
    }
    if (i.sonucu_kapat && d.mac_konsolu.konsol) d.mac_konsolu.konsol->son_yazma.reset();
    olay_isteklerini_uygula(d, i, depo, simdi);
}
