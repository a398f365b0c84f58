#include "yayin/srt_kek_deposu.h"

#include <algorithm>

namespace srt_alici {

bool Kova::al(double kapasite, double hiz, int64_t simdi_us) {
    if (simdi_us > son_us) jeton = std::min(kapasite, jeton + double(simdi_us - son_us) * hiz / 1e6);
    son_us = std::max(son_us, simdi_us);
    if (jeton < 1) return false;
    jeton -= 1;
    return true;
}

KekDeposu::~KekDeposu() {
    for (auto& k : kayitlar_) srt_sifre::sil(k.kek);
}

std::optional<srt_sifre::Bayt> KekDeposu::al(std::string_view parola, const srt_sifre::KekIstegi& istek,
                                            std::span<const uint8_t> ip, int64_t simdi_us, bool sinirsiz) {
    for (const auto& k : kayitlar_)
        if (k.istek == istek) return k.kek;
    if (!sinirsiz) {
        if (!genel_kuruldu_) {
            genel_ = Kova{kGenelKapasite, simdi_us};
            genel_kuruldu_ = true;
        }
        std::vector<uint8_t> anahtar(ip.begin(), ip.end());
        auto a = adresler_.find(anahtar);
        if (a == adresler_.end()) {
            if (adresler_.size() >= kEnCokAdres) {
                std::erase_if(adresler_, [&](const auto& e) {
                    return e.second.jeton + double(simdi_us - e.second.son_us) * kAdresHizi / 1e6 >= kAdresKapasitesi;
                });
                if (adresler_.size() >= kEnCokAdres) return std::nullopt;
            }
            a = adresler_.emplace(std::move(anahtar), Kova{kAdresKapasitesi, simdi_us}).first;
        }
        // The address's own budget first: a host past it does not spend the others' share.
        if (!a->second.al(kAdresKapasitesi, kAdresHizi, simdi_us)) return std::nullopt;
        if (!genel_.al(kGenelKapasite, kGenelHiz, simdi_us)) return std::nullopt;
    }
    ++turetilen_;
    Kayit k{istek, srt_sifre::kek_turet(parola, istek.tuz8, istek.uzunluk)};
    if (kayitlar_.size() >= kEnCokAnahtar) {
        srt_sifre::sil(kayitlar_.front().kek);
        kayitlar_.erase(kayitlar_.begin());
    }
    kayitlar_.push_back(std::move(k));
    return kayitlar_.back().kek;
}

}  // namespace srt_alici
