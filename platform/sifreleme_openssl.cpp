#include "platform/sifreleme.h"

#include <openssl/evp.h>

#include <climits>

namespace sifreleme {

struct AesBlok::Ic {
    EVP_CIPHER_CTX* sifre = nullptr;
    EVP_CIPHER_CTX* coz = nullptr;
    size_t uzunluk = 0;
    ~Ic() {
        EVP_CIPHER_CTX_free(sifre);
        EVP_CIPHER_CTX_free(coz);
    }
};

AesBlok::AesBlok(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}
AesBlok::AesBlok(AesBlok&&) noexcept = default;
AesBlok& AesBlok::operator=(AesBlok&&) noexcept = default;
AesBlok::~AesBlok() = default;

std::optional<AesBlok> AesBlok::kur(std::span<const uint8_t> anahtar) {
    const EVP_CIPHER* tur = nullptr;
    switch (anahtar.size()) {
        case 16: tur = EVP_aes_128_ecb(); break;
        case 24: tur = EVP_aes_192_ecb(); break;
        case 32: tur = EVP_aes_256_ecb(); break;
        default: return std::nullopt;
    }
    auto ic = std::make_unique<Ic>();
    ic->uzunluk = anahtar.size();
    ic->sifre = EVP_CIPHER_CTX_new();
    ic->coz = EVP_CIPHER_CTX_new();
    if (!ic->sifre || !ic->coz) return std::nullopt;
    if (EVP_EncryptInit_ex(ic->sifre, tur, nullptr, anahtar.data(), nullptr) != 1) return std::nullopt;
    if (EVP_DecryptInit_ex(ic->coz, tur, nullptr, anahtar.data(), nullptr) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ic->sifre, 0);
    EVP_CIPHER_CTX_set_padding(ic->coz, 0);
    return AesBlok(std::move(ic));
}

size_t AesBlok::anahtar_uzunlugu() const { return ic_->uzunluk; }

namespace {

bool calistir(EVP_CIPHER_CTX* c, bool sifrele, const uint8_t* girdi, uint8_t* cikti, size_t blok) {
    // ECB keeps no state between calls without padding, so one context serves every call.
    while (blok > 0) {
        size_t parca = blok > size_t(INT_MAX / 16) ? size_t(INT_MAX / 16) : blok;
        int yazilan = 0;
        int r = sifrele ? EVP_EncryptUpdate(c, cikti, &yazilan, girdi, int(parca * 16))
                        : EVP_DecryptUpdate(c, cikti, &yazilan, girdi, int(parca * 16));
        if (r != 1 || yazilan != int(parca * 16)) return false;
        girdi += parca * 16;
        cikti += parca * 16;
        blok -= parca;
    }
    return true;
}

}  // namespace

bool AesBlok::sifrele(const uint8_t* girdi, uint8_t* cikti, size_t blok_sayisi) {
    return calistir(ic_->sifre, true, girdi, cikti, blok_sayisi);
}

bool AesBlok::coz(const uint8_t* girdi, uint8_t* cikti, size_t blok_sayisi) {
    return calistir(ic_->coz, false, girdi, cikti, blok_sayisi);
}

Sha1Ozeti sha1(std::initializer_list<std::span<const uint8_t>> parcalar) {
    Sha1Ozeti oz{};
    EVP_MD_CTX* c = EVP_MD_CTX_new();
    // SHA-1 over memory cannot fail short of allocation; a failure leaves a zero digest, which
    // matches nothing the peer derives.
    if (c && EVP_DigestInit_ex(c, EVP_sha1(), nullptr) == 1) {
        bool iyi = true;
        for (auto p : parcalar) iyi = iyi && EVP_DigestUpdate(c, p.data(), p.size()) == 1;
        unsigned int n = 0;
        if (iyi) EVP_DigestFinal_ex(c, oz.data(), &n);
    }
    EVP_MD_CTX_free(c);
    return oz;
}

}  // namespace sifreleme
