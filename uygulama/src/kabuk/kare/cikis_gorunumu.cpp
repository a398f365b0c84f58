#include "uygulama/src/kabuk/kare/cikis_gorunumu.h"

#include <algorithm>
#include <chrono>
#include <variant>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/hazirlik.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/cikis_seridi.h"

namespace kare {

std::optional<kayit_ekrani::YayinBolumuGorunumu> yayin_bolumu_gorunumu(const yayin::YayinDurumu& y,
                                                                      const HedefSecimi& secim, size_t hedef_sayisi,
                                                                      const BasisDurumu& b, yayin::Ani simdi) {
    using G = kayit_ekrani::YayinBolumuGorunumu;
    const bool bosta = std::holds_alternative<yayin::Bosta>(y.asama);
    if (hedef_sayisi == 0 && bosta && !y.mesaj && !y.ozet) return std::nullopt;
    G g;
    g.mesaj = y.mesaj;
    const std::string yazi = yayin::durum_yazisi(y, simdi).value_or("");
    if (const auto* c = std::get_if<yayin::Yayinda>(&y.asama)) {
        g.asama = G::Canli{yazi};
        g.bit_hizi = c->bit_hizi;
        g.yeniden_deneme = c->yeniden_deneme;
        g.gitmeyen_kare = c->atilan;
        // One destination's count says nothing the badge beside it does not.
        g.sayilar_var = y.hedefler.size() >= 2;
        g.toplam = y.hedefler.size();
        g.bagli = uint64_t(std::count_if(y.hedefler.begin(), y.hedefler.end(), [](const auto& h) {
            return std::holds_alternative<hat::BaglantiDurumu::Bagli>(h.durum.deger);
        }));
    } else if (!bosta) {
        g.asama = G::Mesgul{yazi};
    }
    if (y.uyarlama && y.uyarlama->first < y.uyarlama->second)
        g.zayif_baglanti =
            ceviri::t_doldur("ağ yavaş · kalite {bit}", {{"bit", kayit_ekrani::bit_hizi_metni(y.uyarlama->first)}});
    if (hedef_sayisi == 0 || secim.tur == HedefSecimi::Tur::HedefYok)
        g.engel = std::string(ceviri::t("Yayın hedefi yok."));
    else if (secim.tur == HedefSecimi::Tur::Engel)
        g.engel = secim.engel;
    else
        g.atlananlar = secim.atlananlar;
    if (b.yayin) g.uyari = yayin_uyarisi(b.program_goruntusu, b.mikrofon_acik);
    g.durdurma_kurulu = b.durdurma;
    g.yayin_kurulu = b.yayin;
    return g;
}

kayit_ekrani::CikisSeridiGorunumu cikis_seridi_gorunumu(const UygulamaDurumu& d, const HedefSecimi& secim,
                                                        const BasisDurumu& b, std::optional<uint64_t> disk_suresi,
                                                        yayin::Ani simdi) {
    kayit_ekrani::CikisSeridiGorunumu g;
    g.disk_suresi = disk_suresi;
    if (d.mikrofon) {
        const auto& m = *d.mikrofon->durum();
        g.mikrofon_adi = d.mikrofon->ad();
        // The microphone stamps its packets on the steady clock, not on the frame's.
        const auto gecen = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m.acilis);
        const auto ozet = hazirlik::mikrofon_ozeti(true, d.mikrofon->ad(), uint64_t(std::max<int64_t>(0, gecen.count())),
                                                   m.son_paket_ms.load());
        g.mikrofon_sinyali = kayit_ekrani::MikrofonSinyali{m.seviye.load(), ozet.durum == hazirlik::Mikrofon::Sessiz};
    }
    g.mikrofon_hatasi = d.mikrofon_hatasi;
    if (b.kayit) g.kayit_uyarisi = kayit::kayit_uyarisi(b.program_goruntusu, b.mikrofon_acik);
    g.yayin = yayin_bolumu_gorunumu(d.yayin, secim, d.hedefler.hedefler.size(), b, simdi);
    g.dinle_acik = d.kulaklik.has_value();
    return g;
}

}  // namespace kare
