#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "ortak/ceviri.h"
#include "sinama/sinama.h"
#include "yakalama/sistem/kamera_aygit.h"
#include "yakalama/sistem/kamera.h"
#include "sinama/nv12_rengi.h"
#include "yakalama/sistem/kamera_cevirici.h"
#include "yakalama/sistem/kamera_sinamasi.h"
#include "yakalama/test/sahte_kamera.h"

using kamera::dortlu;
using sinama::tur;

namespace {

const uint32_t NV12 = dortlu('N', 'V', '1', '2'), YUY2 = dortlu('Y', 'U', 'Y', '2'), MJPG = dortlu('M', 'J', 'P', 'G'),
               I420 = dortlu('I', '4', '2', '0'), v420 = dortlu('4', '2', '0', 'v'), RGB3 = dortlu('R', 'G', 'B', '3');

class Kamera : public ::testing::Test {
protected:
    sinama::SahteArkaUc u;
    void SetUp() override { aygit::bicim_onbellegini_bosalt(); }
};

TEST_F(Kamera, ListeMetaDugumunuAtlarAdAnahtarVeBicimler) {
    u.dugum_tablosu["/dev/video0"] = {"Integrated Camera: Integrated C", kamera::YETENEK_GORUNTU_YAKALAMA,
                                      "/dev/v4l/by-id/usb-Dahili-video-index0",
                                      {tur(YUY2, 1280, 720, 30), tur(MJPG, 1280, 720, 30), tur(NV12, 1280, 720, 29.997),
                                       tur(YUY2, 1280, 720, 29.97), tur(dortlu('Y', 'V', 'U', '9'), 320, 240, 30)}};
    u.dugum_tablosu["/dev/video1"] = {"Integrated Camera: Integrated C", 0x00800000 /* metadata */, "", {}};
    u.dugum_tablosu["/dev/video2"] = {"", kamera::YETENEK_GORUNTU_YAKALAMA, "", {tur(YUY2, 640, 480, 30)}};
    auto liste = aygit::kameralari_listele();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].ad, "Integrated Camera: Integrated C");
    EXPECT_EQ(liste[0].anahtar, "/dev/v4l/by-id/usb-Dahili-video-index0");
    EXPECT_EQ(liste[0].tur, yakalama::KAYNAK_DAHILI);
    ASSERT_EQ(liste[0].bicimler.size(), 2u);  // 30, 30 and 29.997 are one; 29.97 is another
    EXPECT_DOUBLE_EQ(liste[0].bicimler[0].en_yuksek_hiz, 30);
    EXPECT_EQ(liste[0].bicimler[0].fourcc, v420);
    EXPECT_NEAR(liste[0].bicimler[1].en_yuksek_hiz, 29.97, 1e-9);
    EXPECT_EQ(liste[1].ad, "Kamera");
    EXPECT_EQ(liste[1].anahtar, "/dev/video2");
    EXPECT_EQ(liste[1].tur, yakalama::KAYNAK_HARICI);
    EXPECT_EQ(u.acilan_yollar, (std::vector<std::string>{"/dev/video0", "/dev/video2"}));
    // Remembered: the second enumeration opens nothing.
    u.acilan_yollar.clear();
    EXPECT_EQ(aygit::kameralari_listele().size(), 2u);
    EXPECT_TRUE(u.acilan_yollar.empty());
}

TEST_F(Kamera, CevrilemeyenKameraHerSeferindeYoklanir) {
    u.dugum_tablosu["/dev/video0"] = {"X", kamera::YETENEK_GORUNTU_YAKALAMA, "", {tur(dortlu('Y', 'V', 'U', '9'), 320, 240, 30)}};
    EXPECT_TRUE(aygit::kameralari_listele()[0].bicimler.empty());
    EXPECT_TRUE(aygit::kameralari_listele()[0].bicimler.empty());
    EXPECT_EQ(u.acilan_yollar.size(), 2u);
}

