#include "yayin/srt_paket.h"

#include <cstring>

#include "yayin/utf8.h"

namespace srt {

const ElSikismaUzantisi* ElSikisma::uzanti_bul(uint16_t t) const {
    for (const auto& u : uzantilar)
        if (u.tur == t) return &u;
    return nullptr;
}

Bayt denetim_paketi(uint16_t tur, uint16_t alt_tur, uint32_t bilgi, uint32_t zaman, uint32_t hedef,
                    std::span<const uint8_t> cif) {
    Bayt p(16 + cif.size());
    yaz32(p.data(), 0x80000000u | uint32_t(tur & 0x7FFF) << 16 | alt_tur);
    yaz32(p.data() + 4, bilgi);
    yaz32(p.data() + 8, zaman);
    yaz32(p.data() + 12, hedef);
    if (!cif.empty()) std::memcpy(p.data() + 16, cif.data(), cif.size());
    return p;
}

Bayt bos_denetim_paketi(uint16_t tur, uint32_t bilgi, uint32_t zaman, uint32_t hedef) {
    const uint8_t sifir[4] = {};
    return denetim_paketi(tur, 0, bilgi, zaman, hedef, sifir);
}

Bayt el_sikisma_paketi(const ElSikisma& e, uint32_t zaman, uint32_t hedef, const EsIp& es_ip) {
    Bayt cif;
    cif.reserve(48 + 64);
    ekle32(cif, e.surum);
    ekle32(cif, uint32_t(e.sifreleme) << 16 | e.uzanti);
    ekle32(cif, e.ilk_sira);
    ekle32(cif, 1500);
    ekle32(cif, 8192);
    ekle32(cif, uint32_t(e.tur));
    ekle32(cif, e.soket_kimligi);
    ekle32(cif, e.cerez);
    cif.insert(cif.end(), es_ip.begin(), es_ip.end());
    for (const auto& u : e.uzantilar) {
        ekle32(cif, uint32_t(u.tur) << 16 | uint32_t(u.icerik.size() / 4));
        cif.insert(cif.end(), u.icerik.begin(), u.icerik.end());
    }
    return denetim_paketi(kElSikisma, 0, 0, zaman, hedef, cif);
}

std::optional<ElSikisma> el_sikisma_coz(std::span<const uint8_t> p) {
    if (p.size() < 64 || p[0] != 0x80 || p[1] != 0x00) return std::nullopt;
    ElSikisma e;
    e.surum = oku32(&p[16]);
    e.sifreleme = uint16_t(p[20] << 8 | p[21]);
    e.uzanti = uint16_t(p[22] << 8 | p[23]);
    e.ilk_sira = oku32(&p[24]);
    e.tur = int32_t(oku32(&p[36]));
    e.soket_kimligi = oku32(&p[40]);
    e.cerez = oku32(&p[44]);
    size_t i = 64;
    while (p.size() - i >= 4) {
        ElSikismaUzantisi u;
        u.tur = uint16_t(p[i] << 8 | p[i + 1]);
        const size_t n = size_t(p[i + 2] << 8 | p[i + 3]) * 4;
        i += 4;
        if (p.size() - i < n) return std::nullopt;
        u.icerik.assign(p.begin() + i, p.begin() + i + n);
        i += n;
        e.uzantilar.push_back(std::move(u));
    }
    return e;
}

Bayt akis_kimligini_kodla(std::string_view kimlik) {
    Bayt b(kimlik.begin(), kimlik.end());
    b.resize((b.size() + 3) / 4 * 4, 0);
    for (size_t i = 0; i < b.size(); i += 4) {
        std::swap(b[i], b[i + 3]);
        std::swap(b[i + 1], b[i + 2]);
    }
    return b;
}

std::string akis_kimligini_coz(std::span<const uint8_t> icerik) {
    Bayt b(icerik.begin(), icerik.end());
    for (size_t i = 0; i + 4 <= b.size(); i += 4) {
        std::swap(b[i], b[i + 3]);
        std::swap(b[i + 1], b[i + 2]);
    }
    std::string s = utf8::onar(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    while (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

void kayip_araligi_yaz(Bayt& cikti, uint32_t ilk, uint32_t son) {
    if (ilk == son) {
        ekle32(cikti, ilk & kSiraMaske);
    } else {
        ekle32(cikti, 0x80000000u | (ilk & kSiraMaske));
        ekle32(cikti, son & kSiraMaske);
    }
}

std::vector<std::pair<uint32_t, uint32_t>> kayip_araliklari(std::span<const uint8_t> liste) {
    std::vector<std::pair<uint32_t, uint32_t>> araliklar;
    const size_t kelime = liste.size() / 4;
    for (size_t i = 0; i < kelime; ++i) {
        const uint32_t w = oku32(&liste[4 * i]);
        if (!(w & 0x80000000u)) {
            araliklar.emplace_back(w, w);
            continue;
        }
        if (i + 1 >= kelime) break;  // a range start without its end ends the list
        const uint32_t ilk = w & kSiraMaske;
        const uint32_t son = oku32(&liste[4 * ++i]) & kSiraMaske;
        uint32_t uzunluk = sira_farki(ilk, son);
        if (uzunluk >= kAralikSiniri) uzunluk = kAralikSiniri - 1;
        araliklar.emplace_back(ilk, sira_ekle(ilk, uzunluk));
    }
    return araliklar;
}

std::vector<uint32_t> kayip_listesini_ac(std::span<const uint8_t> liste) {
    std::vector<uint32_t> sayilar;
    for (auto [ilk, son] : kayip_araliklari(liste))
        for (uint32_t s = ilk;; s = sira_ekle(s, 1)) {
            sayilar.push_back(s);
            if (s == son) break;
        }
    return sayilar;
}

EsIp es_ip_alani(std::span<const uint8_t> adres) {
    EsIp e{};
    std::memcpy(e.data(), adres.data(), adres.size() < 16 ? adres.size() : 16);
    return e;
}

}  // namespace srt
