// Previews converted at the size the screens show them: the live page's monitors laid out by the
// real screen code, the places they drew each texture at read back by the preview step on the
// next frame, and the converted texture read back against the picture; whole while the programme
// output window shows it, one step while nothing shows it, again at once when its place grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "kare/sistem/gpu_hedefi.h"
#include "platform/gl.h"
#include "sinama/ekran.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/arayuz/monitorler.h"
#include "uygulama/src/hat/onizleme.h"
#include "uygulama/src/kabuk/kare/onizleme_adimi.h"
#include "yakalama/kaynak_durumu.h"

namespace {

using namespace std::chrono_literals;
using arayuz::Ui;
using sinama::EkranSinamasi;

const auto T0 = std::chrono::steady_clock::time_point{} + 1000s;

// A w × h NV12 picture, white on its left half and black on its right (video range).
std::shared_ptr<const yakalama::YakalamaKaresi> yarim_beyaz(std::pair<uint32_t, uint32_t> boy) {
    const auto [w, h] = boy;
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2, 128);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) b[size_t(y) * w + x] = x < w / 2 ? 235 : 16;
    return yakalama::kare_yap(std::move(b), w, h);
}

// Open sources on the live page's monitors, each frame as the frame function runs it: the preview
// step with the places of the last frame, then the monitors laid out and painted; the output
// window, when open, laid out after them.
struct Sahne {
    std::vector<yakalama::KaynakGirdisi> liste{{"A", "kamera:a", {}, 0}, {"B", "kamera:b", {}, 0}, {"C", "kamera:c", {}, 0}};
    std::vector<yakalama::AcikKaynak> acik;
    yakalama::KapaliKaynakDokulari kapali;
    std::vector<yakalama::KaynakDurumu> durumlar;
    arayuz::MonitorGirdisi g;
    EkranSinamasi s;
    std::optional<EkranSinamasi> cikis;

    explicit Sahne(float zoom = 1)
        : s([this](Ui& ui, ArayuzIstekleri& i) { arayuz::monitorleri_ciz(ui, g, i); }, {{1360, 860}, zoom}) {
        kare::sistem::kuyruk_kaydet(s.gpu_paylasimi(), s.gpu_paylasimi());
        g.kaynaklar = liste;
        g.program = 0;
        g.onizleme = 1;
        g.kalan_yukseklik = NAN;
        g.pencere_yuksekligi = 860;
    }
    std::vector<std::pair<uint32_t, uint32_t>> boylar{3};
    std::pair<uint32_t, uint32_t> liste_boyu(const yakalama::AcikKaynak& k) const { return boylar[k.liste_indeksi]; }
    void ac(size_t indeks, uint32_t w, uint32_t h) {
        boylar[indeks] = {w, h};
        yakalama::AcikKaynak k;
        k.ad = liste[indeks].ad;
        k.liste_indeksi = indeks;
        k.yuva = std::make_shared<yakalama::KareYuvasi>();
        k.yuva->kare_koy(yarim_beyaz({w, h}));
        acik.push_back(std::move(k));
    }
    void cikisi_ac() {
        cikis.emplace([this](Ui& ui, ArayuzIstekleri&) {
            std::optional<arayuz::ProgramResmi> resim;
            for (const auto& d : durumlar)
                if (d.liste_indeksi == g.program && d.onizleme)
                    resim = arayuz::ProgramResmi{d.onizleme->doku, d.onizleme->genislik, d.onizleme->yukseklik};
            arayuz::program_penceresini_ciz(ui, resim);
        });
    }
    // One frame; with `yeni_resim` every source delivers a picture before it, as a flowing one does.
    void kare(bool yeni_resim = true) {
        if (yeni_resim)
            for (auto& k : acik) k.yuva->kare_koy(yarim_beyaz(liste_boyu(k)));
        s.gpu().gecerli_yap();
        kare::onizlemeleri_yap(acik, kapali, s.gpu_paylasimi(), T0,
                               {&s.baglam().gorsel_boylari(), cikis ? &cikis->baglam().gorsel_boylari() : nullptr});
        durumlar = yakalama::kaynak_durumlarini_al(acik, T0);
        g.durumlar = durumlar;
        s.ciz();
        if (cikis) cikis->ciz();
    }
    const hat::OnizlemeDurumu& parca(size_t i) const { return dynamic_cast<const hat::OnizlemeDurumu&>(*acik[i].gpu_parcasi); }
    // The picture's place inside a monitor's body, in pixels: a 16:9 picture fitted to it.
    arayuz::Vek2 yer(std::string_view etiket) {
        const auto monitorler = s.hepsi("monitor");
        const auto govdeler = s.hepsi("monitor-govdesi");
        for (size_t i = 0; i < monitorler.size() && i < govdeler.size(); ++i)
            if (monitorler[i]->metin == etiket) {
                const auto& r = govdeler[i]->dikdortgen;
                const float o = std::min(r.w / 16, r.h / 9), p = s.baglam().ppp();
                return {16 * o * p, 9 * o * p};
            }
        ADD_FAILURE() << "monitör yok: " << etiket;
        return {};
    }
};