TEST_F(Kamera, KirikOnbellekAtlanirHerKameraYoklanir) {
    // Last in this process's use of the memory: a broken lock stays broken.
    u.dugum_tablosu["/dev/video0"] = {"X", kamera::YETENEK_GORUNTU_YAKALAMA, "", {tur(NV12, 64, 48, 30)}};
    aygit::bicim_onbellegi_kilidini_kir();
    EXPECT_EQ(aygit::kameralari_listele()[0].bicimler.size(), 1u);
    EXPECT_EQ(aygit::kameralari_listele()[0].bicimler.size(), 1u);
    EXPECT_EQ(u.acilan_yollar.size(), 2u);
}

TEST(KameraTuru, AdlardanTur) {
    for (auto [ad, beklenen] : std::initializer_list<std::pair<const char*, uint8_t>>{
             {"Integrated Webcam", 0}, {"BUILT-IN camera", 0}, {"Dahili Kamera", 0}, {"built-in", 0},
             {"DAHİLİ KAMERA", 1}, {"USB webcam", 1}, {"Logitech C920", 1}})
        EXPECT_EQ(aygit::kamera_turu(ad), beklenen) << ad;
}

TEST(KameraBicimi, FourccMetni) {
    EXPECT_EQ(aygit::fourcc_metni(22), "0x00000016");
    EXPECT_EQ(aygit::fourcc_metni(RGB3), "'RGB3'");
    EXPECT_EQ(aygit::fourcc_metni(NV12), "'NV12'");
    EXPECT_EQ(aygit::fourcc_metni(0x4E56317F), "0x4e56317f");
    EXPECT_EQ(kamera::sistem_kodu(kamera::v4l2_dortlu('Y', 'U', 'Y', 'V')), YUY2);
    EXPECT_EQ(kamera::sistem_kodu(kamera::v4l2_dortlu('Y', 'U', '1', '2')), I420);
    EXPECT_EQ(kamera::sistem_kodu(kamera::v4l2_dortlu('B', 'X', '2', '4')), RGB3);
    EXPECT_EQ(kamera::sistem_kodu(kamera::v4l2_dortlu('M', 'J', 'P', 'G')), MJPG);
}

TEST(KameraBicimi, BicimDenetle) {
    using namespace aygit;
    auto b = [](uint32_t w, uint32_t h, double hiz, uint32_t f = dortlu('4', '2', '0', 'v')) {
        return KameraBicimi{hiz, hiz, f, w, h};
    };
    const IstenenBicim ist;
    EXPECT_TRUE(std::holds_alternative<Bos>(bicim_denetle({}, ist)));
    EXPECT_TRUE(std::holds_alternative<Tam>(bicim_denetle({b(640, 480, 30), b(1920, 1080, 30)}, ist)));
    auto o = bicim_denetle({b(640, 480, 30), b(1280, 720, 30)}, ist);
    ASSERT_TRUE(std::holds_alternative<Olcekli>(o));
    EXPECT_EQ(std::get<Olcekli>(o).genislik, 1280u);
    // Equal area (1280×720 = 960×960): the higher rate; equal rate too: the earlier one.
    auto r = bicim_denetle({b(1280, 720, 25), b(960, 960, 30), b(720, 1280, 30)}, ist);
    ASSERT_TRUE(std::holds_alternative<Olcekli>(r));
    EXPECT_EQ(std::get<Olcekli>(r).genislik, 960u);
    auto e = bicim_denetle({b(1280, 720, 30), b(1280, 720, 30), b(1280, 720, 30)}, ist);
    EXPECT_EQ(std::get<Olcekli>(e).genislik, 1280u);
    auto y = bicim_denetle({b(1280, 720, 30, YUY2), b(640, 480, 30, YUY2), b(640, 480, 15, YUY2), b(640, 480, 30, MJPG)}, ist);
    ASSERT_TRUE(std::holds_alternative<Yok>(y));
    EXPECT_EQ(std::get<Yok>(y).metinler,
              (std::vector<std::string>{"640×480 'MJPG'", "640×480 'YUY2'", "1280×720 'YUY2'"}));
}

