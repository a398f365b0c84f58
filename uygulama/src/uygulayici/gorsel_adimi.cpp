#include "uygulama/src/uygulayici/gorsel_adimi.h"

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/klasor.h"
#include "ortak/metin.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/tasarim/sablon_deposu.h"
#include "uygulama/src/grafik/tasarim/sablon_yukleme.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "yakalama/varlik.h"
#include "yakalama/varlik_adi.h"

namespace kare {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kLogoSiniri = 256, kBuyukSinir = 1024;

std::optional<grafik::RgbaGorsel> yukle(std::string_view ad, uint32_t sinir) {
    auto g = yakalama::varlik_gorselini_yukle(ad, sinir);
    if (!g) return std::nullopt;
    return grafik::RgbaGorsel{std::move(g->rgba), g->genislik, g->yukseklik};
}

void not_yaz(UygulamaDurumu& d, std::string_view metin) { d.marka_mesaji = std::string(ceviri::t(metin)); }

bool kutuphane_dolu(const UygulamaDurumu& d) {
    return d.yayin_icerigi.medya.size() >= YayinIcerigi::EN_FAZLA_MEDYA;
}

void dolu_notu(UygulamaDurumu& d) {
    d.marka_mesaji = ceviri::t_doldur("Medya kütüphanesi dolu (en çok {}); yer açmak için birini sil.",
                                     {{"", std::to_string(YayinIcerigi::EN_FAZLA_MEDYA)}});
}

// Steps 1-4 of the restore: the brand images and the local crests.
void marka_gorsellerini_yukle(UygulamaDurumu& d, grafik::YayinGorselleri* kayit) {
    MarkaAyarlari& m = d.marka;
    if (m.logo) {
        if (auto g = yukle(*m.logo, kLogoSiniri)) {
            if (kayit) kayit->logo_ayarla(*g);
        } else {
            m.logo.reset();
            m.logo_yayinda = false;
            not_yaz(d, "Kayıtlı logo dosyası açılamadı; logoyu yeniden ekle.");
        }
    }
    if (m.ozel_skorbord) {
        if (auto g = yukle(*m.ozel_skorbord, kBuyukSinir)) {
            if (kayit) kayit->skorbord_ayarla(*g);
        } else {
            m.ozel_skorbord.reset();
            not_yaz(d, "Kayıtlı skorbord görseli açılamadı; yerleşik skorbord kullanılıyor.");
        }
    }
    std::vector<std::pair<std::string, grafik::RgbaGorsel>> armalar;
    bool arma_dustu = false;
    for (std::optional<std::string>* arma : {&d.yerel_mac.mac.ev.arma, &d.yerel_mac.mac.deplasman.arma}) {
        if (!*arma) continue;
        constexpr std::string_view kOn = "yerel:";
        std::optional<grafik::RgbaGorsel> g;
        if ((*arma)->starts_with(kOn)) g = yukle(std::string_view(**arma).substr(kOn.size()), kLogoSiniri);
        if (g) {
            armalar.emplace_back(**arma, std::move(*g));
        } else {
            arma->reset();
            arma_dustu = true;
        }
    }
    if (arma_dustu) not_yaz(d, "Kayıtlı takım arması açılamadı; armayı yeniden ekle.");
    if (kayit)
        for (auto& [ad, g] : armalar) kayit->adla_ayarla(ad, g);
    if (m.cerceve) {
        if (auto g = yukle(*m.cerceve, kBuyukSinir)) {
            if (kayit) kayit->cerceve_ayarla(*g);
        } else {
            m.cerceve.reset();
            m.cerceve_yayinda = false;
            not_yaz(d, "Kayıtlı çerçeve görseli açılamadı; yeniden ekle.");
        }
    }
}

// Steps 5-6: library items whose file is gone (or no longer decodes) leave the library.
void medya_kutuphanesini_yukle(UygulamaDurumu& d, grafik::YayinGorselleri* kayit) {
    std::vector<std::string> cikan;
    std::vector<std::pair<uint32_t, grafik::RgbaGorsel>> gorseller;
    const std::vector<yakalama::MedyaOgesi> ogeler = d.yayin_icerigi.medya;
    for (const auto& o : ogeler) {
        bool kalir;
        if (yakalama::video_dosyasi_mi(o.dosya)) {
            kalir = yakalama::varlik_yolu(o.dosya).has_value();
        } else if (auto g = yukle(o.dosya, kBuyukSinir)) {
            gorseller.emplace_back(o.kimlik, std::move(*g));
            kalir = true;
        } else {
            kalir = false;
        }
        if (!kalir) {
            d.yayin_icerigi.medya_sil(o.kimlik);
            cikan.push_back(o.ad);
        }
    }
    if (kayit)
        for (auto& [kimlik, g] : gorseller) kayit->medya_ayarla(kimlik, g);
    if (cikan.empty()) return;
    std::string adlar;
    for (const auto& a : cikan) adlar += (adlar.empty() ? "" : ", ") + a;
    d.marka_mesaji = ceviri::t_doldur("Medya dosyası açılamadı, kütüphaneden çıkarıldı: {}.", {{"", adlar}});
    // Library videos are sources: a removed one leaves the source list too.
    kaynaklar::kaynaklari_yenile(d, false);
}

// The template store imports it as its own "import" does: same name replaced, selected, its notice.
void sablon_birak(UygulamaDurumu& d, const std::string& yol) {
    auto klasor = klasorler::uygulama_klasoru();
    if (klasor) *klasor /= "sablonlar";
    grafik::sablon_dosyasini_ice_al({d.sablon_listesi, d.yayindaki_sablon, d.tasarim_durumu, d.sablon_ice_alma_sonucu},
                                    yol, klasor);
    d.grafik_ekrani.tasarim_alt_sekmesi = 2;
    d.sayfa = 3;
}

void gorsel_birak(UygulamaDurumu& d, const std::string& yol) {
    auto b = yakalama::birakilan_gorseli_oku(yol);
    if (!b) {
        d.marka_mesaji = yakalama::medya_hatasi_metni(b.hata());
        return;
    }
    d.bekleyen_gorsel = grafik::BekleyenGorsel{fs::path(yol), std::move(b).deger()};
    d.marka_mesaji.reset();
    d.grafik_ekrani.tasarim_alt_sekmesi = 1;
    d.sayfa = 3;
}

// Starts the next waiting video unless one is being copied. Each starts from the counter the one
// before it left, so two drops never get the same stored name.
void sonraki_videoyu_baslat(UygulamaDurumu& d) {
    while (!d.video_aktarimi && !d.bekleyen_videolar.empty()) {
        const std::string yol = std::move(d.bekleyen_videolar.front());
        d.bekleyen_videolar.pop_front();
        if (kutuphane_dolu(d)) {
            dolu_notu(d);
            continue;
        }
        auto a = yakalama::VideoAktarimi::baslat(yol, d.yayin_icerigi.son_medya_id);
        if (!a) {
            d.marka_mesaji = ceviri::t_doldur("Video eklenemedi — {e}.", {{"e", a.hata()}});
            continue;
        }
        d.video_aktarimi = std::move(a).deger();
        const auto kok = yakalama::dosya_koku(yol);
        d.aktarilan_video = kok ? metin::utf8_onar(*kok) : std::string();
        d.marka_mesaji = ceviri::t_doldur("Video kopyalanıyor: {ad}…", {{"ad", d.aktarilan_video}});
    }
}

void video_birak(UygulamaDurumu& d, const std::string& yol) {
    if (kutuphane_dolu(d)) {
        dolu_notu(d);
        return;
    }
    d.bekleyen_videolar.push_back(yol);
    sonraki_videoyu_baslat(d);
    // The page answers the drop, in its frame: the copy may end a minute later, when the operator is
    // somewhere else (typing, or on air). The library tab shows the copy's notice and then its item.
    d.grafik_ekrani.tasarim_alt_sekmesi = 1;
    d.sayfa = 3;
}

}  // namespace

