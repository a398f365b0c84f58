// Cost of one interface frame at 1920 × 1080 on the machine's GL (llvmpipe where there is no
// card): the pass, the draw and glFinish. Ours: a specimen page with every kit widget 20 times in
// the program's style; the peer: Dear ImGui's own demo window with every header open, in a plain
// context, same run, same target. Prints median and p95 ms of each and the p95 ratio (target ≤ 2),
// then the whole interface root (live and preparation pages) and the live page with 12 sources, a
// running transition and a corner picture against the same peer, then the font
// atlas's build time and size at 100 and 125 %.
#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "platform/gpu.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/arayuz/urun_logosu_satiri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

namespace {

constexpr uint32_t W = 1920, H = 1080;
constexpr int kKareler = 120;

struct Olcum {
    double medyan, p95;
};

Olcum olc(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.95))]};
}

double simdi_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ornek_sayfa(arayuz::Ui& ui, std::vector<bool>& anahtarlar, std::vector<std::string>& alanlar,
                 std::vector<float>& degerler, uint8_t& alt) {
    ui.kaydirma("ornek", [&](arayuz::Ui& k) {
        sayfa::sayfa_cercevesi(k, 3, 3, [&](arayuz::Ui& u, uint32_t sutun, float, std::span<const size_t>) {
            for (int i = 0; i < 20; ++i) {
                const std::string n = std::to_string(sutun) + "-" + std::to_string(i);
                u.kimlik(n, [&](arayuz::Ui& s) {
                    const size_t j = size_t(sutun) * 20 + size_t(i);
                    switch (sutun) {
                        case 0:
                            kit::kalin_baslik(s, "BAŞLIK " + n);
                            kit::durum_notu(s, tema::renk::TAMAM, "Hazır: kamera " + n);
                            kit::rozet(s, "bağlı değil", tema::renk::UYARI);
                            kit::aciklama(s, "Açıklama metni, birkaç kelimelik bir not.");
                            if (kit::acma_kapama_anahtari(s, anahtarlar[j], "Anahtar " + n).tiklandi)
                                anahtarlar[j] = !anahtarlar[j];
                            break;
                        case 1:
                            kit::gezinme_dugmesi(s, i % 3 == 0, "\uE000", "Gezinme " + n, false);
                            kit::sekme_dugmesi(s, i % 2 == 0, "Sekme " + n);
                            s.dugme(tema::kisayollu_dugme("KES", "Enter"));
                            kit::dar_etiket(s, "Dar etiket uzun bir hedef adıyla " + n, tema::renk::VURGU);
                            kit::olcum_kutusu(s, "bit hızı", "4500 kb/sn", tema::renk::YAZI);
                            break;
                        default:
                            s.alan("alan", alanlar[j], "ipucu");
                            s.kaydirici("kaydirici", degerler[j], 0, 100, 1, " %");
                            s.secilebilir(i % 4 == 0, "Seçilebilir " + n);
                            kit::tasarim_sekmeleri_satiri(s, alt);
                            kit::urun_logosu_satiri(s, 18, 13);
                            break;
                    }
                });
            }
        });
    });
}

}  // namespace

