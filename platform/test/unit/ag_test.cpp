#include "platform/ag.h"

#include <gtest/gtest.h>
#include <netdb.h>

#include <cerrno>

namespace {

TEST(AgHataTuru, SistemKodlariTurlereAyrilir) {
    struct Durum {
        int eai;
        int sistem;
        ag::IoTuru beklenen;
    } durumlar[] = {
        {EAI_NONAME, 0, ag::IoTuru::Bulunamadi},
        {EAI_NODATA, 0, ag::IoTuru::Bulunamadi},
        {EAI_ADDRFAMILY, 0, ag::IoTuru::Bulunamadi},
        {EAI_AGAIN, 0, ag::IoTuru::Bulunamadi},
        {EAI_FAIL, 0, ag::IoTuru::Diger},
        {EAI_MEMORY, 0, ag::IoTuru::Diger},
        {EAI_SYSTEM, ECONNREFUSED, ag::IoTuru::Reddedildi},
        {EAI_SYSTEM, ETIMEDOUT, ag::IoTuru::ZamanAsimi},
        {EAI_SYSTEM, EINTR, ag::IoTuru::Kesildi},
        {EAI_SYSTEM, EAGAIN, ag::IoTuru::Bekletir},
        {EAI_SYSTEM, EWOULDBLOCK, ag::IoTuru::Bekletir},
        {EAI_SYSTEM, EPIPE, ag::IoTuru::Diger},
        {EAI_SYSTEM, ECONNRESET, ag::IoTuru::Diger},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(ag::cozumleyici_turu(d.eai, d.sistem), d.beklenen) << d.eai << " " << d.sistem;
    EXPECT_EQ(ag::errno_turu(ECONNREFUSED), ag::IoTuru::Reddedildi);
    EXPECT_EQ(ag::errno_turu(EHOSTUNREACH), ag::IoTuru::Diger);
}

TEST(AgCozumleyici, SayisalAdreslerVeBilinmeyenAd) {
    auto v4 = ag::coz("127.0.0.1", 1935, ag::Tasima::Tcp);
    ASSERT_TRUE(v4.tamam());
    EXPECT_EQ(v4->front().metin(), "127.0.0.1:1935");
    auto v6 = ag::coz("::1", 9000, ag::Tasima::Udp);
    ASSERT_TRUE(v6.tamam());
    EXPECT_EQ(v6->front().metin(), "[::1]:9000");
    // The .invalid top-level domain never resolves (RFC 6761).
    auto yok = ag::coz("yok.invalid", 1935, ag::Tasima::Tcp);
    ASSERT_FALSE(yok.tamam());
    EXPECT_EQ(yok.hata(), ag::IoTuru::Bulunamadi);
}

TEST(AgCozumleyici, IpMetni) {
    EXPECT_TRUE(ag::ip_metni_mi("127.0.0.1"));
    EXPECT_TRUE(ag::ip_metni_mi("::1"));
    EXPECT_FALSE(ag::ip_metni_mi("localhost"));
    EXPECT_FALSE(ag::ip_metni_mi("1.2.3"));
}

}  // namespace
