// The GPU layer on Mesa's EGL: device listing and a surfaceless OpenGL 3.3 core context.
#include "platform/gpu.h"

#include <gtest/gtest.h>

#include <thread>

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