TEST(KameraSecimi, EnIyiDogalTur) {
    using yakalama::sistem::dogal_turu_sec;
    auto t = [](uint32_t f, uint32_t w, uint32_t h, double hiz) { return kamera::DogalTur{hiz, 0, f, w, h}; };
    auto s = dogal_turu_sec({t(MJPG, 1920, 1080, 30), t(YUY2, 1920, 1080, 5)}, 1920, 1080);
    EXPECT_EQ(s->fourcc, MJPG);
    EXPECT_EQ(s->hiz, 30);
    EXPECT_EQ(dogal_turu_sec({t(YUY2, 1920, 1080, 30), t(NV12, 1920, 1080, 30)}, 1920, 1080)->fourcc, NV12);
    s = dogal_turu_sec({t(YUY2, 1920, 1080, 5), t(YUY2, 1280, 720, 30)}, 1920, 1080);
    EXPECT_EQ(s->genislik, 1920u);
    EXPECT_EQ(s->hiz, 5);
    EXPECT_EQ(dogal_turu_sec({t(YUY2, 640, 480, 30), t(YUY2, 1280, 720, 30)}, 1920, 1080)->genislik, 1280u);
    EXPECT_FALSE(dogal_turu_sec({t(dortlu('Y', 'V', 'U', '9'), 1920, 1080, 30)}, 1920, 1080));
    EXPECT_EQ(yakalama::sistem::cevrilemez_metni({t(dortlu('Y', 'V', 'U', '9'), 1920, 1080, 30), t(22, 640, 480, 30)}),
              "kamera çevrilebilir bir biçim sunmuyor. Sunulan: 1920×1080 'YVU9', 640×480 0x00000016");
    EXPECT_EQ(yakalama::sistem::cevrilemez_metni({}), "kamera çevrilebilir bir biçim sunmuyor. Sunulan: (hiç)");
}

TEST_F(Kamera, DusmanAnahtarlarHicAcilmaz) {
    u.dugum_tablosu["/dev/video0"] = {"Cam", kamera::YETENEK_GORUNTU_YAKALAMA, "/dev/v4l/by-id/usb-cam", {tur(NV12, 64, 48, 30)}};
    for (const char* k : {"/etc/passwd", "/dev/zero", "../../etc/shadow", "", "/dev/v4l/by-id/usb-cam ", "/dev/video0"})
        EXPECT_FALSE(aygit::kamerayi_bul(k)) << k;
    EXPECT_TRUE(u.acilan_yollar.empty());
    auto b = aygit::kamerayi_bul("/dev/v4l/by-id/usb-cam");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->dugum, "/dev/video0");
    EXPECT_EQ(b->ad, "Cam");
    for (const auto& y : u.sorgulanan_yollar) EXPECT_EQ(y, "/dev/video0");
}

// Capture over the fake back end.

std::vector<uint8_t> nv12(uint32_t w, uint32_t h, uint8_t y = 100) {
    std::vector<uint8_t> v(size_t(w) * h * 3 / 2, 128);
    std::fill(v.begin(), v.begin() + size_t(w) * h, y);
    return v;
}

