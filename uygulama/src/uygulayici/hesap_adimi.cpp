#include "uygulama/src/uygulayici/hesap_adimi.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "ortak/ceviri.h"
#include "platform/dosya_yoneticisi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace {

std::string dil() { return ceviri::DIL.load() == 1 ? "en" : "tr"; }

void gonder(UygulamaDurumu& d, KimlikIstegi istek) {
    // A worker that is gone leaves the operation waiting; the frame has nothing to fold then, so
    // the busy state is released here instead of hanging the screens.
    if (!d.kimlik_istekleri.gonder(std::move(istek))) {
        d.hesap.islem.reset();
        d.hesap.mesaj = std::string(ceviri::t("Hesap işlemi başlatılamadı."));
        d.hesap.ulasilamadi = false;
    }
}

}  // namespace

void hesap_isteklerini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i) {
    using K = KimlikIstegi;
    if (auto g = std::exchange(i.giris_istegi, std::nullopt))
        gonder(d, K{K::GirisYap{std::move(g->first), std::move(g->second)}});
    if (auto k = std::exchange(i.kayit_istegi, std::nullopt))
        gonder(d, K{K::KayitOl{std::move(k->eposta), std::move(k->parola), std::move(k->gorunen_ad), dil()}});
    if (std::exchange(i.silme_on_bilgisi_istegi, false)) gonder(d, K{K::SilmeOnBilgisiIste{}});
    if (auto s = std::exchange(i.silme_onayi, std::nullopt))
        gonder(d, K{K::HesabiSil{std::move(s->first), s->second, dil()}});
    if (auto g = std::exchange(i.geri_alma_istegi, std::nullopt))
        gonder(d, K{K::HesabiGeriAl{std::move(g->first), std::move(g->second)}});
    if (auto e = std::exchange(i.parola_sifirlama_istegi, std::nullopt)) gonder(d, K{K::ParolaSifirla{std::move(*e), dil()}});
    // The last partner-link outcome goes before a link, an unlink or a sign-out is sent, so it does
    // not outlive them even when the worker has ended and no result will come.
    if (i.ortak_baglama_kodu || i.kimlik_kaldir || i.cikis_istegi) d.hesap.bilgi_metni.reset();
    if (auto kod = std::exchange(i.ortak_baglama_kodu, std::nullopt)) gonder(d, K{K::OrtakHesabiBagla{std::move(*kod)}});
    if (auto s = std::exchange(i.kimlik_kaldir, std::nullopt)) gonder(d, K{K::BaglantiyiKaldir{std::move(*s)}});
    if (std::exchange(i.cikis_istegi, false)) gonder(d, K{K::CikisYap{}});
}

std::optional<std::filesystem::path> lisans_dosyasi(const std::filesystem::path& program_klasoru,
                                                    const std::filesystem::path& gelistirme_klasoru) {
    constexpr const char* kAd = "UCUNCU-TARAF-LISANSLARI.txt";
    std::vector<std::filesystem::path> adaylar;
    if (!program_klasoru.empty()) adaylar.push_back(program_klasoru / kAd);
    adaylar.push_back(gelistirme_klasoru / "varliklar" / kAd);
    for (const auto& a : adaylar) {
        std::error_code h;
        // A link is not taken: only a regular file of that name is the notices file.
        if (std::filesystem::symlink_status(a, h).type() == std::filesystem::file_type::regular) return a;
    }
    return std::nullopt;
}

void notlari_ve_web_adresini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i) {
    if (std::exchange(i.acik_kaynak_notlari_ac, false)) {
        std::error_code h;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", h);
        const auto dosya = lisans_dosyasi(h ? std::filesystem::path() : program.parent_path(), VAVUDEVI_UYGULAMA_KLASORU);
        if (!dosya) {
            d.hesap.mesaj = std::string(ceviri::t("Lisans dosyası bulunamadı: uygulamayı yeniden kur."));
        } else if (const auto r = dosya_yoneticisi::dosyayi_ac(*dosya); r) {
            d.hesap.mesaj.reset();
        } else {
            d.hesap.mesaj = ceviri::t_doldur("Lisans dosyası açılamadı: {e}", {{"e", r.hata()}});
        }
        d.hesap.ulasilamadi = false;
    }
    if (const auto adres = std::exchange(i.acilacak_web_adresi, std::nullopt)) {
        const auto r = dosya_yoneticisi::adresi_ac(*adres);
        if (r)
            d.hesap.mesaj.reset();
        else
            d.hesap.mesaj = ceviri::t_doldur("Sayfa açılamadı: {e}", {{"e", r.hata()}});
        d.hesap.ulasilamadi = false;
    }
}
