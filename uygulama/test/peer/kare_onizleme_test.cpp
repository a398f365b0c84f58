// The frame's capture previews on an EGL surfaceless context (Mesa's llvmpipe here): picture
// settings reaching the slots and the pictures, colour settings against their arithmetic, a
// settings change on a stalled source drawn once, the arrival ring after a pause, a broken slot's
// note on every frame, the GPU note without a context, and a closed source's GPU part taken by
// the next source that opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "kare/sistem/gpu_hedefi.h"
#include "uygulama/src/hat/onizleme.h"
#include "uygulama/src/kabuk/kare/onizleme_adimi.h"
#include "yakalama/kaynak_durumu.h"

namespace {

using namespace std::chrono_literals;
using yakalama::AcikKaynak;
using yakalama::KaynakGirdisi;
using yakalama::KaynakGoruntuAyari;

const auto T0 = std::chrono::steady_clock::time_point{} + 1000s;

// A w × h NV12 picture, white on its left half and black on its right (video range).
std::shared_ptr<const yakalama::YakalamaKaresi> yarim_beyaz(uint32_t w = 64, uint32_t h = 32) {
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2, 128);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) b[size_t(y) * w + x] = x < w / 2 ? 235 : 16;
    return yakalama::kare_yap(std::move(b), w, h);
}

std::shared_ptr<gpu::Baglam> baglam() {
    static std::shared_ptr<gpu::Baglam> b = [] {
        auto s = gpu::Baglam::olustur();
        EXPECT_TRUE(s) << (s ? "" : s.hata());
        if (!s) return std::shared_ptr<gpu::Baglam>();
        // As the main window registers its context.
        kare::sistem::kuyruk_kaydet(*s, *s);
        return *s;
    }();
    return b;
}

AcikKaynak kaynak(size_t indeks) {
    AcikKaynak k;
    k.ad = "kaynak " + std::to_string(indeks);
    k.liste_indeksi = indeks;
    k.yuva = std::make_shared<yakalama::KareYuvasi>();
    return k;
}

const std::vector<KaynakGirdisi> kListe = {{"A", "kamera:a", {}, 0}, {"B", "kamera:b", {}, 0}, {"C", "ekran:0", {}, 8}};

struct Pikseller {
    std::vector<uint8_t> rgba;
    uint32_t genislik = 0, yukseklik = 0;
};

// The preview texture read back.
Pikseller pikseller(const AcikKaynak& k) {
    const auto& d = dynamic_cast<const hat::OnizlemeDurumu&>(*k.gpu_parcasi);
    Pikseller p{std::vector<uint8_t>(size_t(d.genislik) * d.yukseklik * 4), d.genislik, d.yukseklik};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, d.doku.ad());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return p;
}

// Red channel of the preview's left and right ends on its middle row.
std::pair<int, int> uclar(const AcikKaynak& k) {
    const Pikseller p = pikseller(k);
    const size_t satir = size_t(p.yukseklik / 2) * p.genislik * 4;
    return {p.rgba[satir + 4], p.rgba[satir + size_t(p.genislik - 2) * 4]};
}

TEST(KareOnizleme, AyarlarYuvayaVeCevirmeBayti) {
    struct Durum {
        KaynakGoruntuAyari ayar;
        uint8_t cevirme;
        uint32_t kirpma;
    };
    KaynakGoruntuAyari ayna, dondur, ikisi, kirp;
    ayna.ayna = 1;
    dondur.dondur_180 = 1;
    ikisi.ayna = ikisi.dondur_180 = 1;
    kirp.kirp_sol = 50;
    kirp.kirp_sag = 40;
    const Durum durumlar[] = {{ayna, 1, 0}, {dondur, 3, 0}, {ikisi, 2, 0}, {kirp, 0, 40u | (40u << 16)}};
    for (const Durum& c : durumlar) {
        std::vector<AcikKaynak> acik;
        acik.push_back(kaynak(0));
        acik.push_back(kaynak(1));
        acik.push_back(kaynak(7));  // outside the list: neutral
        acik[2].yuva->goruntu_ayarini_koy(1, 5, 5);
        yakalama::GoruntuAyarListesi ayarlar;
        yakalama::kaynak_goruntu_ayari_koy(ayarlar, "kamera:a", c.ayar);
        kare::goruntu_ayarlarini_yaz(acik, kListe, ayarlar);
        EXPECT_EQ(acik[0].yuva->cevirme.load(), c.cevirme);
        EXPECT_EQ(acik[0].yuva->kirpma.load(), c.kirpma);
        EXPECT_EQ(acik[0].son_gorulen_teslim, std::numeric_limits<uint64_t>::max()) << "changed: drawn again";
        EXPECT_EQ(acik[1].son_gorulen_teslim, 0u) << "no entry, slot already neutral: nothing to draw";
        EXPECT_EQ(acik[2].yuva->cevirme.load(), 0);
        EXPECT_EQ(acik[2].yuva->kirpma.load(), 0u);
        EXPECT_EQ(acik[2].son_gorulen_teslim, std::numeric_limits<uint64_t>::max());
        // The same settings again change nothing.
        acik[0].son_gorulen_teslim = 0;
        kare::goruntu_ayarlarini_yaz(acik, kListe, ayarlar);
        EXPECT_EQ(acik[0].son_gorulen_teslim, 0u);
    }
}