bool bekle(const std::function<bool()>& kosul, int ms = 5000) {
    for (int i = 0; i < ms / 5; ++i) {
        if (kosul()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return kosul();
}

aygit::BulunanKamera tek_kamera(sinama::SahteArkaUc& u, std::vector<kamera::V4l2Turu> turler) {
    u.dugum_tablosu["/dev/video0"] = {"Sahte", kamera::YETENEK_GORUNTU_YAKALAMA, "/dev/v4l/by-id/sahte", std::move(turler)};
    return *aygit::kamerayi_bul("/dev/v4l/by-id/sahte");
}

TEST_F(Kamera, EnBuyukKipi720OlanKamera720Verir) {
    u.okuma = [](int, std::vector<uint8_t>& t, const kamera::AkisBicimi& b) {
        t = nv12(b.genislik, b.yukseklik);
        return kamera::Okuma{kamera::OkumaDurumu::Tamam, {}, 0};
    };
    auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(NV12, 640, 360, 30), tur(NV12, 1280, 720, 30)}));
    ASSERT_TRUE(a) << a.hata();
    EXPECT_EQ(a->genislik, 1280u);
    EXPECT_EQ(a->yukseklik, 720u);
    EXPECT_EQ(a->iddia_edilen_hiz, 30);
    ASSERT_TRUE(bekle([&] { return a->yuva->teslim.load() > 0; }));
    auto k = a->yuva->kareyi_al();
    ASSERT_TRUE(k.kare);
    EXPECT_EQ(k.kare->genislik, 1280u);
    EXPECT_EQ(k.kare->baytlar[0], 100);
}

TEST_F(Kamera, IlkAcilistaMesgulVeCevrilemez) {
    u.acma_hatalari = {EBUSY};
    auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(NV12, 64, 48, 30)}));
    ASSERT_FALSE(a);
    EXPECT_EQ(a.hata().rfind("kamera açılamadı (başka bir program kullanıyor olabilir)", 0), 0u) << a.hata();
    auto b = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(dortlu('Y', 'V', 'U', '9'), 64, 48, 30)}));
    ASSERT_FALSE(b);
    EXPECT_EQ(b.hata(), "kamera çevrilebilir bir biçim sunmuyor. Sunulan: 64×48 'YVU9'");
}

// The opener puts the camera's text into its own notice, which is where translation happens: with
// the English interface every failed first open still answers the text as it was made, so an
// English notice never carries half of it in each language.
TEST_F(Kamera, AcmaHatalariCevrilmedenGelir) {
    struct DilGeriAl {
        uint8_t eski = ceviri::DIL.exchange(1);
        ~DilGeriAl() { ceviri::DIL.store(eski); }
    } dil;
    struct Durum {
        int akis_hatasi;  // errno of starting the stream, 0: starts
        uint32_t bicim;
        std::optional<std::string> gizli_kodek;  // hidden from libavcodec (kare/test/kodek_gizle)
        std::string metin_basi;
    };
    const Durum durumlar[] = {
        {EBUSY, NV12, {}, "kamera açılamadı (başka bir program kullanıyor olabilir) (0x00000010: "},
        {EINVAL, NV12, {}, "kamera biçimi seçilemedi (0x00000016: "},
        {0, dortlu('Y', 'V', 'U', '9'), {}, "kamera çevrilebilir bir biçim sunmuyor. Sunulan: 64×48 'YVU9'"},
        // The codec lookup's own text comes untranslated along with the camera's.
        {0, MJPG, "mjpeg-cozucu", "görüntü NV12'ye çevrilemiyor: bu sistemde uygun dönüştürücü yok"},
        {0, NV12, {}, ""},
        {0, MJPG, {}, ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin_basi);
        sinama::OrtamDegistir gizle({{"VAVUDEVI_GIZLI_KODEK", d.gizli_kodek}});
        u.acma_hatalari = {d.akis_hatasi};
        auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(d.bicim, 64, 48, 30)}));
        if (d.metin_basi.empty()) {
            EXPECT_TRUE(a) << a.hata();
            continue;
        }
        ASSERT_FALSE(a);
        EXPECT_EQ(a.hata().rfind(d.metin_basi, 0), 0u) << a.hata();
    }
}

