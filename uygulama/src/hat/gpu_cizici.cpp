#include "uygulama/src/hat/gpu_cizici.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "kare/sistem/gpu_hedefi.h"
#include "ortak/ceviri.h"
#include "ortak/gunluk.h"
#include "uygulama/src/hat/gpu_hatlari.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/hat/yerlesim.h"

namespace hat {

namespace {

// A source ready to draw in this tick.
struct Hazir {
    std::shared_ptr<const yakalama::YakalamaKaresi> kare;
    std::shared_ptr<Nv12Dokulari> dokular;
    Donusum donusum;
    uint32_t genislik = 0;  // cropped size
    uint32_t yukseklik = 0;
};

// The pixels of a w × h cut (`kirpik_ciz` of `alan`) that may sample rectangle `a` of the W × H
// programme, with a margin: a linear sample reads the two texels around its point on each axis.
// None when the cut does not reach it.
std::optional<kare::sistem::HedefAlani> kesitteki_alan(const kare::sistem::HedefAlani& a, uint32_t W, uint32_t H,
                                                       const Kirpma& alan, uint32_t w, uint32_t h) {
    if (!(alan[2] > 0) || !(alan[3] > 0) || W == 0 || H == 0)
        return kare::sistem::HedefAlani{0, 0, int32_t(w), int32_t(h)};
    // Texel t of N in the programme is sampled by cut pixels whose centre maps within one texel
    // of it; the texture is GL-upright as the target is, so the cut's rows run the same way.
    auto aralik = [](int32_t a0, int32_t a1, uint32_t N, double kaydir, double olcek, uint32_t n) {
        const double lo = std::floor(double(n) * ((a0 - 1.0) / N - kaydir) / olcek) - 2;
        const double hi = std::ceil(double(n) * ((a1 + 1.0) / N - kaydir) / olcek) + 2;
        return std::pair{int32_t(std::clamp(lo, 0.0, double(n))), int32_t(std::clamp(hi, 0.0, double(n)))};
    };
    const auto [x0, x1] = aralik(a.x, a.x + a.w, W, alan[0], alan[2], w);
    const auto [y0, y1] = aralik(a.y, a.y + a.h, H, 1.0 - alan[1] - alan[3], alan[3], h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return kare::sistem::HedefAlani{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

struct GpuCizici::Ic {
    std::shared_ptr<gpu::Baglam> verilen;
    std::shared_ptr<gpu::Baglam> baglam;
    std::optional<OnizlemeHatti> onizleme;
    std::optional<GecisHatlari> gecis;
    std::optional<KirpmaHatti> kirpma;
    std::optional<GrafikCizici> grafik;
    std::optional<grafik::YayinGorselleri> gorseller;
    std::string kurulum_hatasi;
    std::vector<std::pair<uint32_t, uint32_t>> hazir_boyutlar;  // sizes already paid for
    bool isindi = false;  // the programs have been run once (kur)
    // The parts of the warm-up: the sources unblended (one to one, and scaled as a corner picture),
    // the graphics, the cross-fade's blends (the wipe draws with the same), the slide, the
    // vertical cut. Those `kur` left, the next last.
    enum class Isinma : uint8_t { Kaynak, Grafik, Gecis, Kayma, Dikey };
    std::vector<Isinma> kalan_isinma;
    // The last graphics state asked about before an undrawn picture, with the answer, one per
    // canvas (the programme's, each vertical cut's): laying the graphics out costs more than
    // comparing, and the state rarely changes between ticks.
    struct GrafikKarari {
        grafik::GrafikDurumu durum;
        uint32_t genislik = 0, yukseklik = 0;
        float ppp = 0, sablon_orani = 0;
        std::vector<kare::donustur::PikselAlani> alanlar;
    };
    std::vector<GrafikKarari> grafik_kararlari;
    // The read-back of the graphics' bands, kept for the next tick's.
    std::vector<uint8_t> katman_tamponu;
    // The undrawn frame of this tick and the clean picture it was made from: its vertical cuts
    // are drawn from the picture, which the frame is, less the landscape graphics.
    std::weak_ptr<const kare::KodlayiciKaresi> cizimsiz_kare;
    std::shared_ptr<const yakalama::YakalamaKaresi> cizimsiz_resim;
    bool cizimsiz_siyah = false;  // nothing was on air: the picture is black
    // The processor composer, once no context could be made.
    std::unique_ptr<ProgramCizici> yedek;
    // The record of the frame being drawn (its target held by the frame) and its size.
    kare::sistem::CizimIzi* iz = nullptr;
    uint32_t iz_w = 0, iz_h = 0;

    Sonuc<void, std::string> hazirla() {
        if (baglam) {
            if (!baglam->bu_is_parcaciginda_gecerli() && !baglam->gecerli_yap())
                return hata(std::string("OpenGL bağlamı etkinleştirilemedi"));
            baglam->bekleyenleri_sil();
            return {};
        }
        if (!kurulum_hatasi.empty()) return hata(kurulum_hatasi);
        Sonuc<std::shared_ptr<gpu::Baglam>, std::string> b = hata(std::string());
        if (verilen) {
            if (verilen->bu_is_parcaciginda_gecerli() || verilen->gecerli_yap()) b = verilen;
            else b = hata(std::string("OpenGL bağlamı etkinleştirilemedi"));
        } else {
            b = gpu::Baglam::olustur();
        }
        if (!b) {
            kurulum_hatasi = b.hata();
            gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama",
                        "medya hattı GPU bağlamı kurulamadı, işlemciyle çiziliyor: " + kurulum_hatasi);
            yedek = islemci_cizicisi();
            return hata(kurulum_hatasi);
        }
        kare::sistem::kuyruk_kaydet(*b, *b);
        auto o = onizleme_hatti_kur(**b);
        auto g = gecis_hatlari_kur(**b);
        auto k = kirpma_hatti_kur(**b);
        auto gr = GrafikCizici::kur(**b);
        if (!o || !g || !k || !gr) {
            kurulum_hatasi = !o ? o.hata() : !g ? g.hata() : !k ? k.hata() : gr.hata();
            return hata(kurulum_hatasi);
        }
        baglam = *b;
        onizleme = std::move(*o);
        gecis = std::move(*g);
        kirpma = std::move(*k);
        grafik = std::move(*gr);
        gorseller.emplace(grafik::gl_doku_yapici(baglam));
        gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "medya hattı çizimi: " + baglam->isleyici());
        return {};
    }

    std::optional<Hazir> kaynagi_hazirla(const std::shared_ptr<yakalama::KareYuvasi>& yuva) {
        if (!yuva) return std::nullopt;
        auto alim = yuva->kareyi_al();
        if (alim.kirik || !alim.kare) return std::nullopt;
        auto dokular = gpuya_yukle(*alim.kare, baglam);
        if (!dokular) return std::nullopt;
        Hazir h;
        h.kare = std::move(alim.kare);
        h.dokular = *dokular;
        h.donusum = yuvadan_donusum(yuva->cevirme.load(), yuva->kirpma.load(), yuva->renk.load());
        h.genislik = kirpilmis_boyut(h.kare->genislik, h.donusum.kirp[2]);
        h.yukseklik = kirpilmis_boyut(h.kare->yukseklik, h.donusum.kirp[3]);
        return h;
    }

    // The target of a new frame, bound for drawing and cleared to opaque black unless the caller
    // covers every pixel with its first draw (a full-frame clear is a pass of its own for a
    // software renderer, and the target is pooled, so its old contents are simply overwritten).
    // The clear takes only what the target's record says was drawn since its last whole clear:
    // on an empty or letterboxed programme most of a pooled target is black already. Every draw
    // into the frame after this is added to that record (`iz`) until the frame is done.
    std::shared_ptr<kare::KodlayiciKaresi> yeni_kare(uint32_t w, uint32_t h, bool temizle = true) {
        iz = nullptr;
        auto kk = kare::yeni_kodlayici_karesi(w, h);
        auto doku = kare::sistem::kodlayici_hedefi_al(baglam, kk->hedef_yuvasi(), w, h, GL_RGBA8, true);
        if (!doku) return nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, doku->cerceve.ad());
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, GLsizei(w), GLsizei(h));
        if (temizle) doku->iz.temizle();
        else doku->iz.unut();
        iz = &doku->iz;
        iz_w = w;
        iz_h = h;
        return kk;
    }

