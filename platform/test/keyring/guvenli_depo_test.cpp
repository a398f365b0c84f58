// Runs inside its own D-Bus session with an unlocked gnome-keyring (scripts/ortam/keyring.sh).
#include "platform/guvenli_depo.h"

#include <gtest/gtest.h>

#include "ortak/ceviri.h"
#include "sinama/kilitli_anahtarlik.h"
#include "sinama/sinama.h"

namespace {

sinama::CocukSonucu kabuk(const std::string& komut) { return sinama::calistir({"/bin/sh", "-c", komut}, {}, 30); }

TEST(GuvenliDepo, OlmayanGirisOkunurSilinir) {
    auto g = guvenli_depo::giris("hic-yazilmadi");
    auto r = g.oku();
    ASSERT_TRUE(r) << r.hata().metin;
    EXPECT_FALSE(r->has_value());
    EXPECT_TRUE(g.sil());
    auto a = guvenli_depodan_oku("hic-yazilmadi");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->has_value());
    EXPECT_TRUE(guvenli_depodan_sil("hic-yazilmadi"));
}

// A locked keyring that is not unlocked answers libsecret's lookup as if the entry were missing:
// read here, an entry it holds is refused, and only an entry it does not hold reads as none.
TEST(GuvenliDepo, KilitliAnahtarlikOkumayiReddeder) {
    ASSERT_TRUE(guvenli_depoya_yaz("kilitli", "sir"));
    ASSERT_TRUE(sinama::anahtarligi_kilitle());
    auto r = guvenli_depo::giris("kilitli").oku();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().tur, DepoHatasi::Tur::Erisim);
    EXPECT_EQ(r.hata().metin, "Platform failure: the keyring is locked");
    auto yok = guvenli_depo::giris("hic-yazilmadi").oku();
    ASSERT_TRUE(yok) << yok.hata().metin;
    EXPECT_FALSE(yok->has_value());
}

TEST(GuvenliDepo, YazOkuUzerineYazSil) {
    const GuvenliDepo& depo = guvenli_depo::giris("hedef-1");  // through the interface, as a worker holds it
    ASSERT_TRUE(depo.yaz("ilk-anahtar"));
    ASSERT_TRUE(depo.yaz("ikinci · anahtar ğüş"));
    auto r = depo.oku();
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->has_value());
    EXPECT_EQ(**r, "ikinci · anahtar ğüş");
    // One item only: the second write replaced the first.
    auto say = kabuk("secret-tool search --all service com.dembrou.vavudevi entry hedef-1 2>&1 | grep -c '^label = '");
    EXPECT_EQ(say.cikti, "1\n");
    ASSERT_TRUE(depo.sil());
    auto bos = depo.oku();
    ASSERT_TRUE(bos);
    EXPECT_FALSE(bos->has_value());
}

// An entry another tool stored (without our schema's name) is replaced by our write, not left
// beside it: otherwise a lookup returns either item, and a renewed session could read back as the
// old one.
TEST(GuvenliDepo, BaskaAracinKaydiniYazimDegistirir) {
    auto s = kabuk("printf 'eski' | secret-tool store --label=yabanci service com.dembrou.vavudevi entry yabanci");
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const GuvenliDepo& depo = guvenli_depo::giris("yabanci");
    ASSERT_TRUE(depo.yaz("yeni"));
    auto say = kabuk("secret-tool search --all service com.dembrou.vavudevi entry yabanci 2>&1 | grep -c '^label = '");
    EXPECT_EQ(say.cikti, "1\n");
    EXPECT_EQ(kabuk("secret-tool lookup service com.dembrou.vavudevi entry yabanci").cikti, "yeni");
    auto r = depo.oku();
    ASSERT_TRUE(r && r->has_value());
    EXPECT_EQ(**r, "yeni");
    // Another entry's item stays, whoever stored it.
    ASSERT_EQ(kabuk("printf 'komsu' | secret-tool store --label=komsu service com.dembrou.vavudevi entry komsu").cikis_kodu, 0);
    ASSERT_TRUE(depo.yaz("yeniden"));
    EXPECT_EQ(kabuk("secret-tool lookup service com.dembrou.vavudevi entry komsu").cikti, "komsu");
    EXPECT_TRUE(depo.sil());
    EXPECT_TRUE(guvenli_depo::giris("komsu").sil());
}

TEST(GuvenliDepo, SecretToolYazdigimiziOkurEtiketiyleBulur) {
    ASSERT_TRUE(guvenli_depoya_yaz("X", "dışarıdan-okunan"));
    auto s = kabuk("secret-tool lookup service com.dembrou.vavudevi entry X");
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(s.cikti, "dışarıdan-okunan");
    auto ara = kabuk("secret-tool search --all service com.dembrou.vavudevi entry X 2>&1");
    EXPECT_NE(ara.cikti.find("label = X.com.dembrou.vavudevi"), std::string::npos) << ara.cikti;
    EXPECT_TRUE(guvenli_depodan_sil("X"));
}

TEST(GuvenliDepo, Utf8OlmayanKayitBozukKayittir) {
    auto s = kabuk("printf '\\377\\376x' | secret-tool store --label=bozuk service com.dembrou.vavudevi entry bozuk");
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    auto r = guvenli_depo::giris("bozuk").oku();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().tur, DepoHatasi::Tur::BozukKayit);
    auto a = guvenli_depodan_oku("bozuk");
    ASSERT_FALSE(a);
    EXPECT_EQ(a.hata(), "kayıtlı oturum okunamadı: kayıt UTF-8 değil");
    ceviri::DIL = 1;
    EXPECT_EQ(guvenli_depodan_oku("bozuk").hata(), "couldn't read the saved entry: the entry is not UTF-8");
    ceviri::DIL = 0;
    EXPECT_TRUE(guvenli_depodan_sil("bozuk"));
}

TEST(GuvenliDepo, UzunAdlarReddedilir) {
    auto r = guvenli_depoya_yaz(std::string(514, 'a'), "x");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata(), "güvenli depoya erişilemiyor: Value of 'user' is longer than the platform limit of 513 chars");
    EXPECT_TRUE(guvenli_depoya_yaz(std::string(513, 'a'), "x"));
    EXPECT_TRUE(guvenli_depodan_sil(std::string(513, 'a')));
}

TEST(GuvenliDepo, BaskaHizmetinGirisiKarismaz) {
    ASSERT_TRUE(guvenli_depoya_yaz("ortak-ad", "bizim"));
    auto s = kabuk("printf 'onlarin' | secret-tool store --label=baska service baska.hizmet entry ortak-ad");
    ASSERT_EQ(s.cikis_kodu, 0);
    EXPECT_EQ(**guvenli_depodan_oku("ortak-ad"), "bizim");
    EXPECT_TRUE(guvenli_depodan_sil("ortak-ad"));
    EXPECT_EQ(kabuk("secret-tool lookup service baska.hizmet entry ortak-ad").cikti, "onlarin");
}

}  // namespace
