#include "uygulama/src/uygulayici/marka_adimi.h"

#include <algorithm>
#include <string>

#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/mac/mac_konsolu.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "uygulama/src/mac/yerel_komut.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/mac_adimi.h"
#include "yakalama/varlik.h"
#include "ortak/metin.h"
#include "yakalama/varlik_adi.h"

namespace {

using grafik::GorselHedefi;
using grafik::GorunumIstegi;

constexpr uint32_t kLogoKenari = 256, kBuyukKenar = 1024, kArmaKenari = 256;

void kose(MarkaAyarlari& m, bool logo_mu, uint8_t c) {
    if (c > 4) return;
    if (logo_mu) {
        if (m.skorbord_kosesi != c) m.logo_kosesi = c;
    } else if (!(m.logo && m.logo_kosesi == c)) {
        m.skorbord_kosesi = c;
    }
}

// The stored picture (decoded and scaled) with its file name, or the failure's text in the brand
// message.
std::optional<std::pair<grafik::RgbaGorsel, std::string>> kaydet(UygulamaDurumu& d, const grafik::BekleyenGorsel& g,
                                                                  std::string_view kok, uint32_t kenar) {
    auto s = yakalama::gorseli_varliklara_kaydet(g.yol.string(), g.baytlar, kok, kenar);
    if (!s) {
        d.marka_mesaji = yakalama::medya_hatasi_metni(s.hata());
        return std::nullopt;
    }
    auto [resim, dosya] = std::move(s).deger();
    return std::pair{grafik::RgbaGorsel{std::move(resim.rgba), resim.genislik, resim.yukseklik}, std::move(dosya)};
}

// A logo, frame, scoreboard picture or crest under a name no file has yet ("logo-3.png"): a saved
// set-up names the file it was saved with, so a new picture of the same kind never writes over it.
// The earlier fixed names ("logo.png") stay where they are, for the show files that name them.
std::optional<std::pair<grafik::RgbaGorsel, std::string>> yeni_adla_kaydet(UygulamaDurumu& d,
                                                                          const grafik::BekleyenGorsel& g,
                                                                          std::string_view kok, uint32_t kenar) {
    const auto numara = yakalama::varlik_numarasi_sec(kok, 0);
    if (!numara) {
        d.marka_mesaji = yakalama::medya_hatasi_metni(numara.hata());
        return std::nullopt;
    }
    return kaydet(d, g, std::string(kok) + "-" + std::to_string(*numara), kenar);
}

// The registry the on-air pictures are painted from; none before the first frame made it.
grafik::YayinGorselleri* gorsel_kaydi(UygulamaDurumu& d) { return d.yayin_gorselleri ? &*d.yayin_gorselleri : nullptr; }

void medyaya_ekle(UygulamaDurumu& d, const grafik::BekleyenGorsel& g) {
    auto& c = d.yayin_icerigi;
    if (c.medya.size() >= YayinIcerigi::EN_FAZLA_MEDYA) {
        d.marka_mesaji = ceviri::t_doldur("Medya kütüphanesi dolu (en çok {}); yer açmak için birini sil.",
                                          {{"", std::to_string(YayinIcerigi::EN_FAZLA_MEDYA)}});
        return;
    }
    const auto numara = yakalama::medya_numarasi_sec(c.son_medya_id);
    if (!numara) {
        d.marka_mesaji = yakalama::medya_hatasi_metni(numara.hata());
        return;
    }
    auto s = kaydet(d, g, "medya-" + std::to_string(*numara), kBuyukKenar);
    if (!s) return;
    const std::string ad = g.yol.filename().string();
    const size_t nokta = ad.rfind('.');
    // A name that is not valid text gives no display name, and the item is refused with its reason:
    // its bytes would make the show file unreadable.
    std::string gorunen = nokta == std::string::npos ? ad : ad.substr(0, nokta);
    if (!metin::utf8_gecerli_mi(gorunen)) gorunen.clear();
    const auto kimlik = c.medya_ekle(gorunen, s->second, *numara);
    if (!kimlik) {
        // No item names the stored copy: it would only take up room in the assets folder.
        yakalama::varligi_sil(s->second);
        d.marka_mesaji = std::string(ceviri::t("Görselin adı okunamadı."));
        return;
    }
    if (auto* k = gorsel_kaydi(d)) k->medya_ayarla(*kimlik, s->first);
    d.marka_mesaji.reset();
}

void arma(UygulamaDurumu& d, const grafik::BekleyenGorsel& g, uint8_t taraf) {
    auto s = yeni_adla_kaydet(d, g, taraf == 0 ? "arma-ev" : "arma-dep", kArmaKenari);
    if (!s) return;
    const std::string anahtar = "yerel:" + s->second;
    const auto& ev = d.yerel_mac.mac.ev.arma;
    const auto& dep = d.yerel_mac.mac.deplasman.arma;
    const std::optional<std::string> eski = taraf == 0 ? ev : dep;
    const std::optional<std::string>& diger = taraf == 0 ? dep : ev;
    if (auto* k = gorsel_kaydi(d)) {
        // Every graphic that draws the crest by this text finds the picture without a download.
        k->adla_ayarla(anahtar, s->first);
        // The replaced crest's picture has its own name now: nothing draws it any more.
        if (eski && eski->starts_with("yerel:") && *eski != anahtar && eski != diger) k->adla_kaldir(*eski);
    }
    const auto simdi = d.saat.simdi();
    mac::yerel_mac_komutu_uygula(d.yerel_mac, mac::komut::Arma{taraf, anahtar}, simdi);
    // An open console of the hand-entered match shows the new crest at once.
    if (d.mac_konsolu.konsol && mac_veri_kaynagi(d) == VeriKaynagi::Elle)
        mac::elle_maci_konsola_yukle(d.mac_konsolu, mac::yerel::mac_kimligi(), d.yerel_mac.mac, d.yerel_mac.taban,
                                     simdi);
    d.marka_mesaji.reset();
}

void birakilan_gorsel(UygulamaDurumu& d, uint8_t hedef) {
    auto g = std::exchange(d.bekleyen_gorsel, std::nullopt);
    if (!g) return;
    auto& m = d.marka;
    switch (GorselHedefi(hedef)) {
        case GorselHedefi::Logo:
            if (auto s = yeni_adla_kaydet(d, *g, "logo", kLogoKenari)) {
                m.logo = std::move(s->second);
                if (m.logo_kosesi == m.skorbord_kosesi) m.logo_kosesi = m.skorbord_kosesi == 0 ? 1 : 0;
                if (auto* k = gorsel_kaydi(d)) grafik::logo_gorselini_ayarla(*k, std::move(s->first));
                d.marka_mesaji.reset();
            }
            break;
        case GorselHedefi::SkorbordZemini:
            if (auto s = yeni_adla_kaydet(d, *g, "skorbord", kBuyukKenar)) {
                if (!m.ozel_skorbord) m.ozel_skorbord_degerleri = {false, {8, 28, 45, 55, 72}, 140};
                m.ozel_skorbord = std::move(s->second);
                if (auto* k = gorsel_kaydi(d)) grafik::skorbord_gorselini_ayarla(*k, std::move(s->first));
                d.marka_mesaji.reset();
            }
            break;
        case GorselHedefi::Cerceve:
            if (auto s = yeni_adla_kaydet(d, *g, "cerceve", kBuyukKenar)) {
                m.cerceve = std::move(s->second);
                if (auto* k = gorsel_kaydi(d)) grafik::cerceve_gorselini_ayarla(*k, std::move(s->first));
                d.marka_mesaji.reset();
            }
            break;
        case GorselHedefi::MedyaKutuphanesi: medyaya_ekle(d, *g); break;
        case GorselHedefi::EvArmasi: arma(d, *g, 0); break;
        case GorselHedefi::DeplasmanArmasi: arma(d, *g, 1); break;
        default: break;  // "Vazgeç": the picture is dropped, the message stays
    }
}

}  // namespace

