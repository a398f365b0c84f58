// The start and the end of the interactive application's state, without a window: a second resume
// changes nothing, the exit sequence runs even when nothing was built, and the window system's
// quit ends the loop as a signal does, without the close-twice rule.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <sstream>

#include "ortak/gunluk.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/uygulama_kurulumu.h"

namespace {

TEST(KabukKurulumu, IkinciDevamHicbirSeyDegistirmez) {
    UygulamaDurumu d;
    d.kurulu = true;
    uygulamayi_kur(d);
    EXPECT_EQ(d.ana_pencere, nullptr);
    EXPECT_FALSE(d.hat);
    EXPECT_FALSE(d.acilis_kapat->load());
}

TEST(KabukKurulumu, DurumBirakilincaAcilisKapanir) {
    std::shared_ptr<std::atomic<bool>> kapat;
    {
        UygulamaDurumu d;
        kapat = d.acilis_kapat;
    }
    EXPECT_TRUE(kapat->load());
}

TEST(KabukKurulumu, KurulmadanCikisOturumDosyasiniSilerVeDuzgunKapandiYazar) {
    sinama::GeciciKlasor k;
    std::filesystem::create_directories(k / "veri/Vavudevi");
    std::ofstream(k / "veri/Vavudevi/oturum.tsv") << "iz\t1\nyayin\t1\n";
    sinama::OrtamDegistir o({{"XDG_DATA_HOME", (k / "veri").string()}, {"XDG_STATE_HOME", k.yol().string()}});
    UygulamaDurumu d;
    pencere::cikis_sirasi(d);
    EXPECT_FALSE(std::filesystem::exists(k / "veri/Vavudevi/oturum.tsv"));
    const auto gunluk_dosyasi = gunluk::klasor();
    ASSERT_TRUE(gunluk_dosyasi);
    std::ifstream f(*gunluk_dosyasi / "vavudevi.log");
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_NE(ss.str().find("BİLGİ uygulama: düzgün kapandı"), std::string::npos) << ss.str();
}

TEST(KabukKurulumu, PencereSistemininCikisiDonguyuBitirir) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir o({{"XDG_STATE_HOME", k.yol().string()}});
    UygulamaDurumu d;
    d.kurulu = true;
    // A recording runs: an operator's first close would only warn.
    d.kayit.asama = kayit::Kayitta{};
    const pencere::OlayDongusu dongu{};
    for (const uint32_t tur : {uint32_t(SDL_QUIT), uint32_t(SDL_APP_TERMINATING)}) {
        SDL_Event e{};
        e.type = tur;
        EXPECT_TRUE(pencere::uygulama_olayi_isle(dongu, d, e)) << tur;
    }
    EXPECT_FALSE(d.kapatma_basisi);
}

}  // namespace
