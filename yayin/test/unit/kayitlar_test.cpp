#include "yayin/kayitlar.h"

#include <gtest/gtest.h>

namespace {

TEST(SunucuAdresiniCozumle, IlkAdresVeBulunamayanAd) {
    auto r = sunucu_adresini_cozumle("127.0.0.1", 9000);
    ASSERT_TRUE(r.tamam());
    EXPECT_EQ(r->metin(), "127.0.0.1:9000");

    // "localhost" may give both families; the answer is exactly the resolver's first.
    auto hepsi = ag::coz("localhost", 9000, ag::Tasima::Udp);
    auto ilk = sunucu_adresini_cozumle("localhost", 9000);
    ASSERT_TRUE(hepsi.tamam());
    ASSERT_TRUE(ilk.tamam());
    EXPECT_EQ(ilk->metin(), hepsi->front().metin());

    auto yok = sunucu_adresini_cozumle("yok.invalid", 9000);
    ASSERT_FALSE(yok.tamam());
    EXPECT_EQ(yok.hata(), YayinHatasi::io(ag::IoTuru::Bulunamadi));
}

TEST(YayinHatasi, EsitlikVeOzet) {
    EXPECT_EQ(YayinHatasi::zaman_asimi(3), YayinHatasi::zaman_asimi(3));
    EXPECT_FALSE(YayinHatasi::zaman_asimi(3) == YayinHatasi::zaman_asimi(1));
    EXPECT_FALSE(YayinHatasi::kapandi() == YayinHatasi::io(ag::IoTuru::Diger));
    EXPECT_EQ(yayin_hatasi_ozeti(YayinHatasi::reddedildi("NetStream.Publish.BadName")),
              "Reddedildi(NetStream.Publish.BadName)");
    EXPECT_EQ(yayin_hatasi_ozeti(YayinHatasi::tls(YayinHatasi::TlsTuru::Sertifika)), "Tls(Sertifika)");
}

}  // namespace
