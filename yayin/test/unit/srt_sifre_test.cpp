// SRT encryption against the published test vectors, with OpenSSL's own PBKDF2, key wrap and
// counter mode as oracles for the cases the standards leave out.
#include "yayin/srt_sifre.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <random>
#include <string>

namespace {

using srt_sifre::Bayt;

Bayt hex(std::string_view s) {
    Bayt b;
    std::string temiz;
    for (char c : s)
        if (c != ' ') temiz += c;
    for (size_t i = 0; i + 1 < temiz.size(); i += 2) b.push_back(uint8_t(std::stoi(temiz.substr(i, 2), nullptr, 16)));
    return b;
}

std::span<const uint8_t> bayt(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

struct SarmaOrnegi {
    const char* ad;
    const char* kek;
    const char* anahtar;
    const char* sarili;
};

// RFC 3394 section 4.1 to 4.6.
const SarmaOrnegi kRfc3394[] = {
    {"4.1", "000102030405060708090A0B0C0D0E0F", "00112233445566778899AABBCCDDEEFF",
     "1FA68B0A8112B447 AEF34BD8FB5A7B82 9D3E862371D2CFE5"},
    {"4.2", "000102030405060708090A0B0C0D0E0F1011121314151617", "00112233445566778899AABBCCDDEEFF",
     "96778B25AE6CA435 F92B5B97C050AED2 468AB8A17AD84E5D"},
    {"4.3", "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F",
     "00112233445566778899AABBCCDDEEFF", "64E8C3F9CE0F5BA2 63E9777905818A2A 93C8191E7D6E8AE7"},
    {"4.4", "000102030405060708090A0B0C0D0E0F1011121314151617",
     "00112233445566778899AABBCCDDEEFF0001020304050607",
     "031D33264E15D332 68F24EC260743EDC E1C6C7DDEE725A93 6BA814915C6762D2"},
    {"4.5", "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F",
     "00112233445566778899AABBCCDDEEFF0001020304050607",
     "A8F9BC1612C68B3F F6E6F4FBE30E71E4 769C8B80A32CB895 8CD5D17D6B254DA1"},
    {"4.6", "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F",
     "00112233445566778899AABBCCDDEEFF000102030405060708090A0B0C0D0E0F",
     "28C9F404C4B810F4 CBCCB35CFB87F826 3F5786E2D80ED326 CBC7F0E71A99F43B FB988B9B7A02DD21"},
};

TEST(AnahtarSarma, Rfc3394OrnekleriSarilirVeAcilir) {
    for (const auto& o : kRfc3394) {
        SCOPED_TRACE(o.ad);
        auto sarili = srt_sifre::anahtari_sar(hex(o.kek), hex(o.anahtar));
        ASSERT_TRUE(sarili);
        EXPECT_EQ(*sarili, hex(o.sarili));
        auto acik = srt_sifre::anahtari_coz(hex(o.kek), hex(o.sarili));
        ASSERT_TRUE(acik);
        EXPECT_EQ(*acik, hex(o.anahtar));
    }
}

TEST(AnahtarSarma, BozukGirdiReddedilir) {
    const auto& o = kRfc3394[0];
    for (size_t bayt_no : {0u, 7u, 8u, 23u}) {
        Bayt bozuk = hex(o.sarili);
        bozuk[bayt_no] ^= 0x01;
        EXPECT_FALSE(srt_sifre::anahtari_coz(hex(o.kek), bozuk)) << bayt_no;
    }
    Bayt sarili = hex(o.sarili);
    EXPECT_FALSE(srt_sifre::anahtari_coz(hex(o.kek), std::span(sarili).first(16)));  // shorter than 24
    EXPECT_FALSE(srt_sifre::anahtari_coz(hex(o.kek), std::span(sarili).first(20)));  // not a multiple of 8
    EXPECT_FALSE(srt_sifre::anahtari_coz(Bayt(20, 1), sarili));                      // unusable KEK
    EXPECT_FALSE(srt_sifre::anahtari_sar(Bayt(16, 1), Bayt(12, 1)));
}

TEST(AnahtarSarma, OpenSslSarmasiylaAyni) {
    std::mt19937 r(7);
    for (size_t kek_uz : {16u, 24u, 32u}) {
        for (size_t anahtar_uz : {16u, 24u, 32u}) {
            Bayt kek(kek_uz), anahtar(anahtar_uz);
            for (auto& b : kek) b = uint8_t(r());
            for (auto& b : anahtar) b = uint8_t(r());
            const EVP_CIPHER* tur = kek_uz == 16 ? EVP_aes_128_wrap() : kek_uz == 24 ? EVP_aes_192_wrap() : EVP_aes_256_wrap();
            EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
            ASSERT_EQ(EVP_EncryptInit_ex(c, tur, nullptr, kek.data(), nullptr), 1);
            Bayt beklenen(anahtar_uz + 8);
            int n = 0;
            ASSERT_EQ(EVP_EncryptUpdate(c, beklenen.data(), &n, anahtar.data(), int(anahtar.size())), 1);
            EVP_CIPHER_CTX_free(c);
            EXPECT_EQ(size_t(n), beklenen.size());
            EXPECT_EQ(*srt_sifre::anahtari_sar(kek, anahtar), beklenen);
        }
    }
}

struct Pbkdf2Ornegi {
    std::string parola;
    std::string tuz;
    unsigned tur;
    size_t uzunluk;
    const char* beklenen;
};

TEST(Pbkdf2, Rfc6070Ornekleri) {
    const Pbkdf2Ornegi ornekler[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& o : ornekler) {
        SCOPED_TRACE(o.parola + " " + std::to_string(o.tur));
        EXPECT_EQ(srt_sifre::pbkdf2_hmac_sha1(bayt(o.parola), bayt(o.tuz), o.tur, o.uzunluk), hex(o.beklenen));
    }
}

TEST(Pbkdf2, AnahtarTuretmeOpenSslIleAyni) {
    const std::string uzun(65, 'k');  // longer than the HMAC block: reduced by SHA-1 first
    const uint8_t tuz[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (const std::string& parola : {std::string("0123456789"), uzun}) {
        for (size_t uz : {16u, 24u, 32u}) {
            Bayt beklenen(uz);
            ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(parola.data(), int(parola.size()), tuz, 8, 2048, int(uz), beklenen.data()), 1);
            EXPECT_EQ(srt_sifre::kek_turet(parola, tuz, uz), beklenen) << parola.size() << " " << uz;
        }
    }
}

// The counter block of the standard, run through OpenSSL's own counter mode.
Bayt openssl_ctr(const Bayt& anahtar, const srt_sifre::Tuz& tuz, uint32_t sira, const Bayt& yuk) {
    uint8_t iv[16] = {};
    std::memcpy(iv, tuz.data(), 14);
    for (int i = 0; i < 4; ++i) iv[10 + i] ^= uint8_t(sira >> (24 - 8 * i));
    const EVP_CIPHER* tur = anahtar.size() == 16 ? EVP_aes_128_ctr() : anahtar.size() == 24 ? EVP_aes_192_ctr() : EVP_aes_256_ctr();
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(c, tur, nullptr, anahtar.data(), iv);
    Bayt cikti(yuk.size());
    int n = 0;
    EVP_EncryptUpdate(c, cikti.data(), &n, yuk.data(), int(yuk.size()));
    EVP_CIPHER_CTX_free(c);
    return cikti;
}

TEST(YukSifresi, OpenSslSayacKipiyleAyni) {
    std::mt19937 r(11);
    srt_sifre::Tuz tuz;
    for (auto& b : tuz) b = uint8_t(r());
    Bayt yuk(1316);
    for (auto& b : yuk) b = uint8_t(r());
    for (size_t uz : {16u, 24u, 32u}) {
        Bayt anahtar(uz);
        for (auto& b : anahtar) b = uint8_t(r());
        for (uint32_t sira : {0u, 1u, 65537u, 0x7FFFFFFFu}) {
            for (size_t boy : {1316u, 1u, 188u, 17u}) {
                Bayt parca(yuk.begin(), yuk.begin() + boy);
                Bayt bizim = parca;
                ASSERT_TRUE(srt_sifre::yuku_sifrele(anahtar, tuz, sira, bizim));
                EXPECT_EQ(bizim, openssl_ctr(anahtar, tuz, sira, parca)) << uz << " " << sira << " " << boy;
                ASSERT_TRUE(srt_sifre::yuku_sifrele(anahtar, tuz, sira, bizim));
                EXPECT_EQ(bizim, parca);  // the same call decrypts
            }
        }
    }
    Bayt yuk2 = yuk;
    EXPECT_FALSE(srt_sifre::yuku_sifrele(Bayt(20, 0), tuz, 1, yuk2));
}

TEST(YukSifresi, SiraNumarasiSayacinOnBirinciBaytindaAyrilir) {
    // Packets 1 and 65537 differ only in byte 11 of the counter block: the first keystream blocks
    // are AES of counter blocks that differ in that byte alone.
    srt_sifre::Tuz tuz{};
    Bayt anahtar(16, 0x42);
    Bayt a(16, 0), b(16, 0);
    ASSERT_TRUE(srt_sifre::yuku_sifrele(anahtar, tuz, 1, a));
    ASSERT_TRUE(srt_sifre::yuku_sifrele(anahtar, tuz, 65537, b));
    uint8_t sayac[16] = {};
    sayac[13] = 1;
    auto aes = srt_sifre::aes_kur(anahtar);
    uint8_t beklenen[16];
    aes->sifrele(sayac, beklenen, 1);
    EXPECT_EQ(Bayt(beklenen, beklenen + 16), a);
    sayac[11] = 1;
    aes->sifrele(sayac, beklenen, 1);
    EXPECT_EQ(Bayt(beklenen, beklenen + 16), b);
}

TEST(AnahtarMalzemesi, UretilenMesajOkunur) {
    auto m = srt_sifre::malzeme_uret("0123456789");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->km_mesaji.size(), 56u);
    EXPECT_EQ(Bayt(m->km_mesaji.begin(), m->km_mesaji.begin() + 16),
              hex("12202901 00000000 02000200 00000404"));
    EXPECT_TRUE(std::equal(m->tuz.begin(), m->tuz.end(), m->km_mesaji.begin() + 16));

    auto oku = srt_sifre::malzemeyi_oku("0123456789", m->km_mesaji);
    ASSERT_TRUE(oku.malzeme);
    EXPECT_FALSE(oku.parola_yanlis);
    EXPECT_EQ(*oku.malzeme->cift, Bayt(m->anahtar.begin(), m->anahtar.end()));
    EXPECT_FALSE(oku.malzeme->tek);
    EXPECT_EQ(oku.malzeme->tuz, m->tuz);

    auto yanlis = srt_sifre::malzemeyi_oku("9876543210", m->km_mesaji);
    EXPECT_FALSE(yanlis.malzeme);
    EXPECT_TRUE(yanlis.parola_yanlis);
}

TEST(AnahtarMalzemesi, ParolaUzunluguBaytlaSayilir) {
    std::string on_harf, kirk_bir_harf;
    for (int i = 0; i < 10; ++i) on_harf += "ş";         // 20 bytes
    for (int i = 0; i < 41; ++i) kirk_bir_harf += "ş";   // 82 bytes
    EXPECT_TRUE(srt_sifre::malzeme_uret(on_harf));
    EXPECT_TRUE(srt_sifre::malzeme_uret(std::string(10, 'a')));
    EXPECT_TRUE(srt_sifre::malzeme_uret(std::string(80, 'a')));
    for (const std::string& p : {std::string(9, 'a'), std::string(81, 'a'), kirk_bir_harf}) {
        auto m = srt_sifre::malzeme_uret(p);
        ASSERT_FALSE(m);
        EXPECT_EQ(m.hata(), srt_sifre::MalzemeHatasi::ParolaGecersiz);
    }
}

// A KM message as another sender writes it: both keys, or any key length.
Bayt km_yap(const std::string& parola, uint8_t kk, size_t l, const Bayt& anahtarlar, srt_sifre::Tuz tuz) {
    Bayt m = {0x12, 0x20, 0x29, kk, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 4, uint8_t(l / 4)};
    m.insert(m.end(), tuz.begin(), tuz.end());
    auto kek = srt_sifre::kek_turet(parola, std::span(tuz).subspan(8, 8), l);
    auto s = srt_sifre::anahtari_sar(kek, anahtarlar);
    m.insert(m.end(), s->begin(), s->end());
    return m;
}

TEST(AnahtarMalzemesi, OkumaKurallari) {
    const std::string parola = "parola-parola";
    srt_sifre::Tuz tuz;
    for (int i = 0; i < 16; ++i) tuz[i] = uint8_t(i * 7);
    Bayt iki_anahtar(32);
    for (int i = 0; i < 32; ++i) iki_anahtar[i] = uint8_t(100 + i);
    Bayt iyi = km_yap(parola, 3, 16, iki_anahtar, tuz);
    ASSERT_EQ(iyi.size(), 72u);  // KK = 3 with 16-byte keys: 40 wrapped bytes
    auto o = srt_sifre::malzemeyi_oku(parola, iyi);
    ASSERT_TRUE(o.malzeme);
    EXPECT_EQ(*o.malzeme->cift, Bayt(iki_anahtar.begin(), iki_anahtar.begin() + 16));
    EXPECT_EQ(*o.malzeme->tek, Bayt(iki_anahtar.begin() + 16, iki_anahtar.end()));
    EXPECT_FALSE(srt_sifre::malzemeyi_oku(parola, std::span(iyi).first(71)).malzeme);

    for (size_t l : {24u, 32u}) {
        Bayt a(l, 0x5A);
        auto tek = srt_sifre::malzemeyi_oku(parola, km_yap(parola, 2, l, a, tuz));
        ASSERT_TRUE(tek.malzeme) << l;
        EXPECT_EQ(*tek.malzeme->tek, a);
        EXPECT_FALSE(tek.malzeme->cift);
    }

    struct Bozma {
        const char* ad;
        size_t bayt;
        uint8_t deger;
    };
    const Bozma bozmalar[] = {{"anahtar uzunlugu 5", 15, 5}, {"sifre 1", 8, 1}, {"imza 20 28", 2, 0x28},
                              {"KK 0", 3, 0}, {"surum", 0, 0x22}, {"kapsulleme", 10, 1}, {"tuz uzunlugu", 14, 3}};
    for (const auto& b : bozmalar) {
        Bayt m = iyi;
        m[b.bayt] = b.deger;
        auto r = srt_sifre::malzemeyi_oku(parola, m);
        EXPECT_FALSE(r.malzeme) << b.ad;
        EXPECT_FALSE(r.parola_yanlis) << b.ad;
    }
    EXPECT_FALSE(srt_sifre::malzemeyi_oku(parola, std::span(iyi).first(31)).malzeme);
}

TEST(AnahtarMalzemesi, CozmeAnahtarSecimi) {
    srt_sifre::AnahtarMalzemesi m;
    m.cift = Bayt(16, 1);
    Bayt yuk(100, 0);
    EXPECT_TRUE(srt_sifre::yuku_coz(m, 1, 5, yuk));
    EXPECT_FALSE(srt_sifre::yuku_coz(m, 2, 5, yuk));
    EXPECT_FALSE(srt_sifre::yuku_coz(m, 0, 5, yuk));
    EXPECT_FALSE(srt_sifre::yuku_coz(m, 3, 5, yuk));
}

}  // namespace