TEST_F(Kamera, YirmiDortHataDusenSayilirSonraYenidenAcilir) {
    u.okuma = [&](int, std::vector<uint8_t>& t, const kamera::AkisBicimi& b) {
        if (u.akis_sayisi.load() >= 2) {
            t = nv12(b.genislik, b.yukseklik);
            return kamera::Okuma{kamera::OkumaDurumu::Tamam, {}, 0};
        }
        return kamera::Okuma{kamera::OkumaDurumu::Hata, {}, EIO};
    };
    auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(NV12, 64, 48, 30)}));
    ASSERT_TRUE(a) << a.hata();
    const auto bas = std::chrono::steady_clock::now();
    ASSERT_TRUE(bekle([&] { return a->yuva->teslim.load() > 0; }, 8000));
    EXPECT_GE(std::chrono::steady_clock::now() - bas, std::chrono::milliseconds(1000));  // the reopen waited 1 s
    EXPECT_EQ(a->yuva->dusen.load(), 24u);
    EXPECT_EQ(u.akis_sayisi.load(), 2);
    EXPECT_EQ(u.acilan_yollar, (std::vector<std::string>{"/dev/video0", "/dev/video0"}));
    EXPECT_FALSE(a->tutamac.kullanimda());
}

TEST_F(Kamera, MesgulYenidenAcmaBayragiKaldirirIyiOkumaIndirir) {
    std::atomic<bool> serbest{false};
    u.okuma = [&](int, std::vector<uint8_t>& t, const kamera::AkisBicimi& b) {
        if (u.akis_sayisi.load() >= 2 && serbest.load()) {
            t = nv12(b.genislik, b.yukseklik);
            return kamera::Okuma{kamera::OkumaDurumu::Tamam, {}, 0};
        }
        return kamera::Okuma{kamera::OkumaDurumu::Hata, {}, EIO};
    };
    u.acma_hatalari = {0, EBUSY, EBUSY};  // the first open works, two reopens are refused
    auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(NV12, 64, 48, 30)}));
    ASSERT_TRUE(a) << a.hata();
    ASSERT_TRUE(bekle([&] { return a->tutamac.kullanimda(); }, 8000));
    serbest = true;
    ASSERT_TRUE(bekle([&] { return a->yuva->teslim.load() > 0; }, 8000));
    EXPECT_FALSE(a->tutamac.kullanimda());
}

TEST_F(Kamera, YanlisBoyluTamponBicimHatasidir) {
    u.okuma = [](int n, std::vector<uint8_t>& t, const kamera::AkisBicimi& b) {
        t = nv12(b.genislik, b.yukseklik);
        if (n == 0) t.resize(t.size() - 7);
        return kamera::Okuma{n < 2 ? kamera::OkumaDurumu::Tamam : kamera::OkumaDurumu::Bos, {}, 0};
    };
    auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(NV12, 64, 48, 30)}));
    ASSERT_TRUE(a);
    ASSERT_TRUE(bekle([&] { return a->yuva->teslim.load() == 1; }));
    EXPECT_EQ(a->yuva->bicim_hatali.load(), 1u);
    EXPECT_EQ(a->yuva->son_reddedilen_bicim.load(), NV12);
}

// A camera closed while its thread converts a picture: the stop gives up waiting and returns, but
// the buffer the thread reads from stays mapped until the thread itself lets the device go, and the
// picture it was converting comes out whole.
TEST_F(Kamera, CevirirkenKapatilanKameraTamponuBirakmaz) {
    static std::atomic<int> kancada{0};
    static std::atomic<bool> birak{false};
    kancada = 0;
    birak = false;
    struct KancaGeriAl {
        yakalama::sistem::KameraZamanlari eski = yakalama::sistem::kamera_zamanlari();
        KancaGeriAl() {
            yakalama::sistem::sinamada_cevirmeden_once([] {
                kancada.fetch_add(1);
                while (!birak.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            yakalama::sistem::kamera_zamanlari().durdurma_ilk_ms = 50;
            yakalama::sistem::kamera_zamanlari().durdurma_son_ms = 50;
        }
        ~KancaGeriAl() {
            birak = true;
            yakalama::sistem::sinamada_cevirmeden_once(nullptr);
            is_parcacigi::bekleyenlere_katil();
            yakalama::sistem::kamera_zamanlari() = eski;
        }
    } kanca;
    u.okuma = [](int, std::vector<uint8_t>& t, const kamera::AkisBicimi& b) {
        t = nv12(b.genislik, b.yukseklik, 77);
        return kamera::Okuma{kamera::OkumaDurumu::Tamam, {}, 0};
    };
    auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(NV12, 64, 48, 30)}));
    ASSERT_TRUE(a) << a.hata();
    ASSERT_TRUE(bekle([&] { return kancada.load() > 0; }));
    a->tutamac.durdur();  // gives the held thread up to the join-later list
    EXPECT_EQ(u.kesilen.load(), 1);
    EXPECT_EQ(u.kapatilan.load(), 0) << "the buffers went while the thread still read them";
    birak = true;
    ASSERT_TRUE(bekle([&] { return a->yuva->teslim.load() > 0; }));
    auto k = a->yuva->kareyi_al();
    ASSERT_TRUE(k.kare);
    EXPECT_EQ(k.kare->baytlar, nv12(64, 48, 77));
    // The thread ends by itself and releases the device.
    is_parcacigi::bekleyenlere_katil();
    EXPECT_EQ(u.kapatilan.load(), 1);
}