int main() {
    auto g = gpu::Baglam::olustur();
    if (!g) {
        std::fprintf(stderr, "EGL bağlamı açılamadı: %s\n", g.hata().c_str());
        return 1;
    }
    auto gb = std::move(*g);
    auto hedef = gpu::cizim_hedefi_olustur(*gb, W, H, GL_RGBA8, "arayuz-karesi");
    if (!hedef) return 1;
    std::printf("GL: %s\n", gb->isleyici().c_str());

    auto ciz_ve_bekle = [&](auto&& kare) {
        glBindFramebuffer(GL_FRAMEBUFFER, hedef->cerceve.ad());
        glViewport(0, 0, W, H);
        glClear(GL_COLOR_BUFFER_BIT);
        const double bas = simdi_ms();
        kare();
        glFinish();
        return simdi_ms() - bas;
    };

    // The four sides draw in turn, one frame each per round (the first of a round moving on by
    // one every round), so a machine whose load changes during the run weighs on all of them alike.
    std::vector<std::function<void(bool)>> taraflar;

    // Ours.
    std::vector<double> bizim, bizim_gecis;
    int bizim_kose = 0, demo_kose = 0, bizim_komut = 0, demo_komut = 0;
    auto ornek_b = arayuz::Baglam::olustur();
    tema::stili_kur(*ornek_b);
    ornek_b->gl_kur();
    std::vector<bool> anahtarlar(60, false);
    std::vector<std::string> alanlar(60, "metin");
    std::vector<float> degerler(60, 40);
    uint8_t alt = 0;
    taraflar.push_back([&](bool say) {
        auto& b = *ornek_b;
        double gecis = 0;
        const double ms = ciz_ve_bekle([&] {
            const double bas = simdi_ms();
            b.kare_baslat(arayuz::Vek2{float(W), float(H)});
            arayuz::Panel p;
            p.kimlik = "sayfa";
            p.cerceve.dolgu = tema::renk::SAYFA;
            b.kok().panel(p, [&](arayuz::Ui& ui) { ornek_sayfa(ui, anahtarlar, alanlar, degerler, alt); });
            b.kare_bitir();
            gecis = simdi_ms() - bas;
            bizim_kose = ImGui::GetDrawData()->TotalVtxCount;
            bizim_komut = 0;
            for (int l = 0; l < ImGui::GetDrawData()->CmdListsCount; ++l)
                bizim_komut += ImGui::GetDrawData()->CmdLists[l]->CmdBuffer.Size;
            b.gl_ciz();
        });
        if (say) bizim.push_back(ms), bizim_gecis.push_back(gecis);
    });

    // One pass of the whole interface root over `g`, drawn.
    const auto kok_karesi = [](arayuz::Baglam& b, const arayuz::KokGirdisi& g) {
        b.kare_baslat(arayuz::Vek2{float(W), float(H)});
        ArayuzIstekleri istekler;
        arayuz::Ui ui = b.kok();
        arayuz::arayuz_kokunu_ciz(ui, g, istekler);
        b.kare_bitir();
        b.gl_ciz();
    };

    // The whole interface root: the live page with the guide strip, the shutdown notice, a
    // confirmation box, the sources strip and the sound tab, and the preparation page with its
    // readiness panel, every other frame.
    std::vector<double> kok;
    auto kok_b = arayuz::Baglam::olustur();
    tema::stili_kur(*kok_b);
    kok_b->gl_kur();
    arayuz::KokGirdisi kok_g;
    kok_g.satirlar = hazirlik::hazirlik_satirlari(hazirlik::Girdi{});
    OturumIzi iz;
    iz.acik = {"kamera-a", "telefon"};
    iz.kayit = "/tmp/kayit.mp4";
    kok_g.onceki_oturum = &iz;
    const arayuz::Onay onay{"Yayın sürüyor", {"Programda", "Kayda giriyor"}, true, "Çıkmak için yeniden kapat"};
    kok_g.cikis_onayi = &onay;
    // The sources strip with twelve tiles and both input cards, and the sound tab beside it.
    std::vector<yakalama::KaynakGirdisi> kaynaklar;
    for (uint8_t n = 0; n < 12; ++n)
        kaynaklar.push_back({"Kaynak " + std::to_string(n + 1), "kamera-" + std::to_string(n), {}, uint8_t(n % 5)});
    kaynak_ekrani::Gorunum serit;
    serit.kaynaklar = kaynaklar;
    serit.telefon.acik = serit.srt.acik = true;
    GirisKodu::uret(serit.telefon.kod, 1);
    GirisKodu::uret(serit.srt.kod, 2);
    serit.yerel_adres = "192.168.1.20";
    kok_g.canli.kaynaklar = kaynaklar;
    kok_g.canli.kaynak_dock_icerigi = [&](arayuz::Ui& u, ArayuzIstekleri& i) {
        kaynak_ekrani::kaynak_seridini_ciz(u, serit, i);
    };
    kok_g.canli.sag_panel.sekme = 2;
    kok_g.canli.sag_panel.ses_var = true;
    kok_g.canli.sag_panel.ses.mikrofon = kaynak_ekrani::SesMikrofonu{"USB Mikrofon", 400, false};
    kok_g.canli.sag_panel.ses.video = std::pair{std::string("Açılış.mp4"), 0.3f};
    taraflar.push_back([&](bool say) {
        kok_g.sayfa = kok_g.sayfa == 1 ? 2 : 1;
        const double ms = ciz_ve_bekle([&] { kok_karesi(*kok_b, kok_g); });
        if (say) kok.push_back(ms);
    });

    // The live page at work: 12 sources with 320 × 180 previews, a 1 s wipe running on the
    // programme and a corner picture, the transition's progress moving every frame.
    std::vector<double> canli;
    auto canli_b = arayuz::Baglam::olustur();
    tema::stili_kur(*canli_b);
    canli_b->gl_kur();
    std::vector<gpu::Nesne> dokular;
    arayuz::KokGirdisi canli_g;
    {
        std::vector<uint8_t> piksel(320 * 180 * 4);
        canli_g.sayfa = 1;
        canli_g.satirlar = hazirlik::hazirlik_satirlari(hazirlik::Girdi{});
        for (size_t i = 0; i < 12; ++i) {
            dokular.push_back(gpu::dogrusal_doku_olustur(*gb, "bench-kaynak"));
            for (size_t j = 0; j < piksel.size(); j += 4) {
                piksel[j] = uint8_t(20 * i);
                piksel[j + 1] = uint8_t(255 - 20 * i);
                piksel[j + 2] = uint8_t(j / 4 % 320);
                piksel[j + 3] = 255;
            }
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 320, 180, 0, GL_RGBA, GL_UNSIGNED_BYTE, piksel.data());
            const std::string anahtar = "video:medya-" + std::to_string(i + 1) + ".mp4";
            canli_g.canli.kaynaklar.push_back({"Kaynak " + std::to_string(i + 1), anahtar, {}, 0});
            yakalama::KaynakDurumu d;
            d.liste_indeksi = i;
            d.ad = "Kaynak " + std::to_string(i + 1);
            d.onizleme = yakalama::OnizlemeGorseli{dokular.back().ad(), 320, 180};
            d.akis.durum = 1;
            d.akis.hiz = 30;
            canli_g.canli.durumlar.push_back(std::move(d));
        }
        canli_g.canli.program = 0;
        canli_g.canli.onizleme = canli_g.canli.secili = 1;
        canli_g.canli.gecis = kare::Gecis{1, 1, 1.0f, 0.0f};
        canli_g.canli.kontrol.gecis_bicimi = 1;
        canli_g.canli.sag_panel.pip = arayuz::PipAyarlari{2, 30, true, false, false, 3};
    }
    int canli_kare = 0;
    taraflar.push_back([&](bool say) {
        canli_g.canli.gecis.ilerleme = float(canli_kare++ % 60) / 60.0f;
        const double ms = ciz_ve_bekle([&] { kok_karesi(*canli_b, canli_g); });
        if (say) canli.push_back(ms);
    });

    // Dear ImGui's demo window, every header open.
    std::vector<double> demo, demo_gecis;
    ImGuiContext* demo_c = ImGui::CreateContext();
    ImGui::SetCurrentContext(demo_c);
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().DisplaySize = ImVec2(W, H);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    taraflar.push_back([&](bool say) {
        ImGui::SetCurrentContext(demo_c);
        double gecis = 0;
        const double ms = ciz_ve_bekle([&] {
            const double bas = simdi_ms();
            ImGui_ImplOpenGL3_NewFrame();
            ImGui::GetIO().DeltaTime = 1.0f / 60;
            ImGui::NewFrame();
            // The demo places itself at 550 × 680 on its first use, and its own "next window"
            // calls replace the caller's: the window, once it exists, is set to the whole frame
            // directly, so that both sides fill the same 1920 × 1080.
            ImGui::SetWindowPos("Dear ImGui Demo", ImVec2(0, 0));
            ImGui::SetWindowSize("Dear ImGui Demo", ImVec2(W, H));
            ImGui::ShowDemoWindow();
            // Every collapsing header of the demo open (its open state is kept under the
            // header's id in the window's storage).
            if (ImGuiWindow* w = ImGui::FindWindowByName("Dear ImGui Demo"))
                for (const char* b : {"Help", "Configuration", "Window options", "Widgets", "Layout & Scrolling",
                                      "Popups & Modal windows", "Tables & Columns", "Filtering",
                                      "Inputs, Navigation & Focus"})
                    w->StateStorage.SetInt(ImHashStr(b, 0, w->ID), 1);
            ImGui::Render();
            gecis = simdi_ms() - bas;
            demo_kose = ImGui::GetDrawData()->TotalVtxCount;
            demo_komut = 0;
            for (int l = 0; l < ImGui::GetDrawData()->CmdListsCount; ++l)
                demo_komut += ImGui::GetDrawData()->CmdLists[l]->CmdBuffer.Size;
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        });
        if (say) demo.push_back(ms), demo_gecis.push_back(gecis);
    });

    for (int i = 0; i < kKareler + 10; ++i)
        for (size_t t = 0; t < taraflar.size(); ++t) taraflar[(size_t(i) + t) % taraflar.size()](i >= 10);
    ImGui::SetCurrentContext(demo_c);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(demo_c);

    const Olcum a = olc(bizim), d = olc(demo);
    const Olcum ag = olc(bizim_gecis);
    std::printf("örnek sayfa: medyan %.2f ms, p95 %.2f ms (geçiş medyan %.2f ms, %d köşe)\n", a.medyan, a.p95,
                ag.medyan, bizim_kose);
    std::printf("çizim komutu: örnek %d, demo %d\n", bizim_komut, demo_komut);
    std::printf("ImGui demo : medyan %.2f ms, p95 %.2f ms (geçiş medyan %.2f ms, %d köşe)\n", d.medyan, d.p95,
                olc(demo_gecis).medyan, demo_kose);
    std::printf("oran (p95): %.2f (hedef ≤ 2; 60 Hz kare bütçesi 16.7 ms)\n", a.p95 / d.p95);
    const Olcum k = olc(kok);
    std::printf("arayüz kökü: medyan %.2f ms, p95 %.2f ms, oran (p95) %.2f\n", k.medyan, k.p95, k.p95 / d.p95);
    const Olcum c = olc(canli);
    std::printf("canlı sayfa (12 kaynak, geçiş, köşe resmi): medyan %.2f ms, p95 %.2f ms, oran (p95) %.2f\n", c.medyan,
                c.p95, c.p95 / d.p95);

    // The atlas of the style's text styles at 100 and 125 %.
    for (float zoom : {1.0f, 1.25f}) {
        auto b = arayuz::Baglam::olustur();
        b->zoom_ayarla(zoom);
        tema::stili_kur(*b);
        b->gl_kur();
        const std::pair<std::string, float> ciftler[] = {
            {tema::YAZI_KALIN, 17}, {std::string(arayuz::kOrantili), 13.5f}, {tema::YAZI_ORTA, 12.5f},
            {std::string(arayuz::kOrantili), 11.5f}, {std::string(arayuz::kEsAralikli), 12.5f}};
        b->yazilari_hazirla(ciftler);
        const auto bilgi = b->atlas_bilgisi();
        std::printf("atlas %%%d: %d × %d, %d çift, %.1f ms\n", int(zoom * 100), bilgi.genislik, bilgi.yukseklik,
                    bilgi.cift_sayisi, bilgi.kurma_ms);
    }
    return 0;
}
