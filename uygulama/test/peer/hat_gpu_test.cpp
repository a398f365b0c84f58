// The media line composes on the GPU by default: a recorded file, decoded by ffmpeg, holds the
// programme picture the right way round, and the frame overlay sent through the texture mirror.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"
#include "uygulama/src/hat/doku_aynasi.h"
#include "uygulama/src/hat/medya_hatti.h"
#include "yayin/adres.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t W = 320, H = 180;

// A W × H NV12 picture in four quadrants: white, red / blue, black (BT.709 video range).
std::shared_ptr<yakalama::KareYuvasi> dortlu_yuva() {
    struct Yuv {
        uint8_t y, u, v;
    };
    const Yuv beyaz{235, 128, 128}, kirmizi{63, 102, 240}, mavi{32, 240, 118}, siyah{16, 128, 128};
    auto renk = [&](uint32_t x, uint32_t y) { return y < H / 2 ? (x < W / 2 ? beyaz : kirmizi) : (x < W / 2 ? mavi : siyah); };
    std::vector<uint8_t> b(size_t(W) * H * 3 / 2);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) b[size_t(y) * W + x] = renk(x, y).y;
    for (uint32_t y = 0; y < H / 2; ++y)
        for (uint32_t x = 0; x < W / 2; ++x) {
            b[size_t(W) * H + size_t(y) * W + 2 * x] = renk(2 * x, 2 * y).u;
            b[size_t(W) * H + size_t(y) * W + 2 * x + 1] = renk(2 * x, 2 * y).v;
        }
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    yuva->kare_koy(yakalama::kare_yap(std::move(b), W, H));
    return yuva;
}

// Records about a second and a half, then decodes the frame at 1 s to RGB.
std::vector<uint8_t> kaydet_ve_coz(hat::HatTutamaci& h, const hat::HatAyarlari& a, const std::filesystem::path& yol) {
    EXPECT_TRUE(h.kaydi_baslat(yol, false, {W, H, 30, 2'000'000}, a, hat::HatSesSecimi::Yok));
    bool ilerledi = false;
    for (int i = 0; i < 100 && !ilerledi; ++i) {
        auto o = h.kayit_olayini_bekle(100ms);
        if (o && o->tur == hat::KayitOlayi::Basarisiz) ADD_FAILURE() << o->mesaj;
        ilerledi = o && o->tur == hat::KayitOlayi::Ilerleme && o->yazilan >= 40;
    }
    EXPECT_TRUE(ilerledi);
    EXPECT_TRUE(h.kaydi_durdur());
    for (int i = 0; i < 100; ++i) {
        auto o = h.kayit_olayini_bekle(100ms);
        if (o && o->tur == hat::KayitOlayi::Basarisiz) ADD_FAILURE() << o->mesaj;
        if (o && (o->tur == hat::KayitOlayi::Bitti || o->tur == hat::KayitOlayi::Basarisiz)) break;
    }
    const auto ham = yol.parent_path() / (yol.stem().string() + ".rgb");
    auto p = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-ss", "1", "-i", yol.string(), "-frames:v",
                               "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-y", ham.string()});
    EXPECT_EQ(p.cikis_kodu, 0) << p.hata;
    std::ifstream f(ham, std::ios::binary);
    std::vector<uint8_t> v((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(v.size(), size_t(W) * H * 3);
    v.resize(size_t(W) * H * 3);
    return v;
}

std::array<int, 3> rgb(const std::vector<uint8_t>& v, uint32_t x, uint32_t y) {
    const uint8_t* p = &v[(size_t(y) * W + x) * 3];
    return {p[0], p[1], p[2]};
}

void yakin(std::array<int, 3> a, std::array<int, 3> b, const std::string& ne) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 16) << ne << " kanal " << i;
}

}  // namespace

TEST(HatGpu, KayitDortRenkiDogruYerdeTasir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    auto h = hat::medya_hattini_baslat({});
    hat::HatAyarlari a;
    a.program_yuvasi = dortlu_yuva();
    auto v = kaydet_ve_coz(h, a, k / "dort.mp4");
    h.kapat();
    yakin(rgb(v, 80, 45), {255, 255, 255}, "sol üst beyaz");
    yakin(rgb(v, 240, 45), {255, 0, 0}, "sağ üst kırmızı");
    yakin(rgb(v, 80, 135), {0, 0, 255}, "sol alt mavi");
    yakin(rgb(v, 240, 135), {0, 0, 0}, "sağ alt siyah");
}

