#include "uygulama/src/hat/kodlama_iscisi.h"

#include <algorithm>
#include <system_error>

#include "ortak/gunluk.h"

namespace hat {

Sonuc<std::unique_ptr<KodlamaIscisi>, std::string> KodlamaIscisi::ac(const cikis::GoruntuAyari& ayar,
                                                                     std::function<void()> oncesi) {
    std::unique_ptr<KodlamaIscisi> k(new KodlamaIscisi());
    auto [g, a] = kanal::sinirli<Is>(kBekleyenSiniri);
    k->gonderici_ = std::move(g);
    auto alici = std::make_shared<kanal::Alici<Is>>(std::move(a));
    KodlamaIscisi* ham = k.get();
    try {
        k->is_ = is_parcacigi::baslat("yayin-kodlayici", [ham, alici, ayar, oncesi] { ham->calis(ayar, oncesi, *alici); });
    } catch (const std::system_error& e) {
        return hata(std::string(e.what()));
    }
    return k;
}

KodlamaIscisi::~KodlamaIscisi() {
    gonderici_ = kanal::Gonderici<Is>();
    is_.katil();
}

bool KodlamaIscisi::kare_ver(std::shared_ptr<kare::KodlayiciKaresi> kare, uint64_t gecen_ns) {
    if (!kare || !gonderici_.dene_gonder(Is{std::move(kare), gecen_ns})) {
        kacan_.fetch_add(1);
        return false;
    }
    verilen_.fetch_add(1);
    return true;
}

std::string KodlamaIscisi::acilis_hatasi() const {
    std::lock_guard k(kilit_);
    return acilis_hatasi_;
}

bool KodlamaIscisi::bit_hizini_degistir(uint32_t bit_hizi) {
    if (bit_hizi == 0 || !bit_degisir_.load()) return false;
    yeni_bit_.store(bit_hizi);
    return true;
}

std::vector<cikis::sistem::yayin::KodlanmisKare> KodlamaIscisi::cikti_al() {
    std::lock_guard k(kilit_);
    return std::exchange(cikti_, {});
}

std::optional<std::vector<uint8_t>> KodlamaIscisi::yapilandirma() const {
    std::lock_guard k(kilit_);
    return yapilandirma_;
}

void KodlamaIscisi::bosalt() {
    std::unique_lock k(kilit_);
    islendi_.wait(k, [&] { return acilis() != Acilis::Suruyor && islenen_.load() >= verilen_.load(); });
}

void KodlamaIscisi::kodla(Is& is) {
    auto& h = *h264_;
    if (const uint32_t b = yeni_bit_.exchange(0)) h.bit_hizini_degistir(b);
    if (anahtar_iste_.exchange(false)) h.anahtar_kare_istegi = true;
    const uint64_t kacan_once = h.kacan_kare;
    auto r = h.kare_gonder(*is.kare, is.gecen_ns / 1'000'000'000, uint32_t(is.gecen_ns % 1'000'000'000));
    is.kare.reset();  // its picture and target go back to their pools now
    if (r) kodlanan_.fetch_add(1);
    else gunluk::yaz(GunlukSeviyesi::Uyari, "yayın", r.hata());
    // A frame the encoder refused is missed, once: a frame without a picture it counts itself.
    const uint64_t kacan = h.kacan_kare - kacan_once;
    kacan_.fetch_add(r ? kacan : std::max<uint64_t>(kacan, 1));
    std::lock_guard k(kilit_);
    for (auto& p : h.cikti) cikti_.push_back(std::move(p));
    h.cikti.clear();
    if (!yapilandirma_ && h.yapilandirma) yapilandirma_ = h.yapilandirma;
}

void KodlamaIscisi::kodlayiciyi_ac(const cikis::GoruntuAyari& ayar) {
    Sonuc<cikis::sistem::yayin::YayinKodlayici, std::string> h264 = hata(std::string());
    try {
        h264 = cikis::sistem::yayin::YayinKodlayici::ac(ayar);
    } catch (const std::exception& e) {
        h264 = hata(std::string("yayın kodlayıcısı: ") + e.what());
    }
    {
        std::lock_guard k(kilit_);
        if (h264) {
            bit_degisir_.store(h264->bit_hizi_degisebilir());
            h264_.emplace(std::move(h264).deger());
            acilis_.store(Acilis::Acik, std::memory_order_release);
        } else {
            acilis_hatasi_ = std::move(h264).hata();
            acilis_.store(Acilis::Basarisiz, std::memory_order_release);
        }
    }
    islendi_.notify_all();
}

void KodlamaIscisi::calis(const cikis::GoruntuAyari& ayar, const std::function<void()>& oncesi,
                          kanal::Alici<Is>& alici) {
    if (oncesi) oncesi();
    kodlayiciyi_ac(ayar);
    while (auto is = alici.al()) {
        // A failure inside one frame costs that frame, not the encoding.
        try {
            if (h264_) kodla(*is);
            else kacan_.fetch_add(1);
        } catch (const std::exception& e) {
            kacan_.fetch_add(1);
            gunluk::yaz(GunlukSeviyesi::Hata, "yayın", std::string("yayın kodlayıcısı: ") + e.what());
        } catch (...) {
            kacan_.fetch_add(1);
        }
        {
            std::lock_guard k(kilit_);
            islenen_.fetch_add(1);
        }
        islendi_.notify_all();
    }
}

}  // namespace hat
