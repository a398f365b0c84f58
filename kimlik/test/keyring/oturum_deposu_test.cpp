// The saved session in a real keyring (gnome-keyring in its own D-Bus session, scripts/ortam/keyring.sh),
// read back and planted with secret-tool.
#include <gtest/gtest.h>

#include "kimlik/isci/oturum.h"
#include "sinama/sinama.h"

namespace {

sinama::CocukSonucu kabuk(const std::string& komut) { return sinama::calistir({"/bin/sh", "-c", komut}, {}, 30); }

void dik(const std::string& metin) {
    auto s = sinama::calistir({"/bin/sh", "-c",
                               "printf '%s' \"$KAYIT\" | secret-tool store --label=oturum service com.dembrou.vavudevi "
                               "entry oturum"},
                              {{"KAYIT", metin}}, 30);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
}

TEST(OturumDeposu, YazilanKayitSecretToolIleOkunur) {
    const GuvenliDepoGirisi depo = guvenli_depo::giris("oturum");
    Oturum o;
    o.yenileme_belirteci = "r";
    o.kullanici_kimligi = "u";
    o.gorunen_ad = "Ad";
    o.hesap_sistemi = std::string(HESAP_SISTEMI);
    ASSERT_TRUE(isci::oturumu_yaz(depo, o));
    auto s = kabuk("secret-tool lookup service com.dembrou.vavudevi entry oturum");
    EXPECT_EQ(s.cikti,
              R"({"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"Ad","hesap_sistemi":"vavudevi","bildirilen_ad":null})");
    auto geri = isci::oturumu_oku(depo);
    ASSERT_TRUE(geri);
    ASSERT_TRUE(geri->has_value());
    EXPECT_EQ(**geri, o);
    ASSERT_TRUE(depo.sil());
    auto yok = isci::oturumu_oku(depo);
    ASSERT_TRUE(yok);
    EXPECT_FALSE(yok->has_value());
}

TEST(OturumDeposu, DikilenKayitlarinMetinleri) {
    const GuvenliDepoGirisi depo = guvenli_depo::giris("oturum");
    const std::pair<std::string, std::string> durumlar[] = {
        {R"({"surum":2,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})",
         "kayıtlı oturum okunamadı: kayıt sürümü 2 (beklenen 1)"},
        {"{\"surum\":1,\n\"yenileme_belirteci\":\"r\",\"kullanici_kimligi\":\"u\"}",
         "kayıtlı oturum okunamadı: missing field `gorunen_ad` at line 2 column 49"},
        {R"({"surum":"1","yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A"})",
         "kayıtlı oturum okunamadı: invalid type: string \"1\", expected u32 at line 1 column 12"},
        {R"({"surum":1,"yenileme_belirteci":"r","yenileme_belirteci":"s","kullanici_kimligi":"u","gorunen_ad":"A"})",
         "kayıtlı oturum okunamadı: duplicate field `yenileme_belirteci` at line 1 column 56"},
        {"oturum", "kayıtlı oturum okunamadı: syntax error while parsing value - invalid literal at line 1 column 1"},
    };
    for (const auto& [kayit, metin] : durumlar) {
        dik(kayit);
        auto r = isci::oturumu_oku(depo);
        ASSERT_FALSE(r) << kayit;
        EXPECT_EQ(r.hata().tur, DepoHatasi::Tur::BozukKayit);
        EXPECT_EQ(guvenli_depo::hata_metni(r.hata()), metin);
        // The reader leaves an unusable record where it is.
        EXPECT_EQ(kabuk("secret-tool lookup service com.dembrou.vavudevi entry oturum").cikti, kayit);
    }
    // A record without the account system, or with null, still reads; the worker decides on it.
    dik(R"({"surum":1,"yenileme_belirteci":"r","kullanici_kimligi":"u","gorunen_ad":"A","x":[1]})");
    auto r = isci::oturumu_oku(depo);
    ASSERT_TRUE(r) << r.hata().metin;
    ASSERT_TRUE(r->has_value());
    EXPECT_FALSE((*r)->hesap_sistemi);
    ASSERT_TRUE(depo.sil());
}

}  // namespace
