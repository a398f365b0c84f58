#include "yakalama/mikrofon.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "kare/ses_aygiti.h"
#include "ortak/ceviri.h"
#include "ortak/kanal.h"

namespace yakalama {
namespace {

using namespace std::chrono_literals;

// What the thread answers its opener: the device's name, or an error text.
struct Acilis {
    bool acildi;
    std::string metin;
};

uint32_t seviye_olc(std::span<const float> o) {
    float tepe = 0.0f;
    for (float v : o)
        if (std::isfinite(v)) tepe = std::max(tepe, std::fabs(v));
    return uint32_t(std::lround(std::min(tepe, 1.0f) * 1000.0f));
}

void mikrofon_govdesi(std::shared_ptr<MikrofonDurumu> durum, std::shared_ptr<std::atomic<bool>> dur,
                      std::shared_ptr<KirikKilitli<std::optional<std::string>>> ad_yuvasi,
                      kanal::Gonderici<Acilis> cevap) {
    auto ilk = kare::ses_aygiti_ac(kare::SesYonu::Giris);
    if (!ilk) {
        (void)cevap.gonder({false, ilk.hata()});
        return;
    }
    kare::SesAygitiTutucu aygit = std::move(*ilk);
    std::optional<std::string> tutulan = kare::aygit_adi(*aygit);
    (void)cevap.gonder({true, kare::goruntu_adi(*aygit)});
    cevap = {};

    bool kayip = false;
    auto son_denetim = std::chrono::steady_clock::now();
    auto aralik = 500ms;
    SesPaketi paket;
    auto adi_yaz = [&](std::string ad) {
        auto e = ad_yuvasi->kilitle();
        if (!e.kirik()) *e = std::move(ad);
    };

    while (!dur->load()) {
        if (!kare::bekle(*aygit, 100)) kayip = true;

        const auto simdi_an = std::chrono::steady_clock::now();
        if (simdi_an - son_denetim >= aralik) {
            son_denetim = simdi_an;
            const auto varsayilan = kayip ? std::nullopt : kare::varsayilan_ses_aygiti(*aygit, kare::SesYonu::Giris);
            const bool degisti = varsayilan && (!tutulan || *varsayilan != *tutulan);
            if (kayip || degisti) {
                auto yeni = kare::ses_aygiti_ac(kare::SesYonu::Giris);
                if (yeni) {
                    aygit = std::move(*yeni);
                    tutulan = kare::aygit_adi(*aygit);
                    adi_yaz(kare::goruntu_adi(*aygit));
                    kayip = false;
                    aralik = 500ms;
                } else {
                    // A lost device reports that nothing is there; a working one keeps capturing.
                    if (kayip) adi_yaz(std::string());
                    aralik = 3000ms;
                }
            }
        }
        if (kayip) continue;

        const bool iyi = kare::yakalananlari_al(*aygit, [&](std::span<const float> o, uint64_t zaman_us) {
            paket.ornekler.assign(o.begin(), o.end());
            paket.yakalama_us = zaman_us;
            durum->paket_sayisi.fetch_add(1);
            durum->son_paket_ms.store(uint64_t(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - durum->acilis)
                    .count()));
            durum->seviye.store(seviye_olc(o));
            auto e = durum->alici.kilitle();
            if (!e.kirik() && *e) (**e)(paket);
        });
        if (!iyi) kayip = true;
    }
}

}  // namespace

void MikrofonDurumu::aliciyi_ayarla(SesAlici yeni) {
    {
        auto e = alici.kilitle();
        if (!e.kirik()) std::swap(*e, yeni);
    }
    // The old receiver (or the refused new one) is released here, outside the lock.
}

Mikrofon::~Mikrofon() {
    if (!durum_) return;  // moved from
    durum_->aliciyi_ayarla(nullptr);
    dur_->store(true);
    is_.katil();
}

std::optional<std::string> Mikrofon::ad_degisikligi_al() {
    auto e = ad_yuvasi_->kilitle();
    if (e.kirik()) return std::nullopt;
    return std::exchange(*e, std::nullopt);
}

Sonuc<Mikrofon, std::string> mikrofonu_ac() {
    Mikrofon m;
    m.durum_ = std::make_shared<MikrofonDurumu>();
    m.dur_ = std::make_shared<std::atomic<bool>>(false);
    m.ad_yuvasi_ = std::make_shared<KirikKilitli<std::optional<std::string>>>();
    auto [gonderici, alici] = kanal::sinirsiz<Acilis>();
    try {
        m.is_ = is_parcacigi::baslat("mikrofon", [durum = m.durum_, dur = m.dur_, yuva = m.ad_yuvasi_,
                                                  g = std::move(gonderici)]() mutable {
            mikrofon_govdesi(durum, dur, yuva, std::move(g));
        });
    } catch (const std::system_error& e) {
        return hata(std::string(e.what()));
    }
    auto cevap = alici.al(5s);
    if (!cevap) {
        m.dur_->store(true);
        if (!alici.kapandi()) {
            is_parcacigi::sonra_katil(std::move(m.is_));
            m.durum_.reset();  // nothing left for the destructor to stop
            return hata(std::string("mikrofon 5 sn'de açılmadı"));
        }
        m.is_.katil();
        m.durum_.reset();
        return hata(std::string("mikrofon 5 sn'de açılmadı"));
    }
    if (!cevap->acildi) {
        m.is_.katil();
        m.durum_.reset();
        return hata(std::move(cevap->metin));
    }
    m.ad_ = std::move(cevap->metin);
    return m;
}

void mikrofonu_ac_kapat(std::optional<Mikrofon>& mikrofon, std::optional<std::string>& hata_metni,
                        bool& yeniden_ac_istegi, bool ac, bool atla) {
    if (atla) return;
    if (!ac) {
        mikrofon.reset();
        hata_metni.reset();
        yeniden_ac_istegi = false;
        return;
    }
    if (mikrofon) return;
    auto m = mikrofonu_ac();
    if (m) {
        mikrofon.emplace(std::move(*m));
        hata_metni.reset();
    } else {
        hata_metni = ceviri::t_doldur("Mikrofon açılamadı: {sebep}", {{"sebep", m.hata()}});
    }
}

}  // namespace yakalama
