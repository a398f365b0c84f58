#include "uygulama/src/hat/kayit_sesi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hat {

uint64_t vadesi_gelen_ses_karesi(uint64_t gecen_us) {
    return static_cast<uint64_t>(static_cast<unsigned __int128>(gecen_us) * kSesHizi / 1'000'000);
}

std::optional<SesBlogu> ses_blogu_uret(KayitSesParcasi& p, uint64_t gecen_us, bool test_tonu) {
    const uint64_t due = vadesi_gelen_ses_karesi(gecen_us);
    if (due <= p.yazilan_kare) return std::nullopt;
    const uint64_t n = due - p.yazilan_kare;
    SesBlogu b;
    b.ornekler.resize(n * 2);
    constexpr double adim = 2 * std::numbers::pi * 1000.0 / kSesHizi;
    for (uint64_t i = 0; i < n; ++i) {
        const float o = test_tonu ? static_cast<float>(0.5 * std::sin(p.faz)) : 0.0f;
        b.ornekler[2 * i] = b.ornekler[2 * i + 1] = o;
        p.faz = std::fmod(p.faz + adim, 2 * std::numbers::pi);
    }
    b.zaman_us = p.baslangic_us + static_cast<int64_t>(p.yazilan_kare * 1'000'000 / kSesHizi);
    p.yazilan_kare = due;
    return b;
}

namespace {
bool birim_kazanc(float db, bool sessiz) {
    if (sessiz) return false;
    if (std::isnan(db)) db = 0;
    db = std::clamp(db, -60.0f, 12.0f);
    return db > -60.0f && std::pow(10.0f, db / 20.0f) == 1.0f;
}
}  // namespace

yakalama::Ani ses_ani(int64_t us) { return yakalama::Ani(std::chrono::microseconds(us)); }

bool dogrudan_yol_mu(const ses_mikseri::MikserAyarlari& a, bool video_sesi_var) {
    return birim_kazanc(a.mikrofon_kazanc_db, a.mikrofon_sessiz) && birim_kazanc(a.ana_kazanc_db, a.ana_sessiz) &&
           !video_sesi_var && a.mikrofon_gecikme_ms == 0;
}

void kayit_blogunu_karistir(KayitSesParcasi& p, SesBlogu& blok, const ses_mikseri::MikserAyarlari& a,
                            const std::shared_ptr<yakalama::SesTamponu>& video_sesi) {
    if (dogrudan_yol_mu(a, video_sesi != nullptr)) return;
    std::optional<std::span<const float>> video;
    std::vector<float> video_ornekleri;
    if (video_sesi) {
        video_sesi->oku(kKayitOkuyucusu, blok.ornekler.size(), video_ornekleri, ses_ani(blok.zaman_us));
        video = std::span<const float>(video_ornekleri);
    }
    ses_mikseri::karistir(blok.ornekler, video, a, p.mikser);
}

}  // namespace hat