TEST_F(Kamera, HicBitmeyenOkumaDurdurmayiEngellemez) {
    u.okuma = [](int, std::vector<uint8_t>&, const kamera::AkisBicimi&) {
        return kamera::Okuma{kamera::OkumaDurumu::Hata, {}, -1};  // blocks until the device is closed
    };
    auto a = yakalama::sistem::kamerayi_ac(tek_kamera(u, {tur(NV12, 64, 48, 30)}));
    ASSERT_TRUE(a);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto bas = std::chrono::steady_clock::now();
    a->tutamac.durdur();
    const auto sure = std::chrono::steady_clock::now() - bas;
    EXPECT_LT(sure, std::chrono::milliseconds(2600 + 500));
    EXPECT_GE(sure, std::chrono::milliseconds(600));  // it waited before closing the device
    EXPECT_GE(u.kapatilan.load(), 1);
}

TEST(KameraCevirici, Yuy2VeRgbNv12Olur) {
    using yakalama::sistem::KameraCevirici;
    // YUYV 4×2, Y=100 U=110 V=120, with a padded row pitch; declared BT.709, so the values stay.
    auto c = KameraCevirici::kur({kamera::v4l2_dortlu('Y', 'U', 'Y', 'V'), 4, 2, 12, 24, {kamera::YuvMatrisi::Bt709, false}});
    ASSERT_TRUE(c) << c.hata();
    std::vector<uint8_t> yuyv(24, 0);
    for (int r = 0; r < 2; ++r)
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = &yuyv[size_t(r) * 12 + size_t(x) * 4];
            p[0] = 100, p[1] = 110, p[2] = 100, p[3] = 120;
        }
    auto n = (*c)->cevir(yuyv.data(), yuyv.size());
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, (std::vector<uint8_t>{100, 100, 100, 100, 100, 100, 100, 100, 110, 120, 110, 120}));
    EXPECT_FALSE((*c)->cevir(yuyv.data(), 20));  // short buffer: no picture
    // Full-range white in XR24 becomes video-range white (235).
    auto r = KameraCevirici::kur({kamera::v4l2_dortlu('X', 'R', '2', '4'), 2, 2, 8, 16});
    ASSERT_TRUE(r);
    std::vector<uint8_t> beyaz(16, 255);
    auto w = (*r)->cevir(beyaz.data(), beyaz.size());
    ASSERT_TRUE(w);
    EXPECT_NEAR((*w)[0], 235, 1);
    EXPECT_NEAR((*w)[4], 128, 1);
}

}  // namespace

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace {

// A JPEG of flat vertical stripes, one per colour, coded as JPEG codes: BT.601, full range.
std::vector<uint8_t> yamali_jpeg(int w, int h, const std::vector<sinama::Renk>& renkler) {
    const AVCodec* c = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!c) return {};
    AVCodecContext* b = avcodec_alloc_context3(c);
    b->width = w;
    b->height = h;
    b->pix_fmt = AV_PIX_FMT_YUVJ420P;
    b->time_base = {1, 30};
    b->color_range = AVCOL_RANGE_JPEG;
    b->flags |= AV_CODEC_FLAG_QSCALE;
    std::vector<uint8_t> jpeg;
    if (avcodec_open2(b, c, nullptr) == 0) {
        AVFrame* k = av_frame_alloc();
        k->width = w;
        k->height = h;
        k->format = AV_PIX_FMT_YUVJ420P;
        k->quality = FF_QP2LAMBDA * 2;
        av_frame_get_buffer(k, 0);
        const int serit = w / int(renkler.size());
        for (size_t i = 0; i < renkler.size(); ++i) {
            const auto yuv = sinama::yuv_kodla(renkler[i], sinama::kBt601Tam);
            for (int r = 0; r < h; ++r) std::fill_n(k->data[0] + r * k->linesize[0] + int(i) * serit, serit, yuv.y);
            for (int r = 0; r < h / 2; ++r) {
                std::fill_n(k->data[1] + r * k->linesize[1] + int(i) * serit / 2, serit / 2, yuv.u);
                std::fill_n(k->data[2] + r * k->linesize[2] + int(i) * serit / 2, serit / 2, yuv.v);
            }
        }
        AVPacket* p = av_packet_alloc();
        if (avcodec_send_frame(b, k) == 0 && avcodec_receive_packet(b, p) == 0) jpeg.assign(p->data, p->data + p->size);
        av_packet_free(&p);
        av_frame_free(&k);
    }
    avcodec_free_context(&b);
    return jpeg;
}

