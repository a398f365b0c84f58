#include "yayin/kayitlar.h"

namespace {

const char* io_adi(ag::IoTuru t) {
    switch (t) {
        case ag::IoTuru::Bulunamadi: return "Bulunamadi";
        case ag::IoTuru::Reddedildi: return "Reddedildi";
        case ag::IoTuru::Bekletir: return "Bekletir";
        case ag::IoTuru::ZamanAsimi: return "ZamanAsimi";
        case ag::IoTuru::Kesildi: return "Kesildi";
        case ag::IoTuru::Diger: return "Diger";
    }
    return "?";
}

template <class... F>
struct Ziyaretci : F... {
    using F::operator()...;
};
template <class... F>
Ziyaretci(F...) -> Ziyaretci<F...>;

}  // namespace

bool operator==(const YayinHatasi& a, const YayinHatasi& b) {
    if (a.deger.index() != b.deger.index()) return false;
    return std::visit(
        Ziyaretci{
            [&](const YayinHatasi::Io& x) { return x.tur == b.al<YayinHatasi::Io>()->tur; },
            [&](const YayinHatasi::Kapandi&) { return true; },
            [&](const YayinHatasi::ZamanAsimi& x) { return x.asama == b.al<YayinHatasi::ZamanAsimi>()->asama; },
            [&](const YayinHatasi::Reddedildi& x) { return x.kod == b.al<YayinHatasi::Reddedildi>()->kod; },
            [&](const YayinHatasi::Beklenmeyen& x) { return x.metin == b.al<YayinHatasi::Beklenmeyen>()->metin; },
            [&](const YayinHatasi::Tls& x) { return x.tur == b.al<YayinHatasi::Tls>()->tur; },
        },
        a.deger);
}

std::string yayin_hatasi_ozeti(const YayinHatasi& h) {
    return std::visit(
        Ziyaretci{
            [](const YayinHatasi::Io& x) { return std::string("Io(") + io_adi(x.tur) + ")"; },
            [](const YayinHatasi::Kapandi&) { return std::string("Kapandi"); },
            [](const YayinHatasi::ZamanAsimi& x) { return "ZamanAsimi(" + std::to_string(x.asama) + ")"; },
            [](const YayinHatasi::Reddedildi& x) { return "Reddedildi(" + x.kod + ")"; },
            [](const YayinHatasi::Beklenmeyen& x) { return "Beklenmeyen(" + x.metin + ")"; },
            [](const YayinHatasi::Tls& x) {
                return std::string(x.tur == YayinHatasi::TlsTuru::Sertifika ? "Tls(Sertifika)" : "Tls(Kurulamadi)");
            },
        },
        h.deger);
}

Sonuc<ag::SoketAdresi, YayinHatasi> sunucu_adresini_cozumle(const std::string& sunucu, uint16_t kapi) {
    auto r = ag::coz(sunucu, kapi, ag::Tasima::Udp);
    if (!r) return hata(YayinHatasi::io(r.hata()));
    return r->front();
}