    // The frame being drawn is done: nothing more is added to its record from here.
    void kare_bitti() {
        iz = nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glFlush();
    }

    // A draw that may write any pixel of this viewport of the frame being drawn.
    void isaretle(GLint x, GLint y, GLsizei w, GLsizei h) {
        if (iz) iz->ekle({x, y, w, h}, iz_w, iz_h);
    }

    // Whether `kutulu_ciz` of this source, unblended, writes every pixel of a W × H target.
    static bool tum_hedefi_kaplar(const Hazir& k, uint32_t W, uint32_t H) {
        if (W == 0 || H == 0 || k.genislik == 0 || k.yukseklik == 0) return false;
        const Dikdortgen r = sigdir(W, H, k.genislik, k.yukseklik);
        const Gorunum g = gorunume_cevir(r.x, r.y, r.w, r.h, H);
        return g.x == 0 && g.y == 0 && g.w == GLsizei(W) && g.h == GLsizei(H);
    }

    // Where `g` paints on a W × H canvas at `ppp` (0: the canvas's own scale) with templates laid
    // out for `sablon_orani`, from the last answer for that canvas while the state is the same.
    const std::vector<kare::donustur::PikselAlani>& grafik_alanlari(const grafik::GrafikDurumu& g, uint32_t W,
                                                                    uint32_t H, float ppp = 0,
                                                                    float sablon_orani = 0) {
        auto k = std::find_if(grafik_kararlari.begin(), grafik_kararlari.end(), [&](const GrafikKarari& k) {
            return k.genislik == W && k.yukseklik == H && k.ppp == ppp && k.sablon_orani == sablon_orani;
        });
        if (k == grafik_kararlari.end()) {
            if (grafik_kararlari.size() == 4) grafik_kararlari.erase(grafik_kararlari.begin());
            k = grafik_kararlari.insert(grafik_kararlari.end(), GrafikKarari{{}, W, H, ppp, sablon_orani, {}});
        } else if (k->durum == g) {
            return k->alanlar;
        }
        k->durum = g;
        k->alanlar = grafik->cizim_alanlari(g, *gorseller, W, H, ppp, sablon_orani);
        return k->alanlar;
    }

