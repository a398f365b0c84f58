// The repaint check the window uses to leave an unchanged frame unpainted: a frame counts as the
// painted one only when its draw lists, the textures it names and the font atlas are the same.
#include <gtest/gtest.h>

#include <string>

#include "platform/arayuz.h"
#include "platform/gpu.h"
#include "uygulama/src/kit/tema.h"

namespace {

struct Pencere {
    std::shared_ptr<gpu::Baglam> gpu;
    std::unique_ptr<arayuz::Baglam> ui;
    std::optional<gpu::CizimHedefi> hedef;

    Pencere() {
        auto g = gpu::Baglam::olustur();
        if (!g) return;
        gpu = std::move(*g);
        ui = arayuz::Baglam::olustur();
        tema::stili_kur(*ui);
        if (!ui->gl_kur()) ui.reset();
        hedef = gpu::cizim_hedefi_olustur(*gpu, 400, 300, GL_RGBA8, "boyama-izi");
    }
    bool hazir() const { return ui && hedef; }

    // Lays out one frame: a label and, when `doku` is not 0, a picture of that texture.
    void diz(const std::string& metin, uint64_t doku = 0, float boy = 0) {
        ui->kare_baslat(arayuz::Vek2{400, 300}, 1.0 / 60);
        arayuz::Panel p;
        p.kimlik = "kok";
        ui->kok().panel(p, [&](arayuz::Ui& u) {
            arayuz::Etiket e{metin};
            if (boy > 0) e.boy = boy;
            u.etiket(e);
            if (doku) u.gorsel(doku, {64, 36});
        });
        ui->kare_bitir();
    }
    void boya() {
        glBindFramebuffer(GL_FRAMEBUFFER, hedef->cerceve.ad());
        glViewport(0, 0, 400, 300);
        ui->gl_ciz();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

TEST(BoyamaIzi, AyniKareAyniSayilirDegisenHerSeyFarkliSayilir) {
    Pencere p;
    ASSERT_TRUE(p.hazir());
    // Two frames so that every font the label asks for is baked.
    p.diz("Vavudevi");
    p.boya();
    p.diz("Vavudevi");
    p.boya();

    p.diz("Vavudevi");
    EXPECT_TRUE(p.ui->boyanan_kareyle_ayni()) << "the same frame again";

    // A text of the same length, so only the glyphs differ.
    p.diz("Vavudeva");
    EXPECT_FALSE(p.ui->boyanan_kareyle_ayni());
    // Not painted: the window still shows the first text, so its frame is still the same one.
    p.diz("Vavudevi");
    EXPECT_TRUE(p.ui->boyanan_kareyle_ayni());

    // The same place showing another texture.
    p.diz("Vavudevi", 7);
    p.boya();
    p.diz("Vavudevi", 8);
    EXPECT_FALSE(p.ui->boyanan_kareyle_ayni());
    p.boya();
    p.diz("Vavudevi", 8);
    EXPECT_TRUE(p.ui->boyanan_kareyle_ayni());
}

TEST(BoyamaIzi, YeniYaziBoyuAtlasiYenidenDoldurunca) {
    Pencere p;
    ASSERT_TRUE(p.hazir());
    for (int i = 0; i < 2; ++i) {
        p.diz("Vavudevi", 0);
        p.boya();
    }
    // A size never baked: the frame that asks for it draws a stand-in, the next one fills the
    // atlas again (same texture name) and draws the real glyphs.
    p.diz("Vavudevi", 0, 37);
    p.boya();
    p.diz("Vavudevi", 0, 37);
    EXPECT_FALSE(p.ui->boyanan_kareyle_ayni());
}

TEST(BoyamaIzi, DokuYapmakBaglaminIcerikSayisiniArtirir) {
    auto g = gpu::Baglam::olustur();
    ASSERT_TRUE(g) << g.hata();
    const uint64_t once = (*g)->icerik_surumu();
    auto d = gpu::dogrusal_doku_olustur(**g, "sayac");
    ASSERT_NE(d.ad(), 0u);
    EXPECT_GT((*g)->icerik_surumu(), once);
    const uint64_t sonra = (*g)->icerik_surumu();
    auto h = gpu::cizim_hedefi_olustur(**g, 8, 8, GL_RGBA8, "sayac-hedef");
    ASSERT_TRUE(h);
    EXPECT_GT((*g)->icerik_surumu(), sonra);
}

}  // namespace
