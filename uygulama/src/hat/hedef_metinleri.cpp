#include "uygulama/src/hat/hedef_metinleri.h"

#include <optional>
#include <string_view>

#include "ortak/ceviri.h"

namespace {

template <class... F>
struct Ziyaretci : F... {
    using F::operator()...;
};
template <class... F>
Ziyaretci(F...) -> Ziyaretci<F...>;

std::string kodlu(std::string_view kaynak, const std::string& kod) {
    return ceviri::t_doldur(kaynak, {{"kod", kod}});
}

std::string reddedildi_metni(const std::string& kod) {
    if (kod.find("BadName") != std::string::npos || kod.find("Publish") != std::string::npos)
        return kodlu("Sunucu yayını reddetti: yayın anahtarını kontrol et ({kod})", kod);
    if (auto neden = srt_ret_nedeni(kod)) {
        switch (*neden) {
            case 3:
            case 5:
            case 1503:
                return kodlu("Sunucu şu an meşgul: biraz sonra yeniden dene ({kod})", kod);
            case 8:
                return kodlu("Sunucunun SRT sürümü uyumsuz ({kod})", kod);
            case 10:
                return kodlu("SRT parolası yanlış: hedef kartından doğru parolayı gir ({kod})", kod);
            case 11:
                return kodlu(
                    "SRT parolası uyuşmuyor: sunucu parola istiyor ya da istemiyor — hedef kartındaki "
                    "parolayı kontrol et ({kod})",
                    kod);
            case 1400:
            case 1401:
            case 1403:
                return kodlu("Sunucu akış kimliğini kabul etmedi: akış kimliğini kontrol et ({kod})", kod);
            case 1404:
                return kodlu("Sunucuda bu akış yok: akış kimliğini kontrol et ({kod})", kod);
            default:
                break;
        }
    }
    return kodlu("Sunucu bağlantıyı reddetti ({kod})", kod);
}

}  // namespace

std::optional<uint32_t> srt_ret_nedeni(std::string_view kod) {
    constexpr std::string_view onek = "SRT.Ret.";
    if (!kod.starts_with(onek)) return std::nullopt;
    while (kod.starts_with(onek)) kod.remove_prefix(onek.size());
    if (kod.starts_with('+')) kod.remove_prefix(1);
    if (kod.empty()) return std::nullopt;
    uint64_t n = 0;
    for (char c : kod) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
        if (n > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(n);
}

std::string red_yeniden_deneme_metni(const YayinHatasi& hata) {
    const auto* r = hata.al<YayinHatasi::Reddedildi>();
    return kodlu("Sunucu yeni yayını henüz almadı, eski bağlantıyı bırakmamış olabilir: yeniden deneniyor ({kod})",
                 r ? r->kod : std::string());
}

std::string yayin_hatasi_metni(const YayinHatasi& hata) {
    return std::visit(
        Ziyaretci{
            [](const YayinHatasi::Io& io) -> std::string {
                switch (io.tur) {
                    case ag::IoTuru::Bulunamadi:
                        return std::string(ceviri::t("Sunucu adı çözülemedi: adresi kontrol et"));
                    case ag::IoTuru::Reddedildi:
                        return std::string(ceviri::t("Sunucu bağlantıyı kabul etmedi: adresi ve kapıyı kontrol et"));
                    case ag::IoTuru::Bekletir:
                    case ag::IoTuru::ZamanAsimi:
                        return std::string(ceviri::t("Sunucuya ulaşılamadı: bağlantı zaman aşımına uğradı"));
                    default:
                        return std::string(ceviri::t("Ağ bağlantısı kesildi"));
                }
            },
            [](const YayinHatasi::Kapandi&) -> std::string {
                return std::string(ceviri::t("Sunucu bağlantıyı kapattı"));
            },
            [](const YayinHatasi::ZamanAsimi& z) -> std::string {
                if (z.asama == 3)  // the wait for the start of publishing
                    return std::string(ceviri::t("Sunucu yayını başlatmadı: yayın anahtarını kontrol et"));
                return std::string(ceviri::t("Sunucu yanıt vermedi"));
            },
            [](const YayinHatasi::Reddedildi& r) -> std::string { return reddedildi_metni(r.kod); },
            [](const YayinHatasi::Beklenmeyen&) -> std::string {
                return std::string(
                    ceviri::t("Sunucu beklenmeyen bir yanıt verdi: adres bir RTMP ya da SRT sunucusu mu?"));
            },
            [](const YayinHatasi::Tls& tls) -> std::string {
                if (tls.tur == YayinHatasi::TlsTuru::Sertifika)
                    return std::string(ceviri::t(
                        "Sunucunun güvenlik sertifikası doğrulanamadı: anahtar gönderilmedi, adresi kontrol et"));
                return std::string(
                    ceviri::t("Güvenli bağlantı kurulamadı: sunucu RTMPS konuşmuyor olabilir (kapıyı kontrol et)"));
            },
        },
        hata.deger);
}

SinamaSatiri sinama_sonucu_metni(const SinamaSonucu& sonuc) {
    return std::visit(
        Ziyaretci{
            [](const SinamaSonucu::Sinaniyor&) {
                return SinamaSatiri{std::string(ceviri::t("Sunucu sınanıyor…")), SinamaTuru::Suruyor};
            },
            [](const SinamaSonucu::Ulasildi& u) {
                const std::string ms = std::to_string(u.ms);
                if (u.ms <= SINAMA_YAVAS_ESIGI_MS)
                    return SinamaSatiri{
                        ceviri::t_doldur("Sunucuya ulaşıldı ({ms} ms) · yayın anahtarı yayın başlarken denetlenir",
                                         {{"ms", ms}}),
                        SinamaTuru::Ulasildi};
                return SinamaSatiri{
                    ceviri::t_doldur("Sunucuya ulaşıldı ama bağlantı yavaş ({ms} ms): ağını kontrol et", {{"ms", ms}}),
                    SinamaTuru::Yavas};
            },
            [](const SinamaSonucu::Hata& h) { return SinamaSatiri{h.metin, SinamaTuru::Basarisiz}; },
        },
        sonuc.deger);
}