void marka_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    const GorunumIstegi& r = i.marka_istegi;
    if (r.bos()) return;
    auto& m = d.marka;
    const auto& v = r.veri;
    switch (r.etiket) {
        case GorunumIstegi::OzelRenklerKapali:
        case GorunumIstegi::OzelRenklerAcik:
            m.ozel_renk = r.etiket == GorunumIstegi::OzelRenklerAcik;
            m.panel_rengi = {v[0], v[1], v[2]};
            m.vurgu_rengi = {v[3], v[4], v[5]};
            break;
        case GorunumIstegi::Kose: kose(m, v[0] == 1, v[1]); break;
        case GorunumIstegi::Tema:
            m.tema = v[0];
            m.ozel_renk = false;
            break;
        case GorunumIstegi::Stil: m.skorbord_bicimi = v[0]; break;
        case GorunumIstegi::LogoAnahtari: m.logo_yayinda = !m.logo_yayinda && m.logo.has_value(); break;
        case GorunumIstegi::LogoyuKaldir:
            m.logo.reset();
            m.logo_yayinda = false;
            if (auto* k = gorsel_kaydi(d)) k->logo_kaldir();
            break;
        case GorunumIstegi::CerceveAnahtari: m.cerceve_yayinda = !m.cerceve_yayinda && m.cerceve.has_value(); break;
        case GorunumIstegi::CerceveyiKaldir:
            m.cerceve.reset();
            m.cerceve_yayinda = false;
            if (auto* k = gorsel_kaydi(d)) k->cerceve_kaldir();
            break;
        case GorunumIstegi::BirakilanGorsel: birakilan_gorsel(d, v[0]); break;
        case GorunumIstegi::MetinYeri:
            if (m.ozel_skorbord && v[0] < 5) m.ozel_skorbord_degerleri.konumlar[v[0]] = std::min<uint8_t>(v[1], 100);
            break;
        case GorunumIstegi::MetinBoyu:
            if (m.ozel_skorbord) m.ozel_skorbord_degerleri.boyut = std::clamp<uint8_t>(v[0], 60, 250);
            break;
        case GorunumIstegi::KoyuMetin:
            if (m.ozel_skorbord) m.ozel_skorbord_degerleri.koyu_yazi = v[0] != 0;
            break;
        case GorunumIstegi::YerlesikSkorbord:
            m.ozel_skorbord.reset();
            if (auto* k = gorsel_kaydi(d)) k->skorbord_kaldir();
            break;
        default: break;
    }
}
