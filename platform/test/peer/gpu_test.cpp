// The GPU layer on Mesa's EGL: device listing and a surfaceless OpenGL 3.3 core context.
#include "platform/gpu.h"

#include <EGL/egl.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "sinama/sinama.h"

TEST(GpuKatmani, YazilimAygitiListelenirVeKartSayilmaz) {
    auto liste = gpu::egl_aygitlari();
    ASSERT_FALSE(liste.empty()) << "Mesa'nın EGL aygıtı yok";
    bool llvmpipe = false;
    for (const auto& a : liste)
        if (a.yazilim) {
            llvmpipe = true;
            EXPECT_NE(a.isleyici.find("llvmpipe"), std::string::npos) << a.isleyici;
            EXPECT_FALSE(a.surum.empty());
        }
    EXPECT_TRUE(llvmpipe);
}

TEST(GpuKatmani, PenceresizBaglamOpenGl33Cekirdek) {
    auto b = gpu::Baglam::olustur();
    ASSERT_TRUE(b) << b.hata();
    EXPECT_TRUE((*b)->bu_is_parcaciginda_gecerli());
    EXPECT_EQ(gpu::gecerli_baglam(), b->get());
    GLint ana = 0, alt = 0, profil = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &ana);
    glGetIntegerv(GL_MINOR_VERSION, &alt);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profil);
    EXPECT_GE(ana * 10 + alt, 33);
    EXPECT_TRUE(profil & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_FALSE((*b)->isleyici().empty());
}

TEST(GpuKatmani, BaglamBirakilincaBaskaIsParcacigiAlir) {
    auto b = gpu::Baglam::olustur();
    ASSERT_TRUE(b) << b.hata();
    auto baglam = *b;
    baglam->birak();
    EXPECT_FALSE(baglam->bu_is_parcaciginda_gecerli());
    bool aldi = false, cizdi = false;
    std::thread([&] {
        aldi = baglam->gecerli_yap();
        GLuint d = 0;
        glGenTextures(1, &d);
        cizdi = d != 0;
        glDeleteTextures(1, &d);
        baglam->birak();
    }).join();
    EXPECT_TRUE(aldi);
    EXPECT_TRUE(cizdi);
    EXPECT_TRUE(baglam->gecerli_yap());
}

TEST(GpuKatmani, OlmayanDugumAcilamaz) {
    auto b = gpu::Baglam::olustur("/dev/dri/renderD999");
    ASSERT_FALSE(b);
    EXPECT_NE(b.hata().find("renderD999"), std::string::npos);
}