// A picture white only in its top-left quarter, through the frame's two steps: the white quarter
// lands where the mirror, the half turn or both put it.
TEST(KareOnizleme, CevirmelerResmeYansir) {
    auto b = baglam();
    ASSERT_TRUE(b);
    constexpr uint32_t w = 64, h = 32;
    std::vector<uint8_t> y(size_t(w) * h * 3 / 2, 128);
    for (uint32_t r = 0; r < h; ++r)
        for (uint32_t x = 0; x < w; ++x) y[size_t(r) * w + x] = x < w / 2 && r < h / 2 ? 235 : 16;
    const auto resim = yakalama::kare_yap(std::move(y), w, h);
    struct Durum {
        const char* ne;
        uint8_t ayna, dondur;
        bool sag, alt;  // where the white quarter ends up
    };
    const Durum durumlar[] = {{"untouched", 0, 0, false, false},
                              {"mirrored", 1, 0, true, false},
                              {"turned", 0, 1, true, true},
                              {"both: upside down", 1, 1, false, true}};
    for (const auto& c : durumlar) {
        yakalama::KapaliKaynakDokulari kapali;
        std::vector<AcikKaynak> acik;
        acik.push_back(kaynak(0));
        acik[0].yuva->kare_koy(resim);
        yakalama::GoruntuAyarListesi ayarlar;
        KaynakGoruntuAyari a;
        a.ayna = c.ayna;
        a.dondur_180 = c.dondur;
        yakalama::kaynak_goruntu_ayari_koy(ayarlar, "kamera:a", a);
        kare::goruntu_ayarlarini_yaz(acik, kListe, ayarlar);
        kare::onizlemeleri_yap(acik, kapali, b, T0);
        ASSERT_TRUE(acik[0].onizleme) << c.ne;
        const auto p = pikseller(acik[0]);
        const auto kirmizi = [&](bool sag, bool alt) {
            const uint32_t x = sag ? p.genislik * 3 / 4 : p.genislik / 4, r = alt ? p.yukseklik * 3 / 4 : p.yukseklik / 4;
            return p.rgba[(size_t(r) * p.genislik + x) * 4];
        };
        for (bool sag : {false, true})
            for (bool alt : {false, true}) {
                if (sag == c.sag && alt == c.alt) EXPECT_GT(kirmizi(sag, alt), 200) << c.ne << sag << alt;
                else EXPECT_LT(kirmizi(sag, alt), 40) << c.ne << sag << alt;
            }
    }
}

