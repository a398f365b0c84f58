// The graphics-card choice on a real data folder: what "ekran-karti.txt" holds afterwards, what the
// run keeps, the log line, and a folder that cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ortak/gunluk.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kart_secimi_adimi.h"

namespace {

TEST(KartSecimi, DosyaYazilirSilinirGunlugeGecer) {
    struct Durum {
        const char* ad;
        std::optional<std::string> once;  // the file before; none: no file
        std::optional<std::string> secim;  // none: automatic
        std::optional<std::string> sonra;  // the file after; none: no file
        std::string gunluk;
    };
    const Durum durumlar[] = {
        {"bosluklu ad", std::nullopt, "  Radeon RX 6600 ", "Radeon RX 6600\n",
         "ekran kartı seçimi:   Radeon RX 6600 "},
        {"eskisinin yerine", "Intel UHD\n", "NVIDIA T400", "NVIDIA T400\n", "ekran kartı seçimi: NVIDIA T400"},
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
        d.ekran_karti.kayitli_secim = "Eski";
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
    d.ekran_karti.kayitli_secim = "Eski";
    ArayuzIstekleri i;
    i.ekran_karti_secimi = std::optional<std::string>{"Yeni"};
    kart_secimini_uygula(d, i);
    ASSERT_TRUE(d.hesap.mesaj);
    EXPECT_TRUE(d.hesap.mesaj->starts_with("Ekran kartı seçimi kaydedilemedi: ")) << *d.hesap.mesaj;
    EXPECT_EQ(d.ekran_karti.kayitli_secim, "Eski");
    EXPECT_FALSE(d.ekran_karti.degisti);

    // No data folder at all.
    sinama::OrtamDegistir yok{{{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}}};
    kart_secimini_uygula(d, i);
    EXPECT_EQ(d.hesap.mesaj, "Ekran kartı seçimi kaydedilemedi: uygulama klasörü yok");
    EXPECT_EQ(d.ekran_karti.kayitli_secim, "Eski");
}

}  // namespace