// A programme of one full-size source with nothing over it goes to the encoder undrawn: the file
// is still a clean 30 fps H.264 of its size, and its luma is the source's within codec tolerance.
TEST(HatGpu, TekKaynakliProgramKaynaginResmiyleKaydedilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    // Diagonal stripes and a gradient: detail that a shifted or rescaled picture would not match.
    std::vector<uint8_t> b(size_t(W) * H * 3 / 2, 128);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) b[size_t(y) * W + x] = uint8_t(((x + y) / 8) % 2 ? 40 + x / 2 : 200 - y / 2);
    const std::vector<uint8_t> luma(b.begin(), b.begin() + size_t(W) * H);
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    yuva->kare_koy(yakalama::kare_yap(std::move(b), W, H));
    auto h = hat::medya_hattini_baslat({});
    hat::HatAyarlari a;
    a.program_yuvasi = yuva;
    a.grafik = grafik::GrafikDurumu{};  // present but painting nothing
    const auto yol = k / "tek.mp4";
    (void)kaydet_ve_coz(h, a, yol);
    h.kapat();

    auto ozellik = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0",
                                     "-show_entries", "stream=codec_name,width,height,r_frame_rate", "-of", "csv=p=0",
                                     yol.string()});
    EXPECT_EQ(ozellik.cikti, "h264,320,180,30/1\n");
    // Decoded as it is stored (yuv420p, video range): "gray" would stretch the range.
    const auto ham = k / "tek.yuv";
    auto p = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-ss", "1", "-i", yol.string(), "-frames:v",
                               "1", "-f", "rawvideo", "-pix_fmt", "yuv420p", "-y", ham.string()});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    std::ifstream f(ham, std::ios::binary);
    std::vector<uint8_t> v((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_EQ(v.size(), luma.size() * 3 / 2);
    double toplam = 0;
    for (size_t i = 0; i < luma.size(); ++i) toplam += std::abs(int(v[i]) - int(luma[i]));
    EXPECT_LT(toplam / double(luma.size()), 2.0);
}

TEST(HatGpu, AynadanGelenCerceveKayittaGorunur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    auto h = hat::medya_hattini_baslat({});
    // The registry's sender (here the test) drops before the mirror is joined, after the line quit.
    auto ayna = hat::doku_aynasini_baslat(h.komut_gondericisi());
    // An opaque green border 16 px wide; inside fully transparent (its colour must not show).
    grafik::RgbaGorsel c{std::vector<uint8_t>(size_t(W) * H * 4), W, H};
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) {
            const bool kenar = x < 16 || y < 16 || x >= W - 16 || y >= H - 16;
            uint8_t* p = &c.pikseller[(size_t(y) * W + x) * 4];
            p[0] = kenar ? 0 : 255, p[1] = 255, p[2] = kenar ? 0 : 255, p[3] = kenar ? 255 : 0;
        }
    ASSERT_TRUE(ayna.gonderici.gonder(grafik::gorsel_mesaji::Cerceve{std::move(c)}).tamam());
    hat::HatAyarlari a;
    a.program_yuvasi = dortlu_yuva();
    a.grafik = grafik::GrafikDurumu{.cerceve_acik = true};
    auto v = kaydet_ve_coz(h, a, k / "cerceve.mp4");
    h.kapat();
    ayna.gonderici = {};
    ayna.is_parcacigi.katil();
    yakin(rgb(v, 4, 45), {0, 255, 0}, "sol kenar");
    yakin(rgb(v, 160, 4), {0, 255, 0}, "üst kenar");
    yakin(rgb(v, 315, 170), {0, 255, 0}, "sağ alt köşe");
    yakin(rgb(v, 80, 45), {255, 255, 255}, "saydam içte program: beyaz");
    yakin(rgb(v, 240, 135), {0, 0, 0}, "saydam içte program: siyah");
}

namespace {

std::shared_ptr<yakalama::KareYuvasi> duz_yuva(uint8_t y, uint8_t u, uint8_t v) {
    std::vector<uint8_t> b(size_t(W) * H, y);
    for (size_t i = 0; i < size_t(W) * H / 4; ++i) b.insert(b.end(), {u, v});
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    yuva->kare_koy(yakalama::kare_yap(std::move(b), W, H));
    return yuva;
}

}  // namespace

