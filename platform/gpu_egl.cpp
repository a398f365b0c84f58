// The GPU layer on EGL: surfaceless OpenGL 3.3 core contexts, on a device's render node or on
// Mesa's surfaceless platform. Displays are initialised once and kept for the life of the process:
// EGL 1.5 terminates a display for every context on it, so no caller may end one.
#include "platform/gpu.h"

#define EGL_EGLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace gpu {

namespace {

thread_local Baglam* bu_is_parcacigindaki = nullptr;
std::atomic<uint64_t> sonraki_kimlik{1};

std::string egl_hatasi(const char* baglam) {
    char t[96];
    std::snprintf(t, sizeof t, "%s (EGL 0x%04X)", baglam, unsigned(eglGetError()));
    return t;
}

bool uzanti_var(const char* liste, const char* ad) {
    if (!liste) return false;
    const size_t n = std::strlen(ad);
    for (const char* p = liste; (p = std::strstr(p, ad)) != nullptr; p += n) {
        if ((p == liste || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

template <class F>
F egl_islevi(const char* ad) {
    return reinterpret_cast<F>(eglGetProcAddress(ad));
}

struct Aygitlar {
    std::vector<EGLDeviceEXT> liste;
    std::vector<std::string> dugumler;
    std::vector<bool> yazilim;
};

Aygitlar aygitlari_sor() {
    Aygitlar a;
    const char* istemci = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!uzanti_var(istemci, "EGL_EXT_device_enumeration") && !uzanti_var(istemci, "EGL_EXT_device_base"))
        return a;
    auto sorgula = egl_islevi<PFNEGLQUERYDEVICESEXTPROC>("eglQueryDevicesEXT");
    auto metin = egl_islevi<PFNEGLQUERYDEVICESTRINGEXTPROC>("eglQueryDeviceStringEXT");
    if (!sorgula || !metin) return a;
    EGLint n = 0;
    if (!sorgula(0, nullptr, &n) || n <= 0) return a;
    a.liste.resize(size_t(n));
    if (!sorgula(n, a.liste.data(), &n)) return {};
    a.liste.resize(size_t(n));
    for (EGLDeviceEXT d : a.liste) {
        const char* uz = metin(d, EGL_EXTENSIONS);
        const char* dugum = uzanti_var(uz, "EGL_EXT_device_drm_render_node")
                                ? metin(d, EGL_DRM_RENDER_NODE_FILE_EXT)
                                : nullptr;
        a.dugumler.emplace_back(dugum ? dugum : "");
        a.yazilim.push_back(uzanti_var(uz, "EGL_MESA_device_software"));
    }
    return a;
}

// One initialised display per device (or the surfaceless one), shared by every context on it,
// with the strings of the first context made on it.
struct Ekran {
    EGLDisplay ekran = EGL_NO_DISPLAY;
    std::optional<std::pair<std::string, std::string>> metinler;  // GL_RENDERER, GL_VERSION
    // The context the listing read the strings on, kept for the first device opened on this
    // display: a start-up lists the adapters and then opens one, and a second context cost it
    // another 2-3 ms (made, and the first one destroyed).
    EGLContext yedek = EGL_NO_CONTEXT;
};
std::mutex ekran_kilidi;
std::map<void*, Ekran> ekranlar;
std::atomic<size_t> baslatilan_ekran{0};

Sonuc<EGLDisplay, std::string> ekran_ac(EGLDeviceEXT aygit) {
    std::lock_guard k(ekran_kilidi);
    auto it = ekranlar.find(aygit);
    if (it != ekranlar.end()) return it->second.ekran;
    EGLDisplay e = aygit ? eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, aygit, nullptr)
                         : eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (e == EGL_NO_DISPLAY) return hata(egl_hatasi("EGL ekranı yok"));
    EGLint ana = 0, alt = 0;
    if (!eglInitialize(e, &ana, &alt)) return hata(egl_hatasi("EGL başlatılamadı"));
    ekranlar[aygit].ekran = e;
    baslatilan_ekran.fetch_add(1);
    return e;
}

std::optional<std::pair<std::string, std::string>> ekran_metinleri(EGLDeviceEXT aygit) {
    std::lock_guard k(ekran_kilidi);
    auto it = ekranlar.find(aygit);
    return it == ekranlar.end() ? std::nullopt : it->second.metinler;
}

void ekran_metinlerini_koy(EGLDeviceEXT aygit, const std::string& isleyici, const std::string& surum) {
    std::lock_guard k(ekran_kilidi);
    auto it = ekranlar.find(aygit);
    if (it != ekranlar.end() && !it->second.metinler) it->second.metinler.emplace(isleyici, surum);
}

// Keeps `b` (current nowhere) as the display's spare context, or destroys it when there is one.
void yedek_koy(EGLDeviceEXT aygit, EGLDisplay e, EGLContext b) {
    {
        std::lock_guard k(ekran_kilidi);
        auto it = ekranlar.find(aygit);
        if (it != ekranlar.end() && it->second.yedek == EGL_NO_CONTEXT) {
            it->second.yedek = b;
            return;
        }
    }
    eglDestroyContext(e, b);
}

// The display's spare context, which the caller now owns; none when there is none.
EGLContext yedek_al(EGLDeviceEXT aygit) {
    std::lock_guard k(ekran_kilidi);
    auto it = ekranlar.find(aygit);
    return it == ekranlar.end() ? EGL_NO_CONTEXT : std::exchange(it->second.yedek, EGL_NO_CONTEXT);
}

Sonuc<EGLContext, std::string> baglam_ac(EGLDisplay e) {
    const char* uz = eglQueryString(e, EGL_EXTENSIONS);
    if (!uzanti_var(uz, "EGL_KHR_surfaceless_context") || !uzanti_var(uz, "EGL_KHR_no_config_context"))
        return hata(std::string("EGL ekranı penceresiz bağlam açamıyor"));
    if (!eglBindAPI(EGL_OPENGL_API)) return hata(egl_hatasi("OpenGL bağlanamadı"));
    const EGLint nitelikler[] = {EGL_CONTEXT_MAJOR_VERSION, 3,
                                 EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext b = eglCreateContext(e, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nitelikler);
    if (b == EGL_NO_CONTEXT) return hata(egl_hatasi("OpenGL 3.3 bağlamı açılamadı"));
    return b;
}

std::string gl_metni(GLenum ad) {
    const GLubyte* s = glGetString(ad);
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

struct Baglam::Ic {
    EGLDeviceEXT aygit = nullptr;  // null for the surfaceless display
    EGLDisplay ekran = EGL_NO_DISPLAY;
    EGLContext baglam = EGL_NO_CONTEXT;
    std::optional<Benimseme> benimsenen;  // another library's context: not ours to destroy
};

std::vector<EglAygiti> egl_aygitlari() {
    std::vector<EglAygiti> sonuc;
    Aygitlar a = aygitlari_sor();
    // The strings are read on a context of our own; the caller's current context comes back.
    EGLDisplay eski_ekran = eglGetCurrentDisplay();
    EGLContext eski_baglam = eglGetCurrentContext();
    EGLSurface eski_ciz = eglGetCurrentSurface(EGL_DRAW), eski_oku = eglGetCurrentSurface(EGL_READ);
    for (size_t i = 0; i < a.liste.size(); ++i) {
        EglAygiti y;
        y.dugum = a.dugumler[i];
        y.yazilim = a.yazilim[i];
        auto e = ekran_ac(a.liste[i]);
        if (auto m = ekran_metinleri(a.liste[i])) {
            y.isleyici = m->first;
            y.surum = m->second;
        } else if (e) {
            auto b = baglam_ac(*e);
            if (b) {
                if (eglMakeCurrent(*e, EGL_NO_SURFACE, EGL_NO_SURFACE, *b)) {
                    y.isleyici = gl_metni(GL_RENDERER);
                    y.surum = gl_metni(GL_VERSION);
                    eglMakeCurrent(*e, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
                    ekran_metinlerini_koy(a.liste[i], y.isleyici, y.surum);
                    yedek_koy(a.liste[i], *e, *b);
                } else {
                    eglDestroyContext(*e, *b);
                }
            }
        }
        sonuc.push_back(std::move(y));
    }
    if (eski_baglam != EGL_NO_CONTEXT) eglMakeCurrent(eski_ekran, eski_ciz, eski_oku, eski_baglam);
    return sonuc;
}

Sonuc<std::shared_ptr<Baglam>, std::string> Baglam::olustur(const std::string& dugum) {
    // The adapter without a node is the software device the listing showed: the same display, so
    // the same driver set-up and thread pool, rather than a second one through the surfaceless
    // platform.
    EGLDeviceEXT aygit = nullptr;
    Aygitlar a = aygitlari_sor();
    for (size_t i = 0; i < a.liste.size(); ++i) {
        if (dugum.empty() ? (a.yazilim[i] && a.dugumler[i].empty()) : a.dugumler[i] == dugum) {
            aygit = a.liste[i];
            break;
        }
    }
    if (!dugum.empty() && !aygit) return hata("EGL aygıtı yok: " + dugum);
    auto e = ekran_ac(aygit);
    if (!e) return hata(std::move(e).hata());
    Sonuc<EGLContext, std::string> b = yedek_al(aygit);
    if (*b == EGL_NO_CONTEXT) b = baglam_ac(*e);
    if (!b) return hata(std::move(b).hata());
    std::shared_ptr<Baglam> s(new Baglam());
    s->ic_ = std::make_unique<Ic>();
    s->ic_->aygit = aygit;
    s->ic_->ekran = *e;
    s->ic_->baglam = *b;
    s->kimlik_ = sonraki_kimlik.fetch_add(1);
    if (!s->gecerli_yap()) return hata(egl_hatasi("OpenGL bağlamı etkinleştirilemedi"));
    s->metinleri_oku();
    if (aygit) ekran_metinlerini_koy(aygit, s->isleyici_, s->surum_);
    return s;
}

Sonuc<std::shared_ptr<Baglam>, std::string> Baglam::benimse(Benimseme islevler) {
    if (!islevler.gecerli_yap || !islevler.birak || !islevler.gecerli_mi)
        return hata(std::string("benimsenen bağlamın işlevleri eksik"));
    std::shared_ptr<Baglam> s(new Baglam());
    s->ic_ = std::make_unique<Ic>();
    s->ic_->benimsenen = std::move(islevler);
    s->kimlik_ = sonraki_kimlik.fetch_add(1);
    if (!s->gecerli_yap()) return hata(std::string("OpenGL bağlamı etkinleştirilemedi"));
    s->metinleri_oku();
    return s;
}

void Baglam::metinleri_oku() {
    isleyici_ = gl_metni(GL_RENDERER);
    surum_ = gl_metni(GL_VERSION);
    GLint n = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &n);
    for (GLint i = 0; i < n; ++i) {
        const GLubyte* u = glGetStringi(GL_EXTENSIONS, GLuint(i));
        if (!u) continue;
        const char* ad = reinterpret_cast<const char*>(u);
        if (std::strcmp(ad, "GL_KHR_debug") == 0) etiket_var_ = true;
        if (std::strcmp(ad, "GL_MESA_pack_invert") == 0) ters_okuma_var_ = true;
    }
}

Baglam::~Baglam() {
    if (!ic_) return;
    // The queued objects die with the context; making it current here would steal it from a
    // thread that still holds it, so only a context current on this thread is cleaned first.
    if (bu_is_parcaciginda_gecerli()) {
        bekleyenleri_sil();
        // An adopted context lives on: idle textures left in it would be lost to everyone.
        for (const BosDoku& d : bos_dokular_) hemen_sil(Nesne::Tur::Doku, d.ad);
        bos_dokular_.clear();
        if (!ic_->benimsenen) birak();
    }
    if (bu_is_parcacigindaki == this) bu_is_parcacigindaki = nullptr;
    if (!ic_->benimsenen) eglDestroyContext(ic_->ekran, ic_->baglam);
}

bool Baglam::gecerli_yap() {
    if (ic_->benimsenen) {
        if (!ic_->benimsenen->gecerli_yap()) return false;
        bu_is_parcacigindaki = this;
        return true;
    }
    if (!eglMakeCurrent(ic_->ekran, EGL_NO_SURFACE, EGL_NO_SURFACE, ic_->baglam)) return false;
    bu_is_parcacigindaki = this;
    return true;
}

void Baglam::birak() {
    if (bu_is_parcacigindaki == this) {
        if (ic_->benimsenen) ic_->benimsenen->birak();
        else eglMakeCurrent(ic_->ekran, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        bu_is_parcacigindaki = nullptr;
    }
}

bool Baglam::bu_is_parcaciginda_gecerli() const {
    if (bu_is_parcacigindaki != this) return false;
    return ic_->benimsenen ? ic_->benimsenen->gecerli_mi() : eglGetCurrentContext() == ic_->baglam;
}

void Baglam::etiketle(GLenum tur, GLuint ad, const char* etiket) const {
    if (etiket_var_) glObjectLabel(tur, ad, -1, etiket);
}

void Baglam::hemen_sil(Nesne::Tur tur, GLuint ad) {
    switch (tur) {
        case Nesne::Tur::Doku: glDeleteTextures(1, &ad); break;
        case Nesne::Tur::Cerceve: glDeleteFramebuffers(1, &ad); break;
        case Nesne::Tur::Tampon: glDeleteBuffers(1, &ad); break;
        case Nesne::Tur::Program: glDeleteProgram(ad); break;
        case Nesne::Tur::DiziNesnesi: glDeleteVertexArrays(1, &ad); break;
        case Nesne::Tur::Ornekleyici: glDeleteSamplers(1, &ad); break;
        case Nesne::Tur::Esitleme: break;  // fences are GLsync pointers, never wrapped here
    }
}

void Baglam::icerik_degisti(GLuint doku) {
    icerik_surumu_.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard kilit(degisen_kilidi_);
    if (degisen_tasti_ || std::find(degisenler_.begin(), degisenler_.end(), doku) != degisenler_.end()) return;
    if (degisenler_.size() >= kDegisenSiniri) {
        degisenler_.clear();
        degisen_tasti_ = true;
        return;
    }
    degisenler_.push_back(doku);
}

std::optional<std::vector<GLuint>> Baglam::degisen_dokulari_al() {
    std::lock_guard kilit(degisen_kilidi_);
    const bool tasti = std::exchange(degisen_tasti_, false);
    std::vector<GLuint> v = std::exchange(degisenler_, {});
    if (tasti) return std::nullopt;
    return v;
}

void Baglam::bekleyenleri_sil() {
    std::vector<std::pair<Nesne::Tur, GLuint>> liste;
    {
        std::lock_guard k(kuyruk_kilidi_);
        liste.swap(silinecekler_);
    }
    for (auto [tur, ad] : liste) hemen_sil(tur, ad);
}

void Baglam::sonra_sil(Nesne::Tur tur, GLuint ad) {
    std::lock_guard k(kuyruk_kilidi_);
    silinecekler_.emplace_back(tur, ad);
}

Baglam* gecerli_baglam() { return bu_is_parcacigindaki; }

size_t acilan_ekran_sayisi() { return baslatilan_ekran.load(); }

void yazilim_cizici_sinirini_koy(unsigned islemci) {
    // llvmpipe reads it when its display is set up; a bound the user chose stays.
    if (std::getenv("LP_NUM_THREADS")) return;
    const unsigned sinir = std::max(1u, islemci / 2);
    setenv("LP_NUM_THREADS", std::to_string(sinir).c_str(), 0);
}

void yazilim_cizimini_zorla() {
    // GLX and EGL both take the software driver; with it Gallium picks llvmpipe over softpipe.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
}

Nesne::Nesne(std::weak_ptr<Baglam> baglam, Tur tur, GLuint ad) : baglam_(std::move(baglam)), tur_(tur), ad_(ad) {}

Nesne::~Nesne() { sifirla(); }

Nesne::Nesne(Nesne&& o) noexcept : baglam_(std::move(o.baglam_)), tur_(o.tur_), ad_(o.ad_), depo_(o.depo_) { o.ad_ = 0; }

Nesne& Nesne::operator=(Nesne&& o) noexcept {
    if (this != &o) {
        sifirla();
        baglam_ = std::move(o.baglam_);
        tur_ = o.tur_;
        ad_ = o.ad_;
        depo_ = o.depo_;
        o.ad_ = 0;
    }
    return *this;
}

void Nesne::sifirla() {
    if (ad_ == 0) return;
    if (auto b = baglam_.lock()) {
        if (depo_.bicim != 0) b->bos_dokuya_kat(ad_, depo_);
        else if (b->bu_is_parcaciginda_gecerli()) Baglam::hemen_sil(tur_, ad_);
        else b->sonra_sil(tur_, ad_);
    }
    // A context already gone took its objects with it.
    ad_ = 0;
    depo_ = {};
    baglam_.reset();
}

Nesne dogrusal_doku_olustur(Baglam& b, const char* etiket) {
    GLuint t = 0;
    glGenTextures(1, &t);
    if (t == 0) return {};
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    b.etiketle(GL_TEXTURE, t, etiket);
    b.icerik_degisti(t);
    return b.sar(Nesne::Tur::Doku, t);
}

std::optional<CizimHedefi> cizim_hedefi_olustur(Baglam& b, uint32_t w, uint32_t h, GLenum bicim, const char* etiket) {
    CizimHedefi hedef{dogrusal_doku_olustur(b, etiket), {}};
    if (hedef.doku.ad() == 0) return std::nullopt;
    glTexStorage2D(GL_TEXTURE_2D, 1, bicim, GLsizei(w), GLsizei(h));
    glBindTexture(GL_TEXTURE_2D, 0);
    GLuint f = 0;
    glGenFramebuffers(1, &f);
    hedef.cerceve = b.sar(Nesne::Tur::Cerceve, f);
    glBindFramebuffer(GL_FRAMEBUFFER, f);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, hedef.doku.ad(), 0);
    const bool tamam = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!tamam) return std::nullopt;
    return hedef;
}

}  // namespace gpu