void ilk_gorselleri_yukle(UygulamaDurumu& d) {
    if (d.ilk_gorseller_yuklendi) return;
    d.ilk_gorseller_yuklendi = true;
    grafik::YayinGorselleri* kayit = d.yayin_gorselleri ? &*d.yayin_gorselleri : nullptr;
    marka_gorsellerini_yukle(d, kayit);
    medya_kutuphanesini_yukle(d, kayit);
}

void gosteri_gorsellerini_birak(UygulamaDurumu& d) {
    d.ilk_gorseller_yuklendi = false;
    if (!d.yayin_gorselleri) return;
    grafik::YayinGorselleri& kayit = *d.yayin_gorselleri;
    if (kayit.logo()) kayit.logo_kaldir();
    if (kayit.skorbord()) kayit.skorbord_kaldir();
    if (kayit.cerceve()) kayit.cerceve_kaldir();
    for (const auto* arma : {&d.yerel_mac.mac.ev.arma, &d.yerel_mac.mac.deplasman.arma})
        if (*arma && (*arma)->starts_with("yerel:")) kayit.adla_kaldir(**arma);
    for (const auto& o : d.yayin_icerigi.medya)
        if (kayit.medya(o.kimlik)) kayit.medya_kaldir(o.kimlik);
}

void birakilan_dosyayi_isle(UygulamaDurumu& d, const std::string& yol) {
    const bool video_adayi = yakalama::video_dosyasi_mi(yol).has_value();
    const auto uzanti = yakalama::dosya_uzantisi(yol);
    if (uzanti && (*uzanti == "vavudevitema" || *uzanti == "vesktema")) return sablon_birak(d, yol);
    if (video_adayi) return video_birak(d, yol);
    gorsel_birak(d, yol);
}

void video_aktarimini_yokla(UygulamaDurumu& d) {
    if (!d.video_aktarimi) return;
    auto sonuc = d.video_aktarimi->yokla();
    if (!sonuc) return;
    d.video_aktarimi.reset();
    if (!*sonuc) {
        d.marka_mesaji = yakalama::video_aktarim_hatasi_metni(sonuc->hata());
    } else {
        const yakalama::AktarilanVideo& v = sonuc->deger();
        if (kutuphane_dolu(d)) {
            // Filled while the copy ran: nothing will name the copy.
            yakalama::varligi_sil(v.dosya_adi);
            dolu_notu(d);
        } else if (!d.yayin_icerigi.medya_ekle(v.gorunen_ad, v.dosya_adi, v.numara)) {
            yakalama::varligi_sil(v.dosya_adi);
            not_yaz(d, "Videonun adı okunamadı.");
        } else {
            d.marka_mesaji.reset();
            kaynaklar::kaynaklari_yenile(d, false);
        }
    }
    sonraki_videoyu_baslat(d);
}

}  // namespace kare
