#include "yayin/komut_yaniti.h"

namespace istemci {

std::optional<Sonuc<std::vector<AmfDegeri>, YayinHatasi>> yanit_esle(const std::vector<AmfDegeri>& k, double islem,
                                                                     std::string_view anahtar) {
    if (k.size() < 2 || k[0].tur != AmfTuru::Metin || k[1].tur != AmfTuru::Sayi || k[1].sayi != islem)
        return std::nullopt;
    if (k[0].metin == "_result") return Sonuc<std::vector<AmfDegeri>, YayinHatasi>(k);
    if (k[0].metin == "_error") {
        auto bilgi = durum_bilgisi(k);
        return Sonuc<std::vector<AmfDegeri>, YayinHatasi>(
            hata(YayinHatasi::reddedildi(red_kodu(bilgi.kod.value_or(""), anahtar))));
    }
    return std::nullopt;
}

DurumBilgisi durum_bilgisi(const std::vector<AmfDegeri>& k) {
    DurumBilgisi b;
    for (size_t i = 2; i < k.size(); ++i) {
        const AmfDegeri& d = k[i];
        if (d.tur != AmfTuru::Nesne && d.tur != AmfTuru::EcmaDizisi) continue;
        const AmfDegeri* seviye = d.ozellik("level");
        const AmfDegeri* kod = d.ozellik("code");
        if (!seviye && !kod) continue;
        if (seviye && seviye->tur == AmfTuru::Metin) b.seviye = seviye->metin;
        if (kod && kod->tur == AmfTuru::Metin) b.kod = kod->metin;
        break;
    }
    return b;
}

std::string red_kodu(std::string_view kod, std::string_view anahtar) {
    if (!anahtar.empty() && kod.find(anahtar) != std::string_view::npos) return "Reddedildi";
    std::string r;
    for (char c : kod) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.') {
            r.push_back(c);
            if (r.size() == 64) break;
        }
    }
    return r.empty() ? "Reddedildi" : r;
}

}  // namespace istemci
