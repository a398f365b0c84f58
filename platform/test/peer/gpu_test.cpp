// The GPU layer on Mesa's EGL: device listing and a surfaceless OpenGL 3.3 core context.
#include "platform/gpu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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