TEST(HatGpu, SilmeGecisiSoldanSagaIlerler) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto yol = k / "silme.mp4";
    auto h = hat::medya_hattini_baslat({});
    hat::HatAyarlari a;
    a.program_yuvasi = duz_yuva(235, 128, 128);  // outgoing: white
    a.gelen_yuvasi = duz_yuva(63, 102, 240);     // incoming: red
    a.gecis_turu = 1;
    ASSERT_TRUE(h.kaydi_baslat(yol, false, {W, H, 30, 2'000'000}, a, hat::HatSesSecimi::Yok));
    auto basladi = h.kayit_olayini_bekle(10s);
    ASSERT_TRUE(basladi && basladi->tur == hat::KayitOlayi::Basladi);
    // The wipe runs over 1.2 s while the line records; the settings are rewritten as a console would.
    const auto bas = std::chrono::steady_clock::now();
    for (;;) {
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
        a.gecis_ilerlemesi = float(std::min(t / 1.2, 1.0));
        hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
        if (t > 1.5) break;
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(h.kaydi_durdur());
    std::optional<hat::KayitOlayi> son;
    for (int i = 0; i < 100 && !(son && son->tur >= hat::KayitOlayi::Bitti); ++i) son = h.kayit_olayini_bekle(100ms);
    ASSERT_TRUE(son && son->tur == hat::KayitOlayi::Bitti) << (son ? son->mesaj : "");
    h.kapat();

    const auto ham = k / "silme.rgb";
    auto p = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-f", "rawvideo",
                               "-pix_fmt", "rgb24", "-y", ham.string()});
    ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
    std::ifstream f(ham, std::ios::binary);
    std::vector<uint8_t> v((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t kare = size_t(W) * H * 3;
    ASSERT_GE(v.size() / kare, 30u);
    int onceki = -1, ilk = -1;
    for (size_t n = 0; n < v.size() / kare; ++n) {
        const uint8_t* satir = &v[n * kare + size_t(H / 2) * W * 3];
        auto kirmizi = [&](uint32_t x) { return satir[x * 3 + 1] < 128; };
        uint32_t kenar = 0;
        while (kenar < W && kirmizi(kenar)) ++kenar;
        // Left of the edge incoming, right of it (past the coding blur) outgoing only.
        for (uint32_t x = std::min(W, kenar + 4); x < W; ++x) ASSERT_FALSE(kirmizi(x)) << "kare " << n << " x " << x;
        EXPECT_GE(int(kenar), onceki - 2) << "kare " << n << ": kenar sola döndü";
        onceki = std::max(onceki, int(kenar));
        if (ilk < 0) ilk = int(kenar);
    }
    EXPECT_LT(ilk, int(W) / 4);
    EXPECT_EQ(onceki, int(W));
}

namespace {

std::vector<uint8_t> flv_karesi(const std::filesystem::path& flv, uint32_t w, uint32_t h) {
    const auto ham = flv.string() + ".rgb";
    auto p = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-ss", "1", "-i", flv.string(), "-frames:v",
                               "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-y", ham});
    EXPECT_EQ(p.cikis_kodu, 0) << p.hata;
    std::ifstream f(ham, std::ios::binary);
    std::vector<uint8_t> v((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(v.size(), size_t(w) * h * 3);
    v.resize(size_t(w) * h * 3);
    return v;
}

}  // namespace

TEST(HatGpu, DikeyYayinPrograminOrtasiniAlir) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffmpeg");
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto adres = yayin_adresini_coz(nginx->adres());
    ASSERT_TRUE(adres.tamam());

    // Columns in thirds: blue, white, red. The 9:16 cut of 320 × 180 keeps columns 109.5–210.5.
    std::vector<uint8_t> b(size_t(W) * H * 3 / 2);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) b[size_t(y) * W + x] = x < 107 ? 32 : x < 213 ? 235 : 63;
    for (uint32_t y = 0; y < H / 2; ++y)
        for (uint32_t x = 0; x < W / 2; ++x) {
            const uint32_t sx = 2 * x;
            b[size_t(W) * H + size_t(y) * W + sx] = sx < 107 ? 240 : sx < 213 ? 128 : 102;
            b[size_t(W) * H + size_t(y) * W + sx + 1] = sx < 107 ? 118 : sx < 213 ? 128 : 240;
        }
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    yuva->kare_koy(yakalama::kare_yap(std::move(b), W, H));

    auto h = hat::medya_hattini_baslat({});
    hat::HatAyarlari a;
    a.program_yuvasi = yuva;
    hat::hat_ayarlarini_yaz(*h.ayarlar(), a);
    GondericiAyari yatay{"yatay", *adres, std::nullopt, std::nullopt, std::nullopt, 1};
    GondericiAyari dikey{"dikey", *adres, std::nullopt, std::nullopt, GoruntuAyari{H, W, 30, 600'000}, 2};
    ASSERT_TRUE(h.yayini_baslat({yatay, dikey}, {W, H, 30, 800'000}, hat::HatSesSecimi::Yok));
    std::optional<hat::YayinOlayi::Toplamlar> toplam;
    const auto son = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < son) {
        auto o = h.yayin_olayini_bekle(100ms);
        if (!o) continue;
        if (auto* e = std::get_if<hat::YayinOlayi::HataylaBitti>(&o->deger)) FAIL() << e->mesaj;
        if (auto* t = std::get_if<hat::YayinOlayi::Toplamlar>(&o->deger); t && t->kare >= 2 * 60) break;
    }
    ASSERT_TRUE(h.yayini_durdur());
    h.kapat();
    nginx->durdur();

    auto v = flv_karesi(nginx->kayit_dosyasi("yatay"), W, H);
    auto rgb_w = [&](const std::vector<uint8_t>& r, uint32_t w, uint32_t x, uint32_t y) {
        const uint8_t* p = &r[(size_t(y) * w + x) * 3];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    yakin(rgb_w(v, W, 40, 90), {0, 0, 255}, "yatay sol mavi");
    yakin(rgb_w(v, W, 280, 90), {255, 0, 0}, "yatay sağ kırmızı");
    auto d = flv_karesi(nginx->kayit_dosyasi("dikey"), H, W);
    for (uint32_t x : {3u, 90u, 176u})
        for (uint32_t y : {5u, 160u, 314u}) yakin(rgb_w(d, H, x, y), {255, 255, 255}, "dikey kesim beyaz " + std::to_string(x) + "," + std::to_string(y));
}