// Colour settings on one-colour pictures against the documented arithmetic: BT.709 video range,
// clamped to 0..1, then brightness and contrast, then saturation around the adjusted luma. The
// white with a red push lies past 1 before the clamp: clamped first it halves to 191, unclamped
// it would stay at 255.
TEST(KareOnizleme, RenkAyarlariPiksellere) {
    auto b = baglam();
    ASSERT_TRUE(b);
    struct Durum {
        const char* ne;
        uint8_t y, u, v;
        int8_t parlaklik, karsitlik, doygunluk;
    };
    const Durum durumlar[] = {{"white, untouched", 235, 128, 128, 0, 0, 0},
                              {"red, untouched", 63, 102, 240, 0, 0, 0},
                              {"red, no saturation", 63, 102, 240, 0, 0, -50},
                              {"blue, double saturation", 32, 240, 118, 0, 0, 50},
                              {"grey, half contrast and brighter", 100, 128, 128, 30, -50, 0},
                              {"white pushed red, half contrast", 235, 128, 240, 0, -50, 0},
                              {"black, darker", 16, 128, 128, -50, 50, 0}};
    for (const auto& c : durumlar) {
        const uint32_t w = 16, h = 8;
        std::vector<uint8_t> p(size_t(w) * h, c.y);
        for (uint32_t i = 0; i < w * h / 4; ++i) {
            p.push_back(c.u);
            p.push_back(c.v);
        }
        yakalama::KareYuvasi yuva;
        yuva.kare_koy(yakalama::kare_yap(std::move(p), w, h));
        yuva.goruntu_ayarini_koy(0, 0, uint8_t(c.parlaklik) | uint32_t(uint8_t(c.karsitlik)) << 8 |
                                           uint32_t(uint8_t(c.doygunluk)) << 16);
        hat::OnizlemeDurumu d;
        ASSERT_TRUE(hat::onizlemeyi_donustur(d, yuva, b)) << c.ne << ": " << d.not_metni;
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glBindTexture(GL_TEXTURE_2D, d.doku.ad());
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindTexture(GL_TEXTURE_2D, 0);

        const double ys = (c.y - 16) / 219.0, cb = (c.u - 128) / 224.0, cr = (c.v - 128) / 224.0;
        std::array<double, 3> e{ys + 1.5748 * cr, ys - 0.1873 * cb - 0.4681 * cr, ys + 1.8556 * cb};
        const double kars = 1 + c.karsitlik / 100.0, parl = c.parlaklik / 100.0, doy = 1 + 2 * c.doygunluk / 100.0;
        for (double& k : e) k = (std::clamp(k, 0.0, 1.0) - 0.5) * kars + 0.5 + parl;
        const double l = 0.2126 * e[0] + 0.7152 * e[1] + 0.0722 * e[2];
        for (double& k : e) k = std::clamp(l + (k - l) * doy, 0.0, 1.0);
        const size_t orta = (size_t(h / 2) * w + w / 2) * 4;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(rgba[orta + k], e[k] * 255, 2) << c.ne << ", channel " << k;
        EXPECT_EQ(rgba[orta + 3], 255) << c.ne;
    }
}

TEST(KareOnizleme, DuranKaynakAyarDegisinceBirKezCizilir) {
    auto b = baglam();
    ASSERT_TRUE(b);
    yakalama::KapaliKaynakDokulari kapali;
    std::vector<AcikKaynak> acik;
    acik.push_back(kaynak(0));
    acik[0].yuva->kare_koy(yarim_beyaz());
    yakalama::GoruntuAyarListesi ayarlar;
    auto kare = [&](std::chrono::steady_clock::time_point t) {
        kare::goruntu_ayarlarini_yaz(acik, kListe, ayarlar);
        kare::onizlemeleri_yap(acik, kapali, b, t);
    };
    kare(T0);
    ASSERT_TRUE(acik[0].onizleme) << acik[0].not_metni.value_or("");
    EXPECT_EQ(acik[0].onizleme->genislik, 64u);
    EXPECT_EQ(acik[0].onizleme->yukseklik, 32u);
    EXPECT_NE(acik[0].onizleme->doku, 0u);
    EXPECT_FALSE(acik[0].not_metni);
    auto [sol, sag] = uclar(acik[0]);
    EXPECT_GT(sol, 200);
    EXPECT_LT(sag, 40);
    EXPECT_EQ(acik[0].varislar.boyut(), 1u);
    // The capture stalls; mirroring the source draws it once more from the held picture.
    KaynakGoruntuAyari ayna;
    ayna.ayna = 1;
    yakalama::kaynak_goruntu_ayari_koy(ayarlar, "kamera:a", ayna);
    kare(T0 + 100ms);
    std::tie(sol, sag) = uclar(acik[0]);
    EXPECT_LT(sol, 40);
    EXPECT_GT(sag, 200);
    EXPECT_EQ(acik[0].varislar.boyut(), 2u);
    // Nothing new: no further drawing.
    kare(T0 + 200ms);
    kare(T0 + 300ms);
    EXPECT_EQ(acik[0].varislar.boyut(), 2u);
}