    // An undrawn picture with the graphics over it, without drawing the picture: a software GPU
    // pays most of a frame for turning a full-size NV12 picture into RGB, and the graphics cover a
    // small part of it. They are drawn alone (at `ppp`, as `grafik_alanlari` laid them out) on a
    // clear target, only their bands `alanlar` are cleared and read back, and they are blended
    // over a copy of the picture's own NV12. None when the graphics cannot be read back.
    std::shared_ptr<kare::KodlayiciKaresi> grafikli_kare(const std::vector<uint8_t>& resim,
                                                         std::span<const kare::donustur::PikselAlani> alanlar,
                                                         const grafik::GrafikDurumu& g, uint32_t W, uint32_t H,
                                                         float ppp = 0, float sablon_orani = 0) {
        if (resim.size() != size_t(W) * H * 3 / 2) return nullptr;
        auto katman = yeni_kare(W, H, false);
        if (!katman) return nullptr;
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        for (const auto& a : alanlar) {
            glScissor(GLint(a.x), GLint(H - a.y - a.yukseklik), GLsizei(a.genislik), GLsizei(a.yukseklik));
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        grafik->ciz(g, *gorseller, W, H, ppp, nullptr, sablon_orani);
        kare_bitti();
        // The copy runs while the GPU's threads draw.
        std::vector<uint8_t> nv12 = kare::nv12_tamponu_al(W, H);
        std::memcpy(nv12.data(), resim.data(), resim.size());
        for (const auto& a : alanlar) {
            kare::donustur::PikselSirasi sira = kare::donustur::PikselSirasi::Bgra;
            auto okunan = kare::sistem::alani_indir(katman->hedef_yuvasi(), W, H, a, std::move(katman_tamponu), &sira);
            if (!okunan) return nullptr;
            katman_tamponu = std::move(*okunan);
            if (!kare::donustur::katmani_karistir(nv12.data(), W, H, katman_tamponu.data(), size_t(a.genislik) * 4, a,
                                                  sira))
                return nullptr;
        }
        auto kk = kare::yeni_kodlayici_karesi(W, H);
        if (!kk->nv12_koy(kare::havuza_donen_nv12(std::move(nv12)))) return nullptr;
        return kk;
    }

    // The cut `alan` of a drawn programme frame into a new w × h frame, left bound for drawing.
    std::shared_ptr<kare::KodlayiciKaresi> kesim(kare::KodlayiciKaresi& program, const Kirpma& alan, uint32_t w,
                                                 uint32_t h) {
        GLuint kaynak = 0;
        // What the programme holds other than black, when its target's record knows.
        std::optional<std::vector<kare::sistem::HedefAlani>> dolu;
        {
            auto& yuva = program.hedef_yuvasi();
            std::lock_guard k(yuva.kilit);
            if (yuva.bozuk || !yuva.hedef) return nullptr;
            kaynak = yuva.hedef->doku->doku.ad();
            const auto& iz = yuva.hedef->doku->iz;
            if (iz.biliniyor()) dolu.emplace(iz.alanlar().begin(), iz.alanlar().end());
        }
        // Only the part of the cut that samples what was drawn is drawn: the rest would copy black.
        std::vector<kare::sistem::HedefAlani> parcalar;
        bool tamami = !dolu;
        if (dolu)
            for (const auto& a : *dolu) {
                auto p = kesitteki_alan(a, program.genislik(), program.yukseklik(), alan, w, h);
                if (!p) continue;
                tamami = tamami || (p->w == int32_t(w) && p->h == int32_t(h));
                parcalar.push_back(*p);
            }
        // No clear under a whole cut: it is one unblended triangle over the whole target, and on a
        // software GPU a clear of 1080 × 1920 costs a few percent of the pass for pixels drawn over at once.
        auto kk = yeni_kare(w, h, !tamami);
        if (!kk) return nullptr;
        if (tamami) {
            kirpik_ciz(*kirpma, kaynak, alan);
        } else if (!parcalar.empty()) {
            glEnable(GL_SCISSOR_TEST);
            for (const auto& p : parcalar) {
                glScissor(p.x, p.y, p.w, p.h);
                isaretle(p.x, p.y, p.w, p.h);
                kirpik_ciz(*kirpma, kaynak, alan);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        return kk;
    }

    // The w × h cut of a black undrawn programme: black itself, with the vertical graphics at
    // `ppp` laid over its NV12 like the programme's own (a pass over the whole cut would draw black
    // for nothing). None when it cannot be made that way.
    std::shared_ptr<kare::KodlayiciKaresi> siyahin_kesimi(uint32_t w, uint32_t h, const grafik::GrafikDurumu* g,
                                                          float ppp, float sablon_orani) {
        auto siyah = siyah_resim(w, h);
        if (!siyah) return nullptr;
        if (!g || !(ppp > 0)) return nv12_karesi(std::move(siyah));
        const auto& alanlar = grafik_alanlari(*g, w, h, ppp, sablon_orani);
        if (alanlar.empty()) return nv12_karesi(std::move(siyah));
        return grafikli_kare(siyah->baytlar, alanlar, *g, w, h, ppp, sablon_orani);
    }

    // The same cut taken from the picture an undrawn programme frame is: one NV12 pass over the
    // cut's pixels instead of the whole programme drawn first, read back and converted.
    std::shared_ptr<kare::KodlayiciKaresi> resmin_kesimi(const yakalama::YakalamaKaresi& resim, const Kirpma& alan,
                                                         uint32_t w, uint32_t h) {
        auto dokular = gpuya_yukle(resim, baglam);
        if (!dokular) return nullptr;
        auto kk = yeni_kare(w, h, false);
        if (!kk) return nullptr;
        Donusum d;
        d.kirp = alan;
        isaretle(0, 0, GLsizei(w), GLsizei(h));
        nv12_ciz(*onizleme, nullptr, **dokular, d);
        return kk;
    }

    void gorunum(const Dikdortgen& r, uint32_t H) {
        const Gorunum g = gorunume_cevir(r.x, r.y, r.w, r.h, H);
        glViewport(g.x, g.y, g.w, g.h);
        isaretle(g.x, g.y, g.w, g.h);
    }

    void kutulu_ciz(const Hazir& k, uint32_t W, uint32_t H, Karisim karisim = Karisim::Yok, float sabit = 0,
                    int kaydirma = 4000) {
        if (W == 0 || H == 0 || k.genislik == 0 || k.yukseklik == 0) return;
        gorunum(sigdir(W, H, k.genislik, k.yukseklik), H);
        nv12_ciz(*onizleme, &*gecis, *k.dokular, k.donusum, karisim, sabit, kaydirma);
    }

    void tum_kare(const Hazir& k, uint32_t W, uint32_t H, Karisim karisim, float sabit) {
        glViewport(0, 0, GLsizei(W), GLsizei(H));
        isaretle(0, 0, GLsizei(W), GLsizei(H));
        nv12_ciz(*onizleme, &*gecis, *k.dokular, k.donusum, karisim, sabit);
    }
};

GpuCizici::GpuCizici() : ic_(std::make_unique<Ic>()) {}

GpuCizici::GpuCizici(std::shared_ptr<gpu::Baglam> baglam) : ic_(std::make_unique<Ic>()) {
    ic_->verilen = std::move(baglam);
}

GpuCizici::~GpuCizici() = default;

const std::shared_ptr<gpu::Baglam>& GpuCizici::baglam() const { return ic_->baglam; }

Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> GpuCizici::ciz(const HatAyarlari& a, uint32_t W,
                                                                        uint32_t H) {
    ic_->cizimsiz_kare.reset();
    ic_->cizimsiz_resim.reset();
    ic_->cizimsiz_siyah = false;
    if (ic_->yedek) return ic_->yedek->ciz(a, W, H);
    if (auto h = ic_->hazirla(); !h) {
        if (ic_->yedek) return ic_->yedek->ciz(a, W, H);
        return hata(std::move(h).hata());
    }
    const auto program = ic_->kaynagi_hazirla(a.program_yuvasi);
    const auto gelen = a.gecis_turu != 255 ? ic_->kaynagi_hazirla(a.gelen_yuvasi) : std::nullopt;
    const auto ikinci = ic_->kaynagi_hazirla(a.ikinci_yuvasi);

    // The on-air source drawn first without blending: when it fills the frame, no black is left to
    // show and every later pass draws over it.
    auto kk = ic_->yeni_kare(W, H, !(program && Ic::tum_hedefi_kaplar(*program, W, H)));
    if (!kk) return hata(std::string(ceviri::t("kayıt tamponu çizim hedefi olarak sarılamadı")));

    // Program pass: the on-air source letterboxed, then the transition towards the incoming one.
    if (program) ic_->kutulu_ciz(*program, W, H);
    const float p = a.gecis_ilerlemesi;
    const Hazir* ilk = program ? &*program : gelen ? &*gelen : nullptr;
    switch (a.gecis_turu) {
        case 0:
            if (ilk) ic_->tum_kare(*ilk, W, H, Karisim::Karart, p);
            if (gelen) ic_->kutulu_ciz(*gelen, W, H, Karisim::Ekle, p);
            break;
        case 1: {
            if (W == 0 || H == 0 || !std::isfinite(p)) break;
            const GLsizei x = GLsizei(std::min<long>(std::lround(std::clamp(p, 0.f, 1.f) * float(W)), long(W)));
            if (x == 0) break;
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, x, GLsizei(H));
            if (ilk) ic_->tum_kare(*ilk, W, H, Karisim::Karart, 1);
            if (gelen) ic_->kutulu_ciz(*gelen, W, H);
            glScissor(0, 0, GLsizei(W), GLsizei(H));
            glDisable(GL_SCISSOR_TEST);
            break;
        }
        case 2: {
            if (!std::isfinite(p)) break;
            const double q = std::clamp(p, 0.f, 1.f);
            if (ilk) ic_->tum_kare(*ilk, W, H, Karisim::Karart, 1);
            if (program) ic_->kutulu_ciz(*program, W, H, Karisim::Kaydir, 1, kaydirma_ornegi(-2 * q));
            if (gelen) ic_->kutulu_ciz(*gelen, W, H, Karisim::Kaydir, 1, kaydirma_ornegi(2 * (1 - q)));
            break;
        }
        default: break;
    }

    // Layout pass: side by side replaces the whole frame; otherwise the corner picture goes on top.
    bool yan_yana_cizildi = false;
    if (ikinci && a.yan_yana == 1 && program) {
        auto y = yan_yana_yerlesim(0, 0, float(W), float(H), program->genislik, program->yukseklik, ikinci->genislik,
                                   ikinci->yukseklik, a.doldur == 1);
        if (y) {
            glViewport(0, 0, GLsizei(W), GLsizei(H));
            if (ic_->iz) ic_->iz->temizle();
            for (const auto& [k, parca] : {std::pair{&*program, y->first}, std::pair{&*ikinci, y->second}}) {
                Donusum d = k->donusum;
                d.kirp = kirpmalari_birlestir(k->donusum.kirp, parca.kirp);
                ic_->gorunum(parca.hedef, H);
                nv12_ciz(*ic_->onizleme, nullptr, *k->dokular, d);
            }
            yan_yana_cizildi = true;
        }
    }
    if (!yan_yana_cizildi && ikinci) {
        if (auto r = pip_yerlesimi(W, H, ikinci->genislik, ikinci->yukseklik, a.pip_boyutu, a.pip_kosesi)) {
            ic_->gorunum(*r, H);
            nv12_ciz(*ic_->onizleme, nullptr, *ikinci->dokular, ikinci->donusum);
        }
    }
    ic_->kare_bitti();
    return kk;
}

std::shared_ptr<kare::KodlayiciKaresi> GpuCizici::cizimsiz_kare(const HatAyarlari& a, uint32_t W, uint32_t H,
                                                                std::span<const cikis::GoruntuAyari> kodlamalar) {
    if (ic_->yedek || !ic_->hazirla()) return nullptr;
    auto p = cizimsiz_program(a, W, H, kodlamalar,
                              [&](const grafik::GrafikDurumu& g) { return ic_->grafik_alanlari(g, W, H); });
    if (!p) return nullptr;
    auto kk = p->grafik_alanlari.empty() ? nv12_karesi(p->resim)
                                         : ic_->grafikli_kare(p->resim->baytlar, p->grafik_alanlari, *a.grafik, W, H);
    if (kk) {
        ic_->cizimsiz_kare = kk;
        ic_->cizimsiz_resim = std::move(p->resim);
        ic_->cizimsiz_siyah = p->siyah;
    }
    return kk;
}

std::shared_ptr<kare::KodlayiciKaresi> GpuCizici::dikey_kare(kare::KodlayiciKaresi& program, uint32_t w, uint32_t h,
                                                             const grafik::GrafikDurumu* grafik) {
    if (ic_->yedek || !ic_->hazirla()) return nullptr;
    // The graphics are laid out again for the narrow canvas, at the programme's scale; a template,
    // placed on the programme's picture, keeps the programme's shape.
    const float ppp = float(program.yukseklik()) / kTuvalYuksekligi;
    const float sablon_orani = float(program.genislik()) / float(std::max<uint32_t>(program.yukseklik(), 1));
    const bool cizimsiz = ic_->cizimsiz_kare.lock().get() == &program;
    if (cizimsiz && ic_->cizimsiz_siyah)
        if (auto kk = ic_->siyahin_kesimi(w, h, grafik, ppp, sablon_orani)) return kk;
    const auto alan = dikey_kirpma(program.genislik(), program.yukseklik(), w, h);
    auto kk = cizimsiz ? ic_->resmin_kesimi(*ic_->cizimsiz_resim, alan, w, h) : ic_->kesim(program, alan, w, h);
    if (!kk) return nullptr;
    if (grafik && ppp > 0) ic_->grafik->ciz(*grafik, *ic_->gorseller, w, h, ppp, ic_->iz, sablon_orani);
    ic_->kare_bitti();
    return kk;
}

std::shared_ptr<kare::KodlayiciKaresi> GpuCizici::iso_karesi(yakalama::KareYuvasi& yuva, uint32_t W, uint32_t H) {
    if (ic_->yedek || W == 0 || H == 0) return nullptr;
    // A picture of the file's own size with nothing to change is already the file's picture.
    if (auto k = nv12_karesi(oldugu_gibi_kare(yuva, W, H))) return k;
    if (!ic_->hazirla()) return nullptr;
    // A slot we do not own: borrow it without taking a share of its life.
    auto k = ic_->kaynagi_hazirla(std::shared_ptr<yakalama::KareYuvasi>(std::shared_ptr<void>(), &yuva));
    if (!k) return nullptr;
    auto kk = ic_->yeni_kare(W, H);
    if (!kk) return nullptr;
    ic_->kutulu_ciz(*k, W, H);
    ic_->kare_bitti();
    return kk;
}

namespace {

// A 16 × 16 black picture in a slot of its own: every warm-up draw samples it.
std::shared_ptr<yakalama::KareYuvasi> isinma_yuvasi() {
    std::vector<uint8_t> siyah(16 * 16, 16);
    siyah.resize(16 * 16 * 3 / 2, 128);
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    yuva->kare_koy(yakalama::kare_yap(std::move(siyah), 16, 16));
    return yuva;
}

// The graphics must paint something in a warm-up: an empty state draws nothing, and the first real
// scoreboard then paid the driver's first use of the graphics program on a live tick.
grafik::GrafikDurumu isinma_grafigi() {
    grafik::GrafikDurumu g;
    g.skorbord = grafik::SkorbordBilgisi{"A", "B"};
    g.duyuru = "0";
    return g;
}

}  // namespace

void GpuCizici::kur() {
    HatAyarlari a;
    a.program_yuvasi = a.ikinci_yuvasi = isinma_yuvasi();
    a.grafik = isinma_grafigi();
    kur(a);
}

void GpuCizici::kur(const HatAyarlari& ilk) {
    // A kit built before the line took the context is warm already: the line's own call is free.
    if (ic_->isindi || ic_->yedek || !ic_->hazirla()) return;
    ic_->isindi = true;
    // What the first frame draws, in one small frame read back and dropped. The driver builds a
    // program's code for each blend and sampling it is first drawn with, a few milliseconds each on
    // a software GPU: the rest is left to `isinmayi_surdur`, the likeliest to be needed soonest last.
    using I = Ic::Isinma;
    const bool kaynak = ilk.program_yuvasi || ilk.gelen_yuvasi || ilk.ikinci_yuvasi;
    const bool grafik = ilk.grafik.has_value();
    ic_->kalan_isinma = {I::Dikey, I::Kayma, I::Gecis};
    if (!grafik) ic_->kalan_isinma.push_back(I::Grafik);
    if (!kaynak) ic_->kalan_isinma.push_back(I::Kaynak);
    HatAyarlari a;
    if (kaynak) a.program_yuvasi = a.ikinci_yuvasi = isinma_yuvasi();
    auto k = ciz(a, 16, 16);
    if (!k) return;
    if (grafik) grafikleri_ciz(**k, isinma_grafigi());
    (void)(*k)->nv12_al(16, 16);
}

bool GpuCizici::isinmayi_surdur() {
    if (ic_->kalan_isinma.empty() || ic_->yedek || !ic_->hazirla()) return false;
    using I = Ic::Isinma;
    const I parca = ic_->kalan_isinma.back();
    ic_->kalan_isinma.pop_back();
    HatAyarlari a;
    a.program_yuvasi = isinma_yuvasi();
    switch (parca) {
        case I::Kaynak: a.ikinci_yuvasi = a.program_yuvasi; break;
        case I::Grafik: a.program_yuvasi.reset(); break;
        case I::Gecis:
        case I::Kayma:
            a.gelen_yuvasi = a.program_yuvasi;
            a.gecis_turu = parca == I::Gecis ? 0 : 2;
            a.gecis_ilerlemesi = 0.5f;
            break;
        case I::Dikey: break;
    }
    auto k = ciz(a, 16, 16);
    if (!k) return true;
    const grafik::GrafikDurumu g = isinma_grafigi();
    if (parca == I::Grafik) grafikleri_ciz(**k, g);
    if (parca == I::Dikey) {
        if (auto d = dikey_kare(**k, 8, 16, &g)) (void)d->nv12_al(8, 16);
    }
    return true;
}

void GpuCizici::boyuta_hazirlan(uint32_t w, uint32_t h) {
    if (ic_->yedek || w == 0 || h == 0 || !ic_->hazirla()) return;
    auto& hazir = ic_->hazir_boyutlar;
    if (std::find(hazir.begin(), hazir.end(), std::pair{w, h}) != hazir.end()) return;
    // On a software GPU the first frames of a size cost 100-200 ms each (the driver's first use of
    // a target, fresh read-back memory, the conversion workers starting). A frame gives its target
    // back once it is read back, so one frame through a target is enough here.
    boyut_tamponlarini_hazirla(w, h);
    auto kk = ic_->yeni_kare(w, h);
    if (!kk) return;
    ic_->kare_bitti();
    if (!kk->nv12_al(w, h)) return;
    hazir.emplace_back(w, h);
}

void GpuCizici::grafikleri_ciz(kare::KodlayiciKaresi& program, const grafik::GrafikDurumu& g) {
    if (ic_->yedek || !ic_->hazirla()) return;
    GLuint cerceve = 0;
    kare::sistem::CizimIzi* iz = nullptr;
    {
        auto& yuva = program.hedef_yuvasi();
        std::lock_guard k(yuva.kilit);
        if (yuva.bozuk || !yuva.hedef || !kare::sistem::ayni_aygit(yuva.hedef->aygit, ic_->baglam)) return;
        cerceve = yuva.hedef->doku->cerceve.ad();
        iz = &yuva.hedef->doku->iz;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, cerceve);
    ic_->grafik->ciz(g, *ic_->gorseller, program.genislik(), program.yukseklik(), 0, iz);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFlush();
}

void GpuCizici::gorsel_uygula(grafik::GorselMesaji m) {
    if (ic_->yedek || !ic_->hazirla()) return;
    ic_->grafik_kararlari.clear();  // a new picture can make the same state paint
    ic_->gorseller->uygula(std::move(m));
}

const grafik::YayinGorselleri* GpuCizici::gorseller() const {
    return ic_->gorseller ? &*ic_->gorseller : nullptr;
}

void boyut_tamponlarini_hazirla(uint32_t w, uint32_t h) {
    // One read-back and one NV12 buffer, for the warm-up frame and the first frames. A drawn
    // programme's recorder holds up to three read-backs (the frame waiting one tick for its
    // duration, the one its worker converts, the tick's own) and makes the other two when it first
    // needs them; a programme handed on without drawing needs none, and three kept idle would only
    // weigh on memory.
    kare::tamponlari_hazirla(w, h, 1, 1);
}

std::unique_ptr<ProgramCizici> gpu_cizicisi() { return std::make_unique<GpuCizici>(); }

}  // namespace hat
