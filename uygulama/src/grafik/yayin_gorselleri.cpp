#include "uygulama/src/grafik/yayin_gorselleri.h"

#include "ortak/gunluk.h"

namespace grafik {

bool gecerli(const RgbaGorsel& g) {
    return g.genislik > 0 && g.yukseklik > 0 &&
           g.pikseller.size() == static_cast<size_t>(g.genislik) * g.yukseklik * 4;
}

std::vector<uint8_t> carpilmis_renk(const RgbaGorsel& g) {
    std::vector<uint8_t> p = g.pikseller;
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        const unsigned a = p[i + 3];
        if (a == 255) continue;
        for (size_t k = 0; k < 3; ++k) p[i + k] = static_cast<uint8_t>((p[i + k] * a + 127) / 255);
    }
    return p;
}

DokuYapici gl_doku_yapici(std::shared_ptr<gpu::Baglam> baglam) {
    return [baglam](const std::vector<uint8_t>& p, uint32_t w, uint32_t h, const std::string& ad) -> DokuTutamaci {
        if (!baglam || !baglam->bu_is_parcaciginda_gecerli()) return nullptr;
        auto doku = std::make_shared<GorselDokusu>();
        doku->doku = gpu::dogrusal_doku_olustur(*baglam, ad.c_str());
        if (doku->doku.ad() == 0) return nullptr;
        doku->genislik = w;
        doku->yukseklik = h;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(w), GLsizei(h), 0, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        if (glGetError() != GL_NO_ERROR) return nullptr;
        return doku;
    };
}

YayinGorselleri::YayinGorselleri(DokuYapici yapici, std::optional<kanal::Gonderici<GorselMesaji>> kanal)
    : yapici_(std::move(yapici)), kanal_(std::move(kanal)) {}

DokuTutamaci YayinGorselleri::yap(const RgbaGorsel& g, const std::string& ad) const {
    // A picture whose pixels do not match its size (a damaged message) is refused, not read past.
    if (!gecerli(g)) {
        gunluk::yaz(GunlukSeviyesi::Uyari, "grafik", "görsel boyutu piksellerle uyuşmuyor: " + ad);
        return nullptr;
    }
    return yapici_ ? yapici_(carpilmis_renk(g), g.genislik, g.yukseklik, ad) : nullptr;
}

void YayinGorselleri::gonder(GorselMesaji m) {
    // The mirror ends before the interface's registry at shutdown, or when it failed: pictures
    // are then kept here only, and that is said once.
    if (!kanal_ || kanal_->gonder(std::move(m)) || ayna_kapali_bildirildi_) return;
    ayna_kapali_bildirildi_ = true;
    gunluk::yaz(GunlukSeviyesi::Uyari, "grafik", "doku aynası kapalı");
}

void logo_gorselini_ayarla(YayinGorselleri& gorseller, RgbaGorsel g) { gorseller.logo_ayarla(g); }
void skorbord_gorselini_ayarla(YayinGorselleri& gorseller, RgbaGorsel g) { gorseller.skorbord_ayarla(g); }
void cerceve_gorselini_ayarla(YayinGorselleri& gorseller, RgbaGorsel g) { gorseller.cerceve_ayarla(g); }

void YayinGorselleri::logo_ayarla(const RgbaGorsel& g) {
    logo_ = yap(g, "logo");
    if (kanal_) gonder(gorsel_mesaji::Logo{g});
}
void YayinGorselleri::logo_kaldir() {
    logo_.reset();
    if (kanal_) gonder(gorsel_mesaji::Logo{});
}
void YayinGorselleri::skorbord_ayarla(const RgbaGorsel& g) {
    skorbord_ = yap(g, "skorbord");
    if (kanal_) gonder(gorsel_mesaji::Skorbord{g});
}
void YayinGorselleri::skorbord_kaldir() {
    skorbord_.reset();
    if (kanal_) gonder(gorsel_mesaji::Skorbord{});
}
void YayinGorselleri::cerceve_ayarla(const RgbaGorsel& g) {
    cerceve_ = yap(g, "cerceve");
    if (kanal_) gonder(gorsel_mesaji::Cerceve{g});
}
void YayinGorselleri::cerceve_kaldir() {
    cerceve_.reset();
    if (kanal_) gonder(gorsel_mesaji::Cerceve{});
}

void YayinGorselleri::medya_ayarla(uint32_t kimlik, const RgbaGorsel& g) {
    medya_[kimlik] = yap(g, "medya-" + std::to_string(kimlik));
    if (kanal_) gonder(gorsel_mesaji::Medya{g, kimlik});
}
void YayinGorselleri::medya_kaldir(uint32_t kimlik) {
    medya_.erase(kimlik);
    if (kanal_) gonder(gorsel_mesaji::Medya{std::nullopt, kimlik});
}

void YayinGorselleri::adla_ayarla(std::string ad, const RgbaGorsel& g) {
    if (kanal_) gonder(gorsel_mesaji::AdlaAyarla{ad, g.pikseller, g.genislik, g.yukseklik});
    auto doku = yap(g, "gorsel");
    if (auto it = adlar_.find(ad); it != adlar_.end()) it->second = std::move(doku);
    else adlar_.emplace(std::move(ad), std::move(doku));
}
void YayinGorselleri::adla_kaldir(std::string_view ad) {
    if (kanal_) gonder(gorsel_mesaji::AdlaKaldir{std::string(ad)});
    if (auto it = adlar_.find(std::string(ad)); it != adlar_.end()) adlar_.erase(it);
}

DokuTutamaci YayinGorselleri::adla_bul(std::optional<std::string_view> anahtar) const {
    if (!anahtar || adlar_.empty()) return nullptr;
    auto it = adlar_.find(std::string(*anahtar));
    return it == adlar_.end() ? nullptr : it->second;
}

std::vector<DokuTutamaci> YayinGorselleri::tutamaclar() const {
    std::vector<DokuTutamaci> v;
    v.reserve(3 + adlar_.size() + medya_.size());
    for (const DokuTutamaci* t : {&logo_, &skorbord_, &cerceve_})
        if (*t) v.push_back(*t);
    for (const auto& [ad, t] : adlar_)
        if (t) v.push_back(t);
    for (const auto& [kimlik, t] : medya_)
        if (t) v.push_back(t);
    return v;
}

DokuTutamaci YayinGorselleri::medya(uint32_t kimlik) const {
    auto it = medya_.find(kimlik);
    return it == medya_.end() ? nullptr : it->second;
}

void YayinGorselleri::uygula(GorselMesaji m) {
    using namespace gorsel_mesaji;
    std::visit(
        [this](auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, AdlaAyarla>) {
                adla_ayarla(std::move(v.ad), RgbaGorsel{std::move(v.pikseller), v.genislik, v.yukseklik});
            } else if constexpr (std::is_same_v<T, AdlaKaldir>) {
                adla_kaldir(v.ad);
            } else if constexpr (std::is_same_v<T, Logo>) {
                v.gorsel ? logo_ayarla(*v.gorsel) : logo_kaldir();
            } else if constexpr (std::is_same_v<T, Skorbord>) {
                v.gorsel ? skorbord_ayarla(*v.gorsel) : skorbord_kaldir();
            } else if constexpr (std::is_same_v<T, Cerceve>) {
                v.gorsel ? cerceve_ayarla(*v.gorsel) : cerceve_kaldir();
            } else {
                v.gorsel ? medya_ayarla(v.kimlik, *v.gorsel) : medya_kaldir(v.kimlik);
            }
        },
        m);
}

}  // namespace grafik
