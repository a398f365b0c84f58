#include "uygulama/src/grafik/gorsel_indirici.h"

#include <memory>
#include <mutex>
#include <optional>

#include "kimlik/gorsel.h"
#include "kimlik/sunucu/yonlendirmeli_getir.h"
#include "ortak/gunluk.h"
#include "platform/ag.h"

namespace {

// The three threads take turns on one receiver; a thread holds the lock only while it waits, so
// each request goes to exactly one of them.
struct OrtakAlici {
    std::mutex kilit;
    kanal::Alici<std::string> alici;
};

using Indirilen = std::variant<yakalama::CozulmusGorsel, GorselIndirmeHatasi>;

// The log names the host only: the rest of a picture address may carry a signed token.
void reddi_yaz(std::string_view adres, std::string_view neden) {
    const size_t bas = adres.find("://");
    std::string_view ana = bas == std::string_view::npos ? adres : adres.substr(bas + 3);
    ana = ana.substr(0, ana.find_first_of("/?#"));
    gunluk::yaz(GunlukSeviyesi::Uyari, "görsel", "görsel reddedildi (" + std::string(ana) + "): " + std::string(neden));
}

Indirilen indir(CURL* h, const std::string& adres, const GorselIndiriciAyari& ayar) {
    const std::string istenen = boyut_istegini_ekle(adres);
    if (!h) return GorselIndirmeHatasi{0, 0};
    // The first address is held to the same rule as every hop after it.
    if (!gorsel::adresi_dogrula(istenen, ayar.adlayan)) {
        reddi_yaz(istenen, "adres bu bilgisayara ya da yerel bağlantıya gidiyor ya da https değil");
        return GorselIndirmeHatasi{4, 0};
    }
    sunucu::ElleGetirAyari getir;
    getir.sure = ayar.sure;
    getir.govde_siniri = GORSEL_GOVDE_SINIRI;
    const gorsel::Adlayan adlayan = ayar.adlayan;
    getir.hedef = [adlayan](std::string_view onceki, std::string_view konum) {
        return gorsel::yonlendirmeyi_dogrula(onceki, konum, adlayan);
    };
    getir.baglanti_izni = [adlayan](const ag::SoketAdresi& a) { return gorsel::baglanti_izinli(a, adlayan); };
    sunucu::GetirReddi ret = sunucu::GetirReddi::Yok;
    auto y = sunucu::elle_yonlendirerek_getir(h, istenen, getir, &ret);
    if (ret == sunucu::GetirReddi::Yonlendirme) {
        reddi_yaz(istenen, "yönlendirme bu bilgisayara ya da yerel bağlantıya gidiyor ya da https değil");
        return GorselIndirmeHatasi{4, 0};
    }
    if (ret == sunucu::GetirReddi::Baglanti) {
        reddi_yaz(istenen, "ad bu bilgisayarın ya da yerel bağlantının adresine çözüldü");
        return GorselIndirmeHatasi{4, 0};
    }
    if (!y) return GorselIndirmeHatasi{0, 0};
    // The status is judged before the body: a refusal whose body then broke is still the refusal,
    // and only a success whose picture never came whole counts as no answer.
    if (y->durum < 200 || y->durum > 299) return GorselIndirmeHatasi{1, y->durum};
    if (y->govde_kirik) return GorselIndirmeHatasi{0, 0};
    if (y->tasti) return GorselIndirmeHatasi{2, 0};
    auto g = yakalama::gorsel_coz(y->govde, GORSEL_KENARI, GORSEL_COZME_KENARI);
    if (!g) return GorselIndirmeHatasi{3, 0};
    return std::move(*g);
}

void indirici_govdesi(const std::shared_ptr<OrtakAlici>& ortak, kanal::Gonderici<GorselSonucu> sonuclar,
                      const std::function<void()>& uyandir, const GorselIndiriciAyari& ayar) {
    const sunucu::CurlTutamaci h = sunucu::curl_tutamaci();
    for (;;) {
        std::optional<std::string> adres;
        {
            std::lock_guard k(ortak->kilit);
            adres = ortak->alici.al();
        }
        if (!adres) return;
        // Nobody reads the answers any more (the owner is going): what is still queued is dropped
        // instead of fetched, so the owner's join waits for one request at most, not the queue.
        if (sonuclar.kapali()) continue;
        Indirilen sonuc = indir(h.get(), *adres, ayar);
        (void)sonuclar.gonder(GorselSonucu{std::move(*adres), std::move(sonuc)});
        if (uyandir) uyandir();
    }
}

}  // namespace

std::string boyut_istegini_ekle(std::string_view adres) {
    const size_t sema = adres.find("://");
    const size_t bas = adres.find('/', sema == std::string_view::npos ? 0 : sema + 3);
    const std::string_view yol = bas == std::string_view::npos ? std::string_view() : adres.substr(bas);
    std::string sonuc(adres);
    if (yol.size() >= 9 && yol.starts_with("/uploads/") && yol.find_first_of("?#") == std::string_view::npos)
        sonuc += "?w=256";
    return sonuc;
}

GorselIndiriciler gorsel_indiricileri_baslat(std::function<void()> uyandir, GorselIndiriciAyari ayar) {
    auto [istek_gonderici, istek_alici] = kanal::sinirsiz<std::string>();
    auto [sonuc_gonderici, sonuc_alici] = kanal::sinirsiz<GorselSonucu>();
    auto ortak = std::make_shared<OrtakAlici>();
    ortak->alici = std::move(istek_alici);
    GorselIndiriciler g{{}, std::move(istek_gonderici), std::move(sonuc_alici)};
    for (auto& p : g.is_parcaciklari)
        p = is_parcacigi::baslat("gorsel-indirici", [ortak, sonuclar = sonuc_gonderici, uyandir, ayar]() mutable {
            indirici_govdesi(ortak, std::move(sonuclar), uyandir, ayar);
        });
    return g;
}
