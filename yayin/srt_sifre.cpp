#include "yayin/srt_sifre.h"

#include <cstring>

#include "platform/rasgele.h"

namespace srt_sifre {
namespace {

constexpr uint8_t kVarsayilanIv[8] = {0xA6, 0xA6, 0xA6, 0xA6, 0xA6, 0xA6, 0xA6, 0xA6};

std::span<const uint8_t> bayt(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

void sil(std::span<uint8_t> sir) {
    volatile uint8_t* p = sir.data();
    for (size_t i = 0; i < sir.size(); ++i) p[i] = 0;
}

sifreleme::Sha1Ozeti hmac_sha1(std::span<const uint8_t> anahtar, std::span<const uint8_t> mesaj) {
    uint8_t k[64] = {};
    if (anahtar.size() > 64) {
        auto oz = sifreleme::sha1({anahtar});
        std::memcpy(k, oz.data(), oz.size());
    } else if (!anahtar.empty()) {
        std::memcpy(k, anahtar.data(), anahtar.size());
    }
    uint8_t ic[64], dis[64];
    for (int i = 0; i < 64; ++i) {
        ic[i] = k[i] ^ 0x36;
        dis[i] = k[i] ^ 0x5C;
    }
    auto ic_oz = sifreleme::sha1({std::span<const uint8_t>(ic, 64), mesaj});
    auto sonuc = sifreleme::sha1({std::span<const uint8_t>(dis, 64), std::span<const uint8_t>(ic_oz)});
    sil(k);
    sil(ic);
    sil(dis);
    return sonuc;
}

Bayt pbkdf2_hmac_sha1(std::span<const uint8_t> parola, std::span<const uint8_t> tuz, unsigned tur,
                      size_t uzunluk) {
    Bayt cikti;
    cikti.reserve(uzunluk);
    Bayt ilk(tuz.begin(), tuz.end());
    ilk.resize(tuz.size() + 4);
    for (uint32_t blok = 1; cikti.size() < uzunluk; ++blok) {
        ilk[tuz.size() + 0] = uint8_t(blok >> 24);
        ilk[tuz.size() + 1] = uint8_t(blok >> 16);
        ilk[tuz.size() + 2] = uint8_t(blok >> 8);
        ilk[tuz.size() + 3] = uint8_t(blok);
        auto u = hmac_sha1(parola, ilk);
        auto t = u;
        for (unsigned j = 1; j < tur; ++j) {
            u = hmac_sha1(parola, u);
            for (size_t i = 0; i < t.size(); ++i) t[i] ^= u[i];
        }
        size_t al = std::min(t.size(), uzunluk - cikti.size());
        cikti.insert(cikti.end(), t.begin(), t.begin() + al);
        sil(u);
        sil(t);
    }
    return cikti;
}

Bayt kek_turet(std::string_view parola, std::span<const uint8_t> tuz8, size_t uzunluk) {
    return pbkdf2_hmac_sha1(bayt(parola), tuz8, kTurSayisi, uzunluk);
}

std::optional<sifreleme::AesBlok> aes_kur(std::span<const uint8_t> anahtar) {
    return sifreleme::AesBlok::kur(anahtar);
}

std::optional<Bayt> anahtari_sar(std::span<const uint8_t> kek, std::span<const uint8_t> anahtar) {
    if (anahtar.size() < 16 || anahtar.size() % 8 != 0) return std::nullopt;
    auto aes = aes_kur(kek);
    if (!aes) return std::nullopt;
    const size_t n = anahtar.size() / 8;
    Bayt r(8 + anahtar.size());
    std::memcpy(r.data(), kVarsayilanIv, 8);
    std::memcpy(r.data() + 8, anahtar.data(), anahtar.size());
    uint8_t b[16];
    for (uint64_t j = 0; j < 6; ++j) {
        for (size_t i = 1; i <= n; ++i) {
            std::memcpy(b, r.data(), 8);
            std::memcpy(b + 8, r.data() + 8 * i, 8);
            if (!aes->sifrele(b, b, 1)) return std::nullopt;
            const uint64_t t = n * j + i;
            for (int k = 0; k < 8; ++k) b[7 - k] ^= uint8_t(t >> (8 * k));
            std::memcpy(r.data(), b, 8);
            std::memcpy(r.data() + 8 * i, b + 8, 8);
        }
    }
    sil(b);
    return r;
}

std::optional<Bayt> anahtari_coz(std::span<const uint8_t> kek, std::span<const uint8_t> sarili) {
    if (sarili.size() < 24 || sarili.size() % 8 != 0) return std::nullopt;
    auto aes = aes_kur(kek);
    if (!aes) return std::nullopt;
    const size_t n = sarili.size() / 8 - 1;
    uint8_t a[8];
    std::memcpy(a, sarili.data(), 8);
    Bayt r(sarili.begin() + 8, sarili.end());
    uint8_t b[16];
    for (int64_t j = 5; j >= 0; --j) {
        for (size_t i = n; i >= 1; --i) {
            const uint64_t t = n * uint64_t(j) + i;
            std::memcpy(b, a, 8);
            for (int k = 0; k < 8; ++k) b[7 - k] ^= uint8_t(t >> (8 * k));
            std::memcpy(b + 8, r.data() + 8 * (i - 1), 8);
            if (!aes->coz(b, b, 1)) {
                sil(r);
                return std::nullopt;
            }
            std::memcpy(a, b, 8);
            std::memcpy(r.data() + 8 * (i - 1), b + 8, 8);
        }
    }
    sil(b);
    if (std::memcmp(a, kVarsayilanIv, 8) != 0) {
        sil(r);
        return std::nullopt;
    }
    return r;
}

Sonuc<UretilenMalzeme, MalzemeHatasi> malzeme_uret(std::string_view parola) {
    uint8_t rasgele_bayt[32];
    if (!rasgele::doldur(rasgele_bayt, sizeof rasgele_bayt)) return hata(MalzemeHatasi::Rasgele);
    if (parola.size() < kEnKisaParola || parola.size() > kEnUzunParola) {
        sil(rasgele_bayt);
        return hata(MalzemeHatasi::ParolaGecersiz);
    }
    UretilenMalzeme m;
    std::memcpy(m.tuz.data(), rasgele_bayt, 16);
    std::memcpy(m.anahtar.data(), rasgele_bayt + 16, 16);
    sil(rasgele_bayt);
    Bayt kek = kek_turet(parola, std::span<const uint8_t>(m.tuz).subspan(8, 8), 16);
    auto sarili = anahtari_sar(kek, m.anahtar);
    sil(kek);
    if (!sarili) return hata(MalzemeHatasi::Rasgele);  // unreachable with a 16-byte KEK
    m.km_mesaji = {0x12, 0x20, 0x29, 0x01, 0x00, 0x00, 0x00, 0x00,
                   0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04, 0x04};
    m.km_mesaji.insert(m.km_mesaji.end(), m.tuz.begin(), m.tuz.end());
    m.km_mesaji.insert(m.km_mesaji.end(), sarili->begin(), sarili->end());
    return m;
}

std::optional<KekIstegi> kek_istegi(std::span<const uint8_t> mesaj) {
    if (mesaj.size() < 32) return std::nullopt;
    const uint8_t kk = mesaj[3] & 0x03;
    const uint8_t anahtar_kelime = mesaj[15];
    if (mesaj[0] != 0x12 || mesaj[1] != 0x20 || mesaj[2] != 0x29 || kk == 0 || mesaj[8] != 2 ||
        mesaj[10] != 2 || mesaj[14] != 4 ||
        (anahtar_kelime != 4 && anahtar_kelime != 6 && anahtar_kelime != 8))
        return std::nullopt;
    const size_t l = size_t(anahtar_kelime) * 4;
    const size_t n = kk == 3 ? 2 * l : l;
    if (mesaj.size() < n + 40) return std::nullopt;
    KekIstegi k;
    std::memcpy(k.tuz8.data(), mesaj.data() + 16 + 8, 8);
    k.uzunluk = l;
    return k;
}

MalzemeOkumasi malzemeyi_kekle_oku(std::span<const uint8_t> kek, std::span<const uint8_t> mesaj) {
    MalzemeOkumasi sonuc;
    auto istek = kek_istegi(mesaj);
    if (!istek || kek.size() != istek->uzunluk) return sonuc;
    const uint8_t kk = mesaj[3] & 0x03;
    const size_t l = istek->uzunluk;
    const size_t n = kk == 3 ? 2 * l : l;
    auto acik = anahtari_coz(kek, mesaj.subspan(32, n + 8));
    if (!acik) {
        sonuc.parola_yanlis = true;
        return sonuc;
    }
    AnahtarMalzemesi m;
    std::memcpy(m.tuz.data(), mesaj.data() + 16, 16);
    if (kk == 1) m.cift = std::move(*acik);
    else if (kk == 2) m.tek = std::move(*acik);
    else {
        m.cift = Bayt(acik->begin(), acik->begin() + l);
        m.tek = Bayt(acik->begin() + l, acik->end());
        sil(*acik);
    }
    sonuc.malzeme = std::move(m);
    return sonuc;
}

MalzemeOkumasi malzemeyi_oku(std::string_view parola, std::span<const uint8_t> mesaj) {
    auto istek = kek_istegi(mesaj);
    if (!istek) return {};
    Bayt kek = kek_turet(parola, istek->tuz8, istek->uzunluk);
    auto sonuc = malzemeyi_kekle_oku(kek, mesaj);
    sil(kek);
    return sonuc;
}

std::optional<YukSifresi> YukSifresi::kur(std::span<const uint8_t> anahtar, const Tuz& tuz) {
    auto aes = aes_kur(anahtar);
    if (!aes) return std::nullopt;
    return YukSifresi(std::move(*aes), tuz);
}

bool YukSifresi::uygula(uint32_t sira, std::span<uint8_t> yuk) {
    if (yuk.empty()) return true;
    const size_t blok = (yuk.size() + 15) / 16;
    akis_.resize(blok * 16);
    uint8_t sayac[16];
    std::memcpy(sayac, tuz_.data(), 14);
    sayac[14] = sayac[15] = 0;
    sayac[10] ^= uint8_t(sira >> 24);
    sayac[11] ^= uint8_t(sira >> 16);
    sayac[12] ^= uint8_t(sira >> 8);
    sayac[13] ^= uint8_t(sira);
    for (size_t b = 0; b < blok; ++b) {
        std::memcpy(akis_.data() + 16 * b, sayac, 16);
        for (int i = 15; i >= 0 && ++sayac[i] == 0; --i) {
        }
    }
    // All counter blocks in one call: the library keeps the AES instructions busy.
    if (!aes_.sifrele(akis_.data(), akis_.data(), blok)) return false;
    for (size_t i = 0; i < yuk.size(); ++i) yuk[i] ^= akis_[i];
    return true;
}

bool yuku_sifrele(std::span<const uint8_t> anahtar, const Tuz& tuz, uint32_t sira, std::span<uint8_t> yuk) {
    auto s = YukSifresi::kur(anahtar, tuz);
    return s && s->uygula(sira, yuk);
}

bool yuku_coz(const AnahtarMalzemesi& malzeme, uint8_t kk, uint32_t sira, std::span<uint8_t> yuk) {
    const std::optional<Bayt>* anahtar = nullptr;
    if (kk == 1) anahtar = &malzeme.cift;
    else if (kk == 2) anahtar = &malzeme.tek;
    if (!anahtar || !*anahtar) return false;
    return yuku_sifrele(**anahtar, malzeme.tuz, sira, yuk);
}

}  // namespace srt_sifre
