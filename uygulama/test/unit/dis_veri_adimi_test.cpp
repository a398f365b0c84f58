// The external feed's requests through the applier: starting, replacing, refusing and stopping
// readers, the on/off choice, and the guard that stops a reader once the show takes its match data
// from elsewhere. The readers really start (on a local port nobody answers) and are joined at the end.
#include <gtest/gtest.h>

#include "ortak/is_parcacigi.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

void istek(UygulamaDurumu& d, std::optional<std::string> adres, bool durdur = false, uint8_t acik = 2) {
    ArayuzIstekleri i;
    i.dis_veri_istegi = DisVeriIstegi{std::move(adres), durdur, acik};
    arayuz_isteklerini_uygula(d, std::move(i));
}

TEST(DisVeriAdimi, BaslatDegistirReddetDurdur) {
    const std::string a = "http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/skor";
    const std::string b = " http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/baska ";
    {
        UygulamaDurumu d;
        d.veri_kaynagi = VeriKaynagi::Genel;
        istek(d, a);
        ASSERT_TRUE(d.dis_veri_okuyucu);
        EXPECT_EQ(d.disveri_adresi, a);
        const auto ilk_dur = d.dis_veri_okuyucu->dur;

        // A blank inside: the running reader and the show's address stay, the screen gets the reason.
        istek(d, "http://skor .example/");
        EXPECT_EQ(d.dis_sistem_sayfasi.hata, std::string("adreste boşluk var"));
        ASSERT_TRUE(d.dis_veri_okuyucu);
        EXPECT_EQ(d.dis_veri_okuyucu->dur, ilk_dur);
        EXPECT_EQ(d.disveri_adresi, a);

        // A good one replaces it: the old reader is told to stop, the reason goes.
        istek(d, b);
        EXPECT_TRUE(ilk_dur->load());
        ASSERT_TRUE(d.dis_veri_okuyucu);
        EXPECT_EQ(d.disveri_adresi, b) << "stored as it came";
        EXPECT_EQ(d.dis_veri_okuyucu->adres, b.substr(1, b.size() - 2));
        EXPECT_FALSE(d.dis_sistem_sayfasi.hata);

        // Stop with "on" in the same request: no reader, but switched on.
        d.disveri_acik = false;
        istek(d, std::nullopt, true, 1);
        EXPECT_FALSE(d.dis_veri_okuyucu);
        EXPECT_TRUE(d.disveri_acik);

        // A new address and stop together: started and stopped in the frame, the address kept.
        istek(d, a, true);
        EXPECT_FALSE(d.dis_veri_okuyucu);
        EXPECT_FALSE(d.disveri_acik);
        EXPECT_EQ(d.disveri_adresi, a);

        // Manual match data: the next frame stops the reader without any feed request.
        istek(d, b, false, 1);
        ASSERT_TRUE(d.dis_veri_okuyucu);
        d.veri_kaynagi = VeriKaynagi::Elle;
        arayuz_isteklerini_uygula(d, ArayuzIstekleri{});
        EXPECT_FALSE(d.dis_veri_okuyucu);
        EXPECT_FALSE(d.disveri_acik);
        EXPECT_EQ(d.disveri_adresi, b);
    }
    is_parcacigi::bekleyenlere_katil();
}

}  // namespace