TEST(KareOnizleme, IkiSaniyeAradanSonraHalkaBosalir) {
    auto b = baglam();
    ASSERT_TRUE(b);
    yakalama::KapaliKaynakDokulari kapali;
    std::vector<AcikKaynak> acik;
    acik.push_back(kaynak(0));
    auto t = T0;
    for (int i = 0; i < 5; ++i, t += 33ms) {
        acik[0].yuva->kare_koy(yarim_beyaz());
        kare::onizlemeleri_yap(acik, kapali, b, t);
    }
    EXPECT_EQ(acik[0].varislar.boyut(), 5u);
    EXPECT_EQ(yakalama::kaynak_durumu(acik[0], t).akis.durum, 1);
    const auto sonra = t + 2s;
    EXPECT_EQ(yakalama::kaynak_durumu(acik[0], sonra).akis.durum, 2) << "stalled while nothing came";
    acik[0].yuva->kare_koy(yarim_beyaz());
    kare::onizlemeleri_yap(acik, kapali, b, sonra);
    EXPECT_EQ(acik[0].varislar.boyut(), 1u);
    EXPECT_EQ(acik[0].varislar.en_yeni(), sonra);
}

TEST(KareOnizleme, KirikYuvaNotuHerKareYazilir) {
    auto b = baglam();
    ASSERT_TRUE(b);
    yakalama::KapaliKaynakDokulari kapali;
    std::vector<AcikKaynak> acik;
    acik.push_back(kaynak(0));
    acik.push_back(kaynak(1));
    acik[0].yuva->kare_koy(yarim_beyaz());
    acik[1].yuva->kare_koy(yarim_beyaz());
    kare::onizlemeleri_yap(acik, kapali, b, T0);
    ASSERT_TRUE(acik[0].onizleme);
    const auto eski = *acik[0].onizleme;
    acik[0].yuva->kir();
    acik[0].yuva->kare_koy(yarim_beyaz());
    for (int i = 1; i <= 3; ++i) {
        acik[0].not_metni.reset();  // a screen that cleared it would see it back next frame
        kare::onizlemeleri_yap(acik, kapali, b, T0 + i * 33ms);
        EXPECT_EQ(acik[0].not_metni, "Kaynağın görüntü alımı çöktü: kaynağı kapatıp yeniden aç") << "frame " << i;
        ASSERT_TRUE(acik[0].onizleme);
        EXPECT_EQ(acik[0].onizleme->doku, eski.doku) << "the last preview stays";
    }
    EXPECT_FALSE(acik[1].not_metni) << "the other source is unaffected";
}

TEST(KareOnizleme, BaglamYoksaHerKaynagaEkranKartiNotu) {
    yakalama::KapaliKaynakDokulari kapali;
    std::vector<AcikKaynak> acik;
    acik.push_back(kaynak(0));
    acik.push_back(kaynak(2));
    acik[0].yuva->kare_koy(yarim_beyaz());
    kare::onizlemeleri_yap(acik, kapali, nullptr, T0);
    for (const auto& k : acik) {
        EXPECT_EQ(k.not_metni, "Ekran kartı hazır değil: görüntü çizilemiyor");
        EXPECT_FALSE(k.onizleme);
        EXPECT_TRUE(k.varislar.bos()) << "nothing measured either";
    }
}

TEST(KareOnizleme, KapananKaynaginParcasiSonrakineGecer) {
    auto b = baglam();
    ASSERT_TRUE(b);
    yakalama::KapaliKaynakDokulari kapali;
    std::vector<AcikKaynak> acik;
    acik.push_back(kaynak(0));
    acik.push_back(kaynak(1));
    for (auto& k : acik) k.yuva->kare_koy(yarim_beyaz());
    kare::onizlemeleri_yap(acik, kapali, b, T0);
    ASSERT_TRUE(acik[0].onizleme && acik[1].onizleme);
    const uint64_t ilk = acik[0].onizleme->doku, ikinci = acik[1].onizleme->doku;
    EXPECT_NE(ilk, ikinci);
    // Both close, the second last: the next source to open draws into the second's texture, the
    // one after it into the first's, and a third gets a new one.
    for (auto& k : acik) kapali.push_back(std::move(k.gpu_parcasi));
    acik.clear();
    for (size_t i : {2u, 0u, 1u}) {
        acik.push_back(kaynak(i));
        acik.back().yuva->kare_koy(yarim_beyaz());
    }
    kare::onizlemeleri_yap(acik, kapali, b, T0 + 1s);
    ASSERT_TRUE(acik[0].onizleme && acik[1].onizleme && acik[2].onizleme);
    EXPECT_EQ(acik[0].onizleme->doku, ikinci);
    EXPECT_EQ(acik[1].onizleme->doku, ilk);
    EXPECT_NE(acik[2].onizleme->doku, ilk);
    EXPECT_NE(acik[2].onizleme->doku, ikinci);
    EXPECT_TRUE(kapali.empty());
}

}  // namespace
