#include "uygulama/src/denetim/akis/kurulum.h"

#include <algorithm>
#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/klasor.h"
#include "ortak/metin.h"
#include "platform/dosya_yoneticisi.h"
#include "platform/harf.h"

namespace akis {

namespace fs = std::filesystem;

namespace {

constexpr bool denetim_karakteri_mi(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// The name before ".vavudevikurulum" (tried first) or ".veskkurulum"; nothing for other files.
std::optional<std::string_view> kurulum_adi(std::string_view dosya_adi) {
    for (const std::string_view uzanti : {kKurulumUzantisi, kEskiKurulumUzantisi}) {
        if (dosya_adi.size() > uzanti.size() && dosya_adi.ends_with(uzanti) &&
            dosya_adi[dosya_adi.size() - uzanti.size() - 1] == '.') {
            return dosya_adi.substr(0, dosya_adi.size() - uzanti.size() - 1);
        }
    }
    return std::nullopt;
}

// A set-up is a show file of some kilobytes; far past this a file is no set-up.
constexpr uint64_t kKurulumDosyasiSiniri = 16u << 20;

// Only a regular file within the bound: a FIFO or a device put in the folder under a set-up's name
// would otherwise hold the main thread, and a huge file fill its memory.
std::optional<std::string> utf8_oku(const fs::path& yol) {
    auto okunan = dosya::sinirli_oku(yol, kKurulumDosyasiSiniri);
    if (!okunan || !metin::utf8_gecerli_mi(*okunan)) {
        return std::nullopt;
    }
    return std::move(okunan).deger();
}

KurulumMesaji basari(std::string_view kaynak, std::string_view ad) {
    return {true, ceviri::t_doldur(kaynak, {{"ad", ad}})};
}

}  // namespace

std::string KurulumHatasi::metin() const {
    switch (tur) {
        case AdBos:
            return std::string(ceviri::t("Kuruluma bir ad ver (ör. Cumartesi ligi)."));
        case AdUzun:
            return std::string(ceviri::t("Ad en çok 40 harf olabilir."));
        case AdGecersiz:
            return std::string(ceviri::t("Adda / \\ : kullanılamaz ve ad noktayla başlayamaz."));
        case Dolu:
            return std::string(ceviri::t("En çok 30 kurulum saklanır — önce birini sil."));
        case Okunamadi:
            return std::string(ceviri::t("Bu kurulum dosyası okunamadı (bozuk ya da başka bir sürümden)."));
        case YayinSuruyor:
            return std::string(ceviri::t("Yayın ya da kayıt sürerken kurulum açılamaz — önce durdur."));
        case Yok:
            return std::string(ceviri::t("Bu kurulum artık yok (silinmiş ya da taşınmış)."));
    }
    return {};
}

Sonuc<std::string, KurulumHatasi> kurulum_adini_dogrula(std::string_view ad) {
    const std::string_view kirpik = metin::kirp(ad);
    if (kirpik.empty()) {
        return hata(KurulumHatasi(KurulumHatasi::AdBos));
    }
    if (metin::kod_noktasi_sayisi(kirpik) > kKurulumAdiSiniri) {
        return hata(KurulumHatasi(KurulumHatasi::AdUzun));
    }
    if (kirpik.front() == '.') {
        return hata(KurulumHatasi(KurulumHatasi::AdGecersiz));
    }
    for (size_t i = 0; i < kirpik.size();) {
        const auto k = metin::coz(kirpik, i);
        i += k.boy;
        if (k.kod == '/' || k.kod == '\\' || k.kod == ':' || denetim_karakteri_mi(k.kod)) {
            return hata(KurulumHatasi(KurulumHatasi::AdGecersiz));
        }
    }
    return std::string(kirpik);
}

std::optional<fs::path> kurulum_klasoru() {
    const auto veri = klasorler::uygulama_klasoru();
    if (!veri) {
        return std::nullopt;
    }
    return *veri / kKurulumKlasoru;
}

fs::path kurulum_yolu(const fs::path& klasor, std::string_view ad, std::string_view uzanti) {
    std::string dosya_adi(ad);
    dosya_adi += '.';
    dosya_adi += uzanti;
    return klasor / dosya_adi;
}

std::vector<std::string> kurulumlari_listele() {
    const auto klasor = kurulum_klasoru();
    if (!klasor) {
        return {};
    }
    std::vector<std::string> adlar;
    std::error_code hata_kodu;
    fs::directory_iterator it(*klasor, hata_kodu);
    for (; !hata_kodu && it != fs::directory_iterator(); it.increment(hata_kodu)) {
        const std::string dosya_adi = metin::utf8_onar(it->path().filename().string());
        const auto ad = kurulum_adi(dosya_adi);
        if (!ad) {
            continue;
        }
        const auto dogru = kurulum_adini_dogrula(*ad);
        if (dogru && *dogru == *ad) {
            adlar.emplace_back(*ad);
        }
    }
    std::vector<std::pair<std::string, std::string>> anahtarli;
    anahtarli.reserve(adlar.size());
    for (auto& ad : adlar) {
        anahtarli.emplace_back(harf::kucuk_harf(ad), std::move(ad));
    }
    std::stable_sort(anahtarli.begin(), anahtarli.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sirali;
    sirali.reserve(anahtarli.size());
    for (auto& [_, ad] : anahtarli) {
        sirali.push_back(std::move(ad));
    }
    return sirali;
}

std::optional<std::string> kurulum_metnini_oku(std::string_view ad) {
    const auto klasor = kurulum_klasoru();
    const auto dogru = kurulum_adini_dogrula(ad);
    if (!klasor || !dogru) {
        return std::nullopt;
    }
    if (auto metin = utf8_oku(kurulum_yolu(*klasor, *dogru))) {
        return metin;
    }
    return utf8_oku(kurulum_yolu(*klasor, *dogru, kEskiKurulumUzantisi));
}

KurulumMesaji kurulum_hata_mesaji(std::string_view e) {
    return {false, ceviri::t_doldur("Olmadı — {e}", {{"e", e}})};
}

KurulumMesaji kurulum_acildi_mesaji(std::string_view ad) { return basari("“{ad}” açıldı.", ad); }

KurulumMesaji kurulumu_kaydet(std::string_view ad, const std::vector<std::string>& liste,
                              std::string_view yayin_metni) {
    const auto dogru = kurulum_adini_dogrula(ad);
    if (!dogru) {
        return kurulum_hata_mesaji(dogru.hata().metin());
    }
    const bool yeni = std::find(liste.begin(), liste.end(), *dogru) == liste.end();
    if (yeni && liste.size() >= kKurulumSiniri) {
        return kurulum_hata_mesaji(KurulumHatasi(KurulumHatasi::Dolu).metin());
    }
    const auto klasor = kurulum_klasoru();
    if (!klasor) {
        return kurulum_hata_mesaji(ceviri::t("ev dizini okunamadı"));
    }
    std::error_code hata_kodu;
    fs::create_directories(*klasor, hata_kodu);
    if (hata_kodu) {
        return kurulum_hata_mesaji(hata_kodu.message());
    }
    const auto yazildi = dosya::atomik_yaz(kurulum_yolu(*klasor, *dogru), yayin_metni);
    if (!yazildi) {
        return kurulum_hata_mesaji(yazildi.hata());
    }
    fs::remove(kurulum_yolu(*klasor, *dogru, kEskiKurulumUzantisi), hata_kodu);
    return basari("“{ad}” kaydedildi.", *dogru);
}

KurulumMesaji kurulumu_sil(std::string_view ad) {
    const auto dogru = kurulum_adini_dogrula(ad);
    if (!dogru) {
        return kurulum_hata_mesaji(dogru.hata().metin());
    }
    const auto klasor = kurulum_klasoru();
    if (!klasor) {
        return kurulum_hata_mesaji(ceviri::t("ev dizini okunamadı"));
    }
    std::error_code eski_hata, yeni_hata;
    // A missing file counts as a failure, so that deleting a name that is not there says so.
    const bool eski = fs::remove(kurulum_yolu(*klasor, *dogru, kEskiKurulumUzantisi), eski_hata);
    const bool yeni = fs::remove(kurulum_yolu(*klasor, *dogru), yeni_hata);
    if (!eski && !yeni) {
        if (!yeni_hata) {
            yeni_hata = std::make_error_code(std::errc::no_such_file_or_directory);
        }
        return kurulum_hata_mesaji(yeni_hata.message());
    }
    return basari("“{ad}” silindi.", ad);
}

void kurulum_klasorunu_goster() {
    const auto klasor = kurulum_klasoru();
    if (!klasor) {
        return;
    }
    std::error_code hata_kodu;
    fs::create_directories(*klasor, hata_kodu);
    (void)dosya_yoneticisi::klasoru_ac(*klasor);
}

Sonuc<std::string, KurulumHatasi> kurulum_acmaya_hazirla(std::string_view ad, bool canli_ya_da_kayitta) {
    if (canli_ya_da_kayitta) {
        return hata(KurulumHatasi(KurulumHatasi::YayinSuruyor));
    }
    auto metin = kurulum_metnini_oku(ad);
    if (!metin) {
        return hata(KurulumHatasi(KurulumHatasi::Yok));
    }
    return std::move(*metin);
}

std::vector<Eylem> kurulumun_otomasyonunu_kur(Otomasyon& o, const std::vector<OtomasyonKurali>& kurallar,
                                              bool acik, const std::vector<AkisAdimi>& adimlar) {
    auto eylemler = o.akis.bitir();
    o = otomasyonu_kur(kurallar, acik);
    o.akis.yukle(adimlar);
    return eylemler;
}

}  // namespace akis
