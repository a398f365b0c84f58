// The repaint check the window uses to leave an unchanged frame unpainted: a frame counts as the
// painted one only when its draw lists, the textures it names and the font atlas are the same;
// and the parts it repaints alone, which leave the same pixels as a whole paint.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "platform/gpu.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/test/ekran/renkli_doku.h"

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

std::vector<uint8_t> oku(const gpu::CizimHedefi& h) {
    std::vector<uint8_t> p(400 * 300 * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, h.cerceve.ad());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 400, 300, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return p;
}

TEST(BoyamaIzi, DegisenAlanlarTekBasinaBoyanincaTamBoyamaylaAyni) {
    Pencere p;
    ASSERT_TRUE(p.hazir());
    auto ikinci = gpu::cizim_hedefi_olustur(*p.gpu, 400, 300, GL_RGBA8, "boyama-izi-tam");
    ASSERT_TRUE(ikinci);
    Renkli kirmizi(*p.gpu, 0xFF0000), mavi(*p.gpu, 0x0000FF);
    const std::array<float, 4> zemin{0.02f, 0.02f, 0.03f, 1};
    // One frame: two labels, then the pictures, each of (texture, width); a second label only
    // when `alt` is set.
    struct Kare {
        std::string metin;
        std::vector<std::pair<uint64_t, float>> resimler;
        std::string alt = "alt satır";
    };
    const auto diz = [&](const Kare& k) {
        p.ui->kare_baslat(arayuz::Vek2{400, 300}, 1.0 / 60);
        arayuz::Panel pn;
        pn.kimlik = "kok";
        p.ui->kok().panel(pn, [&](arayuz::Ui& u) {
            u.etiket({k.metin});
            for (const auto& [d, w] : k.resimler) u.gorsel(d, {w, 36});
            if (!k.alt.empty()) u.etiket({k.alt});
        });
        p.ui->kare_bitir();
    };
    const auto tam_boya = [&](const gpu::CizimHedefi& h) {
        glBindFramebuffer(GL_FRAMEBUFFER, h.cerceve.ad());
        glViewport(0, 0, 400, 300);
        glClearColor(zemin[0], zemin[1], zemin[2], zemin[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        p.ui->gl_ciz();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    };
    const uint64_t k = kirmizi.n.ad(), m = mavi.n.ad();
    const Kare ilk{"Akış var · 29.8 fps", {{k, 64}, {m, 64}}};
    // The first ask starts the record: nothing painted yet, so all of it.
    diz(ilk);
    EXPECT_FALSE(p.ui->degisen_alanlar({}));
    for (int i = 0; i < 2; ++i) {
        diz(ilk);
        tam_boya(*p.hedef);
    }
    struct Durum {
        const char* ne;
        Kare kare;
        std::function<void()> once;  // texture writes before the frame
        std::vector<uint64_t> degisen;
        bool bos;  // nothing to paint
    };
    const Durum durumlar[] = {
        {"aynı kare", ilk, {}, {}, true},
        {"yazı değişti", {"Akış var · 30.1 fps", {{k, 64}, {m, 64}}}, {}, {}, false},
        {"bir resmin içeriği", {"Akış var · 30.1 fps", {{k, 64}, {m, 64}}}, [&] { mavi.doldur(*p.gpu, 0x00FF00); }, {m}, false},
        {"gösterilmeyen doku yazıldı", {"Akış var · 30.1 fps", {{k, 64}, {m, 64}}}, {}, {12345}, true},
        {"resim büyüdü", {"Akış var · 30.1 fps", {{k, 64}, {m, 128}}}, {}, {}, false},
        {"resim gitti, alt satır kaydı", {"Akış var · 30.1 fps", {{k, 64}}}, {}, {}, false},
        {"satır gitti", {"Akış var · 30.1 fps", {{k, 64}}, ""}, {}, {}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        if (d.once) d.once();
        diz(d.kare);
        const auto alanlar = p.ui->degisen_alanlar(d.degisen);
        ASSERT_TRUE(alanlar);
        EXPECT_EQ(alanlar->empty(), d.bos);
        float alan = 0;
        for (const auto& a : *alanlar) alan += a.w * a.h;
        EXPECT_LT(alan, 0.5f * 400 * 300);
        glBindFramebuffer(GL_FRAMEBUFFER, p.hedef->cerceve.ad());
        glViewport(0, 0, 400, 300);
        p.ui->gl_ciz(*alanlar, zemin);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        tam_boya(*ikinci);
        EXPECT_TRUE(oku(*p.hedef) == oku(*ikinci));
    }
    // Another size: all of it again.
    p.ui->kare_baslat(arayuz::Vek2{300, 300}, 1.0 / 60);
    p.ui->kare_bitir();
    EXPECT_FALSE(p.ui->degisen_alanlar({}));
}

}  // namespace
