#include "uygulama/src/ses_mikseri.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"

namespace ses_mikseri {
namespace {

constexpr float kEsik = 0.9f;
constexpr float kYumusaklik = 1.0f - 0.9f;  // 0.100000024 in single precision
constexpr float kKonusmaEsigi = 0.016f;
constexpr uint32_t kTutmaKaresi = 12'000;   // 0.25 s
constexpr float kInis = 1.0f / 1440.0f;     // 1.0 → −12 dB in about 22.5 ms
constexpr float kCikis = 1.0f / 28800.0f;   // and back in about 0.45 s

float db_temiz(float db) { return std::isfinite(db) ? std::clamp(db, -60.0f, 12.0f) : 0.0f; }

float mutlak(float v) { return std::isnan(v) ? 0.0f : std::fabs(v); }

// Steps 6–8 of the mix over `veriyollari`, into `x` (its first x.size() samples).
void topla_ve_sinirla(std::span<const Veriyolu> veriyollari, float ana, std::span<float> x, std::vector<float>& toplam) {
    kanallari_topla(veriyollari, toplam);
    const size_t n = std::min(x.size(), toplam.size());
    for (size_t i = 0; i < n; ++i) x[i] = sinirla(toplam[i] * ana);
    for (size_t i = n; i < x.size(); ++i) x[i] = 0.0f;
}

}  // namespace

MikserAyarlari ayarlari_oku(KirikKilitli<MikserAyarlari>& paylasilan) {
    auto e = paylasilan.kilitle();
    if (e.kirik()) return MikserAyarlari{};
    return *e;
}

float kazanc_carpani(float db, bool sessiz) {
    const float d = db_temiz(db);
    if (sessiz || d <= -60.0f) return 0.0f;
    return std::pow(10.0f, d / 20.0f);
}

float sinirla(float y) {
    if (!std::isfinite(y)) return 0.0f;
    const float a = std::fabs(y);
    if (a <= kEsik) return y;
    const float s = kEsik + kYumusaklik * std::tanh((a - kEsik) / kYumusaklik);
    return y < 0 ? -s : s;
}

void kanallari_topla(std::span<const Veriyolu> veriyollari, std::vector<float>& cikti) {
    size_t n = 0;
    for (const auto& v : veriyollari) n = std::max(n, v.ornekler.size());
    cikti.assign(n, 0.0f);
    for (const auto& v : veriyollari) {
        if (v.carpan == 0.0f) continue;
        for (size_t i = 0; i < v.ornekler.size(); ++i) cikti[i] += v.ornekler[i] * v.carpan;
    }
}

namespace {

void kazanclari_uygula(std::span<float> x, const MikserAyarlari& s, std::vector<float>& toplam) {
    const float mikrofon = kazanc_carpani(s.mikrofon_kazanc_db, s.mikrofon_sessiz);
    const float ana = kazanc_carpani(s.ana_kazanc_db, s.ana_sessiz);
    if (mikrofon == 1.0f && ana == 1.0f && s.mikrofon_gecikme_ms == 0) return;
    const Veriyolu v[] = {{x, mikrofon}};
    topla_ve_sinirla(v, ana, x, toplam);
}

}  // namespace

void kazanclari_uygula(std::span<float> x, const MikserAyarlari& s) {
    std::vector<float> toplam;
    kazanclari_uygula(x, s, toplam);
}

void karistir(std::vector<float>& m, std::optional<std::span<const float>> v, const MikserAyarlari& s, MikserDurumu& st) {
    // 1. Delay: raising it inserts silence ahead of what is queued; lowering it drops the oldest.
    auto& hat = st.gecikme_hatti;
    if (s.mikrofon_gecikme_ms != 0 || !hat.bos()) {
        const size_t c = size_t(std::min<uint32_t>(s.mikrofon_gecikme_ms, 500)) * 96;
        if (hat.boyut() < c) {
            hat.en_az(c + m.size());
            hat.basa_sifir_ekle(c - hat.boyut());
        } else if (hat.boyut() > c) {
            hat.bastan_at(hat.boyut() - c);
        }
        hat.en_az(hat.boyut() + m.size());
        hat.sona_ekle(m);
        hat.kopyala(0, m);
        hat.bastan_at(m.size());
    }
    // 2. No video: gains only.
    if (!v) {
        kazanclari_uygula(m, s, st.toplam);
        return;
    }
    // 3–5. Ducking of a copy of the video bus, driven by the delayed microphone.
    const size_t adet = std::min(v->size(), m.size());
    st.video_kopyasi.assign(v->begin(), v->begin() + ptrdiff_t(adet));
    const float d = std::isfinite(s.kisma_db) ? std::clamp(s.kisma_db, -30.0f, -3.0f) : -12.0f;
    const float e = std::pow(10.0f, d / 20.0f);
    float kazanc = st.kisma_kazanci;
    uint32_t tutma = st.tutma;
    for (size_t j = 0; 2 * j < adet; ++j) {
        float hedef;
        if (s.kisma_acik) {
            float tepe = 0.0f;
            const bool mikrofon_var = 2 * j < m.size();
            if (mikrofon_var) {
                tepe = mutlak(m[2 * j]);
                if (2 * j + 1 < m.size()) tepe = std::max(tepe, mutlak(m[2 * j + 1]));
            }
            if (mikrofon_var && tepe > kKonusmaEsigi) {
                tutma = kTutmaKaresi;
                hedef = e;
            } else {
                hedef = tutma >= 2 ? e : 1.0f;
                tutma = tutma > 0 ? tutma - 1 : 0;
            }
        } else {
            hedef = 1.0f;
            tutma = tutma > 0 ? tutma - 1 : 0;
        }
        kazanc = kazanc > hedef ? std::max(kazanc - kInis, hedef) : std::min(kazanc + kCikis, hedef);
        st.video_kopyasi[2 * j] *= kazanc;
        if (2 * j + 1 < adet) st.video_kopyasi[2 * j + 1] *= kazanc;
    }
    st.kisma_kazanci = kazanc;
    st.tutma = tutma;
    // 6–8. Sum, master, limiter.
    const Veriyolu veriyollari[] = {
        {m, kazanc_carpani(s.mikrofon_kazanc_db, s.mikrofon_sessiz)},
        {st.video_kopyasi, kazanc_carpani(s.video_kazanc_db, s.video_sessiz)},
    };
    topla_ve_sinirla(veriyollari, kazanc_carpani(s.ana_kazanc_db, s.ana_sessiz), m, st.toplam);
}

std::string seviye_metni(float db) {
    const float d = db_temiz(db);
    if (d <= -60.0f) return std::string(ceviri::t("Kapalı"));
    const long r = std::lround(d);
    if (r == 0) return std::string(ceviri::t("0 dB"));
    const std::string sayi = std::to_string(std::labs(r));
    if (r > 0) return ceviri::t_doldur("+{} dB", {{"", sayi}});
    return ceviri::t_doldur("\u2212{} dB", {{"", sayi}});
}

}  // namespace ses_mikseri
