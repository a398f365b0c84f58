#include "kare/sistem/gpu_hedefi.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

#include "ortak/gunluk.h"
#include "ortak/saat.h"

namespace kare::sistem {

namespace {

constexpr size_t azami_bos_hedef = 8;
// GL_PACK_INVERT_MESA (GL_MESA_pack_invert): rows are packed top first.
constexpr GLenum kPaketTers = 0x8758;

struct KuyrukKaydi {
    std::mutex kilit;
    std::vector<std::pair<GpuAygiti, GpuKuyrugu>> girisler;
};

// The register and the pool live until the process ends and are never destroyed: their contexts
// must not be torn down by static destructors after the GL driver has gone.
KuyrukKaydi& kuyruk_kaydi() {
    static auto* k = new KuyrukKaydi;
    return *k;
}

struct HedefHavuzu {
    std::mutex kilit;
    std::vector<KodlayiciHedefi> bostakiler;
};

HedefHavuzu& hedef_havuzu() {
    static auto* h = new HedefHavuzu;
    return *h;
}

std::atomic<uint64_t> olusturulan{0};
// One warning per stall: set by the first read-back that times out, cleared by the next that works.
std::atomic<bool> takilma_suruyor{false};

std::shared_ptr<HedefDokusu> hedef_olustur(gpu::Baglam& b, uint32_t w, uint32_t h, GLenum bicim) {
    auto d = std::make_shared<HedefDokusu>();
    d->genislik = w;
    d->yukseklik = h;
    d->bicim = bicim;
    auto hedef = gpu::cizim_hedefi_olustur(b, w, h, bicim, "kodlayici-hedefi");
    if (!hedef) return nullptr;
    d->doku = std::move(hedef->doku);
    d->cerceve = std::move(hedef->cerceve);
    olusturulan.fetch_add(1);
    return d;
}

// The order GL reads the bound read framebuffer in at no cost: what the implementation names as
// its own read format, when that is one of the two 8-bit orders; BGRA (converted by the driver)
// otherwise.
donustur::PikselSirasi okuma_sirasi_sor() {
    GLint bicim = 0, tur = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &bicim);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &tur);
    return bicim == GL_RGBA && tur == GL_UNSIGNED_BYTE ? donustur::PikselSirasi::Rgba : donustur::PikselSirasi::Bgra;
}

// Two rectangles closer than this are cleared as one: a scissored clear has a cost of its own,
// and a few pixels of black cleared twice cost less than another pass.
constexpr int32_t kBirlesmePayi = 16;
constexpr size_t kAzamiAlan = 8;

HedefAlani birlesim(const HedefAlani& a, const HedefAlani& b) {
    const int32_t x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int32_t x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool yakin(const HedefAlani& a, const HedefAlani& b) {
    return a.x <= b.x + b.w + kBirlesmePayi && b.x <= a.x + a.w + kBirlesmePayi && a.y <= b.y + b.h + kBirlesmePayi &&
           b.y <= a.y + a.h + kBirlesmePayi;
}

int64_t alani(const HedefAlani& a) { return int64_t(a.w) * a.h; }

}  // namespace

void CizimIzi::unut() {
    biliniyor_ = false;
    alanlar_.clear();
}

