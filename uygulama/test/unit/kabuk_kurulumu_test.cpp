// The start and the end of the interactive application's state, without a window: a second resume
// changes nothing, the exit sequence runs even when nothing was built, and the window system's
// quit ends the loop as a signal does, without the close-twice rule.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cikis/kaydedici_sinamasi.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/dongu.h"
#include "uygulama/src/kabuk/uygulama_kurulumu.h"

namespace {

using namespace std::chrono_literals;

std::string gunluk_metni() {
    const auto k = gunluk::klasor();
    if (!k) return {};
    std::ifstream f(*k / "vavudevi.log");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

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
    const std::string g = gunluk_metni();
    EXPECT_NE(g.find("BİLGİ uygulama: düzgün kapandı"), std::string::npos) << g;
}

// The recording's writer fails once the line has begun finishing the recording (the line's hook
// before a recorder's finish arms it), as a disk that fills at the last moment would.
std::atomic<bool> g_kapaniyor{false}, g_bitiste{false};
void bitiste_coken_yazici(uint64_t) {
    if (g_bitiste.load()) throw std::runtime_error("sınama: disk doldu");
}
void sessiz_kanca(std::string_view, std::exception_ptr) {}

// A grey programme, drawn without a graphics card.
class GriCizici : public hat::ProgramCizici {
public:
    Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const hat::HatAyarlari&, uint32_t w,
                                                                 uint32_t h) override {
        auto k = kare::yeni_kodlayici_karesi(w, h);
        k->pikselleri_koy(std::vector<uint8_t>(size_t(w) * h * 4, 128));
        return k;
    }
};

// A recording whose finish fails as the program closes: nothing draws a frame any more to show
// the failure, and the log has it with its text before "düzgün kapandı".
TEST(KabukKurulumu, KapanirkenBitirilemeyenKayitGunluktedir) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir o({{"XDG_DATA_HOME", (k / "veri").string()}, {"XDG_STATE_HOME", k.yol().string()}});
    struct Kancalar {
        is_parcacigi::HataKancasi onceki = is_parcacigi::hata_kancasi_koy(&sessiz_kanca);
        Kancalar() { cikis::sinamada_kare_oncesi(&bitiste_coken_yazici); }
        ~Kancalar() {
            cikis::sinamada_kare_oncesi(nullptr);
            is_parcacigi::hata_kancasi_koy(onceki);
            g_kapaniyor = g_bitiste = false;
        }
    } kancalar;
    {
        UygulamaDurumu d;
        d.kurulu = true;
        d.hat = hat::medya_hattini_baslat({.cizici = std::make_unique<GriCizici>(), .kodlayici_oncesi = [] {
                                               if (g_kapaniyor.load()) g_bitiste = true;
                                           }});
        ASSERT_TRUE(d.hat->kaydi_baslat(k / "kayit.mp4", false, {320, 180, 10, 600'000}, {}, hat::HatSesSecimi::Yok));
        bool yaziyor = false;
        for (int i = 0; i < 100 && !yaziyor; ++i)
            if (auto e = d.hat->kayit_olayini_bekle(100ms)) {
                ASSERT_NE(e->tur, hat::KayitOlayi::Basarisiz) << e->mesaj;
                yaziyor = e->tur == hat::KayitOlayi::Ilerleme && e->yazilan >= 2;
            }
        ASSERT_TRUE(yaziyor);
        g_kapaniyor = true;
        pencere::cikis_sirasi(d);
    }
    const std::string g = gunluk_metni();
    const auto hata = g.find("HATA  kayıt: kayıt hatası: kayıt kapatılamadı (sınama: disk doldu)");
    EXPECT_NE(hata, std::string::npos) << g;
    EXPECT_LT(hata, g.find("düzgün kapandı")) << g;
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
