// The graphics-card choice on a real data folder: what "ekran-karti.txt" holds afterwards, what the
// run keeps, the log line, and a folder that cannot be made.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "cikis/kodlayici_secimi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hat/kart_karari.h"
#include "uygulama/src/uygulayici/kart_secimi_adimi.h"

namespace {

using kart_karari::KartTercihi;
namespace kart = cikis::sistem::kart;

TEST(KartSecimi, DosyaYazilirSilinirGunlugeGecer) {
    struct Durum {
        const char* ad;
        std::optional<std::string> once;  // the file before; none: no file
        std::optional<KartTercihi> secim;  // none: automatic
        std::optional<std::string> sonra;  // the file after; none: no file
        std::string gunluk;
    };
    const Durum durumlar[] = {
        {"bosluklu ad", std::nullopt, KartTercihi{"  Radeon RX 6600 "}, "Radeon RX 6600\n",
         "ekran kartı seçimi:   Radeon RX 6600 "},
        {"eskisinin yerine", "Intel UHD\n", KartTercihi{"NVIDIA T400"}, "NVIDIA T400\n", "ekran kartı seçimi: NVIDIA T400"},
        {"aynı adlı ikinci kart", "Intel UHD\n", KartTercihi{"NVIDIA T400", 1}, "NVIDIA T400\n2\n",
         "ekran kartı seçimi: NVIDIA T400"},
        {"otomatik siler", "Intel UHD\n", std::nullopt, std::nullopt, "ekran kartı seçimi: otomatik"},
        {"dosyasiz otomatik", std::nullopt, std::nullopt, std::nullopt, "ekran kartı seçimi: otomatik"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        sinama::GeciciKlasor ev;
        sinama::OrtamDegistir o{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_STATE_HOME", (ev / "durum").string()}}};
        const auto dosya = ev / "veri/Vavudevi/ekran-karti.txt";
        if (c.once) {
            std::filesystem::create_directories(dosya.parent_path());
            std::ofstream(dosya) << *c.once;
        }
        UygulamaDurumu d;
        d.ekran_karti.kayitli_secim = KartTercihi{"Eski"};
        ArayuzIstekleri i;
        i.ekran_karti_secimi = c.secim;
        kart_secimini_uygula(d, i);

        EXPECT_EQ(std::filesystem::exists(dosya), c.sonra.has_value());
        if (c.sonra) {
            EXPECT_EQ(sinama::dosya_oku(dosya), *c.sonra);
        }
        // The run keeps the name as it was asked for; the file carries it trimmed.
        EXPECT_EQ(d.ekran_karti.kayitli_secim, c.secim);
        EXPECT_TRUE(d.ekran_karti.degisti);
        EXPECT_FALSE(d.hesap.mesaj);
        const std::string gunluk = sinama::dosya_oku(*gunluk::klasor() / "vavudevi.log");
        EXPECT_NE(gunluk.find("BİLGİ uygulama: " + c.gunluk + "\n"), std::string::npos) << gunluk;
    }
}

TEST(KartSecimi, YazilamayincaSecimDegismez) {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir o{{{"HOME", ev.yol().string()},
                             {"XDG_DATA_HOME", (ev / "veri").string()},
                             {"XDG_STATE_HOME", (ev / "durum").string()}}};
    // The product folder's name taken by a plain file: the choice has nowhere to go.
    std::filesystem::create_directories(ev / "veri");
    std::ofstream(ev / "veri/Vavudevi") << "dosya";
    UygulamaDurumu d;
    d.ekran_karti.kayitli_secim = KartTercihi{"Eski"};
    ArayuzIstekleri i;
    i.ekran_karti_secimi = std::optional(KartTercihi{"Yeni"});
    kart_secimini_uygula(d, i);
    ASSERT_TRUE(d.hesap.mesaj);
    EXPECT_TRUE(d.hesap.mesaj->starts_with("Ekran kartı seçimi kaydedilemedi: ")) << *d.hesap.mesaj;
    EXPECT_EQ(d.ekran_karti.kayitli_secim, KartTercihi{"Eski"});
    EXPECT_FALSE(d.ekran_karti.degisti);

    // No data folder at all.
    sinama::OrtamDegistir yok{{{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}}};
    kart_secimini_uygula(d, i);
    EXPECT_EQ(d.hesap.mesaj, "Ekran kartı seçimi kaydedilemedi: uygulama klasörü yok");
    EXPECT_EQ(d.ekran_karti.kayitli_secim, KartTercihi{"Eski"});
}

// The write itself refused (a folder where the choice's file goes): the notice carries the system's
// text alone, in either language.
TEST(KartSecimi, YazilamayanSecimSistemMetniyle) {
    sinama::DilKoru koru;
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir o{{{"HOME", ev.yol().string()},
                             {"XDG_DATA_HOME", (ev / "veri").string()},
                             {"XDG_STATE_HOME", (ev / "durum").string()}}};
    std::filesystem::create_directories(ev / "veri/Vavudevi/ekran-karti.txt/ic");
    const std::string sistem = std::strerror(EISDIR);
    for (const uint8_t dil : {0, 1}) {
        ceviri::DIL.store(dil);
        UygulamaDurumu d;
        ArayuzIstekleri i;
        i.ekran_karti_secimi = std::optional(KartTercihi{"Yeni"});
        kart_secimini_uygula(d, i);
        EXPECT_EQ(d.hesap.mesaj, dil == 0 ? "Ekran kartı seçimi kaydedilemedi: " + sistem
                                          : "The graphics card choice could not be saved: " + sistem);
        EXPECT_FALSE(d.ekran_karti.degisti);
    }
}

// Two cards of one name: the second chosen on the page is the card the next start takes, with
// that card's own encoder.
TEST(KartSecimi, AyniAdliIkinciKartSonrakiAcilistaSecilir) {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir o{{{"HOME", ev.yol().string()},
                             {"XDG_DATA_HOME", (ev / "veri").string()},
                             {"XDG_STATE_HOME", (ev / "durum").string()}}};
    UygulamaDurumu d;
    ArayuzIstekleri i;
    i.ekran_karti_secimi = std::optional(KartTercihi{"GeForce GTX 1080", 1});
    kart_secimini_uygula(d, i);
    ASSERT_FALSE(d.hesap.mesaj);

    const auto satir = [](uint64_t luid, std::string ad, uint64_t sira, bool ekran) {
        return kart::KartBilgisi{{std::move(ad), "4.6", luid, 0x10de, 0x1b80, ekran},
                                 kart::Calisiyor{"h264_nvenc", sira, false}, false};
    };
    kart_karari::KararOrtami ortam;
    ortam.dosyalar = kart_karari::kart_dosyalari();
    ortam.kartlari_sina = [&](const auto&, const auto&) {
        return std::vector{satir(11, "GeForce GTX 1080", 0, true), satir(22, "Intel UHD", 0, false),
                           satir(33, "GeForce GTX 1080", 1, false)};
    };
    const auto karar = kart_karari::kart_karari_ver(ortam);
    ASSERT_TRUE(karar.secim);
    EXPECT_EQ(karar.secim->kart_sirasi, 2u);
    EXPECT_TRUE(karar.secim->kullanici_secimi);
    const auto kodlayici = cikis::kodlayici_secimini_oku();
    ASSERT_TRUE(kodlayici);
    EXPECT_EQ(kodlayici->kart, 33u);
    EXPECT_EQ(kodlayici->kodlayici_sirasi, 1u);
}

}  // namespace