void CizimIzi::temizle() {
    glClearColor(0, 0, 0, 1);
    if (!biliniyor_) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (!alanlar_.empty()) {
        glEnable(GL_SCISSOR_TEST);
        for (const auto& a : alanlar_) {
            glScissor(a.x, a.y, a.w, a.h);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    biliniyor_ = true;
    alanlar_.clear();
}

void CizimIzi::ekle(HedefAlani a, uint32_t genislik, uint32_t yukseklik) {
    if (!biliniyor_) return;
    const int32_t x1 = std::min<int64_t>(int64_t(a.x) + a.w, genislik), y1 = std::min<int64_t>(int64_t(a.y) + a.h, yukseklik);
    a.x = std::max(a.x, 0);
    a.y = std::max(a.y, 0);
    a.w = x1 - a.x;
    a.h = y1 - a.y;
    if (a.w <= 0 || a.h <= 0) return;
    // Each join can bring the grown rectangle close to another: join until none is.
    for (bool birlesti = true; birlesti;) {
        birlesti = false;
        for (size_t i = 0; i < alanlar_.size(); ++i)
            if (yakin(alanlar_[i], a)) {
                a = birlesim(alanlar_[i], a);
                alanlar_[i] = alanlar_.back();
                alanlar_.pop_back();
                birlesti = true;
                break;
            }
    }
    alanlar_.push_back(a);
    if (alanlar_.size() > kAzamiAlan) {
        // The two whose join adds the least area become one.
        size_t bi = 0, bj = 1;
        int64_t en_az = INT64_MAX;
        for (size_t i = 0; i < alanlar_.size(); ++i)
            for (size_t j = i + 1; j < alanlar_.size(); ++j) {
                const int64_t ek = alani(birlesim(alanlar_[i], alanlar_[j])) - alani(alanlar_[i]) - alani(alanlar_[j]);
                if (ek < en_az) en_az = ek, bi = i, bj = j;
            }
        alanlar_[bi] = birlesim(alanlar_[bi], alanlar_[bj]);
        alanlar_[bj] = alanlar_.back();
        alanlar_.pop_back();
    }
    // Once the whole target is written, the next clear is a whole one anyway.
    if (std::any_of(alanlar_.begin(), alanlar_.end(), [&](const HedefAlani& b) {
            return b.x == 0 && b.y == 0 && b.w == int32_t(genislik) && b.h == int32_t(yukseklik);
        }))
        unut();
}

bool ayni_aygit(const GpuAygiti& a, const GpuAygiti& b) {
    return a && b && (a == b || a->kimlik() == b->kimlik());
}

void kuyruk_kaydet(const GpuAygiti& aygit, const GpuKuyrugu& kuyruk) {
    if (!aygit || !kuyruk) return;
    auto& k = kuyruk_kaydi();
    std::lock_guard kilit(k.kilit);
    for (const auto& [a, q] : k.girisler)
        if (ayni_aygit(a, aygit)) return;
    k.girisler.emplace_back(aygit, kuyruk);
}

GpuKuyrugu kuyruk_bul(const GpuAygiti& aygit) {
    auto& k = kuyruk_kaydi();
    std::lock_guard kilit(k.kilit);
    for (const auto& [a, q] : k.girisler)
        if (ayni_aygit(a, aygit)) return q;
    return nullptr;
}

std::shared_ptr<HedefDokusu> kodlayici_hedefi_al(const GpuAygiti& aygit, HedefYuvasi& yuva, uint32_t genislik,
                                                 uint32_t yukseklik, GLenum bicim, bool izi_tutar) {
    GpuKuyrugu kuyruk = kuyruk_bul(aygit);
    if (!kuyruk) return nullptr;
    std::lock_guard yk(yuva.kilit);
    if (yuva.bozuk) return nullptr;
    if (yuva.hedef && ayni_aygit(yuva.hedef->aygit, aygit)) {
        if (!izi_tutar) yuva.hedef->doku->iz.unut();
        return yuva.hedef->doku;
    }

    std::shared_ptr<HedefDokusu> doku;
    {
        auto& h = hedef_havuzu();
        std::lock_guard hk(h.kilit);
        for (size_t i = 0; i < h.bostakiler.size(); ++i) {
            const auto& g = h.bostakiler[i];
            if (ayni_aygit(g.aygit, aygit) && g.doku->genislik == genislik && g.doku->yukseklik == yukseklik &&
                g.doku->bicim == bicim) {
                doku = g.doku;
                h.bostakiler[i] = std::move(h.bostakiler.back());
                h.bostakiler.pop_back();
                break;
            }
        }
    }
    if (!doku) {
        // GL objects are made only where the queue's context is current.
        if (!kuyruk->bu_is_parcaciginda_gecerli() || genislik == 0 || yukseklik == 0) return nullptr;
        doku = hedef_olustur(*kuyruk, genislik, yukseklik, bicim);
        if (!doku) return nullptr;
    }
    if (!izi_tutar) doku->iz.unut();
    // A target the slot held for another device is dropped (its objects are queued for their thread).
    yuva.hedef = KodlayiciHedefi{aygit, kuyruk, doku};
    return doku;
}

void hedefi_havuza_birak(HedefYuvasi& yuva) {
    std::optional<KodlayiciHedefi> birakilan;
    {
        std::lock_guard yk(yuva.kilit);
        if (!yuva.hedef) return;
        auto& h = hedef_havuzu();
        std::lock_guard hk(h.kilit);
        if (h.bostakiler.size() < azami_bos_hedef) h.bostakiler.push_back(std::move(*yuva.hedef));
        else birakilan = std::move(yuva.hedef);
        yuva.hedef.reset();
    }
    // Released outside the locks: off its context's thread the texture only joins a queue.
}

namespace {

// The rows [a.y, a.y + h) and columns [a.x, a.x + w) of the target, top row first.
std::optional<std::vector<uint8_t>> indir(HedefYuvasi& yuva, uint32_t genislik, uint32_t yukseklik,
                                          donustur::PikselAlani a, int azami_bekleme_ms,
                                          std::vector<uint8_t> tampon, bool ters_okuma_dene,
                                          donustur::PikselSirasi* sira) {
    KodlayiciHedefi h;
    {
        std::lock_guard yk(yuva.kilit);
        if (yuva.bozuk || !yuva.hedef) return std::nullopt;
        h = *yuva.hedef;
    }
    HedefDokusu& d = *h.doku;
    if (!h.kuyruk->bu_is_parcaciginda_gecerli() || d.genislik != genislik || d.yukseklik != yukseklik ||
        a.genislik == 0 || a.yukseklik == 0 || a.x > genislik || a.genislik > genislik - a.x ||
        a.y > yukseklik || a.yukseklik > yukseklik - a.y)
        return std::nullopt;

    const size_t satir = size_t(a.genislik) * 4;
    const size_t boyut = satir * a.yukseklik;
    // GL counts rows from the bottom of the target.
    const GLint gx = GLint(a.x), gy = GLint(yukseklik - a.y - a.yukseklik);
    const GLsizei gw = GLsizei(a.genislik), gh = GLsizei(a.yukseklik);
    if (sira && !d.kendi_sirasi) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.cerceve.ad());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        d.kendi_sirasi = okuma_sirasi_sor();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    const donustur::PikselSirasi okunan = sira ? *d.kendi_sirasi : donustur::PikselSirasi::Bgra;
    const GLenum okuma_bicimi = okunan == donustur::PikselSirasi::Rgba ? GL_RGBA : GL_BGRA;
    // Where the driver turns the rows while reading, the pixels go straight into the caller's
    // memory once the drawing is done: no staging buffer per target, no second copy to flip rows.
    const bool dogrudan = ters_okuma_dene && h.kuyruk->ters_okuma_var();
    if (!dogrudan) {
        if (!d.indirme_tamponu) {
            GLuint ad = 0;
            glGenBuffers(1, &ad);
            d.indirme_tamponu = h.kuyruk->sar(gpu::Nesne::Tur::Tampon, ad);
            glBindBuffer(GL_PIXEL_PACK_BUFFER, ad);
            glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(size_t(genislik) * 4 * yukseklik), nullptr,
                         GL_STREAM_READ);
            h.kuyruk->etiketle(GL_BUFFER, ad, "hedef-indir");
        } else {
            glBindBuffer(GL_PIXEL_PACK_BUFFER, d.indirme_tamponu.ad());
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.cerceve.ad());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glReadPixels(gx, gy, gw, gh, okuma_bicimi, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    GLsync cit = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);

    // A hung GPU must not hold the media line: past the deadline the frame has no pixels.
    const int64_t son = saat::simdi_us() + int64_t(azami_bekleme_ms) * 1000;
    GLenum durum = GL_WAIT_FAILED;
    GLbitfield bayrak = GL_SYNC_FLUSH_COMMANDS_BIT;
    while (cit) {
        const int64_t kalan_us = son - saat::simdi_us();
        durum = glClientWaitSync(cit, bayrak, GLuint64(kalan_us > 0 ? kalan_us : 0) * 1000);
        bayrak = 0;
        if (durum != GL_TIMEOUT_EXPIRED || kalan_us <= 0) break;
    }
    if (cit) glDeleteSync(cit);
    if (durum != GL_ALREADY_SIGNALED && durum != GL_CONDITION_SATISFIED) {
        if (!dogrudan) glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        if (!takilma_suruyor.exchange(true))
            gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama",
                        durum == GL_TIMEOUT_EXPIRED ? "program resmi zamanında okunamadı: ekran kartı yanıt vermiyor"
                                                    : "program resmi okunamadı: ekran kartı beklenemedi");
        return std::nullopt;
    }
    takilma_suruyor.store(false);

    std::vector<uint8_t> piksel = std::move(tampon);
    piksel.resize(boyut);
    if (sira) *sira = okunan;
    if (dogrudan) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.cerceve.ad());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(kPaketTers, GL_TRUE);
        glReadPixels(gx, gy, gw, gh, okuma_bicimi, GL_UNSIGNED_BYTE, piksel.data());
        glPixelStorei(kPaketTers, GL_FALSE);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return piksel;
    }
    const auto* kaynak =
        static_cast<const uint8_t*>(glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(boyut), GL_MAP_READ_BIT));
    if (!kaynak) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        return std::nullopt;
    }
    // GL keeps the bottom row first; the encoders want the top row first.
    for (uint32_t r = 0; r < a.yukseklik; ++r)
        std::memcpy(piksel.data() + size_t(r) * satir, kaynak + size_t(a.yukseklik - 1 - r) * satir, satir);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return piksel;
}

}  // namespace

