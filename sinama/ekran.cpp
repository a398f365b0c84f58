#include "sinama/ekran.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ortak/ceviri.h"
#include "stb_image_write.h"
#include "uygulama/src/kit/kimlik_denetimi.h"
#include "uygulama/src/kit/tema.h"

namespace sinama {

::testing::AssertionResult renk_yakin(arayuz::Renk g, arayuz::Renk b, int tolerans) {
    auto yakin = [&](int x, int y) { return std::abs(x - y) <= tolerans; };
    if (yakin(g.r, b.r) && yakin(g.g, b.g) && yakin(g.b, b.b)) return ::testing::AssertionSuccess();
    char t[96];
    std::snprintf(t, sizeof t, "#%02X%02X%02X, beklenen #%02X%02X%02X", g.r, g.g, g.b, b.r, b.g, b.b);
    return ::testing::AssertionFailure() << t;
}

arayuz::Renk ustune(arayuz::Renk r, arayuz::Renk z) {
    auto k = [&](uint8_t c, uint8_t zz) { return uint8_t(std::lround(c + zz * (255 - r.a) / 255.0)); };
    return {k(r.r, z.r), k(r.g, z.g), k(r.b, z.b), 255};
}

EkranSinamasi::EkranSinamasi(Ekran ekran, Ayar ayar) : ekran_(std::move(ekran)), ayar_(ayar) {
    auto g = gpu::Baglam::olustur();
    if (!g) {
        ADD_FAILURE() << "EGL bağlamı açılamadı: " << g.hata();
        return;
    }
    gpu_ = std::move(*g);
    baglam_ = arayuz::Baglam::olustur();
    baglam_->zoom_ayarla(ayar_.zoom);
    baglam_->ekran_olcegi_ayarla(ayar_.ekran_olcegi);
    tema::stili_kur(*baglam_);
    if (!baglam_->gl_kur()) {
        ADD_FAILURE() << "OpenGL 3 arka ucu kurulamadı";
        return;
    }
    const float p = baglam_->ppp();
    w_ = uint32_t(std::lround(ayar_.pencere.x * p));
    h_ = uint32_t(std::lround(ayar_.pencere.y * p));
    hedef_ = gpu::cizim_hedefi_olustur(*gpu_, w_, h_, GL_RGBA8, "ekran-sinamasi");
    if (!hedef_) {
        ADD_FAILURE() << "çizim hedefi kurulamadı";
        return;
    }
    hazir_ = true;
}

EkranSinamasi::~EkranSinamasi() {
    if (::testing::Test::HasFailure() && hazir_) kaydet();
    baglam_.reset();
    hedef_.reset();
}

void EkranSinamasi::kare(const std::function<void(arayuz::Baglam&)>& girdi, double sure) {
    if (!hazir_) return;
    son_basistan_beri_ += sure;
    gpu_->gecerli_yap();
    if (girdi) girdi(*baglam_);
    baglam_->fare_konumu(fare_);
    baglam_->kare_baslat(arayuz::Vek2{float(w_), float(h_)}, sure);
    istekler_ = ArayuzIstekleri{};
    arayuz::Panel p;
    p.kimlik = "ekran";
    p.cerceve.dolgu = tema::renk::SAYFA;
    baglam_->kok().panel(p, [&](arayuz::Ui& ui) {
        if (ekran_) ekran_(ui, istekler_);
    });
    baglam_->kare_bitir();
    // Widgets sharing an id: a press reaches only one of them. Told once per harness.
    if (!tekrar_bildirildi_)
        if (const auto t = kit::tekrarlanan_kimlikler(baglam_->tanik()); !t.empty()) {
            tekrar_bildirildi_ = true;
            ADD_FAILURE() << "aynı kimliği taşıyan öğeler:\n" << kit::tekrar_raporu(t);
        }
    glBindFramebuffer(GL_FRAMEBUFFER, hedef_->cerceve.ad());
    glViewport(0, 0, GLsizei(w_), GLsizei(h_));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    baglam_->gl_ciz();
    pikseller_.resize(size_t(w_) * h_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLsizei(w_), GLsizei(h_), GL_RGBA, GL_UNSIGNED_BYTE, pikseller_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL's rows run bottom up.
    const size_t satir = size_t(w_) * 4;
    for (uint32_t y = 0; y < h_ / 2; ++y)
        std::swap_ranges(pikseller_.begin() + long(y * satir), pikseller_.begin() + long((y + 1) * satir),
                         pikseller_.begin() + long((h_ - 1 - y) * satir));
}

void EkranSinamasi::ciz() { kare({}); }
void EkranSinamasi::ciz(double saniye) { kare({}, saniye); }

const arayuz::TanikOgesi* EkranSinamasi::bul(std::string_view metin, size_t n) const {
    if (!baglam_) return nullptr;
    for (auto& o : baglam_->tanik().ogeler)
        if (o.metin == metin && n-- == 0) return &o;
    return nullptr;
}

const arayuz::TanikOgesi* EkranSinamasi::bul_yol(std::string_view yol) const {
    if (!baglam_) return nullptr;
    for (auto& o : baglam_->tanik().ogeler)
        if (o.yol == yol) return &o;
    return nullptr;
}

const arayuz::TanikOgesi* EkranSinamasi::bul_kimlik(uint32_t kimlik) const {
    if (!baglam_) return nullptr;
    for (auto& o : baglam_->tanik().ogeler)
        if (o.kimlik == kimlik) return &o;
    return nullptr;
}

std::vector<const arayuz::TanikOgesi*> EkranSinamasi::hepsi(std::string_view tur) const {
    std::vector<const arayuz::TanikOgesi*> v;
    if (baglam_)
        for (auto& o : baglam_->tanik().ogeler)
            if (o.tur == tur) v.push_back(&o);
    return v;
}

void EkranSinamasi::ustune_gel(arayuz::Vek2 p) {
    fare_ = p;
    kare({});
}

void EkranSinamasi::bas(arayuz::Vek2 p) {
    fare_ = p;
    kare([](arayuz::Baglam& b) { b.fare_dugmesi(0, true); });
    son_basistan_beri_ = 0;
}

void EkranSinamasi::tekerlek(arayuz::Vek2 p, float dy) {
    fare_ = p;
    kare([dy](arayuz::Baglam& b) { b.tekerlek(dy); });
}

void EkranSinamasi::birak() {
    kare([](arayuz::Baglam& b) { b.fare_dugmesi(0, false); });
}

void EkranSinamasi::tikla(const arayuz::TanikOgesi& o) {
    const arayuz::Vek2 m = o.dikdortgen.orta();
    // A click of its own, as an operator makes it: not the second of a double click with the press
    // before, however few frames ago that was.
    fare_ = m;
    kare({}, std::max(1.0 / 60.0, kAyriTiklama - son_basistan_beri_));
    bas(m);
    birak();
}

bool EkranSinamasi::tikla(std::string_view metin, size_t n) {
    const arayuz::TanikOgesi* o = bul(metin, n);
    if (!o) return false;
    const arayuz::TanikOgesi kopya = *o;
    tikla(kopya);
    return true;
}

void EkranSinamasi::cift_tikla(const arayuz::TanikOgesi& o) {
    const arayuz::Vek2 m = o.dikdortgen.orta();
    ustune_gel(m);
    bas(m);
    birak();
    bas(m);
    birak();
}

void EkranSinamasi::surukle(arayuz::Vek2 a, arayuz::Vek2 b, int adim) {
    bas(a);
    for (int i = 1; i <= adim; ++i) {
        const float t = float(i) / float(adim);
        fare_ = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        kare({});
    }
    birak();
}

void EkranSinamasi::yaz(std::string_view metin) {
    kare([metin = std::string(metin)](arayuz::Baglam& b) {
        // UTF-8 to code points.
        for (size_t i = 0; i < metin.size();) {
            const unsigned char c = static_cast<unsigned char>(metin[i]);
            const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t k = n == 1 ? c : c & (0x7F >> n);
            for (int j = 1; j < n && i + size_t(j) < metin.size(); ++j) k = (k << 6) | (metin[i + size_t(j)] & 0x3F);
            b.karakter(k);
            i += size_t(n);
        }
    });
}

void EkranSinamasi::tus(arayuz::Tus t) {
    kare([t](arayuz::Baglam& b) {
        b.tus(t, true);
        b.tus(t, false);
    });
    ciz();  // the latch lets the release through here
}

arayuz::Renk EkranSinamasi::piksel(float x, float y) const {
    if (pikseller_.empty()) return {};
    const float p = baglam_->ppp();
    const uint32_t px = std::min(w_ - 1, uint32_t(std::max(0.0f, std::floor(x * p))));
    const uint32_t py = std::min(h_ - 1, uint32_t(std::max(0.0f, std::floor(y * p))));
    const uint8_t* k = &pikseller_[(size_t(py) * w_ + px) * 4];
    return {k[0], k[1], k[2], k[3]};
}

void EkranSinamasi::kaydet(const std::string& ad) const {
    std::string test = ad;
    if (test.empty()) {
        const auto* bilgi = ::testing::UnitTest::GetInstance()->current_test_info();
        test = bilgi ? std::string(bilgi->test_suite_name()) + "." + bilgi->name() : "ekran";
    }
    for (char& c : test)
        if (c == '/') c = '_';
    const std::filesystem::path klasor = std::filesystem::path(VAVUDEVI_EKRAN_CIKTISI) / test;
    std::error_code h;
    std::filesystem::create_directories(klasor, h);
    if (!pikseller_.empty())
        stbi_write_png((klasor / "ekran.png").c_str(), int(w_), int(h_), 4, pikseller_.data(), int(w_) * 4);
    std::ofstream(klasor / "tanik.json") << baglam_->tanik().json(ceviri::DIL.load());
    std::ofstream(klasor / "istekler.json") << istekler_json(istekler_);
}

}  // namespace sinama
