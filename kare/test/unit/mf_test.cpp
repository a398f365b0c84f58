#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

#include "kare/mf.h"

namespace {

TEST(HataMetni, KodVeIleti) {
    struct Durum {
        int kod;
        const char* beklenen;
    } durumlar[] = {
        {AVERROR(ENOMEM), "çıktı tamponu (0xFFFFFFF4: Cannot allocate memory)"},
        {AVERROR_EOF, "çıktı tamponu (0xDFB9B0BB: End of file)"},
        {AVERROR(EAGAIN), "çıktı tamponu (0xFFFFFFF5: Resource temporarily unavailable)"},
        {0, "çıktı tamponu (0x00000000)"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(kare::mf::hata_metni("çıktı tamponu", d.kod), d.beklenen);
}

TEST(HataMetni, BosIletiKisaBicim) {
    EXPECT_EQ(kare::mf::hata_metni("tür", 1u, " \r\n\t "), "tür (0x00000001)");
    EXPECT_EQ(kare::mf::hata_metni("tür", 0x80070005u, "  erişim yok \n"), "tür (0x80070005: erişim yok)");
}

TEST(Baslat, KodeklerVarVeSonucSabit) {
    auto a = kare::mf::baslat();
    ASSERT_TRUE(a.tamam()) << a.hata();
    EXPECT_TRUE(kare::mf::baslat().tamam());
}

TEST(DonusturucuBul, VarOlanVeOlmayan) {
    EXPECT_TRUE(kare::mf::donusturucu_bul(kare::mf::Yon::Kodlayici, "libx264").tamam());
    EXPECT_TRUE(kare::mf::donusturucu_bul(kare::mf::Yon::Cozucu, "h264").tamam());
    auto yok = kare::mf::donusturucu_bul(kare::mf::Yon::Kodlayici, "boyle-bir-kodek-yok");
    ASSERT_FALSE(yok.tamam());
    EXPECT_EQ(yok.hata(), "bu sistemde uygun dönüştürücü yok");
}

TEST(KodlamaAygiti, BilinmeyenKartBulunamaz) {
    auto a = kare::mf::kodlama_aygiti_kur(0xFFFFFFFFFFFFull);
    ASSERT_FALSE(a.tamam());
    EXPECT_EQ(a.hata(), "ekran kartı bulunamadı");
    EXPECT_TRUE(kare::mf::donanim_donusturuculeri(0xFFFFFFFFFFFFull).empty());
}

TEST(PaketOlustur, BosVeSureliPaket) {
    auto bos = kare::mf::paket_olustur(nullptr, 0, 5, 0);
    ASSERT_TRUE(bos.tamam());
    EXPECT_EQ((*bos)->size, 0);
    EXPECT_EQ((*bos)->duration, 0);
    const uint8_t veri[] = {1, 2, 3};
    auto p = kare::mf::paket_olustur(veri, 3, 1000, 33333);
    ASSERT_TRUE(p.tamam());
    EXPECT_EQ((*p)->size, 3);
    EXPECT_EQ((*p)->pts, 1000);
    EXPECT_EQ((*p)->duration, 33333);
    EXPECT_EQ((*p)->data[2], 3);
}

TEST(IslemciSayisi, EnAzBir) { EXPECT_GE(kare::mf::islemci_sayisi(), 1u); }

}  // namespace
