// The start-up card decision: the saved choice file, the encoder choice it publishes, the safe
// mode and several-cards flags, and the adapter selector.
#include "uygulama/src/hat/kart_karari.h"

#include <gtest/gtest.h>
#include <sys/sysmacros.h>

#include "cikis/kodlayici_secimi.h"
#include "cikis/sistem/kart_onbellegi.h"
#include "cikis/sistem/kart_sinamasi.h"
#include "ortak/dosya.h"
#include "sinama/sinama.h"

using namespace kart_karari;
namespace kart = cikis::sistem::kart;
namespace fs = std::filesystem;

TEST(KayitliSecim, DosyaMetniKurallari) {
    struct Durum {
        std::string metin;
        std::optional<KartTercihi> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"\xEF\xBB\xBFRadeon RX\r\nikinci satır\n", KartTercihi{"Radeon RX"}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF  Radeon RX  \n", KartTercihi{"Radeon RX"}},
        {"Radeon RX", KartTercihi{"Radeon RX"}},
        {"otomatik\n", KartTercihi{"otomatik"}},
        {"", std::nullopt},
        {"   \t\r\n", std::nullopt},
        {"\nRadeon", std::nullopt},
        {"\nRadeon\n2\n", std::nullopt},
        {"\xC2\xA0Radeon\xE3\x80\x80\n", KartTercihi{"Radeon"}},
        {"Rade\xFFon\n", std::nullopt},
        // Several cards of one name: the second line numbers the chosen one among them.
        {"GTX 1080\n2\n", KartTercihi{"GTX 1080", 1}},
        {"\xEF\xBB\xBFGTX 1080\r\n 3 \r\nçöp\n", KartTercihi{"GTX 1080", 2}},
        {"GTX 1080\n1", KartTercihi{"GTX 1080", 0}},
        {"GTX 1080\n0\n", KartTercihi{"GTX 1080", 0}},
        {"GTX 1080\n-2\n", KartTercihi{"GTX 1080", 0}},
        {"GTX 1080\n2. kart\n", KartTercihi{"GTX 1080", 0}},
        {"GTX 1080\n\n2\n", KartTercihi{"GTX 1080", 0}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(kayitli_secimi_coz(d.metin), d.beklenen) << d.metin;

    // What the choice writes reads back as the same choice; the first of a name keeps one line.
    for (const KartTercihi& t : {KartTercihi{"Radeon RX"}, KartTercihi{"GTX 1080", 1}, KartTercihi{"GTX 1080", 11}})
        EXPECT_EQ(kayitli_secimi_coz(secim_dosyasi_metni(t)), t) << t.ad << " " << t.ayni_ad_sirasi;
    EXPECT_EQ(secim_dosyasi_metni({" Radeon RX ", 0}), "Radeon RX\n");
    EXPECT_EQ(secim_dosyasi_metni({"GTX 1080", 1}), "GTX 1080\n2\n");
}

namespace {

kart::KartKimligi kimlik(std::string ad, uint64_t luid) { return {std::move(ad), "4.6", luid, 4098, 29631, false}; }

struct Karar {
    sinama::GeciciKlasor klasor;
    std::vector<kart::KartBilgisi> satirlar;
    KartKarari ver(std::optional<std::string> secim_dosyasi = std::nullopt) {
        KararOrtami o;
        o.dosyalar = KartDosyalari{klasor / "kart.tsv", klasor / "ekran-karti.txt"};
        if (secim_dosyasi) {
            EXPECT_TRUE(dosya::atomik_yaz(o.dosyalar->secim, *secim_dosyasi));
        }
        o.kartlari_sina = [this](const auto&, const auto&) { return satirlar; };
        return kart_karari_ver(o);
    }
};

}  // namespace

TEST(KartKarari, KodlayiciSecimiVeBayraklar) {
    Karar k;
    k.satirlar = {{kimlik("A", 11), kart::Calisiyor{"h264_vaapi", 1, true}, true}, {kimlik("B", 22), kart::Calismiyor{"x"}, false}};

    // Automatic choice lands on A (the only working card) though it is marked: processor, safe mode.
    auto karar = k.ver();
    ASSERT_TRUE(karar.secim);
    EXPECT_EQ(karar.secim->kart_sirasi, 0u);
    auto s = cikis::kodlayici_secimini_oku();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->tur, cikis::KodlayiciSecimi::Tur::DonanimYok);
    EXPECT_EQ(s->kart, 11u);
    EXPECT_TRUE(s->islemciyle);
    EXPECT_TRUE(guvenli_kip());
    EXPECT_TRUE(birden_cok_kart());

    // The operator names A: its hardware encoder, by processor as its trial crashed once; no safe mode.
    karar = k.ver("\xEF\xBB\xBF" "A\r\nB\n");
    EXPECT_EQ(karar.kayitli_secim, KartTercihi{"A"});
    EXPECT_TRUE(karar.secim->kullanici_secimi);
    s = cikis::kodlayici_secimini_oku();
    EXPECT_EQ(s->tur, cikis::KodlayiciSecimi::Tur::DonanimBilinen);
    EXPECT_EQ(s->kodlayici_sirasi, 1u);
    EXPECT_TRUE(s->islemciyle);
    EXPECT_FALSE(guvenli_kip());

    // "otomatik" names no card: the automatic decision, with the saved choice kept.
    karar = k.ver("otomatik\n");
    EXPECT_EQ(karar.kayitli_secim, KartTercihi{"otomatik"});
    EXPECT_FALSE(karar.secim->kullanici_secimi);
    EXPECT_TRUE(guvenli_kip());

    // A single working, unmarked card without a crash: its hardware encoder.
    Karar tek;
    tek.satirlar = {{kimlik("C", 33), kart::Calisiyor{"h264_vaapi", 0, false}, false}};
    tek.ver();
    s = cikis::kodlayici_secimini_oku();
    EXPECT_EQ(s->tur, cikis::KodlayiciSecimi::Tur::DonanimBilinen);
    EXPECT_FALSE(s->islemciyle);
    EXPECT_EQ(s->kart, 33u);
    EXPECT_FALSE(birden_cok_kart());
    EXPECT_FALSE(guvenli_kip());
}

TEST(KartKarari, KartYokkenSecimYok) {
    Karar k;
    auto karar = k.ver();
    EXPECT_FALSE(karar.secim);
    EXPECT_FALSE(guvenli_kip());
    EXPECT_FALSE(birden_cok_kart());
    EXPECT_EQ(kart::secim_ozeti(karar.kartlar, karar.kayitli_secim, karar.secim, "llvmpipe"),
              std::vector<std::string>{"kart seçimi: donanım kartı yok, varsayılan kullanılıyor"});
}

TEST(KartKarari, GercekDenemeBuMakinedeBosListeVeIlkSatirliDosya) {
    sinama::GeciciKlasor k;
    ASSERT_TRUE(dosya::atomik_yaz(k / "kart.tsv", "vavudevi-kart\t3\n4098\t29631\t4.6\tEski\t-\t0\n"));
    ASSERT_TRUE(dosya::atomik_yaz(k / "ekran-karti.txt", "Eski\n"));
    KararOrtami o;
    o.dosyalar = KartDosyalari{k / "kart.tsv", k / "ekran-karti.txt"};
    o.program_yolu = "/yok/vavudevi";
    o.kartlari_sina = [](const auto& onbellek, const auto& program) { return kart::kartlari_sina({}, onbellek, program); };
    auto karar = kart_karari_ver(o);
    EXPECT_TRUE(karar.kartlar.empty());
    EXPECT_EQ(*dosya::oku(k / "kart.tsv"), "vavudevi-kart\t3\n") << "eskimiş önbellek yalnız ilk satır olur";
    EXPECT_EQ(*dosya::oku(k / "ekran-karti.txt"), "Eski\n") << "seçim dosyasına dokunulmaz";
}

TEST(AdaptorSecici, TercihSirasi) {
    const SecilenKartKimligi kart{"Radeon B", "4.6", 1, 0x1002, 0x73bf, 0};
    const std::vector<Adaptor> ikiz = {{"Radeon A", 0x1002, 0x73bf, true, "/dev/dri/renderD128"},
                                       {"Radeon B", 0x1002, 0x73bf, true, "/dev/dri/renderD129"}};
    EXPECT_EQ(*adaptor_secici(ikiz, kart), 1u) << "aynı kimlikli iki karttan adı tutan";
    EXPECT_EQ(*adaptor_secici({ikiz[0]}, kart), 0u);
    const std::vector<Adaptor> baska = {{"llvmpipe", 0, 0, false, ""}, {"Intel", 0x8086, 0x9a49, true, "/dev/dri/renderD128"}};
    EXPECT_EQ(*adaptor_secici(baska, kart), 1u) << "ilk gerçek kart";
    EXPECT_EQ(*adaptor_secici({baska[0]}, kart), 0u);
    auto yok = adaptor_secici({}, kart);
    ASSERT_FALSE(yok);
    EXPECT_EQ(yok.hata(), "uygun ekran kartı yok");
}

// Two cards of one make and name, each chosen in turn: the windows and the media line open that
// card's own adapter, the card in use is that row, and the memory watchdog marks that row of the
// card cache, not the first of the name.
TEST(KartKarari, AyniAdliIkiKartHerYerdeSecilen) {
    const uint64_t ilk = makedev(226, 128), ikinci = makedev(226, 129);
    const std::string ad = "GeForce GTX 1080";
    const std::vector<Adaptor> adaptorler = {{ad, 4098, 29631, true, "/dev/dri/renderD128", ilk},
                                             {ad, 4098, 29631, true, "/dev/dri/renderD129", ikinci}};
    for (const size_t secilen : {size_t{0}, size_t{1}}) {
        Karar k;
        k.satirlar = {{kimlik(ad, ilk), kart::Calisiyor{"h264_nvenc", 0, false}, false},
                      {kimlik(ad, ikinci), kart::Calisiyor{"h264_nvenc", 0, false}, false}};
        const auto karar = k.ver(secim_dosyasi_metni({ad, secilen}));
        ASSERT_TRUE(karar.secim);
        EXPECT_EQ(karar.secim->kart_sirasi, secilen);

        const auto sira = adaptor_secici(adaptorler, *secilen_kart(karar));
        ASSERT_TRUE(sira);
        EXPECT_EQ(*sira, secilen) << "pencereler ve medya hattı";
        const auto cizen = cizen_kart(karar.kartlar, &adaptorler[*sira], ad);
        EXPECT_EQ(cizen, secilen) << "ayarlar sayfasındaki kullanılan kart";
        ASSERT_TRUE(cizen);

        std::vector<kart::KartKimligi> kimlikler;
        for (const auto& s : karar.kartlar) kimlikler.push_back(s.kimlik);
        const fs::path onbellek = k.klasor / "kart.tsv";
        ASSERT_TRUE(dosya::atomik_yaz(onbellek, kart::kart_onbellegi_metni(karar.kartlar)));
        const auto baska = kart::kartlarda_bellek_buyumesi_isaretle(onbellek, kart_tercihi(karar.kartlar, *cizen),
                                                                    kimlikler);
        ASSERT_TRUE(baska) << baska.hata();
        EXPECT_TRUE(*baska) << "öteki aynı adlı kart seçilecek";
        const auto okunan = kart::onbellegi_oku(*dosya::oku(onbellek), kimlikler);
        ASSERT_TRUE(okunan);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ((*okunan)[i].bellek_buyumesi, i == secilen) << "bellek bekçisinin işareti, satır " << i;
    }
}

// The card in use follows the renderer the windows got: the adapter's card when it is that card's,
// else the first card of the renderer's name; a software renderer is no card.
TEST(KartKarari, CizenKart) {
    const uint64_t ilk = makedev(226, 128), ikinci = makedev(226, 129);
    const std::vector<kart::KartBilgisi> kartlar = {{kimlik("A", ilk), kart::Calismiyor{"x"}, false},
                                                    {kimlik("A", ikinci), kart::Calismiyor{"x"}, false}};
    const Adaptor ikinci_adaptor{"A", 4098, 29631, true, "/dev/dri/renderD129", ikinci};
    EXPECT_EQ(cizen_kart(kartlar, &ikinci_adaptor, "A"), 1u);
    EXPECT_EQ(cizen_kart(kartlar, nullptr, "A"), 0u);
    EXPECT_EQ(cizen_kart(kartlar, &ikinci_adaptor, "llvmpipe (LLVM 15.0.6, 256 bits)"), std::nullopt);
    const Adaptor yazilim{};
    EXPECT_EQ(cizen_kart(kartlar, &yazilim, "A"), 0u);
}