std::optional<std::vector<uint8_t>> hedefi_indir(HedefYuvasi& yuva, uint32_t genislik, uint32_t yukseklik,
                                                 int azami_bekleme_ms, std::vector<uint8_t> tampon,
                                                 bool ters_okuma_dene, donustur::PikselSirasi* sira) {
    return indir(yuva, genislik, yukseklik, {0, 0, genislik, yukseklik}, azami_bekleme_ms, std::move(tampon),
                 ters_okuma_dene, sira);
}

std::optional<std::vector<uint8_t>> alani_indir(HedefYuvasi& yuva, uint32_t genislik, uint32_t yukseklik,
                                                donustur::PikselAlani alan, std::vector<uint8_t> tampon,
                                                donustur::PikselSirasi* sira, int azami_bekleme_ms,
                                                bool ters_okuma_dene) {
    return indir(yuva, genislik, yukseklik, alan, azami_bekleme_ms, std::move(tampon), ters_okuma_dene, sira);
}

size_t havuzdaki_hedef_sayisi() {
    auto& h = hedef_havuzu();
    std::lock_guard hk(h.kilit);
    return h.bostakiler.size();
}

uint64_t olusturulan_hedef_sayisi() { return olusturulan.load(); }

void bos_hedefleri_birak() {
    std::vector<KodlayiciHedefi> birakilan;
    {
        auto& h = hedef_havuzu();
        std::lock_guard hk(h.kilit);
        birakilan.swap(h.bostakiler);
    }
    // Released outside the lock: off its context's thread a texture only joins a queue.
}

}  // namespace kare::sistem