// A USB camera's colour patches in MJPG (BT.601 full range, as JPEG is) and in YUYV (BT.601 video
// range, what a camera declares by default), through the camera's converter: the slot's BT.709
// picture shows the camera's colours. A mode whose driver declares BT.709 keeps its values.
TEST(KameraCevirici, KameraRenkleriBt709Olur) {
    const auto& renkler = sinama::sinama_yamalari();
    const uint32_t w = 64, h = 16, serit = w / 4;
    struct Durum {
        const char* ad;
        uint32_t kod;
        kamera::AkisRengi renk;
        sinama::YuvKodu yuyv_kodu;  // how the YUYV picture is coded
    } durumlar[] = {
        {"MJPG", kamera::v4l2_dortlu('M', 'J', 'P', 'G'), {}, {}},
        {"YUYV", kamera::v4l2_dortlu('Y', 'U', 'Y', 'V'), {}, sinama::kBt601},
        {"YUYV BT.709 bildirilmiş", kamera::v4l2_dortlu('Y', 'U', 'Y', 'V'), {kamera::YuvMatrisi::Bt709, false}, sinama::kBt709},
        {"YUYV tam aralık bildirilmiş", kamera::v4l2_dortlu('Y', 'U', 'Y', 'V'), {kamera::YuvMatrisi::Bt601, true},
         sinama::kBt601Tam},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto c = yakalama::sistem::KameraCevirici::kur({d.kod, w, h, 0, 0, d.renk});
        ASSERT_TRUE(c) << c.hata();
        std::vector<uint8_t> tampon;
        if (d.kod == kamera::v4l2_dortlu('M', 'J', 'P', 'G')) {
            tampon = yamali_jpeg(int(w), int(h), renkler);
        } else {
            for (uint32_t y = 0; y < h; ++y)
                for (uint32_t x = 0; x < w; x += 2) {
                    const auto yuv = sinama::yuv_kodla(renkler[x / serit], d.yuyv_kodu);
                    tampon.insert(tampon.end(), {yuv.y, yuv.u, yuv.y, yuv.v});
                }
        }
        ASSERT_FALSE(tampon.empty());
        auto n = (*c)->cevir(tampon.data(), tampon.size());
        ASSERT_TRUE(n);
        ASSERT_EQ(n->size(), size_t(w) * h * 3 / 2);
        for (uint32_t i = 0; i < 4; ++i) {
            const auto g = sinama::nv12_rengi(*n, w, h, i * serit + serit / 2, h / 2);
            EXPECT_LE(sinama::renk_farki(g, renkler[i]), 4) << renkler[i] << " → " << g;
        }
    }
}