// The texture read back: the red channel at a quarter and three quarters of its middle row.
std::pair<int, int> uclar(EkranSinamasi& s, const hat::OnizlemeDurumu& d) {
    s.gpu().gecerli_yap();
    std::vector<uint8_t> p(size_t(d.genislik) * d.yukseklik * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, d.doku.ad());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    const size_t satir = size_t(d.yukseklik / 2) * d.genislik * 4;
    return {p[satir + size_t(d.genislik / 4) * 4], p[satir + size_t(d.genislik * 3 / 4) * 4]};
}

TEST(OnizlemeBoyu, Kurallar) {
    struct Durum {
        uint32_t w, h;
        std::optional<hat::GosterimBoyu> yer;
        uint32_t bw, bh;
    };
    const Durum durumlar[] = {
        {1920, 1080, std::nullopt, 1920, 1080},   // no place: whole
        {1920, 1080, hat::GosterimBoyu{560, 315}, 576, 324},
        {1920, 1080, hat::GosterimBoyu{576, 324}, 576, 324},  // on a step: not one more
        {1920, 1080, hat::GosterimBoyu{577, 324.6f}, 640, 360},
        {1920, 1080, hat::GosterimBoyu{300, 300}, 576, 324},   // a fill: the taller need decides
        {1080, 1920, hat::GosterimBoyu{180, 320}, 180, 320},   // upright: the longer side steps
        {1920, 1080, hat::GosterimBoyu{}, 64, 36},             // drawn nowhere
        {1920, 1080, hat::GosterimBoyu{2000, 1125}, 1920, 1080},  // larger than the picture
        {50, 30, hat::GosterimBoyu{10, 6}, 50, 30},            // one step is the picture already
        {1366, 768, hat::GosterimBoyu{700, 393.5f}, 704, 396},
    };
    for (const auto& d : durumlar) {
        const auto [w, h] = hat::onizleme_boyu(d.w, d.h, d.yer);
        EXPECT_EQ(w, d.bw) << d.w << "×" << d.h << " → " << (d.yer ? d.yer->genislik : -1);
        EXPECT_EQ(h, d.bh) << d.w << "×" << d.h << " → " << (d.yer ? d.yer->genislik : -1);
    }
}