// The program draws on one device: the probe, the adapter it chose and the default context all go
// to the same display, so a software rasteriser sets up one pool of threads, not one per opener.
TEST(GpuKatmani, ProbVeBaglamlarTekKurulumuPaylasir) {
    const auto liste = gpu::egl_aygitlari();
    ASSERT_FALSE(liste.empty());
    const size_t kurulum = gpu::acilan_ekran_sayisi();
    EXPECT_LE(kurulum, liste.size());
    for (const auto& a : liste) {
        auto b = gpu::Baglam::olustur(a.dugum);
        ASSERT_TRUE(b) << a.dugum << ": " << b.hata();
        EXPECT_EQ((*b)->isleyici(), a.isleyici);
        (*b)->birak();
    }
    auto varsayilan = gpu::Baglam::olustur();
    ASSERT_TRUE(varsayilan) << varsayilan.hata();
    (*varsayilan)->birak();
    const auto ikinci = gpu::egl_aygitlari();
    ASSERT_EQ(ikinci.size(), liste.size());
    for (size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(ikinci[i].isleyici, liste[i].isleyici);
    EXPECT_EQ(gpu::acilan_ekran_sayisi(), kurulum);
}

// The listing reads the strings on a context of its own and keeps it for the first device opened on
// that display; the next one opened there gets a context of its own: two held current at once on
// two threads both draw.
TEST(GpuKatmani, ListelemeninBaglamiTekBirAcilisaGider) {
    const auto liste = gpu::egl_aygitlari();
    ASSERT_FALSE(liste.empty());
    auto ilk = gpu::Baglam::olustur(liste.front().dugum);
    auto ikinci = gpu::Baglam::olustur(liste.front().dugum);
    ASSERT_TRUE(ilk && ikinci);
    EXPECT_EQ((*ilk)->isleyici(), liste.front().isleyici);
    (*ilk)->birak();
    (*ikinci)->birak();
    std::atomic<int> tutan{0};
    bool cizdi[2] = {false, false};
    auto tut = [&](gpu::Baglam& b, bool& c) {
        if (!b.gecerli_yap()) return;
        ++tutan;
        while (tutan.load() < 2) std::this_thread::yield();
        GLuint d = 0;
        glGenTextures(1, &d);
        c = d != 0 && glGetError() == GL_NO_ERROR;
        glDeleteTextures(1, &d);
        b.birak();
    };
    std::thread a([&] { tut(**ilk, cizdi[0]); });
    std::thread b([&] { tut(**ikinci, cizdi[1]); });
    // A context that could not be taken never counts: let the other one go on.
    for (int i = 0; i < 2000 && tutan.load() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (tutan.load() < 2) tutan.store(2);
    a.join();
    b.join();
    EXPECT_TRUE(cizdi[0]);
    EXPECT_TRUE(cizdi[1]);
}

TEST(GpuKatmani, YazilimCiziciIslemcilerinYarisiylaSinirlanir) {
    const struct {
        const char* once;  // LP_NUM_THREADS before, none when null
        unsigned islemci;
        const char* beklenen;
    } durumlar[] = {
        {nullptr, 1, "1"}, {nullptr, 2, "1"}, {nullptr, 3, "1"}, {nullptr, 8, "4"}, {nullptr, 64, "32"},
        {"7", 8, "7"},  // the user's bound stays
        {"0", 8, "0"},
    };
    for (const auto& d : durumlar) {
        sinama::OrtamDegistir o{{{"LP_NUM_THREADS", d.once ? std::optional<std::string>(d.once) : std::nullopt}}};
        gpu::yazilim_cizici_sinirini_koy(d.islemci);
        const char* v = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(v, nullptr) << d.islemci;
        EXPECT_STREQ(v, d.beklenen) << d.islemci;
    }
}

namespace {

std::array<GLint, 3> depo_sor(GLuint ad) {
    std::array<GLint, 3> d{};
    glBindTexture(GL_TEXTURE_2D, ad);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &d[0]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &d[1]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &d[2]);
    glBindTexture(GL_TEXTURE_2D, 0);
    return d;
}

}  // namespace

// A dropped texture carries the next take of its own storage; one still held, or one of another
// format or size, is never handed out for it.
TEST(GpuKatmani, BirakilanDokuYalnizAyniDepoyaYenidenVerilir) {
    auto b = gpu::Baglam::olustur();
    ASSERT_TRUE(b) << b.hata();
    gpu::Baglam& g = **b;
    const gpu::DokuDeposu depo{GL_R8, 96, 40};
    gpu::Nesne ilk = g.yeniden_doku_al(depo, "sinama");
    ASSERT_TRUE(ilk);
    const GLuint ad = ilk.ad();
    EXPECT_EQ(depo_sor(ad), (std::array<GLint, 3>{GL_R8, 96, 40}));
    gpu::Nesne tutulan = g.yeniden_doku_al(depo, "sinama");
    EXPECT_NE(tutulan.ad(), ad) << "tutulan doku ikinci kez verilmemeli";
    ilk.sifirla();
    EXPECT_TRUE(glIsTexture(ad)) << "bırakılan doku silinmemeli, beklemeli";
    EXPECT_EQ(g.bos_doku_sayisi(), 1u);
    std::vector<gpu::Nesne> baskalari;
    for (const gpu::DokuDeposu& d : {gpu::DokuDeposu{GL_RGBA8, 96, 40}, gpu::DokuDeposu{GL_R8, 98, 40},
                                     gpu::DokuDeposu{GL_R8, 96, 42}, gpu::DokuDeposu{GL_R8, 48, 20}}) {
        baskalari.push_back(g.yeniden_doku_al(d, "sinama"));
        EXPECT_NE(baskalari.back().ad(), ad) << d.bicim << " " << d.genislik << "×" << d.yukseklik;
        EXPECT_EQ(depo_sor(baskalari.back().ad()), (std::array<GLint, 3>{GLint(d.bicim), GLint(d.genislik), GLint(d.yukseklik)}));
    }
    gpu::Nesne yeniden = g.yeniden_doku_al(depo, "sinama");
    EXPECT_EQ(yeniden.ad(), ad);
    EXPECT_EQ(g.bos_doku_sayisi(), 0u);
    // Moved, it is still one texture that goes back once.
    gpu::Nesne tasinan = std::move(yeniden);
    tasinan = g.yeniden_doku_al(depo, "sinama");
    EXPECT_EQ(g.bos_doku_sayisi(), 1u);
    EXPECT_NE(tasinan.ad(), ad);
}

// The idle list stays small: past its bound the oldest goes at once on the context's thread, and a
// storage passed over by enough takes (a source that changed size) goes at the next take.
TEST(GpuKatmani, BosDokularSinirliVeUnutulanDepoSilinir) {
    auto b = gpu::Baglam::olustur();
    ASSERT_TRUE(b) << b.hata();
    gpu::Baglam& g = **b;
    const size_t n = gpu::Baglam::kBosDokuSiniri + 2;
    std::vector<gpu::Nesne> dokular;
    std::vector<GLuint> adlar;
    for (size_t i = 0; i < n; ++i) {
        dokular.push_back(g.yeniden_doku_al({GL_R8, 16, 16}, "sinama"));
        adlar.push_back(dokular.back().ad());
    }
    for (auto& d : dokular) d.sifirla();
    EXPECT_EQ(g.bos_doku_sayisi(), gpu::Baglam::kBosDokuSiniri);
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(bool(glIsTexture(adlar[i])), i >= 2) << i;

    auto t = gpu::Baglam::olustur();
    ASSERT_TRUE(t) << t.hata();
    gpu::Baglam& h = **t;
    gpu::Nesne eski = h.yeniden_doku_al({GL_R8, 16, 16}, "sinama");
    const GLuint eski_ad = eski.ad();
    eski.sifirla();
    for (uint64_t i = 0; i < gpu::Baglam::kBosBeklemeSiniri; ++i) h.yeniden_doku_al({GL_R8, 32, 32}, "sinama");
    EXPECT_TRUE(glIsTexture(eski_ad)) << "sınırdaki bekleyen daha silinmemeli";
    EXPECT_EQ(h.bos_doku_sayisi(), 2u);
    h.yeniden_doku_al({GL_R8, 32, 32}, "sinama");
    EXPECT_FALSE(glIsTexture(eski_ad));
    EXPECT_EQ(h.bos_doku_sayisi(), 1u);
}

// A texture dropped on a thread without the context becomes idle there without a GL call; one it
// pushes past the bound is queued for the context's own thread.
TEST(GpuKatmani, BaskaIsParcacigindaBirakilanDokuBeklerFazlasiKuyruga) {
    auto b = gpu::Baglam::olustur();
    ASSERT_TRUE(b) << b.hata();
    gpu::Baglam& g = **b;
    const gpu::DokuDeposu depo{GL_RGBA8, 24, 24};
    gpu::Nesne d = g.yeniden_doku_al(depo, "sinama");
    const GLuint ad = d.ad();
    std::thread([d = std::move(d)]() mutable { d.sifirla(); }).join();
    EXPECT_EQ(g.bos_doku_sayisi(), 1u);
    EXPECT_TRUE(glIsTexture(ad));
    gpu::Nesne geri = g.yeniden_doku_al(depo, "sinama");
    EXPECT_EQ(geri.ad(), ad);

    std::vector<gpu::Nesne> dolu;
    for (size_t i = 0; i < gpu::Baglam::kBosDokuSiniri; ++i) dolu.push_back(g.yeniden_doku_al(depo, "sinama"));
    const GLuint en_eski = dolu.front().ad();
    for (auto& n : dolu) n.sifirla();
    std::thread([geri = std::move(geri)]() mutable { geri.sifirla(); }).join();
    EXPECT_EQ(g.bos_doku_sayisi(), gpu::Baglam::kBosDokuSiniri);
    EXPECT_TRUE(glIsTexture(en_eski)) << "bağlamsız iş parçacığı GL çağırmamalı";
    g.bekleyenleri_sil();
    EXPECT_FALSE(glIsTexture(en_eski)) << "fazlası bağlamın kuyruğuyla silinmeli";
}

// A handle that ends takes its idle textures with it: an adopted context (the window's) lives on
// and would keep them for nobody. A texture that outlives its context is dropped without a call.
TEST(GpuKatmani, BaglamBitinceBosDokulariGider) {
    auto alt = gpu::Baglam::olustur();
    ASSERT_TRUE(alt) << alt.hata();
    const EGLContext egl = eglGetCurrentContext();
    auto s = gpu::Baglam::benimse({[&] { return (*alt)->gecerli_yap(); }, [] {},
                                   [egl] { return eglGetCurrentContext() == egl; }});
    ASSERT_TRUE(s) << s.hata();
    std::shared_ptr<gpu::Baglam> benimsenen = *s;
    gpu::Nesne a = benimsenen->yeniden_doku_al({GL_R8, 8, 8}, "sinama");
    gpu::Nesne c = benimsenen->yeniden_doku_al({GL_R8, 8, 8}, "sinama");
    gpu::Nesne tutulan = benimsenen->yeniden_doku_al({GL_R8, 8, 8}, "sinama");
    const GLuint ad_a = a.ad(), ad_c = c.ad();
    a.sifirla();
    c.sifirla();
    ASSERT_TRUE(glIsTexture(ad_a) && glIsTexture(ad_c));
    s = hata(std::string("bitti"));
    benimsenen.reset();
    ASSERT_TRUE((*alt)->gecerli_yap());
    EXPECT_FALSE(glIsTexture(ad_a));
    EXPECT_FALSE(glIsTexture(ad_c));
    std::thread([t = std::move(tutulan)]() mutable { t.sifirla(); }).join();

    auto o = gpu::Baglam::olustur();
    ASSERT_TRUE(o) << o.hata();
    std::shared_ptr<gpu::Baglam> kendi = *o;
    o = hata(std::string("bitti"));
    gpu::Nesne sag = kendi->yeniden_doku_al({GL_R8, 8, 8}, "sinama");
    gpu::Nesne bos = kendi->yeniden_doku_al({GL_R8, 8, 8}, "sinama");
    bos.sifirla();
    kendi.reset();
    std::thread([t = std::move(sag)]() mutable { t.sifirla(); }).join();
}