TEST(KameraCevirici, MjpegTamAraligiVideoAraliginaIner) {
    auto c = yakalama::sistem::KameraCevirici::kur({kamera::v4l2_dortlu('M', 'J', 'P', 'G'), 32, 16, 0, 0});
    ASSERT_TRUE(c) << c.hata();
    for (auto [giren, beklenen] : {std::pair{255, 235}, std::pair{0, 16}}) {
        // one flat grey, full range, as a camera sends it in MJPG mode
        const int g = giren;
        auto jpeg = yamali_jpeg(32, 16, {sinama::Renk{g, g, g}});
        ASSERT_FALSE(jpeg.empty());
        auto n = (*c)->cevir(jpeg.data(), jpeg.size());
        ASSERT_TRUE(n);
        ASSERT_EQ(n->size(), 32u * 16 * 3 / 2);
        EXPECT_NEAR((*n)[0], beklenen, 2) << giren;
        EXPECT_NEAR((*n)[32 * 16], 128, 2);
    }
    std::vector<uint8_t> cop(100, 0x42);
    EXPECT_FALSE((*c)->cevir(cop.data(), cop.size()));  // not a JPEG: no picture
}

}  // namespace

namespace {

// One H.264 intra frame of flat grey (video range), as a camera in H264 mode sends it.
std::vector<uint8_t> duz_h264(int w, int h, uint8_t y) {
    const AVCodec* c = avcodec_find_encoder_by_name("libx264");
    if (!c) return {};
    AVCodecContext* b = avcodec_alloc_context3(c);
    b->width = w;
    b->height = h;
    b->pix_fmt = AV_PIX_FMT_YUV420P;
    b->time_base = {1, 30};
    b->max_b_frames = 0;
    std::vector<uint8_t> es;
    AVDictionary* s = nullptr;
    av_dict_set(&s, "preset", "ultrafast", 0);
    av_dict_set(&s, "tune", "zerolatency", 0);
    if (avcodec_open2(b, c, &s) == 0) {
        AVFrame* k = av_frame_alloc();
        k->width = w;
        k->height = h;
        k->format = AV_PIX_FMT_YUV420P;
        av_frame_get_buffer(k, 0);
        for (int r = 0; r < h; ++r) std::fill_n(k->data[0] + r * k->linesize[0], w, y);
        for (int r = 0; r < h / 2; ++r) {
            std::fill_n(k->data[1] + r * k->linesize[1], w / 2, 128);
            std::fill_n(k->data[2] + r * k->linesize[2], w / 2, 128);
        }
        AVPacket* p = av_packet_alloc();
        avcodec_send_frame(b, k);
        avcodec_send_frame(b, nullptr);
        while (avcodec_receive_packet(b, p) == 0) {
            es.insert(es.end(), p->data, p->data + p->size);
            av_packet_unref(p);
        }
        av_packet_free(&p);
        av_frame_free(&k);
    }
    av_dict_free(&s);
    avcodec_free_context(&b);
    return es;
}

TEST(KameraCevirici, H264KaresiHemenCozulur) {
    auto es = duz_h264(64, 32, 120);
    if (es.empty()) GTEST_SKIP() << "libx264 yok";
    auto c = yakalama::sistem::KameraCevirici::kur({kamera::v4l2_dortlu('H', '2', '6', '4'), 64, 32, 0, 0});
    ASSERT_TRUE(c) << c.hata();
    auto n = (*c)->cevir(es.data(), es.size());
    ASSERT_TRUE(n);
    ASSERT_EQ(n->size(), 64u * 32 * 3 / 2);
    EXPECT_NEAR((*n)[0], 120, 3);  // already video range: unchanged
    EXPECT_NEAR((*n)[64 * 32 + 1], 128, 3);
}

}  // namespace