TEST(OnizlemeBoyu, MonitorunYerindeDonusturulur) {
    std::optional<uint32_t> tek_katta;
    for (const float zoom : {1.0f, 2.0f}) {
        Sahne t(zoom);
        ASSERT_TRUE(t.s.hazir());
        t.ac(0, 1920, 1080);  // PROGRAM
        t.ac(1, 1280, 720);   // ÖNİZLEME
        t.ac(2, 1920, 1080);  // on no monitor
        for (int i = 0; i < 3; ++i) t.kare();
        for (const auto& [i, etiket] : {std::pair<size_t, const char*>{0, "PROGRAM"}, {1, "ÖNİZLEME"}}) {
            const auto& d = t.parca(i);
            const arayuz::Vek2 yer = t.yer(etiket);
            SCOPED_TRACE(std::string(etiket) + " zoom " + std::to_string(zoom));
            // Covers its place within one step, the aspect kept, never above the picture's size
            // (the 1280 one at twice the pixels per point).
            EXPECT_GE(float(d.genislik), std::min(yer.x - 0.5f, float(d.kaynak_genislik)));
            EXPECT_LT(float(d.genislik), yer.x + float(hat::kOnizlemeAdimi));
            EXPECT_TRUE(d.genislik % hat::kOnizlemeAdimi == 0 || d.genislik == d.kaynak_genislik);
            EXPECT_LE(d.genislik, d.kaynak_genislik);
            EXPECT_EQ(d.yukseklik, d.genislik * 9 / 16);
            // The screens still get the picture's own size: its aspect and the size they name.
            ASSERT_TRUE(t.acik[i].onizleme);
            EXPECT_EQ(t.acik[i].onizleme->genislik, d.kaynak_genislik);
            EXPECT_EQ(t.acik[i].onizleme->yukseklik, d.kaynak_yukseklik);
            EXPECT_EQ(t.acik[i].onizleme->doku, d.doku.ad());
            // The converted picture is the source's: white left, black right.
            const auto [sol, sag] = uclar(t.s, d);
            EXPECT_GT(sol, 240);
            EXPECT_LT(sag, 15);
        }
        EXPECT_EQ(t.parca(2).genislik, hat::kOnizlemeAdimi);
        EXPECT_EQ(t.parca(2).yukseklik, 36u);
        // Twice the pixels per point, twice the texture.
        if (!tek_katta) tek_katta = t.parca(0).genislik;
        else EXPECT_GE(t.parca(0).genislik, 2 * *tek_katta - hat::kOnizlemeAdimi);
    }
}

TEST(OnizlemeBoyu, CikisPenceresindekiTamDigerleriKucuk) {
    Sahne t;
    ASSERT_TRUE(t.s.hazir());
    t.ac(0, 1920, 1080);
    t.ac(1, 1920, 1080);
    for (int i = 0; i < 3; ++i) t.kare();
    ASSERT_LT(t.parca(0).genislik, 1920u);
    // The output window opens: its programme picture whole at once, without a new picture.
    t.cikisi_ac();
    const uint64_t teslim = t.acik[0].yuva->teslim.load();
    for (int i = 0; i < 3; ++i) t.kare(false);
    EXPECT_EQ(t.acik[0].yuva->teslim.load(), teslim);
    EXPECT_EQ(t.parca(0).genislik, 1920u);
    EXPECT_EQ(t.parca(0).yukseklik, 1080u);
    const auto [sol, sag] = uclar(t.s, t.parca(0));
    EXPECT_GT(sol, 240);
    EXPECT_LT(sag, 15);
    EXPECT_LT(t.parca(1).genislik, 1920u);
    // Cut to the other source: the output window follows it at once, and the first shrinks with
    // its next picture.
    t.g.program = 1;
    t.g.onizleme = 0;
    for (int i = 0; i < 2; ++i) t.kare(false);
    EXPECT_EQ(t.parca(1).genislik, 1920u);
    t.kare();
    EXPECT_EQ(t.parca(1).genislik, 1920u);
    EXPECT_LT(t.parca(0).genislik, 1920u);
}

TEST(OnizlemeBoyu, BuyuyenYereDuranKaynakHemenCizilir) {
    Sahne t;
    ASSERT_TRUE(t.s.hazir());
    t.ac(0, 1920, 1080);
    for (int i = 0; i < 3; ++i) t.kare();
    const uint32_t once = t.parca(0).genislik;
    // The source stops; the programme monitor is enlarged alone.
    t.g.buyuk_monitor = 1;
    const uint64_t teslim = t.acik[0].yuva->teslim.load();
    for (int i = 0; i < 3; ++i) t.kare(false);
    EXPECT_EQ(t.acik[0].yuva->teslim.load(), teslim);
    const arayuz::Vek2 yer = t.yer("PROGRAM");
    EXPECT_GT(t.parca(0).genislik, once);
    EXPECT_GE(float(t.parca(0).genislik), std::min(yer.x - 0.5f, 1920.0f));
    const auto [sol, sag] = uclar(t.s, t.parca(0));
    EXPECT_GT(sol, 240);
    EXPECT_LT(sag, 15);
}

}  // namespace
