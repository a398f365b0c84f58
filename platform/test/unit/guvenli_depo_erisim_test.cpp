#include "platform/guvenli_depo.h"

#include <gtest/gtest.h>

#include "sinama/sinama.h"

namespace {

TEST(GuvenliDepo, HataMetinleri) {
    EXPECT_EQ(guvenli_depo::hata_metni({DepoHatasi::Tur::BozukKayit, "kayıt UTF-8 değil"}),
              "kayıtlı oturum okunamadı: kayıt UTF-8 değil");
    EXPECT_EQ(guvenli_depo::hata_metni({DepoHatasi::Tur::Erisim, "Platform failure:  çok\tuzun org.freedesktop.Secret.Error.IsLocked"}),
              "güvenli depoya erişilemiyor: Platform failure: çok uzun …");
    EXPECT_EQ(guvenli_depo::etiket(guvenli_depo::giris("oturum")), "oturum.com.dembrou.vavudevi");
}

TEST(GuvenliDepo, OturumYoluYoksaErisilemez) {
    // The first store call of this process meets no session bus: nothing is written anywhere else.
    sinama::OrtamDegistir o{{{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vavudevi-yok"},
                             {"DISPLAY", std::nullopt}}};
    auto r = guvenli_depoya_yaz("srt-girisi-parola", "abcdefghjkmnpqrstuvw");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata().rfind("güvenli depoya erişilemiyor: Couldn't access platform storage:", 0), 0u) << r.hata();
    auto o2 = guvenli_depodan_oku("srt-girisi-parola");
    ASSERT_FALSE(o2);
}

}  // namespace
